#include "fStatL.h"

#include <QAction>

#include "ADBGrid20.h"
#include "Db.h"

TfrmStatL::TfrmStatL(QWidget* pParent) : TfrmCisL(QStringLiteral("Státy"), QStringLiteral("STAT"), pParent) {
    setObjectName(QStringLiteral("frmStatL"));
    fvSet->setName(QStringLiteral("setStat"));
    fvGrid->setObjectName(QStringLiteral("grdStat"));
    NastavSql(QStringLiteral("SELECT * FROM STAT ORDER BY KOD_STAT"));
    // A Boolean, so the grid shows it as a check box (ticked for a member state).
    fvSet->addCalculatedField(QStringLiteral("cClen"), db::FieldType::Boolean);
    fvSet->onCalcFields = [](db::DataSet& s) {
        s.setValue(QStringLiteral("cClen"), s.value(QStringLiteral("CLEN_EU")).toInt() == 1);
    };
    NastavSloupce({{QStringLiteral("KOD_STAT"), QStringLiteral("Kód")},
                   {QStringLiteral("NAZEV"), QStringLiteral("Název")},
                   {QStringLiteral("cClen"), QStringLiteral("Člen EU")}});
    NastavEditaci(true);
}

void TfrmStatL::Zobrazeni() {
    TfrmCisL::Zobrazeni();
    // The states are kept by the maker's updates only.
    NastavEditaci(false);
}
