// The subject card: preparation and checks of the save.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <tuple>

#include "ADBEdit.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DASubSluzby.h"
#include "DAdunsel.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fCisUcetSubU.h"
#include "fDAQuestYesNoChecked.h"
#include "fDASubUForm.h"
#include "fDASubUInterni.h"

using RIdiro::DA_BoxError;
using RIdiro::DA_BoxInfo;
using RIdiro::DA_BoxQuestYesNo;
using RIdiro::DA_BoxQuestYesNoWarn;
using RIdiro::DA_BoxWarn;
using RIdiro::IDNO;
using RIdiro::IDYES;

namespace {

// Reading and writing the fields of the row being saved, by name: the text, whether
// the field is NULL, a new value.
auto polaRadku(db::DataSet& s) {
    // The three lambdas hold a reference to the data set, so the tuple must not outlive it; the
    // checks unpack it at their start as txt, nul and set. The names go through fromLatin1, so
    // only plain field names fit here.
    return std::make_tuple([&s](const char* f) { return s.asString(QString::fromLatin1(f)); },
                           [&s](const char* f) { return s.isNull(QString::fromLatin1(f)); },
                           [&s](const char* f, const QVariant& v) { s.setValue(QString::fromLatin1(f), v); });
}

// An emptied field is written as NULL and not as an empty text, because the later checks ask
// isNull to find out whether a value is missing.
QVariant textNeboNull(const QString& pText) { return pText.isEmpty() ? QVariant() : QVariant(pText); }

// Upper case of the letters A to Z only; other characters stay as they are.
QString velkaAZ(const QString& pText) {
    // Works on a copy, so the caller's text is untouched. For example "ab1č" becomes "AB1č".
    QString s = pText;
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

}  // namespace

// Reads the radio buttons and not TYPSUB, so the answer follows what the card shows even before
// step 5 has written the type to the row.
bool TfrmDASubU::p_FirmaNeboObec() const { return btnFirma->isChecked() || btnObec->isChecked(); }

// Returning false lets a check end with a single return of this call. The page is changed before
// the box appears, so the user reads the warning with the field concerned already in view.
bool TfrmDASubU::p_KontrolaStop(const QString& pText, QWidget* pWidget, bool pAdresa) {
    if (pAdresa) p_NaStranuAdresa();
    DA_BoxWarn(pText);
    p_Fokus(pWidget);
    return false;
}

// The chain ends at the first group that returns false, and the groups after it don't run. What
// the earlier groups have written to the row by then is not taken back here. Answers that the
// writing needs later are collected in pU.
bool TfrmDASubU::p_Kontroly(TSubUlozeni& pU) {
    // In this order: each group may stop the save or ask, and the later groups rely on
    // what the earlier ones set in the row.
    return p_KontrolaDruhu(pU) && p_KontrolaPovinnych() && p_KontrolaIcoANazvu() && p_KontrolaIdentifikatoru() &&
           p_KontrolaNaceAPrukazu(pU) && p_KontrolaDuplicit(pU) && p_KontrolaUctuAElektronickychDokladu(pU) &&
           p_KontrolaNavazujicich(pU);
}

// The row prepared for its kind: the facility code, a changed seat, the operating unit,
// the type (taken from the seat for an establishment), the fields the kind does not have.
bool TfrmDASubU::p_KontrolaDruhu(TSubUlozeni& pU) {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);
    // Read once for the whole method. Step 6 may switch the card between firm and municipality,
    // but both count as true here, so the value stays right.
    const bool firmaObec = p_FirmaNeboObec();

