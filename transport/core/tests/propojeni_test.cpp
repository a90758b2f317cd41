// Links of transport participants to subjects and the update of participants from
// their subject.
#include <gtest/gtest.h>

#include "RIdiro.h"
#include "TransportDb.h"
#include "uDAVudadPorovnaniSubjektu.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

using P = TDAVudadPorovnaniSubjektu;

// Subjects: 1 the evident (IČO 100, IČZ CZA00001), 2 a partner (IČO 200, IČZ CZA00002),
// 3 another firm with the partner's data but another IČO, 4 a firm of IČO 100 elsewhere.
const char* kSubjekty = R"SQL(
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (1, 1, 'F', 100, 'CZA00001', '500001', 'Evident', 'U1', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (2, 2, 'F', 200, 'CZA00002', '500001', 'Partner', 'U2', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (3, 3, 'F', 300, 'CZA00002', '500001', 'Partner', 'U2', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (4, 4, 'F', 200, 'CZA00002', '500001', 'Partner nový název', 'Nová 5', 'Alfa', '11000');
INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('500001', '1100');
)SQL";

// Each test starts from one committed transport and never waits for a user. Message texts are
// gathered in boxes and answered with odpoved, and the subject picker returns lovOdpoved and
// leaves its filter in lovFiltr. A test therefore sets the two answers before the call that needs
// them.
class Propojeni : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), d.db());
        // odpoved is read when the message comes up, so a test may switch from No to Yes between
        // two calls without a new hook.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpoved;
        };
        TGeh::OnLovSubjekt = [this](qint64& pIdSub, const QString& pFiltr, bool, bool, bool, const QVariantMap&) {
            lovFiltr = pFiltr;
            pIdSub = lovOdpoved;
        };
        d.t.exec(QString::fromUtf8(kSubjekty));
        // A transport of evident 1: sender 1, recipient 2, one loading place of the sender.
        odes = ucastnik(1, "00000100", "CZA00001", "Evident");
        // Insert returns the new participant key, and the header stores that key, not the
        // subject's number. The participants must therefore be written before the transport.
        prij = ucastnik(2, "00000200", "CZA00002", "Partner");
        TPreprava p;
        p.EVIDENT = 1;
        p.ODESILATEL = odes;
        p.PRIJEMCE = prij;
        p.DATUM_PREDANI = QDate(2024, 3, 1);
        p.TYP_ODESILATELE = 1;
        // The services refuse to update participants of a confirmed transport, so the starting
        // state must be another one.
        p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno);
        pre = p.Insert(d.db());
        TNakladka n;
        n.ID_PREPRAVA = pre;
        n.PORADOVE_CISLO = 1;
        // The loading place gets its own participant row although it stands for the same subject
        // as the sender, so nakl and odes are different keys.
        n.ID_UCASTNIK = nakl = ucastnik(1, "00000100", "CZA00001", "Evident");
        n.Insert(d.db());
        d.commit();
    }
    // The hooks installed in SetUp capture this, so the message hook is taken out before the
    // fixture is destroyed. Left in place, a later message would write into a dead object.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // Inserts a participant whose address matches the subject of the same number in kSubjekty:
    // pIdSub 2 gives the street U2, as subject 2 has. A difference between the two thus arises
    // only where a test chooses another subject. Returns the new ELU_ID.
    qint64 ucastnik(qint64 pIdSub, const char* pIco, const char* pIcz, const char* pNazev) {
        TUcastnik u;
        u.IDSUB = pIdSub;
        u.ICO = QString::fromLatin1(pIco);
        u.ICZ = QString::fromLatin1(pIcz);
        u.NAZEV = QString::fromUtf8(pNazev);
        u.ULICE = QStringLiteral("U") + QString::number(pIdSub);
        u.OBEC = QStringLiteral("Alfa");
        u.PSC = QStringLiteral("11000");
        u.ZUJ = QStringLiteral("500001");
        return u.Insert(d.db());
    }
    // Reads the subject link as text, with a NULL link shown as -1. The commit comes first so that
    // the query sees what the service has written.
    QString idSub(qint64 pIdUcastnik) {
        d.commit();
        return d.t.scalar(QStringLiteral("select coalesce(ELU_IDSUB, -1) from ELP_UCASTNIK where ELU_ID = %1")
                              .arg(pIdUcastnik));
    }
    TransportDb d;
    QStringList boxes;
    // No is the default, so a question that a test did not expect is not confirmed by accident.
    int odpoved = RIdiro::IDNO;
    QString lovFiltr;
    qint64 lovOdpoved = 0;
    qint64 pre = 0, odes = 0, prij = 0, nakl = 0;
};

}  // namespace

