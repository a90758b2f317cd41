// fIdLU: "Identifikační list nebezpečného odpadu", the modal editor of one sheet. It
// edits the current record of the sheet list's data set, which the list puts into
// insert or edit state before it shows the editor and refreshes afterwards: the form
// reads the sheet into its controls, and on OK writes them into the record and posts
// it; Storno cancels the record. The group "3. ADR" and the property grid of chapter 6
// live in fIdLUAdr.cpp.
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

#include "uILNOVlastnosti.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TADateEdit;

namespace db {
class DataSet;
class Query;
}  // namespace db

// The refinement look-up of the list: refinement, code and category in and out.
using TLovUpresneni =
    std::function<bool(QString& pUpres, QString& pKodOdp, QString& pKtg, bool pFiltr, bool pReadOnly)>;
// The waste check of the list (new sheets only): the code box and the date.
using TValidaceOdpadu = std::function<bool(QLineEdit* pKodOdp, const QDate& pDatum)>;

class TfrmIdLU : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIdLU(db::DataSet* pDataSet, QWidget* pParent = nullptr);
    ~TfrmIdLU() override;

    // A new sheet is pre-filled from a template of that waste code when the form opens.
    void Predvyplnit(const QString& pKod, const QString& pKtg);

    // Tests answer the modal form here.
    static std::function<int(TfrmIdLU& pOkno)> OnExecModal;
    int exec() override;

    // Inputs of the opener.
    bool fvSabl = false;
    TLovUpresneni FLovUpresneni;
    TValidaceOdpadu FValidaceOdpadu;
    QDate fvDateFrom;
    bool FPresSablonu = false;    // the list creates sheets through templates
    bool FPridelSub = false;      // the list assigns sheets to subjects
    std::function<void()> FHelp;  // the list's help

    // State.
    bool fvModi = false;
    QString FPrevUN;
    bool FUnCisloReload = false;
    bool FPredvyplnit = false;
    QString FPredKod;
    QString FPredKtg;
    // The sheet's keys the form writes on saving (0 or less: none; ADR -1: not found).
    qint64 FIdSubP = 0;
    qint64 FIdKonP = 0;
    qint64 FIdKonJ = 0;
    qint64 FIdSubV = 0;
    qint64 FIdAdr = 0;

    // Header.
    QLineEdit* edtKodOdp;
    QToolButton* btnKtl;
    QLineEdit* edtKtg;
    QLineEdit* edtOdp;
    QComboBox* cmbUpres;
    QToolButton* btnUpr;
    QTabWidget* pgcHlavni;
    // Basic data.
    QLineEdit* edtPopis;
    QLabel* pnlKemlKod;
    QComboBox* boxUNcislo;
    QToolButton* btnUNCislo;
    QToolButton* btnDelUn;
    QToolButton* btnViceCisel;
    QPlainTextEdit* memOficNazev;
    QLabel* imgBezpZnNahled;
    QComboBox* boxZnacka;
    QLineEdit* edtTrida;
    QLineEdit* edtCislice;
    QLineEdit* edtKlasifikace;
    QLineEdit* edtLQ;
    QLineEdit* edtAdr;
    QLineEdit* edtSubPIco;
    QLineEdit* edtSubPNazev;
    QLineEdit* edtSubPIcz;
    QLineEdit* edtSubPUlice;
    QLineEdit* edtSubPObec;
    QLineEdit* edtSubPPSC;
    QToolButton* btnSubP;
    QToolButton* btnSubDelP;
    QLineEdit* edtOpravnenaP;
    QLineEdit* edtOpravnenaPTel;
    QLineEdit* edtOpravnenaPEmail;
    QToolButton* btnKonP;
    QToolButton* btnOprOsobaDelP;
    QLineEdit* edtOpravnenaJ;
    QLineEdit* edtOpravnenaJTel;
    QLineEdit* edtOpravnenaJEmail;
    QToolButton* btnKonJ;
    QToolButton* btnDelKonJ;
    TADateEdit* dtDatumVyhotoveni;
    QLineEdit* edtDoplUdaje;
    QGroupBox* grpPridelSub;
    QLineEdit* edtSubVNazev;
    QLineEdit* edtSubVIczIcp;
    QLineEdit* edtSubVIco;
    QLineEdit* edtSubVZuj;
    QToolButton* btnSubVVyber;
    QToolButton* btnSubVDel;
    // Properties of the waste.
    QTabWidget* pgc5;
    QPlainTextEdit* memKAP5_1A;
    QPlainTextEdit* memKAP5_1B;
    QPlainTextEdit* memKAP5_2;
    QPlainTextEdit* memKAP5_3;
    QPlainTextEdit* memKAP5_4;
    QPlainTextEdit* memTEXT1;
    QToolButton* btnPredvypln51;
    std::array<QCheckBox*, 16> boxHP{};
    std::array<QLabel*, 16> lblHP{};
    std::array<QFrame*, 16> shHP{};
    std::array<QLabel*, 16> imgHP{};  // none for 4 and 15
    QComboBox* cmbHP4;
    QComboBox* cmbHP15;
    QTabWidget* pgc6;
    QPlainTextEdit* memKAP6_2;
    QPlainTextEdit* memKAP6_3;
    QPlainTextEdit* memTEXT2;
    QToolButton* ASpeedButton1;
    // Safety measures.
    QTabWidget* pgc7;
    QPlainTextEdit* memKAP7_1A;
    QPlainTextEdit* memKAP7_1B;
    QPlainTextEdit* memTEXT3;
    QToolButton* ASpeedButton2;
    QLineEdit* edtOCHR1;
    QLineEdit* edtOCHR2;
    QLineEdit* edtOCHR3;
    QLineEdit* edtOCHR4;
    QPlainTextEdit* memTEXT5;
    QPlainTextEdit* memTEXT6;
    QPlainTextEdit* memTEXT7;
    QPlainTextEdit* memTEXT4;
    QPlainTextEdit* memTEXT8;
    QPlainTextEdit* memOstUd;
    // Bottom.
    QPushButton* btnHelp;
    QPushButton* btnOk;
    QPushButton* btnStorno;

    // The property text of the grid, and the grid from a property text.
    QString p_SymbolZMrizky() const;
    void p_SymbolDoMrizky(const QString& pSymbol);
    // Saving: false (after the message) when the form stays open.
    bool p_Uloz();
    // The template of the code (and UN number when given) loaded into the form.
    bool p_NactiSablonu(const QString& pKod, const QString& pUnCislo);

  public slots:
    void done(int pResult) override;

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    void p_Vytvor();
    QWidget* p_StranaZaklad();
    QWidget* p_StranaVlastnosti();
    QWidget* p_StranaOpatreni();
    QWidget* p_MrizkaVlastnosti();
    bool p_Otevri();
    void p_Nacti(qint64 pIdL);
    void p_KodZmenen();
    void p_Katalog();
    void p_KategorieZKatalogu(const QString& pKtg);
    void p_Upresneni();
    void p_SubjektP(qint64 pId);
    void p_SubjektV(qint64 pId);
    void p_KontaktP(qint64 pId);
    void p_KontaktJ(qint64 pId);
    void p_Predvypln(QPlainTextEdit* pMemo, const QString& pText);
    QString p_Text(const char* pPole) const;
    qint64 p_Id(const char* pPole) const;
    void p_Nastav(const char* pPole, const QVariant& pHodnota);
    bool p_Edituje() const;

    // The ADR group.
    void p_AdrVymaz();
    void p_AdrZobraz();
    void p_UnSeznam(const QString& pKod);
    void p_AdrNovyKod();
    void p_UnNacti(const QString& pUnCislo, qint64 pIdAdr);
    void p_UnZmena();
    void p_UnLov();
    void p_UnVice();
    void p_UnSmaz();
    void p_ZnackaZmena();
    // The property grid.
    void p_MrizkaNaplnit();
    void p_MrizkaBarvy();

    db::DataSet* FDataSet;
    std::unique_ptr<TILNOVlastnosti> FIlnoVlastnosti;
    bool m_zobrazen = false;
    bool m_nacita = false;  // loading: no change reactions
    bool m_unReakce = true;
};
