/*
 * Checks how transport records pass between memory, the database, a register subject and a
 * transport downloaded from SEPNO. Keys flow from one Insert into the fields of the next record:
 * participants come first, then the header, its loading places and their wastes. Database tests
 * write through d.db(), usually commit, and then read the raw columns through d.t, because NULL
 * and 0 look alike once a record has been loaded. Each of them builds its own TransportDb, so no
 * rows pass from one test to another. The remaining tests compare and convert records purely in
 * memory.
 */
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"

namespace {

// Builds a participant in memory without storing it; the caller decides whether to insert. IČZ,
// telephone and subject link keep their defaults and ZUJ is the same for all, so two results
// differ only in what the test chose.
TUcastnik ucastnik(const QString& ico, const QString& nazev, const QString& ulice = QStringLiteral("Dlouhá 1"),
                   const QString& obec = QStringLiteral("Praha")) {
    TUcastnik u;
    u.ICO = ico;
    u.NAZEV = nazev;
    u.ULICE = ulice;
    u.OBEC = obec;
    u.ZUJ = QStringLiteral("554782");
    return u;
}

}  // namespace

// A missing sender has three forms: -1 in a new record, NULL in the table and 0 after loading.
// JeZadanOdesilatel must say no to both numbers, so code should ask it and not compare with one of
// them.
TEST(TransportRecords, HeaderWithoutSenderStoresNullAndReadsZero) {
    TransportDb d;
    TPreprava p;
    EXPECT_EQ(p.ODESILATEL, -1);
    EXPECT_FALSE(p.JeZadanOdesilatel());
    p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);
    p.DATUM_PREDANI = QDate(2024, 3, 1);
    p.CAS_PREDANI = QTime(0, 0);  // midnight is no time
    p.CAS_PREVZETI = QTime(13, 30);
    // Texts are trimmed on the way to the database, and one made only of blanks is stored as NULL.
    p.INTERNI_CISLO = QStringLiteral("  A000001  ");
    p.POZNAMKA = QStringLiteral("   ");
    const qint64 id = p.Insert(d.db());
    ASSERT_GT(id, 0);
    EXPECT_EQ(p.ID, id);
    d.commit();
    // The substitute -99 differs from both -1 and 0, so it can appear only if the column really is
    // NULL.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELP_ODESILATEL, -99) from ELP_PREPRAVA")), "-99");
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(cast(ELP_CAS_PREDANI as varchar(20)), 'NULL') from ELP_PREPRAVA")),
              "NULL");
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELP_POZNAMKA, 'NULL') from ELP_PREPRAVA")), "NULL");
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_INTERNI_CISLO from ELP_PREPRAVA")), "A000001");
    // flags are 1 or 0, never NULL; the announcing party is on by default
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_OHLASOVATEL || '/' || ELP_SABLONA from ELP_PREPRAVA")), "1/0");

    TPreprava r;
    ASSERT_TRUE(r.Load(d.db(), id));
    EXPECT_EQ(r.ODESILATEL, 0);
    EXPECT_FALSE(r.JeZadanOdesilatel());
    EXPECT_FALSE(r.CAS_PREDANI.isValid());
    EXPECT_EQ(r.CAS_PREVZETI, QTime(13, 30));
    EXPECT_EQ(r.DATUM_PREDANI, QDate(2024, 3, 1));
    EXPECT_EQ(r.StavPrepravy(), TStavVUREVTyp::szNeohlaseno);
    EXPECT_TRUE(r.OHLASOVATEL);

    TPreprava chybi;
    // The field is filled beforehand to show that a failed Load clears the record and sets ID back
    // to -1. A carrier behaves differently and keeps its content.
    chybi.ICOL = QStringLiteral("x");
    EXPECT_FALSE(chybi.Load(d.db(), id + 100));
    EXPECT_TRUE(chybi.ICOL.isEmpty());
    EXPECT_EQ(chybi.ID, -1);
}

