// uXmlObalka2011AS: the envelope of the 2011 annual report.
//
// TXmlObalka2011AS reads the envelope of a 2011 report file, or assembles it from the
// framework database for a subject, checks it against the rules of the data standard
// and shows it in TfrmXmlObalka2011AS. ParserUlice splits a street line into street,
// house number and orientation number (the data-standard export uses it for every
// address that it writes).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "DAerror.h"
#include "uXmlObalka.h"

class QObject;
class TfrmXmlObalka2011AS;
namespace DAdbtlm {
struct TSubjekt;
}
namespace db {
class Database;
}

struct TXmlObalka2011AS_Subjekt {
    QString Nazev;
    QString Ulice;
    QString CisloPopisne;
    QString CisloOrientacni;
    QString Misto;
    QString Psc;
    QString Zuj;
    bool operator==(const TXmlObalka2011AS_Subjekt&) const = default;
};

struct TXmlObalka2011AS_Odesilatel {
    QString KodHlaseni;
    QString TypSubjektu;
    QString Ico;
    QString KodZeme;
    QString Provoz;
    int Rok = 0;
    QString Poznamka;
    TXmlObalka2011AS_Subjekt Sidlo;
    TXmlObalka2011AS_Subjekt Provozovna;
};

struct TXmlObalka2011AS_Hlavicka {
    QString EvidencniCisloOpravnehoHlaseni;
    QDate Datum;  // null: no date
    QString Verze;
    QString Orp;
    QString Res;
    QString Jmeno;
    QString Prijmeni;
    QString TelefonPredvolba;
    QString Telefon;
    QString Email;
    TXmlObalka2011AS_Odesilatel Odesilatel;
};

// The checked items of the envelope.
enum TUdajXmlObalky2011AS {
    mzpJmeno,
    mzpPrijmeni,
    mzpEmail,
    mzpTelefon,
    mzpTelefonPredvolba,
    mzpEvidencniCislo,
    mzpTypSubjektu,
    mzpSidloPsc,
    mzpSidloUlice,
    mzpSidloCp,
    mzpSidloCo,
    mzpSidloObec,
    mzpSidloZuj,
    mzpProvozovnaPsc,
    mzpProvozovnaUlice,
    mzpProvozovnaCp,
    mzpProvozovnaCo,
    mzpProvozovnaObec,
    mzpProvozovnaZuj
};

struct TChybaValidaceObalky2011AS {
    TUdajXmlObalky2011AS Udaj;
    QString Text;
};
using TChybyValidaceObalky2011AS = QList<TChybaValidaceObalky2011AS>;

// Raised by the check with every rule that the envelope breaks.
class TValidateException : public DAerror::Exception {
  public:
    TValidateException(const QString& pMessage, const TChybyValidaceObalky2011AS& pChyby)
        : DAerror::Exception(pMessage), Chyby(pChyby) {}
    TChybyValidaceObalky2011AS Chyby;
};

// Checks a ZÚJ code: (sender, code, out valid).
using TValidaceZujEvent = std::function<void(QObject* pSender, const QString& pZuj, bool& pValid)>;

// The subject types of the sender, in this order.
const QStringList& TypySubjektuObalky();

class TXmlObalka2011AS : public TXmlObalka {
  public:
    TXmlObalka2011AS_Hlavicka FObalka;

    void NactiSoubor(const QString& pFileName) override;
    // pForm must be a TfrmXmlObalka2011AS.
    void NaplnFormular(QWidget* pForm) override;
    virtual bool Validace(bool pDoplneneHlaseni, const TValidaceZujEvent& pValidaceZuj);

    // Reads the envelope of a 2011 report file; raises the XML reader's error, or an
    // error for a file without the root F_ODPHLAS_S (f_odphlas_s).
    static void NactiZeSouboru(const QString& pFileName, TXmlObalka2011AS_Hlavicka& pObalka);
    // Assembles the envelope from the framework database for the subject. Database
    // errors reach the caller (both addresses are cleared first).
    static bool NactiZDbTlm(const DAdbtlm::TSubjekt& pSubjekt, const QString& pKodHlaseni,
                            const QString& pEvidencniCisloHlaseni, const QString& pVerzeRes, int pRok,
                            db::Database* pDbTlm, const QString& pKodProgramu, TXmlObalka2011AS_Hlavicka& pObalka);
    // True, or TValidateException with "Nejsou vyplněna všechna povinná pole dle
    // datového standardu" and every broken rule.
    static bool ValidaceObalky(const TXmlObalka2011AS_Hlavicka& pObalka, bool pDoplneneHlaseni,
                               const TValidaceZujEvent& pValidaceZuj);
    static void NaplnFormularObalky(TfrmXmlObalka2011AS* pFormObalky, const TXmlObalka2011AS_Hlavicka& pDataObalka);
    static void NactiObalkuZFormulare(TfrmXmlObalka2011AS* pFormObalky, TXmlObalka2011AS_Hlavicka& pDataObalka);
    // The sender's report code read from the file.
    static QString GetKodHlaseni(const QString& pFileName);
    // Splits a street line: on exit pUlice holds the street alone. A line that cannot
    // be split safely comes back as it came in and both numbers are empty.
    static void ParserUlice(QString& pUlice, QString& pCisloPopisne, QString& pCisloOrientacni);
};
