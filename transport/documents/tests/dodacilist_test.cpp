// The delivery notes of a transport and of its loading places: written to PDF files
// and read back with pdftotext / pdfinfo, and the run over every loading place printed
// to a PDF printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../../../components/printing/tests/PrintTestUtil.h"
#include "KeptFiles.h"
#include "../../core/tests/TransportDb.h"
#include "DokladyTest.h"
#include "Db.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"
#include "uVudadTisk.h"
#include "uVudadTiskDodaciList.h"
#include "TestRoot.h"

namespace {

using doklady::pdfPages;
using doklady::run;

// The text of the file with the layout's runs of blanks as one blank.
QString pdfText(const QString& pdf) { return doklady::pdfTextJednaMezera(pdf); }

// For looking at the notes: every page into the folder NERTA_KEEP_PICTURES names.
void keepPicture(const QString& pdf, const QString& name) {
    // This is an EXPECT, so a picture that cannot be kept fails the test but lets its other checks
    // run. With the variable unset keepPdfPages returns true, so an ordinary run passes here and
    // keeps nothing.
    EXPECT_TRUE(nerta::testing::keepPdfPages(pdf, name)) << "pictures not kept: " << name.toStdString();
}

// The tests share one TransportDb for the whole suite, while the options, the temporary folder and
// the recorder of message boxes belong to a single test. A test fills the tables with preprava(),
// opens the transports with seznam() and the loading places with nakladky(), hands them to a Tisk
// function and reads the file at pdf() back as text or as an image. An option changed through
// params counts from the next Tisk call, because gVudadParams points at the same object.
class DodaciList : public ::testing::Test {
  protected:
    // Made once for all the tests, so rows one test commits outlive it. The tests count on SetUp
    // to start them with empty transport tables; NoCurrentTransportPrintsNothing asserts exactly
    // that.
    static void SetUpTestSuite() { d = new TransportDb; }
    static void TearDownTestSuite() {
        delete d;
        d = nullptr;
    }
    void SetUp() override {
        // The tables are named with the referring one before the one it refers to: ELP_NAKLADKA,
        // which holds ELN_ID_PREPRAVA, before ELP_PREPRAVA, and that one, which holds
        // ELP_ODESILATEL, before ELP_UCASTNIK. A new table belongs before those it points at.
        doklady::pripravProgram(d, {"ELP_PREPRAVA_VYBER", "ELP_DOKLADY", "ELP_DOPRAVA", "ELP_ODPADY", "ELP_NAKLADKA",
                                    "ELP_PREPRAVA", "ELP_UCASTNIK"});
        doklady::katalogKaluAOleju(d);
        params = std::make_unique<TVudadParams>(d->db());
        // The global is a plain pointer into the object that params owns, so it must be cleared
        // before params is reset. TearDown keeps that order.
        gVudadParams = params.get();
        // Set explicitly because several tests look for the "Celkem" row; the test that wants no
        // total row switches it off itself.
        params->TiskSoucty.setValue(true);
        // Answers the question for linking a participant to a subject with -1, whoever the
        // participant is, so that no print waits for a dialog.
        TVudadTisk::OnPrirazeni = [](qint64, TUcastnikPrepravy, db::Database*) { return qint64(-1); };
        d->commit();
    }
    // The pointer and the hooks go before the options they could lead to. OnHromTiskDotaz in
    // particular may hold a lambda that captured local variables of the finished test by
    // reference; left in place, a later bulk print would call it with those variables gone.
    void TearDown() override {
        d->commit();
        gVudadParams = nullptr;
        TVudadTisk::OnPrirazeni = nullptr;
        TVudadTisk_DodaciListNakl::OnHromTiskDotaz = nullptr;
        params.reset();
        TGeh::p_Clear();
    }

    static qint64 ucastnik(const QString& nazev, const QString& ico, const QString& obec) {
        return doklady::ucastnikPrepravy(d, nazev, ico, obec);
    }

