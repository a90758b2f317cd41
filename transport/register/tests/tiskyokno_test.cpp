// The register's print commands on the open register window: each one previews its
// document of the register's current transport (or of its displayed transports); the
// preview is written to a PDF file and read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "Registry.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "fDAVudad.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistrData.h"
#include "uGlobalEventHandler.h"
#include "uKontrolaOdstavky.h"
#include "uVudadTisk.h"
#include "uVudadTiskDodaciList.h"
#include "TestRoot.h"

namespace {

class TiskyOkno : public ::testing::Test {
  protected:
    void SetUp() override {
        env.set("TMPDIR", QFile::encodeName(dir.path()));
        spustProgram(QStringLiteral("OLM"), &t.db());
        registr_test::chytejBoxy(boxy);
        TVudadHodiny::Nastav([] { return QDateTime(QDate(2025, 3, 14), QTime(10, 0)); });
        // Participants without a subject get no stamp; no linking dialog.
        TVudadTisk::OnPrirazeni = [](qint64, TUcastnikPrepravy, db::Database*) { return qint64(-1); };
        // The range of a print over marked transports: the current one.
        gVudadTiskRozsah = [this](int pOznaceno, TVudadTiskRozsah& pVolba) {
            rozsahy << pOznaceno;
            pVolba.Oznacene = false;
            return true;
        };
        report::PreviewWindow::OnExec = [this](report::PreviewWindow& w) {
            const QString pdf = dir.filePath(QStringLiteral("nahled%1.pdf").arg(nahledy.size() + 1));
            report::PdfExport filtr;
            EXPECT_TRUE(w.exportTo(&filtr, pdf));
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            p.waitForFinished(30000);
            nahledy << QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral(" +")),
                                                                           QStringLiteral(" "));
        };
    }
    void TearDown() override {
        okno.reset();
        TKontrolaOdstavkyThread::PockejNaVsechny();
        QApplication::processEvents();
        report::PreviewWindow::OnExec = nullptr;
        gVudadTiskRozsah = nullptr;
        TVudadTisk::OnPrirazeni = nullptr;
        TVudadTisk_DodaciListNakl::OnHromTiskDotaz = nullptr;
        TVudadHodiny::Nastav(nullptr);
        registr_test::ukonciRegistr(t.db());
        env.restore();
    }
    // The register window over the fixture, shown, on transport pIdPre (after the data
    // the test prepared); the documents print their totals.
    void otevri(qint64 pIdPre = 102) {
        registr_test::nainstalujRegistr(&t.db(), params);
        params->TiskSoucty.setValue(true);
        registr_test::otevriRegistr(okno);
        okno->show();
        QApplication::processEvents();
        ASSERT_TRUE(f()->Locate(pIdPre, false));
    }
    TfrmDAVudad* f() { return frmDAVudad.data(); }
    // Runs the command; the texts of the previews it showed.
    QStringList spust(const char* pAkce) {
        nahledy.clear();
        QAction* a = f()->Akce(QString::fromLatin1(pAkce));
        EXPECT_TRUE(a && a->isEnabled() && a->isVisible()) << pAkce;
        EXPECT_TRUE(f()->Spust(QString::fromLatin1(pAkce))) << pAkce;
        return nahledy;
    }
    static void obsahuje(const QString& pText, std::initializer_list<const char*> pAno,
                         std::initializer_list<const char*> pNe = {}) {
        for (const char* s : pAno) EXPECT_TRUE(pText.contains(QString::fromUtf8(s))) << s << "\n" << pText.toStdString();
        for (const char* s : pNe) EXPECT_FALSE(pText.contains(QString::fromUtf8(s))) << s << "\n" << pText.toStdString();
    }

    QTemporaryDir dir;
    nerta::testing::EnvGuard env;
    db::testing::TestDatabase t{registr_fixture::skript()};
    std::unique_ptr<TVudadParams> params;
    std::unique_ptr<QMainWindow> okno;
    QStringList boxy, nahledy;
    QList<int> rozsahy;
};

}  // namespace

