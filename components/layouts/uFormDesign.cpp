/*
 * Saves and restores the layout of a form: window placement, splitter positions, column widths and
 * the sorting of grids. The layout is one text per parent object name, made of entries such as
 * "(grid.Columns-<A>80,120)", where the part in angle brackets is an optional appendix that keeps
 * variants apart. A save collects entries from the controls, merges them into the stored text,
 * shortens it and writes it back. A load first remembers the untouched design, then reads the text
 * and applies it entry by entry. Position and size of single controls take another path, as
 * separate numeric parameters. Failures in storage are logged and do not reach the form.
 */
#include "uFormDesign.h"

#include <functional>

#include <Db.h>

#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QWidget>
#include <limits>

#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "DAdbParam.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "uGlobalEventHandler.h"

namespace {

// The section for whole layouts; single controls use sections that begin with this word and go on
// with the form's name.
const QString kSekce = QStringLiteral("DESIGN");

// Compares the class name itself, so descendants are turned down. findChildren would return them
// too, and a control could then be handled by more than one of the loops.
bool exactClass(const QObject* o, const char* pName) {
    return o && qstrcmp(o->metaObject()->className(), pName) == 0;
}

// Searches the whole tree below pParent, not just its direct children.
template <typename T>
QList<T*> controlsOfClass(QWidget* pParent, const char* pName) {
    QList<T*> out;
    for (T* c : pParent->findChildren<T*>())
        if (exactClass(c, pName)) out << c;
    return out;
}

QList<QSplitter*> splittersOf(QWidget* pParent) {
    QList<QSplitter*> out;
    for (QSplitter* s : pParent->findChildren<QSplitter*>())
        if (exactClass(s, "QSplitter") || exactClass(s, "TSplitter")) out << s;
    return out;
}

struct TStore {
    db::Database* db = nullptr;
    QString user;
    QString kodProg;
};

// The three values are read in turn, so an exception leaves that one and the later ones empty.
// Callers check what they need: a load requires the database, a save of a whole form the user and
// program code too.
TStore environment() {
    TStore s;
    try {
        s.db = TGeh::Database(false);
        s.user = TGeh::UserLogin(false);
        s.kodProg = TGeh::KodProg(false);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Prostředí programu pro rozložení oken nelze zjistit"));
    }
    return s;
}

// The second store is asked only when the first one throws, not when it finds nothing. If both
// throw, the result is empty, which p_LoadDesign takes as no stored layout.
QString readStored(const TStore& s, const QString& pName) {
    try {
        return DAdbtlm::DA_ReadDbParam(s.db, s.user, s.kodProg, kSekce, pName, QString(), false, true);
    } catch (const std::exception&) {
        try {
            return DAdbParam::ReadDbParam(s.db, s.user, s.kodProg, kSekce, pName, QString(), false);
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Uložené rozložení okna nelze načíst"));
            return QString();
        }
    }
}

// An exception from the fallback write is not caught here; it goes up to p_SaveDesign, which logs
// it and returns false.
void writeStored(const TStore& s, const QString& pName, const QString& pText) {
    try {
        DAdbtlm::DA_WriteDbParamMemo(s.db, s.user, s.kodProg, kSekce, pName, pText, false, true);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Rozložení okna %1 nelze uložit jako memo, ukládá se jako text").arg(pName));
        DAdbParam::WriteDbParam(s.db, s.user, s.kodProg, kSekce, pName, pText);
    }
}

// A stored number; ok false for a text that is no number (an absent one reads as
// pDefault with ok true).
int number(const QString& pText, int pDefault, bool* pOk = nullptr) {
    if (pOk) *pOk = true;
    if (pText.isEmpty()) return pDefault;
    bool ok = false;
    const int v = pText.trimmed().toInt(&ok);
    if (pOk) *pOk = ok;
    // A text that is no number gives 0 and not pDefault: "x" with a default of -1 returns 0. A
    // caller for which this matters must pass pOk, as the splitter part of the load does.
    return ok ? v : 0;
}

QString widthsText(const QList<int>& pWidths) {
    QStringList items;
    for (int w : pWidths) items << QString::number(w);
    return items.join(QLatin1Char(','));
}

// The screen the rectangle lies on, else the nearest one.
QRect nearestDesktop(const QRect& pRect) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QScreen* s : screens) {
        const QRect g = s->availableGeometry();
        // The top-left corner alone decides; a form that reaches over to a second screen belongs
        // to the one where it begins.
        if (g.contains(pRect.topLeft())) return g;
        // The distance on an axis is 0 within the screen's span. For a screen from 0 to 1919 and a
        // left edge of 2000 it is 81. The squares are summed in 64 bits, as stored coordinates may
        // be large enough to overflow an int.
        const qint64 dx = pRect.left() < g.left() ? g.left() - pRect.left()
                          : pRect.left() > g.right() ? pRect.left() - g.right() : 0;
        const qint64 dy = pRect.top() < g.top() ? g.top() - pRect.top()
                          : pRect.top() > g.bottom() ? pRect.top() - g.bottom() : 0;
        const qint64 d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best ? best->availableGeometry() : QRect(0, 0, 1024, 768);
}

