// uCteckaOdhadStran: the least number of pages a report file takes, before anything of it
// is built, from the rows its lists give and the bands that print them.
//
//     TRadkySouboru radky;                              // filled by the reader's check pass
//     const int stran = DS_NejmeneStranSeznamu(*rep, radky, kod, rok, soubor, MaxStran);
//     if (stran > MaxStran) ...                         // refused before the form is made
//
// The rows are counted by the path of their list below the root ("sekce2/odpadSeq/bilanceSeq":
// a repeated element "…Seq" holding no repeated element of its own). A form's table says which
// of its lists print rows and the data set whose band prints them; a list not in it (the
// partners, read only as a look-up) prints no row of its own. A row is at least its band's
// height, and where the band prints a text that the form composes from a look-up list
// (a balance line's partner), the memo's height for the very text the form will put there:
// the look-up list is then walked in the file one element at a time (the text made by the
// form's own routine, installed with DS_InstalujTextyRadku), nothing else of the file built.
// The estimate stays a least one: whatever it does not know (another letter case of a
// name, a band it cannot find) it counts as nothing.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "ReportModel.h"
#include "uCteckaTypy.h"
#include "uXmlElement.h"

// The rows of a file's lists, counted in one stream pass.
struct TRadkySouboru {
    // The rows of each list by its path below the root.
    QHash<QString, qint64> podleCesty;
    // Of the lists whose rows name a look-up ("partnerIndex"): the rows by the key's text
    // (at most kMaxKlicu keys of a list, each at most kMaxDelkaKlice characters: some 25 MB
    // at the most whatever the file; a row of another key counts in podleCesty alone).
    QHash<QString, QHash<QString, qint64>> podleKlice;
    static constexpr int kMaxKlicu = 250000;
    static constexpr int kMaxDelkaKlice = 16;
    // The most lists counted by path (a hostile file of as many names as elements).
    static constexpr int kMaxCest = 10000;
    qint64 celkem() const;
    // The rows of the lists whose last element is not named pNazev.
    qint64 celkemKrome(const QString& pNazev) const;
};

// The texts a form puts into a column of its rows from a look-up list: fed the list's
// elements one at a time, it gives the text of a row's key as the form's fill gives it.
class TTextyRadku {
  public:
    virtual ~TTextyRadku() = default;
    // The next element of the list; false ends the walk.
    virtual bool Pridej(const TXmlElement& pPrvek) = 0;
    virtual QString Text(const QString& pKlic) const = 0;
};
using TTextyRadkuFactory = std::function<std::unique_ptr<TTextyRadku>()>;

// The form's composer of a column's texts (pPole: the data set's field, "PARTNER") for an
// edition and form; the form family installs it with its classes.
void DS_InstalujTextyRadku(int pRok, TDSMzpKod pKod, const QString& pPole, TTextyRadkuFactory pFactory);
void DS_OdinstalujTextyRadku();

// The child of a row element whose text names its look-up entry ("partnerIndex", in any
// letter case: the first such child is the one a fill reads).
bool DS_JeKlicRadku(QStringView pNazev);

// The height a page gives its data rows: its printable height less the page header and
// footer, which take their place on every page of it. (A header left off the first page
// leaves that page more: the least number of pages counted on the others is still a
// least one, the first page holding less than one page of rows more.)
double DS_VyskaProRadky(const report::Page& pPage);

// The least number of pages of the file's rows on the report's pages (pRok: the edition
// reader's year, 2012 to 2024). Lists the form's table does not know count as the rows of
// the lowest data band (TCteckaHlaseni::p_NejmeneStranSouboru), those named "partnerSeq"
// not at all. The look-up texts are read from pSoubor only when the rows at their band's
// height alone would take more than a tenth of pMaxStran and not more than pMaxStran (a
// short report is not walked, nor one refused without them; pMaxStran 0: whatever the
// count); pTexty false: never.
int DS_NejmeneStranSeznamu(const report::Report& pReport, const TRadkySouboru& pRadky, TDSMzpKod pKod, int pRok,
                           const QString& pSoubor, int pMaxStran, bool pTexty = true);