    // A transport with pNakladek loading places; each has the sludge 190805 "O" of
    // 1.5 t in 2 pieces, the first also 0.25 t of oil 130205; one carrier.
    qint64 preprava(int pNakladek = 2, int pTypOdesilatele = 1,
                    const QString& pNaklNazev = QStringLiteral("Provozovna Líšeň")) {
        // The totals the tests expect follow from these rows. Two places give 1.5 + 1.5 + 0.25 =
        // 3.25 t and 2 + 2 = 4 pieces, since the oil adds no pieces. The first place alone gives
        // 1.75 t and 2 pieces, any further one 1.5 t and 2 pieces.
        TPreprava p;
        p.ODESILATEL = ucastnik(QStringLiteral("Čistírna Žďár, s.r.o."), QStringLiteral("12345678"), QStringLiteral("Brno"));
        p.PRIJEMCE = ucastnik(QStringLiteral("Spalovna Ústí a.s."), QStringLiteral("87654321"), QStringLiteral("Ústí nad Labem"));
        p.ICOL = QStringLiteral("OL-2024-0042");
        p.INTERNI_CISLO = QStringLiteral("INT-77");
        p.DATUM_PREDANI = QDate(2024, 3, 7);
        p.CAS_PREDANI = QTime(9, 5);
        p.DATUM_PREVZETI = QDate(2024, 3, 8);
        p.CAS_PREVZETI = QTime(14, 30);
        // Confirmed from the start, so the quantities print even with NetiskHmOdp on. The test of
        // blank quantities takes this state back with an UPDATE.
        p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szPotvrzeno);
        // The default 1 prints the IČOL box on a loading place's note;
        // MobileCollectionSenderHasNoIcolBox passes 2 to have it left out.
        p.TYP_ODESILATELE = quint16(pTypOdesilatele);
        // The transport goes in first because the loading places and the carrier need its id.
        const qint64 id = p.Insert(d->db());
        for (int i = 1; i <= pNakladek; ++i) {
            TNakladka n;
            n.ID_PREPRAVA = id;
            n.PORADOVE_CISLO = i;
            // Only the first place takes the caller's name; the others are named by their number,
            // so place 2 is "Sklad Řečkovice 2". The different names let a test tell from the text
            // which place was printed.
            n.ID_UCASTNIK = ucastnik(i == 1 ? pNaklNazev : QStringLiteral("Sklad Řečkovice %1").arg(i),
                                     QStringLiteral("12345678"), QStringLiteral("Brno"));
            const qint64 idN = n.Insert(d->db());
            TPreOdpad o;
            // A waste hangs on its loading place, not on the transport, so a note of one place can
            // be checked for the wastes of another.
            o.NAKLADKA = idN;
            o.PORADOVE_CISLO = 1;
            o.KOD_ODP = QStringLiteral("190805");
            o.KTG = QStringLiteral("O");
            o.MNOZSTVI = 1.5;
            o.POCET_KUSU = 2;
            o.Insert(d->db());
            // With the oil at the first place only, the code 130205 in a text shows that the first
            // place's wastes were printed.
            if (i == 1) doklady::vlozOlej(d, idN);
        }
        doklady::vlozDopravce(d, id);
        return id;
    }

    // Opens a query in the database's default transaction, starting it only when it is not already
    // active. The caller owns the dataset and has to keep it alive while a Tisk call works with
    // the raw pointer.
    std::unique_ptr<db::DataSet> otevri(const QString& sql) {
        if (!d->db()->defaultTransaction()->active()) d->db()->defaultTransaction()->start();
        auto ds = std::make_unique<db::DataSet>(d->db()->defaultTransaction());
        ds->setSelectSql(sql);
        ds->open();
        return ds;
    }
    // All transports in the order of their ids, with VYBRANO as the constant '0' in each row. With
    // one transport in the table the current row is that transport, so the tests need not look it
    // up.
    std::unique_ptr<db::DataSet> seznam() {
        return otevri(QStringLiteral("select P.*, '0' as VYBRANO from ELP_PREPRAVA P order by P.ELP_ID"));
    }
    // The order by number matters to the callers: next() from the first row reaches place 2, and
    // last() reaches the place with the highest number.
    std::unique_ptr<db::DataSet> nakladky(qint64 id) {
        return otevri(QStringLiteral("select * from ELP_NAKLADKA where ELN_ID_PREPRAVA = %1 order by ELN_PORADOVE_CISLO").arg(id));
    }
    // Only builds a path and creates nothing, which is why a missing file proves that nothing was
    // printed. Repeated prints under the default name replace each other; a test that needs two
    // notes side by side gives the second its own name.
    QString pdf(const QString& name = QStringLiteral("dodaci.pdf")) const { return dir.filePath(name); }

