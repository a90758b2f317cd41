/*
 * Builds the edits of one bank and checks them before the row is posted. The base form's close
 * query calls KontrolaUlozeni on OK, or after Yes to DotazUlozeni, and a false result keeps the
 * form open.
 */
#include "fBankLU.h"

#include "ADBEdit.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"

TfrmBankLU::TfrmBankLU(QWidget* pParent) : TfrmCisLU(QStringLiteral("Bankovní ústavy"), pParent) {
    setObjectName(QStringLiteral("frmBankLU"));
    // The close query then leaves the focus and the typed values alone; KontrolaUlozeni writes the
    // values to their fields itself.
    fvFokusNaOk = false;
    edtKodBan = PridejEdit(QStringLiteral("Kód banky:"), QStringLiteral("KOD_BAN"), TCharType::ctInteger, 4);
    edtNazev = PridejEdit(QStringLiteral("Název banky:"), QStringLiteral("NAZEV"), TCharType::ctAll, 60);
    edtZkratka = PridejEdit(QStringLiteral("Zkratka:"), QStringLiteral("ZKRATKA"), TCharType::ctAll, 6);
    edtSwift = PridejEdit(QStringLiteral("SWIFT/BIC:"), QStringLiteral("SWIFT"), TCharType::ctAll, 11);
    resize(420, 190);
}

int TfrmBankLU::DotazUlozeni() {
    return RIdiro::DA_MessageBox(QStringLiteral("Přejete si uložit změny?"), QStringLiteral("Dotaz"),
                                 RIdiro::MB_YESNOCANCEL | RIdiro::MB_ICONQUESTION);
}

bool TfrmBankLU::KontrolaUlozeni() {
    db::DataSet& set = *fvDataSet;
    auto varuj = [this](const QString& pText, TADBEdit* pEdit) {
        RIdiro::DA_MessageBox(pText, QStringLiteral("Upozornění"), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        pEdit->setFocus();
        return false;
    };
    // A value still typed in an edit is taken as the field's value.
    for (TADBEdit* e : fvEdity)
        if (e->Modified()) e->UpdateRecord();
    // Read from the field, so the edits must be written first. Trimmed: a code of spaces alone
    // counts as empty.
    if (set.asString(QStringLiteral("KOD_BAN")).trimmed().isEmpty())
        return varuj(QStringLiteral("Kód banky musí být vyplněn!"), edtKodBan);
    if (set.asString(QStringLiteral("NAZEV")).trimmed().isEmpty())
        return varuj(QStringLiteral("Název banky musí být vyplněn!"), edtNazev);
    return DIdedi::DA_PostDataSet(set);
}
