// The fixture subjects of the export tests of the transporter, facility and landfill
// reports: the code-books of a main database and the subjects with their report data.
#pragma once

#include <QString>

#include "../../../framework/tests/NamedTestDb.h"
#include "ZarSklTestUtil.h"
#include "fixtures/DopravceDb.h"
#include "fixtures/ZarizeniDb.h"

namespace exportnidata {

// The code-books of a main database of the transporter report.
inline void dopravceCiselniky(NamedTestDb& d) {
    d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
    d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('2000', 'Lhota')"));
    d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha 1', 'CZ010', '1000')"));
    d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500011', 'Lhota', 'CZ020', '2000')"));
}

// A seat (100) and its garage elsewhere (101) with the counts and the person who filled
// the report in.
inline void dopravceData(NamedTestDb& d) {
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5, "
                          "KOD_OKEC) values (100, 100, '0', 'F', 4711, 'Odvoz s.r.o.', 'Dlouhá 1', 'Praha 1', "
                          "'11000', '500054', '49410')"));
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5) "
                          "values (101, 100, '1000000001', 'F', 4711, 'Garáže Polní', 'Polní 12a', 'Praha 1', '11500', "
                          "'500054')"));
    const auto param = [&d](int id, const char* sekce, const char* nazev, const char* hodnota) {
        d.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (%1, 'OLM', '%2', "
                              "'%3', '%4')")
                   .arg(id)
                   .arg(QString::fromUtf8(sekce), QString::fromUtf8(nazev), QString::fromUtf8(hodnota)));
    };
    param(101, "TISK 20", "JMENO", " Eva ");
    param(101, "TISK 20", "PRIJMENI", "Malá");
    param(101, "TISK 20", "TELEFON", "222333444");
    param(101, "TISK 20", "MOBIL", "777888999");
    param(101, "TISK 27", "POCVOZPRO", " 5 ");
    param(100, "TISK 27", "POCVOZ", "12");
}

// The code-books of a main database of the facility report.
inline void zarizeniCiselniky(NamedTestDb& d) {
    d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
    d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha 1', 'CZ010', '1000')"));
    d.exec(QStringLiteral("insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('170101', 'Beton', 'O')"));
    d.exec(QStringLiteral("insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('170102', 'Cihly', 'O')"));
    d.exec(QStringLiteral("insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('200199', 'Další frakce', 'O')"));
}

// A seat (100) and its establishment elsewhere (101) with two facilities and their wastes.
inline void zarizeniData(NamedTestDb& d) {
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5, "
                          "KOD_OKEC) values (100, 100, '0', 'F', 4711, 'Recyklace s.r.o.', 'Dlouhá 1', 'Praha 1', "
                          "'11000', '500054', '38210')"));
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5) "
                          "values (101, 100, '1000000001', 'F', 4711, 'Drtírna', 'Polní 12a/3', 'Praha 1', '11500', "
                          "'500054')"));
    d.exec(QStringLiteral("insert into ZARIZENI (ID_SUB, PORADCIS, ID_SUBMAJ, KOD_ZARIZ, KAPPROJ) values "
                          "(101, 2, 101, '9.9.9', 99)"));
    d.exec(QStringLiteral("insert into ZARIZENI (ID_SUB, PORADCIS, ID_SUBMAJ, KOD_ZARIZ, KOD_IDENT, NUTS5, OBEC, MOBILNI, "
                          "TECHNAZ, TECHVYR, KAPPROJ, DATPOVOL, DATZAHAJ, ROKUKONC) values (101, 1, 100, '1.1.1', "
                          "'CZA00777', '500054', 'Praha', 1, ' Drcení ', 'Stroje a.s.', 12.7, '1899-01-01', "
                          "'2010-06-01', 2030)"));
    for (const char* radek : {"(101, 1, 'Z', '170101', 'O', 1, null)", "(101, 1, 'Z', '200199', 'O', 1, ' dubové ')",
                              "(101, 1, 'Z', '170102', 'O', 0, null)", "(101, 2, 'Z', '170107', 'O', 1, null)",
                              "(101, 1, 'S', '170103', 'O', 1, null)"})
        d.exec(QStringLiteral("insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO, POZN) values ") +
               QString::fromUtf8(radek));
    d.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                          "(101, 'OLM', 'TISK 20', 'JMENO', ' Eva ')"));
    d.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                          "(101, 'OLM', 'TISK 20', 'MOBIL', '777888999')"));
}

