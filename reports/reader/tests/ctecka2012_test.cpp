// The reader of the older reports: recognition and preparation of an envelope, the
// work tables filled from its text files, and its print forms read back from the PDF.
#include <gtest/gtest.h>

#include <cmath>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "DAerror.h"
#include "DAzip.h"
#include "ObalkaGenerator.h"
#include "OdhadStranTestUtil.h"
#include "ReaderTestUtil.h"
#include "TestRoot.h"
#include "dReporty2012.h"
#include "uCteckaHlaseni2012.h"
#include "uCteckaOdhadStran.h"
#include "uDS2012Typ.h"

using obalka::Radek;

class OpenProbe2012 : public QObject {
    Q_OBJECT
  public:
    QStringList opened;
  public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

namespace {

// Boxes with answers: every box is recorded, questions take the next answer.
struct Boxy {
    Boxy() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int flags) {
            shown.append({t, c});
            if (!answers.isEmpty()) return answers.takeFirst();
            return RIdiro::DA_DefaultAnswer(flags);
        };
    }
    ~Boxy() { RIdiro::DA_MessageBoxHook = nullptr; }
    QStringList texts() const {
        QStringList out;
        for (const auto& b : shown) out << b.first;
        return out;
    }
    QList<std::pair<QString, QString>> shown;
    QList<int> answers;
};

const QString kIc = QStringLiteral("00012345");
const QString kZuj = QStringLiteral("599999");

Radek firma(const QString& kod, const QString& zuj, const QString& pro, const QString& typ, const QString& nazev) {
    return {{"FIR_KOD", kod},          {"FIR_ZUJ", zuj},     {"FIR_PRO", pro},       {"FIR_TYP", typ},
            {"FIR_NAZEV", nazev},      {"FIR_ULICE", "Dlouhá 12"}, {"FIR_OBEC", "Trojanovice"}, {"FIR_PSC", "74401"},
            {"FIR_ORP", "8105"},       {"FIR_OKEC", "38110"}};
}

Radek odpad(const QString& kod, const QString& ktg, const QString& mn, const QString& nakl, const QString& part = {},
            const QString& upres = {}) {
    Radek r{{"ODP_EVIDKOD", kIc}, {"ODP_EVIDZUJ", kZuj}, {"ODP_EVIDPRO", "7"}, {"ODP_ROK", "2009"},
            {"ODP_KOD", kod},     {"ODP_KTG", ktg},      {"ODP_MNPLUS", mn},  {"ODP_ZPNAKL", nakl}};
    if (!part.isEmpty()) {
        r["ODP_PARTKOD"] = part;
        r["ODP_PARTPRO"] = "0";
    }
    if (!upres.isEmpty()) r["ODP_UPRES"] = upres;
    return r;
}

// The firms of every envelope: the seat and premises 7 of the reporter, and partners of
// each kind.
std::vector<QByteArray> firmy(bool seSidlem = true) {
    std::vector<QByteArray> out;
    if (seSidlem) {
        Radek s = firma(kIc, kZuj, "0", "1", "Alfa s.r.o.");
        s["FIR_POCET"] = "2";
        out.push_back(obalka::radek(2, s));
    }
    Radek p = firma(kIc, kZuj, "7", "1", "Provozovna Beta");
    p["FIR_OSOBA"] = "Jan Novák";
    p["FIR_ZAPOJ"] = "1";
    p["FIR_PROCENT"] = "035";
    p["FIR_POCVOZ"] = "4";
    out.push_back(obalka::radek(3, p));
    out.push_back(obalka::radek(2, firma("P0", "", "0", "0", "Občan")));
    out.push_back(obalka::radek(2, firma("P3", "536491", "0", "3", "Občané")));
    out.push_back(obalka::radek(2, firma("DE", "", "0", "2", "Zahraniční")));
    Radek g = firma("00099999", kZuj, "0", "1", "Gama a.s.");
    g["FIR_PROCENT"] = "000";
    out.push_back(obalka::radek(2, g));
    return out;
}

std::vector<QByteArray> odpady() {
    return {obalka::radek(4, odpad("200301", "O", "12.5", "A00")),
            obalka::radek(4, odpad("200301", "O", "3.25", "AN3", "P0")),
            obalka::radek(4, odpad("150101", "N", "1", "B00", "P3")),
            obalka::radek(4, odpad("160199", "O", "2", "A00", {}, "lepidla")),
            obalka::radek(4, odpad("160104", "N", "1", "A00", {}, "Škoda Felicia")),
            obalka::radek(4, odpad("200121", "N", "0.5", "AN3", "DE")),
            obalka::radek(4, odpad("150101", "O", "4", "AN3", "00099999"))};
}

QByteArray skladka(const QString& rekProb, const QString& datum) {
    return obalka::radek(8, {{"SKA_IDENT", "SKL0000001"}, {"SKA_FIRKOD", kIc}, {"SKA_FIRZUJ", kZuj}, {"SKA_FIRPRO", "7"},
                             {"SKA_ROK", "2009"}, {"SKA_MAJKOD", "12345"}, {"SKA_MAJZUJ", kZuj}, {"SKA_MAJPRO", "0"},
                             {"SKA_ZUJ", "536491"}, {"SKA_KOD", "S-O"}, {"SKA_ROKZAHAJ", "1995"},
                             {"SKA_NAZEV", "Skládka Pod Lesem"}, {"SKA_PLYNCERP", "1"}, {"SKA_REKPROB", rekProb},
                             {"SKA_DATUKONCREK", datum}, {"SKA_SKUPVICE", "0"}, {"SKA_SKUP1", "S-OO"},
                             {"SKA_KAPVOLN1", "1200"}, {"SKA_KAPPROJ1", "5000"}, {"SKA_FINREZ", "150000.5"}});
}

QByteArray zarizeni() {
    return obalka::radek(6, {{"ZAR_IDENT", "CZT0000001"}, {"ZAR_FIRKOD", kIc}, {"ZAR_FIRZUJ", kZuj}, {"ZAR_FIRPRO", "7"},
                             {"ZAR_ROK", "2009"}, {"ZAR_MAJKOD", "99999"}, {"ZAR_MAJZUJ", kZuj}, {"ZAR_MAJPRO", "0"},
                             {"ZAR_ZUJ", "536491"}, {"ZAR_KOD", "B"}, {"ZAR_MOBILNI", "1"},
                             {"ZAR_TECHPOP", "Drtič stavebních odpadů"}, {"ZAR_DATPOVOL", "01.02.2005"},
                             {"ZAR_ROKUKONC", "    "}, {"ZAR_KAPACITA", "2500"}});
}

QByteArray povolenyOdpad(const QString& kod, const QString& ktg, const QString& upres = {}) {
    return obalka::radek(7, {{"POZ_KOD", kod}, {"POZ_KTG", ktg}, {"POZ_UPRES", upres}});
}

QByteArray sklad() {
    return obalka::radek(9, {{"SKD_IDENT", "SKD0000001"}, {"SKD_FIRKOD", kIc}, {"SKD_FIRZUJ", kZuj}, {"SKD_FIRPRO", "7"},
                             {"SKD_ROK", "2009"}, {"SKD_MAJKOD", kIc}, {"SKD_MAJZUJ", kZuj}, {"SKD_MAJPRO", "7"},
                             {"SKD_ZUJ", "536491"}, {"SKD_KOD", "S"}, {"SKD_DATZAHAJ", "01.01.2008"},
                             {"SKD_KAPACITA", "50.5"}});
}

QByteArray kal() {
    return obalka::radek(11, {{"KAL_FIRKOD", kIc}, {"KAL_FIRZUJ", kZuj}, {"KAL_FIRPRO", "7"}, {"KAL_ROK", "2009"},
                              {"KAL_SUSINA", "25.5"}, {"KAL_PH", "7.1"}, {"KAL_ENTMIN", "10"}});
}

obalka::Ohlasovatel reporter(const QString& kod, const QString& provoz = QStringLiteral("7")) {
    return {kod, kIc, kZuj, provoz, QStringLiteral("Provozovna Beta"), QStringLiteral("2009")};
}