// Update replaces INFO_ZMEN with its own mark, even over a text set by hand, but leaves ZMENIL as
// the record has it.
TEST(TransportRecords, UpdateMarksTheSynchronisation) {
    TransportDb d;
    TPreprava p;
    p.INFO_ZMEN = QStringLiteral("ruční");
    p.ZMENIL = QStringLiteral("PETR");
    p.Insert(d.db());
    p.ICOL = QStringLiteral("ICOL-1");
    p.STAV = 2;
    p.Update(d.db());
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_INFO_ZMEN || '/' || ELP_ZMENIL || '/' || ELP_ICOL || '/' || "
                                        "ELP_STAV from ELP_PREPRAVA")),
              "synchronizace/PETR/ICOL-1/2");
    // The test sets no date of change, yet the column has to be filled.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_DAT_ZMEN is not null")), "1");
}

TEST(TransportRecords, ParticipantTelephoneAndLoad) {
    TransportDb d;
    TUcastnik u = ucastnik(QStringLiteral("1234"), QStringLiteral("Firma"));
    // Twenty digits go in and the first fourteen are stored; the rest is cut without an error.
    u.TEL = QStringLiteral("12345678901234567890");
    const qint64 id = u.Insert(d.db());
    TUcastnik prazdny = ucastnik(QString(), QStringLiteral("Bez telefonu"));
    prazdny.TEL = QStringLiteral("     ");
    const qint64 id2 = prazdny.Insert(d.db());
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELU_TEL from ELP_UCASTNIK where ELU_ID = %1").arg(id)),
              "12345678901234");
    // NULL-7 is the two substitutes joined: the blank telephone and the unset subject link are
    // both stored as NULL.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELU_TEL, 'NULL') || coalesce(ELU_IDSUB, -7) "
                                        "from ELP_UCASTNIK where ELU_ID = %1")
                             .arg(id2)),
              "NULL-7");

    TUcastnik r;
    ASSERT_TRUE(r.Load(d.db(), id));
    EXPECT_TRUE(r._Loaded);
    EXPECT_EQ(r.IDSUB, -1);  // NULL subject link stays none
    EXPECT_EQ(r.Ico8(), QStringLiteral("00001234"));
    EXPECT_EQ(r.IcoAsInt(), 1234);
    // Loading into a record that already holds data must not leave the former participant behind
    // when the row is missing.
    EXPECT_FALSE(r.Load(d.db(), 999999));
    EXPECT_FALSE(r._Loaded);
    EXPECT_TRUE(r.NAZEV.isEmpty());
}

TEST(TransportRecords, ParticipantIdentifiers) {
    TUcastnik u;
    // An empty IČO stays empty and is not padded to eight zeros, so it cannot pass for a number.
    EXPECT_TRUE(u.Ico8().isEmpty());
    u.ICO = QStringLiteral("abc");
    // Text that is no number gives 0 and no error, the same value as a missing IČO would suggest
    // to a caller.
    EXPECT_EQ(u.IcoAsInt(), 0);
    u.ICO = QStringLiteral("90000000");
    EXPECT_TRUE(u.JeObcanemBezIc());
    u.ICO = QStringLiteral("123456789");
    // Padding only lengthens: 1234 becomes 00001234, while nine digits are returned uncut.
    EXPECT_EQ(u.Ico8(), QStringLiteral("123456789"));
    u.ICZ = QStringLiteral("CZA00001");
    EXPECT_EQ(u.IczIcp(), QStringLiteral("CZA00001"));
    EXPECT_FALSE(u.MaVyplneneIcs());
    u.ICP = QStringLiteral("1234567890");
    // With both identifiers filled IczIcp returns the IČP; the IČZ is used when the IČP is empty.
    EXPECT_EQ(u.IczIcp(), QStringLiteral("1234567890"));
    u.ICZ = QStringLiteral("csj12345");
    // The IČS has no field of its own and is recognised by its form in ICZ, in lower case too;
    // CZA00001 above is not taken for one.
    EXPECT_TRUE(u.MaVyplneneIcs());
}

