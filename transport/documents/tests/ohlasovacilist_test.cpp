// The notification sheet: printed to a PDF file and read back with pdftotext / pdfinfo,
// printed over marked transports to a PDF printer, and the edge cases of its data.
#include <gtest/gtest.h>

#include <QDir>

#include "DokladyTest.h"
#include "KeptFiles.h"
#include "TestRoot.h"

using namespace doklady;

namespace {
// Adds nothing to TiskDokladu and serves to give these tests their own suite name. The database,
// options, temporary folder, recorded message boxes and the helpers seznam(), preprava(), oznac(),
// tiskPdf() and pdf() come from the base. Tests that try several cases call SetUp() again
// themselves, because the framework runs it just once before the test body.
class OhlasovaciList : public TiskDokladu {};
}  // namespace


TEST_F(OhlasovaciList, NoCurrentTransportPrintsNothing) {
    auto ds = seznam();
    ASSERT_TRUE(ds->isEmpty());
    EXPECT_FALSE(tiskPdf(*ds, pdf()));
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    // The cast picks the overload with a widget in third place; another overload takes the dataset
    // of loading places there. No list at all must be refused like an empty one.
    EXPECT_FALSE(TVudadTisk_OhlasovaciList::Tisk(nullptr, nullptr, static_cast<QWidget*>(nullptr), nullptr, pdf()));
}

