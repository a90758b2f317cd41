// The subject card: code-book look-ups, the ZÚJ-driven municipality and the accounts.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ADBEdit.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubUForm.h"
#include "uGlobalEventHandler.h"

namespace {

// The look-ups call this only after a value was chosen, so a cancelled list does not start an
// edit. edtKodBanExit is different: it writes in both its branches and opens the record at once.
void doEditace(db::DataSet* pSet) {
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
}

// Keeps an empty choice as null in the database rather than as an empty text, so that tests such
// as isNull on KOD_STAT work.
QVariant textNeboNull(const QString& pText) { return pText.isEmpty() ? QVariant() : QVariant(pText); }

}  // namespace

void TfrmDASubU::btnObec1Click(bool pZasilaci, bool pUlice) {
    // The mailing address has the same columns with an F at the end: ULICEF, OBECF, PSCF. It has
    // no NUTS5, so that code is neither offered nor written for it.
    const QString sfx = pZasilaci ? QStringLiteral("F") : QString();
    const QString poleUlice = QStringLiteral("ULICE") + sfx;
    const QString poleObec = QStringLiteral("OBEC") + sfx;
    const QString polePsc = QStringLiteral("PSC") + sfx;
    QString psc = pSet->asString(polePsc);
    QString obec = pSet->asString(poleObec);
    QString ulice = pSet->asString(poleUlice);
    QString nuts5 = pZasilaci ? QString() : pSet->asString(QStringLiteral("NUTS5"));
    // Both filters end with a space, the street one only when a street is sought: "Dlouhá" and
    // "Brno" give "Dlouhá " and "Brno ", while a search for the municipality gives an empty text
    // and "Brno ".
    const QStringList filtry = {pUlice ? ulice + QLatin1Char(' ') : QString(), obec + QLatin1Char(' ')};
    if (!DAdbtlm::DA_GetLovUirAdr(p_DbCiselniky(), psc, obec, pUlice ? 2 : 1, false, &filtry, nuts5, ulice)) return;
    doEditace(pSet.get());
    // When only the municipality was sought, a street already entered is kept; it is filled in
    // just when blank.
    if (pUlice || pSet->asString(poleUlice).trimmed().isEmpty()) pSet->setValue(poleUlice, textNeboNull(ulice));
    pSet->setValue(poleObec, textNeboNull(obec));
    pSet->setValue(polePsc, textNeboNull(psc));
    if (!pZasilaci) {
        pSet->setValue(QStringLiteral("NUTS5"), textNeboNull(nuts5));
        QString n2, t2, n3, t3, n4, t4, n5 = nuts5, t5;
        DAdbtlm::DA_GetNutsNazvy(p_DbCiselniky(), n2, t2, n3, t3, n4, t4, n5, t5);
        edtZujNaz->setText(t5);
    }
    if (pUlice) {
        TADBEdit* e = pZasilaci ? edtZUlice : edtUlice;
        RIdiro::DA_SafeSetFocus(e);
        // Works on the text of the edit after the record was written: a space is added and the
        // cursor put behind it, so typing goes on after the street name.
        e->setText(e->text() + QLatin1Char(' '));
        e->setCursorPosition(static_cast<int>(e->text().size()));
    }
}

void TfrmDASubU::btnPscClick(bool pZasilaci) {
    const QString sfx = pZasilaci ? QStringLiteral("F") : QString();
    QString psc = pSet->asString(QStringLiteral("PSC") + sfx);
    QString obec = pSet->asString(QStringLiteral("OBEC") + sfx);
    QString obec2, obec1;
    if (!DAdbtlm::DA_GetLovPsc(p_DbCiselniky(), psc, obec, fvParam.pPathPrn, obec2, obec1)) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("PSC") + sfx, textNeboNull(psc));
    pSet->setValue(QStringLiteral("OBEC") + sfx, textNeboNull(obec));
}