// In these frames a data set that hangs on a master gets no find column or sorting saved. Both
// conditions must hold: the same frame with an independent data set is saved as usual.
bool masterLinked(const QWidget* pParent, db::DataSet* ds) {
    static const QStringList names{QStringLiteral("fraPrijemka"), QStringLiteral("fraProdejka"),
                                   QStringLiteral("fraVydejka"), QStringLiteral("fraVykupka"),
                                   QStringLiteral("fraZmena")};
    return names.contains(pParent->objectName()) && ds && ds->master();
}

// Tries a full ORDER BY first, the user's own or the one from the layout, and falls back to
// sorting by the remembered find column. Without a usable find column it does nothing, not even
// with a stored ORDER BY.
void sortGrid20(TADBGrid20* g, const TFormParams& pParams, const QString& pText, const QString& n,
                const QString& pAppendix) {
    db::DataSet* ds = g->DataSet();
    const int findField = number(TFormDesign::ReadEntry(pText, n + QStringLiteral(".FindField"), pAppendix), -1);
    // The stored index may come from a time when the grid had other columns, so both its range and
    // the presence of the field in the data set are checked.
    if (findField < 0 || findField >= g->ColumnCount() || !ds || ds->fieldIndex(g->Column(findField)->FieldName()) < 0)
        return;
    const int order = number(TFormDesign::ReadEntry(pText, n + QStringLiteral(".FindFieldOrder"), pAppendix), 0);
    QString orderBy;
    bool userSorting = false;
    try {
        const TStore s = environment();
        // The user's sorting wins if it is switched on and not blank; otherwise the entry of the
        // layout is taken.
        if (!pParams.UserSortingParamName.isEmpty() &&
            DAdbtlm::DA_ReadDbParamBool(ds->database(), s.user, s.kodProg, pParams.UserSortingParamName,
                                        QStringLiteral("USER_FILTR_DEF"), false, false, true)) {
            orderBy = DAdbtlm::DA_ReadDbParam(ds->database(), s.user, s.kodProg, pParams.UserSortingParamName,
                                              QStringLiteral("USER_FILTR_ALL_DEF"), QString(), false, true)
                          .trimmed();
            userSorting = !orderBy.isEmpty();
        }
        if (orderBy.isEmpty()) orderBy = TFormDesign::ReadEntry(pText, n + QStringLiteral(".OrderBy"), pAppendix);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Uložené třídění mřížky nelze načíst"));
        // Both are reset so that a half-read choice is not used; the fallback at the end then
        // sorts by the find column.
        orderBy.clear();
        userSorting = false;
    }
    // Nine characters are the length of "ORDER BY ": "order by NAME desc" becomes "NAME desc", the
    // form that OrderByAllowed can check.
    if (orderBy.startsWith(QLatin1String("ORDER BY "), Qt::CaseInsensitive)) orderBy = orderBy.mid(9).trimmed();
    bool applied = false;
    if (!orderBy.isEmpty() && TFormDesign::OrderByAllowed(g, orderBy) && ds->active()) {
        // Kept so that the data set can be reopened with its previous statement if the new order
        // fails.
        const QString select = ds->selectSql();
        QStringList names;
        QVariantList values;
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const db::DataSetField& f = ds->field(i);
            // Values of the current record serve to find it again after the reopening. Calculated
            // fields and blobs are left out, and NULLs are skipped below, so that locate gets only
            // plain values to compare.
            if (f.kind != db::FieldKind::Data || f.calculated || f.isBlob) continue;
            const QVariant v = ds->value(i);
            if (!v.isValid() || v.isNull()) continue;
            names << f.name;
            values << v;
        }
        // Paired with enableControls below. That call is reached after a std::exception too,
        // because both handlers in between swallow it.
        ds->disableControls();
        try {
            ds->close();
            ds->setOrderBy(orderBy);
            ds->open();
            g->p_InitTitle(QString(), TADBGrid20::saAsc);
            if (!names.isEmpty()) ds->locate(names, values, db::LocateOptions(0));
            applied = true;
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Uložené třídění mřížky nelze použít"));
            try {
                ds->close();
                ds->setSelectSql(select);
                ds->open();
            } catch (const std::exception&) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
        }
        ds->enableControls();
    }
    if (!applied) {
        // The user's order was not applied, so the event that reports it must not fire.
        userSorting = false;
        // In this grid's entries 1 stands for ascending and 0 for descending; a missing order
        // reads as 0 and sorts descending.
        g->p_Sort(findField, order != 0 ? TADBGrid20::saAsc : TADBGrid20::saDesc, true);
    }
    if (userSorting && pParams.UserSortingAfterSortEvent) pParams.UserSortingAfterSortEvent(nullptr);
}

}  // namespace

