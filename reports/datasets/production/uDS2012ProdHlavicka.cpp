// uDS2012ProdHlavicka: the header dialog of a production report, filled from the
// loaded report.
#include <QApplication>

#include "AComboBox.h"
#include "AEdit.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "fXmlHlavicka2012.h"
#include "uDS2012ProdXml.h"
#include "uDS2012_prod.h"

// Fills the header dialog of a production report from its loaded document and returns it without
// showing it. The data set reads the reporter twice, as establishment and as seat, for the
// identification number, the country and the seat's name; most other fields come straight from
// paths below the root. The member only supplies its own root, form name and report type, so
// another data set can use the same function for a form with the same paths.
TfrmXmlHlavicka2012* TDS2012_prod::NaplnXmlHlavicku() {
    return DS_NaplnHlavickuProdukce(*this, Xml_F_ODP_PROD(), QStringLiteral("F_ODP_PROD"), hlasProd);
}

TfrmXmlHlavicka2012* DS_NaplnHlavickuProdukce(TDS2012& pDs, const TDSXml& root, const QString& pFormular,
                                              TDS2012HlaseniType pTyp) {
    const TSubjekt provoz = pDs.GetSubjektFromOhlasovatel(subProvoz);
    const TSubjekt sidlo = pDs.GetSubjektFromOhlasovatel(subSidlo);
    if (root.Najdi(QStringLiteral("sekce1")).isNull())
        throw DAerror::Exception(QStringLiteral("Hlášení neobsahuje identifikační část (sekce1)!"));

    // Held by a smart pointer until the end, so an exception in a read below destroys the
    // half-filled dialog.
    auto dlg = std::make_unique<TfrmXmlHlavicka2012_prod>(QApplication::activeWindow());
    dlg->edtVerze->setText(root.Atribut(QStringLiteral("version")));
    dlg->edtOrpKod->setText(root.CeleCislo(prodxml::kOrpSopKod));
    dlg->edtOrpNazev->setText(root.Text(prodxml::kOrpSopText));
    dlg->edtKodHlaseni->setText(pFormular);
    dlg->edtPopisHlaseni->setText(TDS2012::GetHlaseniDesc(pTyp));
    dlg->edtRok->setText(root.CeleCislo(prodxml::kRok));
    dlg->edtDatum->setText(TDS2012::FormatXmlDate(root.Text(prodxml::kVyplnil + QStringLiteral("/datumVyplneni"))));
    const QString evidencni = root.Text(prodxml::kEvidencniCislo);
    // The number alone decides: empty shows a regular report, any text a supplementary one.
    dlg->edtOznaceni->setText(evidencni.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    dlg->edtEvidencniCislo->setText(evidencni);
    dlg->edtPoznamka->setText(root.Text(prodxml::kPoznamka));

    QString typ = QStringLiteral("PRAVNICKA_OSOBA");
    // Type X of the establishment is tested first and wins even if the document also holds an ic
    // under fyzickaOsobaPodnikajici; with neither, the default above stays.
    if (provoz.uTypSub == QLatin1String("X"))
        typ = QStringLiteral("SUBJEKT_BEZ_IC");
    else if (!root.Text(prodxml::kVyberSubjektu + QStringLiteral("/fyzickaOsobaPodnikajici/ic")).isEmpty())
        typ = QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI");
    // The list is given this one type, so index 0 selects it; the list has to be filled first.
    dlg->SetTypySubjektu({typ});
    dlg->cmbTypSubjektu->setCurrentIndex(0);

    // A number keeps no leading zeros, so they are put back: 123456 is shown as 00123456.
    dlg->edtIc->setText(RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(provoz.uICO), 8));
    dlg->edtZeme->setText(provoz.uKodStat);
    dlg->edtProvoz->setText(provoz.OznaceniProvozovny());
    dlg->edtNazevSidla->setText(sidlo.uNazev1);
    dlg->edtNazevProvozovny->setText(root.Text(prodxml::kProvozovna + QStringLiteral("/nazev")));

    const QString vyplnil = prodxml::kVyplnil + QLatin1Char('/');
    dlg->edtJmeno->setText(root.Text(vyplnil + QStringLiteral("jmeno")));
    dlg->edtPrijmeni->setText(root.Text(vyplnil + QStringLiteral("prijmeni")));
    dlg->edtTelefonPredvolba->setText(root.Text(vyplnil + QStringLiteral("kontakt/telefon/predvolba")));
    dlg->edtTelefon->setText(root.Text(vyplnil + QStringLiteral("kontakt/telefon/cislo")));
    dlg->edtEmail->setText(root.Text(vyplnil + QStringLiteral("kontakt/email")));

    const TDSXml as = root.Najdi(prodxml::kAdresaSidla);
    dlg->edtSidloUlice->setText(as.Text(QStringLiteral("ulice")));
    dlg->edtSidloObec->setText(as.Text(QStringLiteral("zujNazev")));
    dlg->edtSidloCp->setText(as.Text(QStringLiteral("cisloPopisne")));
    dlg->edtSidloCo->setText(as.Text(QStringLiteral("cisloOrientacni")));
    // zujKod and psc are read as whole numbers, the house numbers above as plain text.
    dlg->edtSidloZuj->setText(as.CeleCislo(QStringLiteral("zujKod")));
    dlg->edtSidloPsc->setText(as.CeleCislo(QStringLiteral("psc")));

    const TDSXml ap = root.Najdi(prodxml::kAdresaProvozovny);
    dlg->edtProvozovnaUlice->setText(ap.Text(QStringLiteral("ulice")));
    dlg->edtProvozovnaObec->setText(ap.Text(QStringLiteral("zujNazev")));
    dlg->edtProvozovnaCp->setText(ap.Text(QStringLiteral("cisloPopisne")));
    dlg->edtProvozovnaCo->setText(ap.Text(QStringLiteral("cisloOrientacni")));
    dlg->edtProvozovnaZuj->setText(ap.CeleCislo(QStringLiteral("zujKod")));
    dlg->edtProvozovnaPsc->setText(ap.CeleCislo(QStringLiteral("psc")));
    // The smart pointer lets go, so the dialog outlives this function and the caller takes it
    // over.
    return dlg.release();
}
