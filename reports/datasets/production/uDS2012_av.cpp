// uDS2012_av: the vehicle-wreck report data set - its import (the export is in
// uDS2012AvExport.cpp).
#include "uDS2012_av.h"

#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TransactionGuard.h"
#include "uDS2012ProdXml.h"
#include "uDSKontrolaCisel.h"

namespace {
// Fills the waste records of the vehicle-wreck report from its XML and stores sections 4 and 5 in
// two tables of their own. The base class does the walking: it asks p_SeznamyOdpadu which lists
// exist and hands p_BilanceOdpadu the position of the current one, so both must keep the same
// order. The tables kList4 and kList5 pair columns with XML paths and feed the SQL text, the bound
// values and the number check alike. Import2Db adds the two sections after the base has stored its
// part, under the reporter's ID_SUB and the year gRokDS.
const QString kList2 = QStringLiteral("sekce2/odpadList2Seq");
const QString kList3 = QStringLiteral("sekce2/odpadList3Seq");
}  // namespace

// The list 4 and 5 records are copied into members, so the caller's own may go away afterwards.
// The import leaves them alone and reads both sections from the XML; they serve the export.
TDS2012_av::TDS2012_av(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                       const TVrakyList4Udaje& pUdajeList4, const TVrakyList5Udaje& pUdajeList5,
                       TLogProcedure pLogProcedure)
    : TDS2012ProdVarianta(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)),
      FUdajeList4(pUdajeList4),
      FUdajeList5(pUdajeList5) {}

TDS2012_av::~TDS2012_av() = default;

void TDS2012_av::GetVersionRevision(QString& pVersion, QString& pRevision) {
    TDS2012::GetVersionRevision(pVersion, pRevision);
    // Must follow the base call, which fills both values and would otherwise overwrite these. For
    // a gRokDS other than 2012 the base result stands.
    if (gRokDS == 2012) {
        pVersion = QStringLiteral("2012");
        pRevision = QStringLiteral("3");
    }
}

void TDS2012_av::p_IdentifikatoryProvozovny(const TDSXml& p, int pRok, QString& pIcz, QString& pIcp) {
    // Only the nested form is read: an "icz" holding an "icz". pIcp is an output that must not
    // keep the caller's old value, so from 2017 on it comes back empty even when the file has an
    // "icp".
    pIcz = p.Text(QStringLiteral("icz/icz"));
    pIcp.clear();
    // Older files name the establishment by an "icp" element of its own.
    if (pRok < 2017) {
        const QDomElement icp = p.dom().firstChildElement(QStringLiteral("icp"));
        if (!icp.isNull()) pIcp = icp.text();
    }
}

TDS2012Odpad TDS2012_av::GetOdpadFromOdpad2Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                               const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                               const QString& VyrobniZnackaAuta, const TDSXml& Bilance) {
    // "plus" and "minus" are the names this form gives the two quantities below mnozstviOdpadu;
    // the electrical form passes other names to the same helper. The rest of the method adds what
    // only list 2 knows: make, count and kind.
    TDS2012Odpad r = DS_OdpadZBilance(OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu, Bilance,
                                      QStringLiteral("plus"), QStringLiteral("minus"));
    r.znackaAuta = p_ZnackaVrakuNazev(VyrobniZnackaAuta);
    int pocet = 0;
    // The count is kept as text. A count of 0 becomes "0", while a missing or unreadable one
    // leaves vrakPocet as DS_OdpadZBilance returned it, so the two cases stay distinct.
    if (Bilance.TryInt(QStringLiteral("pocetKusuSesbiranychAutovraku"), pocet)) r.vrakPocet = QString::number(pocet);
    r.vrakDruh = QStringLiteral("V");
    return r;
}

TDS2012Odpad TDS2012_av::GetOdpadFromOdpad3Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                               const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                               const TDSXml& Bilance) {
    TDS2012Odpad r = DS_OdpadZBilance(OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu, Bilance,
                                      QStringLiteral("plus"), QStringLiteral("minus"));
    // List 2 lines get kind "V" whatever their code, but list 3 holds other wastes too, so "O" is
    // set only when the code, without surrounding blanks, is that of a wreck.
    if (RIdiro::DA_OdpadJeVrak(r.kodOdp.trimmed())) r.vrakDruh = QStringLiteral("O");
    return r;
}

bool TDS2012_av::Import2MemTable(TDS2012Subjekt& Ohlasovatel) {
    return p_NaplnPracovniTabulky(Ohlasovatel,
                                  {QStringLiteral("Kontrola Sídel"), QStringLiteral("Kontrola klíčových údajů")});
}

