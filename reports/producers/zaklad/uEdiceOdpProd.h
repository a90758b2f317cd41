// uEdiceOdpProd: what the editions of the producer print forms differ in, one constant
// record per form and edition year. The form classes are one implementation each; every
// difference between editions is a field of these records.
#pragma once

#include <QString>

// The composition of the partner text of the balance tables.
enum class TPartnerVarianta {
    V2016,  // no kind prefix, the establishment number "cisloProvozu", no ",," tidying
    V2017,  // the prefix; the firm's number from icp and icz only
    V2021   // the prefix; the firm's number from icp, icz, ics and icob
};

// The waste production and handling report ("F_ODP_PROD").
struct TEdiceOdpProd {
    int Rok;
    bool TabulkaKalu;     // the sludge sheets come from a table (else variables of ' Kaly')
    bool Sekce4Nulove;    // the landfill section may come as a zero report
    bool Sekce1Straz;     // a failure of section 1 shows the information box, the fill goes on
    bool SkupinyBezChyb;  // the permit and municipal-system groups drop their errors
    TPartnerVarianta Partner;
    int PartnerDelka;     // length of the PARTNER field
    bool Sekce4Poplatky;  // the fees paid (skaPoplatky) of table 1
    bool Sekce4Tabulka2;  // the fees table "tabulka2"
    const char* Sablona;  // the layout variant of the template
};

// The reports of the processors of end-of-life vehicles and of electrical equipment.
struct TEdiceOdpProdAvEl {
    int Rok;
    bool VlastniProvozovna;       // the processing establishment of the form's own section class
    bool NuloveHlaseni;           // the establishment carries "nuloveHlaseni"
    bool SkupinaPovoleniBezChyb;  // the vehicle form's permit group drops its errors
    TPartnerVarianta Partner;
    int PartnerDelka;
    const char* Sablona;
};

// The record of the edition; raises DAerror::Exception for a year without one.
const TEdiceOdpProd& DS_EdiceOdpProd(int pRok);
const TEdiceOdpProdAvEl& DS_EdiceOdpProdAv(int pRok);
const TEdiceOdpProdAvEl& DS_EdiceOdpProdEl(int pRok);
// The editions that have print forms (2016 to 2021, 2023, 2024).
const int* DS_RokyOdpProd(int& pPocet);
