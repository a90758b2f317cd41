// fCisLovBase: what the look-up forms of the territorial, address and ADR code-books
// share.
//
// Each form is a modal dialog over one or more data sets of the caller's database (its
// default transaction). The base gives them the keyboard of the code-book forms (F12
// OK while OK is enabled, Esc Cancel), the choosing of a row by a double-click or Enter
// in a grid, the positioning asked by a look-up (TDALovRequest) and the reading of the
// chosen row for it (TDALovResult).
//
// Tests answer the modal loop through OnExecModal: the show-time set-up runs first,
// then the handler decides the result. Without a display and without the handler the
// form is not shown and the answer is Cancel.
#pragma once

#include <QDialog>
#include <QHash>
#include <QVariantMap>
#include <functional>

#include "DAdbtlm.h"

class QLineEdit;
class QPushButton;
class TDBGrid;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmCisLovBase : public QDialog {
    Q_OBJECT
  public:
    ~TfrmCisLovBase() override;

    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;

    int exec() override;
    static std::function<int(TfrmCisLovBase& pForm)> OnExecModal;

    // The fields of the data set's current record by name (NULL as an invalid value);
    // empty without a current record.
    static QVariantMap CurrentRow(db::DataSet* pDataSet);
    // A look-up's positioning: the locate of the request (exact or partial), true when
    // it found a row.
    static bool LocateRequest(db::DataSet* pDataSet, const DAdbtlm::TDALovLocate& pLocate);
    // A look-up's grid settings: the captions and the column marked sorted ascending.
    static void ApplyGridRequest(TADBGrid20* pGrid, const DAdbtlm::TDALovRequest& pRequest);

    // Columns of the grid's own (field, title); the titles become the fields' captions
    // too once the data set is open, so that the framework's captions keep them.
    static void NastavSloupce(TDBGrid* pGrid, const QList<QPair<QString, QString>>& pSloupce);
    static void PopisyPoli(TDBGrid* pGrid);

    // Closes with OK when OK is enabled (the OK button, F12).
    void Potvrdit();
    // A row chosen in a grid (double-click, Enter): Potvrdit unless the form does more.
    virtual void Vyber();

  protected:
    explicit TfrmCisLovBase(QWidget* pParent = nullptr);
    // Adds the buttons "OK (F12)" and "Storno" to a layout of the form.
    QWidget* CreateButtons();
    // A double-click or Enter in the grid chooses (Vyber, or the handler given).
    void ChooseBy(TDBGrid* pGrid, std::function<void()> pHandler = {}, bool pEnter = true);
    // The show-time set-up; runs once before the form is shown.
    virtual void Zobrazeni() {}

    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void runZobrazeni();
    bool m_zobrazeno = false;
    QHash<QObject*, std::function<void()>> m_choose;
};

// The edit form of one row of a list's data set, which the list puts into insert or
// edit state before showing it. The form keeps a modified flag; closing with OK runs
// the save check (Ulozit), closing otherwise a modified form asks "Přejete si uložit
// změny?" (Yes saves, No cancels the edit, Cancel keeps the form open). The data set
// leaves the form posted or cancelled.
class TfrmCisEditBase : public QDialog {
    Q_OBJECT
  public:
    ~TfrmCisEditBase() override;

    db::DataSet* fvDataSet = nullptr;
    bool fvModi = false;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;

    int exec() override;
    // Tests answer the modal loop here (the show-time set-up runs first).
    static std::function<int(TfrmCisEditBase& pForm)> OnExecModal;

    void done(int pResult) override;

  protected:
    explicit TfrmCisEditBase(db::DataSet* pDataSet, QWidget* pParent = nullptr);
    QWidget* CreateButtons();
    // The save check: true when the row was saved and the form may close.
    virtual bool Ulozit() = 0;
    virtual void Zobrazeni() {}
    // Marks the form modified when the edit changes (while shown).
    void SledujZmeny(QLineEdit* pEdit);
    bool Zobrazeno() const { return m_zobrazeno; }

    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void runZobrazeni();
    void zrusit();
    bool m_zobrazeno = false;
};
