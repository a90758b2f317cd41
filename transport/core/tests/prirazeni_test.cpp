// Linking a transport participant to a subject: candidates by weighted match, the
// silent link of a single exact candidate, the dialog otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "fDAVudadPrirazeniUcastniku.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

using F = TfrmDAVudadPrirazeniUcastniku;

// Fixture for linking participants to subjects. SetUp starts the program on a transport database
// and replaces the message box with a recorder, so a test can check which questions were asked.
// The helpers insert rows that match or miss each other in chosen fields.
class Prirazeni : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            // The answer is No unless a test changes it, so a question nobody expected refuses the
            // link and also shows up in boxes.
            return odpoved;
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to be gone before the fixture is destroyed.
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // ZÚJ, name, town and postcode are fixed to the values ucastnik() uses. A subject with the
    // same IČO and IČZ is therefore an exact match exactly when its street is "Dlouhá 1". An empty
    // pIcz is stored as NULL, which is why the quotes belong to the argument and not to the
    // statement.
    void subjekt(qint64 pId, const char* pTyp, int pIco, const char* pIcz, const char* pKodPro, const char* pUlice) {
        d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, ICZ, KOD_PRO, NUTS5, NAZEV1, ULICE, OBEC, "
                                "PSC) VALUES (%1, '%2', %3, %4, '%5', '500001', 'Firma', '%6', 'Alfa', '11000');")
                     .arg(pId)
                     .arg(QString::fromLatin1(pTyp))
                     .arg(pIco)
                     .arg(*pIcz ? QStringLiteral("'%1'").arg(QString::fromLatin1(pIcz)) : QStringLiteral("NULL"))
                     .arg(QString::fromLatin1(pKodPro), QString::fromUtf8(pUlice)));
    }
    // Inserts a participant and commits it. With pIdSub left at 0 it counts as not linked, and
    // idSub() reads it back as -1.
    qint64 ucastnik(const char* pIco, const char* pIcz, qint64 pIdSub = 0) {
        TUcastnik u;
        u.ICO = QString::fromLatin1(pIco);
        u.ICZ = QString::fromLatin1(pIcz);
        u.NAZEV = QStringLiteral("Firma");
        u.ULICE = QStringLiteral("Dlouhá 1");
        u.OBEC = QStringLiteral("Alfa");
        u.PSC = QStringLiteral("11000");
        u.ZUJ = QStringLiteral("500001");
        u.IDSUB = pIdSub;
        const qint64 id = u.Insert(d.db());
        d.commit();
        return id;
    }
    // Commits first, so the read does not depend on a transaction left open by the linking. A NULL
    // link comes back as -1, the same number p_Prirazeni returns when nothing was linked.
    QString idSub(qint64 pId) {
        d.commit();
        return d.t.scalar(QStringLiteral("select coalesce(ELU_IDSUB, -1) from ELP_UCASTNIK where ELU_ID = %1").arg(pId));
    }
    TransportDb d;
    QStringList boxes;
    int odpoved = RIdiro::IDNO;
};

}  // namespace

// The order of the fields is IČO, IČZ, ZÚJ, town, street, postcode, name. A full match gives 127;
// a different name costs 1 (126) and a different IČO a further 64 (62). Leading zeros of the IČO
// do not matter: "100" equals "00000100".
TEST_F(Prirazeni, WeightsOfTheMatch) {
    const QStringList u{QStringLiteral("100"),   QStringLiteral("CZA00001"), QStringLiteral("500001"),
                        QStringLiteral("Alfa"),  QStringLiteral("Dlouhá 1"), QStringLiteral("11000"),
                        QStringLiteral("Firma")};
    QStringList k = u;
    k[0] = QStringLiteral("00000100");
    EXPECT_EQ(F::Vaha(u, k, false), 127);
    k[6] = QStringLiteral("Jiná");
    EXPECT_EQ(F::Vaha(u, k, false), 126);
    k[0] = QStringLiteral("00000101");
    EXPECT_EQ(F::Vaha(u, k, false), 62);
    // A carrier by its IČO alone.
    EXPECT_EQ(F::Vaha(u, k, true), 63);
    k[0] = QStringLiteral("100");
    k[3] = QStringLiteral("Beta");
    EXPECT_EQ(F::Vaha(u, k, true), 127);
}

