// fKontrolaPovOdpUOpravnenychBase: the check of permitted wastes at authorised persons.
//
// For each handover (or takeover) record of a period the window asks the register of
// waste facilities whether the receiving facility (IČZ) or trader (IČOB) may take the
// waste on that date, and shows the records with their state, colour-coded and
// filtered. The base holds the result statement's data set, the caches, the decision
// of one record, the subject list and the rows of the current subject, the filters;
// the descendant (fKontrolaPovOdpUOpravnenychNalvo8) supplies the statement over the
// waste records, the subject data and the register check.
//
// One subject (pIdSub > 0) or all subjects at once (bulk mode). Identical register
// checks are asked once per window (check cache) and a result row is evaluated once
// (row cache). The subject list (setSub) and the rows of the current subject (setGrid)
// are data sets in memory shown by the grids grdSub and grdGrid, which sort, find and
// keep their column layouts; setGrid is filtered by the states. The exports (fKontrolaPovOdpUOpravnenychTisk.cpp)
// write the current subject's shown rows below seven header rows, or the subject list,
// into a workbook; the prints preview the templates frxVysledky, frxSubjekty and frxAll
// (resources of the library) after the right to print is checked.
#pragma once

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QVariant>
#include <functional>
#include <memory>

#include "DAdunsel.h"
#include "fDUNSELIcz.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class QWidget;
class TADBGrid20;

namespace report {
class MemTable;
class Report;
}  // namespace report

namespace db {
class Database;
class DataSet;
class Transaction;
}  // namespace db

// The subject of a check as the window uses it.
struct TUdajeSubjektu {
    QString NormalizovaneIco;  // eight digits with leading zeros, empty for none
    QString Provoz;
    QString Zuj;  // stays empty
    QString Kraj;
    QString Nazev;
    QString Obec;
    QString Ulice;
    QString Psc;
    QString Icz;  // IČZ, else IČOB
    QString TypSubjektu;
    QString OznaceniProvozovny;
};

// The register check: register database, waste code, category, IČO, IČZ or IČOB, the
// region of the checked person and of the other party, date.
using TKontrolaPovoleniEvent =
    std::function<DAdunsel::TStavPovoleno(db::Database*, const QString&, const QString&, const QString&,
                                          const QString&, const QString&, const QString&, const QDate&)>;

// The window's own state beyond the register's: a record between two mobile collection
// facilities.
inline constexpr int cStavMeziMobilnimi = 100;

class TfrmKontrolaPovOdpUOpravnenychBase : public QDialog {
    Q_OBJECT
  public:
    ~TfrmKontrolaPovOdpUOpravnenychBase() override;

    // The grid text of a state (empty for NULL) and its row colour.
    static QString TextStavu(const QVariant& pStav);
    static QColor BarvaStavu(const QVariant& pStav);

    // Loads a subject of the main database; false when not found.
    bool NactiSubjekt(qint64 pIdSub, TUdajeSubjektu& pUdaje);

    // Runs the check: the result statement, the evaluation of every row, the subject list.
    void ProvedKontrolu();
    // The state of the current result row (through the row cache).
    QVariant StavRadku();
    // The filter of the combo's identifier (bulk mode: always the problematic rows).
    void NastavFiltr(int pIdFiltru);
    // Fills the rows of the current subject of the list.
    void NaplnRadkySubjektu();
    // The register window of the current row's authorised person.
    void Detail();

    // Exports: the current subject with its shown rows (Excel, OpenDocument), the
    // subject list (Excel, OpenDocument).
    void ExportExcel();
    void ExportCalc();
    void ExportExcelSub();
    void ExportOOSub();
    // Prints (previewed): the current subject with its shown rows, the subject list,
    // every subject of the list followed by its shown rows.
    void Tisk();
    void TiskZobrazenych();
    void TiskVse();

    int PocetVysledku() const { return fvPocetVysledku; }
    int PocetVyhodnoceni() const { return fvPocetVyhodnoceni; }
    int PocetDotazuRegistru() const { return fvPocetDotazu; }

