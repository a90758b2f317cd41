/*
 * Turns the JSON descriptions of the annex grids into tables and uses them to fill the reports. A
 * grid is a set of materials crossed with a list of columns: the material gives the row in the XML
 * and the key in the variable name, the column gives the element and the name pattern. The fillers
 * for 2015 and 2021 use the same list filler with their own year and format. The annex filler in
 * this file takes those from the edition record and has to run after page 1, whose variables the
 * notification copies.
 */
#include "uObalyRV.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "DAerror.h"
#include "clJsonSerializerBase.h"
#include "RIdiro.h"
#include "uHlaseni.h"

namespace {

// Goes down one child for each part of the path, so "a/b" ends at the child b of the child a. An
// empty path would still split into one empty name, which is why the grid filler skips such
// materials before calling this.
TXmlElement cesta(const TXmlElement& n, const QString& path) {
    TXmlElement e = n;
    for (const QString& p : path.split(QLatin1Char('/'))) e = e.Child(p);
    return e;
}

void ukaz(report::Report* r, int page) {
    if (report::Page* p = r->page(page)) p->Visible = true;
}

QString text(const TXmlElement& n, const QString& name) {
    return THlaseni::p_VratHodnotuProReport(n, name, false, QString());
}

void vyplnPrilohu2(const TEdiceOblRv& ed, report::Report* r, const TXmlElement& p2) {
    DS_VyplnListRV(DS_MrizkaRV(), ed.Rok, ed.DesetinnaMista, r, p2, TPrilohaRV::P2,
                   DS_MrizkaRV().List(QStringLiteral("priloha2")));
}

// A list of list 1 (suppliers, customers): printed when some row carries the obligation
// and the file is named.
void vyplnSeznam(report::Report* r, bool pPovinnost, const TXmlElement& pSoubor, const char* pPromenna) {
    const QString name = QString::fromLatin1(pPromenna);
    // Two conditions have to hold together: some row of list 1 carries the obligation, and the
    // file has a name. If either fails, the variable still gets a quoted empty text and page 4 is
    // not shown from here.
    if (pPovinnost && !text(pSoubor, QStringLiteral("fileName")).isEmpty()) {
        ukaz(r, 4);
        r->setVariable(name, THlaseni::QuotedStr(text(pSoubor, QStringLiteral("fileName"))));
    } else {
        r->setVariable(name, THlaseni::QuotedStr(QString()));
    }
}

void vyplnPrilohu3(const TEdiceOblRv& ed, report::Report* r, const TXmlElement& list1, const TXmlElement& list2) {
    const TObalyRVMrizka& m = DS_MrizkaRV();
    // The flags come back in the order of the two names, suppliers first, and are read from list 1
    // alone. List 2 is filled without marks, although both lists use the same P3 paths of the
    // materials.
    const QList<bool> povinnost =
        DS_VyplnListRV(m, ed.Rok, ed.DesetinnaMista, r, list1, TPrilohaRV::P3, m.List(QStringLiteral("priloha3list1")),
                       {QStringLiteral("povinnostZajistenaDodavatelem"), QStringLiteral("povinnostPrenesenaNaOdberatele")});
    vyplnSeznam(r, povinnost[0], list1.Child(QStringLiteral("prilohaSeznamDodavatelu")), "Page7_SeznamDodavatelu");
    vyplnSeznam(r, povinnost[1], list1.Child(QStringLiteral("prilohaSeznamOdberatelu")), "Page7_SeznamOdberatelu");
    DS_VyplnListRV(m, ed.Rok, ed.DesetinnaMista, r, list2, TPrilohaRV::P3, m.List(QStringLiteral("priloha3list2")));
}

void vyplnPrilohu4(const TEdiceOblRv& ed, report::Report* r, const TXmlElement& p4) {
    DS_VyplnListRV(DS_MrizkaRV(), ed.Rok, ed.DesetinnaMista, r, p4, TPrilohaRV::P4,
                   DS_MrizkaRV().List(QStringLiteral("priloha4")));
}

// A note that reads as empty neither shows page 8 nor sets the variable. The letter completes the
// element name, so "P2" reads poznamkaP2.
void vyplnPoznamku(report::Report* r, const TXmlElement& druh, const char* pPismeno) {
    const QString name = QStringLiteral("poznamka") + QString::fromLatin1(pPismeno);
    if (text(druh, name).isEmpty()) return;
    ukaz(r, 8);
    r->setVariable(QStringLiteral("Page8_Poznamka"), THlaseni::p_VratHodnotuProReport(druh, name, true, QString()));
}

// The notice: the reporter and its identifier as section 1 printed them, the choice to
// stay in the list of persons by a check box.
void vyplnPrilohu5(const TEdiceOblRv& ed, report::Report* r, const TXmlElement& p5, const TXmlElement& ohlasovatel) {
    ukaz(r, 7);
    // variableValue returns what page 1 stored, already quoted, so the copies below are not quoted
    // again.
    r->setVariable(ed.P5Osoba, r->variableValue(QStringLiteral("p1_VyrobceNazev")));
    const TXmlElement vyber = ohlasovatel.Child(QStringLiteral("spolecnostVyber"));
    const bool ico = vyber.Child(QStringLiteral("pravnickaOsoba")).HasChildNodes() ||
                     vyber.Child(QStringLiteral("fyzickaOsobaPodnikajici")).HasChildNodes();
    r->setVariable(ed.P5Typ, THlaseni::QuotedStr(ico ? QStringLiteral("IČO") : QStringLiteral("ISPOP ID")));
    r->setVariable(ed.P5Hodnota, r->variableValue(QStringLiteral("p1_VyrobceIco")));
    // The 2016 edition has an empty name here and gets no year on this page.
    if (!ed.P5Rok.isEmpty()) r->setVariable(ed.P5Rok, r->variableValue(QStringLiteral("p1_Rok")));
    const bool ano = p5.Child(QStringLiteral("uvedeniVSeznamuOsob")).BoolValue();
    if (report::Object* o = r->findObject(ano ? QStringLiteral("chkBoxAno") : QStringLiteral("chkBoxNe")))
        o->Visible = true;
}

}  // namespace

