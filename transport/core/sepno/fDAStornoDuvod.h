// fDAStornoDuvod: "Stornování přepravy" - the reasons and comment of a void and, for a
// void with replacement, the local record that replaces the voided one, validated by a
// dry run of its announcement.
#pragma once

#include <QDialog>
#include <functional>

#include "uSepnoZpravy.h"
#include "uStornoParams.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Database;
}

// The dry run of the replacement's announcement (takes the request); true when it passed.
using TOhlaseniValidaceStorno = std::function<bool(TSepnoZpravaPtr pInput)>;

class TfrmDAStornoDuvod : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAStornoDuvod(QWidget* pParent = nullptr);

    // The shared instance of one void's actions window.
    static TfrmDAStornoDuvod* CreateForm();
    static void FreeForm();
    static TfrmDAStornoDuvod* Instance() { return sInstance; }
    // True when confirmed with OK; only then pStornoParams is filled.
    static bool OpenForm(db::Database* pDb, qint64 pIdPreStorno, bool pSNahradou, TStornoParams& pStornoParams,
                         TOhlaseniValidaceStorno pValidace);

    // Starts the dialog as on show for the voided record.
    void p_Priprav(db::Database* pDb, qint64 pIdPreStorno, bool pSNahradou, TOhlaseniValidaceStorno pValidace);
    // The replacement chosen: its number and start date shown, the validation cleared.
    void p_NastavNahradu(qint64 pIdPre);
    // Opens the register's list of the records that may replace the voided one.
    void p_VyberNahrady();
    void p_Validace();
    // The filter of the records that may replace the voided one (quoted values).
    QString p_FiltrNahrady() const;
    TStornoParams Params() const;

    bool FSNahradou = false;
    db::Database* FDb = nullptr;
    qint64 FIdPre_Storno = 0;
    qint64 FIdPre_Nahrady = 0;
    TOhlaseniValidaceStorno FValidace;
    bool FNahradaValidovana = false;

    QCheckBox* chkNerealizovana;
    QCheckBox* chkChybaPotvrzeni;
    QCheckBox* chkChybaIdent;
    QCheckBox* chkChybaDatum;
    QCheckBox* chkJiny;
    QPlainTextEdit* mmKomentar;
    QGroupBox* gbNahrada;
    QLineEdit* edtIntCislo;
    QLineEdit* edtDatumZahajeni;
    QPushButton* btnVyber;
    QPlainTextEdit* memPrubeh;
    QLabel* lblStavCaption;
    QLabel* lblStav;
    QPushButton* btnValidace;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    static TfrmDAStornoDuvod* sInstance;
};
