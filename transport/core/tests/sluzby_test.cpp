// The transport module's services for the forms: the test-environment notice, the
// vehicle-waste switch, the SEPNO service test, the attachment database, the first
// SEPNO account, the field writers, the tool-bar repaint and the subject look-ups.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "ZIRiraz.h"
#include "aCalcEdit.h"
#include "uDAVudad.h"
#include "uDAVudadKontroly.h"
#include "uGlobalEventHandler.h"

namespace {

// Every test gets its own database built from the product script, a session for the program VARG
// with the user NOVAK, and a message hook that collects the texts in boxes, so that no dialog
// waits for a click. The hooks and switches of the services are static or global state, which is
// why the fixture sets them up before each test and puts them back afterwards.
class Sluzby : public ::testing::Test {
  protected:
    Sluzby() : t(fixtures::productDbScript()) {}
    void SetUp() override { prihlas(QStringLiteral("VARG")); }
    // Ends the running session before it starts the next, so a test may call it again halfway to
    // change the program. The database callback hands out the same t.db() each time, so data
    // written before the change is still there.
    void prihlas(const QString& pProgram) {
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            pProgram, [this](db::Database*& d) { d = &t.db(); }, [](QString& s) { s = QStringLiteral("NOVAK"); });
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return RIdiro::IDOK;
        };
    }
    // The hooks have to go here: the lambdas that tests install capture their locals by reference,
    // and those locals no longer exist when TearDown runs. A transaction left active is committed
    // while the session and the database are still up.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TDAVudad::OnInfoPrepravy = nullptr;
        TDAVudad::OnSubFiltr = nullptr;
        gVudadPrepinace() = TVudadPrepinace();
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    db::testing::TestDatabase t;
    QStringList boxes;
};

}  // namespace

TEST_F(Sluzby, TestEnvironmentNoticeAndVehicleWastesFollowTheSwitches) {
    TDAVudad::InfoTestovaciRezim();
    EXPECT_TRUE(boxes.isEmpty());
    DAdbtlm::DA_WriteDbParamBool(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("TestovaciProstredi"), true);
    DAdbtlm::DA_WriteDbParamBool(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("PodporovatOdpVrak"), true);
    // One parameter was stored for EVERYBODY, the other for NOVAK alone. Loading as JINY must
    // therefore switch on the first and leave the second off.
    gVudadPrepinace().p_Load(&t.db(), QStringLiteral("JINY"));
    EXPECT_TRUE(gVudadPrepinace().TestovaciProstredi);
    EXPECT_FALSE(gVudadPrepinace().BrasaPodporovatOdpVrak);
    TDAVudad::InfoTestovaciRezim();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("JE NASTAVENO PŘIPOJENÍ K TESTOVACÍMU EVIDENČNÍMU SYSTÉMU SEPNO!")});

    // Program and switch decide together: OLM supports the wastes even with the switch off, BRASA
    // follows the switch, and VARG refuses them even with it on.
    struct Pripad {
        const char* program;
        bool vraky;
        bool vysledek;
    } pripady[] = {{"OLM", false, true}, {"BRASA", false, false}, {"BRASA", true, true}, {"VARG", true, false}};
    for (const Pripad& p : pripady) {
        // A new session for each row, because the program name is taken from the session and not
        // passed to PodporovanyVraky.
        prihlas(QString::fromLatin1(p.program));
        gVudadPrepinace().BrasaPodporovatOdpVrak = p.vraky;
        EXPECT_EQ(TDAVudad::PodporovanyVraky(), p.vysledek) << p.program << " " << p.vraky;
    }
    gVudadPrepinace().p_Load(&t.db(), QStringLiteral("NOVAK"));
    EXPECT_TRUE(gVudadPrepinace().BrasaPodporovatOdpVrak);
}

