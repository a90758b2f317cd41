// The identity-document list and edit windows of the subject card, and the card's
// remaining actions (help, web, e-mail, map, certificate, propagation, ORP activity).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUrlQuery>

#include "ADBEdit.h"
#include "ADateEdit.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "SubjektKartaTestUtil.h"
#include "fDASubUSezDoklEdit.h"
#include "fDASubUSezDokladu.h"

using subtest::Boxes;
using subtest::karta;

namespace {

// A citizen (1) in the warehouse program with a default passport and a second document,
// and another citizen (2) holding the same identity card as the test adds.
struct Obcan {
    // Declared as a member, so the database lives as long as the fixture. The tests declare the
    // fixture before the card, and locals are destroyed in reverse order, so the card goes first.
    subtest::Db d;
    Obcan() {
        // The default document A1 is stored twice, in the subject row and in its document row, so
        // the card and the list start in agreement. R7 is active but not default. The document of
        // subject 2 is stored without spaces because a test types the same number with them.
        d.t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, TYPSUB, KOD_PRO, JMENO, PRIJMENI, NAZEV1, OBCANKA, PRUKAZTYP, OBEC, "
            "NUTS5) VALUES (1, 1, 'O', '0', 'Jan', 'Malý', 'Malý Jan', 'A1', 'Cestovní pas', 'Brno', '582786');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, TYPSUB, KOD_PRO, NAZEV1) VALUES (2, 2, 'O', '0', 'Velký Petr');"
            "INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI) VALUES (1, 'A1', "
            "'Cestovní pas', 1, 1);"
            "INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI, PLATNOSTDO) VALUES (1, 'R7', "
            "'Řidičský průkaz', 1, 0, '2099-12-31');"
            "INSERT INTO SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI) VALUES (2, '555666777', "
            "'Občanský průkaz', 1, 1)"));
    }
    // Both hooks are static and hold lambdas that capture locals of the test by reference.
    // Clearing them here also covers a test that a failed ASSERT leaves early, so no later test
    // can call into a dead stack frame.
    ~Obcan() {
        TfrmSubjektSezDokladu::OnExecModal = nullptr;
        TfrmSubjektSezDoklEdit::OnExecModal = nullptr;
    }
    // Opens the card of subject 1 with both program parameters set to BRASA. The list button
    // depends on this: the same subject opened without them has it disabled.
    std::unique_ptr<TfrmDASubU> otevri() {
        return karta(d.db(), 1, [](TSubParam& p) {
            p.pProg = QStringLiteral("BRASA");
            p.pKodProg = QStringLiteral("BRASA");
        });
    }
};

// Reads one column from top to bottom, so the result also fixes the row order. Each cell must hold
// an item, because item() gives null for a cell that was never filled. A grid without rows gives
// an empty list.
QStringList sloupec(const QTableWidget* pGrid, int pSloupec) {
    QStringList l;
    for (int r = 0; r < pGrid->rowCount(); ++r) l << pGrid->item(r, pSloupec)->text();
    return l;
}

// Reads the list window from inside its modal hook and checks the results after the click has
// returned. Closing the list without a change must leave the card unmodified.
TEST(DokladySubjektu, ListOpensOnTheDefaultAndOnlyForAStoredSubjectInTheWarehouse) {
    Boxes b;
    Obcan o;
    auto k = o.otevri();
    EXPECT_TRUE(k->btnSeznamPrukazu->isEnabled());
    auto jinde = karta(o.d.db(), 1);
    EXPECT_FALSE(jinde->btnSeznamPrukazu->isEnabled()) << "outside the warehouse program";
    QStringList cisla;
    QString aktualni;
    // Starts as true so that the later EXPECT_FALSE can pass only if the hook ran and found the
    // action disabled.
    bool nastavit = true;
    TfrmSubjektSezDokladu::OnExecModal = [&](TfrmSubjektSezDokladu& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Seznam dokladů"));
        cisla = sloupec(s.grdDoklady, 0);
        aktualni = s.p_AktualniRadek() ? s.p_AktualniRadek()->PRUKAZCISLO : QString();
        nastavit = s.aSetVychozi->isEnabled();
        return int(QDialog::Rejected);
    };
    k->btnSeznamPrukazuClick();
    EXPECT_EQ(cisla, (QStringList{QStringLiteral("A1"), QStringLiteral("R7")}));
    EXPECT_EQ(aktualni, QStringLiteral("A1"));
    EXPECT_FALSE(nastavit) << "the default cannot be made default";
    EXPECT_FALSE(k->fvModi) << "nothing changed";
    EXPECT_EQ(k->pSet->asString(QStringLiteral("OBCANKA")), QStringLiteral("A1"));
}

