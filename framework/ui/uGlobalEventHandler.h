// uGlobalEventHandler: the environment object TGeh.
//
// Framework code asks the running program for its context here: the program code,
// the logged-in user, the open databases, the working period, the ORP code, the
// settings file and the standard look-ups. The host program installs its answers as
// callbacks at start; where none is installed, every accessor either raises a Czech
// "not defined" error or returns an empty fallback, as the caller chooses with
// pException. The update program installs nothing, so it always runs on the
// fallbacks.
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <stdexcept>

#include "DAerror.h"
#include "fDASubU.h"

namespace db {
class Database;
class DataSet;
class Query;
}  // namespace db

class IniFile;

// The "not defined" errors of TGeh.
class EGehError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

// Callback shapes (methods of the host).
using TGehGetString = std::function<void(QString& pText)>;
using TGehGetColor = std::function<void(QColor& pColor)>;
using TGehGetDatabase = std::function<void(db::Database*& pDb)>;
using TGehGetDate = std::function<void(QDate& pDate)>;
using TGehSubjektFormParams = std::function<void(TSubParam& pParams)>;
using TGehLovOdpSkl = std::function<void(QString& pKodOdpSkl)>;
// (var id, filter, filter disabled, filter not editable, hide seats, the values of the
// filter's parameters: the filter is program text, what a user typed comes as a value)
using TGehLovSubjekt = std::function<void(qint64& pIdSub, const QString& pFiltr, bool pFilterDisabled,
                                          bool pFiltrNeenablovat, bool pNezobrazovatSidla,
                                          const QVariantMap& pParams)>;
using TGehLovSubjektList = std::function<void(QList<qint64>& pIdSub, const QString& pFiltr)>;
using TGehGetIniFile = std::function<void(IniFile*& pIniFile)>;

class TGeh {
  public:
    TGeh() = delete;

    // --- Installation -------------------------------------------------------
    // Checks, in this order: program code, colour, user and database callbacks
    // must be given; raises EGehError and stores nothing otherwise.
    static void p_Inicialization(const QString& pKodProg, TGehGetDatabase pGetDb,
                                 TGehGetDatabase pGetDbDunsel, TGehGetDatabase pGetDbFile,
                                 TGehGetString pGetUserLogin, TGehGetColor pGetColorRequired,
                                 TGehSubjektFormParams pSubjektFormParams, TGehGetDate pObdobiOd,
                                 TGehGetDate pObdobiDo, TGehGetString pKodOrp);
    // Stores the program code and the two callbacks without any check.
    static void p_InicializationMini(const QString& pKodProg, TGehGetDatabase pGetDb,
                                     TGehGetString pGetUserLogin);

    // Slots the host assigns directly (neither initialisation touches them).
    static TGehLovOdpSkl OnLovOdpSkl;
    static TGehLovSubjekt OnLovSubjekt;
    static TGehLovSubjektList OnLovSubjektList;
    static TGehGetIniFile OnIniFile;

    // Whether the host runs as the municipal edition (basis of ProgIsOlm8Obec).
    static void SetObecniVerze(bool pObec);
    static bool ObecniVerze();

    // Empties the program code and every slot, as at program start.
    static void p_Clear();

    // --- Accessors ----------------------------------------------------------
    static void SetKodProg(const QString& pKodProg);
    static QString KodProg(bool pException);
    static QString UserLogin(bool pException);
    static db::Database* Database(bool pException);
    static db::Database* DatabaseDunsel(bool pException);
    static db::Database* DatabaseDbFile(bool pException);
    static QDate ObdobiOd(bool pException);
    static QDate ObdobiDo(bool pException);
    static quint16 ObdobiRok();
    static QString KodOrp(bool pException);
    // Held only; no operation of TGeh reads it.
    static TGehGetColor ColorRequiredCallback();

    static TSubParam SubjektFormParams();
    static bool IsSubjektFormParams();
    static bool IsLovSubjektList();
    static ::IniFile* IniFile();

    static bool LovOdpSkl(QString& pKodOdpSkl, bool pException);
    static bool LovSubjekt(qint64& pIdSub, const QString& pFiltr, bool pFilterDisabled, bool pException,
                           bool pFiltrNeenablovat = false, bool pNezobrazovatSidla = false,
                           const QVariantMap& pParams = {});
    static bool LovSubjektList(QList<qint64>& pIdSub, const QString& pFiltr, bool pException);

    // A new data set (query) with its own new transaction on the main database;
    // none when Database(pException) gives none. The transaction goes with the
    // returned object.
    static std::unique_ptr<db::DataSet> DataSet(bool pException);
    static std::unique_ptr<db::Query> Query(bool pException);

    // The register-of-subjects database, connected with its default transaction
    // started. A missing slot raises; connection errors give false (with the error
    // box when pHlaska).
    static bool GetDbDunsel(db::Database*& pDb, bool pHlaska);

    static bool UserHasAdminRights(const QString& pExplicitUserLogin = QString(),
                                   db::Database* pExplicitDB = nullptr,
                                   const QString& pExplicitKodProg = QString());

    // --- Program-code tests (never raise) -------------------------------------
    static bool ProgIsOlm8();
    static bool ProgIsVarg8();
    static bool ProgIsOlm8Obec();
    static bool ProgIsOlm8NotObec();
    static bool ProgIsBrasa8(bool pException);
    static bool ProgIsVarg9();
    static bool ProgIsOlm9();
};
