// The framework's SQL script runner: terminators and SET TERM, the COMMIT and comment
// lines as the runner has them, failures and the handler, the file's encoding.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Cp1250.h"
#include "DAScriptText.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TestDatabase.h"

namespace {

// Each test gets its own database with a single table T, and every message box the code under test
// raises lands in boxes instead of on the screen. Scripts go through a real file, because
// DA_RunSqlScript takes a file name.
class SqlScript : public ::testing::Test {
  protected:
    void SetUp() override {
        t = std::make_unique<db::testing::TestDatabase>(QStringLiteral("CREATE TABLE T (A VARCHAR(100))"));
        // The hook answers at once with DA_DefaultAnswer(flags), so no test waits for a click. An
        // entry reads caption, bar, text, as in "Upozornění|Soubor ... neexistuje!".
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int flags) {
            boxes << caption + QLatin1Char('|') + text;
            return RIdiro::DA_DefaultAnswer(flags);
        };
    }
    // The hook is shared by the whole program and captures this, so it has to go before the
    // fixture is destroyed. Otherwise a later message box would call into a dead object.
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }

    // All scripts share the name s.sql, and Truncate makes each call replace the one before, so
    // only one script exists at a time. QFile closes and flushes in its destructor, before the
    // caller can use the returned path.
    QString file(const QByteArray& bytes) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("s.sql"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Line ends become CR LF before encoding. That is why a literal written as "c;\nd" in the case
    // table is expected back as "c;\r\nd".
    QString script(const QString& text) {
        QString t = text;
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return file(cp1250::encode(t));
    }
    // The inner ORDER BY sorts the rows before LIST joins them, so expected values are given in
    // sorted order, not in the order of insertion. With no rows LIST yields NULL, which compares
    // equal to an empty QString.
    QString values() {
        return t->scalar(QStringLiteral("SELECT LIST(A, '|') FROM (SELECT A FROM T ORDER BY A)"));
    }
    // Firebird stores unquoted names in upper case and this comparison is exact, so the name must
    // be passed in upper case.
    bool tableExists(const QString& name) {
        return t->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                             .arg(name)) == QLatin1String("1");
    }

    QTemporaryDir dir;
    std::unique_ptr<db::testing::TestDatabase> t;
    QStringList boxes;
};

}  // namespace

TEST_F(SqlScript, StatementsTerminatorsAndControlLines) {
    struct TCase {
        const char* name;
        const char* script;
        const char* values;
    };
    // In the first case both the semicolons of the body and the ^ inside '^2' must be passed over.
    // Only END^ ends the CREATE, and the call with 'p' then adds p and p^2. In the COMMIT case the
    // unfinished insert of 'pul' is thrown away with the COMMIT line, so only 'cely' arrives.
    const TCase cases[] = {
        {"procedure body under SET TERM ^",
         "SET TERM ^ ;\nCREATE PROCEDURE P_VLOZ (X VARCHAR(100))\nAS\nBEGIN\n  INSERT INTO T VALUES (:X);\n"
         "  INSERT INTO T VALUES (:X || '^2');\nEND^\nSET TERM ; ^\nEXECUTE PROCEDURE P_VLOZ('p');\n",
         "p|p^2"},
        {"terminator alone executes what was collected", "INSERT INTO T\nVALUES ('a')\n;\n", "a"},
        {"terminator anywhere in the line", "INSERT INTO T VALUES ('b'); -- dál\n", "b"},
        {"terminator inside a literal does not end the statement",
         "INSERT INTO T VALUES ('c;\nd');\n", "c;\r\nd"},
        {"COMMIT line with the terminator discards what was collected",
         "INSERT INTO T VALUES ('pul'\nCOMMIT;\nINSERT INTO T VALUES ('cely');\n", "cely"},
        {"a line with /* is dropped whole", "INSERT INTO T VALUES ('ne'); /* komentář */\nINSERT INTO T VALUES ('ano');\n",
         "ano"},
        {"COMMIT inside a name makes a commit line",
         "CREATE TABLE COMMITS (A INTEGER);\nINSERT INTO T VALUES ('po');\n", "po"},
        {"client-only SET commands and CONNECT lines",
         "SET SQL DIALECT 3;\nSET NAMES WIN1250;\nSET AUTODDL ON;\nCONNECT 'x' USER 'SYSDBA';\n"
         "INSERT INTO T VALUES ('spojeno');\n",
         "spojeno"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The database lives through all the cases, so rows have to be removed here. Other objects
        // stay, such as the procedure P_VLOZ from the first case.
        t->exec(QStringLiteral("DELETE FROM T"));
        boxes.clear();
        int errors = 0;
        DIdedi::DA_RunSqlScript(&t->db(), script(QString::fromUtf8(c.script)), true,
                                [&](QObject*, const std::exception&) { ++errors; });
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(values(), QString::fromUtf8(c.values));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral("\n")).toStdString();
        // A CONNECT line in a script must neither close nor replace the connection the caller
        // passed in.
        EXPECT_TRUE(t->db().connected());
    }
    // The line creating COMMITS contains the text COMMIT, so it is taken for a commit line and the
    // table is never created.
    EXPECT_FALSE(tableExists(QStringLiteral("COMMITS")));
}

