// The export of a production report, read back with libxml2's XPath.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QBuffer>
#include <functional>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "XmlCteni.h"
#include "AEdit.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012Odpady.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"
#include "TestRoot.h"

using datasetytest::TXmlCteni;

namespace {

// Rows the tests share, run by SetUp right after the schema script. Subject 1 is a seat, subject 2
// its establishment (ID_SUBSID 1), and subject 30 points at seat 999, which has no row. Subject 14
// belongs to unit 50, whose IČO 8888 matches no subject here; unit 60 has subject 1's IČO and the
// ICZ "0". The script inserts eight subjects, and FailuresLeaveNoFileAndKeepAnEarlierOne expects
// exactly that count, so a ninth subject means changing that test too.
const char* kSubjekty = R"SQL(
INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('500054', 'Praha', 'CZ010', '1000');
INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1000', 'Praha ORP');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('170101', 'Beton', 'O');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200301', 'Směsný komunální odpad', 'O');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150110', 'Obaly', 'N');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('190805', 'Kaly', 'O');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO, KOD_OKEC)
  VALUES (1, 1, '0', 'F', 'Firma s.r.o.', 'Dlouhá 12', 'Praha', '11000', '500054', 4711, '38110');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO, ICP)
  VALUES (2, 1, '1000000001', 'F', 'Provozovna', 'DLOUHÁ 12', 'Praha', '11000', '500054', 4711, '1000000001');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)
  VALUES (10, 10, '0', 'F', 'Svoz a.s.', 'Polní 7', 'Praha', '11000', '500054', 1234);
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, NUTS5, IDENTBEZIC, KOD_STAT)
  VALUES (13, 13, '0', 'X', 'Ausland GmbH', '500054', 'DE77', 'DE');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)
  VALUES (14, 14, '0', 'F', 'Člen celku', 'Jižní 3', 'Praha', '11000', '500054', 5555);
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, IDENTBEZIC)
  VALUES (20, 20, '0', 'X', 'Spolek bez IČ', 'Krátká 1', 'Praha', '11000', '500054', 'SP-1');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)
  VALUES (30, 999, '1000000002', 'F', 'Bez sídla', 'Lesní 1', 'Praha', '11000', '500054', 7777);
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)
  VALUES (40, 40, '0', 'M', 'Obec Lhota', 'Náves 1', 'Praha', '11000', '500054', 2468);
INSERT INTO SUB_SKUPINA (ID_SKUP, TYP, POPIS) VALUES (50, 1, 'Celek Sever');
INSERT INTO SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) VALUES (50, 14);
INSERT INTO PROVOZNI_CELKY (ID_SKUPINA, TYPSUB, NAZEV, ICO, ICZ, ULICE, OBEC, PSC, ZUJ)
  VALUES (50, 'F', 'Celek Sever', 8888, 'CZA00077', 'Severní 1', 'Praha', '11000', '500054');
INSERT INTO SUB_SKUPINA (ID_SKUP, TYP, POPIS) VALUES (60, 1, 'Celek Nula');
INSERT INTO PROVOZNI_CELKY (ID_SKUPINA, TYPSUB, NAZEV, ICO, ICZ, ULICE, OBEC, PSC, ZUJ)
  VALUES (60, 'F', 'Celek Nula', 4711, '0', 'Jiná 5', 'Praha', '11000', '500054');
)SQL";

// One designed row of the prepared table.
struct Radek {
    // The text members are plain pointers: a row does not own its texts, which must live until the
    // event has run. A null pointer becomes an SQL null, through q() or, for ico, by the event's
    // own check.
    const char* typ;
    const char* ico;  // SQL text: a number or null
    const char* provoz;
    const char* zuj;
    const char* stat;
    const char* ident;
    // Lines of the same waste with different dates can end up apart in the export: in the grouping
    // test the May line of 170101 comes after the March line of 200301.
    const char* datum;
    const char* kod;
    const char* ktg;
    const char* nakl;
    // Written to MN_P and read back as mnozstviOdpadu/celkem, with six decimals: 2.5 gives
    // "2.500000".
    double mnP;
    // Written to MN_M and read back as mnozstviOdpadu/zTohoDleSloupce7. A row with 0 in mnP and
    // 1.25 here has this element alone, "1.250000".
    double mnM;
};

// The text goes between the quotes unchanged, so a value must not contain an apostrophe. A null
// pointer gives the bare word null, without quotes, which SQL reads as a missing value and not as
// a text.
QString q(const char* t) {
    return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t)) : QStringLiteral("null");
}

// The reporter's own line (partner = the reporter, subject 1).
Radek vlastni(const char* kod, const char* nakl, double mnP, double mnM = 0, const char* datum = "2024-03-01") {
    // IČO 4711, facility "0" and ZÚJ 500054 are those of subject 1 in kSubjekty; if the seed
    // changes, this row stops being the reporter's own. kod and nakl are kept as pointers and not
    // copied.
    return {"F", "4711", "0", "500054", nullptr, nullptr, datum, kod, "O", nakl, mnP, mnM};
}

// One unit comes in and none in the second column. The ico is SQL text put into the statement
// without quotes, so a caller passes digits or a null pointer, as for citizens (O, B) and for a
// partner known by state and ident.
Radek partner(const char* typ, const char* ico, const char* provoz, const char* kod, const char* nakl,
              const char* stat = nullptr, const char* ident = nullptr) {
    return {typ, ico, provoz, "500054", stat, ident, "2024-03-01", kod, "O", nakl, 1, 0};
}

// Each test gets its own database, temporary folder and list of caught messages. A usual test
// builds rows with vlastni and partner, hands them to exportuj, and reads the file at vystup back
// through TXmlCteni; boxy is printed when an export fails unexpectedly, because it holds the
// reason shown to the user.
class ProdExport : public ::testing::Test {
  protected:
    void SetUp() override {
        // The database has to be filled before the global hooks below are set, since they hand out
        // a pointer to it.
        db = std::make_unique<NamedTestDb>(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
        db->exec(QString::fromUtf8(kSubjekty));
        db::Database* d = &db->db();
        // The hook captures the raw pointer by value. It stays good for the whole test, because
        // googletest calls TearDown, which clears the hooks, before the fixture's members are
        // destroyed. The user "novak" is the same one the tests give to TDS2012_prod.
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [d](db::Database*& p) { p = d; }, [](QString& u) { u = QStringLiteral("novak"); });
        // Message boxes would stop a test run waiting for a click. Here each text is appended to
        // boxy in the order of arrival and the answer is 1, so tests can check both the wording
        // and the number of boxes.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxy << t;
            return 1;
        };
        // Just the path is set here. No file exists until an export writes one, which the tests of
        // failures rely on when they check that vystup is absent.
        vystup = dir.filePath(QStringLiteral("vystup.xml"));
    }
    void TearDown() override {
        // The hook captured this fixture, so it must be gone before the fixture is; a box raised
        // later would otherwise write into a destroyed list.
        RIdiro::DA_MessageBoxHook = nullptr;
        TGeh::p_Clear();
    }
    // The written file read back: byte for byte what the document read from it gives (its
    // text with an indent of 2; the declaration, written with other quotes, compared apart).
    void prectiJakoCelyDokument(QDomDocument& cely) {
        // The document goes back through a parameter because the ASSERT macros need a function
        // returning void. They leave just this function, not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        QFile f(vystup);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray zapsano = f.readAll();
        ASSERT_TRUE(cely.setContent(zapsano));
        const QByteArray deklarace = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        ASSERT_TRUE(zapsano.startsWith(deklarace));
        const QByteArray znovu = cely.toByteArray(2);
        // Both sides are compared without their declaration: the file from the byte after the
        // expected one, the re-written document from the byte after its first line break. Any
        // other difference, even in indentation or escaping, fails.
        EXPECT_EQ(zapsano.mid(deklarace.size()).toStdString(), znovu.mid(znovu.indexOf('\n') + 1).toStdString());
    }

    // An event that fills the prepared table with the rows.
    TPripravaOdpaduProExport udalost(const std::vector<Radek>& radky) {
        // The rows are captured by copy, so the event can outlive the list passed in and can run
        // for more than one export. The texts inside the rows are still pointers to the caller's
        // strings.
        return [radky](db::Database* pDb, qint16, const QString&, const QString&, bool, bool, bool, qint64, qint64,
                       bool, bool, QString& pTableName, bool, bool) {
            // The table must exist before the delete below can be prepared.
            DS_VytvorTabulkuPripravyOdpadu(pDb);
            db::Transaction* tr = pDb->defaultTransaction();
            // The default transaction may already be running from earlier work on this connection,
            // so it is started just when it is not active.
            if (!tr->active()) tr->start();
            db::Query dotaz(tr);
            // The table outlives a single export. Without this delete, a second export in the same
            // test would read the first one's rows as well as its own.
            dotaz.setSql(QStringLiteral("delete from DS_EXPORT_ODPADY"));
            dotaz.execQuery();
            for (const Radek& r : radky) {
                // The first arg call takes nine texts and fills %1 to %9; the tenth value needs
                // the second call, which replaces the lowest marker left, %10. The two amounts are
                // bound as parameters and so need no number formatting.
                dotaz.setSql(QStringLiteral("insert into DS_EXPORT_ODPADY (PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ZUJ, "
                                            "PAR_STAT, PAR_IDENT, DATUM, KODODP, KTG, KODNAKL, MN_P, MN_M, ZVRAKU) "
                                            "values (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, :MNP, :MNM, 0)")
                                 .arg(q(r.typ), r.ico ? QString::fromLatin1(r.ico) : QStringLiteral("null"),
                                      q(r.provoz), q(r.zuj), q(r.stat), q(r.ident), q(r.datum), q(r.kod), q(r.ktg))
                                 .arg(q(r.nakl)));
                dotaz.setParam(QStringLiteral("MNP"), r.mnP);
                dotaz.setParam(QStringLiteral("MNM"), r.mnM);
                dotaz.execQuery();
            }
            // Commits the rows and keeps the transaction open, so that the export can go on
            // working on the same connection.
            tr->commitRetaining();
            // The export learns the name of the table to read from this output parameter.
            pTableName = QStringLiteral("DS_EXPORT_ODPADY");
        };
    }

    // Each call builds a new data set, so nothing from an earlier export's document gets into the
    // file; tests of repeated exports create their own TDS2012_prod instead. The id is a subject's
    // ID_SUB, or a unit's ID_SKUP under osZaProvozniCelek. The year is fixed at 2024, which is why
    // the seeded yearly tables use that year.
    bool exportuj(qint64 id, const std::vector<Radek>& radky, TDS2012OmezeniSubjektu rozsah = osAktualneNastaveny) {
        TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
        return ds.ExportData(id, rozsah, 2024, udalost(radky));
    }

    // Reads a single value as text, for checks that look into the database and not into the file.
    QString hodnota(const QString& sql) { return DIdedi::DA_SqlGetString(sql, &db->db()); }

    // Created in SetUp and released with the fixture, after TearDown has cleared the hooks that
    // point to it.
    std::unique_ptr<NamedTestDb> db;
    // QTemporaryDir deletes the folder with its content when the fixture goes, so whatever makes
    // the file undeletable has to be undone before that.
    QTemporaryDir dir;
    QString vystup;
    // Collects across all exports of one test. A test that counts the boxes of a later export
    // clears the list first.
    QStringList boxy;
};