// The comparisons differ in strictness. IdentickyJako ignores letter case, telephone and subject
// link, StejnyObcanJako wants the name exact but ignores the town, and the list searches look at
// key data or at the subject link alone.
TEST(TransportRecords, ParticipantComparisons) {
    TUcastnik a = ucastnik(QStringLiteral("90000000"), QStringLiteral("Jan Novák"), QStringLiteral("Polní 3"),
                           QStringLiteral("Brno"));
    TUcastnik b = a;
    b.OBEC = QStringLiteral("BRNO");
    b.TEL = QStringLiteral("777");
    b.IDSUB = 5;
    EXPECT_TRUE(a.IdentickyJako(b));  // letter case and telephone do not count
    b.NAZEV = QStringLiteral("JAN NOVÁK");
    EXPECT_TRUE(a.IdentickyJako(b));
    EXPECT_FALSE(a.StejnyObcanJako(b));  // exact comparison
    b.NAZEV = a.NAZEV;
    // The towns are still Brno and BRNO here, so the equal result shows that the town is left out.
    EXPECT_TRUE(a.StejnyObcanJako(b));  // OBEC is not part of it
    b.ICO = QStringLiteral("12345678");
    EXPECT_FALSE(a.StejnyObcanJako(b));

    TUcastnikList l{b};
    TUcastnik c = b;
    // A different ZUJ is enough to make the participant another one, although all the rest was
    // copied.
    c.ZUJ = QStringLiteral("554783");
    EXPECT_FALSE(c.JeVListu_ByKlicoveUdaje(&l));
    c.ZUJ = b.ZUJ;
    EXPECT_TRUE(c.JeVListu_ByKlicoveUdaje(&l));
    c.ICZ = QStringLiteral("cza00001");
    l[0].ICZ = QStringLiteral("CZA00001");
    // Key data are compared with letter case, so cza00001 and CZA00001 do not match. A null list
    // below counts as one without a match.
    EXPECT_FALSE(c.JeVListu_ByKlicoveUdaje(&l));
    EXPECT_FALSE(c.JeVListu_ByKlicoveUdaje(nullptr));
    // Both carry subject 5, and that alone decides: the IČZ which separated them a moment ago
    // plays no part.
    EXPECT_TRUE(c.JeVListu_ByIdSub(&l));
    c.IDSUB = 6;
    EXPECT_FALSE(c.JeVListu_ByIdSub(&l));
    EXPECT_FALSE(c.JeVListu_ByIdSub(nullptr));
}

// The same participant is filled three times in a row, so every fill also shows that values of the
// one before do not linger where the new subject has none.
TEST(TransportRecords, ParticipantFromASubject) {
    DAdbtlm::TSubjekt s;
    s.uIdSub = 42;
    s.uICO = 4321;
    s.uKodPro = QStringLiteral("0");
    s.uNazev1 = QStringLiteral("Sídlo s.r.o.");
    s.uUlice = QStringLiteral("Hlavní 5");
    s.uObec = QStringLiteral("Ostrava");
    s.uPSC = QStringLiteral("70200");
    s.uNUTS5 = QStringLiteral("554821");
    s.uTel = QStringLiteral("123");
    TUcastnik u;
    u.FillFromTSubjekt(s);
    EXPECT_EQ(u.ID, -1);
    EXPECT_EQ(u.IDSUB, 42);
    // The subject holds the IČO as a number, which loses leading zeros; 4321 is padded back to
    // eight digits.
    EXPECT_EQ(u.ICO, QStringLiteral("00004321"));
    EXPECT_TRUE(u.ICZ.isEmpty());
    EXPECT_EQ(u.ICP, QStringLiteral("0"));  // the seat's establishment code
    EXPECT_EQ(u.ZUJ, QStringLiteral("554821"));
    EXPECT_TRUE(u._Loaded);

    s.uIcs = QStringLiteral("CSA00002");
    s.uIcp = QStringLiteral("1234567890");
    u.FillFromTSubjekt(s);
    EXPECT_EQ(u.ICZ, QStringLiteral("CSA00002"));  // the IČS travels in the IČZ slot
    // The IČS takes precedence: the subject's IČP is not taken over, and the 0 from the first fill
    // is gone.
    EXPECT_TRUE(u.ICP.isEmpty());

    s.uTypSub = QStringLiteral("X");
    s.uIdentifikator = QStringLiteral("DE123456789012");
    s.uInterniIcp = QStringLiteral("INT-1");
    u.FillFromTSubjekt(s);
    // For a subject of type X the identifier replaces the IČO and is cut to ten characters, so
    // DE123456789012 becomes DE12345678. The internal code goes to the IČP.
    EXPECT_EQ(u.ICO, QStringLiteral("DE12345678"));
    EXPECT_EQ(u.ICP, QStringLiteral("INT-1"));

    DAdbtlm::TSubjekt zpet;
    zpet.uDIC = QStringLiteral("CZ1");
    // The IČO still holds the foreign identifier, so a numeric one is put back before the
    // conversion to a number.
    u.ICO = QStringLiteral("00004321");
    u.WriteToTSubjekt(zpet);
    EXPECT_EQ(zpet.uICO, 4321);
    EXPECT_EQ(zpet.uIdSub, 42);
    // The target is cleared before it is written. A field that a participant does not have, such
    // as the DIC set above, is lost, so WriteToTSubjekt cannot be used to patch an existing
    // subject.
    EXPECT_TRUE(zpet.uDIC.isEmpty());
    EXPECT_EQ(zpet.uObec, QStringLiteral("Ostrava"));
}

