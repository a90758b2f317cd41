// fDAVudadPorovnaniSubjektuMulti: the transports by participant overview ("Přehled
// přeprav dle účastníka").
//
// Before a subject's data change the user sees which other transport records hold
// participants linked to the subject, how each agrees with the subject now and how it
// will agree after the change, and a detail comparison of the selected row. The
// overview changes nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "uDAVudadPorovnaniSubjektu.h"
#include "uDAVudadZaznamy.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class TABitBtn;
class TADBGrid20;
class TAEdit;

namespace db {
class Database;
class DataSet;
class Query;
}  // namespace db

class TfrmDAElpnoporovnaniSubjektuMulti : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAElpnoporovnaniSubjektuMulti(QWidget* pParent = nullptr);
    ~TfrmDAElpnoporovnaniSubjektuMulti() override;

    // The subject pIdSub is to take the data of participant pIdUcastnik of transport
    // pIdPreprava; that transport is left out of the list.
    static bool p_Kontrola(qint64 pIdPreprava, qint64 pIdSub, qint64 pIdUcastnik, db::Database* pDb);
    // The subject is to take the given new data; no transport is left out.
    static bool p_Kontrola(qint64 pIdSub, const TDAVudadPorovnaniSubjektuEdits& pNewSubjekt, db::Database* pDb);
    // Both: false when the list could not be filled (the window is then not shown),
    // otherwise whether the list, as filtered when the window closed, is empty.

    // Shows the window modally; tests answer it here (the window is filled).
    static std::function<int(TfrmDAElpnoporovnaniSubjektuMulti& pOkno)> OnExecModal;
    int exec() override;

    // The list's fields.
    db::DataSet* setUcastnici() const { return m_setUcastnici.get(); }

    // Controls.
    QFrame* pnlTool;
    QLabel* Label1;
    QCheckBox* cbShodne;
    QCheckBox* cbVedlejsi;
    QCheckBox* cbKlicove;
    QLabel* Label4;
    QLabel* lblPocet;
    TADBGrid20* grdUcastnici;
    QGroupBox* pnlPorovnani;
    TAEdit* edtNazev1;
    TAEdit* edtIco1;
    TAEdit* edtIczIcp1;
    TAEdit* edtZuj1;
    TAEdit* edtUlice1;
    TAEdit* edtPsc1;
    TAEdit* edtObec1;
    TAEdit* edtNazev2;
    TAEdit* edtIco2;
    TAEdit* edtIczIcp2;
    TAEdit* edtZuj2;
    TAEdit* edtUlice2;
    TAEdit* edtPsc2;
    TAEdit* edtObec2;
    QFrame* pnlUcastnik;
    TAEdit* AEdit1;
    TAEdit* AEdit2;
    TAEdit* AEdit3;
    TAEdit* AEdit4;
    TAEdit* AEdit5;
    TAEdit* AEdit6;
    TAEdit* AEdit7;
    TABitBtn* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    bool p_Nacti(qint64 pIdPreprava, qint64 pIdSub, qint64 pIdUcastnik, const TDAVudadPorovnaniSubjektuEdits* pNew);
    bool p_NaplnSeznam();
    void cbShodneClick();
    void p_ObnovUcastnika();
    void dsUcastniciDataChange();
    void spocitej(db::DataSet& pSet);

    db::Database* fvDb = nullptr;
    std::unique_ptr<db::DataSet> m_setUcastnici;
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvEditsSubjektPred;
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvEditsSubjektPo;
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvEditsUcastnik;
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvDocasny;  // the row being compared
    bool fvInicializace = true;
    TPreprava fvPreprava;
    qint64 fvIdSub = 0;
    qint64 fvIdUcastnik = 0;
};