std::vector<TDS2012ProdVarianta::TSeznamOdpadu> TDS2012_av::p_SeznamyOdpadu() const {
    const auto m = TDSDruhCisla::Mnozstvi;
    const QString b = prodxml::kBilance + QLatin1Char('/');
    // Paths here start below one waste element, unlike those in KontrolujCislaImportu, which start
    // at the document root. List 2 is a copy of this set plus the vehicle count, so a number added
    // here is checked in both lists.
    std::vector<TDSCiselnyPrvek> list3{{b + QStringLiteral("mnozstviOdpadu/plus"), m},
                                       {b + QStringLiteral("mnozstviOdpadu/minus"), m},
                                       {b + QStringLiteral("partnerIndex"), TDSDruhCisla::Index}};
    std::vector<TDSCiselnyPrvek> list2 = list3;
    list2.push_back({b + QStringLiteral("pocetKusuSesbiranychAutovraku"), TDSDruhCisla::Pocet});
    // The position in this result is the pSeznam that p_BilanceOdpadu receives: 0 for list 2, 1
    // for list 3.
    return {{kList2, QStringLiteral("Import Odpadů List 2"), list2},
            {kList3, QStringLiteral("Import Odpadů List 3"), list3}};
}

void TDS2012_av::p_BilanceOdpadu(int pSeznam, const TDSXml& o, qint64 pIdSub,
                                 const std::function<void(const TDS2012Odpad&)>& pBilance) {
    const QString kod = o.Text(QStringLiteral("katalogoveCisloOdpadu/kod"));
    const QString nazev = o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev"));
    const QString ktg = o.Text(QStringLiteral("kategorieOdpaduVyberVycet"));
    // Code, name and category are read once per waste and repeated in each of its balance lines;
    // list 2 also has the make of the vehicle at that level. A waste without balance lines yields
    // no record.
    if (pSeznam == 0) {
        const QString znacka = o.Text(QStringLiteral("tovarniZnackaAutovraku"));
        for (TDSXml b = o.Prvni(prodxml::kBilance); !b.isNull(); b = b.Dalsi())
            pBilance(GetOdpadFromOdpad2Seq(pIdSub, kod, nazev, ktg, znacka, b));
        return;
    }
    for (TDSXml b = o.Prvni(prodxml::kBilance); !b.isNull(); b = b.Dalsi())
        pBilance(GetOdpadFromOdpad3Seq(pIdSub, kod, nazev, ktg, b));
}

bool TDS2012_av::Import2Db(db::Database* ImportDatabase, TDS2012Subjekt& Ohlasovatel,
                           TJePovolenyOdpad pJePovolenyOdpad) {
    if (!TDS2012ProdVarianta::Import2Db(ImportDatabase, Ohlasovatel, pJePovolenyOdpad)) return false;
    // Other database types are done after the base storing, and that counts as success. For dbtTlm
    // a failure in list 4 ends the import before list 5 is tried.
    if (RUdurov::DA_GetDbTyp(FDb, false) != RUdurov::dbtTlm) return true;
    p_Log(QStringLiteral("Import listu 4 do databáze"));
    if (!p_ImportList4(ImportDatabase, Ohlasovatel.subjekt.uIdSub)) return false;
    p_Log(QStringLiteral("Import listu 5 do databáze"));
    return p_ImportList5(ImportDatabase, Ohlasovatel.subjekt.uIdSub);
}