    // 1.
    edtKodPro->setText(edtKodPro->text().trimmed());
    // The edit is a fallback only: its text goes to the row when the row has no facility code, and
    // a code already in the row wins.
    if (!edtKodPro->text().isEmpty() && txt("KOD_PRO").isEmpty()) set("KOD_PRO", edtKodPro->text());
    // Apostrophes are dropped from the code, for example 12'A becomes 12A. A code made of
    // apostrophes alone ends as NULL and is then caught as missing in step 27.
    if (txt("KOD_PRO").contains(QLatin1Char('\''))) set("KOD_PRO", textNeboNull(txt("KOD_PRO").remove(QLatin1Char('\''))));
    // 2.
    pU.vkladani = s.state() == db::DataSetState::Insert;
    // 3. Seat change.
    if (FIsOlm && FIsImport && !pU.vkladani && btnSid->isChecked() && !fvOldIc.isEmpty() &&
        !edtIco->text().isEmpty() && !RIdiro::DA_SameIco(edtIco->text(), fvOldIc)) {
        // Asked only for an existing seat of an import when both the old and the new IČO are
        // filled and differ. A first IČO entered into a row that had none is not a seat change.
        if (DA_BoxQuestYesNo(QStringLiteral("POZOR - provádíte změnu sídla!\r\n\r\npůvodní sídlo:\tIČO %1, %2\r\nnové "
                                            "sídlo:\tIČO %3, %4\r\n\r\nZměna bude provedena také u všech jeho "
                                            "provozoven, pokud nějaké v importu existují.\r\n\r\nPřejete si pokračovat?")
                                 .arg(fvOldIc, fvOldNazev, edtIco->text(), edtNazev1->text())) != IDYES)
            return false;
        // Set only after the user has agreed. The check itself touches no establishment; it just
        // passes the decision on to the writing.
        pU.sidloZmeneno = true;
    }
    // 4. Operating unit.
    if (!nul("ID_SUB")) {
        // A result above 0 means that the subject belongs to an operating unit; otherwise the
        // whole step is skipped.
        const qint64 g = SubSluzby::IdSkupinySubjektu(s.asInt64(QStringLiteral("ID_SUB")), pDb);
        if (g > 0) {
            SubSluzby::TProvozniCelekUdaje pc;
            SubSluzby::GetPc(g, pc, pDb);
            // The subject is tested with the IČO and NUTS5 now in the row, that is with the values
            // about to be saved. The question comes only when these no longer fit the unit.
            if (!SubSluzby::SubjektSplnujeNalezitostiPc(s.asInt64(QStringLiteral("ID_SUB")), pDb,
                                                        static_cast<qint32>(s.asInt64(QStringLiteral("ICO"))),
                                                        txt("NUTS5"), 0, QString())) {
                if (DA_BoxQuestYesNo(QStringLiteral("Pozor, subjekt je vázán na provozní celek (%1). Změna údajů (IČO "
                                                    "nebo ZÚJ u stavební činnosti) způsobí, že bude vazba na provozní "
                                                    "celek zrušena. Chcete pokračovat a provést změnu?")
                                         .arg(pc.NAZEV)) != IDYES)
                    return false;
                // The group is only remembered here. The value stays 0 when there is nothing to
                // leave, so 0 must not be used as a real group number.
                pU.opustitSkupinu = g;
            }
        }
    }
    // 5.
    set("TYPSUB", p_TypSub());
    // 6. Seat of an establishment.
    if (firmaObec && btnPro->isChecked()) {
        // The seat is the row with the same IČO and facility code '0'. An empty answer means that
        // no such row was found; the type then stays as chosen, and step 43 deals with an IČO not
        // yet in the table.
        const QString t = DIdedi::DA_SqlGetString(
            QStringLiteral("select TYPSUB from SUBJEKT where (ICO = :ICO) and (KOD_PRO = '0')"), pDb, QString(), nullptr,
            {{QStringLiteral("ICO"), s.asInt64(QStringLiteral("ICO"))}});
        if (!t.isEmpty()) {
            // An establishment takes over the type of its seat, so a seat of another kind, say a
            // foreign subject, can't be accepted.
            if (t != QLatin1String("F") && t != QLatin1String("M")) {
                DA_BoxError(QStringLiteral("Subjekt sídla musí být typu Firma|Obec."));
                p_Fokus(edtIco);
                return false;
            }
            // The seat wins over the user's choice. With F in the row and M at the seat, the row
            // gets M, the button for a municipality is checked and the user is told.
            if (t != txt("TYPSUB")) {
                set("TYPSUB", t);
                QString slovo;
                if (t == QLatin1String("M")) {
                    btnObec->setChecked(true);
                    slovo = QStringLiteral("Obec");
                } else {
                    btnFirma->setChecked(true);
                    slovo = QStringLiteral("Firmu");
                }
                // In Qt setChecked does not emit clicked, so the handler for a change of kind is
                // called directly to bring the card in line with the new type.
                btnClick();
                DA_BoxInfo(QStringLiteral("Typ subjektu byl nastaven podle sídla na ") + slovo + QLatin1Char('.'));
            }
        }
    }
    // 7.
    set("ZMENIL", textNeboNull(fvParam.pUserLogin));
    // 8. Clearing by kind.
    if (!firmaObec) set("ICO", QVariant());
    // The substitute identifier belongs to a firm without IČO only; a value left from an earlier
    // choice of kind would otherwise be saved with the row.
    if (!btnFirmaBezIc->isChecked()) set("IDENTBEZIC", QVariant());
    // Fixed values of the kinds. A foreign subject gets NUTS5 000000, so it passes step 9 without
    // the user filling in the unit, and a citizen gets facility code 0. Step 28 refuses 000000 for
    // a firm, municipality or citizen.
    if (btnZahranicni->isChecked()) {
        set("KOD_OKEC", QVariant());
        set("NUTS5", QStringLiteral("000000"));
    } else if (btnFirmaBezIc->isChecked()) {
        set("ICO", QVariant());
    } else if (btnObcan->isChecked()) {
        set("KOD_PRO", QStringLiteral("0"));
    } else if (btnObcaneObce->isChecked()) {
        set("KOD_OKEC", QVariant());
    }
    return true;
}

