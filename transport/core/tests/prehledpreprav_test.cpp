// The transports by participant overview ("Přehled přeprav dle účastníka"): the list
// of the other transports whose participants are linked to a subject, their two
// comparison states, the filter and the detail comparison.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "ABitBtn.h"
#include "AEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "fDAVudadPorovnaniSubjektuMulti.h"
#include "uDAVudadKontroly.h"
#include "uGlobalEventHandler.h"

namespace {

// Subject 2 (IČO 200, IČZ CZA00002, ZÚJ 500001) and participants linked to it: 21 the sender of
// transport 200 (the same data), 22 only a carrier of 201 (another street), 23 the
// sender and a carrier of 202 (another street), 24 of a template, 25 of a cancelled
// and 27 of a not-for-SEPNO transport, 26 the recipient of 205 (another ZÚJ).
const char* kRows = R"SQL(
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (2, 2, 2, '0', 'F', 200, 'CZA00002', '500001', 'Partner', 'Ulice 2', 'Alfa', '11000');
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, ELU_IDSUB)
  VALUES (21, '200', 'CZA00002', 'Partner', 'Ulice 2', 'Alfa', '11000', '500001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, ELU_IDSUB)
  VALUES (22, '200', 'CZA00002', 'Partner D', 'Jiná 22', 'Alfa', '11000', '500001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, ELU_IDSUB)
  VALUES (23, '200', 'CZA00002', 'Partner C', 'Jiná 23', 'Alfa', '11000', '500001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ZUJ, ELU_IDSUB) VALUES (24, '200', 'Šablona', '500001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ZUJ, ELU_IDSUB) VALUES (25, '200', 'Zrušená', '500001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, ELU_IDSUB)
  VALUES (26, '200', 'CZA00002', 'Partner', 'Ulice 2', 'Alfa', '11000', '600001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ZUJ, ELU_IDSUB) VALUES (27, '200', 'Mimo SEPNO', '500001', 2);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_ODESILATEL, ELP_DATUM_PREDANI,
  ELP_DATUM_PREVZETI) VALUES (200, 'L200', 1, 0, 21, '2026-03-02', '2026-03-05');
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_DATUM_PREDANI)
  VALUES (201, 'L201', 1, 0, '2026-03-03');
INSERT INTO ELP_DOPRAVA (ELD_ID, ELD_UCASTNIK_PREPRAVY, ELD_PREPRAVA) VALUES (1, 22, 201);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_ODESILATEL, ELP_DATUM_PREDANI)
  VALUES (202, 'L202', 1, 0, 23, '2026-03-04');
INSERT INTO ELP_DOPRAVA (ELD_ID, ELD_UCASTNIK_PREPRAVY, ELD_PREPRAVA) VALUES (2, 23, 202);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_ODESILATEL) VALUES (203, 'L203', 1, 1, 24);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_ODESILATEL) VALUES (204, 'L204', 4, 0, 25);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_PRIJEMCE, ELP_DATUM_PREDANI)
  VALUES (205, 'L205', 1, 0, 26, '2026-03-06');
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_SEPNO_NE, ELP_ODESILATEL)
  VALUES (206, 'L206', 1, 0, 1, 27);
)SQL";

struct Radek {
    QString icol, role, roleText;
    int pred = -1, po = -1;
    QString zahajeni, ukonceni;
};

// What the window shows while it is open.
struct Okno {
    bool zobrazeno = false;
    QList<Radek> radky;
    QString pocet;
    QString nazevPo, icoPo, uliceUcastnik;
};

QList<Radek> radky(db::DataSet& ds) {
    QList<Radek> out;
    for (ds.first(); !ds.eof(); ds.next())
        out << Radek{ds.asString(QStringLiteral("ICOL")),      ds.asString(QStringLiteral("ROLE")),
                     ds.asString(QStringLiteral("ROLE_TEXT")), int(ds.asInt64(QStringLiteral("STAV_PRED"))),
                     int(ds.asInt64(QStringLiteral("STAV_PO"))), ds.displayText(QStringLiteral("DATUM_ZAHAJENI")),
                     ds.displayText(QStringLiteral("DATUM_UKONCENI"))};
    ds.first();
    return out;
}

QStringList icoly(const QList<Radek>& pRadky) {
    QStringList out;
    for (const Radek& r : pRadky) out << r.icol;
    return out;
}

