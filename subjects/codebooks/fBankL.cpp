/*
 * Sets up the shared list form for the table BANKA; opening, refreshing and printing are done by
 * the base class with the settings given here.
 */
#include "fBankL.h"

#include <QAction>

#include "ADBGrid20.h"
#include "Db.h"
#include "fBankLU.h"

TfrmBankL::TfrmBankL(QWidget* pParent)
    : TfrmCisL(QStringLiteral("Bankovní ústavy"), QStringLiteral("BANKA"), pParent) {
    setObjectName(QStringLiteral("frmBankL"));
    fvSet->setName(QStringLiteral("setBankL"));
    fvGrid->setObjectName(QStringLiteral("grdBankL"));
    // The refresh finds the current bank again by this column and the generated writes are keyed
    // by it, so the list statement must return it.
    fvKlic = QStringLiteral("KOD_BAN");
    fvSablona = QStringLiteral("banky.pts");
    aFind->setToolTip(QStringLiteral("Najít banku"));
    aFind->setStatusTip(QStringLiteral("Najít banku"));
    NastavSql(QStringLiteral("SELECT * FROM BANKA"));
    NastavSloupce({{QStringLiteral("KOD_BAN"), QStringLiteral("Kód")},
                   {QStringLiteral("NAZEV"), QStringLiteral("Název")},
                   {QStringLiteral("ZKRATKA"), QStringLiteral("Zkratka")},
                   {QStringLiteral("SWIFT"), QStringLiteral("SWIFT/BIC")}});
    fvGrid->p_InitTitle(QStringLiteral("NAZEV"), TADBGrid20::saAsc);
    NastavEditaci(true);
}

std::unique_ptr<TfrmCisLU> TfrmBankL::VytvorEditaci() { return std::make_unique<TfrmBankLU>(this); }
