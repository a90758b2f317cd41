// The built-in code lists of the report reader.
//
// The lists of the handling codes' names, of the waste catalogue and of the basic
// territorial units hold only the rows the programs are known to need so far (see the
// folder's README); a code that is not held answers as not found.
#include <QHash>

#include "uCteckaTypy.h"

namespace {

const TDSZem kZeme[] = {
#include "zeme.inc"
};

struct Nak {
    const char* kod;
    const char* nazev;
    bool plus, part;
};
const Nak kNakl[] = {
#include "nakl.inc"
};

struct Orp {
    const char* kod;
    const char* nazev;
};
const Orp kOrp[] = {
#include "orp.inc"
};

struct Ktl {
    const char* kod;
    const char* ktg;
    const char* nazev;
};
const Ktl kKtl[] = {
    {"01", "", "ODPADY Z GEOLOGICKÉHO PRŮZKUMU, TĚŽBY, ÚPRAVY A DALŠÍHO ZPRACOVÁNÍ NEROSTŮ A KAMENE"},
    {"500199", "", "Odpady jinak blíže neurčené"},
    {"150101", "O", "Papírové a lepenkové obaly"},
    {"160104", "N", "Autovraky"},
    {"160106", "O", "Autovraky zbavené kapalin a jiných nebezpečných součástí"},
    {"160199", "O", "Odpady jinak blíže neurčené"},
    {"190805", "O", "Kaly z čištění komunálních odpadních vod"},
    {"200121", "N", "Zářivky a jiný odpad obsahující rtuť"},
    {"200301", "O", "Směsný komunální odpad"},
};

struct Zuj {
    const char* kod;
    const char* nazev;
    const char* orp;
};
// Seven tables split by the numeric value of the code.
const Zuj kZuj1[] = {
    {"000000", "Neznámá základní územní jednotka", "0000"},
    {"536491", "Předměřice nad Jizerou", ""},
};
const Zuj kZuj7[] = {
    {"599999", "Trojanovice", "8105"},
};
// A code's number belongs to the first entry whose pod is above it. The entries must therefore
// stand in ascending order, each covering the numbers from the previous pod up to, but not
// including, its own.
struct ZujTabulka {
    qint64 pod;  // codes below this value
    const Zuj* rows;
    int count;
};
// 536491 is below 536500 and is looked for in kZuj1, 536500 itself already falls to the second
// entry, and 599999 passes the six smaller bounds and reaches kZuj7. A row put into a table
// outside its range is never found. An entry without rows keeps count 0, so its null pointer is
// not read.
const ZujTabulka kZujTabulky[] = {
    {536500, kZuj1, int(std::size(kZuj1))},
    {548300, nullptr, 0},
    {560800, nullptr, 0},
    {571600, nullptr, 0},
    {583500, nullptr, 0},
    {595100, nullptr, 0},
    {INT64_MAX, kZuj7, int(std::size(kZuj7))},
};

QString u(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

QString DS_NajdiZemi(const QString& pKod) {
    for (const TDSZem& z : kZeme)
        if (pKod == QLatin1String(z.zemKod)) return u(z.zemNazev);
    return {};
}

// The code must match exactly, letter case included. Without a match the caller gets a
// default-built TDSNak, not an error.
TDSNak DS_NajdiNakl(const QString& pKod) {
    for (const Nak& n : kNakl)
        if (pKod == QLatin1String(n.kod)) return TDSNak{u(n.kod), u(n.nazev), n.plus, n.part};
    return {};
}

TDSKtl DS_NajdiKtl(const QString& pKod) {
    for (const Ktl& k : kKtl)
        if (pKod == QLatin1String(k.kod)) return TDSKtl{u(k.kod), u(k.ktg), u(k.nazev)};
    return {};
}

QList<TDSKtl> DS_VestavenyKatalog() {
    QList<TDSKtl> v;
    for (const Ktl& k : kKtl) v << TDSKtl{u(k.kod), u(k.ktg), u(k.nazev)};
    return v;
}

QString DS_NajdiOrpNazev(const QString& pKod) {
    for (const Orp& o : kOrp)
        if (pKod == QLatin1String(o.kod)) return u(o.nazev);
    return {};
}

// The number only picks the table and the row is then matched by its text, so "0536491" picks
// kZuj1 but matches no row there. Text that is no number, or one too large for 64 bits, counts as
// 0 and is looked for in the first table.
TDSZuj DS_NajdiZuj(const QString& pKod) {
    if (pKod.isEmpty()) return {};
    bool ok = false;
    qint64 cislo = pKod.toLongLong(&ok);
    if (!ok) cislo = 0;
    for (const ZujTabulka& t : kZujTabulky) {
        if (cislo >= t.pod) continue;
        for (int i = 0; i < t.count; ++i)
            if (pKod == QLatin1String(t.rows[i].kod))
                return TDSZuj{u(t.rows[i].kod), u(t.rows[i].nazev), u(t.rows[i].orp)};
        // The ranges do not overlap, so a miss in the chosen table ends the search.
        return {};
    }
    return {};
}

QString DS_NajdiZujNazev(const QString& pKod) {
    return DS_NajdiZuj(pKod).zujNazev;
}
QString DS_NajdiOrpZuj(const QString& pKod) {
    return DS_NajdiZuj(pKod).zujOrp;
}

int DS_PocetZemi() {
    return int(std::size(kZeme));
}
// The caller keeps pIndex between 0 and DS_PocetZemi() - 1. The reference points into the static
// table, so it stays valid.
const TDSZem& DS_Zeme(int pIndex) {
    return kZeme[pIndex];
}
int DS_PocetNakl() {
    return int(std::size(kNakl));
}
int DS_PocetOrp() {
    return int(std::size(kOrp));
}
