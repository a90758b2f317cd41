// What the SEPNO client posts, operation by operation: the actions window (or the
// operation object) runs against the double on 127.0.0.1, and every request it sends is
// compared element by element with the body written from the message tables (element
// names in schema order, each in the namespace of the type that declares it, nil told
// apart from empty) and from the record mapping (which column travels in which element),
// with the address, content type, SOAP action and bearer header it is posted with.
//
// The fixture record gives every mapped field a value of its own: street, town, postcode,
// territorial unit, IČP, IČZ and telephone differ in every participant; the hand-over and
// the take-over lie in different years and in different offsets of Prague time; the
// wastes are named by the catalogue of the start date (the names of 2025 differ); order
// numbers differ from list positions; one carrier has all five vehicle numbers, the other
// none. A field sent in another's place, a date, a code or a sign changed shows in one
// element. The replacing record of a void has values of its own again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include "SepnoFixture.h"
#include "SepnoProstredi.h"
#include "SepnoXmlPorovnani.h"
#include "XmlTree.h"
#include "ZonaStroje.h"
#include "fDAAkceSepno.h"
#include "fDAStornoDuvod.h"
#include "fDAZruseniDuvod.h"
#include "uDAVudadTridy.h"

namespace {

using sepnotest::Prostredi;
using sepnotest::Uzivatel;
using sepnotest::obalka;

// --- The fixture --------------------------------------------------------------------

const char* const cIcol = "CZA04711";          // the sheet acted on
// Returned in the announce answer and asked for by the detail request that follows. Because it
// differs from cIcol, a detail sent with any number other than the one just assigned shows up in
// the comparison.
const char* const cIcolOhlaseni = "CZA07777";  // the number SEPNO gives the announced sheet
// Travels in the detail answer as ICOLNahradni. After a void with replacement the second detail
// request must ask for this number, while the first still asks for the voided sheet.
const char* const cIcolNahradni = "CZA09999";  // the number of the replacing sheet

// Filled by position, and every member has the same type, so two swapped values compile without a
// warning. Note that the order here is ico, icz, icp, whereas the sheet elements run Ico, Icp,
// Icz.
struct Osoba {
    const char *ico, *icz, *icp, *nazev, *ulice, *obec, *psc, *zuj, *tel;
};

// Adds a new participant row on each call and returns what Insert gives, which the callers store
// as the key in the sheet, loading place or carrier row. The texts are read as UTF-8 because names
// and towns carry Czech diacritics.
qint64 vloz(db::Database* pDb, const Osoba& o) {
    TUcastnik u;
    u.ICO = QString::fromUtf8(o.ico);
    u.ICZ = QString::fromUtf8(o.icz);
    u.ICP = QString::fromUtf8(o.icp);
    u.NAZEV = QString::fromUtf8(o.nazev);
    u.ULICE = QString::fromUtf8(o.ulice);
    u.OBEC = QString::fromUtf8(o.obec);
    u.PSC = QString::fromUtf8(o.psc);
    u.ZUJ = QString::fromUtf8(o.zuj);
    u.TEL = QString::fromUtf8(o.tel);
    return u.Insert(pDb);
}

// Hangs one waste on the loading place pNakladka. pPoradi is the waste's own order number, not its
// list position: the first waste of record A has 5 and must travel as PoradoveCislo 5. pKtg is the
// category of the record, which may differ from the one in the catalogue.
void odpad(db::Database* pDb, qint64 pNakladka, int pPoradi, const char* pKod, const char* pKtg, double pMnozstvi,
           int pKusu) {
    TPreOdpad o;
    o.PORADOVE_CISLO = pPoradi;
    o.KOD_ODP = QString::fromLatin1(pKod);
    o.KTG = QString::fromLatin1(pKtg);
    o.MNOZSTVI = pMnozstvi;
    o.POCET_KUSU = pKusu;
    o.NAKLADKA = pNakladka;
    o.Insert(pDb);
}

// The participant has to be inserted before the loading place, whose row refers to it. The
// returned key is what odpad needs, so a place is created first and its wastes afterwards.
qint64 nakladka(db::Database* pDb, qint64 pIdPre, int pPoradi, const Osoba& pMisto) {
    TNakladka n;
    n.PORADOVE_CISLO = pPoradi;
    n.ID_PREPRAVA = pIdPre;
    n.ID_UCASTNIK = vloz(pDb, pMisto);
    return n.Insert(pDb);
}

// pVozy is positional: towing vehicle, semi-trailer, trailer, railway wagon, then water or air
// shipment. QStringList::value gives an empty string past the end, so an empty list stores five
// empty numbers instead of failing, and the expected body then has those five elements present but
// empty.
void doprava(db::Database* pDb, qint64 pIdPre, int pPoradi, int pDruh, const Osoba& pDopravce,
             const QStringList& pVozy) {
    TDoprava d;
    d.PORADI_DOPRAVCE = pPoradi;
    // The code selects the name that travels in DruhDopravy. In the fixture 2 must come out as
    // Zeleznicni, 3 as Vodni and 5 as Kombinovana.
    d.DRUH_DOPRAVY = quint16(pDruh);
    d.PREPRAVA = pIdPre;
    d.UCASTNIK_PREPRAVY = vloz(pDb, pDopravce);
    d.REG_ZNAC_TAZ_VOZU = pVozy.value(0);
    d.REG_CIS_NAVESU = pVozy.value(1);
    d.REG_ZNAC_PRIVESU = pVozy.value(2);
    d.CIS_ZEL_VAGONU = pVozy.value(3);
    d.CIS_VOD_LET_ZASILKY = pVozy.value(4);
    d.Insert(pDb);
}

// Written with plain SQL in the transaction of the fixture database and left uncommitted; the
// Zaznamy constructor commits once after both records are complete. The text is bound as a
// parameter, so diacritics and slashes need no quoting.
void doklad(TransportDb& d, qint64 pIdPre, const char* pText) {
    db::Query q(&d.t.transaction());
    q.setSql(QStringLiteral("INSERT INTO ELP_DOKLADY (ELK_TEXT, ELK_ID_PREPRAVA) VALUES (:T, :P)"));
    q.setParam(QStringLiteral("T"), QString::fromUtf8(pText));
    q.setParam(QStringLiteral("P"), pIdPre);
    q.execQuery();
}

// Record A (the one acted on) and record B (the replacement of a void), each with the
// values the expected bodies below name.
struct Zaznamy {
    TransportDb d;
    // Hold -1 until the constructor has inserted the records. Tests use them as the key of the
    // sheet acted on and of the replacing sheet.
    qint64 idA = -1, idB = -1;