TEST_F(OhlasovaciList, PdfOfAFullSheetReadsBack) {
    const qint64 id = preprava();
    d->commit();
    d->t.exec(QStringLiteral("INSERT INTO ELP_DOKLADY (ELK_TEXT, ELK_ID_PREPRAVA) VALUES ('Vážní lístek 17', %1);").arg(id));
    // The mark is what would make a print to a printer ask for its range, so it gives the check of
    // the silent PDF something to prove.
    oznac(id);
    d->commit();
    int rozsah = 0;
    // Counts the range questions and would agree to each, so a question asked by mistake shows up
    // in rozsah instead of stopping the print.
    gVudadTiskRozsah = [&](int, TVudadTiskRozsah&) {
        ++rozsah;
        return true;
    };
    // Records printer dialogs and printers used. Nothing here should reach it, as the print is
    // given a file name.
    printtest::Printers printers(dir.filePath(QStringLiteral("tiskarna.pdf")), QStringLiteral("Tiskárna"));
    auto ds = seznam();
    ASSERT_TRUE(tiskPdf(*ds, pdf()));
    // Marks present, yet a PDF asks nothing and prints nothing.
    EXPECT_EQ(rozsah, 0);
    EXPECT_EQ(printers.dialogs, 0);
    EXPECT_TRUE(printers.names.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(pdfPages(pdf()), 1);
    // Each value beside its label: the layout's runs of blanks count as one.
    const QString t = pdfText(pdf()).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    // The expected total of 1,750000 is the 1.5 t of sludge with the 0.25 t of oil. Both loading
    // places are named, though only the first has wastes.
    for (const char* s :
         {"Ohlašovací list pro přepravu nebezpečných odpadů po území ČR", "Kyvadlová přeprava: Ne", "IČOL: OL-2024-0042",
          "Připojené doklady: Vážní lístek 17", "Čistírna Žďár, s.r.o.", "Spalovna Ústí a.s.", "Ústí nad Labem, 60200",
          "Nakládka nebezpečného odpadu", "Provozovna Líšeň", "Sklad Řečkovice", "190805 (O)",
          "Kaly z čištění komunálních odpadních vod", "Nechlorované minerální motorové oleje (z údržby)", "1,500000",
          "0,250000", "Celkem", "1,750000", "Dopravce nebezpečného odpadu", "Autodoprava Šťastný", "1B2 3456",
          "Náklad předán dopravci:", "07.03.2024", "09:05", "08.03.2024", "14:30", "*) 1 - silniční, 2 - železniční",
          "Strana 1/1", "Generováno v programu"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // Pieces: 2 shown, the zero hidden; the total of pieces 2.
    EXPECT_FALSE(t.contains(QStringLiteral("Počet jízd"))) << "not a shuttle";
    EXPECT_FALSE(t.contains(QStringLiteral("Interní číslo"))) << "no internal number";
    EXPECT_FALSE(t.contains(QStringLiteral("SEE ID")));
    // A second program must be able to draw the file as well. QProcess::execute gives a negative
    // number when the program does not start or crashes, so 0 means that it ran and accepted the
    // PDF.
    EXPECT_TRUE(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                               pdf(), dir.filePath(QStringLiteral("stranka"))}) == 0);
    nerta::testing::keepPdfPages(pdf(), QStringLiteral("frxOhlasovaciList"));
}

TEST_F(OhlasovaciList, DataPrintAsWritten) {
    // The name is written like an expression of the report and must not be evaluated as one.
    preprava(QStringLiteral("Alfa [TotalPages#] ']'"));
    auto ds = seznam();
    ASSERT_TRUE(tiskPdf(*ds, pdf()));
    EXPECT_TRUE(pdfText(pdf()).contains(QStringLiteral("Alfa [TotalPages#] ']'")));
}

TEST_F(OhlasovaciList, SludgeCodeByCategoryAndKindOfTransport) {
    // The sludge's category and the kind of transport go in; the code as printed and the title of
    // the sheet are expected to come out.
    struct Pripad {
        const char* ktg;
        bool sepnoNe;
        const char* kod;
        const char* nadpis;
    };
    // Category O prints as (O) and N as (O/N). With sepnoNe the category is left out altogether,
    // and the sheet has the title for other wastes.
    for (const Pripad& c : {Pripad{"O", false, "190805 (O)", "Ohlašovací list pro přepravu nebezpečných odpadů po území ČR"},
                            Pripad{"N", false, "190805 (O/N)", "Ohlašovací list pro přepravu nebezpečných odpadů po území ČR"},
                            Pripad{"O", true, "190805", "Doklad pro přepravu ostatních odpadů po území ČR"}}) {
        // Each case needs the tables and options as they are at the start of a test; otherwise the
        // transport of the case before would still be in the list.
        SetUp();
        preprava(QStringLiteral("Odesílatel"), TStavVUREVTyp::szOhlaseno, c.sepnoNe, QLatin1String(c.ktg));
        auto ds = seznam();
        ASSERT_TRUE(tiskPdf(*ds, pdf()));
        const QString t = pdfText(pdf());
        // The suffix is optional in the pattern and the whole match is compared. A plain search
        // for "190805" would succeed in all three cases and could not show that the suffix is
        // missing in the last.
        const QRegularExpression kod(QStringLiteral("190805( \\(O/?N?\\))?"));
        EXPECT_EQ(kod.match(t).captured(0), QLatin1String(c.kod)) << c.kod;
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.nadpis))) << c.kod;
        // The wording for other wastes has to change in the headings too: in the loading places,
        // in the waste table and in the carriers.
        EXPECT_EQ(t.contains(QStringLiteral("Nakládka ostatního odpadu")), c.sepnoNe);
        EXPECT_EQ(t.contains(QStringLiteral("Název ostatního odpadu podle Katalogu odpadů")), c.sepnoNe);
        EXPECT_EQ(t.contains(QStringLiteral("Dopravce ostatního odpadu")), c.sepnoNe);
    }
}

TEST_F(OhlasovaciList, QuantitiesHiddenUntilConfirmed) {
    params->NetiskHmOdp.setValue(true);
    for (TStavVUREVTyp s : {TStavVUREVTyp::szOhlaseno, TStavVUREVTyp::szPotvrzeno}) {
        SetUp();
        // Set after SetUp, which prepares the options afresh for each of the two states.
        params->NetiskHmOdp.setValue(true);
        preprava(QStringLiteral("Odesílatel"), s);
        auto ds = seznam();
        ASSERT_TRUE(tiskPdf(*ds, pdf()));
        const QString t = pdfText(pdf());
        const bool potvrzeno = s == TStavVUREVTyp::szPotvrzeno;
        // One flag expects both outcomes: the reported transport must hide the figure, the
        // confirmed one must show it.
        EXPECT_EQ(t.contains(QStringLiteral("1,500000")), potvrzeno);
        EXPECT_EQ(t.contains(QStringLiteral("1,750000")), potvrzeno) << "the total";
        // The pieces are looked for right behind the quantity, as a lone 2 could stand anywhere on
        // the sheet. The word boundary keeps a longer number beginning with 2 from matching.
        EXPECT_EQ(t.contains(QRegularExpression(QStringLiteral("1,500000\\s+2\\b"))), potvrzeno) << "the pieces";
        EXPECT_EQ(t.contains(QStringLiteral("0,000000")), false) << "no zero where the figures are hidden";
        // Hiding the figures leaves the total row itself in place, in both states.
        EXPECT_TRUE(t.contains(QStringLiteral("Celkem")));
    }
}