void TfrmDASubU::btnZujClick() {
    // A state and a ZÚJ exclude each other, except for the kind chosen by btnFirmaBezIc.
    if (!btnFirmaBezIc->isChecked() && !pSet->isNull(QStringLiteral("KOD_STAT"))) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nelze zadat ZÚJ, pokud je vyplněn stát."));
        return;
    }
    QString n2, t2, n3, t3, n4, t4, t5;
    QString n5 = pSet->asString(QStringLiteral("NUTS5"));
    // Without a code the list starts from the name of the municipality; with one, the code alone
    // decides.
    if (n5.isEmpty()) t5 = pSet->asString(QStringLiteral("OBEC"));
    if (!DAdbtlm::DA_GetLovNuts(p_DbCiselniky(), n2, t2, QString(), false, 5, 5, t5, n5, t4, n4, t3, n3)) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("NUTS5"), textNeboNull(n5));
    edtZujNaz->setText(t5);
    // Must follow doEditace, because p_DoplnObecDleZuj writes nothing while the set is in Browse.
    p_DoplnObecDleZuj(n5);
    // Covers the case in which the call above left the municipality blank, for example while
    // m_zobrazovani is set. Both the edit and the field are tested, so that a value held by either
    // one is not overwritten.
    if (edtObec->text().trimmed().isEmpty() && pSet->asString(QStringLiteral("OBEC")).trimmed().isEmpty())
        pSet->setValue(QStringLiteral("OBEC"), textNeboNull(p_ObecDleZuj(n5)));
}

void TfrmDASubU::edtZujKodChange() {
    fvModi = true;
    fvModiMaZuzu = true;
    // Cleared before the length test, so the name of the former unit does not stay beside a code
    // that is only partly typed. The look-up waits for six characters: "58278" leaves the name
    // empty, "582786" is searched.
    edtZujNaz->clear();
    const QString kod = edtZujKod->text();
    if (kod.trimmed().isEmpty() || kod.size() != 6) return;
    QString n2, t2, n3, t3, n4, t4, n5 = kod.trimmed(), t5;
    if (DAdbtlm::DA_GetNutsNazvy(p_DbCiselniky(), n2, t2, n3, t3, n4, t4, n5, t5) && !t5.isEmpty()) {
        edtZujNaz->setText(t5);
        p_DoplnObecDleZuj(kod.trimmed());
    }
}

void TfrmDASubU::p_DoplnObecDleZuj(const QString& pZuj) {
    // A municipality already filled in is replaced only when the parameter asks for it; a blank
    // one is filled in either case.
    if (!(fvParam.pDoplnovatObecDleZuj || edtObec->text().trimmed().isEmpty())) return;
    // Displaying a record also changes the edits. Without this test, merely showing a subject
    // could change its municipality. The method does not open the record itself; that is left to
    // the caller.
    if (m_zobrazovani || pSet->state() == db::DataSetState::Browse) return;
    pSet->setValue(QStringLiteral("OBEC"), textNeboNull(p_ObecDleZuj(pZuj)));
}

QString TfrmDASubU::p_ObecDleZuj(const QString& pZuj) const {
    // ZUJ is the leading table and OBEC is joined from the left, so a unit without a municipality
    // still gives a row, with a null name.
    return DIdedi::DA_SqlGetString(
        QStringLiteral("select OBEC.NAZEV from ZUJ left join OBEC on OBEC.KOD_OBEC = ZUJ.KOD_OBEC where ZUJ.NUTS5 = :NUTS5"),
        p_DbCiselniky(), QString(), nullptr, {{QStringLiteral("NUTS5"), pZuj}});
}

void TfrmDASubU::btnStatClick() {
    RIdiro::DA_SafeSetFocus(edtStatKod);
    QString kod = pSet->asString(QStringLiteral("KOD_STAT"));
    QString nazev;
    if (!DAdbtlm::DA_GetLovStat(p_DbCiselniky(), kod, nazev)) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("KOD_STAT"), textNeboNull(kod));
    edtStatNaz->setText(nazev);
}

void TfrmDASubU::btnStatDelClick() {
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("KOD_STAT"), QVariant());
    edtStatNaz->clear();
}

void TfrmDASubU::btnBanClick() {
    QString kod = pSet->asString(QStringLiteral("KOD_BAN")).trimmed();
    QString nazev, zkratka;
    if (!DAdbtlm::DA_GetLovBank(p_DbCiselniky(), kod, nazev, true, fvParam.pPathPrn, zkratka)) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("KOD_BAN"), textNeboNull(kod));
    pSet->setValue(QStringLiteral("NAZBAN"), textNeboNull(nazev));
}

