// The class services of one record kind each: the category a waste shows, order
// numbers of loading places and carriers, empty loading places, kinds of transport,
// sender types, attached documents, header updates and two versions of a transport.
#include <gtest/gtest.h>

#include <QComboBox>

#include "DbTime.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "TestDatabase.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "uComboHelper.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// Each test runs on its own transport database with a session for VARG, and message texts are
// collected in boxes instead of being shown. The helpers build a transport through the record
// classes themselves, so the stored rows look as the program would write them; the tests then call
// the class services and read the tables back.
class Tridy : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return RIdiro::IDOK;
        };
    }
    // The open work is committed before the session is cleared. The message hook goes first
    // because it captures this fixture.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // A header with nothing but default values; its key is what the other helpers and services
    // hang their rows on.
    qint64 preprava() {
        TPreprava p;
        return p.Insert(d.db());
    }
    // Inserts in the order of dependence: the participant first, because the loading place holds
    // its key, then the place, whose ID is filled by Insert, then the wastes that point to it.
    // With pOdpadu 0 the place stays empty, which the deletion tests need.
    qint64 nakladka(qint64 pIdPre, int pPoradi, int pOdpadu, const QString& pNazev = QStringLiteral("Místo")) {
        TUcastnik u;
        u.ICO = QStringLiteral("12345678");
        u.NAZEV = pNazev;
        TNakladka n;
        n.PORADOVE_CISLO = pPoradi;
        n.ID_PREPRAVA = pIdPre;
        n.ID_UCASTNIK = u.Insert(d.db());
        n.Insert(d.db());
        for (int i = 1; i <= pOdpadu; ++i) {
            TPreOdpad o;
            o.PORADOVE_CISLO = i;
            o.NAKLADKA = n.ID;
            o.KOD_ODP = QStringLiteral("150110");
            o.MNOZSTVI = 1;
            o.Insert(d.db());
        }
        return n.ID;
    }
    // Gives the order numbers as "key:number" pairs sorted by key, not by number. A row therefore
    // keeps its position in the text when its number changes, and a swap shows as two changed
    // numbers. The open work is committed before the query.
    QString poradi(qint64 pIdPre) {
        d.commit();
        return d.t.scalar(QStringLiteral("select list(ELN_ID || ':' || ELN_PORADOVE_CISLO, ' ') from "
                                         "(select ELN_ID, ELN_PORADOVE_CISLO from ELP_NAKLADKA "
                                         "where ELN_ID_PREPRAVA = %1 order by ELN_ID)")
                              .arg(pIdPre));
    }
    TransportDb d;
    QStringList boxes;
};

}  // namespace