// --- TFormParams ------------------------------------------------------------------------------

void TFormParams::Init() {
    // With both flags off, a load leaves window placement and column widths alone, but still
    // restores splitters and sorting.
    FormDesign = false;
    GridColumns = false;
    UserSortingParamName.clear();
    UserSortingAfterSortEvent = nullptr;
}

// sortGrid20 uses both values: the name says where the user's order is stored, and an empty name
// turns that lookup off. The event is called with a null sender once the user's order has been
// applied.
void TFormParams::SetUserSorting(const QString& pParamName, std::function<void(QObject*)> pAfterSortEvent) {
    UserSortingParamName = pParamName;
    UserSortingAfterSortEvent = std::move(pAfterSortEvent);
}

// --- The layout text ------------------------------------------------------------------------------

void TFormDesign::WriteEntry(QString& pText, const QString& pKey, const QString& pAppendix, const QString& pValue) {
    // An empty value writes nothing and leaves an earlier entry of the key as it was.
    if (pValue.isEmpty()) return;
    QString token = pKey + QLatin1Char('-');
    if (!pAppendix.isEmpty()) token += QLatin1Char('<') + pAppendix + QLatin1Char('>');
    int at = pText.indexOf(token);
    // Without an appendix the token "grid.Width-" also matches the start of "grid.Width-<A>50", so
    // hits followed by "<" are passed over.
    while (at >= 0 && pAppendix.isEmpty() && pText.mid(at + token.size(), 1) == QLatin1String("<"))
        at = pText.indexOf(token, at + token.size());
    const QString entry = QLatin1Char('(') + token + pValue + QLatin1Char(')');
    if (at < 0) {
        pText += entry;
        return;
    }
    const int valueStart = at + token.size();
    int close = pText.indexOf(QLatin1Char(')'), valueStart);
    // An entry without its closing bracket is taken to reach to the end of the text.
    if (close < 0) close = pText.size();
    // The value NULL locks an entry: saves do not overwrite it and ReadEntry returns it as empty,
    // so the control keeps its design.
    if (pText.mid(valueStart, close - valueStart) == QLatin1String("NULL")) return;
    int open = at - 1;
    if (open < 0 || pText[open] != QLatin1Char('(')) open = at;
    // The entry is removed and added again at the end, not changed in place: writing 3 to key a in
    // "(a-1)(b-2)" gives "(b-2)(a-3)". ShortenText relies on this order to find the oldest
    // entries.
    pText.remove(open, std::min<int>(close + 1, pText.size()) - open);
    pText += entry;
}

// Returns an empty string alike for an absent entry, an empty value and NULL. The value ends at
// the first ")", so a value must not contain that character.
QString TFormDesign::ReadEntry(const QString& pText, const QString& pKey, const QString& pAppendix) {
    QString token = pKey + QLatin1Char('-');
    if (!pAppendix.isEmpty()) token += QLatin1Char('<') + pAppendix + QLatin1Char('>');
    int at = pText.indexOf(token);
    while (at >= 0 && pAppendix.isEmpty() && pText.mid(at + token.size(), 1) == QLatin1String("<"))
        at = pText.indexOf(token, at + token.size());
    if (at < 0) return QString();
    const int valueStart = at + token.size();
    const int close = pText.indexOf(QLatin1Char(')'), valueStart);
    const QString value = close < 0 ? pText.mid(valueStart) : pText.mid(valueStart, close - valueStart);
    return value == QLatin1String("NULL") ? QString() : value;
}

