/*
 * Lets the user check offices in a grid and hands back their role ids, IČOs and names as parallel
 * lists joined by semicolons. The constructor fills an in-memory table from the list of verifiers
 * and adds code and region from the list of regions and municipalities, matched by ISPOP id. A
 * click toggles a row's mark, while a move to another column may take back the last one; both work
 * through one remembered bookmark. Confirming walks the table and builds the results. The static
 * look-ups translate between ids, codes, names and list positions without needing a dialog.
 */
#include "fIspopImportFUrad.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "APanel.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "dTlmImgList.h"
#include "uIspopSeznamOverovatelu.h"

using namespace uIspopSeznamOverovatelu;

namespace {

// Marks a number missing from the lists. Look-ups test for it before comparing, since otherwise an
// unknown value would match the first entry that also lacks one.
constexpr qint64 kNeznamy = TIspopOverovatel::kNeznamy;

QString cislo(qint64 v) { return v == kNeznamy ? QString() : QString::number(v); }

// An IČO as it is written: eight digits with its leading zeros (the ten-digit numbers of
// the inspectorates' branches as they are); nothing for an office without one.
QString ico(qint64 v) { return v <= 0 ? QString() : QString::number(v).rightJustified(8, QLatin1Char('0')); }

}  // namespace

// --- Look-ups ------------------------------------------------------------------------

QString TfrmIspopImportFUrad::VratIspopIdFromRoleId(const QString& pRoleId) {
    // The role is compared as text, so the marker's own digits passed in pRoleId must be kept from
    // matching an office without a role. The first match wins.
    for (const auto& o : SeznamOverovatelu())
        if (o.RoleId != kNeznamy && QString::number(o.RoleId) == pRoleId) return o.IspopId;
    return {};
}

QString TfrmIspopImportFUrad::GetIspopNameFromRoleId(qint64 pRoleId) {
    if (pRoleId == kNeznamy) return {};
    for (const auto& e : SeznamKrajuAOrp())
        if (e.RoleId == pRoleId) return e.Nazev;
    return {};
}

// An empty result has two meanings: the code is not in the list, or its entry has no known role.
QString TfrmIspopImportFUrad::VratIspopRoleId(const QString& pKod) {
    for (const auto& e : SeznamKrajuAOrp())
        if (e.Kod == pKod) return cislo(e.RoleId);
    return {};
}

// Positions are counted from one and -1 means not found: a match in the first entry gives 1. Code
// that indexes the list with the result must subtract one and first check that it is positive.
int TfrmIspopImportFUrad::GetIndexFromId(const QString& pIspopId) {
    if (pIspopId.isEmpty()) return -1;
    const auto& t = SeznamKrajuAOrp();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].IspopId == pIspopId) return static_cast<int>(i) + 1;
    return -1;
}

int TfrmIspopImportFUrad::GetIndexFromName(const QString& pNazev) {
    const auto& t = SeznamKrajuAOrp();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].Nazev == pNazev) return static_cast<int>(i) + 1;
    return -1;
}

int TfrmIspopImportFUrad::GetIndexFromIco(qint64 pIco) {
    if (pIco == kNeznamy) return -1;
    const auto& t = SeznamKrajuAOrp();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].Ico == pIco) return static_cast<int>(i) + 1;
    return -1;
}

// --- The dialog ------------------------------------------------------------------------

namespace {
// The row checked last, until a column exit with Ctrl held forgets it.
std::optional<db::DataSet::Bookmark>& posledniZaskrtnuty(TfrmIspopImportFUrad* pDialog) {
    // One per dialog: a bookmark of one dialog's table means nothing in another's.
    static TfrmIspopImportFUrad* vlastnik = nullptr;
    static std::optional<db::DataSet::Bookmark> b;
    // A change of owner drops the stored bookmark, so a caller gets either its own or none.
    if (vlastnik != pDialog) {
        vlastnik = pDialog;
        b.reset();
    }
    return b;
}
}  // namespace

