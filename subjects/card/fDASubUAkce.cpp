// The subject card: help, web, e-mail, map and certificate actions, the propagation of
// the electronic-document settings to the establishments, the activity on the territory
// of an ORP, the account list, and the keys of the edits.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ADBEdit.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DAnapoveda.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fCisUcetSubL.h"
#include "fDASubUForm.h"

// Both handlers are optional replacements for an outside step: the first gets the help file and
// topic, the second gets the title and filter of the file dialog and returns the chosen path.
// While a handler is empty, the code falls back to the shell or to the Qt file dialog.
std::function<bool(const QString&, const QString&)> TfrmDASubU::HtmlHelpHandler;
std::function<QString(const QString&, const QString&)> TfrmDASubU::OtevritSouborHandler;

namespace {

// Opens the record for writing only from Browse. In any other state the set is left as it is, so a
// handler may call this before a write without knowing whether an earlier one has already started
// the edit.
void doEditace(db::DataSet* pSet) {
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
}

}  // namespace

// Two kinds of help: a program other than OLM, compared without regard to case, opens the page
// named after the form's class and returns. OLM looks for a help file on disk.
void TfrmDASubU::btnHelpClick() {
    if (fvParam.pProg.compare(QLatin1String("OLM"), Qt::CaseInsensitive) != 0) {
        const QString jmeno = QString::fromLatin1(metaObject()->className());
        TDAnapoveda::p_Open(jmeno, jmeno);
        return;
    }
    try {
        const QString soubor = QStringLiteral("olm8.chm");
        const QString program = QCoreApplication::applicationDirPath();
        QStringList slozky;
        // The parameter names a file, so only its folder is used: "C:/x/a.chm" adds "C:/x". It
        // comes first because the loop below takes the first folder that holds the file; the
        // program's own folders follow.
        if (!fvParam.pPathHelp.isEmpty()) slozky << QFileInfo(fvParam.pPathHelp).path();
        slozky << program << QDir(program).filePath(QStringLiteral("Help")) << QDir(program).filePath(QStringLiteral("../~Help"));
        for (const QString& s : slozky) {
            const QString cesta = QDir(s).filePath(soubor);
            if (!QFileInfo::exists(cesta)) continue;
            // Resolves the ".." of the last folder: "/app/bin/../~Help/olm8.chm" becomes
            // "/app/~Help/olm8.chm". Only the handler receives a topic; the shell opens the file
            // as a whole.
            const QString plna = QDir::cleanPath(QFileInfo(cesta).absoluteFilePath());
            if (HtmlHelpHandler)
                HtmlHelpHandler(plna, QStringLiteral("subjekty.htm"));
            else
                DAinet::DA_ShellOpen(plna);
            // Ends at the first file found. When no folder has it, the loop runs out and the click
            // does nothing, without a message or a log entry.
            return;
        }
    } catch (...) {
        // A missing or failing help is silent.
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Nápovědu subjektu nelze otevřít"));
    }
}

void TfrmDASubU::btnWebClick() {
    const QString web = edtWeb->text().trimmed();
    if (web.isEmpty()) return;
    DAinet::DA_ShellOpen(web);
}

void TfrmDASubU::btnMailClick() {
    const QString adresa = edtMail->text().trimmed();
    // An empty address passes on purpose through this test, and the message is then opened without
    // a recipient. Only a filled address in a wrong format stops here.
    if (!adresa.isEmpty() && !DAinet::DA_IsValidEmail(adresa)) {
        RIdiro::DA_BoxWarn(QStringLiteral("E-mail nemá platný formát"));
        return;
    }
    DAinet::DA_SendMail(adresa, p_NazevSubjektu(), QStringLiteral(" "), QString(), QString(), true, true);
}

// The address is read from the edits, not from the record, so the map shows what is typed at the
// moment, even before it is saved.
void TfrmDASubU::btnShowMapClick(bool pZasilaci) {
    if (pZasilaci)
        DAinet::DA_ShowAddressOnMap(edtZObec->text(), edtZUlice->text(), edtZPsc->text());
    else
        DAinet::DA_ShowAddressOnMap(edtObec->text(), edtUlice->text(), edtPsc->text());
}