// Follows a new default through its three places: the list's grid, the card's data set with its
// type combo, and after the save the document table.
TEST(DokladySubjektu, MakingAnotherDocumentDefaultChangesTheCardAndTheSaveWritesIt) {
    Boxes b;
    Obcan o;
    auto k = o.otevri();
    TfrmSubjektSezDokladu::OnExecModal = [&](TfrmSubjektSezDokladu& s) {
        // Rows are counted from 1 here, so 2 is R7, the row with index 1 in the grid. Leaving the
        // default row is what enables the action.
        EXPECT_TRUE(s.p_NaRadek(2));
        EXPECT_TRUE(s.aSetVychozi->isEnabled());
        s.aSetVychozi->trigger();
        // Column 3 shows the default mark. Comparing the whole column proves both halves of the
        // change: A1 lost its mark and R7 gained it.
        EXPECT_EQ(sloupec(s.grdDoklady, 3), (QStringList{QString(), QString(QChar(0x2714))}));
        return int(QDialog::Accepted);
    };
    k->btnSeznamPrukazuClick();
    EXPECT_TRUE(k->fvModi);
    EXPECT_EQ(k->pSet->asString(QStringLiteral("OBCANKA")), QStringLiteral("R7"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("PRUKAZTYP")), QStringLiteral("Řidičský průkaz"));
    EXPECT_EQ(k->boxTypPrukazu->currentText(), QStringLiteral("Řidičský průkaz"));
    // Closing with Accepted runs the save. The collected message texts are printed on failure,
    // since a refused save would otherwise give no reason.
    ASSERT_TRUE(k->FormCloseQuery(QDialog::Accepted)) << b.texts.join(QLatin1Char('|')).toStdString();
    // The inner query sorts by ID to make the concatenated text predictable. A1 was inserted
    // first, so the expected text is A1 with 0 followed by R7 with 1.
    EXPECT_EQ(o.d.t.scalar(QStringLiteral("SELECT LIST(PRUKAZCISLO || ':' || VYCHOZI, ',') FROM (SELECT PRUKAZCISLO, "
                                          "VYCHOZI FROM SUBJEKT_DOKLADY WHERE ID_SUB = 1 ORDER BY ID)")),
              QStringLiteral("A1:0,R7:1"));
}

TEST(DokladySubjektu, DeletingTheOnlyActiveDefaultEmptiesTheCardsDocument) {
    Boxes b;
    Obcan o;
    auto k = o.otevri();
    // A row count is never negative, so -1 would show that the hook was not called.
    int zbylo = -1;
    TfrmSubjektSezDokladu::OnExecModal = [&](TfrmSubjektSezDokladu& s) {
        s.aDeleteExecute();
        zbylo = s.grdDoklady->rowCount();
        // The list is left with Rejected, yet the card below is modified. A deletion therefore
        // reaches the card even when the list is not confirmed.
        return int(QDialog::Rejected);
    };
    k->btnSeznamPrukazuClick();
    EXPECT_TRUE(b.any(QStringLiteral("Opravdu si přejete smazat aktuální záznam?")));
    EXPECT_EQ(zbylo, 1) << "the deleted row leaves the list";
    EXPECT_TRUE(k->fvModi);
    // R7 is still in the list and active, but it is not promoted to default. The card's number and
    // type become null and the type combo has no selection.
    EXPECT_TRUE(k->pSet->isNull(QStringLiteral("OBCANKA")));
    EXPECT_TRUE(k->pSet->isNull(QStringLiteral("PRUKAZTYP")));
    EXPECT_EQ(k->boxTypPrukazu->currentIndex(), -1);
}