    // Builds the catalogue, then records A and B, each from the participants outwards: the sheet
    // needs the keys of its sender and receiver, the loading places and carriers need the key of
    // the sheet, and the wastes need the key of their place. Changing any value here means
    // changing the same value in listA or listB.
    Zaznamy() {
        // Each code has two different names, so the body shows which one was picked. Record A
        // starts in 2024 and must send NAZEV, record B starts in 2025 and must send NAZEV2025. The
        // category is N throughout, which makes the wastes marked O differ from their catalogue
        // entry.
        d.t.exec(QStringList{
            QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', "
                           "'Obaly obsahující zbytky nebezpečných látek', 'Obaly se zbytky nebezpečných látek', 'N')"),
            QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('160104', 'Autovraky', "
                           "'Vozidla s ukončenou životností', 'N')"),
            QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('130205', "
                           "'Nechlorované minerální motorové oleje', 'Minerální motorové oleje bez chloru', 'N')"),
            QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('170503', "
                           "'Zemina a kamení obsahující nebezpečné látky', 'Zemina a kamení s nebezpečnými látkami', "
                           "'N')")});
        db::Database* db = d.db();
        {
            TPreprava p;
            // The sender's ICO is deliberately short: 4711 is stored and 00004711 is expected, so
            // the padding to eight digits is exercised. The telephone with an international prefix
            // must pass through unchanged.
            p.ODESILATEL = vloz(db, {"4711", "CZA00101", "1000000101", "Odesílatel Alfa s.r.o.", "Lipová 11", "Kladno",
                                     "27201", "532053", "+420312000111"});
            p.PRIJEMCE = vloz(db, {"25678901", "CZB00202", "1000000202", "Příjemce Beta a.s.", "Nádražní 22",
                                   "Ostrava", "70200", "554821", "596000222"});
            // The hand-over falls before the end of summer time in October 2024 and the take-over
            // after it, so one sheet needs +02:00 and +01:00. An offset taken once for the whole
            // sheet would be wrong in one of the two.
            p.DATUM_PREDANI = QDate(2024, 10, 25);
            p.CAS_PREDANI = QTime(7, 15, 20);
            p.DATUM_PREVZETI = QDate(2025, 1, 3);
            p.CAS_PREVZETI = QTime(16, 45, 10);
            // Sender type 4 travels as Cinnost and is accompanied by the territorial code 2101 in
            // OdesilatelOrpKod. Record B has type 1, PuvodceStacionarni, and its code must stay
            // out of the body.
            p.TYP_ODESILATELE = 4;
            p.KOD_ORP = QStringLiteral("2101");
            // False makes the receiver the announcing party, so Ohlasovatel is Prijemce; record B
            // has true and expects Odesilatel. The correction type has no such element, whatever
            // the column holds.
            p.OHLASOVATEL = false;
            p.KYVADLO = true;
            // Sent as PocetPreprav because the shuttle flag is set. Seven matches no order number
            // or count of rows near it in the sheet's head, so a mix-up is visible.
            p.KYVADLO_POCET = 7;
            p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);
            idA = p.Insert(db);
            // The two loading places are numbered 3 and 4 although they are first and second in
            // the list. A body that numbered them by position would send 1 and 2.
            const qint64 n1 = nakladka(db, idA, 3,
                                       {"34567890", "CZC00303", "1000000303", "Provozovna Gama", "Polní 33", "Beroun",
                                        "26601", "531057", "311 000 333"});
            // The record says O where the catalogue says N, and the expected body carries
            // Kategorie O. The next waste has N in both and is expected without the Kategorie
            // element. The quantity 2.125 also checks that three decimals survive with a point as
            // separator.
            odpad(db, n1, 5, "150110", "O", 2.125, 4);
            odpad(db, n1, 6, "160104", "N", 0.75, 9);
            const qint64 n2 = nakladka(db, idA, 4,
                                       {"45678901", "CZD00404", "1000000404", "Provozovna Théta", "Lesní 44",
                                        "Rakovník", "26901", "541630", "313 000 444"});
            odpad(db, n2, 7, "130205", "O", 12.5, 1);
            // All five vehicle numbers are given and all differ, so each must land in its own
            // element: for instance the semi-trailer 2BC 3456 in RCNavesu and the trailer 3CD 4567
            // in RZPrivesu.
            doprava(db, idA, 1, 3,
                    {"56789012", "CZH00808", "1000000808", "Dopravce Delta", "Přístavní 44", "Děčín", "40502",
                     "562335", "412 000 444"},
                    {QStringLiteral("1AB 2345"), QStringLiteral("2BC 3456"), QStringLiteral("3CD 4567"),
                     QStringLiteral("VAG-5678"), QStringLiteral("ZAS-6789")});
            doprava(db, idA, 2, 5,
                    {"67890123", "CZI00909", "1000000909", "Dopravce Epsilon", "Letištní 55", "Pardubice", "53002",
                     "555134", "466 000 555"},
                    {});
            // Two documents on one sheet check that the list is sent whole and in this order.
            doklad(d, idA, "Smlouva o přepravě 2024/17");
            doklad(d, idA, "Vážní lístek 8812");
        }
        {
            TPreprava p;
            p.ODESILATEL = vloz(db, {"11223344", "CZE00505", "1000000505", "Odesílatel Jota", "Jilmová 5", "Tábor",
                                     "39002", "552046", "381 000 555"});
            p.PRIJEMCE = vloz(db, {"55667788", "CZF00606", "1000000606", "Příjemce Kappa", "Říční 6", "Písek",
                                   "39701", "549240", "382 000 666"});
            // Summer time began on 30 March 2025, between these two dates, so this record crosses
            // the change in the opposite direction from record A: +01:00 at the hand-over and
            // +02:00 at the take-over.
            p.DATUM_PREDANI = QDate(2025, 3, 28);
            p.CAS_PREDANI = QTime(22, 5, 0);
            p.DATUM_PREVZETI = QDate(2025, 3, 31);
            // At half past one in the morning Prague time it is still the previous day in UTC and
            // in New York. A conversion through another zone would therefore move the take-over
            // date to 30 March.
            p.CAS_PREVZETI = QTime(1, 30, 45);
            p.TYP_ODESILATELE = 1;
            p.KOD_ORP = QStringLiteral("3105");  // not sent for this sender type
            p.OHLASOVATEL = true;
            p.KYVADLO = false;
            p.KYVADLO_POCET = 3;  // not sent without a shuttle
            p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);
            idB = p.Insert(db);
            const qint64 n = nakladka(db, idB, 2,
                                      {"99887766", "CZG00707", "1000000707", "Provozovna Lambda", "Horní 7", "Jihlava",
                                       "58601", "586846", "567 000 777"});
            odpad(db, n, 8, "170503", "O", 3.5, 2);
            // Here the transport kind is 2, yet all five vehicle numbers are filled in and all
            // five are expected in the body: they are sent as stored, not filtered by the kind of
            // transport.
            doprava(db, idB, 1, 2,
                    {"44332211", "CZJ01010", "1000001010", "Dopravce Mý", "Kolejní 8", "Česká Třebová", "56002",
                     "579025", "465 000 888"},
                    {QStringLiteral("4EF 5678"), QStringLiteral("5FG 6789"), QStringLiteral("6GH 7890"),
                     QStringLiteral("VAG-0001"), QStringLiteral("ZAS-0002")});
            doklad(d, idB, "Průvodní list 42");
        }
        // The insert helpers do not call commit themselves, so both records are committed here
        // together.
        d.commit();
    }

    // Puts record A into the state an action starts from. A null pIcol writes SQL NULL, the
    // condition of a sheet not yet announced, and not an empty text. Record B is not touched and
    // stays unannounced, which is how the void uses it as a replacement.
    void stavA(TStavVUREVTyp pStav, const char* pIcol = cIcol) {
        d.t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1, ELP_ICOL = %2 WHERE ELP_ID = %3")
                     .arg(TVudadStav::VurevIndex(pStav))
                     .arg(pIcol ? QStringLiteral("'%1'").arg(QLatin1String(pIcol)) : QStringLiteral("NULL"))
                     .arg(idA));
        d.commit();
    }
};

// --- The expected bodies ------------------------------------------------------------


// The request element of an operation around its input.
QByteArray pozadavek(const char* pOperace, const QByteArray& pInput) {
    // The wrapper elements carry the service prefix t, while pInput brings the prefixes of its own
    // data types. Those prefixes must be among the ones obalka declares, otherwise the expected
    // envelope is not well-formed with respect to namespaces.
    return obalka(QByteArray("<t:") + pOperace + "><t:input>" + pInput + "</t:input></t:" + pOperace + ">");
}

