// What the take-back placement suites share: the rows of the battery and vehicle tables
// as the report files name them, the vehicle report's make blocks with every quantity a
// number of its own, and the boxed fields read back from a printed page.
#pragma once

#include <QLatin1String>
#include <QString>

#include "PdfText.h"

namespace odbertest {

// Table 2 of the battery report (group 1), in the order of its rows.
inline const char* const kBatTab2[][2] = {
    {"primarni", "alkalicke"},    {"primarni", "zinkove"},          {"primarni", "lithiove"},
    {"primarni", "knoflikove"},   {"primarni", "jine"},             {"primarni", "celkem"},
    {"sekundarni", "niklKadmiove"}, {"sekundarni", "niklMetalhydridove"}, {"sekundarni", "liIonLiPol"},
    {"sekundarni", "olovene"},    {"sekundarni", "jine"},           {"sekundarni", "celkem"}};
// Table 2 of group 3 and table 6, in the order of their rows.
inline const char* const kBatTab2Sk3[] = {"olovene", "jine", "celkem"};
inline const char* const kBatTab6[] = {"olovene", "niklKadmiove", "kadmium", "ostatni"};

// Table 1 of the vehicle report and its ways of handling, in the order of their rows.
inline const char* const kVozTab1[] = {"mnozstviVybranychVozidelUvedenychNaTrh", "zTohoCelkem", "zTohoZpracovanoVCR",
                                       "zTohoPrepravenoDoClenskehoStatuEUzCR",
                                       "zTohoVyvezenoDoStatuKteryNeniClenskymStatemEU"};
inline const char* const kVozNakladani[] = {"prevodZeSkladu",     "opetovnePouziti", "materialoveVyuziti",
                                            "energetickeVyuziti", "odstraneni",
                                            "zustatekNaSkladuK31ProsinciVykazovanehoRoku"};

// The amount n of a fixture with a quarter: "n.25".
inline QString ctvrt(int n) { return QStringLiteral("%1.25").arg(n); }

// What the vehicle report's design adds to the make blocks: the country's code beside its
// name (the designs from 2016), the check box of the total's weight.
struct VozNavrh {
    bool kodZeme;
    bool celkemCheckBox;
};

// The amounts of an export country (n to n + 3), the total row when pNazev is empty.
inline QString vozZeme(const VozNavrh& pNavrh, const QString& pNazev, int n) {
    QString zeme;
    if (!pNazev.isEmpty()) {
        zeme = QStringLiteral("<zemeVyvozuNazev>%1</zemeVyvozuNazev>").arg(pNazev);
        if (pNavrh.kodZeme) zeme += QStringLiteral("<zemeVyvozuKod>XX</zemeVyvozuKod>");
    }
    return zeme + QStringLiteral("<celkovaHmotnost>%1</celkovaHmotnost><materialoveVyuziti>%2</materialoveVyuziti>"
                                 "<energetickeVyuziti>%3</energetickeVyuziti><odstraneni>%4</odstraneni>")
                      .arg(ctvrt(n), ctvrt(n + 1), ctvrt(n + 2), ctvrt(n + 3));
}

// The block of make m: pieces m*1000 + 1 on, tonnes m*100 + 2 on with a quarter; with
// pZeme two export countries (m*100 + 51 and + 61) before the total row (m*100 + 71).
inline QString vozZnacka(const VozNavrh& pNavrh, int m, const char* pZnacka, bool pZeme) {
    QString t1 = QStringLiteral("<tabulka1><poradoveCislo>%1</poradoveCislo><vyrobniZnackaAuta>%2</vyrobniZnackaAuta>")
                     .arg(m)
                     .arg(QString::fromUtf8(pZnacka));
    for (int i = 0; i < 5; ++i)
        t1 += QStringLiteral("<%1><ks>%2</ks><t>%3</t></%1>")
                  .arg(QLatin1String(kVozTab1[i]))
                  .arg(m * 1000 + 1 + 2 * i)
                  .arg(ctvrt(m * 100 + 2 + 2 * i));
    for (int i = 0; i < 6; ++i)
        t1 += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kVozNakladani[i]), ctvrt(m * 100 + 31 + i));
    t1 += QStringLiteral("<dalsiSdeleni>Sdělení %1</dalsiSdeleni></tabulka1>").arg(QString::fromUtf8(pZnacka));
    QString t2 = QStringLiteral("<tabulka2>");
    if (pZeme)
        t2 += QStringLiteral("<tabulka2Seq>%1</tabulka2Seq><tabulka2Seq>%2</tabulka2Seq>")
                  .arg(vozZeme(pNavrh, QStringLiteral("Německo"), m * 100 + 51),
                       vozZeme(pNavrh, QStringLiteral("Polsko"), m * 100 + 61));
    t2 += QStringLiteral("<tabulka2Celkem>%1%2</tabulka2Celkem></tabulka2>")
              .arg(vozZeme(pNavrh, QString(), m * 100 + 71),
                   pNavrh.celkemCheckBox ? QStringLiteral("<celkovaHmotnostCheckBox>true</celkovaHmotnostCheckBox>")
                                         : QString());
    return QStringLiteral("<tabulka1a2Seq>%1%2</tabulka1a2Seq>").arg(t1, t2);
}

// The cells of a label's line up to the next label of the line, one character a box,
// joined.
inline QString boxy(const nerta::testing::PdfPage& p, const char* label, const char* next = nullptr) {
    QString out;
    for (const QString& c : p.row(QString::fromUtf8(label))) {
        if (next && c.startsWith(QString::fromUtf8(next))) break;
        out += QString(c).remove(QLatin1Char(' '));
    }
    return out;
}

}  // namespace odbertest
