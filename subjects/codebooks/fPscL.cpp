/*
 * Configures the inherited list for the table PSC with ID_PSC as its key and supplies the form
 * that edits a row.
 */
#include "fPscL.h"

#include "ADBGrid20.h"
#include "Db.h"
#include "fPscLU.h"

TfrmPscL::TfrmPscL(QWidget* pParent) : TfrmCisL(QStringLiteral("Obce a PSČ"), QStringLiteral("PSC"), pParent) {
    setObjectName(QStringLiteral("frmPscL"));
    fvSet->setName(QStringLiteral("setPscL"));
    fvGrid->setObjectName(QStringLiteral("grdPscL"));
    fvKlic = QStringLiteral("ID_PSC");
    fvObnovaCommit = true;
    fvSablona = QStringLiteral("psc.pts");
    fvTiskZaloha = true;
    NastavSql(QStringLiteral("SELECT * FROM PSC ORDER BY OBEC"));
    // The field names do not tell the content: OBEC1 holds the district and OBEC2 the part of the
    // municipality.
    NastavSloupce({{QStringLiteral("PSC"), QStringLiteral("PSČ")},
                   {QStringLiteral("OBEC"), QStringLiteral("Obec")},
                   {QStringLiteral("OBEC1"), QStringLiteral("Okres")},
                   {QStringLiteral("OBEC2"), QStringLiteral("Čtvrť")}});
    // The rows come in the order of the select; the title shows the post code sorted.
    fvGrid->p_InitTitle(QStringLiteral("PSC"), TADBGrid20::saAsc);
    NastavEditaci(true);
}

// Hands a new form to the caller, which owns it; the list is only its parent widget.
std::unique_ptr<TfrmCisLU> TfrmPscL::VytvorEditaci() { return std::make_unique<TfrmPscLU>(this); }