    // Components.
    QToolBar* tbHlavni;
    QAction* aDetail;
    QAction* aTisk;
    QAction* aTiskZobrazenych;
    QAction* aTiskVse;
    QAction* aExportExcel;
    QAction* aExportExcelSub;
    QAction* aExportCalc;
    QAction* aExportOOSub;
    QToolButton* tbTisk;
    QToolButton* tbTiskHrom;
    QToolButton* tbExcel;
    QToolButton* tbOO;
    QToolButton* tbExcelHrom;
    QToolButton* tbOOHrom;
    QMenu* popTisk;
    QMenu* popExcel;
    QMenu* popOO;
    // The print templates.
    std::unique_ptr<report::Report> frxVysledky;
    std::unique_ptr<report::Report> frxSubjekty;
    std::unique_ptr<report::Report> frxAll;
    QComboBox* cmbTypy;
    QWidget* pnlSubjekt;
    QLabel* lblNadpis;
    QLabel* lblSubjekt;
    QSplitter* splitter;
    TADBGrid20* grdSub;
    TADBGrid20* grdGrid;
    std::unique_ptr<db::DataSet> setSub;
    std::unique_ptr<db::DataSet> setGrid;
    std::unique_ptr<db::DataSet> setVysledky;

    // Fields of the in-memory sets.
    enum { subEvidIdSub, subEvidIco, subEvidIcz, subEvidNazev, subEvidUlice, subEvidObec, subEvidPsc,
           subEvidProvoz, subEvidZuj, subPocet };
    enum { grdDatum, grdKodOdp, grdKtg, grdNazev, grdMnoz, grdPartIco, grdPartIczIcp, grdPartNazev, grdPovoleno,
           grdPocet };

  protected:
    TfrmKontrolaPovOdpUOpravnenychBase(QWidget* pParent = nullptr);

    virtual QString GetKrajSidla(const QString& pIco);
    virtual bool JeHromadne() const = 0;
    virtual bool ZaraditSubjekt() = 0;
    virtual QString KlicSubjektu(int pRadek) const = 0;
    virtual QString KlicVysledku() const = 0;
    virtual bool MuzeTisknout() = 0;
    virtual void ZobrazSeznamSubjektu(bool pZobrazit);
    virtual void NastavPopisy() = 0;
    virtual QString SqlVysledku(TTypKontroly pTyp) = 0;
    virtual void NastavParametry();
    virtual bool SubjektHlavicky(TUdajeSubjektu& pUdaje) = 0;
    virtual bool EvidentRadku(TUdajeSubjektu& pUdaje) = 0;
    virtual bool PartnerRadku(TUdajeSubjektu& pUdaje) = 0;
    virtual bool OsobaBezPovoleni(const TUdajeSubjektu& pUdaje) const = 0;
    virtual QString OznaceniPartnera() const = 0;

    void showEvent(QShowEvent* pEvent) override;
    void ObnovHlavicku();
    // The print and export buttons of the bulk mode (drop-down menus) or of one subject.
    void NastavTlacitka(bool pHromadne);
    // The row of the subject list that is current (-1 when none).
    int AktualniSubjekt() const;

    TTypKontroly fvTypKontroly = konPrevzeti;
    qint64 fvIdSub = 0;
    QDate fvOd, fvDo;
    bool fvExportTyp = false;
    db::Database* fvDbDunsel = nullptr;
    db::Database* fvDbMain = nullptr;
    std::unique_ptr<db::Transaction> fvTransakce;
    TKontrolaPovoleniEvent fvKontrola;
    int fvPocetVysledku = 0;
    int fvPocetVyhodnoceni = 0;
    int fvPocetDotazu = 0;
    bool fvPlneni = false;
    QHash<QString, int> fvCacheRadku;
    QHash<QString, int> fvCacheKontrol;
    QList<int> fvStavyFiltru;  // the states setGrid shows, none: all

  private:
    // Loads the print templates of the window.
    void NactiSestavy();
    // The seven header rows of the exports: labels and the subject's values.
    QList<QPair<QString, QString>> HlavickaExportu(const TUdajeSubjektu& pUdaje) const;
    QString ObdobiText() const;
    // The rows of setGrid as they are shown (filtered) into a print table; with
    // pKlic the subject's key as the field EVID_ID_SUB.
    void RadkyDoTabulky(report::MemTable& pTabulka, const QString& pKlic);
    void RadkySubjektuDoTabulky(report::MemTable& pTabulka);
    // Previews a template with the print tables registered.
    void Nahled(report::Report& pReport, const QList<report::MemTable*>& pTabulky);
    QVariant RozhodnutiRadku();
    // The result rows of the subject pKlic into setGrid.
    void NaplnRadky(const QString& pKlic);
    bool MobilniSberna(const TUdajeSubjektu& pE, const TUdajeSubjektu& pP);
    void ZmenaSubjektu();
};
