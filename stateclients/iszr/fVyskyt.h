// fVyskyt: where a subject is used as somebody else's partner in the records of the
// programs that share the database, within a period: a tree of record sections with the
// number of rows found, the rows of the selected section in a grid, exports, the hand-back
// of a row's subject and the caller's bulk operation. The sections themselves (queries,
// columns, calculated columns) are the catalogue of fVyskytSekce.cpp; TOdberSkup gives the
// product groups of the take-back records.
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ADBGrid20.h"
#include "Db.h"

class QAction;
class QCheckBox;
class QImage;
class QKeyEvent;
class QMenu;
class QPainter;
class QComboBox;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TRodivReport;

namespace report {
class Band;
class Object;
class Report;
}  // namespace report

// The data of one tree node.
struct TZaznam {
    int _Image = 0;
    QString _Tab;
    QString _Name;    // the caption without the count
    QString _Select;
    QString _Sloupce;
    QString _Parent;  // the program code bound to pKodProg
    QString _Temp;    // the facility table of a facility node
    db::DataSet* _DataSet = nullptr;  // none for a group node
    int _Sekce = -1;  // the section of the catalogue, -1 for a group
};

struct TPrejitNaSubjekt {
    bool Prejit = false;
    qint64 IdSub = 0;
    QString Evidence;
};

class TfrmVyskyt;
using THromGenEvent = std::function<void(TfrmVyskyt* Sender, qint64 pSubId, db::DataSet* pSetVyskyt,
                                         qint16 gvOdpRok, bool& pRefresh)>;
using TGridDblClickEvent = std::function<void(TADBGrid20* Sender)>;
using TPrejitNaSubjektEvent = std::function<void(qint64 pIdSub, const QString& pEvidence)>;

// The short state text of a hazardous-waste transport record (state, template, the "no
// SEPNO" flag, the synchronisation flag, the special flag). The transport records install
// it; without it the stored state number is shown.
using TVyskytStavPrepravy = std::function<QString(const QVariant& pStav, const QVariant& pSablona,
                                                  const QVariant& pSepnoNe, const QVariant& pKSynchronizaci,
                                                  const QVariant& pSpec)>;
void SetVyskytStavPrepravy(TVyskytStavPrepravy pHandler);
QString VyskytStavPrepravy(const QVariant& pStav, const QVariant& pSablona, const QVariant& pSepnoNe,
                           const QVariant& pKSynchronizaci, const QVariant& pSpec);

// The product groups of the take-back records by year.
class TOdberSkup {
  public:
    TOdberSkup() = delete;
    static QStringList VratPoleSkupin(int pRok);
    static QString SkupinaPodleZnaku(const QString& pZnak, int pRok);
    static void FillComboSkupinami(int pRok, QComboBox* pCombo);
    static bool ZnakVybraneSkupiny(QComboBox* pCombo, QString& pZnak);
    static void NastavSkupinuVCombuPodleZnaku(QComboBox* pCombo, const QString& pZnak);
};

// The code tables of the calculated columns of the take-back sections.
namespace VyskytKody {
QString PuvodVyrobku(const QString& pKod);  // "OBEC", "PRUM", "OBCH"
QString NakladaniVyrobku(const QString& pKod);  // "OPAK", "MATE", "ENER", "ODST", "SPAL"
QString PuvodElektro(const QVariant& pCislo);
QString PohybElektro(const QVariant& pCislo);
QString NakladaniElektro(const QVariant& pCislo);
// The count statement of a section's statement: the select list (DISTINCT included) is
// replaced by "select count(*) ", from the second "from" when the text after the first
// "from" and its following character holds another one.
QString PocetSql(const QString& pSql);
}  // namespace VyskytKody

class TfrmVyskyt : public QDialog {
    Q_OBJECT
  public:
    TfrmVyskyt(QWidget* AOwner, qint64 pID, const QDate& pObdobiOd, const QDate& pObdobiDo, db::Query* pQry,
               db::Database* pDbRes, const QString& pIcoReg, THromGenEvent pHromGenEvent);
    ~TfrmVyskyt() override;

    // The section catalogue in tree order (fVyskytSekce.cpp).
    struct TSloupec {
        const char* Field;
        const char* Title;  // null: the field's name
        int Width;          // characters, 0: not set
        bool Centred;
        const char* Format;  // display format or null
        bool Hidden;
    };
    struct TSekce {
        const char* Group;     // top-level group
        const char* Subgroup;  // null or the facility subgroup
        const char* Caption;
        const char* DataSet;
        const char* KodProg;
        const char* Tabulka;  // facility table
        QString Sql;
        std::vector<TSloupec> Sloupce;
        std::vector<std::pair<const char*, int>> Vypocty;  // calculated text fields and their sizes
        const char* Pas = nullptr;  // the detail band of the template "SubVyskyt" that prints it
    };
    static const std::vector<TSekce>& Katalog();