// uKodPro serves two purposes: a code such as CZA00007 is handed out as the IČZ, while 0 is handed
// out as the IČP. The output strings are reused between calls, so each call must set both of them,
// also to empty.
TEST(TransportRecords, SubjectIdentifiersByKind) {
    DAdbtlm::TSubjekt s;
    s.uICO = 1;
    s.uKodPro = QStringLiteral("CZA00007");
    QString icz, icp;
    TDAVudad::GetIczIcp(s, icz, icp);
    EXPECT_EQ(icz, QStringLiteral("CZA00007"));
    EXPECT_TRUE(icp.isEmpty());
    s.uKodPro = QStringLiteral("0");
    TDAVudad::GetIczIcp(s, icz, icp);
    EXPECT_TRUE(icz.isEmpty());
    EXPECT_EQ(icp, QStringLiteral("0"));
    s.uIcs = QStringLiteral("CSB00001");
    s.uIcp = QStringLiteral("1000000001");
    TDAVudad::GetIczIcp(s, icz, icp);
    EXPECT_EQ(icz, QStringLiteral("CSB00001"));
    EXPECT_TRUE(icp.isEmpty());
    // The subject has just yielded an IČS in the IČZ slot, yet UrciIczNeboIcp gives nothing. The
    // two functions are therefore not interchangeable for such subjects.
    EXPECT_TRUE(TDAVudad::UrciIczNeboIcp(s).isEmpty());
    // The IČS and IČP are still set, but an IČO of 0 suppresses both results.
    s.uICO = 0;  // without IČO nothing
    TDAVudad::GetIczIcp(s, icz, icp);
    EXPECT_TRUE(icz.isEmpty() && icp.isEmpty());
}