// The times of a sheet as they travel.
struct Casy {
    // Finished texts, not dates, so that the expectation does not run through the conversion being
    // tested. A pure date travels as midnight of that day with the offset Prague has at that
    // midnight.
    QByteArray casPredani, casPrevzeti, datumPredani, datumPrevzeti;
};
const Casy cCasyA{"2024-10-25T07:15:20+02:00", "2025-01-03T16:45:10+01:00", "2024-10-25T00:00:00+02:00",
                  "2025-01-03T00:00:00+01:00"};
// Default of listB and thus what the replacement sheet inside a void must carry. The check before
// the void uses other times, which the test puts in place of these.
const Casy cCasyB{"2025-03-28T22:05:00+01:00", "2025-03-31T01:30:45+02:00", "2025-03-28T00:00:00+01:00",
                  "2025-03-31T00:00:00+02:00"};

// The sheet content in the namespace pNs ("h" announce, "k" correction, "o" replacement):
// pIcol only where the type has it (empty: absent), the announcing party where the type
// has it.
QByteArray naPrefix(QByteArray pSablona, const char* pNs) {
    // Opening and closing tags are replaced separately because the closing form has a slash
    // between the bracket and the prefix. With pNs "h", "<P:Obec>Kladno</P:Obec>" becomes
    // "<h:Obec>Kladno</h:Obec>". Text content cannot be hit, since a raw opening bracket may not
    // occur in it.
    const QByteArray ns(pNs);
    pSablona.replace("<P:", "<" + ns + ":");
    pSablona.replace("</P:", "</" + ns + ":");
    return pSablona;
}

// One template serves the announce, its check, the correction and its check. The announce passes
// an empty pIcol and true, the correction passes the number and false; apart from the prefix
// nothing else may differ between them. The elements stand in schema order, so a new one has to be
// inserted at its place and not appended.
QByteArray listA(const char* pNs, const QByteArray& pIcol, bool pOhlasovatel) {
    const Casy& c = cCasyA;
    // Neighbouring string literals are joined by the compiler before any plus sign is applied. The
    // optional pieces are therefore separate QByteArray operands, and an absent one is an empty
    // array that leaves no trace, not an empty element.
    return naPrefix(
        "<P:CasPredaniDopravci>" + c.casPredani + "</P:CasPredaniDopravci>"
        "<P:CasPrevzetiPrijemcem>" + c.casPrevzeti + "</P:CasPrevzetiPrijemcem>"
        "<P:DatumPredaniDopravci>" + c.datumPredani + "</P:DatumPredaniDopravci>"
        "<P:DatumPrevzetiPrijemcem>" + c.datumPrevzeti + "</P:DatumPrevzetiPrijemcem>"
        "<P:Dopravci>"
        "<P:Dopravce><P:CisloVodniLeteckeZasilky>ZAS-6789</P:CisloVodniLeteckeZasilky>"
        "<P:CisloZelezVagonu>VAG-5678</P:CisloZelezVagonu><P:DruhDopravy>Vodni</P:DruhDopravy>"
        "<P:Ico>56789012</P:Ico><P:Nazev>Dopravce Delta</P:Nazev><P:Obec>Děčín</P:Obec>"
        "<P:PoradoveCislo>1</P:PoradoveCislo><P:Psc>40502</P:Psc><P:RCNavesu>2BC 3456</P:RCNavesu>"
        "<P:RZPrivesu>3CD 4567</P:RZPrivesu><P:RZTaznehoVozu>1AB 2345</P:RZTaznehoVozu>"
        "<P:Telefon>412 000 444</P:Telefon><P:Ulice>Přístavní 44</P:Ulice><P:Zuj>562335</P:Zuj></P:Dopravce>"
        "<P:Dopravce><P:CisloVodniLeteckeZasilky></P:CisloVodniLeteckeZasilky><P:CisloZelezVagonu></P:CisloZelezVagonu>"
        "<P:DruhDopravy>Kombinovana</P:DruhDopravy><P:Ico>67890123</P:Ico><P:Nazev>Dopravce Epsilon</P:Nazev>"
        "<P:Obec>Pardubice</P:Obec><P:PoradoveCislo>2</P:PoradoveCislo><P:Psc>53002</P:Psc>"
        "<P:RCNavesu></P:RCNavesu><P:RZPrivesu></P:RZPrivesu><P:RZTaznehoVozu></P:RZTaznehoVozu>"
        "<P:Telefon>466 000 555</P:Telefon><P:Ulice>Letištní 55</P:Ulice><P:Zuj>555134</P:Zuj></P:Dopravce>"
        "</P:Dopravci>" +
            (pIcol.isEmpty() ? QByteArray() : "<P:Icol>" + pIcol + "</P:Icol>") +
            "<P:KyvadlovaPreprava>true</P:KyvadlovaPreprava>"
            "<P:MistaNakladky>"
            "<P:MistoNakladky><P:Ico>34567890</P:Ico><P:Icp>1000000303</P:Icp><P:Icz>CZC00303</P:Icz>"
            "<P:Nazev>Provozovna Gama</P:Nazev><P:Obec>Beroun</P:Obec><P:Odpady>"
            "<P:Odpad><P:KatalogoveCislo>150110</P:KatalogoveCislo><P:Kategorie>O</P:Kategorie>"
            "<P:Mnozstvi>2.125</P:Mnozstvi><P:Nazev>Obaly obsahující zbytky nebezpečných látek</P:Nazev>"
            "<P:PocetKusu>4</P:PocetKusu><P:PoradoveCislo>5</P:PoradoveCislo></P:Odpad>"
            "<P:Odpad><P:KatalogoveCislo>160104</P:KatalogoveCislo><P:Mnozstvi>0.75</P:Mnozstvi>"
            "<P:Nazev>Autovraky</P:Nazev><P:PocetKusu>9</P:PocetKusu><P:PoradoveCislo>6</P:PoradoveCislo></P:Odpad>"
            "</P:Odpady><P:PoradoveCislo>3</P:PoradoveCislo><P:Psc>26601</P:Psc><P:Ulice>Polní 33</P:Ulice>"
            "<P:Zuj>531057</P:Zuj></P:MistoNakladky>"
            "<P:MistoNakladky><P:Ico>45678901</P:Ico><P:Icp>1000000404</P:Icp><P:Icz>CZD00404</P:Icz>"
            "<P:Nazev>Provozovna Théta</P:Nazev><P:Obec>Rakovník</P:Obec><P:Odpady>"
            "<P:Odpad><P:KatalogoveCislo>130205</P:KatalogoveCislo><P:Kategorie>O</P:Kategorie>"
            "<P:Mnozstvi>12.5</P:Mnozstvi><P:Nazev>Nechlorované minerální motorové oleje</P:Nazev>"
            "<P:PocetKusu>1</P:PocetKusu><P:PoradoveCislo>7</P:PoradoveCislo></P:Odpad>"
            "</P:Odpady><P:PoradoveCislo>4</P:PoradoveCislo><P:Psc>26901</P:Psc><P:Ulice>Lesní 44</P:Ulice>"
            "<P:Zuj>541630</P:Zuj></P:MistoNakladky>"
            "</P:MistaNakladky>"
            "<P:Odesilatel><P:Ico>00004711</P:Ico><P:Icp>1000000101</P:Icp><P:Icz>CZA00101</P:Icz>"
            "<P:Nazev>Odesílatel Alfa s.r.o.</P:Nazev><P:Obec>Kladno</P:Obec><P:Psc>27201</P:Psc>"
            "<P:Telefon>+420312000111</P:Telefon><P:Ulice>Lipová 11</P:Ulice><P:Zuj>532053</P:Zuj></P:Odesilatel>"
            "<P:OdesilatelOrpKod>2101</P:OdesilatelOrpKod><P:OdesilatelTyp>Cinnost</P:OdesilatelTyp>" +
            (pOhlasovatel ? QByteArray("<P:Ohlasovatel>Prijemce</P:Ohlasovatel>") : QByteArray()) +
            "<P:PocetPreprav>7</P:PocetPreprav>"
            "<P:Prijemce><P:Ico>25678901</P:Ico><P:Icp>1000000202</P:Icp><P:Icz>CZB00202</P:Icz>"
            "<P:Nazev>Příjemce Beta a.s.</P:Nazev><P:Obec>Ostrava</P:Obec><P:Psc>70200</P:Psc>"
            "<P:Telefon>596000222</P:Telefon><P:Ulice>Nádražní 22</P:Ulice><P:Zuj>554821</P:Zuj></P:Prijemce>"
            "<P:PripojeneDoklady><P:PripojenyDoklad><P:Nazev>Smlouva o přepravě 2024/17</P:Nazev></P:PripojenyDoklad>"
            "<P:PripojenyDoklad><P:Nazev>Vážní lístek 8812</P:Nazev></P:PripojenyDoklad></P:PripojeneDoklady>",
        pNs);
}

