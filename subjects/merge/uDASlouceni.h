// uDASlouceni: the merge engine of two subjects (one run of DA_SloucitSubjekty).
//
// One run merges the merged subject into the result subject in the default
// transaction of the main database: the checks, the agendas step by step, the
// deletion of the merged subject, the audit columns and one commit. A step that may
// be skipped runs from a savepoint: a failure undoes it back to its start, tells the
// user the step and the reason, and keeps the merged subject with the records of that
// step; the closing information lists the skipped steps. A fatal or stop failure
// tells the user, rolls everything back and gives false, so that nothing stays half
// merged.
// The stored attachments in the separate attachment database change only after the
// main commit. Every value goes into the statements as a parameter; table and
// column names come from the fixed lists of the engine.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <stdexcept>

#include "uSlucParams.h"

namespace db {
class Database;
class Transaction;
class Query;
}  // namespace db

class TDASlouceni {
  public:
    TDASlouceni(db::Database* pDb, db::Database* pDbFile, const TSlucParams& pParams, qint64 pIdVysl,
                qint64 pIdSluc, bool pNemazat, bool pBezDotazu, bool pProgress);
    ~TDASlouceni();
    TDASlouceni(const TDASlouceni&) = delete;
    TDASlouceni& operator=(const TDASlouceni&) = delete;

    // The whole run; true when the merge was committed.
    bool Proved();

    // A failure already told to the user: the run rolls back and gives false.
    struct EStop : std::runtime_error {
        EStop() : std::runtime_error("merge stopped") {}
    };

    // The selection of an agenda (case-insensitive); OTHER stands for the rest.
    bool vybrano(const QString& pTabulka) const;
    bool vybranoNektera(std::initializer_list<const char*> pTabulky) const;

  private:
    using P = QVariantMap;

    // --- statements in the merge transaction
    qint64 exec(const QString& pSql, const P& pParams = {});
    qint64 cislo(const QString& pSql, const P& pParams = {});
    bool existuje(const QString& pSql, const P& pParams = {});
    std::unique_ptr<db::Query> otevri(const QString& pSql, const P& pParams = {});
    qint64 pocetRadku(const QString& pSql, const P& pParams = {});
    // update T set C = result where C = merged [and condition]
    void presun(const QString& pTabulka, const QString& pSloupec, const QString& pPodminka = QString());
    P vs(P pParams = {}) const;  // :V result, :S merged

    // --- failures and progress
    [[noreturn]] void fatalni(const QString& pText, const std::exception& pE);
    [[noreturn]] void stop();
    // A step or sub-step that may be skipped: it runs from a savepoint; a database
    // failure undoes it to that point and skips it (preskoc). True when it was done.
    bool preskocitelne(const QString& pText, const std::function<void()>& pKrok);
    // Skipped with this text: the box with the reason, the merged subject is kept.
    void preskoc(const QString& pText, const std::exception& pE);
    // Records stay with the merged subject: it is kept, and the text goes into the
    // closing information.
    void zachovej(const QString& pText);
    QString novyBod();  // the name of a new savepoint
    void cekej(const QString& pText, int pHotovo = 0, int pCelkem = 0);
    void mezikrok();

    // --- steps
    bool revizeUcastniku();         // 2
    void naplnTabulky();            // 4
    bool kontroly();                // 7
    void povoleni();                // 9
    void odpady();                  // 10
    void vraky();                   // 12
    void prelisty();                // 14
    void smlouvy();                 // 19
    void zakazky();                 // 22
    void popisyOdpadu();            // 25
    void svozoveTrasy();            // 26
    void ucastniciSpisu();          // 27
    void parametry();               // 28, 29
    void ostatni();                 // 30
    void vurev();                   // 31
    void prilohy();                 // 33
    void identifikatory();          // 34
    void smazani();                 // 35, 36
    void audit();                   // 37
    void prilohyPoPotvrzeni();      // the attachment changes after the commit

    bool isOdpPovol(qint64 pIdSub, const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                    qint64& pIdUpres);
    bool jeSidloSProvozovnami() const;

    // --- texts with the transfer variant
    QString text(const char* pSlouceni, const char* pPrevod) const;

    db::Database* fDb;
    db::Database* fDbFile;
    db::Transaction* fTr = nullptr;
    TSlucParams fP;
    qint64 fVysl;
    qint64 fSluc;
    bool fNemazat;
    bool fNemazatSpisy = false;
    bool fNemazatZarizeni = false;
    bool fBezDotazu;
    bool fProgress;
    bool fCekaniZobrazeno = false;
    int fBody = 0;               // savepoints set so far (their names)
    QStringList fPreskoceno;     // texts of the skipped steps, for the closing information
    QStringList fTabulky;
    qint64 fPocetOdpeviSluc = 0;
    qint64 fPocetOdpeviVysl = 0;
    QList<QPair<qint64, QString>> fVrakDoklcis;     // (ID_ODPEVI, VRAK_DOKLCIS)
    QList<QPair<QString, QString>> fPrecislovani;   // (old CISDOKL, new CISDOKL)
    // Attachment work done after the commit.
    QList<qint64> fSmazatPrilohy;

    friend class TDASlouceniTest;
};