TEST_F(Tridy, CategoryShownForAWaste) {
    // Three states of NELZE_N_O for the same category N: 0, 1 and NULL. Only the 0 lets a waste be
    // shown as N/O.
    d.t.exec(QStringLiteral("INSERT INTO KATALOG (KOD_ODP, KTG, NELZE_N_O) VALUES ('150110', 'N', 0);"
                            "INSERT INTO KATALOG (KOD_ODP, KTG, NELZE_N_O) VALUES ('160601', 'N', 1);"
                            "INSERT INTO KATALOG (KOD_ODP, KTG) VALUES ('170605', 'N');"));
    const QDate leden23(2023, 1, 15), silvestr22(2022, 12, 31);
    // With sepnoNe true the catalogue is asked: N becomes N/O for 150110, while a flag of 1, a
    // NULL or a missing code keeps N. With false, sludge is judged by the date. The two rows of 31
    // December 2022 both have O in odp, so ktl alone makes the difference there: O gives O/N and N
    // gives N.
    struct Pripad {
        const char* kod;
        const char* ktl;
        const char* odp;
        bool sepnoNe;
        QDate datum;
        const char* vysledek;
    } pripady[] = {
        {"150110", "n", "", true, leden23, "N/O"},     // case ignored only here
        {"160601", "N", "", true, leden23, "N"},       // may not be shown as N/O
        {"170605", "N", "", true, leden23, "N"},       // no value in the catalogue
        {"999999", "N", "", true, leden23, "N"},       // not in the catalogue
        {"150110", "O", "", true, leden23, "O"},
        {"190805", "O", "O", false, leden23, "O"},     // sludge from 2023
        {"190805", "N", "N", false, leden23, "O/N"},
        {"190805", "O", "O", false, silvestr22, "O/N"},  // before 2023: the catalogue decides
        {"190805", "N", "O", false, silvestr22, "N"},
        {"190805", "O", "O", false, QDate(), "O/N"},     // no date: never the sludge rule
        {"150110", "o", "", false, leden23, "N"},        // exact letters with SEPNO
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TPreOdpadClass::Ktg(d.db(), QString::fromLatin1(p.kod), QString::fromLatin1(p.ktl),
                                      QString::fromLatin1(p.odp), p.sepnoNe, p.datum),
                  QString::fromLatin1(p.vysledek))
            << p.kod << " " << p.ktl << " " << p.sepnoNe << " " << p.datum.toString().toStdString();
    // From fields: a null flag is a SEPNO transport, a null date none.
    EXPECT_EQ(TPreOdpadClass::Ktg(d.db(), QVariant(QStringLiteral("190805")), QVariant(QStringLiteral("O")),
                                  QVariant(QStringLiteral("O")), QVariant(), QVariant(leden23)),
              QStringLiteral("O"));
    // The flag 1 takes the catalogue path, so N turns into N/O, and the null date does not matter
    // on that path.
    EXPECT_EQ(TPreOdpadClass::Ktg(d.db(), QVariant(QStringLiteral("150110")), QVariant(QStringLiteral("N")),
                                  QVariant(), QVariant(1), QVariant()),
              QStringLiteral("N/O"));

    // Only a sludge code gets the category in parentheses, and N is written there as O/N. The last
    // argument true suppresses it, and 150110 is no sludge code, so it stays bare.
    EXPECT_EQ(TPreOdpadClass::KodOdpaduAKtg(QStringLiteral("020204"), QStringLiteral("O"), false),
              QStringLiteral("020204 (O)"));
    EXPECT_EQ(TPreOdpadClass::KodOdpaduAKtg(QStringLiteral("020204"), QStringLiteral("N"), false),
              QStringLiteral("020204 (O/N)"));
    EXPECT_EQ(TPreOdpadClass::KodOdpaduAKtg(QStringLiteral("020204"), QStringLiteral("O"), true),
              QStringLiteral("020204"));
    EXPECT_EQ(TPreOdpadClass::KodOdpaduAKtg(QStringLiteral("150110"), QStringLiteral("O"), false),
              QStringLiteral("150110"));
    // The codes come quoted and joined by commas, ready to be placed inside an SQL "in (...)".
    EXPECT_EQ(TPreOdpadClass::KalyToSQL(),
              QStringLiteral("'190805','020204','020305','020403','020502','020603','020705'"));
    // The code is compared exactly, without trimming, so a trailing blank is enough to miss the
    // sludge rule. Callers must pass the code clean of padding.
    EXPECT_FALSE(TPreOdpadClass::OdpadJeKal(QStringLiteral("190805 ")));
    // Each refusal that follows changes one condition of this accepted case: first the date, to
    // the last day of 2022, then the flag.
    EXPECT_TRUE(TPreOdpadClass::JeMoznoVyplnitKtg(QStringLiteral("020705"), leden23, false));
    EXPECT_FALSE(TPreOdpadClass::JeMoznoVyplnitKtg(QStringLiteral("020705"), silvestr22, false));
    EXPECT_FALSE(TPreOdpadClass::JeMoznoVyplnitKtg(QStringLiteral("020705"), leden23, true));
    EXPECT_TRUE(TPreOdpadClass::OdpadExistujeVKatalogu(d.db(), QStringLiteral("150110")));
    // The whole code has to match: the group 1501 is not found although 150110 begins with it.
    EXPECT_FALSE(TPreOdpadClass::OdpadExistujeVKatalogu(d.db(), QStringLiteral("1501")));
    EXPECT_FALSE(TPreOdpadClass::OdpadExistujeVKatalogu(d.db(), QStringLiteral("150111")));
}

