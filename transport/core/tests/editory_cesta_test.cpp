// The transport editors end to end, as a user goes through them: a new record in the
// transport editor, its loading places and wastes in the waste editor ("OK a nový" and
// an existing loading place picked from the list), its carriers in the carrier editor
// (one with a vehicle from the code-book), then a copy of the record saved through the
// copy opener. Every window runs modally; the user's steps act on each as it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <functional>

#include "ADateEdit.h"
#include "AEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "fDADopravceU.h"
#include "fDANakladkaL.h"
#include "fDANakladkaOdpU.h"
#include "fDAVudadU.h"
#include "fEVuzL.h"
#include "uDAVudad.h"
#include "uDAVudadDataSety.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

// Runs pAkce on the next window of type T that shows modally. A window seen before is
// passed over, so that a closing window is never taken for the one opening after it (the
// passes of "OK a nový" are windows of one type, one after the other).
template <class T>
void naDalsimOkne(std::function<void(T*)> pAkce, int pPokusu = 5000) {
    QTimer::singleShot(0, [pAkce, pPokusu] {
        auto* f = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!f || !f->isVisible() || f->property("videno").toBool()) {
            if (pPokusu > 0)
                naDalsimOkne<T>(pAkce, pPokusu - 1);
            else
                ADD_FAILURE() << "okno " << T::staticMetaObject.className() << " se neukázalo";
            return;
        }
        f->setProperty("videno", true);
        pAkce(f);
    });
}