// Ohlasovatel is fixed here because both types this sheet is sent as, the announce and the
// replacement, have it. The columns KOD_ORP 3105 and KYVADLO_POCET 3 are filled in the record but
// have no element below, so sending either of them shows as an extra line. The times are a
// parameter because the check sends the current ones.
QByteArray listB(const char* pNs, const QByteArray& pIcol, const Casy& c = cCasyB) {
    return naPrefix(
        "<P:CasPredaniDopravci>" + c.casPredani + "</P:CasPredaniDopravci>"
        "<P:CasPrevzetiPrijemcem>" + c.casPrevzeti + "</P:CasPrevzetiPrijemcem>"
        "<P:DatumPredaniDopravci>" + c.datumPredani + "</P:DatumPredaniDopravci>"
        "<P:DatumPrevzetiPrijemcem>" + c.datumPrevzeti + "</P:DatumPrevzetiPrijemcem>"
        "<P:Dopravci><P:Dopravce><P:CisloVodniLeteckeZasilky>ZAS-0002</P:CisloVodniLeteckeZasilky>"
        "<P:CisloZelezVagonu>VAG-0001</P:CisloZelezVagonu><P:DruhDopravy>Zeleznicni</P:DruhDopravy>"
        "<P:Ico>44332211</P:Ico><P:Nazev>Dopravce Mý</P:Nazev><P:Obec>Česká Třebová</P:Obec>"
        "<P:PoradoveCislo>1</P:PoradoveCislo><P:Psc>56002</P:Psc><P:RCNavesu>5FG 6789</P:RCNavesu>"
        "<P:RZPrivesu>6GH 7890</P:RZPrivesu><P:RZTaznehoVozu>4EF 5678</P:RZTaznehoVozu>"
        "<P:Telefon>465 000 888</P:Telefon><P:Ulice>Kolejní 8</P:Ulice><P:Zuj>579025</P:Zuj></P:Dopravce>"
        "</P:Dopravci>" +
            (pIcol.isEmpty() ? QByteArray() : "<P:Icol>" + pIcol + "</P:Icol>") +
            "<P:KyvadlovaPreprava>false</P:KyvadlovaPreprava>"
            "<P:MistaNakladky><P:MistoNakladky><P:Ico>99887766</P:Ico><P:Icp>1000000707</P:Icp>"
            "<P:Icz>CZG00707</P:Icz><P:Nazev>Provozovna Lambda</P:Nazev><P:Obec>Jihlava</P:Obec><P:Odpady>"
            "<P:Odpad><P:KatalogoveCislo>170503</P:KatalogoveCislo><P:Kategorie>O</P:Kategorie>"
            "<P:Mnozstvi>3.5</P:Mnozstvi><P:Nazev>Zemina a kamení s nebezpečnými látkami</P:Nazev>"
            "<P:PocetKusu>2</P:PocetKusu><P:PoradoveCislo>8</P:PoradoveCislo></P:Odpad></P:Odpady>"
            "<P:PoradoveCislo>2</P:PoradoveCislo><P:Psc>58601</P:Psc><P:Ulice>Horní 7</P:Ulice>"
            "<P:Zuj>586846</P:Zuj></P:MistoNakladky></P:MistaNakladky>"
            "<P:Odesilatel><P:Ico>11223344</P:Ico><P:Icp>1000000505</P:Icp><P:Icz>CZE00505</P:Icz>"
            "<P:Nazev>Odesílatel Jota</P:Nazev><P:Obec>Tábor</P:Obec><P:Psc>39002</P:Psc>"
            "<P:Telefon>381 000 555</P:Telefon><P:Ulice>Jilmová 5</P:Ulice><P:Zuj>552046</P:Zuj></P:Odesilatel>"
            "<P:OdesilatelTyp>PuvodceStacionarni</P:OdesilatelTyp><P:Ohlasovatel>Odesilatel</P:Ohlasovatel>"
            "<P:Prijemce><P:Ico>55667788</P:Ico><P:Icp>1000000606</P:Icp><P:Icz>CZF00606</P:Icz>"
            "<P:Nazev>Příjemce Kappa</P:Nazev><P:Obec>Písek</P:Obec><P:Psc>39701</P:Psc>"
            "<P:Telefon>382 000 666</P:Telefon><P:Ulice>Říční 6</P:Ulice><P:Zuj>549240</P:Zuj></P:Prijemce>"
            "<P:PripojeneDoklady><P:PripojenyDoklad><P:Nazev>Průvodní list 42</P:Nazev></P:PripojenyDoklad>"
            "</P:PripojeneDoklady>",
        pNs);
}

// The number is the whole query. Callers pass the number they expect to be asked about, which
// after an announce or a replacement is the one received in an answer.
QByteArray detailPozadavek(const char* pIcol) {
    return pozadavek("DetailPrepravy", QByteArray("<f:Icol>") + pIcol + "</f:Icol>");
}

// --- Comparing ----------------------------------------------------------------------

// The two trees line by line: the first element that differs, with the elements around
// it, and the count of differing lines.
void porovnejTelo(const QByteArray& pOcekavano, const QByteArray& pOdeslano) {
    // Comparing the trees and not the raw bytes makes the choice of prefix or the way of writing
    // an empty element irrelevant, while names, namespaces, order and content still count.
    const QStringList o = QString::fromStdString(net::testing::xmlTree(pOcekavano)).split(QLatin1Char('\n'));
    const QStringList s = QString::fromStdString(net::testing::xmlTree(pOdeslano)).split(QLatin1Char('\n'));
    // A last line beginning with an exclamation mark stands for a body that could not be turned
    // into a tree. Stopping here keeps a slip in the expected template from being reported as a
    // difference in what was sent. The split list has at least one entry, so last() is valid even
    // for an empty text.
    ASSERT_FALSE(o.last().startsWith(QLatin1String("! "))) << "the expected body: " << o.last().toStdString();
    int rozdilu = 0;
    int prvni = -1;
    // Runs to the end of the longer tree. QStringList::value returns an empty string past the end,
    // so lines that one side lacks count as differences instead of reading out of range.
    for (qsizetype i = 0; i < std::max(o.size(), s.size()); ++i)
        if (o.value(i) != s.value(i)) {
            ++rozdilu;
            if (prvni < 0) prvni = int(i);
        }
    if (rozdilu == 0) return;
    QString okoli;
    for (int i = std::max(0, prvni - 3); i < prvni + 4; ++i)
        okoli += QStringLiteral("%1 expected: %2\n%1     sent: %3\n")
                     .arg(i)
                     .arg(o.value(i, QStringLiteral("<none>")), s.value(i, QStringLiteral("<none>")));
    // A non-fatal failure, so the remaining requests of the same action are still compared.
    ADD_FAILURE() << rozdilu << " lines differ, the first at line " << prvni << ":\n" << okoli.toStdString();
}

