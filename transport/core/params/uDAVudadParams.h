// uDAVudadParams: the settings of the transport module.
//
// Every setting is a typed parameter with its storage key, its scope and its default,
// kept as one row of the settings table TLM$PARAMS (program "TLM"):
//   tpGlobal    user "EVERYBODY", section "VUREV";
//   tpSklMisto  user "EVERYBODY", section "VUREV|<subject key of the storage place>";
//   tpUziv      the user's login, section "VUREV".
// A missing row gives the default; scopes never fall back on each other except for the
// SEPNO login type, where a user's -1 means the global value. The set remembers which
// parameters were assigned a different value and saves only those (or, for another
// user or storage place, every parameter of the scope).
//
// The program's forms, prints and generators read one shared set, gVudadParams, which
// the host creates on the main database and loads before the module is used.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Database;
}

class TVudadParams {
  public:
    enum class TParamTyp { tpAll, tpGlobal, tpSklMisto, tpUziv };

    // The scramble key of the stored passwords of this set (SEPNO account and the two
    // SMTP accounts): one fixed value of the program, or stored passwords no longer read.
    static std::uint16_t KlicHesel;
    // The address of the SEPNO web service used while the database holds none; an
    // installation setting (empty until the installation gives it).
    static QString WebSluzbaVychozi;

    class TParam {
      public:
        virtual ~TParam() = default;
        TParam(const TParam&) = delete;
        TParam& operator=(const TParam&) = delete;
        TParamTyp Typ;
        QString Name;
        bool Change = false;

      protected:
        TParam(TVudadParams* pSet, TParamTyp pTyp, const char* pName);