class Ctecka2012 : public readertest::Ctecka2012Suite<> {
  protected:
    void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("file"), &probe, "open"); }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        TCteckaHlaseni::VyberSlozkyDialog = nullptr;
    }

    QString write(const obalka::Obalka& o, const QString& name = QStringLiteral("hlaseni.xml")) {
        const QString p = in.filePath(name);
        readertest::writeFile(p, obalka::xml(o));
        return p;
    }
    // An envelope of one reporter with the given files.
    static obalka::Obalka envelope(const QString& kod, const obalka::Soubory& files, int styl = 2009) {
        obalka::Obalka o;
        o.styl = styl;
        if (styl == 2010) o.verze = QStringLiteral("MZP_ODPADY_2010_B_S");
        if (styl == 2011) o.verze = QStringLiteral("DS2012");
        o.ohlasovatele = {reporter(kod)};
        o.archiv = obalka::zip(files);
        return o;
    }
    std::unique_ptr<TCteckaHlaseni2012> reader(const QString& file, bool nevarovat = true) {
        return std::make_unique<TCteckaHlaseni2012>(file, QString(), TDSFormat::frmtPdf, nevarovat);
    }
    // Prints the file through the reader's entry point; the text of the PDF opened.
    QString print(const QString& file, Boxy& boxes) {
        probe.opened.clear();
        TCteckaHlaseni::p_SaveToTempAndShowFile(file, TDSFormat::frmtPdf, false);
        EXPECT_EQ(probe.opened.size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        return probe.opened.isEmpty() ? QString() : readertest::pdfText(probe.opened[0]);
    }
    static QString compact(QString s) { return s.simplified(); }

    QTemporaryDir in;
    OpenProbe2012 probe;
};

// ---------------------------------------------------------------------------
// Recognition and preparation

TEST_F(Ctecka2012, OldFormatQuestionAndVersions) {
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"), {{QStringLiteral("firma.txt"), firmy()}});
    const QString file = write(o);
    {
        Boxy b;
        b.answers << RIdiro::IDNO;
        auto r = reader(file, false);
        EXPECT_FALSE(r->p_PripravSoubor());
        ASSERT_EQ(b.shown.size(), 1);
        EXPECT_EQ(b.shown[0].first,
                  QStringLiteral("Hlášení je ve starém formátu (verze: MZP_ODPADY_2009_A_S)!\r\n\r\nPřejete si pokračovat?"));
        EXPECT_EQ(b.shown[0].second, QStringLiteral("Dotaz"));
    }
    {
        Boxy b;
        auto r = reader(file, true);
        EXPECT_TRUE(r->p_PripravSoubor()) << b.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(b.shown.isEmpty());
        EXPECT_EQ(r->FHlaseni.Version, QStringLiteral("MZP_ODPADY_2009_A_S"));
        EXPECT_EQ(r->FPrijemce.TypHlas, 1);
        EXPECT_TRUE(r->FPrijemce.DataUlozena);
        ASSERT_EQ(r->FOhlasovatele.size(), 1u);
        EXPECT_EQ(r->FOhlasovatele[0].MzpKod, TDSMzpKod::F_ODP_PROD);
        EXPECT_EQ(r->FOhlasovatele[0].Ic, kIc);
        EXPECT_EQ(r->FMzpOrpKodXmlHeader, QStringLiteral("2102"));
    }
    // MZP_ODPADY_2008_A takes the place of "unknown": refused.
    o.verze = QStringLiteral("MZP_ODPADY_2008_A");
    {
        Boxy b;
        auto r = reader(write(o));
        EXPECT_FALSE(r->p_PripravSoubor());
        EXPECT_EQ(b.texts(), QStringList{QStringLiteral("Soubor pravděpodobně neodpovídá Datovému standardu MŽP pro odpady!")});
    }
    // "DS2012" is read by the 2011 reader.
    obalka::Obalka o11 = envelope(QStringLiteral("F_ODP_PROD"), {{QStringLiteral("firma.txt"), firmy()}}, 2011);
    {
        Boxy b;
        auto r = reader(write(o11));
        EXPECT_TRUE(r->p_PripravSoubor()) << b.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r->MzpVerzeUlozena(), TDSMzpVerze::MZP_ODPADY_2011_A_S);
        EXPECT_EQ(r->FHlaseni2011.Odesilatel.Ico, kIc);
        EXPECT_EQ(r->FHlaseni2011.Odesilatel.Rok, 2009);
        EXPECT_EQ(r->FPrijemce.Jmeno, QStringLiteral("Jana Nová Nová"));
        EXPECT_EQ(r->FPrijemce.Datum, QStringLiteral("15.02.2010"));
        EXPECT_TRUE(r->FHlaseni.Radne);
        EXPECT_EQ(r->FOhlasovatele.at(0).Zuj, kZuj);
    }
}

TEST_F(Ctecka2012, BareAmpersandIsRepaired) {
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"), {{QStringLiteral("firma.txt"), firmy()}});
    o.ohlasovatele[0].nazev = QStringLiteral("Alfa & syn");
    QByteArray x = obalka::xml(o);
    x.replace("Alfa &amp; syn", "Alfa & syn");
    const QString file = in.filePath(QStringLiteral("amp.xml"));
    readertest::writeFile(file, x);
    Boxy b;
    auto r = reader(file);
    ASSERT_TRUE(r->p_PripravSoubor()) << b.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r->FOhlasovatele.at(0).Nazev, QStringLiteral("Alfa & syn"));
    EXPECT_FALSE(QFileInfo::exists(r->PathTmp() + QStringLiteral("xmlrepair.xml")));
    // The archive came through unchanged: its firm file is the one packed.
    QByteArray packed;
    for (const QByteArray& l : firmy()) packed += l + "\r\n";
    EXPECT_EQ(readertest::readFile(r->PathTmp() + QStringLiteral("firma.txt")), packed);
}

TEST_F(Ctecka2012, ReporterCodesAndMissingParts) {
    obalka::Obalka o = envelope(QStringLiteral("odp-20-383-2001"), {{QStringLiteral("firma.txt"), firmy()}});
    {
        Boxy b;
        auto r = reader(write(o));
        ASSERT_TRUE(r->p_PripravSoubor());
        EXPECT_EQ(r->FOhlasovatele.at(0).MzpKod, TDSMzpKod::F_ODP_PROD);
    }
    o.ohlasovatele[0].kod = QStringLiteral("F_ODP_KOMPOST");
    {
        Boxy b;
        EXPECT_FALSE(reader(write(o))->p_PripravSoubor());
        EXPECT_EQ(b.texts(), QStringList{QStringLiteral("Datový standard ve verzi 'F_ODP_KOMPOST' není podporován!")});
    }
    // Without an archive name: read, then the firm file is missing.
    o.ohlasovatele[0].kod = QStringLiteral("ODP-20-383-2001");
    o.nazevSouboru.clear();
    {
        Boxy b;
        auto r = reader(write(o));
        EXPECT_FALSE(r->p_PripravSoubor());
        EXPECT_EQ(b.texts(), QStringList{QStringLiteral("Nelze zpracovat data!\r\nNebyl nalezen soubor '%1firma.txt'.")
                                             .arg(r->PathTmp())});
    }
    // A 2010 envelope with month 13 keeps an empty date and goes on.
    obalka::Obalka o10 = envelope(QStringLiteral("ODP-20-383-2001"), {{QStringLiteral("firma.txt"), firmy()}}, 2010);
    o10.datum = QStringLiteral("2010-13-05");
    o10.radneDoplnene = QStringLiteral("<doplnene><evidencniCislo>EV-9</evidencniCislo></doplnene><radne/>");
    {
        Boxy b;
        auto r = reader(write(o10));
        ASSERT_TRUE(r->p_PripravSoubor()) << b.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(r->FPrijemce.Datum.isEmpty());
        EXPECT_FALSE(r->FHlaseni.Radne);
        EXPECT_EQ(r->FHlaseni.EvidCis, QStringLiteral("EV-9"));
        EXPECT_EQ(r->FHlaseni.Version, QStringLiteral("2010"));
    }
    o10.datum = QStringLiteral("2010-03-07");
    {
        Boxy b;
        auto r = reader(write(o10));
        ASSERT_TRUE(r->p_PripravSoubor());
        EXPECT_EQ(r->FPrijemce.Datum, QStringLiteral("07.03.2010"));
    }
}

