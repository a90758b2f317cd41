// The cross-border document in its three languages: written to PDF files and read
// back with pdftotext / pdfinfo.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../../../components/printing/tests/PrintTestUtil.h"
#include "KeptFiles.h"
#include "../../core/tests/TransportDb.h"
#include "DokladyTest.h"
#include "Db.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"
#include "uVudadTiskCmr.h"

namespace {

using doklady::pdfPages;
using doklady::run;

// The text of the file with the layout's runs of blanks as one blank.
QString pdfText(const QString& pdf) { return doklady::pdfTextJednaMezera(pdf); }

// Stores transports, prints the cross-border document to a PDF and checks the text read back from
// it. One database serves the whole suite, so SetUp empties the transport tables and writes the
// subjects, the waste and the country anew before each test. preprava() then stores a transport
// whose participants point at those subjects and returns its key, with the waste's key in its
// argument. A test passes both keys, a language and a path to Tisk, then reads the file through
// pdfText, pdfPages and poPopisku.
class PreshranicniPreprava : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        d = new TransportDb;
    }
    static void TearDownTestSuite() {
        delete d;
        d = nullptr;
    }
    void SetUp() override {
        // The tables go in order of reference: carriers, wastes and loading places before the
        // transports they belong to, participants after the rows that name them. SUB_KON is
        // emptied here too, before its subjects are deleted below.
        doklady::pripravProgram(d, {"ELP_DOPRAVA", "ELP_ODPADY", "ELP_NAKLADKA", "ELP_PREPRAVA", "ELP_UCASTNIK", "SUB_KON"});
        // The subjects 9100 to 9102 are inserted below by plain INSERT, so those of the previous
        // test must go first. Subjects with lower numbers stay untouched.
        d->t.exec(QStringLiteral("DELETE FROM SUBJEKT WHERE ID_SUB >= 9100;"));
        // UPDATE OR INSERT works whether or not the row is already there, so it can run before
        // each test. The two names differ on purpose of telling them apart: the print is expected
        // to show NAZEV, "Plasty a kaučuk".
        d->t.exec(QStringLiteral("UPDATE OR INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES "
                                 "('191204', 'Plasty a kaučuk', 'Plasty 2025', 'O') MATCHING (KOD_ODP);"));
        d->t.exec(QStringLiteral("UPDATE OR INSERT INTO STAT (KOD_STAT, NAZEV, CLEN_EU) VALUES ('DE', 'Německo', 1) "
                                 "MATCHING (KOD_STAT);"));
        // Subjects: the recipient in Germany with a contact person, the first carrier
        // with fax and mail, the sender with a country code that has no row.
        d->t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, NAZEV1, KOD_STAT, FAX, MAIL) VALUES "
                                 "(9100, 'Recycling GmbH', 'DE', '+49 30 111', 'info@recycling.example');"));
        d->t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, NAZEV1, FAX, MAIL) VALUES "
                                 "(9101, 'Autodoprava Šťastný', '567 111 222', 'dispecink@stastny.example');"));
        d->t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, NAZEV1, KOD_STAT) VALUES (9102, 'Čistírna Žďár', 'XX');"));
        // The title is NULL here and must leave no trace: the document shows just "Hans Müller".
        d->t.exec(QStringLiteral("INSERT INTO SUB_KON (ID_KON, ID_SUB, TITULP, JMENO, PRIJMENI, OSOOSV) VALUES "
                                 "(1, 9100, NULL, 'Hans', 'Müller', 1);"));
        // Titles on both sides of the name, to be joined as "Ing. Jan Šťastný Ph.D.".
        d->t.exec(QStringLiteral("INSERT INTO SUB_KON (ID_KON, ID_SUB, TITULP, JMENO, PRIJMENI, TITULZ, OSOOSV) VALUES "
                                 "(2, 9101, 'Ing.', 'Jan', 'Šťastný', 'Ph.D.', 1);"));
        d->t.exec(QStringLiteral("INSERT INTO SUB_KON (ID_KON, ID_SUB, JMENO, PRIJMENI, OSOOSV) VALUES "
                                 "(3, 9102, 'Eva', 'Žďárská', 1);"));
        params = std::make_unique<TVudadParams>(d->db());
        // The global only borrows the object; params owns it.
        gVudadParams = params.get();
        d->commit();
    }
    void TearDown() override {
        d->commit();
        // The global pointer is cleared before params destroys the object, so it never points at
        // freed memory.
        gVudadParams = nullptr;
        params.reset();
        TGeh::p_Clear();
    }

    // Stores a participant and returns its key. Company number, street, postcode and phone are the
    // same for all, so a test can tell participants apart only by name and town. idSub ties the
    // participant to a row of SUBJEKT, the source of fax, mail and contact person; -1 means no
    // subject.
    static qint64 ucastnik(const QString& nazev, qint64 idSub, const QString& obec) {
        TUcastnik u;
        u.NAZEV = nazev;
        u.ICO = QStringLiteral("12345678");
        u.ULICE = QStringLiteral("Nádražní 12");
        u.OBEC = obec;
        u.PSC = QStringLiteral("60200");
        u.TEL = QStringLiteral("541000111");
        u.IDSUB = idSub;
        return u.Insert(d->db());
    }

    // A transport with one waste at one loading place and two carriers (road, rail);
    // the waste's key goes to pIdOdp.
    qint64 preprava(qint64& pIdOdp) {
        TPreprava p;
        p.ODESILATEL = ucastnik(QStringLiteral("Čistírna Žďár, s.r.o."), 9102, QStringLiteral("Brno"));
        p.PRIJEMCE = ucastnik(QStringLiteral("Recycling GmbH"), 9100, QStringLiteral("Dresden"));
        p.DATUM_PREDANI = QDate(2024, 3, 7);
        p.DATUM_PREVZETI = QDate(2024, 3, 8);
        // The records are stored from the top down, because each needs the key of the one above:
        // the transport's key goes into the loading place, the loading place's key into the waste.
        const qint64 id = p.Insert(d->db());
        TNakladka n;
        n.ID_PREPRAVA = id;
        n.PORADOVE_CISLO = 1;
        n.ID_UCASTNIK = ucastnik(QStringLiteral("Provozovna Líšeň"), -1, QStringLiteral("Brno"));
        TPreOdpad o;
        o.NAKLADKA = n.Insert(d->db());
        o.PORADOVE_CISLO = 1;
        o.KOD_ODP = QStringLiteral("191204");
        o.KTG = QStringLiteral("O");
        // Expected in print as "12,500000", with a decimal comma and six places.
        o.MNOZSTVI = 12.5;
        o.ADR_NAZEV = QStringLiteral("Plastové drtě");
        // The key has to leave the method, as Tisk takes the waste beside the transport.
        pIdOdp = o.Insert(d->db());
        const qint64 dop1 = ucastnik(QStringLiteral("Autodoprava Šťastný"), 9101, QStringLiteral("Jihlava"));
        const qint64 dop2 = ucastnik(QStringLiteral("ČD Cargo, a.s."), -1, QStringLiteral("Praha"));
        d->commit();
        // %1 stands twice in the statement, so the order number is also the kind of transport:
        // carrier 1 gets kind 1 (road) and carrier 2 gets kind 2 (rail).
        for (auto [poradi, dop] : {std::pair{1, dop1}, {2, dop2}})
            d->t.exec(QStringLiteral("INSERT INTO ELP_DOPRAVA (ELD_PORADI_DOPRAVCE, ELD_DRUH_DOPRAVY, ELD_UCASTNIK_PREPRAVY, "
                                     "ELD_PREPRAVA) VALUES (%1, %1, %2, %3);")
                          .arg(poradi)
                          .arg(dop)
                          .arg(id));
        d->commit();
        return id;
    }
    QString pdf(const QString& name) const { return dir.filePath(name); }

    static TransportDb* d;
    std::unique_ptr<TVudadParams> params;
    // A new folder for each test, removed with the fixture object, so the PDF names cannot clash
    // between tests.
    QTemporaryDir dir;
    printtest::Boxes boxes;
};

