// fIdL: "Ident. listy", the list window of the identification sheets of hazardous
// wastes and of the maker's templates: a grid of sheets, read-only detail pages of the
// current one with its hazardous properties and their pictograms, the filter, the
// user's marks, and the commands on sheets. One window per application (VytvorForm);
// the host shows it, the transport register creates it hidden to print a sheet.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

#include "fIdLU.h"
#include "uFormDesign.h"
#include "uILNOVlastnosti.h"
#include "uIdLOperace.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QWidget;
class TActionList;
class TADBGrid20;
class TfrmIdLF;

namespace db {
class DataSet;
}

class TfrmIdL : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmIdL(QWidget* pParent = nullptr);
    ~TfrmIdL() override;

    // Creates the application's window when there is none (bound to the environment's
    // database), then stores the subject, the folders and the reference date. It does
    // not show the window.
    static TfrmIdL* VytvorForm(qint64 pIdSub, const QString& pUzivTiskPath, const QString& pTiskPathTemp,
                               const QDate& pDate);
    static TfrmIdL* Instance();
    // Frees the application's window (hosts and tests).
    static void UvolniForm();
    // The reference date: it picks the catalogue edition of the waste names.
    static QDate gvIdLDateFrom;

    static bool p_IsFormAvailable();
    void p_RefreshData();
    void p_GetIdLCount();
    void p_AccessRegDesign();
    void NastavHelpMenu();

    // Settings of the current user and program.
    static bool Param_IlnoTiskBezNahledu();
    static bool Param_IlnoViceStitku();
    static bool Param_IlnoDatumDnes();
    static bool Param_IlnoDatumForm();
    static bool Param_IlnoPresSablonu();
    static bool Param_IlnoZobrazDetail();
    static bool Param_IlnoPridelSub();
    static bool Param_IlnoRazitka();
    static int Param_PrnZoom();
    static QString Param_UzivTiskPath();
    // The host of the maker's online guide (a setting of the installation).
    static QString NavodHost();

    // The category text of a sheet: the catalogue's category first when the two differ.
    static QString KategorieText(const db::DataSet& pData);

    QAction* Akce(const QString& pJmeno) const;  // nullptr for an unknown name
    bool Spust(const QString& pJmeno);           // runs an enabled action
    bool RezimSablon() const;
    db::DataSet* setIdL() const { return FSetIdL.get(); }
    TfrmIdLF* FiltrForm() const { return FFiltr; }

    qint64 FIdSub = 0;
    QString FUzivTiskPath;
    QString FTiskPathTemp;
    QDate FDatumVyhotoveni;
    bool FInfoODlouhychTextechBylo = false;
    QString fvSetIdLSelectSQL;
    QString fvSetIdLRefreshSQL;
    std::unique_ptr<TILNOVlastnosti> FIlnoVlastnosti;
    std::array<QLabel*, 16> FPoleImgHP{};  // 1..15
    TLovUpresneni FLovUpresneni;
    TValidaceOdpadu FValidaceOdpadu;
    std::function<void()> FOpenParamsIdL;
    std::function<void()> FShowHelp;
    QMenu* FHelpMenu = nullptr;
    std::function<void(TfrmIdL*)> OnFormClose;
    TFormParams FFormDesignParams;

    QMenuBar* mnuMain;
    QToolBar* tbMain;
    QWidget* pnlMain;
    QLabel* labFiltrovano;
    QPushButton* btnNavod;
    QCheckBox* boxRezimSablon;
    QLabel* pnlOznaceno;
    QLabel* labRecIdL;
    QPushButton* btnExit;
    QWidget* pnlInfo;
    TADBGrid20* grdIdL;
    QTabWidget* pc_IDListy;
    QPlainTextEdit* memKAP6_1;
    QLineEdit* edtSubPIcz;
    QMenu* miTisk;
    QMenu* miEditTisk;
    QMenu* miTiskOznacenych;
    QMenu* miHromadneOperace;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void p_Vytvor();
    void p_VytvorAkce();
    void p_VytvorMenu();
    QWidget* p_VytvorDetail();
    void p_PripravDataSet();
    void p_Otevri();
    void p_PoPosunu();
    void p_VlastnostiListu();
    void p_RezimZmenen();
    // The list as the sheet operations see it, with the current settings.
    TIdLSeznam& p_Seznam();
    void p_Filtr();
    void p_Navod();
    void p_UpravAParams();
    bool p_Zakaz(const QString& pPravo) const;

    std::unique_ptr<db::DataSet> FSetIdL;
    TIdLSeznam FSeznam;
    TfrmIdLF* FFiltr = nullptr;
    TActionList* actIdL = nullptr;
    QHash<QString, QAction*> FAkce;
    // The bound detail controls: a text box or a memo per column.
    QHash<QString, QWidget*> FDetail;
    bool m_filtrNastavilDotaz = false;
    bool m_zmenaRezimu = false;
};