namespace {


// The entries of the design (the controls as the form made them, before a stored
// layout was applied), per parent name and appendix, taken at the first load.
QHash<QString, QHash<QString, QString>>& designEntries() {
    static QHash<QString, QHash<QString, QString>> entries;
    return entries;
}

// The line break keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would share
// a key.
QString designKey(const QString& pParentName, const QString& pAppendix) {
    return pParentName + QLatin1Char('\n') + pAppendix;
}

// One entry of a layout text: the whole entry as stored, its key, appendix and value;
// a piece that is no entry has an empty key.
struct TEntry {
    QString raw;
    QString key;
    QString appendix;
    QString value;
};

// Cuts the text into pieces without losing a character, so joining all the raw parts gives the
// same text again. "(g.Width-<A>50)" yields key g.Width, appendix A and value 50.
QList<TEntry> splitEntries(const QString& pText) {
    QList<TEntry> out;
    int i = 0;
    while (i < pText.size()) {
        const int open = pText.indexOf(QLatin1Char('('), i);
        if (open < 0) {
            out.append({pText.mid(i), {}, {}, {}});
            break;
        }
        if (open > i) out.append({pText.mid(i, open - i), {}, {}, {}});
        int close = pText.indexOf(QLatin1Char(')'), open);
        // An unclosed entry takes the rest of the text, and i then steps past the end and stops
        // the loop.
        if (close < 0) close = int(pText.size()) - 1;
        TEntry e;
        e.raw = pText.mid(open, close - open + 1);
        const QString inner = e.raw.mid(1, e.raw.endsWith(QLatin1Char(')')) ? e.raw.size() - 2 : e.raw.size() - 1);
        // The first dash ends the key, which leaves the sign of a negative value intact:
        // "(self.Left--8)" gives key self.Left and value -8.
        const int dash = inner.indexOf(QLatin1Char('-'));
        if (dash > 0) {
            e.key = inner.left(dash);
            QString rest = inner.mid(dash + 1);
            const int gt = rest.startsWith(QLatin1Char('<')) ? rest.indexOf(QLatin1Char('>')) : -1;
            if (gt > 0) {
                e.appendix = rest.mid(1, gt - 1);
                rest = rest.mid(gt + 1);
            }
            e.value = rest;
        }
        out.append(e);
        i = close + 1;
    }
    return out;
}

int totalSize(const QList<TEntry>& pEntries) {
    int n = 0;
    for (const TEntry& e : pEntries) n += int(e.raw.size());
    return n;
}

}  // namespace

void TFormDesign::RememberDesign(QWidget* pParent, const TFormParams& pParams, const QString& pAppendix) {
    if (!pParent) return;
    const QString key = designKey(pParent->objectName(), pAppendix);
    // Only the first call for a parent and appendix counts. Later the controls may already carry a
    // stored layout, and taking that for the design would make ShortenText drop entries that are
    // needed.
    if (designEntries().contains(key)) return;
    QHash<QString, QString> entries;
    for (const auto& e : CollectEntries(pParent, pParams)) entries.insert(e.first, e.second);
    designEntries().insert(key, entries);
}

void TFormDesign::ForgetDesigns() {
    // The next load takes a fresh snapshot; until then ShortenText finds no entries that repeat
    // the design.
    designEntries().clear();
}

QString TFormDesign::ShortenText(const QString& pText, const QString& pParentName, int pMax) {
    // A text that fits is returned as it is, including the entries that repeat the design;
    // dropping begins only when space is short.
    if (pText.size() <= pMax) return pText;
    QList<TEntry> entries = splitEntries(pText);
    int size = totalSize(entries);
    // First the entries that only repeat the design: reading them back or not gives
    // the same form.
    for (int i = 0; i < entries.size() && size > pMax;) {
        const TEntry& e = entries[i];
        // Each entry is compared with the design of its own appendix, since the text holds the
        // variants together.
        const auto design = designEntries().constFind(designKey(pParentName, e.appendix));
        if (!e.key.isEmpty() && design != designEntries().constEnd() && design->contains(e.key) &&
            design->value(e.key) == e.value) {
            // The size is lowered before the removal because e refers to the item in the list and
            // is no longer valid after it.
            size -= int(e.raw.size());
            entries.removeAt(i);
        } else {
            ++i;
        }
    }
    // Then the oldest entries (a write moves its entry to the end), each one logged: first
    // the grids' remembered find and sort choices, which a user sets again with a click,
    // then the others (sizes, positions, splitters, columns).
    const auto dropOldest = [&](const std::function<bool(const TEntry&)>& pWhich) {
        // After a removal i stays, as the next entry has moved into its place. The loop stops as
        // soon as the text fits: at 210 characters with a limit of 200, dropping one entry of 15
        // is enough.
        for (int i = 0; i < entries.size() && size > pMax;) {
            if (!pWhich(entries[i])) {
                ++i;
                continue;
            }
            DAlog::DA_LogWarning(DAlog::lcComponents(),
                                 QStringLiteral("Rozvržení %1: položka %2 se nevešla do %3 znaků a nebyla uložena.")
                                     .arg(pParentName, entries[i].raw)
                                     .arg(pMax));
            size -= int(entries[i].raw.size());
            entries.removeAt(i);
        }
    };
    dropOldest([](const TEntry& e) {
        return e.key.endsWith(QLatin1String(".FindField")) || e.key.endsWith(QLatin1String(".FindFieldOrder")) ||
               e.key.endsWith(QLatin1String(".OrderBy"));
    });
    // This pass accepts everything, pieces that are no entries included, so the result is sure to
    // fit a limit of 0 or more.
    dropOldest([](const TEntry&) { return true; });
    QString out;
    for (const TEntry& e : entries) out += e.raw;
    return out;
}