TEST_F(Prirazeni, LinkedAlreadyOrSilentlyToTheOnlyExactCandidate) {
    EXPECT_EQ(F::p_Prirazeni(0, TUcastnikPrepravy::upPrijemce, d.db()), -1);
    // The existing link is returned as it stands, without a search for candidates.
    const qint64 propojeny = ucastnik("100", "CZA00001", 7);
    EXPECT_EQ(F::p_Prirazeni(propojeny, TUcastnikPrepravy::upPrijemce, d.db()), 7);

    subjekt(1, "F", 100, "CZA00001", "P1", "Dlouhá 1");
    subjekt(2, "F", 100, "CZA00001", "P2", "Jiná 2");  // a candidate, not exact
    const qint64 u = ucastnik("100", "CZA00001");
    EXPECT_EQ(F::p_Prirazeni(u, TUcastnikPrepravy::upPrijemce, d.db()), 1);
    EXPECT_EQ(idSub(u), QStringLiteral("1"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Prirazeni, TwoExactCandidatesOpenTheDialog) {
    subjekt(1, "F", 100, "CZA00001", "P1", "Dlouhá 1");
    subjekt(2, "F", 100, "CZA00001", "P2", "Dlouhá 1");
    const qint64 u = ucastnik("00100", "CZA00001");
    // The timer is queued before the call because p_Prirazeni blocks in the modal dialog; the
    // lambda then runs inside the dialog's event loop. It has to close the dialog itself, or the
    // call would not return.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<F*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        db::DataSet* k = f->Kandidati();
        EXPECT_EQ(k->recordCount(), 2);
        for (k->first(); !k->eof(); k->next()) EXPECT_EQ(k->asInt64(QStringLiteral("VAHA")), 127);
        f->reject();
    });
    EXPECT_EQ(F::p_Prirazeni(u, TUcastnikPrepravy::upPrijemce, d.db()), -1);
    EXPECT_EQ(idSub(u), QStringLiteral("-1"));
}

TEST_F(Prirazeni, CarriersCitizensAndTheOtherParty) {
    subjekt(1, "F", 300, "", "0", "Úplně jinde 9");
    subjekt(2, "F", 300, "", "P2", "Dlouhá 1");
    const qint64 dopravce = ucastnik("300", "");
    // Both subjects agree in the IČO, and subject 2 even has the participant's street, yet subject
    // 1 with KOD_PRO '0' is linked without a dialog.
    EXPECT_EQ(F::p_Prirazeni(dopravce, TUcastnikPrepravy::upDopravce, d.db()), 1);

    // A citizen: the subjects of type B of its unit, never linked automatically; the
    // chosen one without the key-data question when the ZÚJ agrees.
    subjekt(3, "B", 0, "", "B", "Obecní 1");
    // The IČO 90000000 agrees with no subject here; subject 3 has 0 and is still the one candidate
    // offered.
    const qint64 obcan = ucastnik("90000000", "");
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<F*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Kandidati()->recordCount(), 1);
        f->btnOk->click();
    });
    EXPECT_EQ(F::p_Prirazeni(obcan, TUcastnikPrepravy::upNakladka, d.db()), 3);
    EXPECT_EQ(idSub(obcan), QStringLiteral("3"));
    EXPECT_TRUE(boxes.isEmpty());

    // The recipient may not take the subject its sender is linked to; the dialog stays.
    subjekt(4, "F", 100, "CZA00001", "P4", "Dlouhá 1");
    const qint64 odes = ucastnik("100", "CZA00001", 4);
    const qint64 prij = ucastnik("100", "CZA00001");
    TPreprava p;
    p.ODESILATEL = odes;
    p.PRIJEMCE = prij;
    p.Insert(d.db());
    d.commit();
    // Subject 4 is the single exact candidate and would be linked silently, but it belongs to the
    // sender. The refusal is therefore already in boxes when the dialog opens, and confirming the
    // same row is refused again.
    QTimer::singleShot(0, [this] {
        auto* f = qobject_cast<F*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(boxes, QStringList{QStringLiteral(
                             "Vybraný subjekt nelze s příjemcem propojit, protože je již propojen s odesílatelem.")});
        f->btnOk->click();
        EXPECT_TRUE(f->isVisible());
        f->reject();
    });
    EXPECT_EQ(F::p_Prirazeni(prij, TUcastnikPrepravy::upPrijemce, d.db()), -1);
    EXPECT_EQ(idSub(prij), QStringLiteral("-1"));
}
