// fDAElpnoporovnaniSubjektu: the participants of one transport compared with their
// linked subjects ("Porovnání účastníků přepravy s propojenými subjekty").
//
// Participants of one transport with the same subject and identical data make one line
// whatever their roles; only lines whose data differ from the subject are shown. The
// selected line is shown against its subject and the register database Dunsel, with
// the repair actions: update the participant from the subject, the subject from the
// participant, link to another or a new subject, remove the link.
#pragma once

#include "uVudadOknaUcastniku.h"
#include <QString>
#include <functional>
#include <memory>

#include "uDAVudadPorovnaniSubjektu.h"
#include "uDAVudadZaznamy.h"

class QFrame;
class QKeyEvent;
class QLabel;
class TABitBtn;
class TADBGrid20;
class TAEdit;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDAElpnoporovnaniSubjektu : public vudad_ucastnici::TOknoUcastniku {
    Q_OBJECT
  public:
    using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;

    explicit TfrmDAElpnoporovnaniSubjektu(QWidget* pParent = nullptr);
    ~TfrmDAElpnoporovnaniSubjektu() override;

    // Shows the differing participants of the transport; true when none is left when
    // the window closes (or none differed: then only the information box). Whether an
    // action changed subjects or links that other transports may share goes to
    // pMozneOvlivneniJinych. pHlaska is not read.
    static bool p_Kontrola(qint64 pIdPreprava, db::Database* pDb, db::Database* pDbDunsel,
                           bool& pMozneOvlivneniJinych, bool pHlaska = true);
    // The worst difference among the transport's participants, nothing shown: the first
    // line (by name) with a key difference decides, else any secondary one.
    static Stav p_Kontrola(qint64 pIdPreprava, db::Database* pDb);

    // Shows the window modally; tests answer it here (the window is filled).
    static std::function<int(TfrmDAElpnoporovnaniSubjektu& pOkno)> OnExecModal;
    // The SEPNO correction of an announced transport (the actions window); the
    // environment's database. Tests replace it.
    static std::function<void(db::Database* pDb, qint64 pIdPreprava)> OnOdeslatOpravu;
    int exec() override;

    // Prepares the window for the transport; false (with an error box) when it cannot.
    bool p_Priprav(qint64 pIdPreprava, db::Database* pDb, db::Database* pDbDunsel);
    // The participant lines (filtered to the differing ones).
    db::DataSet* setUcastnici() const { return m_setUcastnici.get(); }
    bool MozneOvlivneniJinych() const { return fvMozneOvlivneniJinych; }
    // Number of the lines shown.
    int p_PocetZobrazenych() const;

    // The actions on the selected line.
    void btnAktualizovatUcastnikaClick();
    void btnAktualizovatSubjektClick();
    void btnPropojitJinyClick();
    void btnPropojitNovyClick();
    void btnZrusitPropojeniClick();

    // Controls.
    QLabel* lblInfo;
    QLabel* lblIcolCaption;
    QLabel* lblIcol;
    TADBGrid20* grdUcastnici;
    QLabel* lblSubjekt;
    QLabel* lblUcastnik;
    QLabel* lblDunsel;
    QLabel* lblNenalezeno;
    TAEdit* edtIco[3];
    TAEdit* edtZuj[3];
    TAEdit* edtIczIcp[3];
    TAEdit* edtNazev[3];
    TAEdit* edtUlice[3];
    TAEdit* edtObec[3];
    TAEdit* edtPsc[3];
    TABitBtn* btnSubjektNaUcastnika;  // beside "Propojený subjekt": updates the participant
    TABitBtn* btnUcastnikNaSubjekt;   // beside "Účastník přepravy": updates the subject
    TABitBtn* btnAktualizovatUcastnika;
    TABitBtn* btnAktualizovatSubjekt;
    TABitBtn* btnPropojitJiny;
    TABitBtn* btnPropojitNovy;
    TABitBtn* btnZrusitPropojeni;
    TABitBtn* btnZavrit;

  private:
    bool p_NactiSeznam();
    void p_Filtruj();
    void p_ZobrazDetail();
    void p_SirkyPodleTextu();
    void p_PrepocitejRadek();
    void p_PovolAkce();
    void p_ViditelnostDunsel(bool pVisible);
    qint64 idSub() const;
    QString idUcastnici() const;
    QString role() const;

    db::Database* fvDb = nullptr;
    db::Database* fvDbDunsel = nullptr;
    bool fvDunselPripojen = false;
    TPreprava fvPreprava;
    std::unique_ptr<db::DataSet> m_setUcastnici;
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvEditsSubjekt;
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvEditsUcastnik;
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvEditsDunsel;
    bool fvNacitani = false;
    bool fvMozneOvlivneniJinych = false;
};
