// The path view of a report document, and the reporter and partner records turned
// into subjects.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DatasetyTestUtil.h"
#include "Cp1250.h"
#include "DAerror.h"
#include "uDS2012.h"

namespace {

using datasetytest::TZkusebniDS;

// A parse error is recorded without stopping the test, which then goes on with whatever document
// is left.
QDomDocument dokument(const QString& xml) {
    QDomDocument d;
    EXPECT_TRUE(d.setContent(xml));
    return d;
}

// Reads of present, missing and malformed values, after which the document must still be the same
// text. A lookup that created the missing steps of a path would change what is later saved.
TEST(DSXml, ReadsNeverCreate) {
    QDomDocument d = dokument(QStringLiteral("<r><a><b>7</b><b>x</b><c/></a><n>12.5</n></r>"));
    const QString pred = d.toString();
    const TDSXml r(d.documentElement());
    // Where a step of the path occurs more than once, the first one is taken: "7", not "x".
    EXPECT_EQ(r.Text(QStringLiteral("a/b")), QStringLiteral("7"));
    EXPECT_EQ(r.Text(QStringLiteral("a/chybi/b")), QString());
    EXPECT_TRUE(r.Najdi(QStringLiteral("zadny")).isNull());
    EXPECT_FALSE(r.HasChildNodes(QStringLiteral("a/c")));
    EXPECT_TRUE(r.HasChildNodes(QStringLiteral("a")));
    EXPECT_EQ(r.Int(QStringLiteral("a/b")), 7);
    // Int has no default: an empty element and a missing one both throw. Cislo differs below,
    // giving 0 for a missing element and throwing only for text that is no number.
    EXPECT_THROW(r.Int(QStringLiteral("a/c")), DAerror::EConvertError);
    EXPECT_THROW(r.Int(QStringLiteral("chybi")), DAerror::EConvertError);
    EXPECT_THROW(r.Bool(QStringLiteral("a/b")), DAerror::EConvertError);
    EXPECT_DOUBLE_EQ(r.Cislo(QStringLiteral("n")), 12.5);
    EXPECT_EQ(r.Cislo(QStringLiteral("chybi")), 0);
    // Indexes start at 0, so this is the second b, with the text "x"; the empty path means the
    // element itself.
    EXPECT_THROW(r.Polozka(QStringLiteral("a/b"), 1).Cislo(QString()), DAerror::EConvertError);
    EXPECT_EQ(r.Pocet(QStringLiteral("a/b")), 2);
    EXPECT_EQ(r.Polozka(QStringLiteral("a/b"), 1).Text(), QStringLiteral("x"));
    // An index past the end gives a null view, not an exception.
    EXPECT_TRUE(r.Polozka(QStringLiteral("a/b"), 2).isNull());
    EXPECT_EQ(r.Pocet(QStringLiteral("chybi/b")), 0);
    EXPECT_EQ(d.toString(), pred);
}

// Prvni finds the first p and Dalsi goes on to the next sibling of that name. From 1 it passes q
// and the comment to 2, then the loose text to 3, then q, and ends with a null view without going
// into the second s.
TEST(DSXml, WalkingAListSkipsOtherElements) {
    QDomDocument d = dokument(QStringLiteral("<r><s><p>1</p><q>x</q><!-- - --><p>2</p>text<p>3</p><q>y</q></s>"
                                             "<s><p>cizi</p></s></r>"));
    const TDSXml r(d.documentElement());
    QStringList prosle;
    for (TDSXml p = r.Prvni(QStringLiteral("s/p")); !p.isNull(); p = p.Dalsi()) prosle << p.Text();
    EXPECT_EQ(prosle, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}))
        << "the same list as by index, and nothing of the next parent";
    EXPECT_EQ(prosle.size(), r.Pocet(QStringLiteral("s/p")));
    EXPECT_TRUE(r.Prvni(QStringLiteral("s/chybi")).isNull());
    // A step from a null view is null again.
    EXPECT_TRUE(TDSXml().Dalsi().isNull());
}

