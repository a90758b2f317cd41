// The participant form helpers of TDAVudad: the differences from the linked subject
// and the subject shortcut.
#include <QApplication>
#include <QPalette>

#include "AEdit.h"
#include "ColourContrast.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

const QString cHintRozdil = QStringLiteral("Údaj na VUREV neodpovídá aktuálnímu údaji na vybraném subjektu");

void vzhled(TAEdit* pEdit, bool pShoda) {
    if (!pEdit) return;
    const QPalette normal = QApplication::palette(pEdit);
    QPalette p = pEdit->palette();
    if (pShoda) {
        p.setColor(QPalette::Text, normal.color(QPalette::WindowText));
        p.setColor(QPalette::Base, pEdit->isReadOnly() ? normal.color(QPalette::Button) : normal.color(QPalette::Base));
        pEdit->setToolTip(QString());
    } else {
        const QColor rozdil(255, 166, 166);
        p.setColor(QPalette::Base, rozdil);
        // A read-only edit writes in grey, as dark as reads on the light red.
        p.setColor(QPalette::Text, pEdit->isReadOnly() ? DAcolor::readableOn(QColor(Qt::gray), rozdil)
                                                       : normal.color(QPalette::WindowText));
        pEdit->setToolTip(cHintRozdil);
    }
    pEdit->setPalette(p);
}

bool stejne(const QString& a, const QString& b, int pDelka) {
    return a.left(pDelka).trimmed() == b.left(pDelka).trimmed();
}

void vypln(TAEdit* pEdit, const QString& pText, const QString& pHint) {
    if (!pEdit) return;
    pEdit->setText(pText);
    pEdit->setToolTip(pHint);
}

}  // namespace

void TDAVudad::ZvyrazneniRozdiluSubjektu(db::Database* pDB, const TUcastnik& pU, TAEdit* pEIco, TAEdit* pEIczIcp,
                                         TAEdit* pETel, TAEdit* pENazev, TAEdit* pEUlice, TAEdit* pEObec,
                                         TAEdit* pEPsc, TAEdit* pEZuj) {
    DAdbtlm::TSubjekt s;
    if (pU.IDSUB <= 0 || !DAdbtlm::DA_NactiSubjekt(pDB, s, pU.IDSUB)) {
        for (TAEdit* e : {pEIco, pEIczIcp, pETel, pENazev, pEUlice, pEObec, pEPsc, pEZuj}) vzhled(e, true);
        return;
    }
    QString icz, icp;
    GetIczIcp(s, icz, icp);
    const bool obcan = s.uTypSub.compare(QLatin1String("O"), Qt::CaseInsensitive) == 0;
    const bool bezIc = s.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;

    bool ico = pU.IcoAsInt() == s.uICO;
    if (!ico) ico = obcan || (bezIc && pU.ICO.compare(s.uIdentifikator, Qt::CaseInsensitive) == 0);
    bool iczIcp = pU.ICZ == icz && pU.ICP == icp;
    if (!iczIcp) iczIcp = obcan || (bezIc && pU.ICP.compare(s.uInterniIcp, Qt::CaseInsensitive) == 0);
    const bool nazev = stejne(pU.NAZEV, s.uNazev1, 255) || obcan;

    vzhled(pEIco, ico);
    vzhled(pEIczIcp, iczIcp);
    vzhled(pENazev, nazev);
    vzhled(pEUlice, stejne(pU.ULICE, s.uUlice, 60));
    vzhled(pEObec, stejne(pU.OBEC, s.uObec, 48));
    vzhled(pEPsc, pU.PSC == s.uPSC);
    vzhled(pEZuj, pU.ZUJ == s.uNUTS5);
    vzhled(pETel, stejne(pU.TEL, s.uTel, 40) || s.uTel.trimmed().isEmpty());
}

bool TDAVudad::SubShortCutGetValues(db::Database* pDB, int pKey, Qt::KeyboardModifiers pShift,
                                    DAdbtlm::TSubjekt& pSub, TAEdit* pIcoEdt, TAEdit* pIczIcpEdt, TAEdit* pZujEdt,
                                    TAEdit* pNazEdt, TAEdit* pUliceEdt, TAEdit* pObecEdt, TAEdit* pPscEdt,
                                    TAEdit* pTelEdt) {
    pSub.Clear();
    if (!TGeh::ProgIsOlm8()) return false;
    // A key of the numeric keypad carries its own modifier; the rest must be Ctrl alone.
    if ((pShift & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::KeyboardModifiers(Qt::ControlModifier))
        return false;
    if (pKey < Qt::Key_1 || pKey > Qt::Key_9) return false;
    const QString cislice = QString::number(pKey - Qt::Key_0);
    if (!pDB || !pDB->connected()) return false;

    QVariant klic;
    {
        db::Transaction tr(pDB);
        tr.setKind(db::TransactionKind::ReadOnly);
        tr.start();
        db::Query q(&tr);
        q.setSql(QStringLiteral("SELECT VALUE_I FROM TLM$PARAMS WHERE UZIV = :UZIV AND KOD_PROG = :KOD_PROG "
                                "AND SEKCE = 'SHORTCUTSUB' AND NAZEV = :NAZEV"));
        q.setParam(QStringLiteral("UZIV"), TGeh::UserLogin(false));
        q.setParam(QStringLiteral("KOD_PROG"), TGeh::KodProg(false));
        q.setParam(QStringLiteral("NAZEV"), cislice);
        q.execQuery();
        if (!q.eof()) klic = q.value(0);
        q.close();
    }
    if (!klic.isValid() || klic.isNull()) return false;
    if (!DAdbtlm::DA_NactiSubjekt(pDB, pSub, klic.toLongLong())) {
        pSub.Clear();
        return false;
    }
    const QString hint = QStringLiteral("Adresa: %1, %2, %3").arg(pSub.uUlice, pSub.uObec, pSub.uPSC);
    vypln(pIcoEdt, pSub.uICO > 0 ? QString::number(pSub.uICO).rightJustified(8, QLatin1Char('0')) : QString(), hint);
    vypln(pIczIcpEdt, UrciIczNeboIcp(pSub), hint);
    vypln(pZujEdt, pSub.uNUTS5, hint);
    vypln(pNazEdt, pSub.uNazev1, hint);
    vypln(pUliceEdt, pSub.uUlice, hint);
    vypln(pObecEdt, pSub.uObec, hint);
    vypln(pPscEdt, pSub.uPSC, hint);
    vypln(pTelEdt, pSub.uTel, hint);
    return true;
}
