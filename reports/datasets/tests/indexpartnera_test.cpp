// A partner index that names no partner, in every import of a report kind with partners:
// the balance line's index and the partner list's own index, each of the values below in
// place of a good one, refuse the report and leave the database as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "../../../framework/tests/NamedTestDb.h"
#include "BoxyTestUtil.h"
#include "DriverTestUtil.h"
#include "PdfText.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "fixtures/DatasetyDb.h"
#include "fixtures/DatasetyVrakyDb.h"
#include "fixtures/KompostDb.h"
#include "uDS2012_prod.h"
#include "uGlobalEventHandler.h"

namespace {

// The reporter of the three producer forms; %1 the root element.
QString sekce1(const char* pKoren, const char* pRok) {
    // The two texts are put in here, before a caller appends its own part. The %1 and %2 that
    // prod, av, el and kPartneri add later are therefore still open when the test fills them. %2
    // serves twice, so the version attribute and the element rok carry the same year.
    return QStringLiteral(
               "<%1 version=\"%2\" revision=\"1\"><sekce1><rok>%2</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054"
               "</zujKod><zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000"
               "</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<provozovna><nazev>Dílna</nazev><nuloveHlaseni>false</nuloveHlaseni><icz><icz>CZA00001</icz></icz>"
               "<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev>"
               "<ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne><psc>11000</psc></adresaCr></adresaNonIszr>"
               "</adresaVyber></adresa></provozovna>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></hlaseniVyplnil></sekce1>")
        .arg(QLatin1String(pKoren), QLatin1String(pRok));
}

// Two partners of the producer forms, the first with the index %2.
const QString kPartneri = QStringLiteral(
    "<partnerSeq><partnerIndex>%2</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Svoz a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjekt><ic>5678</ic><nazev>Sběr s.r.o.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Lesní</ulice><cisloPopisne>8</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>");

// Each report: its first balance line names the partner %1, the second line partner 2;
// the first partner of the list carries the index %2 (1 in the good report).
QString prod() {
    // The result is a template, with %1 left in the first balance line and %2 in the first
    // partner. Both must be filled by one call of arg with two texts, as in arg("99", "1"), which
    // gives a line asking for partner 99 and a list that still has partner 1.
    return sekce1("F_ODP_PROD", "2021") +
           QStringLiteral(
               "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
               "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
               "<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
               "<mnozstviOdpadu><celkem>12.5</celkem></mnozstviOdpadu><partnerIndex>%1</partnerIndex></bilanceSeq>"
               "</odpadSeq><odpadSeq><katalogoveCisloOdpadu><kod>200101</kod></katalogoveCisloOdpadu>"
               "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
               "<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
               "<mnozstviOdpadu><celkem>1</celkem></mnozstviOdpadu><partnerIndex>2</partnerIndex></bilanceSeq>"
               "</odpadSeq>") +
           kPartneri + QStringLiteral("</sekce2></F_ODP_PROD>");
}

// The two balance lines stand in lists of different names, odpadList2Seq for the incoming vehicles
// and odpadList3Seq for the outgoing parts. Each name occurs once, which is why the path expected
// in cesty has no position in brackets here, while the path of prod has odpadSeq[1].
QString av() {
    return sekce1("F_ODP_PROD_AV", "2021") +
           QStringLiteral(
               "<sekce2><odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
               "<tovarniZnackaAutovraku>SKODA</tovarniZnackaAutovraku><bilanceSeq><mnozstviOdpadu><plus>2.5</plus>"
               "</mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani>"
               "<partnerIndex>%1</partnerIndex></bilanceSeq></odpadList2Seq>"
               "<odpadList3Seq><katalogoveCisloOdpadu><kod>160117</kod><nazev>Železné kovy</nazev>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
               "<bilanceSeq><mnozstviOdpadu><minus>4</minus></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
               "</kodZpusobuNakladani><partnerIndex>2</partnerIndex></bilanceSeq></odpadList3Seq>") +
           kPartneri + QStringLiteral("</sekce2></F_ODP_PROD_AV>");
}

// Both balance lines are in elements odpadSeq, so the path of the first one has the position [1].
// The first waste alone has oznaceniSkupiny; the two lines go to different partners, so partner 2
// stays in use whatever value is tried on the first line.
QString el() {
    return sekce1("F_ODP_PROD_EL", "2021") +
           QStringLiteral(
               "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Zařízení</nazev>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
               "<oznaceniSkupiny>4</oznaceniSkupiny><bilanceSeq><mnozstviOdpadu><celkem>2.5</celkem>"
               "</mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani>"
               "<partnerIndex>%1</partnerIndex></bilanceSeq></odpadSeq>"
               "<odpadSeq><katalogoveCisloOdpadu><kod>200136</kod><nazev>Jiná</nazev></katalogoveCisloOdpadu>"
               "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet><bilanceSeq><mnozstviOdpadu><celkem>1"
               "</celkem></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani>"
               "<partnerIndex>2</partnerIndex></bilanceSeq></odpadSeq>") +
           kPartneri + QStringLiteral("</sekce2></F_ODP_PROD_EL>");
}

QString kompost() {
    // The same address goes to the reporter and to the establishment. It holds no placeholder, so
    // the filling of %1 and %2 in the finished report leaves it alone.
    const QString adresa = QStringLiteral(
        "<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha 1</zujNazev>"
        "<iczujNazev>Praha 1</iczujNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne><psc>11000</psc>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa>");
    // Filled below by arg with two texts in a single pass: the first partner gets the text %2 as
    // its index and 201 as its number. That fresh %2 stays open for the test. Two chained calls of
    // arg would replace it at once by 201 and the list's index could no longer be varied.
    const QString obec = QStringLiteral(
        "<partnerSeq><partnerIndex>%1</partnerIndex><partner><obec><ic>%2</ic><nazev>Obec %2</nazev>"
        "<iczuj>500054</iczuj><obecNazev>Praha 1</obecNazev></obec></partner></partnerSeq>");
    return QStringLiteral("<F_ODP_KOMPOST version=\"2021\"><sekceZakladniUdaje><radneDoplneneHlaseni><radne/>"
                          "</radneDoplneneHlaseni><rok>2021</rok><ohlasovatel><spolecnostVyber><pravnickaOsoba>"
                          "<nazev>Kompost s.r.o.</nazev><ic>4711</ic></pravnickaOsoba></spolecnostVyber>") +
           adresa +
           QStringLiteral("</ohlasovatel><provozovna><icp><icp>1000000001</icp></icp><nazev>Kompostárna</nazev>") +
           adresa +
           QStringLiteral("</provozovna><hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni>"
                          "</hlaseniVyplnil></sekceZakladniUdaje><sekceHlaseniMnozstvi>"
                          "<mnozstviSeq><poradoveCislo>1</poradoveCislo><mnozstvi>12.5</mnozstvi>"
                          "<partnerIndex>%1</partnerIndex></mnozstviSeq><mnozstviSeq><poradoveCislo>2</poradoveCislo>"
                          "<mnozstvi>3</mnozstvi><partnerIndex>2</partnerIndex></mnozstviSeq>") +
           obec.arg(QStringLiteral("%2"), QStringLiteral("201")) + obec.arg(QStringLiteral("2"), QStringLiteral("202")) +
           QStringLiteral("</sekceHlaseniMnozstvi></F_ODP_KOMPOST>");
}

// The error an import raised, or "(bez chyby)"; a refusal by False with its boxes.
QString chyba(const std::function<bool()>& pImport, const datasetytest::Boxy& pBoxy) {
    // Three outcomes stay apart in the text: a raise gives its bare message, a false gives a
    // prefix with the boxes shown, and success gives a fixed phrase. The tests compare with the
    // bare message, so an import that merely returns false fails the comparison even when its box
    // has the right wording.
    try {
        if (!pImport()) return QStringLiteral("(odmítnuto) ") + pBoxy.vse();
    } catch (const std::exception& e) {
        return DAerror::DA_ExceptionMessage(e);
    }
    return QStringLiteral("(bez chyby)");
}

void program(db::Database* pDb) {
    // The first callback keeps the pointer it was given, so this has to be called again for each
    // new database, as the loop over the report kinds does. The second one supplies the user name,
    // the same that the directly built reports get as an argument.
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [pDb](db::Database*& d) { d = pDb; }, [](QString& u) { u = QStringLiteral("novak"); });
}