      private:
        friend class TVudadParams;
        virtual void p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) = 0;
        virtual void p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const = 0;
    };

    template <class T>
    class TParamValue : public TParam {
      public:
        const T& Value() const { return _Value; }
        // Marks the parameter changed only when the value differs from the current one.
        void setValue(const T& pValue) {
            if (pValue == _Value) return;
            _Value = pValue;
            Change = true;
        }
        const T& Default() const { return _Default; }

      protected:
        TParamValue(TVudadParams* pSet, TParamTyp pTyp, const char* pName, T pDefault)
            : TParam(pSet, pTyp, pName), _Value(pDefault), _Default(pDefault) {}
        T _Value;
        T _Default;
    };

    class TParamString : public TParamValue<QString> {
      public:
        TParamString(TVudadParams* pSet, TParamTyp pTyp, const char* pName, const QString& pDefault = QString(),
                     std::int32_t pCrypt = 0)
            : TParamValue(pSet, pTyp, pName, pDefault), _Crypt(pCrypt) {}
        // 0: stored plain; otherwise the 16-bit key of the stored scrambled text.
        std::int32_t _Crypt;

      private:
        void p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) override;
        void p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const override;
    };

    // A long text (memo value).
    class TParamText : public TParamValue<QString> {
      public:
        TParamText(TVudadParams* pSet, TParamTyp pTyp, const char* pName, const QString& pDefault = QString())
            : TParamValue(pSet, pTyp, pName, pDefault) {}
        std::int32_t _Crypt = 0;

      private:
        void p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) override;
        void p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const override;
    };

    class TParamInt : public TParamValue<std::int32_t> {
      public:
        TParamInt(TVudadParams* pSet, TParamTyp pTyp, const char* pName, std::int32_t pDefault = 0)
            : TParamValue(pSet, pTyp, pName, pDefault) {}

      private:
        void p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) override;
        void p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const override;
    };

    class TParamBool : public TParamValue<bool> {
      public:
        TParamBool(TVudadParams* pSet, TParamTyp pTyp, const char* pName, bool pDefault)
            : TParamValue(pSet, pTyp, pName, pDefault) {}

      private:
        void p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) override;
        void p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const override;
    };

    // Every parameter with its default; nothing is read.
    explicit TVudadParams(db::Database* pDb);
    TVudadParams(const TVudadParams&) = delete;
    TVudadParams& operator=(const TVudadParams&) = delete;

    // Loads the parameters of scope pTyp (all for tpAll), then resolves the user's SEPNO
    // login type against his rights.
    void p_Load(qint64 pIdSub, const QString& pUziv, TParamTyp pTyp);
    // Writes the parameters of scope pTyp (all for tpAll) that need writing; pIdSub <= 0
    // and an empty pUziv mean the loaded storage place and user.
    void p_Save(TParamTyp pTyp, qint64 pIdSub, const QString& pUziv);
    // Reads one parameter of this set for the given storage place and user, leaving the
    // loaded ones and the login type alone.
    void p_LoadParam(TParam& pParam, qint64 pIdSub, const QString& pUziv);
    bool p_IsZmena() const;
    // A new set on the same database loaded from storage for the same storage place and
    // user (unsaved values of this set are not carried over).
    std::unique_ptr<TVudadParams> p_Clone() const;

    qint64 IdSub() const { return fvIdSub; }
    const QString& Uziv() const { return fvUziv; }
    db::Database* Db() const { return fvDb; }
    const std::vector<TParam*>& Params() const { return fvParams; }

  private:
    std::vector<TParam*> fvParams;  // in creation order; the members below own themselves
    db::Database* fvDb;
    qint64 fvIdSub = 0;
    QString fvUziv;

    static QString Sekce(TParamTyp pTyp, qint64 pIdSub);
    static QString Uzivatel(TParamTyp pTyp, const QString& pUziv);
    void p_ResolveLoginTyp();
    static QString AdrPoznamkaVychozi();

    using G = TParamTyp;

  public:
    // Global parameters.
    TParamBool StaraPreprava{this, G::tpGlobal, "StaraPreprava", false};
    TParamBool StaraPrepravaParametry{this, G::tpGlobal, "StaraPrepravaParam", false};
    TParamBool EvidGenerovaniTyp3a4Dlenakladky{this, G::tpGlobal, "GenNakl", false};
    TParamBool PrenestIntCis{this, G::tpGlobal, "PrenestIntCis", false};
    TParamBool PrenestPoznamku{this, G::tpGlobal, "PrenestPoznamku", false};
    TParamString WebSluzba{this, G::tpGlobal, "WebSluzba", WebSluzbaVychozi};
    TParamBool TestovaciProstredi{this, G::tpGlobal, "TestovaciProstredi", false};
    // 0 the global account, 1 the user's accounts, 2 the evident's account, 3 the state
    // identity provider; -1 not set (the global LoginTypEverybody applies).
    TParamInt LoginTyp{this, G::tpUziv, "SepnoLoginGlobal", -1};
    TParamInt LoginTypEverybody{this, G::tpGlobal, "SepnoLoginGlobal", 0};
    TParamString Login{this, G::tpGlobal, "SepnoLogin"};
    TParamString Heslo{this, G::tpGlobal, "SepnoHeslo", QString(), KlicHesel};
    TParamBool KontrolyPreprava{this, G::tpGlobal, "KontrolyPreprava", true};
    TParamBool KontrolyPrepravaVedlejsi{this, G::tpGlobal, "KontrolyPrepravaV", false};
    TParamBool KontrolyEvidence{this, G::tpGlobal, "KontrolyEvidence", true};
    TParamBool KontrolyEvidenceVedlejsi{this, G::tpGlobal, "KontrolyEvidenceV", false};
    TParamBool KontrolyDunsel{this, G::tpGlobal, "KontrolyDunsel", true};
    TParamBool KontrolyDunselVedlejsi{this, G::tpGlobal, "KontrolyDunselV", false};
    TParamString NotifGSmtp{this, G::tpGlobal, "NotifGSmtp"};
    TParamInt NotifGPort{this, G::tpGlobal, "NotifGPort", 0};
    TParamString NotifGLogin{this, G::tpGlobal, "NotifGLogin"};
    TParamString NotifGHeslo{this, G::tpGlobal, "NotifGHeslo", QString(), KlicHesel};
    TParamInt NotifGSifrovani{this, G::tpGlobal, "NotifGSifrovani", 0};  // 0 none, 1 SSL, 2 TLS
    TParamString NotifGOdesilatel{this, G::tpGlobal, "NotifGOdesilatel"};
    TParamText NotifGKopie{this, G::tpGlobal, "NotifGKopie"};
    TParamBool NotifGZdrojSubPar{this, G::tpGlobal, "NotifGZdrojSubPar", true};
    TParamBool NotifGZdrojCisSub{this, G::tpGlobal, "NotifGZdrojCisSub", false};
    TParamBool NotifGZeSidla{this, G::tpGlobal, "NotifGZeSidla", false};
    // Per storage place.
    TParamBool DosazovaniEvidenta{this, G::tpSklMisto, "DosazEvidenta", true};
    TParamBool DosazovaniEvidentaOdesilatel{this, G::tpSklMisto, "DosaziEvidentaOdes", true};
    TParamBool DosazovaniOhlasovateleOdesilatel{this, G::tpSklMisto, "DosazOhlasovOdes", true};
    TParamInt DosazovaniTypOdesilatele{this, G::tpSklMisto, "DosazTypOdes", 0};
    TParamInt DosazovaniDopravce{this, G::tpSklMisto, "DosazDopravce", 0};
    TParamString DosazovaniDopravceSpz{this, G::tpSklMisto, "DosazDopravceSpz"};
    TParamInt DosazovaniDopravceDruh{this, G::tpSklMisto, "DosazDopravceDruh", 0};
    TParamBool DosazovaniInterniCislo{this, G::tpSklMisto, "DosazIntCislo", false};
    TParamString DosazovaniInterniCisloPrefix{this, G::tpSklMisto, "DosazIntCisloPrefix"};
    TParamBool DosazovaniInternihoCislaNaStahovanych{this, G::tpSklMisto, "DosazIntCisloNaStahovanych", false};
    TParamBool ObcanBezIcJakoObcanObce{this, G::tpSklMisto, "ObcanBezIcJakoObcanObce", true};
    // Per user.
    TParamBool DodaciListTiskDopravce{this, G::tpUziv, "DodTiskDopravce", true};
    TParamBool DodaciListTiskPrijemce{this, G::tpUziv, "DodTiskPrijemce", false};
    TParamBool DodaciListGroupovat{this, G::tpUziv, "DodGroupovat", true};
    TParamBool DodaciListTiskSlKorekce{this, G::tpUziv, "DodTiskSlKorekce", false};
    TParamBool InterCisloVGridu{this, G::tpUziv, "InterCisloVGridu", true};
    TParamBool BrasaPodporovatOdpVrak{this, G::tpUziv, "PodporovatOdpVrak", false};
    TParamBool LhutyPriStartu{this, G::tpUziv, "LhutyPriStartu", true};
    TParamBool LhutyKontrolyOhlaseni{this, G::tpUziv, "LhutyKonOhlaseni", true};
    TParamBool LhutyKontrolyOprava{this, G::tpUziv, "LhutyKonOprava", true};
    TParamBool LhutyKontrolyPotvrzeni{this, G::tpUziv, "LhutyKonPotvrzeni", true};
    TParamBool LhutyTerminBlizi{this, G::tpUziv, "LhutyTerBlizi", true};
    TParamBool LhutyTerminVyprseny{this, G::tpUziv, "LhutyTerVyprseny", true};
    TParamBool LhutyJenEvident{this, G::tpUziv, "LhutyJenEvident", true};
    TParamBool PredvyplnitDatumy{this, G::tpUziv, "PredvyplnitDatumy", false};
    TParamBool PredvyplnitDatumyAktualni{this, G::tpUziv, "PredvyplnitDatumyAkt", true};
    TParamInt TiskPrazdnychRadku{this, G::tpUziv, "TiskPrazdnychRadku", 0};
    TParamBool TiskNaklNaStranku{this, G::tpUziv, "TiskNaklNaStranku", false};
    TParamBool TiskSlKorekce{this, G::tpUziv, "TiskSlKorekce", false};
    TParamBool NetiskHmOdp{this, G::tpUziv, "NetiskHmOdp", false};
    TParamBool NetiskDatumCas{this, G::tpUziv, "NetiskDatumCas", false};
    TParamBool TiskZvlUst{this, G::tpUziv, "TiskZvlUst", false};
    TParamText TiskZvlUstText{this, G::tpUziv, "TiskZvlUstText"};
    TParamBool TiskVlastniSloupec{this, G::tpUziv, "TiskVlSloupec", false};
    TParamString TiskVlastniSloupecText{this, G::tpUziv, "TiskVlSloupecText"};
    TParamBool TiskRazitkoEvident{this, G::tpUziv, "TiskRazEvid", true};
    TParamBool TiskRazitkoPartner{this, G::tpUziv, "TiskRazPart", false};
    TParamBool TiskRazitkoDopravce{this, G::tpUziv, "TiskRazDopr", true};
    TParamBool TiskRazitkoZeSidla{this, G::tpUziv, "TiskRazZeSidla", true};
    TParamBool TiskPodlePorCisla{this, G::tpUziv, "TiskPodlePorCisla", true};
    TParamBool TiskAdrSouctovatShodne{this, G::tpUziv, "TiskAdrSouctovatShodne", true};
    TParamBool PocitatPodlimitni{this, G::tpUziv, "PocitatPodlimitni", false};
    TParamBool TiskSoucty{this, G::tpUziv, "TiskSoucty", false};
    TParamBool TiskUpresneni{this, G::tpUziv, "TiskUpresneni", true};
    TParamBool TiskAdrPrazdnyPouzit{this, G::tpUziv, "TiskAdrPraznyPouzit", false};
    TParamString TiskAdrPrazdny{this, G::tpUziv, "TiskAdrPrazny",
                                QStringLiteral("VYPRÁZDNĚNÝ NEVYČIŠTĚNÝ KONTEJNER")};
    TParamString TiskAdrPrazdnyLast{this, G::tpUziv, "TiskAdrPraznyLast"};
    TParamBool GenEvidUse{this, G::tpUziv, "GenEvidUse", false};
    TParamBool GenEvidOdesilatelGenerovat{this, G::tpUziv, "GenEvidOdesGenerovat", true};
    TParamBool GenEvidOdesilatelParoveDavky{this, G::tpUziv, "GenEvidOdesParova", false};
    TParamInt GenEvidOdesilatelKodNakl{this, G::tpUziv, "GenEvidOdesKodNakl", 0};
    TParamInt GenEvidOdesilatelPartner{this, G::tpUziv, "GenEvidOdesPartner", 0};
    TParamBool GenEvidPrijemceGenerovat{this, G::tpUziv, "GenEvidPrijGenerovat", true};
    TParamBool GenEvidPrijemceParoveDavky{this, G::tpUziv, "GenEvidPrijParova", false};
    TParamString GenEvidPrijemceKodNakl{this, G::tpUziv, "GenEvidPrijKodNakl"};
    TParamBool ZadavaniDopravceAutomaticky{this, G::tpUziv, "ZadDopravceAutom", true};
    TParamBool ZadavaniOdpadAutomaticky{this, G::tpUziv, "ZadOdpadAutom", true};
    TParamBool AdrPoznamka{this, G::tpUziv, "AdrPoznamka", true};
    TParamString AdrPoznamkaText{this, G::tpUziv, "AdrPoznamkaText", AdrPoznamkaVychozi()};
    TParamBool EvidPoznamka{this, G::tpUziv, "EvidPoznamka", false};
    TParamString EvidPoznamkaText{this, G::tpUziv, "EvidPoznamkaText"};
    TParamBool PripojeneDoklady{this, G::tpUziv, "PripojeneDoklady", false};
    TParamText PripojeneDokladyText{this, G::tpUziv, "PripojeneDokladyText"};
    TParamBool KontrolyZmeneneSubjekty{this, G::tpUziv, "KonZmenSub", true};
    TParamBool KontrolyZmeneneSubjektyKlicove{this, G::tpUziv, "KonZmenSubKlicove", true};
    TParamBool KontrolyUcastnikuPodleDUNSEL{this, G::tpUziv, "KonUcDUNSEL", true};
    TParamBool KontrolaPlatnostiNakladkyDUNSEL{this, G::tpUziv, "KonNaklDUNSEL", false};
    TParamString NotifUSmtp{this, G::tpUziv, "NotifUSmtp"};
    TParamInt NotifUPort{this, G::tpUziv, "NotifUPort", 0};
    TParamString NotifULogin{this, G::tpUziv, "NotifULogin"};
    TParamString NotifUHeslo{this, G::tpUziv, "NotifUHeslo", QString(), KlicHesel};
    TParamInt NotifUSifrovani{this, G::tpUziv, "NotifUSifrovani", 0};
    TParamString NotifUOdesilatel{this, G::tpUziv, "NotifUOdesilatel"};
    TParamText NotifUKopie{this, G::tpUziv, "NotifUKopie"};
    TParamBool NotifUVlastniSmtp{this, G::tpUziv, "NotifyUVlastniSmtp", false};
    TParamBool NotifUZasilat{this, G::tpUziv, "NotifyUZasilat", false};
    TParamBool NotifUOhlaseni{this, G::tpUziv, "NotifyUOhlaseni", true};
    TParamBool NotifUOprava{this, G::tpUziv, "NotifyUOprava", true};
    TParamBool NotifUPotvrzeni{this, G::tpUziv, "NotifyUPotvrzeni", true};
    TParamBool NotifUZruseni{this, G::tpUziv, "NotifyUZruseni", true};
    TParamBool NotifUStorno{this, G::tpUziv, "NotifyUStorno", true};
    TParamBool NotifUVcetnePDF{this, G::tpUziv, "NotifyUVcetnePDF", true};
    TParamBool NotifUSDotazem{this, G::tpUziv, "NotifyUSDotazem", true};
    TParamBool VurevSpec{this, G::tpUziv, "VurevSpec", false};
};

// The shared set of the program: set by the host that opens the transport module
// (created on the main database and loaded for the current storage place and user);
// null while no host has set it.
extern TVudadParams* gVudadParams;