// The participants' keys arrive as one text, which is taken whole or not at all: blanks around a
// number pass, while an empty item, another separator or a sign refuses the entire list.
TEST_F(Propojeni, AListOfAnythingButNumbersIsRefused) {
    QList<qint64> ids;
    EXPECT_TRUE(P::p_SeznamUcastniku(QStringLiteral(" 12, 7"), ids));
    EXPECT_EQ(ids, (QList<qint64>{12, 7}));
    for (const char* s : {"1,2) or (1=1", "", "1,,2", "1;2", "-1"}) {
        // Clearing in each round ties exactly one message to each refused text. In the first round
        // ids still holds 12 and 7 from the accepted list, so the check below shows that a refusal
        // empties it.
        boxes.clear();
        EXPECT_FALSE(P::p_SeznamUcastniku(QString::fromLatin1(s), ids)) << s;
        EXPECT_TRUE(ids.isEmpty());
        EXPECT_EQ(boxes.size(), 1) << s;
    }
    // With Yes prepared, a question would be confirmed and the link changed. Two messages for two
    // calls and the link still at 2 show that neither got that far.
    odpoved = RIdiro::IDYES;
    boxes.clear();
    EXPECT_FALSE(P::p_PropojeniNaSubjektZrusit(QStringLiteral("%1) or (1=1").arg(prij), d.db()));
    EXPECT_FALSE(P::p_AktualizujUcastnikaPodleSubjektu(QStringLiteral("%1) or (1=1").arg(prij), 4, d.db()));
    EXPECT_EQ(boxes.size(), 2);  // only the refusals, no question
    EXPECT_EQ(idSub(prij), QStringLiteral("2"));
}

// The sender is linked to subject 1, which is also the transport's EVIDENT, so its link may not be
// changed. The empty lovFiltr shows that the refusal comes before the subject picker opens.
TEST_F(Propojeni, TheEvidentsOwnPartyAndGeneratedRecordsKeepTheirLink) {
    qint64 id = 1;
    EXPECT_FALSE(P::p_PropojeniNaSubjektJiny(QString::number(odes), id, true));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Zvolený účastník nesmí být evidentem!")});
    EXPECT_TRUE(lovFiltr.isEmpty());

    // The record names both the recipient's subject 2 and this transport. Since odpoved is No, a
    // declined question would return false as well; only the message text proves that the record
    // was the reason.
    d.t.exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUBP, VUDAD_ID) VALUES (1, 2, %1);").arg(pre));
    boxes.clear();
    EXPECT_FALSE(P::p_PropojeniNaSubjektZrusit(QString::number(prij), d.db()));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Propojený subjekt figuruje v evidenci odpadů propojených s daným VUREV.!")});
    // The first record is deleted so that the second refusal can come only from the stock
    // movement.
    d.t.exec(QStringLiteral("DELETE FROM ODPEVI; INSERT INTO ZMENA (ID_ZMENA, ID_SUBM, VUDAD_ID_NAKLADKA) "
                            "VALUES (1, 2, %1);")
                 .arg(pre));
    boxes.clear();
    EXPECT_FALSE(P::p_PropojeniNaSubjektZrusit(QString::number(prij), d.db()));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Propojený subjekt figuruje na skladových pohybech propojených s daným VUREV.!")});
    EXPECT_EQ(idSub(prij), QStringLiteral("2"));
}

// The id is passed by reference, with the current subject going in and the resulting one coming
// out. The result is true even where the link stays as it was, so callers have to look at id to
// learn what happened.
TEST_F(Propojeni, LinkingToAnotherSubject) {
    // The recipient to the sender's subject: the recipient is named first.
    qint64 id = 2;
    lovOdpoved = 1;
    EXPECT_TRUE(P::p_PropojeniNaSubjektJiny(QString::number(prij), id, true));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(lovFiltr, QStringLiteral("(TYPSUB in ('F','M'))"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Vybraný subjekt nelze s příjemcem propojit, protože je již propojen s odesílatelem.")});
    // The same subject again writes nothing and asks nothing.
    boxes.clear();
    lovOdpoved = 2;
    EXPECT_TRUE(P::p_PropojeniNaSubjektJiny(QString::number(prij), id, true));
    EXPECT_TRUE(boxes.isEmpty());
    // Key data differ: asked; No keeps the link.
    lovOdpoved = 3;
    // Subject 3 differs from the participant in IČO alone, 300 against 200, with the same IČZ and
    // ZÚJ. One differing key item is enough for the question.
    EXPECT_TRUE(P::p_PropojeniNaSubjektJiny(QString::number(prij), id, true));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("(IČO, Identifikátor nebo ZÚJ)")));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(idSub(prij), QStringLiteral("2"));
    odpoved = RIdiro::IDYES;
    EXPECT_TRUE(P::p_PropojeniNaSubjektJiny(QString::number(prij), id, true));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(idSub(prij), QStringLiteral("3"));
    // Secondary differences only: linked silently; without writing when asked so.
    boxes.clear();
    lovOdpoved = 4;
    // The participant keeps its own IČO 200 after being linked to subject 3, and subject 4 has the
    // same IČO, IČZ and ZÚJ, so only name and street differ. With false as the last argument id
    // becomes 4 while the row still says 3.
    EXPECT_TRUE(P::p_PropojeniNaSubjektJiny(QString::number(prij), id, false));
    EXPECT_EQ(id, 4);
    EXPECT_EQ(idSub(prij), QStringLiteral("3"));
    EXPECT_TRUE(boxes.isEmpty());

    // Removing the link.
    odpoved = RIdiro::IDNO;
    EXPECT_FALSE(P::p_PropojeniNaSubjektZrusit(QString::number(prij), d.db()));
    odpoved = RIdiro::IDYES;
    EXPECT_TRUE(P::p_PropojeniNaSubjektZrusit(QString::number(prij), d.db()));
    EXPECT_EQ(idSub(prij), QStringLiteral("-1"));
}

