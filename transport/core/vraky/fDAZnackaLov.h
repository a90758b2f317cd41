// fDAZnackaLov: "Tovární značky" - the look-up of car-wreck brands: the brands the
// register offers, optionally only the user's own selection (TfrmDAZnackaVyber).
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QPushButton;
class TADBGrid20;

namespace db {
class DataSet;
class Database;
}  // namespace db

class TfrmDAZnackaLov : public QDialog {
    Q_OBJECT
  public:
    TfrmDAZnackaLov(db::Database* pDb, QWidget* pOwner = nullptr);
    ~TfrmDAZnackaLov() override;

    // The look-up positioned on the brand of pNazev (a name prefix), else of pKod; on OK
    // true with the chosen brand's code and name.
    static bool ZnackaLov(QWidget* pOwner, db::Database* pDb, QString& pNazev, QString& pKod);

    // The filter switch of the run (on at start).
    static bool FiltrZapnut;
    // Locates the brand by name prefix, else by code prefix (both upper-cased, the code
    // also without diacritics); false when neither is found.
    bool Najdi(const QString& pNazev, const QString& pKod);
    // Sets the filter switch and reopens the set on the current brand.
    void NastavFiltr(bool pZapnut);
    // Reopens the set on the current brand.
    void Obnov();
    db::DataSet* DataSet() const { return FSet.get(); }

    TADBGrid20* grdZnacky;
    QCheckBox* chkFiltr;
    QPushButton *btnVyber, *btnOk, *btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void Potvrd();
    db::Database* FDb;
    std::unique_ptr<db::DataSet> FSet;
};