// Zapis reuses the elements of its path that exist and creates the others; Pridej adds a new last
// element each time. Elements stay in the order in which they were first created.
TEST(DSXml, WritesInTheOrderWritten) {
    QDomDocument d;
    d.appendChild(d.createElement(QStringLiteral("F_ODP_PROD")));
    // The view is const, yet writing through it changes d, because QDom nodes refer to the
    // document's shared data.
    const TDSXml r(d.documentElement());
    r.Zapis(QStringLiteral("sekce1/rok"), QStringLiteral("2024"));
    // Only partnerSeq is new on the second call; both land in the one sekce2.
    r.Pridej(QStringLiteral("sekce2/partnerSeq")).Zapis(QStringLiteral("partnerIndex"), QStringLiteral("1"));
    r.Pridej(QStringLiteral("sekce2/partnerSeq")).Zapis(QStringLiteral("partnerIndex"), QStringLiteral("2"));
    r.Zapis(QStringLiteral("sekce1/ohlasovatel/ic"), QStringLiteral("4711"));
    // The second write replaces the text in place: rok becomes 2023 and stays ahead of
    // ohlasovatel.
    r.Zapis(QStringLiteral("sekce1/rok"), QStringLiteral("2023"));
    // An indent of -1 makes Qt write no whitespace between elements, so the text can be compared
    // exactly.
    EXPECT_EQ(d.toString(-1), QStringLiteral("<F_ODP_PROD><sekce1><rok>2023</rok><ohlasovatel><ic>4711</ic></ohlasovatel>"
                                             "</sekce1><sekce2><partnerSeq><partnerIndex>1</partnerIndex></partnerSeq>"
                                             "<partnerSeq><partnerIndex>2</partnerIndex></partnerSeq></sekce2>"
                                             "</F_ODP_PROD>"));
}

TEST(DSXml, LoadingFiles) {
    QTemporaryDir dir;
    // The file is closed when f goes out of scope at the return, so the content is on disk before
    // the caller loads it.
    const auto soubor = [&](const QString& jmeno, const QByteArray& obsah) {
        const QString p = dir.filePath(jmeno);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return p;
    };
    // The bytes really are in windows-1250, so the accented text comes out right only if the
    // loader follows the declared encoding.
    const QString cp = soubor(QStringLiteral("cp.xml"),
                              "<?xml version=\"1.0\" encoding=\"windows-1250\"?><r><n>" +
                                  cp1250::encode(QStringLiteral("Žluťoučký kůň")) + "</n></r>");
    EXPECT_EQ(TDSXml(DS_NactiXmlDokument(cp).documentElement()).Text(QStringLiteral("n")),
              QStringLiteral("Žluťoučký kůň"));

    const QString dva = soubor(QStringLiteral("dva.xml"), "<a/><b/>");
    try {
        DS_NactiXmlDokument(dva);
        FAIL() << "two roots loaded";
    } catch (const DAerror::Exception& e) {
        // The message has to name the file; the parser's own wording after it is left open.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Soubor '%1' není platný XML dokument: ").arg(dva)));
    }
    // An external entity is not read.
    const QString tajne = soubor(QStringLiteral("tajne.txt"), "TAJNE");
    const QString ent = soubor(QStringLiteral("ent.xml"),
                               "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://" +
                                   tajne.toUtf8() + "\">]><r><n>&x;</n></r>");
    // Both outcomes pass: a document without the file's text, or a refusal with
    // DAerror::Exception. Any other exception fails the test.
    try {
        const QDomDocument d = DS_NactiXmlDokument(ent);
        EXPECT_FALSE(d.toString().contains(QStringLiteral("TAJNE")));
    } catch (const DAerror::Exception&) {
        // refusing the document is as good
    }
    // A missing file has its own exception class, apart from the one for a malformed document.
    EXPECT_THROW(DS_NactiXmlDokument(dir.filePath(QStringLiteral("chybi.xml"))), DAerror::EInOutError);
}

// A partner element from its XML text.
QDomDocument partner(const char* xml) {
    return dokument(QStringLiteral("<partner>%1</partner>").arg(QString::fromUtf8(xml)));
}

