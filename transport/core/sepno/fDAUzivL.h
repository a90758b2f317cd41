// fDAUzivL: "Výběr uživatele" - the choice of a program user (table UZIVATEL).
#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;
class QPushButton;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDAUzivL : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAUzivL(db::Database* pDb, QWidget* pParent = nullptr);
    ~TfrmDAUzivL() override;

    // pLogin: the chosen LOGIN (empty when none); true on OK.
    static bool OpenForm(db::Database* pDb, QString& pLogin);

    // "Titul Jméno Příjmení, Titul" as the list shows it.
    static QString JmPriTit(const QString& pTitulP, const QString& pJmeno, const QString& pPrijmeni,
                            const QString& pTitulZ);
    QString p_Login() const;
    db::DataSet* DataSet() const { return m_set.get(); }

    TADBGrid20* grdUziv;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    db::Database* FDb;
    std::unique_ptr<db::DataSet> m_set;
};
