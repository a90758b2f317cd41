/*
 * Lists the table OKEC for picking only, optionally cut down to codes that are not all digits. The
 * constructor just configures the inherited list; NastavVstup takes the opener's switch, and
 * Otevri turns it into the statement right before the base class opens the set.
 */
#include "fOkecL.h"

#include "ADBGrid20.h"
#include "Db.h"

TfrmOkecL::TfrmOkecL(QWidget* pParent)
    : TfrmCisL(QStringLiteral("CZ-NACE (dříve OKEČ)"), QStringLiteral("OKEC"), pParent) {
    setObjectName(QStringLiteral("frmOkecL"));
    fvSet->setName(QStringLiteral("setOkecL"));
    fvGrid->setObjectName(QStringLiteral("grdOkecL"));
    fvKlic = QStringLiteral("KOD_OKEC");
    fvSablona = QStringLiteral("okec.pts");
    fvTiskZaloha = true;
    fvEnterVybira = false;
    NastavSql(QStringLiteral("SELECT *\r\nFROM OKEC\r\nORDER BY NAZEV"));
    NastavSloupce({{QStringLiteral("KOD_OKEC"), QStringLiteral("Kód")},
                   {QStringLiteral("NAZEV"), QStringLiteral("Název")}});
    fvGrid->p_InitTitle(QStringLiteral("NAZEV"), TADBGrid20::saAsc);
    NastavEditaci(false);
}

bool TfrmOkecL::NastavVstup(const QString& pName, const QVariant& pValue) {
    if (pName != QLatin1String("FJenSkupiny")) return false;
    FJenSkupiny = pValue.toBool();
    return true;
}

QString TfrmOkecL::SelectSql() const {
    const QString current = fvSet->orderBy().trimmed();
    // The order is kept in both variants: with orderBy "KOD_OKEC" the statement ends in ORDER BY
    // KOD_OKEC, with none in ORDER BY NAZEV.
    const QString order = current.isEmpty() ? QStringLiteral("ORDER BY NAZEV") : QStringLiteral("ORDER BY ") + current;
    if (FJenSkupiny)
        return QStringLiteral("select *\r\nfrom OKEC\r\nwhere ((select DIGIT from ISDIGIT(KOD_OKEC)) = 0)\r\n") + order;
    return QStringLiteral("SELECT *\r\nFROM OKEC\r\n") + order;
}

void TfrmOkecL::Otevri() {
    // An open set keeps its statement, so a changed FJenSkupiny counts only from the next opening.
    if (fvSet->active()) return;
    fvSet->setSelectSql(SelectSql());
    TfrmCisL::Otevri();
}

void TfrmOkecL::Zobrazeni() {
    TfrmCisL::Zobrazeni();
    fvGrid->p_RoztahniSloupceDoOkna();
}
