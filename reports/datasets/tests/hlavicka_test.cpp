// The header dialog of a report: its filling from a production report, its behaviour,
// the preview before an import and the information after an export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "AComboBox.h"
#include "AEdit.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "fXmlHlavicka2012.h"
#include "uDS2012_prod.h"
#include "TestRoot.h"

namespace {

// %1 the reporter choice, %2 the ORP code, %3 the supplementary part, %4 the note.
const char* kZprava =
    "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
    "<overovatel><orpSop><orpSopKod>%2</orpSopKod><orpSopText>Magistrát města Brna</orpSopText></orpSop></overovatel>"
    "%3"
    "<ohlasovatel><spolecnostVyber>%1</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
    "<cisloOrientacni>3a</cisloOrientacni><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
    "</ohlasovatel>"
    "<provozovna><nazev>Dílna</nazev><icz><icz>CZA00001</icz></icz><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<zujKod>554791</zujKod><zujNazev>Lhota</zujNazev><ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne>"
    "<psc>x</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></provozovna>"
    "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><datumVyplneni>2025-02-14</datumVyplneni>"
    "<kontakt><email>jan@firma.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon>"
    "</kontakt></hlaseniVyplnil>%4</sekce1></F_ODP_PROD>";

// The IČ has four digits on purpose. The dialog shows it padded and the export information returns
// it as a number, which an eight-digit one could not tell apart.
const QString kPravnicka =
    QStringLiteral("<pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>");

// The defaults describe a regular report of a legal person. A test changes the one part it is
// about, so a difference in the dialog has a single cause.
struct TZprava {
    QString vyber = kPravnicka;
    QString orp = QStringLiteral("6202");
    // The whole radneDoplneneHlaseni element, or nothing for a regular report; zapis inserts it as
    // it is.
    QString doplnene;
    // Plain text without tags, unlike the field above; zapis wraps it into its element.
    QString poznamka;
};

// Writes the report under the given name and returns its path. Calls with the default name
// overwrite one file, which is harmless where the dialog has been filled before the next call.
QString zapis(QTemporaryDir& dir, const TZprava& z, const QString& jmeno = QStringLiteral("prod.xml")) {
    const QString p = dir.filePath(jmeno);
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Without a note the element is left out completely, so the tests without one check a missing
    // element and not an empty one.
    const QString pozn = z.poznamka.isEmpty() ? QString() : QStringLiteral("<poznamka>%1</poznamka>").arg(z.poznamka);
    // All four places are replaced in one pass; the pieces inserted may contain percent signs
    // without being expanded again.
    f.write(QString::fromUtf8(kZprava).arg(z.vyber, z.orp, z.doplnene, pozn).toUtf8());
    return p;
}

// Takes a file the way to a filled dialog: read it into a TDS2012_prod, let that fill its dialog,
// and hand the dialog to the caller. The report object ends with this function, so the dialog must
// not depend on it afterwards; the unique_ptr makes the caller the owner.
std::unique_ptr<TfrmXmlHlavicka2012_prod> hlavicka(const QString& pSoubor) {
    TDS2012_prod ds(pSoubor, nullptr, QString(), nullptr);
    EXPECT_TRUE(ds.Import2Object());
    auto* d = dynamic_cast<TfrmXmlHlavicka2012_prod*>(ds.NaplnXmlHlavicku());
    EXPECT_NE(d, nullptr);
    return std::unique_ptr<TfrmXmlHlavicka2012_prod>(d);
}

// Runs pAkce on the modal dialog as soon as it shows.
void priZobrazeni(std::function<void(TfrmXmlHlavicka2012*)> pAkce) {
    // A zero timer waits for the next run of an event loop, which is the one the modal dialog
    // starts. So this has to be called before the call that opens the dialog, and pAkce has to
    // close it, otherwise that call does not return.
    QTimer::singleShot(0, [pAkce] {
        auto* d = dynamic_cast<TfrmXmlHlavicka2012*>(QApplication::activeModalWidget());
        // A fatal assertion is allowed here because the lambda returns nothing. It stops before
        // pAkce would be given a null pointer.
        ASSERT_NE(d, nullptr) << "the header dialog is shown modally";
        pAkce(d);
    });
}

// Replaces the message boxes by a list and a prepared answer. The hook reads odpoved when a box
// comes up, so a test may change the answer between two calls.
class Hlavicka : public ::testing::Test {
  protected:
    void SetUp() override {
        boxy.clear();
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxy << t;
            return odpoved;
        };
    }
    // The hook refers to this fixture, so it must be gone before the object is destroyed.
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }
    QTemporaryDir dir;
    QStringList boxy;
    // With No as the default, an unexpected question does not start the reader.
    int odpoved = RIdiro::IDNO;
};