// The name of the element inside partner decides the kind: subjekt gives F, obcanObce B,
// zahranicniSubjekt Z and obec M. The conversion has to work with no database, as ds gets a null
// one.
TEST(Partneri, KindsFromThePartnerElement) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    QDomDocument d = partner("<subjekt><ic>abc</ic><icz><icz>cza00001</icz></icz><nazev>Firma</nazev>"
                             "<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
                             "<iczuj>500054</iczuj><obecNazev>Vlastní</obecNazev><psc>11000</psc></subjekt>");
    TDS2012Subjekt s = ds.GetSubjektFromPartner(TDSXml(d.documentElement()), 4);
    EXPECT_EQ(s.partnerIndex, 4);
    EXPECT_EQ(s.subjekt.uTypSub, QStringLiteral("F"));
    // "abc" is no number, so the IČO becomes 99999999 and the partner is still accepted.
    EXPECT_EQ(s.subjekt.uICO, 99999999);
    // The code keeps the letters as written, while uIcz is turned to upper case.
    EXPECT_EQ(s.subjekt.uKodPro, QStringLiteral("cza00001"));
    EXPECT_EQ(s.subjekt.uIcz, QStringLiteral("CZA00001"));
    EXPECT_EQ(s.subjekt.uUlice, QStringLiteral("Dlouhá 12/3"));
    EXPECT_EQ(s.subjekt.uNUTS5, QStringLiteral("500054"));
    EXPECT_EQ(s.subjekt.uObec, QStringLiteral("Praha 1"));  // the built-in name wins over the element
    EXPECT_EQ(s.subjekt.uPSC, QStringLiteral("11000"));

    // Without a ZÚJ the partner is not taken over: type and name stay empty although an IČO and a
    // name are given.
    d = partner("<subjekt><ic>4711</ic><nazev>Bez ZÚJ</nazev></subjekt>");
    s = ds.GetSubjektFromPartner(TDSXml(d.documentElement()), 1);
    EXPECT_TRUE(s.subjekt.uTypSub.isEmpty());
    EXPECT_EQ(s.subjekt.uKodPro, QStringLiteral("0"));
    EXPECT_TRUE(s.subjekt.uNazev1.isEmpty());

    d = partner("<subjekt><ic>4711</ic><icp><icp>1000000001</icp></icp><iczuj>599999</iczuj><obecNazev>Ves</obecNazev>"
                "</subjekt>");
    s = ds.GetSubjektFromPartner(TDSXml(d.documentElement()), 1);
    EXPECT_EQ(s.subjekt.uICO, 4711);
    EXPECT_EQ(s.subjekt.uIcp, QStringLiteral("1000000001"));
    // With no IČZ, the IČP serves as the code.
    EXPECT_EQ(s.subjekt.uKodPro, QStringLiteral("1000000001"));
    // 599999 brings no built-in name, so the name from the element is used.
    EXPECT_EQ(s.subjekt.uObec, QStringLiteral("Ves"));

    d = partner("<obcanObce><iczuj>500054</iczuj><obecNazev>Praha 1</obecNazev></obcanObce>");
    s = ds.GetSubjektFromPartner(TDSXml(d.documentElement()), 2);
    EXPECT_EQ(s.subjekt.uTypSub, QStringLiteral("B"));
    EXPECT_EQ(s.subjekt.uNazev1, QStringLiteral("Občané obce Praha 1"));
    EXPECT_EQ(s.subjekt.uNUTS5, QStringLiteral("500054"));

    d = partner("<zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt>");
    s = ds.GetSubjektFromPartner(TDSXml(d.documentElement()), 3);
    EXPECT_EQ(s.subjekt.uTypSub, QStringLiteral("Z"));
    EXPECT_EQ(s.subjekt.uNazev1, QStringLiteral("Německo"));
    // A foreign partner has no ZÚJ; six zeros stand in its place, and the name of the state serves
    // as its name.
    EXPECT_EQ(s.subjekt.uNUTS5, QStringLiteral("000000"));
    EXPECT_EQ(s.subjekt.uKodStat, QStringLiteral("DE"));

    d = partner("<obec><ic>00231</ic><icz><icz>x12</icz></icz><nazev>Obec</nazev><iczuj>500054</iczuj></obec>");
    s = ds.GetSubjektFromPartner(TDSXml(d.documentElement()), 5);
    EXPECT_EQ(s.subjekt.uTypSub, QStringLiteral("M"));
    EXPECT_EQ(s.subjekt.uICO, 231);
    // "x12" is not taken as an IČZ like "cza00001" above; it is kept as the internal number.
    EXPECT_EQ(s.subjekt.uInterniIcp, QStringLiteral("x12"));
}

