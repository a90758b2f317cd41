// The windows of the identification sheets (transport/sheets).
#include "Db.h"
#include "FormFit.h"
#include "TestDatabase.h"
#include "fDatumVyhotoveni.h"
#include "fIdLF.h"
#include "fIdLL.h"
#include "fIdLUsmall.h"
#include "fUnCisla.h"

namespace formfit {

std::vector<TFormular> FormulareListy() {
    return {
        {"TfrmIdLF",
         [](const TKontrola& k) {
             db::DataSet d(Produkt().db().defaultTransaction());
             TIdLFSeznam s;
             s.Data = &d;
             s.LovUpresneni = [](QString&, const QString&) { return false; };
             TfrmIdLF w(s);
             k(w);
         }},
        {"TfrmIdLL (s šablonami)",
         [](const TKontrola& k) {
             TfrmIdLL w(&Produkt().db(), true);
             w.FIdListFiltr.KOD_ODP = QStringLiteral("150110");
             k(w);
         }},
        {"TfrmIdLUsmall",
         [](const TKontrola& k) {
             TfrmIdLUsmall w(&Produkt().db());
             k(w);
         }},
        {"TfrmDatumVyhotoveni",
         [](const TKontrola& k) {
             TfrmDatumVyhotoveni w;
             k(w);
         }},
        {"TfrmUnCisla",
         [](const TKontrola& k) {
             TfrmUnCisla w(nullptr);
             k(w);
         }},
    };
}

}  // namespace formfit
