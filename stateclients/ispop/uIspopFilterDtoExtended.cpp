/*
 * Wraps the SOAP filter so that hlaseniFilter and its paging exist after either constructor, which
 * lets the accessors dereference them without a test. Getters return an empty string or 0 for an
 * optional part that is absent, and setters create the part.
 */
#include "uIspopFilterDtoExtended.h"

#include <QTimeZone>

namespace uIspopFilterDtoExtended {

using uIspopSoap::HlaseniFilterTyp;

TIspopFilterDtoExtended::TIspopFilterDtoExtended() { init(); }

TIspopFilterDtoExtended::TIspopFilterDtoExtended(uIspopSoap::hlaseniFilterDto&& pFilter) {
    hlaseniFilter = std::move(pFilter.hlaseniFilter);
    init();
}

void TIspopFilterDtoExtended::init() {
    if (!hlaseniFilter) hlaseniFilter = std::make_unique<HlaseniFilterTyp>();
    // Paging is replaced even in a filter taken over from pFilter, so its page, page size and
    // sorting are lost.
    hlaseniFilter->orderingAndPaging = HlaseniFilterTyp::OrderingAndPaging{QStringLiteral("0"), QStringLiteral("50"), {}, {}};
}

QString TIspopFilterDtoExtended::OhlasovatelIc() const {
    return hlaseniFilter->ohlasovatel ? hlaseniFilter->ohlasovatel->ic : QString();
}

void TIspopFilterDtoExtended::SetOhlasovatelIc(const QString& pIc) {
    if (pIc.isEmpty()) {
        hlaseniFilter->ohlasovatel.reset();
        return;
    }
    HlaseniFilterTyp::Ohlasovatel o;
    o.ic = pIc;
    hlaseniFilter->ohlasovatel = o;
}

QString TIspopFilterDtoExtended::ProvozovnaIcz() const {
    return hlaseniFilter->provozovna ? hlaseniFilter->provozovna->ispopId : QString();
}

void TIspopFilterDtoExtended::SetProvozovnaIcz(const QString& pIcz) {
    // Unlike the reporter, an empty value does not remove this part; it stays present with an
    // empty ispopId.
    hlaseniFilter->provozovna = HlaseniFilterTyp::Provozovna{pIcz};
}

quint16 TIspopFilterDtoExtended::RokHlaseni() const {
    return hlaseniFilter->datumPrijetiSystem ? static_cast<quint16>(hlaseniFilter->datumPrijetiSystem->from.date().year())
                                             : 0;
}

void TIspopFilterDtoExtended::SetRokHlaseni(quint16 pRok) {
    // For 2020 this gives 2020-01-01 0:00 to 2020-12-31 0:00 UTC; fixing UTC keeps the year
    // independent of the computer's time zone.
    hlaseniFilter->datumPrijetiSystem =
        uIspopSoap::IntervalTyp{QDateTime(QDate(pRok, 1, 1), QTime(0, 0), QTimeZone::utc()),
                                QDateTime(QDate(pRok, 12, 31), QTime(0, 0), QTimeZone::utc())};
}

quint16 TIspopFilterDtoExtended::OhlasovanyRok() const {
    // Text that is not a number also gives 0, as toUInt does on failure.
    return hlaseniFilter->ohlasovanyRok ? static_cast<quint16>(hlaseniFilter->ohlasovanyRok->toUInt()) : 0;
}

void TIspopFilterDtoExtended::SetOhlasovanyRok(quint16 pRok) { hlaseniFilter->ohlasovanyRok = QString::number(pRok); }

}  // namespace uIspopFilterDtoExtended