// What the kind requires: the territorial unit and the municipality, IČO, DIČ, the
// citizen's document, the identifier of a firm without IČO, the state.
bool TfrmDASubU::p_KontrolaPovinnych() {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);
    const bool firmaObec = p_FirmaNeboObec();

    // 9.
    if (nul("NUTS5"))
        return p_KontrolaStop(QStringLiteral("Vyplňte základní územní jednotku (NUTS5)!"), edtZujKod, true);
    // 10.
    if (!btnZahranicni->isChecked()) {
        // A missing municipality is first filled from the territorial unit. The field is tested
        // again afterwards, and the user is stopped only if the look-up has left it empty.
        if (nul("OBEC")) p_DoplnObecDleZuj(txt("NUTS5"));
        if (nul("OBEC")) return p_KontrolaStop(QStringLiteral("Vyplňte Obec!"), edtObec, true);
    }
    // 11.
    if (!btnZahranicni->isChecked() && txt("TYPSUB") != QLatin1String("O")) {
        // Both names are filled by the look-up and shown in the question, so that the user can see
        // which of the two entries is wrong.
        QString nazevZuj, nazevObce;
        // Compares the texts in the edits. A mismatch is only a question: after "yes" the row
        // keeps both values as they were entered. Foreign subjects and citizens are left out.
        if (!DAdbtlm::DA_NajdiZujPodleObce(p_DbCiselniky(), edtZujKod->text(), edtObec->text(), nazevZuj, nazevObce, true)) {
            if (DA_BoxQuestYesNo(QStringLiteral("Název obce neodpovídá zadané základní územní jednotce (NUTS5).\r\nNázev "
                                                "ZÚJ: ") +
                                 nazevZuj + QStringLiteral("\r\nNázev obce podle ZÚJ: ") + nazevObce +
                                 QStringLiteral("\r\n\r\nChcete opravdu záznam uložit?")) != IDYES) {
                p_Fokus(edtObec);
                return false;
            }
        }
    }
    // 12.
    if (firmaObec && nul("ICO")) return p_KontrolaStop(QStringLiteral("Vyplňte IČO!"), edtIco);
    // 13.
    if (fvParam.pDICNotNull && btnFirma->isChecked() && txt("DIC").isEmpty()) {
        // DIČ is compulsory only when the opening program asked for it, and then only for a firm,
        // not for a municipality. The box is an error and not a warning, which is why
        // p_KontrolaStop is not used.
        DA_BoxError(QStringLiteral("DIČ nesmí být prázdné!"));
        p_Fokus(edtDIC);
        return false;
    }
    // 14.
    if (btnObcaneObce->isChecked() && txt("NUTS5") == QLatin1String("000000"))
        return p_KontrolaStop(QStringLiteral("Subjektu typu 'Občané obce' nelze vyplnit ZÚJ 000000!"),
                              edtZujKod, true);
    // 15. Citizen.
    if (btnObcan->isChecked()) {
        // The state decides whether this message appears; step 28 tests the citizen's code again
        // without regard to the state.
        if (txt("NUTS5") == QLatin1String("000000") && nul("KOD_STAT"))
            return p_KontrolaStop(QStringLiteral("Subjektu typu 'Občan bez IČO' nelze vyplnit ZÚJ 000000!"),
                                  edtZujKod, true);
        if (!nul("OBCANKA")) {
            // The query runs in the transaction of the edited row. The subject's own ID_SUB is
            // passed as the one to leave out, otherwise an unchanged document would be reported as
            // a duplicate of itself.
            db::Query q(s.transaction());
            if (p_CheckDuplicitaDokladu(q, edtObcanka->text(), boxTypPrukazu->currentText(), true,
                                        s.asInt64(QStringLiteral("ID_SUB")), true, false, QString(),
                                        QStringLiteral("subjekt")) > 0) {
                p_Fokus(edtObcanka);
                return false;
            }
        }
        // Placed after the duplicate check, so a document that was refused does not reach the list
        // of documents.
        p_SynchronizujDoklady();
    }
    // 16. Firm without IČO.
    if (btnFirmaBezIc->isChecked()) {
        // This identifier stands in for the IČO, which step 8 has cleared for this kind, so the
        // row can't do without it.
        if (nul("IDENTBEZIC"))
            return p_KontrolaStop(QStringLiteral("Vyplňte identifikátor!"), edtIdentifikator);
        if (txt("NUTS5") == QLatin1String("000000"))
            return p_KontrolaStop(QStringLiteral("Subjektu typu 'Firma bez IČO' nelze vyplnit ZÚJ 000000!"),
                                  edtZujKod, true);
        // A missing state is taken as a Czech firm. That is unusual but allowed: the user is
        // warned and shown the address page, and the save goes on.
        if (nul("KOD_STAT")) {
            DA_BoxWarn(QStringLiteral("Firma bez IČO z ČR se zadává jen ve výjimečných případech.\r\nPokud je to možné, "
                                      "zadejte typ subjektu 'Firma' a vyplňte IČO."));
            p_NaStranuAdresa();
        }
    }
    // 17.
    if (txt("TYPSUB") == QLatin1String("Z") && nul("KOD_STAT"))
        return p_KontrolaStop(QStringLiteral("Vyplňte kód státu!"), edtStatKod, true);
    return true;
}

