// uCteckaOdhadStran: the least number of pages a report file takes, before anything of it
// is built, from the pages its form prints once and the rows its lists give.
//
//     DS_InstalujTiskStrany(2020, TDSMzpKod::F_ODPRZ_VOZ, {QStringLiteral("Page1")});
//     DS_InstalujTiskSeznamu(2020, TDSMzpKod::F_ODPRZ_VOZ,          // by the form family
//                            {QStringLiteral("sekce2/tabulka1a2Seq/tabulka2[1]/tabulka2Seq"),
//                             QStringLiteral("frxSetOdpVozTab2")});
//     TRadkySouboru radky;                              // filled by the reader's check pass
//     const int stran = DS_NejmeneStranSeznamu(*rep, radky, kod, rok, soubor, MaxStran);
//     if (stran > MaxStran) ...                         // refused before the form is made
//
// The rows are counted by the path of their list below the root ("sekce2/odpadSeq/bilanceSeq":
// a repeated element "…Seq" holding no repeated element of its own, or an element at the
// path of an installed list whatever its name, "sekce7/zaznam"). A form family installs, for
// each edition reader's year and form, the pages the form prints once and when it prints
// them (DS_InstalujTiskStrany: the head's pages, fixed lists, annexes), and the lists that
// print rows with the data set whose band prints them (DS_InstalujTiskSeznamu); a list not
// installed (the partners, read only as a look-up) prints no row of its own, and a page
// neither installed nor holding an installed list's rows counts nothing: what a form hides,
// merges or leaves out the estimate does not know, and it never refuses a file that would
// print. Each report page is counted as the whole pages of its bands: its title and summary
// once, each list's header and footer once (a header printed again on each page leaves the
// rows the rest), its rows, one page at least when installed. A row is at least its band's
// height, and where the band prints a text that the form composes from a look-up list (a
// balance line's partner), the memo's height for the very text the form will put there:
// the look-up list is then walked in the file one element at a time (the text made by the
// form's own routine, installed with DS_InstalujTextyRadku), nothing else of the file built;
// where the band also prints a text of the row's parent (a balance line's waste name,
// TTiskSeznamu::PoleRodice), kept by the check pass with the row's key, the row is as high
// as the higher of the two memos. A row of a master band that starts a new page begins a
// page of its own; where the lists name the element of such a row's group
// (TTiskSeznamu::Skupina), each group takes the whole pages of its master row and its
// details, by the kinds of group the check pass kept. A page printed once for each record
// of a data set counts a page for each of the list's rows. The estimate stays a least one:
// whatever it does not know (another letter case of a name, a band it cannot find, a band
// hidden in the template) it counts as nothing.
// Rows that a reader counts otherwise (an envelope's text tables, line by line in its
// archive) go by their data set onto the same bands, with the pages the reader knows its
// form prints once, and are counted page by page the same way (DS_NejmeneStranRadku).
#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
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
    // Of the paths an installed list names in TTiskSeznamu::Bez: the elements there that
    // hold anything (an element, a text, a comment).
    QHash<QString, qint64> sObsahem;
    // Of the paths an installed list names in TTiskSeznamu::Kdyz (in any letter case, keyed
    // by the installed one): the elements there and those of them saying true.
    struct TVolba {
        qint64 prvku = 0;
        qint64 ano = 0;
    };
    QHash<QString, TVolba> volby;
    // Of the rows whose parent holds the text of an installed list's TTiskSeznamu::TextRodice
    // (a balance line's waste name): the rows by that text and their key's text (empty without
    // one), at most kMaxKlicu pairs of a list and kMaxZnakuTextu characters of such texts in
    // all, each text cut to kMaxDelkaTextu (a cut text or a row past the bounds measures
    // less, never more).
    QHash<QString, QHash<QPair<QString, QString>, qint64>> podleTextuRodice;
    // Of the groups of rows that begin a page each (TTiskSeznamu::Skupina): by the group's
    // path, each kind of group (TSkupina::Podpis: its rows by list, parent's text and key)
    // with the number of groups of that kind, at most kMaxKlicu kinds of a path and their
    // texts within kMaxZnakuTextu with the texts above; a group past the bounds, or of more
    // than kMaxRadkuSkupiny kinds of rows, counts in skupinMimo alone (one page).
    QHash<QString, QHash<QString, qint64>> skupiny;
    QHash<QString, qint64> skupinMimo;
    qint64 znakuTextu = 0;
    static constexpr int kMaxDelkaTextu = 256;
    static constexpr qint64 kMaxZnakuTextu = 4 * 1024 * 1024;
    static constexpr int kMaxKlicu = 250000;
    static constexpr int kMaxDelkaKlice = 16;
    static constexpr int kMaxRadkuSkupiny = 4096;
    // The most lists counted by path (a hostile file of as many names as elements).
    static constexpr int kMaxCest = 10000;
    // The rows of all lists.
    qint64 celkem() const;
};

