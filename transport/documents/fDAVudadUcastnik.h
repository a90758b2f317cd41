// fDAVudadUcastnik: "Výběr účastníka přepravy" - one participant from the caller's list.
#pragma once

#include <QDialog>
#include <memory>

#include "uDAVudadZaznamy.h"

class QPushButton;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDAVudadUcastnik : public QDialog {
    Q_OBJECT
  public:
    // pVlastniSql: the caller's statement with the columns ELU_ICO ... ELU_ZUJ.
    TfrmDAVudadUcastnik(db::Database* pDB, const QString& pVlastniSql, QWidget* pParent = nullptr);
    ~TfrmDAVudadUcastnik() override;

    // True for OK; pUcastnik is cleared first and filled from the chosen row.
    static bool Vyber(db::Database* pDB, const QString& pVlastniSql, TUcastnik& pUcastnik);
    // The current row as a participant.
    void NactiUcastnika(TUcastnik& pUcastnik) const;

    db::DataSet* setUcastnik() const { return FSet.get(); }
    TADBGrid20* grdUcastnik;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    std::unique_ptr<db::DataSet> FSet;
};
