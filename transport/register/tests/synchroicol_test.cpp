// The synchronisation of a new record by its IČOL: the local checks before anything is
// downloaded, a download that fails, and downloads from the SEPNO double: the parties
// checked against the evident and the record stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "../../core/tests/SepnoProstredi.h"
#include "Db.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "uDAVudadParams.h"
#include <QCheckBox>
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAIcol.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

class SynchroIcol : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        registr_test::chytejBoxy(boxy);
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.transaction().active()) t.transaction().commit();
        TGeh::p_Clear();
    }
    db::testing::TestDatabase t{registr_fixture::skript()};
    QStringList boxy;
};

TEST_F(SynchroIcol, IcolStoredUnderThisEvidentIsRefusedWithItsDescription) {
    TfrmDAIcol f(&t.db(), 1);
    f.edtIcol->setText(QStringLiteral("ICOL-A"));
    f.btnOk->click();
    EXPECT_EQ(f.result(), 0);  // stays open
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(boxy[0], QStringLiteral("Záznam přepravy s IČOL ICOL-A již v databázi existuje!\r\n\r\n"
                                      "Evident: Evident a. s. (12345678, )\r\n"
                                      "Odesílatel: Evident a. s. (12345678, CZA00001)\r\n"
                                      "Příjemce: Příjemce s. r. o. (11223344, 1122334401)\r\n"
                                      "Zahájení přepravy: 02.05.2018 \r\n"
                                      "Ukončení přepravy: 04.05.2018 \r\n"
                                      "Stav přepravy: ") +
                          TVudadStav::VurevText(2));
    EXPECT_EQ(f.FIdExistujicihoIcol, 102);
    // F12 is the OK button.
    boxy.clear();
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(&f, &f12);
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Záznam přepravy s IČOL ICOL-A již v databázi existuje!")));
}

TEST_F(SynchroIcol, UnknownIcolThatCannotBeDownloadedIsReported) {
    for (const QString& icol : {QStringLiteral("ICOL-Q"), QStringLiteral("X' OR '1'='1")}) {
        boxy.clear();
        TfrmDAIcol f(&t.db(), 1);
        f.edtIcol->setText(icol);
        f.btnOk->click();
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(f.FIdExistujicihoIcol, -1) << icol.toStdString();  // nothing found locally
        ASSERT_FALSE(boxy.isEmpty());
        EXPECT_EQ(boxy.last(), QStringLiteral("Záznam přepravy s IČOL %1 se nepodařilo ze SEPNO získat.")
                                   .arg(f.edtIcol->text().trimmed()));
    }
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA")), QStringLiteral("10"));
}


