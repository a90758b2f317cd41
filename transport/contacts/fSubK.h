// fSubK: the list of contact persons of subjects ("Seznam kontaktů"): one subject's
// contacts or all of them, edited in fSubKU and picked by the sheet forms; and the
// copying of the reporter contact of the subject parameters into the contacts.
#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "uKontakty.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;
class TADBGrid;

namespace db {
class Database;
class DataSet;
}  // namespace db

// Lets the user choose a subject: receives the key to change, true when one was chosen.
using TGetLovSubEvent = std::function<bool(qint64& pIdSub)>;
// Prints a report template over the list's data (data, template name, design flag).
using TRodivPrintEvent = std::function<void(db::DataSet* pData, const QString& pSablona, bool pNavrh)>;
// Opens help for a help context.
using THelpShowEvent = std::function<void(int pHelpContext)>;

// The reporter contact of a subject as its subject parameters keep it (section
// "Tisk 20" of the running program, "OLM" when the environment has no program code).
class THlaseniVyplnilParams {
  public:
    explicit THlaseniVyplnilParams(qint64 pIdSub);
    const QString& Jmeno() const { return FJmeno; }
    const QString& Prijmeni() const { return FPrijmeni; }
    const QString& Predvolba() const { return FPredvolba; }
    const QString& Telefon() const { return FTelefon; }
    const QString& Fax() const { return FFax; }
    const QString& Mail() const { return FMail; }

  private:
    QString FJmeno, FPrijmeni, FPredvolba, FTelefon, FFax, FMail;
};

class TfrmSubK : public QDialog {
    Q_OBJECT
  public:
    TfrmSubK(QWidget* pOwner, db::Database* pDb);
    ~TfrmSubK() override;

    // Opens the list for a choice: pIdSub positive shows that subject's contacts,
    // otherwise all contacts with pGvIdSub as the remembered subject. True with
    // pKontakt filled when the user confirmed a contact.
    static bool LovSubKontakt(db::Database* pDb, qint64 pIdSub, qint64 pGvIdSub, TKontaktniOsoba& pKontakt,
                              const TGetLovSubEvent& pGetLovSubEvent = {},
                              const TRodivPrintEvent& pRodivPrintEvent = {},
                              const THelpShowEvent& pHelpShowEvent = {});

    // Copies the reporter contact of the subject into SUB_KON; true when a row was
    // added (false when there is nothing to copy or the same person is already a
    // contact of any subject).
    static bool p_KopieKontaktuSubjektu(qint64 pIdSub);
    static bool p_KopieKontaktuSubjektu(qint64 pIdSub, const QString& pJmeno, const QString& pPrijmeni,
                                        const QString& pPredvolba, const QString& pTelefon, const QString& pFax,
                                        const QString& pMail);

    // Tests answer the modal list here.
    static std::function<int(TfrmSubK& pOkno)> OnExecModal;
    int exec() override;

    // The view: all contacts (checked) or the contacts of fvIdSub.
    void chkFiltrClick();
    void p_Obnov();
    qint64 AktualniKontakt() const;

    db::DataSet* setSubK() const { return m_set.get(); }
    qint64 fvIdSub = 0;  // the current subject, 0 when none
    TGetLovSubEvent FGetLovSubEvent;
    TRodivPrintEvent FRodivPrintEvent;
    THelpShowEvent FHelpShowEvent;

    QToolBar* barTop;
    QWidget* pnlSub;
    QLabel* labSub1;
    QLabel* labSub2;
    TADBGrid* grdSubK;
    QWidget* pnlDetail;
    QLineEdit* edtNazev;
    QLineEdit* edtIco;
    QLineEdit* edtProvoz;
    QLineEdit* edtObec;
    QCheckBox* chkFiltr;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    QAction* aIns;
    QAction* aUpd;
    QAction* aDel;
    QAction* aRefr;
    QAction* aFind;
    QAction* aSub;
    QAction* aTisk;
    QAction* aExpXls;
    QAction* aKopieKontaktuHrom;
    QAction* aEsc;
    QAction* aOk;

  protected:
    void done(int pResult) override;

  private:
    void p_Otevri(qint64 pNaKontakt);
    void p_PanelSubjektu();
    void p_Detail();
    void p_Pridej();
    void p_Zmen();
    void p_Smaz();
    void p_VyberSubjektu();
    void p_Tisk();
    void p_Export();
    void p_KopieHromadna();
    bool p_Edituj(bool pNovy);
    void p_Povoleni();

    db::Database* FDb = nullptr;
    bool m_vse = false;  // the all-contacts view is open
    std::unique_ptr<db::DataSet> m_set;
};