TEST_F(OhlasovaciList, EmptyRowsFollowTheWastesOfEveryLoadingPlace) {
    // The gap between the last waste and the totals grows by the empty rows, at the
    // place with wastes and at the place without any.
    struct Polohy {
        // Heights on the page in points: the last waste and the total of the first place, the
        // names of both places, and the total of the second. A word that is not found gives a
        // negative number.
        double posledni, celkem1, prvni, druha, celkem2;
    };
    // Prints a sheet with the given number of empty rows and measures it. The check inside is an
    // EXPECT because the fatal kind returns without a value, which a lambda returning Polohy
    // cannot do.
    const auto polohy = [&](int prazdne) {
        SetUp();
        params->TiskPrazdnychRadku.setValue(prazdne);
        preprava();
        auto ds = seznam();
        EXPECT_TRUE(tiskPdf(*ds, pdf()));
        const auto w = pdfWords(pdf());
        // The last argument picks the occurrence, counted from 0: the first "Celkem" belongs to
        // the place with wastes, the second to the place without.
        return Polohy{yOf(w, QStringLiteral("130205")), yOf(w, QStringLiteral("Celkem"), 0),
                      yOf(w, QStringLiteral("Líšeň")), yOf(w, QStringLiteral("Řečkovice")),
                      yOf(w, QStringLiteral("Celkem"), 1)};
    };
    const Polohy bez = polohy(0);
    const Polohy tri = polohy(3);
    ASSERT_GT(bez.druha, 0) << "the place without wastes prints its block";
    EXPECT_LT(bez.celkem2, 0) << "without rows the second place has no table";
    // 16 report units a row: 12 points. Three empty rows below the two wastes.
    EXPECT_NEAR((tri.celkem1 - tri.posledni) - (bez.celkem1 - bez.posledni), 36.0, 1.5);
    // The place without wastes shows its three empty rows: its table is two rows
    // shorter than that of the place with two wastes.
    ASSERT_GT(tri.celkem2, 0);
    // The first place has 2 + 3 = 5 rows and the second 0 + 3 = 3. Measured from each place's name
    // to its total, the difference is 2 x 12 = 24 points.
    EXPECT_NEAR((tri.celkem1 - tri.prvni) - (tri.celkem2 - tri.druha), 24.0, 1.5);
}

TEST_F(OhlasovaciList, UnwritableFolderLeavesNoFile) {
    preprava();
    auto ds = seznam();
    // A folder that cannot be written into (also for root): its place is taken by a file.
    const QString soubor = dir.filePath(QStringLiteral("soubor"));
    printtest::writeFile(soubor, "x");
    const QString cil = QDir(soubor).filePath(QStringLiteral("list.pdf"));
    // The failure has to come back as false; the missing file alone would not tell the caller that
    // the print went wrong.
    EXPECT_FALSE(tiskPdf(*ds, cil));
    EXPECT_FALSE(QFileInfo::exists(cil));
}