// IČO and the name: the check digit, a ceased firm, the name, IČO 0, the DIČ form, the
// customer's protected IČO.
bool TfrmDASubU::p_KontrolaIcoANazvu() {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);
    const bool firmaObec = p_FirmaNeboObec();

    // 18. IČO check digit.
    if (txt("TYPSUB") == QLatin1String("F") || txt("TYPSUB") == QLatin1String("M")) {
        // Uses the type in the row, which step 6 may have taken from the seat. A doubtful IČO does
        // not stop the save by itself; the user may confirm it.
        const QString ico = txt("ICO");
        if (!RIdiro::DA_IcoIsValid(ico)) {
            QString otazka = QStringLiteral("Opravdu si přejete uložit subjekt s IČO, které pravděpodobně není platné?");
            static const QStringList pseudo = {QStringLiteral("55555555"), QStringLiteral("66666666"),
                                               QStringLiteral("77777777"), QStringLiteral("88888888"),
                                               QStringLiteral("99999999")};
            // These five numbers were once used as substitutes. The longer text tells the user
            // what to use instead, but the answer "yes" still saves them.
            if (pseudo.contains(ico))
                otazka += QStringLiteral(
                    "\r\n\r\nToto pseudo IČO se již nepoužívá.\r\nPro inventurní rozdíly a živelné pohromy již existuje "
                    "kód nakládání BN50, BN53, BN60, BN63,\r\npro zahraniční subjekty a občany obce použijte příslušný "
                    "typ subjektu.");
            if (DA_BoxQuestYesNo(otazka) != IDYES) {
                p_Fokus(edtIco);
                return false;
            }
        }
    }
    // 19. Ceased firm.
    if (fvParam.pDunselVisible && fvParam.pDbDunsel && txt("TYPSUB") == QLatin1String("F")) {
        // Filled by the look-up when it returns true, and used only in the question. The look-up
        // needs an open DUNSEL database, hence the tests of pDbDunsel before it.
        QDate zanik;
        if (DAdunsel::DunselDatumZaniku(fvParam.pDbDunsel, txt("ICO"), zanik)) {
            if (DA_BoxQuestYesNo(QStringLiteral("Zadaný subjekt již zanikl (datum zániku %1). Přejete si ho opravdu uložit?")
                                     .arg(DAFormatSettings::DateToStr(zanik))) != IDYES)
                return false;
        }
    }
    // 20., 21.
    const QString typ = txt("TYPSUB");
    // Trimmed, so a name made of spaces counts as empty. This has to come before step 31, which
    // overwrites NAZEV1 with the composed name.
    if ((typ == QLatin1String("F") || typ == QLatin1String("M") || typ == QLatin1String("Z") || typ == QLatin1String("X")) &&
        txt("NAZEV1").trimmed().isEmpty())
        return p_KontrolaStop(QStringLiteral("Vyplňte název!"), edtNazev1);
    // A citizen needs a surname and is not asked for NAZEV1, which step 31 composes.
    if (typ == QLatin1String("O") && txt("PRIJMENI").trimmed().isEmpty())
        return p_KontrolaStop(QStringLiteral("Vyplňte příjmení osoby!"), edtPrijmeni);
    // 22.
    if (!nul("ICO") && s.asInt64(QStringLiteral("ICO")) == 0)
        return p_KontrolaStop(QStringLiteral("Údaj IČO nesmí být 0!"), edtIco);
    // 23. DIČ form.
    if ((firmaObec || btnFirmaBezIc->isChecked()) && !txt("DIC").isEmpty()) {
        // Upper-case CZ and 8 to 10 digits: CZ12345678 passes, while CZ1234567 with seven digits
        // or cz12345678 brings up the question. The expression is built once and reused.
        static const QRegularExpression dic(QStringLiteral("^CZ[0-9]{8,10}$"));
        if (!dic.match(txt("DIC")).hasMatch() &&
            DA_BoxQuestYesNoWarn(QStringLiteral("Opravdu si přejete uložit subjekt s DIČ, které pravděpodobně není platné?")) ==
                IDNO) {
            p_Fokus(edtDIC);
            return false;
        }
    }
    // 24. Protected IČO.
    if (SubUInterni::IcoZakaznikaSap != 0 && fvParam.pRegIco == SubUInterni::IcoZakaznikaSap &&
        RIdiro::DA_SameIco(fvOldIc, QString::number(SubUInterni::IcoZakaznikaSap)) &&
        !RIdiro::DA_SameIco(edtIco->text(), fvOldIc)) {
        // Reached only when the registered organisation is the SAP customer and the subject had
        // that customer's IČO when it was opened. After the warning the old number is put back
        // into the row, so the refused one does not stay there.
        DA_BoxWarn(QStringLiteral("Subjektu ") + SubUInterni::NazevZakaznikaSap +
                   QStringLiteral(", IČO %1!\r\n\r\nnelze změnit IČO.").arg(fvOldIc));
        set("ICO", fvOldIc.toLongLong());
        p_Fokus(edtIco);
        return false;
    }
    return true;
}