class Prehled : public ::testing::Test {
  protected:
    Prehled() : t(fixtures::productDbScript() + QString::fromUtf8(kRows)) {}
    void SetUp() override {
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return RIdiro::IDNO;
        };
        TfrmDAElpnoporovnaniSubjektuMulti::OnExecModal = [this](TfrmDAElpnoporovnaniSubjektuMulti& f) {
            okno.zobrazeno = true;
            okno.radky = radky(*f.setUcastnici());
            okno.pocet = f.lblPocet->text();
            okno.nazevPo = f.edtNazev2->text();
            okno.icoPo = f.edtIco2->text();
            okno.uliceUcastnik = f.AEdit5->text();
            if (naOkne) naOkne(f);
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        TfrmDAElpnoporovnaniSubjektuMulti::OnExecModal = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
        gVudadKontroly() = TVudadKontroly();
    }

    db::testing::TestDatabase t;
    QStringList boxes;
    Okno okno;
    std::function<void(TfrmDAElpnoporovnaniSubjektuMulti&)> naOkne;
};

}  // namespace

TEST_F(Prehled, ParticipantModeListsTheOtherTransportsWithBothComparisons) {
    // Subject 2 is to take the data of participant 21 of transport 200 (the same data).
    EXPECT_FALSE(TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(200, 2, 21, &t.db()));
    ASSERT_TRUE(okno.zobrazeno);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    // By the participant's name; the transport it came from, the template, the
    // cancelled and the not-for-SEPNO transports are left out.
    EXPECT_EQ(icoly(okno.radky), (QStringList{"L205", "L202", "L201"}));
    EXPECT_EQ(okno.pocet, QStringLiteral("3"));
    ASSERT_EQ(okno.radky.size(), 3);
    // A different ZÚJ: a key difference now and after.
    EXPECT_EQ(okno.radky[0].role, QStringLiteral("2"));
    EXPECT_EQ(okno.radky[0].roleText, QStringLiteral("Příjemce"));
    EXPECT_EQ(okno.radky[0].pred, 3);
    EXPECT_EQ(okno.radky[0].po, 3);
    // Sender and carrier: one row, both roles, compared as a full participant.
    EXPECT_EQ(okno.radky[1].role, QStringLiteral("1,3"));
    EXPECT_EQ(okno.radky[1].roleText, QStringLiteral("Odesílatel, Dopravce"));
    EXPECT_EQ(okno.radky[1].pred, 1);
    EXPECT_EQ(okno.radky[1].po, 1);
    // Only a carrier: its IČO alone, which agrees.
    EXPECT_EQ(okno.radky[2].role, QStringLiteral("3"));
    EXPECT_EQ(okno.radky[2].roleText, QStringLiteral("Dopravce"));
    EXPECT_EQ(okno.radky[2].pred, 0);
    EXPECT_EQ(okno.radky[2].po, 0);
    EXPECT_EQ(okno.radky[1].zahajeni, QStringLiteral("04.03.2026"));
    EXPECT_EQ(okno.radky[1].ukonceni, QString());
    // "Subjekt po aktualizaci" holds the participant's data; the participant column
    // the first row's participant.
    EXPECT_EQ(okno.nazevPo, QStringLiteral("Partner"));
    EXPECT_EQ(okno.icoPo, QStringLiteral("00000200"));
    EXPECT_EQ(okno.uliceUcastnik, QStringLiteral("Ulice 2"));
}

TEST_F(Prehled, NewDataModeComparesWithTheProposedData) {
    TDAVudadPorovnaniSubjektuEdits nova;
    TDAVudadPorovnaniSubjektu::p_NaplnSubjekt(2, nova, &t.db());
    nova.Ulice->setText(QStringLiteral("Jiná 23"));
    nova.Nazev->setText(QStringLiteral("Partner C"));
    EXPECT_FALSE(TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(2, nova, &t.db()));
    ASSERT_TRUE(okno.zobrazeno);
    // No transport is left out: 200 is listed too.
    QStringList vse = icoly(okno.radky);
    vse.sort();
    EXPECT_EQ(vse, (QStringList{"L200", "L201", "L202", "L205"}));
    for (const Radek& r : okno.radky) {
        if (r.icol == QLatin1String("L200")) {
            EXPECT_EQ(r.pred, 0);  // agrees now, differs after
            EXPECT_EQ(r.po, 1);
        } else if (r.icol == QLatin1String("L202")) {
            EXPECT_EQ(r.pred, 1);  // differs now, agrees after
            EXPECT_EQ(r.po, 0);
        }
    }
    EXPECT_EQ(okno.nazevPo, QStringLiteral("Partner C"));
}

