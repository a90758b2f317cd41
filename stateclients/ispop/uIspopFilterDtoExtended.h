// uIspopFilterDtoExtended: the SOAP report filter with typed properties over its
// hlaseniFilter, and paging (50 records a page, page 0) from the start.
#pragma once

#include <QString>
#include <QStringList>

#include "uIspopSoap.h"

namespace uIspopFilterDtoExtended {

class TIspopFilterDtoExtended : public uIspopSoap::hlaseniFilterDto {
  public:
    TIspopFilterDtoExtended();
    // Takes over the filter of pFilter (a new one when it has none).
    explicit TIspopFilterDtoExtended(uIspopSoap::hlaseniFilterDto&& pFilter);

    QString OhlasovatelIc() const;
    void SetOhlasovatelIc(const QString& pIc);  // empty removes the reporter
    QString ProvozovnaIcz() const;
    void SetProvozovnaIcz(const QString& pIcz);
    quint16 RokHlaseni() const;                 // year of the receipt interval, 0 without it
    void SetRokHlaseni(quint16 pRok);           // 1 January to 31 December 0:00 of the year
    quint16 OhlasovanyRok() const;
    void SetOhlasovanyRok(quint16 pRok);
    QStringList StavDokumentu() const { return hlaseniFilter->stavDokumentuList; }
    void SetStavDokumentu(const QStringList& pStavy) { hlaseniFilter->stavDokumentuList = pStavy; }
    QString RadneDoplneneTyp() const { return hlaseniFilter->radneDoplnene; }
    void SetRadneDoplneneTyp(const QString& p) { hlaseniFilter->radneDoplnene = p; }
    QString TypDokumentu() const { return hlaseniFilter->typDokumentu; }
    void SetTypDokumentu(const QString& p) { hlaseniFilter->typDokumentu = p; }
    int StrankaFiltru() const { return hlaseniFilter->orderingAndPaging->page.toInt(); }
    void SetStrankaFiltru(int p) { hlaseniFilter->orderingAndPaging->page = QString::number(p); }
    int PocetZaznamuNaStrance() const { return hlaseniFilter->orderingAndPaging->maxResults.toInt(); }
    void SetPocetZaznamuNaStrance(int p) { hlaseniFilter->orderingAndPaging->maxResults = QString::number(p); }
    QString CisloEvidencni() const { return hlaseniFilter->cisloEvidencni; }
    void SetCisloEvidencni(const QString& p) { hlaseniFilter->cisloEvidencni = p; }

  private:
    void init();
};

}  // namespace uIspopFilterDtoExtended