TEST_F(Ctecka2012, HeaderFaultsOfOlderEnvelopes) {
    const QString neshoda = QStringLiteral(
        "Struktura vybraného souboru se neshoduje s datovým standardem MŽP (elektronická podoba ročního hlášení o "
        "odpadech) a proto jej nelze importovat.");
    struct Case {
        const char* xml;
        QString box;
    };
    const Case cases[] = {
        {"<f_odphlas_s><popis mzp_verze=\"MZP_ODPADY_2009_A_S\"/><obsah><a/><b/></obsah></f_odphlas_s>",
         neshoda + QStringLiteral("\r\nChybí ORP.")},
        {"<F_ODPHLAS_U><popis mzp_verze=\"MZP_ODPADY_2009_A_S\" mzp_orp=\"0101\"/><obsah><a/><b/></obsah></F_ODPHLAS_U>",
         neshoda + QStringLiteral("\r\nChybí zdroj.")},
        {"<f_odphlas_s><popis mzp_verze=\"MZP_ODPADY_2009_A_S\" mzp_orp=\"0101\"/></f_odphlas_s>",
         neshoda + QStringLiteral("\r\n\r\nChybí element obsah.")},
        {"<f_odphlas_s><popis mzp_verze=\"MZP_ODPADY_2009_A_S\" mzp_orp=\"0101\"><o><mzp_kod>X-1</mzp_kod></o></popis>"
         "<obsah><a/><b/></obsah></f_odphlas_s>",
         QStringLiteral("Datový standard ve verzi 'X-1' není podporován!")},
    };
    for (const Case& c : cases) {
        const QString f = in.filePath(QStringLiteral("h.xml"));
        readertest::writeFile(f, c.xml);
        Boxy b;
        EXPECT_FALSE(reader(f)->p_PripravSoubor()) << c.xml;
        EXPECT_EQ(b.texts(), QStringList{c.box}) << c.xml;
    }
}

TEST_F(Ctecka2012, EnvelopesWithoutVersionReachThisReader) {
    for (const char* root : {"f_odphlas_s", "F_ODPHLAS_S", "f_odphlas_u", "F_ODPHLAS_U"}) {
        obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"), {{QStringLiteral("firma.txt"), firmy()}});
        o.koren = QLatin1String(root);
        auto r = TCteckaHlaseni::GetCtecka(write(o), QString(), TDSFormat::frmtPdf, true);
        EXPECT_NE(dynamic_cast<TCteckaHlaseni2012*>(r.get()), nullptr) << root;
    }
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"), {{QStringLiteral("firma.txt"), firmy()}}, 2010);
    EXPECT_NE(dynamic_cast<TCteckaHlaseni2012*>(TCteckaHlaseni::GetCtecka(write(o), {}, TDSFormat::frmtPdf, true).get()),
              nullptr);
    // Another root without a version is still no whole number.
    readertest::writeFile(in.filePath(QStringLiteral("x.xml")), "<F_ODP_PROD><sekce1/></F_ODP_PROD>");
    EXPECT_THROW(TCteckaHlaseni::GetCtecka(in.filePath(QStringLiteral("x.xml")), {}, TDSFormat::frmtPdf, true),
                 DAerror::Exception);
}

// The envelope's names and contents never reach outside the work folder.
TEST_F(Ctecka2012, HostileEnvelopes) {
    QTemporaryDir scratch;
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"), {{QStringLiteral("firma.txt"), firmy()}});
    o.nazevSouboru = QStringLiteral("../../..") + scratch.path() + QStringLiteral("/evil.zip");
    {
        Boxy b;
        auto r = reader(write(o));
        ASSERT_TRUE(r->p_PripravSoubor()) << b.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r->FileZip(), r->PathTmp() + QStringLiteral("evil.zip"));
        EXPECT_TRUE(QDir(scratch.path()).isEmpty());
    }
    // An archive whose members aim outside.
    QTemporaryDir zdir;
    {
        int err = 0;
        const QString zp = zdir.filePath(QStringLiteral("z.zip"));
        zip_t* za = zip_open(QFile::encodeName(zp).constData(), ZIP_CREATE, &err);
        static const char body[] = "x";
        zip_file_add(za, "firma.txt", zip_source_buffer(za, body, 1, 0), 0);
        zip_file_add(za, "../x", zip_source_buffer(za, body, 1, 0), 0);
        ASSERT_EQ(zip_close(za), 0);
        o.archiv = readertest::readFile(zp);
    }
    o.nazevSouboru = QStringLiteral("hlaseni.zip");
    {
        Boxy b;
        auto r = reader(write(o));
        EXPECT_FALSE(r->p_PripravSoubor());
        ASSERT_FALSE(b.shown.isEmpty());
        EXPECT_TRUE(b.shown.back().first.startsWith(QStringLiteral("Chyba při rozbalování souborů!")));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(r->PathTmp() + QStringLiteral("../x")).absoluteFilePath()));
    }
    // Base64 that is no Base64, and a damaged archive: the unpacking error.
    for (const QString& data : {QStringLiteral("!!!? to není base64 ***"), QString::fromLatin1(QByteArray("PK\x03\x04rozbity").toBase64())}) {
        obalka::Obalka bad = o;
        bad.base64 = data;
        Boxy b;
        EXPECT_FALSE(reader(write(bad))->p_PripravSoubor());
        ASSERT_FALSE(b.shown.isEmpty());
        EXPECT_TRUE(b.shown.back().first.startsWith(QStringLiteral("Chyba při rozbalování souborů!"))) << b.texts().join(QLatin1Char('|')).toStdString();
    }
}

// ---------------------------------------------------------------------------
// Work tables

TEST_F(Ctecka2012, WasteRowsAndTheirCompletions) {
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"),
                                {{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("odpad.txt"), odpady()}});
    Boxy b;
    auto r = reader(write(o));
    ASSERT_TRUE(r->p_PripravSoubor());
    ASSERT_TRUE(r->p_NactiTextoveSoubory()) << b.texts().join(QLatin1Char('|')).toStdString();
    db::DataSet& t = *r->dsvTblOdpad;
    struct Row {
        QString poradi, kod, ktg, plus, minus, txt, part;
    };
    std::vector<Row> rows;
    for (t.first(); !t.eof(); t.next())
        rows.push_back({t.asString("ODP_PORADI"), t.asString("ODP_KOD"), t.asString("ODP_KTG"), t.asString("ODP_MNPLUS"),
                        t.asString("ODP_MNMINUS"), t.asString("ODP_TXT"), t.asString("ODP_PARTTXT")});
    ASSERT_EQ(rows.size(), 7u);
    // In index order (code, category, handling, partner); one ordinal per code.
    const std::vector<Row> expected = {
        {"1", "150101", "O", "", "4", "Papírové a lepenkové obaly",
         "00099999, Gama a.s., Dlouhá 12, Trojanovice, 74401, 8105, 599999"},
        {"", "150101", "O/N", "1", "", "Papírové a lepenkové obaly", "Občané obce Předměřice nad Jizerou (IČZÚJ: 536491)"},
        {"2", "160104", "N", "1", "", "Škoda Felicia", ""},
        {"3", "160199", "O", "2", "", "Odpady jinak blíže neurčené / lepidla", ""},
        {"4", "200121", "N", "", "0,5", "Zářivky a jiný odpad obsahující rtuť", "Německo, DE"},
        {"5", "200301", "O", "12,5", "", "Směsný komunální odpad", ""},
        {"", "200301", "O", "", "3,25", "Směsný komunální odpad", "Občan bez IČO"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& a = rows[i];
        const Row& e = expected[i];
        EXPECT_EQ(a.poradi, e.poradi) << i;
        EXPECT_EQ(a.kod, e.kod) << i;
        EXPECT_EQ(a.ktg, e.ktg) << i;
        EXPECT_EQ(a.plus, e.plus) << i;
        EXPECT_EQ(a.minus, e.minus) << i;
        EXPECT_EQ(a.txt, e.txt) << i;
        EXPECT_EQ(a.part, e.part) << i;
    }
}

