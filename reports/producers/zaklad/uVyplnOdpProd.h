// uVyplnOdpProd: the section routines of the three producer print forms, one for all
// editions; what differs between the editions comes from the edition's record.
//
// Report variables take quoted texts (report::expr::quote) or number literals only; the
// report tables hold plain texts.
#pragma once

#include <QList>
#include <QString>

#include "ReportModel.h"
#include "uEdiceOdpProd.h"
#include "uFrxDataset.h"
#include "uSeznamyHlaseni.h"
#include "uXmlElement.h"

// --- Common -------------------------------------------------------------------
// The page of that index made invisible (nothing for a missing report or page).
void DS_SkryjStranu(report::Report* pReport, int pIndex);
// The box of a section 1 that could not be filled (the fill goes on).
void DS_ZobrazChybuOhlasovatele();
// The form's root element checked: another root raises DAerror::Exception naming the file.
void DS_OverKorenHlaseni(const TXmlElement& pKoren, const QString& pKod, const QString& pSoubor);
// The child elements of that name exist among those the file holds (exact name).
bool DS_MaPrvek(const TXmlElement& pRodic, const QString& pNazev);
// The child's text for the report (THlaseni::p_VratHodnotuProReport without a
// default), as written or quoted.
QString DS_TextProReport(const TXmlElement& pRodic, const char* pNazev, bool pDoUvozovek = false);

// --- Waste production and handling report ("F_ODP_PROD") -----------------------
// The permit and municipal-system groups of section 1; the second group reads the
// report file once more.
void DS_VyplnSekci1OdpProdOstatni(const TEdiceOdpProd& pEdice, report::Report* pReport,
                                  const TXmlElement& pProvozovnaOstatni, const QString& pXmlCesta);
// List 2: the waste balance table.
void DS_VyplnSekci2OdpProd(const TEdiceOdpProd& pEdice, report::Report* pReport, const TSeznamyHlaseni& pSekce2,
                           TfrxDBDataset* pOdpProdDataSet, const QList<TfrxDBDataset*>& pKomponenty);
// List 3: the sludge sheets (a table from 2017, variables in 2016).
void DS_VyplnSekci3OdpProd(const TEdiceOdpProd& pEdice, report::Report* pReport, const TXmlElement& pSekce3,
                           TfrxDBDataset* pOdpProdDataSetKaly, const QList<TfrxDBDataset*>& pKomponenty);
// List 4: the landfill; pSekce4Nulove is read only by the editions that have it.
void DS_VyplnSekci4OdpProd(const TEdiceOdpProd& pEdice, report::Report* pReport, const TXmlElement& pSekce4,
                           const TXmlElement& pSekce4Nulove);
// List 5: the municipal waste system.
void DS_VyplnSekci5OdpProd(report::Report* pReport, const TXmlElement& pSekce5);
// The printed text of a sludge's subject-type code.
QString p_VratTextTypuSubjektu(const QString& pKod);

// --- Vehicle and electrical-equipment reports ----------------------------------
// The establishment block of the form's own establishment element.
void DS_VyplnProvozovnuAvEl(const TEdiceOdpProdAvEl& pEdice, report::Report* pReport,
                            const TXmlElement& pProvozovna);
// The permit flag and PID; errors dropped when asked.
void DS_VyplnPovoleni(report::Report* pReport, const TXmlElement& pProvozovnaOstatni, bool pBezChyb);
// Lists 2 (into pOdpProdAvDataSet) and 3 (into pOdpProdDataSet) of the vehicle report.
void DS_VyplnSekci2OdpProdAv(const TEdiceOdpProdAvEl& pEdice, report::Report* pReport,
                             const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pOdpProdDataSet,
                             TfrxDBDataset* pOdpProdAvDataSet, const QList<TfrxDBDataset*>& pKomponenty);
void DS_VyplnSekci4OdpProdAv(report::Report* pReport, const TXmlElement& pSekce4);
void DS_VyplnSekci5OdpProdAv(report::Report* pReport, const TXmlElement& pSekce5);
// The quantity of the vehicle form: three decimals.
QString DS_VratMnozstviAv(const TXmlElement& pNode, const QString& pNazev, bool pDejDoUvozovek,
                          const QString& pDefault, bool pOddelujRady);
// List 2 of the electrical-equipment report.
void DS_VyplnSekci2OdpProdEl(const TEdiceOdpProdAvEl& pEdice, report::Report* pReport,
                             const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pOdpProdDataSet,
                             const QList<TfrxDBDataset*>& pKomponenty);