void TfrmDASubU::btnDatSchrankyOpenClick() {
    const QString titulek = QStringLiteral("Vyberte soubor certifikátu");
    const QString filtr = QStringLiteral("Certifikát (*.cer)");
    const QString soubor = OtevritSouborHandler ? OtevritSouborHandler(titulek, filtr)
                                                : QFileDialog::getOpenFileName(this, titulek, QString(), filtr);
    // An empty path means that the choice was cancelled; the certificate already entered then
    // stays.
    if (soubor.isEmpty()) return;
    edtCertifikat->setText(soubor);
    // The path went straight into the edit and not through pSet, so the change is marked by hand.
    fvModi = true;
}

// One routine serves both groups of settings. pDokumenty picks the question, the column prefix and
// the controls together; these choices must stay paired, or the values of one group would land in
// the columns of the other.
void TfrmDASubU::btnElFakturacePropisClick(bool pDokumenty) {
    const QString otazka =
        pDokumenty ? QStringLiteral("Nastavené parametry elektronických dokumentů budou shodně nastaveny všem "
                                    "provozovnám tohoto sídla.\r\n\r\nPřejete si pokračovat?")
                   : QStringLiteral("Nastavené parametry elektronické fakturace budou shodně nastaveny všem "
                                    "provozovnám tohoto sídla.\r\n\r\nPřejete si pokračovat?");
    if (RIdiro::DA_BoxQuestYesNo(otazka) != RIdiro::IDYES) return;
    const QString prefix = pDokumenty ? QStringLiteral("ED") : QStringLiteral("EF");
    const QGroupBox* skupina = pDokumenty ? grpElDokumenty : grpElFakturace;
    const QLineEdit* adresa = pDokumenty ? edtElDokumentyAdresa : edtElFakturaceAdresa;
    // The argument is inverted: p_ElFormat takes true for invoicing, while pDokumenty is true for
    // documents.
    const int format = p_ElFormat(!pDokumenty);
    try {
        db::Transaction* t = pDb->defaultTransaction();
        // Left open: the caller ends it.
        if (!t->active()) t->start();
        // The values come from the controls, so settings not yet saved on the card are propagated
        // too. Column names cannot be bound as parameters, so the prefix is put into the text:
        // "ED" gives ED_AKTIVNI, ED_FORMAT and ED_ADRESA.
        db::Query q(t);
        // The prefix is one of two constants of the card.
        q.setSql(QStringLiteral("update SUBJEKT set %1_AKTIVNI = :AKTIVNI,  %1_FORMAT = :FORMAT,  %1_ADRESA = :ADRESA "
                                "where ID_SUBSID = :ID_SUBSID")
                     .arg(prefix));
        q.setParam(QStringLiteral("AKTIVNI"), skupina->isChecked() ? 1 : 0);
        q.setParam(QStringLiteral("FORMAT"), format);
        // delka-sloupce: edtElFakturaceAdresa and edtElDokumentyAdresa hold their columns' lengths (fDASubUForm)
        q.setParam(QStringLiteral("ADRESA"), adresa->text().isEmpty() ? QVariant() : QVariant(adresa->text()));
        // Establishments point to their seat through ID_SUBSID, so the card's own ID_SUB selects
        // them. A row whose ID_SUBSID equals its own ID_SUB, as the seats chosen in btnSidloClick
        // have, is updated as well.
        q.setParam(QStringLiteral("ID_SUBSID"), pSet->asInt64(QStringLiteral("ID_SUB")));
        q.execQuery();
        RIdiro::DA_MessageBox(QStringLiteral("Parametry byly úspěšně nastaveny."), RIdiro::rsInformace(),
                              RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBox(QStringLiteral("Při propisování parametrů do provozoven došlo k chybě:\r\n") +
                                  DAerror::DA_GetExceptionText(e),
                              RIdiro::rsInformace(), RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
    }
}

// Replaces the address of the card with that of an ORP. Everything is read before the first write:
// when the code has no row in ORP_KON, or the row has no NUTS5, the method returns and the card
// keeps its address.
void TfrmDASubU::p_AdresaOrp(const QString& pKodOrp) {
    db::Database* hlavni = fvParam.pDbMain ? fvParam.pDbMain : pDb;
    db::Transaction* t = hlavni->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("select first 1 OBEC, PSC, NUTS5 from ORP_KON where KOD_ORP = :KOD_ORP"));
    q.setParam(QStringLiteral("KOD_ORP"), pKodOrp);
    q.execQuery();
    if (q.eof()) return;
    const QString obec = q.asString(0), psc = q.asString(1), zuj = q.asString(2);
    q.close();
    if (zuj.isEmpty()) return;
    QString nazev;
    DAdbtlm::DA_GetNazevOrp(hlavni, pKodOrp, nazev);
    doEditace(pSet.get());
    // An empty postcode or municipality is written as null and so clears the old value, which
    // would otherwise be mixed with the new NUTS5.
    pSet->setValue(QStringLiteral("PSC"), psc.isEmpty() ? QVariant() : QVariant(psc));
    pSet->setValue(QStringLiteral("OBEC"), obec.isEmpty() ? QVariant() : QVariant(obec));
    pSet->setValue(QStringLiteral("NUTS5"), zuj);
    // The street holds a description instead of an address: code 1234 with the name Abc gives
    // "Činnost na území ORP 1234 - Abc".
    pSet->setValue(QStringLiteral("ULICE"), QStringLiteral("Činnost na území ORP %1 - %2").arg(pKodOrp, nazev));
    fvModi = true;
}

// The ORP code is kept in a different field in each case. For an activity on a territory it is
// INTERNI_ICP, and the list opens only when that edit is blank. For a mobile device with an IČZ it
// is KOD_PRO, and the list opens at each click. Otherwise the click does nothing.
void TfrmDASubU::btnCinnostORPClick() {
    db::Database* hlavni = fvParam.pDbMain ? fvParam.pDbMain : pDb;
    if (p_JeCinnostNaUzemi()) {
        if (edtIntICP->text().trimmed().isEmpty()) {
            QString kod, nazev;
            if (DAdbtlm::DA_GetLovOrp(hlavni, kod, nazev, false, QString(), fvParam.pPathPrn)) {
                doEditace(pSet.get());
                pSet->setValue(QStringLiteral("INTERNI_ICP"), kod);
                p_KodProDleIdentifikatoru(true);
            }
        }
        // Read again from the record, because the code may have been there before or may have just
        // been chosen. After a cancelled list it is blank and the address stays; a code that the
        // code books do not know is also passed over.
        const QString kod = pSet->asString(QStringLiteral("INTERNI_ICP")).trimmed();
        if (!kod.isEmpty() && DAdbtlm::DA_KodOrpExistuje(p_DbCiselniky(), kod)) p_AdresaOrp(kod);
    } else if (p_JeIcz() && p_JeMobilniZarizeni(edtICZ->text())) {
        QString kod, nazev;
        if (!DAdbtlm::DA_GetLovOrp(hlavni, kod, nazev, false, QString(), fvParam.pPathPrn)) return;
        // The chosen ORP replaces the code taken from the IČZ or IČP, so the box that ties KOD_PRO
        // to them is cleared before the write. FIntProKod gets the same code, to agree with the
        // record.
        cbPodleIczIcp->setChecked(false);
        doEditace(pSet.get());
        pSet->setValue(QStringLiteral("KOD_PRO"), kod);
        FIntProKod = kod;
        p_AdresaOrp(kod);
    }
}

// The current account is split into number and bank code, offered to the selection and joined
// again: "123/0100" goes in as "123" and "0100". The list is reloaded even after a cancel, since
// p_NaplnUcty with an empty text keeps the former choice if it still exists.
void TfrmDASubU::btnBankaClick() {
    QString ucet = p_UcetCislo();
    QString kodBan = p_UcetKodBanky();
    QString iban;
    const int vysledek = DA_VyberUcetSubjektu(pDb, ucet, kodBan, pSet->asInt64(QStringLiteral("ID_SUB")), iban,
                                              QStringLiteral("ID_SUB=:ID_SUB"), QString());
    if (vysledek == QDialog::Accepted)
        p_NaplnUcty(ucet + QLatin1Char('/') + kodBan);
    else
        p_NaplnUcty(QString());
    fvModi = true;
}

// ---------------------------------------------------------------------------
// Keys of the edits

bool TfrmDASubU::p_KlavesaEditu(QObject* pEdit, int pKey) {
    // Return and the keypad's Enter are separate keys in Qt. The result true means that the key
    // was used up; false lets the edit and the dialog handle it as usual.
    const bool enter = pKey == Qt::Key_Return || pKey == Qt::Key_Enter;
    if (pKey != Qt::Key_F9 && !enter) return false;
    // Look-up edits.
    const std::pair<QObject*, std::function<void()>> vyhledani[] = {
        {edtPsc, [this] { btnPscClick(false); }},
        {edtZujKod, [this] { if (btnZuj->isEnabled()) btnZujClick(); }},
        {edtZPsc, [this] { btnPscClick(true); }},
        {edtStatKod, [this] { btnStatClick(); }},
        {edtKodOkec, [this] { btnOkecClick(); }},
        {edtKodBan, [this] { btnBanClick(); }},
        {edtUlice, [this] { btnObec1Click(false, true); }},
        {edtObec, [this] { btnObec1Click(false, false); }},
        {edtZUlice, [this] { btnObec1Click(true, true); }},
        {edtZObec, [this] { btnObec1Click(true, false); }},
    };
    for (const auto& [e, akce] : vyhledani) {
        if (e != pEdit) continue;
        // F9 opens the look-up at any time, Enter only from a blank edit, so that Enter in a
        // filled one keeps its normal meaning. The state code is left out of the Enter rule, as a
        // blank state is a valid entry. The cast is unchecked: a new entry in the table must be a
        // QLineEdit.
        if (enter) {
            if (pEdit == edtStatKod) return false;
            if (!static_cast<QLineEdit*>(pEdit)->text().trimmed().isEmpty()) return false;
        }
        akce();
        return true;
    }
    // The register search from the name and identifier edits.
    if (pKey != Qt::Key_F9) return false;
    for (QObject* e : std::initializer_list<QObject*>{edtNazev1, edtNazev2, edtDIC, edtIco, edtIdentifikator, edtSapID,
                                                      edtOznEvid, edtExtIdent}) {
        if (e != pEdit) continue;
        // F9 is used up here even when the register button is hidden. On the account box below, a
        // hidden button leaves the key unhandled.
        if (p_Vid(btnDunsel)) btnDunselClick();
        return true;
    }
    if (pEdit == boxUcet && p_Vid(btnBanka)) {
        btnBankaClick();
        return true;
    }
    return false;
}

bool TfrmDASubU::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        // Keys of the numeric pad carry KeypadModifier, so without the second test its Enter would
        // be missed. Combinations such as Shift+F9 go on to the normal handling.
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier)
            if (p_KlavesaEditu(pObject, k->key())) return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