// One report kind and the road its import takes.
struct TCesta {
    // Shown in failure messages, and also compared at the end of the test to tell the route that
    // stores nothing from the others. Renaming the whole-document entry means changing that
    // comparison too.
    const char* nazev;
    // Gives the template of the report, with %1 and %2 still to be filled by the test.
    QString (*zprava)();
    const char* koren;    // the root element
    // Compared letter by letter as a part of the refusal, so a position in brackets belongs here
    // exactly where the element has siblings of the same name.
    QString radek;        // the path of the first balance line's index
    QString partner;      // the path of the first partner's index
    QString (*skript)();  // the database
    // Imports the file into the database; false or a raise when refused.
    std::function<bool(const QString&, db::Database*)> importuj;
    // A query for one text of three counts joined by semicolons. It must give 0;0;0 on a new
    // database, which the test checks before the first import.
    QString pocty;  // what the import stores, counted
};

// The import of ImportData through the class choice, as a caller makes it: the file just
// recognised (the production report then walks the file once).
bool importPoRozpoznani(const QString& f, db::Database* d) {
    const std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(f);
    // Raised so that chyba turns it into a text. A report that is not recognised then shows as a
    // wrong message in the comparison, instead of a call through an empty pointer.
    if (!ds) throw DAerror::Exception(QStringLiteral("(nerozpoznáno)"));
    ds->SetDb(d);
    return ds->ImportData(d, nullptr);
}

