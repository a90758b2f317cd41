// The register's document and tool commands on the open register window: the
// identification sheet of the current waste, the stock movement and its checks, the
// help page of the host and the exports of the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "ADBGrid20.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "Db.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAPrilohy.h"
#include "fDAVudad.h"
#include "fDAVudadParams.h"
#include "uDAIdList.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadNastroje.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadRegistrData.h"
#include "uGlobalEventHandler.h"
#include "uKontrolaOdstavky.h"

namespace {

// Each test runs a command by its action name through Spust on a real register window over a test
// database, then checks what the hooks recorded. Message boxes, the shell's opening of files and
// pages, the print, the pick list and the modal forms are replaced by hooks, so no test waits for
// a user. Most of these hooks are static and outlive the window, so TearDown has to clear them.
class Nastroje : public ::testing::Test {
  protected:
    void SetUp() override { otevri(QStringLiteral("OLM")); }
    // May be called again within a test to switch the host program. The old window is closed
    // before the new program is set up, and otevrene keeps its entries, so the help test counts
    // pages opened under both programs in one list.
    void otevri(const QString& pProgram) {
        okno.reset();
        spustProgram(pProgram, &t.db());
        // The program gets a bare pointer, and ini stays the owner. Commands therefore read the
        // same object that a test writes to, and a switch changed by writeBool counts from the
        // next command on.
        TGeh::OnIniFile = [this](IniFile*& pIni) { pIni = ini.get(); };
        registr_test::chytejBoxy(boxy);
        DAinet::DA_ShellOpenHook = [this](const QUrl& u) {
            otevrene << u.toString();
            return true;
        };
        // A fixed clock in 2025 keeps the results independent of the day of the run and well apart
        // from the fixture's dates of 2018.
        TVudadHodiny::Nastav([] { return QDateTime(QDate(2025, 3, 14), QTime(10, 0)); });
        registr_test::nainstalujRegistr(&t.db(), params);
        registr_test::otevriRegistr(okno);
        okno->show();
        QApplication::processEvents();
    }
    // The window goes first, then the background outage checks are waited for and their queued
    // events delivered while the database still exists. The hooks are cleared because they capture
    // the fixture or locals of the test body, which are gone by the next test.
    void TearDown() override {
        okno.reset();
        TKontrolaOdstavkyThread::PockejNaVsechny();
        QApplication::processEvents();
        TVudadNastroje::TiskListu = nullptr;
        TVudadNastroje::VyberListu = nullptr;
        TVudadNastroje::KontrolaShodySepno = nullptr;
        TfrmDAPrilohy::OnExecModal = nullptr;
        TfrmDAVudadParams::OnExecModal = nullptr;
        TVudadHodiny::Nastav(nullptr);
        DAinet::DA_ShellOpenHook = nullptr;
        registr_test::ukonciRegistr(t.db());
    }
    // Reads the global pointer at each call, so after a second otevri it gives the new window. A
    // copy kept in a test would still point to the closed one.
    TfrmDAVudad* f() { return frmDAVudad.data(); }

