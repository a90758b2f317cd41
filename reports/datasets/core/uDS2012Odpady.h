// uDS2012Odpady: one prepared waste row of an export (TOdpadyPracovni), read from the
// table the caller's preparation callback fills.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace db {
class DataSet;
class Query;
}

// One side of a waste movement.
struct TOdpadyPracovniSubjekt {
    qint64 Id = 0;
    QString Ico;
    QString Zuj;
    QString Provoz;
    QChar Typ = QLatin1Char(' ');
    QString Orp;
    QString Stat;
    QString Ident;
    QString Icz;
    QString Icp;
    QString InterniIcp;
    QString Ics;
    QString Icob;
};

class TOdpadyPracovni {
  public:
    explicit TOdpadyPracovni(quint16 pRokHlaseni);

    // Clears every field, then reads the current row of the preparation table (a
    // missing required column raises the data layer's error).
    void InitData(const db::DataSet& pDataset);
    // The same from the current row of a query read forward (which keeps no rows).
    void InitData(const db::Query& pDotaz);

    // Where the columns of the preparation table lie in the rows of one statement; found
    // once for its rows (the name is searched among the columns for each value otherwise).
    // Valid while the statement's text stays; a required column it lacks raises, as by
    // name, when a row is read.
    //
    // With pPartnerPodleDruhu the rows give the partner's columns as stored and the reading
    // clears them by the partner's kind, as a statement would (a kind O or B: the partner is
    // the reporter's "B", no identification; a kind Z: IČO and identifiers none, facility
    // "0", ZÚJ "000000"), which costs a statement of many rows far more than it costs here.
    class TSloupce {
      public:
        explicit TSloupce(const db::Query& pDotaz, bool pPartnerPodleDruhu = false);

      private:
        friend class TOdpadyPracovni;
        std::vector<int> m_pozice;  // per column a row is read from; -1 for one the rows lack
        bool m_podleDruhu = false;
    };
    // The current row of pDotaz, whose columns pSloupce found.
    void InitData(const db::Query& pDotaz, const TSloupce& pSloupce);
    // Every field cleared; the year and Polozka stay.
    void p_Vymaz();

    quint16 RokHlaseni() const { return FRokHlaseni; }

    qint64 Polozka = 0;
    TOdpadyPracovniSubjekt Evident;
    TOdpadyPracovniSubjekt Partner;
    QDate Datum;
    QString KodOdpadu;
    QChar Kategorie = QLatin1Char(' ');
    QString Nazev;
    QString Upresneni;
    QString KodNakladani;
    double MnozstviPlus = 0;
    double MnozstviMinus = 0;
    QString Osvedceni;
    QChar vrakDruh = QLatin1Char(' ');
    qint64 vrakPocet = 0;
    QString Elektroskupina;
    bool ZVraku = false;

  private:
    template <typename Cteni>
    void nactiRadek(const Cteni& pRadek);
    quint16 FRokHlaseni;
};