// One expected request: the operation (its SOAP action) and its whole envelope.
struct Pozadavek {
    // The bare operation name. It is put behind the service address to form the SOAP action and
    // also labels the request in failure messages.
    QString operace;
    QByteArray telo;
};

// Checks the complete exchange of one action: number and order of the requests, then transport
// headers and body of each. A request too many is as much a failure as a missing one.
void porovnejPozadavky(const Prostredi& pEnv, const std::vector<Pozadavek>& pOcekavane) {
    const auto poslane = pEnv.server.requests();
    // Fatal on purpose: the loop indexes both lists with the same i, which is valid only when
    // their sizes agree.
    ASSERT_EQ(poslane.size(), pOcekavane.size());
    for (size_t i = 0; i < poslane.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i + 1) + ": " + pOcekavane[i].operace.toStdString());
        const net::testing::ServerRequest& rq = poslane[i];
        EXPECT_EQ(rq.method, "POST");
        // The same path is expected for every operation; what tells them apart is the SOAPAction
        // header and the body.
        EXPECT_EQ(rq.target, "/ver01_06/Sepno_t.svc");
        EXPECT_EQ(rq.header("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(rq.header("SOAPAction"), "\"http://tempuri.org/ISepno/" + pOcekavane[i].operace.toStdString() + "\"");
        // Holds for the service test and the login test as well, because their requests go through
        // this same function.
        EXPECT_EQ(rq.header("Authorization"), "Bearer test-token");
        porovnejTelo(pOcekavane[i].telo, rq.body);
    }
}

// --- The window -----------------------------------------------------------------------

struct Sluzby {
    // Replaces the global service hooks for the lifetime of the object. Comparison with the form,
    // comparison after the action and notification all become stubs that succeed or do nothing,
    // which leaves the requests of the action itself as the ones recorded.
    Sluzby() {
        gAkceSepnoSluzby.PorovnaniSFormularem = [](db::Database*, qint64, qint64, const QString&,
                                                   const TParametryPripojeni*, bool) {
            return TStavSynchronizace::ssSpustenaOk;
        };
        gAkceSepnoSluzby.PorovnaniPoAkci = [](db::Database*, qint64, qint64, TDetailPrepravy*,
                                              const TParametryPripojeni*) { return true; };
        gAkceSepnoSluzby.Notifikace = [](TVudadKomunikace*, const QString&, const QDateTime&) {};
    }
    // The hooks are global, so they go back to a default-constructed set; otherwise the stubs
    // would stay active in the tests that run later in the same process.
    ~Sluzby() { gAkceSepnoSluzby = TAkceSepnoSluzby(); }
};

// Every operation answers with success; the detail is the sheet announced, with the
// correction time remembered and the number of its replacement.
void uspesneOdpovedi(Prostredi& env) {
    // The number in this answer is not the one the fixture uses elsewhere. The detail after the
    // announce is expected to ask for it, which proves that the answer was read.
    env.odpovezNa("OhlaseniPrepravy", QByteArray("<y:Code>200</y:Code><oh:DatumOhlaseni>2025-07-15T10:00:00+02:00"
                                                 "</oh:DatumOhlaseni><oh:Icol>") +
                                          cIcolOhlaseni + "</oh:Icol>");
    env.odpovezNa("KontrolaOhlaseniPrepravy", "<y:Code>200</y:Code>");
    env.odpovezNa("KontrolaOpravyOhlasenePrepravy", "<y:Code>200</y:Code>");
    // One hour later than the correction time in the detail answer below, so the two moments can
    // be told apart.
    env.odpovezNa("OpravaOhlasenePrepravy",
                  "<y:Code>200</y:Code><l:DatumOpravy>2025-07-15T12:00:00+02:00</l:DatumOpravy>");
    env.odpovezNa("PotvrzeniOhlasenePrepravy",
                  "<y:Code>200</y:Code><po:DatumACasPotvrzeni>2025-07-16T15:00:00+02:00</po:DatumACasPotvrzeni>");
    env.odpovezNa("ZruseniOhlasenePrepravy", "<y:Code>200</y:Code>");
    env.odpovezNa("StornoOhlasenePrepravy",
                  "<y:Code>200</y:Code><st:DatumACasStorna>2025-07-17T09:00:00+02:00</st:DatumACasStorna>");
    // The same answer is given whichever number is asked for. Its correction time of 11:00 has to
    // agree with the remembered time set in the window test, and the state is the first SEPNO code
    // that the mapping lists for an announced sheet, so the code is not repeated here by hand.
    env.odpovezNa("DetailPrepravy",
                  QByteArray("<y:Code>200</y:Code><g:Preprava><g:DatumPosledniOpravy>2025-07-15T11:00:00+02:00"
                             "</g:DatumPosledniOpravy><g:ICOLNahradni>") +
                      cIcolNahradni + "</g:ICOLNahradni><g:Icol>" + cIcol + "</g:Icol><g:StavPrepravyId>" +
                      QByteArray::number(TVudadStav::VurevToSepnoStavy(TStavVUREVTyp::szOhlaseno).value(0)) +
                      "</g:StavPrepravyId></g:Preprava>");
}

// Fills and confirms the reason dialogs of a cancel and of a void while the window runs.
class Dialogy {
  public:
    // What to do when the matching dialog appears; an empty function means that the dialog is left
    // alone. The click that opens a dialog does not return until it is closed, so the test can
    // reach it only from a timer running in the dialog's own event loop.
    std::function<void(TfrmDAZruseniDuvod*)> zruseni;
    std::function<void(TfrmDAStornoDuvod*)> storno;
    Dialogy() {
        // Polling at a short interval means the test need not know when the dialog opens. Ticks
        // without a visible dialog do nothing.
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // Looks through the top-level windows because the test has no pointer to the dialog,
            // which is created inside the operation. The visibility check skips dialogs that exist
            // but are not yet shown or are already closed.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* z = qobject_cast<TfrmDAZruseniDuvod*>(w); z && z->isVisible() && zruseni) zruseni(z);
                if (auto* s = qobject_cast<TfrmDAStornoDuvod*>(w); s && s->isVisible() && storno) {
                    // The function is moved out of reach by copying it and clearing the member
                    // before the call. Calling the member directly and clearing it from a nested
                    // tick would destroy the function object while it is still running.
                    auto f = storno;
                    storno = nullptr;  // once: the validation inside it runs a nested loop
                    f(s);
                }
            }
        });
        FTimer.start();
    }

  private:
    // Declared after the two functions and so destroyed before them: no tick can arrive when the
    // functions it would call are already gone.
    QTimer FTimer;
};

// One row of the action table. Operation, button and dialog are given as functions because the
// record, the environment and the window they work on are created anew for each run, long after
// the table is built.
struct Pripad {
    const char* name;
    TStavVUREVTyp stav;  // of record A before the action
    // Makes the operation from the fresh record and environment. The result refers to both, so it
    // must be destroyed before them.
    std::function<std::unique_ptr<TVudadKomunikace>(Zaznamy&, Prostredi&)> akce;
    std::function<QPushButton*(TfrmDAAkceSepno&)> tlacitko;
    // Null for actions that ask for nothing. Otherwise it prepares the answers before the button
    // is pressed.
    std::function<void(Zaznamy&, Dialogy&)> dialogy;
    // In the order of sending, details included.
    std::vector<Pozadavek> ocekavane;
};

