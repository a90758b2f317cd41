// The number checks of the import, value by value: which texts each kind takes, which it
// refuses, and the refusal's words.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "uDSKontrolaCisel.h"

namespace {

struct Pripad {
    const char* text;  // UTF-8, the element's whole text
    TDSDruhCisla druh;
    bool prijat;
};

// The refusal's text, empty when the value passed.
QString kontrola(const QString& pText, TDSDruhCisla pDruh) {
    QDomDocument d;
    QDomElement r = d.createElement(QStringLiteral("r"));
    d.appendChild(r);
    QDomElement q = d.createElement(QStringLiteral("q"));
    r.appendChild(q);
    if (!pText.isEmpty()) q.appendChild(d.createTextNode(pText));
    try {
        DS_KontrolujCisla(r, {{QStringLiteral("q"), pDruh}});
    } catch (const DAerror::Exception& e) {
        return e.message().isEmpty() ? QStringLiteral("(prázdné)") : e.message();
    }
    return {};
}

TEST(KontrolaCisel, EachKindTakesItsOwnTextsOnly) {
    using D = TDSDruhCisla;
    const Pripad pripady[] = {
        // A quantity: "+"?, digits with "." or "," and decimals (either side may be empty,
        // not both); blanks around; an empty element is no value given.
        {"0", D::Mnozstvi, true},
        {"12", D::Mnozstvi, true},
        {"+12", D::Mnozstvi, true},
        {"12.", D::Mnozstvi, true},
        {"12,", D::Mnozstvi, true},
        {"12.5", D::Mnozstvi, true},
        {"0012,050", D::Mnozstvi, true},
        {".5", D::Mnozstvi, true},
        {",5", D::Mnozstvi, true},
        {"+.5", D::Mnozstvi, true},
        {" \n 7,25\t", D::Mnozstvi, true},
        {"", D::Mnozstvi, true},
        {"+", D::Mnozstvi, false},
        {".", D::Mnozstvi, false},
        {",", D::Mnozstvi, false},
        {"+.", D::Mnozstvi, false},
        {"++1", D::Mnozstvi, false},
        {"1+", D::Mnozstvi, false},
        {"-5", D::Mnozstvi, false},
        {"1e3", D::Mnozstvi, false},
        {"12.5.1", D::Mnozstvi, false},
        {"12,5,", D::Mnozstvi, false},
        {".,5", D::Mnozstvi, false},
        {"1 2", D::Mnozstvi, false},
        {"NaN", D::Mnozstvi, false},
        {"0x10", D::Mnozstvi, false},
        {"١٢", D::Mnozstvi, false},     // Arabic-Indic digits are no digits of a report
        {"１２", D::Mnozstvi, false},  // nor are full-width ones
        // A count: "+"? and digits.
        {"0", D::Pocet, true},
        {"+7", D::Pocet, true},
        {"0042", D::Pocet, true},
        {"", D::Pocet, true},
        {"+", D::Pocet, false},
        {"7.0", D::Pocet, false},
        {"7,", D::Pocet, false},
        {"-1", D::Pocet, false},
        {"７", D::Pocet, false},
        {"1 2", D::Pocet, false},
        // A year: four digits, nothing else.
        {"2024", D::Rok, true},
        {" 2024 ", D::Rok, true},
        {"", D::Rok, true},
        {"+2024", D::Rok, false},
        {"202", D::Rok, false},
        {"20245", D::Rok, false},
        {"２０２４", D::Rok, false},
        {"2O24", D::Rok, false},
        // A logical value: the schemas' words in any case, 1 or 0.
        {"true", D::Logicka, true},
        {"FALSE", D::Logicka, true},
        {"True", D::Logicka, true},
        {"1", D::Logicka, true},
        {"0", D::Logicka, true},
        {"", D::Logicka, true},
        {"yes", D::Logicka, false},
        {"2", D::Logicka, false},
        {"truefalse", D::Logicka, false},
        // A partner index: "+"? and digits naming a partner (not 0); empty is refused too.
        {"5", D::Index, true},
        {"+5", D::Index, true},
        {"005", D::Index, true},
        {"", D::Index, false},
        {"0", D::Index, false},
        {"+", D::Index, false},
        {"1.5", D::Index, false},
        {"-1", D::Index, false},
        {"99999999999999999999", D::Index, false},  // past the range of an index
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::testing::Message() << "'" << p.text << "' kind " << int(p.druh));
        const QString chyba = kontrola(QString::fromUtf8(p.text), p.druh);
        EXPECT_EQ(chyba.isEmpty(), p.prijat) << chyba.toStdString();
    }
}

TEST(KontrolaCisel, RefusalsNameTheElementItsPathAndItsText) {
    const QString hlaseni = QStringLiteral("Hlášení nelze importovat: prvek „q“ (/r/q) má hodnotu „%1“, která není %2.");
    EXPECT_EQ(kontrola(QStringLiteral(" 12.5.1 "), TDSDruhCisla::Mnozstvi),
              hlaseni.arg(QStringLiteral("12.5.1"), QStringLiteral("množstvím (nezáporným číslem)")));
    EXPECT_EQ(kontrola(QStringLiteral("7,"), TDSDruhCisla::Pocet),
              hlaseni.arg(QStringLiteral("7,"), QStringLiteral("počtem (nezáporným celým číslem)")));
    EXPECT_EQ(kontrola(QStringLiteral("+2024"), TDSDruhCisla::Rok),
              hlaseni.arg(QStringLiteral("+2024"), QStringLiteral("rokem (čtyřmi číslicemi)")));
    EXPECT_EQ(kontrola(QStringLiteral("yes"), TDSDruhCisla::Logicka),
              hlaseni.arg(QStringLiteral("yes"), QStringLiteral("logickou hodnotou (true, false, 1 nebo 0)")));
    EXPECT_EQ(kontrola(QStringLiteral("1.5"), TDSDruhCisla::Index),
              hlaseni.arg(QStringLiteral("1.5"), QStringLiteral("indexem partnera (nezáporným celým číslem)")));
    // A whole number no partner carries is refused as a partner not found, without its
    // leading zeros.
    EXPECT_EQ(kontrola(QStringLiteral("+000"), TDSDruhCisla::Index),
              QStringLiteral("Nebyl nalezen partner s indexem 0! Uvádí ho prvek „partnerIndex“ (/r/q)."));
}

}  // namespace
