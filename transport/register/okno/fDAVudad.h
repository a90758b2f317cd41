// fDAVudad: the transport register window (caption "VUDAD"): the notification sheets
// ("VUREV") of one evident subject. The upper half lists the transport records or the
// templates, the lower half shows the wastes of the current transport with their
// loading places, its carriers and a read-only detail page. Every command is an action
// of the form's one action list; menus, tool bars, keys and double-clicks only run
// actions. The host creates the window, assigns frmDAVudad, sets the evident, the
// period and its callbacks and shows it docked; the window owns its data
// (uDAVudadRegistrData) and its deadline evaluator.
//
// The commands of the actions are units of their own that the window calls through
// handlers (NastavObsluhu); an action without a handler does nothing.
//
// Source files: fDAVudad.cpp (layout, life cycle, public interface, the register's
// hooks), fDAVudadAkce.cpp (the action catalogue, its placement, the enabling rules and
// the keys), fDAVudadZobrazeni.cpp (the display of the rows and the detail page).
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "uDANakladkaOdpUlozeni.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadRegistrData.h"
#include "uFormDesign.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QCheckBox;
class QComboBox;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class QFrame;
class QLineEdit;
class TActionList;
class TADBGrid20;
class TVudadTerminy;

class TfrmDAVudad : public QWidget {
  public:
    explicit TfrmDAVudad(QWidget* pParent = nullptr);
    ~TfrmDAVudad() override;

    // --- host callbacks (any may be unset)
    std::function<void()> OnFormClose;
    std::function<bool(qint64 pIdPreprava)> GenerujSkladovyPohyb;
    std::function<bool(qint64 pIdPreprava)> GotoSkladovyPohyb;
    std::function<bool(qint64 pIdPreprava)> PrehledSkladovyPohyb;
    std::function<void(qint64 pIdSubEvid)> TerminyEvidCallback;
    // The user-filter dialog: edits the fragment (pFiltrSql, "and ..." or empty) and its
    // parameters, and reopens the data set when pOpen.
    std::function<bool(QWidget* pOwner, db::DataSet* pSet, const QString& pDefaultSql,
                       bool pDefaultSqlExistWhere, QWidget* pComponent, QString& pFiltrSql,
                       QVariantMap& pFiltrParams, bool pOpen, const QString& pAppendix)>
        Filtr;
    std::function<void()> ParametryProgramu;
    std::function<void(qint64 pIdSub)> PrepocetSubjektu;
    std::function<void(const QString& pUrl)> SetWsUrl;
    std::function<void()> StaraPreprava;
    std::function<bool(qint64 pIdOdpevi)> PrejitNaOdpEvi;
    std::function<void()> MenuMerge;
    // The planned-outage check started at every showing (set by the outage unit).
    std::function<void()> SpustitKontroluOdstavek;
    // Handed to the loading-place and waste editor: the choice among the evident's
    // permitted wastes, the refinement look-up and the electrical-group look-up.
    TVyberZPovolenychOdpadu VyberZPovolenychOdpadu;
    TLovUpres LovUpres;
    TLovElektroskupiny LovElektroskupiny;

    // --- host properties
    QString PathPrn, UzivTiskPath, TiskPathTemp, IniFile;
    QList<int> Archivy;
    qint64 FMemoryIdPre = 0;
    bool FMemoryKontrolaShody = false;
    bool FMemoryUpozorneni = false;

    qint64 IdSubEvid() const { return FData->IdSubEvid; }
    void SetIdSubEvid(qint64 pId);
    QDate DatumOd() const { return FData->DatumOd; }
    QDate DatumDo() const { return FData->DatumDo; }
    void SetDatumOd(const QDate& pDatum) { FData->DatumOd = pDatum; }
    void SetDatumDo(const QDate& pDatum) { FData->DatumDo = pDatum; }
    const TVurevSql& VurevSql() const { return FData->VurevSql(); }
    TVudadRegistrData* Data() const { return FData.get(); }
    TVudadTerminy* Terminy() const { return FTerminy.get(); }
    const TFormParams& FormDesignParams() const { return FFormDesignParams; }
    db::DataSet* setHlavicka() const { return FData->setHlavicka(); }
    db::DataSet* setDopravci() const { return FData->setDopravci(); }