// One list a form prints: its rows at Cesta, each at least one row of the band of DataSet
// (the report's data set: a master, detail or sub-detail band, on a page that prints bands).
// Pole, when given, is a column of that band whose text the form takes by the row's key from
// the look-up list at Vyhledani (DS_InstalujTextyRadku). Two lists of one path on two data
// sets: each row prints a row of both (a make and its total line).
struct TTiskSeznamu {
    // A segment marked "[1]" ("sekce3[1]/katalogOdpadu[1]/odpadSeq") is read by the form as
    // the first element of its name in any letter case, unprefixed (its others print nothing):
    // the rows are counted only below such first elements.
    QString Cesta;
    QString DataSet;
    QString Pole{};
    QString Vyhledani{};
    // The rows print only when the list at Spolu has rows too (the form shows the page of
    // its tables only when both have some).
    QString Spolu{};
    // The rows print only when no element at Bez holds anything (a section that the form
    // fills the same tables from in their place when it holds something).
    QString Bez{};
    // The rows print only when the choice at Kdyz says true ("true" or "1", a text alone):
    // counted only when every element there in any letter case says so, one at least.
    QString Kdyz{};
    // PoleRodice, when given, is a column of the band whose text the form takes from the
    // element at TextRodice below the row's parent ("katalogoveCisloOdpadu/nazev": the waste
    // name on each of its balance lines); the row is then as high as the higher of that memo
    // and Pole's.
    QString PoleRodice{};
    QString TextRodice{};
    // Skupina, when given, is the path of the elements whose rows the form prints together
    // below a row of a master band that starts a new page (a make: its line of table 1 and
    // its rows of table 2): each such element begins a page, and takes as many as its own
    // rows need. The master's list and its details each name it.
    QString Skupina{};
};

// The kind of a group of rows (TRadkySouboru::skupiny): its rows by their list's path, the
// text of their parent and their key, as one text the check pass keeps and the estimate
// reads (the parts divided by characters no XML text holds).
struct TSkupina {
    struct TRadky {
        QString Cesta, TextRodice, Klic;
        qint64 Pocet = 0;
    };
    static QString Podpis(const QMap<QString, qint64>& pRadky);
    static QString KlicRadku(const QString& pCesta, const QString& pTextRodice, const QString& pKlic);
    static QList<TRadky> Radky(const QString& pPodpis);
};

// A page of the report (by its name, "Page1") that the form prints once for the file, as
// long as the file holds an element at Cesta and the element at SObsahem holds anything
// (each empty: whatever the file holds; their segments marked "[1]" as TTiskSeznamu::Cesta
// reads them, the first element of the name as the form's Child finds it), no element at
// any path of Bez holds anything and, with Kdyz, the choice there says true (as
// TTiskSeznamu reads them): the head's pages, the fixed lists, the annexes. The estimate
// counts it as the pages its bands that print once (title, summary) and the installed
// lists on it take, one at least. A page installed again with other conditions prints when
// either holds (the form's alternatives); with the same ones, in place of itself.
struct TTiskStrany {
    QString Strana{};
    QString Cesta{};
    QString SObsahem{};
    QStringList Bez{};
    QString Kdyz{};
    bool operator==(const TTiskStrany&) const = default;
};
void DS_InstalujTiskStrany(int pRok, TDSMzpKod pKod, const TTiskStrany& pStrana);

// The lists of a form (pKod) that the edition reader of year pRok prints (the 2012 reader:
// the file's version); the form family installs them with its classes. A list of the same
// path and data set installed again replaces the one before.
void DS_InstalujTiskSeznamu(int pRok, TDSMzpKod pKod, const TTiskSeznamu& pTisk);
void DS_OdinstalujTiskySeznamu();
// The group path of an installed list's path (TTiskSeznamu::Skupina, the list's path as
// installed, marks included); empty when none. Whether pCesta is a group's path.
QString DS_SkupinaSeznamu(const QString& pCesta);
bool DS_JeCestaSkupiny(const QString& pCesta);
// Whether the check pass counts the elements at pCesta as rows (an installed list's path
// of an element not named "…Seq"), and whether it counts those holding anything (a Bez).
bool DS_JeCestaSeznamu(const QString& pCesta);
bool DS_JeCestaObsahu(const QString& pCesta);
// The depth below the rows' parent (the segments of its TextRodice) when the check pass
// keeps the text of the element at pCesta for the rows of its parent; 0 when not.
int DS_HloubkaTextuRodice(const QString& pCesta);
// The installed Kdyz path that pCesta names in any letter case; empty when none.
QString DS_CestaVolby(const QString& pCesta);
// The installed paths with segments marked "[1]" whose plain path is pCesta, each with the
// marks by segment; nil when none. The deepest marked segment (from 1), 0 when none.
struct TOznacenaCesta {
    QString Cesta;
    QList<bool> Prvni;
};
const QList<TOznacenaCesta>* DS_OznaceneCesty(const QString& pCesta);
int DS_HloubkaPrvnich();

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

// The least number of pages of the file on the report's pages (pRok: the edition reader's
// year, 2012 to 2024): of the pages and lists installed for the form and year, none else.
// The look-up texts are read from pSoubor only when the rows at their band's height alone
// would take more than a tenth of pMaxStran and the pages so counted not more than
// pMaxStran (a short report is not walked, nor one refused without them; pMaxStran 0:
// whatever the count); pTexty false: never.
int DS_NejmeneStranSeznamu(const report::Report& pReport, const TRadkySouboru& pRadky, TDSMzpKod pKod, int pRok,
                           const QString& pSoubor, int pMaxStran, bool pTexty = true);

// The least number of pages of rows that no list of a document gives (an envelope's text
// tables, counted by its reader): pRadkySad the rows by the data set whose band prints
// them, pStranyJednou the report's pages (by name) that print once for the document. Each
// page counted as DS_NejmeneStranSeznamu counts a page of installed lists: its bands that
// print once, each data set's rows at least one row of its band with its header and
// footer, the whole pages of them, one page at least when named (a row of a master band
// that starts a new page beginning a page; a data set without a band counting nothing).
int DS_NejmeneStranRadku(const report::Report& pReport, const QHash<QString, qint64>& pRadkySad,
                         const QStringList& pStranyJednou);
