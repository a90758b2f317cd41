// The subject card: kinds, identifiers, the layout by kind and the field handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ADBEdit.h"
#include "DAdbtlm.h"
#include "DASubSluzby.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubUForm.h"
#include "fDASubUInterni.h"
#include "uComboHelper.h"
#include "uGlobalEventHandler.h"

namespace {

// Compares the code kept with the selected item, not its visible label, so a label can be reworded
// without touching the conditions.
bool jeKod(const QComboBox* pCombo, const char* pKod) {
    return TComboHelper::p_GetKODFromCombo(pCombo).compare(QLatin1String(pKod), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Rebuilds the choice of identifier types for the checked kind: a company without IČ gets only the
// last two. The earlier selection is lost, and the default becomes inticp for that kind and icz
// for the others.
void TfrmDASubU::p_NaplnTypIdentifikatoru() {
    cmbTypOznaceniProvozu->clear();
    const bool bezIc = btnFirmaBezIc->isChecked();
    if (!bezIc) {
        TComboHelper::p_AddItem(cmbTypOznaceniProvozu, QStringLiteral("IČZ"), QStringLiteral("icz"));
        TComboHelper::p_AddItem(cmbTypOznaceniProvozu, QStringLiteral("IČP dle RŽP"), QStringLiteral("icp"));
        TComboHelper::p_AddItem(cmbTypOznaceniProvozu, QStringLiteral("IČS"), QStringLiteral("ics"));
        TComboHelper::p_AddItem(cmbTypOznaceniProvozu, QStringLiteral("IČOB"), QStringLiteral("icob"));
    }
    TComboHelper::p_AddItem(cmbTypOznaceniProvozu, QStringLiteral("Interní IČP"), QStringLiteral("inticp"));
    TComboHelper::p_AddItem(cmbTypOznaceniProvozu, QStringLiteral("Činnosti na území"), QStringLiteral("cin"));
    if (!TComboHelper::p_NastavComboPodleKODU(cmbTypOznaceniProvozu, bezIc ? QStringLiteral("inticp") : QStringLiteral("icz")))
        cmbTypOznaceniProvozu->setCurrentIndex(-1);
}

// These six tests also need pnlPro to be shown, because the combo is filled for every kind. After
// a switch to a citizen it still has icz selected, yet p_JeIcz gives false.
bool TfrmDASubU::p_JeIcz() const { return p_Vid(pnlPro) && jeKod(cmbTypOznaceniProvozu, "icz"); }
bool TfrmDASubU::p_JeIcp() const { return p_Vid(pnlPro) && jeKod(cmbTypOznaceniProvozu, "icp"); }
bool TfrmDASubU::p_JeIcs() const { return p_Vid(pnlPro) && jeKod(cmbTypOznaceniProvozu, "ics"); }
bool TfrmDASubU::p_JeIcob() const { return p_Vid(pnlPro) && jeKod(cmbTypOznaceniProvozu, "icob"); }
bool TfrmDASubU::p_JeInterniIcp() const { return p_Vid(pnlPro) && jeKod(cmbTypOznaceniProvozu, "inticp"); }
bool TfrmDASubU::p_JeCinnostNaUzemi() const { return p_Vid(pnlPro) && jeKod(cmbTypOznaceniProvozu, "cin"); }

// Gives the letter of the checked kind. F is the fallback, so it also comes back when no button is
// checked. p_Zapis compares the letter with fvOldTypSub to notice a change of kind.
QString TfrmDASubU::p_TypSub() const {
    if (btnObec->isChecked()) return QStringLiteral("M");
    if (btnObcan->isChecked()) return QStringLiteral("O");
    if (btnZahranicni->isChecked()) return QStringLiteral("Z");
    if (btnObcaneObce->isChecked()) return QStringLiteral("B");
    if (btnFirmaBezIc->isChecked()) return QStringLiteral("X");
    return QStringLiteral("F");
}

// Only companies and municipalities can have establishments; the other kinds always count as their
// own seat. p_Zapis follows the same rule when it sets the seat links.
bool TfrmDASubU::p_JeSidloTypu() const {
    if (btnFirma->isChecked() || btnObec->isChecked()) return btnSid->isChecked();
    return true;
}

// A citizen's name puts the surname first and each title after a comma, as in "Novák Jan, Ing.,
// CSc.". Missing parts leave no stray separator behind. For residents of a municipality the name
// is built from the ZÚJ name on the form, not from the record.
QString TfrmDASubU::p_NazevSubjektu() const {
    if (btnObcaneObce->isChecked()) return QStringLiteral("Občané obce ") + edtZujNaz->text();
    if (btnObcan->isChecked()) {
        QString n = pSet->asString(QStringLiteral("PRIJMENI"));
        if (!pSet->isNull(QStringLiteral("JMENO"))) n += QLatin1Char(' ') + pSet->asString(QStringLiteral("JMENO"));
        const QString tp = pSet->asString(QStringLiteral("TITULP"));
        const QString tz = pSet->asString(QStringLiteral("TITULZ"));
        if (!tp.isEmpty()) n += QStringLiteral(", ") + tp;
        if (!tz.isEmpty()) n += QStringLiteral(", ") + tz;
        return n;
    }
    return pSet->asString(QStringLiteral("NAZEV1"));
}

// Lays out the whole card again from the checked buttons, the identifier type and the record. It
// hides what depends on the kind and then shows what the current kind needs, so a new control of
// that sort must be added to the hiding list as well. Besides the layout it also changes the
// record: the country, the ZÚJ and the facility code may be cleared or set.
void TfrmDASubU::p_NastavTyp() {
    if (!FFixDesignPovolen) return;
    const bool vkladani = pSet->state() == db::DataSetState::Insert;
    const qint64 idSub = pSet->asInt64(QStringLiteral("ID_SUB"));
    // 1. Stores.
    bool maSklady = false;
    // A subject without a key cannot have stores, so the query is skipped. The result is used in
    // step 18, where existing stores lock part of the kind buttons.
    if (!FIsImport && idSub >= 1)
        maSklady = DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SKL_MISTO where ID_SUB = :ID_SUB"), pDb,
                                          nullptr, 0, {{QStringLiteral("ID_SUB"), idSub}}) > 0;
    // 2. Accounts.
    {
        bool ucet = !vkladani && FIsBrasa && !fvUcetEdit;
        // The account panel needs the number and the bank code both filled or both empty. With
        // UCET "123" and no KOD_BAN the simple panel is shown instead.
        if (pSet->asString(QStringLiteral("UCET")).isEmpty() != pSet->asString(QStringLiteral("KOD_BAN")).isEmpty())
            ucet = false;
        // Exactly one of the two panels is visible, and p_Zapis reads the account from pnlUcet
        // only when that one is.
        pnlUcet->setVisible(ucet);
        pnlUcetSingle->setVisible(!ucet);
    }
    // 3.
    edtInterKod->setVisible(FKodInter);
    lblInterKod->setVisible(FKodInter);
    // 4. Kind-change guard.
    if (pSet->state() == db::DataSetState::Edit && (fvBtnTypLast == btnFirma || fvBtnTypLast == btnObec) &&
        !btnFirma->isChecked() && !btnObec->isChecked()) {
        // A subject with establishments may change between company and municipality, and the save
        // then carries the kind over to them. It may not become a kind that has no establishments.
        const qint64 pocet = DIdedi::DA_SqlGetInt64(
            QStringLiteral("select count(*) from SUBJEKT where (ID_SUBSID = :ID_SUB) and (ID_SUB <> ID_SUBSID)"), pDb,
            nullptr, 0, {{QStringLiteral("ID_SUB"), idSub}});
        if (pocet > 0) {
            RIdiro::DA_BoxError(QStringLiteral("Nelze změnit typ subjektu, pokud existují provozovny!"));
            // The old button is copied first because the nested btnClick runs this method again
            // and sets fvBtnTypLast anew. With the old kind checked the guard no longer applies,
            // so the nesting ends there, and the return skips steps the nested call has already
            // done.
            QRadioButton* posledni = fvBtnTypLast;
            posledni->setChecked(true);
            btnClick();
            return;
        }
    }
    // 5.
    if ((fvBtnTypLast == btnZahranicni && !btnZahranicni->isChecked()) ||
        (fvBtnTypLast == btnFirmaBezIc && !btnFirmaBezIc->isChecked())) {
        // Only the foreign and the no-IČ kind let the user enter a country, so leaving either of
        // them drops it. A record in Browse cannot be written to, so only the shown name is
        // cleared then.
        if (pSet->state() != db::DataSetState::Browse) pSet->setValue(QStringLiteral("KOD_STAT"), QVariant());
        edtStatNaz->clear();
    }
    // 6.
    const bool jenPro = fvParam.pSubSidPro.compare(QLatin1String("PRO"), Qt::CaseInsensitive) == 0;
    edtDIC->setVisible(!jenPro);
    labDIC->setVisible(!jenPro);
    labZnak->setVisible(true);
    edtZnak->setVisible(true);
    // 7.
    lblZUJ->setText((btnObcaneObce->isChecked() || btnObcan->isChecked())
                        ? QStringLiteral("Místo vzniku odpadu")
                        : QStringLiteral("Základní územní jednotka (NUTS5)"));
    // 8. Everything kind-dependent hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{
             pnlFirma, pnlPro, pnlOsoba, pnlObcanObce, pnlTypPro, labIco, edtIco, lblIdentifikatorCaption, edtICZ,
             edtICP, edtIntICP, edtICS, edtICOB, labKodPro, edtKodPro, edtIdentifikator, lblIdentifikator,
             lblTypIdentifikatoru, cmbTypOznaceniProvozu, cbPodleIczIcp, btnSidlo, btnDic, btnDicAres, labKodOkec,
             edtKodOkec, btnOkec, btnIszrObcan, btnIszrFirma, btnDunsel, btnAres, btnIczIcpDunsel, btnOrpSop,
             btnIczRZ, btnCinnostORP})
        w->setVisible(false);
    // A field that was required for the previous identifier type would stay required while hidden.
    // All are released here and the step below sets at most one again.
    for (TADBEdit* e : {edtICZ, edtICP, edtIntICP, edtICS, edtICOB}) e->SetRequired(false);
    // Shows the one editor that belongs to the selected identifier type, with its caption. An
    // unknown code or no selection shows none.
    const auto krokIdentifikatoru = [this] {
        TADBEdit* e = nullptr;
        QString popis;
        if (jeKod(cmbTypOznaceniProvozu, "icz")) {
            e = edtICZ;
            popis = QStringLiteral("IČZ");
        } else if (jeKod(cmbTypOznaceniProvozu, "icp")) {
            e = edtICP;
            popis = QStringLiteral("IČP");
        } else if (jeKod(cmbTypOznaceniProvozu, "ics")) {
            e = edtICS;
            popis = QStringLiteral("IČS");
        } else if (jeKod(cmbTypOznaceniProvozu, "icob")) {
            e = edtICOB;
            popis = QStringLiteral("IČOB");
        } else if (jeKod(cmbTypOznaceniProvozu, "inticp")) {
            e = edtIntICP;
            popis = QStringLiteral("Interní IČP");
            // The internal IČP and the ORP code share this editor, so both branches have to set
            // the length and the permitted characters. Without this the 4-digit limit of the ORP
            // code would remain after switching back.
            edtIntICP->setMaxLength(32767);
            edtIntICP->SetCharType(TCharType::ctAll);
        } else if (jeKod(cmbTypOznaceniProvozu, "cin")) {
            e = edtIntICP;
            popis = QStringLiteral("Interní IČP = ORP");
            edtIntICP->setMaxLength(4);
            edtIntICP->SetCharType(TCharType::ctIntegerUnsigned);
        }
        if (!e) return;
        e->setVisible(true);
        lblIdentifikatorCaption->setText(popis);
        lblIdentifikatorCaption->setVisible(true);
        // The identifier is compulsory for an establishment; a seat may leave it empty.
        e->SetRequired(btnPro->isChecked());
    };
    const QString kodIdent = TComboHelper::p_GetKODFromCombo(cmbTypOznaceniProvozu).toLower();
    if (btnFirma->isChecked() || btnObec->isChecked()) {
        // 9.
        for (QWidget* w : std::initializer_list<QWidget*>{pnlPro, lblTypIdentifikatoru, cmbTypOznaceniProvozu, pnlFirma,
                                                          pnlTypPro, edtIco, labIco, btnSidlo, btnDic, btnDicAres,
                                                          labKodPro, edtKodPro, labKodOkec, edtKodOkec, btnOkec})
            w->setVisible(true);
        cbPodleIczIcp->setVisible(!btnSid->isChecked());
        btnIszrFirma->setVisible(fvParam.pIszrEnabled);
        // For icp this button is always shown, for inticp and cin never, and for icz, ics and icob
        // only when FDUNSELPristupny is set. In the opposite case those three get btnIczRZ, so
        // exactly one of the two buttons is offered for them.
        btnIczIcpDunsel->setVisible(kodIdent != QLatin1String("inticp") && kodIdent != QLatin1String("cin") &&
                                    (kodIdent == QLatin1String("icp") || FDUNSELPristupny));
        btnOrpSop->setVisible(kodIdent == QLatin1String("cin"));
        btnIczRZ->setVisible((kodIdent == QLatin1String("icz") || kodIdent == QLatin1String("ics") ||
                              kodIdent == QLatin1String("icob")) &&
                             !FDUNSELPristupny);
        p_NastavCinnostORP();
        krokIdentifikatoru();
        btnDunsel->setVisible(true);
        btnAres->setVisible(TGeh::KodProg(false).compare(QLatin1String("VARG"), Qt::CaseInsensitive) == 0);
    } else if (btnFirmaBezIc->isChecked()) {
        // 10.
        pnlFirma->setVisible(true);
        pnlPro->setVisible(true);
        lblTypIdentifikatoru->setVisible(true);
        cmbTypOznaceniProvozu->setVisible(true);
        krokIdentifikatoru();
        btnOrpSop->setVisible(kodIdent == QLatin1String("cin"));
        // This kind has no establishments, so the seat is forced. Step 19 then puts 0 into the
        // facility code of a record in editing.
        btnSid->setChecked(true);
        edtIdentifikator->setVisible(true);
        lblIdentifikator->setVisible(true);
        labKodOkec->setVisible(true);
        edtKodOkec->setVisible(true);
        btnOkec->setVisible(true);
    } else if (btnZahranicni->isChecked()) {
        pnlFirma->setVisible(true);
        // A foreign subject is likewise always a seat, even if an establishment was selected
        // before the switch.
        btnSid->setChecked(true);
    } else if (btnObcaneObce->isChecked()) {
        pnlObcanObce->setVisible(true);
    } else if (btnObcan->isChecked()) {
        pnlOsoba->setVisible(true);
        btnIszrObcan->setVisible(fvParam.pIszrEnabled);
    }
    // 13.
    btnSid->setEnabled(!fvParam.pNemenitProvozNaSidlo && !jenPro);
    btnPro->setEnabled(!fvParam.pNemenitProvozNaSidlo);
    // 14.
    if (p_Vid(pnlOsoba)) {
        // 0 shows the birth number, 1 the date of birth, and any other setting neither of them.
        const bool rc = fvParam.pOsobniUdaje == 0;
        const bool dat = fvParam.pOsobniUdaje == 1;
        for (QWidget* w : std::initializer_list<QWidget*>{edtRC1, edtRC2, lblRCLomitko, lblRC}) w->setVisible(rc);
        edtDatNaroz->setVisible(dat);
        labDatNaroz->setVisible(dat);
    }
    // 15. State.
    const bool stat = btnZahranicni->isChecked() || btnFirmaBezIc->isChecked();
    edtStatKod->SetEnabled(stat);
    // A company without IČ may enter a country, but only a foreign subject has to.
    edtStatKod->SetRequired(btnZahranicni->isChecked());
    // An import without pDbTlm turns off the buttons for picking a country and a ZÚJ from the
    // lists; the code fields themselves stay governed by the kind.
    const bool bezCiselniku = FIsImport && !fvParam.pDbTlm;
    btnStat->setEnabled(stat && !bezCiselniku);
    btnStatDel->setEnabled(stat);
    // 16. ZÚJ.
    edtZujKod->SetEnabled(!btnZahranicni->isChecked());
    btnZuj->setEnabled(!btnZahranicni->isChecked() && !bezCiselniku);
    // The NULL test keeps a repeated layout pass from writing to the record again once the ZÚJ has
    // been emptied.
    if (btnZahranicni->isChecked() && pSet->state() != db::DataSetState::Browse &&
        !pSet->isNull(QStringLiteral("NUTS5"))) {
        pSet->setValue(QStringLiteral("NUTS5"), QVariant());
        edtZujKodChange();
    }
    // 17.
    const QString win = RIdiro::DA_GetWindowsVersionName();
    const bool stare = win == QLatin1String("95") || win == QLatin1String("98");
    btnMail->setEnabled(!stare);
    btnWeb->setEnabled(!stare);
    // 18. Transport participant.
    {
        bool obcanBezIc = false;
        if (fvParam.pIdUcastnik > 0) {
            const QString ico = DIdedi::DA_SqlGetString(QStringLiteral("select ELU_ICO from ELP_UCASTNIK where ELU_ID = :ID"),
                                                        pDb, QString(), nullptr, {{QStringLiteral("ID"), fvParam.pIdUcastnik}});
            obcanBezIc = ico.trimmed() == QLatin1String("90000000");
        }
        // The kind can be chosen freely only when the box is enabled, the subject has no stores
        // and the card is not limited to establishments. With a transport participant set, company
        // and municipality remain available and the other kinds are locked; the participant IČO
        // tested above reverses this and leaves only the citizen, if the conditions of g hold.
        const bool g = boxTyp->isEnabled() && !maSklady && !jenPro;
        btnFirma->setEnabled(!obcanBezIc);
        btnObec->setEnabled(!obcanBezIc);
        btnObcan->setEnabled(g && (fvParam.pIdUcastnik <= 0 || obcanBezIc));
        btnObcaneObce->setEnabled(g && fvParam.pIdUcastnik <= 0);
        btnZahranicni->setEnabled(g && fvParam.pIdUcastnik <= 0);
        btnFirmaBezIc->setEnabled(fvParam.pIdUcastnik <= 0);
    }
    // 19.
    edtKodPro->SetEnabled(!btnSid->isChecked() && !cbPodleIczIcp->isChecked());
    // A seat always has facility code 0. The comparison avoids a needless write, and a record in
    // Browse is left alone.
    if (btnSid->isChecked() && pSet->state() != db::DataSetState::Browse &&
        pSet->asString(QStringLiteral("KOD_PRO")) != QLatin1String("0"))
        pSet->setValue(QStringLiteral("KOD_PRO"), QStringLiteral("0"));
    cbPodleIczIcp->setEnabled(!btnSid->isChecked());
    // Has to follow the visibility steps, because the method does nothing while cbPodleIczIcp is
    // hidden.
    p_KodProDleIdentifikatoru(true);
    // 20.
    pcSub->setTabVisible(pcSub->indexOf(tsEf), fvParam.pModulBrasaEF);
    // 21.
    const bool sidlo = p_Vid(btnSid) && btnSid->isChecked();
    btnElFakturacePropis->setVisible(sidlo);
    btnElDokumentyPropis->setVisible(sidlo);
    // 22.
    fvBtnTypLast = nullptr;
    // Remembered only at the end, since steps 4 and 5 compare the new choice with the one from the
    // previous pass.
    for (QRadioButton* r : {btnFirma, btnObec, btnZahranicni, btnObcan, btnObcaneObce, btnFirmaBezIc})
        if (r->isChecked()) fvBtnTypLast = r;
    p_NastavCinnostORP();
    // Each completed pass marks the card as changed, so FormCloseQuery asks before closing. Code
    // that calls this only to refresh the layout gets that effect too.
    fvModi = true;
    fvModiMaZuzu = true;
}

