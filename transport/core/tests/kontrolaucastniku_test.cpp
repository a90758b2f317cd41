// Whether the identification of the sender, the recipient and the loading places of a
// transport is admissible.
#include <gtest/gtest.h>

#include "RIdiro.h"
#include "TransportDb.h"
#include "uDAVudadKontrolaUcastniku.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"

namespace {

// Builds a participant in memory without storing it. The name is made from the number, so messages
// can be predicted: "0" becomes "Firma 0". _Loaded is set by hand because nothing is read from the
// database here.
TUcastnik ucastnik(const char* pIco, const char* pIcz, qint64 pIdSub, const char* pZuj = "500001",
                   const char* pIcp = "") {
    TUcastnik u;
    u.ICO = QString::fromLatin1(pIco);
    u.ICZ = QString::fromLatin1(pIcz);
    u.ICP = QString::fromLatin1(pIcp);
    u.ZUJ = QString::fromLatin1(pZuj);
    u.NAZEV = QStringLiteral("Firma ") + u.ICO;
    u.IDSUB = pIdSub;
    u._Loaded = true;
    return u;
}

// Replaces the message boxes by a recorder, so that a test can compare the exact texts shown and
// supply the answers in advance.
class KontrolaUcastniku : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            // With no answer queued the reply is No. A check that asks a question therefore fails
            // unless the test has put IDYES into odpovedi.
            return odpovedi.isEmpty() ? RIdiro::IDNO : odpovedi.takeFirst();
        };
        // Two municipalities fall under ORP 1100 and one under 2200, which gives the tests a
        // matching and a foreign ZÚJ. OBECRP knows just 1100.
        d.t.exec(QStringLiteral("INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('500001', '1100');"
                                "INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('500002', '1100');"
                                "INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('600001', '2200');"
                                "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1100', 'Alfa');"));
    }
    void TearDown() override {
        // The hook is global and captures this fixture, so it has to go before the fixture is
        // destroyed; otherwise a later message would write into a dead object.
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // The sender and recipient check of a new record of evident 1.
    bool kontrola(const TUcastnik& pOdes, const TUcastnik& pPrij, const QDate& pDatum,
                  TTypOdesilatele pTyp = TTypOdesilatele::toNil, const QString& pOrp = QString(), bool pSpec = false,
                  bool pSablona = false) {
        // Clearing here lets each test compare boxes with the messages of its last call alone.
        boxes.clear();
        // Each party is followed by its stored version. A new record has none, so empty
        // participants are passed; the test of announced transports fills these places.
        return KontrolaOdesilateleAPrijemce(pSablona, pOdes, TUcastnik(), pPrij, TUcastnik(),
                                            TStavVUREVTyp::szNeohlaseno, pTyp, 1, pDatum, pOrp, pSpec, false, d.db());
    }
    // Stores a transport with its sender and loading places and returns its ID. The places are
    // numbered from 1 in the order of the list. Insert is called separately for the sender and for
    // each place, even when the same participant is passed for both.
    qint64 preprava(const TUcastnik& pOdes, const QList<TUcastnik>& pNakladky, const QString& pOrp = QString()) {
        // Insert writes the new ID into the object, so it works on a copy and the caller's
        // participant stays unchanged. The loop below takes its participants by value for the same
        // reason.
        TUcastnik o = pOdes;
        TPreprava p;
        p.ODESILATEL = o.Insert(d.db());
        p.KOD_ORP = pOrp;
        const qint64 id = p.Insert(d.db());
        int poradi = 0;
        for (TUcastnik u : pNakladky) {
            TNakladka n;
            n.ID_PREPRAVA = id;
            n.PORADOVE_CISLO = ++poradi;
            n.ID_UCASTNIK = u.Insert(d.db());
            n.Insert(d.db());
        }
        return id;
    }
    TransportDb d;
    QStringList boxes;
    // Answers are taken from the front, one for each message box, whether it is a question or a
    // plain notice.
    QList<int> odpovedi;
};

}  // namespace

