// fIdLL: "Identifikační listy nebezpečných odpadů", the list from which other forms
// pick one identification sheet, optionally limited by the waste they edit. The
// transport register reaches it through its hook VyberIdentifikacniList (Install).
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "uDAIdList.h"
#include "uFormDesign.h"

class QCheckBox;
class QPushButton;
class TADBGrid;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmIdLL : public QDialog {
    Q_OBJECT
  public:
    TfrmIdLL(db::Database* pDb, bool pSablony, QWidget* pParent = nullptr);
    ~TfrmIdLL() override;

    // The caller fills pIdList with its filter (KOD_ODP, KTG, UPRES, UNCISLO, ID_SUBV);
    // true with the chosen sheet read completely after OK (an empty record when the
    // list had no row), false and a cleared record after cancel.
    static bool OpenForm(db::Database* pDb, bool pSablony, TIdentifikacniList& pIdList, const QDate& pDate);
    // Sets the transport register's hook to OpenForm.
    static void Install();

    // Rebuilds the list from the filter and reopens it on the same sheet; false after
    // the error box.
    bool p_Obnov();
    db::DataSet* setIdLL() const { return FSet.get(); }

    // Tests answer the modal form here.
    static std::function<int(TfrmIdLL& pOkno)> OnExecModal;
    int exec() override;

    bool FSablony = false;
    TIdentifikacniList FIdList;
    TIdentifikacniList FIdListFiltr;
    TFormParams FFormParams;
    QDate fvDateFrom;

    TADBGrid* grdIdLL;
    QPushButton* btnRefresh;
    QPushButton* btnFind;
    QPushButton* btnKonec;
    QCheckBox* chkFiltr;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void done(int pResult) override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    bool p_FiltrMaKod() const;

    db::Database* FDb;
    std::unique_ptr<db::DataSet> FSet;
    int FKtgKatalogu = -1;  // the catalogue's category column of the base select
    bool m_zobrazen = false;
};