// An unset kind of transport is written as 0 by Insert but as NULL by Update. Load turns both into
// 0, so only a query on the raw column shows the difference.
TEST(TransportRecords, CarrierKindZeroOnInsertAndUpdate) {
    TransportDb d;
    TPreprava p;
    const qint64 idPre = p.Insert(d.db());
    TUcastnik u = ucastnik(QStringLiteral("1"), QStringLiteral("Dopravce"));
    TDoprava dop;
    dop.PORADI_DOPRAVCE = 1;
    dop.UCASTNIK_PREPRAVY = u.Insert(d.db());
    dop.PREPRAVA = idPre;
    dop.REG_ZNAC_TAZ_VOZU = QStringLiteral(" 1AB 2345 ");
    const qint64 id = dop.Insert(d.db());
    ASSERT_GT(id, 0);
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELD_DRUH_DOPRAVY, -1) from ELP_DOPRAVA")), "0");
    dop.Update(d.db());
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELD_DRUH_DOPRAVY, -1) from ELP_DOPRAVA")), "-1");
    TDoprava r;
    ASSERT_TRUE(r.Load(d.db(), id));
    EXPECT_EQ(r.REG_ZNAC_TAZ_VOZU, QStringLiteral("1AB 2345"));
    EXPECT_EQ(r.DRUH_DOPRAVY, 0);
    TDoprava zustane;
    zustane.REG_CIS_NAVESU = QStringLiteral("drží");
    EXPECT_FALSE(zustane.Load(d.db(), id + 50));
    EXPECT_EQ(zustane.REG_CIS_NAVESU, QStringLiteral("drží"));  // a missing row keeps the record
    // Delete removes the row and resets the ID to -1, so the record no longer points to a deleted
    // key. The carrier's participant row is left in place, as the last count shows.
    r.Delete(d.db());
    EXPECT_EQ(r.ID, -1);
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select count(*) from ELP_DOPRAVA")), "0");
    EXPECT_EQ(d.t.scalar(QStringLiteral("select count(*) from ELP_UCASTNIK")), "1");
}

// The number is checked before it is saved and a value below 1 raises an exception, so the caller
// must be ready to catch it.
TEST(TransportRecords, OrderNumbersMustBePositive) {
    TransportDb d;
    TPreprava p;
    const qint64 idPre = p.Insert(d.db());
    TNakladka n;
    n.PORADOVE_CISLO = 1;
    n.ID_PREPRAVA = idPre;
    n.ID_UCASTNIK = ucastnik(QStringLiteral("2"), QStringLiteral("Místo")).Insert(d.db());
    n.Insert(d.db());
    d.commit();
    n.PORADOVE_CISLO = 0;
    try {
        n.UlozPoradoveCislo(d.db(), true);
        // Reached only when no exception came; without it the test would pass silently.
        FAIL() << "no error for order 0";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Pořadové číslo nakládky musí být větší než 0."));
    }
    TPreOdpad o;
    o.ID = 1;
    o.PORADOVE_CISLO = -1;
    EXPECT_THROW(o.UlozPoradoveCislo(d.db(), false), std::exception);
    n.PORADOVE_CISLO = 3;
    // This call alone changes 1 to 3 in the row; no Update follows. The lookup by transport and
    // order below then finds the place under its new number.
    n.UlozPoradoveCislo(d.db(), true);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELN_PORADOVE_CISLO from ELP_NAKLADKA")), "3");
    TNakladka podlePoradi;
    ASSERT_TRUE(podlePoradi.Load(d.db(), idPre, 3));
    EXPECT_EQ(podlePoradi.ID, n.ID);
}

