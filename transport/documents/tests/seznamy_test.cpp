// The overview of wastes by loading place: written to PDF files and read back with
// pdftotext / pdfinfo.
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
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"
#include "uVudadTiskSeznamy.h"

namespace {

using doklady::pdfPages;
using doklady::run;

// The text of the file with the layout's runs of blanks as one blank.
QString pdfText(const QString& pdf) { return doklady::pdfTextJednaMezera(pdf); }

// The evident whose transports are printed: the default owner in preprava() and the one passed to
// each print. Another number, such as 6002, makes a transport foreign.
constexpr qint64 cEvident = 5001;

// Stands in for the register that calls the print. preprava() writes transports, seznam() opens
// them as the register's data set, and tisk() prints it for cEvident and the year 2024. The
// options dialog is replaced by a hook that answers with volby and potvrdit, so a test sets these
// two before printing and reads otazek and sqlVolby afterwards.
class PreOdpNakl : public ::testing::Test {
  protected:
    // One database serves all tests of a suite, so each test has to begin with emptied tables. The
    // derived fixture inherits this pair and the static pointer; the null set at the end lets the
    // next suite create its own.
    static void SetUpTestSuite() { d = new TransportDb; }
    static void TearDownTestSuite() {
        delete d;
        d = nullptr;
    }
    void SetUp() override {
        // The tables run from those that refer to others to those referred to: a waste points to
        // its loading place, the place to its transport, and both place and transport to a
        // participant. Keep a new table in that order.
        doklady::pripravProgram(d, {"ELP_PREPRAVA_VYBER", "ELP_DOPRAVA", "ELP_ODPADY", "ELP_NAKLADKA", "ELP_PREPRAVA",
                                    "ELP_UCASTNIK"});
        doklady::katalogKaluAOleju(d);
        params = std::make_unique<TVudadParams>(d->db());
        // The global is only a borrowed pointer; params owns the object.
        gVudadParams = params.get();
        volby = TVudadTiskPreOdpNaklVolby();
        otazek = 0;
        // The hook takes the place of the options dialog. It notes that it was asked and with
        // which SQL, hands over the test's options and returns potvrdit, where false means
        // cancelled. It captures the fixture, which lives for one test only, so TearDown has to
        // remove it.
        TVudadTisk_PreOdpNakl::OnVolby = [this](db::Database*, const QString& pSql, TVudadTiskPreOdpNaklVolby& v) {
            ++otazek;
            sqlVolby = pSql;
            v = volby;
            return potvrdit;
        };
        d->commit();
    }
    void TearDown() override {
        d->commit();
        // The global pointer is cleared before params destroys the object, so that it never points
        // to a deleted one.
        gVudadParams = nullptr;
        TVudadTisk_PreOdpNakl::OnVolby = nullptr;
        params.reset();
        TGeh::p_Clear();
    }

    // Places made here differ only in name and IČP; all other columns are equal. A test that needs
    // another difference changes the returned copy, as with the street in one of them.
    static TUcastnik misto(const QString& nazev, const QString& icp) {
        TUcastnik u;
        u.NAZEV = nazev;
        u.ICO = QStringLiteral("12345678");
        u.ICZ = QStringLiteral("CZA00123");
        u.ICP = icp;
        u.ULICE = QStringLiteral("Nádražní 12");
        u.OBEC = QStringLiteral("Brno");
        u.PSC = QStringLiteral("60200");
        u.ZUJ = QStringLiteral("582786");
        return u;
    }
    // Takes a copy, so the same place can be inserted for several transports. Each insert makes a
    // row of its own and returns its id, which means that equal places have to be recognised by
    // their columns and not by their id.
    static qint64 vloz(TUcastnik u) { return u.Insert(d->db()); }

