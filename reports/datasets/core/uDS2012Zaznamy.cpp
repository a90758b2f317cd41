// uDS2012Zaznamy: clearing the records and the life of the working tables.
#include "uDS2012Zaznamy.h"

// All four stay null until DS2012_VytvorPracovniTabulky runs and are null again after
// DS2012_UvolniPracovniTabulky, so they can be used only between the two calls.
TDS2012MemTable* memSub = nullptr;
TDS2012MemTable* memOdp = nullptr;
TDS2012MemTable* memPartIdxImp = nullptr;
TDS2012MemTable* memPartIdxExp = nullptr;

void TDS2012SubParams::Clear() {
    // The two flags must be copied out first, because the assignment of a fresh record below
    // overwrites every field with its default.
    const bool nulove = supNuloveHlaseni;
    const bool zar313 = supZarizeni313;
    *this = TDS2012SubParams();
    supNuloveHlaseni = nulove;
    supZarizeni313 = zar313;
}

// Works field by field, so a field added to the record must be reset here as well. Through
// subParams.Clear() the two kept flags survive this call too.
void TDS2012Subjekt::Clear() {
    DAdbtlm::DA_SubjektClear(subjekt);
    subParams.Clear();
    partnerIndex = -1;
}

void TDS2012Odpad::Init() {
    *this = TDS2012Odpad();
}

void TDS2012XsdAdresaCr::Init() {
    *this = TDS2012XsdAdresaCr();
}

void TDS2012XsdPartner::Init() {
    *this = TDS2012XsdPartner();
}

void TDS2012Ulice::Clear() {
    *this = TDS2012Ulice();
}

void TDS2012ZujOrpKraj::Clear() {
    *this = TDS2012ZujOrpKraj();
}

// Blanks around the code are ignored: " 2101 " gives 2101. An empty text, "12a" or a number too
// large for int gives 0, the same result as the code "0".
int TDS2012ZujOrpKraj::orpKodInt() const {
    bool ok = false;
    const int v = orpKod.trimmed().toInt(&ok);
    return ok ? v : 0;
}

namespace {

using db::FieldType;

// One column of a working table; delka is the greatest text length and is 0 for the numeric types.
struct Pole {
    const char* nazev;
    FieldType typ;
    int delka;
};

constexpr FieldType I = FieldType::Integer;
// A partner index: any whole number of 64 bits a report gives.
constexpr FieldType B = FieldType::BigInt;
constexpr FieldType T = FieldType::VarChar;
constexpr FieldType F = FieldType::Double;

const Pole kSub[] = {
    {"idSub", I, 0},     {"idSubSid", I, 0},     {"kodPro", T, 12},   {"icz", T, 12},        {"icp", T, 12},
    {"ics", T, 12},      {"icob", T, 12},        {"interni_icp", T, 12}, {"typSub", T, 1},   {"pozn", T, 200},
    {"nazev1", T, 255},  {"nazev2", T, 255},     {"prijmeni", T, 60}, {"jmeno", T, 60},      {"ulice", T, 60},
    {"obec", T, 60},     {"psc", T, 5},          {"nuts5", T, 6},     {"kodStat", T, 2},     {"ico", I, 0},
    {"kodOkec", T, 6},   {"identBezIc", T, 12},  {"partnerIndex", B, 0}, {"firKod", T, 10},  {"firZuj", T, 6},
    {"firPro", T, 12},
};

const Pole kOdp[] = {
    {"idOdp", I, 0},     {"idSub", I, 0},       {"idSubP", I, 0},      {"kodOdp", T, 6},   {"ktg", T, 1},
    {"kodNakl", T, 4},   {"mnPlus", F, 0},      {"mnMinus", F, 0},     {"upres", T, 200},  {"znackaAuta", T, 200},
    {"vrakPocet", T, 6}, {"vrakDruh", T, 1},    {"elSkupina", T, 2},   {"osvedceni", T, 20}, {"partnerIndex", B, 0},
    {"evidKod", T, 10},  {"evidZuj", T, 6},     {"evidPro", T, 12},    {"partKod", T, 10}, {"partZuj", T, 6},
    {"partPro", T, 12},
};

const Pole kPartIdxImp[] = {{"partnerIndexOld", B, 0}, {"partnerIndexNew", B, 0}};

const Pole kPartIdxExp[] = {
    {"partnerIndex", I, 0}, {"typSub", T, 1},  {"ico", I, 0},  {"nuts5", T, 6},  {"kodPro", T, 12},
    {"kodStat", T, 2},      {"identBezIc", T, 12}, {"ICZ", T, 12}, {"ICP", T, 12}, {"ICS", T, 12},
    {"ICOB", T, 12},        {"interni_ICP", T, 12},
};

// N is deduced from the array, so a column is added by adding a row to its table, with no count to
// adjust. The caller owns the result, which still needs its indexes and createDataSet().
template <size_t N>
TDS2012MemTable* vytvor(const char* jmeno, const Pole (&pole)[N]) {
    auto* t = new TDS2012MemTable();
    t->setName(QString::fromLatin1(jmeno));
    for (const Pole& p : pole) t->addField(QString::fromLatin1(p.nazev), p.typ, p.delka);
    return t;
}

// Takes the pointer by reference so that the global itself becomes null; a repeated call then
// returns at once instead of deleting twice.
void uvolni(TDS2012MemTable*& t) {
    if (!t) return;
    if (t->active()) t->close();
    delete t;
    t = nullptr;
}

}  // namespace

// Each table goes through the same order: fields, indexes, then createDataSet(). Index fields are
// given by name, so renaming a column in the arrays above means changing it here too.
void DS2012_VytvorPracovniTabulky() {
    // Without this a second call would leak the earlier tables. Rows held in them are lost, and a
    // pointer copied from the globals before the call no longer points to a live table.
    DS2012_UvolniPracovniTabulky();

    memSub = vytvor("memSub", kSub);
    memSub->addIndex(QStringLiteral("pkSub"), QStringLiteral("idSub"), TDS2012MemTable::IndexUnique);
    memSub->addIndex(QStringLiteral("idxPartnerIndex"), QStringLiteral("partnerIndex"));
    memSub->createDataSet();

    memOdp = vytvor("memOdp", kOdp);
    memOdp->addIndex(QStringLiteral("pkOdp"), QStringLiteral("idOdp"), TDS2012MemTable::IndexUnique);
    memOdp->addIndex(QStringLiteral("idxPartnerIndex"), QStringLiteral("partnerIndex"));
    // A composite index over seven columns, not unique, so rows that agree in all of them can
    // coexist.
    memOdp->addIndex(QStringLiteral("idxHlas"), QStringLiteral("kodOdp;ktg;znackaAuta;upres;kodNakl;partKod;partPro"));
    memOdp->createDataSet();

    memPartIdxImp = vytvor("memPartIdxImp", kPartIdxImp);
    memPartIdxImp->addIndex(QStringLiteral("pkPartIdxImp"), QStringLiteral("partnerIndexOld"),
                            TDS2012MemTable::IndexUnique);
    memPartIdxImp->createDataSet();

    memPartIdxExp = vytvor("memPartIdxExp", kPartIdxExp);
    memPartIdxExp->addIndex(QStringLiteral("pkPartIdxExp"), QStringLiteral("partnerIndex"),
                            TDS2012MemTable::IndexUnique);
    memPartIdxExp->createDataSet();
}

void DS2012_UvolniPracovniTabulky() {
    uvolni(memPartIdxExp);
    uvolni(memPartIdxImp);
    uvolni(memOdp);
    uvolni(memSub);
}