// Builds any of the operations on record A. The connection parameters are handed over by address,
// so the environment has to live at least as long as the returned object.
template <class T>
std::unique_ptr<TVudadKomunikace> akce(Zaznamy& z, Prostredi& e) {
    return std::make_unique<T>(z.d.db(), z.idA, &e.pripojeni);
}

// The first button sends just the check: the rows using it expect one Kontrola request and no
// detail afterwards. The second button carries the action out.
QPushButton* validace(TfrmDAAkceSepno& w) { return w.btnAkce1; }
QPushButton* provedeni(TfrmDAAkceSepno& w) { return w.btnAkce2; }

// The stornoData of a void.
QByteArray storno(const QByteArray& pPreprava, const QList<const char*>& pDuvody, const char* pKomentar,
                  bool pSNahradou) {
    // The reasons appear in the order given by the caller, and that order is compared too. It must
    // be the order in which the dialog's choices are sent, not the order in which the test ticks
    // them.
    QByteArray duvody;
    for (const char* d : pDuvody) duvody += QByteArray("<o:PrepravaStornoDuvod>") + d + "</o:PrepravaStornoDuvod>";
    return "<o:Preprava>" + pPreprava + "</o:Preprava><o:Storno><o:Duvod>" + duvody + "</o:Duvod><o:Komentar>" +
           QByteArray(pKomentar) + "</o:Komentar><o:SNahradou>" + (pSNahradou ? "true" : "false") +
           "</o:SNahradou></o:Storno>";
}

// The replacement sheet of a void without replacement: its number alone, the other
// required members nil or at their type's first value.
QByteArray jenIcol(const char* pIcol) {
    // Nil and absent are kept apart: required object members travel as nil, whereas
    // OdesilatelOrpKod and PocetPreprav are missing altogether. The flag and the two enumerations
    // cannot be nil here, so they carry false, PuvodceStacionarni and Odesilatel even though no
    // sheet is described.
    return QByteArray("<o:CasPredaniDopravci i:nil=\"true\"/><o:CasPrevzetiPrijemcem i:nil=\"true\"/>"
                      "<o:DatumPredaniDopravci i:nil=\"true\"/><o:DatumPrevzetiPrijemcem i:nil=\"true\"/>"
                      "<o:Dopravci i:nil=\"true\"/><o:Icol>") +
           pIcol +
           "</o:Icol><o:KyvadlovaPreprava>false</o:KyvadlovaPreprava><o:MistaNakladky i:nil=\"true\"/>"
           "<o:Odesilatel i:nil=\"true\"/><o:OdesilatelTyp>PuvodceStacionarni</o:OdesilatelTyp>"
           "<o:Ohlasovatel>Odesilatel</o:Ohlasovatel><o:Prijemce i:nil=\"true\"/>"
           "<o:PripojeneDoklady i:nil=\"true\"/>";
}

// Each row starts from the state its action needs: not announced for the announce, announced for
// correction, confirmation and cancel, confirmed for the void. The correction sends three
// requests, because it reads the detail before correcting and again after; the others that change
// a sheet read it once, afterwards.
std::vector<Pripad> pripady() {
    return {
        {"announce", TStavVUREVTyp::szNeohlaseno, akce<TOhlaseniPrepravy>, provedeni, nullptr,
         {{"OhlaseniPrepravy", pozadavek("OhlaseniPrepravy", listA("h", QByteArray(), true))},
          {"DetailPrepravy", detailPozadavek(cIcolOhlaseni)}}},
        {"the check of the announce", TStavVUREVTyp::szNeohlaseno, akce<TOhlaseniPrepravy>, validace, nullptr,
         {{"KontrolaOhlaseniPrepravy", pozadavek("KontrolaOhlaseniPrepravy", listA("h", QByteArray(), true))}}},
        {"the check of the correction", TStavVUREVTyp::szOhlaseno, akce<TOpravaPrepravy>, validace, nullptr,
         {{"KontrolaOpravyOhlasenePrepravy", pozadavek("KontrolaOpravyOhlasenePrepravy", listA("k", cIcol, false))}}},
        {"correction", TStavVUREVTyp::szOhlaseno, akce<TOpravaPrepravy>, provedeni, nullptr,
         {{"DetailPrepravy", detailPozadavek(cIcol)},
          {"OpravaOhlasenePrepravy", pozadavek("OpravaOhlasenePrepravy", listA("k", cIcol, false))},
          {"DetailPrepravy", detailPozadavek(cIcol)}}},
        {"confirmation of the take-over", TStavVUREVTyp::szOhlaseno, akce<TPotvrzeniPrepravy>, provedeni, nullptr,
         {{"PotvrzeniOhlasenePrepravy",
           pozadavek("PotvrzeniOhlasenePrepravy", QByteArray("<q:Icol>") + cIcol + "</q:Icol>")},
          {"DetailPrepravy", detailPozadavek(cIcol)}}},
        {"cancel, the transport did not take place", TStavVUREVTyp::szOhlaseno, akce<TZruseniPrepravy>, provedeni,
         [](Zaznamy&, Dialogy& d) {
             // Runs inside the dialog's event loop. The selected radio button decides the code in
             // Duvod, here PrepravaNerealizovana, and the confirming click closes the dialog so
             // that the cancel can go on.
             d.zruseni = [](TfrmDAZruseniDuvod* z) {
                 z->rbNerealizovana->setChecked(true);
                 z->mmKomentar->setPlainText(QStringLiteral("Zákazník odřekl"));
                 z->btnOk->click();
             };
         },
         {{"ZruseniOhlasenePrepravy",
           pozadavek("ZruseniOhlasenePrepravy", QByteArray("<m:Duvod>PrepravaNerealizovana</m:Duvod><m:Icol>") + cIcol +
                                                    "</m:Icol><m:Komentar>Zákazník odřekl</m:Komentar>")},
          {"DetailPrepravy", detailPozadavek(cIcol)}}},
        {"cancel for another reason", TStavVUREVTyp::szOhlaseno, akce<TZruseniPrepravy>, provedeni,
         [](Zaznamy&, Dialogy& d) {
             d.zruseni = [](TfrmDAZruseniDuvod* z) {
                 // The second cancel differs in reason and comment, so a fixed reason code or a
                 // comment kept from elsewhere could not satisfy both rows.
                 z->rbJiny->setChecked(true);
                 z->mmKomentar->setPlainText(QStringLiteral("Vůz se porouchal"));
                 z->btnOk->click();
             };
         },
         {{"ZruseniOhlasenePrepravy", pozadavek("ZruseniOhlasenePrepravy",
                                                QByteArray("<m:Duvod>Jiny</m:Duvod><m:Icol>") + cIcol +
                                                    "</m:Icol><m:Komentar>Vůz se porouchal</m:Komentar>")},
          {"DetailPrepravy", detailPozadavek(cIcol)}}},
        {"void", TStavVUREVTyp::szPotvrzeno, akce<TStornoPrepravy>, provedeni,
         [](Zaznamy&, Dialogy& d) {
             d.storno = [](TfrmDAStornoDuvod* s) {
                 // Two boxes are ticked and two PrepravaStornoDuvod elements are expected: this
                 // one gives ChybaMnozstviKod, the next ChybaIdentifikaceUcastniku.
                 s->chkChybaPotvrzeni->setChecked(true);
                 s->chkChybaIdent->setChecked(true);
                 // The blanks around the text are intentional. The expected Komentar is "Omyl v
                 // množství", so leading and trailing spaces must be removed while those between
                 // the words stay.
                 s->mmKomentar->setPlainText(QStringLiteral("  Omyl v množství  "));
                 s->btnOk->click();
             };
         },
         {{"StornoOhlasenePrepravy",
           pozadavek("StornoOhlasenePrepravy", storno(jenIcol(cIcol), {"ChybaMnozstviKod", "ChybaIdentifikaceUcastniku"},
                                                      "Omyl v množství", false))},
          {"DetailPrepravy", detailPozadavek(cIcol)}}},
    };
}

