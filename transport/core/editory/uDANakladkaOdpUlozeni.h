// uDANakladkaOdpUlozeni: what the loading-place and waste editor works with besides its
// window - its display modes, its parameters and results, and the chosen loading place
// (an existing one of the transport with its participant, or a subject of the code-book
// that is not a participant yet). The checks and the saving of the editor are in the
// source of this unit.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "DAdbtlm.h"
#include "uDAVudadZaznamy.h"

namespace db {
class Database;
class DataSet;
}  // namespace db

// rzOdpNakl: a waste with its loading place (the register's combined list); rzNakl: the
// loading place alone (no waste is written); rzOdp: a waste of the register's current
// loading place.
enum class TRezimZObrazeni { rzOdpNakl, rzNakl, rzOdp };

// The choice from the permitted wastes: the evident, a partner subject, the code (in and
// out), name, catalogue category, waste category and refinement (out), the transport's
// "not for SEPNO", whether the evident is the sender, the sender type and the catalogue date.
using TVyberZPovolenychOdpadu =
    std::function<bool(qint64 pEvident, qint64 pPartner, QString& pKtlKodOdp, QString& pKtlNazev, QString& pKtlKtg,
                       QString& pOdpKtg, QString& pUpres, bool pSepnoNe, bool pEvidentJeOdesilatel,
                       TTypOdesilatele pTyp, const QDate& pDatumZahajeni)>;
// The choice of a refinement text (with its code and category).
using TLovUpres = std::function<bool(QString& pUpres, QString& pKodOdp, QString& pKtg, bool pFiltr, bool pReadOnly)>;
// The choice of an electrical-equipment group for a year.
using TLovElektroskupiny =
    std::function<bool(quint16 pRok, QString& pCislo, QString& pSkupina, QString& pNazev)>;

struct TfrmDANakladkaOdpUParams {
    qint64 IdSubEvid = 0;
    db::DataSet* SetHlavicka = nullptr;
    db::DataSet* SetNakladky = nullptr;
    db::DataSet* SetOdpady = nullptr;
    TVyberZPovolenychOdpadu VyberZPovolenychOdpadu;
    TRezimZObrazeni RezimZobrazeni = TRezimZObrazeni::rzOdpNakl;
    TLovUpres LovUpres;
    TLovElektroskupiny LovElektroskupiny;
    bool EnableOk = true;
    bool AutomatickeZalozeni = false;
    QDate DateFrom;

    void Clear() { *this = TfrmDANakladkaOdpUParams(); }
};

// The rows written: the loading place (rzNakl) or the waste; -1 for none.
struct TNewId {
    qint64 IdNak = -1;
    qint64 IdOdp = -1;
    void Clear() { IdNak = IdOdp = -1; }
};

struct TAdrInfo {
    qint64 IdAdr32A = -1;
};

class TVyberNakladky {
  public:
    TVyberNakladky(db::Database* pDB, qint64 pIdPrepravy);

    void Clear();
    // An existing loading place with its participant.
    void SetVyberNakladku(qint64 pIdNakladky, const TUcastnik& pUcastnik);
    // A subject of the code-book; reading gives a citizen (type "O") as "občan" with
    // IČO 90000000 and the internal establishment number it gets on this transport.
    void SetSubjekt(const DAdbtlm::TSubjekt& pSubjekt);
    DAdbtlm::TSubjekt Subjekt() const;

    bool VybranaNakladka() const { return FVybranaNakladka; }
    bool VybranSubjekt() const { return FVybranSubjekt; }
    qint64 IdNakladky() const { return FIdNakladky; }
    const TUcastnik& Ucastnik() const { return FUcastnik; }
    QString Nazev() const;
    qint32 Ico() const;
    QString IcoNeboIdentifikator() const;
    // The chosen place as a participant (the subject's data for a subject).
    TUcastnik JakoUcastnik() const;

  private:
    bool FVybranaNakladka = false;
    bool FVybranSubjekt = false;
    db::Database* FDb;
    qint64 FIdNakladky = -1;
    qint64 FIdPrepravy;
    DAdbtlm::TSubjekt FSubjekt;
    TUcastnik FUcastnik;
};