TransportDb* PreshranicniPreprava::d = nullptr;

// The value printed after a label on the same line of the layout ("" when the label
// ends its line).
QString poPopisku(const QString& text, const QString& label, int nth = 0) {
    int from = 0;
    for (int i = 0; i <= nth; ++i) {
        from = text.indexOf(label, from);
        if (from < 0) return QStringLiteral("<none>");
        from += label.size();
    }
    const int eol = text.indexOf(QLatin1Char('\n'), from);
    // Takes all up to the line's end, including further labels: for "Druh dopravy: silniční Druh
    // dopravy: železniční Druh dopravy:" and nth = 0 the result is "silniční Druh dopravy:
    // železniční Druh dopravy:".
    return text.mid(from, eol - from).trimmed();
}

}  // namespace

// Prints the same stored transport once per language. Headings, labels and kinds of transport must
// change with the language, while names, amounts and dates must not.
TEST_F(PreshranicniPreprava, ThreeLanguagesFromTheStoredTransport) {
    qint64 idOdp = 0;
    const qint64 id = preprava(idOdp);
    // What one language is expected to print: two headings, the words for road and rail, and the
    // label before a carrier's kind. The texts are UTF-8 and must be read with fromUtf8, not as
    // Latin-1.
    struct Jazyk {
        TVurevTiskLang lang;
        const char* soubor;
        const char* nadpis1;
        const char* nadpis2;
        const char* silnicni;
        const char* zeleznicni;
        const char* druhLabel;
    };
    const Jazyk jazyky[] = {
        {TVurevTiskLang::lngCz, "cz.pdf", "PŘÍLOHA VII", "INFORMACE DOPROVÁZEJÍCÍ PŘEPRAVU ODPADŮ PODLE ČL. 3 ODST. 2 A 4",
         "silniční", "železniční", "Druh dopravy:"},
        {TVurevTiskLang::lngEn, "en.pdf", "ANNEX VII",
         "INFORMATION ACCOMPANYING SHIPMENTS OF WASTE AS REFERRED TO IN ARTICLE 3(2) AND (4)", "road transport", "railway transport",
         "Means of transport:"},
        {TVurevTiskLang::lngDe, "de.pdf", "ANHANG VII", "MITZUFÜHRENDE INFORMATIONEN", "Strassentransport", "Bahntransport",
         "Transportmittel:"},
    };
    QString cesko;
    for (const Jazyk& j : jazyky) {
        SCOPED_TRACE(j.soubor);
        const QString f = pdf(QLatin1String(j.soubor));
        ASSERT_TRUE(TVudadTisk_PreshranicniPreprava::Tisk(d->db(), id, idOdp, j.lang, f));
        // A print to a file has to run without a single message box.
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(pdfPages(f), 1);
        const QString t = pdfText(f);
        EXPECT_TRUE(t.contains(QString::fromUtf8(j.nadpis1))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(j.nadpis2))) << t.toStdString();
        // The same data in every language.
        for (const char* s : {"Autodoprava Šťastný", "Nádražní 12, Jihlava, 60200", "Ing. Jan Šťastný Ph.D.",
                              "567 111 222", "dispecink@stastny.example", "Recycling GmbH", "Hans Müller",
                              "info@recycling.example", "12,500000", "07.03.2024", "08.03.2024", "ČD Cargo, a.s.",
                              "Provozovna Líšeň", "Plastové drtě", "Plasty a kaučuk", "191204", "Eva Žďárská", "Německo",
                              "Česká republika"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
        // 5a and 5b filled, 5c empty; the kinds in the document's language.
        const QString druh = QString::fromUtf8(j.druhLabel);
        // The label belongs to the form, so it appears in all three carrier boxes although only
        // two carriers are stored.
        EXPECT_EQ(t.count(druh), 3);
        const QString prvni = TDopravaClass::DruhDopravy(1, j.lang), druhy = TDopravaClass::DruhDopravy(2, j.lang);
        // An empty string is contained in any text, so without this check the next one would pass
        // even if the kind had no name.
        ASSERT_FALSE(prvni.isEmpty());
        EXPECT_TRUE(t.contains(prvni)) << prvni.toStdString() << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains(druhy)) << druhy.toStdString();
        // The print was compared with DruhDopravy above; this compares DruhDopravy with the fixed
        // wording, so a failure shows which of the two is wrong.
        EXPECT_EQ(prvni, QString::fromUtf8(j.silnicni));
        EXPECT_EQ(druhy, QString::fromUtf8(j.zeleznicni));
        // The third carrier's line carries only its label and those of the others.
        const QString radek = poPopisku(t, druh);
        // The three boxes stand side by side, so the line behind the first label starts with the
        // road kind and ends with the third label.
        EXPECT_TRUE(radek.startsWith(prvni)) << radek.toStdString();
        EXPECT_FALSE(radek.contains(QStringLiteral("ČD")));
        EXPECT_TRUE(radek.endsWith(druh)) << "5c empty: " << radek.toStdString();
        // The rail kind appears once, for 5b, and is not repeated in 5c.
        EXPECT_EQ(radek.count(druhy), 1);
        // The first carrier also arranges the shipment (boxes 1 and 5a); the second,
        // without subject, has no fax, mail or contact of its own.
        EXPECT_EQ(t.count(QStringLiteral("567 111 222")), 2);
        EXPECT_EQ(t.count(QStringLiteral("dispecink@stastny.example")), 2);
        EXPECT_EQ(t.count(QStringLiteral("Ing. Jan Šťastný Ph.D.")), 2);
        if (j.lang == TVurevTiskLang::lngCz) cesko = t;
    }
    EXPECT_FALSE(cesko.contains(QStringLiteral("road transport")));
}