// The printed names that the register's data sets and the documents share.
TEST(TridyTisk, PrintedWasteNamesAndLoadingPlaces) {
    // The refinement follows the name in parentheses after one blank. That blank is put in even
    // when the name is empty, as the last row shows.
    const struct {
        const char *nazev, *upresneni;
        bool sUpresnenim;
        const char* vysledek;
    } nazvy[] = {{"Oleje", "z motorů", true, "Oleje (z motorů)"},
                 {"Oleje", "z motorů", false, "Oleje"},
                 {"Oleje", "", true, "Oleje"},
                 {"Oleje", "  ", true, "Oleje"},  // a blank refinement adds nothing
                 {"", "jen upřesnění", true, " (jen upřesnění)"}};
    for (const auto& n : nazvy)
        EXPECT_EQ(TPreOdpadClass::NazevTisk(QString::fromUtf8(n.nazev), QString::fromUtf8(n.upresneni),
                                            n.sUpresnenim),
                  QString::fromUtf8(n.vysledek))
            << n.upresneni << " " << n.sUpresnenim;
    // The category gets parentheses of its own, so a refined name ends with two pairs. An empty
    // category leaves the name as it was.
    EXPECT_EQ(TPreOdpadClass::NazevTiskKtg(QStringLiteral("Oleje (z motorů)"), QStringLiteral("O/N")),
              QStringLiteral("Oleje (z motorů) (O/N)"));
    EXPECT_EQ(TPreOdpadClass::NazevTiskKtg(QStringLiteral("Oleje"), QString()), QStringLiteral("Oleje"));
    EXPECT_EQ(TNakladkaClass::NakladkaTisk(QStringLiteral("Evident a. s."), QStringLiteral("Brno"),
                                           QStringLiteral("00123456"), QStringLiteral("CZA00001")),
              QStringLiteral("Evident a. s., Brno, IČO 00123456, Identifikátor CZA00001"));
    // The labels and commas are a fixed pattern: empty parts leave their places empty instead of
    // closing the gap.
    EXPECT_EQ(TNakladkaClass::NakladkaTisk(QStringLiteral("Bez subjektu"), QString(), QString(), QString()),
              QStringLiteral("Bez subjektu, , IČO , Identifikátor "));
}

TEST_F(Tridy, LoadingPlaceOrderNumbers) {
    const qint64 pre = preprava();
    // With no loading place the maximum is 0 and not an error, which makes the first new number 1.
    EXPECT_EQ(TNakladkaClass::MaxPoradiNakladky(d.db(), pre), 0);
    EXPECT_EQ(TNakladkaClass::NovePoradoveCisloNakladky(d.db(), pre), 1);
    // The numbers are given out of order and with gaps. The next one is the maximum plus one, 9 +
    // 1 = 10; gaps are not filled.
    const qint64 a = nakladka(pre, 9, 1), b = nakladka(pre, 2, 1), c = nakladka(pre, 5, 1);
    EXPECT_EQ(TNakladkaClass::NovePoradoveCisloNakladky(d.db(), pre), 10);
    // Renumbering closes the gaps but keeps the order of the old numbers: 2 becomes 1, 5 becomes 2
    // and 9 becomes 3, whatever the order of insertion.
    TNakladkaClass::PrecislovaniPoradiNakladek(d.db(), pre);
    EXPECT_EQ(poradi(pre), QStringLiteral("%1:3 %2:1 %3:2").arg(a).arg(b).arg(c));

    // Up from the first and down from the last change nothing.
    EXPECT_FALSE(TNakladkaClass::ZmenaPoradiNakladky(d.db(), b, true));
    EXPECT_FALSE(TNakladkaClass::ZmenaPoradiNakladky(d.db(), a, false));
    EXPECT_EQ(poradi(pre), QStringLiteral("%1:3 %2:1 %3:2").arg(a).arg(b).arg(c));
    // Moving a up from 3 exchanges its number with c, which had 2. The place b, with number 1, is
    // not touched.
    EXPECT_TRUE(TNakladkaClass::ZmenaPoradiNakladky(d.db(), a, true));
    EXPECT_EQ(poradi(pre), QStringLiteral("%1:2 %2:1 %3:3").arg(a).arg(b).arg(c));
    // A key that matches no loading place gives false and raises nothing.
    EXPECT_FALSE(TNakladkaClass::ZmenaPoradiNakladky(d.db(), -4, true));

    // Numbers 1, 2 and 4: down from 2 takes the free 3 and is no swap.
    const qint64 pre2 = preprava();
    const qint64 x = nakladka(pre2, 1, 0), y = nakladka(pre2, 2, 0), z = nakladka(pre2, 4, 0);
    // The result is false although y did move from 2 to 3: true means that two places exchanged
    // their numbers. A caller must not read false as "nothing was written".
    EXPECT_FALSE(TNakladkaClass::ZmenaPoradiNakladky(d.db(), y, false));
    EXPECT_EQ(poradi(pre2), QStringLiteral("%1:1 %2:3 %3:4").arg(x).arg(y).arg(z));
}