    static TransportDb* d;
    std::unique_ptr<TVudadParams> params;
    // A new folder for each test, removed together with its files when the fixture goes, so no
    // test can read a note left by another.
    QTemporaryDir dir;
    // Records the message boxes shown during the test; an empty list after a print means it raised
    // no message.
    printtest::Boxes boxes;
};

TransportDb* DodaciList::d = nullptr;

}  // namespace

// The pictures kept for looking at: a folder that is missing is made, and every page of
// the note is kept, not only the first.
TEST(KeptPictures, EveryPageGoesIntoAFolderMadeWhenMissing) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("dvestrany.pdf"));
    {
        // The inner block ends the painter and then the writer, in the reverse order of their
        // declaration. Only then is the PDF complete and fit to be read by keepPdfPages.
        QPdfWriter w(pdf);
        QPainter p(&w);
        p.drawText(100, 100, QStringLiteral("Strana 1 / 2"));
        w.newPage();
        p.drawText(100, 100, QStringLiteral("Strana 2 / 2"));
    }
    // Neither "obrazky" nor "dodaci" exists yet, so the folder has to be made together with its
    // parent.
    const QString slozka = tmp.filePath(QStringLiteral("obrazky/dodaci"));
    nerta::testing::EnvGuard env("NERTA_KEEP_PICTURES", slozka);
    EXPECT_TRUE(nerta::testing::keepPdfPages(pdf, QStringLiteral("frxDodaciList")));
    EXPECT_EQ(QDir(slozka).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name),
              QStringList({QStringLiteral("frxDodaciList-1.png"), QStringLiteral("frxDodaciList-2.png")}));
    env.unset("NERTA_KEEP_PICTURES");
    // Without the variable the call succeeds and leaves no picture. keepPicture relies on this, as
    // it expects true in every run.
    EXPECT_TRUE(nerta::testing::keepPdfPages(pdf, QStringLiteral("jinde"))) << "nothing asked, nothing kept";
    EXPECT_EQ(QDir(slozka).entryList({QStringLiteral("jinde*")}, QDir::Files), QStringList());
}

TEST_F(DodaciList, NoCurrentTransportPrintsNothing) {
    auto ds = seznam();
    ASSERT_TRUE(ds->isEmpty());
    EXPECT_FALSE(TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()));
    EXPECT_FALSE(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nullptr, nullptr, nullptr, false, pdf()));
    // No list at all is refused like an empty one. This call also asks for every place and names
    // no file, so it covers the way to the printer as well as the way to a PDF.
    EXPECT_FALSE(TVudadTisk_DodaciListNakl::Tisk(nullptr, nullptr, nullptr, nullptr, true, QString()));
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

TEST_F(DodaciList, NoteOfTheTransportGroupsOrListsTheWastes) {
    preprava(2);
    // Grouped (the default): one sludge row with both places' quantities and pieces.
    {
        auto ds = seznam();
        ASSERT_TRUE(TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()));
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(pdfPages(pdf()), 1);
        const QString t = pdfText(pdf());
        // Values from neighbouring columns can be searched for as one string because pdfText joins
        // runs of blanks. "3,000000 4" is the grouped sludge, 1.5 + 1.5 t in 2 + 2 pieces, and
        // "Celkem 3,250000 4" adds the 0.25 t of oil without raising the pieces.
        for (const char* s :
             {"Dodací list / příjemka", "IČOL: OL-2024-0042", "Interní číslo: INT-77", "Dodavatel:", "Příjemce / vykládka:",
              "Čistírna Žďár, s.r.o.", "Spalovna Ústí a.s.", "Ústí nad Labem, 60200", "Telefon: 541000111",
              "Připojené doklady:", "190805 (O)", "Kaly z čištění komunálních odpadních vod (O)",
              "Nechlorované minerální motorové oleje (z údržby) (N)", "3,000000 4", "0,250000", "Celkem 3,250000 4",
              "Dopravce nebezpečného odpadu", "Autodoprava Šťastný", "1B2 3456", "Náklad předán dopravci:",
              "Náklad předán příjemci:", "07.03.2024", "09:05", "08.03.2024", "14:30",
              "*) 1 - silniční, 2 - železniční", "Strana 1 / 1", "Generováno v programu"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
        // One occurrence of the code shows that the two sludge rows were merged; a sum in the text
        // alone would not rule out a second row.
        EXPECT_EQ(t.count(QStringLiteral("190805")), 1) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("P.č. nakládky")));
        EXPECT_FALSE(t.contains(QStringLiteral("Korekce")));
        keepPicture(pdf(), QStringLiteral("frxDodaciList"));
    }
    // Every row with its loading place's number, in the places' order; corrections shown.
    params->DodaciListGroupovat.setValue(false);
    params->DodaciListTiskSlKorekce.setValue(true);
    {
        auto ds = seznam();
        ASSERT_TRUE(TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()));
        const QString t = pdfText(pdf());
        EXPECT_EQ(t.count(QStringLiteral("190805 (O)")), 2) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("P.č. nakládky")));
        EXPECT_TRUE(t.contains(QStringLiteral("Korekce množství (t)")));
        // Quantity, pieces and the number of the loading place, in this order. The last figure is
        // the one thing that differs between the two sludge rows.
        EXPECT_TRUE(t.contains(QStringLiteral("1,500000 2 1"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("1,500000 2 2"))) << t.toStdString();
        // Grouping changes the rows but not the total.
        EXPECT_TRUE(t.contains(QStringLiteral("Celkem 3,250000 4"))) << t.toStdString();
    }
    // Without totals no total row.
    params->TiskSoucty.setValue(false);
    {
        auto ds = seznam();
        ASSERT_TRUE(TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()));
        EXPECT_FALSE(pdfText(pdf()).contains(QStringLiteral("Celkem")));
    }
}

