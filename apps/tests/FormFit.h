// The fit of a window on the smallest supported screen: a window opens within
// 1366 × 740 pixels (1366 × 768 less the title bar), every visible control lies inside
// its window, no two visible neighbouring controls overlap, and no text is cut: labels,
// check boxes, buttons and group titles are as wide as their texts in their fonts (a
// wrapped label as high as its lines), a line edit with a maximum length shows its first
// ten characters or all of them, a long text in an edit the user is not in shows its
// start (read only or loaded with its record), a memo is three lines high and no grid
// title is narrower than its text. Nothing is hidden that the screen has the room for:
// a scroll area's content while its window could grow in that direction within
// 1366 × 740, a read-only text where its row or the window's growth has the room, a
// memo's lines where its column has the room for what they hide (blank room above or
// below it, the window's growth), a grid's values (the other columns or the blank room
// after the last one could give the width, or a wider column could give a cut one what
// it lacks and still be as wide as the cut one's values need). The shown
// page of a tab widget is checked like the window; ChybyVsechStran checks every page.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace db::testing {
class TestDatabase;
}

namespace formfit {

// The largest client area of a window.
inline constexpr QSize kNejvetsiOkno{1366, 740};

// The faults of one shown window, one line each (empty: the window fits). The window
// is checked as it stands: show it first.
QStringList Chyby(const QWidget& pOkno);

// The faults of a shown window on every page of its tab widgets and stacked widgets:
// the window as it stands, then each other page that a user can open (a page inside
// another one with the pages around it opened), a page's faults named with its page.
// pStrana, when given, sees the window on each page visited (with the page's name).
// The pages are set back as they were.
QStringList ChybyVsechStran(QWidget& pOkno, const std::function<void(const QString& pStrana)>& pStrana = {});

// The characters a stored column takes, "TABLE.COLUMN": 0 when no database of the
// fixtures holds it, -1 for a text blob (any length).
using TDelkaSloupce = std::function<int(const QString& pSloupec)>;

// The faults of the window's line edits and memos that store a column (on every page,
// shown or not): each takes at most its column's characters (uAKomponenty::MaxLength):
// no limit or a longer one would be cut when stored.
// A memo a user can write in that takes any length and names no column is told too: its
// text could only be cut later.
QStringList ChybyDelek(const QWidget& pOkno, const TDelkaSloupce& pDelka);

// What a form of the table hands its window to, once, while the window is ready to
// be shown (the check shows it).
using TKontrola = std::function<void(QWidget& pOkno)>;

// A window of the table: its name and how it opens (through the routine the programs
// open it by where that routine lets a test take the window, otherwise as the routine
// prepares it). Later windows join by a row in their folder's list.
struct TFormular {
    const char* Nazev;
    std::function<void(const TKontrola& pKontrola)> Otevri;
};

// The longest content a column allows, for the windows' rows: a Czech text of exactly
// pZnaku characters (words of names and places, wide letters among them), or with
// pSlovo one word of wide capitals (a login, a code).
QString Nejdelsi(int pZnaku, bool pSlovo = false);

// The lists of the folders.
std::vector<TFormular> FormulareZaklad();    // platform, framework, components
std::vector<TFormular> FormulareSubjekty();  // subjects
std::vector<TFormular> FormulareRegistry();  // stateclients
std::vector<TFormular> FormulareProgramy();  // transport, update, launcher
std::vector<TFormular> FormulareReporty();   // reports
std::vector<TFormular> FormulareListy();     // transport/sheets

// The transport module's parameters window of an administrator opened on a topic and
// tab (the tab's index), handed to pKontrola.
void ParametryVudad(const TKontrola& pKontrola, const QString& pTema, int pTab);

// The fixture databases, made once for the program: the product database (with a few
// subjects and code-book rows) and the register database DUNSEL.
db::testing::TestDatabase& Produkt();
db::testing::TestDatabase& Dunsel();
void UvolniDatabaze();

}  // namespace formfit
