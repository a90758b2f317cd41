// uDASkladky: the landfill parameters of one year - the financial reserve with its
// bank-statement copy, fees and free capacity (part 1), the deposited amounts and the
// fees charged (part 2) - for a subject (SKLADKA_TAB1/2) or an operating unit
// (SKLADKA_TAB1_PC/2_PC).
#pragma once

#include <QString>
#include <QtGlobal>

namespace db {
class Database;
}

struct TParametryTab1 {
    bool IsEmpty = true;
    double FinRezerva = 0;  // currency, four decimals
    double ZaplacenePoplatky = 0;
    QString PrilohaNazevSouboru;
    bool Viceskupinova = false;
    QString JS_OZNACENI;
    qint64 JS_VK_M3 = 0, JS_VK_T = 0;
    qint64 VS_SIO_VK_M3 = 0, VS_SIO_VK_T = 0;
    qint64 VS_SOO_VK_M3 = 0, VS_SOO_VK_T = 0;
    qint64 VS_SNO_VK_M3 = 0, VS_SNO_VK_T = 0;

    void Clear() { *this = TParametryTab1(); }
};

struct TParametryTab2 {
    bool IsEmpty = true;
    double NEB_ULOZENYCH = 0, NEB_ZAK_ZPOPLATNENYCH = 0, NEB_ZAK_PREDEPSANE = 0, NEB_ZAK_UHRAZENE = 0;
    double NEB_RIZ_ZPOPLATNENYCH = 0, NEB_RIZ_PREDEPSANE = 0, NEB_RIZ_UHRAZENE = 0;
    double OST_ULOZENYCH = 0, OST_ZAK_ZPOPLATNENYCH = 0, OST_ZAK_PREDEPSANE = 0, OST_ZAK_UHRAZENE = 0;
    double KOM_ULOZENYCH = 0, KOM_ZAK_ZPOPLATNENYCH = 0, KOM_ZAK_PREDEPSANE = 0, KOM_ZAK_UHRAZENE = 0;

    void Clear() { *this = TParametryTab2(); }
    bool AllZero() const;
};

struct TParametrySkladky {
    TParametryTab1 Tab1;
    TParametryTab2 Tab2;
    void Clear() {
        Tab1.Clear();
        Tab2.Clear();
    }
};

class TSkladky {
  public:
    virtual ~TSkladky() = default;
    virtual QString NazevTabulky1() const = 0;
    virtual QString NazevTabulky2() const = 0;

    TParametrySkladky NacteniParametru(db::Database* pDB, qint64 pIdSub, quint16 pRok) const;
    // Both parts stored and committed (the commit waits for the end of a running
    // import, pVImportu). The bank-statement copy is read from the file
    // PrilohaNazevSouboru only when pCistSoubor; else a stored copy stays. False after
    // the box "Chyba při ukládání parametrů skládky." (both parts undone).
    bool UlozeniParametru(const TParametrySkladky& pParams, db::Database* pDB, qint64 pIdSub, quint16 pRok,
                          bool pCistSoubor = true, bool pVImportu = false) const;
    // The stored copy written into the work folder "Tolmark/Olm8/SkladkaPriloha" under
    // the base name it was stored with ("priloha" when none).
    bool VykopirovaniPrilohyZDB(db::Database* pDB, qint64 pIdSub, quint16 pRok, QString& pFilePath) const;
};

class TSkladkySub : public TSkladky {
  public:
    QString NazevTabulky1() const override { return QStringLiteral("SKLADKA_TAB1"); }
    QString NazevTabulky2() const override { return QStringLiteral("SKLADKA_TAB2"); }
};

class TSkladkyPc : public TSkladky {
  public:
    QString NazevTabulky1() const override { return QStringLiteral("SKLADKA_TAB1_PC"); }
    QString NazevTabulky2() const override { return QStringLiteral("SKLADKA_TAB2_PC"); }
    // The unit's parameters of the year replaced by a copy of the subject's.
    void NacistZeSubjektu(db::Database* pDB, qint64 pZeSubjektu, qint64 pNaPc, quint16 pRok) const;
};
