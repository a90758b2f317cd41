// fSubLU: the edit form of the simple subject list, TfrmSubLU ("Editace subjektu").
//
// The form edits the current record of the list's data set (PSubjekt, put into insert
// or edit state by the list): a seat, a facility under a parent subject, a
// municipality or a person. OK checks the values and posts the record through the data
// set; the form never commits. Closing otherwise asks "Přejete si uložit změny?" when
// something was edited and cancels the record on No.
#pragma once

#include <QDialog>

class QScrollArea;
#include <QString>
#include <QtGlobal>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TAEdit;

namespace db {
class DataSet;
}  // namespace db

// "Poslední změna: ZMENIL [DAT_ZMEN]" of the record; for a record without both
// "Nový záznam: <user of the connection> [now]".
void DA_InfoPosledniZmena(const db::DataSet* pSet, QString& pText);
// The first free facility code under the seat of the parent pIdNad (-1: none, the code
// is left as it is): the highest code of the seat's subjects, raised by one while it is
// taken; empty when the seat has no subjects.
void DA_DalsiKodProvozuSidla(const db::DataSet* pSet, QString& pKod, qint64 pIdNad);
// False after the error box pZprava (the control focused) when the control's text is
// empty.
bool DA_KontrolaVyplneni(QWidget* pControl, const QString& pZprava);

class TfrmSubLU : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmSubLU(QWidget* pParent = nullptr);
    ~TfrmSubLU() override;

    // Called when the form has been shown (the modal loop runs); the tests work the
    // form through it. Empty in the programs.
    static std::function<void(TfrmSubLU&)> OnShown;

    // The person's name as the seat panel's name: surname, " " and the first name,
    // ", " and the title before, ", " and the title after (each when given).
    static QString JmenoOsoby(const QString& pPrijmeni, const QString& pJmeno, const QString& pTitulP,
                              const QString& pTitulZ);

    // --- Fields
    db::DataSet* PSubjekt = nullptr;  // the list's data set (not owned)
    bool fvInterKod = false;
    QString fvInterKodName;
    QString fvFirstKodPro;
    bool fvDICNotNull = false;
    qint64 fvIdSubNad = -1;
    QString fvIcoOld;
    bool fvModified = false;

    // --- Controls
    QTabWidget* pcMain;
    QWidget *tsPodrobnosti, *tsAdresa, *tsZarizeni;
    QRadioButton *btnSidlo, *btnProvoz, *btnObec, *btnOsoba;
    QWidget *pnlSidlo, *pnlProvoz, *pnlOsoba;
    TAEdit *edtNazev1S, *edtNazev2S, *edtIC, *edtDIC;
    TAEdit *edtNazev1P, *edtNazev2P, *edtKodPro;
    QComboBox* boxNazevNad;
    QPushButton* btnSubNad;
    TAEdit *edtJmeno, *edtPrijmeni, *edtTitulP, *edtTitulZ, *edtRC1, *edtRC2, *edtObcanka;
    TAEdit *edtTel, *edtFax, *edtMail, *edtWeb, *edtPozn, *edtInterKod;
    QLabel *lblInterKod, *lblZmenil;
    TAEdit *edtZujKod, *edtZujNaz;
    QPushButton* btnZuj;
    TAEdit *edtStatKod, *edtStatNaz, *edtUlice, *edtPsc, *edtObec;
    QPushButton *btnStat, *btnPsc, *btnFaktAdr;
    QRadioButton *btnZarSkladka, *btnZarSklad, *btnZarZarizeni, *btnZarZadne;
    QPushButton *btnOK, *btnStorno;

    // --- Behaviour
    void FormShow();
    void p_NastavPanely();
    void p_ZmenaNadrizeneho();
    void btnTypClick();
    void btnSubNadClick();
    void btnPscClick();
    void btnZujClick();
    void btnStatClick();
    void btnFaktAdrClick();
    void edtJmenoChange();
    void edtPscChange();
    void edtZujKodChange();
    void edtStatKodChange();
    // The checks and the writing of the record; true when the form may close.
    bool p_Uloz();

  public slots:
    void done(int pResult) override;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    bool jeInsert() const;
    bool jeProvoz() const;
    bool jeOsoba() const;
    bool jeObec() const;
    void pridejNadrizeny(qint64 pIdSub);
    void nactiNazevZuj();
    void navrhniKodPro();
    bool m_loading = false;
    bool m_shown = false;
    QScrollArea* m_oblast = nullptr;  // the page "Podrobnosti" scrolls in it
};