// Cuts after the last entry that fits whole: "(a-1)(b-22)(c-3)" with a limit of 12 gives
// "(a-1)(b-22)", 11 characters. If no entry closes within the limit, the result is empty.
QString TFormDesign::CutText(const QString& pText, int pMax) {
    if (pText.size() <= pMax) return pText;
    const int lastClose = pText.left(pMax).lastIndexOf(QLatin1Char(')'));
    return lastClose < 0 ? QString() : pText.left(lastClose + 1);
}

// The stored order ends up in the SQL statement, so each item must be a field of the grid's data
// set, by name or origin, or a plain column number. After it may come ASC or DESC and then NULLS
// FIRST or NULLS LAST; anything else rejects the whole text.
bool TFormDesign::OrderByAllowed(const TADBGrid20* pGrid, const QString& pOrderBy) {
    db::DataSet* ds = pGrid ? pGrid->DataSet() : nullptr;
    if (!ds || pOrderBy.trimmed().isEmpty()) return false;
    QStringList names;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        names << ds->field(i).name.toUpper();
        if (!ds->field(i).origin.isEmpty()) names << ds->field(i).origin.toUpper();
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (const QString& item : pOrderBy.split(QLatin1Char(','))) {
        const QStringList words = item.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // An empty item, as in "A,,B" or after a trailing comma, rejects the text.
        if (words.isEmpty()) return false;
        if (!names.contains(words[0]) && !digits.match(words[0]).hasMatch()) return false;
        int k = 1;
        if (k < words.size() && (words[k] == QLatin1String("ASC") || words[k] == QLatin1String("DESC"))) ++k;
        if (k + 1 < words.size() && words[k] == QLatin1String("NULLS") &&
            (words[k + 1] == QLatin1String("FIRST") || words[k + 1] == QLatin1String("LAST")))
            k += 2;
        // k counts the words that were understood and must reach the end: "NAME DESC NULLS LAST"
        // goes from 1 to 2 to 4 and passes, "NAME COLLATE X" stays at 1 of 3 and fails.
        if (k != words.size()) return false;
    }
    return true;
}

// The first pane stands for the splitter's position. A splitter with fewer than two panes has no
// position to save and gives a null pointer.
QWidget* TFormDesign::p_GetComponentAlignSame(QObject* pComponent) {
    auto* s = qobject_cast<QSplitter*>(pComponent);
    if (!s || !s->parentWidget() || s->count() < 2) return nullptr;
    return s->widget(0);
}

// --- Save ---------------------------------------------------------------------------------------