// A file that cannot be opened raises pChybi as it stands. Later failures are raised again with
// the file name in front, including the one for a document that is not an object, since it is
// thrown inside the same try block.
QJsonObject DS_NactiPopisTabulek(const QString& pSoubor, const QString& pChybi) {
    QFile f(pSoubor);
    if (!f.open(QIODevice::ReadOnly)) throw DAerror::Exception(pChybi);
    try {
        // The one check of what the document would cost, then the parse.
        const QJsonValue v = clJsonSerializerBase::ParseJson(f.readAll());
        if (!v.isObject()) throw DAerror::Exception(QStringLiteral("Data JSON neobsahují objekt."));
        return v.toObject();
    } catch (const DAerror::Exception& e) {
        throw DAerror::Exception(QStringLiteral("Popis tabulek výkazu %1 nelze načíst: %2").arg(pSoubor, e.message()));
    }
}

QJsonArray DS_RadekPopisu(const QJsonValue& pRadek, const QString& pSoubor, const QString& pSeznam, qsizetype pIndex,
                          qsizetype pOd, qsizetype pDo) {
    const QJsonArray x = pRadek.toArray();
    // The isArray test is needed because toArray gives an empty array for any other value, and the
    // loop below would find nothing wrong with that.
    bool texty = pRadek.isArray() && x.size() >= pOd && x.size() <= pDo;
    for (const QJsonValue& t : x) texty = texty && t.isString();
    // Rows are counted from 1 in the message, so index 0 is reported as row 1. The expected length
    // reads "5" when both bounds are 5 and "4 až 5" for the bounds 4 and 5. The last arg call
    // fills two places at once, so a percent sign in the list name is not taken for a place.
    if (!texty)
        throw DAerror::Exception(
            QStringLiteral("Popis tabulek výkazu %1 nelze načíst: řádek %2 seznamu „%3“ není pole %4 textů.")
                .arg(pSoubor)
                .arg(pIndex + 1)
                .arg(pSeznam, pOd == pDo ? QString::number(pOd) : QStringLiteral("%1 až %2").arg(pOd).arg(pDo)));
    return x;
}