    qint64 fvIdSub;
    int fvOdpRok;
    QString fvParent, fvFirma, fvAdresa, fvTempZarizeni, fvIcoReg, fvUserLogin;
    bool fvZobraz = false;
    db::Query* fvQry;
    db::Database* fvDbRes;
    db::DataSet* fvOldDataSet = nullptr;
    THromGenEvent fvHromGenEvent;
    TGridDblClickEvent fvGridDblClickEvent;
    TPrejitNaSubjektEvent fvPrejitNaSubjektEvent;
    TPrejitNaSubjekt fvPrejitNaSubjekt;
    QDate fvObdobiOd, fvObdobiDo;

    QTreeWidget* treeTab;
    QSplitter* Splitter1;
    TADBGrid20* grd;
    QToolBar* tlbVyskyt;
    QAction *aPrint, *aPrintSumarizace, *aPrejitNaSubjekt, *aGenHrom, *aExportExcel, *aExportCalc, *aKonec;
    QCheckBox *chkSloucitKodyOdpadu, *chkSumarizovat;
    QToolButton* btnTisk;  // "Tisk", with the summary in its menu on the waste section
    QMenu* mnuTisk;
    std::unique_ptr<db::DataSet> setVyskyt;
    std::map<QString, std::unique_ptr<db::DataSet>> fvDataSets;
    // The report job and the band chosen to print.
    std::unique_ptr<TRodivReport> repVyskyt;
    QString fvTiskDetail;

    // The node data of a tree item (null for none).
    static TZaznam* Zaznam(QTreeWidgetItem* pItem);
    QTreeWidgetItem* NodeByCaption(const QString& pCaption) const;
    // Builds the tree with the counts.
    void BuildTree();
    void treeTabChange(QTreeWidgetItem* pItem);
    void aPrejitNaSubjektExecute();
    void aGenHromExecute();
    void aExportExecute(bool pCalc);
    void grdDblClick();
    void chkSloucitKodyOdpaduClick();

    // Printing (fVyskytTisk.cpp): "Tisk" previews the shown section through the template
    // "SubVyskyt" of the program; the summary variant prints the waste section once
    // summed by the establishment identifier.
    void aPrintExecute();
    void aPrintSumarizaceExecute();
    // The report asks: its master section (the band to print is chosen, then the summary
    // box is cleared), every detail band (only the chosen one prints), the pictures
    // "FAZE" and "TYP" of the current row (none for a negative index).
    void repVyskytTiskOddilu(report::Band* pOddil, bool& pTisk);
    void detTiskOddilu(report::Band* pBand, bool& pTisk);
    void repVyskytNactiObraz(const QString& pNazev, QImage& pObraz);
    // The band of the selected section by the two check boxes; empty on a group node.
    QString VybranyPas() const;

    // Cell painting: the phase and movement-type icons of the warehouse sections, the text
    // colours of the invoices.
    void grdDrawColumnCell(QPainter& pCanvas, const QRect& pRect, TAColumn* pColumn, TGridDrawState pState,
                           bool& pProvedDefault);
    void grdDrawChangeColor(TAColumn* pColumn, TGridDrawState pState, TCellColors& pColors);
    // Ctrl+Alt+Shift+C: the visible fields of the shown data set with their display widths.
    bool grdKeyDown(QKeyEvent* pKey);
    QString SeznamPoli() const;
    // The display width (characters) of a field of a section.
    static int SirkaPole(const TSekce& pSekce, const db::DataSetField& pField);
    // The statement of a section as it runs for the node (facility table replaced).
    QString SqlSekce(const TZaznam& pZaznam) const;
    // Binds the parameters of the window to whichever the statement holds.
    void BindParams(db::DataSet& pSet) const;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void done(int pResult) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void vytvorDataSety();
    void nastavSloupce(const TSekce& pSekce, db::DataSet& pSet);
    void vypocty(db::DataSet& pSet, const TSekce& pSekce);
    int pocet(const TZaznam& pZaznam);
    void ulozSirku();
    void vytvorTisk();
    void nastavTlacitkoTisku(bool pOdpady);
    // The section shown in the grid, null on a group node.
    const TSekce* zobrazenaSekce() const;
    void tiskPrvek(report::Object* pObject);
    void nastavTisk(report::Report& pReport);
    struct TSoucet {
        double P = 0, M = 0;
        bool Nulovat = false;
    };
    TSoucet m_sumaKod, m_sumaIcz, m_sumaCelkem;
    bool m_pasVybran = false;
    std::vector<std::unique_ptr<TZaznam>> m_zaznamy;
    bool m_shown = false;
};

// Shows where the subject occurs in the period; a choice of a row's subject goes to the
// go-to handler after the window is closed.
void VyskytSubjektu(qint64 pID, const QDate& pObdobiOd, const QDate& pObdobiDo, db::Query* pQry, db::Database* pDbRes,
                    const QString& pIcoReg, THromGenEvent pHromGenEvent, TGridDblClickEvent pGridDblClickEvent,
                    TPrejitNaSubjektEvent pPrejitNaSubjektEvent);