TfrmIspopImportFUrad::TfrmIspopImportFUrad(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Úřady"));
    setObjectName(QStringLiteral("frmIspopImportFUrad"));

    m_data = std::make_unique<db::DataSet>();
    m_data->setName(QStringLiteral("cdsUrady"));
    // The caption is kept as the field's display name, from which the grid's column headings are
    // taken further down.
    const auto pole = [this](const char* pName, db::FieldType pTyp, int pDelka, const char* pPopis) {
        m_data->addField(QString::fromLatin1(pName), pTyp, pDelka).displayName = QString::fromUtf8(pPopis);
    };
    pole("ICO", db::FieldType::VarChar, 30, "IČO");
    pole("ISPOP_ID", db::FieldType::VarChar, 99, "Ispop ID");
    pole("ISPOP_ROLE_ID", db::FieldType::VarChar, 99, "Ispop ID role");
    pole("KOD", db::FieldType::VarChar, 20, "Kód");
    pole("NAZEV", db::FieldType::VarChar, 99, "Název");
    pole("KRAJ", db::FieldType::VarChar, 99, "Kraj");
    pole("VYBRANO", db::FieldType::Boolean, 0, "Vybráno");
    m_data->createDataSet();
    const auto& kraje = SeznamKrajuAOrp();
    for (const auto& o : SeznamOverovatelu()) {
        QString kod, kraj;
        const int i = GetIndexFromId(o.IspopId);
        // Offices missing from the list of regions give -1 and keep an empty code and region; a
        // position of 1 reads entry 0.
        if (i > 0) {
            kod = kraje[static_cast<size_t>(i - 1)].Kod;
            kraj = kraje[static_cast<size_t>(i - 1)].KodKraje;
        }
        // The values go in by position, so their order must follow the field definitions above.
        m_data->appendRecord({ico(o.Ico), o.IspopId, cislo(o.RoleId), kod, o.Nazev, kraj, false});
    }
    m_data->first();

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    grdUrady = new TADBGrid20(this);
    grdUrady->setObjectName(QStringLiteral("grdUrady"));
    // The grid itself cannot edit; marks change only through the table, in ToggleRow() and
    // ColumnExit().
    grdUrady->ReadOnly = true;
    grdUrady->dgRowSelect = true;
    grdUrady->ColumnsSort = true;
    // The office's name is what the user picks by: its column is as wide as the longest
    // name of the list (never below 107 px), the window wider by as much; the other
    // columns keep their widths.
    const QFontMetrics fm(grdUrady->font());
    int nazev = 107;
    for (const auto& o : SeznamOverovatelu()) nazev = std::max(nazev, fm.horizontalAdvance(o.Nazev) + 6);
    const int sirkaVybrano = std::max(60, fm.horizontalAdvance(QStringLiteral("Vybráno")) + 6 + SipkaWidth + 3);
    // The columns other than NAZEV and VYBRANO take 586 px. With a name column of 300 and a mark
    // column of 60 the sum is 946, before the frame and scroll bar are added.
    const std::pair<const char*, int> sloupce[] = {{"ICO", 169}, {"ISPOP_ID", 106}, {"ISPOP_ROLE_ID", 107},
                                                   {"KOD", 107}, {"NAZEV", nazev},  {"KRAJ", 97},
                                                   {"VYBRANO", sirkaVybrano}};
    int sirka = 0;
    for (const auto& [jmeno, s] : sloupce) {
        const QString f = QString::fromLatin1(jmeno);
        grdUrady->Columns().Add(f, m_data->findField(f)->displayName)->SetWidth(s);
        sirka += s;
    }
    // Room for the frame and a vertical scroll bar, so that neither eats into the columns.
    sirka += 2 * grdUrady->frameWidth() + grdUrady->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(std::max(746, sirka), 439);
    grdUrady->Loaded();
    grdUrady->SetDataSet(m_data.get());
    const int vybrano = m_data->fieldIndex(QStringLiteral("VYBRANO"));
    grdUrady->OnDrawChangeColor = [this, vybrano](TADBGrid20& g, TAColumn* pColumn, TGridDrawState, TCellColors& c) {
        if (!pColumn || pColumn->FieldName() != QLatin1String("VYBRANO")) return;
        // The value is read for the row being painted, which is usually not the current record.
        const int radek = g.DrawDataRow();
        if (m_data->valueAt(radek, vybrano).toBool()) c.Brush = QColor(Qt::green);
    };
    // Only the row of the clicked cell is used, so a click in any column toggles the mark.
    guard::connect(DAlog::lcStateClients(), grdUrady, &QAbstractItemView::clicked, this,
                   [this](const QModelIndex& i) { ToggleRow(i.row()); });
    guard::connect(DAlog::lcStateClients(), grdUrady->selectionModel(),
                   &QItemSelectionModel::currentColumnChanged, this, [this] {
                       // Joins the modifiers stored at the mouse press with the live keyboard
                       // state, which covers moves made by keys, where no press was stored.
                       const Qt::KeyboardModifiers m = m_mysModifikatory | QApplication::keyboardModifiers();
                       ColumnExit(m.testFlag(Qt::ControlModifier));
                   });
    // An item view receives its mouse events on the viewport, so a filter on the grid itself would
    // miss them.
    grdUrady->viewport()->installEventFilter(this);
    lay->addWidget(grdUrady, 1);

    pnlBottom = new TAPanel(this);
    pnlBottom->setFixedHeight(41);
    auto* dole = new QHBoxLayout(pnlBottom);
    dole->setContentsMargins(8, 6, 8, 6);
    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    btnStorno = new TABitBtn(QStringLiteral("Storno"), pnlBottom);
    btnStorno->SetImages(images);
    btnStorno->SetImageIndex(44);
    btnStorno->Loaded();
    btnOk = new TABitBtn(QStringLiteral("OK (F12)"), pnlBottom);
    btnOk->SetImages(images);
    btnOk->SetImageIndex(43);
    btnOk->Loaded();
    dole->addWidget(btnStorno);
    dole->addStretch();
    dole->addWidget(btnOk);
    lay->addWidget(pnlBottom);
    guard::connect(DAlog::lcStateClients(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcStateClients(), btnOk, &QPushButton::clicked, this,
                   &TfrmIspopImportFUrad::Potvrdit);
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    f12->setContext(Qt::WindowShortcut);
    guard::connect(DAlog::lcStateClients(), f12, &QShortcut::activated, this,
                   &TfrmIspopImportFUrad::Potvrdit);
    // Comes after resize(), because the offset is half of the dialog's final size.
    if (pParent) move(pParent->window()->geometry().center() - rect().center());
}

TfrmIspopImportFUrad::~TfrmIspopImportFUrad() {
    // The grid is a child widget and is deleted only by the base destructor, after the m_data
    // member is gone, so it must let go of the table first.
    grdUrady->SetDataSet(nullptr);
    // Clears the owner. Otherwise a later dialog created at the same address would pass for this
    // one and inherit a bookmark into a destroyed table.
    posledniZaskrtnuty(nullptr);
}

// Flips the mark of a grid row counted from zero. Calls made while a toggle is running, and rows
// outside the table, are ignored.
void TfrmIspopImportFUrad::ToggleRow(int pRow) {
    if (m_toggling || pRow < 0 || pRow >= m_data->recordCount()) return;
    m_toggling = true;
    try {
        // Record numbers start at one: grid row 0 is record 1.
        m_data->setRecNo(pRow + 1);
        if (m_data->state() == db::DataSetState::Browse) m_data->edit();
        m_data->setValue(QStringLiteral("VYBRANO"), !m_data->value(QStringLiteral("VYBRANO")).toBool());
        m_data->post();
        // Remembered also when the click removed the mark; a later column exit then just writes
        // false again.
        posledniZaskrtnuty(this) = m_data->bookmark();
    } catch (...) {
        // Without this reset a single failure would make every later click do nothing.
        m_toggling = false;
        throw;
    }
    m_toggling = false;
}

// Runs when the current column changes, which on a mouse press comes before the click that
// toggles. Say row 3 was checked by a click in NAZEV: a plain click on row 5 in KOD first unchecks
// row 3, then checks row 5. With Ctrl held the bookmark is forgotten and both stay checked. A
// click within the same column never gets here, so earlier marks stay as well.
void TfrmIspopImportFUrad::ColumnExit(bool pCtrlHeld) {
    auto& posledni = posledniZaskrtnuty(this);
    if (pCtrlHeld) {
        posledni.reset();
        return;
    }
    if (!posledni) return;
    // The current record is saved because unchecking has to move to the remembered row and back.
    const db::DataSet::Bookmark zpet = m_data->bookmark();
    if (!m_data->gotoBookmark(*posledni)) {
        posledni.reset();
        return;
    }
    m_data->edit();
    // Sets false instead of flipping, so further column changes, which still find the same
    // bookmark, cannot check the row again.
    m_data->setValue(QStringLiteral("VYBRANO"), false);
    m_data->post();
    if (!m_data->gotoBookmark(zpet)) posledni.reset();
}

// Builds the results from the marked rows in table order and closes the dialog as accepted, even
// if nothing is marked; the results are then empty.
void TfrmIspopImportFUrad::Potvrdit() {
    m_roleId.clear();
    m_ico.clear();
    m_nazev.clear();
    // A change still being edited is stored first, so that the walk below reads it.
    if (m_data->state() != db::DataSetState::Browse) m_data->post();
    bool prvni = true;
    for (m_data->first(); !m_data->eof(); m_data->next()) {
        if (!m_data->value(QStringLiteral("VYBRANO")).toBool()) continue;
        // The separator is written even next to an empty value, which keeps the lists aligned. For
        // two offices of which only the second has an IČO, 4711, m_ico becomes ";4711" and the
        // second name still belongs to the second number.
        const QString sep = prvni ? QString() : QStringLiteral(";");
        m_roleId += sep + m_data->asString(QStringLiteral("ISPOP_ROLE_ID"));
        // The result keeps the office list's numbers (without the zeros shown).
        const QString shown = m_data->asString(QStringLiteral("ICO"));
        // 00004711 goes back to 4711. An empty IČO is passed on as it is, because converting it
        // would yield 0.
        m_ico += sep + (shown.isEmpty() ? shown : QString::number(shown.toLongLong()));
        m_nazev += sep + m_data->asString(QStringLiteral("NAZEV"));
        prvni = false;
    }
    accept();
}

bool TfrmIspopImportFUrad::eventFilter(QObject* pObject, QEvent* pEvent) {
    // The modifiers of the click that moves to another column (seen before the grid).
    if (pObject == grdUrady->viewport()) {
        // The second press of a double click arrives as its own event type, so both types store
        // the modifiers. The release clears them, or a later move by keyboard would still count as
        // made with Ctrl.
        if (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonDblClick)
            m_mysModifikatory = static_cast<QMouseEvent*>(pEvent)->modifiers();
        else if (pEvent->type() == QEvent::MouseButtonRelease)
            m_mysModifikatory = Qt::NoModifier;
    }
    // The event is only observed here; the base class decides whether it goes on to the grid.
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmIspopImportFUrad::keyPressEvent(QKeyEvent* pEvent) {
    // F12 ends here; other keys keep the dialog's usual handling, such as Escape to cancel.
    if (pEvent->key() == Qt::Key_F12) {
        Potvrdit();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}
