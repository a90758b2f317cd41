// The transport module's services for the forms: the test-environment notice, the
// SEPNO service test, the attachment database, the first SEPNO account of a user,
// the writers of data-set fields, the tool-bar repaint and the subject look-ups.
#include <QApplication>
#include <QLocale>
#include <QToolBar>
#include <QToolButton>

#include "DAlog.h"
#include "DAserver.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "aCalcEdit.h"
#include "uDAVudad.h"
#include "uDAVudadKontroly.h"
#include "uGlobalEventHandler.h"
#include "DAerror.h"

// Gives the forms static helpers around the transport module, with no object to create. Work that
// depends on other modules goes through two replaceable functions, OnInfoPrepravy for the service
// test and OnSubFiltr for the subject look-ups; until they are assigned, the methods that use them
// return false. The attachment database is reached in two steps, preparing the file and its
// connection settings and then connecting with a started transaction. The field writers share one
// idea: a value that counts as empty is stored as null, though what counts as empty differs by
// type.
std::function<TResultRun(db::Database*, const QString&)> TDAVudad::OnInfoPrepravy;
TDAVudad::TSubFiltr TDAVudad::OnSubFiltr;
// Used to decrypt the stored account passwords, so it has to match the key they were encrypted
// with.
std::uint16_t TDAVudad::KlicUctuSepno = 0x3D71;

// --- Module switches ---------------------------------------------------------------

void TDAVudad::InfoTestovaciRezim() {
    if (gVudadPrepinace().TestovaciProstredi)
        RIdiro::DA_BoxInfo(QStringLiteral("JE NASTAVENO PŘIPOJENÍ K TESTOVACÍMU EVIDENČNÍMU SYSTÉMU SEPNO!"));
}

// One program supports wrecks unconditionally; the other does so only when its switch is on as
// well.
bool TDAVudad::PodporovanyVraky() {
    if (TGeh::ProgIsOlm8()) return true;
    return TGeh::ProgIsBrasa8(true) && gVudadPrepinace().BrasaPodporovatOdpVrak;
}

// Any result other than rrTrue returns false without a message from here, so reporting the failure
// is left to the handler or the caller.
bool TDAVudad::WebTest(const QString& pUrl) {
    if (!OnInfoPrepravy) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors form a stack in Qt, so each one set must be restored once. The destructor
    // does this on every return and also when the handler throws.
    struct Kurzor {
        ~Kurzor() { QApplication::restoreOverrideCursor(); }
    } kurzor;
    if (OnInfoPrepravy(TGeh::Database(true), pUrl) != TResultRun::rrTrue) return false;
    RIdiro::DA_BoxInfo(QStringLiteral("Test webové služby proběhl v pořádku."));
    return true;
}

// --- The attachment database -------------------------------------------------------------

void TDAVudad::PripravDbFile(db::Database* pDbTlm, db::Database* pDBFile) {
    const QString jmeno = RIdiro::DA_GetDbFileName(pDbTlm->databaseName());
    const QString uzivatel = pDbTlm->param(QStringLiteral("user_name"));
    const QString heslo = pDbTlm->param(QStringLiteral("password"));
    if (!DIdedi::DA_CreateDbFile(jmeno, uzivatel, heslo, 8192))
        throw DAerror::Exception(QStringLiteral("Nepodařilo se vytvořit databázi příloh!"));
    // A connection that is already open keeps its name and parameters; they are set only while it
    // is closed.
    if (!pDBFile->connected()) {
        pDBFile->setDatabaseName(jmeno);
        pDBFile->setParams(pDbTlm->params());
        pDBFile->setSqlDialect(3);
    }
}