// Needs all the controls to exist already. The filter list has to match the edits named in
// p_KlavesaEditu: one that is handled there but not listed here would not get its F9 and Enter.
void TfrmDASubU::p_NastavPoradiATipy() {
    for (QObject* e : std::initializer_list<QObject*>{edtPsc, edtZujKod, edtZPsc, edtStatKod, edtKodOkec, edtKodBan,
                                                      edtUlice, edtObec, edtZUlice, edtZObec, edtNazev1, edtNazev2,
                                                      edtDIC, edtIco, edtIdentifikator, edtSapID, edtOznEvid,
                                                      edtExtIdent, boxUcet})
        e->installEventFilter(this);
    // Hints.
    btnDunsel->setToolTip(QStringLiteral("Databáze DUNSEL"));
    btnIczIcpDunsel->setText(QStringLiteral("DUNSEL"));
    btnIczIcpDunsel->setToolTip(QStringLiteral("Databáze DUNSEL"));
    btnIczRZ->setToolTip(QStringLiteral("Načíst z RZ"));
    btnAres->setToolTip(QStringLiteral("Dosazení z www aplikace ARES Ministerstva financí"));
    btnDicAres->setToolTip(QStringLiteral("Dosazení DIČ dle ARES"));
    btnIszrFirma->setToolTip(QStringLiteral("Dosazení z ISZR (základní registry)"));
    btnIszrObcan->setText(QStringLiteral("ISZR   "));
    btnIszrObcan->setToolTip(QStringLiteral("Dosazení z ISZR"));
    btnShowMap->setToolTip(QStringLiteral("Zobrazit adresu na mapě (Mapy.cz)"));
    btnShowMapF->setToolTip(QStringLiteral("Zobrazit zasílací adresu na mapě (Mapy.cz)"));
    btnHelp->setToolTip(QStringLiteral("Nápověda (F1)"));
    btnOK->setToolTip(QStringLiteral("Uložit a zavřít (F12)"));
    btnStorno->setToolTip(QStringLiteral("Zavřít bez uložení (Esc)"));
    // Tab order: the kind, the basic data from the top, the pages, the buttons; on every
    // panel and page the controls in reading order, each look-up button after its field.
    const QList<QWidget*> poradi = {
        btnFirma, btnObec, btnZahranicni, btnObcan, btnObcaneObce, btnFirmaBezIc, btnSid, btnPro,
        edtIco, btnSidlo, btnDic, btnDicAres, btnIszrFirma, btnDunsel, btnAres, edtDIC, edtNazev1, edtNazev2,
        edtIdentifikator, edtKodOkec, btnOkec, cmbTypOznaceniProvozu, edtICZ, edtICP, edtIntICP, edtICS, edtICOB,
        btnIczIcpDunsel, btnOrpSop, btnIczRZ, btnCinnostORP, edtKodPro, cbPodleIczIcp, edtJmeno, edtPrijmeni,
        btnIszrObcan, edtTitulP, edtTitulZ, edtRC1, edtRC2, edtDatNaroz, edtObcanka, boxTypPrukazu,
        btnSeznamPrukazu, edtNazevOO, pcSub,
        edtUlice, btnUlice, edtObec, btnObec1, edtPsc, btnPsc, edtZujKod, edtZujNaz, btnZuj, edtStatKod, edtStatNaz,
        btnStat, btnStatDel, edtTel, edtFax, edtMail, btnMail, edtWeb, btnWeb, btnShowMap,
        edtNazev1F, edtNazev2F, edtZUlice, btnUliceF, edtZObec, btnObecF, edtZPsc, btnPscF, btnShowMapF,
        grpElFakturace, chkElFakturacePDF, chkElFakturaceISDOC, edtElFakturaceAdresa, btnElFakturacePropis,
        grpElDokumenty, chkElDokumentyPDF, edtElDokumentyAdresa, btnElDokumentyPropis,
        edtID, edtHeslo, edtCertifikat, btnDatSchrankyOpen, edtVec,
        edtZnak, edtInterKod, edtPozn, edtSapID, btnDelSap, edtVarSym, boxUcet, btnBanka, edtUcet, edtKodBan, btnBan,
        edtNadoby, chkPredavajici, edtOznEvid, edtExtIdent,
        edtPoNazev, btnPoLov, btnPoDel, btnOK, btnStorno, btnHelp};
    // Each call places the second widget after the first, so the pairs are linked from the front,
    // each starting where the last one ended. A new control needs its place in the list above.
    for (int i = 1; i < poradi.size(); ++i) setTabOrder(poradi[i - 1], poradi[i]);
}