TEST_F(Sluzby, WebTestRunsTheInformationMethodAndRestoresTheCursor) {
    EXPECT_FALSE(TDAVudad::WebTest(QStringLiteral("https://127.0.0.1:1/sepno")));  // no method installed
    QStringList adresy;
    TResultRun odpoved = TResultRun::rrTrue;
    // Captures odpoved by reference, so the test changes the answer between calls without
    // installing the method again. The cursor is checked in here because the override exists only
    // while the method runs.
    TDAVudad::OnInfoPrepravy = [&](db::Database* pDb, const QString& pUrl) {
        EXPECT_EQ(pDb, &t.db());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        adresy << pUrl;
        // rrAbort is never returned from here; it selects the path on which the method leaves by
        // an exception.
        if (odpoved == TResultRun::rrAbort) throw std::runtime_error("spojení selhalo");
        return odpoved;
    };
    EXPECT_TRUE(TDAVudad::WebTest(QStringLiteral("https://127.0.0.1:1/sepno")));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Test webové služby proběhl v pořádku.")});
    EXPECT_EQ(adresy, QStringList{QStringLiteral("https://127.0.0.1:1/sepno")});
    boxes.clear();
    odpoved = TResultRun::rrFalse;
    // A plain false is handed to the caller without a message. Of the two return values only
    // success brings up a box.
    EXPECT_FALSE(TDAVudad::WebTest(QStringLiteral("x")));
    EXPECT_TRUE(boxes.isEmpty());
    odpoved = TResultRun::rrAbort;
    // The exception must reach the caller, yet the cursor has to be restored on the way out. Qt
    // keeps override cursors on a stack for the whole application, so one left behind would stay
    // visible in every window.
    EXPECT_THROW(TDAVudad::WebTest(QStringLiteral("x")), std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Sluzby, TheAttachmentDatabaseIsCreatedBesideTheMainOneAndConnected) {
    std::unique_ptr<db::Database> soubory;
    // Without a main database there is no folder to look in: the result is false and the pointer
    // stays empty.
    EXPECT_FALSE(TDAVudad::GetPripojenouDBFile(nullptr, soubory));
    EXPECT_EQ(soubory, nullptr);
    const QString jmeno = QDir(t.folder()).filePath(QStringLiteral("dbfile.idb"));
    // Has to hold before the call, otherwise the later check that the file exists would not prove
    // that the call created it.
    ASSERT_FALSE(QFile::exists(jmeno));
    ASSERT_TRUE(TDAVudad::GetPripojenouDBFile(&t.db(), soubory));
    ASSERT_NE(soubory, nullptr);
    EXPECT_TRUE(soubory->connected());
    // The connection comes back with its transaction already started, so the caller can query at
    // once, as the table check below does.
    EXPECT_TRUE(soubory->defaultTransaction()->active());
    EXPECT_TRUE(QFile::exists(jmeno));
    EXPECT_TRUE(DIdedi::DA_TableExists(soubory.get(), QStringLiteral("SOUBOR")));
    soubory->close();
    // The existing database is opened again.
    std::unique_ptr<db::Database> znovu;
    ASSERT_TRUE(TDAVudad::GetPripojenouDBFile(&t.db(), znovu));
    EXPECT_TRUE(znovu->connected());
    znovu->close();
}

TEST_F(Sluzby, TheFirstSepnoAccountOfAUserWithItsPasswordUnscrambled) {
    // The password is stored encrypted under KlicUctuSepno, and the reader must use the same key.
    // The text has accented letters, so the round trip covers more than ASCII.
    const QString heslo = ZIRiraz::DA_Encrypt(QStringLiteral("tajné heslo"), TDAVudad::KlicUctuSepno);
    DIdedi::DA_SqlExec(QStringLiteral("insert into ELP_SEPNO_LOGIN (LOGIN, SEPNO_LOGIN, SEPNO_HESLO, POPIS) values "
                                      "('NOVAK', 'novak1', :H, 'První')"),
                       &t.db(), {{QStringLiteral("H"), heslo}});
    // A second account of the same user, with no password. The look-up must settle on novak1 and
    // not mix in anything from this row.
    DIdedi::DA_SqlExec(QStringLiteral("insert into ELP_SEPNO_LOGIN (LOGIN, SEPNO_LOGIN, SEPNO_HESLO, POPIS) values "
                                      "('NOVAK', 'novak2', NULL, 'Druhý')"),
                       &t.db());
    QString login = QStringLiteral("x"), h = QStringLiteral("x"), popis = QStringLiteral("x");
    TDAVudad::NactiPrvniUcetUzivatele(&t.db(), QStringLiteral("NOVAK"), login, h, popis);
    EXPECT_EQ(login, QStringLiteral("novak1"));
    EXPECT_EQ(h, QStringLiteral("tajné heslo"));
    EXPECT_EQ(popis, QStringLiteral("První"));
    // The three outputs still hold the data of NOVAK here. A user without an account must get them
    // emptied, or the caller would go on with somebody else's login.
    TDAVudad::NactiPrvniUcetUzivatele(&t.db(), QStringLiteral("JINY"), login, h, popis);
    EXPECT_EQ(login + h + popis, QString());
}

TEST_F(Sluzby, FieldWritersClearWhatCountsAsNoValue) {
    db::Transaction* tr = t.db().defaultTransaction();
    tr->start();
    // All writes go to one appended row that is cancelled at the end, so each check sees the field
    // as the previous call left it and nothing is stored.
    db::DataSet ds(tr);
    ds.setSelectSql(QStringLiteral("select ELO_ID, ELO_KOD_ODP, ELO_MNOZSTVI, ELO_POCET_KUSU, ELO_ZVRAKU from "
                                   "ELP_ODPADY"));
    ds.setInsertSql(QStringLiteral("insert into ELP_ODPADY (ELO_KOD_ODP) values (:ELO_KOD_ODP)"));  // never posted
    ds.open();
    ds.append();
    // Trimming comes before the length limit: "  abc  " becomes "abc" and is then cut to "ab".
    // Cutting first would leave two blanks, which count as no value.
    TDAVudad::WriteField(QStringLiteral("  abc  "), ds, QStringLiteral("ELO_KOD_ODP"), 2);
    EXPECT_EQ(ds.value(QStringLiteral("ELO_KOD_ODP")).toString(), QStringLiteral("ab"));
    TDAVudad::WriteField(QStringLiteral("   "), ds, QStringLiteral("ELO_KOD_ODP"), 0);
    EXPECT_TRUE(ds.isNull(QStringLiteral("ELO_KOD_ODP")));
    TDAVudad::WriteField(qint64(15), ds, QStringLiteral("ELO_ID"));
    EXPECT_EQ(ds.asInt64(QStringLiteral("ELO_ID")), 15);
    // A zero integer stands for no key and is written as NULL, replacing the 15 from before.
    TDAVudad::WriteField(qint64(0), ds, QStringLiteral("ELO_ID"));
    EXPECT_TRUE(ds.isNull(QStringLiteral("ELO_ID")));
    // For a bool, false is a real value: it is stored as 0 and not as NULL, unlike the integer
    // zero above.
    TDAVudad::WriteField(false, ds, QStringLiteral("ELO_ZVRAKU"));
    EXPECT_FALSE(ds.isNull(QStringLiteral("ELO_ZVRAKU")));
    EXPECT_EQ(ds.asInt64(QStringLiteral("ELO_ZVRAKU")), 0);

    // Only blank text clears the field. Text that is no number, such as "4x", writes 0, and the
    // blank in front of " 7" is ignored.
    struct Pripad {
        const char* text;
        bool jeNull;
        qint64 cislo;
    } cela[] = {{"42", false, 42}, {" ", true, 0}, {"4x", false, 0}, {" 7", false, 7}};
    for (const Pripad& p : cela) {
        TDAVudad::WriteFieldAsInt(QString::fromLatin1(p.text), ds, QStringLiteral("ELO_POCET_KUSU"));
        EXPECT_EQ(ds.isNull(QStringLiteral("ELO_POCET_KUSU")), p.jeNull) << p.text;
        if (!p.jeNull) {
            EXPECT_EQ(ds.asInt64(QStringLiteral("ELO_POCET_KUSU")), p.cislo) << p.text;
        }
    }
    // Makes the decimal comma in "12,5" readable whatever the locale of the machine that runs the
    // test.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Decimal text follows another rule than integer text: zero and unreadable text both end as
    // NULL, so "0,0" and "abc" look the same in the database.
    struct Desetinne {
        const char* text;
        bool jeNull;
        double cislo;
    } desetinne[] = {{"12,5", false, 12.5}, {"0", true, 0}, {"0,0", true, 0}, {"abc", true, 0}, {"", true, 0}};
    for (const Desetinne& p : desetinne) {
        TDAVudad::WriteFieldAsFloat(QString::fromLatin1(p.text), ds, QStringLiteral("ELO_MNOZSTVI"));
        EXPECT_EQ(ds.isNull(QStringLiteral("ELO_MNOZSTVI")), p.jeNull) << p.text;
        if (!p.jeNull) {
            EXPECT_DOUBLE_EQ(ds.value(QStringLiteral("ELO_MNOZSTVI")).toDouble(), p.cislo) << p.text;
        }
    }
    // The default locale belongs to the whole process, so it is put back before other tests run.
    QLocale::setDefault(QLocale::system());

    TACalcEdit kalk;
    kalk.SetValue(3.25);
    TDAVudad::WriteField(kalk, ds, QStringLiteral("ELO_MNOZSTVI"));
    EXPECT_DOUBLE_EQ(ds.value(QStringLiteral("ELO_MNOZSTVI")).toDouble(), 3.25);
    // The empty flag of the editor decides, not the number it held: after 3.25 was written, the
    // same editor marked empty clears the field.
    kalk.SetIsEmpty(true);
    TDAVudad::WriteField(kalk, ds, QStringLiteral("ELO_MNOZSTVI"));
    EXPECT_TRUE(ds.isNull(QStringLiteral("ELO_MNOZSTVI")));
    ds.cancel();

    db::DataSet hlavicka(tr);
    hlavicka.setSelectSql(QStringLiteral("select ELP_ID, ELP_DATCAS_EVIDENCE from ELP_PREPRAVA"));
    hlavicka.setInsertSql(QStringLiteral("insert into ELP_PREPRAVA (ELP_ID) values (:ELP_ID)"));  // never posted
    hlavicka.open();
    hlavicka.append();
    const QDateTime kdy(QDate(2026, 3, 1), QTime(8, 15));
    TDAVudad::WriteField(kdy, hlavicka, QStringLiteral("ELP_DATCAS_EVIDENCE"));
    EXPECT_EQ(hlavicka.value(QStringLiteral("ELP_DATCAS_EVIDENCE")).toDateTime(), kdy);
    TDAVudad::WriteField(QDateTime(), hlavicka, QStringLiteral("ELP_DATCAS_EVIDENCE"));
    EXPECT_TRUE(hlavicka.isNull(QStringLiteral("ELP_DATCAS_EVIDENCE")));
    // A valid date to Qt, yet midnight of this day counts as no value, just like the invalid
    // QDateTime before it.
    TDAVudad::WriteField(QDateTime(QDate(1899, 12, 30), QTime(0, 0)), hlavicka, QStringLiteral("ELP_DATCAS_EVIDENCE"));
    EXPECT_TRUE(hlavicka.isNull(QStringLiteral("ELP_DATCAS_EVIDENCE")));
    hlavicka.cancel();
}

TEST_F(Sluzby, ToolBarDropDownButtonsKeepTheirStyle) {
    QToolBar bar;
    QMenu menu;
    auto* a = bar.addAction(QStringLiteral("Tisk"));
    a->setMenu(&menu);
    auto* b = qobject_cast<QToolButton*>(bar.widgetForAction(a));
    ASSERT_NE(b, nullptr);
    // The two buttons get different popup modes, one with a menu and one without, so a repaint
    // that forced a single mode on all of them would show in one of the checks.
    b->setPopupMode(QToolButton::MenuButtonPopup);
    auto* plain = qobject_cast<QToolButton*>(bar.widgetForAction(bar.addAction(QStringLiteral("Nový"))));
    ASSERT_NE(plain, nullptr);
    plain->setPopupMode(QToolButton::InstantPopup);
    // The null entry must be passed over: callers may hand in a list in which a tool bar is
    // missing.
    TDAVudad::FixToolBarButtons({&bar, nullptr});
    EXPECT_EQ(b->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(plain->popupMode(), QToolButton::InstantPopup);
}

TEST_F(Sluzby, SubjectLookUpsPassTheirFixedFilters) {
    // Starts at 5 so that a look-up that fails or is cancelled can be seen to leave the key alone.
    qint64 id = 5;
    EXPECT_FALSE(TDAVudad::LovSubjektFM(id, QString(), true, false));  // no filter form installed
    EXPECT_EQ(id, 5);
    struct Volani {
        QString pevny, volitelny, prefix;
        bool sFiltrem, bezSidel;
    };
    QList<Volani> volani;
    bool vyber = true;
    // Records the arguments and writes the key only when a subject is chosen, which is the
    // contract the look-ups rely on.
    TDAVudad::OnSubFiltr = [&](qint64& pIdSub, const QString& pPevny, const QString& pVolitelny,
                               const QString& pPrefix, bool pSFiltrem, bool pBezSidel) {
        volani << Volani{pPevny, pVolitelny, pPrefix, pSFiltrem, pBezSidel};
        if (vyber) pIdSub = 77;
        return vyber;
    };
    using Lov = bool (*)(qint64&, const QString&, bool, bool);
    // The look-ups share one signature and differ in the fixed filter on TYPSUB, so a table of
    // function pointers covers them. LovSubjektAll passes an empty filter.
    const struct {
        Lov lov;
        const char* pevny;
    } pripady[] = {{&TDAVudad::LovSubjektFM, "(TYPSUB in ('F', 'M'))"},
                   {&TDAVudad::LovSubjektFMO, "(TYPSUB in ('F', 'M', 'O'))"},
                   {&TDAVudad::LovSubjektFMOX, "(TYPSUB in ('F', 'M', 'O', 'X'))"},
                   {&TDAVudad::LovSubjektFMX, "(TYPSUB in ('F', 'M', 'X'))"},
                   {&TDAVudad::LovSubjektAll, ""}};
    for (const auto& p : pripady) {
        volani.clear();
        id = 5;
        // The optional filter arrives without its outer blanks, while the fixed one must match to
        // the letter. Both flags are passed on as given.
        EXPECT_TRUE(p.lov(id, QStringLiteral("  OBEC = 'Alfa'  "), true, true));
        EXPECT_EQ(id, 77);
        ASSERT_EQ(volani.size(), 1);
        EXPECT_EQ(volani[0].pevny, QString::fromLatin1(p.pevny));
        EXPECT_EQ(volani[0].volitelny, QStringLiteral("OBEC = 'Alfa'"));
        EXPECT_EQ(volani[0].prefix, QString());
        EXPECT_TRUE(volani[0].sFiltrem);
        EXPECT_TRUE(volani[0].bezSidel);
    }
    volani.clear();
    id = 5;
    // Called with the key alone, it asks for no filter at all and both flags arrive as false.
    EXPECT_TRUE(TDAVudad::LovSubjekt(id));
    ASSERT_EQ(volani.size(), 1);
    EXPECT_EQ(volani[0].pevny + volani[0].volitelny, QString());
    EXPECT_FALSE(volani[0].sFiltrem);
    EXPECT_FALSE(volani[0].bezSidel);
    // Cancelled: false and the key as it was.
    vyber = false;
    id = 5;
    EXPECT_FALSE(TDAVudad::LovSubjektFMO(id, QString(), false, false));
    EXPECT_EQ(id, 5);
}