// Transport 102 of a stationary sender: two loading places (11 of "Evident a. s." with
// 1.5 t and 0.25 t of 130205, 12 of "Bez subjektu" with 3 t), recipient "Příjemce s. r. o.".
TEST_F(TiskyOkno, DeliveryNotesOfTheTransportAndOfItsLoadingPlaces) {
    otevri();
    // The transport's note, asked for its range over the user's two marks.
    QStringList n = spust("aTiskDodaciList");
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(rozsahy, QList<int>{2});
    obsahuje(n[0], {"Dodací list / příjemka", "IČOL: ICOL-A", "Dodavatel:", "Příjemce / vykládka:", "Evident a. s.",
                    "Příjemce s. r. o.", "130205", "Oleje starý název", "Celkem 4,750000 7", "Náklad předán příjemci:"},
             {"Odběratel / příjemce:"});
    // A stationary sender's transport has one note: that of the transport.
    n = spust("aTiskDodaciListNakl");
    ASSERT_EQ(n.size(), 1);
    obsahuje(n[0], {"Náklad předán příjemci:", "Celkem 4,750000 7"}, {"Odběratel / příjemce:"});

    // A mobile collection: the note of the place of the current waste (23 at place 12).
    t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_TYP_ODESILATELE = 2 WHERE ELP_ID = 102;"));
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(102, false));
    f()->NastavRezimOdpNakl(false);
    ASSERT_TRUE(f()->Data()->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 23));
    n = spust("aTiskDodaciListNakl");
    ASSERT_EQ(n.size(), 1);
    obsahuje(n[0], {"Dodací list / příjemka", "Odběratel / příjemce:", "Náklad převzal odběratel:", "Bez subjektu",
                    "Celkem 3,000000 4"},
             {"1,500000"});

    // Every loading place in one go, after the question with their count.
    QList<int> pocty;
    TVudadTisk_DodaciListNakl::OnHromTiskDotaz = [&](int pPocet, bool& pNahled) {
        pocty << pPocet;
        pNahled = true;
        return true;
    };
    n = spust("aTiskDodaciListNaklHrom");
    EXPECT_EQ(pocty, QList<int>{2});
    ASSERT_EQ(n.size(), 2);
    obsahuje(n[0], {"Odběratel / příjemce:", "Celkem 1,750000 3"}, {"Bez subjektu"});
    obsahuje(n[1], {"Odběratel / příjemce:", "Bez subjektu", "Celkem 3,000000 4"});
    EXPECT_EQ(f()->Data()->setNakladka()->asInt64(QStringLiteral("ELN_ID")), 11) << "back on the first place";
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral("; ")).toStdString();
}

// The two lists show the register's displayed transports of evident 1 in 2018: not the
// other evident's, not the one of 2026, not the template.
TEST_F(TiskyOkno, ListsOfTheDisplayedTransports) {
    otevri();
    QStringList n = spust("aTiskSeznamPreListu");
    ASSERT_EQ(n.size(), 1);
    obsahuje(n[0],
             {"Seznam ohlašovacích listů", "Subjekt: Evident a. s.", "Období: od 01.01.2018 do 31.12.2018", "ICOL-A",
              "ICOL-B", "ICOL-C", "ICOL-D", "ICOL-E",
              // The sender's and recipient's columns of the register and the loading places.
              "ICOL-A 02.05.2018 12345678 CZA00001 Evident a. s. 11223344 1122334401 Příjemce s. r. o. Evident a. s.",
              "Bez subjektu", "Stavy: N neohlášen"},
             {"ICOL-X", "ICOL-F", "Šablona oleje", "FILTROVÁNO!"});
    EXPECT_TRUE(rozsahy.isEmpty()) << "the lists are no bulk prints";

    n = spust("aTiskSeznamPreListuOdp");
    ASSERT_EQ(n.size(), 1);
    obsahuje(n[0],
             {"Seznam ohlašovacích listů s odpady", "IČOL: ICOL-A", "Odesílatel: 12345678 CZA00001 Evident a. s.",
              "Příjemce: 11223344 1122334401 Příjemce s. r. o.", "Místo nakládky: Evident a. s., Brno",
              "Místo nakládky: Bez subjektu", "CELKEM (t): 1,750000", "CELKEM (t): 3,000000",
              "CELKEM za VUREV (t): 4,750000", "IČOL: ICOL-E"},
             {"ICOL-X", "ICOL-F"});
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral("; ")).toStdString();
}