// RDB$DATABASE is Firebird's system table of a single row, so the select gives one line whatever
// the counted tables hold. A single text lets the test compare three tables at once, with 0;0;0
// for none filled.
const QString kPocty = QStringLiteral(
    "select (select count(*) from SUBJEKT) || ';' || (select count(*) from ODPEVI) || ';' || "
    "(select count(*) from SUB_PARAMS) from RDB$DATABASE");

std::vector<TCesta> cesty(const QString& pJinySoubor) {
    // There are two elements odpadSeq, hence the [1], but a single bilanceSeq in each, hence no
    // position there.
    const QString prodRadek = QStringLiteral("/F_ODP_PROD/sekce2/odpadSeq[1]/bilanceSeq/partnerIndex");
    // Shared by the three producer forms, whose partner lists lie in sekce2 under different roots.
    // The composting report keeps its list in sekceHlaseniMnozstvi, so its path is written out in
    // its own entry.
    const QString partner = QStringLiteral("/%1/sekce2/partnerSeq[1]/partnerIndex");
    return {
        {"prod po rozpoznání", prod, "F_ODP_PROD", prodRadek, partner.arg(QLatin1String("F_ODP_PROD")),
         fixtures::datasetyDbScript, importPoRozpoznani, kPocty},
        {"prod bez rozpoznání", prod, "F_ODP_PROD", prodRadek, partner.arg(QLatin1String("F_ODP_PROD")),
         fixtures::datasetyDbScript,
         [pJinySoubor](const QString& f, db::Database* d) {
             TDS2012::GetHlaseniType(f);            // the year of the data standard
             TDS2012::GetHlaseniType(pJinySoubor);  // the last recognised is another file
             // Built directly and not through GetStandard, which would recognise the file anew.
             // The import thus starts while pJinySoubor is still the last one recognised, and has
             // to cope without what a recognition of its own file would have left.
             TDS2012_prod ds(f, d, QStringLiteral("novak"), nullptr);
             return ds.ImportData(d, nullptr);
         },
         kPocty},
        // The whole document, its lists in it: the working tables filled, nothing stored.
        {"prod celý dokument", prod, "F_ODP_PROD", prodRadek, partner.arg(QLatin1String("F_ODP_PROD")),
         fixtures::datasetyDbScript,
         [](const QString& f, db::Database* d) {
             TDS2012::GetHlaseniType(f);
             TDS2012_prod ds(f, d, QStringLiteral("novak"), nullptr);
             // This route calls the steps of the import one by one: the document is loaded, its
             // numbers are checked, and then the working tables are filled. The order matters, as
             // the later steps work on what the first one has loaded.
             if (!ds.Import2Object()) return false;
             // Shows that the partner list really is in the document on this route. With a count
             // of 0 the refusals below would come from some other road than the one this entry
             // stands for.
             EXPECT_EQ(ds.Xml_F_ODP_PROD().Pocet(QStringLiteral("sekce2/partnerSeq")), 2);
             // No result is looked at here, so a refusal by this check reaches the test as a
             // raise. A false can come from the loading before it or from the filling after it.
             ds.KontrolujCislaImportu();
             TDS2012Subjekt o;
             return ds.Import2MemTable(o);
         },
         kPocty},
        {"av", av, "F_ODP_PROD_AV", QStringLiteral("/F_ODP_PROD_AV/sekce2/odpadList2Seq/bilanceSeq/partnerIndex"),
         partner.arg(QLatin1String("F_ODP_PROD_AV")), fixtures::datasetyVrakyDbScript,
         importPoRozpoznani, kPocty},
        {"el", el, "F_ODP_PROD_EL", QStringLiteral("/F_ODP_PROD_EL/sekce2/odpadSeq[1]/bilanceSeq/partnerIndex"),
         partner.arg(QLatin1String("F_ODP_PROD_EL")), fixtures::datasetyVrakyDbScript,
         importPoRozpoznani, kPocty},
        {"kompost", kompost, "F_ODP_KOMPOST",
         QStringLiteral("/F_ODP_KOMPOST/sekceHlaseniMnozstvi/mnozstviSeq[1]/partnerIndex"),
         QStringLiteral("/F_ODP_KOMPOST/sekceHlaseniMnozstvi/partnerSeq[1]/partnerIndex"), fixtures::kompostDbScript,
         importPoRozpoznani,
         QStringLiteral("select (select count(*) from SUBJEKT) || ';' || (select count(*) from KOMPOST_PRIJEM) || ';' "
                        "|| (select count(*) from SUB_PARAMS) from RDB$DATABASE")},
    };
}