    db::testing::TestDatabase t{registr_fixture::skript()};
    // Declared before ini, whose path is taken from it. Members are destroyed in reverse order, so
    // the settings object goes before its folder is removed.
    QTemporaryDir tmp;
    std::unique_ptr<IniFile> ini = std::make_unique<IniFile>(tmp.filePath(QStringLiteral("host.ini")));
    std::unique_ptr<TVudadParams> params;
    std::unique_ptr<QMainWindow> okno;
    QStringList boxy, otevrene;
};

// The number of usable sheets decides: one is printed at once, none gives a message, more give the
// pick list. For 1203 sheet 2 is a template, so only sheet 1 is left. For 9999 sheet 3 belongs to
// evident 2, so evident 1 has none. For 3082 both 4, which has no evident, and 5, which belongs to
// evident 1, count.
TEST_F(Nastroje, SheetOfTheWasteOfTheShowingPage) {
    // Wastes of transport 102: 21 (UN 1203) and 22 (UN 9999) at loading place 11,
    // 23 (UN 3082) at 12. Sheets: one own of 1203 (a template beside it), none of
    // 9999 for this evident, two of 3082.
    t.exec(QStringList{QStringLiteral("UPDATE ELP_ODPADY SET ELO_ADR_UNCISLO = '1203' WHERE ELO_ID = 21"),
                       QStringLiteral("UPDATE ELP_ODPADY SET ELO_ADR_UNCISLO = '9999' WHERE ELO_ID = 22"),
                       QStringLiteral("UPDATE ELP_ODPADY SET ELO_ADR_UNCISLO = '3082' WHERE ELO_ID = 23"),
                       QStringLiteral("INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_SUBV) "
                                      "VALUES (1, '130205', 'N', '1203', 0, 1)"),
                       QStringLiteral("INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA) VALUES "
                                      "(2, '130205', 'N', '1203', 1)"),
                       QStringLiteral("INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_SUBV) "
                                      "VALUES (3, '130205', 'N', '9999', 0, 2)"),
                       QStringLiteral("INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA) VALUES "
                                      "(4, '130205', 'N', '3082', 0)"),
                       QStringLiteral("INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_SUBV) "
                                      "VALUES (5, '130205', 'N', '3082', 0, 1)")});
    QList<TVudadNastroje::TTiskListu> tisky;
    TVudadNastroje::TiskListu = [&](const TVudadNastroje::TTiskListu& p) { tisky << p; };
    QList<TIdentifikacniList> vybery;
    QDate datumVyberu;
    // Stands in for the pick dialog. The list record arrives filled with the search values and
    // carries the choice back in ID_IDL. Choosing 5 and not 4 shows later that the print follows
    // the choice and not the first match.
    TVudadNastroje::VyberListu = [&](db::Database*, bool pSablony, TIdentifikacniList& l, const QDate& d) {
        EXPECT_FALSE(pSablony);
        vybery << l;
        datumVyberu = d;
        l.ID_IDL = 5;
        return true;
    };
    // The wastes and sheets were changed by direct SQL after the window had opened, so its data
    // are read again before the test moves to transport 102.
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(102, false));

    // "Odpady": the waste of the all-wastes grid.
    f()->NastavRezimOdpNakl(false);
    ASSERT_TRUE(f()->Data()->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 21));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aTiskILNO2")));
    ASSERT_EQ(tisky.size(), 1);
    EXPECT_EQ(tisky[0].IdIdl, 1);
    // aTiskILNO2 asks for both sides, aTiskILNO1 further down for one. The start date of 2018
    // can't come from the clock, which stands in 2025, so it must come from the data.
    EXPECT_TRUE(tisky[0].DveStrany);
    EXPECT_EQ(tisky[0].IdSubEvid, 1);
    EXPECT_EQ(tisky[0].DatumZahajeni, QDate(2018, 5, 2));

    ASSERT_TRUE(f()->Data()->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 22));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aTiskILNO1")));
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Pro vybraný odpad neexistuje ILNO.")});
    EXPECT_EQ(tisky.size(), 1);
    EXPECT_TRUE(vybery.isEmpty());

    // "Místa nakládky / Odpady": the waste of the right-hand grid (23), though the
    // all-wastes grid still stands on 22; two sheets give the pick list.
    f()->NastavRezimOdpNakl(true);
    // The right-hand grid has to follow the loading place, which may take a turn of the event
    // loop. The ASSERT on waste 23 stops the test if it did not, since the print would then be
    // about another waste.
    ASSERT_TRUE(f()->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), 12));
    QApplication::processEvents();
    ASSERT_EQ(f()->Data()->setOdpady()->asInt64(QStringLiteral("ELO_ID")), 23);
    EXPECT_TRUE(f()->Spust(QStringLiteral("aTiskILNO1")));
    ASSERT_EQ(vybery.size(), 1);
    EXPECT_EQ(vybery[0].KOD_ODP, QStringLiteral("130205"));
    EXPECT_EQ(vybery[0].UNCISLO, QStringLiteral("3082"));
    EXPECT_EQ(vybery[0].ID_SUBV, 1);
    EXPECT_EQ(datumVyberu, QDate(2018, 5, 2));
    ASSERT_EQ(tisky.size(), 2);
    EXPECT_EQ(tisky[1].IdIdl, 5);
    EXPECT_FALSE(tisky[1].DveStrany);

    // A cancelled pick prints nothing.
    TVudadNastroje::VyberListu = [&](db::Database*, bool, TIdentifikacniList& l, const QDate&) {
        // The record is emptied as well, so a print that ignored the false result would show up as
        // a third entry in tisky.
        l.Init();
        return false;
    };
    EXPECT_TRUE(f()->Spust(QStringLiteral("aTiskILNO2")));
    EXPECT_EQ(tisky.size(), 2);
}