// Compares the dialog field by field with the default report. The values checked include those
// that are converted on the way: the date, the padded IČ and the postcode.
TEST_F(Hlavicka, FieldsOfARegularReport) {
    const auto d = hlavicka(zapis(dir, {}));
    EXPECT_EQ(d->edtVerze->text(), QStringLiteral("2024"));
    EXPECT_EQ(d->edtOrpKod->text(), QStringLiteral("6202"));
    EXPECT_EQ(d->edtOrpNazev->text(), QStringLiteral("Magistrát města Brna"));
    EXPECT_EQ(d->edtKodHlaseni->text(), QStringLiteral("F_ODP_PROD"));
    // The dialog has its own short description of the form; the long one with the annex and decree
    // comes from GetPopisHlaseni, tested further below.
    EXPECT_EQ(d->edtPopisHlaseni->text(), QStringLiteral("produkce odpadů"));
    EXPECT_EQ(d->edtRok->text(), QStringLiteral("2024"));
    EXPECT_EQ(d->edtDatum->text(), QStringLiteral("14.02.2025"));  // the short date of the process
    EXPECT_EQ(d->edtOznaceni->text(), QStringLiteral("řádné"));
    // A regular report has no evidence number, so the field is empty and the mark above reads
    // "řádné".
    EXPECT_TRUE(d->edtEvidencniCislo->text().isEmpty());
    EXPECT_TRUE(d->edtPoznamka->text().isEmpty());
    // The list offers nothing but the kind found in the report, so a reader of the dialog cannot
    // choose another one.
    ASSERT_EQ(d->cmbTypSubjektu->count(), 1);
    EXPECT_EQ(d->cmbTypSubjektu->currentText(), QStringLiteral("PRAVNICKA_OSOBA"));
    // Padded with zeros to eight digits: 4711 becomes 00004711.
    EXPECT_EQ(d->edtIc->text(), QStringLiteral("00004711"));
    EXPECT_EQ(d->edtProvoz->text(), QStringLiteral("CZA00001"));
    EXPECT_EQ(d->edtNazevSidla->text(), QStringLiteral("Firma s.r.o."));
    EXPECT_EQ(d->edtNazevProvozovny->text(), QStringLiteral("Dílna"));
    EXPECT_EQ(d->edtJmeno->text(), QStringLiteral("Jan"));
    EXPECT_EQ(d->edtPrijmeni->text(), QStringLiteral("Novák"));
    EXPECT_EQ(d->edtTelefonPredvolba->text(), QStringLiteral("+420"));
    EXPECT_EQ(d->edtTelefon->text(), QStringLiteral("123456789"));
    EXPECT_EQ(d->edtEmail->text(), QStringLiteral("jan@firma.cz"));
    EXPECT_EQ(d->edtSidloUlice->text(), QStringLiteral("Dlouhá"));
    EXPECT_EQ(d->edtSidloCp->text(), QStringLiteral("12"));
    EXPECT_EQ(d->edtSidloCo->text(), QStringLiteral("3a"));
    EXPECT_EQ(d->edtSidloObec->text(), QStringLiteral("Praha"));
    EXPECT_EQ(d->edtSidloZuj->text(), QStringLiteral("500054"));
    EXPECT_EQ(d->edtSidloPsc->text(), QStringLiteral("11000"));
    EXPECT_EQ(d->edtProvozovnaUlice->text(), QStringLiteral("Krátká"));
    EXPECT_EQ(d->edtProvozovnaObec->text(), QStringLiteral("Lhota"));
    EXPECT_EQ(d->edtProvozovnaZuj->text(), QStringLiteral("554791"));
    EXPECT_TRUE(d->edtProvozovnaPsc->text().isEmpty()) << "a postcode that is no number stays empty";
    EXPECT_TRUE(d->edtProvozovnaCo->text().isEmpty()) << "a missing element reads empty";
    // The dialog has not been shown, so isVisible() would be false for any button. isVisibleTo()
    // asks whether the button would appear together with the dialog.
    EXPECT_FALSE(d->btnOpravit->isVisibleTo(d.get()));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Informace z el. hlášení o odpadech"));
}