// Enters all cases in a single opening of the list window, one edit window for each, and then
// deletes the one document that was accepted. The save must leave the table with the two original
// documents.
TEST(DokladySubjektu, AddedDocumentIsCheckedAndADeletedNewOneIsNeverStored) {
    Obcan o;
    auto k = o.otevri();
    // One entry typed into the edit window. A null typ leaves the type combo unselected, a default
    // QDate means no date, and zprava is only the beginning of the expected message.
    struct Pripad {
        const char* cislo;
        const char* typ;
        QDate od, doo;
        const char* zprava;  // empty: accepted
    };
    const QDate dnes = QDate::currentDate();
    // A number of one space counts as missing. The number with spaces matches the stored 555666777
    // of the other subject. An end two days ago with a start today breaks both date rules, and the
    // message shows that the comparison with the start comes first. Without a start, yesterday is
    // refused and today is accepted, so the last valid day may be today itself.
    const Pripad pripady[] = {
        {" ", "Cestovní pas", {}, {}, "Zadejte číslo průkazu!"},
        {"N1", nullptr, {}, {}, "Vyberte typ zadaného průkazu."},
        {"A1", "Cestovní pas", {}, {}, "Tento doklad je v evidenci u tohoto subjektu již uložený."},
        {"555 666 777", "Občanský průkaz", {}, {}, "V databázi byl nalezen subjekt Velký Petr"},
        {"N1", "Cestovní pas", dnes, dnes.addDays(-2), "Datum 'Platnost do' nesmí být menší než 'Platnost od'!"},
        {"N1", "Cestovní pas", {}, dnes.addDays(-1), "Datum 'Platnost do' nesmí být menší než dnes!"},
        {"N1", "Cestovní pas", {}, dnes, ""},
    };
    Boxes b;
    b.defaultAnswer = RIdiro::IDOK;
    QStringList vysledky;
    TfrmSubjektSezDokladu::OnExecModal = [&](TfrmSubjektSezDokladu& s) {
        for (const Pripad& p : pripady) {
            // Set anew in each pass because it captures the current case by reference. It has to
            // be in place before the action is triggered, since the edit window opens inside that
            // call.
            TfrmSubjektSezDoklEdit::OnExecModal = [&](TfrmSubjektSezDoklEdit& e) {
                EXPECT_EQ(e.edtPrijmeni->text(), QStringLiteral("Malý"));
                EXPECT_TRUE(e.cbAktivni->isChecked()) << "a new document is active";
                e.edtObcanka->setText(QString::fromUtf8(p.cislo));
                e.boxTypPrukazu->setCurrentIndex(p.typ ? e.boxTypPrukazu->findText(QString::fromUtf8(p.typ)) : -1);
                e.datOd->SetDate(p.od);
                e.datDo->SetDate(p.doo);
                // Drops the messages of earlier cases, so that the first text after the click
                // belongs to this case.
                b.texts.clear();
                const bool ok = e.btnOKClick();
                vysledky << (ok ? QString() : b.texts.value(0));
                // Passes on the dialog's own result instead of a fixed code, so what the list does
                // next follows from what the OK click did.
                return e.result();
            };
            s.aNew->trigger();
        }
        // The new document is deleted again before the save.
        EXPECT_TRUE(s.p_AktualniRadek() && s.p_AktualniRadek()->PRUKAZCISLO == QStringLiteral("N1"));
        // The default answer in this test is IDOK, which is not a yes, so the delete question
        // needs its own answer.
        b.answer(QStringLiteral("Opravdu si přejete smazat aktuální záznam?"), RIdiro::IDYES);
        s.aDeleteExecute();
        return int(QDialog::Accepted);
    };
    k->btnSeznamPrukazuClick();
    // Guards the indexing below: a window that did not open would leave fewer results than cases.
    ASSERT_EQ(vysledky.size(), int(std::size(pripady)));
    for (int i = 0; i < vysledky.size(); ++i)
        EXPECT_TRUE(*pripady[i].zprava == 0 ? vysledky[i].isEmpty()
                                            : vysledky[i].startsWith(QString::fromUtf8(pripady[i].zprava)))
            << i << ": " << vysledky[i].toStdString();
    b.defaultAnswer = RIdiro::IDYES;
    ASSERT_TRUE(k->FormCloseQuery(QDialog::Accepted)) << b.texts.join(QLatin1Char('|')).toStdString();
    // The two rows of the fixture remain. The next check is separate and covers every subject: N1
    // must not be left behind even as an inactive row.
    EXPECT_EQ(o.d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT_DOKLADY WHERE ID_SUB = 1")), 2);
    EXPECT_EQ(o.d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT_DOKLADY WHERE PRUKAZCISLO = 'N1'")), 0);
}

// Edits R7 through the second window and checks the rows held in memory, before any save. Setting
// one default must clear the other, though A1 itself was never opened.
TEST(DokladySubjektu, EditedDocumentMadeDefaultIsTheOnlyDefault) {
    Boxes b;
    Obcan o;
    auto k = o.otevri();
    TfrmSubjektSezDokladu::OnExecModal = [&](TfrmSubjektSezDokladu& s) {
        s.p_NaRadek(2);
        TfrmSubjektSezDoklEdit::OnExecModal = [&](TfrmSubjektSezDoklEdit& e) {
            EXPECT_EQ(e.edtObcanka->text(), QStringLiteral("R7"));
            EXPECT_EQ(e.boxTypPrukazu->currentText(), QStringLiteral("Řidičský průkaz"));
            EXPECT_EQ(e.datDo->Date(), QDate(2099, 12, 31));
            // The two ticks contradict each other on purpose: default is set while active is
            // cleared. The row must come back with both set, so default wins.
            e.cbVychozi->setChecked(true);
            e.cbAktivni->setChecked(false);
            EXPECT_TRUE(e.btnOKClick());
            return e.result();
        };
        s.aEdit->trigger();
        return int(QDialog::Accepted);
    };
    k->btnSeznamPrukazuClick();
    const auto& t = *k->fvDoklady;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FALSE(t[0].VYCHOZI);
    // A1 is marked as changed only because it lost its default flag.
    EXPECT_TRUE(t[0].ZMENA);
    EXPECT_TRUE(t[1].VYCHOZI);
    EXPECT_TRUE(t[1].AKTIVNI) << "a default document is active";
    EXPECT_EQ(t[1].INFO_ZMEN, QStringLiteral("editace"));
    EXPECT_EQ(k->pSet->asString(QStringLiteral("OBCANKA")), QStringLiteral("R7"));
}

// --- Remaining actions ------------------------------------------------------------

struct Adresy {
    QList<QUrl> urls;
    // The hook captures this, so the object has to stay where it was created while the hook is
    // set. Returning true reports the address as opened, and no browser starts.
    Adresy() {
        DAinet::DA_ShellOpenHook = [this](const QUrl& u) {
            urls << u;
            return true;
        };
    }
    // Removes the hook before the list it writes to is gone.
    ~Adresy() { DAinet::DA_ShellOpenHook = nullptr; }
};

// Clicks the three actions on one card, so the address list grows step by step: none, then the web
// page, then the map. Values are put straight into the card's data set and need no save.
TEST(SubjektKartaAkce, WebMapAndInvalidMail) {
    Boxes b;
    b.defaultAnswer = RIdiro::IDOK;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    Adresy a;
    auto k = karta(d.db(), 1);
    k->btnWebClick();
    EXPECT_TRUE(a.urls.isEmpty()) << "an empty web address opens nothing";
    k->pSet->setValue(QStringLiteral("WEB"), QStringLiteral("https://www.example.cz/"));
    k->btnWebClick();
    ASSERT_EQ(a.urls.size(), 1);
    EXPECT_EQ(a.urls[0].toString(), QStringLiteral("https://www.example.cz/"));
    k->pSet->setValue(QStringLiteral("ULICE"), QStringLiteral("Hlavní 1"));
    k->pSet->setValue(QStringLiteral("PSC"), QStringLiteral("60200"));
    k->btnShowMapClick(false);
    ASSERT_EQ(a.urls.size(), 2);
    // The town comes from the stored firm, while street and postcode were set above. The query
    // value is decoded fully, so it can be compared as plain text with its commas, spaces and
    // accents.
    EXPECT_EQ(QUrlQuery(a.urls[1]).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("Brno, Hlavní 1, 60200"));
    k->pSet->setValue(QStringLiteral("MAIL"), QStringLiteral("neplatna adresa"));
    k->btnMailClick();
    // Comparing the complete list also proves that the web and map clicks before it showed no
    // message.
    EXPECT_EQ(b.texts, QStringList{QStringLiteral("E-mail nemá platný formát")});
}

// Clicks help twice with the same path, first while the file is missing and then after it has been
// created. Only the second click may reach the handler.
TEST(SubjektKartaAkce, HelpOfTheWasteRecordsProgramIsTheCompiledFileAtItsTopic) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    const QString slozka = d.t.folder() + QStringLiteral("/napoveda");
    QDir().mkpath(slozka);
    QString soubor, tema;
    TfrmDASubU::HtmlHelpHandler = [&](const QString& s, const QString& t) {
        soubor = s;
        tema = t;
        return true;
    };
    auto k = karta(d.db(), 1, [&](TSubParam& p) {
        p.pProg = QStringLiteral("OLM");
        p.pPathHelp = slozka + QStringLiteral("/olm8.chm");
    });
    k->btnHelpClick();
    EXPECT_TRUE(soubor.isEmpty()) << "no help file anywhere: nothing happens";
    // An empty file is enough here, because the replaced handler only records the path and topic
    // it is given.
    QFile f(slozka + QStringLiteral("/olm8.chm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    k->btnHelpClick();
    TfrmDASubU::HtmlHelpHandler = nullptr;
    // Canonical paths are compared, so links or a different spelling of the folder do not matter.
    // An unset path cannot pass, as the created file has a canonical path that is not empty.
    EXPECT_EQ(QFileInfo(soubor).canonicalFilePath(), QFileInfo(f.fileName()).canonicalFilePath());
    EXPECT_EQ(tema, QStringLiteral("subjekty.htm"));
    EXPECT_TRUE(b.texts.isEmpty());
}

TEST(SubjektKartaAkce, CertificateFileGoesIntoTheDataBoxTab) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    auto k = karta(d.db(), 1);
    QString titulek, filtr;
    // Replaces the file dialog and returns a path that the test never creates. The card is
    // expected to take over the path text as it stands.
    TfrmDASubU::OtevritSouborHandler = [&](const QString& t, const QString& f) {
        titulek = t;
        filtr = f;
        return QStringLiteral("/certifikaty/schranka.cer");
    };
    k->btnDatSchrankyOpenClick();
    TfrmDASubU::OtevritSouborHandler = nullptr;
    EXPECT_EQ(titulek, QStringLiteral("Vyberte soubor certifikátu"));
    EXPECT_TRUE(filtr.contains(QStringLiteral("*.cer")));
    EXPECT_EQ(k->edtCertifikat->text(), QStringLiteral("/certifikaty/schranka.cer"));
    EXPECT_TRUE(k->fvModi);
}

// Subject 2 is an establishment of seat 1, and subject 3 is a different firm that must stay
// untouched. The action is refused first and then carried out on the same card.
TEST(SubjektKartaAkce, SeatSettingsOfElectronicInvoicingGoToItsEstablishments) {
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    d.firma(2, 12345679, QStringLiteral("1"), QStringLiteral("F"), 1);
    d.firma(3, 87654321, QStringLiteral("0"));
    auto k = karta(d.db(), 1, [](TSubParam& p) { p.pModulBrasaEF = true; });
    k->grpElFakturace->setChecked(true);
    k->chkElFakturacePDF->setChecked(true);
    k->edtElFakturaceAdresa->setText(QStringLiteral("faktury@example.cz"));
    {
        // The inner scope ends this box double before the next one is made, so its refusal and its
        // recorded text do not carry over.
        Boxes b;
        b.answer(QStringLiteral("Nastavené parametry elektronické fakturace"), RIdiro::IDNO);
        k->btnElFakturacePropisClick(false);
        EXPECT_EQ(b.texts.size(), 1);
        // Counts over all subjects, so after the refusal not even the seat has the typed address
        // stored.
        EXPECT_EQ(d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE EF_ADRESA IS NOT NULL")), 0);
    }
    Boxes b;
    k->btnElFakturacePropisClick(false);
    EXPECT_TRUE(b.any(QStringLiteral("Parametry byly úspěšně nastaveny.")));
    ASSERT_TRUE(k->FormCloseQuery(QDialog::Accepted)) << b.texts.join(QLatin1Char('|')).toStdString();
    // Each entry is subject, active flag, format and address. Seat 1 and establishment 2 carry the
    // same values, and firm 3 is missing because its address is still null.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT LIST(ID_SUB || ':' || EF_AKTIVNI || ':' || EF_FORMAT || ':' || EF_ADRESA, ',') "
                                        "FROM (SELECT * FROM SUBJEKT WHERE EF_ADRESA IS NOT NULL ORDER BY ID_SUB)")),
              QStringLiteral("1:1:1:faktury@example.cz,2:1:1:faktury@example.cz"));
}

