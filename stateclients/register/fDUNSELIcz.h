// fDUNSELIcz: the facilities (IČZ) of the register of waste facilities in the register
// database: the operator records of one IČO or of one facility, with the activities,
// the permitted wastes valid in the window's year and the operating history of the
// current row, the link to the public register page, the refresh of the subject's
// permitted wastes from the register and the launch of the check of permitted wastes.
// The stores (fDUNSELIcs) and traders (fDUNSELIcob) are its kinds.
#pragma once

#include <QDate>

#include "fDUNSELIczIcpBase.h"

class QAction;
class QCheckBox;
class QTabWidget;
class QToolBar;

// The direction of the check of permitted wastes at authorised persons.
enum TTypKontroly { konPrevzeti = 0, konPredani = 1 };

class TfrmDUNSELIcz : public TfrmDUNSELIczIcpBase {
    Q_OBJECT
  public:
    static bool OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                         TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                         const QString& pKraj);
    static TfrmDUNSELIczIcpBase* VytvorFormular();
    // Fills ICO, Ulice, Obec, PSC, ZUJ of the facility, store or trader
    // pSubjekt.ICZ_ICOB_ICS (of the operator pSubjekt.ICO when given); true when exactly
    // one record matches.
    static bool GetSubjekt(db::Database* pDbDunsel, TDUNSELAdresa& pSubjekt);

    // The host of the public pages of the state's register of waste facilities (scheme
    // and host; the paths are fixed). The program may change it.
    static QString ZuzuAdresa;
    // The check of permitted wastes (check type, main database, register connection,
    // subject, period, export flag); the program installs the check window here.
    using TKontrolaHandler = std::function<void(TTypKontroly, db::Database*, db::Database*, qint64, const QDate&,
                                                const QDate&, bool)>;
    static TKontrolaHandler KontrolaHandler;

    ~TfrmDUNSELIcz() override;

    QLabel* pnlInfo;
    QCheckBox* boxHistorie;
    QPushButton* btnZuzuZar;
    QPushButton* btnPovolOdp;
    QTabWidget* pcDetail;
    QWidget* tsCinnost;
    QWidget* tsOdp;
    QWidget* tsHist;
    QToolBar* tbOdpady;
    QAction* bntKontrolaPredani;
    QAction* btnKontrolaPrevzeti;
    TADBGrid20* grdCinnost;
    TADBGrid20* grdOdp;
    TADBGrid20* grdHist;
    std::unique_ptr<db::DataSet> pSetCinnost;
    std::unique_ptr<db::DataSet> pSetOdp;
    std::unique_ptr<db::DataSet> pSetHist;

    virtual QString TypZarizeniKod() const { return QStringLiteral("Z"); }
    virtual QString NazevIdentifikatoru() const { return QStringLiteral("IČZ"); }
    virtual void KontrolaPredani();
    virtual void KontrolaPrevzeti();
    // The public register page of the current row; empty without a current row.
    virtual QString OdkazZuzu() const;
    // The column layout of the master: by the IČO filter.
    void RozlozeniSloupcu();
    // The refresh of the subject's permitted wastes from the register (never raises).
    void AktualizujPovoleneOdpady();

  protected:
    TfrmDUNSELIcz();
    // The information text with the kind's name of the register at its start.
    static QString InfoText(const QString& pDatabaze);
    QString GetMasterSql() override;
    void PrevezmiVyber() override;
    QString HlavickaIdentifikatoru() const override;
    void PoOtevreniMasteru() override;
    void PopisyPoli() override;
    void Zobrazeni() override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // The page shown first.
    virtual QWidget* VychoziStranka() const;

  private:
    void zmenaStranky();
    void zmenaHistorie();
    void kontrola(TTypKontroly pTyp);
};