// The entries a save writes for the parent, in the order it writes them.
QList<QPair<QString, QString>> TFormDesign::CollectEntries(QWidget* pParent, const TFormParams& pParams) {
    // The list serves two purposes: p_SaveDesign writes it and RememberDesign keeps it as the
    // picture of the design. Keys and value formats must therefore match those that p_LoadDesign
    // reads.
    QList<QPair<QString, QString>> entries;
    const auto put = [&](const QString& key, const QString& value) { entries.append({key, value}); };
    if (pParent->isWindow()) {
        const int state = pParent->isMinimized() ? 1 : pParent->isMaximized() ? 2 : 0;
        // For a minimised or maximised window the normal geometry is taken, so that the stored
        // size is the one the window returns to.
        const QRect g = state == 0 ? pParent->geometry() : pParent->normalGeometry();
        put(QStringLiteral("self.WindowsState"), QString::number(state));
        put(QStringLiteral("self.Height"), QString::number(g.height()));
        put(QStringLiteral("self.Width"), QString::number(g.width()));
        put(QStringLiteral("self.Left"), QString::number(g.left()));
        put(QStringLiteral("self.Top"), QString::number(g.top()));
    }
    for (QSplitter* sp : splittersOf(pParent)) {
        QWidget* beside = p_GetComponentAlignSame(sp);
        if (!beside) continue;
        // A vertical splitter stacks its panes, so its position is the height of the first one;
        // otherwise it is the width.
        if (sp->orientation() == Qt::Vertical)
            put(sp->objectName() + QStringLiteral(".Height"), QString::number(beside->height()));
        else
            put(sp->objectName() + QStringLiteral(".Width"), QString::number(beside->width()));
    }
    for (TADBGrid* g : controlsOfClass<TADBGrid>(pParent, "TADBGrid")) {
        const QString n = g->objectName();
        // This grid's widths are saved only after the user has changed them, whereas the loop for
        // TADBGrid20 below saves them whenever pParams.GridColumns is on.
        if (pParams.GridColumns && g->ColumnCount() > 0 && g->ColumnWidthChangedByUser) {
            QList<int> widths;
            for (int i = 0; i < g->ColumnCount(); ++i) widths << g->ColumnAt(i)->Width();
            put(n + QStringLiteral(".Columns"), widthsText(widths));
        }
        db::DataSet* ds = g->DataSet();
        if (ds && ds->active() && !masterLinked(pParent, ds)) {
            int index = -1;
            if (g->FindColumnWithFieldName(g->FindField(), index)) {
                put(n + QStringLiteral(".FindField"), QString::number(index));
                // Note the opposite coding of the two grids: here 0 means SortAZ, while for
                // TADBGrid20 1 means ascending. The load reads each in its own way, and stored
                // layouts depend on it.
                put(n + QStringLiteral(".FindFieldOrder"), g->SortAZ() ? QStringLiteral("0") : QStringLiteral("1"));
            }
        }
    }
    for (TADBGrid20* g : controlsOfClass<TADBGrid20>(pParent, "TADBGrid20")) {
        const QString n = g->objectName();
        if (pParams.GridColumns && g->ColumnCount() > 0) {
            QList<int> widths;
            for (int i = 0; i < g->ColumnCount(); ++i) widths << g->Column(i)->Width();
            put(n + QStringLiteral(".Columns"), widthsText(widths));
        }
        db::DataSet* ds = g->DataSet();
        if (ds && ds->active() && !masterLinked(pParent, ds)) {
            QString column;
            bool asc = true;
            g->p_GetColumnSort(column, asc);
            int index = -1;
            // The sorted column is stored by its position, and only if the grid still finds it
            // under that name.
            if (!column.isEmpty() && g->p_GetColumn(column, index)) {
                put(n + QStringLiteral(".FindField"), QString::number(index));
                put(n + QStringLiteral(".FindFieldOrder"), asc ? QStringLiteral("1") : QStringLiteral("0"));
            }
            put(n + QStringLiteral(".OrderBy"), ds->orderBy().trimmed());
        }
    }
    for (QTableWidget* g : controlsOfClass<QTableWidget>(pParent, "QTableWidget")) {
        if (!pParams.GridColumns || g->columnCount() < 1) continue;
        QList<int> widths;
        for (int i = 0; i < g->columnCount(); ++i) widths << g->columnWidth(i);
        put(g->objectName() + QStringLiteral(".Columns"), widthsText(widths));
    }
    return entries;
}

bool TFormDesign::p_SaveDesign(QWidget* pParent, TFormParams pParams, const QString& pAppendix) {
    if (!pParent) return false;
    const TStore s = environment();
    // User and program code are part of the key under which the layout is stored, so a save
    // without them is refused.
    if (!s.db || s.user.isEmpty() || s.kodProg.isEmpty()) return false;
    try {
        // The stored text is read first and the new entries merged into it. Entries of other
        // appendixes and of controls not present now survive that way.
        QString text = readStored(s, pParent->objectName());
        for (const auto& e : CollectEntries(pParent, pParams)) WriteEntry(text, e.first, pAppendix, e.second);
        writeStored(s, pParent->objectName(), ShortenText(text, pParent->objectName()));
        return true;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Rozložení okna nelze uložit"));
        return false;
    }
}

// --- Load ---------------------------------------------------------------------------------------