TEST_F(Tridy, EmptyLoadingPlacesAndMovingWastes) {
    const qint64 pre = preprava();
    // One place with one waste, one empty, and one with two wastes. Each has a participant of its
    // own, so the participants can be counted to see which places were really removed.
    const qint64 plna = nakladka(pre, 1, 1), prazdna = nakladka(pre, 2, 0), dalsi = nakladka(pre, 3, 2);
    // A place that still has a waste is refused, and so is the key 0; both give false and delete
    // nothing.
    EXPECT_FALSE(TNakladkaClass::SmazatPrazdnouNakladku(d.db(), plna));
    EXPECT_FALSE(TNakladkaClass::SmazatPrazdnouNakladku(d.db(), 0));
    d.commit();
    const qint64 ucastniku = d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK"));
    // Deleting the place has to take its participant along, or the participant would stay behind
    // with nothing pointing to it. The count drops from 3 to 2.
    EXPECT_TRUE(TNakladkaClass::SmazatPrazdnouNakladku(d.db(), prazdna));
    d.commit();
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK")), ucastniku - 1);
    // The only empty place went with the call above, so there is nothing left to delete and the
    // result is 0.
    EXPECT_EQ(TNakladkaClass::SmazatNakladkyBezOdpadu(d.db(), pre), 0);

    // Moving wastes from a place to itself succeeds and must not lose them. The count of 3 further
    // down would show it if they had vanished.
    EXPECT_TRUE(TNakladkaClass::PresunOdpadu(d.db(), dalsi, dalsi));
    // Gathering on the first: the third is left empty and goes with its participant.
    TPrepravaClass::PresunOdpadu(d.db(), pre, plna);
    d.commit();
    // One waste was there already and two came from the third place: 1 + 2 = 3.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_ODPADY where ELO_NAKLADKA = %1").arg(plna)), 3);
    EXPECT_EQ(poradi(pre), QStringLiteral("%1:1").arg(plna));
    // Two of the three participants are gone by now, one with each deleted place.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK")), ucastniku - 2);
    EXPECT_TRUE(boxes.isEmpty());

    QList<TNakladka> seznam;
    TNakladka n;
    n.ID = 5;
    // The key 5 is in the list twice, side by side. Both must go, so a removal that steps past the
    // next element after a hit would fail here.
    seznam << n << n;
    n.ID = 6;
    seznam << n;
    TNakladkaClass::VyjmoutNakladkuZListu(&seznam, 5);
    ASSERT_EQ(seznam.size(), 1);
    EXPECT_EQ(seznam.first().ID, 6);
    // A null list is accepted and ignored.
    TNakladkaClass::VyjmoutNakladkuZListu(nullptr, 5);
}

TEST_F(Tridy, WasteOrderNumbers) {
    const qint64 pre = preprava();
    const qint64 n = nakladka(pre, 1, 0);
    EXPECT_EQ(TPreOdpadClass::NovePoradoveCisloOdpadu(d.db(), n), 1);
    // Numbers 4 and 7 leave gaps before and between them. The next number is 7 + 1 = 8, and
    // renumbering then turns them into 1 and 2 within this loading place.
    for (int p : {4, 7}) {
        TPreOdpad o;
        o.PORADOVE_CISLO = p;
        o.NAKLADKA = n;
        o.KOD_ODP = QStringLiteral("150110");
        o.Insert(d.db());
    }
    EXPECT_EQ(TPreOdpadClass::NovePoradoveCisloOdpadu(d.db(), n), 8);
    TPreOdpadClass::PrecislovaniPoradiOdpadu(d.db(), n);
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select list(ELO_PORADOVE_CISLO) from (select ELO_PORADOVE_CISLO from "
                                        "ELP_ODPADY order by ELO_ID)")),
              QStringLiteral("1,2"));
}

