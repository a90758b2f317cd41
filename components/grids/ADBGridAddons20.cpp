/*
 * Turns the newer grid's settings into the answers the grid acts on: whether marking or the column
 * manager is in use, which database, user and program apply, and how a column is aligned. A value
 * set on the grid or column comes before the program-wide default or the field's own value, but
 * for the database the grid's data set comes first of all. These answers are worked out at each
 * call and not stored, so a changed default counts from the next call on.
 */
#include "ADBGridAddons20.h"

#include <Db.h>

#include <typeinfo>

#include "ADBGrid20.h"
#include "RIdiro.h"

bool BulkOperationsAllowed = true;
bool ColumnManagerAllowed = true;
QString DefaultUserLogin;
QString DefaultKodProg;
db::Database* DefaultDatabase = nullptr;

// --- TAColumn ------------------------------------------------------------------------

TAColumn::TAColumn(TDBGrid* pGrid, const QString& pFieldName, const QString& pTitle)
    : TDBGridColumn(pGrid, pFieldName, pTitle) {}

Qt::Alignment TAColumn::Alignment() const {
    if (m_alignmentSet) return m_alignment;
    if (db::DataSet* ds = Grid()->DataSet()) {
        const int fi = ds->fieldIndex(FieldName());
        // Only the horizontal part is passed on; a field's vertical flags would not fit the left,
        // right or centred values promised here.
        if (fi >= 0) return ds->field(fi).alignment & Qt::AlignHorizontal_Mask;
    }
    return Qt::AlignLeft;
}

void TAColumn::SetAlignment(Qt::Alignment pAlignment) {
    m_alignment = pAlignment;
    m_alignmentSet = true;
    Grid()->viewport()->update();
    Grid()->horizontalHeader()->viewport()->update();
}

bool TAColumn::p_JeMozneZmenitSirku() const {
    return Visible() && AllowResize;
}

void TAColumn::Assign(const TDBGridColumn& pSource) {
    // The cast comes before the first setter, so a source of another kind raises its exception
    // with this column still unchanged.
    const auto& src = dynamic_cast<const TAColumn&>(pSource);  // std::bad_cast for another kind
    SetTitle(src.Title());
    SetVisible(src.Visible());
    SetWidth(src.Width());
    if (src.m_alignmentSet) SetAlignment(src.m_alignment);
    AllowResize = src.AllowResize;
    WordWrap = src.WordWrap;
    UserVisible = src.UserVisible;
    MinWidth = src.MinWidth;
    // Both columns then share one object; it is const, so neither can change it for the other
    // through this pointer.
    FKeptProps = src.FKeptProps;
}

// --- TADBGridColumns ---------------------------------------------------------------

int TADBGridColumns::Count() const {
    return m_grid->ColumnCount();
}

TAColumn* TADBGridColumns::GetColumn(int pIndex) const {
    return m_grid->AColumn(pIndex);
}

TAColumn* TADBGridColumns::Add(const QString& pFieldName, const QString& pTitle) {
    // The grid returns the base type, and the cast is valid only as long as the grid creates
    // TAColumn objects.
    return static_cast<TAColumn*>(m_grid->AddColumn(pFieldName, pTitle));
}

void TADBGridColumns::Clear() {
    m_grid->ClearColumns();
}

// --- TGridGlobalProperties ------------------------------------------------------------

TGridGlobalProperties::TGridGlobalProperties(TADBGrid20* pOwner) : fvOwner(pOwner) {}

// fvOwner is not copied: the target goes on asking its own grid for the data set.
void TGridGlobalProperties::Assign(const TGridGlobalProperties& pOther) {
    UserLogin = pOther.UserLogin;
    KodProg = pOther.KodProg;
    Database = pOther.Database;
}

db::Database* TGridGlobalProperties::p_Database() const {
    if (fvOwner)
        if (db::DataSet* ds = fvOwner->DataSet())
            if (db::Database* d = ds->database()) return d;
    if (Database) return Database;
    return DefaultDatabase;
}

QString TGridGlobalProperties::p_KodProg() const {
    return KodProg.isEmpty() ? DefaultKodProg : KodProg;
}

QString TGridGlobalProperties::p_UserLogin() const {
    return UserLogin.isEmpty() ? DefaultUserLogin : UserLogin;
}

// --- TColManagerProperties ------------------------------------------------------------

TColManagerProperties::TColManagerProperties(TADBGrid20* pOwner) : fvOwner(pOwner) {}

void TColManagerProperties::Assign(const TColManagerProperties& pOther) {
    Pouzij = pOther.Pouzij;
}

bool TColManagerProperties::p_PouzijColumnManager() const {
    // The owner must be tested before TlmGlobal is used below. Login and program code count after
    // their defaults are applied, so a grid with neither set still qualifies when the host has
    // given both defaults.
    if (!Pouzij || !ColumnManagerAllowed || !fvOwner) return false;
    const TGridGlobalProperties& g = fvOwner->TlmGlobal();
    return g.p_Database() && !g.p_UserLogin().isEmpty() && !g.p_KodProg().isEmpty();
}

// --- TSelectionProperties -------------------------------------------------------------

TSelectionProperties::TSelectionProperties(TADBGrid20* pOwner) : fvOwner(pOwner) {}

bool TSelectionProperties::IsPouzij() const {
    // With KontrolujHromadneOperace off the program-wide switch has no say: Pouzij on and
    // BulkOperationsAllowed off give false while the check is on, true when it is off.
    return Pouzij && (BulkOperationsAllowed || !KontrolujHromadneOperace);
}

bool TSelectionProperties::IsSelectedRow(int pRow) const {
    return IsPouzij() && fvOwner && ADBGridMarkSql::IsMarkedRow(fvOwner->DataSet(), SloupecOznacujiciVyber, pRow);
}