// Every action of the actions window, under a machine zone other than Prague's too.
TEST(SepnoBodies, EveryActionOfTheWindowSendsTheBodiesOfTheRecord) {
    // The expected bodies are the same in both passes, since the times of a sheet are Prague times
    // wherever the machine stands. A conversion using the local zone would give New York offsets
    // such as -04:00 in the second pass.
    for (const char* tz : {"Europe/Prague", "America/New_York"}) {
        ZonaStroje zona(tz);
        for (const Pripad& c : pripady()) {
            SCOPED_TRACE(std::string(c.name) + " (" + tz + ")");
            // Declared first and so destroyed last: environment, operation and window all work on
            // this database. A new one for every row also keeps the state changes of one action
            // away from the next.
            Zaznamy z;
            // A sheet that has not been announced has no number, so the column is NULL in that
            // case; every other starting state gets cIcol.
            z.stavA(c.stav, c.stav == TStavVUREVTyp::szNeohlaseno ? nullptr : cIcol);
            Prostredi env;
            Uzivatel u(z.d.db());
            Sluzby sl;
            uspesneOdpovedi(env);
            // The correction goes at once: SEPNO's correction time is the remembered one.
            TDAAkceSepnoMemory::Inicializace();
            // The same wall time as DatumPosledniOpravy in the detail answer. The correction first
            // reads the detail, and with equal times it proceeds to send without asking.
            TDAAkceSepnoMemory::DatumOpravySepno = QDateTime(QDate(2025, 7, 15), QTime(11, 0));
            TDAAkceSepnoMemory::DatumOpravyZapamatovano = true;
            auto o = c.akce(z, env);
            // The operation's own preconditions have to hold before it is given to the window; the
            // printed number tells how many message boxes came up meanwhile.
            ASSERT_TRUE(o->Kontroly()) << env.boxy.size();
            TfrmDAAkceSepno w;
            // The window gets a plain pointer while the test keeps ownership. Since the window is
            // declared after the operation, it is destroyed first and never holds a dangling
            // pointer.
            ASSERT_TRUE(w.p_Nastav(o.get(), false));
            w.show();
            // Has to exist before the click below, which blocks while a reason dialog is open.
            Dialogy d;
            if (c.dialogy) c.dialogy(z, d);
            // The whole action runs within this call, dialogs included, so the requests can be
            // compared right after it without waiting.
            c.tlacitko(w)->click();
            // The streamed part is evaluated only when the check fails, that is when the list has
            // an entry, so front() is not called on an empty list.
            EXPECT_TRUE(env.boxy.empty()) << env.boxy.front().toStdString();
            porovnejPozadavky(env, c.ocekavane);
            // The remembered correction time is static and would otherwise carry over into the
            // next row.
            TDAAkceSepnoMemory::Inicializace();
        }
    }
}

