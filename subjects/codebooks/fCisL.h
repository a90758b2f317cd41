// fCisL: what the code-book forms share.
//
// The framework's code-book look-ups (DAdbtlm::DA_GetLov...) hand a form a
// TDALovRequest and read a TDALovResult back. Every look-up form implements
// TCisLovForm; CisLovProved runs the common course on it: the database and the
// form's inputs, the list opened, the column captions and the sort mark, the
// position on the caller's value, the modal showing and, after OK, the current row,
// the marked rows and the form's outputs. CisLovRegistruj installs a form class
// under its class name in DAdbtlm::DA_LovForms():
//
//     CisLovRegistruj<TfrmStatL>(QStringLiteral("TfrmStatL"));
//
// TfrmCisL is the list form of the small code-books (post codes, states, banks,
// CZ-NACE ...): one data set on the database's default transaction, the grid
// (TADBGrid20), the actions insert (Insert), change (F4), delete (Delete), refresh
// (F5), find (F3) and print (F7) on the tool bar and in the menu "Možnosti", and the
// buttons "OK (F12)" and "Storno". A double-click, Enter in the grid (where the
// member allows it) and F12 choose the current row. Insert and change open the
// member's edit form (TfrmCisLU) over the list's data set. The switches
// DAdbtlm::CisPovolenoVlozit ... decide which editing and print actions are offered.
//
// TfrmCisLU is the edit form of one row: data-aware edits bound to the list's data
// set, the modified flag fvModi, and the close query: OK runs the member's save
// check; Cancel of a modified form asks "Přejete si uložit změny?" (Yes saves, No
// drops the change, Cancel keeps the form open).
//
// Both forms are modal. Tests answer them through OnExecModal (the show-time set-up
// runs first; the handler closes the form with Potvrd / Zrus or leaves it open);
// without a display and without the handler the form is not shown and the answer is
// Cancel.
#pragma once

#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "ADialog.h"
#include "DAdbtlm.h"
#include "uAKomponenty.h"

class QAction;
class QLabel;
class QMenuBar;
class QMenu;
class QPushButton;
class QToolBar;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class TADBEdit;
class TADBGrid20;
class TDBGrid;
class TActionList;

namespace db {
class DataSet;
class Database;
}  // namespace db

// --- The common course of a look-up -----------------------------------------------

using DAdbtlm::TDALovLocate;
using DAdbtlm::TDALovRequest;
using DAdbtlm::TDALovResult;

class TCisLovForm {
  public:
    virtual ~TCisLovForm();
    // The database and the form's inputs (TDALovRequest::Inputs by field name; the list
    // statement when the request has one). The form may open its list here.
    virtual void LovVstupy(const TDALovRequest& pRequest) = 0;
    // The list the look-up reads.
    virtual db::DataSet* LovSeznam() = 0;
    // The grid that gets the captions and the sort mark (none: neither).
    virtual TDBGrid* LovMrizka() = 0;
    // Marks the title of a column as the ascending sort column.
    virtual void LovRazeni(int pSloupec);
    // Single or multiple selection in the grid.
    virtual void LovVicenasobny(bool pMulti);
    // Shows the form modally; QDialog::Accepted when the user chose.
    virtual int LovZobraz() = 0;
    // After OK: the marked rows in marking order and the form's outputs.
    virtual void LovVystupy(TDALovResult& pResult);
};

// The marks of a multi-select list grid: the grid's selected rows, kept in marking
// order (by bookmark, so that they survive a reopening in another order).
class TCisOznaceni {
  public:
    explicit TCisOznaceni(TDBGrid* pGrid) : fvGrid(pGrid) {}
    void Oznac(int pRow, bool pOn = true);  // 0-based rows of the data set
    void Prepni(int pRow);
    void OznacRozsah(int pOd, int pDo);     // both included, in either order
    void Zrus();
    bool JeOznacen(int pRow) const;
    // The marked rows in marking order (rows no longer listed left out).
    QList<int> Radky() const;
    // The fields of the marked rows in marking order.
    QList<QVariantMap> Zaznamy() const;

  private:
    TDBGrid* fvGrid;
    QList<qint64> fvPoradi;
};

// The fields of the current record by field name (NULL as an invalid QVariant).
QVariantMap CisLovRadek(const db::DataSet& pSet);
// Positions the list (fields and values of the request; Partial: case-insensitive
// prefix of one field); false and no move when nothing matches.
bool CisLovUmisti(db::DataSet& pSet, const TDALovLocate& pLocate);
// The common course; true when the user chose a row. Errors pass to the caller (the
// look-up rolls the default transaction back).
bool CisLovProved(TCisLovForm& pForm, const TDALovRequest& pRequest, TDALovResult& pResult);

// The bottom bar of a multi-select look-up: the information picture with the tip on
// marking, then "OK (F12)" and "Storno" (neither a default button). Returns the
// layout for the caller to add.
QHBoxLayout* CisLovSpodniLista(QWidget* pOwner, const QString& pTip, QLabel*& pImgTip, QLabel*& pTxtTip,
                               QPushButton*& pBtnOk, QPushButton*& pBtnStorno);

template <class TForm>
void CisLovRegistruj(const QString& pTrida) {
    DAdbtlm::DA_LovForms()[pTrida] = [](const TDALovRequest& pRequest, TDALovResult& pResult) {
        TForm form;
        return CisLovProved(form, pRequest, pResult);
    };
}