TEST_F(KontrolaUcastniku, RecipientWithoutFacilityNumber) {
    const TUcastnik odes = ucastnik("00000100", "", 1);
    // "00000100" and "100" count as the same IČO, so leading zeros play no part. Up to the end of
    // 2022 a recipient without IČZ is accepted if its IČO is the sender's.
    EXPECT_TRUE(kontrola(odes, ucastnik("100", "", 2), QDate(2022, 12, 31)));
    EXPECT_FALSE(kontrola(odes, ucastnik("200", "", 2), QDate(2022, 12, 31)));
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Příjemce musí být subjekt s IČZ")));
    // The same pair as in the first case, one day after the end of 2022: a matching IČO no longer
    // helps.
    EXPECT_FALSE(kontrola(odes, ucastnik("100", "", 2), QDate(2023, 1, 1)));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Od 1.1.2023 musí být příjemcem subjekt s IČZ (případně IČS pro "
                                                "přepravu neupravených kalů do vlastního skladu)")});
    // A store with IČS only from the same IČO, unless the record is special.
    EXPECT_FALSE(kontrola(odes, ucastnik("200", "CSA00001", 2), QDate(2023, 3, 1)));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Do skladu s IČS je možné přijímat odpady pouze ze stejného IČO.")});
    // The IČS travels in the ICZ field; the rule tells the store "CSA00001" from facilities such
    // as "CZA00002" in the other tests.
    EXPECT_TRUE(kontrola(odes, ucastnik("100", "CSA00001", 2), QDate(2023, 3, 1)));
    EXPECT_TRUE(kontrola(odes, ucastnik("200", "CSA00001", 2), QDate(2023, 3, 1), TTypOdesilatele::toNil, QString(),
                         true));
    // A template skips these rules, not the evident rule.
    EXPECT_TRUE(kontrola(odes, ucastnik("200", "", 2), QDate(2023, 3, 1), TTypOdesilatele::toNil, QString(), false,
                         true));
    // The sender has IDSUB 5 and the recipient 2, while the evident passed by kontrola is 1.
    // Neither party is the evident, and this is refused even for a template.
    EXPECT_FALSE(kontrola(ucastnik("100", "", 5), ucastnik("200", "", 2), QDate(2023, 3, 1), TTypOdesilatele::toNil,
                          QString(), false, true));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Evident přepravy musí figurovat v roli Odesílatele nebo Příjemce!")});
}

TEST_F(KontrolaUcastniku, PartiesOfAnAnnouncedTransport) {
    const TUcastnik odes = ucastnik("100", "CZA00001", 1);
    const TUcastnik prij = ucastnik("200", "CZA00002", 2);
    // The sender equals its stored version and prij is the stored recipient, so whatever the check
    // objects to comes from pNovyPrijemce.
    auto ohlasena = [&](const TUcastnik& pNovyPrijemce) {
        boxes.clear();
        return KontrolaOdesilateleAPrijemce(false, odes, odes, pNovyPrijemce, prij, TStavVUREVTyp::szOhlaseno,
                                            TTypOdesilatele::toNil, 1, QDate(2024, 1, 1), QString(), false, false,
                                            d.db());
    };
    // Name and street may still change after the announcement, because they are not part of the
    // compared identity.
    TUcastnik jinyNazev = prij;
    jinyNazev.NAZEV = QStringLiteral("Nový název");
    jinyNazev.ULICE = QStringLiteral("Jiná 1");
    EXPECT_TRUE(ohlasena(jinyNazev));
    // Each of the two participants differs from the stored recipient in a single value, first the
    // identifier and then the IČO, so either change is enough for a refusal.
    for (const TUcastnik& jiny : {ucastnik("200", "CZA00003", 2), ucastnik("201", "CZA00002", 2)}) {
        EXPECT_FALSE(ohlasena(jiny));
        EXPECT_EQ(boxes, QStringList{QStringLiteral(
                             "U ohlášené přepravy nelze měnit IČO a Identifikátor odesílatele a příjemce.")});
    }
}