TEST(TransportRecords, WholeTransport) {
    TransportDb d;
    TUcastnik odes = ucastnik(QStringLiteral("11"), QStringLiteral("Odesílatel"));
    // The link matches EVIDENT 7 set on the header below. EvidentJeOdesilatel goes by the
    // participant's subject and not by its row key, and the recipient, which has no link, gives
    // false.
    odes.IDSUB = 7;
    TUcastnik prij = ucastnik(QStringLiteral("22"), QStringLiteral("Příjemce"));
    TPreprava p;
    p.ODESILATEL = odes.Insert(d.db());
    p.PRIJEMCE = prij.Insert(d.db());
    p.EVIDENT = 7;
    p.ICOL = QStringLiteral("ICOL-9");
    const qint64 idPre = p.Insert(d.db());

    // three loading places, two of them of the same citizen, one firm
    auto nakladka = [&](const TUcastnik& u, int poradi, const QString& kod) {
        TUcastnik kopie = u;
        TNakladka n;
        n.PORADOVE_CISLO = poradi;
        n.ID_PREPRAVA = idPre;
        n.ID_UCASTNIK = kopie.Insert(d.db());
        n.Insert(d.db());
        TPreOdpad o;
        o.PORADOVE_CISLO = 1;
        o.NAKLADKA = n.ID;
        o.KOD_ODP = kod;
        o.MNOZSTVI = 0.5;
        o.Insert(d.db());
        return n.ID;
    };
    const TUcastnik obcan = ucastnik(QStringLiteral("90000000"), QStringLiteral("Jan Novák"));
    nakladka(obcan, 1, QStringLiteral("160104"));
    const qint64 druha = nakladka(obcan, 2, QStringLiteral("130205"));
    nakladka(ucastnik(QStringLiteral("33"), QStringLiteral("Firma")), 3, QStringLiteral("150110"));
    d.commit();
    d.t.exec(QStringLiteral("INSERT INTO ELP_DOKLADY (ELK_TEXT, ELK_ID_PREPRAVA) VALUES ('Smlouva 1', %1)").arg(idPre));

    TPrepravaStruct s;
    ASSERT_TRUE(s.LoadFromDB(d.db(), idPre));
    EXPECT_EQ(s.ODESILATEL.NAZEV, QStringLiteral("Odesílatel"));
    EXPECT_EQ(s.PRIJEMCE.NAZEV, QStringLiteral("Příjemce"));
    EXPECT_FALSE(s.Dopravy);  // no carriers: no list at all
    // A list exists only when there is something in it, so the pointer has to be tested before its
    // size is asked.
    ASSERT_TRUE(s.Doklady);
    EXPECT_EQ(s.Doklady->size(), 1);
    ASSERT_TRUE(s.Nakladky);
    ASSERT_EQ(s.Nakladky->size(), 3);
    EXPECT_TRUE(s.ObsahujeVrak());
    EXPECT_TRUE(s.ObsahujeKodOdpadu(QStringLiteral("130205")));
    EXPECT_FALSE(s.ObsahujeKodOdpadu(QStringLiteral("130206")));
    // The lookup returns a record by value. An unknown key gives a default one with ID -1, as the
    // check with -5 shows, so callers test the ID and not a pointer.
    const TUcastnikOdpady n2 = s.NakladkaByID(druha);
    EXPECT_EQ(n2.NAKLADKA.PORADOVE_CISLO, 2);
    ASSERT_TRUE(n2.Odpady);
    EXPECT_TRUE(s.OdpadJeNaNakladce(n2.Odpady->first().ID, druha));
    EXPECT_EQ(s.OdpadByID(n2.Odpady->first().ID).KOD_ODP, QStringLiteral("130205"));
    EXPECT_EQ(s.NakladkaByID(-5).NAKLADKA.ID, -1);
    EXPECT_TRUE(p.EvidentJeOdesilatel(d.db()));
    EXPECT_FALSE(p.EvidentJePrijemce(d.db()));

    std::shared_ptr<TUcastnikList> obcane;
    EXPECT_TRUE(s.ViceNakladekStejnehoObcana(obcane));
    ASSERT_TRUE(obcane);
    // The list names the repeated places and not all of them: two places of one citizen give one
    // entry.
    EXPECT_EQ(obcane->size(), 1);
    // a third place of the same citizen lists two
    auto kopie = s.Nakladky->first();
    s.Nakladky->append(kopie);
    EXPECT_TRUE(s.ViceNakladekStejnehoObcana(obcane));
    // The list from the first call is passed in again and ends at two, not at three, so it is
    // built anew each time.
    EXPECT_EQ(obcane->size(), 2);

    TPrepravaStruct podleIcol;
    EXPECT_TRUE(podleIcol.LoadFromDB(d.db(), QStringLiteral("ICOL-9")));
    EXPECT_EQ(podleIcol.PREPRAVA.ID, idPre);
    // A failed load also resets the header, so the transport found before does not survive in the
    // structure.
    EXPECT_FALSE(podleIcol.LoadFromDB(d.db(), QStringLiteral("NIKDE")));
    EXPECT_EQ(podleIcol.PREPRAVA.ID, -1);
}

