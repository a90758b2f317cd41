// The script runner: control lines of the script language, statements and their
// terminators, the tolerated errors, the reconnect and retry, the update log.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "DAScriptText.h"
#include "DAerror.h"
#include "UpgFixture.h"
#include "uUpg.h"

using namespace upgtest;
using namespace uUpg;

namespace {

class UpgScript : public ::testing::Test {
  protected:
    void SetUp() override {
        t = makeDb(QStringLiteral("1.0.5"));
        t->exec(QStringLiteral("CREATE TABLE T (A VARCHAR(100))"));
        Upg_SetDatabase(&t->db());
    }
    bool run(const QString& text, const QString& id = QStringLiteral("1.0.5_1.0.6")) {
        e.script(QStringLiteral("s.sql"), text);
        return Upg_RunScript(QStringLiteral("s.sql"), id);
    }
    QString values() {
        return t->scalar(QStringLiteral("SELECT LIST(A, '|') FROM (SELECT A FROM T ORDER BY A)"));
    }

    TEngine e;
    std::unique_ptr<db::testing::TestDatabase> t;
};

}  // namespace

TEST_F(UpgScript, ProcedureBodyUnderSetTermIsOneStatement) {
    ASSERT_TRUE(
        run("SET TERM ^ ;\n"
            "CREATE PROCEDURE P_VLOZ (X VARCHAR(100))\n"
            "AS\n"
            "BEGIN\n"
            "  INSERT INTO T VALUES (:X);\n"
            "  INSERT INTO T VALUES (:X || '2');\n"
            "END^\n"
            "SET TERM ; ^\n"
            "EXECUTE PROCEDURE P_VLOZ('p');\n"
            "INSERT INTO T VALUES ('q');\n"));
    EXPECT_EQ(values(), "p|p2|q");
    EXPECT_TRUE(e.boxes.list.isEmpty()) << e.boxes.texts().join("\n").toStdString();
    const QString log = e.log("1.0.5_1.0.6");
    EXPECT_EQ(count(log, " ... OK\r\n"), 3);
    // The body is executed and logged without its terminator; the colon stayed as it was.
    EXPECT_TRUE(log.contains("  INSERT INTO T VALUES (:X || '2');\r\nEND\r\n----------"))
        << log.toStdString();
    EXPECT_FALSE(log.contains("END^"));
}

TEST_F(UpgScript, DoubleCommaBecomesSemicolonInTextAndLog) {
    ASSERT_TRUE(run("INSERT INTO T VALUES ('a,,b');\n"));
    EXPECT_EQ(values(), "a;b");
    EXPECT_TRUE(e.log("1.0.5_1.0.6").contains("INSERT INTO T VALUES ('a;b')"));
}