TEST_F(DodaciList, CarriersAndTheirKeyOnlyWhenWanted) {
    // One setting governs both kinds of note, so each pass prints both. The second goes into
    // "n.pdf" because the loop below reads the two files after both prints.
    const qint64 id = preprava(1);
    for (bool dopravci : {true, false}) {
        params->DodaciListTiskDopravce.setValue(dopravci);
        auto ds = seznam();
        ASSERT_TRUE(TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()));
        auto nakl = nakladky(id);
        ASSERT_TRUE(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, false, pdf(QStringLiteral("n.pdf"))));
        for (const QString& f : {pdf(), pdf(QStringLiteral("n.pdf"))}) {
            const QString t = pdfText(f);
            EXPECT_EQ(t.contains(QStringLiteral("Autodoprava Šťastný")), dopravci) << t.toStdString();
            EXPECT_EQ(t.contains(QStringLiteral("1B2 3456")), dopravci);
            // The key explaining the kinds of transport has to go together with the carriers'
            // table; without the table it would explain nothing.
            EXPECT_EQ(t.contains(QStringLiteral("1 - silniční")), dopravci);
        }
    }
}

TEST_F(DodaciList, NoteOfALoadingPlace) {
    // The first place's name looks like an expression of the report, with brackets and a quoted
    // bracket inside. It has to come out letter for letter, not as the number of pages.
    const qint64 id = preprava(2, 1, QStringLiteral("Alfa [TotalPages#] ']'"));
    params->DodaciListTiskPrijemce.setValue(true);
    auto ds = seznam();
    auto nakl = nakladky(id);
    // The note is printed for the current row of the places' dataset, so moving the dataset is how
    // a test picks the place.
    nakl->next();  // the second place
    ASSERT_TRUE(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, false, pdf()));
    QString t = pdfText(pdf());
    EXPECT_EQ(pdfPages(pdf()), 1);
    // The figures are those of place 2 alone: 1.5 t in 2 pieces, in the row and again in the
    // total. The labels include a customer, "Odběratel / příjemce:", and a hand-over to that
    // customer.
    for (const char* s : {"Dodací list / příjemka", "IČOL: OL-2024-0042", "Interní číslo: INT-77", "Dodavatel:",
                          "Sklad Řečkovice 2", "Odběratel / příjemce:", "Čistírna Žďár, s.r.o.", "Příjemce / vykládka:",
                          "Spalovna Ústí a.s.", "190805 (O)", "1,500000 2", "Celkem 1,500000 2",
                          "Náklad předán dopravci:", "Náklad převzal odběratel:", "07.03.2024", "09:05", "08.03.2024",
                          "14:30", "Strana 1 / 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("130205"))) << "the wastes of the other place";
    keepPicture(pdf(), QStringLiteral("frxDodaciListNakl"));

    // The first place: its name printed as written; without the recipient block.
    params->DodaciListTiskPrijemce.setValue(false);
    nakl->first();
    ASSERT_TRUE(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, false, pdf()));
    t = pdfText(pdf());
    EXPECT_TRUE(t.contains(QStringLiteral("Alfa [TotalPages#] ']'"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("130205")));
    // 1.5 t of sludge and 0.25 t of oil; the pieces stay at 2 as the oil has none.
    EXPECT_TRUE(t.contains(QStringLiteral("Celkem 1,750000 2"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Příjemce / vykládka:")));
    EXPECT_FALSE(t.contains(QStringLiteral("Spalovna Ústí")));
}

TEST_F(DodaciList, MobileCollectionSenderHasNoIcolBox) {
    // The transport still carries the number OL-2024-0042, so its absence below comes from the
    // sender's type 2 and not from missing data.
    const qint64 id = preprava(1, 2);
    auto ds = seznam();
    auto nakl = nakladky(id);
    ASSERT_TRUE(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, false, pdf()));
    const QString t = pdfText(pdf());
    EXPECT_FALSE(t.contains(QStringLiteral("IČOL"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("OL-2024-0042")));
    EXPECT_TRUE(t.contains(QStringLiteral("Interní číslo: INT-77")));
}

TEST_F(DodaciList, EveryLoadingPlaceInOneGo) {
    const qint64 id = preprava(3);
    int otazek = 0, pocet = 0;
    bool odpoved = true;
    // Stands in for the question before a bulk print. It notes how many places were offered, turns
    // the preview off so the notes go straight to the printer, and returns odpoved, captured by
    // reference so that the test can change the answer later.
    TVudadTisk_DodaciListNakl::OnHromTiskDotaz = [&](int pPocet, bool& pNahled) {
        ++otazek;
        pocet = pPocet;
        pNahled = false;
        return odpoved;
    };
    for (bool potvrdit : {true, false}) {
        // Made anew in each pass, so the counts of dialogs and printers start from zero for the
        // accepted and for the cancelled choice.
        printtest::Printers printers(dir.filePath(QStringLiteral("tiskarna.pdf")), QStringLiteral("Tiskárna"));
        printers.accept = potvrdit;
        auto ds = seznam();
        auto nakl = nakladky(id);
        // Moved to the last place on purpose: that the register stands on the first one afterwards
        // is then the work of the run and not its starting position.
        nakl->last();
        EXPECT_EQ(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, true, QString()), potvrdit);
        EXPECT_EQ(printers.dialogs, 1) << "the printer is chosen for the first note only";
        // The dialog asks on a printer of its own; then every place prints once, or,
        // cancelled, none at all.
        EXPECT_EQ(printers.names.size() - printers.dialogs, potvrdit ? 3 : 0);
        EXPECT_EQ(nakl->recNo(), 1) << "the register stands on the first place";
    }
    // One question for each of the two passes, not one for each place, and each time all three
    // places were offered.
    EXPECT_EQ(otazek, 2);
    EXPECT_EQ(pocet, 3);

    // "Ne" prints nothing.
    odpoved = false;
    printtest::Printers printers(dir.filePath(QStringLiteral("tiskarna.pdf")), QStringLiteral("Tiskárna"));
    auto ds = seznam();
    auto nakl = nakladky(id);
    EXPECT_FALSE(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, true, QString()));
    // The question comes before the printer is chosen, so a "no" must not even open the printer
    // dialog.
    EXPECT_EQ(printers.dialogs, 0);
    EXPECT_TRUE(printers.names.isEmpty());
}

TEST_F(DodaciList, QuantitiesLeftBlankUntilConfirmed) {
    const qint64 id = preprava(1);
    params->NetiskHmOdp.setValue(true);
    // The confirmed pass goes first because preprava() inserts the transport as confirmed; the
    // second pass then sets the same transport back to the reported state.
    for (bool potvrzeno : {true, false}) {
        if (!potvrzeno) {
            d->t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1 WHERE ELP_ID = %2;")
                          .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno))
                          .arg(id));
            // Committed before seznam() opens the list, so that the print works with the changed
            // state.
            d->commit();
        }
        auto ds = seznam();
        ASSERT_TRUE(TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()));
        auto nakl = nakladky(id);
        ASSERT_TRUE(TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, false, pdf(QStringLiteral("n.pdf"))));
        for (const QString& f : {pdf(), pdf(QStringLiteral("n.pdf"))}) {
            const QString t = pdfText(f);
            // The waste itself prints in both states; only its figures depend on the confirmation.
            EXPECT_TRUE(t.contains(QStringLiteral("190805 (O)"))) << t.toStdString();
            EXPECT_EQ(t.contains(QStringLiteral("1,500000")), potvrzeno) << t.toStdString();
            // The total of the single place, 1.5 + 0.25 t. It has to be blank together with the
            // rows, or it would give away the hidden quantities.
            EXPECT_EQ(t.contains(QStringLiteral("1,750000")), potvrzeno);
        }
    }
}

