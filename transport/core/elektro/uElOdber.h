// uElOdber: the groups of electrical and electronic equipment in which electrical waste
// is recorded (twelve groups for batches up to 2018, seven from 2019, with the mapping
// between them) and the equipment codes of ELEKTROZAR.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace db {
class Database;
}

struct TElektroSkupina {
    QString PrevodVazba;  // the group numbers of the other edition that map here, by ","
    QString Cislo;
    QString Pismeno;      // the code written into the waste records
    QString Nazev;
    void Init() {
        Cislo.clear();
        Pismeno.clear();
        Nazev.clear();
    }
};
using TElektroskupinaArray = QList<TElektroSkupina>;

struct TElektrozar {
    QString FKod;
    quint16 FPlatiOd = 0;  // 2000 or 2019
    QString FPopis;
    void Init() { *this = TElektrozar(); }
    bool JeVyplneno() const { return !FKod.trimmed().isEmpty() && FPlatiOd != 0; }
    QString TextPlatnosti() const;
};

class TElOdber {
  public:
    static TElektroskupinaArray CiselnikElektroSkupin(const QDate& pDatumDavky);
    static bool PlatnePismeno(const QString& pPismeno, const QDate& pDatumDavky);
    // The first group whose code equals the text ignoring case; pSkupina untouched when none.
    static bool ElektroskupinaByPismeno(const QString& pPismeno, const QDate& pDatum, TElektroSkupina& pSkupina);
    static TElektroSkupina ElektroSkupinaPodleVazby(const QString& pVazba, const QDate& pDatumDavky);
    static QString ElektroskupinyForSQL(quint16 pRok);
    static quint16 ElektrozarPlatnost(quint16 pRok);
    static TElektrozar GetElektrozar(db::Database* pDB, const QString& pKod, quint16 pPlatiOd);
    static bool ChybnyKodElektro(db::Database* pDB, const QString& pKod, const QDate& pDatumDavky);
};