// The refusal of a text that is no partner index, at that path.
QString necitelny(const QString& pCesta, const QString& pText) {
    // The wording counts zero among the readable values, so 0 is met by the other refusal, that of
    // a partner not found. An empty value appears as an empty pair of quotation marks.
    return QStringLiteral("Hlášení nelze importovat: prvek „partnerIndex“ (%1) má hodnotu „%2“, která není indexem "
                          "partnera (nezáporným celým číslem).")
        .arg(pCesta, pText);
}

// The refusal of an index no partner carries, with the path of the line's element that
// names it, as the refusal of an unreadable one gives it.
QString nenalezen(const QString& pIndex, const QString& pCesta) {
    return QStringLiteral("Nebyl nalezen partner s indexem %1! Uvádí ho prvek „partnerIndex“ (%2).").arg(pIndex, pCesta);
}

// Each route is tried with ten values in the balance line and the same ten in the partner list,
// and then with the unchanged report. The message and the stored counts are checked after each
// refusal, so a correct message does not hide rows left behind.
TEST(IndexPartnera, AnIndexOfNoPartnerRefusesTheReportInEveryKindAndStoresNothing) {
    QTemporaryDir dir;
    datasetytest::BoxyOk boxy;
    const QString jiny = dir.filePath(QStringLiteral("jiny.xml"));
    {
        // The inner block closes the file, and so writes out its buffer, before anything reads it.
        // The same is done for each report written below.
        QFile f(jiny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(prod().arg(QStringLiteral("1"), QStringLiteral("1")).toUtf8());
    }
    // Twenty digits, more than a signed 64-bit number holds (9223372036854775807). As a line's
    // index it is expected to be a partner not found; as an index in the list it is expected to be
    // unreadable.
    const QString dvacet = QStringLiteral("12345678901234567890");
    // The value in the first balance line (the list as it is), and what the import says.
    const auto radky = [&](const TCesta& c) -> std::vector<std::pair<QString, QString>> {
        // The large values catch a narrowed number: 2147483648 is one more than a signed 32-bit
        // integer holds, and 4294967297 is 2 to the 32nd plus 1, so cut to 32 bits it would be 1
        // and find the first partner. The message must repeat the index as the report has it.
        return {{QStringLiteral("0"), nenalezen(QStringLiteral("0"), c.radek)},
                {QStringLiteral("99"), nenalezen(QStringLiteral("99"), c.radek)},
                {QStringLiteral("3"), nenalezen(QStringLiteral("3"), c.radek)},  // one past the list
                {QStringLiteral("2147483648"), nenalezen(QStringLiteral("2147483648"), c.radek)},
                {QStringLiteral("4294967297"), nenalezen(QStringLiteral("4294967297"), c.radek)},
                {dvacet, nenalezen(dvacet, c.radek)},
                {QStringLiteral("x"), necitelny(c.radek, QStringLiteral("x"))},
                {QString(), necitelny(c.radek, QString())},
                {QStringLiteral("1.5"), necitelny(c.radek, QStringLiteral("1.5"))},
                {QStringLiteral("-1"), necitelny(c.radek, QStringLiteral("-1"))}};
    };
    // The value as the first partner's own index (the line still names partner 1).
    const auto partneri = [&](const TCesta& c) -> std::vector<std::pair<QString, QString>> {
        // A readable but different index leaves the list without partner 1. The refusal then names
        // index 1 and the path of the balance line, not the value put into the list: with 99 in
        // the list the message still says 1. An unreadable value is refused at the list's own
        // path.
        return {{QStringLiteral("0"), nenalezen(QStringLiteral("1"), c.radek)},
                {QStringLiteral("99"), nenalezen(QStringLiteral("1"), c.radek)},
                {QStringLiteral("3"), nenalezen(QStringLiteral("1"), c.radek)},
                {QStringLiteral("2147483648"), nenalezen(QStringLiteral("1"), c.radek)},
                {QStringLiteral("4294967297"), nenalezen(QStringLiteral("1"), c.radek)},
                {dvacet, necitelny(c.partner, dvacet)},
                {QStringLiteral("x"), necitelny(c.partner, QStringLiteral("x"))},
                {QString(), necitelny(c.partner, QString())},
                {QStringLiteral("1.5"), necitelny(c.partner, QStringLiteral("1.5"))},
                {QStringLiteral("-1"), necitelny(c.partner, QStringLiteral("-1"))}};
    };
    // Runs on over all the routes, so no import meets a path that an earlier one has used.
    int n = 0;
    for (const TCesta& c : cesty(jiny)) {
        // One database serves all the values of a route. A row left by one refused report would
        // therefore also spoil the counts after the next ones.
        NamedTestDb d(QStringLiteral("dbtlm.fdb"), c.skript());
        d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
        // The municipality 500054 is the one that the addresses and partners of these reports
        // name, so the reports differ from a good one in the index alone.
        d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        program(&d.db());
        const QString prazdno = DIdedi::DA_SqlGetString(c.pocty, &d.db());
        // Fixes what the later comparisons mean: equal to this text is the same as empty. It is
        // read after the code lists are filled, whose tables are not among the counted ones.
        ASSERT_EQ(prazdno, QStringLiteral("0;0;0")) << c.nazev;
        for (const bool vRadku : {true, false})
            for (const auto& [hodnota, ocekavano] : vRadku ? radky(c) : partneri(c)) {
                const QString f = dir.filePath(QStringLiteral("z%1.xml").arg(n++));
                {
                    QFile s(f);
                    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
                    // One value is varied at a time and the other index stays 1, so the refusal
                    // can be traced to a single element.
                    s.write((vRadku ? c.zprava().arg(hodnota, QStringLiteral("1"))
                                    : c.zprava().arg(QStringLiteral("1"), hodnota))
                                .toUtf8());
                }
                // A refusal by false is reported with the boxes collected so far; without this the
                // texts of earlier imports would be mixed in.
                boxy.texty.clear();
                EXPECT_EQ(chyba([&] { return c.importuj(f, &d.db()); }, boxy), ocekavano)
                    << c.nazev << (vRadku ? " řádek " : " partner ") << "'" << hodnota.toStdString() << "'";
                EXPECT_EQ(DIdedi::DA_SqlGetString(c.pocty, &d.db()), prazdno)
                    << c.nazev << (vRadku ? " řádek " : " partner ") << "'" << hodnota.toStdString() << "'";
            }
        // The report as it is imports: the refusals were the values'.
        const QString f = dir.filePath(QStringLiteral("z%1.xml").arg(n++));
        {
            QFile s(f);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly));
            s.write(c.zprava().arg(QStringLiteral("1"), QStringLiteral("1")).toUtf8());
        }
        EXPECT_EQ(chyba([&] { return c.importuj(f, &d.db()); }, boxy), QStringLiteral("(bez chyby)")) << c.nazev;
        // The whole-document route ends at the working tables, so its counts rightly stay at zero.
        // On the others the good report has to change them, which also proves that the query sees
        // what an import stores. QLatin1String compares the characters; a plain comparison of the
        // two pointers would not.
        if (QLatin1String(c.nazev) != QLatin1String("prod celý dokument")) {
            EXPECT_NE(DIdedi::DA_SqlGetString(c.pocty, &d.db()), prazdno) << c.nazev;
        }
    }
}