TEST(TransportRecords, WasteRoundTrip) {
    TransportDb d;
    TPreOdpad o;
    o.PORADOVE_CISLO = 2;
    o.KOD_ODP = QStringLiteral("160104");
    o.KTG = QStringLiteral("O");
    o.MNOZSTVI = 1.25;
    o.ADR_PREP_KTG = QStringLiteral("2");
    o.ADR_TISK = true;
    o.POCET_LT = 0;
    const qint64 id = o.Insert(d.db());
    ASSERT_GT(id, 0);
    d.commit();
    // The query is bound to this transaction, which has to be running before the query is
    // executed.
    d.t.transaction().start();
    db::Query q(&d.t.transaction());
    q.setSql(QStringLiteral("select * from ELP_ODPADY"));
    q.execQuery();
    TPreOdpad r;
    r.KategorieText = QStringLiteral("kept");
    // The record is read from the row on which the query stands after execQuery, with no step to a
    // next row needed.
    EXPECT_TRUE(r.LoadFromQuery(q));
    EXPECT_EQ(r.KategorieText, QStringLiteral("kept"));  // not cleared first
    EXPECT_EQ(r.KOD_ODP, QStringLiteral("160104"));
    EXPECT_DOUBLE_EQ(r.MNOZSTVI, 1.25);
    EXPECT_EQ(r.ADR_PREP_KTG, QStringLiteral("2"));
    EXPECT_TRUE(r.ADR_TISK);
    EXPECT_FALSE(r.ZVRAKU);
    EXPECT_EQ(r.NAKLADKA, 0);  // NULL reads as 0
    // The query is closed before the same object is given another statement.
    q.close();
    // a query that lacks columns: the present ones are read, the result is false
    q.setSql(QStringLiteral("select ELO_ID, ELO_KOD_ODP from ELP_ODPADY"));
    q.execQuery();
    TPreOdpad castecny;
    // False here means that the record is incomplete, not that nothing was read. Columns that are
    // missing leave their fields at the default, such as 0 below.
    EXPECT_FALSE(castecny.LoadFromQuery(q));
    EXPECT_EQ(castecny.KOD_ODP, QStringLiteral("160104"));
    EXPECT_EQ(castecny.ADR_IDADR32A, 0);
}

