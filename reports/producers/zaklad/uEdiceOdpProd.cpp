/*
 * Finds the edition record of a form by year in three constant tables, one table for each form.
 * The three lookups share one linear search that matches the year exactly, so there is no fallback
 * to a neighbouring edition: 2022 has no row and raises the exception. The references handed out
 * point into static tables and stay valid for the whole run.
 */
#include "uEdiceOdpProd.h"

#include "DAerror.h"

namespace {

using P = TPartnerVarianta;

// Rok, TabulkaKalu, Sekce4Nulove, Sekce1Straz, SkupinyBezChyb, Partner, PartnerDelka,
// Sekce4Poplatky, Sekce4Tabulka2, Sablona
constexpr TEdiceOdpProd kProd[] = {
    {2016, false, false, false, false, P::V2016, 200, false, true, "2016"},
    {2017, true, false, true, true, P::V2017, 500, false, true, "2017"},
    {2018, true, false, true, true, P::V2017, 500, false, true, "2018"},
    {2019, true, false, true, true, P::V2017, 500, false, true, "2018"},
    {2020, true, false, true, true, P::V2017, 500, false, true, "2018"},
    {2021, true, false, true, true, P::V2021, 500, true, false, "2021"},
    {2023, true, true, true, true, P::V2021, 500, true, false, "2021"},
    {2024, true, true, true, true, P::V2021, 500, true, false, "2021"},
};

// Rok, VlastniProvozovna, NuloveHlaseni, SkupinaPovoleniBezChyb, Partner, PartnerDelka, Sablona
constexpr TEdiceOdpProdAvEl kAv[] = {
    {2016, false, false, false, P::V2016, 200, "2016"}, {2017, true, false, true, P::V2017, 500, "2017"},
    {2018, true, false, true, P::V2017, 500, "2018"},   {2019, true, false, true, P::V2017, 500, "2018"},
    {2020, true, false, true, P::V2017, 500, "2018"},   {2021, true, true, true, P::V2021, 500, "2021"},
    {2023, true, true, true, P::V2021, 500, "2021"},    {2024, true, true, true, P::V2021, 500, "2021"},
};

// Columns as in kAv. The permit group flag stays false in each row, since that field concerns the
// vehicle form alone.
constexpr TEdiceOdpProdAvEl kEl[] = {
    {2016, false, false, false, P::V2016, 200, "2016"}, {2017, true, false, false, P::V2017, 500, "2017"},
    {2018, true, false, false, P::V2017, 500, "2018"},  {2019, true, false, false, P::V2017, 500, "2018"},
    {2020, true, false, false, P::V2017, 500, "2018"},  {2021, true, true, false, P::V2021, 500, "2021"},
    {2023, true, true, false, P::V2021, 500, "2021"},   {2024, true, true, false, P::V2021, 500, "2021"},
};

// Keep in step with the Rok column of the three tables: a year listed here without a row there
// makes the lookup throw.
constexpr int kRoky[] = {2016, 2017, 2018, 2019, 2020, 2021, 2023, 2024};

// N is deduced from the array, so a new row needs no count changed.
template <class T, int N>
const T& najdi(const T (&pTabulka)[N], int pRok) {
    for (const T& e : pTabulka)
        if (e.Rok == pRok) return e;
    throw DAerror::Exception(
        QStringLiteral("Tiskové sestavy hlášení za rok %1 nejsou k dispozici.").arg(pRok));
}

}  // namespace

const TEdiceOdpProd& DS_EdiceOdpProd(int pRok) {
    return najdi(kProd, pRok);
}

const TEdiceOdpProdAvEl& DS_EdiceOdpProdAv(int pRok) {
    return najdi(kAv, pRok);
}

const TEdiceOdpProdAvEl& DS_EdiceOdpProdEl(int pRok) {
    return najdi(kEl, pRok);
}

// The years have a gap after 2021, so walk the array by pPocet (8 entries) rather than counting
// years up.
const int* DS_RokyOdpProd(int& pPocet) {
    pPocet = int(sizeof kRoky / sizeof kRoky[0]);
    return kRoky;
}
