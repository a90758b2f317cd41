// fCisUcetSubU: Czech bank accounts of a subject, and the edit form of one account
// (TfrmCisUcetSubU, "Účet") of the account list fCisUcetSubL.
//
// TIban checks a Czech account number (prefix, number and their checksums) and builds
// and checks the Czech IBAN. The account text is an optional prefix of at most six
// digits, "-", and a number of at most ten digits; blanks are ignored.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class TAEdit;

namespace db {
class DataSet;
}

class TIban {
  public:
    TIban() = delete;

    // True when the MOD 97 remainder of the text is 1.
    static bool p_Correct(const QString& pIban);
    // Checks the account text and gives the padded prefix (6 digits) and number (10
    // digits). Shows its own messages; a failing checksum asks whether to keep the
    // account all the same. A prefix or number that is not made of digits raises
    // DAerror::EConvertError.
    static bool p_UcetCorrect(const QString& pUcet, QString& pPredcisli, QString& pCisloUctu);
    static bool p_UcetCorrect(const QString& pUcet);
    // The IBAN in groups of four; empty when the account check fails.
    static QString p_Get(const QString& pUcet, const QString& pKodBan);

    // The ISO 7064 MOD 97-10 remainder of an IBAN text (0 for an empty text or one
    // with characters other than digits and capital letters).
    static int p_Modulo97(const QString& pIban);
    // The weighted checksum of a prefix or number (divisible by 11, or the value 0).
    static bool p_KontrolniSoucet(const QString& pCislo);
};

// --- The edit form of one account ("Účet") ----------------------------------------------

class TfrmCisUcetSubU : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCisUcetSubU(QWidget* pParent = nullptr);

    qint64 fvIdSub = 0;
    int fvAkce = 0;  // 0 new, 1 change
    db::DataSet* fvSet = nullptr;  // the list's data set, not owned
    bool fvChange = false;
    QString fvMemUcet, fvMemBanka;

    TAEdit *edtUcet, *edtBanka, *edtBankaNazev, *edtBankaSwift, *edtIBAN, *edtPoznamka;
    QPushButton *btnBanka, *btnIban, *btnOK, *btnStorno;

    void FormShow();
    void p_NactiBanku();
    void btnIbanClick();
    void btnBankaClick();
    // The save step; true when the form may close.
    bool p_Uloz();
    // The close rule (pResult Accepted: OK).
    bool FormCloseQuery(int pResult);

    int exec() override;
    // Tests answer the modal window here (showing has run); without it the window is shown.
    static std::function<int(TfrmCisUcetSubU&)> OnExecModal;

  public slots:
    void done(int pResult) override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void p_BarvaIban();
    bool m_zobrazeno = false;
};