// Scripts as isql reads them: control words only as whole statements outside
// literals and comments, comments skipped, every terminator outside literals ending
// a statement, and text that would be dropped failing the script.
TEST_F(UpgScript, ScriptsAreReadAsIsqlReadsThem) {
    struct TCase {
        const char* name;
        const char* script;
        bool ok;
        const char* values;  // rows of T afterwards
    };
    const TCase cases[] = {
        {"COMMIT in a literal", "INSERT INTO T VALUES ('COMMITTEE');\nINSERT INTO T VALUES ('b');\n", true,
         "COMMITTEE|b"},
        {"SET TERM in a literal", "INSERT INTO T VALUES ('reset terms');\nINSERT INTO T VALUES ('dalsi');\n", true,
         "dalsi|reset terms"},
        {"comment opener in a literal", "INSERT INTO T VALUES ('a /* b');\nINSERT INTO T VALUES ('c');\n", true,
         "a /* b|c"},
        {"statement before a comment", "CREATE TABLE X1 (A INTEGER); /* nová tabulka */\nINSERT INTO X1 VALUES (1);\n"
                                       "INSERT INTO T VALUES ('x1');\n",
         true, "x1"},
        {"line comments", "INSERT INTO T VALUES ('p1'); -- první\n-- INSERT INTO T VALUES ('ne');\n"
                          "INSERT INTO T -- uprostřed\n VALUES ('p2');\n",
         true, "p1|p2"},
        {"block comment over lines", "/* začátek\nINSERT INTO T VALUES ('v komentari');\nkonec */\n"
                                     "INSERT INTO T VALUES ('po');\n",
         true, "po"},
        {"two statements on a line", "INSERT INTO T VALUES ('a'); INSERT INTO T VALUES ('b');\n", true, "a|b"},
        {"literal over lines with control words",
         "INSERT INTO T VALUES ('radek 1\nCOMMIT;\nSET TERM ^ ;\nradek 4');\nINSERT INTO T VALUES ('z');\n", true,
         "radek 1\r\nCOMMIT;\r\nSET TERM ^ ;\r\nradek 4|z"},
        {"terminator of two characters on the line of its statement",
         "SET TERM !! ;\nCREATE TRIGGER T_BI FOR T BEFORE INSERT AS BEGIN NEW.A = UPPER(NEW.A); END!!\n"
         "SET TERM ; !!\nINSERT INTO T VALUES ('maly');\n",
         true, "MALY"},
        {"COMMIT lines, switches with comments and ,,",
         "INSERT INTO T VALUES ('a,,b');\nCOMMIT;\ncommit work;\nDBARCHIV_ON -- archiv\n"
         "INSERT INTO T VALUES ('c');\nDBARCHIV_OFF;\n",
         true, "a;b|c"},
        {"statement without terminator at the end", "INSERT INTO T VALUES ('ano');\nINSERT INTO T VALUES ('bez')",
         false, "ano"},
        {"half statement before COMMIT", "INSERT INTO T VALUES ('pul'\nCOMMIT;\nINSERT INTO T VALUES ('cely');\n",
         false, ""},
        {"open literal at the end", "INSERT INTO T VALUES ('a');\nINSERT INTO T VALUES ('bez konce);\n", false,
         "a"},
        {"open comment at the end", "INSERT INTO T VALUES ('a');\n/* bez konce\nINSERT INTO T VALUES ('b');\n",
         false, "a"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        t->exec("DELETE FROM T");
        e.boxes.list.clear();
        const QString id = QString("c%1").arg(&c - cases);
        EXPECT_EQ(run(QString::fromUtf8(c.script), id), c.ok) << e.boxes.texts().join("\n").toStdString();
        EXPECT_EQ(values(), QString::fromUtf8(c.values));
        if (QString(c.name).startsWith("terminator of two")) t->exec("DROP TRIGGER T_BI");
        const QString log = e.log(id);
        if (c.ok) {
            EXPECT_FALSE(Upg_UpdateError());
            EXPECT_TRUE(e.boxes.list.isEmpty()) << e.boxes.texts().join("\n").toStdString();
            EXPECT_FALSE(log.contains("CHYBA")) << log.toStdString();
        } else {
            // Failed, named in the log and in the box (standard error without a display).
            EXPECT_TRUE(Upg_UpdateError());
            EXPECT_TRUE(log.contains(" ... CHYBA!!!")) << log.toStdString();
            EXPECT_TRUE(log.contains("- CHYBA !!!"));
            ASSERT_FALSE(e.boxes.list.isEmpty());
            EXPECT_TRUE(e.boxes.list[0].text.startsWith("Chyba při aktualizaci databáze!"));
        }
    }
    t->exec("DROP TABLE X1");
}

// A script in UTF-8 (with or without a byte order mark) or in Windows-1250 stores the
// same text; bytes that are not valid UTF-8 are Windows-1250.
TEST_F(UpgScript, ScriptEncodingIsRecognised) {
    const QString text = QString::fromUtf8("Žluťoučký kůň");
    const QByteArray sql = "INSERT INTO T VALUES ('";
    struct TCase {
        const char* name;
        QByteArray bytes;
    };
    const TCase cases[] = {
        {"Windows-1250", sql + cp1250::encode(text) + "');\r\n"},
        {"UTF-8", sql + text.toUtf8() + "');\r\n"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + sql + text.toUtf8() + "');\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        t->exec("DELETE FROM T");
        QFile f(QDir(e.scripts.path()).filePath("enc.sql"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_TRUE(Upg_RunScript("enc.sql", "enc")) << e.boxes.texts().join("\n").toStdString();
        EXPECT_EQ(values(), text);
    }
    // Plain ASCII and a Windows-1250 text that happens to hold no valid UTF-8.
    EXPECT_EQ(DAScriptText::DA_ScriptEncoding("abc"), DAScriptText::TDAScriptEncoding::Cp1250);
    EXPECT_EQ(DAScriptText::DA_ScriptEncoding(cp1250::encode(text)), DAScriptText::TDAScriptEncoding::Cp1250);
    EXPECT_EQ(DAScriptText::DA_ScriptEncoding("\xC3\xA1"), DAScriptText::TDAScriptEncoding::Utf8);
    EXPECT_EQ(DAScriptText::DA_ScriptEncoding("\xC3"), DAScriptText::TDAScriptEncoding::Cp1250);  // cut short
    EXPECT_EQ(DAScriptText::DA_ScriptEncoding("\xED\xA0\x80"), DAScriptText::TDAScriptEncoding::Cp1250);
}

TEST_F(UpgScript, CommitLineCommitsForOtherAttachments) {
    auto other = t->connect();
    ASSERT_TRUE(
        run("INSERT INTO T VALUES ('cely');\n"
            "COMMIT;\n"));
    EXPECT_EQ(values(), "cely");
    db::Transaction tr(other.get());
    tr.start();
    db::Query q(&tr);
    q.setSql("SELECT COUNT(*) FROM T");
    q.execQuery();
    EXPECT_EQ(q.asInt64(0), 1);
}

TEST_F(UpgScript, ControlLinesAreNoStatements) {
    ASSERT_TRUE(
        run("SET SQL DIALECT 3;\n"
            "SET NAMES WIN1250;\n"
            "SET AUTODDL ON;\n"
            "CONNECT 'cokoli' USER 'SYSDBA';\n"
            "DBARCHIV_ON\n"
            "INSERT INTO T VALUES ('archiv');\n"
            "DBARCHIV_OFF\n"
            "ERRORMESSAGE_ON\n"
            "INSERT INTO T\n"
            "  VALUES ('dva radky')\n"
            ";\n"));
    EXPECT_EQ(values(), "archiv|dva radky");
    EXPECT_EQ(count(e.log("1.0.5_1.0.6"), " ... OK\r\n"), 2);
}

TEST_F(UpgScript, SetTermTakesWhatRemains) {
    TUpgScriptRun r(&t->db(), "x");
    r.Upg_SetTerm("SET TERM ^ ;");
    EXPECT_EQ(r.fvTerm, "^");
    r.Upg_SetTerm("  set term ; ^  ");
    EXPECT_EQ(r.fvTerm, ";");
    r.Upg_SetTerm("SET TERM !! ;");
    EXPECT_EQ(r.fvTerm, "!!");
    // A terminator of two characters ends a statement on its own line and at the end
    // of the statement's line alike.
    r.Upg_ParseLine("INSERT INTO T VALUES ('x')!!");
    EXPECT_TRUE(r.fvBuffer.isEmpty());
    r.Upg_ParseLine("INSERT INTO T VALUES ('y')");
    r.Upg_ParseLine("!!");
    EXPECT_TRUE(r.fvBuffer.isEmpty());
    EXPECT_EQ(values(), "x|y");
    EXPECT_FALSE(Upg_UpdateError());
}

TEST_F(UpgScript, ToleratedErrorsAreLoggedAndTheScriptGoesOn) {
    t->exec("CREATE ROLE R_UPG");
    ASSERT_TRUE(
        run("ALTER TABLE T DROP CONSTRAINT NEEXISTUJE;\n"
            "CREATE ROLE R_UPG;\n"
            "INSERT INTO T VALUES ('dal');\n"));
    EXPECT_EQ(values(), "dal");
    EXPECT_TRUE(e.boxes.list.isEmpty()) << e.boxes.texts().join("\n").toStdString();
    const QString log = e.log("1.0.5_1.0.6");
    EXPECT_EQ(count(log, " ... CHYBA!!!\r\n"), 2);
    EXPECT_EQ(count(log, " ... OK\r\n"), 1);
    EXPECT_TRUE(log.contains("ALTER TABLE T DROP CONSTRAINT NEEXISTUJE\r\n\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("KONEC AKTUALIZACE VAZIVIR 1.0.5_1.0.6"));
}

namespace {
QStringList gZachycene;  // the lines of the category nerta.update written meanwhile
void zachyt(QtMsgType, const QMessageLogContext& c, const QString& m) {
    if (c.category && QLatin1String(c.category) == QLatin1String("nerta.update")) gZachycene << m;
}
}  // namespace

// The server's answer that a constraint is gone already is tolerated at once: no
// reconnect and retry, so no line of a failed attempt on the standard error (the demo's
// own data script drops such a constraint); a role that exists is tried once more.
TEST_F(UpgScript, AToleratedAnswerIsNotTriedAgain) {
    t->exec("CREATE ROLE R_UPG2");
    const struct {
        const char* skript;
        bool znovu;  // tried again after a reconnect (the one line of the failed attempt)
    } pripady[] = {
        {"ALTER TABLE T DROP CONSTRAINT NEEXISTUJE;\nINSERT INTO T VALUES ('dal');\n", false},
        {"CREATE ROLE R_UPG2;\nINSERT INTO T VALUES ('dal');\n", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.skript);
        t->exec("DELETE FROM T");
        gZachycene.clear();
        const QtMessageHandler puvodni = qInstallMessageHandler(zachyt);
        const bool ok = run(QString::fromLatin1(p.skript));
        qInstallMessageHandler(puvodni);
        EXPECT_TRUE(ok);
        EXPECT_EQ(values(), "dal");
        EXPECT_EQ(gZachycene.size(), p.znovu ? 1 : 0) << gZachycene.join(QLatin1Char('\n')).toStdString();
        // The failure is in the update log once, as the tolerated error it is.
        EXPECT_EQ(count(e.log("1.0.5_1.0.6"), " ... CHYBA!!!\r\n"), 1);
        EXPECT_TRUE(e.boxes.list.isEmpty()) << e.boxes.texts().join("\n").toStdString();
        EXPECT_FALSE(Upg_UpdateError());
        QFile::remove(Upg_LogFileName("1.0.5_1.0.6"));
    }
}

TEST(UpgTolerance, Table) {
    struct {
        const char* statement;
        const char* message;
        bool tolerated;
    } cases[] = {
        {"alter table x drop constraint fk", "Constraint FK does not exist.", true},
        {"ALTER TABLE X DROP FK", "... does not exist", false},
        {"CREATE TABLE SPIPASIV (A INTEGER)", "Table SPIPASIV already exists", true},
        {"CREATE TABLE SPIPASIV (A INTEGER)", "unsuccessful metadata update", false},
        {"ALTER TABLE SPIPASIV ADD CONSTRAINT FK_SPIPAS_SPIS FOREIGN KEY", "attempt to store duplicate value",
         true},
        {"ALTER TABLE SPIPASIV ADD CONSTRAINT FK_SPIPASP_SPIS FOREIGN KEY",
         "attempt to store duplicate value", true},
        {"ALTER TABLE JINA ADD CONSTRAINT FK_SPIPAS_SPIS", "attempt to store duplicate value", false},
        {"create role r1", "anything at all", true},
        {"GRANT R1 TO U", "anything at all", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Upg_ErrorTolerated(c.statement, c.message), c.tolerated)
            << c.statement << " / " << c.message;
}

TEST_F(UpgScript, FailingStatementStopsTheScriptWithItsWarnings) {
    auto other = t->connect();
    EXPECT_FALSE(
        run("INSERT INTO T VALUES ('pred');\n"
            "INSERT INTO NEEXISTUJE VALUES (1);\n"
            "INSERT INTO T VALUES ('po');\n"));
    EXPECT_TRUE(Upg_UpdateError());
    EXPECT_EQ(values(), "pred");  // committed before the failure, nothing after it
    ASSERT_EQ(e.boxes.list.size(), 2) << e.boxes.texts().join("\n").toStdString();
    const auto& stmt = e.boxes.list[0];
    EXPECT_EQ(stmt.caption, RIdiro::rsUpozorneni());
    EXPECT_TRUE(
        stmt.text.startsWith("Chyba při aktualizaci databáze!\r\n\r\nProblematický SQL příkaz:\r\n"
                             "INSERT INTO NEEXISTUJE VALUES (1)\r\n\r\n"))
        << stmt.text.toStdString();
    const QString logPath = Upg_LogFileName("1.0.5_1.0.6");
    // Without the edition's support number the sentence names the firm only.
    EXPECT_EQ(e.boxes.list[1].text,
              QString("Databáze VAzivir nebyla správně aktualizována!\r\nPři následném provozu může dojít k "
                      "poškození dat.\r\n\r\nKontaktujte firmu TOLMARK s.r.o.\r\n\r\nPrůběh "
                      "aktualizace je v souboru:\r\n%1")
                  .arg(logPath));
    EXPECT_FALSE(e.boxes.list[1].text.contains("000"));
    EXPECT_EQ(e.host.openedLogs, QStringList{logPath});
    const QString log = e.log("1.0.5_1.0.6");
    EXPECT_TRUE(log.contains(" ... AKTUALIZACE VAZIVIR 1.0.5_1.0.6 - CHYBA !!!\r\n")) << log.toStdString();
    EXPECT_FALSE(log.contains("KONEC AKTUALIZACE"));
    EXPECT_TRUE(log.contains("INSERT INTO NEEXISTUJE VALUES (1)\r\n\r\n") && log.contains("NEEXISTUJE"));
    EXPECT_FALSE(log.contains("'po'"));
}

TEST_F(UpgScript, LostConnectionIsRetriedOnceSilently) {
    int calls = 0;
    // The connection drops just before the second statement runs.
    e.host.onProcessMessages = [&] {
        if (++calls == 2) t->db().close();
    };
    ASSERT_TRUE(run("INSERT INTO T VALUES ('a');\nINSERT INTO T VALUES ('b');\n"));
    EXPECT_EQ(values(), "a|b");
    const QString log = e.log("1.0.5_1.0.6");
    EXPECT_EQ(count(log, " ... OK\r\n"), 2);
    EXPECT_EQ(count(log, "CHYBA"), 0);
    EXPECT_TRUE(e.boxes.list.isEmpty());
}

TEST_F(UpgScript, LogFramesCp1250AndAppending) {
    ASSERT_TRUE(run("INSERT INTO T VALUES ('Příliš žluťoučký kůň');\n", "1.0.6_data"));
    ASSERT_TRUE(run("INSERT INTO T VALUES ('znovu');\n", "1.0.6_data"));
    QFile f(Upg_LogFileName("1.0.6_data"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains(cp1250::encode("Příliš žluťoučký kůň")));
    EXPECT_FALSE(bytes.contains(QByteArray("Příliš")));  // not UTF-8
    const QString log = cp1250::decode(bytes);
    const QString line80(80, '-');
    // Start frame: two lines of dashes, the start line, the connection string, two lines.
    const QRegularExpression start(
        QString("^%1\r\n%1\r\n\\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{1,2}:\\d\\d:\\d\\d \\.\\.\\. "
                "START AKTUALIZACE VAZIVIR 1\\.0\\.6_data\r\n%2\r\n%1\r\n%1\r\n")
            .arg(line80, QRegularExpression::escape(t->connectionString())));
    EXPECT_TRUE(start.match(log).hasMatch()) << log.toStdString();
    EXPECT_TRUE(log.contains(QString("----------\r\n")));
    EXPECT_TRUE(QRegularExpression("----------\r\n[0-9. :]+ \\.\\.\\. OK\r\n\r\nINSERT INTO T VALUES "
                                   "\\('znovu'\\)\r\n----------\r\n")
                    .match(log)
                    .hasMatch());
    EXPECT_EQ(count(log, "START AKTUALIZACE VAZIVIR 1.0.6_data"), 2);  // appended, not emptied
    EXPECT_EQ(count(log, QString("%1\r\n%1\r\n").arg(line80)), 8);
    EXPECT_TRUE(
        log.endsWith(QString("KONEC AKTUALIZACE VAZIVIR 1.0.6_data\r\n%1\r\n%1\r\n\r\n").arg(line80)));
    EXPECT_FALSE(log.contains("\n\n"));
    EXPECT_FALSE(log.contains(QRegularExpression("[^\r]\n")));
    EXPECT_FALSE(log.contains(QString("password"), Qt::CaseInsensitive));
}

TEST_F(UpgScript, MissingScriptRaises) {
    EXPECT_THROW(Upg_RunScript("neni.sql", "1.0.5_1.0.6"), DAerror::EInOutError);
}

TEST_F(UpgScript, StatusShowsTheFirstLineShortened) {
    e.host.statusWidth = 200;  // 18 characters of 10 pixels fit in 180
    ASSERT_TRUE(run("INSERT INTO T\nVALUES ('kratke');\nINSERT INTO T VALUES ('velmi dlouhy radek');\n"));
    EXPECT_TRUE(e.host.statuses.contains("INSERT INTO T")) << e.host.statuses.join("|").toStdString();
    EXPECT_TRUE(e.host.statuses.contains("INSERT INTO T VALU ..."))
        << e.host.statuses.join("|").toStdString();
}

TEST(UpgStatus, Shortening) {
    auto width = [](const QString& s) { return int(s.size()) * 10; };
    EXPECT_EQ(Upg_ShortenStatus("ABCDEFGH", 100, width), "ABCDEFGH");       // 80 <= 80
    EXPECT_EQ(Upg_ShortenStatus("ABCDEFGHI", 100, width), "ABCDEFGH ...");  // 90 > 80
    EXPECT_EQ(Upg_ShortenStatus("AB\r\nCDEFGHIJKLMN", 100, width), "AB");   // first line only
    EXPECT_EQ(Upg_ShortenStatus("ABCDEFGHIJ", 10, width), " ...");          // nothing fits
    // A width that does not grow evenly: wide letters.
    auto wide = [](const QString& s) { return int(s.count('W')) * 30 + int(s.count('i')) * 3; };
    EXPECT_EQ(Upg_ShortenStatus("iiWWiWW", 90, wide), "iiWWi ...");
}

TEST_F(UpgScript, ProgressFollowsTheLines) {
    ASSERT_TRUE(run("INSERT INTO T VALUES ('1');\n\n\nINSERT INTO T VALUES ('2');\n"));
    EXPECT_EQ(e.host.progressMax, 4);
    EXPECT_EQ(e.host.progress, 4);
}