bool TFormDesign::p_LoadDesign(QWidget* pParent, TFormParams pParams, const QString& pAppendix) {
    if (!pParent) return false;
    const TStore s = environment();
    if (!s.db) return false;
    try {
        // Must run before anything is applied, and also before the return for an empty text: the
        // design has to be known even if the user has no stored layout yet.
        RememberDesign(pParent, pParams, pAppendix);
        const QString text = readStored(s, pParent->objectName());
        if (text.isEmpty()) return false;
        const auto get = [&](const QString& key) { return ReadEntry(text, key, pAppendix); };
        if (pParams.FormDesign && pParent->isWindow()) {
            // Serves as the default for every part that has no stored value, so a partial layout
            // changes only what it holds.
            QRect g = pParent->normalGeometry().isValid() ? pParent->normalGeometry() : pParent->geometry();
            // A value that is no number leaves that part of the design layout.
            const auto value = [&](const char* key, int& out) {
                bool ok = false;
                const QString text = get(QString::fromLatin1(key));
                const int v = text.trimmed().toInt(&ok);
                if (!text.isEmpty() && ok) out = v;
            };
            int height = g.height(), width = g.width(), left = g.left(), top = g.top();
            value("self.Height", height);
            value("self.Width", width);
            value("self.Left", left);
            value("self.Top", top);
            // Sizes of 0 or less are raised to 1 to keep the rectangle valid.
            g = QRect(left, top, std::max(1, width), std::max(1, height));
            const QRect desk = nearestDesktop(g);
            // Brings the top-left corner back onto the screen, for example after a monitor was
            // removed. On a screen from 0 to 1919 a form 800 wide stored at 2500 moves to 1120,
            // one stored at -300 to 0. A corner already on the screen stays, even if the form
            // reaches past the edge.
            if (g.left() < desk.left()) g.moveLeft(desk.left());
            if (g.left() > desk.right()) g.moveLeft(desk.right() + 1 - g.width());
            if (g.top() < desk.top()) g.moveTop(desk.top());
            if (g.top() > desk.bottom()) g.moveTop(desk.bottom() + 1 - g.height());
            const QString state = get(QStringLiteral("self.WindowsState"));
            bool stateOk = false;
            const int st = state.trimmed().toInt(&stateOk);
            // The normal placement first, then the state (a stored minimised form opens maximised).
            if (stateOk)
                pParent->setWindowState(pParent->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
            pParent->setGeometry(g);
            // Flags are added to the state cleared above, after the geometry is set, so that
            // leaving the maximised state returns the form to the stored rectangle.
            if (stateOk && (st == 1 || st == 2)) pParent->setWindowState(pParent->windowState() | Qt::WindowMaximized);
        }
        for (QSplitter* sp : splittersOf(pParent)) {
            QWidget* beside = p_GetComponentAlignSame(sp);
            if (!beside) continue;
            const bool vertical = sp->orientation() == Qt::Vertical;
            const QString value = get(sp->objectName() + (vertical ? QStringLiteral(".Height") : QStringLiteral(".Width")));
            if (value.isEmpty()) continue;
            bool ok = false;
            const int size = number(value, 0, &ok);
            // A damaged value ends the whole load with false: the remaining splitters and all the
            // grids keep their current layout.
            if (!ok) return false;
            QList<int> sizes = sp->sizes();
            int total = 0;
            for (int v : sizes) total += v;
            // The first pane gets the stored size and the others share what is left evenly. With
            // 200, 400, 400 and a stored 300 the result is 300, 350, 350; a size above the total
            // leaves 0 for the others.
            if (sizes.size() >= 2) {
                sizes[0] = size;
                const int rest = std::max(0, total - size);
                const int others = int(sizes.size()) - 1;
                for (int i = 1; i < sizes.size(); ++i) sizes[i] = rest / others;
                sp->setSizes(sizes);
            }
        }
        // Shared by the three kinds of grid; set hides how each of them takes a width, and bad is
        // the width used in place of an unusable one.
        const auto columnWidths = [&](const QString& n, int count, int bad, const std::function<void(int, int)>& set) {
            if (!pParams.GridColumns) return;
            const QString value = get(n + QStringLiteral(".Columns"));
            if (!value.contains(QLatin1Char(','))) return;
            const QStringList items = value.split(QLatin1Char(','));
            // Widths go by position, so after a column was added or removed the stored list no
            // longer fits and is ignored as a whole.
            if (items.size() != count) return;
            for (int i = 0; i < count; ++i) {
                bool ok = false;
                int w = items[i].trimmed().toInt(&ok);
                // A zero is replaced only if bad is 1, as for both database grids, where the
                // column thus keeps 1 pixel. For a QTableWidget, with bad at 20, a stored 0 stays
                // 0.
                if (!ok || (w == 0 && bad == 1)) w = bad;
                set(i, w);
            }
        };
        for (TADBGrid* g : controlsOfClass<TADBGrid>(pParent, "TADBGrid")) {
            const QString n = g->objectName();
            // Resizing is off while the widths are set and then goes back to what it was, which
            // need not be on.
            const bool resize = g->ColumnsResize();
            g->SetColumnsResize(false);
            columnWidths(n, g->ColumnCount(), 1, [g](int i, int w) { g->ColumnAt(i)->SetWidth(w); });
            g->SetColumnsResize(resize);
            const int findField = number(get(n + QStringLiteral(".FindField")), -1);
            db::DataSet* ds = g->DataSet();
            TColumn* c = findField >= 0 ? g->ColumnAt(findField) : nullptr;
            // The find column is restored only if the data set has its field, since its origin is
            // looked up there just below.
            if (c && ds && ds->fieldIndex(c->FieldName()) >= 0) {
                g->ColorTitle(c);
                g->SetFindField(c->FieldName());
                g->SetFindOrigin(ds->field(ds->fieldIndex(c->FieldName())).origin);
                const int order = number(get(n + QStringLiteral(".FindFieldOrder")), 0);
                g->SortColumns(c, order == 0 ? 0 : 1);
            }
        }
        for (TADBGrid20* g : controlsOfClass<TADBGrid20>(pParent, "TADBGrid20")) {
            const QString n = g->objectName();
            // The widths come first and do not depend on the data set; sortGrid20 may close and
            // reopen it.
            columnWidths(n, g->ColumnCount(), 1, [g](int i, int w) { g->Column(i)->SetWidth(w); });
            sortGrid20(g, pParams, text, n, pAppendix);
        }
        for (QTableWidget* g : controlsOfClass<QTableWidget>(pParent, "QTableWidget"))
            columnWidths(g->objectName(), g->columnCount(), 20, [g](int i, int w) { g->setColumnWidth(i, w); });
        return true;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Rozložení okna nelze načíst"));
        return false;
    }
}

// --- Single controls ---------------------------------------------------------------------------

namespace {

// The search starts at the parent, so a control that is a window itself is not its own form. A
// null control gives a null form, and both callers return on that before they use the control.
QWidget* formOf(QWidget* pControl) {
    for (QWidget* w = pControl ? pControl->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->isWindow()) return w;
    return nullptr;
}

// The suffix is added to the control's object name to form the parameter name, for instance
// edit1_LEFT. Changing a suffix would cut the link to values already stored.
struct TCoordinate {
    TControlSaveParam param;
    const char* suffix;
};
const TCoordinate kCoordinates[] = {
    {cspLeft, "_LEFT"}, {cspTop, "_TOP"}, {cspWidth, "_WIDTH"}, {cspHeight, "_HEIGHT"}};

// x and y are relative to the parent widget, which matches the geometry that p_LoadControlDesign
// sets.
int coordinate(const QWidget* c, TControlSaveParam p) {
    switch (p) {
        case cspLeft:
            return c->x();
        case cspTop:
            return c->y();
        case cspWidth:
            return c->width();
        case cspHeight:
            return c->height();
    }
    return 0;
}

}  // namespace

void TFormDesign::p_SaveControlDesign(QWidget* pControl, TControlSaveParams pToSave) {
    QWidget* form = formOf(pControl);
    const TStore s = environment();
    if (!form || !s.db) return;
    const QString sekce = QStringLiteral("DESIGN_") + form->objectName();
    // One parameter is written for each coordinate asked for; the others keep what is stored.
    for (const TCoordinate& k : kCoordinates) {
        if (!pToSave.testFlag(k.param)) continue;
        const QString name = pControl->objectName() + QLatin1String(k.suffix);
        const int v = coordinate(pControl, k.param);
        // Each coordinate goes into both stores, each in its own try block, so that a failure in
        // one does not keep the value out of the other.
        try {
            DAdbtlm::DA_WriteDbParamInt(s.db, s.user, s.kodProg, sekce, name, v, false, true);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcComponents(),
                                QStringLiteral("Souřadnici %1 nelze uložit do TLM$PARAMS").arg(name));
        }
        try {
            DAdbParam::WriteDbParam(s.db, s.user, s.kodProg, sekce, name, QString::number(v));
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcComponents(),
                                QStringLiteral("Souřadnici %1 nelze uložit do DB$PARAM").arg(name));
        }
    }
}

