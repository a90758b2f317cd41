// fXmlHlavicka2012: the header dialog of an annual report in the data standard -
// the data-standard version, the receiving office, form, year, date, kind of report,
// note, the reporter with its seat and establishment, and who filled the report in.
//
// TfrmXmlHlavicka2012 is the common window; TfrmXmlHlavicka2012_prod (producer,
// vehicle and electrical-equipment forms) adds the subject type, the seat address
// fields and "Upravit údaje o hlášení"; TfrmXmlHlavicka2012_zar (facility, landfill and
// transporter forms) one seat address line.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TAComboBox;
class TAEdit;

// (sender, in/out the dialog may close)
using TCloseQueryEvent = std::function<void(QObject* pSender, bool& pCanClose)>;

// True from program start until the first producer dialog has been shown.
extern bool gPoznamkaKontrolovat;

class TfrmXmlHlavicka2012 : public QDialog {
  public:
    explicit TfrmXmlHlavicka2012(QWidget* pParent = nullptr);

    // Asked when the dialog is to close with OK; it may refuse the closing.
    TCloseQueryEvent OnValidate() const { return FOnValidate; }
    void SetOnValidate(TCloseQueryEvent pValue) { FOnValidate = std::move(pValue); }
    // The reporter's establishment is its seat.
    bool OhlasovatelJeSidlo() const { return FOhlasovatelJeSidlo; }
    void SetOhlasovatelJeSidlo(bool pValue) { FOhlasovatelJeSidlo = pValue; }

    // Every edit read-only in the menu-bar colour, every combo box and radio button
    // disabled; the buttons stay active.
    void SetReadOnly();
    // The description of a form code; empty for any other code.
    static QString GetPopisHlaseni(const QString& pKodHlaseni);
    // Makes the seat-address fields read-only (none here).
    virtual void p_ZamkniAdresuSidla() {}

    void done(int pResult) override;

    // " Informace pro příjemce hlášení (ověřovatele)"
    TAEdit* edtVerze;
    TAEdit* edtOrpKod;
    TAEdit* edtOrpNazev;
    TAEdit* edtKodHlaseni;
    TAEdit* edtPopisHlaseni;
    TAEdit* edtRok;
    TAEdit* edtDatum;
    TAEdit* edtOznaceni;
    TAEdit* edtEvidencniCislo;
    TAEdit* edtPoznamka;
    // " Ohlašovatel (odesílatel)"
    TAEdit* edtIc;
    TAEdit* edtProvoz;
    TAEdit* edtZeme;
    TAEdit* edtNazevSidla;
    TAEdit* edtNazevProvozovny;
    // "Hlášení vyplnil"
    TAEdit* edtJmeno;
    TAEdit* edtPrijmeni;
    TAEdit* edtTelefonPredvolba;
    TAEdit* edtTelefon;
    TAEdit* edtEmail;
    // " Adresa provozovny ohlašovatele"
    TAEdit* edtProvozovnaUlice;
    TAEdit* edtProvozovnaCp;
    TAEdit* edtProvozovnaCo;
    TAEdit* edtProvozovnaObec;
    TAEdit* edtProvozovnaPsc;
    TAEdit* edtProvozovnaZuj;

    QGroupBox* grpInformace;
    QGroupBox* grpOhlasovatel;
    QGroupBox* grpVyplnil;
    QGroupBox* grpSidlo;
    QGroupBox* grpProvozovna;
    QPushButton* btnClose;
    QPushButton* btnPokracovat;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    // An edit of the dialog's kind: Enter moves on; read-only ones grey and skipped by Tab.
    TAEdit* p_Edit(const char* pNazev, bool pReadOnly, int pMaxLength = 0);
    // Read-only in the menu-bar colour.
    static void p_Zamkni(TAEdit* pEdit);
    // Puts the tab order: information, reporter (pPredOhlasovatelem first), filled in by,
    // seat (pSidlo), establishment, "Zpět", "Pokračovat".
    void p_NastavPoradi(const QList<QWidget*>& pPredOhlasovatelem, const QList<QWidget*>& pSidlo);

    QFormLayout* FOhlasovatelRadky;
    QGridLayout* FSidloRadky;

  private:
    void p_SirkaPodleTextu();
    TCloseQueryEvent FOnValidate;
    bool FOhlasovatelJeSidlo = false;
};

class TfrmXmlHlavicka2012_prod : public TfrmXmlHlavicka2012 {
  public:
    explicit TfrmXmlHlavicka2012_prod(QWidget* pParent = nullptr);

    // Replaces the items of the subject type by the texts in their order.
    void SetTypySubjektu(const QStringList& pPovoleneTypySubjektu);
    void p_ZamkniAdresuSidla() override;
    // Copies the establishment's address into the seat's while the establishment
    // is the seat.
    void edtProvozovnaUliceExit();

    TAComboBox* cmbTypSubjektu;
    TAEdit* edtSidloUlice;
    TAEdit* edtSidloCp;
    TAEdit* edtSidloCo;
    TAEdit* edtSidloObec;
    TAEdit* edtSidloPsc;
    TAEdit* edtSidloZuj;
    // Hidden; closes the dialog with the result 4 ("retry").
    QPushButton* btnOpravit;

    // The modal result of "Upravit údaje o hlášení".
    static constexpr int mrRetry = 4;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;
};

class TfrmXmlHlavicka2012_zar : public TfrmXmlHlavicka2012 {
  public:
    explicit TfrmXmlHlavicka2012_zar(QWidget* pParent = nullptr);

    void p_ZamkniAdresuSidla() override;

    TAEdit* edtSidloAdresa;
};
