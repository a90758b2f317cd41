// The stored column layouts of TADBGrid20: streaming of the columns, the rows of
// TLM$PARAMS section "GRIDCOLUMN", and the column manager call.
#include <Db.h>
#include <TransactionGuard.h>

#include <QBuffer>
#include <QIODevice>
#include <QPushButton>

#include "ADBGrid20.h"
#include "AColumnStream.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "fColumnManager.h"

namespace {

// The layout rows and the two window size rows share this section and are told apart by NAZEV and
// DATATYP. A layout is named after its form and grid, while the size rows are plainly "Height" and
// "Width", so one user has one manager window size per program, whichever grid opened it.
const QString kSekce = QStringLiteral("GRIDCOLUMN");

const QString kLoadSql = QStringLiteral(
    "select VALUE_M from TLM$PARAMS\r\n"
    "where (UZIV=:UZIV) and (KOD_PROG=:KOD_PROG) and (SEKCE=:SEKCE) and (NAZEV=:NAZEV) and (DATATYP=:DATATYP)");
// The match leaves DATATYP out, although loading and deleting filter by it: a save replaces the
// row of the same user, program, section and name whatever type it had, and writes the new type
// into it.
const QString kSaveSql = QStringLiteral(
    "update or insert into TLM$PARAMS (UZIV,KOD_PROG,SEKCE,NAZEV,DATATYP,VALUE_M)\r\n"
    "values (:UZIV,:KOD_PROG,:SEKCE,:NAZEV,:DATATYP,:VALUE_M)\r\n"
    "matching (UZIV,KOD_PROG,SEKCE,NAZEV)");
const QString kDeleteSql = QStringLiteral(
    "delete from TLM$PARAMS\r\n"
    "where (UZIV=:UZIV) and (KOD_PROG=:KOD_PROG) and (SEKCE=:SEKCE) and (NAZEV=:NAZEV) and (DATATYP=:DATATYP)");
const QString kLoadSizeSql = QStringLiteral(
    "select VALUE_I from TLM$PARAMS\r\n"
    "where (UZIV=:UZIV) and (KOD_PROG=:KOD_PROG) and (SEKCE=:SEKCE) and (NAZEV=:NAZEV) and (DATATYP=:DATATYP)");
const QString kSaveSizeSql = QStringLiteral(
    "update or insert into TLM$PARAMS (UZIV,KOD_PROG,SEKCE,NAZEV,DATATYP,VALUE_I)\r\n"
    "values (:UZIV,:KOD_PROG,:SEKCE,:NAZEV,:DATATYP,:VALUE_I)\r\n"
    "matching (UZIV,KOD_PROG,SEKCE,NAZEV)");

// Lets one run of calls serve statements with different parameters: VALUE_M and VALUE_I exist only
// in the saving ones, and a name the statement lacks is skipped.
void setIfPresent(db::Query& q, const QString& name, const QVariant& value) {
    if (q.hasParam(name)) q.setParam(name, value);
}

}  // namespace

// --- Streaming of the columns -----------------------------------------------------------

void TADBGridColumns::SaveToStream(QIODevice& S) const {
    // The list follows the grid's column order, and LoadFromStream adds the columns in list order,
    // so the order of the columns is stored without a field of its own.
    QList<AColumnStream::TColumnProps> cols;
    for (int i = 0; i < Count(); ++i) cols.append(AColumnStream::ColumnToProps(*GetColumn(i)));
    S.write(AColumnStream::EncodeColumns(cols));
}

// Decoding and the field check both come before Clear, so a text that cannot be used throws while
// the grid still has its old columns.
void TADBGridColumns::LoadFromStream(QIODevice& S) {
    const QList<AColumnStream::TColumnProps> cols = AColumnStream::DecodeColumns(S.readAll());
    // A column of a field the data set no longer has makes the layout unusable.
    if (db::DataSet* ds = m_grid->DataSet(); ds && ds->active()) {
        // A column without a field name passes the check. With a closed data set there is nothing
        // to compare with, and the whole check is left out.
        for (const auto& c : cols) {
            const QString field = AColumnStream::PropsFieldName(c);
            if (!field.isEmpty() && ds->fieldIndex(field) < 0)
                throw AColumnStream::EColumnStreamError(
                    QStringLiteral("Uložené rozvržení obsahuje sloupec '%1', který již neexistuje.").arg(field));
        }
    }
    // The columns reach the view once, after the last one.
    TDBGrid::TColumnsUpdate update(*m_grid);
    Clear();
    for (const auto& c : cols) {
        TAColumn* col = Add(AColumnStream::PropsFieldName(c));
        AColumnStream::PropsToColumn(c, *col);
    }
}

// --- TGridGlobalProperties --------------------------------------------------------------