    // --- public operations
    static void RefreshAll();
    void Refresh();
    void RefreshData(const QDate& pDatumOd, const QDate& pDatumDo, qint64 pIdSub);
    bool Locate(qint64 pIdPre, bool pWarn);
    void OznacitPodleIdPre(const QList<qint64>* pIdPre);
    void AccessRegDesign() { NastavAkce(); }
    bool JeFiltrovano() const;
    TStavVUREVTyp AktualniStav() const { return FData->AktualniStav(); }
    void ResetPametiEditace();

    // The modes as the user switches them.
    bool RezimSablony() const;
    void NastavRezimSablony(bool pSablony);
    void NastavFiltrDatum(const QString& pKod);  // "Z" or "U"
    void NastavRezimOdpNakl(bool pMistaNakladky);

    // --- actions
    QAction* Akce(const QString& pJmeno) const;  // nullptr for an unknown name
    QStringList JmenaAkci() const;
    // The command of an action (replaces a former one). The window runs it only while
    // the action is enabled and gives the focus back to the grid afterwards.
    void NastavObsluhu(const QString& pAkce, std::function<void()> pObsluha);
    // Runs an action as its menu item would: nothing while it is disabled.
    bool Spust(const QString& pAkce);
    // The announce item of the SEPNO drop-down.
    QAction* pmOhlaseni() const { return FPmOhlaseni; }

    void NastavAkcePriStartu();
    void NastavAkce();
    void NastavAkceZaznamu();
    // Whether the announcing party of a transport qualifies for announcing (1: the
    // sender announces, 0: the recipient; other values never qualify).
    static bool OhlasovatelVyhovuje(const QVariant& pOhlasovatel, const QString& pOdesTypSub,
                                    const QString& pOdesIco, const QString& pPrijTypSub,
                                    const QString& pPrijIco);

    // The designation of a carrier's vehicle by the kind of transport.
    static QString OznaceniDopravy(const QVariant& pDruh, const QString& pTaz, const QString& pNaves,
                                   const QString& pPrives, const QString& pVagon, const QString& pVodLet);
    // The two characters of the warning column and the hint they give.
    static QString VystrahaText(bool pBliziSe, bool pVyprsel);
    static QString HintVystrahy(const QString& pVystraha);
    // Whether the sheet number is drawn bold: the evident (IČO as text) does not announce.
    static bool IcolTucne(const QString& pOhlasovatel, const QString& pOdesIco, const QString& pPrijIco,
                          const QString& pIcoEvidenta);
    // The evident's IČO in decimal without leading zeros, empty without an evident.
    QString IcoEvidenta() const { return FIcoEvidenta; }