// The identifiers of an establishment (IČP, IČZ, internal IČP, IČS, IČOB), only those
// of the chosen kind kept, and the facility code.
bool TfrmDASubU::p_KontrolaIdentifikatoru() {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);
    const bool firmaObec = p_FirmaNeboObec();
    // A hidden or disabled edit is passed over, since the user could not correct it.
    const auto aktivni = [&](TADBEdit* e) { return p_Vid(e) && e->isEnabled(); };

    // 25. Identifiers.
    if (p_Vid(pnlPro)) {
        // Only an establishment must have its identifier. In other cases an empty edit is
        // accepted, but a filled one still has to pass the format tests below.
        if ((firmaObec || btnFirmaBezIc->isChecked()) && btnPro->isChecked()) {
            const std::pair<TADBEdit*, const char*> povinne[] = {
                {edtICP, "Údaj IČP musí být vyplněn."},       {edtICZ, "Údaj IČZ musí být vyplněn."},
                {edtIntICP, "Údaj Interní IČP musí být vyplněn."}, {edtICS, "Údaj IČS musí být vyplněn."},
                {edtICOB, "Údaj IČOB musí být vyplněn."}};
            // Stops at the first empty edit in the order of the table, so the user gets one
            // message at a time. The messages are UTF-8 literals, hence fromUtf8.
            for (const auto& [e, m] : povinne)
                if (aktivni(e) && e->text().isEmpty()) return p_KontrolaStop(QString::fromUtf8(m), e);
        }
        if (aktivni(edtICP) && !edtICP->text().isEmpty() && !RIdiro::DA_IsIcpFormat(edtICP->text()))
            return p_KontrolaStop(
                QStringLiteral(
                    "Údaj IČP není ve správném formátu.\r\nIČP musí mít deset číslic a začínat číslicí 1."),
                edtICP);
        if (aktivni(edtICZ) && !edtICZ->text().isEmpty() && !RIdiro::DA_IsIczFormat(edtICZ->text()))
            return p_KontrolaStop(QStringLiteral("Údaj IČZ není ve správném formátu."), edtICZ);
        if (aktivni(edtIntICP) && !edtIntICP->text().isEmpty()) {
            // The rule shown to the user comes from the same library as the test, so the two need
            // not be kept in step here. Once the value passes, it is stored without surrounding
            // spaces.
            if (!RIdiro::DA_IsJineOznaceniValid(edtIntICP->text()))
                return p_KontrolaStop(
                    QStringLiteral("Interní IČP má neplatnou hodnotu: \r\n") + RIdiro::DA_JineOznaceniRule(),
                    edtIntICP);
            set("INTERNI_ICP", textNeboNull(txt("INTERNI_ICP").trimmed()));
        }
        if (aktivni(edtICS) && !edtICS->text().isEmpty() && !RIdiro::DA_IsIcsFormat(edtICS->text()))
            return p_KontrolaStop(QStringLiteral("Údaj IČS není ve správném formátu."), edtICS);
        if (aktivni(edtICOB) && !edtICOB->text().isEmpty() && !RIdiro::DA_IsIcobFormat(edtICOB->text()))
            return p_KontrolaStop(QStringLiteral("Údaj IČOB není ve správném formátu."), edtICOB);
    }
    // 26. Only the identifier of the chosen kind.
    if (btnFirmaBezIc->isChecked()) {
        set("ICZ", QVariant());
        set("ICP", QVariant());
    } else {
        // Each identifier survives only under its own kind, so a number typed before the user
        // changed the kind is not saved. A firm without IČO loses both IČZ and IČP whatever is
        // chosen.
        if (!p_JeIcz()) set("ICZ", QVariant());
        if (!p_JeIcp()) set("ICP", QVariant());
    }
    // The internal IČP has two users: its own kind and an activity in a territory. It is cleared
    // only when neither applies.
    if (!p_JeInterniIcp() && !p_JeCinnostNaUzemi()) set("INTERNI_ICP", QVariant());
    if (!p_JeIcs()) set("ICS", QVariant());
    if (!p_JeIcob()) set("ICOB", QVariant());
    // 27. Facility code.
    if (p_JeSidloTypu()) set("KOD_PRO", QStringLiteral("0"));
    if (firmaObec) {
        // A seat has just been given 0, so in practice this stops an establishment without a code.
        // The value is then stored trimmed, which the comparisons below and the search in step 34
        // rely on.
        if (txt("KOD_PRO").trimmed().isEmpty())
            return p_KontrolaStop(QStringLiteral("Vyplňte číslo provozu!"), edtKodPro);
        set("KOD_PRO", txt("KOD_PRO").trimmed());
        if (btnPro->isChecked()) {
            if (velkaAZ(txt("KOD_PRO")) == QStringLiteral("SÍDLO"))
                return p_KontrolaStop(
                    QStringLiteral(
                        "Provozovnu nelze zadat jako '%1'!\r\nSídlo je vyhrazeno pro provoz s číslem 0.")
                        .arg(txt("KOD_PRO")),
                    edtKodPro);
            // Steps 6 and 34 recognise a seat by the code '0'. An establishment with that code
            // would be taken for the seat of its IČO.
            if (txt("KOD_PRO") == QLatin1String("0"))
                return p_KontrolaStop(
                    QStringLiteral(
                        "Číslo provozu 0 je vyhrazeno pro sídlo firmy.\r\nZměňte číslo provozu na vyšší "
                        "než 0!"),
                    edtKodPro);
        }
    }
    // 28.
    if ((firmaObec || btnObcan->isChecked()) && txt("NUTS5") == QLatin1String("000000"))
        return p_KontrolaStop(
            QStringLiteral("Podle platné legislativy musí být u firmy, obce, občana vyplněna správná ZÚJ!"),
            edtZujKod, true);
    return true;
}

// The code-book value CZ-NACE, the identity card, the composed name and the audit text.
bool TfrmDASubU::p_KontrolaNaceAPrukazu(TSubUlozeni& pU) {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);

    // 29. CZ-NACE.
    if (!FIsImport && edtKodOkec->isEnabled() && !txt("KOD_OKEC").isEmpty()) {
        // A code missing from the code-book is removed without a message and the save goes on. An
        // import keeps its code even if the book does not know it.
        if (DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from OKEC where KOD_OKEC = :KOD_OKEC"), pDb, nullptr, 0,
                                   {{QStringLiteral("KOD_OKEC"), txt("KOD_OKEC")}}) == 0)
            set("KOD_OKEC", QVariant());
    }
    // 30. Identity card.
    if (p_Vid(pnlOsoba)) {
        // The type and the number are judged together. A type without a number is kept, except
        // when FIsZakazkaMhmp is set, where it is cleared; a number without a type stops the save
        // below.
        const QString typPr = boxTypPrukazu->currentText().trimmed();
        const QString cislo = edtObcanka->text().trimmed();
        if (FIsZakazkaMhmp && QDate::currentDate() >= QDate(2022, 1, 1) && typPr == QStringLiteral("Občanský průkaz")) {
            bool ok = false;
            cislo.toLongLong(&ok);
            // Nine characters that convert to a number pass. 12345678 is too short and AB1234567
            // is not a number, so both lead to the question; "yes" keeps the number as typed.
            if ((cislo.size() != 9 || !ok) &&
                DA_BoxQuestYesNoWarn(QStringLiteral("Pravděpodobně jste špatně zadali číslo občanského průkazu (standartně "
                                                    "obsahuje 9 číslic).\r\n\r\nPřejete si pokračovat?")) != IDYES) {
                p_Fokus(edtObcanka);
                return false;
            }
        }
        set("PRUKAZTYP", (!typPr.isEmpty() && (!cislo.isEmpty() || !FIsZakazkaMhmp)) ? QVariant(typPr) : QVariant());
        if (!cislo.isEmpty() && typPr.isEmpty())
            return p_KontrolaStop(QStringLiteral("Vyberte typ zadaného průkazu."), boxTypPrukazu);
    }
    // 31.
    set("SBERKOMUN", 0);
    set("NAZEV1", textNeboNull(p_NazevSubjektu()));
    set("INFO_ZMEN", pU.vkladani ? QStringLiteral("pořízení") : QStringLiteral("editace"));
    return true;
}

