// uFormDesign: per-user form layouts.
//
// TFormDesign saves, per user and program, how the user left a form or frame (window
// state and normal placement, splitter positions, column widths of the database and
// string grids, the sort of the database grids) as one layout text in the settings
// table (section "DESIGN", the parent's name), and applies it when the form is shown
// again. A layout text is a row of entries "(" key "-" value ")", or with an appendix
// "(" key "-<" appendix ">" value ")", so that one parent keeps several layouts side by
// side. Callers save in the close handler and load in the show handler with the same
// parameters and appendix. Nothing raises to the caller.
//
// A stored sort of a newer grid reaches the ORDER BY only when every item is made of
// the grid's own field or origin names with ASC, DESC, NULLS FIRST or NULLS LAST;
// anything else falls back to the sort by the stored column. A stored position on a
// screen that is no longer there is moved onto the nearest screen.
#pragma once

#include <QFlags>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QObject;
class QWidget;
class TADBGrid20;

struct TFormParams {
    QString UserSortingParamName;
    std::function<void(QObject* Sender)> UserSortingAfterSortEvent;
    bool FormDesign = false;
    bool GridColumns = false;

    void Init();
    void SetUserSorting(const QString& pParamName, std::function<void(QObject* Sender)> pAfterSortEvent);
};

enum TControlSaveParam { cspLeft = 0x1, cspTop = 0x2, cspWidth = 0x4, cspHeight = 0x8 };
using TControlSaveParams = QFlags<TControlSaveParam>;

class TFormDesign {
  public:
    TFormDesign() = delete;

    static bool p_SaveDesign(QWidget* pParent, TFormParams pParams, const QString& pAppendix);
    static bool p_LoadDesign(QWidget* pParent, TFormParams pParams, const QString& pAppendix);
    static void p_SaveControlDesign(QWidget* pControl, TControlSaveParams pToSave);
    static void p_LoadControlDesign(QWidget* pControl, TControlSaveParams pToLoad);
    // The control a splitter resizes: its first pane; nil for anything else.
    static QWidget* p_GetComponentAlignSame(QObject* pComponent);

    // The layout text: writes an entry (an empty value changes nothing, a stored
    // "NULL" is never replaced) and reads one (missing and "NULL" read as empty).
    static void WriteEntry(QString& pText, const QString& pKey, const QString& pAppendix, const QString& pValue);
    static QString ReadEntry(const QString& pText, const QString& pKey, const QString& pAppendix);
    // The text cut to at most pMax characters, never inside an entry.
    static QString CutText(const QString& pText, int pMax = 300);
    // The text brought to at most pMax characters by whole entries: first those equal
    // to the parent's design (as RememberDesign took it for the entry's appendix), then
    // the oldest others (the grids' find and sort choices before sizes, positions,
    // splitters and columns), each of these logged (category "nerta.components").
    static QString ShortenText(const QString& pText, const QString& pParentName, int pMax = 300);
    // Takes the parent's entries as they are now as its design for the appendix (once
    // per parent name and appendix; the load does it before it applies anything).
    static void RememberDesign(QWidget* pParent, const TFormParams& pParams, const QString& pAppendix);
    static void ForgetDesigns();
    // The entries a save writes for the parent (key, value), in the order it writes them.
    static QList<QPair<QString, QString>> CollectEntries(QWidget* pParent, const TFormParams& pParams);
    // Whether a stored ORDER BY is made only of the grid's own field or origin names
    // with ASC, DESC, NULLS FIRST and NULLS LAST.
    static bool OrderByAllowed(const TADBGrid20* pGrid, const QString& pOrderBy);
};
