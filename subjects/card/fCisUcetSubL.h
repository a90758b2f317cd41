// fCisUcetSubL: the bank accounts of a subject ("Číselník účtů"): the modal list of the
// accounts in SUB_UCET with insert, change and delete, and DA_VyberUcetSubjektu, through
// which the subject card picks the default account.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QPushButton;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmCisUcetSubL : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCisUcetSubL(QWidget* pParent = nullptr);
    ~TfrmCisUcetSubL() override;

    qint64 fvIdSub = 0;
    std::unique_ptr<db::DataSet> setUcty;
    TADBGrid20* grdUcty;
    QAction *aIns, *aUpd, *aDel, *aRefr, *aCopy;
    QPushButton *btnOK, *btnStorno;

    // Sets the statements of the six columns on the database.
    void p_NastavDatabazi(db::Database* pDb);
    // Reopens the list and positions it on the account (the current row's values when the
    // list was open).
    void p_Refresh(QString pUcet, QString pKodBan, QString pIban);
    void p_NastavAkce();
    // Opens the edit form (0 new, 1 change); refreshes the list after its OK.
    void p_OtevriUcet(int pAkce);
    void aDelExecute();

    int exec() override;
    // Tests answer the modal window here (showing has run); without it the window is shown.
    static std::function<int(TfrmCisUcetSubL&)> OnExecModal;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
};

// The subject's account list: positioned on the account, bank code and IBAN given; on OK
// they take the current row's values. pWhere without "where" ("ID_SUB=:ID_SUB" for the
// subject's own accounts; empty: every account), pOrder without "order by" (empty:
// by account). The modal result of the list.
int DA_VyberUcetSubjektu(db::Database* pDb, QString& pUcet, QString& pKodBan, qint64 pIdSub, QString& pIban,
                         const QString& pWhere, const QString& pOrder);