// Keeps the facility code equal to the identifier while cbPodleIczIcp is ticked: ICZ "ABC1" gives
// KOD_PRO "ABC1". With pHodnotyPoli the text comes from the record, otherwise from the editor,
// which may be ahead of the record while the user types.
void TfrmDASubU::p_KodProDleIdentifikatoru(bool pHodnotyPoli) {
    // Applies only to an establishment with the box shown and ticked, and not before the form has
    // finished showing, so that opening the card does not rewrite the code.
    if (!FFormShowOk || !btnPro->isChecked() || !p_Vid(cbPodleIczIcp) || !cbPodleIczIcp->isChecked()) return;
    const QString kod = TComboHelper::p_GetKODFromCombo(cmbTypOznaceniProvozu).toLower();
    TADBEdit* e = nullptr;
    if (kod == QLatin1String("icz"))
        e = edtICZ;
    else if (kod == QLatin1String("icp"))
        e = edtICP;
    else if (kod == QLatin1String("inticp") || kod == QLatin1String("cin"))
        e = edtIntICP;
    else if (kod == QLatin1String("ics"))
        e = edtICS;
    else if (kod == QLatin1String("icob"))
        e = edtICOB;
    if (!e) return;
    const QString text = pHodnotyPoli ? pSet->asString(e->DataField()) : e->text();
    // An empty identifier leaves the facility code as it is instead of clearing it.
    if (text.isEmpty()) return;
    if (pHodnotyPoli) {
        if (pSet->state() == db::DataSetState::Browse) pSet->edit();
        pSet->setValue(QStringLiteral("KOD_PRO"), text);
    } else {
        // While typing, the code's editor is updated directly as well, so the user sees it follow
        // each change.
        edtKodPro->setText(text);
        if (pSet->state() == db::DataSetState::Browse) pSet->edit();
        pSet->setValue(QStringLiteral("KOD_PRO"), text);
    }
}

