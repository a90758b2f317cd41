// fXmlObalka2011AS: the dialog that shows the envelope of a 2011 report.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmXmlObalka2011AS : public QDialog {
  public:
    explicit TfrmXmlObalka2011AS(QWidget* pParent = nullptr);

    // The establishment is the seat: the seat's address follows the establishment's.
    bool OhlasovatelJeSidlo = false;
    // (sender, ORP code, out ORP name)
    std::function<void(QObject* pSender, const QString& pOrp, QString& pNazev)> OnGetOrpNazev;
    // (sender, in/out may close) asked when the dialog closes with "Pokračovat".
    std::function<void(QObject* pSender, bool& pMuzeZavrit)> OnValidate;

    void SetTypySubjektu(const QStringList& pTypy);
    // Every edit read-only and grey, every combo box and radio button disabled.
    void SetReadOnly();
    // The description of a report code; empty for an unknown code.
    static QString GetPopisHlaseni(const QString& pKod);

    // Sender ("Ohlašovatel (odesílatel)").
    QLineEdit* edtKodHlaseni;
    QLineEdit* edtPopisHlaseni;
    QComboBox* cbxTypSubjektu;
    QLineEdit* edtIco;
    QLineEdit* edtKodZeme;
    QLineEdit* edtProvoz;
    QLineEdit* edtRok;
    QLineEdit* edtPoznamka;
    QRadioButton* rbRadne;
    QRadioButton* rbDoplnene;
    QLineEdit* edtEvidencniCislo;
    // For the recipient ("Informace pro příjemce hlášení (ověřovatele)").
    QLineEdit* edtDatum;
    QLineEdit* edtVerze;
    QLineEdit* edtOrp;
    QLineEdit* edtOrpNazev;
    QLineEdit* edtRes;
    // Filled in by ("Hlášení vyplnil").
    QLineEdit* edtJmeno;
    QLineEdit* edtPrijmeni;
    QLineEdit* edtTelefonPredvolba;
    QLineEdit* edtTelefon;
    QLineEdit* edtEmail;
    // The two addresses: name, street, house number, orientation number, municipality,
    // postcode, ZÚJ.
    struct TAdresa {
        QGroupBox* grp;
        QLineEdit *edtNazev, *edtUlice, *edtCp, *edtCo, *edtMisto, *edtPsc, *edtZuj;
        QList<QLineEdit*> edits() const { return {edtNazev, edtUlice, edtCp, edtCo, edtMisto, edtPsc, edtZuj}; }
    };
    TAdresa Sidlo;
    TAdresa Provozovna;
    QPushButton* btnZpet;
    QPushButton* btnPokracovat;

    // Copies the establishment's street, numbers, municipality, postcode and ZÚJ to
    // the seat (when the establishment is the seat).
    void KopirujProvozovnuDoSidla();

    void done(int pResult) override;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
};