// Ends with a slash: names are appended without one, as in kP + "sekce1/rok". Paths to the root
// element itself are written out in full.
const QString kP = QStringLiteral("/F_ODP_PROD/");

// A file that cannot be replaced while the object lives: immutable where the user may
// set that flag (root, whom permissions do not stop), else its folder read-only.
class TNenahraditelnySoubor {
  public:
    // The members are initialised in the order of their declaration, and m_prava is read through
    // m_slozka, so the folder must stay declared before the permissions. The file must already
    // exist, as the flag is set on the file itself.
    explicit TNenahraditelnySoubor(const QString& pSoubor)
        : m_soubor(pSoubor), m_slozka(QFileInfo(pSoubor).absolutePath()), m_prava(QFile::permissions(m_slozka)) {
        m_nemenny = priznak(true);
        // With the flag set on the file, the folder's permissions need no change.
        if (m_nemenny) return;
        // Replacing a file means creating or renaming an entry in its folder, so taking away the
        // right to write to the folder blocks the replacement even if the file itself is writable.
        QFile::setPermissions(m_slozka, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Changing the permissions proves nothing for a user they do not bind, so a trial file is
        // created. If that works, the lock has no effect and platny() returns false; the trial
        // file is removed so it does not turn up in the folder listing.
        QFile zkouska(m_slozka + QStringLiteral("/zkouska"));
        m_jenKCteni = !zkouska.open(QIODevice::WriteOnly);
        if (!m_jenKCteni) zkouska.remove();
    }
    ~TNenahraditelnySoubor() {
        // The flag goes first: while it is set, the file cannot be deleted, and the temporary
        // folder could not be cleaned up.
        if (m_nemenny) priznak(false);
        // Runs in both cases; where the folder was not changed, it sets the permissions it already
        // has.
        QFile::setPermissions(m_slozka, m_prava);
    }
    // False means neither way worked, and the test has to be skipped, since an export would then
    // succeed in replacing the file.
    bool platny() const { return m_nemenny || m_jenKCteni; }

  private:
    // Reads the file's flags, changes the one bit and writes them back, so other flags of the file
    // are kept. Returns false when the file cannot be opened, the file system has no such flags or
    // the user may not set this one.
    bool priznak(bool pNastavit) {
        // Opening for reading is enough for both requests, and it still works on an immutable
        // file, which lets the destructor clear the flag again.
        const int fd = ::open(QFile::encodeName(m_soubor).constData(), O_RDONLY);
        if (fd < 0) return false;
        int priznaky = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &priznaky) == 0;
        if (ok) {
            priznaky = pNastavit ? (priznaky | FS_IMMUTABLE_FL) : (priznaky & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &priznaky) == 0;
        }
        ::close(fd);
        return ok;
    }
    QString m_soubor, m_slozka;
    // The permissions as they were before the constructor touched the folder, put back by the
    // destructor.
    QFileDevice::Permissions m_prava;
    bool m_nemenny = false, m_jenKCteni = false;
};