// Typing into a field, key by key (a letter beyond ASCII as the key event's text).
void napis(QWidget* pPole, const QString& pText) {
    for (const QChar c : pText) {
        if (c.unicode() < 128)
            QTest::keyClick(pPole, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, pPole, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
// A typed date, completed by Enter.
void napisDatum(TADateEdit* pPole, const QString& pText) {
    QTest::keyClicks(pPole, pText);
    QTest::keyClick(pPole, Qt::Key_Return);
}
void vyberPolozku(QComboBox* pCombo, const QString& pText) {
    const int i = pCombo->findText(pText);
    ASSERT_GE(i, 0) << pText.toStdString();
    pCombo->setCurrentIndex(i);
}

// The participant columns of a row of ELP_UCASTNIK aliased U.
const char* cUcastnik =
    "U.ELU_ICO || '/' || coalesce(U.ELU_ICZ, '') || '/' || coalesce(U.ELU_ICP, '') || '/' || U.ELU_NAZEV || '/' || "
    "coalesce(U.ELU_ULICE, '') || '/' || coalesce(U.ELU_OBEC, '') || '/' || coalesce(U.ELU_PSC, '') || '/' || "
    "coalesce(U.ELU_ZUJ, '') || '/' || coalesce(U.ELU_TEL, '') || '/' || coalesce(U.ELU_IDSUB, -1)";

class EditoryCesta : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString&, int) {
            boxes << pText;
            return odpovedi.isEmpty() ? RIdiro::IDNO : odpovedi.takeFirst();
        };
        // The subject look-up: the subject the user picks next.
        TDAVudad::OnSubFiltr = [this](qint64& pIdSub, const QString& pPevny, const QString&, const QString&, bool,
                                      bool) {
            pevneFiltry << pPevny;
            if (vyber <= 0) return false;
            pIdSub = vyber;
            vyber = -1;
            return true;
        };
        d.t.exec(QString::fromUtf8(
            "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1101', 'Kolín');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('533165', 'Kolín', '1101');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('533203', 'Ovčáry', '1101');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('130205', 'Nechlorované minerální motorové "
            "oleje', 'Nechlorované minerální motorové oleje', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', 'Obaly se zbytky nebezpečných "
            "látek', 'Obaly se zbytky nebezpečných látek', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('160601', 'Olověné akumulátory', 'Olověné "
            "akumulátory', 'N');"
            // The evident: a mobile collector, the sender and first carrier.
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, ICZ, ULICE, OBEC, PSC, NUTS5, TEL) "
            "VALUES (1, 1, '0', 'F', 'Sběr Alfa s.r.o.', 11111111, 'CZS00101', 'Průmyslová 1', 'Kolín', '28002', "
            "'533165', '777 100 200');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, ICZ, ULICE, OBEC, PSC, NUTS5) "
            "VALUES (2, 2, '0', 'F', 'Spalovna Beta a.s.', 22222222, 'CZS00202', 'U Spalovny 5', 'Kolín', '28002', "
            "'533165');"
            // Two establishments where the collector loads.
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, ICP, ULICE, OBEC, PSC, NUTS5) "
            "VALUES (3, 3, '0', 'F', 'Autoservis Gama', 33333333, '1000330001', 'Dlouhá 3', 'Ovčáry', '28002', "
            "'533203');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, ICP, ULICE, OBEC, PSC, NUTS5, TEL) "
            "VALUES (4, 4, '0', 'F', 'Lakovna Delta', 44444444, '1000440002', 'Krátká 4', 'Kolín', '28002', "
            "'533165', '321 000 444');"
            // A firm's seat without a facility or establishment number: its code "0" is the IČP.
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, ULICE, OBEC, PSC, NUTS5) "
            "VALUES (5, 5, '0', 'F', 'Železnice Epsilon', 55555555, 'Nádražní 5', 'Kolín', '28002', '533165');"
            "INSERT INTO VUZ (KOD_SPZ, POPIS, ID_SUB) VALUES ('2SA4567', 'Sběrný vůz', 1);"
            "INSERT INTO VUZ (KOD_SPZ, POPIS, ID_SUB) VALUES ('1E99999', 'Vůz Epsilonu', 5)"));
        d.commit();
        TfrmDAVudadU::ClearCopyPreset();
        hlavicka = TVudadDataSety::Hlavicka(d.db()->defaultTransaction(), 1, false);
        hlavicka->open();
        // A window left open by a failed step is closed, so that the run cannot hang.
        QObject::connect(&pojistka, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w == posledniOkno) {
                ADD_FAILURE() << "okno zůstalo otevřené: " << w->metaObject()->className() << " "
                              << boxes.join(u'|').toStdString();
                odpovedi = {RIdiro::IDNO, RIdiro::IDNO};
                static_cast<QDialog*>(w)->reject();
            }
            posledniOkno = w;
        });
        pojistka.start(60000);
    }
    void TearDown() override {
        pojistka.stop();
        nakladky.reset();
        odpady.reset();
        dopravci.reset();
        hlavicka.reset();
        TDAVudad::OnSubFiltr = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmDAVudadU::ClearCopyPreset();
        d.commit();
        TGeh::p_Clear();
    }
    // The rows of a select, their columns joined by "/" (NULL as empty); with pVse every
    // column but the keys pBezKlicu as "name=value" (NULL as "null").
    QStringList radky(const QString& pSql, bool pVse = false, const QStringList& pBezKlicu = {}) {
        db::Transaction* t = d.db()->defaultTransaction();
        if (!t->active()) t->start();
        db::Query q(t);
        q.setSql(pSql);
        q.execQuery();
        QStringList r;
        for (; !q.eof(); q.next()) {
            QStringList sloupce;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QString jmeno = q.fieldInfo(i).name;
                if (!pVse)
                    sloupce << q.asString(i);
                else if (!pBezKlicu.contains(jmeno))
                    sloupce << jmeno + u'=' + (q.isNull(i) ? QStringLiteral("null") : q.asString(i));
            }
            r << sloupce.join(u'/');
        }
        return r;
    }

    // Every column of every child row of a transport but its keys, and of the
    // participant rows they point to, in the rows' order: what a copy must repeat.
    QStringList vsechnyRadky(qint64 pId) {
        const QString id = QString::number(pId);
        const QStringList klicUcastnika{QStringLiteral("ELU_ID")};
        QStringList r;
        for (const char* role : {"ELP_ODESILATEL", "ELP_PRIJEMCE"})
            r << radky(QStringLiteral("select U.* from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = P.%1 where "
                                      "P.ELP_ID = %2")
                           .arg(QLatin1String(role), id),
                       true, klicUcastnika);
        r << radky(QStringLiteral("select N.*, U.* from ELP_NAKLADKA N join ELP_UCASTNIK U on U.ELU_ID = "
                                  "N.ELN_ID_UCASTNIK where N.ELN_ID_PREPRAVA = %1 order by N.ELN_PORADOVE_CISLO")
                       .arg(id),
                   true, {"ELN_ID", "ELN_ID_UCASTNIK", "ELN_ID_PREPRAVA", "ELU_ID"});
        // "Not from a car wreck" is left empty by the waste editor while its box is hidden
        // and written as 0 by the waste record: one meaning.
        r << radky(QStringLiteral("select N.ELN_PORADOVE_CISLO, O.* from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = "
                                  "O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = %1 order by N.ELN_PORADOVE_CISLO, "
                                  "O.ELO_PORADOVE_CISLO")
                       .arg(id),
                   true, {"ELO_ID", "ELO_NAKLADKA"})
                 .replaceInStrings(QStringLiteral("ELO_ZVRAKU=null"), QStringLiteral("ELO_ZVRAKU=0"));
        r << radky(QStringLiteral("select D.*, U.* from ELP_DOPRAVA D join ELP_UCASTNIK U on U.ELU_ID = "
                                  "D.ELD_UCASTNIK_PREPRAVY where D.ELD_PREPRAVA = %1 order by D.ELD_PORADI_DOPRAVCE")
                       .arg(id),
                   true, {"ELD_ID", "ELD_UCASTNIK_PREPRAVY", "ELD_PREPRAVA", "ELU_ID"});
        r << radky(QStringLiteral("select ELK_TEXT from ELP_DOKLADY where ELK_ID_PREPRAVA = %1 order by ELK_ID").arg(id));
        return r;
    }

    // What a transport holds, without its own keys: the header's participants and
    // values that a copy takes over, the documents, the loading places in their order
    // with their participants and their wastes in order, the carriers in order.
    QStringList obsah(qint64 pId) {
        const QString id = QString::number(pId);
        QStringList r;
        r << radky(QStringLiteral("select 'hlavička', P.ELP_EVIDENT, P.ELP_TYP_ODESILATELE, P.ELP_OHLASOVATEL, "
                                  "coalesce(P.ELP_POZNAMKA, ''), P.ELP_SEPNO_NE, P.ELP_KYVADLO, P.ELP_SABLONA "
                                  "from ELP_PREPRAVA P where P.ELP_ID = ") + id);
        r << radky(QStringLiteral("select 'odesílatel', %1 from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = "
                                  "P.ELP_ODESILATEL where P.ELP_ID = ")
                       .arg(QLatin1String(cUcastnik)) + id);
        r << radky(QStringLiteral("select 'příjemce', %1 from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = "
                                  "P.ELP_PRIJEMCE where P.ELP_ID = ")
                       .arg(QLatin1String(cUcastnik)) + id);
        r << radky(QStringLiteral("select 'doklad', ELK_TEXT from ELP_DOKLADY where ELK_ID_PREPRAVA = %1 order by "
                                  "ELK_ID").arg(id));
        r << radky(QStringLiteral("select 'nakládka', N.ELN_PORADOVE_CISLO, %1 from ELP_NAKLADKA N join "
                                  "ELP_UCASTNIK U on U.ELU_ID = N.ELN_ID_UCASTNIK where N.ELN_ID_PREPRAVA = %2 "
                                  "order by N.ELN_PORADOVE_CISLO")
                       .arg(QLatin1String(cUcastnik), id));
        r << radky(QStringLiteral("select 'odpad', N.ELN_PORADOVE_CISLO, O.ELO_PORADOVE_CISLO, O.ELO_KOD_ODP, "
                                  "cast(O.ELO_MNOZSTVI * 1000 as integer), coalesce(O.ELO_POCET_KUSU, -1), "
                                  "coalesce(O.ELO_UPRESNENI, ''), coalesce(O.ELO_KTG, '-'), O.ELO_ADR_TISK "
                                  "from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA where "
                                  "N.ELN_ID_PREPRAVA = %1 order by N.ELN_PORADOVE_CISLO, O.ELO_PORADOVE_CISLO")
                       .arg(id));
        r << radky(QStringLiteral("select 'dopravce', D.ELD_PORADI_DOPRAVCE, D.ELD_DRUH_DOPRAVY, "
                                  "coalesce(D.ELD_ZPUSOB_PREPRAVY, '-'), coalesce(D.ELD_REG_ZNAC_TAZ_VOZU, ''), "
                                  "coalesce(D.ELD_REG_CIS_NAVESU, ''), coalesce(D.ELD_CIS_ZEL_VAGONU, ''), %1 from "
                                  "ELP_DOPRAVA D join ELP_UCASTNIK U on U.ELU_ID = D.ELD_UCASTNIK_PREPRAVY where "
                                  "D.ELD_PREPRAVA = %2 order by D.ELD_PORADI_DOPRAVCE")
                       .arg(QLatin1String(cUcastnik), id));
        return r;
    }

    // The keys of every row of a transport, each with its table: the participants of the
    // header, loading places and carriers, the loading places, wastes and carriers.
    QStringList klice(qint64 pId) {
        const QString id = QString::number(pId);
        return radky(QStringLiteral(
                         "select 'U', ELP_ODESILATEL from ELP_PREPRAVA where ELP_ID = %1 union all "
                         "select 'U', ELP_PRIJEMCE from ELP_PREPRAVA where ELP_ID = %1 union all "
                         "select 'U', ELN_ID_UCASTNIK from ELP_NAKLADKA where ELN_ID_PREPRAVA = %1 union all "
                         "select 'U', ELD_UCASTNIK_PREPRAVY from ELP_DOPRAVA where ELD_PREPRAVA = %1 union all "
                         "select 'N', ELN_ID from ELP_NAKLADKA where ELN_ID_PREPRAVA = %1 union all "
                         "select 'O', O.ELO_ID from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                         "where N.ELN_ID_PREPRAVA = %1 union all "
                         "select 'D', ELD_ID from ELP_DOPRAVA where ELD_PREPRAVA = %1")
                         .arg(id));
    }

    // The new record: the user picks the recipient, the sender type and the
    // reporter, types the dates, the internal number and a note and adds a document.
    qint64 novyZaznam() {
        naDalsimOkne<TfrmDAVudadU>([this](TfrmDAVudadU* f) {
            // The evident is the sender by default.
            EXPECT_EQ(f->edtOdesNazev->text(), QStringLiteral("Sběr Alfa s.r.o."));
            EXPECT_TRUE(f->edtPrijNazev->text().isEmpty());
            vyber = 2;
            f->btnSubPrij->click();
            EXPECT_EQ(f->edtPrijIczIcp->text(), QStringLiteral("CZS00202"));
            f->rbMobSber->click();
            f->rbOdesilatel->click();
            napisDatum(f->edtDatPredDopr, QStringLiteral("10.6.2025"));
            EXPECT_EQ(f->edtDatPredPrij->Date(), QDate(2025, 6, 10));  // the end date follows the start
            f->edtCasPredDopr->setTime(QTime(7, 30));
            f->edtCasPredPrij->setTime(QTime(11, 15));
            napis(f->edtIntCislo, QStringLiteral("SV-17"));
            napis(f->edtPoznamka, QStringLiteral("svoz olejů"));
            naDalsimOkne<TfrmDAVudadDokladU>([](TfrmDAVudadDokladU* g) {
                napis(g->edtNazev, QStringLiteral("Smlouva 12/2025"));
                g->btnOk->click();
            });
            f->btnDins->click();
            EXPECT_EQ(f->listDoklady->count(), 1);
            EXPECT_TRUE(f->Modi());
            f->btnOk->click();
        });
        qint64 id = -1;
        EXPECT_TRUE(TfrmDAVudadU::OpenFormInsert(hlavicka.get(), 1, false, id)) << boxes.join(u'|').toStdString();
        return id;
    }

    // Three passes of the waste editor on the new record: a waste at a new loading place
    // and "OK a nový", another at a second new loading place and "OK a nový", a second
    // waste at the first loading place picked from the transport's list and OK.
    TNewId nakladkyAOdpady(qint64 pId) {
        db::Transaction* t = d.db()->defaultTransaction();
        if (!t->active()) t->start();
        nakladky = TVudadDataSety::Nakladky(t, pId);
        nakladky->open();
        odpady = TVudadDataSety::Odpady(t, -1);
        odpady->open();
        TfrmDANakladkaOdpUParams p;
        p.IdSubEvid = 1;
        p.SetHlavicka = hlavicka.get();
        p.SetNakladky = nakladky.get();
        p.SetOdpady = odpady.get();
        p.RezimZobrazeni = TRezimZObrazeni::rzOdpNakl;

        naDalsimOkne<TfrmDANakladkaOdpU>([this](TfrmDANakladkaOdpU* f) {
            EXPECT_TRUE(f->edtNakNaz->text().isEmpty());
            EXPECT_FALSE(f->btnNakladkyVurev->isEnabled());  // no loading place yet
            vyber = 3;
            f->btnSubjekty->click();
            EXPECT_EQ(f->edtNakIco->text(), QStringLiteral("33333333"));
            napis(f->edtKodOdp, QStringLiteral("130205"));
            EXPECT_EQ(f->memOdpNazev->toPlainText(), QStringLiteral("Nechlorované minerální motorové oleje"));
            EXPECT_EQ(f->edtKtgText->text(), QStringLiteral("N"));
            napis(f->edtMn, QStringLiteral("0,85"));
            // The next pass, as the register shows it once this one is saved.
            naDalsimOkne<TfrmDANakladkaOdpU>([this](TfrmDANakladkaOdpU* g) {
                EXPECT_TRUE(g->edtNakNaz->text().isEmpty());
                EXPECT_TRUE(g->edtKodOdp->text().isEmpty());
                EXPECT_TRUE(g->edtMn->text().isEmpty());
                vyber = 4;
                g->btnSubjekty->click();
                napis(g->edtKodOdp, QStringLiteral("150110"));
                napis(g->edtMn, QStringLiteral("0.12"));
                napis(g->edtKusy, QStringLiteral("6"));
                napis(g->edtUpres, QStringLiteral("sudy 200 l"));
                naDalsimOkne<TfrmDANakladkaOdpU>([this](TfrmDANakladkaOdpU* h) {
                    ASSERT_TRUE(h->btnNakladkyVurev->isEnabled());
                    naDalsimOkne<TfrmDANakladkaL>([](TfrmDANakladkaL* l) {
                        EXPECT_EQ(l->DataSet()->recordCount(), 2);
                        EXPECT_TRUE(l->DataSet()->locate(QStringLiteral("ICO8"), QStringLiteral("33333333")));
                        l->btnOk->click();
                    });
                    h->btnNakladkyVurev->click();
                    EXPECT_EQ(h->edtNakNaz->text(), QStringLiteral("Autoservis Gama"));
                    napis(h->edtKodOdp, QStringLiteral("160601"));
                    napis(h->edtMn, QStringLiteral("0,4"));
                    napis(h->edtKusy, QStringLiteral("2"));
                    h->btnOk->click();
                });
                g->btnOkNovy->click();
            });
            f->btnOkNovy->click();
        });
        TNewId id;
        EXPECT_TRUE(TfrmDANakladkaOdpU::OpenFormInsert(p, id, [this] {
            nakladky->close();
            nakladky->open();
            obnovy << nakladky->recordCount();
        })) << boxes.join(u'|').toStdString();
        return id;
    }

    // Two carriers: the sender's firm with its vehicle from the code-book and a trailer
    // typed in, then a railway of another firm, which the mobile collector's rule
    // questions and the user lets pass.
    QList<qint64> dopravce(qint64 pId) {
        db::Transaction* t = d.db()->defaultTransaction();
        if (!t->active()) t->start();
        dopravci = TVudadDataSety::Dopravci(t, pId);
        dopravci->open();
        TfrmDADopravceUParams p;
        p.Dataset = dopravci.get();
        p.SetHlavicka = hlavicka.get();
        QList<qint64> idy;

        naDalsimOkne<TfrmDADopravceU>([](TfrmDADopravceU* f) {
            f->btnDosadO->click();
            EXPECT_EQ(f->edtDoprNaz->text(), QStringLiteral("Sběr Alfa s.r.o."));
            naDalsimOkne<TfrmEVuzL>([](TfrmEVuzL* l) {
                EXPECT_EQ(l->DataSet()->recordCount(), 1);  // the carrier's own vehicles
                EXPECT_EQ(l->DataSet()->asString(QStringLiteral("KOD_SPZ")), QStringLiteral("2SA4567"));
                l->btnOk->click();
            });
            f->btnTazSpz->click();
            EXPECT_EQ(f->edtTazSpz->text(), QStringLiteral("2SA4567"));
            napis(f->edtNavSpz, QStringLiteral("4ab 1234"));
            EXPECT_EQ(f->edtNavSpz->text(), QStringLiteral("4AB 1234"));  // letters of a plate in upper case
            vyberPolozku(f->boxKodDopr, QStringLiteral("1 - silniční"));
            vyberPolozku(f->boxZpusobPrepravy, QStringLiteral("kusová"));
            f->btnOk->click();
        });
        qint64 id = -1;
        EXPECT_TRUE(TfrmDADopravceU::OpenFormInsert(p, id)) << boxes.join(u'|').toStdString();
        idy << id;

        naDalsimOkne<TfrmDADopravceU>([this](TfrmDADopravceU* f) {
            vyber = 5;
            f->btnSubDop->click();
            vyberPolozku(f->boxKodDopr, QStringLiteral("2 - železniční"));
            EXPECT_FALSE(f->boxZpusobPrepravy->isEnabled());
            napis(f->edtVagon, QStringLiteral("31 54 2345"));
            odpovedi << RIdiro::mrYes;  // Pokračovat
            f->btnOk->click();
        });
        id = -1;
        EXPECT_TRUE(TfrmDADopravceU::OpenFormInsert(p, id)) << boxes.join(u'|').toStdString();
        idy << id;
        return idy;
    }

    // The copy: the user gives it its internal number and dates and saves it.
    qint64 kopie(qint64 pZdroj) {
        EXPECT_TRUE(hlavicka->locate(QStringLiteral("ELP_ID"), pZdroj));
        naDalsimOkne<TfrmDAVudadU>([](TfrmDAVudadU* f) {
            EXPECT_FALSE(f->pnlUcastnici->isVisibleTo(f));
            EXPECT_TRUE(f->pnlDatumy->isVisibleTo(f));
            EXPECT_TRUE(f->lblCopyInfoZdroj->text().contains(QStringLiteral("Int.č.: SV-17")));
            EXPECT_TRUE(f->edtIntCislo->text().isEmpty());
            EXPECT_FALSE(f->edtDatPredDopr->Date().isValid());
            napis(f->edtIntCislo, QStringLiteral("SV-18"));
            napisDatum(f->edtDatPredDopr, QStringLiteral("17.6.2025"));
            f->edtCasPredDopr->setTime(QTime(8, 0));
            f->edtCasPredPrij->setTime(QTime(12, 40));
            f->btnOk->click();
        });
        qint64 id = -1;
        EXPECT_TRUE(TfrmDAVudadU::OpenFormCopy(hlavicka.get(), 1, false, pZdroj, false, id, false))
            << boxes.join(u'|').toStdString();
        return id;
    }

    TransportDb d;
    std::unique_ptr<db::DataSet> hlavicka, nakladky, odpady, dopravci;
    QStringList boxes, pevneFiltry;
    QList<int> odpovedi;
    QList<qint64> obnovy;
    qint64 vyber = -1;
    QTimer pojistka;
    QPointer<QWidget> posledniOkno;
};

