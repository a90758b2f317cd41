// fHromadnePorovnani: "Hromadné porovnání ohlášených přeprav" - the announced records of
// one evident for a period side by side with the SEPNO list: every row with its
// comparison state, the fields differing from SEPNO in red, marking, the synchronisation
// of the marked rows, the detailed comparison and the correction of one row.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>

#include "uDAHromadnePorovnani.h"
#include "uDAVudad.h"
#include "uSepnoZpravy.h"
#include "uWSVudad.h"

class QAction;
class QCheckBox;
class QLabel;
class QKeyEvent;
class TADBGrid20;
struct TPreprava;
struct TUcastnik;

namespace db {
class DataSet;
class Query;
}  // namespace db

class TfrmHromadnePorovnani : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmHromadnePorovnani(const THromadnePorovnaniParams& pParams, QWidget* pParent = nullptr);
    ~TfrmHromadnePorovnani() override;

    // Loads and compares, then shows the window modally when that succeeded.
    static void OpenForm(const THromadnePorovnaniParams& pParams);

    // B: clears the marks, loads the local records, downloads the SEPNO list, pairs and
    // looks up the unmatched details; true when the comparison succeeded.
    bool p_NactiAPorovnej();
    // B1: the local records of the parameters; false with the warning on failure.
    bool p_NactiLokalni();
    // D: pairs the downloaded entries with the rows.
    void p_Sparuj(const QList<TSepnoZpravaPtr>& pSeznam);
    // E: the rows no entry matched compared by their SEPNO detail; false when cancelled.
    bool p_DetailyNesparovanych();
    // F1 and F4.
    void p_Filtr();
    void p_Pocty();
    // The line of the counts p_Pocty shows, each count with the Czech thousands space.
    static QString TextPoctu(qint64 pZobrazenych, qint64 pOznacenych, qint64 pCelkem);
    // G2: toggles the mark of the current row and moves on.
    void p_OznaceniZaznamu();
    // G3: marks the shown rows of the states ticked (the marking window unless given).
    void p_OznaceniZobrazenych(const TStavyHromPor* pStavy = nullptr);
    // G4.
    void p_OdznaceniVsech();
    // G5 and G6 for the current row.
    void p_PodrobnePorovnani();
    void p_OhlaseniOpravy();
    // G9: synchronises every marked row; the counts of the run.
    void p_SynchronizaceOznacenych(int* pSynchronizovano = nullptr, int* pNesynchronizovano = nullptr);
    // G8: the row re-read from its record.
    void p_ObnovRadek();
    // The states and enabled actions of the current row.
    void p_NastavAkce();

    // The list row built from the row's local values (for the equality rule).
    void p_RadekNaZaznam(TPreprava& pPre, TUcastnik& pOdes, TUcastnik& pPrij) const;
    TStavHromPor p_Stav() const;
    void p_NastavStav(TStavHromPor pStav);
    // The evident's role words in the partner test (G7); false when it fails.
    bool p_PartnerskyTest(const QString& pIcol, QString& pRoleJiny, QString& pRoleEvident,
                          TUcastnikPrepravy& pRolePartner) const;

    db::DataSet* setPre() const { return m_setPre.get(); }
    QString PathLog() const { return FPathLog; }

    THromadnePorovnaniParams FParams;
    QList<TSepnoZpravaPtr> FSeznamPreprav;
    std::unique_ptr<TParametryPripojeni> FParametryPripojeni;
    bool FStornoProcess = false;
    QStringList FLog;
    bool FChkStavBlok = false;
    bool FChkVsechnyStavyBlok = false;

    TADBGrid20* grdPre;
    QCheckBox* chkVsechnyStavy;
    QCheckBox* chkStav[5];
    QCheckBox* chkPouzeOznacene;
    QCheckBox* chkPouzeZuj;
    QLabel* lblPocty;
    QLabel* lblRozdily;
    QAction* aRefresh;
    QAction* aOznaceniZaznamu;
    QAction* aOznaceniZobrazenych;
    QAction* aOdznaceniVsech;
    QAction* aPodrobnePorovnani;
    QAction* aOhlaseniOpravy;
    QAction* aSynchroOznacenych;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void pridejLokalniRadek(const db::Query& pQ);
    void porovnejRadek(const TSepnoZprava& pE);
    void novyRadek(const TSepnoZprava& pE, TStavHromPor pStav);
    QString zujEvidenta() const;
    void zapisLog();
    std::unique_ptr<db::DataSet> m_setPre;
    QString FPathLog;
};