// Offers btnCinnostORP only to an establishment: for cin when the ORP code is empty or known to
// the lists, for icz when the number belongs to a mobile facility. The identifier tests need
// pnlPro to be visible, so the layout must be set before this is called.
void TfrmDASubU::p_NastavCinnostORP() {
    bool zobrazit = false;
    if (btnPro->isChecked() && p_JeCinnostNaUzemi()) {
        const QString t = edtIntICP->text().trimmed();
        // An empty code passes without a query, which leaves the button usable before anything is
        // filled in.
        zobrazit = t.isEmpty() || DAdbtlm::DA_KodOrpExistuje(p_DbCiselniky(), t);
    } else if (btnPro->isChecked() && p_JeIcz()) {
        zobrazit = p_JeMobilniZarizeni(edtICZ->text());
    }
    btnCinnostORP->setVisible(zobrazit);
    btnCinnostORP->setEnabled(zobrazit);
}

// ---------------------------------------------------------------------------
// Handlers

void TfrmDASubU::btnClick() {
    // The types must be refilled first, because p_NastavTyp chooses the identifier editor by the
    // selected code.
    p_NaplnTypIdentifikatoru();
    p_NastavTyp();
}

// The identifier type stays as selected here; switching between seat and establishment does not
// change which types are offered.
void TfrmDASubU::btnSidClick() { p_NastavTyp(); }