// The cross-border document of the current waste (23: 3 t of 130205 at place 12) with the
// three carriers of transport 102, in each language its own form and kinds of transport.
TEST_F(TiskyOkno, CrossBorderDocumentInThreeLanguages) {
    otevri();
    f()->NastavRezimOdpNakl(false);
    ASSERT_TRUE(f()->Data()->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 23));
    struct Pripad {
        const char* akce;
        const char* nadpis;
        const char* silnicni;
    };
    for (const Pripad& c : {Pripad{"aPrnPreshranicniPreprava", "PŘÍLOHA VII", "silniční"},
                            Pripad{"aPrnPreshranicniPrepravaEN", "ANNEX VII", "road transport"},
                            Pripad{"aPrnPreshranicniPrepravaDE", "ANHANG VII", "Strassentransport"}}) {
        const QStringList n = spust(c.akce);
        ASSERT_EQ(n.size(), 1) << c.akce;
        obsahuje(n[0], {c.nadpis, c.silnicni, "Dopravce s. r. o.", "Příjemce s. r. o.", "Bez subjektu", "130205",
                        "3,000000", "02.05.2018"});
        for (const char* jiny : {"PŘÍLOHA VII", "ANNEX VII", "ANHANG VII"})
            if (qstrcmp(jiny, c.nadpis) != 0) { EXPECT_FALSE(n[0].contains(QString::fromUtf8(jiny))) << c.akce << " " << jiny; }
    }
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral("; ")).toStdString();
}

// The ADR document and its variant for the emptied container, of the wastes marked for it.
TEST_F(TiskyOkno, AdrDocumentAndEmptyContainer) {
    t.exec(QStringLiteral("UPDATE ELP_ODPADY SET ELO_ADR_TISK = 1, ELO_ADR_UNCISLO = '3082', ELO_ADR_TRIDA = '9', "
                          "ELO_ADR_NAZEV = 'LÁTKA OHROŽUJÍCÍ ŽIVOTNÍ PROSTŘEDÍ, KAPALNÁ' WHERE ELO_ID = 21;"));
    otevri();
    params->TiskAdrPrazdnyPouzit.setValue(true);
    QStringList n = spust("aTiskPrepravniDoklad");
    ASSERT_EQ(n.size(), 1);
    obsahuje(n[0], {"Přepravní doklad podle platné dohody ADR", "PRO SILNIČNÍ PŘEPRAVU NEBEZPEČNÝCH VĚCÍ", "UN 3082",
                    "ODPAD", "IČOL: ICOL-A", "Evident a. s.", "Příjemce s. r. o.", "Dopravce s. r. o."},
             {"POSLEDNÍ NÁKLAD"});
    n = spust("aTiskPrazdnyKontejner");
    ASSERT_EQ(n.size(), 1);
    obsahuje(n[0], {"Přepravní doklad podle platné dohody ADR", "PRO VYPRÁZDNĚNÝ NEVYČIŠTĚNÝ KONTEJNER",
                    "POSLEDNÍ NÁKLAD: UN 3082", "IČOL: ICOL-A"},
             {"PRO SILNIČNÍ PŘEPRAVU", "Celkem", "[ks]/[lt]"});
    EXPECT_EQ(rozsahy, (QList<int>{2, 2}));
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral("; ")).toStdString();
}

// In the installation of the fixed customer (SEE-ID on) the register offers its ADR
// document, which prints that subject for every participant and no maker's footer.
TEST_F(TiskyOkno, FixedCustomersAdrDocument) {
    QTemporaryDir reg;
    nerta::testing::EnvGuard regEnv("TOLMARK_REGISTRY", QFile::encodeName(reg.path()));
    registry::writeValues(registry::HKEY_LOCAL_MACHINE, "\\Software\\TOLMARK\\Vudad",
                          {{"SeeId", registry::Value::fromDWord(1)},
                           {"SarnikIco", registry::Value::fromString("45678912")},
                           {"SarnikKodPro", registry::Value::fromString("P01")},
                           {"SarnikNuts5", registry::Value::fromString("582786")}});
    t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NUTS5, NAZEV1, ICO, OBEC, TYPSUB) VALUES "
                          "(701, 701, 'P01', '582786', 'Sběrné suroviny Šárka', 45678912, 'Brno', 'P');"));
    otevri();
    const QStringList n = spust("aTiskPrepravniDokladSarnik");
    ASSERT_EQ(n.size(), 1);
    EXPECT_GE(n[0].count(QStringLiteral("Sběrné suroviny Šárka")), 5) << n[0].toStdString();
    obsahuje(n[0], {"Přepravní doklad podle platné dohody ADR", "IČOL: ICOL-A", "45678912"},
             {"Příjemce s. r. o.", "Dopravce s. r. o.", "Generováno v programu"});
    EXPECT_EQ(rozsahy, QList<int>{2});
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral("; ")).toStdString();
}
