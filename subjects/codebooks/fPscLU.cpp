/*
 * Builds the four edits of a post code and checks, completes and posts the row when it is saved.
 */
#include "fPscLU.h"

#include "ADBEdit.h"
#include "DIdedi.h"
#include "Db.h"

TfrmPscLU::TfrmPscLU(QWidget* pParent) : TfrmCisLU(QStringLiteral("Obce a PSČ"), pParent) {
    setObjectName(QStringLiteral("frmPscLU"));
    edtPsc = PridejEdit(QStringLiteral("PSČ:"), QStringLiteral("PSC"), TCharType::ctIntegerUnsigned, 5);
    edtObec = PridejEdit(QStringLiteral("Obec:"), QStringLiteral("OBEC"), TCharType::ctAll, 40);
    edtObec1 = PridejEdit(QStringLiteral("Okres:"), QStringLiteral("OBEC1"), TCharType::ctAll, 40);
    edtObec2 = PridejEdit(QStringLiteral("Čtvrť:"), QStringLiteral("OBEC2"), TCharType::ctAll, 60);
    resize(380, 190);
}

bool TfrmPscLU::KontrolaUlozeni() {
    db::DataSet& set = *fvDataSet;
    // Text of spaces only counts as empty. Both checks come before the new ID is drawn, so a
    // refused save uses none up.
    if (set.asString(QStringLiteral("PSC")).trimmed().isEmpty()) return Varovani(QStringLiteral("PSČ musí být vyplněno!"), edtPsc);
    if (set.asString(QStringLiteral("OBEC")).trimmed().isEmpty()) return Varovani(QStringLiteral("Obec musí být vyplněna!"), edtObec);
    if (set.state() == db::DataSetState::Insert)
        set.setValue(QStringLiteral("ID_PSC"), DAdbtlm::DA_GetNewId(set.database(), QStringLiteral("PSC")));
    const int orig = set.fieldIndex(QStringLiteral("ORIG"));
    // Only a marked row is touched: ORIG 1 becomes 0 when fvModi is set and stays 1 otherwise,
    // while ORIG 0 or NULL is left alone. A set without the column is skipped.
    if (orig >= 0 && set.value(orig).toInt() != 0) set.setValue(orig, fvModi ? 0 : 1);
    return DIdedi::DA_PostDataSet(set);
}
