// fDAKontrolaZrusStorno: the evident's cancelled and voided transports that still have
// generated waste batches or stock movements; each can be resolved or shown in the
// register.
#pragma once

#include <QDialog>
#include <memory>

class QAction;
class QPushButton;
class QToolBar;
class TADBGrid20;

namespace db {
class DataSet;
}

class TfrmDAKontrolaZrusStorno : public QDialog {
    Q_OBJECT
  public:
    TfrmDAKontrolaZrusStorno(qint64 pIdEvident, db::DataSet* pSetVurev, QWidget* pParent = nullptr);
    ~TfrmDAKontrolaZrusStorno() override;

    static void p_Open(qint64 pIdEvident, db::DataSet* pSetVurev);

    void aRefreshExecute();
    void aDeleteExecute();
    db::DataSet* setVurev() const { return FSet.get(); }

    qint64 FIdEvident;
    db::DataSet* FSetVurev;
    TADBGrid20* grdVurev;
    QToolBar* tbr;
    QAction* aRefresh;
    QAction* aDelete;
    QPushButton* btnPrejit;
    QPushButton* btnZavrit;

  public slots:
    void done(int pResult) override;

  protected:
    void showEvent(QShowEvent* pEvent) override;

  private:
    std::unique_ptr<db::DataSet> FSet;
};
