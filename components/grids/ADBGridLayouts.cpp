// The stored column layout and the column manager of the older grid (TADBGrid): its
// columns are the class library's plain columns of the layout format.
#include <QBuffer>
#include <algorithm>

#include "ADBGrid.h"
#include "AColumnStream.h"
#include "DADBGrid.h"
#include "Db.h"
#include "RIdiro.h"
#include "fColumnManager.h"

using AColumnStream::TColumnProps;
using AColumnStream::TStreamValue;

namespace {

// The pointer refers into pProps, so it holds only while that list lives unchanged. With duplicate
// names the first entry wins.
const TStreamValue* findProp(const TColumnProps& pProps, const QString& pName) {
    for (const auto& p : pProps)
        if (p.first == pName) return &p.second;
    return nullptr;
}

// The properties the older grid keeps in its own column fields.
bool ownProperty(const QString& pName) {
    // Keep this list in step with columnProps and applyProps: a name listed here is looked up only
    // among the values columnProps builds from the column, any other name only in KeptProps.
    static const QStringList names = {"Alignment", "FieldName", "Title.Alignment", "Title.Caption", "Width",
                                      "Visible"};
    return names.contains(pName);
}

// Gathers the column's own values first, then picks them and the kept ones in the order of
// ColumnPropertyNames; a kept property whose name is not in that list is not written.
TColumnProps columnProps(const TColumn& pColumn) {
    TColumnProps own;
    // Left alignment is left out, as is a value with no horizontal flag: AlignRight | AlignVCenter
    // is written, AlignLeft | AlignVCenter or AlignVCenter alone is not.
    if (!(pColumn.Alignment & Qt::AlignLeft) && (pColumn.Alignment & Qt::AlignHorizontal_Mask))
        own.append({"Alignment", TStreamValue::Ident(AColumnStream::AlignmentIdent(pColumn.Alignment))});
    if (!pColumn.FieldName().isEmpty()) own.append({"FieldName", TStreamValue::Str(pColumn.FieldName())});
    if (!(pColumn.TitleAlignment & Qt::AlignLeft) && (pColumn.TitleAlignment & Qt::AlignHorizontal_Mask))
        own.append({"Title.Alignment", TStreamValue::Ident(AColumnStream::AlignmentIdent(pColumn.TitleAlignment))});
    if (!pColumn.Title().isEmpty()) own.append({"Title.Caption", TStreamValue::Str(pColumn.Title())});
    own.append({"Width", TStreamValue::Int(pColumn.Width())});
    own.append({"Visible", TStreamValue::Bool(pColumn.Visible())});
    TColumnProps out;
    for (const QString& name : AColumnStream::ColumnPropertyNames()) {
        const TStreamValue* v = ownProperty(name) ? findProp(own, name) : findProp(pColumn.KeptProps, name);
        if (v) out.append({name, *v});
    }
    return out;
}

// A property absent from pProps leaves the column's present value, except that the kept ones are
// always replaced as a whole.
void applyProps(const TColumnProps& pProps, TColumn& pColumn) {
    pColumn.KeptProps.clear();
    for (const auto& p : pProps) {
        const QString& name = p.first;
        const TStreamValue& v = p.second;
        if (name == QLatin1String("Alignment")) {
            pColumn.Alignment = AColumnStream::IdentAlignment(v.Text);
        } else if (name == QLatin1String("Title.Alignment")) {
            pColumn.TitleAlignment = AColumnStream::IdentAlignment(v.Text);
        } else if (name == QLatin1String("Title.Caption")) {
            pColumn.SetTitle(v.Text);
        } else if (name == QLatin1String("Width")) {
            pColumn.SetWidth(int(v.Integer));
        } else if (name == QLatin1String("Visible")) {
            pColumn.SetVisible(v.Boolean);
        } else if (name != QLatin1String("FieldName")) {
            // Properties this grid has no field for are kept as read, so that columnProps can
            // write them back on the next save. FieldName is left out because the column was
            // already created with it.
            pColumn.KeptProps.append(p);
        }
    }
}

}  // namespace

QByteArray TADBGrid::DefaultColumnsToStream(TADBGrid& pGrid) {
    QList<TColumnProps> cols;
    for (int i = 0; i < pGrid.ColumnCount(); ++i) cols.append(columnProps(*pGrid.ColumnAt(i)));
    return AColumnStream::EncodeColumns(cols, AColumnStream::OlderGridWrapper);
}

void TADBGrid::DefaultColumnsFromStream(TADBGrid& pGrid, const QByteArray& pBytes) {
    // Decoded and checked in full before the grid changes: a damaged layout leaves
    // the columns the form gave.
    const QList<TColumnProps> cols = AColumnStream::DecodeColumns(pBytes, AColumnStream::OlderGridWrapper);
    // Field names can be checked only against an open data set; otherwise they are taken as
    // stored. Columns without a field name pass in both cases.
    db::DataSet* ds = pGrid.DataSet();
    if (ds && ds->active()) {
        for (const auto& c : cols) {
            const QString field = AColumnStream::PropsFieldName(c);
            if (!field.isEmpty() && ds->fieldIndex(field) < 0)
                throw AColumnStream::EColumnStreamError(
                    QStringLiteral("Uložené rozvržení obsahuje sloupec '%1', který již neexistuje.").arg(field));
        }
    }
    // An empty layout keeps the present columns instead of clearing the grid.
    if (cols.isEmpty()) return;
    pGrid.setUpdatesEnabled(false);
    {
        // The inner block ends the life of this object before painting is turned on again.
        TDBGrid::TColumnsUpdate update(pGrid);
        pGrid.ClearColumns();
        for (const auto& c : cols) {
            auto* col = static_cast<TColumn*>(pGrid.AddColumn(AColumnStream::PropsFieldName(c), QString()));
            applyProps(c, *col);
        }
    }
    pGrid.setUpdatesEnabled(true);
}

void TADBGrid::DefaultColumnManager(TADBGrid& pGrid) {
    TfrmColumnManager frm(pGrid.window(), &pGrid);
    // fvDefault carries the default column into the modal dialog and, once exec returns, back to
    // the grid.
    frm.fvDefault = pGrid.DefaultColumn();
    frm.exec();
    pGrid.SetDefaultColumn(frm.fvDefault);
}
