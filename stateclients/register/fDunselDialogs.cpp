/*
 * Registers four lambdas with DAdunsel, which can then open these windows without including their
 * headers. The filter and information dialogs and the one for ceased subjects are made anew for
 * each call, while the result view is one shared instance.
 */
#include "fDunselDialogs.h"

#include "DAdunsel.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDunselDbInfo.h"
#include "fDunselFilt.h"
#include "fDunselView.h"
#include "fEvidPartZanik.h"

namespace DunselDialogy {

void Install() {
    DAdunsel::SetDunselFiltrDialog([](QString& ico, QString& nazev, QString& obec, QString& ulice, bool& fulltext) {
        if (RIdiro::DA_IsHeadless()) return false;
        TfrmRFiltr dlg;
        dlg.edtIco->setText(ico);
        dlg.edtNazev->setText(nazev);
        dlg.edtObec->setText(obec);
        dlg.edtUlice->setText(ulice);
        // A cancelled dialog leaves before the write-back, so the caller's texts and flag keep
        // their values.
        if (dlg.exec() != QDialog::Accepted) return false;
        ico = dlg.edtIco->text();
        nazev = dlg.edtNazev->text();
        obec = dlg.edtObec->text();
        ulice = dlg.edtUlice->text();
        fulltext = dlg.chbFulltext->isChecked();
        return true;
    });
    DAdunsel::SetDunselViewDialog([](db::DataSet& hits) { return TfrmDunselView::Instance()->Vyber(hits); });
    DAdunsel::SetDunselInfoHandler([](bool extra) { TfrmDunselDbInfo::OpenForm(extra); });
    DAdunsel::SetZanikleOknoHandler([](db::Database* mainDb, db::Database* dunselDb, const QString& table) {
        TfrmEvidPartZanik dlg(mainDb, dunselDb, table);
        // Otevrit() runs even without a display; just the modal loop is skipped.
        dlg.Otevrit();
        if (!RIdiro::DA_IsHeadless()) dlg.exec();
    });
}

}  // namespace DunselDialogy