TEST_F(Tridy, KindsOfTransportAndSenderTypes) {
    EXPECT_EQ(TDopravaClass::DruhDopravy(2, TVurevTiskLang::lngDe), QStringLiteral("Bahntransport"));
    EXPECT_EQ(TDopravaClass::DruhDopravy(5, TVurevTiskLang::lngEn), QStringLiteral("combined transport"));
    EXPECT_EQ(TDopravaClass::DruhDopravy(1, TVurevTiskLang::lngCz), QStringLiteral("silniční"));
    // Only the codes 1 to 5 have a name. The values on either side of that range give an empty
    // text and no exception.
    EXPECT_TRUE(TDopravaClass::DruhDopravy(0, TVurevTiskLang::lngCz).isEmpty());
    EXPECT_TRUE(TDopravaClass::DruhDopravy(6, TVurevTiskLang::lngCz).isEmpty());
    // Towards the web service an unknown code is not refused but becomes road transport. For the
    // known codes the conversion there and back must return the same number, which the loop
    // checks.
    EXPECT_EQ(TDopravaClass::DruhDopravyWS(9), TDruhDopravyKod::Silnicni);
    for (quint16 k = 1; k <= 5; ++k) EXPECT_EQ(TDopravaClass::DruhFromWS(TDopravaClass::DruhDopravyWS(k)), k);

    QComboBox combo;
    // An item left from before must disappear: filling replaces the content, so the form may call
    // it again without doubling the list.
    combo.addItem(QStringLiteral("stará položka"));
    TPrepravaClass::NaplnKomboDruhyPrepravy(&combo);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1 - silniční"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("4 - letecká"));
    // The index counts from 0 and the code from 1, so the item at index 4 carries the code 5. Read
    // the code through TComboHelper and not from the index.
    EXPECT_EQ(TComboHelper::p_GetIDOnIndex(&combo, 4), 5);
    TPrepravaClass::NaplnKomboDruhyPrepravy(nullptr);

    // A null field is its own state, toNil, with an empty text and the index 0 in its record. It
    // is not mistaken for the first type.
    EXPECT_EQ(TTypOdesilateleClass::TypOdesilatele(QVariant()), TTypOdesilatele::toNil);
    EXPECT_EQ(TTypOdesilateleClass::TypOdesilatele(QVariant(3)), TTypOdesilatele::toMobZprac);
    EXPECT_TRUE(TTypOdesilateleClass::TypOdesilateleText(TTypOdesilatele::toNil).isEmpty());
    EXPECT_EQ(TTypOdesilateleClass::TypOdesilateleRec(TTypOdesilatele::toCinnostORP).Index, 4);
    EXPECT_EQ(TTypOdesilateleClass::TypOdesilateleRec(TTypOdesilatele::toNil).Index, 0);
    EXPECT_EQ(TTypOdesilateleClass::TypOdesilateleWS(2), TTypOdesilateleKod::MobilniSber);
    EXPECT_EQ(TTypOdesilateleClass::TypOdesilateleWS(QVariant(4)), TTypOdesilateleKod::Cinnost);
    // Unlike the kind of transport, there is no fallback here: 0, 5 and null all raise an
    // exception, so an unknown sender type cannot be sent as some other one.
    for (const QVariant& v : {QVariant(0), QVariant(5), QVariant()}) {
        try {
            TTypOdesilateleClass::TypOdesilateleWS(v);
            // Without this line a call that returned normally would pass unnoticed, because the
            // text is checked only in the handler.
            ADD_FAILURE() << "no exception for " << v.toString().toStdString();
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Neznámý typ odesílatele.");
        }
    }
}

TEST_F(Tridy, CarriersOrderAndSubjectAmongThem) {
    const qint64 pre = preprava();
    EXPECT_EQ(TDopravaClass::NovePoradoveCisloDopravy(d.db(), pre), 1);
    // Inserts the participant before the carrier that refers to it. The pair is returned as
    // carrier key, then participant key, the order in which SubjektFigurujeVDopravcich fills its
    // two outputs.
    auto dopravce = [&](int pPoradi, const QString& pIco, qint64 pIdSub) {
        TUcastnik u;
        u.ICO = pIco;
        u.NAZEV = QStringLiteral("Dopravce ") + pIco;
        u.OBEC = QStringLiteral("Brno");
        u.IDSUB = pIdSub;
        TDoprava dd;
        dd.PREPRAVA = pre;
        dd.PORADI_DOPRAVCE = pPoradi;
        dd.DRUH_DOPRAVY = 1;
        dd.UCASTNIK_PREPRAVY = u.Insert(d.db());
        dd.Insert(d.db());
        return std::make_pair(dd.ID, dd.UCASTNIK_PREPRAVY);
    };
    dopravce(1, QStringLiteral("11111111"), 0);
    const auto druhy = dopravce(2, QStringLiteral("22222222"), 0);
    // The one carrier linked to a subject, number 44. Its order number leaves a gap, so the next
    // number is 5 + 1 = 6 and not the count of carriers plus one.
    const auto paty = dopravce(5, QStringLiteral("33333333"), 44);
    EXPECT_EQ(TDopravaClass::NovePoradoveCisloDopravy(d.db(), pre), 6);

    DAdbtlm::TSubjekt s;
    qint64 idDopr = 0, idUc = 0;
    // A subject without data matches nobody, not even the carriers whose link is 0. The outputs do
    // not keep their old values: idDopr goes from 0 to -1.
    EXPECT_FALSE(TDopravaClass::SubjektFigurujeVDopravcich(d.db(), s, pre, idDopr, idUc));
    EXPECT_EQ(idDopr, -1);
    s.uIdSub = 44;
    EXPECT_TRUE(TDopravaClass::SubjektFigurujeVDopravcich(d.db(), s, pre, idDopr, idUc));
    EXPECT_EQ(std::make_pair(idDopr, idUc), paty);
    // Not linked: found by the key data of the participant.
    TUcastnik u;
    // Takes the data of the second carrier's participant as stored, so that the subject agrees
    // with it in everything but the link.
    ASSERT_TRUE(u.Load(d.db(), druhy.second));
    s.uIdSub = 45;
    u.WriteToTSubjekt(s);
    // Set again after WriteToTSubjekt, so that the look-up starts from 45 whatever that call left
    // in the field. No carrier is linked to 45, and the match can come only from the data.
    s.uIdSub = 45;
    EXPECT_TRUE(TDopravaClass::SubjektFigurujeVDopravcich(d.db(), s, pre, idDopr, idUc));
    EXPECT_EQ(std::make_pair(idDopr, idUc), druhy);
}

