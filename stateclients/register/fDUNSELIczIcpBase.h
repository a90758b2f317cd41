// fDUNSELIczIcpBase: the common pick window over the register database DUNSEL.
//
// The kinds (establishments by IČP in fDUNSELIcp, facilities, stores and traders in
// fDUNSELIcz, fDUNSELIcs, fDUNSELIcob) list the register's records of one operator
// (IČO) or of one identifier, show details of the current row and hand the chosen
// row's address back in a TDUNSELAdresa. Every kind is opened through its class's
// OpenForm:
//
//     TDUNSELAdresa vyber;
//     vyber.ICZ_ICOB_ICS = "CZA00001";
//     if (TfrmDUNSELIcz::OpenForm("1234", 2024, dunselDb, mainDb, vyber, oDefault, "", ""))
//         use(vyber.Ulice, vyber.Obec);
//
// The window works on a connection of its own with the register's parameters; it is
// modal and freed before OpenForm returns.
#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "ADialog.h"
#include "uFormDesign.h"

class QLabel;
class QPushButton;
class QSplitter;
class QWidget;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
class Transaction;
}  // namespace db

// The selection handed in and out.
struct TDUNSELAdresa {
    qint64 ID_SUB = -1;    // subject in the main database (-1: none)
    QString ICO;           // operator
    QString ICZ_ICOB_ICS;  // facility, trader or store identifier
    QString ICP;           // establishment identifier
    QString Ulice;
    QString Obec;
    QString PSC;
    QString ZUJ;
    QString _FirKod;  // the caller's codes, carried in and not used by the window
    QString _FirPro;
    QString _FirZuj;
    void Clear();
};

enum TDunselIczOtevreni {
    oDefault = 0,                 // pick
    oDetailZarizeni = 1,          // detail of one facility
    oKontrolaPovoleneOdpady = 2,  // detail for the check of permitted wastes
    oProvozovatelBezICZ = 3,      // all facilities of an operator without IČZ in the main database
    oDetailProvozovny = 4         // detail of an establishment
};

// The operator's name by the main database and the IČO.
using TGetNazevEvent = std::function<QString(db::Database* pDbMain, const QVariant& pIco)>;

class TfrmDUNSELIczIcpBase : public TADialog {
    Q_OBJECT
  public:
    ~TfrmDUNSELIczIcpBase() override;

    // Components.
    QLabel* pnlTitle;
    QLabel* pnlIco;
    QWidget* pnlToolTop;
    QLabel* lblPocetZaznamu;
    TADBGrid20* grdMaster;
    QSplitter* splitter;
    QWidget* pnlBottom;
    QWidget* pnlButtons;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    std::unique_ptr<db::Database> pDB;  // the window's own register connection
    std::unique_ptr<db::Transaction> pTr;
    std::unique_ptr<db::DataSet> pSetMaster;

    // Window state.
    TDunselIczOtevreni Otevreni() const { return fvOtevreni; }
    QString PresetId() const { return fvPresetId; }
    QString PresetIcp() const { return fvPresetIcp; }
    QString Ico() const { return fvIco; }
    quint16 Rok() const { return fvRok; }
    qint64 IdSub() const { return fvIdSub; }
    QString Kraj() const { return fvKraj; }
    bool FiltrIco() const { return fvFiltrIco; }
    const TDUNSELAdresa& Vyber() const { return fvVyber; }
    bool DetailniRezim() const { return fvOtevreni == oDetailZarizeni || fvOtevreni == oKontrolaPovoleneOdpady; }

    // Close, set the kind's statement, set ICO and ICZ where it has them, open, refresh
    // the header.
    virtual void OtevriMaster();
    // The header text "Provozovatel: ... (IČO: ...)" with the kind's identifier.
    void ObnovHlavicku();
    // The operator's name of the window's IČO (empty without a name function).
    QString NazevProvozovatele() const;

    // Shows the window modally. Tests answer it through OnExecModal (the show-time
    // set-up runs first); without a display and without the handler the window is not
    // shown and the answer is Cancel.
    int exec() override;
    static std::function<int(TfrmDUNSELIczIcpBase& pWindow)> OnExecModal;

  protected:
    TfrmDUNSELIczIcpBase(QWidget* pParent = nullptr);
    // The master grid's columns (field, title) in order.
    void NastavSloupce(const QList<QPair<QString, QString>>& pSloupce);
    // Shows or hides a master column (a layout of the window, not the user's choice).
    void SloupecViditelny(const QString& pField, bool pVisible);
    // Applies the master fields' captions after an open.
    virtual void PopisyPoli();

    using TVytvorFormular = std::function<TfrmDUNSELIczIcpBase*()>;
    // The common opening of every kind (pVytvor makes the kind's window).
    static bool OpenFormZ(const TVytvorFormular& pVytvor, const QString& pIco, quint16 pRok, db::Database* pDbDunsel,
                          db::Database* pDbMain, TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni,
                          const QString& pNazev, const QString& pKraj);

    virtual QString GetMasterSql() = 0;
    virtual void PrevezmiVyber() = 0;
    // "IČZ zařízení: %s" and the like for the header; empty: nothing appended.
    virtual QString HlavickaIdentifikatoru() const { return QString(); }
    // The kind's not-found warning of a detail mode (pVerze the register version).
    virtual QString NenalezenoText(const QString& pNazev, const QString& pVerze) const;
    // After the master opened: the record count; kinds open their details.
    virtual void PoOtevreniMasteru();
    // The show-time set-up (sizes of the detail modes; kinds position and lay out).
    void Zobrazeni() override;

    void keyPressEvent(QKeyEvent* pEvent) override;
    void done(int pResult) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

    TDunselIczOtevreni fvOtevreni = oDefault;
    QString fvPresetId;
    QString fvPresetIcp;
    qint64 fvIdSub = -1;
    QString fvFirKod, fvFirPro, fvFirZuj;
    QString fvKraj;
    QString fvIco;
    quint16 fvRok = 0;
    db::Database* fvDbMain = nullptr;
    TGetNazevEvent fvGetNazev;
    bool fvFiltrIco = true;
    TDUNSELAdresa fvVyber;
    // The user's layout of the window (without grid columns).
    TFormParams fvFormDesign;

  private:
    // The key suffix of the stored layout: "Detail" (mode 1), "KonPovOdp" (mode 2), none.
    QString PriponaRozvrzeni() const;
    bool fvRozvrzeniNacteno = false;
};
