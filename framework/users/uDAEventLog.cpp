#include "uDAEventLog.h"

#include <QDomDocument>
#include <QFile>
#include <QFileDialog>

#include "DAFormatSettings.h"
#include "DAapp.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"

namespace {

bool usable(db::Database* pDB) {
    return pDB && pDB->connected() && pDB->defaultTransaction() && pDB->defaultTransaction()->active();
}

QVariant cut(const QString& text, int length) {
    if (text.trimmed().isEmpty()) return QVariant();
    return text.left(length);
}

// A missing date stands for the first day of the program's calendar.
QDateTime dayStart(const QDate& d) { return QDateTime(d.isValid() ? d : QDate(1899, 12, 30), QTime(0, 0)); }

const QString cNs = QStringLiteral("urn:tolmark:ns:varg9_olm9:schemas:user_log:v1.0");

}  // namespace

QString DA_UloLogEventText(TDAUloLogEvent pEvent) {
    switch (pEvent) {
        case uleAdd: return QStringLiteral("Add");
        case uleDelete: return QStringLiteral("Delete");
        case uleChange: break;
    }
    return QStringLiteral("Change");
}

void TDAUziLogData::Init() {
    LOGTIME = QDateTime();
    TYPEOFCHANGE.clear();
    SUBJEKTID.clear();
    OLDVALUE.clear();
    NEWVALUE.clear();
}

bool TDAUziLogData::p_Save(db::Database* pDB) const {
    if (!usable(pDB)) return false;
    try {
        db::Query q(pDB->defaultTransaction());
        q.setSql(QStringLiteral("insert into DB$UZILOG (LOGTIME, TYPEOFCHANGE, USERNAME, OLDVALUE, NEWVALUE)\r\n"
                                "values (:LOGTIME, :TYPEOFCHANGE, :USERNAME, :OLDVALUE, :NEWVALUE)"));
        q.setParam(QStringLiteral("LOGTIME"), LOGTIME.isValid() ? QVariant(LOGTIME) : QVariant());
        q.setParam(QStringLiteral("TYPEOFCHANGE"), cut(TYPEOFCHANGE, 10));
        q.setParam(QStringLiteral("USERNAME"), cut(SUBJEKTID, 40));
        q.setParam(QStringLiteral("OLDVALUE"), cut(OLDVALUE, 2000));
        q.setParam(QStringLiteral("NEWVALUE"), cut(NEWVALUE, 2000));
        q.execQuery();
        pDB->defaultTransaction()->commitRetaining();
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při zápisu do logu!\r\n") + DAerror::DA_GetExceptionText(e));
        return false;
    }
}

bool TDAUziLog::p_AddEvent(db::Database* pDB, TDAUloLogEvent pEvent, const QString& pSubjektID,
                           const QString& pOldValue, const QString& pNewValue) {
    if (!pDB || !pDB->connected()) return false;
    TDAUziLogData d;
    d.Init();
    d.LOGTIME = QDateTime::currentDateTime();
    d.TYPEOFCHANGE = DA_UloLogEventText(pEvent);
    d.SUBJEKTID = pSubjektID;
    d.OLDVALUE = pOldValue;
    d.NEWVALUE = pNewValue;
    return d.p_Save(pDB);
}

QString TDAUziLog::p_ExportToXML(db::Database* pDB, const QDate& pOd, const QDate& pDo) {
    if (!usable(pDB)) return QString();
    const QString name = QFileDialog::getSaveFileName(DAapp::MainForm(), QString(), QStringLiteral("user_log.xml"),
                                                      QStringLiteral("Soubory XML (*.xml)"));
    if (name.isEmpty()) return QString();
    return p_ExportToXML(pDB, name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ? name : name + ".xml",
                         pOd, pDo);
}

QString TDAUziLog::p_ExportToXML(db::Database* pDB, const QString& pFileName, const QDate& pOd, const QDate& pDo) {
    if (!usable(pDB)) return QString();
    try {
        if (QFile::exists(pFileName)) QFile::remove(pFileName);
        if (QFile::exists(pFileName)) throw DAerror::Exception(QStringLiteral("Soubor existuje a nemohl být smazán!"));
        db::Query q(pDB->defaultTransaction());
        QString sql = QStringLiteral("select * from DB$UZILOG");
        const bool period = pOd.isValid() && pDo.isValid();
        if (period) sql += QStringLiteral("\r\nwhere (LOGTIME >= :pOd) and (LOGTIME < :pDo)");
        sql += QStringLiteral("\r\norder by LOGTIME");
        q.setSql(sql);
        if (period) {
            q.setParam(QStringLiteral("pOd"), dayStart(pOd));
            q.setParam(QStringLiteral("pDo"), dayStart(pDo.addDays(1)));
        }
        QDomDocument doc;
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                        QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
        QDomElement root = doc.createElement(QStringLiteral("ns0:UZI_LOG"));
        root.setAttribute(QStringLiteral("xmlns:ns0"), cNs);
        doc.appendChild(root);
        auto child = [&doc](QDomElement& parent, const char* name, const QString& text) {
            QDomElement e = doc.createElement(QString::fromLatin1(name));
            if (!text.isEmpty()) e.appendChild(doc.createTextNode(text));
            parent.appendChild(e);
        };
        for (q.execQuery(); !q.eof(); q.next()) {
            QDomElement ev = doc.createElement(QStringLiteral("ns0:EVENT"));
            const QDateTime t = q.isNull(QStringLiteral("LOGTIME")) ? QDateTime() : q.asDateTime(QStringLiteral("LOGTIME"));
            child(ev, "ns0:eventTime", DAFormatSettings::DateTimeToStr(t));
            child(ev, "ns0:typeOfChange", q.asString(QStringLiteral("TYPEOFCHANGE")));
            child(ev, "ns0:subjektID", q.asString(QStringLiteral("USERNAME")));
            child(ev, "ns0:subjektType", QStringLiteral("USER"));
            child(ev, "ns0:oldValue", q.asString(QStringLiteral("OLDVALUE")));
            child(ev, "ns0:newValue", q.asString(QStringLiteral("NEWVALUE")));
            root.appendChild(ev);
        }
        q.close();
        QFile f(pFileName);
        const QByteArray obsah = doc.toByteArray(2);
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.flush())
            throw DAerror::EInOutError(
                QStringLiteral("Soubor \"%1\" nelze zapsat: %2").arg(pFileName, RIdiro::DA_FileWriteErrorText(f)));
        f.close();
        return QFile::exists(pFileName) ? pFileName : QString();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Při exportu dat došlo k chybě!\r\n\r\n") + DAerror::DA_GetExceptionText(e));
        return QString();
    }
}

int TDAUziLog::p_Delete(db::Database* pDB, const QDate& pOd, const QDate& pDo) {
    if (!usable(pDB)) return 0;
    try {
        db::Query q(pDB->defaultTransaction());
        q.setSql(QStringLiteral("delete from DB$UZILOG where (LOGTIME >= :pOd) and (LOGTIME < :pDo)"));
        q.setParam(QStringLiteral("pOd"), dayStart(pOd));
        q.setParam(QStringLiteral("pDo"), dayStart(pDo.isValid() ? pDo.addDays(1) : QDate(1899, 12, 31)));
        q.execQuery();
        const int n = int(q.rowsAffected());
        pDB->defaultTransaction()->commitRetaining();
        return n;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při mazání z logu!\r\n") + DAerror::DA_GetExceptionText(e));
        return 0;
    }
}
