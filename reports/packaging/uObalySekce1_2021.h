// Page 1 of the packaging statements of 2021 (the annual statement and the statement of
// an authorised packaging company read the same elements): the mark of a regular or
// supplementary statement, the reporter with its address, the person who filled it in.
// Texts are quoted as read; integers of the address used are read strictly (a text that
// is no integer raises DAerror::EConvertError).
#pragma once

#include "ReportModel.h"
#include "uXmlElement.h"

// "p1_RadneHlaseni" or "p1_DoplneneHlaseni" shown (a supplement has a number of the
// regular statement), "p1_EvidCisloRadnehoHlaseni".
void DS_VyplnRadneDoplnene2021(report::Report* pReport, const TXmlElement& pRadneDoplneneHlaseni);
// "p1_TypOhlasovatele", "p1_Nazev", "p1_ICO" from "spolecnostVyber" of the reporter, then
// "p1_Ulice", "p1_CisloPopisne", "p1_Obec", "p1_PSC", "p1_ICZUJ" from its "adresa".
void DS_VyplnOhlasovatele2021(report::Report* pReport, const TXmlElement& pOhlasovatel);
// "p1_JmenoAPrijmeni", "p1_EMail", "p1_Telefon", "p1_DatumVyhotoveni".
void DS_VyplnHlaseniVyplnil2021(report::Report* pReport, const TXmlElement& pHlaseniVyplnil);
