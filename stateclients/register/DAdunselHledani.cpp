// DAdunsel: the search of seats of economic subjects in the register database.
#include "DAdunsel.h"
#include "DAlog.h"
#include "DAwait.h"
#include "Db.h"
#include "RIdiro.h"

namespace DAdunsel {

namespace {

// The dialogs are plugged in from outside, which keeps windows out of this code. Until one is set
// the holder is empty, and the search treats that like a cancelled dialog.
TDunselFiltrDialog& filtrDialog() {
    static TDunselFiltrDialog d;
    return d;
}
TDunselViewDialog& viewDialog() {
    static TDunselViewDialog d;
    return d;
}

QString errorText(const std::exception& e) {
    if (const auto* fb = dynamic_cast<const db::FbError*>(&e)) return fb->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

void SetDunselFiltrDialog(TDunselFiltrDialog pDialog) { filtrDialog() = std::move(pDialog); }
void SetDunselViewDialog(TDunselViewDialog pDialog) { viewDialog() = std::move(pDialog); }

// Builds the statement and its bind values side by side: a placeholder :Pn belongs to index n of
// pParams. Name "abc" and town "brno" give UPPER(NAZEV) STARTING WITH :P0 AND UPPER(OBEC) STARTING
// WITH :P1. User text travels only as parameters, never inside the SQL.
QString DunselHledaniSql(QString& pIco, const QString& pNazev, const QString& pObec, const QString& pUlice,
                         bool pFulltext, QVariantList& pParams) {
    pParams.clear();
    QStringList conditions;
    // CONTAINING finds the text anywhere in the column, STARTING WITH only at its beginning.
    const QString op = pFulltext ? QStringLiteral("CONTAINING") : QStringLiteral("STARTING WITH");
    auto add = [&](const QString& column, const QString& value) {
        // The placeholder takes its number from the list size before the value is appended, so
        // these two statements must keep their order.
        conditions << QStringLiteral("%1 %2 :P%3").arg(column, op).arg(pParams.size());
        pParams << value;
    };
    // An IČO excludes the other criteria; name, town and street are used only without it.
    if (!pIco.isEmpty()) {
        // The padded form goes back to the caller through the reference: "12345" becomes
        // "00012345". A full-text search keeps the fragment as it is, because added zeros would
        // stop it from matching inside a longer number.
        if (!pFulltext) pIco = RIdiro::DA_PadLeft(QLatin1Char('0'), pIco, 8);
        add(QStringLiteral("ICO"), pIco);
    } else {
        if (!pNazev.isEmpty()) add(QStringLiteral("UPPER(NAZEV)"), pNazev.toUpper());
        if (!pObec.isEmpty()) add(QStringLiteral("UPPER(OBEC)"), pObec.toUpper());
        if (!pUlice.isEmpty()) add(QStringLiteral("UPPER(ULICE)"), pUlice.toUpper());
    }
    QString sql = QStringLiteral("SELECT * FROM DUNSEL");
    // With no criterion at all there is no WHERE and the whole table is selected.
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}

// The first four text arguments are both criteria and results. They can change even when the
// function returns false, so callers should take the values over only after true.
bool DunselVyhledatSubjekty(db::Database* pDb, QString& pIco, QString& pNazev, QString& pObec, QString& pUlice,
                            QString& pPsc, QString& pZuj, QString& pOkec, QString& pForma, bool pAlwaysShowList,
                            bool pQuiet) {
    bool fulltext = false;
    // The filter dialog appears only if none of the four criteria has at least three characters;
    // one long enough skips it. Full-text search can be chosen only in that dialog, so a direct
    // search always matches beginnings.
    if (pIco.size() < 3 && pNazev.size() < 3 && pUlice.size() < 3 && pObec.size() < 3) {
        // The dialog edits copies, so cancelling it leaves the caller's values as they were.
        QString ico = pIco, nazev = pNazev, obec = pObec, ulice = pUlice;
        if (!filtrDialog() || !filtrDialog()(ico, nazev, obec, ulice, fulltext)) return false;
        pIco = ico.trimmed();
        pNazev = nazev.trimmed();
        pObec = obec.trimmed();
        pUlice = ulice.trimmed();
    }
    QVariantList params;
    const QString sql = DunselHledaniSql(pIco, pNazev, pObec, pUlice, fulltext, params);
    if (!DunselPripojit(pDb, pQuiet)) return false;

    db::DataSet ds;
    // Closes the data set on each return and after an exception. Declared after ds, it is
    // destroyed first, while the data set still exists.
    struct CloseGuard {
        db::DataSet& ds;
        ~CloseGuard() {
            if (ds.active()) ds.close();
        }
    } closeGuard{ds};
    try {
        if (ds.active()) ds.close();
        db::Transaction* t = pDb->defaultTransaction();
        // Left open for the data set.
        if (!t->active()) t->start();
        ds.setTransaction(t);
        ds.setSelectSql(sql);
        for (int i = 0; i < params.size(); ++i) ds.setParam(QStringLiteral("P%1").arg(i), params[i]);
        if (!pQuiet) DAwait::DA_WaitShow(QStringLiteral("Probíhá vyhledávání subjektů v databázi DUNSEL ..."), QString());
        try {
            ds.open();
        } catch (...) {
            // The wait window closes before the error travels on, because the handler below opens
            // a message box.
            if (!pQuiet) DAwait::DA_WaitClose();
            throw;
        }
        if (!pQuiet) DAwait::DA_WaitClose();
        if (ds.isEmpty()) {
            if (!pQuiet)
                RIdiro::DA_MessageBox(QStringLiteral("Subjekt nebyl v databázi DUNSEL nalezen."), RIdiro::rsInformace(),
                                      RIdiro::MB_OK);
            return false;
        }
        ds.first();
        // A single hit is taken without asking unless the caller insists on the list.
        if (ds.recordCount() > 1 || pAlwaysShowList) {
            if (!viewDialog() || !viewDialog()(ds)) {
                // False alone does not tell a cancelled choice from an empty result, so the text
                // CANCEL in pIco marks it. Callers must not take it for a real number.
                pIco = QStringLiteral("CANCEL");
                return false;
            }
        }
        // Reads the current row, so the view dialog selects a subject by leaving the data set
        // positioned on it.
        pIco = ds.asString(QStringLiteral("ICO"));
        pNazev = ds.asString(QStringLiteral("NAZEV"));
        pUlice = ds.asString(QStringLiteral("ULICE"));
        pObec = ds.asString(QStringLiteral("OBEC"));
        pPsc = ds.asString(QStringLiteral("PSC"));
        pZuj = ds.asString(QStringLiteral("ZUJ"));
        pOkec = ds.asString(QStringLiteral("OKEC6A"));
        pForma = ds.asString(QStringLiteral("FORMA"));
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Nastala neočekávaná chyba provázená chybovým hlášením: \n\r") + errorText(e));
        return false;
    }
}

}  // namespace DAdunsel

#include <QLineEdit>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAserver.h"

namespace DAdunsel {

namespace {
TDunselPripojeniDialog& pripojeniDialog() {
    static TDunselPripojeniDialog d;
    return d;
}
// Accepts a null edit, so forms without some of the fields can pass null for them.
void setText(QLineEdit* e, const QString& t) {
    if (e) e->setText(t);
}
}  // namespace

void SetDunselPripojeniDialog(TDunselPripojeniDialog pDialog) { pripojeniDialog() = std::move(pDialog); }

// Returns true only with an open connection. A failed first attempt leads to a question and then
// to the settings dialog, which must itself leave the database connected to count as success.
bool DunselPripojitSNastavenim(db::Database* pDb, IniFile* pIniFile, const QString& pIniSection) {
    if (!pDb) return false;
    if (!pDb->connected()) {
        try {
            pDb->open();
        } catch (const std::exception&) {
            // Logged and not shown, because the question below already tells the user about the
            // problem.
            DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Databázi DUNSEL nelze připojit"));
        }
    }
    if (pDb->connected()) return true;
    if (RIdiro::DA_MessageBox(QStringLiteral("Není správně nastavené připojení k databázi DUNSEL!\r\n\r\n"
                                             "Přejete si nastavit připojení k databázi?"),
                              RIdiro::rsDotaz(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) != RIdiro::IDYES)
        return false;
    if (!pripojeniDialog() || !pripojeniDialog()(pDb, QStringLiteral("FIREBIRD Server nastavení"))) return false;
    if (!pDb->connected()) return false;
    try {
        // The parameters are saved only after they have produced a connection, so settings that
        // failed never reach the ini file. Without an ini file they hold just for this database
        // object.
        if (pIniFile) DAserver::DA_WriteDbParamsIni(pIniFile, pIniSection, pDb);
        if (!pDb->connected()) pDb->open();
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBox(DAerror::DA_ErrorMessage(QStringLiteral("Nepodařilo se připojit k databázi DUNSEL!"), e),
                              RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        return false;
    }
    return true;
}

bool DunselNovySubjekt(db::Database* pDb, db::DataSet* pSubjekt, IniFile* pIniFile, QLineEdit* pIco,
                       QLineEdit* pNazev, QLineEdit* pNazev2, QLineEdit* pObec, QLineEdit* pUlice, QLineEdit* pPsc,
                       QLineEdit* pZuj, QLineEdit* pOkec, QLineEdit* pZujNazev, bool& pJeObec,
                       const QString& pIniSection) {
    pJeObec = false;
    if (!DunselPripojitSNastavenim(pDb, pIniFile, pIniSection)) return false;
    // A null or short IČO and name make the search open its filter dialog, since town and street
    // start empty here.
    QString ico = pIco ? pIco->text() : QString();
    QString nazev = pNazev ? pNazev->text() : QString();
    QString obec, ulice, psc, zuj, okec, forma;
    // Every false result returns before the first write, so neither the form nor the record is
    // changed by a cancelled search.
    if (!DunselVyhledatSubjekty(pDb, ico, nazev, obec, ulice, psc, zuj, okec, forma, false, false)) return false;

    setText(pIco, ico);
    setText(pNazev, nazev);
    setText(pNazev2, QString());
    setText(pObec, obec);
    setText(pUlice, ulice);
    setText(pPsc, psc);
    setText(pZuj, zuj);
    setText(pOkec, okec);
    if (pSubjekt) {
        // The record keeps the IČO as a number, so 00012345 is stored as 12345 while the edit
        // shows all eight characters.
        pSubjekt->setValue(QStringLiteral("ICO"), ico.toLongLong());
        pSubjekt->setValue(QStringLiteral("NAZEV1"), nazev);
        pSubjekt->setValue(QStringLiteral("NAZEV2"), QString());
        pSubjekt->setValue(QStringLiteral("OBEC"), obec);
        pSubjekt->setValue(QStringLiteral("ULICE"), ulice);
        pSubjekt->setValue(QStringLiteral("PSC"), psc);
        pSubjekt->setValue(QStringLiteral("NUTS5"), zuj);
        pSubjekt->setValue(QStringLiteral("KOD_OKEC"), okec);
        // The field is optional in the caller's data set; its index is checked first so that only
        // records that have it are set.
        if (pSubjekt->fieldIndex(QStringLiteral("SBERKOMUN")) >= 0) pSubjekt->setValue(QStringLiteral("SBERKOMUN"), 0);
    }
    // The flag depends on the FORMA text being exactly 801.
    pJeObec = forma == QLatin1String("801");
    if (pSubjekt && pSubjekt->database()) {
        // The look-up runs in the database of the edited record, not in the register. Only n5 goes
        // in filled, with the unit just found, and only its name z5 is used; if the look-up fails
        // the name field keeps its old text.
        QString n2, z2, n3, z3, n4, z4, n5 = zuj, z5;
        if (DAdbtlm::DA_GetNutsNazvy(pSubjekt->database(), n2, z2, n3, z3, n4, z4, n5, z5) && pZujNazev)
            pZujNazev->setText(z5);
    }
    return true;
}

}  // namespace DAdunsel
