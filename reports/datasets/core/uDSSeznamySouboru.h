// uDSSeznamySouboru: the long lists of a report's section 2 (its wastes with their balance
// lines, its partners) read from the file one element at a time, so that an import never
// holds a report of a million lines as one tree. The forms that store lines (production,
// vehicle wrecks, electrical equipment) read through it: they name their root, their waste
// lists with the numbers of each waste's lines, and the partner list. The composting
// report reads its quantities and partners through it too (its "wastes" are the quantities).
//
//     TDSSeznamySouboru s;
//     s.Koren = "F_ODP_PROD_EL";  s.ChybaKorene = "Soubor '%1' není …";
//     s.Odpady = {{"sekce2/odpadSeq", cisla}};  s.Partneri = "sekce2/partnerSeq";
//     QDomDocument hlava;
//     const bool jedenPruchod = DS_PripravSeznamySouboru(soubor, s, hlava);
//     DS_ProjdiSeznamySouboru(soubor, s, jedenPruchod, naDokument, naHlavu, naOdpad, odPartneru, naPartnera);
//
// A partner met before the last waste is kept until then (a report lists its wastes first);
// a waste after the partners began means the file changed since its lists were counted, and
// is refused. The numbers of a waste's lines are checked as the waste comes
// (DS_KontrolujCisla, named by its place in the file), a partner entry's index as the entry
// comes. Raises what the loader raises (DAXmlSoubor) and those refusals.
#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "uDSKontrolaCisel.h"
#include "uDSXml.h"

// What a form reads of its file's lists.
struct TDSSeznamySouboru {
    // One list of wastes: its path below the root and the numbers of a waste's lines below
    // its element ("bilanceSeq/mnozstviOdpadu/celkem").
    struct TSeznam {
        QString Cesta;
        std::vector<TDSCiselnyPrvek> Cisla;
    };
    QString Koren;        // the root element of the form ("F_ODP_PROD")
    QString ChybaKorene;  // the refusal of a file of another root, %1 the file's name
    std::vector<TSeznam> Odpady;  // in the order of the file
    QString Partneri;             // the path of the partner list
    // The loader's known paths (DAXmlSoubor::TVolby::Zname); empty: every element built.
    QStringList Zname;
    // The elements of each list of Odpady, then of Partneri (DS_PripravSeznamySouboru).
    QList<int> Pocty;

    QStringList Cesty() const;
    // The wastes of all lists.
    int PocetOdpadu() const;
};

// Before the walk: the counts of the lists into pSeznamy.Pocty. True when the
// recognition of this file just counted them (the import then reads the file once: the
// document comes with the walk, pHlava stays empty); false when the document of all but
// the lists was loaded here into pHlava, counting them (its root checked).
bool DS_PripravSeznamySouboru(const QString& pSoubor, TDSSeznamySouboru& pSeznamy, QDomDocument& pHlava);

// The walk of the file just recognised begun ahead (DAXmlSoubor::Predcti) while its
// recognition checks it, as DS_ProjdiSeznamySouboru reads it in the one pass: the walk of
// the import that follows takes over what was read.
void DS_PredctiSeznamySouboru(const QString& pSoubor, const TDSSeznamySouboru& pSeznamy);

// The one walk of the lists. pJedenPruchod (DS_PripravSeznamySouboru gave true): the
// document of all but the lists is given to pDokument twice (when what precedes the lists
// is read, and whole at the end), its root checked; pHlava(false) after the first,
// pHlava(true) after the whole one. pOdpad gets each waste with the index of its list in
// Odpady and its place in the file ("/F_ODP_PROD/sekce2/odpadSeq[3]", as DS_KontrolujCisla
// takes it); pPartneriOd runs once, after the last waste, before the first partner.
void DS_ProjdiSeznamySouboru(const QString& pSoubor, const TDSSeznamySouboru& pSeznamy, bool pJedenPruchod,
                             const std::function<void(const QDomDocument&)>& pDokument,
                             const std::function<void(bool pCely)>& pHlava,
                             const std::function<void(int pSeznam, const TDSXml&, const QString& pMisto)>& pOdpad,
                             const std::function<void()>& pPartneriOd,
                             const std::function<void(const TDSXml&)>& pPartner);