// Converts one partner twice, with the first result put into memSub in between, to show how a
// clash of identifiers is resolved.
TEST(Partneri, SubjectsWithoutIcoGetDistinctIdentifiers) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    QDomDocument d = partner("<subjektBezIc><icp><icp>1234</icp></icp><nazev>Firma Abeceda</nazev>"
                             "<iczuj>500054</iczuj></subjektBezIc>");
    const TDSXml p(d.documentElement());
    TDS2012Subjekt a = ds.GetSubjektFromPartner(p, 1);
    EXPECT_EQ(a.subjekt.uTypSub, QStringLiteral("X"));
    EXPECT_EQ(a.subjekt.uKodStat, QStringLiteral("CZ"));
    // The IČP, a dash and the name, cut to 12 characters: "1234-" takes 5, which leaves 7 for
    // "Firma A".
    EXPECT_EQ(a.subjekt.uIdentifikator, QStringLiteral("1234-Firma A"));
    // Plays the part of a subject already taken over, with the type, ZÚJ and identifier of the
    // first result. Without this record the second conversion would have nothing to clash with.
    memSub->appendRecord({1, 1, QStringLiteral("0")});
    memSub->edit();
    memSub->setValue(QStringLiteral("typSub"), QStringLiteral("X"));
    memSub->setValue(QStringLiteral("nuts5"), QStringLiteral("500054"));
    memSub->setValue(QStringLiteral("identBezIc"), a.subjekt.uIdentifikator);
    memSub->post();
    TDS2012Subjekt b = ds.GetSubjektFromPartner(p, 2);
    // The number replaces the last character and is not appended, since the identifier already has
    // its full 12: "Firma A" turns into "Firma 2".
    EXPECT_EQ(b.subjekt.uIdentifikator, QStringLiteral("1234-Firma 2"));
    EXPECT_LE(b.subjekt.uIdentifikator.size(), 12);
    // Another ZÚJ is another subject.
    QDomDocument jinde = partner("<subjektBezIc><icp><icp>1234</icp></icp><nazev>Firma Abeceda</nazev>"
                                 "<iczuj>500011</iczuj><statKod>SK</statKod></subjektBezIc>");
    TDS2012Subjekt c = ds.GetSubjektFromPartner(TDSXml(jinde.documentElement()), 3);
    EXPECT_EQ(c.subjekt.uIdentifikator, QStringLiteral("1234-Firma A"));
    // The country from the element replaces the CZ used when none is given.
    EXPECT_EQ(c.subjekt.uKodStat, QStringLiteral("SK"));
}