// Subjects that would be there twice: the citizen, the name, IČO with the facility
// code, establishments and citizens at the same address.
bool TfrmDASubU::p_KontrolaDuplicit(TSubUlozeni& pU) {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);
    const bool firmaObec = p_FirmaNeboObec();

    // 32. Citizen twice.
    if (btnObcan->isChecked()) {
        // The coalesce calls turn NULL into an empty text, because in SQL a comparison with NULL
        // is never true and two citizens without a street would not be found. A new row with no
        // ID_SUB passes 0, so that its missing key does not spoil the last condition.
        const qint64 pocet = DIdedi::DA_SqlGetInt64(
            QStringLiteral("select count(*) from SUBJEKT where TYPSUB = 'O' and coalesce(JMENO, '') = :JMENO and "
                           "coalesce(PRIJMENI, '') = :PRIJMENI and coalesce(ULICE, '') = :ULICE and coalesce(OBEC, '') = "
                           ":OBEC and ID_SUB <> :ID_SUB"),
            pDb, nullptr, 0,
            {{QStringLiteral("JMENO"), txt("JMENO")},
             {QStringLiteral("PRIJMENI"), txt("PRIJMENI")},
             {QStringLiteral("ULICE"), txt("ULICE")},
             {QStringLiteral("OBEC"), txt("OBEC")},
             {QStringLiteral("ID_SUB"), pU.vkladani && nul("ID_SUB") ? 0 : s.asInt64(QStringLiteral("ID_SUB"))}});
        // Two people may share a name and address, so this is a question and not a ban, unlike
        // steps 33 and 34.
        if (pocet > 0 && DA_BoxQuestYesNo(QStringLiteral("Tento občan již v databázi existuje!\r\n\r\nChcete občana uložit?")) ==
                             IDNO) {
            p_Fokus(edtJmeno);
            return false;
        }
    }
    // 33. Name twice.
    if (!btnObcan->isChecked() && !btnObcaneObce->isChecked() && fvParam.pSubDuplNaz && pU.vkladani &&
        DIdedi::DA_SqlExists(QStringLiteral("select first 1 ID_SUB from SUBJEKT where NAZEV1 = :NAZEV1"), pDb,
                             {{QStringLiteral("NAZEV1"), edtNazev1->text()}}))
        return p_KontrolaStop(QStringLiteral("Tento název subjektu již v databázi existuje!"), edtNazev1);
    // 34. IČO and facility code unique.
    if (firmaObec && !nul("ICO")) {
        // A database setting decides what must be unique. With 0, one IČO and facility code may
        // occur once in the table; with another value they may repeat in different territorial
        // units.
        const bool sZuj = DAdbtlm::DA_ReadDbParamInt(p_DbCiselniky(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                                     QStringLiteral("OBECNE"), QStringLiteral("UnikSubKontrola"), 0) != 0;
        // Compares the values of the row, in which step 27 has already trimmed the code or set it
        // to 0 for a seat.
        QString sql = QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO and KOD_PRO = :KOD_PRO");
        DIdedi::TDASqlParams par = {{QStringLiteral("ICO"), s.asInt64(QStringLiteral("ICO"))},
                                    {QStringLiteral("KOD_PRO"), txt("KOD_PRO")}};
        if (sZuj) {
            sql += QStringLiteral(" and NUTS5 = :NUTS5");
            par.insert(QStringLiteral("NUTS5"), txt("NUTS5"));
        }
        // An edited row is already in the table and would find itself, so its own ID_SUB is
        // excluded. A new row has nothing to exclude.
        if (!pU.vkladani) {
            sql += QStringLiteral(" and ID_SUB <> :ID_SUB");
            par.insert(QStringLiteral("ID_SUB"), s.asInt64(QStringLiteral("ID_SUB")));
        }
        if (DIdedi::DA_SqlExists(sql, pDb, par)) {
            DA_BoxWarn(sZuj ? QStringLiteral("Subjekt s IČO %1, provozem %2 a ZÚJ %3 již existuje!\r\n\r\nNelze zadat dva "
                                             "subjekty se shodným IČO, provozem a ZÚJ.")
                                  .arg(edtIco->text(), edtKodPro->text(), edtZujKod->text())
                            : QStringLiteral("Subjekt s IČO %1 a provozem %2 již existuje!\r\n\r\nNelze zadat dva subjekty "
                                             "se shodným IČO a provozem.")
                                  .arg(edtIco->text(), edtKodPro->text()));
            // The facility code is the usual thing to correct, but where it is hidden or locked
            // the focus goes to the IČO instead.
            p_Fokus(edtKodPro->isEnabled() && p_Vid(edtKodPro) ? static_cast<QWidget*>(edtKodPro) : edtIco);
            return false;
        }
    }
    // 35., 36.
    if (fvParam.pKontrolaDuplicitnichProvozu &&
        !p_KontrolaDuplicityProvozu(fvParam.pKontrolaDuplicitnichProvozuPocetZnakuUlice,
                                    fvParam.pKontrolaDuplicitnichProvozuPocetZnakuObce)) {
        p_Fokus(edtUlice);
        return false;
    }
    // Like the check of establishments above, it runs only when the opening program switched it on
    // in fvParam, which also supplies the number of characters.
    if (fvParam.pKontrolaDuplicitnichObcanu && !p_KontrolaDuplicityObcana(fvParam.pKontrolaDuplicitnichObcanuPocetZnaku)) {
        p_Fokus(edtUlice);
        return false;
    }
    return true;
}