TEST_F(OhlasovaciList, BulkPrintOverMarkedTransports) {
    QList<qint64> id;
    for (int i = 0; i < 4; ++i) id << preprava(QStringLiteral("Odesílatel %1").arg(i));
    // Three of the four are marked. The fourth stays unmarked and becomes the current transport
    // below, so a run that followed the current row instead of the marks would be noticed.
    for (int i = 0; i < 3; ++i) oznac(id[i]);
    d->commit();
    int otazek = 0, oznaceno = 0;
    // Stands in for the range dialog: it notes the number of marked transports, chooses the marked
    // ones and switches the preview off, so the sheets go straight to the printer.
    gVudadTiskRozsah = [&](int pOznaceno, TVudadTiskRozsah& v) {
        ++otazek;
        oznaceno = pOznaceno;
        v.Oznacene = true;
        v.Nahled = false;
        return true;
    };
    for (bool potvrdit : {false, true}) {
        // New in each pass, so the counts of the cancelled run do not carry over into the accepted
        // one.
        printtest::Printers printers(dir.filePath(QStringLiteral("tiskarna.pdf")), QStringLiteral("Tiskárna"));
        printers.accept = potvrdit;
        auto ds = seznam();
        ASSERT_TRUE(ds->locate(QStringLiteral("ELP_ID"), id[3]));
        // Taken before the print; the same count and no filter afterwards show that the list is
        // given back whole.
        const int radku = ds->recordCount();
        EXPECT_EQ(TVudadTisk_OhlasovaciList::Tisk(ds.get(), nullptr, static_cast<QWidget*>(nullptr), nullptr, QString()), potvrdit);
        EXPECT_EQ(printers.dialogs, 1) << "asked for the first only";
        // The dialog asks on a printer of its own; every transport then prints once.
        EXPECT_EQ(printers.names.size() - printers.dialogs, potvrdit ? 3 : 0);
        EXPECT_EQ(ds->value(QStringLiteral("ELP_ID")).toLongLong(), id[3]) << "the same current transport";
        EXPECT_FALSE(ds->filtered());
        EXPECT_EQ(ds->recordCount(), radku);
    }
    // Asked once in each pass, not once for each sheet, and told of 3 marked transports out of 4.
    EXPECT_EQ(otazek, 2);
    EXPECT_EQ(oznaceno, 3);

    // Cancelling the range question prints nothing.
    gVudadTiskRozsah = [](int, TVudadTiskRozsah&) { return false; };
    printtest::Printers printers(dir.filePath(QStringLiteral("tiskarna.pdf")), QStringLiteral("Tiskárna"));
    auto ds = seznam();
    EXPECT_FALSE(TVudadTisk_OhlasovaciList::Tisk(ds.get(), nullptr, static_cast<QWidget*>(nullptr), nullptr, QString()));
    // The range is asked for before the printer, so refusing it must leave the printer dialog
    // closed.
    EXPECT_EQ(printers.dialogs, 0);
}

TEST_F(OhlasovaciList, TheHookOfTheTransportServicesWritesThePdf) {
    preprava();
    // Puts the document functions behind the hooks of TVudadRegistr, so the call below reaches the
    // sheet without naming its class.
    VudadDokladyInstall();
    auto ds = seznam();
    EXPECT_TRUE(TVudadRegistr::TiskOhlasovaciList(ds.get(), nullptr, pdf(), nullptr, nullptr));
    // The size rules out an empty or barely begun file.
    EXPECT_GT(QFileInfo(pdf()).size(), 1000);
    // Back to empty hooks, so that other tests do not print through them. The checks above are
    // EXPECTs, so a failed one does not keep the test from getting here.
    gVudadRegistr = TVudadRegistrHooks();
}

TEST_F(OhlasovaciList, AMissingTemplateIsTheLayersError) {
    TdmVudadTisk dm;
    // An unknown name must throw and not return null, so callers need not test the pointer.
    EXPECT_THROW(dm.Report(QStringLiteral("frxNeexistuje")), report::Error);
    EXPECT_NE(dm.Report(QStringLiteral("frxOhlasovaciList")), nullptr);
}