// What the user entered in the four windows, as the database holds it.
const QStringList cObsah = {
    "hlavička/1/2/1/svoz olejů/0/0/0",
    "odesílatel/11111111/CZS00101//Sběr Alfa s.r.o./Průmyslová 1/Kolín/28002/533165/777 100 200/1",
    "příjemce/22222222/CZS00202//Spalovna Beta a.s./U Spalovny 5/Kolín/28002/533165//2",
    "doklad/Smlouva 12/2025",
    "nakládka/1/33333333//1000330001/Autoservis Gama/Dlouhá 3/Ovčáry/28002/533203//3",
    "nakládka/2/44444444//1000440002/Lakovna Delta/Krátká 4/Kolín/28002/533165/321 000 444/4",
    "odpad/1/1/130205/850/-1//-/0",
    "odpad/1/2/160601/400/2//-/0",
    "odpad/2/1/150110/120/6/sudy 200 l/-/0",
    "dopravce/1/1/K/2SA4567/4AB 1234//11111111/CZS00101//Sběr Alfa s.r.o./Průmyslová 1/Kolín/28002/533165/777 100 "
    "200/1",
    "dopravce/2/2/-///31 54 2345/55555555//0/Železnice Epsilon/Nádražní 5/Kolín/28002/533165//5",
};

}  // namespace