void TfrmDASubU::edtKodBanExit() {
    QString kod = edtKodBan->text().trimmed();
    QString nazev, zkratka;
    // Opened before the look-up because both branches write. An unknown or blank code clears only
    // the bank's name; the code itself is left as typed.
    doEditace(pSet.get());
    if (!kod.isEmpty() && DAdbtlm::DA_GetLovBank(p_DbCiselniky(), kod, nazev, false, fvParam.pPathPrn, zkratka)) {
        pSet->setValue(QStringLiteral("KOD_BAN"), kod);
        pSet->setValue(QStringLiteral("NAZBAN"), textNeboNull(nazev));
    } else {
        pSet->setValue(QStringLiteral("NAZBAN"), QVariant());
    }
}

void TfrmDASubU::btnOkecClick() {
    QString kod = pSet->asString(QStringLiteral("KOD_OKEC"));
    QString nazev;
    if (!DAdbtlm::DA_GetLovOkec(p_DbCiselniky(), kod, nazev, false, fvParam.pPathPrn)) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("KOD_OKEC"), textNeboNull(kod));
}

void TfrmDASubU::btnSidloClick() {
    // The list of subjects is supplied by the program through this callback; without one the
    // button does nothing.
    if (!fvParam.pCisSubFiltr) return;
    TSubCis p;
    p.pDb = pDb;
    p.pDunsel = fvParam.pDbDunsel;
    const QString ico = edtIco->text().trimmed();
    // The conversion to a number drops leading zeros: "00123456" gives "ICO = 123456". A text that
    // is not a number gives "ICO = 0".
    p.pZastrel = ico.isEmpty() ? QString() : QStringLiteral("ICO = ") + QString::number(ico.toLongLong());
    p.pShowInterKod = FKodInter;
    p.pLov = true;
    // The condition ID_SUB = ID_SUBSID leaves seats only, without establishments. A foreign
    // subject chooses among type Z, the others among the types outside O, B and Z.
    p.pFiltr = btnZahranicni->isChecked()
                   ? QStringLiteral("WHERE SUB.TYPSUB = 'Z' AND SUB.ID_SUB = SUB.ID_SUBSID")
                   : QStringLiteral("WHERE SUB.TYPSUB not in('O', 'B', 'Z') AND SUB.ID_SUB = SUB.ID_SUBSID");
    p.pZakazAkce = DA_PocetOtevrenychSubjektu() > 0;
    qint64 id = 0;
    bool ok = false;
    fvParam.pCisSubFiltr(p, id, ok);
    if (!ok) return;
    db::Query q(pDb->defaultTransaction());
    q.setSql(QStringLiteral("select ICO,NAZEV1,NAZEV2 from SUBJEKT where ID_SUB = :ID_SUB"));
    q.setParam(QStringLiteral("ID_SUB"), id);
    q.execQuery();
    if (q.eof()) return;
    doEditace(pSet.get());
    // The IČO is taken over each time, the two names only into blank edits, so an establishment
    // keeps a name of its own.
    pSet->setValue(QStringLiteral("ICO"), q.value(0));
    if (edtNazev1->text().isEmpty()) pSet->setValue(QStringLiteral("NAZEV1"), q.value(1));
    if (edtNazev2->text().isEmpty()) pSet->setValue(QStringLiteral("NAZEV2"), q.value(2));
}

// Both results are reset first, so a cancelled list or an id that is not positive comes back as
// pOk false, which btnSidloClick takes as no choice.
void TfrmDASubU::p_CisSubFiltrDefault(const TSubCis& /*pParam*/, qint64& pId, bool& pOk) {
    pId = 0;
    pOk = false;
    qint64 id = 0;
    if (TGeh::LovSubjekt(id, QString(), true, false) && id > 0) {
        pId = id;
        pOk = true;
    }
}

void TfrmDASubU::btnOrpSopClick() {
    // The ORP is derived from the ZÚJ, so a blank one has to be chosen first. The chosen ZÚJ stays
    // in the record even when no ORP is found for it.
    QString zuj = edtZujKod->text().trimmed();
    if (zuj.isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Zadejte základní územní jednotku (NUTS5)."));
        QString n2, t2, n3, t3, n4, t4, t5, n5;
        if (!DAdbtlm::DA_GetLovNuts(p_DbCiselniky(), n2, t2, QString(), false, 5, 5, t5, n5, t4, n4, t3, n3)) return;
        doEditace(pSet.get());
        pSet->setValue(QStringLiteral("NUTS5"), textNeboNull(n5));
        zuj = n5;
    }
    const QString orp = DAdbtlm::DA_GetKodOrpZuj(zuj, pDb);
    if (orp.isEmpty()) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("INTERNI_ICP"), orp);
    // KOD_PRO follows the identifier only for an establishment whose box says so; otherwise it
    // keeps its own value.
    if (btnPro->isChecked() && cbPodleIczIcp->isChecked()) pSet->setValue(QStringLiteral("KOD_PRO"), orp);
}

