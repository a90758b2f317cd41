// fDAVudadProblemoveSubjekty: the subjects changed after their use in transports
// ("Změněné subjekty s vazbou na VUREV").
//
// A subject whose identification changes in the subject code-book carries a marker in
// SUB_PARAMS (section "VUREV": "UPDATE_SUB_HLAVNI" for a key item, IČO, IČZ/IČP or ZÚJ;
// "UPDATE_SUB_VEDLEJSI" for street, municipality or postcode), written outside this
// program. The window lists the marked subjects linked to transport participants,
// opens the overview of a subject's transports and deletes the markers of the subjects
// the user no longer wants to be warned about.
#pragma once

#include "uVudadOknaUcastniku.h"
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class TABitBtn;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDAVudadProblemoveSubjekty : public vudad_ucastnici::TOknoUcastniku {
    Q_OBJECT
  public:
    explicit TfrmDAVudadProblemoveSubjekty(QWidget* pParent = nullptr);
    ~TfrmDAVudadProblemoveSubjekty() override;

    // pIdSub: the evident; pEnterToVurev: called on entry into the register. True when
    // no marked subject is listed when the window closes, or nothing had to be shown.
    static bool p_Open(db::Database* pDb, qint64 pIdSub, bool pEnterToVurev);
    // Whether the register should give the entry warning again: on its first showing,
    // after another user logged in, or after the switch was changed.
    static bool p_MemoryChange(bool pEnterToVurev);
    // Forgets the remembered login and switch (program start).
    static void p_MemoryClear();

    // Shows the window modally; tests answer it here (the window is filled).
    static std::function<int(TfrmDAVudadProblemoveSubjekty& pOkno)> OnExecModal;
    // The overview of a subject's transports (changed-subject mode); tests replace it.
    static std::function<void(qint64 pIdSub, db::Database* pDb, db::Database* pDbDunsel)> OnKontrolaSubjektu;
    int exec() override;

    db::DataSet* setSubjekty() const { return m_setSubjekty.get(); }
    const QSet<qint64>& Oznacene() const { return fvOznacene; }

    // Marking: the selected subject, all listed, none.
    void p_OznacitAktualni();
    void p_OznacitVse();
    void p_OdznacitVse();
    // Switching the warning off: the selected subject / the marked listed subjects.
    void p_VypnoutAktualni();
    void p_VypnoutOznacene();
    // "Kontrola shody účastníků přepravy se zvoleným subjektem".
    void p_KontrolaShody();
    // The list again by the check boxes (sorting and selection kept).
    void p_Nacti();

    // Controls.
    QFrame* pnlPopis;
    QLabel* lblPopis;
    QLabel* lblNapoveda;
    QLabel* lblZobrazit;
    QLabel* lblSkryt;
    QCheckBox* cbKlicove;
    QCheckBox* cbEvident;
    QCheckBox* cbVypnoutAutomaticke;
    TADBGrid20* grdSubjekty;
    TABitBtn* btnKontrola;
    TABitBtn* btnVypnoutAktualni;
    TABitBtn* btnVypnoutOznacene;
    TABitBtn* btnZavrit;

  private:
    bool p_Priprav(db::Database* pDb, qint64 pIdSub, bool pEnterToVurev);
    void p_Podrobnosti(bool pZobrazit);
    bool p_SmazZnacky(const QList<qint64>& pIdSub);
    void cbVypnoutAutomatickeClick();
    qint64 idSub() const;

    db::Database* fvDb = nullptr;
    qint64 fvIdSub = 0;
    QSet<qint64> fvOznacene;
    bool fvPriprava = false;
    std::unique_ptr<db::DataSet> m_setSubjekty;
};
