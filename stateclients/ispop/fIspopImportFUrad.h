// fIspopImportFUrad: the look-ups over the portal's authorities and the dialog "Úřady"
// in which the user checks offices for an import.
//
//     TfrmIspopImportFUrad dlg(parent);
//     if (dlg.exec() == QDialog::Accepted) use(dlg.RoleId(), dlg.Ico(), dlg.Nazev());
//
// A click on a row checks or unchecks it; leaving the column without Ctrl unchecks
// the row checked last again, so several offices are checked with Ctrl held.
#pragma once

#include <QDialog>
#include <memory>

class TADBGrid20;
class TABitBtn;
class TAPanel;
class QModelIndex;

namespace db {
class DataSet;
}

class TfrmIspopImportFUrad : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIspopImportFUrad(QWidget* pParent = nullptr);
    ~TfrmIspopImportFUrad() override;

    // Look-ups (exact, case-sensitive; unknown identifiers never match).
    static QString VratIspopIdFromRoleId(const QString& pRoleId);
    static QString GetIspopNameFromRoleId(qint64 pRoleId);
    static QString VratIspopRoleId(const QString& pKod);
    // Entry numbers 1 to 241 of the region and ORP table; -1 when none.
    static int GetIndexFromId(const QString& pIspopId);
    static int GetIndexFromName(const QString& pNazev);
    static int GetIndexFromIco(qint64 pIco);

    // The checked offices, joined with ";" in table order (after OK).
    const QString& RoleId() const { return m_roleId; }
    const QString& Ico() const { return m_ico; }
    const QString& Nazev() const { return m_nazev; }

    TADBGrid20* grdUrady;
    TAPanel* pnlBottom;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;
    db::DataSet* DataSet() const { return m_data.get(); }

    // What a click on a cell and the exit of the column do (the grid's events call them).
    void ToggleRow(int pRow);
    void ColumnExit(bool pCtrlHeld);

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void Potvrdit();
    std::unique_ptr<db::DataSet> m_data;
    QString m_roleId, m_ico, m_nazev;
    bool m_toggling = false;
    Qt::KeyboardModifiers m_mysModifikatory;
};