// The evident 1 with its IČZ and the recipient subject 3 with its IČP (and their ZÚJ), as
// SEPNO knows them; the SEPNO double answers the detail of a transport between them.
class SynchroIcolSepno : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        t.exec(QStringList{QStringLiteral("UPDATE SUBJEKT SET ICZ = 'CZA00001', NUTS5 = '582786' WHERE ID_SUB = 1"),
                           QStringLiteral("UPDATE SUBJEKT SET ICP = '1122334401', NUTS5 = '585068' WHERE ID_SUB = 3"),
                           // The fixture's participants carry keys of their own: new ones go above.
                           QStringLiteral("ALTER TABLE ELP_UCASTNIK ALTER COLUMN ELU_ID RESTART WITH 1000")});
        commit();
        par = std::make_unique<TVudadParams>(&t.db());
        gVudadParams = par.get();
        par->WebSluzba.setValue(env.pripojeni.Url);
        registr_test::chytejBoxy(boxy, [this] { return odpoved; });
    }
    void TearDown() override {
        TfrmDAPorovnaniZaznamuSepno::OnExecModal = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        gVudadParams = nullptr;
        commit();
        TGeh::p_Clear();
    }
    void commit() {
        if (t.transaction().active()) t.transaction().commit();
    }
    // SEPNO's detail of the transport pIcol from the evident to the recipient (pPrijemce:
    // the recipient's IČO and identifier elements).
    void detail(const char* pIcol,
                const QByteArray& pPrijemce = "<g:Ico>11223344</g:Ico><g:Icp>1122334401</g:Icp>") {
        env.odpovezNa(
            QStringLiteral("DetailPrepravy"),
            QByteArray("<y:Code>200</y:Code><g:Preprava>"
                       "<g:CasPredaniDopravci>2018-09-12T08:00:00+02:00</g:CasPredaniDopravci>"
                       "<g:CasPrevzetiPrijemcem>2018-09-12T14:00:00+02:00</g:CasPrevzetiPrijemcem>"
                       "<g:DatumOhlaseni>2018-09-11T08:00:00+02:00</g:DatumOhlaseni>"
                       "<g:DatumPredaniDopravci>2018-09-12T00:00:00+02:00</g:DatumPredaniDopravci>"
                       "<g:DatumPrevzetiPrijemcem>2018-09-12T00:00:00+02:00</g:DatumPrevzetiPrijemcem>"
                       "<g:Dopravci><g:Dopravce><g:DruhDopravy>Silnicni</g:DruhDopravy><g:Ico>55667788</g:Ico>"
                       "<g:Nazev>Dopravce s. r. o.</g:Nazev><g:PoradoveCislo>1</g:PoradoveCislo>"
                       "<g:RZTaznehoVozu>1B2 3456</g:RZTaznehoVozu></g:Dopravce></g:Dopravci>"
                       "<g:Icol>") +
                pIcol +
                QByteArray("</g:Icol>"
                           "<g:MistaNakladky><g:MistoNakladky><g:Ico>12345678</g:Ico><g:Icz>CZA00001</g:Icz>"
                           "<g:Nazev>Evident a. s.</g:Nazev><g:Odpady><g:Odpad><g:KatalogoveCislo>130205"
                           "</g:KatalogoveCislo><g:Mnozstvi>1.5</g:Mnozstvi><g:PoradoveCislo>1</g:PoradoveCislo>"
                           "</g:Odpad></g:Odpady><g:PoradoveCislo>1</g:PoradoveCislo><g:Zuj>582786</g:Zuj>"
                           "</g:MistoNakladky></g:MistaNakladky>"
                           "<g:Odesilatel><g:Ico>12345678</g:Ico><g:Icz>CZA00001</g:Icz><g:Nazev>Evident a. s."
                           "</g:Nazev><g:Obec>Brno</g:Obec><g:Zuj>582786</g:Zuj></g:Odesilatel>"
                           "<g:OdesilatelTyp>PuvodceStacionarni</g:OdesilatelTyp>"
                           "<g:Prijemce>") +
                pPrijemce +
                QByteArray("<g:Nazev>Příjemce s. r. o.</g:Nazev><g:Obec>Zlín</g:Obec><g:Zuj>585068</g:Zuj></g:Prijemce>"
                           "<g:StavPrepravyId>3</g:StavPrepravyId>"
                           "<g:StranaOhlasovatele>Odesilatel</g:StranaOhlasovatele>"
                           "</g:Preprava>"));
    }
    qint64 pocet(const QString& pSql) {
        commit();
        return t.scalar(pSql).toLongLong();
    }

    sepnotest::Prostredi env;
    db::testing::TestDatabase t{registr_fixture::skript()};
    std::unique_ptr<TVudadParams> par;
    QStringList boxy;
    int odpoved = RIdiro::IDYES;
};

