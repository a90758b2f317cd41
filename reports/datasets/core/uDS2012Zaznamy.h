// uDS2012Zaznamy: the value records of the data standard, the enumerations of export
// scope and seat/establishment, and the four working tables an import passes through
// between the report XML and the database.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "DAdbtlm.h"
#include "Db.h"
#include "uDS2012Typ.h"

using DAdbtlm::TSubjekt;

// Report parameters of a subject (stored per subject in SUB_PARAMS).
struct TDS2012SubParams {
    QString supVyplnilJmeno;
    QString supVyplnilPrijmeni;
    QString supFyzickaOsobaJmeno;
    QString supFyzickaOsobaPrijmeni;
    QString supEmail;
    QString supTelPred;
    QString supTelefon;
    QString supFaxPred;
    QString supFax;
    QString supMobilPred;
    QString supMobil;
    bool supZapojDoSystemu = false;
    QString supProcentObyv;
    QString supDatumOdevzdani;
    QString supTypSubjektu;
    QString supTypHlaseni;
    QString supPID;
    bool supNuloveHlaseni = false;
    bool supZarizeni313 = false;
    bool supObecKomunal = false;
    QString supList5Puvodci;
    bool supList5Komunal = false;
    bool supList5Stavebni = false;
    bool supList5Textil = false;
    QString supCelkovyPocetVozidelProvozovny;
    QString supCelkovyPocetVozidel;
    QString supPoznamka;
    QString supUserAgent;
    QString supAgentVersion;
    QString supFormVersion;
    QString supOlmVerze;

    // Every text empty and the flags false, except supNuloveHlaseni and supZarizeni313,
    // which keep their values.
    void Clear();
};

// One subject (reporter, seat or partner) of a report.
struct TDS2012Subjekt {
    TSubjekt subjekt;
    TDS2012SubParams subParams;
    // "partnerIndex" of a partner; -1 the reporter's establishment, -2 its seat.
    qint64 partnerIndex = -1;

    void Clear();
};

// One waste row of a report.
struct TDS2012Odpad {
    qint64 idOdp = 0;
    qint64 idSub = 0;
    qint64 idSubP = 0;
    QString kodOdp;
    QString ktg;
    QString kodNakl;
    double mnPlus = 0;
    double mnMinus = 0;
    QString upres;
    QString znackaAuta;
    QString vrakPocet;
    QString vrakDruh;
    QString elSkupina;
    QString osvedceni;
    qint64 partnerIndex = 0;

    void Init();
};

// A Czech address as the report carries it.
struct TDS2012XsdAdresaCr {
    QString ZujKod;
    QString ZujNazev;
    QString UliceUplna;
    QString Ulice;
    QString CisloDomovni;
    QString CisloOrientacni;
    QString CisloPopisne;
    QString Obec;
    QString Psc;
    QString KrajNazev;
    QString KrajKod;
    QString OkresNazev;
    QString OkresKod;

    void Init();
};

// A partner of a report as the XML describes it; one of the five kind flags is set.
struct TDS2012XsdPartner {
    qint64 partnerIndex = 0;
    bool provozniCelek = false;
    bool jeSidlo = false;
    bool subj = false;
    QString subj_Ic;
    QString subj_Icz;
    QString subj_Icp;
    QString subj_Ics;
    QString subj_Icob;
    QString subj_Nazev;
    TDS2012XsdAdresaCr subj_AdresaCr;
    bool subjBezIc = false;
    QString subjBezIc_StatKod;
    QString subjBezIc_StatNazev;
    QString subjBezIc_CisloProvozu;
    QString subjBezIc_Nazev;
    TDS2012XsdAdresaCr subjBezIc_AdresaCr;
    bool obcanObce = false;
    QString obcanObce_Iczuj;
    QString obcanObce_ObecNazev;
    bool Obec = false;
    QString obec_Ic;
    QString obec_Icz;
    QString obec_Icp;
    QString obec_Nazev;
    TDS2012XsdAdresaCr obec_AdresaCr;
    bool zahSubj = false;
    QString zahSubj_StatKod;
    QString zahSubj_StatNazev;

    void Init();
};

// The reporter of the producer, 2015 transporter and composting forms.
struct TDS2012XsdSubjekt {
    bool JeSidlo = false;
    QString pravOs_Ic;
    QString pravOs_Nazev;
    bool fyzOs = false;
    QString fyzOs_Ic;
    QString fyzOs_Nazev;
    QString fyzOs_Jmeno;
    QString fyzOs_Prijmeni;
    bool zahOs = false;
    QString zahOs_KodZeme;
    QString zahOs_NazevZeme;
    QString zahOs_Nazev;
    QString zahOs_IdCislo;
    bool pravOsBezIc = false;
    QString pravOsBezIc_Nazev;
    QString pravOsBezIc_IdCislo;
    TDS2012XsdAdresaCr sidlo_AdresaCr;
    QString provoz_Nazev;
    QString provoz_Icp;
    QString provoz_Icz;
    QString provoz_Ics;
    QString provoz_Icob;
    TDS2012XsdAdresaCr provoz_AdresaCr;
    QString CzNace;
    QString Poznamka;
};