TEST_F(Tridy, AttachedDocuments) {
    const qint64 pre = preprava();
    TPripojenyDokladList l;
    // The texts include a trailing blank and an empty one, because showing and comparing treat
    // these differently.
    for (const char* t : {"B", "A ", "", "C"}) {
        TPripojenyDoklad dk;
        dk.TEXT = QString::fromLatin1(t);
        l << dk;
    }
    // For display the texts are joined as they are, in list order: the blank after A stays and the
    // empty document leaves its place between two commas.
    EXPECT_EQ(TPripojeneDokladyClass::DokladyOddeleneCarkou(&l), QStringLiteral("B, A , , C"));
    // The same documents in another order, without the empty one and with the blank on the other
    // side of A. For comparison each text is trimmed, empty ones are dropped and the rest is
    // sorted, so both lists give "A, B, C" and do not count as a change.
    TPripojenyDokladList jinak{l[3], l[1], l[0]};
    jinak[1].TEXT = QStringLiteral(" A");
    EXPECT_EQ(TPripojeneDokladyClass::AsStringProPorovnani(&l), QStringLiteral("A, B, C"));
    EXPECT_EQ(TPripojeneDokladyClass::AsStringProPorovnani(&l), TPripojeneDokladyClass::AsStringProPorovnani(&jinak));
    EXPECT_TRUE(TPripojeneDokladyClass::AsStringProPorovnani(nullptr).isEmpty());

    TPripojeneDokladyClass::SaveAsReplace(d.db(), pre, &l);
    TPripojeneDokladyClass::SaveAsReplace(d.db(), 0, nullptr);  // not even the delete
    // Load returns a null pointer when the transport has no documents, so it has to be tested
    // before use. The order and the blanks survive the storing.
    auto nactene = TPripojeneDokladyClass::Load(d.db(), pre);
    ASSERT_TRUE(nactene);
    EXPECT_EQ(TPripojeneDokladyClass::DokladyOddeleneCarkou(nactene.get()), QStringLiteral("B, A , , C"));
    // With a valid key a null list means "no documents": the old rows are deleted and nothing is
    // written in their place.
    TPripojeneDokladyClass::SaveAsReplace(d.db(), pre, nullptr);
    EXPECT_FALSE(TPripojeneDokladyClass::Load(d.db(), pre));
}