TEST_F(SynchroIcolSepno, NewTransportOfTheEvidentIsDownloadedAndStored) {
    detail("CZA00777");
    const qint64 pred = pocet(QStringLiteral("select count(*) from ELP_PREPRAVA"));
    TfrmDAIcol f(&t.db(), 1);
    f.edtIcol->setText(QStringLiteral("CZA00777"));
    f.btnOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << boxy.join(u'|').toStdString();
    // Downloaded by its IČOL (once to check the parties, once by the synchronisation).
    const auto pozadavky = env.pozadavky(QStringLiteral("DetailPrepravy"));
    ASSERT_FALSE(pozadavky.empty());
    for (const auto& rq : pozadavky) EXPECT_TRUE(rq.body.contains("CZA00777"));
    ASSERT_FALSE(boxy.isEmpty());
    EXPECT_EQ(boxy[0], QStringLiteral("Synchronizace záznamu IČOL: CZA00777 podle SEPNO dokončena."));
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA")), pred + 1);
    const QString nova = QStringLiteral(" from ELP_PREPRAVA where ELP_ICOL = 'CZA00777'");
    EXPECT_EQ(pocet(QStringLiteral("select ELP_EVIDENT") + nova), 1);
    EXPECT_EQ(pocet(QStringLiteral("select ELP_STAV") + nova), TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno));
    // The evident is the sender: the sender participant is linked to the evident.
    EXPECT_EQ(pocet(QStringLiteral("select U.ELU_IDSUB from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = "
                                   "P.ELP_ODESILATEL where P.ELP_ICOL = 'CZA00777'")),
              1);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = "
                                   "O.ELO_NAKLADKA join ELP_PREPRAVA P on P.ELP_ID = N.ELN_ID_PREPRAVA where "
                                   "P.ELP_ICOL = 'CZA00777'")),
              1);
    EXPECT_EQ(f.FIdExistujicihoIcol, -1);
}

TEST_F(SynchroIcolSepno, TransportOfThePartnerIsStoredForTheRecipientOnlyWhenAsked) {
    // ICOL-A is stored under evident 1, the sender's subject; the recipient's evident 3
    // takes it over.
    detail("ICOL-A");
    const QString otazka = QStringLiteral("Přejete si uložit tento záznam přepravy také do evidence příjemce?");
    TfrmDAIcol f(&t.db(), 3);
    f.edtIcol->setText(QStringLiteral("ICOL-A"));
    odpoved = RIdiro::IDNO;
    f.btnOk->click();
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Záznam přepravy s IČOL ICOL-A již v databázi existuje!\r\n\r\n"
                                                  "Evident: Evident a. s. (12345678, CZA00001)\r\n")));
    EXPECT_TRUE(boxy[0].endsWith(QStringLiteral("\r\n\r\n") + otazka));
    EXPECT_EQ(f.FIdExistujicihoIcol, 102);
    EXPECT_EQ(f.FEvidentVRoli, TUcastnikPrepravy::upPrijemce);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ICOL = 'ICOL-A'")), 1);

    // With the preview the comparison form gets the IČOL and the role; closed without a
    // synchronisation, nothing is stored and the dialog stays open.
    odpoved = RIdiro::IDYES;
    boxy.clear();
    int nahledy = 0;
    TfrmDAPorovnaniZaznamuSepno::OnExecModal = [&](TfrmDAPorovnaniZaznamuSepno& p) {
        ++nahledy;
        EXPECT_EQ(p.FRoleEvident, TUcastnikPrepravy::upPrijemce);
        EXPECT_EQ(p.FPorovnani->FPrepravaWS.PREPRAVA.ICOL, QStringLiteral("ICOL-A"));
        return 0;
    };
    f.boxNahled->setChecked(true);
    f.btnOk->click();
    EXPECT_EQ(nahledy, 1);
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(boxy.count(otazka), 0);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ICOL = 'ICOL-A'")), 1);

    // Without the preview and answered Yes: stored under evident 3 beside evident 1's.
    boxy.clear();
    f.boxNahled->setChecked(false);
    f.btnOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << boxy.join(u'|').toStdString();
    ASSERT_FALSE(boxy.isEmpty());
    EXPECT_TRUE(boxy[0].endsWith(otazka));
    EXPECT_EQ(nahledy, 1);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ICOL = 'ICOL-A' and ELP_EVIDENT = 3")),
              1);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ICOL = 'ICOL-A' and ELP_EVIDENT = 1")),
              1);
    EXPECT_EQ(pocet(QStringLiteral("select U.ELU_IDSUB from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = "
                                   "P.ELP_PRIJEMCE where P.ELP_ICOL = 'ICOL-A' and P.ELP_EVIDENT = 3")),
              3);
}