namespace {

// A document over the test's data: the header list and one carriers row.
class TiskRazitek : public TVudadTisk {
  public:
    db::DataSet* SetHlavicka() const override { return FSetHlavicka; }
    report::DataSource* SetDopravci() const override { return dop.get(); }
    std::unique_ptr<report::MemTable> dop;
};

// Filled with one colour, so a single pixel is enough to recognise the stamp.
QImage obrazek(const QColor& c) {
    QImage i(20, 10, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

}  // namespace

TEST_F(OhlasovaciList, StampsOfParticipantsBySubject) {
    nerta::testing::EnvGuard env("TMPDIR", QFile::encodeName(dir.path()));
    const qint64 id = preprava();
    // The carrier's subject has a stamp: a PNG stored under a name ending in ".GIF".
    d->commit();
    d->t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, NAZEV1) VALUES (501, 'Autodoprava');"));
    const QString png = dir.filePath(QStringLiteral("razitko.GIF"));
    // The format is given explicitly because save() would otherwise go by the suffix. The file
    // thus has PNG content under a .GIF name, and only a reader that looks at the content can load
    // it.
    ASSERT_TRUE(obrazek(Qt::red).save(png, "PNG"));
    std::unique_ptr<db::Database> soubory;
    ASSERT_TRUE(TDAVudad::GetPripojenouDBFile(d->db(), soubory));
    const qint64 idSoubor = DIdedi::DA_SaveFileToDb(soubory.get(), d->db(), QStringLiteral("NOVAK"), png);
    ASSERT_GT(idSoubor, 0);
    soubory->close();
    // The link from carrier to stamp has three steps: the participant's ELU_IDSUB names the
    // subject, the subject's parameter RAZITKO holds the file's id as text, and that id leads to
    // the picture stored in the file database.
    ASSERT_TRUE(DAdbtlm::DA_WriteSubParam(d->db(), 501, QStringLiteral("Olm"), QStringLiteral("ELEKTRONICKA EVIDENC"),
                                          QStringLiteral("RAZITKO"), QString::number(idSoubor), true, false));
    const qint64 dopravce = d->scalarInt(QStringLiteral("SELECT ELD_UCASTNIK_PREPRAVY FROM ELP_DOPRAVA WHERE ELD_PREPRAVA = %1").arg(id));
    d->t.exec(QStringLiteral("UPDATE ELP_UCASTNIK SET ELU_IDSUB = 501 WHERE ELU_ID = %1;").arg(dopravce));
    d->commit();

    auto ds = seznam();
    TiskRazitek t;
    t.FDB = d->db();
    t.FSetHlavicka = ds.get();
    // One column with the carrier's id is enough here, as that is what leads to the stamp.
    t.dop = std::make_unique<report::MemTable>(QStringLiteral("frxSetDop"), QList<report::MemField>{{QStringLiteral("ELD_UCASTNIK_PREPRAVY")}});
    t.dop->appendRow({dopravce});
    // Puts the table on its row, since the carrier is taken from the current one.
    t.dop->first();

    // A name that merely contains the carrier's picture name takes the carrier's stamp,
    // read by its content.
    report::PictureView dopr;
    dopr.Name = QStringLiteral("imgRazitkoDopravce2");
    t.VlozRazitka(&dopr);
    ASSERT_FALSE(dopr.Picture.isNull());
    EXPECT_EQ(dopr.Picture.pixelColor(5, 5), QColor(Qt::red));
    // The stored picture is unpacked under the temporary folder and keeps its original name.
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("Tolmark/Razitka/razitko.GIF"))));
    // The same view is used again with the red stamp still in it, so this also shows that
    // VlozRazitka empties a picture it may not print.
    params->TiskRazitkoDopravce.setValue(false);
    t.VlozRazitka(&dopr);
    EXPECT_TRUE(dopr.Picture.isNull()) << "carriers' stamps switched off";
    params->TiskRazitkoDopravce.setValue(true);
    EXPECT_TRUE(prirazeni.isEmpty()) << "a linked carrier asks nothing";

    // Sender and recipient have no subject: the linking dialog opens once per picture,
    // and cancelled it leaves the picture empty.
    report::PictureView odes, prij;
    odes.Name = QStringLiteral("imgRazitkoOdesilatel");
    prij.Name = QStringLiteral("imgRazitkoPrijemce");
    t.VlozRazitka(&odes);
    t.VlozRazitka(&prij);
    EXPECT_TRUE(odes.Picture.isNull());
    EXPECT_TRUE(prij.Picture.isNull());
    // One entry for each picture, in the order of the calls: the sender, then the recipient.
    EXPECT_EQ(prirazeni, (QList<qint64>{ds->value(QStringLiteral("ELP_ODESILATEL")).toLongLong(),
                                        ds->value(QStringLiteral("ELP_PRIJEMCE")).toLongLong()}));
    // A stamp setting that is no number prints no stamp.
    DAdbtlm::DA_WriteSubParam(d->db(), 501, QStringLiteral("Olm"), QStringLiteral("ELEKTRONICKA EVIDENC"),
                              QStringLiteral("RAZITKO"), QStringLiteral("x"), true, false);
    t.VlozRazitka(&dopr);
    EXPECT_TRUE(dopr.Picture.isNull());
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
}

