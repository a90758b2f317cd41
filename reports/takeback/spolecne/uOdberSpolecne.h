// uOdberSpolecne: what the take-back print forms share: the partner texts of their
// tables (one composer, a style per form and edition), fitting a formatted number into
// a table field, and attaching the tables built by a fill to the module's datasets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "ReportData.h"
#include "uFrxDataset.h"
#include "uXmlElement.h"

// One tidy step of a partner text: Hledat replaced by Nahradit while the text holds
// it, all occurrences at a time (Vsechny) or the first one at a time.
struct TUklidKrok {
    QString Hledat;
    QString Nahradit;
    bool Vsechny = true;
};

// How a form and edition writes a partner subject ("subjekt") as text.
struct TStylPartnera {
    enum class TIdentifikace {
        CisloProvozu,  // "ic, cisloProvozu, nazev"
        IcpNeboIcz,    // "ic, icp/icp, nazev", else "ic, icz/icz, nazev", else nothing
    };
    TIdentifikace Identifikace = TIdentifikace::IcpNeboIcz;
    // The text of an absent street, house number or postcode.
    QString Chybi;
    // The street line's number: cisloPopisne and cisloOrientacni joined, else
    // cisloPopisne alone.
    bool SCislemOrientacnim = true;
    // Between the identification, street and municipality lines.
    QString OddelovacRadku = QStringLiteral("\r\n");
    // The tidy steps of the composed subject text, in order.
    QList<TUklidKrok> Uklid;
    // The tidy steps of the table's partner cell (subject or foreign subject), in order.
    QList<TUklidKrok> UklidBunky;
};

// A partner written on one line by its kind: the first kind whose element has content
// decides; its values joined by the separator after the prefix. A value is the text of
// the named child, or: "#cislo" the house number (cisloPopisne and cisloOrientacni
// joined), "#provozovna" the establishment (icp/icp, else icz/icz), "#icp" icp/icp,
// "#int:name" the child read strictly as a whole number (DAerror::EConvertError).
struct TDruhPartnera {
    QString Prvek;
    QString Predpona;
    QStringList Hodnoty;
    QString Oddelovac = QStringLiteral(", ");
};

// The partner text of the kinds (empty when no kind has content), tidied by the steps.
QString DS_TextPartneraDruhu(const TXmlElement& pPartner, const QList<TDruhPartnera>& pDruhy,
                             const QList<TUklidKrok>& pUklid, bool* pNalezen = nullptr);

// The tidy steps applied in order.
QString DS_UklidText(QString pText, const QList<TUklidKrok>& pKroky);

// The three lines of a Czech partner subject in the style; the integer "iczuj" is read
// strictly (a missing or malformed one raises DAerror::EConvertError).
QString DS_TextPartnera(const TXmlElement& pSubjekt, const TStylPartnera& pStyl);

// The partner cell of a table row: the subject when it has content, else the foreign
// subject as "statKod statNazev", else false (the cell stays null). The cell's tidy
// steps are applied.
bool DS_BunkaPartnera(const TXmlElement& pPartner, const TStylPartnera& pStyl, QString& pText);

// A formatted number for a table field of pDelka characters: as it is when it fits;
// cut to the field when no integer digit is lost; "#CHYBA" when the integer digits do
// not fit.
QString DS_CisloDoPole(const QString& pCislo, int pDelka);

// Attaches the tables to the links (pairwise) and frees what the links held before and
// no longer hold (the empty tables of p_InicializujDatasety, a previous fill's tables).
// A link that is absent frees its table.
void DS_PripojTabulky(const QList<TfrxDBDataset*>& pOdkazy, std::vector<std::unique_ptr<report::MemTable>> pTabulky);
