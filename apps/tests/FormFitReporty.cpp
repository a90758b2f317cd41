// The windows of the report folders.
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "AEdit.h"
#include "FormFit.h"
#include "fXmlHlavicka2012.h"
#include "fPrubehPripravyDat.h"
#include "fXmlObalka2011AS.h"
#include "uXmlObalka2011AS.h"

namespace formfit {

// Builds a table that pairs a window's name with a callback. Nothing opens while the table is
// built; a window comes into being when its callback runs, lives on that callback's stack, is
// filled with sample texts and goes to the check k as the last step. The callbacks share no state,
// so they can run in whatever order the caller likes.
std::vector<TFormular> FormulareReporty() {
    return {
        {"TfrmPrubehPripravyDat",
         [](const TKontrola& k) {
             TfrmPrubehPripravyDat w;
             w.labInfo->setText(QStringLiteral("Probíhá příprava dat ..."));
             k(w);
         }},
        {"TfrmXmlObalka2011AS",
         [](const TKontrola& k) {
             TfrmXmlObalka2011AS w;
             TXmlObalka2011AS o;
             o.FObalka.Odesilatel.KodHlaseni = QStringLiteral("ODP-20-383-2001");
             o.FObalka.Odesilatel.TypSubjektu = QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI");
             o.FObalka.Odesilatel.Provozovna.Nazev = QStringLiteral("Technické služby města, příspěvková organizace");
             o.FObalka.Verze = QStringLiteral("MZP_ODPADY_2011_A_S");
             o.FObalka.Datum = QDate(2012, 2, 15);
             // The sender, version and date are set by now, so NaplnFormular can draw on all of
             // them when it fills the window.
             o.NaplnFormular(&w);
             w.OhlasovatelJeSidlo = true;
             k(w);
         }},
        {"TfrmXmlHlavicka2012_prod",
         [](const TKontrola& k) {
             TfrmXmlHlavicka2012_prod w;
             w.SetTypySubjektu({QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI")});
             w.edtPopisHlaseni->setText(QStringLiteral("produkce odpadů"));
             w.edtOrpNazev->setText(QStringLiteral("Magistrát města Ústí nad Labem"));
             w.edtNazevSidla->setText(QStringLiteral("Technické služby města, příspěvková organizace"));
             w.edtProvoz->setText(QStringLiteral("CZU00123"));
             w.SetReadOnly();
             // Made visible after SetReadOnly, so this call has the last word on the button before
             // the check.
             w.btnOpravit->setVisible(true);
             k(w);
         }},
        {"TfrmXmlHlavicka2012_zar",
         [](const TKontrola& k) {
             TfrmXmlHlavicka2012_zar w;
             w.edtSidloAdresa->setText(QStringLiteral("Dlouhá 12/3a, 110 00 Praha"));
             k(w);
         }},
    };
}

}  // namespace formfit