// The code-books of a main database of the landfill report.
inline void skladkyCiselniky(NamedTestDb& d) {
    d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    d.exec(QStringLiteral("insert into KATASTR (KOD_KATAS, NUTS5, NAZEV) values ('727001', '500054', 'Staré Město')"));
}

// A seat (100) with a landfill of other capacities only, and its establishment elsewhere
// (101) with a multi-group landfill (and a second one of a higher sequence number).
inline void skladkyData(NamedTestDb& d) {
    d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5, "
                          "KOD_OKEC) values (100, 100, '0', 'F', 4711, 'Skládka a.s.', 'Dlouhá 1', 'Praha', '11000', "
                          "'500054', '38210')"));
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5) "
                          "values (101, 100, '1000000001', 'F', 4711, 'Skládka Dolní', 'Polní 12', 'Praha', '11500', "
                          "'500054')"));
    d.exec(QStringLiteral("insert into ZARSKLADKA (ID_SUB, PORADCIS, ID_SUBMAJ, KOD_SKLADKA) values (101, 2, 101, 'DRUHA')"));
    d.exec(QStringLiteral(
        "insert into ZARSKLADKA (ID_SUB, PORADCIS, ID_SUBMAJ, KOD_SKLADKA, KOD_IDENT, NUTS5, OBEC, MISTNAZEV, ROKZAHAJ, "
        "PLYNCERP, PLYNVYUZ, REKPROB, REKUKONC, SKUPVICE, SKUPOZN1, KAPPROJ1, KAPVOLN1, KAPPLAN1, SKUPOZN3, KAPPROJ3, "
        "KAPVOLN3, KAPPLAN3, SKUPOZNO, KAPPROJO, KAPVOLNO, KAPPLANO, FINREZ) values (101, 1, 100, 'SK01', 'CZA00123', "
        "'500054', 'Dolní Ves', 'Dolní', 1995, 1, ' flérování ', 1, '2030-06-30', 1, 'S-NO', 1234.9, 20, 30, 'S-IO', 50, "
        "60, 70, 'OST', 1, 2, 3, 1000.5)"));
    d.exec(QStringLiteral("insert into ZARSKLADKA (ID_SUB, PORADCIS, ID_SUBMAJ, KOD_SKLADKA, NUTS5, PLYNCERP, SKUPVICE, "
                          "KAPPROJO, KAPVOLNO) values (100, 1, 100, 'SIDLO', '500054', 0, 0, 5, 6)"));
}

// A main database "dbtlm.fdb" of the script with the code-books and the subjects of a
// report kind, the program set up on it.
class TDb : public NamedTestDb {
  public:
    TDb(const QString& pSkript, void (*pCiselniky)(NamedTestDb&), void (*pData)(NamedTestDb&))
        : NamedTestDb(QStringLiteral("dbtlm.fdb"), pSkript) {
        pCiselniky(*this);
        pData(*this);
        zarskltest::program(&db());
    }
};

// The main databases of the transporter, facility and landfill reports.
struct DopravceDb : TDb {
    DopravceDb() : TDb(fixtures::dopravceDbScript(), dopravceCiselniky, dopravceData) {}
};
struct ZarizeniDb : TDb {
    ZarizeniDb() : TDb(fixtures::zarizeniDbScript(), zarizeniCiselniky, zarizeniData) {}
};
struct SkladkyDb : TDb {
    SkladkyDb() : TDb(fixtures::zarizeniDbScript(), skladkyCiselniky, skladkyData) {}
};

}  // namespace exportnidata