TEST_F(Prehled, FilterByTheStateAfterTheChange) {
    struct Volby {
        bool shodne, vedlejsi, klicove;
        QStringList icoly;
    } pripady[] = {
        {true, true, true, {"L205", "L202", "L201"}},
        {false, false, false, {"L205", "L202", "L201"}},  // none checked: all rows
        {true, false, false, {"L201"}},
        {false, true, false, {"L202"}},
        {false, false, true, {"L205"}},
        {true, true, false, {"L202", "L201"}},
    };
    QList<QPair<QStringList, QString>> videno;
    naOkne = [&](TfrmDAElpnoporovnaniSubjektuMulti& f) {
        for (const Volby& v : pripady) {
            f.cbShodne->setChecked(v.shodne);
            f.cbVedlejsi->setChecked(v.vedlejsi);
            f.cbKlicove->setChecked(v.klicove);
            f.cbKlicove->click();  // the click handler runs; the click toggles, so toggle back
            f.cbKlicove->click();
            videno << qMakePair(icoly(radky(*f.setUcastnici())), f.lblPocet->text());
        }
    };
    // Closing with rows left: the result is false.
    EXPECT_FALSE(TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(200, 2, 21, &t.db()));
    ASSERT_EQ(videno.size(), int(std::size(pripady)));
    for (int i = 0; i < videno.size(); ++i) {
        EXPECT_EQ(videno[i].first, pripady[i].icoly) << i;
        EXPECT_EQ(videno[i].second, QString::number(pripady[i].icoly.size())) << i;
    }
}

TEST_F(Prehled, AnEmptyFilteredListCountsZeroAndKeepsTheLastParticipant) {
    // A new IČO: every row will differ in key data.
    TDAVudadPorovnaniSubjektuEdits nova;
    TDAVudadPorovnaniSubjektu::p_NaplnSubjekt(2, nova, &t.db());
    nova.Ico->setText(QStringLiteral("00000999"));
    QString ulice, predtim, pocet;
    naOkne = [&](TfrmDAElpnoporovnaniSubjektuMulti& f) {
        ASSERT_TRUE(f.setUcastnici()->locate(QStringLiteral("ICOL"), QStringLiteral("L202")));
        EXPECT_EQ(f.AEdit5->text(), QStringLiteral("Jiná 23"));
        f.cbVedlejsi->click();
        predtim = f.AEdit5->text();
        f.cbKlicove->click();  // only "plně shodovat": nothing
        pocet = f.lblPocet->text();
        ulice = f.AEdit5->text();
    };
    // Closed with the list filtered to nothing: true.
    EXPECT_TRUE(TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(2, nova, &t.db()));
    ASSERT_EQ(okno.radky.size(), 4);
    for (const Radek& r : okno.radky) EXPECT_EQ(r.po, 2) << r.icol.toStdString();
    EXPECT_EQ(pocet, QStringLiteral("0"));
    EXPECT_FALSE(predtim.isEmpty());
    EXPECT_EQ(ulice, predtim);
}

TEST_F(Prehled, NoOtherTransportGivesAnEmptyList) {
    EXPECT_TRUE(TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(200, 99, 21, &t.db()));
    EXPECT_TRUE(okno.zobrazeno);
    EXPECT_EQ(okno.pocet, QStringLiteral("0"));
    EXPECT_TRUE(okno.radky.isEmpty());
}

TEST_F(Prehled, AFailureWhileFillingIsReportedAndTheWindowIsNotShown) {
    db::testing::TestDatabase jina{fixtures::dunselDbScript(false)};
    EXPECT_FALSE(TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(200, 2, 21, &jina.db()));
    EXPECT_FALSE(okno.zobrazeno);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Při porovnávání došlo k chybě!\r\n\r\n"))) << boxes[0].toStdString();
}

TEST_F(Prehled, OpenedFromTheSubjectUpdateCheck) {
    // New street for subject 2: the update check finds the other transports and its
    // "Zobrazit podrobnosti" opens the overview with the proposed data.
    gVudadKontroly() = TVudadKontroly{true, true, false, false, false, false};
    TDAVudadAktualizaceSubjektuParams p;
    p.pIdSub = 2;
    p.pDb = &t.db();
    p.pIco = QStringLiteral("200");
    p.pZuj = QStringLiteral("500001");
    p.pNazev = QStringLiteral("Partner");
    p.pUlice = QStringLiteral("Nová ulice");
    p.pObec = QStringLiteral("Alfa");
    p.pPsc = QStringLiteral("11000");
    bool panel = false;
    QTimer::singleShot(0, [&panel] {
        auto* f = qobject_cast<TfrmDAVudadAktualizaceSubjektu*>(QApplication::activeModalWidget());
        if (!f) return;
        panel = !f->pnlJinaPreprava->isHidden();
        f->btnJinaPreprava->click();
        f->btnNo->click();
    });
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(panel);
    ASSERT_TRUE(okno.zobrazeno);
    EXPECT_EQ(okno.radky.size(), 4);
    // The new street differs from every full participant; the carrier of 201 is
    // compared on its IČO alone.
    for (const Radek& r : okno.radky) EXPECT_EQ(r.po == 0, r.icol == QLatin1String("L201")) << r.icol.toStdString();
}