namespace {

// Column and element of a list row; decimals 0: an integer that stays null when it
// does not read.
struct TSloupecListu {
    // Used both as the column name and, with a colon in front, as the SQL parameter name, so it
    // has to be unique within its table.
    const char* sloupec;
    const char* prvek;
    // Also picks the check in KontrolujCislaImportu: 0 is checked as a count, anything else as a
    // quantity.
    int desetin;
};

const TSloupecListu kList4[] = {
    {"POCET_AUTOVRAKU", "pocetAHmotnost/pocetVybranychAutovraku", 0},
    {"HMOTNOST_CELKEM", "pocetAHmotnost/celkovaHmotnost", 3},
    {"HMOTNOST_CELKEM_SKUT", "pocetAHmotnost/skutecnaCelkovaHmotnost", 3},
    {"OPETOVNE_POUZITI_PRIME", "pocetAHmotnost/primeOpetovnePouziti", 3},
    {"OPETOVNE_POUZITI", "pocetAHmotnost/opetovnePouziti", 3},
    {"PREVOD_SKLAD", "pocetAHmotnost/prevodZeSkladu", 3},
    {"ZUSTATEK_SKLAD", "pocetAHmotnost/zustatekNaSkladu", 3},
    {"SREDR_MAT", "zpusobNakladani/naSredru/materialoveVyuziti", 3},
    {"SREDR_ENG", "zpusobNakladani/naSredru/energetickeVyuziti", 3},
    {"SREDR_ODT", "zpusobNakladani/naSredru/odstraneni", 3},
    {"MAT", "zpusobNakladani/mimoSredr/materialoveVyuziti", 3},
    {"ENG", "zpusobNakladani/mimoSredr/energetickeVyuziti", 3},
    {"ODT", "zpusobNakladani/mimoSredr/odstraneni", 3},
    {"OPETOVNE_VYUZITI", "plneniCilu/opetovnePouzitiAVyuziti", 2},
    {"OPETOVNA_RECYKLACE", "plneniCilu/opetovnePouzitiARecyklace", 2},
};

// No row here may have 0 decimals: p_ImportList5 has no integer branch and would send such a value
// through p_XmlTextNaCislo, where it could not stay null.
const TSloupecListu kList5[] = {
    {"HMOTNOST_CELKEM", "hmotnostOdpadu/celkovaHmotnost", 3},
    {"SREDR_ZELEZO", "hmotnostOdpadu/zelezneKovy", 2},
    {"SREDR_NEZELEZO", "hmotnostOdpadu/nezelezneKovy", 2},
    {"SREDR_LEHKA_FRAKCE", "hmotnostOdpadu/lehkaFrakce", 2},
    {"SREDR_TEZKA_FRAKCE", "hmotnostOdpadu/tezkaFrakce", 2},
    {"ZELEZO_MAT", "zpusobNakladani/zelezneKovy/materialoveVyuziti", 3},
    {"ZELEZO_ENG", "zpusobNakladani/zelezneKovy/energetickeVyuziti", 3},
    {"ZELEZO_ODT", "zpusobNakladani/zelezneKovy/odstraneni", 3},
    {"NEZELEZO_MAT", "zpusobNakladani/nezelezneKovy/materialoveVyuziti", 3},
    {"NEZELEZO_ENG", "zpusobNakladani/nezelezneKovy/energetickeVyuziti", 3},
    {"NEZELEZO_ODT", "zpusobNakladani/nezelezneKovy/odstraneni", 3},
    {"LEHKAFRAKCE_MAT", "zpusobNakladani/lehkaFrakce/materialoveVyuziti", 3},
    {"LEHKAFRAKCE_ENG", "zpusobNakladani/lehkaFrakce/energetickeVyuziti", 3},
    {"LEHKAFRAKCE_ODT", "zpusobNakladani/lehkaFrakce/odstraneni", 3},
    {"TEZKAFRAKCE_MAT", "zpusobNakladani/tezkaFrakce/materialoveVyuziti", 3},
    {"TEZKAFRAKCE_ENG", "zpusobNakladani/tezkaFrakce/energetickeVyuziti", 3},
    {"TEZKAFRAKCE_ODT", "zpusobNakladani/tezkaFrakce/odstraneni", 3},
    {"CELKEM_MAT", "zpusobNakladani/celkem/materialoveVyuziti", 3},
    {"CELKEM_ENG", "zpusobNakladani/celkem/energetickeVyuziti", 3},
    {"CELKEM_ODT", "zpusobNakladani/celkem/odstraneni", 3},
};

// "update or insert into T (ID_SUB, ROK, ...) values (...) matching (ID_SUB, ROK)"
template <size_t N>
QString prikazListu(const char* pTabulka, const TSloupecListu (&pSloupce)[N]) {
    // The key columns come first and the table's columns follow, so kList5 gives "(ID_SUB, ROK,
    // HMOTNOST_CELKEM, ...) values (:ID_SUB, :ROK, :HMOTNOST_CELKEM, ...)". Taking the array by
    // reference keeps its size, so a row added to a table reaches the statement unaided.
    QStringList nazvy{QStringLiteral("ID_SUB"), QStringLiteral("ROK")};
    for (const TSloupecListu& s : pSloupce) nazvy << QString::fromLatin1(s.sloupec);
    QStringList parametry;
    for (const QString& n : nazvy) parametry << QLatin1Char(':') + n;
    return QStringLiteral("update or insert into %1 (%2) values (%3) matching (ID_SUB, ROK)")
        .arg(QString::fromLatin1(pTabulka), nazvy.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", ")));
}

// The root has a child element of that exact name.
bool maSekci(const TDSXml& pKoren, const QString& pNazev) {
    return !pKoren.dom().firstChildElement(pNazev).isNull();
}

}  // namespace