// A file that cannot be opened gives the same empty array as an empty file, so a caller that
// compares contents must first make sure the array is not empty.
QByteArray obsah(const QString& pSoubor) {
    QFile f(pSoubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Exports establishment 2, whose seat is subject 1, with no waste lines at all. Section 2 is still
// written, without children, and the sections for landfills, sludge and municipalities are absent.
// The report therefore shows which elements of section 1 appear from the bare seed data.
TEST_F(ProdExport, EmptyPreparedTableIsAZeroReport) {
    ASSERT_TRUE(exportuj(2, {})) << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD")),
              (QStringList{"meta-info", "sekce1", "sekce2"}));
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/*")), 0);
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/nuloveHlaseni")), QStringLiteral("true"));
    EXPECT_EQ(x.hodnota(QStringLiteral("string(/F_ODP_PROD/@version)")), QStringLiteral("2022"));
    // Section 1 in the order of its steps.
    EXPECT_EQ(x.deti(kP + QStringLiteral("sekce1")),
              (QStringList{"radneDoplneneHlaseni", "rok", "ohlasovatelOstatni", "ohlasovatel", "provozovna",
                           "overovatel", "provozovnaOstatni", "hlaseniVyplnil", "overovatelOstatni"}));
    EXPECT_EQ(x.deti(kP + QStringLiteral("sekce1/radneDoplneneHlaseni")), QStringList{"radne"});
    EXPECT_EQ(x.deti(kP + QStringLiteral("sekce1/ohlasovatelOstatni")), (QStringList{"orp", "cznace"}));
    // The code comes by way of the municipality: ZÚJ 500054 has KOD_ORP 1000 in ZUJ, and OBECRP
    // gives that code the name "Praha ORP" checked further down.
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/ohlasovatelOstatni/orp")), QStringLiteral("1000"));
    EXPECT_EQ(x.deti(kP + QStringLiteral("sekce1/provozovna")),
              (QStringList{"nuloveHlaseni", "ohlasovatelHlasiZa", "skladPuvodce", "icp", "nazev", "adresa", "orp"}));
    // The facility has its own ICP from subject 2, while the reporter's IČO and address below are
    // those of the seat.
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/icp/icp")), QStringLiteral("1000000001"));
    // The IČO is a number in the database and is written padded with zeros to eight digits: 4711
    // becomes "00004711".
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba/ic")),
              QStringLiteral("00004711"));
    const QString sidlo = kP + QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr");
    // The stored street "Dlouhá 12" is split: the name goes to ulice and the 12 to cisloPopisne.
    EXPECT_EQ(x.deti(sidlo), (QStringList{"zujKod", "zujNazev", "psc", "ulice", "cisloPopisne"}));
    EXPECT_EQ(x.text(sidlo + QStringLiteral("/cisloPopisne")), QStringLiteral("12"));
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/overovatel/orpSop/orpSopText")), QStringLiteral("Praha ORP"));
    // The empty telephone prefix, no fax and no mobile.
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/hlaseniVyplnil/kontakt/telefon/predvolba")), QStringLiteral("00420"));
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce1/hlaseniVyplnil/kontakt/fax")), 0);
    // The path node() also counts text, so 0 means that the element holds nothing at all, not
    // merely no child elements.
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce1/overovatelOstatni/node()")), 0);
}

// Five rows give three wastes. The three March rows of 170101 become one waste with three balance
// lines, 200301 becomes the second, and the May row of 170101 the third. The two rows naming firm
// 1234 share a single partner.
TEST_F(ProdExport, WasteLinesGroupIntoWastesAndBalanceLines) {
    ASSERT_TRUE(exportuj(1, {vlastni("170101", "A00", 2.5), partner("F", "1234", "0", "170101", "BN30"),
                             {"F", "1234", "0", "500054", nullptr, nullptr, "2024-03-01", "170101", "O", "BN1", 0, 1.25},
                             vlastni("200301", "A00", 1), vlastni("170101", "A00", 3, 0, "2024-05-01")}))
        << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/nuloveHlaseni")), QStringLiteral("false"));
    // The same waste separated by another one in the order is a waste of its own.
    EXPECT_EQ(x.texty(kP + QStringLiteral("sekce2/odpadSeq/katalogoveCisloOdpadu/kod")),
              (QStringList{"170101", "200301", "170101"}));
    const QString prvni = kP + QStringLiteral("sekce2/odpadSeq[1]");
    EXPECT_EQ(x.deti(prvni), (QStringList{"katalogoveCisloOdpadu", "kategorieOdpaduVyberVycet", "bilanceSeq",
                                          "bilanceSeq", "bilanceSeq"}));
    EXPECT_EQ(x.text(prvni + QStringLiteral("/katalogoveCisloOdpadu/nazev")), QStringLiteral("Beton"));
    EXPECT_EQ(x.text(prvni + QStringLiteral("/kategorieOdpaduVyberVycet")), QStringLiteral("O"));
    EXPECT_EQ(x.text(prvni + QStringLiteral("/bilanceSeq[1]/mnozstviOdpadu/celkem")), QStringLiteral("2.500000"));
    // The reporter's own A00 line has no partnerIndex, unlike the BN1 line checked next.
    EXPECT_EQ(x.deti(prvni + QStringLiteral("/bilanceSeq[1]")), (QStringList{"mnozstviOdpadu", "kodZpusobuNakladani"}));
    // A line without an amount in: only the second column; the partner stated.
    const QString bn1 = prvni + QStringLiteral("/bilanceSeq[kodZpusobuNakladani/kod='BN1']");
    EXPECT_EQ(x.deti(bn1 + QStringLiteral("/mnozstviOdpadu")), QStringList{"zTohoDleSloupce7"});
    EXPECT_EQ(x.text(bn1 + QStringLiteral("/mnozstviOdpadu/zTohoDleSloupce7")), QStringLiteral("1.250000"));
    EXPECT_EQ(x.deti(bn1), (QStringList{"mnozstviOdpadu", "kodZpusobuNakladani", "partnerIndex"}));
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/partnerSeq")), 1);
    EXPECT_EQ(x.deti(kP + QStringLiteral("sekce2/partnerSeq")), (QStringList{"partner", "partnerIndex"}));
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce2/partnerSeq/partner/subjekt/nazev")), QStringLiteral("Svoz a.s."));
    EXPECT_EQ(x.deti(kP + QStringLiteral("sekce2/partnerSeq/partner/subjekt")),
              (QStringList{"ic", "icp", "nazev", "ulice", "cisloPopisne", "iczuj", "obecNazev", "psc"}));
    // No landfill codes and no sludge: sections 3 and 4 are left out.
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce3")), 0);
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce4")), 0);
}

// The grouped rows give the partner's columns as stored and the reading clears them by
// the partner's kind: for every kind (a trailing blank, another letter case and none
// among them) the partner read is the one the statement's own expressions give, and a
// kind Z or O has the identification the report writes for it.
TEST_F(ProdExport, ThePartnerIsClearedByItsKindAsTheStatementClearsIt) {
    // Works on the prepared table directly and runs no export. The same ten rows are read twice,
    // once with the clearing done by SQL and once with it done by the reader, and the two results
    // are compared member by member.
    DS_VytvorTabulkuPripravyOdpadu(&db->db());
    db::Transaction* tr = db->db().defaultTransaction();
    if (!tr->active()) tr->start();
    db::Query q(tr);
    // The order matters: the checks at the end pick 4 for "Z", 2 for "O " and 6 for "z". A new
    // kind belongs at the end. The null entry stands for a partner without a kind.
    const char* const druhy[] = {"F", "O", "O ", "B", "Z", "Z ", "z", "o", "X", nullptr};
    int i = 0;
    for (const char* druh : druhy) {
        // Every identifier is filled in for every kind, so a column that should have been cleared
        // and was not shows up as a difference.
        q.setSql(QStringLiteral("insert into DS_EXPORT_ODPADY (PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ICZ, PAR_ICP, "
                                "PAR_INTERNI_ICP, PAR_ICS, PAR_ICOB, PAR_STAT, PAR_IDENT, PAR_ZUJ, DATUM, KODODP, KTG, "
                                "KODNAKL, MN_P, MN_M, ZVRAKU) values (:T, :ICO, 'P7', 'CZA1', 'ICP1', 'INT1', 'ICS1', "
                                "'ICOB1', 'DE', 'ID1', '500054', '2024-03-01', :KOD, 'O', 'BN30', 1, 0, 0)"));
        // An empty QVariant binds an SQL null, so the last row has no kind at all, not an empty
        // text.
        q.setParam(QStringLiteral("T"), druh ? QVariant(QString::fromLatin1(druh)) : QVariant());
        q.setParam(QStringLiteral("ICO"), 1000 + i);
        // The waste code numbers the rows: the seventh gets IČO 1006 and code 170106. As the
        // reading is ordered by this code, row k of the result belongs to druhy[k]. The counter is
        // raised here, after the IČO has used it.
        q.setParam(QStringLiteral("KOD"), QStringLiteral("1701%1").arg(i++, 2, 10, QLatin1Char('0')));
        q.execQuery();
    }
    const QString poradi = QStringLiteral(" from DS_EXPORT_ODPADY T order by T.KODODP");
    // Reads the table with the given partner columns, the rest of the statement being the same for
    // both readings. The flag tells TSloupce whether the columns still have to be cleared by the
    // partner's kind (true) or come already cleared (false).
    const auto precti = [&](const QString& pSloupce, bool pPodleDruhu) {
        std::vector<TOdpadyPracovniSubjekt> v;
        db::Query r(tr);
        r.setSql(QStringLiteral("select ") + pSloupce +
                 QStringLiteral(", T.DATUM, T.KODODP as KOD_ODP, T.KTG as O_KTG, T.KODNAKL as KOD_NAKL, T.MN_P, T.MN_M, "
                                "T.ZVRAKU, T.NAZEV, T.UPRES, T.OSVED, T.ELEKTROSKUP, T.VRAK_DRUH, T.VRAK_POCET as VRAK_KUS") +
                 poradi);
        r.execQuery();
        // The columns are looked up once, after the query has run, and serve every row of the
        // loop.
        const TOdpadyPracovni::TSloupce sloupce(r, pPodleDruhu);
        // One object reads all the rows, as its partner is copied out after each. A value left
        // over from the previous row would therefore show in the comparison.
        TOdpadyPracovni o{2024};
        for (; !r.eof(); r.next()) {
            o.InitData(r, sloupce);
            v.push_back(o.Partner);
        }
        return v;
    };
    // The expected values. SQL compares texts without regard to trailing blanks, so 'O ' is
    // treated as 'O', but it does distinguish letter case, so 'o' falls to the else branch. A null
    // kind matches no condition and also falls to else.
    const std::vector<TOdpadyPracovniSubjekt> vyrazy = precti(
        QStringLiteral(
            "case when T.PAR_TYP in ('O', 'B', 'Z') then null else T.PAR_ICO end as PAR_ICO, "
            "case when T.PAR_TYP in ('O', 'B') then null when T.PAR_TYP = 'Z' then '0' else T.PAR_PROVOZ end as PAR_PROVOZ, "
            "case when T.PAR_TYP in ('O', 'B', 'Z') then null else T.PAR_ICZ end as PAR_ICZ, "
            "case when T.PAR_TYP in ('O', 'B', 'Z') then null else T.PAR_ICP end as PAR_ICP, "
            "case when T.PAR_TYP in ('O', 'B', 'Z') then null else T.PAR_INTERNI_ICP end as PAR_INTERNI_ICP, "
            "case when T.PAR_TYP in ('O', 'B', 'Z') then null else T.PAR_ICS end as PAR_ICS, "
            "case when T.PAR_TYP in ('O', 'B', 'Z') then null else T.PAR_ICOB end as PAR_ICOB, "
            "case when T.PAR_TYP in ('O', 'B', 'Z') then null else T.PAR_IDENT end as PAR_IDENT, "
            "case when T.PAR_TYP in ('O', 'B') then null else T.PAR_STAT end as PAR_STAT, "
            "case when T.PAR_TYP in ('O', 'B') then 'B' else T.PAR_TYP end as PAR_TYP, "
            "case when T.PAR_TYP = 'Z' then '000000' else T.PAR_ZUJ end as PAR_ZUJ"),
        false);
    // The same columns as stored, with no expression around them; the clearing is left to the
    // reader.
    const std::vector<TOdpadyPracovniSubjekt> cteni =
        precti(QStringLiteral("T.PAR_ICO, T.PAR_PROVOZ, T.PAR_ICZ, T.PAR_ICP, T.PAR_INTERNI_ICP, T.PAR_ICS, T.PAR_ICOB, "
                              "T.PAR_IDENT, T.PAR_STAT, T.PAR_TYP, T.PAR_ZUJ"),
               true);
    // Both sizes are asserted before the loop, since it indexes druhy, cteni and vyrazy with the
    // same k.
    ASSERT_EQ(vyrazy.size(), std::size(druhy));
    ASSERT_EQ(cteni.size(), vyrazy.size());
    for (size_t k = 0; k < cteni.size(); ++k) {
        // The members are compared without further text, so this trace is what tells which kind
        // failed.
        SCOPED_TRACE(druhy[k] ? druhy[k] : "NULL");
        const TOdpadyPracovniSubjekt &a = cteni[k], &e = vyrazy[k];
        EXPECT_EQ(a.Typ, e.Typ);
        EXPECT_EQ(a.Ico, e.Ico);
        EXPECT_EQ(a.Zuj, e.Zuj);
        EXPECT_EQ(a.Provoz, e.Provoz);
        EXPECT_EQ(a.Icz, e.Icz);
        EXPECT_EQ(a.Icp, e.Icp);
        EXPECT_EQ(a.InterniIcp, e.InterniIcp);
        EXPECT_EQ(a.Ics, e.Ics);
        EXPECT_EQ(a.Icob, e.Icob);
        EXPECT_EQ(a.Stat, e.Stat);
        EXPECT_EQ(a.Ident, e.Ident);
    }
    // Z: no IČO and no identifiers, facility "0", ZÚJ "000000", the state kept.
    const TOdpadyPracovniSubjekt& z = cteni[4];
    EXPECT_EQ(z.Typ, QLatin1Char('Z'));
    EXPECT_EQ(z.Ico, QString());
    EXPECT_EQ(z.Provoz, QStringLiteral("0"));
    EXPECT_EQ(z.Zuj, QStringLiteral("000000"));
    EXPECT_EQ(z.Icz, QString());
    EXPECT_EQ(z.Ident, QString());
    EXPECT_EQ(z.Stat, QStringLiteral("DE"));
    // O with a trailing blank: the reporter's citizens "B", its ZÚJ kept, nothing else.
    const TOdpadyPracovniSubjekt& o = cteni[2];
    EXPECT_EQ(o.Typ, QLatin1Char('B'));
    EXPECT_EQ(o.Zuj, QStringLiteral("500054"));
    EXPECT_EQ(o.Ico, QString());
    EXPECT_EQ(o.Provoz, QString());
    EXPECT_EQ(o.Stat, QString());
    // Another letter case is a kind of its own: everything as stored.
    const TOdpadyPracovniSubjekt& male = cteni[6];
    EXPECT_EQ(male.Typ, QLatin1Char('z'));
    // Row 6 has IČO 1000 + 6, and the lower-case kind has left it in place.
    EXPECT_EQ(male.Ico, QStringLiteral("1006"));
    EXPECT_EQ(male.Provoz, QStringLiteral("P7"));
    EXPECT_EQ(male.Zuj, QStringLiteral("500054"));
}

// Eight rows give five partners: firm 1234 from three rows, citizens from the O and B rows, the
// foreign firm by its state and ident, firm 5555 and the unknown firm 9999.
TEST_F(ProdExport, PartnersAreNumberedOncePerPartner) {
    ASSERT_TRUE(exportuj(1, {partner("F", "1234", "0", "170101", "BN30"), partner("F", "1234", "0", "200301", "BN30"),
                             partner("F", "1234", "0", "150110", "BN30"), partner("O", nullptr, nullptr, "200301", "BN1"),
                             partner("B", nullptr, nullptr, "200301", "BN3"),
                             partner("X", nullptr, "0", "170101", "BN1", "DE", "DE77"),
                             partner("F", "5555", "0", "170101", "BN3"), partner("F", "9999", "0", "170101", "BN1")}))
        << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.texty(kP + QStringLiteral("sekce2/partnerSeq/partnerIndex")), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/partnerSeq/partner/subjekt[nazev='Svoz a.s.']")), 1);
    // The three wastes taken over from firm 1234 all refer to partner 1, so the number is given at
    // the first line and reused later.
    EXPECT_EQ(x.texty(kP + QStringLiteral("sekce2/odpadSeq/bilanceSeq[kodZpusobuNakladani/kod='BN30']/partnerIndex")),
              (QStringList{"1", "1", "1"}));
    // Citizens and the citizens of their municipality are one partner.
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/partnerSeq/partner/obcanObce")), 1);
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce2/partnerSeq/partner/obcanObce/obecNazev")), QStringLiteral("Praha"));
    // A partner without IČO from a state the code-book lacks: the built-in name.
    const QString bez = kP + QStringLiteral("sekce2/partnerSeq/partner/subjektBezIc");
    // No state is seeded, so the code comes from the row, while the name "Ausland GmbH" is found
    // in subject 13 by its IDENTBEZIC.
    EXPECT_EQ(x.text(bez + QStringLiteral("/statKod")), QStringLiteral("DE"));
    EXPECT_EQ(x.text(bez + QStringLiteral("/statNazev")), QStringLiteral("Německo"));
    EXPECT_EQ(x.text(bez + QStringLiteral("/nazev")), QStringLiteral("Ausland GmbH"));
    // A member of an operating unit is written as the unit.
    const QString celek = kP + QStringLiteral("sekce2/partnerSeq/partner/subjekt[ic='00008888']");
    // IČO 5555 is subject 14, which SUB_SKUP_PROPOJ ties to unit 50. The name, IČO, ICZ and street
    // all come from the unit's row, and 5555 itself does not appear among the partners.
    EXPECT_EQ(x.text(celek + QStringLiteral("/nazev")), QStringLiteral("Celek Sever"));
    EXPECT_EQ(x.text(celek + QStringLiteral("/icz/icz")), QStringLiteral("CZA00077"));
    EXPECT_EQ(x.text(celek + QStringLiteral("/ulice")), QStringLiteral("Severní 1"));
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/partnerSeq/partner/subjekt[ic='00005555']")), 0);
    // A partner the subjects lack: its identifiers, an empty name, no street; the
    // municipality is the name of its ZÚJ.
    const QString neznamy = kP + QStringLiteral("sekce2/partnerSeq/partner/subjekt[ic='00009999']");
    // The missing street and house number are left out as elements, but nazev is present and
    // empty.
    EXPECT_EQ(x.deti(neznamy), (QStringList{"ic", "icp", "nazev", "iczuj", "obecNazev"}));
    EXPECT_EQ(x.text(neznamy + QStringLiteral("/nazev")), QString());
    EXPECT_EQ(x.text(neznamy + QStringLiteral("/iczuj")), QStringLiteral("500054"));
}

TEST_F(ProdExport, PreparationEventGetsTheScope) {
    struct Volani {
        // What the event was called with. The starting values of rok, sloucitPc, vyrovnat and
        // zachovat differ from the expected ones, so an event that is not called fails the test
        // even where the flags abc and zaPc are expected to be false.
        QString podminka;
        bool abc = false, zaPc = false, sloucitPc = false, vyrovnat = false, zachovat = true;
        qint64 slucovat = -1, ohlasovatel = -1;
        qint16 rok = 0;
    };
    // One row for each scope tried. A single subject passes its id as ohlasovatel and 0 as
    // slucovat, a unit does the reverse, and the marked subjects pass 0 for both, because the
    // condition picks them by user.
    const struct {
        TDS2012OmezeniSubjektu rozsah;
        qint64 id;
        const char* podminka;
        bool abc, zaPc;
        qint64 slucovat, ohlasovatel;
    } pripady[] = {
        {osAktualneNastaveny, 1, "(ODP.ID_SUB = 1)", false, false, 0, 1},
        {osOznaceneSamostatne, 1, "(ODP.ID_SUB in (select ID_SUB from SUB_VYBER where UZIV = 'novak'))", false, false,
         0, 0},
        {osZaProvozniCelek, 60, "(ODP.ID_SUB in (select ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = 60))", true, true,
         60, 0},
    };
    for (const auto& p : pripady) {
        Volani v;
        TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
        const bool ok = ds.ExportData(p.id, p.rozsah, 2024,
                                      [&v](db::Database*, qint16 rok, const QString& podminka, const QString&, bool,
                                           bool vyrovnat, bool abc, qint64 slucovat, qint64 ohlasovatel, bool zaPc,
                                           bool sloucitPc, QString& t, bool, bool zachovat) {
                                          // The values are listed in the order of the members of
                                          // Volani, which is not the order of the event's
                                          // parameters. A member moved or added there has to be
                                          // moved here too.
                                          v = {podminka, abc, zaPc, sloucitPc, vyrovnat, zachovat, slucovat, ohlasovatel,
                                               rok};
                                          t = kDSExportOdpady;
                                          // The table is created but left without rows. The export
                                          // still has to be able to read it, and gives a report
                                          // without wastes.
                                          DS_VytvorTabulkuPripravyOdpadu(&*TGeh::Database(true));
                                      });
        EXPECT_TRUE(ok) << p.podminka << boxy.join(QStringLiteral(" | ")).toStdString();
        // Compares just the beginning, as the condition may go on with further limits.
        EXPECT_TRUE(v.podminka.startsWith(QString::fromUtf8(p.podminka))) << v.podminka.toStdString();
        EXPECT_EQ(v.abc, p.abc) << p.podminka;
        EXPECT_EQ(v.zaPc, p.zaPc) << p.podminka;
        EXPECT_EQ(v.slucovat, p.slucovat) << p.podminka;
        EXPECT_EQ(v.ohlasovatel, p.ohlasovatel) << p.podminka;
        EXPECT_TRUE(v.sloucitPc && v.vyrovnat && !v.zachovat) << p.podminka;
        EXPECT_EQ(v.rok, 2024);
    }
}

// The second export passes no event, so it reads the table that the first one left behind. The
// data set keeps its list between exports: one waste from each gives the two expected, while an
// export that read nothing would leave one.
TEST_F(ProdExport, WithoutAnEventTheEarlierTableIsRead) {
    TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, udalost({vlastni("170101", "A00", 1)})));
    ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, nullptr));
    EXPECT_EQ(ds.TabulkaPripravyOdpadu(), kDSExportOdpady);
    TXmlCteni x(vystup);
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/odpadSeq")), 2);
}

TEST_F(ProdExport, LandfillSection) {
    // N11 alone: the reserve, the copy and the fees, no landfill groups.
    db->exec(QStringLiteral("insert into SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA, ZAPLACENE_POPLATKY, VICESKUPINOVA) "
                            "values (1, 2024, 1234.5, 10, 1)"));
    // The landfill row already says the landfill has several groups, yet no skladky element is
    // written. The handling code on the waste line decides that, as the same row with AD1 shows
    // below.
    ASSERT_TRUE(exportuj(1, {vlastni("170101", "AN11", 1)})) << boxy.join(QStringLiteral(" | ")).toStdString();
    {
        TXmlCteni x(vystup);
        EXPECT_EQ(x.deti(kP + QStringLiteral("sekce4/tabulka1")),
                  (QStringList{"stavFinancniRezervy", "kopieVypisu", "zaplacenePoplatky"}));
        EXPECT_EQ(x.text(kP + QStringLiteral("sekce4/tabulka1/stavFinancniRezervy")), QStringLiteral("1234.5"));
        EXPECT_EQ(x.text(kP + QStringLiteral("sekce4/tabulka1/zaplacenePoplatky")), QStringLiteral("10"));
    }
    // D1 with a multi-group landfill without free capacity; the statement copy encoded.
    db->exec(QStringLiteral("update SKLADKA_TAB1 set PRILOHA = 'PDF obsah', PRILOHA_NAZEV_SOUBORU = 'vypis.pdf'"));
    // The same database row with a different handling code now adds skladky, in front of the other
    // three elements.
    ASSERT_TRUE(exportuj(1, {vlastni("170101", "AD1", 1)})) << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    const QString t = kP + QStringLiteral("sekce4/tabulka1");
    EXPECT_EQ(x.deti(t), (QStringList{"skladky", "stavFinancniRezervy", "kopieVypisu", "zaplacenePoplatky"}));
    for (const char* g : {"sio", "soo", "sno"}) {
        const QString s = t + QStringLiteral("/skladky/skladkaOdpVyber/viceskupinova/") + QString::fromLatin1(g);
        EXPECT_EQ(x.deti(s), QStringList{"neni"}) << g;
        // Each of the three groups is written with an empty neni, as the row gives none of them a
        // capacity.
        EXPECT_EQ(x.pocet(s + QStringLiteral("/neni/node()")), 0) << g;
    }
    EXPECT_EQ(x.text(t + QStringLiteral("/kopieVypisu/fileName")), QStringLiteral("vypis.pdf"));
    // The stored copy is written as Base64 text, here of the nine bytes of "PDF obsah".
    EXPECT_EQ(x.text(t + QStringLiteral("/kopieVypisu/data")), QString::fromLatin1(QByteArray("PDF obsah").toBase64()));
}

TEST_F(ProdExport, SingleGroupLandfillWithCapacity) {
    db->exec(QStringLiteral("insert into SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA, VICESKUPINOVA, JS_OZNACENI, JS_VK_M3, "
                            "JS_VK_T) values (1, 2024, 0.125, 0, 's-oo', 120, 80)"));
    ASSERT_TRUE(exportuj(1, {vlastni("170101", "AD5", 1)})) << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    const QString s = kP + QStringLiteral("sekce4/tabulka1/skladky/skladkaOdpVyber/standardni/");
    // The stored 's-oo' is written with an underscore and its letter case kept; the unit test
    // further down has 'S-IO' become "S_IO".
    EXPECT_EQ(x.text(s + QStringLiteral("skladkaStandardniVyberVycet")), QStringLiteral("s_oo"));
    EXPECT_EQ(x.text(s + QStringLiteral("skladkaOdpKapacita/volnaKapacitaM3")), QStringLiteral("120"));
    EXPECT_EQ(x.text(s + QStringLiteral("skladkaOdpKapacita/volnaKapacitaT")), QStringLiteral("80"));
    // The reserve has at most two decimals and a half is rounded up: 0.125 gives "0.13", while
    // 1234.5 in the test above stays as it is.
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce4/tabulka1/stavFinancniRezervy")), QStringLiteral("0.13"));
}

// Four rows of HLAS_COV, one for each of three kinds of operator in 2024 and one for 2023. The
// kind decides how many of the stored values are written, even when the row has more. The exported
// waste line is 170101, so section 3 comes from these rows and not from the waste lines.
TEST_F(ProdExport, SludgeByOperatorKindAndMunicipalSystem) {
    db->exec(QStringLiteral(
        "insert into HLAS_COV (ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, PH, PRILOHA, SALMONELLA_MIN) values "
        "(1, 2024, '190805', 'PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU', '20', '7', 'PRILOHA_9', 3);\n"
        "insert into HLAS_COV (ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, PH, CD, PRILOHA, ESCHERICHIACOLI_MIN, "
        "TERMOBAK_MAX, SALMONELLA_MIN) values "
        "(1, 2024, '190805', 'PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU', '20,5', '7.1236', '0,5', 'priloha_4', 5, 9, 2);\n"
        "insert into HLAS_COV (ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU) values "
        "(1, 2024, '190805', 'PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU');\n"
        "insert into HLAS_COV (ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU) values (1, 2023, '190805', 'X');\n"
        "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (1, 'OLM', 'LIST5_2024', "
        "'OBEC_KOMUNAL', '1')"));
    ASSERT_TRUE(exportuj(1, {vlastni("170101", "A00", 1)})) << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    const QString k = kP + QStringLiteral("sekce3/tabulkySekce3/tabulkaSekce3Seq");
    // The row for 2023 is left out, which makes three tables out of four rows.
    EXPECT_EQ(x.pocet(k), 3);
    // Neither dry matter nor analysis; the two elements always, here empty.
    EXPECT_EQ(x.deti(k + QStringLiteral("[1]")),
              (QStringList{"uvedenyKod", "typSubjektu", "termotolerantniKoliformnBakterie", "salmonellaSP"}));
    // The row has dry matter 20, pH 7 and a salmonella value of 3, and none of them reaches the
    // file for this kind of operator.
    EXPECT_EQ(x.pocet(k + QStringLiteral("[1]/termotolerantniKoliformnBakterie/node()")), 0);
    EXPECT_EQ(x.pocet(k + QStringLiteral("[1]/salmonellaSP/node()")), 0);
    // All values: numbers rounded to three decimals with a point, a null as "0".
    EXPECT_EQ(x.deti(k + QStringLiteral("[2]")),
              (QStringList{"uvedenyKod", "typSubjektu", "susina", "ph", "cd", "cu", "hg", "pb", "zn", "as", "cr", "ni",
                           "aox", "pcb", "pau", "volbaProMikrobiologickeUkazatele", "mikrobiologickeUkazateleKalu",
                           "termotolerantniKoliformnBakterie", "salmonellaSP"}));
    // Text input with a decimal comma is accepted: "20,5" gives "20.5". In the next line "7.1236"
    // is rounded to "7.124".
    EXPECT_EQ(x.text(k + QStringLiteral("[2]/susina")), QStringLiteral("20.5"));
    EXPECT_EQ(x.text(k + QStringLiteral("[2]/ph")), QStringLiteral("7.124"));
    EXPECT_EQ(x.text(k + QStringLiteral("[2]/cd")), QStringLiteral("0.5"));
    EXPECT_EQ(x.text(k + QStringLiteral("[2]/cu")), QStringLiteral("0"));
    // A limit that is null in the row is left out here: ESCHERICHIACOLI_MIN is 5 and no maximum is
    // stored, so minHodnota stands alone.
    EXPECT_EQ(x.deti(k + QStringLiteral("[2]/mikrobiologickeUkazateleKalu/escherichiaColi")),
              QStringList{"minHodnota"});
    EXPECT_EQ(x.text(k + QStringLiteral("[2]/termotolerantniKoliformnBakterie/maxHodnota")), QStringLiteral("9"));
    EXPECT_EQ(x.text(k + QStringLiteral("[2]/salmonellaSP/pozitivni")), QStringLiteral("2"));
    // Dry matter only.
    EXPECT_EQ(x.deti(k + QStringLiteral("[3]")),
              (QStringList{"uvedenyKod", "typSubjektu", "susina", "termotolerantniKoliformnBakterie", "salmonellaSP"}));
    // A firm never gets section 5, whatever its parameters say.
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce5")), 0);
}

// Subject 40 has TYPSUB 'M', unlike the firm in the previous test, which had the same OBEC_KOMUNAL
// parameter. Three parameters of LIST5_2024 are stored, and each shows up as a value of the
// report.
TEST_F(ProdExport, MunicipalityWritesSection5) {
    db->exec(QStringLiteral(
        "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (40, 'OLM', 'LIST5_2024', "
        "'OBEC_KOMUNAL', '1');\n"
        "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (40, 'OLM', 'LIST5_2024', "
        "'PUVODCI', '12');\n"
        "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (40, 'OLM', 'LIST5_2024', "
        "'TEXTIL', '1')"));
    db->exec(QStringLiteral("insert into SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA) values (40, 2024, 9)"));
    // Under osZaPcSamostatne the subject's landfill and kind count as for the subject.
    for (const TDS2012OmezeniSubjektu rozsah : {osAktualneNastaveny, osZaPcSamostatne}) {
        // The row is the municipality's own, with IČO 2468. Its handling code AD1 is what brings
        // in section 4, so that the reserve of 9 can be checked under both scopes.
        ASSERT_TRUE(exportuj(40, {{"M", "2468", "0", "500054", nullptr, nullptr, "2024-03-01", "200301", "O", "AD1", 1, 0}},
                             rozsah))
            << boxy.join(QStringLiteral(" | ")).toStdString();
        TXmlCteni x(vystup);
        EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovnaOstatni/udajeOObecnimSystemuNakladani/vyberAnoNe")),
                  QStringLiteral("true"));
        const QString s = kP + QStringLiteral("sekce5/systemNakladaniSOdpadyVObci");
        EXPECT_EQ(x.deti(s), (QStringList{"pocetPuvodcu", "platbaObcanuPodleMnozstvi", "nastavenSystemNakladani",
                                          "sberTextilu"}));
        EXPECT_EQ(x.text(s + QStringLiteral("/pocetPuvodcu")), QStringLiteral("12"));
        EXPECT_EQ(x.text(s + QStringLiteral("/sberTextilu")), QStringLiteral("true"));
        // No parameter is stored for this one, so it comes out as "false".
        EXPECT_EQ(x.text(s + QStringLiteral("/platbaObcanuPodleMnozstvi")), QStringLiteral("false"));
        EXPECT_EQ(x.text(kP + QStringLiteral("sekce4/tabulka1/stavFinancniRezervy")), QStringLiteral("9"));
    }
}

TEST_F(ProdExport, ReporterSectionVariants) {
    // Its own seat; then an establishment whose address differs from the seat's in case.
    ASSERT_TRUE(exportuj(1, {}));
    {
        TXmlCteni x(vystup);
        EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/ohlasovatelHlasiZa")),
                  QStringLiteral("PROVOZOVNA_NA_ADRESE_SIDLA"));
    }
    // The stored 'DLOUHÁ 12' and 'Dlouhá 12' count as different addresses, so the establishment
    // lies away from its seat, and its street is written in the stored capitals.
    ASSERT_TRUE(exportuj(2, {}));
    {
        TXmlCteni x(vystup);
        EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/ohlasovatelHlasiZa")),
                  QStringLiteral("PROVOZOVNA_MIMO_SIDLO"));
        EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/adresa/adresaVyber/adresaNonIszr/adresaCr/ulice")),
                  QStringLiteral("DLOUHÁ"));
    }
    // A seat without IČO and country: a legal person without IČO.
    ASSERT_TRUE(exportuj(20, {}));
    {
        TXmlCteni x(vystup);
        const QString v = kP + QStringLiteral("sekce1/ohlasovatel/spolecnostVyber");
        EXPECT_EQ(x.deti(v), QStringList{"pravnickaOsobaBezIc"});
        EXPECT_EQ(x.text(v + QStringLiteral("/pravnickaOsobaBezIc/identifikacniCislo")), QStringLiteral("SP-1"));
    }
    // An operating unit with ICZ "0" reports under its seat's name and address.
    db->exec(QStringLiteral("insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                            "(60, 'OLM', 'TISK 20', 'TELEFONPREDVOLBA', '00421')"));
    // Unit 60 has IČO 4711, so its seat is subject 1. Its own name "Celek Nula" and street "Jiná
    // 5" are not written, and the telephone prefix is read from the unit's parameters in place of
    // the default 00420.
    ASSERT_TRUE(exportuj(60, {}, osZaProvozniCelek)) << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    const QString p = kP + QStringLiteral("sekce1/provozovna");
    EXPECT_EQ(x.text(p + QStringLiteral("/icp/icp")), QStringLiteral("0"));
    EXPECT_EQ(x.text(p + QStringLiteral("/nazev")), QStringLiteral("Firma s.r.o."));
    EXPECT_EQ(x.text(p + QStringLiteral("/adresa/adresaVyber/adresaNonIszr/adresaCr/ulice")), QStringLiteral("Dlouhá"));
    EXPECT_EQ(x.text(p + QStringLiteral("/ohlasovatelHlasiZa")), QStringLiteral("PROVOZOVNA_NA_ADRESE_SIDLA"));
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/hlaseniVyplnil/kontakt/telefon/predvolba")), QStringLiteral("00421"));
}

TEST_F(ProdExport, UnknownSubjectOrUnitIsRaised) {
    // Turns the exception into its text for comparison. When none is thrown, the fixed text at the
    // end is returned, which matches no expected message, so a missing error fails the test.
    const auto chyba = [this](qint64 id, TDS2012OmezeniSubjektu r) -> QString {
        try {
            exportuj(id, {}, r);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(bez chyby)");
    };
    // An unknown id passed by the caller is thrown as an exception. A seat missing behind a known
    // subject is reported by a box and a result of false, as the next test shows.
    EXPECT_EQ(chyba(77, osAktualneNastaveny), QStringLiteral("Nebyl nalezen subjekt s ID = 77!"));
    EXPECT_EQ(chyba(77, osZaProvozniCelek), QStringLiteral("Nebyl nalezen provozní celek s ID = 77!"));
    EXPECT_FALSE(QFile::exists(vystup));
}

TEST_F(ProdExport, FailuresLeaveNoFileAndKeepAnEarlierOne) {
    // A seat that does not exist: the box, no file.
    EXPECT_FALSE(exportuj(30, {}));
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(boxy[0], QStringLiteral("Nebyl nalezen subjekt s ID = 999!"));
    EXPECT_FALSE(QFile::exists(vystup));

    // A table name that is no identifier: the layer's box, nothing runs.
    boxy.clear();
    {
        TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
        const bool ok = ds.ExportData(1, osAktualneNastaveny, 2024,
                                      [](db::Database*, qint16, const QString&, const QString&, bool, bool, bool,
                                         qint64, qint64, bool, bool, QString& t, bool, bool) {
                                          // The event decides the table name, which ends up in a
                                          // statement. A text with a second command in it must be
                                          // refused before anything runs.
                                          t = QStringLiteral("X; DROP TABLE SUBJEKT");
                                      });
        EXPECT_FALSE(ok);
    }
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Neplatný identifikátor"))) << boxy[0].toStdString();
    // Eight is the number of subjects in kSubjekty, so the table is still there with all its rows.
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("8"));
    EXPECT_FALSE(QFile::exists(vystup));

    // A failed export keeps the earlier file as it was.
    ASSERT_TRUE(exportuj(1, {}));
    QFile f(vystup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray puvodni = f.readAll();
    f.close();
    boxy.clear();
    EXPECT_FALSE(exportuj(30, {}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == puvodni);
    f.close();

    // A target that cannot be written: the box with the file error, no file.
    boxy.clear();
    // The folder "chybi" is not created, so the file cannot be opened for writing there, whoever
    // runs the test.
    const QString nelze = dir.filePath(QStringLiteral("chybi/vystup.xml"));
    {
        TDS2012_prod ds(nelze, &db->db(), QStringLiteral("novak"), nullptr);
        EXPECT_FALSE(ds.ExportData(1, osAktualneNastaveny, 2024, udalost({})));
    }
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Soubor %1 nelze zapsat!\r\n").arg(nelze))) << boxy[0].toStdString();
    EXPECT_FALSE(QFile::exists(nelze));
}

TEST_F(ProdExport, AnUnwritableTargetKeepsTheEarlierFile) {
    // The file has to exist first: the lock is put on it, and its content is what must survive.
    ASSERT_TRUE(exportuj(1, {}));
    const QByteArray puvodni = obsah(vystup);
    ASSERT_FALSE(puvodni.isEmpty());
    {
        // The block ends the lock before the checks and before the temporary folder is removed.
        // The destructor also runs when the test is skipped from inside the block.
        const TNenahraditelnySoubor zamek(vystup);
        if (!zamek.platny()) GTEST_SKIP() << "no way to make a file unwritable here";
        // The rows differ from those of the first export, so a file that had been replaced would
        // not compare equal.
        EXPECT_FALSE(exportuj(1, {vlastni("170101", "A00", 1)}));
    }
    // The warning box with the file error; the earlier file as it was, and nothing
    // left beside it.
    const QString uvod = QStringLiteral("Soubor %1 nelze zapsat!\r\n").arg(vystup);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(uvod)) << boxy[0].toStdString();
    // The fixed beginning alone is not enough: the system's reason has to follow it, whatever its
    // wording.
    EXPECT_GT(boxy[0].size(), uvod.size()) << "the file error follows";
    EXPECT_TRUE(obsah(vystup) == puvodni);
    // Hidden files are listed as well, so a working file left behind by the failed export would be
    // found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vystup.xml")});
}

TEST_F(ProdExport, AStatementCopyThatCannotBeReadIsReportedAndLeftEmpty) {
    // A landfill table that names the copy's file but has no column for the copy: the
    // landfill parameters read, the copy does not.
    db->exec(QStringLiteral("alter table SKLADKA_TAB1 drop PRILOHA;\n"
                            "insert into SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA, ZAPLACENE_POPLATKY, "
                            "PRILOHA_NAZEV_SOUBORU) values (1, 2024, 12.5, 3, 'vypis.pdf')"));
    // The export succeeds although the copy cannot be read; the failure is reported in a box and
    // not through the result.
    ASSERT_TRUE(exportuj(1, {vlastni("170101", "AD1", 1)})) << boxy.join(QStringLiteral(" | ")).toStdString();
    const QString uvod = QStringLiteral("Kopii výpisu z bankovního účtu s finanční rezervou se nepodařilo načíst!\r\n");
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(uvod)) << boxy[0].toStdString();
    EXPECT_GT(boxy[0].size(), uvod.size()) << "the reading's error follows";
    // The export goes on: the file name, an empty copy, the rest of the table.
    TXmlCteni x(vystup);
    const QString tab = kP + QStringLiteral("sekce4/tabulka1");
    // The code is AD1, but this row has neither VICESKUPINOVA nor a single group's name, and
    // skladky is missing.
    EXPECT_EQ(x.deti(tab), (QStringList{"stavFinancniRezervy", "kopieVypisu", "zaplacenePoplatky"}));
    EXPECT_EQ(x.deti(tab + QStringLiteral("/kopieVypisu")), (QStringList{"fileName", "data"}));
    EXPECT_EQ(x.text(tab + QStringLiteral("/kopieVypisu/fileName")), QStringLiteral("vypis.pdf"));
    EXPECT_EQ(x.pocet(tab + QStringLiteral("/kopieVypisu/data/node()")), 0);
    EXPECT_EQ(x.text(tab + QStringLiteral("/stavFinancniRezervy")), QStringLiteral("12.5"));
    EXPECT_EQ(x.text(tab + QStringLiteral("/zaplacenePoplatky")), QStringLiteral("3"));
}

TEST_F(ProdExport, EveryPartnerOfALongListIsItsStoredSubject) {
    // 450 partner firms, more than one reading of the stored subjects takes; besides
    // them an establishment of firm 7, firm 9 stored with a blank after its facility
    // code, and firm 8 named with a ZÚJ its stored row does not have.
    db->exec(QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN"
        "  WHILE (N <= 450) DO BEGIN"
        "    INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, NUTS5, ICO)"
        "      VALUES (1000 + :N, 1000 + :N, iif(:N = 9, '0 ', '0'), 'F', 'Partner ' || :N, '500054', 200000 + :N);"
        "    N = N + 1;"
        "  END "
        "END^\n"
        "SET TERM ; ^"));
    // Shares IČO 200007 with partner 7 and points at it as its seat (1007), so the two differ by
    // their facility code.
    db->exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, NUTS5, ICO) values "
                            "(2000, 1007, '1000000007', 'F', 'Provozovna 7', '500054', 200007)"));
    const auto pripravit = [](db::Database* pDb, qint16, const QString&, const QString&, bool, bool, bool, qint64,
                              qint64, bool, bool, QString& pTableName, bool, bool) {
        DS_VytvorTabulkuPripravyOdpadu(pDb);
        db::Transaction* tr = pDb->defaultTransaction();
        if (!tr->active()) tr->start();
        db::Query dotaz(tr);
        // Inside the block :N is a variable of the block. Without this switch the query would look
        // for parameters in the text and take :N for one.
        dotaz.setParamCheck(false);
        // The query runs one statement, so no terminator has to be changed here. The block empties
        // the table first and then adds 450 lines, one per firm, and one more for the
        // establishment of firm 7.
        dotaz.setSql(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN"
            "  DELETE FROM DS_EXPORT_ODPADY;"
            "  WHILE (N <= 450) DO BEGIN"
            "    INSERT INTO DS_EXPORT_ODPADY (PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ZUJ, DATUM, KODODP, KTG, KODNAKL,"
            "      MN_P, MN_M, ZVRAKU) VALUES ('F', 200000 + :N, '0', iif(:N = 8, '500055', '500054'),"
            "      '2024-03-01', '170101', 'O', 'BN30', 1, 0, 0);"
            "    N = N + 1;"
            "  END "
            "  INSERT INTO DS_EXPORT_ODPADY (PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ZUJ, DATUM, KODODP, KTG, KODNAKL, MN_P,"
            "    MN_M, ZVRAKU) VALUES ('F', 200007, '1000000007', '500054', '2024-03-01', '170101', 'O', 'BN30', 1, 0, 0);"
            "END"));
        dotaz.execQuery();
        tr->commitRetaining();
        pTableName = QStringLiteral("DS_EXPORT_ODPADY");
    };
    TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, pripravit)) << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    const QString subjekt = kP + QStringLiteral("sekce2/partnerSeq/partner/subjekt");
    const QStringList ica = x.texty(subjekt + QStringLiteral("/ic"));
    const QStringList nazvy = x.texty(subjekt + QStringLiteral("/nazev"));
    // 450 firms and one establishment. nazvy must have the same size, which holds because a
    // partner without a found subject still has an empty nazev.
    ASSERT_EQ(ica.size(), 451);
    ASSERT_EQ(nazvy.size(), 451);
    // In the order of the lines: by IČO, the seat before the establishment.
    QStringList ocekavaneIca, ocekavaneNazvy;
    for (int n = 1; n <= 450; ++n) {
        ocekavaneIca << QString::number(200000 + n).rightJustified(8, QLatin1Char('0'));
        ocekavaneNazvy << (n == 8 ? QString() : QStringLiteral("Partner %1").arg(n));
        // The establishment repeats the IČO of the seat just added, so both lists grow by one more
        // entry right after the seventh.
        if (n == 7) {
            ocekavaneIca << ocekavaneIca.last();
            ocekavaneNazvy << QStringLiteral("Provozovna 7");
        }
    }
    EXPECT_EQ(ica, ocekavaneIca);
    EXPECT_EQ(nazvy, ocekavaneNazvy);
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce2/partnerSeq[partner/subjekt/nazev='Provozovna 7']/partner/subjekt/icp/icp")),
              QStringLiteral("1000000007"));
}

// The wastes and partners are written out as they are made, not kept in the data set's
// document; the file is byte for byte what the whole document gives (its text as the
// document writes it with an indent of 2), a second export adding to the first's list.
TEST_F(ProdExport, TheListIsWrittenOutAsTheWholeDocumentWouldBe) {
    // One data set makes both exports, as the second has to add to the list left by the first.
    // Each round exports the same rows: three wastes and one partner.
    TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
    const std::vector<Radek> radky{vlastni("170101", "A00", 2.5), partner("F", "1234", "0", "170101", "BN30"),
                                   vlastni("200301", "A00", 1), vlastni("170101", "A00", 3, 0, "2024-05-01")};
    for (int vyvoz = 1; vyvoz <= 2; ++vyvoz) {
        ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, udalost(radky)))
            << boxy.join(QStringLiteral(" | ")).toStdString();
        SCOPED_TRACE(vyvoz);
        QDomDocument cely;
        ASSERT_NO_FATAL_FAILURE(prectiJakoCelyDokument(cely));
        const QDomElement sekce2 = cely.documentElement().firstChildElement(QStringLiteral("sekce2"));
        EXPECT_EQ(sekce2.elementsByTagName(QStringLiteral("odpadSeq")).size(), 3 * vyvoz);
        // The partners are counted anew in each export: firm 1234 is written once per round, so
        // the second file has it twice.
        EXPECT_EQ(sekce2.elementsByTagName(QStringLiteral("partnerSeq")).size(), vyvoz);
        EXPECT_EQ(sekce2.lastChildElement().tagName(), QStringLiteral("partnerSeq"));
        // The data set's document keeps section 1 and no element of the list.
        const QDomElement drzeno = ds.Xml_F_ODP_PROD().dom();
        EXPECT_FALSE(drzeno.firstChildElement(QStringLiteral("sekce1")).isNull());
        EXPECT_EQ(drzeno.elementsByTagName(QStringLiteral("odpadSeq")).size(), 0);
        EXPECT_EQ(drzeno.elementsByTagName(QStringLiteral("bilanceSeq")).size(), 0);
        EXPECT_EQ(drzeno.elementsByTagName(QStringLiteral("partnerSeq")).size(), 0);
    }
}

// A waste of many lines is written out as its lines come (a few hundred at a time), not
// held whole: the file is still byte for byte the whole document's text.
TEST_F(ProdExport, AWasteOfManyLinesIsWrittenAsTheWholeDocumentWouldBe) {
    // Owns the codes N000 to N599 while the rows hold pointers to their texts, so it has to live
    // until the export is done and must not change after the rows are built. The leading zeros
    // make the order by text the same as the order by number.
    std::vector<QByteArray> kody;
    for (int i = 0; i < 600; ++i) kody.push_back(QByteArray("N") + QByteArray::number(i).rightJustified(3, '0'));
    std::vector<Radek> radky;
    for (const QByteArray& k : kody) radky.push_back(vlastni("170101", k.constData(), 1.5));
    ASSERT_TRUE(exportuj(1, radky)) << boxy.join(QStringLiteral(" | ")).toStdString();
    QDomDocument cely;
    ASSERT_NO_FATAL_FAILURE(prectiJakoCelyDokument(cely));
    const QDomElement sekce2 = cely.documentElement().firstChildElement(QStringLiteral("sekce2"));
    // All the rows have the same waste and date, so the 600 lines must stay under one waste even
    // though it is written in several parts.
    ASSERT_EQ(sekce2.elementsByTagName(QStringLiteral("odpadSeq")).size(), 1);
    const QDomNodeList bilance = sekce2.elementsByTagName(QStringLiteral("bilanceSeq"));
    ASSERT_EQ(bilance.size(), 600);
    // Checks the order as well: line i must have code i, so a part written twice, lost or put in
    // the wrong place is found at its first line.
    for (int i = 0; i < bilance.size(); ++i)
        ASSERT_EQ(bilance.at(i).firstChildElement(QStringLiteral("kodZpusobuNakladani")).text(),
                  QString::fromLatin1(kody[size_t(i)]))
            << i;
}

// A partner written straight as text into the list is byte for byte the partner the
// document's elements give, for every kind of partner and every choice of its
// identifiers; each value of its own, markup and accents among them.
TEST(ProdExportPartner, APartnerWrittenAsTextIsTheDocumentsPartner) {
    // No database and no fixture are needed: the test just turns partners into XML, and the named
    // file is not written because nothing is exported.
    TDS2012_prod ds(QStringLiteral("nic.xml"), nullptr, QString(), nullptr);
    // An empty street also leaves out both house numbers, so one call gives either a full address
    // or one without a street.
    const auto adresa = [](const char* pUlice, const char* pZuj, const char* pObec, const char* pPsc) {
        TDS2012XsdAdresaCr a;
        a.Ulice = QString::fromUtf8(pUlice);
        a.CisloPopisne = pUlice[0] ? QStringLiteral("12") : QString();
        a.CisloOrientacni = pUlice[0] ? QStringLiteral("3a") : QString();
        a.ZujKod = QString::fromLatin1(pZuj);
        a.Obec = QString::fromUtf8(pObec);
        a.Psc = QString::fromLatin1(pPsc);
        return a;
    };
    std::vector<std::pair<const char*, TDS2012XsdPartner>> partneri;
    // Each partner starts from Init(), so a case sets just what it needs. pNaplnit is called at
    // once, which is why the functions passed in may capture adresa by reference. The label is
    // kept for the trace of a failing case.
    const auto pridej = [&](const char* pCo, const std::function<void(TDS2012XsdPartner&)>& pNaplnit) {
        TDS2012XsdPartner p;
        p.Init();
        pNaplnit(p);
        partneri.emplace_back(pCo, p);
    };
    const char* const identifikatory[] = {"icz", "ics", "icob", "icp"};
    // Each case fills the named identifier and all those after it in the list: "icz" sets all
    // four, "icob" sets icob and icp, and "icp" itself alone. This way the two writers must also
    // agree on which identifier wins when several are present.
    for (const char* id : identifikatory)
        pridej(id, [id, &adresa](TDS2012XsdPartner& p) {
            p.subj = true;
            p.subj_Ic = QStringLiteral("4711");
            const QByteArray k(id);
            p.subj_Icz = k == "icz" ? QStringLiteral("cza00001") : QString();
            p.subj_Ics = k == "icz" || k == "ics" ? QStringLiteral("ics7") : QString();
            p.subj_Icob = k != "icp" ? QStringLiteral("icob9") : QString();
            p.subj_Icp = QStringLiteral("1000000007");
            p.subj_Nazev = QStringLiteral("Firma <A & B> s.r.o.");
            p.subj_AdresaCr = adresa("Dlouhá", " 500054 ", "Praha", "11000");
        });
    pridej("subject without an address", [&adresa](TDS2012XsdPartner& p) {
        p.subj = true;
        p.subj_Ic = QStringLiteral("12");
        p.subj_AdresaCr = adresa("", "zuj", "", "");
    });
    // An empty state, a lower-case one, one with a name and one without. Only DE is given a name,
    // so the others show what both writers do when it is missing.
    for (const char* stat : {"", "cz", "DE", "AT"})
        pridej(stat, [stat, &adresa](TDS2012XsdPartner& p) {
            p.subjBezIc = true;
            p.subjBezIc_StatKod = QString::fromLatin1(stat);
            p.subjBezIc_StatNazev = QByteArray(stat) == "DE" ? QStringLiteral("Německo") : QString();
            p.subjBezIc_CisloProvozu = QStringLiteral("P-17");
            p.subjBezIc_Nazev = QStringLiteral("Spolek ]]> „Lípa“");
            p.subjBezIc_AdresaCr = adresa("Krátká", "554782", "Brno", "60200");
        });
    pridej("citizens", [](TDS2012XsdPartner& p) {
        p.obcanObce = true;
        p.obcanObce_Iczuj = QStringLiteral("500054");
        p.obcanObce_ObecNazev = QStringLiteral("Praha");
    });
    // The ICP is set in both cases and the ICZ in one, so the choice between the two is tried both
    // ways.
    for (const bool icz : {true, false})
        pridej(icz ? "municipality of IČZ" : "municipality of IČP", [icz, &adresa](TDS2012XsdPartner& p) {
            p.Obec = true;
            p.obec_Ic = QStringLiteral("00064581");
            p.obec_Icz = icz ? QStringLiteral("CZA00002") : QString();
            p.obec_Icp = QStringLiteral("1000000009");
            p.obec_Nazev = QStringLiteral("Obec Horní Dolní");
            p.obec_AdresaCr = adresa("Náměstí", "530000", "Horní Dolní", "53002");
        });
    pridej("foreign", [](TDS2012XsdPartner& p) {
        p.zahSubj = true;
        p.zahSubj_StatKod = QStringLiteral("PL");
        p.zahSubj_StatNazev = QStringLiteral("Polsko");
    });
    QDomDocument cely, dokument;
    // Both documents start with the same root element. The partners are added to cely as elements,
    // whereas dokument keeps its bare root and gets the partners from seznam when it is written.
    for (QDomDocument* d : {&cely, &dokument}) d->appendChild(d->createElement(QStringLiteral("F_ODP_PROD")));
    TDSXmlSeznam seznam(QStringLiteral("sekce2"));
    // Tells the list which element its section belongs under; ZapisDokument needs this place to
    // put the text in.
    seznam.Misto(TDSXml(dokument.documentElement()));
    int index = 0;
    for (const auto& [co, p] : partneri) {
        SCOPED_TRACE(co);
        const TDSXml seq = TDSXml(cely.documentElement()).Pridej(QStringLiteral("sekce2/partnerSeq"));
        // The same partner goes through both overloads: this one builds elements, and the one
        // below writes text into the list.
        ds.p_XsdPartnerDoXml(p, seq.Dite(QStringLiteral("partner")));
        seq.Zapis(QStringLiteral("partnerIndex"), QString::number(++index));
        seznam.Otevri(QStringLiteral("partnerSeq"));
        seznam.Otevri(QStringLiteral("partner"));
        ds.p_XsdPartnerDoXml(p, seznam);
        // Closes partner, so that partnerIndex becomes its sibling and not its child. Every Otevri
        // needs its Zavri, the last opened being closed first.
        seznam.Zavri();
        seznam.Prvek(QStringLiteral("partnerIndex"), QString::number(index));
        seznam.Zavri();
    }
    QBuffer soubor;
    soubor.open(QIODevice::WriteOnly);
    ASSERT_TRUE(seznam.ZapisDokument(dokument, soubor));
    // The expected text comes from the document with an indent of 2, so the list must match it in
    // indentation, escaping and empty elements too.
    EXPECT_EQ(soubor.data().toStdString(), cely.toByteArray(2).toStdString());
    EXPECT_EQ(seznam.Pocet(), qint64(partneri.size()));
}

// Section 1 is replaced by the second export, while the wastes are added: one section and two
// wastes.
TEST_F(ProdExport, SecondExportWritesIntoTheSameDocument) {
    TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, udalost({vlastni("170101", "A00", 1)})));
    ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, udalost({vlastni("170101", "A00", 1)})));
    TXmlCteni x(vystup);
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce1")), 1);
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/odpadSeq")), 2);
}

TEST_F(ProdExport, LargeStatementCopyIsEncodedInMemory) {
    QByteArray velky(20 * 1024 * 1024, '\0');
    // As 7 is odd, the pattern runs through all 256 byte values, zero included, so a copy handled
    // as text would be damaged and noticed.
    for (int i = 0; i < velky.size(); ++i) velky[i] = char(i * 7);
    {
        // A transaction of its own, committed before the export, so the copy is already stored
        // when the export reads it.
        db::Transaction t(&db->db());
        t.start();
        db::Query dotaz(&t);
        dotaz.setSql(QStringLiteral("insert into SKLADKA_TAB1 (ID_SUB, ROK, PRILOHA, PRILOHA_NAZEV_SOUBORU) "
                                    "values (1, 2024, :P, 'velky.pdf')"));
        dotaz.setParam(QStringLiteral("P"), velky);
        dotaz.execQuery();
        t.commit();
    }
    // No temporary folder to write into: the copy never goes through one.
    nerta::testing::EnvGuard env("TMPDIR", dir.filePath(QStringLiteral("nic")).toLocal8Bit());
    // The result is kept and checked after the variable has been restored, as a failing ASSERT
    // would leave the test at once.
    const bool ok = exportuj(1, {vlastni("170101", "AD1", 1)});
    env.restore();
    ASSERT_TRUE(ok) << boxy.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxy.isEmpty());
    TXmlCteni x(vystup);
    const QString data = x.text(kP + QStringLiteral("sekce4/tabulka1/kopieVypisu/data"));
    // 20 MiB are 20,971,520 bytes, which Base64 turns into 27,962,028 characters. The texts
    // themselves are compared through EXPECT_TRUE, which does not print them both when they
    // differ.
    EXPECT_EQ(data.size(), velky.toBase64().size());
    EXPECT_TRUE(data == QString::fromLatin1(velky.toBase64()));
}

TEST_F(ProdExport, UnitExportReadsTheUnitTables) {
    // Fills the tables meant for units, with 50 as the unit's id. The row in HLAS_COV has the same
    // number 50 as a subject's id and must not be read. Subject 88 gives the unit's IČO 8888 a
    // seat, at the unit's own address.
    db->exec(QStringLiteral(
        "insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
        "(50, 'OLM', 'TISK 20', 'SYSTEM OBCE', '-1');\n"
        "insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
        "(50, 'OLM', 'TISK 20', 'PID', 'MZPXYZ');\n"
        "insert into SUB_ODP_KOMUNAL_PC (ID_SUB, KOD_ODP) values (50, '200301');\n"
        "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO) "
        "values (88, 88, '0', 'F', 'Sídlo celku', 'Severní 1', 'Praha', '11000', '500054', 8888);\n"
        "insert into HLAS_COV_SKUP (ID_SKUP, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA) values "
        "(50, 2024, '190805', 'PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU', '33');\n"
        "insert into HLAS_COV (ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU) values (50, 2024, '190805', 'X');\n"
        "insert into SKLADKA_TAB1_PC (ID_SUB, ROK, FIN_REZERVA, VICESKUPINOVA, JS_OZNACENI, JS_VK_M3, JS_VK_T) "
        "values (50, 2024, 77, 0, 'S-IO', 5, 6)"));
    ASSERT_TRUE(exportuj(50, {{"F", "8888", "0", "500054", nullptr, nullptr, "2024-03-01", "170101", "O", "AD1", 1, 0}},
                         osZaProvozniCelek))
        << boxy.join(QStringLiteral(" | ")).toStdString();
    TXmlCteni x(vystup);
    // The unit's number and name; its seat is the reporter; it lies at its seat.
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/icz/icz")), QStringLiteral("CZA00077"));
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/nazev")), QStringLiteral("Celek Sever"));
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovna/ohlasovatelHlasiZa")),
              QStringLiteral("PROVOZOVNA_NA_ADRESE_SIDLA"));
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba/nazev")),
              QStringLiteral("Sídlo celku"));
    // Subject 88 has no KOD_OKEC, unlike subject 1, and the element is left out.
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce1/ohlasovatelOstatni/cznace")), 0);
    EXPECT_EQ(x.texty(kP + QStringLiteral("sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu/odpady/odpadySeq/kod")),
              QStringList{"200301"});
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce1/provozovnaOstatni/integrovanePovoleni/pid")), QStringLiteral("MZPXYZ"));
    // A single value shows that the sludge came from HLAS_COV_SKUP alone.
    EXPECT_EQ(x.texty(kP + QStringLiteral("sekce3/tabulkySekce3/tabulkaSekce3Seq/susina")), QStringList{"33"});
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce4/tabulka1/stavFinancniRezervy")), QStringLiteral("77"));
    EXPECT_EQ(x.text(kP + QStringLiteral("sekce4/tabulka1/skladky/skladkaOdpVyber/standardni/skladkaStandardniVyberVycet")),
              QStringLiteral("S_IO"));
    // The unit's own line names no partner: the handling code asks for none.
    EXPECT_EQ(x.pocet(kP + QStringLiteral("sekce2/partnerSeq")), 0);
}

TEST_F(ProdExport, InformationDialogShowsTheExportedReport) {
    // The name is stored for establishment 2, the one exported, and not for its seat.
    db->exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                            "(2, 'OLM', 'TISK 20', 'JMENO', 'Jana')"));
    TDS2012_prod ds(vystup, &db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(2, osAktualneNastaveny, 2024, udalost({vlastni("170101", "A00", 1)})));
    QString titulek, provozovna;
    // Queued before the dialog opens, because ZobrazXmlHlavicku does not return while the dialog
    // is shown. The dialog's own event loop runs it. The captured locals are still alive then, as
    // this test is waiting in that call.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TfrmXmlHlavicka2012_prod*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this function. The dialog would then stay open with nobody
        // to click it.
        ASSERT_NE(d, nullptr) << "the header dialog is shown modally";
        titulek = d->windowTitle();
        // Read before the click, since the click closes the dialog.
        provozovna = d->edtNazevProvozovny->text();
        d->btnOpravit->click();
    });
    THlaseniVyplnil v;
    // "Upravit údaje o hlášení": False, the values shown returned.
    EXPECT_FALSE(ds.ZobrazXmlHlavicku(v));
    EXPECT_EQ(titulek, QStringLiteral("Informace o vytvořeném hlášení"));
    EXPECT_EQ(provozovna, QStringLiteral("Provozovna"));
    // A plain number here, without the leading zeros it has in the file.
    EXPECT_EQ(v._OhlasovatelIco, 4711);
    EXPECT_EQ(v.Jmeno, QStringLiteral("Jana"));
    EXPECT_EQ(v.TelPred, QStringLiteral("00420"));
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