TEST_F(Tridy, HeaderUpdatesReportTheirErrors) {
    const qint64 pre = preprava();
    d.commit();
    // Besides the number, the update marks the row with the kind of change, "editace", and with
    // the program of the session, here VARG.
    EXPECT_TRUE(TPrepravaClass::UpdateIntCislo(d.db(), pre, QStringLiteral("A-7")));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_INTERNI_CISLO || '/' || ELP_INFO_ZMEN || '/' || ELP_PROG_ZMEN "
                                        "from ELP_PREPRAVA")),
              QStringLiteral("A-7/editace/VARG"));
    // An empty number is stored as NULL and not as an empty text; coalesce makes that visible in
    // the result.
    EXPECT_TRUE(TPrepravaClass::UpdateIntCislo(d.db(), pre, QString()));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELP_INTERNI_CISLO, 'NULL') from ELP_PREPRAVA")),
              QStringLiteral("NULL"));
    // The error does not leave the method. It is shown in a box, with the general text and the
    // cause joined directly, and the caller learns of it only from the false.
    EXPECT_FALSE(TPrepravaClass::UpdateIntCislo(d.db(), 0, QStringLiteral("X")));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Chyba při změně interního čísla!Neznámé ID záznamu.")});

    const QDateTime kdy(QDate(2024, 5, 6), QTime(10, 30));
    // The last argument names the column that takes the time, so one method serves several date
    // columns. The identifier and the state are written in the same call.
    EXPECT_TRUE(TPrepravaClass::UpdateStav(d.db(), pre, QStringLiteral("ICOL-1"), 2, kdy,
                                           QStringLiteral("ELP_DATCAS_OHLASENI")));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_ICOL || '/' || ELP_STAV from ELP_PREPRAVA")),
              QStringLiteral("ICOL-1/2"));
    TPreprava p;
    ASSERT_TRUE(p.Load(d.db(), pre));
    // The local time's wall time, read back as a Prague time.
    EXPECT_EQ(p.DATCAS_OHLASENI, QDateTime(kdy.date(), kdy.time(), db::storedTimeZone()));
    // An invalid date clears the column, and the record then reads the field back as invalid.
    EXPECT_TRUE(TPrepravaClass::UpdateDatum(d.db(), pre, QDateTime(), QStringLiteral("ELP_DATCAS_OHLASENI")));
    ASSERT_TRUE(p.Load(d.db(), pre));
    EXPECT_FALSE(p.DATCAS_OHLASENI.isValid());
    // A column name that is no identifier never reaches the statement.
    boxes.clear();
    // A column name cannot be bound as a parameter and has to become part of the SQL text, so it
    // must be checked first. This one would also set the state; the 2 from before shows that
    // nothing ran.
    EXPECT_FALSE(TPrepravaClass::UpdateDatum(d.db(), pre, kdy, QStringLiteral("ELP_STAV = 1, ELP_ICOL")));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Chyba při změně datumu přepravy!")));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_STAV from ELP_PREPRAVA")), QStringLiteral("2"));

    TPrepravaClass::NastavKSynchronizaci(d.db(), pre, true);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_K_SYNCHRONIZACI from ELP_PREPRAVA")), QStringLiteral("1"));
    qint64 id = 0;
    EXPECT_FALSE(TPrepravaClass::SablonaExistuje(d.db(), 3, QStringLiteral("Vzor"), id));
    // When no template is found the key is set to -1, so the 0 from before the call does not
    // remain.
    EXPECT_EQ(id, -1);
    // A template is found by the pair of ELP_EVIDENT and name. The update gives the one existing
    // transport both values, so its key is the answer.
    d.t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_EVIDENT = 3, ELP_SABLONA_NAZEV = 'Vzor';"));
    EXPECT_TRUE(TPrepravaClass::SablonaExistuje(d.db(), 3, QStringLiteral("Vzor"), id));
    EXPECT_EQ(id, pre);
}

TEST_F(Tridy, SepnoDataOfTwoVersions) {
    const qint64 pre = preprava();
    const qint64 n = nakladka(pre, 1, 1);
    for (int i : {1, 2}) {
        TUcastnik u;
        // Gives 11111111 and 22222222, two carriers that differ in more than their order number,
        // so exchanging them is a visible change.
        u.ICO = QString::number(i).repeated(8);
        TDoprava dd;
        dd.PREPRAVA = pre;
        dd.PORADI_DOPRAVCE = i;
        dd.DRUH_DOPRAVY = 1;
        dd.UCASTNIK_PREPRAVY = u.Insert(d.db());
        dd.Insert(d.db());
    }
    (void)n;
    TPrepravaStruct a;
    ASSERT_TRUE(a.LoadFromDB(d.db(), pre));
    // The lists are held by pointers that may be null, so this must stop the test before the next
    // line reads through them.
    ASSERT_TRUE(a.Nakladky && a.Dopravy);
    // Sets the base for the first case below, which differs from it by only 0.00001 and still has
    // to count as a change.
    a.Nakladky->first().Odpady->first().MNOZSTVI = 1.5;
    EXPECT_FALSE(TDAVudad::ZmenaSepnoUdaju(a, a));

    // Shows which data count as SEPNO data. A telephone number counts for a carrier but not for a
    // loading place, and the order counts for carriers but not for the number of a loading place.
    // The note is left out, while the time, an added document or a missing list of loading places
    // is a difference.
    struct Pripad {
        const char* co;
        std::function<void(TPrepravaStruct&)> zmena;
        bool rozdil;
    } pripady[] = {
        {"množství", [](TPrepravaStruct& s) { s.Nakladky->first().Odpady->first().MNOZSTVI = 1.50001; }, true},
        {"telefon nakládky", [](TPrepravaStruct& s) { s.Nakladky->first().Ucastnik.TEL = QStringLiteral("777"); },
         false},
        {"pořadí nakládky", [](TPrepravaStruct& s) { s.Nakladky->first().NAKLADKA.PORADOVE_CISLO = 9; }, false},
        {"dopravci prohozeni", [](TPrepravaStruct& s) { s.Dopravy->swapItemsAt(0, 1); }, true},
        {"telefon dopravce", [](TPrepravaStruct& s) { s.Dopravy->first().Ucastnik.TEL = QStringLiteral("1"); }, true},
        {"poznámka", [](TPrepravaStruct& s) { s.PREPRAVA.POZNAMKA = QStringLiteral("x"); }, false},
        {"čas", [](TPrepravaStruct& s) { s.PREPRAVA.CAS_PREDANI = QTime(8, 0); }, true},
        {"doklad navíc", [](TPrepravaStruct& s) { s.Doklady = std::make_shared<TPripojenyDokladList>(1); }, true},
        {"odesílatel velkými", [](TPrepravaStruct& s) { s.ODESILATEL.NAZEV = QStringLiteral(" "); }, true},
        {"bez nakládek", [](TPrepravaStruct& s) { s.Nakladky.reset(); }, true},
    };
    for (const Pripad& p : pripady) {
        // Copies the structure but not its lists: both objects then point to the same ones.
        // Without the new lists below, a change to b would alter a as well and the comparison
        // would find no difference.
        TPrepravaStruct b = a;
        // Deep copies of the lists the change touches.
        b.Nakladky = std::make_shared<TUcastnikOdpadyList>(*a.Nakladky);
        // The wastes hang on a second level of pointers, so copying the outer list is not enough
        // for the case that changes an amount.
        for (auto& nk : *b.Nakladky) nk.Odpady = std::make_shared<TPreOdpadList>(*nk.Odpady);
        b.Dopravy = std::make_shared<TDopravaUcastnikList>(*a.Dopravy);
        p.zmena(b);
        EXPECT_EQ(TDAVudad::ZmenaSepnoUdaju(a, b), p.rozdil) << p.co;
    }
}

