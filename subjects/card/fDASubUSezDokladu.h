// fDASubUSezDokladu: the list of a citizen's identity documents ("Seznam dokladů").
//
// The list shows the subject card's memory table of documents (loaded from
// SUBJEKT_DOKLADY once, when the list is first opened) without the deleted rows, lets
// the user add, edit, delete and make a document the default one, and marks the
// duplicates within the subject's list. The card writes the table back when it saves.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QAction;
class QPushButton;
class QTableWidget;
class TfrmDASubU;
struct TDokladRadek;

namespace db {
class Query;
}

class TfrmSubjektSezDokladu : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmSubjektSezDokladu(TfrmDASubU* pKarta, QWidget* pParent = nullptr);
    ~TfrmSubjektSezDokladu() override;

    // The open list (cleared when it goes); the edit window reads it.
    static TfrmSubjektSezDokladu* frmSubjektSezDokladu;

    int fvLeft = 0, fvTop = 0, fvWidth = 0, fvHeight = 0;
    bool fvFIsZakazkaMhmp = false;
    qint64 fvIDSub = 0;
    QString fvJmeno, fvPrijmeni;
    QStringList fvTypItems;
    bool fvFirst = true;
    QString fvPrukaz, fvPrukazTyp;
    db::Query* fvQry = nullptr;
    qint64 fvLovId = 0;
    bool fvAkce = false;
    TfrmDASubU* fvKarta;

    QTableWidget* grdDoklady;
    QAction *aNew, *aEdit, *aDelete, *aRefresh, *aSetVychozi;
    QPushButton* btnZavrit;

    // Loads the subject's documents into the memory table when asked to, binds the grid.
    void p_NactiDoklady(bool pNacist, db::Query& pQry);
    void p_Obnov(bool pZachovatPozici);
    void p_NastavAkce();
    void p_Edituj(bool pEditovat);
    void p_PoPosunu();
    void aDeleteExecute();
    void aSetVychoziExecute();
    void FormShow();

    // The memory-table row under the grid's cursor; nullptr without one.
    TDokladRadek* p_AktualniRadek();
    // Makes the row with that running number current (false when it is not listed).
    bool p_NaRadek(int pIdSort);

    int exec() override;
    // Tests answer the modal window here (showing has run); without it the window is shown.
    static std::function<int(TfrmSubjektSezDokladu&)> OnExecModal;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    QList<int> m_radky;  // the indices of the listed rows in the memory table
    bool m_zobrazeno = false;
};