    // A transport of the evident from its place: one waste of pKod and pMnozstvi.
    qint64 preprava(const TUcastnik& pMisto, const QString& pKod, double pMnozstvi, const QDate& pDatum,
                    qint64 pEvident = cEvident, const QString& pIcol = QStringLiteral("OL-1")) {
        // The rows are written from the top down, because each needs the id of the one before:
        // sender, transport, place, waste. The commit at the end makes them visible to a print
        // that reads in another transaction.
        TPreprava p;
        p.EVIDENT = pEvident;
        p.ICOL = pIcol;
        p.DATUM_PREDANI = pDatum;
        p.ODESILATEL = vloz(misto(QStringLiteral("Odesílatel"), QString()));
        const qint64 id = p.Insert(d->db());
        TNakladka n;
        n.ID_PREPRAVA = id;
        n.PORADOVE_CISLO = 1;
        n.ID_UCASTNIK = vloz(pMisto);
        TPreOdpad o;
        o.NAKLADKA = n.Insert(d->db());
        o.PORADOVE_CISLO = 1;
        o.KOD_ODP = pKod;
        o.KTG = QStringLiteral("N");
        o.MNOZSTVI = pMnozstvi;
        o.Insert(d->db());
        d->commit();
        return id;
    }

    // Returns every transport, foreign ones included, so leaving out other evidents is up to the
    // print. The transaction is started when none is active, since the commits elsewhere may have
    // ended it.
    std::unique_ptr<db::DataSet> seznam() {
        if (!d->db()->defaultTransaction()->active()) d->db()->defaultTransaction()->start();
        auto ds = std::make_unique<db::DataSet>(d->db()->defaultTransaction());
        ds->setSelectSql(QStringLiteral("select P.* from ELP_PREPRAVA P order by P.ELP_ID"));
        ds->open();
        return ds;
    }
    // The data set must live until the print returns. The two dates alone don't restrict the rows;
    // they take effect only where the condition names them.
    bool tisk(const TVudadTiskPodminka& pPodminka = {}, bool pFiltr = false) {
        auto ds = seznam();
        return TVudadTisk_PreOdpNakl::Tisk(ds.get(), cEvident, QDate(2024, 1, 1), QDate(2024, 12, 31), pFiltr, pPodminka,
                                           pdf());
    }
    // Each print in a test writes to this one path, so the text has to be read before the next
    // print replaces it. The directory is new for every test and is removed with the fixture.
    QString pdf() const { return dir.filePath(QStringLiteral("prehled.pdf")); }

    static TransportDb* d;
    std::unique_ptr<TVudadParams> params;
    TVudadTiskPreOdpNaklVolby volby;
    // False plays the user who cancels the options.
    bool potvrdit = true;
    int otazek = 0;
    QString sqlVolby;
    QTemporaryDir dir;
    printtest::Boxes boxes;
};

TransportDb* PreOdpNakl::d = nullptr;

}  // namespace

