// fCisLovBase: what the look-up forms of the territorial, address and ADR code-books
// share beyond the common look-up course of fCisL.
//
// These forms are not lists of one small code-book (TfrmCisL): the territorial units
// show four linked lists, the others have statements, filters and actions of their
// own. Each is a modal dialog over data sets of the caller's database (its default
// transaction, given by SetDb or by the look-up's request) and a TCisLovForm, so
// that the framework's look-ups run on them through CisLovProved. The base gives them
// the keyboard of the code-book forms (F12 OK while OK is enabled, Esc Cancel) and
// the choosing of a row by a double-click or Enter in a grid.
//
// Tests answer the modal loop through OnExecModal: the show-time set-up runs first,
// then the handler decides the result. Without a display and without the handler the
// form is not shown and the answer is Cancel.
#pragma once

#include <QDialog>
#include <QHash>
#include <QVariantMap>
#include <functional>

#include "fCisL.h"

class QPushButton;
class TDBGrid;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmCisLovBase : public TADialog, public TCisLovForm {
    Q_OBJECT
  public:
    ~TfrmCisLovBase() override;

    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;

    // The database whose default transaction the form's data sets use.
    virtual void SetDb(db::Database* pDb) { fvDb = pDb; }
    db::Database* Db() const { return fvDb; }

    int exec() override;
    static std::function<int(TfrmCisLovBase& pForm)> OnExecModal;

    // Columns of the grid's own (field, title); once the data set is open, PopisyPoli
    // makes the titles the fields' captions, so that the framework's captions keep them.
    static void NastavSloupce(TDBGrid* pGrid, const QList<QPair<QString, QString>>& pSloupce);
    static void PopisyPoli(TDBGrid* pGrid);

    // Closes with OK when OK is enabled (the OK button, F12).
    void Potvrdit();
    // A row chosen in a grid (double-click, Enter): Potvrdit unless the form does more.
    virtual void Vyber();

    // TCisLovForm
    int LovZobraz() override { return exec(); }

  protected:
    explicit TfrmCisLovBase(QWidget* pParent = nullptr);
    // Adds the buttons "OK (F12)" and "Storno".
    QWidget* CreateButtons();
    // A double-click (and Enter, unless pEnter is false) in the grid chooses (Vyber,
    // or the handler given).
    void ChooseBy(TDBGrid* pGrid, std::function<void()> pHandler = {}, bool pEnter = true);
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

    db::Database* fvDb = nullptr;

  private:
    QHash<QObject*, std::function<void()>> m_choose;
};
