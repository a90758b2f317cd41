/*
 * Runs five code-list dialogs for callers that know them only by name, through functions which
 * Install enters in the shared map of forms. Each function builds its form, passes the named
 * inputs of the request to it, prepares the data and shows it modally. The result is written only
 * after the user accepts; otherwise the function returns false and leaves it untouched. The chosen
 * row is read before the return, while the form and its data set still exist.
 */
#include "CisUzemiAdrLov.h"

#include <QCheckBox>
#include <QLabel>

#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "fNutsL.h"
#include "fOrpL.h"
#include "fSpeOficJmL.h"
#include "fUiAdrL.h"
#include "fUnCisL.h"

namespace CisUzemiAdrLov {

namespace {

using DAdbtlm::TDALovRequest;
using DAdbtlm::TDALovResult;

// A missing input gives an empty text, the same as an input that is present but empty; where the
// difference matters, ma() is asked first.
QString vstup(const TDALovRequest& r, const char* pName) { return r.Inputs.value(QString::fromLatin1(pName)).toString(); }
bool ma(const TDALovRequest& r, const char* pName) { return r.Inputs.contains(QString::fromLatin1(pName)); }
// pDefault applies only when the key is absent; a present value wins, even one that converts to
// false.
bool prepinac(const TDALovRequest& r, const char* pName, bool pDefault = false) {
    return r.Inputs.value(QString::fromLatin1(pName), pDefault).toBool();
}

bool nuts(const TDALovRequest& r, TDALovResult& res) {
    TfrmNutsL f(r.Db);
    f.fvNuts2 = vstup(r, "fvNuts2");
    f.fvNuts3 = vstup(r, "fvNuts3");
    f.fvNuts4 = vstup(r, "fvNuts4");
    f.fvNuts5 = vstup(r, "fvNuts5");
    // The form keeps its own values of fvMaxMode and fvMode unless the request names them, since a
    // missing number would otherwise turn into 0.
    if (ma(r, "fvMaxMode")) f.fvMaxMode = quint8(r.Inputs.value(QStringLiteral("fvMaxMode")).toInt());
    if (ma(r, "fvMode")) f.fvMode = quint8(r.Inputs.value(QStringLiteral("fvMode")).toInt());
    f.fvStrom = prepinac(r, "fvStrom");
    f.fvNazev = vstup(r, "fvNazev");
    f.FFiltr = vstup(r, "FFiltr");
    if (f.exec() != QDialog::Accepted) return false;
    // fvMode is read again after the dialog closes, so the row comes from the set of the level
    // that is current then, and the caller learns which level that is.
    res.Row = TfrmCisLovBase::CurrentRow(f.LevelSet(f.fvMode));
    res.Outputs.insert(QStringLiteral("fvMode"), int(f.fvMode));
    return true;
}

bool uiAdr(const TDALovRequest& r, TDALovResult& res) {
    TfrmUiAdrL f(r.Db);
    f.fvFiltrUlice = vstup(r, "fvFiltrUlice");
    f.fvFiltrObec = vstup(r, "fvFiltrObec");
    f.fvUseSimilar = prepinac(r, "fvUseSimilar");
    // One switch both shows a filter button and presses it, so a filter that was not requested is
    // neither visible nor checked. This and the filter texts are set before the data set is
    // opened.
    f.btnFiltrUlice->setVisible(prepinac(r, "btnFiltrUlice"));
    f.btnFiltrUlice->setChecked(prepinac(r, "btnFiltrUlice"));
    f.btnFiltrObec->setVisible(prepinac(r, "btnFiltrObec"));
    f.btnFiltrObec->setChecked(prepinac(r, "btnFiltrObec"));
    f.p_OpenDataSet();
    // Column 0 is a valid sort column, so a negative number means that no sort is wanted. The
    // starting row is chosen after sorting.
    if (r.SortColumn >= 0) f.grdUiAdr->p_Sort(r.SortColumn, TADBGrid20::saAsc, false);
    if (r.Locate) TfrmCisLovBase::LocateRequest(f.setUiAdr.get(), *r.Locate);
    else f.setUiAdr->first();
    const int vysledek = f.exec();
    f.fvUseSimilar = false;
    if (vysledek != QDialog::Accepted) return false;
    res.Row = TfrmCisLovBase::CurrentRow(f.setUiAdr.get());
    return true;
}

bool orp(const TDALovRequest& r, TDALovResult& res) {
    TfrmOrpL f(r.Db);
    f.fvPathPrn = vstup(r, "fvPathPrn");
    // The statement is replaced before its parameters are set, and both happen before the set is
    // opened. With an empty Sql the form's own statement stays and receives the parameters.
    if (!r.Sql.isEmpty()) f.setOrpL->setSelectSql(r.Sql);
    for (auto it = r.SqlParams.cbegin(); it != r.SqlParams.cend(); ++it) f.setOrpL->setParam(it.key(), it.value());
    f.setOrpL->open();
    TfrmCisLovBase::PopisyPoli(f.grdOrpL);
    TfrmCisLovBase::ApplyGridRequest(f.grdOrpL, r);
    if (r.Locate) TfrmCisLovBase::LocateRequest(f.setOrpL.get(), *r.Locate);
    if (ma(r, "boxKontakt")) f.boxKontakt->setChecked(prepinac(r, "boxKontakt"));
    // Both visibility switches default to true, so a request that omits them shows the box and the
    // panel. Hiding the box does not change its checked state.
    if (!prepinac(r, "boxKontaktVisible", true)) f.boxKontakt->hide();
    if (!prepinac(r, "pnlBottomVisible", true)) f.pnlBottom->hide();
    if (f.exec() != QDialog::Accepted) return false;
    res.Row = TfrmCisLovBase::CurrentRow(f.setOrpL.get());
    return true;
}

bool speOficJm(const TDALovRequest& r, TDALovResult& res) {
    TfrmSpeOficJmL f(r.Db);
    f.fvPathPrn = vstup(r, "fvPathPrn");
    f.fvkodOdpVstup = vstup(r, "fvkodOdpVstup");
    f.boxFiltr->setChecked(prepinac(r, "boxFiltr"));
    f.boxFiltr->setVisible(prepinac(r, "boxFiltrVisible"));
    // setChecked() does not emit clicked(), so the handler is called directly, once the input code
    // and the box have their values.
    f.boxFiltrClick();
    if (r.GridCaptions) DAdbtlm::DA_SetGridCaptions(f.grdSpeOficJmL);
    if (r.SortColumn >= 0) f.grdSpeOficJmL->p_Sort(r.SortColumn, TADBGrid20::saAsc, true);
    if (f.exec() != QDialog::Accepted) return false;
    res.Row = TfrmCisLovBase::CurrentRow(f.setSpeOficJmL.get());
    return true;
}

bool unCis(const TDALovRequest& r, TDALovResult& res) {
    TfrmUnCisL f(r.Db);
    if (!r.Caption.isEmpty()) f.setWindowTitle(r.Caption);
    if (ma(r, "pnlTop")) f.Panel1->setText(vstup(r, "pnlTop"));
    if (!r.Sql.isEmpty()) f.setUnCis->setSelectSql(r.Sql);
    for (auto it = r.SqlParams.cbegin(); it != r.SqlParams.cend(); ++it) f.setUnCis->setParam(it.key(), it.value());
    if (!f.setUnCis->active()) f.setUnCis->open();
    TfrmCisLovBase::PopisyPoli(f.grdUnCis);
    // A find field that the grid already has is kept. Otherwise the request's field is used, or
    // UNCISLO when it names none; the count test protects the access to the first column.
    if (f.grdUnCis->FindField().isEmpty()) {
        f.grdUnCis->SetFindField(ma(r, "FindField") ? vstup(r, "FindField") : QStringLiteral("UNCISLO"));
        if (f.grdUnCis->ColumnCount() > 0) {
            f.grdUnCis->SetFindOrigin(f.grdUnCis->Column(0)->FieldName());
            f.grdUnCis->ColorTitle(f.grdUnCis->ColumnAt(0));
        }
    }
    if (r.Locate) TfrmCisLovBase::LocateRequest(f.setUnCis.get(), *r.Locate);
    if (f.exec() != QDialog::Accepted) return false;
    res.Row = TfrmCisLovBase::CurrentRow(f.setUnCis.get());
    return true;
}

}  // namespace

// The keys must match the names callers use, letter for letter. Calling this again only assigns
// the same functions, but it has to run before the first lookup.
void Install() {
    auto& forms = DAdbtlm::DA_LovForms();
    forms[QStringLiteral("TfrmNutsL")] = nuts;
    forms[QStringLiteral("TfrmUiAdrL")] = uiAdr;
    forms[QStringLiteral("TfrmOrpL")] = orp;
    forms[QStringLiteral("TfrmSpeOficJmL")] = speOficJm;
    forms[QStringLiteral("TfrmUnCisL")] = unCis;
}

}  // namespace CisUzemiAdrLov
