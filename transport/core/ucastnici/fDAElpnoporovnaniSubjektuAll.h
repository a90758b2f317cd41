// fDAElpnoporovnaniSubjektuAll: the overview of transports by their participants'
// agreement with the linked subjects ("Hromadná kontrola shody účastníků přepravy s
// propojenými subjekty").
//
// Either the transports of an evident (or of all evidents) in a period, or every
// transport in which a participant is linked to one changed subject; each line is
// marked by the worst difference among its participants and opens the comparison of
// that transport.
#pragma once

#include <QDate>
#include "uVudadOknaUcastniku.h"
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class TABitBtn;
class TADBGrid20;
class TADateEdit;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDAElpnoporovnaniSubjektuAll : public vudad_ucastnici::TOknoUcastniku {
    Q_OBJECT
  public:
    explicit TfrmDAElpnoporovnaniSubjektuAll(QWidget* pParent = nullptr);
    ~TfrmDAElpnoporovnaniSubjektuAll() override;

    // The transports (or templates) of evident pIdSub in the period; false only when
    // the window cannot be prepared.
    static bool p_Kontrola(qint64 pIdSub, const QDate& pOd, const QDate& pDo, db::Database* pDb,
                           db::Database* pDbDunsel, bool pSablony);
    // Every transport in which a participant is linked to subject pIdSubProblemovy.
    static bool p_Kontrola(qint64 pIdSubProblemovy, db::Database* pDb, db::Database* pDbDunsel);

    // Shows the window modally; tests answer it here (the window is filled).
    static std::function<int(TfrmDAElpnoporovnaniSubjektuAll& pOkno)> OnExecModal;
    int exec() override;

    db::DataSet* setPrepravy() const { return m_setPrepravy.get(); }
    // Loads the list by the current conditions.
    void p_Nacti();
    // "Podrobnosti": the comparison of the selected transport.
    void btnPodrobnostiClick();

    // Controls.
    QLabel* lblInfo;
    QFrame* pnlPodminky;
    QLabel* lblEvident;
    QRadioButton* rbAktualni;
    QLabel* lblEvidentPopis;
    QRadioButton* rbVsichni;
    QLabel* lblOd;
    TADateEdit* edtOd;
    QLabel* lblDo;
    TADateEdit* edtDo;
    TABitBtn* btnZobrazit;
    QCheckBox* cbPouzeKlicove;
    TADBGrid20* grdPrepravy;
    QLabel* lblPocet;
    TABitBtn* btnPodrobnosti;
    TABitBtn* btnZavrit;

  private:
    bool p_Priprav(qint64 pIdSub, const QDate& pOd, const QDate& pDo, db::Database* pDb, db::Database* pDbDunsel,
                   bool pSablony, qint64 pIdSubProblemovy);
    void p_Vyprazdni();
    void p_Filtruj();
    void p_Ovladani(bool pPovol);

    db::Database* fvDb = nullptr;
    db::Database* fvDbDunsel = nullptr;
    qint64 fvIdSub = 0;
    qint64 fvIdSubProblemovy = 0;
    bool fvSablony = false;
    bool fvNacitani = false;
    std::unique_ptr<db::DataSet> m_setPrepravy;
};