void TDS2012_av::KontrolujCislaImportu() const {
    if (p_DokumentPrijde()) return;
    const auto m = TDSDruhCisla::Mnozstvi;
    std::vector<TDSCiselnyPrvek> prvky{{prodxml::kRok, TDSDruhCisla::Rok}};
    for (const QString& list : {kList2, kList3}) {
        const QString bilance = list + QLatin1Char('/') + prodxml::kBilance + QLatin1Char('/');
        prvky.push_back({bilance + QStringLiteral("mnozstviOdpadu/plus"), m});
        prvky.push_back({bilance + QStringLiteral("mnozstviOdpadu/minus"), m});
        prvky.push_back({bilance + QStringLiteral("partnerIndex"), TDSDruhCisla::Index});
    }
    prvky.push_back({kList2 + QLatin1Char('/') + prodxml::kBilance + QStringLiteral("/pocetKusuSesbiranychAutovraku"),
                     TDSDruhCisla::Pocet});
    // Generic in its second parameter because kList4 and kList5 are arrays of different lengths.
    // It puts the section name before each path, as in "sekce4/pocetAHmotnost/celkovaHmotnost".
    const auto sekce = [&prvky](const char* pSekce, const auto& pSloupce) {
        for (const TSloupecListu& s : pSloupce)
            prvky.push_back({QLatin1String(pSekce) + QLatin1Char('/') + QLatin1String(s.prvek),
                             s.desetin == 0 ? TDSDruhCisla::Pocet : TDSDruhCisla::Mnozstvi});
    };
    sekce("sekce4", kList4);
    sekce("sekce5", kList5);
    DS_KontrolujCisla(FDokument.documentElement(), prvky);
}

bool TDS2012_av::p_ImportList4(db::Database* ImportDatabase, qint64 pIdSub) {
    // Another evidence type, or a report without the section, is a success that writes nothing; a
    // row stored earlier for this subject and year then stays as it was.
    if (TypEvi != 4) return true;
    const TDSXml root = Koren();
    if (!maSekci(root, QStringLiteral("sekce4")) && !maSekci(root, QStringLiteral("Sekce4"))) return true;
    try {
        db::Transaction* tr = ImportDatabase->defaultTransaction();
        db::TransactionGuard guard(tr);
        db::Query q(tr);
        q.setSql(prikazListu("VRAK_LIST4_IMPORT", kList4));
        // All columns start as null because the integer branch below binds a value only when the
        // count reads. Without this the parameter of an unreadable count would never be set.
        for (const TSloupecListu& s : kList4) q.setParam(QString::fromLatin1(s.sloupec), QVariant());
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.setParam(QStringLiteral("ROK"), int(gRokDS));
        const TDSXml s4 = root.Najdi(QStringLiteral("sekce4"));
        for (const TSloupecListu& s : kList4) {
            // Each column on its own: one that does not read stays null (a number
            // that does not read is 0).
            const QString prvek = QString::fromLatin1(s.prvek);
            if (s.desetin == 0) {
                int v = 0;
                if (s4.TryInt(prvek, v)) q.setParam(QString::fromLatin1(s.sloupec), v);
            } else {
                q.setParam(QString::fromLatin1(s.sloupec), p_XmlTextNaCislo(s4.Text(prvek), s.desetin));
            }
        }
        q.execQuery();
        commitUvnitrImportu(guard);
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při importu listu 4.\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TDS2012_av::p_ImportList5(db::Database* ImportDatabase, qint64 pIdSub) {
    if (TypEvi != 4) return true;
    const TDSXml root = Koren();
    if (!maSekci(root, QStringLiteral("sekce5")) && !maSekci(root, QStringLiteral("Sekce5"))) return true;
    try {
        db::Transaction* tr = ImportDatabase->defaultTransaction();
        db::TransactionGuard guard(tr);
        db::Query q(tr);
        q.setSql(prikazListu("VRAK_LIST5_IMPORT", kList5));
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.setParam(QStringLiteral("ROK"), int(gRokDS));
        const TDSXml s5 = root.Najdi(QStringLiteral("sekce5"));
        // No prior nulling is needed here, since this loop binds every column of the table.
        for (const TSloupecListu& s : kList5)
            q.setParam(QString::fromLatin1(s.sloupec), p_XmlTextNaCislo(s5.Text(QString::fromLatin1(s.prvek)), s.desetin));
        q.execQuery();
        commitUvnitrImportu(guard);
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QString::fromUtf8(e.what()));
        return false;
    }
}