TEST_F(EditoryCesta, ANewRecordGetsItsLoadingPlacesWastesAndCarriers) {
    const qint64 id = novyZaznam();
    ASSERT_GT(id, 0);
    EXPECT_EQ(hlavicka->asInt64(QStringLiteral("ELP_ID")), id);
    const TNewId posledni = nakladkyAOdpady(id);
    EXPECT_EQ(obnovy, (QList<qint64>{1, 2}));  // the register's list refreshed after each "OK a nový"
    const QList<qint64> dopr = dopravce(id);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("V případě odesílatele typu \"Mobilní zařízení ke sběru a výkupu "
                                                "odpadu\",\r\nmusí být dopravce shodný s odesílatelem.")});
    // The look-ups were asked for what each role allows.
    EXPECT_EQ(pevneFiltry,
              (QStringList{"(TYPSUB in ('F', 'M'))", "(TYPSUB in ('F', 'M', 'O', 'X'))",
                           "(TYPSUB in ('F', 'M', 'O', 'X'))", "(TYPSUB in ('F', 'M'))"}));
    d.commit();
    EXPECT_EQ(obsah(id), cObsah);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_INTERNI_CISLO || ' ' || ELP_DATUM_PREDANI || ' ' || "
                                        "ELP_CAS_PREDANI || ' ' || ELP_DATUM_PREVZETI || ' ' || ELP_CAS_PREVZETI || "
                                        "' ' || ELP_INFO_ZMEN || ' ' || ELP_STAV from ELP_PREPRAVA where ELP_ID = %1")
                             .arg(id)),
              QStringLiteral("SV-17 2025-06-10 07:30:00.0000 2025-06-10 11:15:00.0000 pořízení %1")
                  .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno)));
    // The openers handed back the rows they wrote: the last waste, the carriers.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELO_KOD_ODP from ELP_ODPADY where ELO_ID = %1").arg(posledni.IdOdp)),
              QStringLiteral("160601"));
    ASSERT_EQ(dopr.size(), 2);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELD_PORADI_DOPRAVCE from ELP_DOPRAVA where ELD_ID = %1 and "
                                        "ELD_PREPRAVA = %2").arg(dopr[1]).arg(id)),
              QStringLiteral("2"));
}

