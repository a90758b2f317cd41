#include "DATypZarizeni.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "Db.h"

namespace DATypZarizeni {

namespace {

using Codes = std::initializer_list<int>;
constexpr Codes kSberAVykup = {0, 5, 6, 9, 10};
constexpr Codes kMechanickeProcesy = {1, 7, 8, 11};
constexpr Codes kZpracovani = {1, 2, 3, 4, 7, 8, 11, 12, 13};
constexpr Codes kSber541 = {9, 10};
constexpr Codes kMechanickeZpracovani541 = {11};
constexpr Codes kZpracovani541 = {11, 12, 13};

bool in(Codes set, int kod) { return std::find(set.begin(), set.end(), kod) != set.end(); }

QString list(Codes set) {
    QStringList l;
    for (int k : set) l << QString::number(k);
    return l.join(QStringLiteral(", "));
}

bool fieldIn(Codes set, const db::DataSet* ds, const QString& name) {
    if (!ds || ds->fieldIndex(name) < 0 || ds->isNull(name)) return false;
    return in(set, TDATypZarizeni::KodZTextu(ds->asString(name)));
}

}  // namespace

int TDATypZarizeni::KodZTextu(const QString& pKod) {
    bool ok = false;
    const int k = pKod.trimmed().toInt(&ok);
    return ok ? k : -999;
}

bool TDATypZarizeni::Je_SberAVykup(int k) { return in(kSberAVykup, k); }
bool TDATypZarizeni::Je_SberAVykup(const QString& k) { return Je_SberAVykup(KodZTextu(k)); }
bool TDATypZarizeni::Je_SberAVykup(const db::DataSet* d, const QString& f) { return fieldIn(kSberAVykup, d, f); }
bool TDATypZarizeni::Je_Sber541(int k) { return in(kSber541, k); }
bool TDATypZarizeni::Je_Sber541(const QString& k) { return Je_Sber541(KodZTextu(k)); }
bool TDATypZarizeni::Je_Sber541(const db::DataSet* d, const QString& f) { return fieldIn(kSber541, d, f); }
bool TDATypZarizeni::Je_MechanickeProcesy(int k) { return in(kMechanickeProcesy, k); }
bool TDATypZarizeni::Je_Zpracovani(int k) { return in(kZpracovani, k); }
bool TDATypZarizeni::Je_MechanickeZpracovani541(int k) { return in(kMechanickeZpracovani541, k); }
bool TDATypZarizeni::Je_Zpracovani541(int k) { return in(kZpracovani541, k); }

QString TDATypZarizeni::SberAVykup_CommaSeparated() { return list(kSberAVykup); }
QString TDATypZarizeni::Zpracovani_CommaSeparated() { return list(kZpracovani); }
QString TDATypZarizeni::Sber541_CommaSeparated() { return list(kSber541); }
QString TDATypZarizeni::Zpracovani541_CommaSeparated() { return list(kZpracovani541); }

}  // namespace DATypZarizeni