void TfrmDASubU::cbPodleIczIcpClick() {
    if (FFormShowOk && cbPodleIczIcp->isChecked() && pSet->state() != db::DataSetState::Browse) {
        // When the box is ticked, an empty identifier takes over the facility code already
        // entered. This must come before p_NastavTyp, which copies in the other direction and
        // finds the same value. An identifier that is already filled is kept, and its value then
        // replaces the facility code.
        if (p_Vid(edtICZ) && pSet->isNull(QStringLiteral("ICZ")))
            pSet->setValue(QStringLiteral("ICZ"), pSet->value(QStringLiteral("KOD_PRO")));
        if (p_Vid(edtICP) && pSet->isNull(QStringLiteral("ICP")))
            pSet->setValue(QStringLiteral("ICP"), pSet->value(QStringLiteral("KOD_PRO")));
    }
    p_NastavTyp();
}

void TfrmDASubU::cmbTypOznaceniProvozuChange() {
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
    pSet->setValue(QStringLiteral("ICZ"), QVariant());
    pSet->setValue(QStringLiteral("ICP"), QVariant());
    pSet->setValue(QStringLiteral("INTERNI_ICP"), QVariant());
    // A ticked box means that the facility code was derived from the old identifier, so it goes
    // with it. A code typed by hand stays.
    if (p_Vid(cbPodleIczIcp) && cbPodleIczIcp->isChecked()) pSet->setValue(QStringLiteral("KOD_PRO"), QVariant());
    p_NastavTyp();
}