std::unique_ptr<db::Query> TGridGlobalProperties::p_CreateQuery() const {
    // Gives null when the grid has no database; ExecuteLayout and LoadSaveManagerSize both test
    // for it. Queries made here share the database's default transaction, which is what lets a
    // layout save commit the window size written by another statement.
    db::Database* d = p_Database();
    if (!d) return nullptr;
    return std::make_unique<db::Query>(d->defaultTransaction());
}

// --- TColManagerProperties --------------------------------------------------------------

QString TColManagerProperties::ColumnsToText(TADBGrid20& pGrid) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    pGrid.Columns().SaveToStream(buf);
    return AColumnStream::BytesToAnsiText(buf.data());
}

// The counterpart of ColumnsToText: text to bytes, bytes to columns. It throws on a text that
// cannot be decoded, so callers have to catch.
void TColManagerProperties::ColumnsFromText(TADBGrid20& pGrid, const QString& pText) {
    AColumnStream::CheckLayoutSize(pText.size());
    QByteArray bytes = AColumnStream::AnsiTextToBytes(pText);
    // QBuffer keeps a pointer to the byte array and does not copy it, so bytes must be declared
    // before buf and outlive it.
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    pGrid.Columns().LoadFromStream(buf);
    // The visibility just loaded becomes the default one of each column. A failed load throws
    // before this and leaves the defaults alone.
    for (int i = 0; i < pGrid.ColumnCount(); ++i) pGrid.AColumn(i)->FDefaultVisible = pGrid.AColumn(i)->Visible();
}

void TColManagerProperties::p_MemoryColumnStream() {
    if (fvOwner) fvDefaultStream = ColumnsToText(*fvOwner);
}

// Builds the NAZEV key. A grid "grdItems" in a frame "fraList" with the expansion "Short" gives
// "fraList_grdItems_Short"; without a form found it is "_grdItems". Renaming one of these objects
// therefore cuts the grid off from its stored rows.
QString TColManagerProperties::LayoutName(const QString& pExpansionName) const {
    QString form;
    if (fvOwner) {
        // The nearest window or TFrame wins. A frame used in two windows gives the same name in
        // both, so its grids share one layout.
        for (QWidget* w = fvOwner->parentWidget(); w; w = w->parentWidget()) {
            if (w->isWindow() || w->inherits("TFrame")) {
                form = w->objectName();
                break;
            }
        }
    }
    QString name = form + QLatin1Char('_') + (fvOwner ? fvOwner->objectName() : QString());
    if (!pExpansionName.isEmpty()) name += QLatin1Char('_') + pExpansionName;
    return name;
}

// Works on the row named by fvMemoryNazev, which p_LoadOrSaveColumnParams sets on a load. Failures
// are shown to the user and come back as false, so no std::exception leaves this method.
bool TColManagerProperties::ExecuteLayout(TLayoutMode pMode) {
    if (!p_PouzijColumnManager()) return false;
    std::unique_ptr<db::Query> q = fvOwner->TlmGlobal().p_CreateQuery();
    if (!q) return false;
    const TGridGlobalProperties& g = fvOwner->TlmGlobal();
    try {
        db::TransactionGuard guard(q->transaction());  // a load leaves it open
        q->setSql(pMode == lmLoad ? kLoadSql : pMode == lmSave ? kSaveSql : kDeleteSql);
        setIfPresent(*q, QStringLiteral("UZIV"), g.p_UserLogin());
        setIfPresent(*q, QStringLiteral("KOD_PROG"), g.p_KodProg());
        setIfPresent(*q, QStringLiteral("SEKCE"), kSekce);
        setIfPresent(*q, QStringLiteral("NAZEV"), fvMemoryNazev);
        setIfPresent(*q, QStringLiteral("DATATYP"), QStringLiteral("M"));
        // The columns are turned into text only for the statement that has VALUE_M, the saving
        // one.
        if (q->hasParam(QStringLiteral("VALUE_M"))) q->setParam(QStringLiteral("VALUE_M"), ColumnsToText(*fvOwner));
        q->execQuery();
        if (pMode == lmLoad) {
            // No row or a NULL value is no error: the grid keeps its present columns and the
            // result is true.
            if (!q->eof() && !q->isNull(0)) {
                const QString text = q->asString(0);
                // The text is taken out and the query closed before the columns are rebuilt from
                // it.
                q->close();
                ColumnsFromText(*fvOwner, text);
            }
        } else {
            guard.commitRetaining();
        }
        return true;
    } catch (const std::exception& e) {
        const QString word = pMode == lmLoad   ? QStringLiteral("načítání")
                             : pMode == lmSave ? QStringLiteral("ukládání")
                                               : QStringLiteral("mazání");
        const auto* streamError = dynamic_cast<const AColumnStream::EColumnStreamError*>(&e);
        const QString message = streamError ? streamError->Message() : DAerror::DA_GetExceptionText(e);
        RIdiro::DA_MessageBox(QStringLiteral("Chyba při %1 nastavení gridu!\r\n\r\n%2").arg(word, message),
                              QStringLiteral("Chyba"), RIdiro::MB_OK | RIdiro::MB_ICONERROR);
        return false;
    }
}