// The bank account, the variable symbol, electronic invoicing and documents.
bool TfrmDASubU::p_KontrolaUctuAElektronickychDokladu(TSubUlozeni& pU) {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);

    // 37. Account typed in.
    if (FIsBrasa && p_Vid(pnlUcetSingle) && !fvUcetEdit && !edtUcet->text().isEmpty() && !edtKodBan->text().isEmpty()) {
        // Noted for the writing: the account was typed straight into the card. If the number
        // proves wrong, the save stops below and the note has no effect.
        pU.ucetZadan = true;
        bool spravne = false;
        // The test can fail by returning false or by throwing. An exception is shown with its text
        // and leaves spravne false, so both ways end at the same stop.
        try {
            spravne = TIban::p_UcetCorrect(edtUcet->text());
        } catch (const std::exception& e) {
            DA_BoxWarn(QStringLiteral("Číslo účtu není správně zadáno!\r\n\r\n") + DAerror::DA_GetExceptionText(e));
        }
        if (!spravne) {
            p_Fokus(edtUcet);
            return false;
        }
    }
    // 38. Variable symbol.
    if (!pU.vkladani && p_Vid(pnlUcet) && edtVarSym->text() == txt("VARSYM") && !txt("VARSYM").isEmpty() &&
        (txt("UCET") != p_UcetCislo() || txt("KOD_BAN") != p_UcetKodBanky())) {
        // The row still holds the old account while the controls hold the new one. If the account
        // or bank code differs but the symbol is the same and not empty, the user has probably
        // forgotten to change it.
        if (DA_BoxQuestYesNo(QStringLiteral("Došlo ke změně výchozího čísla účtu, ale ne variabilního symbolu.\r\n\r\nPřejete "
                                            "si pokračovat?")) == IDNO) {
            p_Fokus(edtVarSym);
            return false;
        }
    }
    // 39. Electronic invoicing and documents.
    if (p_Vid(tsEf)) {
        // Invoices and documents follow the same rules, so their controls and texts are put into
        // one table and checked by one loop.
        struct Skupina {
            QGroupBox* grp;
            bool formatZvolen;
            QCheckBox* pdf;
            QLineEdit* mail;
            const char* otazka;
        };
        const Skupina skupiny[] = {
            {grpElFakturace, chkElFakturacePDF->isChecked() || chkElFakturaceISDOC->isChecked(), chkElFakturacePDF,
             edtElFakturaceAdresa, "Není zvolen ani jeden formát el. faktury, elektronická fakturace nebude aktivní."},
            {grpElDokumenty, chkElDokumentyPDF->isChecked(), chkElDokumentyPDF, edtElDokumentyAdresa,
             "Není zvolen ani jeden formát el. dokumentu, elektronická dokumentace nebude aktivní."}};
        for (const Skupina& g : skupiny) {
            // A group that is hidden or not ticked is not in use, so neither its format nor its
            // address is checked.
            if (!p_Vid(g.grp) || !g.grp->isChecked()) continue;
            if (!g.formatZvolen) {
                if (DA_BoxQuestYesNo(QString::fromUtf8(g.otazka) + QStringLiteral("\r\n\r\nChcete pokračovat?")) != IDYES) {
                    pcSub->setCurrentWidget(tsEf);
                    p_Fokus(g.pdf);
                    return false;
                }
                // The user agreed to go on without a format, so the group is unticked to match the
                // message that it won't be active. The address is then no longer needed, hence the
                // continue.
                g.grp->setChecked(false);
                continue;
            }
            // An empty address is tested apart from the format, so that the user is told to fill
            // it in and not that it is malformed.
            if (g.mail->text().trimmed().isEmpty()) {
                pcSub->setCurrentWidget(tsEf);
                DA_BoxWarn(QStringLiteral("Zadejte e-mailovou adresu!"));
                p_Fokus(g.mail);
                return false;
            }
            if (!DAinet::DA_CheckEmailList(g.mail->text())) {
                pcSub->setCurrentWidget(tsEf);
                DA_BoxWarn(QStringLiteral("E-mailová adresa nemá platný formát!"));
                p_Fokus(g.mail);
                return false;
            }
        }
    }
    return true;
}