TEST_F(SqlScript, FailuresGoToTheHandler) {
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        t->exec(QStringLiteral("DELETE FROM T"));
        QList<QObject*> senders;
        QStringList messages;
        DIdedi::DA_RunSqlScript(
            &t->db(),
            script(QStringLiteral("INSERT INTO T VALUES ('1');\nINSERT INTO NENI VALUES (1);\n"
                                  "INSERT INTO T VALUES ('2');\n")),
            stop, [&](QObject* sender, const std::exception& e) {
                senders << sender;
                messages << DAerror::DA_ExceptionMessage(e);
            });
        // ASSERT rather than EXPECT, because the next lines index element 0 and would read past
        // the end of an empty list.
        ASSERT_EQ(senders.size(), 1);  // once, after the retry
        EXPECT_EQ(senders[0], QCoreApplication::instance());
        EXPECT_TRUE(messages[0].contains(QStringLiteral("NENI")));
        // The row '1' survives the failure in both passes. With stop set the run ends at NENI and
        // '2' is not inserted; without it the run carries on and gives 1|2.
        EXPECT_EQ(values(), stop ? QStringLiteral("1") : QStringLiteral("1|2"));
    }
    // Without a handler the error is dropped and the run goes on.
    t->exec(QStringLiteral("DELETE FROM T"));
    DIdedi::DA_RunSqlScript(&t->db(), script(QStringLiteral("INSERT INTO NENI VALUES (1);\nINSERT INTO T VALUES ('3');\n")),
                            false);
    EXPECT_EQ(values(), QStringLiteral("3"));
}

