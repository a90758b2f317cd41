// fDADopravceU: "Dopravce" - one carrier of a transport record (a row of ELP_DOPRAVA with
// its own participant row): the carrier firm, the kind and mode of transport, the
// plates (picked from the vehicle code-book) and the wagon or consignment numbers. The
// dialog writes through the register's carriers data set.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "DAdbtlm.h"
#include "uDAVudadZaznamy.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TAEdit;
class TVudadParams;

namespace db {
class DataSet;
}

struct TfrmDADopravceUParams {
    // The carriers of the transport (positioned on the carrier to edit); its insert
    // gives the new ELD_ID back.
    db::DataSet* Dataset = nullptr;
    // The header, positioned on the transport.
    db::DataSet* SetHlavicka = nullptr;
    QString PathPrn;
    bool EnableOk = true;
    void Clear() { *this = TfrmDADopravceUParams(); }
};

// The carrier chosen in the dialog: the edited carrier's participant row, or a subject.
class TVyberDopravce {
  public:
    bool FVybranDopravce = false;
    bool FVybranSubjekt = false;
    TUcastnik Ucastnik;
    DAdbtlm::TSubjekt Subjekt;

    void Clear();
    void SetVyberDopravce(const TUcastnik& pUcastnik);
    void SetVyberSubjekt(const DAdbtlm::TSubjekt& pSubjekt);
    bool VybranDopravce() const { return FVybranDopravce; }
    bool VybranSubjekt() const { return FVybranSubjekt; }
    QString IcoNeboIdentifikator() const;
    // The subject id of the chosen carrier; -1 when none.
    qint64 IdSub() const;
};

class TfrmDADopravceU : public QDialog {
    Q_OBJECT
  public:
    TfrmDADopravceU(const TfrmDADopravceUParams& pParams, bool pEdit, QWidget* pParent = nullptr);
    ~TfrmDADopravceU() override;

    static bool OpenFormInsert(const TfrmDADopravceUParams& pParams, qint64& pNewId);
    static bool OpenFormEdit(const TfrmDADopravceUParams& pParams);
    // Sees the prepared dialog and gives its result in place of the user (tests).
    static std::function<int(TfrmDADopravceU&)> OnExec;

    // Fills the dialog from the carrier or the module parameters (the showing).
    void Priprav();
    void ZobrazDopravce();
    void AktualizujStav();
    // The subject look-up (pSFiltrem: the pre-filtered one).
    void VyberSubjekt(bool pSFiltrem);
    // Takes the subject (loaded by id) as the carrier.
    void PrevezmiSubjekt(qint64 pIdSub);
    // Takes the seat of the header's sender (pOdes) or recipient.
    void Dosad(bool pOdes);
    void VyberVuz(TAEdit* pSpz);
    void InfoPodlimitni();
    bool Kontroly();
    bool Uloz();
    QString ZpusobPrepravy() const;
    int DruhDopravy() const;
    bool Modi() const { return FModi; }
    qint64 NewId() const { return FNewId; }
    const TVyberDopravce& Vyber() const { return FVyberDopravce; }

    TAEdit *edtDoprIco, *edtDoprIczIcp, *edtDoprNaz, *edtDoprUlice, *edtDoprObec, *edtDoprPsc, *edtDoprZuj,
        *edtDoprTel;
    TAEdit *edtTazSpz, *edtNavSpz, *edtPriSpz, *edtVagon, *edtZasVodLet;
    QComboBox *boxKodDopr, *boxZpusobPrepravy;
    QPushButton *btnSubDop, *btnSubDopFiltr, *btnDosadO, *btnDosadP, *btnTazSpz, *btnNavSpz, *btnPriSpz,
        *btnSmazTaz, *btnSmazNav, *btnSmazPri, *btnPodlimitni, *btnPodlimitniInfo, *btnOk, *btnStorno;
    QLabel* lblTelInfo;

  protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

  private:
    void KontrolaSpz();
    void NastavZpusob(const QString& pKod);
    void Zmena();
    TVudadParams& Par();
    db::Database* Db() const;
    TfrmDADopravceUParams FParams;
    TVyberDopravce FVyberDopravce;
    std::unique_ptr<TVudadParams> FParVlastni;
    bool FEdit;
    qint64 FNewId = -1;
    qint64 FIdPrepravy = -1;
    bool FModi = false;
    bool FFormShowing = false;
    bool FPlni = false;
    bool FUzaviram = false;
};