TEST_F(Ctecka2012, FirmsVehiclesAndLineFaults) {
    std::vector<QByteArray> av = {obalka::radek(5, odpad("160104", "N", "1", "A00", {}, "Škoda")),
                                  obalka::radek(5, odpad("200301", "O", "2", "A00"))};
    {
        Radek v = odpad("160104", "N", "3", "A00", {}, "Tatra");
        v["ODP_VRKKTG"] = "V";
        v["ODP_VRKPOCET"] = "00003";
        av.push_back(obalka::radek(5, v));
    }
    EXPECT_EQ(av.back().at(56), 'V');  // column 57
    obalka::Obalka o = envelope(QStringLiteral("ODP-04-352-2008"),
                                {{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("odpad.txt"), av}});
    Boxy b;
    auto r = reader(write(o));
    ASSERT_TRUE(r->p_PripravSoubor());
    ASSERT_TRUE(r->p_NactiTextoveSoubory());
    EXPECT_EQ(r->dsvTblOdpad->recordCount(), 2);
    ASSERT_EQ(r->dsvTblOdpadAv->recordCount(), 1);
    r->dsvTblOdpadAv->first();
    EXPECT_EQ(r->dsvTblOdpadAv->asString("ODP_TXT"), QStringLiteral("Tatra"));
    EXPECT_EQ(r->dsvTblOdpadAv->asString("ODP_VRKPOCET"), QStringLiteral("00003"));
    EXPECT_EQ(r->dsvTblOdpadAv->asString("ODP_PORADI"), QStringLiteral("1"));

    // Seats only in the seat pass, premises in the premises pass; the percent column.
    db::DataSet& f = *r->dsvTblFirma;
    EXPECT_EQ(f.recordCount(), 6);
    TDSFirma firma;
    ASSERT_TRUE(r->p_NajdiFirmu(kIc, QStringLiteral("000000"), firma, QStringLiteral("0")));  // ZÚJ ignored for a seat
    EXPECT_EQ(firma.firNazev, QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(firma.firPocet, 2);
    EXPECT_TRUE(firma.firProcent.isEmpty());
    ASSERT_TRUE(r->p_NajdiFirmu(kIc, kZuj, firma, QStringLiteral("7")));
    EXPECT_EQ(firma.firProcent, QStringLiteral("035"));
    EXPECT_EQ(firma.firPocVoz, 4);
    EXPECT_FALSE(r->p_NajdiFirmu(kIc, QStringLiteral("000000"), firma, QStringLiteral("7")));
    EXPECT_TRUE(firma.firNazev.isEmpty());
    ASSERT_TRUE(r->p_NajdiFirmu(QStringLiteral("00099999"), QString(), firma, QStringLiteral("0")));
    EXPECT_TRUE(firma.firProcent.isEmpty());  // "000"
    // A seat line is not taken by the premises pass (the order of the passes shows it).
    f.first();
    EXPECT_EQ(f.asString("FIR_PRO"), QStringLiteral("0"));
    f.last();
    EXPECT_EQ(f.asString("FIR_PRO"), QStringLiteral("7"));

    // Letters in an integer column: the import box, the rows before stay.
    std::vector<QByteArray> spatne = odpady();
    Radek zly = odpad("200301", "O", "1", "A00");
    zly["ODP_ROK"] = "20x9";
    spatne.insert(spatne.begin() + 2, obalka::radek(4, zly));
    obalka::Obalka o2 = envelope(QStringLiteral("ODP-20-383-2001"),
                                 {{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("odpad.txt"), spatne}});
    Boxy b2;
    auto r2 = reader(write(o2, QStringLiteral("zle.xml")));
    ASSERT_TRUE(r2->p_PripravSoubor());
    EXPECT_TRUE(r2->p_NactiTextoveSoubory());
    ASSERT_EQ(b2.shown.size(), 1);
    EXPECT_TRUE(b2.shown[0].first.startsWith(QStringLiteral("Chyba při importu dat!\r\n\r\n"))) << b2.shown[0].first.toStdString();
    EXPECT_TRUE(b2.shown[0].first.contains(QStringLiteral("20x9")));
    EXPECT_EQ(r2->dsvTblOdpad->recordCount(), 2);

    // A short line leaves the columns past its end empty; an unknown table kind raises.
    r2->dsvTblOdpad->append();
    EXPECT_TRUE(r2->p_NactiRadek(QStringLiteral("00012345599999"), *r2->dsvTblOdpad,
                                 int(TCteckaHlaseni2012::p_Rozlozeni(4).size()), TCteckaHlaseni2012::p_Rozlozeni(4).data()));
    EXPECT_EQ(r2->dsvTblOdpad->asString("ODP_EVIDZUJ"), kZuj);
    EXPECT_TRUE(r2->dsvTblOdpad->isNull("ODP_KOD"));
    r2->dsvTblOdpad->cancel();
    EXPECT_THROW(r2->p_VytvorTabulku(9), DAerror::Exception);
    // A facility without its file: false, no box, no permitted-waste table.
    Boxy b3;
    EXPECT_FALSE(r2->p_NactiZarizeni());
    EXPECT_TRUE(b3.shown.isEmpty());
    EXPECT_EQ(r2->dsvTblPovOdpZar, nullptr);
}

// ---------------------------------------------------------------------------
// Print forms

TEST_F(Ctecka2012, ProductionPagesFollowTheirTables) {
    Boxy b;
    // Without sludge and landfill rows: no Page3 and Page4.
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"),
                                {{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("odpad.txt"), odpady()}});
    QString text = print(write(o), b);
    EXPECT_TRUE(text.contains(QStringLiteral("Hlášení o produkci a nakládání s odpady")));
    EXPECT_TRUE(text.contains(QStringLiteral("Příloha č. 20 k vyhlášce č. 383/2001 Sb.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Škoda Felicia")));
    EXPECT_TRUE(text.contains(QStringLiteral("Občan bez IČO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Směsný komunální odpad")));
    EXPECT_FALSE(text.contains(QStringLiteral("List č. 3")));
    EXPECT_FALSE(text.contains(QStringLiteral("List č. 4")));
    // Header of premises 7 with its seat: the ORP of the envelope, the seat as originator.
    EXPECT_TRUE(text.contains(QStringLiteral("Název provozovny: Provozovna Beta")));
    EXPECT_TRUE(text.contains(QStringLiteral("Původce: Alfa s.r.o.")));
    EXPECT_TRUE(text.contains(QStringLiteral("ORP provozovny: 2102")));
    EXPECT_TRUE(text.contains(QStringLiteral("Podíl obyvatel: 035")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zapojen do systému obce - ano: X")));

    o.archiv = obalka::zip({{QStringLiteral("firma.txt"), firmy()},
                            {QStringLiteral("odpad.txt"), odpady()},
                            {QStringLiteral("kaly.txt"), {kal()}},
                            {QStringLiteral("skladka.txt"), {skladka("0", "")}}});
    text = print(write(o), b);
    EXPECT_TRUE(text.contains(QStringLiteral("List č. 3 - Údaje o složení kalu")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sušina: 25,5")));
    EXPECT_TRUE(text.contains(QStringLiteral("List č. 4 - Údaje o finanční rezervě")));
    EXPECT_TRUE(text.contains(QStringLiteral("Označení skupiny: S-OO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Volná kapacita: 1200")));
}

// A long waste name and a long partner text print whole: the row grows with them.
TEST_F(Ctecka2012, LongWasteNamesAndPartnersPrintWhole) {
    std::vector<QByteArray> f = firmy();
    Radek dlouhy = firma(QStringLiteral("00077777"), kZuj, QStringLiteral("0"), QStringLiteral("1"),
                         QStringLiteral("Sdružení technických služeb a svozu Horní Dolní Kotlina"));
    dlouhy["FIR_ULICE"] = "Náměstí Svobody a Nezávislosti 1234";
    dlouhy["FIR_OBEC"] = "Frenštát pod Radhoštěm Poslední";
    f.push_back(obalka::radek(2, dlouhy));
    const QString upres = QStringLiteral(
        "směs lepidel, tmelů a pryskyřic z údržby strojního zařízení a dílenské výroby, sbíraná odděleně "
        "po celý rok v uzavřených nádobách Závěrečné");
    const std::vector<QByteArray> o = {obalka::radek(4, odpad("160199", "O", "2", "AN3", "00077777", upres))};
    for (const char* kod : {"ODP-20-383-2001", "ODP-08-352-2005", "ODP-04-352-2008"}) {
        SCOPED_TRACE(kod);
        Boxy b;
        const QString text = compact(print(
            write(envelope(QLatin1String(kod), {{QStringLiteral("firma.txt"), f}, {QStringLiteral("odpad.txt"), o}})),
            b));
        EXPECT_TRUE(text.contains(QStringLiteral("Závěrečné"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Poslední"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("599999")));
    }
}

// Where the built-in catalogue and ZÚJ table hold no row, the names the file gives print.
TEST_F(Ctecka2012, NamesTheFileGivesWhereTheBuiltInTablesHaveNoRow) {
    std::vector<QByteArray> f = firmy();
    Radek obcane = firma(QStringLiteral("P9"), QStringLiteral("500054"), QStringLiteral("0"), QStringLiteral("3"),
                         QStringLiteral("Občané"));
    obcane["FIR_OBEC"] = "Lhota pod Horou";
    f.push_back(obalka::radek(2, obcane));
    const std::vector<QByteArray> o = {obalka::radek(4, odpad("170101", "O", "2", "AN3", "P9", "Beton z demolice")),
                                       obalka::radek(4, odpad("170102", "O", "1", "A00"))};
    Boxy b;
    auto r = reader(write(envelope(QStringLiteral("ODP-20-383-2001"),
                                   {{QStringLiteral("firma.txt"), f}, {QStringLiteral("odpad.txt"), o}})));
    ASSERT_TRUE(r->p_PripravSoubor());
    ASSERT_TRUE(r->p_NactiTextoveSoubory());
    db::DataSet& t = *r->dsvTblOdpad;
    QStringList rows;
    for (t.first(); !t.eof(); t.next())
        rows << t.asString("ODP_KOD") + QLatin1Char(';') + t.asString("ODP_TXT") + QLatin1Char(';') +
                    t.asString("ODP_PARTTXT");
    // A code without a row and without a name in the file stays without one.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("170101;Beton z demolice;Občané obce Lhota pod Horou (IČZÚJ: 500054)"),
                                 QStringLiteral("170102;;")}));
    const QString text = compact(print(
        write(envelope(QStringLiteral("ODP-20-383-2001"), {{QStringLiteral("firma.txt"), f}, {QStringLiteral("odpad.txt"), o}}),
              QStringLiteral("tisk.xml")),
        b));
    EXPECT_TRUE(text.contains(QStringLiteral("Beton z demolice"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Občané obce Lhota pod Horou")));
}

TEST_F(Ctecka2012, MissingSeatAndSeveralReporters) {
    Boxy b;
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"),
                                {{QStringLiteral("firma.txt"), firmy(false)}, {QStringLiteral("odpad.txt"), odpady()}});
    QString text = compact(print(write(o), b));
    EXPECT_TRUE(text.contains(QStringLiteral("Původce: Provozovna Beta - sídlo firmy"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Počet provozoven: 0")));

    // Two reporters: the form of the first one's code, the header of the last one.
    o.archiv = obalka::zip({{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("odpad.txt"), odpady()}});
    obalka::Ohlasovatel druhy = reporter(QStringLiteral("ODP-27-383-2001"), QStringLiteral("0"));
    druhy.rok = QStringLiteral("2010");
    o.ohlasovatele.push_back(druhy);
    text = compact(print(write(o), b));
    EXPECT_TRUE(text.contains(QStringLiteral("Příloha č. 20 k vyhlášce č. 383/2001 Sb.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rok: 2010")));
    EXPECT_TRUE(text.contains(QStringLiteral("Název provozovny: Alfa s.r.o.")));
}

TEST_F(Ctecka2012, FacilityLandfillAndStoreHeaders) {
    Boxy b;
    // A facility without permitted wastes drops Page2.
    obalka::Obalka z = envelope(QStringLiteral("ODP-22-383-2001"),
                                {{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("zarizeni.txt"), {zarizeni()}}});
    QString text = compact(print(write(z), b));
    EXPECT_TRUE(text.contains(QStringLiteral("Příloha č. 22 k vyhlášce č. 383/2001 Sb.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Předpokládané ukončení: bez omezení")));
    EXPECT_TRUE(text.contains(QStringLiteral("Mobilní - ano: X")));
    EXPECT_TRUE(text.contains(QStringLiteral("Obec zařízení: Předměřice nad Jizerou")));
    EXPECT_TRUE(text.contains(QStringLiteral("Majitel: 00099999, Gama a.s.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Povolení provozu: 01.02.2005")));
    EXPECT_FALSE(text.contains(QStringLiteral("Seznam odpadů")));
    z.archiv = obalka::zip({{QStringLiteral("firma.txt"), firmy()},
                            {QStringLiteral("zarizeni.txt"), {zarizeni()}},
                            {QStringLiteral("povodpzar.txt"), {povolenyOdpad("160199", "O", "plasty"), povolenyOdpad("200121", "O")}}});
    text = compact(print(write(z), b));
    EXPECT_TRUE(text.contains(QStringLiteral("Seznam odpadů, se kterými je zařízení oprávněno nakládat")));
    EXPECT_TRUE(text.contains(QStringLiteral("Odpady jinak blíže neurčené / plasty")));
    EXPECT_TRUE(text.contains(QStringLiteral("N/O")));

    // Landfill: reclamation with and without its end date; the owner is the reporter.
    obalka::Obalka s = envelope(QStringLiteral("ODP-23-383-2001"),
                                {{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("skladka.txt"), {skladka("1", "")}}});
    text = compact(print(write(s), b));
    EXPECT_TRUE(text.contains(QStringLiteral("Probíhá rekultivace: ANO "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("předpokládaný termín")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rok ukončení: bez omezení")));
    EXPECT_TRUE(text.contains(QStringLiteral("Odčerpávání plynu: ano")));
    EXPECT_TRUE(text.contains(QStringLiteral("Majitel: 00012345, Alfa s.r.o.")));
    s.archiv = obalka::zip({{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("skladka.txt"), {skladka("1", "31.12.2030")}}});
    text = compact(print(write(s), b));
    EXPECT_TRUE(text.contains(QStringLiteral("ANO (předpokládaný termín ukončení rekultivace je 31.12.2030)")));

    // Store with its permitted wastes.
    obalka::Obalka k = envelope(QStringLiteral("ODP-24-383-2001"),
                                {{QStringLiteral("firma.txt"), firmy()},
                                 {QStringLiteral("sklad.txt"), {sklad()}},
                                 {QStringLiteral("povodpskd.txt"), {povolenyOdpad("150101", "O")}}});
    text = compact(print(write(k), b));
    EXPECT_TRUE(text.contains(QStringLiteral("Příloha č. 24 k vyhlášce č. 383/2001 Sb.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ukončení provozu: bez omezení")));
    EXPECT_TRUE(text.contains(QStringLiteral("Papírové a lepenkové obaly")));
    EXPECT_TRUE(text.contains(QStringLiteral("Jednotka: [t]")));
}

TEST_F(Ctecka2012, HtmlOutput) {
    Boxy b;
    obalka::Obalka o = envelope(QStringLiteral("ODP-20-383-2001"),
                                {{QStringLiteral("firma.txt"), firmy()}, {QStringLiteral("odpad.txt"), odpady()}});
    probe.opened.clear();
    TCteckaHlaseni::p_SaveToTempAndShowFile(write(o), TDSFormat::frmtHtml, false);
    ASSERT_EQ(probe.opened.size(), 1) << b.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(probe.opened[0].endsWith(QStringLiteral(".html")));
    // Named by the reporter and the year.
    EXPECT_EQ(QFileInfo(probe.opened[0]).fileName(), QStringLiteral("00012345_2009.html"));
    const QString html = QString::fromUtf8(readertest::readFile(probe.opened[0]));
    EXPECT_TRUE(html.contains(QStringLiteral("Škoda Felicia")));
    EXPECT_TRUE(html.contains(QStringLiteral("Příloha č. 20")));
}

// Every print form, from envelopes of 2009, 2010 and 2011.
TEST_F(Ctecka2012, EveryFormPrintsFromEveryEnvelopeYear) {
    struct Form {
        const char* kod;
        const char* heading;
        obalka::Soubory files;
        const char* obsah;  // a text of its tables
    };
    const std::vector<Form> forms = {
        {"ODP-20-383-2001", "Příloha č. 20 k vyhlášce č. 383/2001 Sb.",
         {{"firma.txt", firmy()}, {"odpad.txt", odpady()}}, "Občané obce Předměřice nad Jizerou"},
        {"ODP-08-352-2005", "Příloha č. 8 k vyhlášce č. 352/2005 Sb.",
         {{"firma.txt", firmy()}, {"odpad.txt", odpady()}}, "Zářivky a jiný odpad obsahující rtuť"},
        {"ODP-04-352-2008", "Příloha č. 4 k vyhlášce č. 352/2008 Sb.",
         {{"firma.txt", firmy()}, {"odpad.txt", odpady()}}, "Škoda Felicia"},
        {"ODP-22-383-2001", "Příloha č. 22 k vyhlášce č. 383/2001 Sb.",
         {{"firma.txt", firmy()}, {"zarizeni.txt", {zarizeni()}}, {"povodpzar.txt", {povolenyOdpad("200301", "O")}}},
         "Směsný komunální odpad"},
        {"ODP-23-383-2001", "Příloha č. 23 k vyhlášce č. 383/2001 Sb.",
         {{"firma.txt", firmy()}, {"skladka.txt", {skladka("0", "")}}}, "Skládka Pod Lesem"},
        {"ODP-24-383-2001", "Příloha č. 24 k vyhlášce č. 383/2001 Sb.",
         {{"firma.txt", firmy()}, {"sklad.txt", {sklad()}}, {"povodpskd.txt", {povolenyOdpad("160104", "N")}}},
         "Autovraky"},
        {"ODP-27-383-2001", "Příloha č. 27 k vyhlášce č. 383/2001 Sb.", {{"firma.txt", firmy()}},
         "Počet vozidel provozovny: 4"},
    };
    for (int styl : {2009, 2010, 2011}) {
        for (const Form& f : forms) {
            Boxy b;
            obalka::Obalka o = envelope(QLatin1String(f.kod), f.files, styl);
            const QString text = compact(print(write(o), b));
            EXPECT_TRUE(text.contains(QString::fromUtf8(f.heading))) << styl << " " << f.kod;
            EXPECT_TRUE(text.contains(QString::fromUtf8(f.obsah))) << styl << " " << f.kod << " " << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Provozovna Beta"))) << styl << " " << f.kod;
            EXPECT_TRUE(b.shown.isEmpty()) << b.texts().join(QLatin1Char('|')).toStdString();
        }
    }
}

}  // namespace

#include "ctecka2012_test.moc"

// A data-standard report whose pages take more than a shown report may have is refused
// before its conversion fills a work table (its head page and the rows on the form's line
// band, 18 units on the height its page gives the rows, with the page's title and the
// lines' header); a short one is converted.
TEST_F(Ctecka2012, ADataStandardReportTooLongIsRefusedBeforeItsConversion) {
    // The handlers and the most pages as they were, whatever the test's end.
    struct Obnov {
        TDS2012RozpoznaniHandler rozpoznani = DS2012_GetHlaseniTypeHandler;
        TDS2012PrevodHandler prevod = DS2012_PrevedHandler;
        int maxStran = TCteckaHlaseni::MaxStran;
        ~Obnov() {
            DS2012_GetHlaseniTypeHandler = rozpoznani;
            DS2012_PrevedHandler = prevod;
            TCteckaHlaseni::MaxStran = maxStran;
        }
    } obnov;
    int prevodu = 0;
    DS2012_GetHlaseniTypeHandler = [](const QString&) { return hlasProd; };
    DS2012_PrevedHandler = [&](TCteckaHlaseni2012&, const QString&, TDS2012HlaseniType) {
        ++prevodu;
        return false;  // nothing to show: the run ends without a box
    };
    TCteckaHlaseni::MaxStran = 10;
    TdmReporty2012 reporty;
    const report::Report* rep = reporty.Report(QStringLiteral("repOdpProd"));
    ASSERT_NE(rep, nullptr);
    // The page of the lines: its height for bands, its title and the lines' header, which
    // prints again on every page.
    double vyska = 0, titul = 0, hlavicka = 0;
    for (int i = 0; i < rep->pageCount(); ++i) {
        bool radky = false;
        for (const report::Band* b : rep->page(i)->bands()) radky = radky || b->DataSet == QLatin1String("frsetOdpProd");
        if (!radky || vyska > 0) continue;
        vyska = DS_VyskaProRadky(*rep->page(i));
        for (const report::Band* b : rep->page(i)->bands()) {
            if (b->Kind == report::BandKind::ReportTitle) titul += b->Height;
            if (b->Kind == report::BandKind::Header) hlavicka += b->Height;
        }
    }
    ASSERT_GT(vyska, 0);
    ASSERT_GT(hlavicka, 0);
    for (const int radku : {2000, 20}) {
        SCOPED_TRACE(radku);
        const QString f = in.filePath(QStringLiteral("ds2014.xml"));
        readertest::writeFile(
            f, readertest::reportXml(QStringLiteral("F_ODP_PROD"), QStringLiteral("2014"),
                                     QStringLiteral("<sekce2><odpadSeq><kod>200301</kod>%1</odpadSeq>"
                                                    "<partnerSeq><partnerIndex>1</partnerIndex></partnerSeq></sekce2>")
                                         .arg(QStringLiteral("<bilanceSeq><partnerIndex>1</partnerIndex></bilanceSeq>")
                                                  .repeated(radku))));
        prevodu = 0;
        Boxy boxes;
        TCteckaHlaseni::p_SaveToTempAndShowFile(f, TDSFormat::frmtPdf, false);
        // The head page, and the whole pages of the title, the header and the lines, each page
        // holding the header again.
        const int stran = 1 + int(std::ceil((titul + hlavicka + radku * 18 * vyska / (vyska - hlavicka)) / vyska));
        if (stran > 10) {
            EXPECT_EQ(prevodu, 0);
            EXPECT_EQ(boxes.texts(),
                      QStringList{QStringLiteral("Sestava má příliš mnoho stran.\r\nData hlášení by zabrala nejméně "
                                                 "%1 stran, zobrazit lze nejvýše 10.\r\n\r\nSoubor: %2")
                                      .arg(stran)
                                      .arg(f)});
        } else {
            EXPECT_EQ(prevodu, 1);
            EXPECT_EQ(boxes.texts(), QStringList());
        }
    }
}

namespace {

// The whole pages that n rows of the form's band of that data set (18 units) take on its
// page: the page's title, the table's header and the rows, on the height the page gives
// its bands, the header again on each page; 0 without such a band.
int stranRadku(TdmReporty2012& pReporty, const char* pFormular, const char* pSada, int n) {
    const report::Report* rep = pReporty.Report(QLatin1String(pFormular));
    for (int i = 0; rep && i < rep->pageCount(); ++i) {
        bool radky = false;
        for (const report::Band* b : rep->page(i)->bands()) radky = radky || b->DataSet == QLatin1String(pSada);
        if (!radky) continue;
        const double vyska = DS_VyskaProRadky(*rep->page(i));
        double titul = 0, hlavicka = 0;
        for (const report::Band* b : rep->page(i)->bands()) {
            if (b->Kind == report::BandKind::ReportTitle) titul += b->Height;
            if (b->Kind == report::BandKind::Header) hlavicka += b->Height;
        }
        EXPECT_GT(vyska, hlavicka);
        return int(std::ceil((titul + hlavicka + n * 18 * vyska / (vyska - hlavicka)) / vyska));
    }
    return 0;
}

std::vector<QByteArray> krat(const QByteArray& pRadek, int pPocet) {
    return std::vector<QByteArray>(size_t(pPocet), pRadek);
}

std::vector<QByteArray> spolu(std::vector<QByteArray> a, const std::vector<QByteArray>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QByteArray vrak() {
    Radek v = odpad(QStringLiteral("160104"), QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("A00"),
                    {}, QStringLiteral("Tatra"));
    v["ODP_VRKKTG"] = "V";
    v["ODP_VRKPOCET"] = "00001";
    return obalka::radek(5, v);
}

}  // namespace

// The pages an envelope's print form prints are counted in its archive before anything of
// it is unpacked: an envelope that takes more pages than a shown report may have is refused
// in the box of the data-standard reports, no work table filled, no form made. Its head
// page, and each page of its tables the whole pages of the page's title, the table's header
// (again on each page) and the rows, each at least the form's line band (18 units); what the
// form does not print, and the lines after one the import refuses, count nothing: such
// envelopes print.
TEST_F(Ctecka2012, AnEnvelopeTooLongIsRefusedBeforeItsTablesAreFilled) {
    struct Obnov {
        int maxStran = TCteckaHlaseni::MaxStran;
        ~Obnov() { TCteckaHlaseni::MaxStran = maxStran; }
    } obnov;
    TCteckaHlaseni::MaxStran = 10;
    const QByteArray odp = obalka::radek(4, odpad(QStringLiteral("200301"), QStringLiteral("O"),
                                                  QStringLiteral("1.5"), QStringLiteral("A00")));
    Radek zlyOdpad =
        odpad(QStringLiteral("200301"), QStringLiteral("O"), QStringLiteral("1"), QStringLiteral("A00"));
    zlyOdpad["ODP_ROK"] = "20x9";
    const Radek zleZarizeni{{"ZAR_IDENT", "CZT0000001"}, {"ZAR_FIRKOD", kIc}, {"ZAR_ROK", "20x9"}};
    const QByteArray pov = povolenyOdpad(QStringLiteral("200301"), QStringLiteral("O"));
    const QString chybaRoku =
        QStringLiteral("Chyba při importu dat!\r\n\r\n'20x9' není platná celočíselná hodnota (%1).");
    struct Pripad {
        const char* nazev;
        const char* kod;
        int styl;
        obalka::Soubory soubory;
        const char* formular;
        // The rows the form prints on the band of each data set.
        std::vector<std::pair<const char*, int>> radky;
        // The boxes of an envelope that prints.
        QStringList boxy;
    };
    const std::vector<Pripad> pripady = {
        {"producenti",
         "ODP-20-383-2001",
         2009,
         {{"firma.txt", firmy()}, {"odpad.txt", krat(odp, 1000)}},
         "repOdpProd",
         {{"frsetOdpProd", 1000}},
         {}},
        {"producenti 2011",
         "F_ODP_PROD",
         2011,
         {{"firma.txt", firmy()}, {"odpad.txt", krat(odp, 1000)}},
         "repOdpProd",
         {{"frsetOdpProd", 1000}},
         {}},
        {"producenti krátce",
         "ODP-20-383-2001",
         2010,
         {{"firma.txt", firmy()}, {"odpad.txt", krat(odp, 20)}},
         "repOdpProd",
         {{"frsetOdpProd", 20}},
         {}},
        {"elektrozařízení",
         "ODP-08-352-2005",
         2009,
         {{"firma.txt", firmy()}, {"odpad.txt", krat(odp, 1000)}},
         "repOdpProdEl",
         {{"frsetOdpProd", 1000}},
         {}},
        {"autovraky",
         "ODP-04-352-2008",
         2009,
         {{"firma.txt", firmy()}, {"odpad.txt", spolu(krat(vrak(), 600), krat(odp, 400))}},
         "repOdpProdAv",
         {{"frsetOdpProdAv", 600}, {"frsetOdpProd", 400}},
         {}},
        {"zařízení",
         "ODP-22-383-2001",
         2009,
         {{"firma.txt", firmy()}, {"zarizeni.txt", {zarizeni()}}, {"povodpzar.txt", krat(pov, 1000)}},
         "repOdpZar",
         {{"frsetPovOdp", 1000}},
         {}},
        {"sklad",
         "ODP-24-383-2001",
         2011,
         {{"firma.txt", firmy()}, {"sklad.txt", {sklad()}}, {"povodpskd.txt", krat(pov, 1000)}},
         "repOdpSkd",
         {{"frsetPovOdp", 1000}},
         {}},
        // The landfill's and the transporter's forms print no table of rows.
        {"skládka",
         "ODP-23-383-2001",
         2009,
         {{"firma.txt", firmy()}, {"skladka.txt", krat(skladka("0", ""), 1000)}},
         "repOdpSka",
         {},
         {}},
        {"dopravce",
         "ODP-27-383-2001",
         2009,
         {{"firma.txt", firmy()}, {"odpad.txt", krat(odp, 1000)}},
         "repOdpDo",
         {},
         {}},
        // The import stops at a line it refuses: the rows before it print.
        {"producenti s odmítnutým řádkem",
         "ODP-20-383-2001",
         2009,
         {{"firma.txt", firmy()},
          {"odpad.txt", spolu({odp, odp, obalka::radek(4, zlyOdpad)}, krat(odp, 1000))}},
         "repOdpProd",
         {{"frsetOdpProd", 2}},
         {chybaRoku.arg(QStringLiteral("ODP_ROK"))}},
        // The permitted wastes are read only after the whole facility file: none print.
        {"zařízení s odmítnutým zařízením",
         "ODP-22-383-2001",
         2009,
         {{"firma.txt", firmy()},
          {"zarizeni.txt", {obalka::radek(6, zleZarizeni)}},
          {"povodpzar.txt", krat(pov, 1000)}},
         "repOdpZar",
         {},
         {chybaRoku.arg(QStringLiteral("ZAR_ROK"))}},
    };
    TdmReporty2012 reporty;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        int stran = 1;
        for (const auto& [sada, n] : p.radky) {
            const int radku = stranRadku(reporty, p.formular, sada, n);
            ASSERT_GT(radku, 0) << sada;
            stran += radku;
        }
        const QString f = write(envelope(QLatin1String(p.kod), p.soubory, p.styl));
        Boxy b;
        probe.opened.clear();
        auto r = reader(f);
        r->SetShowProgress(false);
        const bool vytisteno = r->p_ShowFile(false);
        if (stran > 10) {
            EXPECT_FALSE(vytisteno);
            EXPECT_EQ(
                b.texts(),
                QStringList{QStringLiteral("Sestava má příliš mnoho stran.\r\nData hlášení by zabrala "
                                           "nejméně %1 stran, zobrazit lze nejvýše 10.\r\n\r\nSoubor: %2")
                                .arg(stran)
                                .arg(f)})
                << b.texts().join(QLatin1Char('|')).toStdString();
            // Nothing of the envelope's archive unpacked, read or printed.
            for (const auto& soubor : p.soubory)
                EXPECT_FALSE(QFileInfo::exists(r->PathTmp() + soubor.first)) << soubor.first.toStdString();
            for (const auto* t :
                 {&r->dsvTblFirma, &r->dsvTblOdpad, &r->dsvTblKal, &r->dsvTblSkladka, &r->dsvTblOdpadAv,
                  &r->dsvTblZarizeni, &r->dsvTblPovOdpZar, &r->dsvTblSklad, &r->dsvTblPovOdpSkd})
                EXPECT_EQ(t->get(), nullptr);
            EXPECT_EQ(r->FReporty, nullptr);
            EXPECT_TRUE(probe.opened.isEmpty());
        } else {
            EXPECT_TRUE(vytisteno);
            EXPECT_EQ(b.texts(), p.boxy) << b.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(probe.opened.size(), 1);
        }
    }
}

// Every print form of the envelopes at one row, 60 and 2,000 (the landfill's and the
// transporter's, which print no table of rows, their head alone with rows the form leaves
// out) through the reader's own print: the estimate counted in the archive before it is
// unpacked at most the pages printed and within a fifth of them. The rows name partners of
// one-line texts in turn; the producers' form once with and once without the sludge and
// landfill files whose pages it prints only with a line of them; the vehicles' rows half
// wrecks, on the form's two pages of tables.
TEST_F(Ctecka2012, TheEnvelopeEstimateOfEveryFormIsWithinAFifthOfThePagesPrinted) {
    const std::vector<QByteArray> odp = {
        obalka::radek(4, odpad(QStringLiteral("200301"), QStringLiteral("O"), QStringLiteral("1.5"),
                               QStringLiteral("A00"), QStringLiteral("P0"))),
        obalka::radek(4, odpad(QStringLiteral("150101"), QStringLiteral("N"), QStringLiteral("1"),
                               QStringLiteral("B00"), QStringLiteral("P3"))),
        obalka::radek(4, odpad(QStringLiteral("200121"), QStringLiteral("N"), QStringLiteral("0.5"),
                               QStringLiteral("AN3"), QStringLiteral("DE"))),
        obalka::radek(4, odpad(QStringLiteral("160199"), QStringLiteral("O"), QStringLiteral("2"),
                               QStringLiteral("A00"), {}, QStringLiteral("lepidla")))};
    const std::vector<QByteArray> pov = {
        povolenyOdpad(QStringLiteral("200301"), QStringLiteral("O")),
        povolenyOdpad(QStringLiteral("160199"), QStringLiteral("O"), QStringLiteral("plasty")),
        povolenyOdpad(QStringLiteral("150101"), QStringLiteral("N"))};
    // n lines of the list in turn.
    const auto radky = [](const std::vector<QByteArray>& pVzor, int n) {
        std::vector<QByteArray> out;
        for (int i = 0; i < n; ++i) out.push_back(pVzor[size_t(i) % pVzor.size()]);
        return out;
    };
    struct Pripad {
        const char* nazev;
        const char* kod;
        TDSMzpKod mzpKod;
        int styl;
        std::function<obalka::Soubory(int)> soubory;
        std::vector<int> radku;
    };
    const std::vector<Pripad> pripady = {
        {"producenti", "ODP-20-383-2001", TDSMzpKod::F_ODP_PROD, 2009,
         [&](int n) {
             return obalka::Soubory{{"firma.txt", firmy()}, {"odpad.txt", radky(odp, n)}};
         },
         {1, 60, 2000}},
        {"producenti s kaly a skládkou", "F_ODP_PROD", TDSMzpKod::F_ODP_PROD, 2011,
         [&](int n) {
             return obalka::Soubory{{"firma.txt", firmy()},
                                    {"odpad.txt", radky(odp, n)},
                                    {"kaly.txt", {kal()}},
                                    {"skladka.txt", {skladka(QStringLiteral("0"), {})}}};
         },
         {1, 60, 2000}},
        {"elektrozařízení", "ODP-08-352-2005", TDSMzpKod::F_ODP_PROD_EL, 2010,
         [&](int n) {
             return obalka::Soubory{{"firma.txt", firmy()}, {"odpad.txt", radky(odp, n)}};
         },
         {1, 60, 2000}},
        {"autovraky", "ODP-04-352-2008", TDSMzpKod::F_ODP_PROD_AV, 2009,
         [&](int n) {
             return obalka::Soubory{{"firma.txt", firmy()},
                                    {"odpad.txt", spolu(krat(vrak(), n / 2), radky(odp, n - n / 2))}};
         },
         {1, 60, 2000}},
        {"zařízení", "ODP-22-383-2001", TDSMzpKod::F_ODP_ZAR, 2009,
         [&](int n) {
             return obalka::Soubory{
                 {"firma.txt", firmy()}, {"zarizeni.txt", {zarizeni()}}, {"povodpzar.txt", radky(pov, n)}};
         },
         {1, 60, 2000}},
        {"sklad", "ODP-24-383-2001", TDSMzpKod::ODP_24_383_2001, 2011,
         [&](int n) {
             return obalka::Soubory{
                 {"firma.txt", firmy()}, {"sklad.txt", {sklad()}}, {"povodpskd.txt", radky(pov, n)}};
         },
         {1, 60, 2000}},
        {"skládka", "ODP-23-383-2001", TDSMzpKod::F_ODP_SKL, 2010,
         [&](int n) {
             return obalka::Soubory{{"firma.txt", firmy()}, {"skladka.txt", krat(skladka(QStringLiteral("0"), {}), n)}};
         },
         {1, 60}},
        {"dopravce", "ODP-27-383-2001", TDSMzpKod::F_ODP_DO, 2009,
         [&](int n) {
             return obalka::Soubory{{"firma.txt", firmy()}, {"odpad.txt", radky(odp, n)}};
         },
         {1, 60}},
    };
    for (const Pripad& p : pripady) {
        const odhadtest::TPripad pripad{
            p.nazev, p.mzpKod, p.styl,
            [&](int n) { return QString::fromUtf8(obalka::xml(envelope(QLatin1String(p.kod), p.soubory(n), p.styl))); },
            [&](const QString& pSoubor, int n) {
                // The archive the envelope carries, as its reader saves it before unpacking.
                const QString zip = QFileInfo(pSoubor).dir().filePath(QStringLiteral("hlaseni.zip"));
                readertest::writeFile(zip, obalka::zip(p.soubory(n)));
                return TCteckaHlaseni2012::p_NejmeneStranObalky(zip, p.mzpKod);
            }};
        for (const int n : p.radku) odhadtest::ocekavejOdhad(pripad, {n});
    }
}

// The transporter form of the older envelopes (ODP-27-383-2001): every value of the
// premises and of the seat beside its label, each a value of its own but for the ZÚJ, by
// which the seat is found.
TEST_F(Ctecka2012, TheTransporterFormPrintsEveryValueBesideItsLabel) {
    const Radek sidlo{{"FIR_KOD", kIc},          {"FIR_ZUJ", kZuj},           {"FIR_PRO", "0"},
                      {"FIR_TYP", "1"},          {"FIR_NAZEV", "Alfa Doprava s.r.o."}, {"FIR_ULICE", "Sídelní 1"},
                      {"FIR_OBEC", "Frýdek"},    {"FIR_PSC", "73801"},        {"FIR_ORP", "8102"},
                      {"FIR_OKEC", "49410"},     {"FIR_OSOBA", "Eva Sídlová"}, {"FIR_TEL", "558111111"},
                      {"FIR_FAX", "558111112"},  {"FIR_EMAIL", "sidlo@alfa.cz"}, {"FIR_POCVOZ", "9"}};
    const Radek provozovna{{"FIR_KOD", kIc},           {"FIR_ZUJ", kZuj},            {"FIR_PRO", "7"},
                           {"FIR_TYP", "1"},           {"FIR_NAZEV", "Provozovna Beta"}, {"FIR_ULICE", "Garážní 7"},
                           {"FIR_OBEC", "Místek"},     {"FIR_PSC", "73802"},         {"FIR_ORP", "8105"},
                           {"FIR_OKEC", "38110"},      {"FIR_OSOBA", "Jan Novák"},   {"FIR_TEL", "558222221"},
                           {"FIR_FAX", "558222222"},   {"FIR_EMAIL", "beta@alfa.cz"}, {"FIR_POCVOZ", "4"}};
    for (int styl : {2009, 2010, 2011}) {
        SCOPED_TRACE(styl);
        Boxy b;
        obalka::Obalka o = envelope(QStringLiteral("ODP-27-383-2001"),
                                    {{QStringLiteral("firma.txt"), {obalka::radek(2, sidlo), obalka::radek(3, provozovna)}}},
                                    styl);
        print(write(o), b);
        ASSERT_EQ(probe.opened.size(), 1);
        EXPECT_TRUE(b.shown.isEmpty()) << b.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(nerta::testing::pdfPages(probe.opened[0]), 1);
        const nerta::testing::PdfPage p(probe.opened[0], 1);
        // The envelope's date as the header writes it: as it stands in the envelopes of
        // 2009, as a date of the programs' format in those of version 2010 and 2011.
        const QString datum = styl == 2009 ? QStringLiteral("2010-02-15") : QStringLiteral("15.02.2010");
        const struct {
            const char* label;
            QString value;
        } vedle[] = {{"Číslo provozovny:", QStringLiteral("7")},
                     {"Název provozovny:", QStringLiteral("Provozovna Beta")},
                     {"Ulice:", QStringLiteral("Garážní 7")},
                     {"Obec:", QStringLiteral("Místek")},
                     {"PSČ:", QStringLiteral("73802")},
                     {"ORP provozovny:", QStringLiteral("8105")},
                     {"ZÚJ:", kZuj},
                     {"Vyplnil:", QStringLiteral("Jan Novák")},
                     {"Telefon:", QStringLiteral("558222221")},
                     {"Fax:", QStringLiteral("558222222")},
                     {"E-mail:", QStringLiteral("beta@alfa.cz")},
                     {"Počet vozidel provozovny:", QStringLiteral("4")},
                     {"IČ původce:", kIc},
                     {"Původce:", QStringLiteral("Alfa Doprava s.r.o.")},
                     {"Ulice sídla:", QStringLiteral("Sídelní 1")},
                     {"Obec sídla:", QStringLiteral("Frýdek")},
                     {"PSČ sídla:", QStringLiteral("73801")},
                     {"ORP sídla:", QStringLiteral("8102")},
                     {"ZÚJ sídla:", kZuj},
                     {"OKEČ:", QStringLiteral("49410")},
                     {"Datum:", datum},
                     {"Počet vozidel celkem:", QStringLiteral("9")}};
        for (const auto& v : vedle)
            EXPECT_EQ(p.beside(QString::fromUtf8(v.label)), v.value) << "beside " << v.label;
    }
}