TEST_F(KontrolaUcastniku, IdentitiesAndSenderTypes) {
    const QDate d24(2024, 2, 1);
    const TUcastnik prij = ucastnik("200", "CZA00002", 2);
    // An IČO of "0" is treated like an empty one.
    EXPECT_FALSE(kontrola(ucastnik("0", "", 1), prij, d24));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Účastník přepravy Firma 0 nemá vyplněné IČO!")});
    // The two parties differ in IČO and IČZ but share IDSUB 1. That alone makes them identical
    // subjects.
    EXPECT_FALSE(kontrola(ucastnik("100", "", 1), ucastnik("200", "CZA00002", 1), d24));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Záznam nelze uložit. Odesílatel a Příjemce nesmějí být definováni identickým subjektem.")});
    // One row gives the sender type, the sender, the ORP and the expected outcome. "CZA0001" fails
    // for being one character short, an ORP of a single blank counts as unfilled, and the IČP
    // "1101" does not match the ORP "1100". The last row ends in a question, which fails through
    // the default answer No.
    struct Pripad {
        TTypOdesilatele typ;
        TUcastnik odes;
        const char* orp;
        bool vysledek;
        const char* box;
    } pripady[] = {
        {TTypOdesilatele::toMobSber, ucastnik("100", "CZA0001", 1), "", false, "Odesílatel nemá správně vyplněné IČZ!"},
        {TTypOdesilatele::toMobSber, ucastnik("100", "CZA00001", 1), "", true, ""},
        {TTypOdesilatele::toMobZprac, ucastnik("100", "CZA00001", 1), " ", false, "Vyplňte ORP/SOP!"},
        {TTypOdesilatele::toCinnostORP, ucastnik("100", "", 1, "500001", "1101"), "1100", false,
         "IČP odesílatele se neshoduje s ORP/SOP."},
        {TTypOdesilatele::toCinnostORP, ucastnik("100", "", 1, "500001", "1100"), "1100", true, ""},
        {TTypOdesilatele::toStac, ucastnik("100", "", 1, "500001", "1100"), "", false,
         "IČP odesílatele odpovídá kódu ORP/SOP, který se v IČP používá při ohlašování za činnost v rámci dané "
         "ORP/SOP. Opravdu si přejete uložit záznam s Typem odesílatele = Původce / Stacionární zařízení?"},
    };
    for (const Pripad& c : pripady) {
        EXPECT_EQ(kontrola(c.odes, prij, d24, c.typ, QString::fromLatin1(c.orp)), c.vysledek) << int(c.typ);
        // An empty text in the table stands for no message at all, so the accepted rows also prove
        // that nothing was asked.
        EXPECT_EQ(boxes, *c.box ? QStringList{QString::fromUtf8(c.box)} : QStringList()) << int(c.typ);
    }
}

TEST_F(KontrolaUcastniku, LoadingPlacesOfAStationarySource) {
    const TUcastnik odes = ucastnik("100", "", 1);
    // Starts as true on purpose: the check must itself set this output to false when there is
    // nothing to correct.
    bool opravit = true;
    // A new transport passes.
    EXPECT_TRUE(KontrolaNakladekDleOdesilatele(QString(), odes, TUcastnikPrepravy::upOdesilatel, d.db(), opravit, true,
                                               TTypOdesilatele::toStac, -1));
    EXPECT_FALSE(opravit);
    // The single loading place is the sender itself, the arrangement that a stationary source may
    // have.
    const qint64 jedna = preprava(odes, {odes});
    EXPECT_TRUE(KontrolaNakladekDleOdesilatele(QString(), odes, TUcastnikPrepravy::upOdesilatel, d.db(), opravit, true,
                                               TTypOdesilatele::toStac, jedna));
    // Neither place is the sender: the first shares its IČO but has another IDSUB and ZÚJ, the
    // second is a different firm. The check asks two questions here.
    const qint64 dve = preprava(odes, {ucastnik("100", "", 3, "500002"), ucastnik("300", "", 4)});
    odpovedi = {RIdiro::IDYES, RIdiro::IDYES};
    EXPECT_TRUE(KontrolaNakladekDleOdesilatele(QString(), odes, TUcastnikPrepravy::upOdesilatel, d.db(), opravit, true,
                                               TTypOdesilatele::toStac, dve));
    EXPECT_TRUE(opravit);
    // boxes was not cleared since the start of the test, so the count of two also shows that the
    // earlier calls were silent.
    EXPECT_EQ(boxes.size(), 2);
    // The second question decides too: Yes followed by No refuses the record and leaves opravit
    // false, so a caller must not correct anything after a refusal.
    odpovedi = {RIdiro::IDYES, RIdiro::IDNO};
    EXPECT_FALSE(KontrolaNakladekDleOdesilatele(QString(), odes, TUcastnikPrepravy::upOdesilatel, d.db(), opravit,
                                                true, TTypOdesilatele::toStac, dve));
    EXPECT_FALSE(opravit);
    boxes.clear();
    // From the loading-place editor no correction is offered.
    EXPECT_FALSE(KontrolaNakladekDleOdesilatele(QString(), ucastnik("300", "", 4), TUcastnikPrepravy::upNakladka,
                                                d.db(), opravit, false, TTypOdesilatele::toStac, jedna));
    // The participant checked is now the new place of the transport jedna, not its sender. It is
    // refused with a message and no follow-up question.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("(1) Původce / Stacionární zařízení může mít nejvýše jedno místo "
                                                "nakládky identické s Odesílatelem.")});
}