// The reporter of the facility, landfill and 2012 transporter forms.
struct TDS2012XsdSubjektZarSkl {
    QString ispopId;
    QString ispopNazev;
    QString ispopAdresa;
    QString CzNace;
    QString ic;
    QString fyzOs_IspopId;
    QString fyzOs_CisloOp;
    QString fyzOs_CisloPasu;
    QString provoz_Nazev;
    QString provoz_Icp;
    QString provoz_OrpSopKod;
    QString provoz_OrpSopText;
    TDS2012XsdAdresaCr provoz_AdresaCr;
};

// A street line split into street, house number and orientation number.
struct TDS2012Ulice {
    QString UliceKomplet;
    QString Ulice;
    QString CisloPopisne;
    QString CisloOrientacni;

    void Clear();
};

// One municipality with its ORP and region.
struct TDS2012ZujOrpKraj {
    QString ZujKod;
    QString ZujNazev;
    QString orpKod;
    QString orpNazev;
    QString KrajKod;

    void Clear();
    // orpKod as a number, 0 when it is none.
    int orpKodInt() const;
};

// The session written into the database before changes.
struct TDS2012DbSession {
    QString userLogin;
    QString kodProg;
    QString pcNazev;
    QString winUziv;
};

// Who filled in a report, as the header dialog shows it.
struct THlaseniVyplnil {
    qint64 _OhlasovatelIco = 0;
    QString Jmeno;
    QString Prijmeni;
    QString Tel;
    QString TelPred;
    QString Fax;
    QString Email;
    QString Poznamka;
};

// A partner's identity while wastes are paired with partners.
struct TPartner {
    qint64 IdSub = 0;
    QString Kod;
    QString Pro;
    QString Zuj;
};

struct TDS2012SkladkaSkupina {
    QString kodSkupiny;
    QString provozovanaKapacitaM3;
    QString volnaKapacitaM3;
    QString planovanaKapacitaM3;
};

// A landfill of a report.
struct TDS2012Skladka {
    qint64 idSub = 0;
    qint64 poradCis = 0;
    QString mistoObec;
    QString mistoZuj;
    TSubjekt majitel;
    QString kodSkladky;
    QString identifikacniKodSkladky;
    QString rokPredpokladanehoZahajeniProvozu;
    QString ukonceniProvozu;
    QString mistniNazevSkladky;
    bool plynJeOdcerpavan = false;
    QString plynJeVyuzivanPopis;
    QString plynJeVyuzivanPopisJiny;
    QString rekultivaceTerminUkonceni;
    QString uzavrenaOpetovneZahajeni;
    QString financniRezerva;
    TDS2012SkladkaSkupina skupinaStandard;
    TDS2012SkladkaSkupina skupinaSIO;
    TDS2012SkladkaSkupina skupinaSOO;
    TDS2012SkladkaSkupina skupinaSNO;
    TDS2012SkladkaSkupina skupinaOstatni;
};

// A facility of a report.
struct TDS2012Zarizeni {
    qint64 idSub = 0;
    qint64 poradCis = 0;
    TSubjekt majitel;
    QString mistoObec;
    QString mistoZuj;
    QString druhZarizeni;
    QString identifikacniKodZarizeni;
    bool mobilniZarizeni = false;
    QString popisTechnologie;
    QString nazevVyrobceTechnologie;
    QString datumPovoleniProvozu;
    QString datumZahajeniProvozu;
    QString rokPredpokladanehoUkonceniProvozu;
    QString projektovaKapacitaTunyZaRok;
    QString docasneOdstDatumPredpZahajeni;
};

// One subject row of the register database.
struct TDunselSubjekt {
    QString Ico;
    QString KodPro;
    QString Nazev;
    QString Nazev2;
    QString Obec;
    QString Ulice;
    QString Psc;
    QString Zuj;
    QString Okec;
    QString Forma;
    QString N15;
    bool Zanik = false;
};

// Scope of an export.
enum TDS2012OmezeniSubjektu {
    osVsechnySubjekty,
    osAktualneNastaveny,
    osOznaceneSeSloucenim,
    osOznaceneSamostatne,
    osZaProvozniCelek,
    osZaPcSamostatne
};

enum TDS2012SubjektSidloProvoz { subSidlo, subProvoz };

// The working tables: in-memory data sets, one copy for the whole program.
using TDS2012MemTable = db::DataSet;

extern TDS2012MemTable* memSub;
extern TDS2012MemTable* memOdp;
extern TDS2012MemTable* memPartIdxImp;
extern TDS2012MemTable* memPartIdxExp;

// Creates the four tables empty and open, with their fields and indexes; tables that
// exist are released first.
void DS2012_VytvorPracovniTabulky();
// Closes and frees the tables (memPartIdxExp, memPartIdxImp, memOdp, memSub), leaving
// each reference empty.
void DS2012_UvolniPracovniTabulky();