// A void with replacement: the replacing record is validated as an announce on today's
// date and the current Prague time, then sent as the replacement sheet under the voided
// sheet's number; the detail of the voided and of the replacing sheet follow.
TEST(SepnoBodies, VoidWithReplacementSendsTheReplacingRecord) {
    const QTimeZone praha("Europe/Prague");
    // New York is behind Prague and Tokyo ahead, so the local date can differ from Prague's in
    // either direction. When it is 20:00 in Prague in winter, it is already 04:00 of the next day
    // in Tokyo, and a date taken from the machine's clock would be wrong.
    for (const char* tz : {"Europe/Prague", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(tz);
        ZonaStroje zona(tz);
        Zaznamy z;
        z.stavA(TStavVUREVTyp::szPotvrzeno);
        Prostredi env;
        Uzivatel u(z.d.db());
        Sluzby sl;
        uspesneOdpovedi(env);
        // Lives on the stack before the window, which refers to it by address and therefore has to
        // be destroyed first.
        TStornoPrepravy o(z.d.db(), z.idA, &env.pripojeni);
        ASSERT_TRUE(o.Kontroly());
        TfrmDAAkceSepno w;
        ASSERT_TRUE(w.p_Nastav(&o, false));
        w.show();
        Dialogy d;
        // The order of the steps matters: the replacing record is chosen before validation, and
        // validation comes before OK. The validation sends the first request, OK leads to the void
        // itself. The reasons expected in the body follow the three boxes ticked here.
        d.storno = [&](TfrmDAStornoDuvod* s) {
            s->chkNerealizovana->setChecked(true);
            s->chkChybaDatum->setChecked(true);
            s->chkJiny->setChecked(true);
            s->mmKomentar->setPlainText(QStringLiteral("Náhrada za chybný list"));
            s->p_NastavNahradu(z.idB);
            s->btnValidace->click();
            s->btnOk->click();
        };
        // The bounds are widened by a second on either side of the click to absorb rounding,
        // because the sent time has whole seconds.
        const QDateTime pred = QDateTime::currentDateTimeUtc().addSecs(-1);
        w.btnStornoSNahradou->click();
        const QDateTime po = QDateTime::currentDateTimeUtc().addSecs(1);
        EXPECT_TRUE(env.boxy.empty()) << env.boxy.front().toStdString();

        // The time of the validation is the call's own: read, checked against the clock
        // and Prague's offset of that moment, then expected in every time element.
        const auto poslane = env.server.requests();
        ASSERT_FALSE(poslane.empty());
        // Matches the element under any prefix and with any attributes, and takes its text. The
        // opening tag comes first in the body, so the first match is the value. Without a match
        // the captured text is empty, which the validity check below turns into a failure.
        const QRegularExpression cas(QStringLiteral("CasPredaniDopravci[^>]*>([^<]*)<"));
        const QString odeslano = cas.match(QString::fromUtf8(poslane[0].body)).captured(1);
        const QDateTime ted = QDateTime::fromString(odeslano, Qt::ISODate);
        ASSERT_TRUE(ted.isValid()) << poslane[0].body.toStdString();
        // The lower bound is cut to whole seconds like the sent value. With a bound of
        // 10:00:00.700 a sent 10:00:00 would wrongly count as too early; after the cut both are
        // 10:00:00.
        EXPECT_GE(ted, pred.addMSecs(-pred.time().msec())) << odeslano.toStdString() << " sent, not before "
                                                            << pred.toString(Qt::ISODate).toStdString();
        EXPECT_LE(ted, po) << odeslano.toStdString() << " sent, not after " << po.toString(Qt::ISODate).toStdString();
        const QDateTime vPraze = ted.toTimeZone(praha);
        // The bounds above compare moments, and a moment written with a New York offset would pass
        // them. Comparing the text also fixes the wall time and the offset.
        EXPECT_EQ(odeslano, vPraze.toString(Qt::ISODate)) << "the wall time and offset of Prague";
        const QByteArray t = odeslano.toUtf8();
        // The offset is worked out for midnight and not copied from the current time, since the
        // two differ on a day when the clocks change: on 30 March 2025 noon has +02:00 but
        // midnight +01:00.
        const QByteArray dnes = QDateTime(vPraze.date(), QTime(0, 0), praha).toString(Qt::ISODate).toUtf8();
        // The check carries the current time in both time elements and today in both dates, but
        // the void that follows carries the replacing record's own times through the default of
        // listB. The number in that sheet is the voided one, as record B has none of its own.
        porovnejPozadavky(
            env, {{"KontrolaOhlaseniPrepravy", pozadavek("KontrolaOhlaseniPrepravy", listB("h", {}, {t, t, dnes, dnes}))},
                  {"StornoOhlasenePrepravy",
                   pozadavek("StornoOhlasenePrepravy", storno(listB("o", cIcol), {"PrepravaNerealizovana", "ChybaData", "Jiny"},
                                                              "Náhrada za chybný list", true))},
                  {"DetailPrepravy", detailPozadavek(cIcol)},
                  {"DetailPrepravy", detailPozadavek(cIcolNahradni)}});
    }
}

// The operations that run without the window: the detail download, the service test,
// the login test and the list download of the bulk comparison.
TEST(SepnoBodies, DownloadsAndTestsSendTheirQueries) {
    Zaznamy z;
    // Gives the list filter two subjects to look up. The sender has an ICP and no ICZ, the
    // receiver an ICZ and no ICP, so the query must contain IcpOdesilatele and IczPrijemce but not
    // their counterparts. The sender's number 4711 again has to come out padded to eight digits.
    z.d.t.exec(QStringList{
        QStringLiteral("INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('599001', 'Alfa', '2101')"),
        QStringLiteral("INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('599002', 'Beta', '8106')"),
        QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, ICP, NUTS5, NAZEV1) "
                       "VALUES (1, 1, 1, '0', 'F', 4711, '1000000101', '599001', 'Odesílatel Alfa s.r.o.')"),
        QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, ICZ, NUTS5, NAZEV1) "
                       "VALUES (2, 2, 2, '0', 'F', 25678901, 'CZB00202', '599002', 'Příjemce Beta a.s.')")});
    z.d.commit();
    Prostredi env;
    Uzivatel u(z.d.db());
    TfrmDAAkceSepno::Instaluj();
    uspesneOdpovedi(env);
    env.odpovezNa("Info", "<y:Code>200</y:Code><c:VerzeAplikace>1.6</c:VerzeAplikace>");
    // An empty list with success: one request for page 1 is expected, with no further page after
    // it.
    env.odpovezNa("SeznamPreprav", "<y:Code>200</y:Code><se:Preprava/>");

    // One operation without a window. The function creates the operation inside itself, so every
    // call starts with a new object and the same table can be run under both zones.
    struct Volani {
        const char* name;
        std::function<TResultRun()> spust;
        Pozadavek ocekavany;
    };
    const std::vector<Volani> volani = {
        {"detail download",
         [&] { return TDetailPrepravy(z.d.db(), 0, QStringLiteral("CZA05555"), &env.pripojeni).Run(); },
         {"DetailPrepravy", detailPozadavek("CZA05555")}},
        {"service test", [&] { return TInfoPrepravy(nullptr, env.pripojeni.Url).Run(); },
         {"Info", obalka("<t:Info><t:input/></t:Info>")}},
        {"login test",
         [&] {
             // Gets a user name and password of its own instead of the connection parameters. Its
             // query is the smallest possible, page 1 with one record, since the outcome of the
             // call matters and not the list.
             TTestPrihlasovacichUdaju t(nullptr, env.pripojeni.Url, QStringLiteral("novak"), QStringLiteral("heslo"));
             // The result is returned to the loop below, which also expects that no message box
             // appeared.
             t.FSilent = true;
             return t.Run();
         },
         {"SeznamPreprav", pozadavek("SeznamPreprav", "<d:PocetZaznamuNaStrance>1</d:PocetZaznamuNaStrance>"
                                                      "<d:Stranka>1</d:Stranka>")}},
        {"list download by the take-over date",
         [&] {
             THromadnePorovnaniParams par;
             par.DB = z.d.db();
             // Selects which pair of date elements is filled: "u" leads to DatumPrevzetiPrijemcem,
             // "Z" in the next entry to DatumPredaniDopravci.
             par.DatumTyp = QStringLiteral("u");
             // The two ends lie in winter and summer time, so each needs its own offset: +01:00
             // for November and +02:00 for June. In the body the end of the range precedes its
             // start, because the elements follow schema order.
             par.DatumOd = QDate(2024, 11, 30);
             par.DatumDo = QDate(2025, 6, 30);
             // Keys of the SUBJEKT rows inserted above, not company numbers; the query must
             // contain the identifiers read from those rows.
             par.Odesilatel = 1;
             par.Prijemce = 2;
             // One state of the program covers several states of the service: szOhlaseno is
             // expected to expand to the codes 3 to 9, and szZruseno in the next entry to 10 and
             // 11.
             par.Stav = TStavVUREVTyp::szOhlaseno;
             TSeznamPreprav s(z.d.db(), par, &env.pripojeni);
             return s.Run(true);
         },
         {"SeznamPreprav",
          pozadavek("SeznamPreprav",
                    "<d:DatumPrevzetiPrijemcemDo>2025-06-30T00:00:00+02:00</d:DatumPrevzetiPrijemcemDo>"
                    "<d:DatumPrevzetiPrijemcemOd>2024-11-30T00:00:00+01:00</d:DatumPrevzetiPrijemcemOd>"
                    "<d:IcoOdesilatele>00004711</d:IcoOdesilatele><d:IcoPrijemce>25678901</d:IcoPrijemce>"
                    "<d:IcpOdesilatele>1000000101</d:IcpOdesilatele><d:IczPrijemce>CZB00202</d:IczPrijemce>"
                    "<d:PocetZaznamuNaStrance>50</d:PocetZaznamuNaStrance><d:StavPrepravy><arr:int>3</arr:int>"
                    "<arr:int>4</arr:int><arr:int>5</arr:int><arr:int>6</arr:int><arr:int>7</arr:int>"
                    "<arr:int>8</arr:int><arr:int>9</arr:int></d:StavPrepravy><d:Stranka>1</d:Stranka>")}},
        {"list download by the hand-over date",
         [&] {
             THromadnePorovnaniParams par;
             par.DB = z.d.db();
             par.DatumTyp = QStringLiteral("Z");
             // Just the start of the range is set, with no end and no subjects. The unset
             // conditions must be missing from the query altogether, not sent as nil or empty
             // elements.
             par.DatumOd = QDate(2025, 2, 1);
             par.Stav = TStavVUREVTyp::szZruseno;
             TSeznamPreprav s(z.d.db(), par, &env.pripojeni);
             return s.Run(true);
         },
         {"SeznamPreprav",
          pozadavek("SeznamPreprav",
                    "<d:DatumPredaniDopravciOd>2025-02-01T00:00:00+01:00</d:DatumPredaniDopravciOd>"
                    "<d:PocetZaznamuNaStrance>50</d:PocetZaznamuNaStrance><d:StavPrepravy><arr:int>10</arr:int>"
                    "<arr:int>11</arr:int></d:StavPrepravy><d:Stranka>1</d:Stranka>")}},
    };
    // Database and environment are shared by both passes here, unlike in the window test, since
    // the operations in this table are queries.
    for (const char* tz : {"Europe/Prague", "America/New_York"}) {
        ZonaStroje zona(tz);
        for (const Volani& v : volani) {
            SCOPED_TRACE(std::string(v.name) + " (" + tz + ")");
            // The double keeps what it has received, so without clearing it the requests of
            // earlier entries would be counted against this one.
            env.server.clearRequests();
            EXPECT_EQ(v.spust(), TResultRun::rrTrue);
            EXPECT_TRUE(env.boxy.empty()) << env.boxy.front().toStdString();
            porovnejPozadavky(env, {v.ocekavany});
        }
    }
    // These hooks are static members and outlast the test, so they are emptied to keep later tests
    // from opening a window through them.
    TOhlaseniPrepravy::OnOknoAkci = nullptr;
    TSeznamPreprav::OnOknoSeznamu = nullptr;
}

}  // namespace