// Only a load changes the remembered name; a save goes to the name of the last load, because
// ExecuteLayout reads fvMemoryNazev and not the name built here.
void TColManagerProperties::p_LoadOrSaveColumnParams(bool pSave, const QString& pExpansionName) {
    const QString name = LayoutName(pExpansionName);
    if (!pSave && name != fvMemoryNazev) {
        fvMemoryNazev = name;
        // Has to run before the stored layout is applied: it keeps the columns the grid has now as
        // the default that the column manager can return to. Loading again under the same name
        // keeps the earlier default.
        p_MemoryColumnStream();
    }
    ExecuteLayout(pSave ? lmSave : lmLoad);
}

// Height and width are separate rows handled in separate passes, each with its own try, so a
// failure with one does not stop the other. Without a query nothing happens.
void TColManagerProperties::LoadSaveManagerSize(bool pSave, QWidget& pDialog, db::Query* pQuery) const {
    if (!pQuery || !fvOwner) return;
    const TGridGlobalProperties& g = fvOwner->TlmGlobal();
    for (const QString& name : {QStringLiteral("Height"), QStringLiteral("Width")}) {
        try {
            // Left open: the layout statement that follows commits the size with it.
            db::TransactionGuard guard(pQuery->transaction());
            pQuery->close();
            pQuery->setSql(pSave ? kSaveSizeSql : kLoadSizeSql);
            setIfPresent(*pQuery, QStringLiteral("UZIV"), g.p_UserLogin());
            setIfPresent(*pQuery, QStringLiteral("KOD_PROG"), g.p_KodProg());
            setIfPresent(*pQuery, QStringLiteral("SEKCE"), kSekce);
            setIfPresent(*pQuery, QStringLiteral("NAZEV"), name);
            setIfPresent(*pQuery, QStringLiteral("DATATYP"), QStringLiteral("I"));
            const bool height = name == QLatin1String("Height");
            setIfPresent(*pQuery, QStringLiteral("VALUE_I"),
                         QVariant::fromValue<qlonglong>(height ? pDialog.height() : pDialog.width()));
            pQuery->execQuery();
            // A missing row or a value of 0 or less leaves that side of the dialog as it is.
            if (!pSave && !pQuery->eof()) {
                const qint64 v = pQuery->asInt64(0);
                if (v > 0) {
                    // Each pass changes one side and keeps the other: a dialog of 800 x 600 with
                    // stored Height 500 and Width 700 becomes 800 x 500 and then 700 x 500.
                    if (height)
                        pDialog.resize(pDialog.width(), int(v));
                    else
                        pDialog.resize(int(v), pDialog.height());
                }
            }
            pQuery->close();
        } catch (const std::exception&) {
            // The size is a convenience; the layout statement that follows reports its own errors.
            DAlog::DA_LogCaught(DAlog::lcComponents(),
                                QStringLiteral("Velikost okna správce sloupců nelze načíst"));
        }
    }
}

// The stored size is applied before the dialog opens and written back after OK or a return to the
// default. A plain cancel writes nothing.
int TColManagerProperties::p_ZobrazColumnManager() {
    if (!fvOwner) return RIdiro::mrCancel;
    std::unique_ptr<db::Query> q = fvOwner->TlmGlobal().p_CreateQuery();
    TfrmColumnManager dlg(fvOwner, fvOwner);
    // Without a remembered default there is nothing to return to, so the button is hidden.
    dlg.btnDefault->setVisible(!fvDefaultStream.isEmpty());
    LoadSaveManagerSize(false, dlg, q.get());
    const int result = dlg.exec();
    if (result == RIdiro::mrOk) {
        // Size first, layout second: the size statements leave the shared transaction open and the
        // commit in ExecuteLayout ends it.
        LoadSaveManagerSize(true, dlg, q.get());
        ExecuteLayout(lmSave);
    } else if (dlg.fvDefault) {
        // Returning to the default puts the remembered columns back and then deletes the stored
        // row, so that the next load finds none. A default that cannot be decoded is reported, and
        // the deletion still follows.
        try {
            ColumnsFromText(*fvOwner, fvDefaultStream);
        } catch (const AColumnStream::EColumnStreamError& e) {
            RIdiro::DA_MessageBox(QStringLiteral("Chyba při načítání nastavení gridu!\r\n\r\n%1").arg(e.Message()),
                                  QStringLiteral("Chyba"), RIdiro::MB_OK | RIdiro::MB_ICONERROR);
        }
        LoadSaveManagerSize(true, dlg, q.get());
        ExecuteLayout(lmDelete);
    }
    return result;
}