void TfrmDASubU::edtChange(QObject* pSender) {
    fvModi = true;
    // Any sender marks the card as changed; fvModiMaZuzu is raised only by these six fields.
    for (QObject* o : std::initializer_list<QObject*>{edtIco, edtKodPro, edtNazev1, edtUlice, edtPsc, edtObec})
        if (o == pSender) fvModiMaZuzu = true;
}

// Runs while the identifier is being typed, so the facility code is taken from the editor's text.
// Leaving the field repeats the copy from the record's value.
void TfrmDASubU::edtIdentChange(bool pCinnost) {
    fvModi = true;
    p_KodProDleIdentifikatoru(false);
    if (pCinnost) p_NastavCinnostORP();
}

void TfrmDASubU::edtIdentExit() { p_KodProDleIdentifikatoru(true); }

void TfrmDASubU::edtKodProExit() { FIntProKod = pSet->displayText(QStringLiteral("KOD_PRO")); }

void TfrmDASubU::edtZujNazChange() {
    // Without a ZÚJ name the prefix "Občané obce " would stand alone, so the field is emptied
    // instead.
    edtNazevOO->setText(edtZujNaz->text().isEmpty() ? QString() : p_NazevSubjektu());
}

void TfrmDASubU::btnDicClick() {
    if (!edtDIC->hasFocus()) RIdiro::DA_SafeSetFocus(edtDIC);
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
    // The DIČ is proposed from the IČO shown on the form: 12345678 gives CZ12345678. An earlier
    // value is overwritten.
    pSet->setValue(QStringLiteral("DIC"), QStringLiteral("CZ") + edtIco->text());
}

void TfrmDASubU::btnDelSapClick() {
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
    // Clears the link only in the edited record; the database changes when the card is saved, and
    // cancelling the card keeps the link.
    pSet->setValue(QStringLiteral("ID_SAPSUBJEKT"), QVariant());
}
