// fDAVudadL: "VUREV" - a pick list of the evident's transport records (never templates),
// limited further by the caller's condition.
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDAVudadL : public QDialog {
    Q_OBJECT
  public:
    // pFiltr: a condition of the calling program's own text (no outside input), may be empty.
    TfrmDAVudadL(db::Database* pDB, qint64 pIdEvident, const QString& pFiltr, QWidget* pParent = nullptr);
    ~TfrmDAVudadL() override;

    // True when confirmed with a row; pIdPre its ELP_ID (0 otherwise).
    static bool OpenForm(db::Database* pDB, qint64 pIdEvident, qint64& pIdPre, const QString& pFiltr);

    void FormShow();
    db::DataSet* setHlavicka() const { return FSet.get(); }

    qint64 FIdEvident;
    QString FFiltr;
    TADBGrid20* grdHlavicka;
    QPushButton* btnOK;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    std::unique_ptr<db::DataSet> FSet;
};