TEST_F(PreOdpNakl, EveryPlaceWithItsWastesAlsoWithoutIcp) {
    // Two transports from the same place with the same waste must come out as one row: 1.5 and
    // 2.25 make 3,750000. This place has no IČP and still has to be listed.
    preprava(misto(QStringLiteral("Provozovna Líšeň"), QString()), QStringLiteral("190805"), 1.5, QDate(2024, 3, 1));
    preprava(misto(QStringLiteral("Provozovna Líšeň"), QString()), QStringLiteral("190805"), 2.25, QDate(2024, 4, 1));
    preprava(misto(QStringLiteral("Sklad Řečkovice"), QStringLiteral("1001")), QStringLiteral("130205"), 1234.5,
             QDate(2024, 5, 1));
    ASSERT_TRUE(tisk({}, true));
    EXPECT_EQ(otazek, 1);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(pdfPages(pdf()), 1);
    const QString t = pdfText(pdf());
    for (const char* s : {"Přehled odpadů z VUREV za Místa nakládky", "Místo nakládky: Provozovna Líšeň",
                          "Místo nakládky: Sklad Řečkovice", "IČO: 12345678", "IČZ/IČP: CZA00123 1001",
                          "Období: od 01.01.2024 do 31.12.2024", "FILTROVÁNO!", "190805", "Kaly z čištění komunálních odpadních vod",
                          "3,750000", "1 234,500000", "130205", "Strana 1 / 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // One total for each of the two places.
    EXPECT_EQ(t.count(QStringLiteral("CELKEM (t):")), 2);
    EXPECT_EQ(t.count(QStringLiteral("3,750000")), 2) << "one summed row and its total";
    // The SQL given to the options names the evident as a parameter instead of carrying its number
    // in the text.
    EXPECT_TRUE(sqlVolby.contains(QStringLiteral("ELP_EVIDENT = :pID_SUB")));
    nerta::testing::keepPdfPages(pdf(), QStringLiteral("frxPreOdpNakl"));
}

TEST_F(PreOdpNakl, EachPlaceOnItsOwnPagesNumberedFromOne) {
    preprava(misto(QStringLiteral("Provozovna Líšeň"), QString()), QStringLiteral("190805"), 1.5, QDate(2024, 3, 1));
    preprava(misto(QStringLiteral("Sklad Řečkovice"), QStringLiteral("1001")), QStringLiteral("130205"), 2, QDate(2024, 5, 1));
    volby.NaklSamStr = true;
    ASSERT_TRUE(tisk());
    EXPECT_EQ(pdfPages(pdf()), 2);
    // Each place counts its pages from one, so two pages both say 1 / 1 instead of 1 / 2 and 2 /
    // 2.
    EXPECT_EQ(pdfText(pdf()).count(QStringLiteral("Strana 1 / 1")), 2);
    // Only with all places: one chosen place has no page of its own to start.
    volby.NaklSamStr = false;
    // The same two places, with the option off, share a single page.
    ASSERT_TRUE(tisk());
    EXPECT_EQ(pdfPages(pdf()), 1);
}

TEST_F(PreOdpNakl, TheRegistersConditionAndTheEvident) {
    // Each of the other three transports differs from this one in a single respect that matters:
    // another evident, a date after the period, or the IČOL that the condition leaves out.
    preprava(misto(QStringLiteral("Provozovna Líšeň"), QString()), QStringLiteral("190805"), 1.5, QDate(2024, 3, 1),
             cEvident, QStringLiteral("OL-A"));
    preprava(misto(QStringLiteral("Cizí provozovna"), QString()), QStringLiteral("190805"), 7, QDate(2024, 3, 1), 6002);
    preprava(misto(QStringLiteral("Pozdní provozovna"), QString()), QStringLiteral("190805"), 9, QDate(2025, 2, 1));
    preprava(misto(QStringLiteral("Vyřazená provozovna"), QString()), QStringLiteral("190805"), 11, QDate(2024, 6, 1),
             cEvident, QStringLiteral("OL-X"));
    // No condition of the register: still the evident's transports only.
    ASSERT_TRUE(tisk());
    QString t = pdfText(pdf());
    EXPECT_FALSE(t.contains(QStringLiteral("Cizí provozovna"))) << t.toStdString();
    // A date in 2025 is printed although the period ends in 2024, because nothing in the empty
    // condition uses the period.
    EXPECT_TRUE(t.contains(QStringLiteral("Pozdní provozovna")));
    // The register's period and a filter of its own with its parameter; the text of
    // the condition is not read as anything but a condition.
    TVudadTiskPodminka podminka;
    // The text begins with "and", as it is added to conditions the print already has. The two
    // period parameters are not in Params: the print supplies them from the dates it was given,
    // and just the filter's own parameter travels with the condition.
    podminka.Sql = QStringLiteral("and (ELP_DATUM_PREDANI >= :pDATUM_OD) and (ELP_DATUM_PREDANI <= :pDATUM_DO) "
                                  "and (P.ELP_ICOL <> :pVyrazeny)");
    podminka.Params = {{QStringLiteral("pVyrazeny"), QStringLiteral("OL-X")}};
    ASSERT_TRUE(tisk(podminka));
    t = pdfText(pdf());
    EXPECT_TRUE(t.contains(QStringLiteral("Provozovna Líšeň"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Pozdní provozovna")));
    EXPECT_FALSE(t.contains(QStringLiteral("Vyřazená provozovna")));
    EXPECT_FALSE(t.contains(QStringLiteral("Cizí provozovna")));
}

TEST_F(PreOdpNakl, MarkedTransportsAndOneChosenPlace) {
    const TUcastnik lisen = misto(QStringLiteral("Provozovna Líšeň"), QString());
    const qint64 a = preprava(lisen, QStringLiteral("190805"), 1.5, QDate(2024, 3, 1));
    preprava(misto(QStringLiteral("Sklad Řečkovice"), QStringLiteral("1001")), QStringLiteral("130205"), 2, QDate(2024, 5, 1));
    // Same name, other street: to a person the same place, to the print a different one.
    TUcastnik jinaUlice = lisen;
    jinaUlice.ULICE = QStringLiteral("Jiná 1");
    preprava(jinaUlice, QStringLiteral("130205"), 4, QDate(2024, 6, 1));
    // Marks only the first transport, the one selection that VurevVse = false lets through.
    d->t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', %1);").arg(a));
    d->commit();
    volby.VurevVse = false;
    ASSERT_TRUE(tisk());
    QString t = pdfText(pdf());
    EXPECT_TRUE(t.contains(QStringLiteral("Provozovna Líšeň")));
    EXPECT_FALSE(t.contains(QStringLiteral("Sklad Řečkovice")));
    EXPECT_FALSE(t.contains(QStringLiteral("130205"))) << "the unmarked transport at the same name";
    // One place: all eight columns must match (the other street does not).
    volby = TVudadTiskPreOdpNaklVolby();
    volby.OdpVse = false;
    volby.Ucastnik = lisen;
    volby.Ucastnik.ICO = QStringLiteral("12345678");
    ASSERT_TRUE(tisk());
    t = pdfText(pdf());
    // One heading means that the place in the other street was not merged into the chosen one; its
    // waste 130205 is absent for the same reason.
    EXPECT_EQ(t.count(QStringLiteral("Místo nakládky:")), 1) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("190805")));
    EXPECT_FALSE(t.contains(QStringLiteral("130205")));
}

TEST_F(PreOdpNakl, CancelledOptionsPrintNothing) {
    preprava(misto(QStringLiteral("Provozovna Líšeň"), QString()), QStringLiteral("190805"), 1.5, QDate(2024, 3, 1));
    potvrdit = false;
    EXPECT_FALSE(tisk());
    EXPECT_EQ(otazek, 1);
    // The directory is new for this test, so the absent file proves that nothing was written.
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

namespace {

// The lists print the register's own header rows: its columns of the sender and the
// recipient and its calculated fields, as the register's data set gives them.
class SeznamPreListu : public PreOdpNakl {
  protected:
    std::unique_ptr<db::DataSet> seznamRegistru() {
        if (!d->db()->defaultTransaction()->active()) d->db()->defaultTransaction()->start();
        auto ds = std::make_unique<db::DataSet>(d->db()->defaultTransaction());
        // Builds the same six columns for both participants under prefixed names, for example
        // ODES.ELU_ICO as ODES_ICO. The calculated fields below read them by these names.
        QStringList sloupce;
        for (const char* u : {"ODES", "PRIJ"})
            for (const char* c : {"NAZEV", "ICO", "ICZ", "ICP", "OBEC", "ZUJ"})
                sloupce << QStringLiteral("%1.ELU_%2 as %1_%2").arg(QLatin1String(u), QLatin1String(c));
        // Left joins keep a transport in the list even when it has no sender or recipient.
        ds->setSelectSql(QStringLiteral("select P.*, %1 from ELP_PREPRAVA P "
                                        "left join ELP_UCASTNIK ODES on ODES.ELU_ID = P.ELP_ODESILATEL "
                                        "left join ELP_UCASTNIK PRIJ on PRIJ.ELU_ID = P.ELP_PRIJEMCE order by P.ELP_ID")
                             .arg(sloupce.join(QStringLiteral(", "))));
        // The fields and their handler have to be in place before open(), as the rows are
        // calculated from then on.
        for (const char* f : {"cOdesIco", "cOdesIczIcp", "cPrijIco", "cPrijIczIcp", "cStav", "cStavPismeno"})
            ds->addCalculatedField(QLatin1String(f), db::FieldType::VarChar, 200);
        ds->onCalcFields = [](db::DataSet& r) {
            // Pads the IČO with zeros to eight digits, so 1234567 becomes 01234567. An empty one
            // stays empty instead of turning into eight zeros.
            const auto ico8 = [&](const char* f) {
                const QString ico = r.asString(QLatin1String(f)).trimmed();
                return ico.isEmpty() ? QString() : ico.rightJustified(8, QLatin1Char('0'));
            };
            r.setValue(QStringLiteral("cOdesIco"), ico8("ODES_ICO"));
            r.setValue(QStringLiteral("cPrijIco"), ico8("PRIJ_ICO"));
            r.setValue(QStringLiteral("cOdesIczIcp"),
                       TDAVudad::ShowIczNeboIcp(r.asString(QStringLiteral("ODES_ICZ")), r.asString(QStringLiteral("ODES_ICP"))));
            r.setValue(QStringLiteral("cPrijIczIcp"),
                       TDAVudad::ShowIczNeboIcp(r.asString(QStringLiteral("PRIJ_ICZ")), r.asString(QStringLiteral("PRIJ_ICP"))));
            const QVariant stav = r.value(QStringLiteral("ELP_STAV")), sablona = r.value(QStringLiteral("ELP_SABLONA")),
                           sepnoNe = r.value(QStringLiteral("ELP_SEPNO_NE")),
                           kSync = r.value(QStringLiteral("ELP_K_SYNCHRONIZACI")), specialni = r.value(QStringLiteral("ELP_SPEC"));
            // The state shown depends on more than ELP_STAV: a transport marked as not for SEPNO
            // shows a dash even though its state is szNeohlaseno.
            const TStavVurevZobrazeni z = TVudadStav::StavVurevZobrazeni(&stav, &sablona, &sepnoNe, &kSync, &specialni);
            r.setValue(QStringLiteral("cStav"), z.Text);
            r.setValue(QStringLiteral("cStavPismeno"), z.Pismeno);
        };
        ds->open();
        return ds;
    }
    // The sender and the recipient of a transport, and its state.
    void ucastnici(qint64 pIdPrepravy, const TUcastnik& pOdes, const TUcastnik& pPrij, TStavVUREVTyp pStav) {
        // Replaces the sender that preprava() had set. The new participants are committed before
        // the update refers to them by id.
        const qint64 odes = vloz(pOdes), prij = vloz(pPrij);
        d->commit();
        d->t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_ODESILATEL = %1, ELP_PRIJEMCE = %2, ELP_STAV = %3 "
                                 "WHERE ELP_ID = %4;")
                      .arg(odes)
                      .arg(prij)
                      .arg(TVudadStav::VurevIndex(pStav))
                      .arg(pIdPrepravy));
        d->commit();
    }
    // A participant with identifiers of its own, where misto() would give everybody the same IČO
    // and IČZ.
    static TUcastnik osoba(const QString& pNazev, const QString& pIco, const QString& pIcz, const QString& pIcp) {
        TUcastnik u = misto(pNazev, pIcp);
        u.ICO = pIco;
        u.ICZ = pIcz;
        return u;
    }
};

}  // namespace

TEST_F(SeznamPreListu, OneRowPerTransportWithItsLoadingPlacesOnLines) {
    // The heading takes the subject's name, town and IČO from this row. SUBJEKT is not among the
    // tables named in SetUp, so a row with this id may already exist; UPDATE OR INSERT copes with
    // both cases.
    d->t.exec(QStringLiteral("UPDATE OR INSERT INTO SUBJEKT (ID_SUB, NAZEV1, OBEC, ICO, ICZ) VALUES "
                             "(%1, 'Čistírna Žďár, s.r.o.', 'Žďár nad Sázavou', 12345678, 'CZJ00042') MATCHING (ID_SUB);")
                  .arg(cEvident));
    d->commit();
    const qint64 a = preprava(misto(QStringLiteral("Provozovna Líšeň"), QString()), QStringLiteral("190805"), 1.5,
                              QDate(2024, 3, 1), cEvident, QStringLiteral("OL-2024-0001"));
    // A second place without any waste; it must be listed all the same.
    TNakladka n;
    n.ID_PREPRAVA = a;
    n.PORADOVE_CISLO = 2;
    n.ID_UCASTNIK = vloz(misto(QStringLiteral("Sklad Řečkovice"), QStringLiteral("1001")));
    n.Insert(d->db());
    // This transport has no loading place at all, and its row has to appear nevertheless.
    TPreprava bez;
    bez.EVIDENT = cEvident;
    bez.ICOL = QStringLiteral("OL-2024-0002");
    bez.DATUM_PREDANI = QDate(2024, 4, 2);
    bez.SEPNO_NE = true;
    bez.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);
    const qint64 b = bez.Insert(d->db());
    d->commit();
    // A sender with a short IČO and an IČZ, a recipient with an IČP only: confirmed.
    ucastnici(a, osoba(QStringLiteral("Žďárská a.s."), QStringLiteral("1234567"), QStringLiteral("CZJ00042"), QString()),
              osoba(QStringLiteral("Spalovna Ústí"), QStringLiteral("87654321"), QString(), QStringLiteral("1000123456")),
              TStavVUREVTyp::szPotvrzeno);
    // Not for SEPNO: "-"; an IČZ before the IČP.
    ucastnici(b, osoba(QStringLiteral("Dvůr Tuřany"), QStringLiteral("11223344"), QStringLiteral("CZB00007"), QStringLiteral("77")),
              osoba(QStringLiteral("Kompostárna Říčany"), QStringLiteral("99887766"), QStringLiteral("CZC00009"), QString()),
              TStavVUREVTyp::szNeohlaseno);

    auto ds = seznamRegistru();
    // Puts the cursor on the last row. The print has to go through all rows, so finding it there
    // again, with the count unchanged, shows that the register's position was restored.
    ds->last();
    const int radku = ds->recordCount();
    ASSERT_TRUE(TVudadTisk_SeznamPreListu::Tisk(ds.get(), cEvident, QDate(2024, 1, 1), QDate(2024, 12, 31), false, pdf()));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(ds->recordCount(), radku);
    EXPECT_EQ(ds->recNo(), radku) << "the register's row stays";
    EXPECT_EQ(pdfPages(pdf()), 1);
    // A4 on its side is about 842 by 595 points; the pattern also accepts 841 and decimals, as the
    // size may be rounded.
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf()}).contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts"))))
        << "A4 landscape: " << run(QStringLiteral("pdfinfo"), {pdf()}).toStdString();
    const QString t = pdfText(pdf());
    for (const char* s : {"Seznam ohlašovacích listů", "Subjekt: Čistírna Žďár, s.r.o., Žďár nad Sázavou, IČO 12345678",
                          "Období: od 01.01.2024 do 31.12.2024", "IČOL", "Datum zahájení", "Místa nakládky",
                          "OL-2024-0001", "01.03.2024", "OL-2024-0002", "02.04.2024",
                          "Stavy: N neohlášen, O ohlášen, P potvrzen, S stornován, Z zrušen, - není určen pro SEPNO",
                          "Strana 1/1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("FILTROVÁNO!")));
    // The two places on lines of their own within the first transport's row.
    const int iL = t.indexOf(QStringLiteral("Provozovna Líšeň")), iR = t.indexOf(QStringLiteral("Sklad Řečkovice"));
    ASSERT_GE(iL, 0);
    // Also fails when the second place is not found, since its index would then be -1.
    ASSERT_GT(iR, iL);
    // A line break between the two names shows that they stand under each other and not side by
    // side; the check below keeps both within the first transport's row.
    EXPECT_TRUE(t.mid(iL, iR - iL).contains(QLatin1Char('\n')));
    EXPECT_LT(iR, t.indexOf(QStringLiteral("OL-2024-0002")));
    // Each transport's row: sender's and recipient's IČO, identifier and name, the first
    // loading place and the state letter, on one line in the columns' order.
    for (const char* s : {"OL-2024-0001 01.03.2024 01234567 CZJ00042 Žďárská a.s. 87654321 1000123456 Spalovna Ústí "
                          "Provozovna Líšeň P",
                          "OL-2024-0002 02.04.2024 11223344 CZB00007 Dvůr Tuřany 99887766 CZC00009 Kompostárna Říčany -"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    nerta::testing::keepPdfPages(pdf(), QStringLiteral("frxSeznamPreListu"));
}

TEST_F(SeznamPreListu, WithWastesAndTotalsPerPlaceAndTransport) {
    const qint64 a = preprava(misto(QStringLiteral("Provozovna Líšeň"), QString()), QStringLiteral("190805"), 1.5,
                              QDate(2024, 3, 1), cEvident, QStringLiteral("OL-2024-0001"));
    TNakladka n;
    n.ID_PREPRAVA = a;
    n.PORADOVE_CISLO = 2;
    n.ID_UCASTNIK = vloz(misto(QStringLiteral("Sklad Řečkovice"), QStringLiteral("1001")));
    TPreOdpad o;
    o.NAKLADKA = n.Insert(d->db());
    o.PORADOVE_CISLO = 1;
    o.KOD_ODP = QStringLiteral("130205");
    o.KTG = QStringLiteral("N");
    o.MNOZSTVI = 0.25;
    // Printed in brackets after the waste's name from the catalogue.
    o.UPRESNENI = QStringLiteral("z údržby");
    o.Insert(d->db());
    // A transport of other wastes, outside SEPNO.
    const qint64 b = preprava(misto(QStringLiteral("Dvůr Tuřany"), QString()), QStringLiteral("190805"), 3, QDate(2024, 5, 1),
                              cEvident, QStringLiteral("OL-2024-0002"));
    // The flag is set by SQL because preprava() has no argument for it. It changes both the state
    // letter and the label of the transport's total.
    d->t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_SEPNO_NE = 1 WHERE ELP_ID = %1;").arg(b));
    d->commit();
    ucastnici(a, osoba(QStringLiteral("Žďárská a.s."), QStringLiteral("1234567"), QStringLiteral("CZJ00042"), QString()),
              osoba(QStringLiteral("Spalovna Ústí"), QStringLiteral("87654321"), QString(), QStringLiteral("1000123456")),
              TStavVUREVTyp::szOhlaseno);
    ucastnici(b, osoba(QStringLiteral("Dvůr Tuřany"), QStringLiteral("11223344"), QStringLiteral("CZB00007"), QString()),
              osoba(QStringLiteral("Kompostárna Říčany"), QStringLiteral("99887766"), QString(), QStringLiteral("55")),
              TStavVUREVTyp::szNeohlaseno);
    auto ds = seznamRegistru();
    // The filter flag is true here, which brings the FILTROVÁNO! mark that the plain list above
    // must not have.
    ASSERT_TRUE(TVudadTisk_SeznamPreListuOdp::Tisk(ds.get(), nullptr, nullptr, cEvident, QDate(2024, 1, 1),
                                                   QDate(2024, 12, 31), true, pdf()));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
    const QString t = pdfText(pdf());
    // Totals come at two levels: 1.5 and 0.25 for the places, then 1,750000 for the transport. The
    // transport outside SEPNO has its total of 3 labelled "za list" instead of "za VUREV".
    for (const char* s : {"Seznam ohlašovacích listů s odpady", "FILTROVÁNO!", "IČOL: OL-2024-0001",
                          "Místo nakládky: Provozovna Líšeň, Brno", "Místo nakládky: Sklad Řečkovice, Brno",
                          "Kaly z čištění komunálních odpadních vod 1,500000", "CELKEM (t): 1,500000",
                          "Nechlorované minerální motorové oleje (z údržby) 0,250000", "CELKEM (t): 0,250000",
                          "CELKEM za VUREV (t): 1,750000", "IČOL: OL-2024-0002", "CELKEM za list (t): 3,000000",
                          "Stavy: N neohlášen",
                          // The transports' heads: state letter, sender and recipient.
                          "Stav: O", "Odesílatel: 01234567 CZJ00042 Žďárská a.s.",
                          "Příjemce: 87654321 1000123456 Spalovna Ústí", "Stav: -",
                          "Odesílatel: 11223344 CZB00007 Dvůr Tuřany", "Příjemce: 99887766 55 Kompostárna Říčany"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // The letter O has to stand before the second transport begins, so it belongs to the first
    // one's head.
    EXPECT_LT(t.indexOf(QStringLiteral("Stav: O")), t.indexOf(QStringLiteral("IČOL: OL-2024-0002")));
    nerta::testing::keepPdfPages(pdf(), QStringLiteral("frxSeznamPreListuOdp"));
}