TEST_F(Hlavicka, SupplementaryReportLettersInTheOrpCodeAndTheSubjectKinds) {
    TZprava z;
    // One letter in the code is enough to leave the code field empty, whereas the name of the
    // office is still shown.
    z.orp = QStringLiteral("62A2");
    z.doplnene = QStringLiteral("<radneDoplneneHlaseni><doplnene><evidencniCislo>EV-17</evidencniCislo></doplnene>"
                                "</radneDoplneneHlaseni>");
    {
        const auto d = hlavicka(zapis(dir, z));
        EXPECT_EQ(d->edtOznaceni->text(), QStringLiteral("doplněné"));
        EXPECT_EQ(d->edtEvidencniCislo->text(), QStringLiteral("EV-17"));
        EXPECT_TRUE(d->edtOrpKod->text().isEmpty());
        EXPECT_EQ(d->edtOrpNazev->text(), QStringLiteral("Magistrát města Brna"));
    }
    // The kind of subject is derived from the element found in spolecnostVyber and not from its
    // content. The first case has identifikacniCislo instead of ic and must fill the dialog all
    // the same.
    const struct {
        QString vyber, typ;
    } druhy[] = {
        {QStringLiteral("<pravnickaOsobaBezIc><nazev>Spolek</nazev><identifikacniCislo>X-1</identifikacniCislo>"
                        "</pravnickaOsobaBezIc>"),
         QStringLiteral("SUBJEKT_BEZ_IC")},
        {QStringLiteral("<fyzickaOsobaPodnikajici><nazev>Jan Novák</nazev><ic>12345678</ic>"
                        "</fyzickaOsobaPodnikajici>"),
         QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI")},
    };
    for (const auto& c : druhy) {
        // Starts from the defaults again, so the supplementary part and the odd ORP code from
        // above do not get into these cases.
        TZprava zz;
        zz.vyber = c.vyber;
        const auto d = hlavicka(zapis(dir, zz));
        ASSERT_EQ(d->cmbTypSubjektu->count(), 1);
        EXPECT_EQ(d->cmbTypSubjektu->currentText(), c.typ);
    }
}

// The check of the note is governed by a global flag that the first shown dialog uses up, whether
// it has a note or not. Three dialogs show this: one without a note spends the flag, one with a
// note then stays silent, and one with the flag set again warns.
TEST_F(Hlavicka, OnlyTheFirstProducerDialogOfARunChecksTheNote) {
    // Set explicitly, since other tests in the same process may have shown a dialog before and the
    // flag would already be spent.
    gPoznamkaKontrolovat = true;
    TZprava sPoznamkou;
    sPoznamkou.poznamka = QStringLiteral("Opraveno po kontrole");
    {
        // The first dialog of the run has no note: no warning, and the check is spent.
        const auto d = hlavicka(zapis(dir, {}));
        d->show();
        // The tests run no event loop here. This delivers what show() left in the queue for the
        // dialog, so the check of the note has run before the assertions.
        QCoreApplication::sendPostedEvents(d.get());
        EXPECT_TRUE(boxy.isEmpty());
        EXPECT_FALSE(gPoznamkaKontrolovat);
    }
    {
        const auto d = hlavicka(zapis(dir, sPoznamkou));
        d->show();
        QCoreApplication::sendPostedEvents(d.get());
        // Looks for the one text and not for an empty list, because this part is about the warning
        // alone.
        EXPECT_FALSE(boxy.contains(QStringLiteral("Prosím, zkontrolujte Poznámku k hlášení.")));
    }
    gPoznamkaKontrolovat = true;
    {
        const auto d = hlavicka(zapis(dir, sPoznamkou));
        d->show();
        QCoreApplication::sendPostedEvents(d.get());
        // Comparing the whole list also proves that the warning comes once and that no other box
        // joins it.
        EXPECT_EQ(boxy, QStringList{QStringLiteral("Prosím, zkontrolujte Poznámku k hlášení.")});
    }
}

// SetReadOnly locks the data but must leave the three buttons working. Each way of leaving the
// dialog is tried on a dialog of its own and has its own result.
TEST_F(Hlavicka, ReadOnlyDialogKeepsItsButtons) {
    const QString f = zapis(dir, {});
    // The member vysledek is what exec() returns. Escape has to count as Close, and the button for
    // corrections has a code of its own, so a caller can tell it from both the others.
    struct {
        std::function<void(TfrmXmlHlavicka2012_prod*)> stisk;
        int vysledek;
    } pripady[] = {
        {[](TfrmXmlHlavicka2012_prod* d) { d->btnClose->click(); }, QDialog::Rejected},
        {[](TfrmXmlHlavicka2012_prod* d) { d->btnPokracovat->click(); }, QDialog::Accepted},
        {[](TfrmXmlHlavicka2012_prod* d) { d->btnOpravit->click(); }, TfrmXmlHlavicka2012_prod::mrRetry},
        {[](TfrmXmlHlavicka2012_prod* d) { QTest::keyClick(d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const auto& p : pripady) {
        const auto d = hlavicka(f);
        d->SetReadOnly();
        // A newly filled dialog has this button hidden, so it is shown here to be tested with the
        // others.
        d->btnOpravit->setVisible(true);
        // findChildren goes down through all levels, so an edit added to the dialog later is
        // checked without a change here.
        for (TAEdit* e : d->findChildren<TAEdit*>()) EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        EXPECT_FALSE(d->cmbTypSubjektu->isEnabled());
        EXPECT_TRUE(d->btnClose->isEnabled() && d->btnPokracovat->isEnabled() && d->btnOpravit->isEnabled());
        // The unique_ptr is const and cannot be copied into the lambda. A plain pointer is enough,
        // since exec() returns before the dialog is destroyed at the end of the round.
        auto* dd = d.get();
        // Has to be queued before exec(), which blocks. The press then comes from inside its event
        // loop, as a user's would, and ends it.
        QTimer::singleShot(0, [&p, dd] { p.stisk(dd); });
        EXPECT_EQ(d->exec(), p.vysledek);
    }
}

// With a handler set, the OK button asks it, Cancel passes without asking, and any other result is
// refused without asking. The counter shows who asked: it is 1 after the first OK and still 1
// after the other two buttons.
TEST_F(Hlavicka, OnValidateDecidesOnlyAnOkClose) {
    const auto d = hlavicka(zapis(dir, {}));
    int dotazu = 0;
    bool povolit = false;
    // The handler answers through its second argument. It reads povolit at the time of the call,
    // so the test can change its mind later.
    d->SetOnValidate([&](QObject*, bool& muze) {
        ++dotazu;
        muze = povolit;
    });
    d->show();
    d->btnPokracovat->click();
    EXPECT_TRUE(d->isVisible()) << "refused by OnValidate";
    d->btnOpravit->setVisible(true);
    d->btnOpravit->click();
    EXPECT_TRUE(d->isVisible()) << "another result is refused while OnValidate is assigned";
    EXPECT_EQ(dotazu, 1);
    d->btnClose->click();
    EXPECT_FALSE(d->isVisible()) << "Cancel is always allowed";
    EXPECT_EQ(dotazu, 1);
    povolit = true;
    // Cancel closed the dialog, so it is shown again; the handler is kept and now allows the
    // close.
    d->show();
    d->btnPokracovat->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

// When the establishment is the seat, the seat address is a copy of the establishment's: its
// fields are locked, and leaving an establishment field refreshes them.
TEST_F(Hlavicka, EstablishmentThatIsTheSeatLocksAndFeedsTheSeatAddress) {
    const auto d = hlavicka(zapis(dir, {}));
    d->SetOhlasovatelJeSidlo(true);
    d->show();
    EXPECT_TRUE(d->edtSidloUlice->isReadOnly());
    EXPECT_TRUE(d->edtSidloZuj->isReadOnly());
    EXPECT_FALSE(d->edtProvozovnaUlice->isReadOnly());
    // Setting the text alone does not copy anything over; the copy is made when a field loses the
    // focus.
    d->edtProvozovnaUlice->setText(QStringLiteral("Nová"));
    d->edtProvozovnaPsc->setText(QStringLiteral("39601"));
    QFocusEvent ven(QEvent::FocusOut);
    // The event is sent directly to the field, so the test does not depend on the window really
    // having the focus. It goes to the postcode, yet the street set before is copied too, which
    // shows that the whole address goes at once.
    QCoreApplication::sendEvent(d->edtProvozovnaPsc, &ven);
    EXPECT_EQ(d->edtSidloUlice->text(), QStringLiteral("Nová"));
    EXPECT_EQ(d->edtSidloPsc->text(), QStringLiteral("39601"));
    // This town was not changed by the test. The seat had Praha and takes Lhota, as the copy does
    // not look at which field was edited.
    EXPECT_EQ(d->edtSidloObec->text(), QStringLiteral("Lhota"));
    EXPECT_EQ(d->edtSidloCo->text(), QString()) << "the establishment's empty number is copied too";

    // Not the seat: the seat keeps its own address.
    const auto e = hlavicka(zapis(dir, {}));
    e->show();
    e->edtProvozovnaUlice->setText(QStringLiteral("Jiná"));
    // The event from above can be used again, because sendEvent() does not take ownership of it.
    QCoreApplication::sendEvent(e->edtProvozovnaUlice, &ven);
    EXPECT_EQ(e->edtSidloUlice->text(), QStringLiteral("Dlouhá"));
    EXPECT_FALSE(e->edtSidloUlice->isReadOnly());
}

// Checks the places where the focus passes from one group to the next. The order inside the groups
// is left open.
TEST_F(Hlavicka, TabOrderFollowsTheGroups) {
    const auto d = hlavicka(zapis(dir, {}));
    const struct {
        QWidget *z, *na;
    } kroky[] = {
        {d->edtVerze, d->edtOrpKod},
        {d->edtPoznamka, d->cmbTypSubjektu},
        {d->edtNazevProvozovny, d->edtJmeno},
        {d->edtEmail, d->edtSidloUlice},
        {d->edtSidloZuj, d->edtProvozovnaUlice},
        {d->edtProvozovnaZuj, d->btnClose},
        {d->btnClose, d->btnPokracovat},
    };
    // The next control of the dialog in the chain (the inner parts of a control skipped).
    const auto dalsi = [](QWidget* w) {
        // Compound controls put parts without an object name into the focus chain, and these are
        // passed over. The chain is a ring, so the comparison with w ends the search if no other
        // named control exists; w itself is then returned and the check fails.
        QWidget* n = w->nextInFocusChain();
        while (n != w && n->objectName().isEmpty()) n = n->nextInFocusChain();
        return n;
    };
    for (const auto& k : kroky)
        EXPECT_EQ(dalsi(k.z), k.na) << k.z->objectName().toStdString() << " -> "
                                    << dalsi(k.z)->objectName().toStdString();
}

// The function is static and needs no dialog. It knows codes of both kinds, the root elements such
// as F_ODP_PROD and the names built from annex, decree and year such as ODP-08-352-2005.
TEST(HlavickaPopis, DescriptionsOfFormCodes) {
    EXPECT_EQ(TfrmXmlHlavicka2012::GetPopisHlaseni(QStringLiteral("F_ODP_PROD")),
              QStringLiteral("Roční hlášení o produkci a nakládání s odpady dle přílohy 20 vyhlášky 383/2001 Sb."));
    EXPECT_EQ(TfrmXmlHlavicka2012::GetPopisHlaseni(QStringLiteral("ODP-08-352-2005")),
              QStringLiteral("Roční hlášení o produkci a nakládání s elektroodpady dle přílohy 8 vyhlášky 352/2005 Sb."));
    EXPECT_EQ(TfrmXmlHlavicka2012::GetPopisHlaseni(QStringLiteral("ODP-24-383-2001")),
              QStringLiteral("Popis skladu dle přílohy 24 vyhlášky 383/2001 Sb."));
    EXPECT_EQ(TfrmXmlHlavicka2012::GetPopisHlaseni(QStringLiteral("F_ODP_DO")),
              QStringLiteral("Popis dopravců dle přílohy 27 vyhlášky 383/2001 Sb."));
    // A code without a description gives an empty text, not an error, so a caller can ask for any
    // form.
    EXPECT_TRUE(TfrmXmlHlavicka2012::GetPopisHlaseni(QStringLiteral("F_ODP_KOMPOST")).isEmpty());
}

// This dialog has the seat in a single line instead of separate fields. It is built without a
// report, as the locking depends on the flag and not on the data.
TEST(HlavickaZar, OneSeatLineLockedForAnEstablishmentThatIsTheSeat) {
    TfrmXmlHlavicka2012_zar d;
    d.SetOhlasovatelJeSidlo(true);
    d.show();
    EXPECT_TRUE(d.edtSidloAdresa->isReadOnly());
    EXPECT_FALSE(d.edtProvozovnaUlice->isReadOnly());
}

// Three ways through the preview: confirmed for the right year gives true, Storno gives false
// without a word, and confirmed for another year gives false after a question.
TEST_F(Hlavicka, PreviewBeforeImport) {
    const QString f = zapis(dir, {});
    // Confirmed for the report's year: may be imported.
    priZobrazeni([](TfrmXmlHlavicka2012* d) {
        // The same dialog serves the import and the export. These button texts and the locked
        // fields are what the import sets on it.
        EXPECT_EQ(d->btnPokracovat->text(), QStringLiteral("Import"));
        EXPECT_EQ(d->btnClose->text(), QStringLiteral("Storno"));
        EXPECT_TRUE(d->edtPoznamka->isReadOnly());
        EXPECT_TRUE(d->edtJmeno->isReadOnly());
        d->btnPokracovat->click();
    });
    // The period passed in equals the rok of the report, 2024, so pressing Import is enough.
    EXPECT_TRUE(TDS2012::ZobrazXmlHlavicku(f, 2024));
    EXPECT_TRUE(boxy.isEmpty());

    // "Storno".
    priZobrazeni([](TfrmXmlHlavicka2012* d) { d->btnClose->click(); });
    EXPECT_FALSE(TDS2012::ZobrazXmlHlavicku(f, 2024));
    EXPECT_TRUE(boxy.isEmpty());

    // Another period: the reader is offered (No here).
    priZobrazeni([](TfrmXmlHlavicka2012* d) { d->btnPokracovat->click(); });
    // Report 2024 against period 2022. The dialog still opens and the years are compared after it
    // is confirmed; the hook answers No, so the reader is not started and the result is false.
    EXPECT_FALSE(TDS2012::ZobrazXmlHlavicku(f, 2022));
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].endsWith(QStringLiteral("!\r\nChcete hlášení alespoň zobrazit čtečkou hlášení?")));
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Import tohoto formátu není podporován!")));
}

// No action is prepared for a dialog in this test: both files have to be turned down before one
// opens.
TEST_F(Hlavicka, PreviewOfFilesThatCannotBeRead) {
    // Not a report of a class: no dialog, no box.
    const QString cizi = dir.filePath(QStringLiteral("cizi.xml"));
    {
        QFile f(cizi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Well-formed XML with an unknown root, so this is not an error of reading and the refusal
        // is silent.
        f.write("<F_ODP_NEZNAME version=\"2024\"/>");
    }
    EXPECT_FALSE(TDS2012::ZobrazXmlHlavicku(cizi, 2024));
    EXPECT_TRUE(boxy.isEmpty());

    // Not well-formed: the warning with the parser's message.
    const QString rozbity = dir.filePath(QStringLiteral("rozbity.xml"));
    {
        QFile f(rozbity);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Neither element is closed, which makes the parser fail and not the search for a form.
        f.write("<F_ODP_PROD version=\"2024\"><sekce1>");
    }
    EXPECT_FALSE(TDS2012::ZobrazXmlHlavicku(rozbity, 2024));
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Během načítání hlášení nastala chyba!\r\n\r\n")));
    // A text longer than its fixed beginning shows that the parser's message was added, without
    // tying the test to the wording of the Qt version.
    EXPECT_GT(boxy[0].size(), QStringLiteral("Během načítání hlášení nastala chyba!\r\n\r\n").size());
}

// A report without its identification section is refused before the dialog opens, with
// the one warning that says so (production and landfill forms; each fills its own dialog).
TEST_F(Hlavicka, AReportWithoutItsIdentificationSectionIsRefusedBeforeTheDialog) {
    // The year always suits the version in the file, so the missing section is the one thing left
    // to refuse the report for.
    const struct {
        const char* nazev;
        const char* obsah;
        qint16 rok;
    } kPripady[] = {
        {"prod.xml",
         "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200301</kod>"
         "</katalogoveCisloOdpadu></odpadSeq></sekce2></F_ODP_PROD>",
         2024},
        {"skl.xml", "<F_ODP_SKL version=\"2013\" revision=\"2\"><sekce2/></F_ODP_SKL>", 2013},
        {"zar.xml", "<F_ODP_ZAR version=\"2013\" revision=\"2\"><sekce2/></F_ODP_ZAR>", 2013},
    };
    for (const auto& c : kPripady) {
        SCOPED_TRACE(c.nazev);
        boxy.clear();
        const QString f = dir.filePath(QString::fromLatin1(c.nazev));
        {
            QFile s(f);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
            s.write(c.obsah);
        }
        // A dialog that opened all the same is closed and counted.
        int dialogy = 0;
        // priZobrazeni would not do here, as it fails when no dialog comes. This timer looks
        // repeatedly while the call runs, and closes a dialog that should not be there so that the
        // test cannot hang.
        QTimer hlidka;
        hlidka.setInterval(10);
        QObject::connect(&hlidka, &QTimer::timeout, [&dialogy] {
            if (auto* d = dynamic_cast<TfrmXmlHlavicka2012*>(QApplication::activeModalWidget())) {
                ++dialogy;
                d->reject();
            }
        });
        hlidka.start();
        EXPECT_FALSE(TDS2012::ZobrazXmlHlavicku(f, c.rok));
        hlidka.stop();
        EXPECT_EQ(dialogy, 0);
        EXPECT_EQ(boxy.size(), 1) << boxy.join(QStringLiteral(" | ")).toStdString();
        // value(0) gives an empty text when the list is empty, so a missing box shows as a failed
        // comparison and not as a crash.
        EXPECT_EQ(boxy.value(0).toStdString(), "Během načítání hlášení nastala chyba!\r\n\r\n"
                                               "Hlášení neobsahuje identifikační část (sekce1)!");
    }
}

// After an export the dialog also hands data back. Its result is false for the button that returns
// to the corrections and true otherwise, even for Escape.
TEST_F(Hlavicka, InformationAfterExport) {
    TZprava z;
    z.poznamka = QStringLiteral("Bez změn");
    // The report has a note, and with the flag set its warning would end up in boxy, which must be
    // empty at the end.
    gPoznamkaKontrolovat = false;
    TDS2012_prod ds(zapis(dir, z), nullptr, QString(), nullptr);
    ASSERT_TRUE(ds.Import2Object());

    priZobrazeni([](TfrmXmlHlavicka2012* d) {
        auto* p = dynamic_cast<TfrmXmlHlavicka2012_prod*>(d);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Informace o vytvořeném hlášení"));
        // The dialog is on the screen at this point, so isVisible() is right here, unlike in the
        // test of the fields.
        EXPECT_FALSE(d->btnClose->isVisible());
        EXPECT_TRUE(p->btnOpravit->isVisible());
        EXPECT_EQ(d->btnPokracovat->text(), QStringLiteral("Pokračovat"));
        EXPECT_EQ(d->btnPokracovat->width(), p->btnOpravit->width());
        d->btnPokracovat->click();
    });
    THlaseniVyplnil v;
    // Given an old value to prove that the structure is filled completely: the report has no fax,
    // and the text must be gone afterwards.
    v.Fax = QStringLiteral("stary");
    EXPECT_TRUE(ds.ZobrazXmlHlavicku(v));
    // Returned as a number, so the zeros that the dialog shows in 00004711 are not there.
    EXPECT_EQ(v._OhlasovatelIco, 4711);
    EXPECT_EQ(v.Jmeno, QStringLiteral("Jan"));
    EXPECT_EQ(v.Prijmeni, QStringLiteral("Novák"));
    EXPECT_EQ(v.Tel, QStringLiteral("123456789"));
    EXPECT_EQ(v.TelPred, QStringLiteral("+420"));
    EXPECT_EQ(v.Email, QStringLiteral("jan@firma.cz"));
    EXPECT_EQ(v.Poznamka, QStringLiteral("Bez změn"));
    EXPECT_TRUE(v.Fax.isEmpty());

    // "Upravit údaje o hlášení" sends the user back; Escape goes on.
    priZobrazeni([](TfrmXmlHlavicka2012* d) { dynamic_cast<TfrmXmlHlavicka2012_prod*>(d)->btnOpravit->click(); });
    EXPECT_FALSE(ds.ZobrazXmlHlavicku());
    priZobrazeni([](TfrmXmlHlavicka2012* d) { QTest::keyClick(d, Qt::Key_Escape); });
    // Escape gives the dialog the result Rejected, which the preview before an import treats as
    // Storno. Here the report already exists, so leaving the dialog means going on.
    EXPECT_TRUE(ds.ZobrazXmlHlavicku());
    EXPECT_TRUE(boxy.isEmpty());
}

// The year of the data set chooses the edition of the standard, and the two need not be equal:
// 2024 is written in the edition 2022, revision 1.
TEST_F(Hlavicka, DocumentHeadOfAnExport) {
    gRokDS = 2024;
    // No file is read for an export, so the path is empty and the head is written into a document
    // made by the test.
    TDS2012_prod ds(QString(), nullptr, QString(), nullptr);
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("F_ODP_PROD")));
    // TDSXml wraps the element and does not copy it, as QDomElement refers to shared data. What is
    // written through it is in doc, and it can be read back through the same object.
    const TDSXml root(doc.documentElement());
    ds.p_ZapisHlavickuDokumentu(root, QStringLiteral("F_ODP_PROD"));
    EXPECT_EQ(root.Atribut(QStringLiteral("version")), QStringLiteral("2022"));
    EXPECT_EQ(root.Atribut(QStringLiteral("revision")), QStringLiteral("1"));
    // Built from the code of the form, the version and the revision, so it has to change together
    // with the two attributes above.
    EXPECT_EQ(root.Atribut(QStringLiteral("xsi:noNamespaceSchemaLocation")), QStringLiteral("F_ODP_PROD_2022_1.xsd"));
    EXPECT_EQ(root.Atribut(QStringLiteral("xmlns:xsi")), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    EXPECT_EQ(root.Text(QStringLiteral("meta-info/user-agent")), QStringLiteral("Tolmark"));
    EXPECT_EQ(root.Text(QStringLiteral("meta-info/user-agent-version")), QStringLiteral("8.x"));
    EXPECT_EQ(root.Text(QStringLiteral("meta-info/custom-data")),
              QStringLiteral("Tolmark s.r.o. - datový standard F_ODP_PROD_2022_1"));
}

}  // namespace

// Calls the offer of the reader directly, once refused and once accepted. The question is the same
// both times, and the reader's error appears after Yes.
TEST_F(Hlavicka, AReportThatCannotBeImportedIsOfferedToTheReader) {
    // On Unix, Qt takes its directory for temporary files from TMPDIR. Files made there during the
    // test go into the test's own directory and are removed with it.
    nerta::testing::EnvGuard env("TMPDIR", QFile::encodeName(dir.path()));
    const QString soubor = dir.filePath(QStringLiteral("hlaseni.xml"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Well-formed and with a year, but with nothing else in it; the year is what the reader's
        // answer is made from.
        f.write("<F_ODP_PROD version=\"2024\"><sekce1><rok>2024</rok></sekce1></F_ODP_PROD>");
    }
    const QString otazka = QStringLiteral(
        "Import tohoto formátu není podporován! Ověřte typ importovaného souboru a nastavené období!\r\n"
        "Chcete hlášení alespoň zobrazit čtečkou hlášení?");
    // No: only the question.
    odpoved = RIdiro::IDNO;
    TDS2012::StareHlaseniZobrazitCteckou(soubor);
    EXPECT_EQ(boxy, QStringList{otazka});
    // Yes: the reader takes the file; with no print form of that edition installed here it
    // answers with its own text for the edition.
    boxy.clear();
    // The hook installed by SetUp reads this member for each box, so it need not be installed
    // again.
    odpoved = RIdiro::IDYES;
    QString chyba;
    // The reader reports an unknown edition by an exception. Its text is kept and compared after
    // the environment is restored.
    try {
        TDS2012::StareHlaseniZobrazitCteckou(soubor);
    } catch (const std::exception& e) {
        chyba = DAerror::DA_ExceptionMessage(e);
    }
    // Restored before the checks, so the rest of the run has its usual directory whatever they
    // find.
    env.restore();
    EXPECT_EQ(boxy.value(0), otazka);
    // The text is searched for inside the message, so the reader may add something around it.
    EXPECT_TRUE(chyba.contains(QStringLiteral("Tento typ hlášení za rok 2024 nelze zobrazit."))) << chyba.toStdString();
}
