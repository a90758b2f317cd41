// uDS2012Vestavene: the code-books compiled into the program, for data sets that work
// without a database: vehicle brands, countries and basic territorial units (ZÚJ).
// Every look-up compares the whole code exactly (with case); the first equal row wins.
#pragma once

#include <QString>

// The brand name of the code; the code itself when it is not listed or has no name.
QString ZnackaVrakuNazevVestavene(const QString& pKod);
// The Czech short name of the country code; pNazev is left as set when not listed.
void NazevStatuVestavene(const QString& pKod, QString& pNazev);
// The name of the ZÚJ code; empty for an empty or unlisted code.
QString NazevZujVestavene(const QString& pKod);

// The tables themselves (rows in their order), for tests and the partner export.
int VestaveneZnackyPocet();
int VestaveneStatyPocet();
int VestaveneZujPocet();