TObalyRVMrizka DS_NactiMrizkuObalu(const QString& pSoubor) {
    const QJsonObject o = DS_NactiPopisTabulek(pSoubor, QStringLiteral("Chybí popis tabulek výkazu o obalech."));
    TObalyRVMrizka m;
    // The key "materialy" fills the materials and any other key becomes a list of that name. The
    // order of the keys does not matter, while the order of the rows within a list is kept.
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QJsonArray radky = it.value().toArray();
        const bool materialy = it.key() == QLatin1String("materialy");
        for (qsizetype i = 0; i < radky.size(); ++i) {
            // A material: key and its three paths and description; a column: element,
            // pattern, heading, editions and, when given, its page.
            const QJsonArray x = DS_RadekPopisu(radky.at(i), pSoubor, it.key(), i, materialy ? 5 : 4, 5);
            if (materialy) {
                m.Materialy.append({x.at(0).toString(), x.at(1).toString(), x.at(2).toString(), x.at(3).toString(),
                                    x.at(4).toString()});
                continue;
            }
            TObalyRVMrizka::Sloupec s;
            s.Prvek = x.at(0).toString();
            s.Vzor = x.at(1).toString();
            s.Nadpis = x.at(2).toString();
            const QString ed = x.at(3).toString();
            // The prefix has three characters, so "od 2018" leaves "2018" and sets OdRoku to 2018.
            // A text with neither prefix leaves both bounds at their defaults.
            if (ed.startsWith(QLatin1String("od "))) s.OdRoku = ed.mid(3).toInt();
            if (ed.startsWith(QLatin1String("do "))) s.DoRoku = ed.mid(3).toInt();
            // A row of four texts has no entry 4; QJsonArray::at then gives an undefined value and
            // the page stays empty.
            s.Strana = x.at(4).toString();
            m.Listy[it.key()].append(s);
        }
    }
    return m;
}


const TObalyRVMrizka& DS_MrizkaRV() {
    // The file is read on the first call and kept until the program ends, so the reference stays
    // valid. When loading raises, the static is not initialised and the next call tries again.
    static const TObalyRVMrizka m = DS_NactiMrizkuObalu(QStringLiteral(":/obaly/obaly_rv.json"));
    return m;
}

const TObalyRVMrizka& DS_MrizkaRV2021() {
    // Kept apart from the grid above, so this file is read only when the 2021 grid is first asked
    // for.
    static const TObalyRVMrizka m = DS_NactiMrizkuObalu(QStringLiteral(":/obaly/obaly_rv2021.json"));
    return m;
}

// Returns one flag for each name in pZnacky, true when at least one material row has a text there.
// With two names and a text found only under the second, the result is false, true. An empty
// pZnacky gives an empty list.
QList<bool> DS_VyplnListRV(const TObalyRVMrizka& pMrizka, int pRok, int pDesetinnaMista, report::Report* pReport,
                           const TXmlElement& pList, TPrilohaRV pPriloha, const QList<TObalyRVMrizka::Sloupec>& pSloupce,
                           const QStringList& pZnacky) {
    QList<bool> znacky(pZnacky.size(), false);
    for (const TObalyRVMrizka::Material& m : pMrizka.Materialy) {
        const QString& c = pPriloha == TPrilohaRV::P2   ? m.CestaP2
                           : pPriloha == TPrilohaRV::P3 ? m.CestaP3
                                                        : m.CestaP4;
        // A material without a path for this annex is not part of it: no variable is set and its
        // marks are not looked at.
        if (c.isEmpty()) continue;
        const TXmlElement radek = cesta(pList, c);
        for (const TObalyRVMrizka::Sloupec& s : pSloupce) {
            if (!s.Plati(pRok)) continue;
            // The pattern is copied first because replace changes the string in place. A pattern
            // "x_%s" with the key "K" gives the variable "x_K". The value is returned quoted,
            // either as written or formatted to the given number of decimal places.
            pReport->setVariable(QString(s.Vzor).replace(QStringLiteral("%s"), m.Klic),
                                 pDesetinnaMista == TObalyRVMrizka::JakNapsano
                                     ? THlaseni::p_VratHodnotuProReport(radek, s.Prvek, true, QString())
                                     : THlaseni::p_VratCisloText(radek, s.Prvek, true, QString(), true,
                                                                 pDesetinnaMista));
        }
        // The marks are checked for the whole row, independent of the columns and of the year.
        for (int i = 0; i < pZnacky.size(); ++i)
            if (!text(radek, pZnacky[i]).isEmpty()) znacky[i] = true;
    }
    return znacky;
}