// Without the correction column the name column takes its place: every waste table
// (grouped, row by row, of a loading place) runs from the left to the right edge of the
// blocks above it, its header and total rows without a gap.
TEST_F(DodaciList, WasteTablesSpanTheWidthOfTheBlocksAbove) {
    const qint64 id = preprava(2);
    // One printed note: nakladka chooses the note of a loading place over that of the transport,
    // the other two are the options set before the print.
    struct Pripad {
        const char* nazev;
        bool nakladka, groupovat, korekce;
    };
    for (const Pripad& c : {Pripad{"grouped", false, true, false}, Pripad{"grouped, corrections", false, true, true},
                            Pripad{"every row", false, false, false}, Pripad{"every row, corrections", false, false, true},
                            Pripad{"loading place", true, false, false},
                            Pripad{"loading place, corrections", true, false, true}}) {
        params->DodaciListGroupovat.setValue(c.groupovat);
        params->DodaciListTiskSlKorekce.setValue(c.korekce);
        auto ds = seznam();
        auto nakl = nakladky(id);
        ASSERT_TRUE(c.nakladka ? TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, false, pdf())
                               : TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()))
            << c.nazev;
        const QImage img = doklady::pdfObrazek(pdf(), dir.path());
        ASSERT_FALSE(img.isNull()) << c.nazev;
        // The outermost left and right edges of everything drawn on the page; the table's lines
        // are measured against them.
        const auto [levy, pravy] = doklady::okrajeKresby(img);
        const QList<doklady::Slovo> slova = doklady::pdfSlova(pdf());
        // Confirms that the correction column really is there or missing as the case wants;
        // without this a wrong layout could be measured and still pass.
        EXPECT_EQ(pdfText(pdf()).contains(QStringLiteral("Korekce množství (t)")), c.korekce) << c.nazev;
        // The header's top line and the total row's bottom line.
        for (const auto& [radek, pod] : {std::pair{"Ř.", false}, std::pair{"Celkem", true}}) {
            const doklady::Slovo s = doklady::pdfSlovo(slova, QString::fromUtf8(radek));
            // A word that is not on the page has a negative yMin, and no line could be measured
            // beside it.
            ASSERT_GE(s.yMin, 0) << c.nazev << " " << radek;
            const doklady::Cara cara = doklady::caraU(img, s, pod);
            // A gap would mean that the columns left in the row do not meet where the correction
            // column was taken out.
            EXPECT_TRUE(cara.souvisla) << c.nazev << " " << radek;
            // Two pixels of the rendered page are allowed for rounding, at this end and at the
            // other.
            EXPECT_LE(qAbs(cara.od - levy), 2) << c.nazev << " " << radek << ": " << cara.od << " / " << levy;
            EXPECT_LE(qAbs(cara.po - pravy), 2) << c.nazev << " " << radek << ": " << cara.po << " / " << pravy;
        }
        // Kept only without corrections, where the name column is widened; the three names keep
        // the grouped note, the row-by-row note and the loading place's note from overwriting each
        // other.
        if (!c.korekce) keepPicture(pdf(), QString::fromUtf8(c.nakladka ? "frxDodaciListNakl_sirka" : c.groupovat ? "frxDodaciList_sirka" : "frxDodaciList_radky_sirka"));
    }
}