// Can be called repeatedly: an open connection and an active transaction are left as they are. Any
// standard exception is rethrown as DAerror::Exception with a heading, so callers do not see the
// original type.
void TDAVudad::PripojDbFile(db::Database* pDBFile, db::Transaction* pTran) {
    try {
        if (!pDBFile->connected()) {
            pDBFile->open();
            // Runs only for a connection opened here, so the set-up after connecting is not
            // repeated on one that was already open.
            DAserver::DA_Db_AfterConnect(pDBFile);
        }
        // Left open: the caller ends it.
        if (!pTran->active()) pTran->start();
    } catch (const std::exception& e) {
        throw DAerror::Exception(
            QStringLiteral("Chyba připojení k databázi příloh!\r\n\r\n") + DAerror::DA_ExceptionMessage(e));
    }
}

// On success the caller owns the database and its default transaction is active. A null main
// database returns false, while failures to create or connect arrive as exceptions.
bool TDAVudad::GetPripojenouDBFile(db::Database* pDbTlm, std::unique_ptr<db::Database>& pDBFile) {
    pDBFile.reset();
    if (!pDbTlm) return false;
    auto dbFile = std::make_unique<db::Database>();
    PripravDbFile(pDbTlm, dbFile.get());
    // Handed over before connecting: if PripojDbFile throws, pDBFile already holds the object,
    // whereas after a failure in PripravDbFile it is still null.
    pDBFile = std::move(dbFile);
    PripojDbFile(pDBFile.get(), pDBFile->defaultTransaction());
    return true;
}

// --- SEPNO accounts ---------------------------------------------------------------------

void TDAVudad::NactiPrvniUcetUzivatele(db::Database* pDB, const QString& pUzivatel, QString& pLogin, QString& pHeslo,
                                       QString& pPopis) {
    QString zasifrovane;
    DIdedi::DA_SqlGetValues(QStringLiteral("select first 1 SEPNO_LOGIN, SEPNO_HESLO, POPIS from ELP_SEPNO_LOGIN "
                                           "where LOGIN = :LOGIN"),
                            pDB, {{QStringLiteral("LOGIN"), pUzivatel}}, pLogin, zasifrovane, pPopis);
    // An empty stored password skips decryption and gives an empty pHeslo.
    pHeslo = zasifrovane.isEmpty() ? QString() : ZIRiraz::DA_Decrypt(zasifrovane, KlicUctuSepno);
}

// --- Writers of data-set fields ------------------------------------------------------

void TDAVudad::WriteField(const QDateTime& ppUdaj, db::DataSet& pSet, const QString& pField) {
    // 30 December 1899 is day zero of Delphi and OLE dates and stands for "no date". Only the day
    // is compared, so any time on that day also becomes null, and 31 December 1899 is the first
    // day stored.
    pSet.setValue(pField, ppUdaj.isValid() && ppUdaj.date() > QDate(1899, 12, 30) ? QVariant(ppUdaj) : QVariant());
}

// Trims first and cuts afterwards, so leading blanks do not use up the allowed length: "  ABCDE"
// with a limit of 3 is stored as "ABC". A limit of 0 or less means no cutting, and a blank text
// becomes null.
void TDAVudad::WriteField(const QString& ppUdaj, db::DataSet& pSet, const QString& pField, int pMaxLength) {
    QString s = ppUdaj.trimmed();
    if (pMaxLength > 0) s = s.left(pMaxLength);
    pSet.setValue(pField, s.isEmpty() ? QVariant() : QVariant(s));
}

// Meant for values where only positive numbers carry meaning, such as ids: 0 and negative numbers
// are stored as null.
void TDAVudad::WriteField(qint64 ppUdaj, db::DataSet& pSet, const QString& pField) {
    pSet.setValue(pField, ppUdaj > 0 ? QVariant(ppUdaj) : QVariant());
}

// The control itself decides what is empty and the number is not looked at, so a zero in a filled
// control is stored as zero.
void TDAVudad::WriteField(const TACalcEdit& ppUdaj, db::DataSet& pSet, const QString& pField) {
    pSet.setValue(pField, ppUdaj.IsEmpty() ? QVariant() : QVariant(ppUdaj.Value()));
}

// Both values are stored and neither becomes null. A plain string literal would select this
// overload, because C++ prefers the built-in pointer to bool conversion over building a QString;
// pass a QString for text.
void TDAVudad::WriteField(bool ppUdaj, db::DataSet& pSet, const QString& pField) { pSet.setValue(pField, ppUdaj); }