// Goes through both steps of a reporter: p_VyplnXsdSubjekt copies the record and tidies it,
// p_XsdSubjektDoSubjektu makes a subject of it. JeSidlo chooses between the seat (id 1, code "0",
// the legal person's name) and the establishment (id 2, its own code and name).
TEST(Partneri, Reporter) {
    TZkusebniDS ds(QString(), nullptr, QString(), nullptr);
    TDS2012XsdSubjekt h;
    h.JeSidlo = true;
    h.pravOs_Ic = QStringLiteral("4711");
    h.pravOs_Nazev = QStringLiteral("Firma s.r.o.");
    // The spaces are there to be trimmed by p_VyplnXsdSubjekt.
    h.provoz_Icz = QStringLiteral(" CZA00001 ");
    h.provoz_Nazev = QStringLiteral("Provoz");
    ds.p_VyplnAdresuPartnera(h.sidlo_AdresaCr, QStringLiteral("500054"), QString(), QStringLiteral("Dlouhá"),
                             QStringLiteral("12"), QString(), QStringLiteral("x"), QStringLiteral("11000"));
    h.sidlo_AdresaCr.ZujNazev = QStringLiteral("Praha 1");
    h.Poznamka = QStringLiteral("pozn");
    TDS2012XsdSubjekt x;
    TDS2012::p_VyplnXsdSubjekt(x, h);
    EXPECT_EQ(x.provoz_Icz, QStringLiteral("CZA00001"));
    TSubjekt s = ds.p_XsdSubjektDoSubjektu(x);
    EXPECT_EQ(s.uIdSub, 1);
    EXPECT_EQ(s.uKodPro, QStringLiteral("0"));
    EXPECT_EQ(s.uIcz, QStringLiteral("CZA00001"));
    EXPECT_EQ(s.uICO, 4711);
    EXPECT_EQ(s.uNazev1, QStringLiteral("Firma s.r.o."));
    // With a single house number there is no slash, unlike "Dlouhá 12/3" of the partner above.
    EXPECT_EQ(s.uUlice, QStringLiteral("Dlouhá 12"));
    EXPECT_EQ(s.uObec, QStringLiteral("Praha 1"));
    EXPECT_EQ(s.uPozn, QStringLiteral("pozn"));

    // An establishment: its own name and address, the IČZ as its code.
    x.JeSidlo = false;
    x.provoz_AdresaCr.ZujKod = QStringLiteral("500011");
    s = ds.p_XsdSubjektDoSubjektu(x);
    EXPECT_EQ(s.uIdSub, 2);
    EXPECT_EQ(s.uKodPro, QStringLiteral("CZA00001"));
    EXPECT_EQ(s.uNazev1, QStringLiteral("Provoz"));
    EXPECT_EQ(s.uNUTS5, QStringLiteral("500011"));

    // An eleven-digit establishment number is neither IČP nor IČZ.
    x.provoz_Icz.clear();
    // The IČZ is cleared first so that this number is judged by itself. Eleven digits go to
    // uInterniIcp; the ten digits tried afterwards go to uIcp.
    x.provoz_Icp = QStringLiteral("12345678901");
    s = ds.p_XsdSubjektDoSubjektu(x);
    EXPECT_EQ(s.uInterniIcp, QStringLiteral("12345678901"));
    EXPECT_TRUE(s.uIcp.isEmpty());
    x.provoz_Icp = QStringLiteral("1000000001");
    EXPECT_EQ(ds.p_XsdSubjektDoSubjektu(x).uIcp, QStringLiteral("1000000001"));

    TDS2012XsdSubjekt zah;
    zah.zahOs = true;
    // CZ as the country of a foreign person is not taken over: uKodStat stays empty.
    zah.zahOs_KodZeme = QStringLiteral("CZ");
    zah.zahOs_Nazev = QStringLiteral("Cizí");
    zah.zahOs_IdCislo = QStringLiteral("ID-1");
    zah.provoz_Nazev = QStringLiteral("Cizí provoz");
    s = ds.p_XsdSubjektDoSubjektu(zah);
    EXPECT_EQ(s.uTypSub, QStringLiteral("X"));
    EXPECT_TRUE(s.uKodStat.isEmpty());
    EXPECT_EQ(s.uKodPro, QStringLiteral("0"));
    EXPECT_EQ(s.uIdentifikator, QStringLiteral("ID-1"));
    // The establishment's name has priority over zahOs_Nazev.
    EXPECT_EQ(s.uNazev1, QStringLiteral("Cizí provoz"));

    TDS2012XsdSubjektZarSkl z;
    z.ic = QStringLiteral("x");
    // Here an IČO that is no number is an error, while a partner's "abc" was replaced by 99999999.
    EXPECT_THROW(TDS2012::p_XsdSubjektZarSklDoSubjektu(z), DAerror::Exception);
    z.ic = QStringLiteral("4711");
    z.provoz_Nazev = QStringLiteral("Skládka");
    const TSubjekt zs = TDS2012::p_XsdSubjektZarSklDoSubjektu(z);
    EXPECT_EQ(zs.uKodPro, QStringLiteral("0"));
    // No id is assigned at this stage, unlike the 1 and 2 of a reporter.
    EXPECT_EQ(zs.uIdSub, 0);
}

}  // namespace
