// fDACrzpLoginInfo: the window "Záznam přihlášení:" with the identity-provider logins
// the token service holds: log one out, refresh the list, export it to a spreadsheet.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

#include "DAcrzp.h"

class QLabel;
class QToolButton;
class QPushButton;
class TADBGrid20;

namespace db {
class DataSet;
}

class TfrmDACrzpLoginInfo : public QDialog {
    Q_OBJECT
  public:
    TfrmDACrzpLoginInfo(QList<DAcrzp::TTokenConnection>* pTokenConnections, bool pJenJednoPripojeni,
                        DAcrzp::TOdhlasitProc pOdhlasit, QWidget* pParent = nullptr);
    ~TfrmDACrzpLoginInfo() override;

    // Creates the window over the list (not owned), shows it modally and frees it.
    static void OpenForm(QList<DAcrzp::TTokenConnection>* pTokenConnections, bool pJenJednoPripojeni,
                         DAcrzp::TOdhlasitProc pOdhlasit);
    // Tests answer the modal window through it (the window is filled and laid out first).
    static std::function<int(TfrmDACrzpLoginInfo& pWindow)> OnExecModal;
    int exec() override;

    QLabel* lblPrihlaseni;
    TADBGrid20* grdData;
    QToolButton* btnOdhlasit;
    QToolButton* btnRefresh;
    QToolButton* btnExport;
    QPushButton* btnOk;
    db::DataSet* setData() const { return m_setData.get(); }

    void Naplnit();
    void Odhlasit();
    void Export();

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void Priprav();
    QList<DAcrzp::TTokenConnection>* FTokenConnections;
    bool FJenJednoPripojeni;
    DAcrzp::TOdhlasitProc FOdhlasit;
    std::unique_ptr<db::DataSet> m_setData;
    bool m_prepared = false;
};