// What follows from the row: the transport participants, the postcode, the personal
// data, the seat of a new establishment.
bool TfrmDASubU::p_KontrolaNavazujicich(TSubUlozeni& pU) {
    db::DataSet& s = *pSet;
    const auto [txt, nul, set] = polaRadku(s);
    const bool firmaObec = p_FirmaNeboObec();

    // 40. Transport participants.
    if (!nul("ID_SUB")) {
        // Filled from the row and not from the edits, because the earlier groups have cleaned the
        // row: foreign identifiers are cleared, the code is trimmed and the name composed.
        SubSluzby::TAktualizaceUcastnikuUdaje u;
        u.pIdSub = s.asInt64(QStringLiteral("ID_SUB"));
        u.pIco = txt("ICO");
        u.pZuj = txt("NUTS5");
        // The first filled field wins, so the order matters. With ICZ empty, ICP 1000000001 and
        // KOD_PRO 5, the value passed is 1000000001; the facility code serves only when there is
        // no identifier.
        for (const char* f : {"ICZ", "ICP", "INTERNI_ICP", "ICS", "ICOB", "KOD_PRO"}) {
            if (!txt(f).isEmpty()) {
                u.pIczIcp = txt(f);
                break;
            }
        }
        u.pNazev = txt("NAZEV1");
        u.pUlice = txt("ULICE");
        u.pObec = txt("OBEC");
        u.pPsc = txt("PSC");
        u.pDb = pDb;
        u.pDbDunsel = fvParam.pDbDunsel;
        // A false result stops the save, and this method adds no message or focus of its own.
        if (!SubSluzby::AktualizujUcastniky(u, btnSid->isChecked())) return false;
    }
    // 41. Postcode.
    if (!txt("PSC").isEmpty()) {
        bool ok = false;
        txt("PSC").toInt(&ok);
        // Five characters that convert to a number pass. 11000 is accepted, while 1100 and 110 00
        // with a space lead to the question.
        if ((txt("PSC").size() != 5 || !ok) &&
            DA_BoxQuestYesNoWarn(QStringLiteral("Opravdu si přejete uložit subjekt s PSČ, které pravděpodobně není platné?")) !=
                IDYES) {
            p_NaStranuAdresa();
            p_Fokus(edtPsc);
            return false;
        }
    }
    // 42. Personal data.
    if (btnObcan->isChecked() || btnObcaneObce->isChecked()) {
        // The setting decides which personal data stay in the row. 0 derives the date of birth
        // from the birth number, 1 removes both parts of the birth number, and any other value
        // leaves the fields alone.
        if (fvParam.pOsobniUdaje == 0) {
            // The date comes back as text such as 12.4.1985 and is stored as midnight of that day.
            // If it can't be read, DATNAROZ becomes NULL, even if the row held a date before.
            const QString d = DAdbtlm::DA_DatumNarozeniZRc(txt("RC1"));
            const QDate datum = QDate::fromString(d, QStringLiteral("d.M.yyyy"));
            set("DATNAROZ", datum.isValid() ? QVariant(QDateTime(datum, QTime(0, 0))) : QVariant());
        } else if (fvParam.pOsobniUdaje == 1) {
            set("RC1", QVariant());
            set("RC2", QVariant());
        }
    }
    // 43. Seat of a new establishment.
    if (firmaObec && btnPro->isChecked() &&
        DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SUBJEKT where ICO = :ICO"), pDb, nullptr, 0,
                               {{QStringLiteral("ICO"), edtIco->text().trimmed().toLongLong()}}) == 0) {
        // Reached when SUBJEKT has no row at all with this IČO. With DUNSEL available the seat is
        // created from it; without it the subject itself has to become the seat.
        if (FDUNSELPristupny) {
            bool nezobrazovat = false;
            const int odpoved = TfrmDAQuestYesNoChecked::Show(
                QStringLiteral("Pro IČO %1 není v programu založené sídlo.\r\nProgram automaticky založí sídlo provozovny "
                               "podle aktuální verze DUNSEL.\r\n\r\nChcete pokračovat?")
                    .arg(edtIco->text()),
                nezobrazovat, QStringLiteral("DUNSELVYTVORSIDLO"), QStringLiteral("Příště nezobrazovat"));
            // Only "no" ends the save, and it does so without another message, as the user has
            // just decided it.
            if (odpoved == IDNO) return false;
            DAdbtlm::TSubjekt sidlo;
            sidlo.uICO = static_cast<qint32>(edtIco->text().trimmed().toLongLong());
            // The IČO set above is the key of the look-up. A subject that is not found there can't
            // be created as a seat, and the establishment is then not saved either.
            if (!DAdunsel::DunselAdresaSubjektu(fvParam.pDbDunsel, sidlo)) {
                DA_BoxWarn(QStringLiteral("Sídlo subjektu nemůže být automaticky založeno.\r\nSubjekt nebyl v databázi DUNSEL "
                                          "nalezen."));
                return false;
            }
            // Set after the look-up, so that these values hold whatever it filled in. Code 0 marks
            // the row as a seat, and the type is that of the establishment, as step 6 requires of
            // the pair.
            sidlo.uKodPro = QStringLiteral("0");
            sidlo.uTypSub = txt("TYPSUB");
            QString chyba;
            qint64 id = 0;
            // The seat is stored here, while the checks are still running and before the card's
            // own row is written. On failure the text in chyba is shown and the save stops.
            if (!sidlo.UlozJakoNovy(pDb, chyba, id)) {
                DA_BoxInfo(QStringLiteral("Sídlo subjektu nebylo založeno.\r\n") + chyba);
                return false;
            }
            // The identifier of the new seat is handed on to the writing; 0 means that this save
            // has created none.
            pU.noveSidlo = id;
        } else {
            if (DA_BoxQuestYesNo(QStringLiteral(
                    "Pokud budete pokračovat, bude tento subjekt založen jako sídlo. Pokud chcete následně založit "
                    "provozovnu, můžete využít funkci Převod sídla na provozovnu (menu: Možnosti > Ostatní operace > "
                    "Převod sídla na provozovnu včetně evidence).\r\n\r\nChcete pokračovat?")) == IDNO) {
                p_Fokus(edtIco);
                return false;
            }
            // The establishment becomes the seat. The handler is called directly, because
            // setChecked does not emit clicked, and the code 0 is written after it so that nothing
            // the handler does can replace it.
            btnSid->setChecked(true);
            btnSidClick();
            set("KOD_PRO", QStringLiteral("0"));
        }
    }
    return true;
}