// An update copies the subject's data into all listed participants or into none of them, and runs
// its checks before the result is kept.
TEST_F(Propojeni, UpdatingParticipantsFromTheirSubject) {
    const qint64 druhy = ucastnik(2, "00000200", "CZA00002", "Partner");
    d.commit();
    odpoved = RIdiro::IDYES;
    // A failure after the first write leaves every participant as it was.
    d.t.exec(QStringLiteral("CREATE EXCEPTION E_ZKOUSKA 'zkušební chyba';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER T_ZKOUSKA FOR ELP_UCASTNIK BEFORE UPDATE AS BEGIN\n"
                            "  IF (NEW.ELU_ID = %1) THEN EXCEPTION E_ZKOUSKA;\n"
                            "END^\n"
                            "SET TERM ; ^\n")
                 .arg(druhy));
    // The trigger fails for druhy only, which stands second in the list. The two messages are the
    // question, answered Yes, and then the error.
    EXPECT_FALSE(P::p_AktualizujUcastnikaPodleSubjektu(QStringLiteral("%1,%2").arg(prij).arg(druhy), 4, d.db()));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Při aktualizaci účastníka došlo k chybě!\r\n\r\n")));
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("zkušební chyba")));
    // Committing before the read would bring a write left pending to light, so two unchanged names
    // prove the rollback. Both names are equal, so the order in which list() joins them does not
    // matter.
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select list(ELU_NAZEV) from ELP_UCASTNIK where ELU_ID in (%1, %2)")
                             .arg(prij)
                             .arg(druhy)),
              QStringLiteral("Partner,Partner"));
    // Without this the successful run below would fail on the same participant.
    d.t.exec(QStringLiteral("DROP TRIGGER T_ZKOUSKA;"));

    boxes.clear();
    EXPECT_TRUE(P::p_AktualizujUcastnikaPodleSubjektu(QStringLiteral("%1,%2").arg(prij).arg(druhy), 4, d.db()));
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select list(ELU_NAZEV || '/' || ELU_ULICE || '/' || ELU_IDSUB) from "
                                        "ELP_UCASTNIK where ELU_ID in (%1, %2)")
                             .arg(prij)
                             .arg(druhy)),
              QStringLiteral("Partner nový název/Nová 5/4,Partner nový název/Nová 5/4"));
    // The checks of the parties refuse a recipient without IČZ and roll back.
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICZ = NULL, NAZEV1 = 'Bez IČZ' WHERE ID_SUB = 4;"));
    boxes.clear();
    // The transport is dated 1 March 2024, so the rule valid from 2023 applies to it. The question
    // comes first, hence the look at the last message, and the old name in the row shows that 'Bez
    // IČZ' was not kept.
    EXPECT_FALSE(P::p_AktualizujUcastnikaPodleSubjektu(QString::number(prij), 4, d.db()));
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Od 1.1.2023 musí být příjemcem subjekt s IČZ")));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELU_NAZEV from ELP_UCASTNIK where ELU_ID = %1").arg(prij)),
              QStringLiteral("Partner nový název"));
    // A confirmed transport is refused before any question.
    d.t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1;")
                 .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szPotvrzeno)));
    boxes.clear();
    // Yes is still prepared, so a list holding only the refusal shows that the state is checked
    // before the user is asked.
    EXPECT_FALSE(P::p_AktualizujUcastnikaPodleSubjektu(QString::number(prij), 2, d.db()));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Přeprava nesmí být ve stavu potvrzeno!")});
    EXPECT_FALSE(P::p_AktualizujUcastnikaPodleSubjektu(QString::number(prij), 99, d.db()));
}
