// Debug windows (Ctrl+Alt+Shift with a letter) of TADBGrid20.
#include <Db.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>

#include "ADBGrid20.h"
#include "ActionList.h"
#include "fDebugWnd.h"

namespace {

// An invalid or null value is written as <null>, so that it cannot be mistaken for an empty text.
QString valueOrNull(const db::DataSet& ds, int i) {
    const QVariant v = ds.value(i);
    if (!v.isValid() || v.isNull()) return QStringLiteral("<null>");
    return ds.displayText(i);
}

QString joinLines(const QStringList& lines) {
    // The trim also drops the tabs left at the end when the last line has an empty value.
    return lines.join(QStringLiteral("\r\n")).trimmed();
}

}  // namespace

// Longer names get fewer tabs, which keeps the values roughly in one column: three below 7
// characters, two for 7 to 14, one from 15 on.
QString TADBGrid20::DebugLine(const QString& pName, const QString& pValue) {
    QString tabs;
    if (pName.size() >= 15) {
        tabs = QStringLiteral("\t");
    } else if (pName.size() < 7) {
        tabs = QStringLiteral("\t\t\t");
    } else {
        tabs = QStringLiteral("\t\t");
    }
    // The three-argument arg() fills all places in one pass, so a "%1" inside a value stays as it
    // is.
    return QStringLiteral("%1: %2%3").arg(pName, tabs, pValue);
}

QString TADBGrid20::IdFieldsText() const {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return QString();
    QStringList lines;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const QString n = ds->field(i).name;
        // The match may be anywhere in the name and ignores case: "ID_ORDER" and "order_id" are
        // listed, a plain "ID" is not.
        if (n.contains(QLatin1String("ID_"), Qt::CaseInsensitive) || n.contains(QLatin1String("_ID"), Qt::CaseInsensitive))
            lines << DebugLine(n, valueOrNull(*ds, i));
    }
    return joinLines(lines);
}

QString TADBGrid20::FieldValuesText() const {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return QString();
    QStringList lines;
    for (int i = 0; i < ds->fieldCount(); ++i) lines << DebugLine(ds->field(i).name, valueOrNull(*ds, i));
    return joinLines(lines);
}

QString TADBGrid20::FieldOriginsText() const {
    db::DataSet* ds = DataSet();
    // No row is read here, so unlike FieldValuesText a closed data set is accepted.
    if (!ds) return QString();
    QStringList lines;
    for (int i = 0; i < ds->fieldCount(); ++i) lines << DebugLine(ds->field(i).name, ds->field(i).origin);
    return joinLines(lines);
}

QString TADBGrid20::ParamValuesText() const {
    db::DataSet* ds = DataSet();
    if (!ds) return QString();
    QStringList lines;
    for (const QString& p : ds->paramNames()) {
        const QVariant v = ds->param(p);
        lines << DebugLine(p, (!v.isValid() || v.isNull()) ? QStringLiteral("<null>") : db::valueText(v));
    }
    return joinLines(lines);
}

void TADBGrid20::showDebugText(const QString& pText) {
    // The window lives on the stack, which works because exec() returns only once it is closed.
    TfrmDebugWnd wnd(this, this);
    wnd.mem->setPlainText(pText);
    wnd.exec();
}

void TADBGrid20::ShowSelectSql() {
    db::DataSet* ds = DataSet();
    if (!ds) return;
    showDebugText(ds->selectSql());
}