// The print of a report whose partner list has an entry of an unreadable index: the
// partners after it print, and the driver says once, on its standard error, which entry
// it is and which row prints without its partner.
TEST(IndexPartnera, ThePrintPassesOverAnUnreadableEntryAndSaysItOnce) {
    QTemporaryDir dir;
    QString odpady, partneri;
    // Waste number i has the amount i and names partner i, so the number of a row, its partner's
    // index and the name to be looked for in the print agree.
    for (int i = 1; i <= 8; ++i) {
        odpady += QStringLiteral(
                      "<odpadSeq><katalogoveCisloOdpadu><kod>20030%1</kod><nazev>Odpad %1</nazev>"
                      "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet><bilanceSeq>"
                      "<kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><mnozstviOdpadu><celkem>%1</celkem>"
                      "</mnozstviOdpadu><partnerIndex>%1</partnerIndex></bilanceSeq></odpadSeq>")
                      .arg(i);
        // Each call of arg fills the lowest placeholder left: the index, then the number 1000 + i,
        // then the name. The second entry gets x for its index but keeps its name Odber2, so a
        // print that matched partners by their order would show that name.
        partneri += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%2</ic>"
                                   "<nazev>Odber%3</nazev><obecNazev>Brno</obecNazev></subjekt></partner></partnerSeq>")
                        .arg(i == 2 ? QStringLiteral("x") : QString::number(i))
                        .arg(1000 + i)
                        .arg(i);
    }
    const QString f = dir.filePath(QStringLiteral("prod.xml"));
    {
        QFile s(f);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write((sekce1("F_ODP_PROD", "2021") + QStringLiteral("<sekce2>") + odpady + partneri +
                 QStringLiteral("</sekce2></F_ODP_PROD>"))
                    .toUtf8());
    }
    const QString pdf = dir.filePath(QStringLiteral("prod.pdf"));
    const datasetytest::TBeh t = datasetytest::spustDriver({QStringLiteral("tisk"), f, pdf});
    // Stops the test here, as without a successful run there may be no document to read below.
    ASSERT_EQ(t.kod, 0) << t.vystup.toStdString() << t.chyby.toStdString();
    // The two numbers 2 mean different things: the second entry of the partner list, and the row
    // that asks for partner 2 and finds none.
    const QString varovani = QStringLiteral(
        "[Upozornění] Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 2 („x“). Tato "
        "položka nepatří žádnému řádku; partneři ostatních položek se tisknou. Bez partnera se tisknou řádky: 2.");
    // Counts the start of the warning and not its whole text, so a second warning with other
    // details would be noticed too.
    EXPECT_EQ(t.chyby.count(QStringLiteral("Seznam partnerů hlášení")), 1) << t.chyby.toStdString();
    EXPECT_TRUE(t.chyby.contains(varovani)) << t.chyby.toStdString();
    const QString text = nerta::testing::pdfText(pdf);
    // The numbers have one digit, so no name is the beginning of another, as Odber1 would be of
    // Odber10. The partners 3 to 8 show that the reading of the list goes on after the bad entry.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(text.contains(QStringLiteral("Odber%1").arg(i)), i != 2) << i << "\n" << text.toStdString();
}

}  // namespace