// A database of an older layout: a loading place, a waste or a carrier without a column the
// record reads is no half-read row in the list, but the error of the list.
TEST(TridyStaraDatabaze, RowsThatDoNotLoadRaiseTheListsText) {
    // The tables have the keys, the order numbers and the links, but lack other columns that the
    // records read. The rows are found for transport 7 and loading place 1, and it is reading them
    // that fails.
    db::testing::TestDatabase t(QStringLiteral(
        "CREATE TABLE ELP_NAKLADKA (ELN_ID BIGINT NOT NULL PRIMARY KEY, ELN_PORADOVE_CISLO INTEGER,"
        " ELN_ID_PREPRAVA BIGINT);"
        "CREATE TABLE ELP_ODPADY (ELO_ID BIGINT NOT NULL PRIMARY KEY, ELO_NAKLADKA BIGINT, ELO_KOD_ODP VARCHAR(8));"
        "CREATE TABLE ELP_DOPRAVA (ELD_ID BIGINT NOT NULL PRIMARY KEY, ELD_PORADI_DOPRAVCE INTEGER,"
        " ELD_PREPRAVA BIGINT);"
        "INSERT INTO ELP_NAKLADKA VALUES (1, 1, 7);"
        "INSERT INTO ELP_ODPADY VALUES (1, 1, '150110');"
        "INSERT INTO ELP_DOPRAVA VALUES (1, 1, 7);"));
    // Runs the call and returns the text of its error, or an empty string when there was none.
    // Only DAerror::Exception is caught, so an error of another type fails the test instead of
    // passing for a missing text.
    const auto chyba = [](const std::function<void()>& pVolani) {
        try {
            pVolani();
        } catch (const DAerror::Exception& e) {
            return e.message();
        }
        return QString();
    };
    // Each of the three lists reports its own text, which tells the user which part of the data is
    // incomplete. The comparison is letter for letter.
    EXPECT_EQ(chyba([&] { TNakladkaClass::NakladkyPrepravy(&t.db(), 7, true); }),
              QStringLiteral("Zdroj dat nakládek přepravy neobsauje všechny potřebné údaje."));
    EXPECT_EQ(chyba([&] { TNakladkaClass::OdpadyNakladky(&t.db(), 1, false); }),
              QStringLiteral("Zdroj dat odpadů nakládky neobsahuje všechny potřebné údaje."));
    EXPECT_EQ(chyba([&] { TDopravaClass::DopravyPrepravy(&t.db(), 7); }),
              QStringLiteral("Zdroj dat dopravy neobsauje všechny potřebné údaje."));
    // No row: no list and no error.
    EXPECT_EQ(chyba([&] { EXPECT_FALSE(TNakladkaClass::NakladkyPrepravy(&t.db(), 8, true)); }), QString());
    // Transport 8 has no carriers, so no record is read and the missing columns do not matter. The
    // null list is checked inside the lambda, the missing error outside it.
    EXPECT_EQ(chyba([&] { EXPECT_FALSE(TDopravaClass::DopravyPrepravy(&t.db(), 8)); }), QString());
}
