// fStitky: the label form: the first free label of the sheet (24 position panels,
// rows A to H, columns 1 to 3; on the 2-column sheet the third column is hidden) and
// how many times each address prints; OK lays the addresses on the labels and opens
// the preview.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

#include "ADialog.h"

class QLabel;
class QSpinBox;
class QPushButton;
class TRodivReport;

namespace db {
class DataSet;
}
namespace report {
class MemTable;
}

class TfrmStitky : public TADialog {
    Q_OBJECT
  public:
    explicit TfrmStitky(db::DataSet* pDataSet, QWidget* pParent = nullptr);
    ~TfrmStitky() override;

    int fvCurStitekNum = 1;  // the chosen panel (1 ... 24), a label position after OK
    QList<QLabel*> panels;   // Panel1 ... Panel24
    QSpinBox* edtOpakovani;  // "Počet opakování jedné adresy"
    QPushButton* btnOk;
    QPushButton* btnStorno;

    TRodivReport& Report() { return *m_report; }
    // The 2-column sheet: 8 rows of two panels, the third of each row hidden.
    void p_DvaSloupce();
    bool DvaSloupce() const { return m_dvaSloupce; }
    void VyberPanel(int pCislo);

    // OK: the addresses laid on the labels, the preview.
    void Tisk();
    // The labels empty before the first address.
    int PocetPrazdnych() const { return fvCurStitekNum - 1; }

    int exec() override;
    // Tests answer the modal loop here.
    static std::function<int(TfrmStitky& pForm)> OnExecModal;
    // Tests: the copy of the addresses fails (the labels then print from the data set).
    static bool SimulujChybuKopie;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void showPanels();
    db::DataSet* m_ds;
    std::unique_ptr<TRodivReport> m_report;
    bool m_dvaSloupce = false;
};