TEST_F(OhlasovaciList, OptionsOfTheSheet) {
    QTemporaryDir reg;
    // Sends the registry values to a folder of this test, so the settings written below do not
    // touch those of the machine.
    nerta::testing::EnvGuard env("TOLMARK_REGISTRY", QFile::encodeName(reg.path()));
    // One variant of the sheet: nastav changes options before the transport is inserted, pred
    // changes data once it is there, ano lists the texts that must print and ne those that must
    // not.
    struct Pripad {
        const char* nazev;
        std::function<void(TVudadParams&)> nastav;
        std::function<void()> pred;  // data and settings
        QStringList ano, ne;
    };
    const QList<Pripad> pripady = {
        {"defaults", [](TVudadParams&) {}, [] {},
         {QStringLiteral("(z údržby)")},
         {QStringLiteral("Korekce množství"), QStringLiteral("SEE ID:"), QStringLiteral("Počet jízd")}},
        {"without refinement", [](TVudadParams& p) { p.TiskUpresneni.setValue(false); }, [] {},
         {QStringLiteral("Nechlorované minerální motorové oleje")}, {QStringLiteral("(z údržby)")}},
        {"corrections column", [](TVudadParams& p) { p.TiskSlKorekce.setValue(true); }, [] {},
         {QStringLiteral("Korekce množství"), QStringLiteral("Celkem 1,750000 2")}, {}},
        {"no totals", [](TVudadParams& p) { p.TiskSoucty.setValue(false); }, [] {}, {}, {QStringLiteral("Celkem")}},
        {"no take-over date", [](TVudadParams& p) { p.NetiskDatumCas.setValue(true); }, [] {},
         {QStringLiteral("07.03.2024")}, {QStringLiteral("08.03.2024"), QStringLiteral("14:30")}},
        {"shuttle with internal number", [](TVudadParams&) {},
         [] {
             // No condition is needed, since the case starts with empty tables and inserts a
             // single transport.
             d->t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_KYVADLO = 1, ELP_KYVADLO_POCET = 3, "
                                      "ELP_INTERNI_CISLO = 'INT-7';"));
         },
         {QStringLiteral("Kyvadlová přeprava: Ano"), QStringLiteral("Počet jízd: 3"), QStringLiteral("Interní číslo: INT-7")},
         {}},
        {"installation settings", [](TVudadParams&) {},
         [] {
             // These values are written outside the database and the loop does not take them back.
             // The case therefore stands last; "defaults", which expects no SEE ID, must run
             // before it.
             registry::writeValues(registry::HKEY_LOCAL_MACHINE, "\\Software\\TOLMARK\\Vudad",
                                   {{"WebVyrobce", registry::Value::fromString("www.vyrobce.example.cz")},
                                    {"SeeId", registry::Value::fromDWord(1)}});
             // The SEE ID on the sheet is the WEB text of the sender's subject, so the sender has
             // to be linked to a subject that has one.
             d->t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, NAZEV1, WEB) VALUES (601, 'Odesílatel', 'SEE-123');"));
             d->t.exec(QStringLiteral("UPDATE ELP_UCASTNIK SET ELU_IDSUB = 601 WHERE ELU_ID = "
                                      "(SELECT ELP_ODESILATEL FROM ELP_PREPRAVA);"));
         },
         {QStringLiteral("SEE ID: SEE-123"), QStringLiteral("Generováno v programu VARG 8 (www.vyrobce.example.cz)")},
         {}},
    };
    for (const Pripad& c : pripady) {
        // The order matters: SetUp gives fresh options, nastav changes them, preprava() inserts
        // the rows, and only then can pred update them. The list is opened after the last commit.
        SetUp();
        c.nastav(*params);
        preprava();
        d->commit();
        c.pred();
        d->commit();
        auto ds = seznam();
        ASSERT_TRUE(tiskPdf(*ds, pdf())) << c.nazev;
        // With runs of blanks joined, a text such as "Celkem 1,750000 2" can be found across
        // columns.
        const QString t = pdfText(pdf()).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        for (const QString& s : c.ano) EXPECT_TRUE(t.contains(s)) << c.nazev << ": " << s.toStdString() << "\n" << t.toStdString();
        for (const QString& s : c.ne) EXPECT_FALSE(t.contains(s)) << c.nazev << ": " << s.toStdString();
    }
}