// --- The edit form of one row -----------------------------------------------------

class TfrmCisLU : public TADialog {
    Q_OBJECT
  public:
    explicit TfrmCisLU(const QString& pCaption, QWidget* pParent = nullptr);
    ~TfrmCisLU() override;

    // The list's data set being edited (in insert or edit state while the form shows).
    db::DataSet* fvDataSet = nullptr;
    bool fvModi = false;

    // Binds every edit to the data set; the list calls it before it shows the form.
    virtual void NastavDataSet(db::DataSet* pSet);

    // Closes with OK (F12, the OK button) or Cancel (Esc, "Storno"), both through
    // the close query; false when the form stays open.
    bool Potvrd();
    bool Zrus();

    int exec() override;
    static std::function<int(TfrmCisLU& pForm)> OnExecModal;

    QPushButton* btnOk;
    QPushButton* btnStorno;

  protected:
    // An edit with its label on the next row of the form; the change of its text sets
    // fvModi.
    TADBEdit* PridejEdit(const QString& pPopis, const QString& pPole, TCharType pZnaky = TCharType::ctAll,
                         int pMaxDelka = 0);
    // The member's save check: warnings, new keys, the post; true closes the form.
    virtual bool KontrolaUlozeni() = 0;
    // The question before a modified form is cancelled (IDYES, IDNO, IDCANCEL).
    virtual int DotazUlozeni();
    // Whether the close query moves the focus to OK first (the typed value is written).
    bool fvFokusNaOk = true;
    // A warning with the focus on the edit of a field; always false (the check fails).
    bool Varovani(const QString& pText, TADBEdit* pEdit);

    void keyPressEvent(QKeyEvent* pEvent) override;
    void done(int pResult) override;
    void Zobrazeni() override;

    QGridLayout* fvMrizka;
    QList<TADBEdit*> fvEdity;

  private:
    // An insert or change left unfinished is cancelled.
    void ZrusZmenyDat();
};

// --- The list form of a small code-book --------------------------------------------

class TfrmCisL : public TADialog, public TCisLovForm {
    Q_OBJECT
  public:
    ~TfrmCisL() override;

    // Given by the opener: the folder of the print templates (empty: no printing).
    QString fvPathPrn;

    db::DataSet* Seznam() const { return fvSet.get(); }
    TADBGrid20* Mrizka() const { return fvGrid; }

    // Actions (hints and shortcuts of the code-book forms).
    QAction* aIns;
    QAction* aUpd;
    QAction* aDel;
    QAction* aRefr;
    QAction* aFind;
    QAction* aTisk;
    QAction* aExit;
    QToolBar* tlbHlavni;
    QMenuBar* mnuHlavni;
    QMenu* mnuMoznosti;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    QVBoxLayout* fvObsah;  // the form's column of controls (the grid is in it)

    // The actions as the user runs them.
    void Vloz();
    void Zmen();
    void Smaz();
    void Obnov();
    void Najdi();
    void Tiskni();
    bool Potvrd();
    void Zrus();

    // The template folder the print uses (empty: no print): fvPathPrn when the
    // template is there; else, where the member allows it, "Tisk" beside the program.
    QString TiskSlozka() const;
    // The folder "Tisk" beside the program.
    static QString TiskSlozkaProgramu();

    // TCisLovForm
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return fvSet.get(); }
    TDBGrid* LovMrizka() override;
    void LovRazeni(int pSloupec) override;
    int LovZobraz() override { return exec(); }

    int exec() override;
    static std::function<int(TfrmCisL& pForm)> OnExecModal;

  protected:
    TfrmCisL(const QString& pCaption, const QString& pTable, QWidget* pParent = nullptr);

    // The member's settings, given by its constructor.
    QString fvTabulka;        // the table (generated modify statements keyed by fvKlic)
    QString fvKlic;           // the key column the refresh finds again
    bool fvObnovaCommit = false;  // the refresh commits the transaction (retaining)
    QString fvSablona;        // the print template ("psc.pts"); empty: no printing
    bool fvTiskZaloha = false;  // a template missing in fvPathPrn is taken from "Tisk"
    bool fvEnterVybira = true;  // Enter in the grid chooses

    // The grid's columns (field, title) in order; the field captions follow the titles.
    void NastavSloupce(const QList<QPair<QString, QString>>& pSloupce);
    // Insert, change and delete shown and enabled by the switches (or off for good).
    void NastavEditaci(bool pPovolit);
    // The statements of the list and of its writes (keyed by fvKlic).
    void NastavSql(const QString& pSelect);
    // Opens the list (members that build their statement first override it).
    virtual void Otevri();
    // The member's edit form for insert and change; none: no editing.
    virtual std::unique_ptr<TfrmCisLU> VytvorEditaci() { return nullptr; }
    // An input the member knows beyond fvPathPrn (false: unknown, ignored).
    virtual bool NastavVstup(const QString& pName, const QVariant& pValue);
    // The show-time set-up: focus the grid, the print action by the switch and folder.
    void Zobrazeni() override;

    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

    db::Database* fvDb = nullptr;
    std::unique_ptr<db::DataSet> fvSet;
    TADBGrid20* fvGrid;
    TActionList* fvAkce;

  private:
    void editace(bool pNovy);
};