TEST_F(SqlScript, TextFormRunsInTheCallersTransactionAndStopsAtTheFirstFailure) {
    db::Database& d = t->db();
    db::Transaction tr(&d);
    QString chyba;
    // One text covers the rules together: 'a;b' and 'c^' hold a terminator inside a literal, the
    // block ends at END^, and the last insert has no terminator yet still runs. Line ends are
    // mixed CR LF and LF.
    EXPECT_TRUE(DIdedi::DA_RunSqlScriptText(&d, &tr,
                                            QStringLiteral("INSERT INTO T VALUES ('a;b');\r\n"
                                                           "COMMIT;\n"
                                                           "SET TERM ^ ;\n"
                                                           "EXECUTE BLOCK AS\n"
                                                           "BEGIN\n"
                                                           "  INSERT INTO T VALUES ('c^');\n"
                                                           "END^\n"
                                                           "SET TERM ; ^\n"
                                                           "INSERT INTO T VALUES ('d')"),
                                            &chyba))
        << chyba.toStdString();
    EXPECT_TRUE(chyba.isEmpty());
    ASSERT_TRUE(tr.active());
    // Nothing is committed by the runner: the COMMIT line is dropped.
    EXPECT_EQ(values(), QString());
    tr.commit();
    EXPECT_EQ(values(), QStringLiteral("a;b|c^|d"));

    // The same tr is used again after its commit. The insert of 'e' comes before the failing
    // statement, and the runner leaves it to the caller to roll back, which brings T back to the
    // three earlier rows.
    EXPECT_FALSE(DIdedi::DA_RunSqlScriptText(&d, &tr,
                                             QStringLiteral("INSERT INTO T VALUES ('e');\n"
                                                            "INSERT INTO NEEXISTUJE VALUES ('f');\n"
                                                            "INSERT INTO T VALUES ('g');\n"),
                                             &chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("NEEXISTUJE"))) << chyba.toStdString();
    tr.rollback();
    EXPECT_EQ(values(), QStringLiteral("a;b|c^|d"));
    EXPECT_TRUE(boxes.isEmpty());
    // A null transaction is refused with false and a message in chyba.
    EXPECT_FALSE(DIdedi::DA_RunSqlScriptText(&d, nullptr, QStringLiteral("SELECT 1 FROM RDB$DATABASE"), &chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

TEST_F(SqlScript, FileNamesAndEncodings) {
    // An empty file name ends the call silently, while a name with no file behind it raises a
    // warning box.
    DIdedi::DA_RunSqlScript(&t->db(), QString(), true);
    EXPECT_TRUE(boxes.isEmpty());
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("neni.sql"));
    DIdedi::DA_RunSqlScript(&t->db(), missing, true);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Upozornění|Soubor %1 neexistuje!").arg(missing)});

    const QString text = QString::fromUtf8("Příliš žluťoučký kůň");
    const QByteArray sql = "INSERT INTO T VALUES ('";
    // The caller passes no encoding, so the runner has to work it out from the bytes:
    // Windows-1250, UTF-8 without a mark, and UTF-8 with one. The letter ř is the single byte F8
    // in the first and C5 99 in the others, yet all three must store the same text.
    for (const QByteArray& bytes : {sql + cp1250::encode(text) + "');\r\n", sql + text.toUtf8() + "');\n",
                                    QByteArray("\xEF\xBB\xBF") + sql + text.toUtf8() + "');\n"}) {
        t->exec(QStringLiteral("DELETE FROM T"));
        DIdedi::DA_RunSqlScript(&t->db(), file(bytes), true);
        EXPECT_EQ(values(), text);
    }
}

// The scanner both runners share: literals and comments, carried across lines.
TEST(SqlScanner, LiteralsAndComments) {
    // Code is the line without its comments; Bare is the same with the inside of quotes blanked.
    // Both have equal length, so a terminator found in Bare has the same index in Code: "a 'x;y'
    // b" becomes "a '   ' b", where no semicolon is left to find.
    struct TCase {
        QStringList lines;
        QStringList code;
        QStringList bare;
    };
    const TCase cases[] = {
        {{"a 'x;y' b"}, {"a 'x;y' b"}, {"a '   ' b"}},
        {{"a -- b;"}, {"a "}, {"a "}},
        {{"'--' x"}, {"'--' x"}, {"'  ' x"}},
        {{"a /* b */ c"}, {"a  c"}, {"a  c"}},
        {{"a/* b */c"}, {"a c"}, {"a c"}},
        {{"a /* b", "c */ d"}, {"a ", " d"}, {"a ", " d"}},
        {{"'it''s", "x'; y"}, {"'it''s", "x'; y"}, {"'     ", " '; y"}},
        {{"\"A;B\" c"}, {"\"A;B\" c"}, {"\"   \" c"}},
    };
    for (const TCase& c : cases) {
        // A new scanner for each case, but the same one for all its lines in order, since an open
        // literal or comment is remembered from one Scan to the next.
        DAScriptText::TDASqlScanner scanner;
        for (int i = 0; i < c.lines.size(); ++i) {
            DAScriptText::TDAScannedLine l;
            scanner.Scan(c.lines[i], l);
            EXPECT_EQ(l.Code, c.code[i]) << c.lines[i].toStdString();
            EXPECT_EQ(l.Bare, c.bare[i]) << c.lines[i].toStdString();
            EXPECT_EQ(l.Code.size(), l.Bare.size());
        }
        EXPECT_FALSE(scanner.InLiteral());
        EXPECT_FALSE(scanner.InComment());
    }
}