TEST_F(OhlasovaciList, LoadingPlacesByOrderNumberOrAsTheRegisterShowsThem) {
    const qint64 id = preprava();
    // The register lists the places by name descending: Sklad before Provozovna.
    auto nakl = std::make_unique<db::DataSet>(d->db()->defaultTransaction());
    // The descending names are the reverse of the order numbers: Provozovna is the first place by
    // number but the second row here. The two settings must therefore give opposite orders.
    nakl->setSelectSql(QStringLiteral("select N.ELN_ID, U.ELU_NAZEV from ELP_NAKLADKA N join ELP_UCASTNIK U on U.ELU_ID = "
                                      "N.ELN_ID_UCASTNIK where N.ELN_ID_PREPRAVA = %1 order by U.ELU_NAZEV desc")
                           .arg(id));
    nakl->open();
    for (bool podlePoradi : {true, false}) {
        params->TiskPodlePorCisla.setValue(podlePoradi);
        auto ds = seznam();
        ASSERT_TRUE(TVudadTisk_OhlasovaciList::Tisk(ds.get(), nullptr, nakl.get(), pdf()));
        const QString t = pdfText(pdf());
        // Compares where the two names stand in the text: Provozovna comes first when the option
        // asks for order numbers, and second when the register's order is kept.
        EXPECT_EQ(t.indexOf(QStringLiteral("Provozovna Líšeň")) < t.indexOf(QStringLiteral("Sklad Řečkovice")), podlePoradi);
        EXPECT_EQ(nakl->value(QStringLiteral("ELU_NAZEV")).toString(), QStringLiteral("Sklad Řečkovice"))
            << "the register's place stays";
    }
}

TEST_F(OhlasovaciList, ATemplateThatDoesNotLoadPrintsNothing) {
    preprava();
    // Returns the same broken template whatever name is asked for. It is well-formed XML, but its
    // element Knoflik is no object the report knows, so it is the loading that fails.
    TdmVudadTisk::OnNactiSablonu = [](const QString&) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Report><Page Name=\"P\"><Knoflik Name=\"x\"/></Page></Report>");
    };
    auto ds = seznam();
    // A register of carriers is passed along so the test can see that a failed print does not
    // leave its controls disabled.
    db::DataSet dop(d->db()->defaultTransaction());
    dop.setSelectSql(QStringLiteral("select ELD_ID from ELP_DOPRAVA"));
    dop.open();
    const bool vysledek = TVudadTisk_OhlasovaciList::Tisk(ds.get(), &dop, static_cast<db::DataSet*>(nullptr), pdf());
    // Taken off before the checks: one of them is an ASSERT, which leaves the test when it fails
    // and would keep the broken template in place for later tests.
    TdmVudadTisk::OnNactiSablonu = nullptr;
    EXPECT_FALSE(vysledek);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    ASSERT_EQ(boxes.shown.size(), 1);
    // The single message has to name the unknown element, so that a fault in a template can be
    // found from it.
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Knoflik"))) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(dop.controlsDisabled()) << "the register's carriers are attached again";
}

TEST_F(OhlasovaciList, EveryLoadingPlaceOnItsOwnPage) {
    for (bool naStranku : {false, true}) {
        SetUp();
        params->TiskNaklNaStranku.setValue(naStranku);
        preprava();
        auto ds = seznam();
        ASSERT_TRUE(tiskPdf(*ds, pdf()));
        // The transport has two loading places, so one page for each makes two; without the option
        // both fit on one.
        EXPECT_EQ(pdfPages(pdf()), naStranku ? 2 : 1);
        EXPECT_TRUE(pdfText(pdf()).contains(naStranku ? QStringLiteral("Strana 2/2") : QStringLiteral("Strana 1/1")));
    }
}