void TfrmDASubU::btnPoLovClick() {
    qint64 id = fvIdPredavajici;
    // The id is passed in a local copy, so a cancelled list leaves the person chosen before.
    if (!TGeh::LovSubjekt(id, QStringLiteral("WHERE TYPSUB='O'"), false, false) || id <= 0) return;
    fvIdPredavajici = id;
    p_NactiPredavajiciOsobu(true);
}

void TfrmDASubU::btnPoDelClick() {
    fvIdPredavajici = 0;
    edtPoNazev->clear();
}

void TfrmDASubU::p_NactiPredavajiciOsobu(bool pVarovani) {
    edtPoNazev->clear();
    if (fvIdPredavajici <= 0) return;
    db::Query q(pDb->defaultTransaction());
    q.setSql(QStringLiteral("select NAZEV1, ICO, KOD_PRO, jmeno, prijmeni, obec, ulice, psc, obcanka from SUBJEKT "
                            "where ID_SUB = :ID_SUB"));
    q.setParam(QStringLiteral("ID_SUB"), fvIdPredavajici);
    q.execQuery();
    if (q.eof()) return;
    edtPoNazev->setText(q.asString(0));
    if (!pVarovani) return;
    // Columns 3 to 8 are the first name, surname, municipality, street, postcode and identity
    // document; the name, IČO and KOD_PRO before them are not required. The first blank one gives
    // the message and ends the loop, so it appears once. The person stays selected.
    for (int i = 3; i <= 8; ++i) {
        if (q.asString(i).trimmed().isEmpty()) {
            RIdiro::DA_MessageBox(
                QStringLiteral("Na vybrané předávající osobě, chybí některý z údajů (adresa, číslo průkazu, jméno a "
                               "příjmení), ty mohou být vyžadovány při použití kovových odpadů na skladových dokladech."),
                RIdiro::rsInformace(), RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
            return;
        }
    }
}

void TfrmDASubU::p_NaplnUcty(const QString& pUcet) {
    // Must be read before clear(), which drops the current text too.
    const QString predtim = boxUcet->currentText();
    boxUcet->clear();
    boxUcet->addItem(QString());
    db::Query q(pDb->defaultTransaction());
    q.setSql(QStringLiteral("select distinct S.UCET||'/'||S.KOD_BAN from SUB_UCET S where S.ID_SUB = :ID_SUB"));
    q.setParam(QStringLiteral("ID_SUB"), pSet->asInt64(QStringLiteral("ID_SUB")));
    q.execQuery();
    for (; !q.eof(); q.next()) boxUcet->addItem(q.asString(0));
    // "/" is what btnBankaClick builds from an empty number and an empty bank code, so it counts
    // as no account. An account missing from SUB_UCET is added, so that it can be selected.
    if (!pUcet.isEmpty() && pUcet != QLatin1String("/")) {
        if (boxUcet->findText(pUcet) < 0) boxUcet->addItem(pUcet);
        boxUcet->setCurrentIndex(boxUcet->findText(pUcet));
    } else {
        // With no account given, the former choice is restored; if it is no longer in the list,
        // index 0, the blank item added first, is selected.
        const int i = boxUcet->findText(predtim);
        boxUcet->setCurrentIndex(i >= 0 ? i : 0);
    }
}

QString TfrmDASubU::p_UcetCislo() const {
    const QString t = boxUcet->currentText();
    const qsizetype i = t.indexOf(QLatin1Char('/'));
    // Splits at the first slash: "123/0100" gives "123" here and "0100" in p_UcetKodBanky. Without
    // a slash the whole text is the number and the bank code is empty.
    return i < 0 ? t : t.left(i);
}

QString TfrmDASubU::p_UcetKodBanky() const {
    const QString t = boxUcet->currentText();
    const qsizetype i = t.indexOf(QLatin1Char('/'));
    return i < 0 ? QString() : t.mid(i + 1);
}