// Records made from a SEPNO reply have no database keys. They take Identita() of the service
// object as their ID, which is enough for the lookups in TPrepravaStruct but must not be used as a
// row key.
TEST(TransportRecords, FillFromASepnoDetail) {
    UcastnikPrepravyModel8 odes;
    odes.Ico = QStringLiteral(" 12345678 ");
    odes.Nazev = QStringLiteral("  Firma  ");
    odes.Telefon = QStringLiteral("777");
    TUcastnik u;
    ASSERT_TRUE(u.FillFromWSResponse(&odes));
    EXPECT_EQ(u.ID, odes.Identita());
    EXPECT_EQ(u.ICO, QStringLiteral("12345678"));
    EXPECT_EQ(u.NAZEV, QStringLiteral("Firma"));
    EXPECT_EQ(u.TEL, QStringLiteral("777"));
    EXPECT_TRUE(u._Loaded);
    // The cast chooses the overload, which a bare nullptr would not do. A null detail clears the
    // participant filled just before.
    EXPECT_FALSE(u.FillFromWSResponse(static_cast<const UcastnikPrepravyModel8*>(nullptr)));
    EXPECT_EQ(u.ID, -1);
    EXPECT_FALSE(u._Loaded);

    auto misto = std::make_shared<MistoNakladky8>();
    misto->PoradoveCislo = 2;
    misto->Icz = QStringLiteral("CZA00001");
    misto->Odpady = std::make_shared<QList<std::shared_ptr<Odpad8>>>();
    // Both wastes share the code and amount and differ only in category and order number, which
    // runs 1, 2 from the size of the list. Only the ID can therefore tell them apart later.
    for (const char* ktg : {"N", "O"}) {
        auto o = std::make_shared<Odpad8>();
        o->KatalogoveCislo = QStringLiteral("130205");
        o->Kategorie = QString::fromLatin1(ktg);
        o->Mnozstvi = QStringLiteral("1.250");
        o->PoradoveCislo = int(misto->Odpady->size()) + 1;
        misto->Odpady->append(o);
    }
    auto dopr = std::make_shared<Dopravce8>();
    dopr->DruhDopravy = TDruhDopravyKod::Zeleznicni;
    dopr->RZTaznehoVozu = QStringLiteral(" 1AB ");
    dopr->Ico = QStringLiteral("87654321");
    dopr->PoradoveCislo = 1;

    const QList<std::shared_ptr<MistoNakladky8>> mista{misto, misto};
    const auto nakladky = TNakladkaClass::LoadFromWsResponse(&mista);
    ASSERT_TRUE(nakladky);
    ASSERT_EQ(nakladky->size(), 2);
    const TUcastnikOdpady& n = nakladky->first();
    // One service object supplies both the place and its participant, so they share its ID; in the
    // database they are two rows with separate keys.
    EXPECT_EQ(n.NAKLADKA.ID, n.Ucastnik.ID);
    EXPECT_EQ(n.NAKLADKA.PORADOVE_CISLO, 2);
    // The link to a transport stays at -1, since the reply gives no database key for it.
    EXPECT_EQ(n.NAKLADKA.ID_PREPRAVA, -1);
    EXPECT_EQ(n.Ucastnik.ICZ, QStringLiteral("CZA00001"));
    ASSERT_TRUE(n.Odpady);
    ASSERT_EQ(n.Odpady->size(), 2);
    EXPECT_TRUE(n.Odpady->at(0).KTG.isEmpty());  // "N" is not stored
    EXPECT_EQ(n.Odpady->at(1).KTG, QStringLiteral("O"));
    // The service sends the amount as the text 1.250, and it is stored as a number.
    EXPECT_DOUBLE_EQ(n.Odpady->at(1).MNOZSTVI, 1.25);
    EXPECT_NE(n.Odpady->at(0).ID, n.Odpady->at(1).ID);

    // the look-ups of a downloaded transport tell its items apart by those ids
    TPrepravaStruct s;
    s.Nakladky = nakladky;
    // The temporary list lives until the end of this statement. The result must own its data, as
    // it is used long after the list is gone.
    s.Dopravy = TDopravaClass::LoadFromWsResponse(
        std::make_unique<QList<std::shared_ptr<Dopravce8>>>(QList<std::shared_ptr<Dopravce8>>{dopr}).get());
    ASSERT_TRUE(s.Dopravy);
    const TDopravaUcastnik du = s.DopravaByID(dopr->Identita());
    EXPECT_EQ(du.Doprava.DRUH_DOPRAVY, 2);
    EXPECT_EQ(du.Doprava.REG_ZNAC_TAZ_VOZU, QStringLiteral(" 1AB "));  // vehicle texts as they came
    EXPECT_EQ(du.Ucastnik.ICO, QStringLiteral("87654321"));
    EXPECT_TRUE(du.Ucastnik.ICZ.isEmpty());
    EXPECT_EQ(s.OdpadByID(n.Odpady->at(1).ID).KTG, QStringLiteral("O"));

    const QList<std::shared_ptr<Dopravce8>> zadni;
    // An empty list and a null one both give no list at all, as with a transport loaded from the
    // database.
    EXPECT_FALSE(TDopravaClass::LoadFromWsResponse(&zadni));
    EXPECT_FALSE(TNakladkaClass::LoadFromWsResponse(nullptr));
    EXPECT_EQ(TDopravaClass::DruhFromWS(std::nullopt), 0);
    const QStringList doklady{QStringLiteral("Smlouva")};
    const auto dl = TPripojeneDokladyClass::LoadFromWSResponse(&doklady);
    ASSERT_TRUE(dl);
    // Attached documents arrive as plain texts with no identity of their own, so both keys stay at
    // -1.
    EXPECT_EQ(dl->first().ID, -1);
    EXPECT_EQ(dl->first().ID_PREPRAVA, -1);
    EXPECT_EQ(dl->first().TEXT, QStringLiteral("Smlouva"));
}