TEST_F(SynchroIcolSepno, PartiesThatDoNotIncludeTheEvidentAreRefused) {
    const qint64 pred = pocet(QStringLiteral("select count(*) from ELP_PREPRAVA"));
    // Stored under the sender's evident 1, typed by evident 2, which is not the recipient.
    detail("ICOL-A");
    {
        TfrmDAIcol f(&t.db(), 2);
        f.edtIcol->setText(QStringLiteral("ICOL-A"));
        f.btnOk->click();
        EXPECT_EQ(f.result(), 0);
        ASSERT_EQ(boxy.size(), 1);
        EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Záznam přepravy s IČOL ICOL-A již v databázi existuje!")));
        EXPECT_FALSE(boxy[0].contains(QStringLiteral("Přejete si")));
    }
    // Not stored at all, between two others than the evident 2.
    boxy.clear();
    detail("CZA00888");
    {
        TfrmDAIcol f(&t.db(), 2);
        f.edtIcol->setText(QStringLiteral("CZA00888"));
        f.btnOk->click();
        EXPECT_EQ(f.result(), 0);
        ASSERT_EQ(boxy.size(), 1);
        EXPECT_TRUE(boxy[0].startsWith(
            QStringLiteral("Záznam přepravy s IČOL CZA00888 nemůže být evidován pod aktuálním subjektem.")));
        EXPECT_TRUE(boxy[0].contains(QStringLiteral("Evident a. s.: IČO 12345678")));
        EXPECT_TRUE(boxy[0].contains(QStringLiteral("Příjemce s. r. o.: IČO 11223344")));
    }
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA")), pred);
}


TEST_F(SynchroIcolSepno, EvidentWithAnIcsPassesThePartiesCheckByIt) {
    // Evident 2 is known to SEPNO by its IČS, which travels where an IČZ would: the
    // dialog's parties check lets the transport go on to the synchronisation, which
    // downloads it again (what that synchronisation then decides is its own).
    t.exec(QStringList{QStringLiteral("UPDATE SUBJEKT SET ICS = 'CZS00002', NUTS5 = '585068' WHERE ID_SUB = 2")});
    commit();
    odpoved = RIdiro::IDNO;
    detail("CZA00999", "<g:Ico>87654321</g:Ico><g:Icz>CZS00002</g:Icz>");
    {
        TfrmDAIcol f(&t.db(), 2);
        f.edtIcol->setText(QStringLiteral("CZA00999"));
        f.btnOk->click();
    }
    EXPECT_EQ(env.pozadavky(QStringLiteral("DetailPrepravy")).size(), 2u);
    // The dialog's refusal is not among the boxes.
    for (const QString& b : boxy) EXPECT_FALSE(b.startsWith(QStringLiteral("Záznam přepravy s IČOL CZA00999 nemůže "
                                                                          "být evidován pod aktuálním subjektem.\r\n")));
    // Without the IČS the dialog refuses it before any synchronisation.
    t.exec(QStringList{QStringLiteral("UPDATE SUBJEKT SET ICS = NULL WHERE ID_SUB = 2")});
    commit();
    boxy.clear();
    {
        TfrmDAIcol g(&t.db(), 2);
        g.edtIcol->setText(QStringLiteral("CZA00999"));
        g.btnOk->click();
        EXPECT_EQ(g.result(), 0);
    }
    EXPECT_EQ(env.pozadavky(QStringLiteral("DetailPrepravy")).size(), 3u);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(
        QStringLiteral("Záznam přepravy s IČOL CZA00999 nemůže být evidován pod aktuálním subjektem.\r\n")));
}

}  // namespace