    // --- widgets (named as the form names them)
    QFrame* pnlUrlProblem = nullptr;
    QLabel* lblUrlProblem = nullptr;
    QWidget* pnlMenu = nullptr;
    QMenuBar* mnuMain = nullptr;
    QToolBar* tbMain = nullptr;
    QLabel* labFiltr = nullptr;
    QToolButton* btnNavod = nullptr;
    QToolButton* btnExit = nullptr;
    QToolButton* btnRezimVUREV = nullptr;
    QToolButton* btnRezimSablony = nullptr;
    QLabel* lblFiltrDatum = nullptr;
    QComboBox* cmbFiltrDatum = nullptr;
    QToolButton* btnOdstavky = nullptr;
    QLabel* pnlFiltr = nullptr;
    QLabel* pnlOdstavka = nullptr;
    TADBGrid20* grdHlavicka = nullptr;
    QSplitter* splitMasterDetail = nullptr;
    QWidget* pnlMainBottom = nullptr;
    QTabWidget* pcDetail = nullptr;
    QWidget* tsOdpady = nullptr;
    QWidget* tsDopravci = nullptr;
    QWidget* tsDetail = nullptr;
    QToolButton* btnRezimOdpNakl = nullptr;
    QToolButton* btnRezimOdpady = nullptr;
    QStackedWidget* pcOdpPrepinac = nullptr;
    QWidget* tsOdpZvlast = nullptr;
    QWidget* tsOdpVse = nullptr;
    QSplitter* splitOdpady = nullptr;
    QWidget* pnlOdpady = nullptr;
    TADBGrid20* grdNakladka = nullptr;
    TADBGrid20* grdOdpady = nullptr;
    TADBGrid20* grdOdpNakl = nullptr;
    TADBGrid20* grdDopravci = nullptr;
    QToolBar* tbNakladka = nullptr;
    QToolBar* tbOdpady = nullptr;
    QToolBar* tbOdpNakl = nullptr;
    QToolBar* tbDopravci = nullptr;
    QLabel* lblDopravci = nullptr;  // lblRZ
    QWidget* pnlOdpScroll = nullptr;
    QWidget* pnlDopravaScroll = nullptr;
    QWidget* pnlNahrada = nullptr;
    QWidget* pnlStorno = nullptr;
    QLabel* lblDuvodZruseni = nullptr;
    QToolButton* btnDuvodZruseni = nullptr;
    QToolButton* btnDuvodStorna = nullptr;
    QToolButton* btnDuvodNahrady = nullptr;
    QLineEdit* edtPodlimitni = nullptr;
    QCheckBox* chbKyvadlo = nullptr;  // "Kyvadlová přeprava", disabled, on cKyvadlo
    // The below-limit field: computed for a road carrier of piece goods while the
    // detail page shows, emptied for another carrier, kept on other pages.
    void ZobrazPodlimitni();
    // The read-only field of the detail page showing a field ("setHlavicka.ELP_ICOL").
    QLineEdit* PoleDetailu(const QString& pSetAPole) const { return FDetail.value(pSetAPole); }
    QLabel* lblOdpadyPocet = nullptr;
    QLabel* lblDopravciPocet = nullptr;
    TActionList* alMain = nullptr;

    // The planned-outage banner's text (shown when not empty).
    void ZobrazOdstavku(const QString& pText);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

  private:
    void vytvorRozvrzeni();
    void vytvorMrizky();
    void vytvorAkce();
    void rozmistiAkce();
    void navazDataSety();
    void pripravPole();
    void prepniRezim();
    void aktualizujIndikatory();
    void aktualizujDopravce();
    void obnovDetail();
    void vytvorDetail();
    TADBGrid20* aktivniMrizka() const;
    bool klavesa(TADBGrid20* pGrid, int pKey, Qt::KeyboardModifiers pMod);
    void vratFokus();
    void spustAkci(QAction* pAkce);
    void zobraz(const QString& pAkce, bool pVisible, bool pEnabled);
    void enable(const QString& pAkce, bool pEnabled);

    std::unique_ptr<TVudadRegistrData> FData;
    std::unique_ptr<TVudadTerminy> FTerminy;
    QHash<QString, QAction*> FAkce;
    QHash<QString, QLineEdit*> FDetail;
    QHash<QString, std::function<void()>> FObsluhy;
    QAction* FPmOhlaseni = nullptr;
    QString FFiltrSql;
    QString FIcoEvidenta;
    bool FPrvniZobrazeni = true;
    TFormParams FFormDesignParams;
    bool FAltSamotny = false;
    QPointer<TADBGrid20> FPosledniMrizka;
    int FListenerDopravci = -1;
    int FListenerHlavicka = -1;
};

// The one register instance, assigned by the host.
extern QPointer<TfrmDAVudad> frmDAVudad;

// Fills the hooks of the transport services that the register answers
// (gVudadRegistr): the window's data sets, grids, marks, memory and refresh, and the
// deadline services. Called once by the host before it opens the register.
void VudadRegistrInstall();