const TEdiceOblRv& DS_EdiceOblRv(int pRok) {
    // 2016 stands apart from the later editions: three decimal places instead of four, other
    // variable names for the notification and no year in it.
    static const TEdiceOblRv e2016{2016, 3, QStringLiteral("p1_Osoba"), QStringLiteral("p6_IdentifikatorTyp"),
                                   QStringLiteral("p6_IdentifikatorHodnota"), QString()};
    static const TEdiceOblRv e[] = {
        {2017, 4, QStringLiteral("p7_Osoba"), QStringLiteral("p7_IdentifikatorTyp"),
         QStringLiteral("p7_IdentifikatorHodnota"), QStringLiteral("p7_Rok")},
        {2018, 4, QStringLiteral("p7_Osoba"), QStringLiteral("p7_IdentifikatorTyp"),
         QStringLiteral("p7_IdentifikatorHodnota"), QStringLiteral("p7_Rok")},
        {2019, 4, QStringLiteral("p7_Osoba"), QStringLiteral("p7_IdentifikatorTyp"),
         QStringLiteral("p7_IdentifikatorHodnota"), QStringLiteral("p7_Rok")},
        {2020, 4, QStringLiteral("p7_Osoba"), QStringLiteral("p7_IdentifikatorTyp"),
         QStringLiteral("p7_IdentifikatorHodnota"), QStringLiteral("p7_Rok")},
    };
    // Years before 2016 get the 2016 record as well.
    if (pRok <= 2016) return e2016;
    for (const TEdiceOblRv& x : e)
        if (x.Rok == pRok) return x;
    // A year after 2020 falls through the loop and gets the last row, that of 2020.
    return e[3];
}

// Both variables are set even when the texts are empty.
void DS_VyplnOblRvSekci1(const QString& pRegistracniCislo, const QString& pZaSpravnost, report::Report* pReport) {
    pReport->setVariable(QStringLiteral("p1_RegistracniCislo"), THlaseni::QuotedStr(pRegistracniCislo));
    pReport->setVariable(QStringLiteral("p1_ZaSpravnostOdpovida"), THlaseni::QuotedStr(pZaSpravnost));
}

void DS_VyplnOblRvPrilohy(const TEdiceOblRv& pEdice, const TXmlElement& pSekce2, const TXmlElement& pOhlasovatel,
                          report::Report* pReport) {
    report::Report* r = pReport;
    const TXmlElement vyber = pSekce2.Child(QStringLiteral("prilohyVyber"));
    auto druh = [&](const char* n) { return vyber.Child(QString::fromLatin1(n)); };
    auto c = [](const TXmlElement& e, const char* n) { return e.Child(QString::fromLatin1(n)); };
    // The sets are tried in this order and the first with child nodes decides; content in a later
    // one is ignored.
    if (const TXmlElement d = druh("jednocestneObaly"); d.HasChildNodes()) {
        ukaz(r, 3);
        ukaz(r, 5);
        vyplnPrilohu3(pEdice, r, c(d, "priloha3list1"), c(d, "priloha3list2"));
        vyplnPoznamku(r, d, "P3");
    } else if (const TXmlElement d = druh("opakovanePouzitelneAJednocestneObaly"); d.HasChildNodes()) {
        ukaz(r, 2);
        ukaz(r, 3);
        ukaz(r, 5);
        vyplnPrilohu2(pEdice, r, c(d, "priloha2"));
        vyplnPrilohu3(pEdice, r, c(d, "priloha3list1"), c(d, "priloha3list2"));
        // The combined set prints the note of P3, while the set with annex 2 alone prints that of
        // P2.
        vyplnPoznamku(r, d, "P3");
    } else if (const TXmlElement d = druh("opakovanePouzitelneObaly"); d.HasChildNodes()) {
        ukaz(r, 2);
        vyplnPrilohu2(pEdice, r, c(d, "priloha2"));
        vyplnPoznamku(r, d, "P2");
    } else if (const TXmlElement d = druh("zjednodusenaEvidence"); d.HasChildNodes()) {
        ukaz(r, 6);
        vyplnPrilohu4(pEdice, r, c(d, "priloha4"));
        vyplnPoznamku(r, d, "P4");
    } else if (const TXmlElement d = druh("oznameniOSplneniPodminek"); d.HasChildNodes()) {
        // No page is shown here because vyplnPrilohu5 shows its own.
        vyplnPrilohu5(pEdice, r, c(d, "priloha5"), pOhlasovatel);
    } else {
        // Reached when no set has child nodes; page 1 keeps what was already filled.
        RIdiro::DA_BoxWarn(QStringLiteral("Nelze určit typ přílohy hlášení !"), false);
    }
}