// The transport table is empty after SetUp, so the key 987654 finds nothing. Tisk still succeeds
// and gives the one-page form with its labels and no data.
TEST_F(PreshranicniPreprava, AMissingTransportPrintsTheEmptyForm) {
    const QString f = pdf(QStringLiteral("prazdny.pdf"));
    ASSERT_TRUE(TVudadTisk_PreshranicniPreprava::Tisk(d->db(), 987654, 1, TVurevTiskLang::lngEn, f));
    const QString t = pdfText(f);
    EXPECT_TRUE(t.contains(QStringLiteral("ANNEX VII")));
    EXPECT_TRUE(t.contains(QStringLiteral("1. Person who arranges the shipment")));
    // With a stored transport this country is printed; without one it must not be filled in.
    EXPECT_FALSE(t.contains(QStringLiteral("Česká republika")));
    // A zero amount in the six-place format would read "0,000000", so looking for its tail shows
    // that the empty form carries no zeros.
    EXPECT_FALSE(t.contains(QStringLiteral(",000000")));
    EXPECT_EQ(pdfPages(f), 1);
    // Runs only when a folder for kept files is set. The transport is stored just now, after the
    // empty form has been checked, and its pages are handed over as cmr-cz, cmr-en and cmr-de.
    if (!nerta::testing::keptFolder().isEmpty()) {
        qint64 idOdp = 0;
        const qint64 id = preprava(idOdp);
        for (auto [lang, name] : {std::pair{TVurevTiskLang::lngCz, "cz"}, {TVurevTiskLang::lngEn, "en"}, {TVurevTiskLang::lngDe, "de"}}) {
            const QString p = pdf(QStringLiteral("%1.pdf").arg(QLatin1String(name)));
            TVudadTisk_PreshranicniPreprava::Tisk(d->db(), id, idOdp, lang, p);
            nerta::testing::keepPdfPages(p, QStringLiteral("cmr-%1").arg(QLatin1String(name)));
        }
    }
}