// The return value of p_KlavesaEditu tells whether the key was used up by a lookup. Counters in
// replaced lookup forms show which one really opened.
TEST(SubjektKartaAkce, EnterInAnEmptyLookupEditOpensItsLookupButNotInTheState) {
    Boxes b;
    subtest::Db d;
    d.firma(1, 12345679, QStringLiteral("0"));
    auto k = karta(d.db(), 1);
    int psc = 0, stat = 0;
    auto& lovy = DAdbtlm::DA_LovForms();
    // This is a copy, while lovy refers to the shared registry. The copy is put back before the
    // counts are checked, because the replacements capture local counters.
    const auto puvodni = lovy;
    // Returning false stands for a lookup closed without a choice.
    lovy[QStringLiteral("TfrmPscL")] = [&](const DAdbtlm::TDALovRequest&, DAdbtlm::TDALovResult&) {
        ++psc;
        return false;
    };
    lovy[QStringLiteral("TfrmStatL")] = [&](const DAdbtlm::TDALovRequest&, DAdbtlm::TDALovResult&) {
        ++stat;
        return false;
    };
    k->edtPsc->clear();
    EXPECT_TRUE(k->p_KlavesaEditu(k->edtPsc, Qt::Key_Return));
    k->edtPsc->setText(QStringLiteral("60200"));
    EXPECT_FALSE(k->p_KlavesaEditu(k->edtPsc, Qt::Key_Return)) << "a filled edit moves on";
    k->edtStatKod->clear();
    // The state edit is empty too, yet Enter does not open its lookup. F9 on the next line does,
    // so stat must end at 1.
    EXPECT_FALSE(k->p_KlavesaEditu(k->edtStatKod, Qt::Key_Return));
    EXPECT_TRUE(k->p_KlavesaEditu(k->edtStatKod, Qt::Key_F9));
    lovy = puvodni;
    EXPECT_EQ(psc, 1);
    EXPECT_EQ(stat, 1);
}

}  // namespace