// The stamps of a printed note, by colour: the loading place's stamp prints on the note
// of that place (beside the hand-over, left of the sender's), by the same rules as the
// others; the transport's note has no such picture.
TEST_F(DodaciList, StampOfTheLoadingPlaceOnItsNote) {
    // The stamps are unpacked into the temporary folder of the system; pointed here, they go with
    // the test's own folder.
    nerta::testing::EnvGuard env("TMPDIR", QFile::encodeName(dir.path()));
    const qint64 id = preprava(1);
    // Three clearly different colours, so a patch found on the page tells whose stamp it is: green
    // the loading place, blue the sender, red the carrier.
    const QColor zelena(0, 160, 0), modra(0, 0, 220), cervena(220, 0, 0);
    doklady::subjektSRazitkem(d, 801, QStringLiteral("Provozovna"), zelena, dir.path());
    doklady::subjektSRazitkem(d, 802, QStringLiteral("Čistírna"), modra, dir.path());
    doklady::subjektSRazitkem(d, 803, QStringLiteral("Autodoprava"), cervena, dir.path());
    // A stamp is found through the participant's subject, so each participant is linked to one.
    // The subselects may return just one row, which holds because the transport has one loading
    // place and one carrier.
    d->t.exec(QStringLiteral("UPDATE ELP_UCASTNIK SET ELU_IDSUB = 801 WHERE ELU_ID = "
                             "(SELECT ELN_ID_UCASTNIK FROM ELP_NAKLADKA WHERE ELN_ID_PREPRAVA = %1);").arg(id));
    d->t.exec(QStringLiteral("UPDATE ELP_UCASTNIK SET ELU_IDSUB = 802 WHERE ELU_ID = "
                             "(SELECT ELP_ODESILATEL FROM ELP_PREPRAVA WHERE ELP_ID = %1);").arg(id));
    d->t.exec(QStringLiteral("UPDATE ELP_UCASTNIK SET ELU_IDSUB = 803 WHERE ELU_ID = "
                             "(SELECT ELD_UCASTNIK_PREPRAVY FROM ELP_DOPRAVA WHERE ELD_PREPRAVA = %1);").arg(id));
    d->commit();
    struct Pripad {
        const char* nazev;
        bool nakladka, partner, evident;  // the loading place's subject is the evident
        // How many patches of each colour the page must show.
        int zelenych, modrych, cervenych;
    };
    // With partners off and another evident, only the carrier's red stamp is left. When the
    // place's subject is the evident, its green stamp returns by the evident's option while the
    // sender, still a partner, stays without one. The transport's note shows no green although the
    // place is linked and partners are on.
    for (const Pripad& c : {Pripad{"loading place's note", true, true, false, 1, 1, 1},
                            Pripad{"partners' stamps off", true, false, false, 0, 0, 1},
                            Pripad{"the place is the evident's", true, false, true, 1, 0, 1},
                            Pripad{"transport's note", false, true, false, 0, 1, 1}}) {
        params->TiskRazitkoPartner.setValue(c.partner);
        params->TiskRazitkoEvident.setValue(true);
        // 801 is the subject of the loading place; 5001 is none of the three linked subjects, so
        // there everybody but the carrier counts as a partner.
        d->t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_EVIDENT = %1 WHERE ELP_ID = %2;").arg(c.evident ? 801 : 5001).arg(id));
        d->commit();
        auto ds = seznam();
        auto nakl = nakladky(id);
        ASSERT_TRUE(c.nakladka ? TVudadTisk_DodaciListNakl::Tisk(ds.get(), nakl.get(), nullptr, nullptr, false, pdf())
                               : TVudadTisk_DodaciList::Tisk(ds.get(), nullptr, true, pdf()))
            << c.nazev;
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
        const QImage img = doklady::pdfObrazekBarevne(pdf(), dir.path());
        ASSERT_FALSE(img.isNull());
        // Each stamp is one filled patch of its colour, so the number of patches is the number of
        // stamps printed.
        const QList<QRect> z = doklady::skvrny(img, zelena), m = doklady::skvrny(img, modra), r = doklady::skvrny(img, cervena);
        EXPECT_EQ(z.size(), c.zelenych) << c.nazev;
        EXPECT_EQ(m.size(), c.modrych) << c.nazev;
        EXPECT_EQ(r.size(), c.cervenych) << c.nazev;
        // Positions are compared only where both stamps are on the page, which is the first and
        // the third case; the counts above have already judged the others.
        if (c.nakladka && z.size() == 1 && r.size() == 1) {
            // Below the carriers, in the hand-over to the carrier, left of the sender's.
            EXPECT_GT(z[0].top(), r[0].bottom()) << c.nazev;
            EXPECT_LT(z[0].right(), img.width() / 2) << c.nazev;
            if (m.size() == 1) { EXPECT_GT(m[0].left(), img.width() / 2) << c.nazev; }
        }
        // Only the first case meets this condition, the one with all three stamps on the page.
        if (c.nakladka && c.partner) keepPicture(pdf(), QStringLiteral("frxDodaciListNakl_razitka"));
    }
}
