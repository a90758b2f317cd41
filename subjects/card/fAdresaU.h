// fAdresaU: the address dialog "Editace adresy".
//
// Edits a free postal address (two name lines, street, municipality, post code)
// without a data set; the opener (DAdbtlm::DA_EditAdresa through the handler that
// CisFormulare::Install sets) fills the edits and reads them back after OK. No value
// is checked. The post-code edit takes digits only (at most five); F9 or Enter in it,
// or the button "Číselník PSČ", opens the post-code look-up and a chosen row's post
// code and municipality replace the two edits.
#pragma once

#include <QDialog>
#include <functional>

#include "ADialog.h"
#include "DAdbtlm.h"

class QLineEdit;
class QToolButton;
class QPushButton;
class TAEdit;

namespace db {
class Database;
}

class TfrmAdresaU : public TADialog {
    Q_OBJECT
  public:
    explicit TfrmAdresaU(QWidget* pParent = nullptr);

    db::Database* fvDb = nullptr;
    TAEdit* edtNazev1;
    TAEdit* edtNazev2;
    TAEdit* edtUlice;
    TAEdit* edtObec;
    TAEdit* edtPsc;
    QToolButton* btnPsc;
    QPushButton* btnOk;
    QPushButton* btnStorno;

    void Nastav(const DAdbtlm::TDAAdresa& pAdresa);
    DAdbtlm::TDAAdresa Adresa() const;
    // The post-code look-up from the dialog's post code and municipality.
    void VyberPsc();

    // The dialog as DA_EditAdresa opens it: true after OK with the edited values.
    static bool Edituj(db::Database* pDb, DAdbtlm::TDAAdresa& pAdresa);

    int exec() override;
    static std::function<int(TfrmAdresaU& pForm)> OnExecModal;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void Zobrazeni() override;
};
