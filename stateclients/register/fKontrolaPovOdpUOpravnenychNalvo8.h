// fKontrolaPovOdpUOpravnenychNalvo8: the check of permitted wastes at authorised
// persons over the waste records (ODPEVI) of the product database, with the register's
// permitted-state function as its register check. The facility window (fDUNSELIcz)
// opens it for its subject and year through TfrmDUNSELIcz::KontrolaHandler.
#pragma once

#include "fKontrolaPovOdpUOpravnenychBase.h"

class TfrmKontrolaPovOdpUOpravnenychNalvo8 : public TfrmKontrolaPovOdpUOpravnenychBase {
    Q_OBJECT
  public:
    // pIdSub 0 or negative: every subject (bulk mode, after a question).
    static void OpenForm(TTypKontroly pTypKontroly, db::Database* pDbMain, db::Database* pDbDunsel, qint64 pIdSub,
                         const QDate& pOd, const QDate& pDo, bool pExportTyp);
    // The window is created, checked and handed here before it is shown (tests look at
    // it and close it; none: shown modally).
    static std::function<void(TfrmKontrolaPovOdpUOpravnenychNalvo8&)> OnPredZobrazenim;

    // Creates a window and runs its check (no question, not shown); the caller owns it.
    static std::unique_ptr<TfrmKontrolaPovOdpUOpravnenychNalvo8> Vytvor(TTypKontroly pTypKontroly,
                                                                        db::Database* pDbMain,
                                                                        db::Database* pDbDunsel, qint64 pIdSub,
                                                                        const QDate& pOd, const QDate& pDo,
                                                                        bool pExportTyp);
    // Fills the filter combo, selects "jen problémové" and applies it.
    void PripravFiltry();

    QString SqlVysledku(TTypKontroly pTyp) override;
    void NastavPopisy() override;

  protected:
    TfrmKontrolaPovOdpUOpravnenychNalvo8();

    QString GetKrajSidla(const QString& pIco) override;
    bool JeHromadne() const override;
    bool ZaraditSubjekt() override;
    QString KlicSubjektu(int pRadek) const override;
    QString KlicVysledku() const override;
    bool MuzeTisknout() override;
    void NastavParametry() override;
    bool SubjektHlavicky(TUdajeSubjektu& pUdaje) override;
    bool EvidentRadku(TUdajeSubjektu& pUdaje) override;
    bool PartnerRadku(TUdajeSubjektu& pUdaje) override;
    bool OsobaBezPovoleni(const TUdajeSubjektu& pUdaje) const override;
    QString OznaceniPartnera() const override;
};