void TFormDesign::p_LoadControlDesign(QWidget* pControl, TControlSaveParams pToLoad) {
    QWidget* form = formOf(pControl);
    const TStore s = environment();
    if (!form || !s.db) return;
    const QString sekce = QStringLiteral("DESIGN_") + form->objectName();
    for (const TCoordinate& k : kCoordinates) {
        if (!pToLoad.testFlag(k.param)) continue;
        const QString name = pControl->objectName() + QLatin1String(k.suffix);
        // -9999 marks a coordinate that was not found, so it can't be used as a real position.
        int value = -9999;
        try {
            value = DAdbtlm::DA_ReadDbParamInt(s.db, s.user, s.kodProg, sekce, name, -9999, false, true);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcComponents(),
                                QStringLiteral("Souřadnici %1 nelze načíst z TLM$PARAMS").arg(name));
        }
        try {
            bool ok = false;
            const int v = DAdbParam::ReadDbParam(s.db, s.user, s.kodProg, sekce, name, QStringLiteral("-9999"), false)
                              .trimmed()
                              .toInt(&ok);
            // A number read from DB$PARAM takes precedence over the one from TLM$PARAMS; text that
            // is no number leaves the earlier value.
            if (ok) value = v;
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcComponents(),
                                QStringLiteral("Souřadnici %1 nelze načíst z DB$PARAM").arg(name));
        }
        if (value == -9999) continue;
        // The geometry is read anew in each pass, so the coordinates add up. Moving keeps the size
        // and resizing keeps the top-left corner, which makes any subset of them work.
        QRect g = pControl->geometry();
        switch (k.param) {
            case cspLeft:
                g.moveLeft(value);
                break;
            case cspTop:
                g.moveTop(value);
                break;
            case cspWidth:
                g.setWidth(value);
                break;
            case cspHeight:
                g.setHeight(value);
                break;
        }
        pControl->setGeometry(g);
    }
}