// Separates blank from unreadable: "" gives null, while "abc" gives 0.
void TDAVudad::WriteFieldAsInt(const QString& ppUdaj, db::DataSet& pSet, const QString& pField) {
    if (ppUdaj.trimmed().isEmpty()) {
        pSet.setValue(pField, QVariant());
        return;
    }
    bool ok = false;
    const qint64 n = ppUdaj.toLongLong(&ok);
    pSet.setValue(pField, ok ? n : qint64(0));
}

// Reads the number by the application's default locale, so under a Czech one "1,5" gives 1.5.
// Blank, unreadable and zero texts all end as null, unlike in WriteFieldAsInt.
void TDAVudad::WriteFieldAsFloat(const QString& ppUdaj, db::DataSet& pSet, const QString& pField) {
    bool ok = false;
    const double n = QLocale().toDouble(ppUdaj.trimmed(), &ok);
    pSet.setValue(pField, ok && n != 0.0 ? QVariant(n) : QVariant());
}

// --- User interface ----------------------------------------------------------------------

void TDAVudad::FixToolBarButtons(const QList<QToolBar*>& pToolBars) {
    try {
        for (QToolBar* bar : pToolBars) {
            if (!bar) continue;
            // The search goes through all levels below the tool bar, so buttons inside embedded
            // widgets are included.
            for (QToolButton* b : bar->findChildren<QToolButton*>()) {
                if (b->popupMode() != QToolButton::MenuButtonPopup) continue;
                // Switching the mode away and back leaves the button set as before, and update()
                // then schedules its repaint.
                b->setPopupMode(QToolButton::DelayedPopup);
                b->setPopupMode(QToolButton::MenuButtonPopup);
                b->update();
            }
        }
    } catch (...) {
        // The repaint is only cosmetic, so a failure is logged and does not reach the form that
        // asked for it.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Tlačítka panelu nástrojů nelze obnovit"));
    }
}

namespace {

// The common path of all the look-ups below. The fixed type condition and the caller's own filter
// go to the handler as separate arguments, so a caller's filter does not replace the type
// restriction.
bool lov(qint64& pIdSub, const QString& pPevny, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla) {
    if (!TDAVudad::OnSubFiltr) return false;
    // The handler gets a copy, so pIdSub changes only when a subject was really chosen.
    qint64 id = pIdSub;
    if (!TDAVudad::OnSubFiltr(id, pPevny, pFiltr.trimmed(), QString(), pSFiltrem, pNezobrazovatSidla)) return false;
    pIdSub = id;
    return true;
}

}  // namespace

bool TDAVudad::LovSubjektFM(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla) {
    return lov(pIdSub, QStringLiteral("(TYPSUB in ('F', 'M'))"), pFiltr, pSFiltrem, pNezobrazovatSidla);
}

bool TDAVudad::LovSubjektFMO(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla) {
    return lov(pIdSub, QStringLiteral("(TYPSUB in ('F', 'M', 'O'))"), pFiltr, pSFiltrem, pNezobrazovatSidla);
}

bool TDAVudad::LovSubjektFMOX(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla) {
    return lov(pIdSub, QStringLiteral("(TYPSUB in ('F', 'M', 'O', 'X'))"), pFiltr, pSFiltrem, pNezobrazovatSidla);
}

bool TDAVudad::LovSubjektFMX(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla) {
    return lov(pIdSub, QStringLiteral("(TYPSUB in ('F', 'M', 'X'))"), pFiltr, pSFiltrem, pNezobrazovatSidla);
}

// The empty fixed condition means no restriction by subject type; only the caller's filter
// applies.
bool TDAVudad::LovSubjektAll(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla) {
    return lov(pIdSub, QString(), pFiltr, pSFiltrem, pNezobrazovatSidla);
}

// The plainest look-up, with no type condition, no filter and both flags off.
bool TDAVudad::LovSubjekt(qint64& pIdSub) { return lov(pIdSub, QString(), QString(), false, false); }