TEST_F(EditoryCesta, TheCopyOfAFilledRecordHasRowsOfItsOwnAndLeavesTheSource) {
    const qint64 zdroj = novyZaznam();
    ASSERT_GT(zdroj, 0);
    nakladkyAOdpady(zdroj);
    dopravce(zdroj);
    d.commit();
    const QStringList zdrojObsah = obsah(zdroj), zdrojKlice = klice(zdroj), zdrojRadky = vsechnyRadky(zdroj);
    ASSERT_EQ(zdrojObsah, cObsah);
    const QString hlavickaZdroje = QStringLiteral("select * from ELP_PREPRAVA where ELP_ID = %1").arg(zdroj);
    const QStringList zdrojHlavicka = radky(hlavickaZdroje, true);
    const qint64 ucastniku = d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK"));
    boxes.clear();

    const qint64 id = kopie(zdroj);
    ASSERT_GT(id, 0);
    EXPECT_NE(id, zdroj);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(hlavicka->asInt64(QStringLiteral("ELP_ID")), id);
    d.commit();
    // The copy holds the same participants, documents, loading places, wastes and
    // carriers, in their order, with every column of theirs...
    EXPECT_EQ(obsah(id), zdrojObsah);
    EXPECT_EQ(vsechnyRadky(id), zdrojRadky);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELP_ICOL, '-') || ' ' || ELP_INTERNI_CISLO || ' ' || "
                                        "ELP_DATUM_PREDANI || ' ' || ELP_CAS_PREDANI || ' ' || ELP_DATUM_PREVZETI || "
                                        "' ' || ELP_CAS_PREVZETI || ' ' || ELP_INFO_ZMEN || ' ' || ELP_STAV from "
                                        "ELP_PREPRAVA where ELP_ID = %1")
                             .arg(id)),
              QStringLiteral("- SV-18 2025-06-17 08:00:00.0000 2025-06-17 12:40:00.0000 kopie %1")
                  .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno)));
    // ...in rows of its own: no key of a participant, loading place, waste or carrier is
    // shared, and six participant rows were added.
    const QStringList kopieKlice = klice(id);
    EXPECT_EQ(kopieKlice.size(), zdrojKlice.size());
    for (const QString& k : kopieKlice) EXPECT_FALSE(zdrojKlice.contains(k)) << k.toStdString();
    EXPECT_EQ(QSet<QString>(kopieKlice.begin(), kopieKlice.end()).size(), kopieKlice.size());
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK")), ucastniku + 6);
    // The source is as it was, with the same rows.
    EXPECT_EQ(vsechnyRadky(zdroj), zdrojRadky);
    EXPECT_EQ(klice(zdroj), zdrojKlice);
    EXPECT_EQ(radky(hlavickaZdroje, true), zdrojHlavicka);
}
