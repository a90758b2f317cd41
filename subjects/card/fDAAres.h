// fDAAres: the check of the subjects' VAT numbers (DIČ) against ARES, TfrmDAAres
// ("Kontrola dle ARES").
//
// ARES is asked per IČO through the ARES client of the register look-ups (DAdunsel).
// The form is used through its three class functions:
//
//     TfrmDAAres::p_KontrolaDic(db);          // the subjects the user marked in the list
//     TfrmDAAres::p_OpravaDic(idSub, db);     // one subject, corrected at once on request
//     auto r = TfrmDAAres::p_GetDic(ico, db); // the DIČ of one IČO (card's "DIČ dle ARES")
//
// The findings go into an in-memory table (setProblemy, one row per subject whose DIČ
// differs from ARES's or cannot be confirmed); the user ticks rows and corrects the DIČ
// of the subjects from ARES's. Only one check runs at a time in a database (the shared
// setting "Uzamceno") and the checks of one day make at most 10000 queries (the shared
// setting "Dotazu").
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "DAdunsel.h"

class QAction;
class QLabel;
class QStatusBar;
class QToolButton;
class TADBGrid20;

namespace db {
class DataSet;
class Database;
class Query;
class Transaction;
}  // namespace db

class TfrmDAAres : public QDialog {
    Q_OBJECT
  public:
    // Kinds of finding (column STAV).
    enum TStav {
        stBezDic = 0,       // ARES gives a DIČ, the subject has none
        stRozdilne = 1,     // the DIČ differ
        stIcNemaDic = 2,    // the subject has a DIČ, ARES gives none without an error
        stChybaAres = 3     // ARES answered with an error (also: no DIČ in the answer)
    };
    // Most ARES queries of the check in one day (all users of the database together).
    static constexpr int DenniLimitDotazu = 10000;

    // The interactive check of the subjects with an IČO that the current user marked in
    // the subject list; true when some DIČ was written.
    static bool p_KontrolaDic(db::Database* pDb);
    // The check of one subject; when it gives a finding the user is asked to correct it.
    // The form is not shown. True when the DIČ was written.
    static bool p_OpravaDic(qint64 pIdSub, db::Database* pDb);
    // The DIČ of one IČO with every message shown (the wait window meanwhile); the
    // caller owns the result. Neither takes the lock nor counts the query.
    static std::unique_ptr<DAdunsel::TAresVysledekDic> p_GetDic(const QString& pIco, db::Database* pDb);

    // Called when a form opened by p_KontrolaDic has been shown (the modal loop runs);
    // the tests work the form through it. Empty in the programs.
    static std::function<void(TfrmDAAres&)> OnShown;

    explicit TfrmDAAres(QWidget* pParent = nullptr);
    ~TfrmDAAres() override;

    // --- Actions
    QAction *aKontrola, *aOprava, *aOpravaNeshodnych, *aOpravaOznacenych;
    QAction *aSelect, *aSelectIco, *aSelectAll, *aUnSelectAll, *aExportXls, *aExportOoc;

    // --- Controls and data
    TADBGrid20* grdProblemy;
    QStatusBar* StatusBar1;
    QLabel *lblPocet, *lblDotazy;  // the two panels of the status bar
    db::DataSet* setProblemy;      // the findings (memory only)

    // --- Fields
    db::Query* fvQry = nullptr;  // on the database handed in
    QString fvUserLogin;
    QString fvSqlWhereAres;      // the condition choosing the subjects
    bool fvProvedenaZmena = false;

    // --- Action routines
    void aKontrolaExecute();
    void aOpravaExecute();
    void aOpravaNeshodnychExecute();
    void aOpravaOznacenychExecute();
    void aSelectExecute();
    void aSelectIcoExecute();
    void aSelectAllExecute();
    void aUnSelectAllExecute();
    void aExportXlsExecute();
    void aExportOocExecute();

    // The day's count of queries as stored (0 for another day) and its writing.
    int p_PocetDotazu();
    void p_ZapisPocetDotazu(int pPocet);
    // Takes the lock of the check; false after the message when another user holds it.
    bool p_Uzamkni();
    void p_ZapisZamek(const QString& pHodnota);

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void p_Inicializace(db::Database* pDb, const QString& pSqlWhereAres, const QString& pSqlWhere2);
    // pInfo: information and warnings shown; pPadIco: the IČO filled with leading "0" to
    // eight digits; pErrors: errors shown.
    std::unique_ptr<DAdunsel::TAresVysledekDic> p_NactiDic(const QString& pIco, bool pInfo, bool pPadIco,
                                                           bool pErrors);
    // Writes the DIČ of the current row from ARES and removes the row; false after the
    // message when the database refused it.
    bool p_OpravDic();
    void p_OtevriProblemy();
    void p_PridejProblem(const QString& pIco, const QString& pKodPro, const QString& pDic, const QString& pNazev,
                         const QString& pZuj, const QString& pObec, const QString& pDicAres,
                         const QString& pProblem, int pStav, qint64 pIdSub);
    void p_ZobrazStav(int pPocetDotazu);
    // The rows of the table (from the first) for which pPodminka holds on the current row.
    QList<qint64> p_Radky(const std::function<bool()>& pPodminka);
    void p_OpravRadky(const QList<qint64>& pRadky);
    void p_Zaskrtni(bool pHodnota);
    void p_ZaskrtniVse(bool pHodnota);
    bool p_Prazdna() const;
    db::Database* m_db = nullptr;
    std::unique_ptr<db::Transaction> m_memTr;
};
