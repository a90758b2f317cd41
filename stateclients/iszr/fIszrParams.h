// fIszrParams: the connection to the base registers as an administrator sets it up: the
// environment and its access network, the identification of the information system and
// of the authority, the agenda and activity role of the queries, the refresh of the agenda
// catalogue, and the technical client certificate (from the user's certificate store or
// from a file with its pass phrase). Applying changes the program-wide settings at once.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "DAiszr.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class QWidget;

class TfrmIszrParams : public QDialog {
    Q_OBJECT
  public:
    TfrmIszrParams(QWidget* pParent, db::Database* pDb, std::shared_ptr<TIszrVolani>* pInitVolani,
                   const QString& pCertSha1, const QString& gvCertPath, const QString& gvCertPwd);

    // Set by the opener before the form is shown.
    QString KodProgramu;
    bool Nerta = false;
    bool EsbEnabled = false;
    // File certificates only: the store tab hidden, the file tab active.
    void SkrytUloziste();

    // Fills the controls from the settings (done once, when the form is first shown).
    void p_Zobraz();
    // Checks the entries and applies them to the program-wide settings.
    bool UlozParametry();
    // "Test spojení" and the refresh of the agenda catalogue.
    void TestSpojeni();
    void AktualizujAgendy();

    // In and out: the certificate choice.
    QString CertSha1, CertPath, CertPwd;
    bool Modified = false;

    // The code of a combo text: between the first "[" and the first "]", or the trimmed
    // text when it holds no "[".
    static QString KodZTextu(const QString& pText);
    // The text of the last catalogue refresh.
    static QString TextAktualizace(const QDateTime& pKdy);
    // The AIS code as the edit shows it: an unset code (-1, or 0 of settings never read)
    // as an empty edit; and back: an empty edit (or no positive number) is unset.
    static constexpr qint32 cKodAisNenastaven = -1;
    static QString TextKoduAis(qint32 pKod);
    static qint32 KodAisZTextu(const QString& pText);
    // The usages of a certificate as the form lists them.
    static QString PouzitiKlice(const TCertificate& pCertifikat);

    // The dialog behind DAiszr::SetNastaveniDialog (headless: cancelled).
    static DAiszr::TIszrNastaveniVysledek Zeptej(db::Database* pDb, const QString& pProgram, bool pNerta,
                                                 bool pEsbEnabled, bool pSkrytUlozisteWindows,
                                                 const QString& pCertSha1, const QString& pCertPath,
                                                 const QString& pCertPwd, std::shared_ptr<TIszrVolani>& pVolani);

    QRadioButton *rbProdukcni, *rbTestovaci, *rbEsb;
    QLineEdit *edtEsbUrl, *edtEsbJmeno, *edtEsbHeslo;
    QWidget* pnlEsb;  // the service-bus row with its labels
    QRadioButton *rbInternet, *rbKivs, *rbKivs2;
    QLineEdit *edtIdOvm, *edtIdAis, *edtIdOvmNazev;
    QGroupBox* grpAktualizace;
    QLineEdit *edtRppAgenda, *edtRppRole, *edtRppDuvod;
    QPushButton* btnAktualizace;
    QLabel* lblAktualizace;
    QComboBox *cmbAgenda, *cmbRole;
    QTabWidget* pgcCertifikat;
    QWidget *tabUloziste, *tabSoubor;
    QTreeWidget* lvCertifikaty;
    QLabel *lblSoukromyKlic, *lblPouzitiKlice;
    QLineEdit *edtCertPath, *edtCertPwd;
    QPushButton *btnCertPath, *btnTest, *btnOK, *btnStorno;

    // The certificate of the selected row of the store list, or null.
    std::shared_ptr<const TCertificate> VybranyCertifikat() const;

    void done(int pResult) override;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void naplnAgendy();
    void naplnRole();
    void obnovDetailCertifikatu();
    void obnovPopisAktualizace();
    // The role box's text as its tip where the box is narrower than the text.
    void obnovTipRole();

    db::Database* m_db;
    std::shared_ptr<TIszrVolani>* m_volani;
    DAiszr::TUserAgendaArray m_agendy;
    std::vector<std::shared_ptr<const TCertificate>> m_certifikaty;
    bool m_zobrazeno = false;
    QScrollArea* m_oblast = nullptr;
};