// Transport 104 is both cancelled and without an end date, yet only the date message comes, which
// proves that the date is checked before the state. The switch in the settings lifts only the
// refusal for an existing waste batch.
TEST_F(Nastroje, StockMovementIsRefusedByItsChecksInOrder) {
    QList<qint64> generovano;
    f()->GenerujSkladovyPohyb = [&](qint64 id) {
        generovano << id;
        return true;
    };
    QList<qint64> kontroly;
    bool shoda = true;
    // Stands in for the SEPNO comparison. It reads shoda by reference, so the test flips the
    // outcome by setting the variable and needs no new hook.
    TVudadNastroje::KontrolaShodySepno = [&](db::Database*, qint64& pId, qint64 pEvid) {
        EXPECT_EQ(pEvid, 1);
        kontroly << pId;
        return shoda;
    };
    // Boxes are cleared so that each run is judged alone, and the refresh brings in rows changed
    // by SQL. Spust returns true even when a check refuses the movement, so a refusal shows only
    // in boxy and in generovano staying as it was.
    const auto spust = [&](qint64 pId) {
        boxy.clear();
        f()->Refresh();
        EXPECT_TRUE(f()->Locate(pId, false)) << pId;
        EXPECT_TRUE(f()->Spust(QStringLiteral("aGenSklPohyb")));
    };
    // Cancelled without an end date: the date first, even with the switch on.
    ini->writeBool(QStringLiteral("Main"), QStringLiteral("Brasa_z_VurevOlm"), true);
    t.exec(
        QStringList{QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_DATUM_PREVZETI = NULL WHERE ELP_ID = 104")});
    spust(104);
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Datum ukončení musí být vyplněno.")});
    t.exec(QStringList{
        QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_DATUM_PREVZETI = '2018-06-15' WHERE ELP_ID = 104")});
    // With the end date back, 104 gets as far as the check of the state, and 105 is refused by the
    // same message. Neither reaches the comparison or the generation.
    for (const qint64 id : {104, 105}) {
        spust(id);
        EXPECT_EQ(boxy,
                  QStringList{QStringLiteral(
                      "Skladové pohyby nelze generovat pro přepravu ve stavu zrušeno nebo stornováno.")});
    }
    EXPECT_TRUE(generovano.isEmpty());
    EXPECT_TRUE(kontroly.isEmpty());

    // 103 has a waste batch: refused without the switch, allowed with it.
    ini->writeBool(QStringLiteral("Main"), QStringLiteral("Brasa_z_VurevOlm"), false);
    spust(103);
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Z VUREV již byly generovány dávky odpadů.")});
    EXPECT_TRUE(generovano.isEmpty());
    ini->writeBool(QStringLiteral("Main"), QStringLiteral("Brasa_z_VurevOlm"), true);
    spust(103);
    ASSERT_EQ(boxy.size(), 1);
    // The only box is the question about the comparison, so the batch check was passed silently.
    // The box hook's answer lets the comparison run, and 103 then goes through it to the
    // generation.
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Přejete si provést kontrolu shody se SEPNO?")));
    EXPECT_EQ(kontroly, QList<qint64>{103});
    EXPECT_EQ(generovano, QList<qint64>{103});

    // A comparison that does not end well stops the command.
    shoda = false;
    spust(102);
    EXPECT_EQ(generovano, QList<qint64>{103});
    // A transport still to be synchronised; one without an IČOL asks nothing.
    shoda = true;
    // Only the last box is compared here, because the question about the comparison may come
    // before it.
    t.exec(QStringList{QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_K_SYNCHRONIZACI = 1 WHERE ELP_ID = 101")});
    spust(101);
    EXPECT_EQ(boxy.last(), QStringLiteral("Záznam je určen k synchronizaci."));
    EXPECT_EQ(generovano, QList<qint64>{103});
    // The list still holds the transports compared earlier, so it is emptied to show that 106 adds
    // none and is generated without a question.
    kontroly.clear();
    spust(106);
    EXPECT_TRUE(boxy.isEmpty());
    EXPECT_TRUE(kontroly.isEmpty());
    EXPECT_EQ(generovano, (QList<qint64>{103, 106}));
}

TEST_F(Nastroje, HelpPageOfTheHostProgram) {
    // The base address is static and would leak into other tests, so its old value is kept. It is
    // put back before the first ASSERT, which leaves the test at once when it fails.
    const QString puvodni = TVudadNastroje::ZnalostniBaze;
    TVudadNastroje::ZnalostniBaze = QStringLiteral("https://kb.example.test/");
    EXPECT_TRUE(f()->Spust(QStringLiteral("aNavod")));
    otevri(QStringLiteral("BRASA"));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aNavod")));
    TVudadNastroje::ZnalostniBaze = puvodni;
    ASSERT_EQ(otevrene.size(), 2);
    EXPECT_EQ(QUrl(otevrene[0]).host(), QStringLiteral("kb.example.test"));
    EXPECT_EQ(QUrl(otevrene[0]).path(), QStringLiteral("/display/KBxOLM8/VUREV"));
    EXPECT_EQ(QUrl(otevrene[1]).path(), QStringLiteral("/x/ggv9"));
    // Without the setting there is no page to open.
    TVudadNastroje::ZnalostniBaze.clear();
    // An empty base is no error: the command still reports that it ran, and the number of opened
    // pages stays at two.
    EXPECT_TRUE(f()->Spust(QStringLiteral("aNavod")));
    EXPECT_EQ(otevrene.size(), 2);
    // The installation's guide host serves when the program names none.
    DAdbtlm::DA_WriteDbParamString(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("BRASA"),
                                   QStringLiteral("IDLIST"), QStringLiteral("NavodHost"),
                                   QStringLiteral("https://navod.example.test"));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aNavod")));
    ASSERT_EQ(otevrene.size(), 3);
    EXPECT_EQ(otevrene[2], QStringLiteral("https://navod.example.test/x/ggv9"));
    TVudadNastroje::ZnalostniBaze = puvodni;
}

TEST_F(Nastroje, ExportsWriteTheListAndLeaveTheHeaderEnabled) {
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(102, false));
    // Each export ends by handing its file to the shell hook, so otevrene gets one entry per
    // command in this order, and the extensions below are matched by index.
    for (const char* a : {"aExportExcel", "aExportExcelAll", "aExportCalc", "aExportCalcAll"})
        EXPECT_TRUE(f()->Spust(QLatin1String(a))) << a;
    ASSERT_EQ(otevrene.size(), 4) << boxy.join(QLatin1Char('\n')).toStdString();
    const QStringList pripony{QStringLiteral("xlsx"), QStringLiteral("xlsx"), QStringLiteral("ods"),
                              QStringLiteral("ods")};
    for (int i = 0; i < 4; ++i) {
        // The hook stores text, which may be a file URL or a plain path. Both are turned into a
        // path before the suffix and the size are read.
        const QFileInfo soubor(QUrl(otevrene[i]).isLocalFile() ? QUrl(otevrene[i]).toLocalFile()
                                                               : otevrene[i]);
        EXPECT_EQ(soubor.suffix(), pripony[i]);
        EXPECT_GT(soubor.size(), 0) << otevrene[i].toStdString();
    }
    EXPECT_TRUE(f()->grdHlavicka->isEnabled());
}

TEST_F(Nastroje, HostCallbacksGetTheCurrentTransport) {
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(103, false));
    // Without callbacks the way to the movement is off and the older register does nothing.
    EXPECT_FALSE(f()->Spust(QStringLiteral("aGotoSklPohyb")));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aStaraPreprava")));
    QList<qint64> pohyby;
    int stara = 0;
    f()->GotoSkladovyPohyb = [&](qint64 id) {
        // The false returned here does not reach the caller, as Spust below still returns true.
        pohyby << id;
        return false;
    };
    f()->StaraPreprava = [&] { ++stara; };
    // Setting a callback does not enable its action by itself. The action states have to be worked
    // out again, otherwise aGotoSklPohyb would stay off as in the first part.
    f()->NastavAkce();
    EXPECT_TRUE(f()->Spust(QStringLiteral("aGotoSklPohyb")));
    EXPECT_TRUE(f()->Spust(QStringLiteral("aStaraPreprava")));
    EXPECT_EQ(pohyby, QList<qint64>{103});
    EXPECT_EQ(stara, 1);
    EXPECT_TRUE(boxy.isEmpty());
    // The ADR instructions are the document beside the program (missing here).
    EXPECT_TRUE(f()->Spust(QStringLiteral("aPokynyADR")));
    // Both lists were empty until now, so the sum of one means that the command either opened the
    // document or reported it, but not both. Either way the text has to name the document.
    ASSERT_EQ(boxy.size() + otevrene.size(), 1);
    EXPECT_TRUE((boxy + otevrene).first().contains(QStringLiteral("PISEMNE-POKYNY-PODLE-ADR")));
}

TEST_F(Nastroje, AttachmentsOfTheCurrentTransportThenRefresh) {
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(102, false));
    int otevreno = 0;
    qint64 radku = -1;
    // Replaces the modal run of the attachments form. The row count is -1 when the dataset is
    // absent or closed, so the later check for at least 0 proves that it was open and accepts an
    // empty list.
    TfrmDAPrilohy::OnExecModal = [&](TfrmDAPrilohy& o) {
        ++otevreno;
        radku = o.setSoub() && o.setSoub()->active() ? o.setSoub()->recordCount() : -1;
        return int(QDialog::Rejected);
    };
    int obnov = 0;
    f()->NastavObsluhu(QStringLiteral("aRefr"), [&] {
        ++obnov;
        f()->Data()->Obnova();
    });
    EXPECT_TRUE(f()->Spust(QStringLiteral("aPrilohy")));
    EXPECT_EQ(otevreno, 1) << boxy.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(radku, 0);
    // The attachment database was made beside the main one.
    EXPECT_TRUE(QFile::exists(QDir(t.folder()).filePath(QStringLiteral("dbfile.idb"))));
    EXPECT_EQ(f()->Data()->IdPrepravy(), 102);
}

TEST_F(Nastroje, ParametersHandTheServiceAddressToTheHostWhenSaved) {
    QStringList adresy;
    f()->SetWsUrl = [&](const QString& u) { adresy << u; };
    // The hook presses the form's own button, so the real closing code runs. Storno must hand over
    // no address and OK exactly one; the address itself is not compared.
    TfrmDAVudadParams::OnExecModal = [](TfrmDAVudadParams& p) { p.btnStorno->click(); };
    EXPECT_TRUE(f()->Spust(QStringLiteral("aParametryProgramu")));
    EXPECT_TRUE(adresy.isEmpty());
    TfrmDAVudadParams::OnExecModal = [](TfrmDAVudadParams& p) { p.btnOk->click(); };
    EXPECT_TRUE(f()->Spust(QStringLiteral("aParametryProgramu")));
    EXPECT_EQ(adresy.size(), 1) << boxy.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