TEST_F(KontrolaUcastniku, LoadingPlacesOfMobileFacilitiesAndActivities) {
    bool opravit = false;
    const TUcastnik sber = ucastnik("100", "CZA00001", 1);
    const qint64 pre = preprava(sber, {ucastnik("300", "", 3)});
    EXPECT_TRUE(KontrolaNakladekDleOdesilatele(QString(), sber, TUcastnikPrepravy::upOdesilatel, d.db(), opravit, true,
                                               TTypOdesilatele::toMobSber, pre));
    // The place has another IDSUB and ZÚJ than the sender but the same IČO and IČZ, and it still
    // counts as the sender. For a mobile facility that is not allowed.
    EXPECT_FALSE(KontrolaNakladekDleOdesilatele(QString(), ucastnik("100", "CZA00001", 5, "600001"),
                                                TUcastnikPrepravy::upNakladka, d.db(), opravit, false,
                                                TTypOdesilatele::toMobSber, pre));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Odesílatel se nesmí shodovat s místem nakládky.")});

    const TUcastnik cinnost = ucastnik("100", "", 1, "500001", "1100");
    // The place lies in another municipality than the sender, 500002 against 500001, but both
    // belong to ORP 1100, and IČO and IČP agree. That is enough for an activity within an ORP.
    const qint64 orp = preprava(cinnost, {ucastnik("100", "", 1, "500002", "1100")}, QStringLiteral("1100"));
    boxes.clear();
    EXPECT_TRUE(KontrolaNakladekDleOdesilatele(QStringLiteral("1100"), cinnost, TUcastnikPrepravy::upOdesilatel,
                                               d.db(), opravit, false, TTypOdesilatele::toCinnostORP, orp));
    EXPECT_TRUE(boxes.isEmpty());
    // Each row breaks one rule and keeps the other two: 600001 belongs to ORP 2200, 101 is another
    // IČO, and 1200 is another IČP.
    struct Pripad {
        TUcastnik nakladka;
        const char* box;
    } pripady[] = {
        {ucastnik("100", "", 1, "600001", "1100"), "ZÚJ nakládky (600001) nespadá pod ORP (1100) přepravy."},
        {ucastnik("101", "", 1, "500001", "1100"), "IČO odesílatele a místa nakládky se musí shodovat."},
        {ucastnik("100", "", 1, "500001", "1200"), "IČP odesílatele a místa nakládky se musí shodovat."},
    };
    for (const Pripad& c : pripady) {
        boxes.clear();
        // The ORP argument is empty in these calls, while the stored transport carries 1100, the
        // code that the first message names.
        EXPECT_FALSE(KontrolaNakladekDleOdesilatele(QString(), c.nakladka, TUcastnikPrepravy::upNakladka, d.db(),
                                                    opravit, false, TTypOdesilatele::toCinnostORP, orp));
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.box)});
    }
    boxes.clear();
    // Here the ORP argument, 2200, goes against the 1100 stored with the transport, and the
    // message names the argument. So the values being entered are checked before they are saved.
    // The type is toMobZprac, so the ORP rule is not limited to activities.
    EXPECT_FALSE(KontrolaNakladekDleOdesilatele(QStringLiteral("2200"), cinnost, TUcastnikPrepravy::upOdesilatel,
                                                d.db(), opravit, false, TTypOdesilatele::toMobZprac, orp));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("ZÚJ odesílatele (500001) nespadá pod ORP (2200) přepravy.")});
}
