// Merging two subjects over a database with records in every agenda: everything
// moves to the result subject, including the transport records and the stored
// attachments; a fatal failure at the last step leaves the database as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DASubSluzby.h"
#include "DASubSluzbyPrilohy.h"
#include "DASubSluzbyTransport.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "RegistrTest.h"
#include "TestDatabase.h"
#include "fDAPrilohy.h"
#include "fDASubSluc.h"
#include "uGlobalEventHandler.h"

namespace {

// Every subject reference that the merge carries over, as table and column.
const char* const kOdkazy[][2] = {
    {"ODPEVI", "ID_SUB"},        {"ODPEVI", "ID_SUBP"},         {"ODPEVI", "ID_SUBZ"},
    {"ODPEVI", "ID_SUBMA"},      {"POVSOUBOR", "ID_SUB"},       {"VRAK", "ID_SUB"},
    {"VRAK", "ID_SUBP"},         {"VRAK_CHYBICAST", "ID_SUB"},  {"VRAKSOUBOR", "ID_SUB"},
    {"VRAK_LIST4_H", "ID_SUB"},  {"VRAK_LIST4_IMPORT", "ID_SUB"}, {"PRELIST", "ID_SUB"},
    {"PRELIST", "ID_SUBNAK"},    {"PRELIST", "ID_SUBDO1"},      {"PRELIST", "ID_SUBKDO"},
    {"SPEDO", "ID_SUB"},         {"SPEDO", "ID_SUBNAK"},        {"ZARIZENI", "ID_SUB"},
    {"ZARIZENI", "ID_SUBMAJ"},   {"ZARSKLADKA", "ID_SUB"},      {"ZARSKLAD", "ID_SUBMAJ"},
    {"SCHVALODP", "ID_SUB"},     {"ODBER", "ID_SUB"},           {"ODBER", "ID_SUBP"},
    {"TERMIN", "ID_SUB"},        {"SMLOUVA", "ID_SUBP"},        {"SUB_UCET", "ID_SUB"},
    {"INS_NADOBY", "ID_SUBPUV"}, {"SVOZ_FAK", "ID_SUBPUV"},     {"ZAKAZKA", "ID_SUB"},
    {"ZAK_SUB", "ID_SUB"},       {"ZAKAZKA", "ID_SUBP"},        {"POKLADNA", "ID_SUBP"},
    {"SLUZBA", "ID_SUBP"},       {"ZPODP", "ID_SUBP"},          {"SVOZ", "ID_SUBP"},
    {"SVO_NAD", "ID_SUBM"},      {"SVO_SLU", "ID_SUBP"},        {"SUBSPIS", "ID_SUB"},
    {"HLAS_COV", "ID_SUB"},        {"SUB_ODP_KOMUNAL", "ID_SUB"},
    {"SKLADKA_TAB1", "ID_SUB"},  {"SKLADKA_TAB2", "ID_SUB"},    {"EK_NADOBY", "ID_SUB"},
    {"ELP_PREPRAVA", "ELP_EVIDENT"}, {"ELP_UCASTNIK", "ELU_IDSUB"}, {"IDLIST", "ID_SUBO"},
    {"IDLIST", "ID_SUBP"},       {"POKYNY", "ID_SUB"},          {"SUBPARCELA", "ID_SUB"},
    {"VUZ", "ID_SUB"},           {"S_MISTO", "ID_SUB"},         {"S_SKOLA", "ID_SUB"},
    {"NAHRDIL", "ID_SUB"},       {"NAHRDIL", "ID_SUBP"},        {"OBALTAM", "ID_SUB"},
    {"OBALZPET", "ID_SUB"},      {"ZMENA", "ID_SUBF"},          {"ZMENA", "ID_SUBM"},
    {"ZMENA", "ID_SUBP"},        {"ZMENA", "ID_SUBMA"},         {"ZMENA", "ID_SUBZUCT"},
    {"ZME_SVO", "ID_SUBM"},      {"ZME_SVO", "ID_SUBP"},        {"ZME_SVO", "ID_SUBZUCT"},
    {"SLUZBA", "ID_SUBZUCT"},    {"FAKTURA", "O_IDODB"},        {"OBAKCE", "ID_SUBPUV"},
    {"OBAKCE", "ID_SUBPLAT"},    {"OBAKCE_POL_CENA", "ID_SUBDOD"}, {"PLNENI", "ID_SUBDOD"},
    {"PLNENI", "ID_SUBZUCT_DOD"}, {"PLNENI", "ID_SUBZUCTODB"},
};

// GoogleTest builds a new fixture object for each test, so the databases, the recorded boxes and
// the two attachment ids start afresh. The merge runs without a user: its message boxes and one of
// its service calls are redirected into lists here, and the tests compare those lists as well as
// the tables.
class SlouceniVse : public ::testing::Test {
  protected:
    SlouceniVse() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        // The service table is shared by the whole process, so it is emptied before the two
        // Install calls fill it. That way nothing registered by an earlier test carries over.
        SubSluzby::Sluzby() = SubSluzby::TSluzby{};
        DASubSluzbyTransport::Install();
        DASubSluzbyPrilohy::Install();
        // Assigned after the Install calls so that this recorder is the one in effect, whatever
        // they registered. It stores one text per call as id:IČO:IČZ, for example
        // "2:12345678:CZA00001", and returns true so that the merge goes on.
        SubSluzby::Sluzby().AktualizujUcastniky = [this](const SubSluzby::TAktualizaceUcastnikuUdaje& u, bool) {
            revize << QStringLiteral("%1:%2:%3").arg(u.pIdSub).arg(u.pIco, u.pIczIcp);
            return true;
        };
        // Each box is recorded and answered Yes, so the merge follows the Yes branch of every
        // question. A test that needs another answer has to replace this hook before it calls
        // sluc().
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            // A limit against a question that keeps coming back. ADD_FAILURE only marks the test
            // as failed and does not leave the function, so the 41st box is still answered like
            // the others.
            if (boxes.size() > 40) ADD_FAILURE() << "too many boxes";
            return RIdiro::IDYES;
        };
        // The records go in last, once the hooks are in place. A test may still add or change rows
        // before it calls sluc().
        naplnDatabazi();
    }
    void TearDown() override {
        // The hook and the service recorder are global but capture this. Both are dropped here,
        // while the fixture still exists, because a later call would otherwise write into the
        // lists of a destroyed object.
        RIdiro::DA_MessageBoxHook = nullptr;
        SubSluzby::Sluzby() = SubSluzby::TSluzby{};
        // The attachment database is connected only in tests that called prilohy(), hence the
        // check before closing it.
        if (dbFile.connected()) dbFile.close();
        // A default transaction that a test left open is ended here, before the members are
        // destroyed.
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }

    // Meant for select count(*) queries, whose single value is converted from text. toLongLong()
    // gives 0 for text that is not a number.
    qint64 pocet(const QString& sql) { return t.scalar(sql).toLongLong(); }

    // The result subject 1 and the merged subject 2 (one firm, two facilities with the
    // same identifier), with records of the merged subject in every agenda.
    void naplnDatabazi() {
        // Subject 9 is a stranger that must keep its own records. In rows such as ODPEVI 2 it is
        // the owner in ID_SUB while only the other columns point to 2, so those columns have to be
        // moved on their own. Permit number 21 ties together ODPEVI 1, POVOLODP and POVSOUBOR. A
        // new column in kOdkazy needs a row here that holds 2, because the first test demands at
        // least one reference to 1 after the merge.
        t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ) VALUES (1, 1, 12345678, '0', "
            "'F', 'Výsledná', 'CZA00001');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ) VALUES (2, 2, 12345678, '1', "
            "'F', 'Slučovaná', 'CZA00001');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1) VALUES (9, 9, 99999999, '0', 'F', "
            "'Cizí');"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, ID_UPRES, VRAK_DOKLCIS) VALUES (1, 2, '160104', 'N', "
            "21, 'D1');"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, ID_SUBZ, ID_SUBMA, KOD_ODP) VALUES (2, 9, 2, 2, 2, "
            "'150101');"
            "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, UPRES, ID_UPRES) VALUES (2, '160104', 'N', 'vraky', 21);"
            "INSERT INTO POVSOUBOR (ID_SUB, KOD_ODP, KTG, ID_UPRES, ID_SOUBOR) VALUES (2, '160104', 'N', 21, 5);"
            "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, POVOLENVZNIK, POVOLENOPREVZETI, PLATIOD, PLATIDO) VALUES "
            "(2, '160104', 'N', 1, 1, '2024-01-01', '2026-12-31');"
            "INSERT INTO VRAK (ID_VRAK, ID_SUB, ID_SUBP, DOKLCIS) VALUES (1, 2, 2, 'D1');"
            "INSERT INTO VRAK_CHYBICAST (ID_SUB, DOKLCIS) VALUES (2, 'D1');"
            "INSERT INTO VRAKSOUBOR (ID_SUB, DOKLCIS) VALUES (2, 'D1');"
            "INSERT INTO VRAK_LIST4_H (ID_SUB, ROK) VALUES (2, 2024);"
            "INSERT INTO VRAK_LIST4_IMPORT (ID_SUB, ROK) VALUES (2, 2024);"
            "INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL, ID_SUBNAK, ID_SUBDO1, ID_SUBKDO) VALUES (1, 2, '1', 2, "
            "2, 2);"
            "INSERT INTO SPEDO (ID_SUB, CISDOKL, KOD_ODP, KTG, ID_ODPEVI, ID_SUBNAK) VALUES (2, '1', '160104', 'N', "
            "1, 2);"
            "INSERT INTO ZARIZENI (KOD_ZARIZ, ID_SUB, ID_SUBMAJ) VALUES ('Z', 2, 2);"
            "INSERT INTO ZARSKLADKA (KOD_SKLADKA, ID_SUB, ID_SUBMAJ) VALUES ('S', 2, 2);"
            "INSERT INTO ZARSKLAD (KOD_SKLAD, ID_SUB, ID_SUBMAJ) VALUES ('K', 2, 2);"
            "INSERT INTO SCHVALODP (ID_SUB, KOD_ODP) VALUES (2, '150101');"
            "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO) VALUES (1, 2, 2, 0);"
            "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO) VALUES (2, 2, 2, 1);"
            "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES (2, 'revize');"
            "INSERT INTO SMLOUVA (ID_SUB, ID_SUBP, CIS_SML) VALUES (50, 2, 'S1');"
            "INSERT INTO SUB_UCET (ID_SUB, KOD_BAN, UCET) VALUES (2, '0800', '123');"
            "INSERT INTO INS_NADOBY (ID_INS, ID_SUBPUV) VALUES (1, 2);"
            "INSERT INTO SVOZ_FAK (ID_SVOZ_FAK, ID_SUBPUV) VALUES (1, 2);"
            "INSERT INTO ZAKAZKA (ID_SUB, ID_SUBP, KOD_ZAK) VALUES (2, 2, 'Z1');"
            "INSERT INTO ZAK_SUB (ID_SUB, KOD_ZAK) VALUES (2, 'Z1');"
            "INSERT INTO POKLADNA (ID_SUB, ID_SUBP, CIS_POK) VALUES (9, 2, 'P1');"
            "INSERT INTO SLUZBA (ID_SUB, ID_SUBP, ID_SUBZUCT, CISLO) VALUES (9, 2, 2, 'L1');"
            "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (2, 'A', 'V1');"
            "INSERT INTO SVOZ (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM) VALUES ('T1', 9, 2, 2);"
            "INSERT INTO SVO_NAD (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM, KOD_NAD, POCET) VALUES ('T1', 9, 2, 2, 'N', 2);"
            "INSERT INTO SVO_SLU (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM, KOD_SLUSKL, MN_JED) VALUES ('T1', 9, 2, 2, 'S', "
            "1);"
            "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (1, 2, 10, '0001');"
            "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'A', 'B', 'c');"
            "INSERT INTO HLAS_COV (ID_SUB) VALUES (2);"
            "INSERT INTO SUB_ODP_KOMUNAL (ID_SUB) VALUES (2);"
            "INSERT INTO SKLADKA_TAB1 (ID_SUB) VALUES (2);"
            "INSERT INTO SKLADKA_TAB2 (ID_SUB) VALUES (2);"
            "INSERT INTO EK_NADOBY (ID_SUB, KOMODITA, OBJEM, POCET, CETNOST) VALUES (2, 1, '120', 1, 1);"
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (1, 2);"
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (2, 9);"
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (3, 2);"
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (4, 2);"
            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_EVIDENT, ELP_ODESILATEL, ELP_PRIJEMCE) VALUES (1, 'A1', 2, "
            "1, 2);"
            "INSERT INTO ELP_DOPRAVA (ELD_UCASTNIK_PREPRAVY, ELD_PREPRAVA) VALUES (3, 1);"
            "INSERT INTO ELP_NAKLADKA (ELN_ID_UCASTNIK, ELN_ID_PREPRAVA) VALUES (4, 1);"
            "INSERT INTO IDLIST (ID_IDL, ID_SUBO, ID_SUBP) VALUES (1, 2, 2);"
            "INSERT INTO POKYNY (ID_SUB) VALUES (2);"
            "INSERT INTO SUBPARCELA (ID_SUB) VALUES (2);"
            "INSERT INTO VUZ (ID_SUB, KOD_SPZ) VALUES (2, '1B2');"
            "INSERT INTO S_MISTO (ID_SUB) VALUES (2);"
            "INSERT INTO S_SKOLA (ID_SUB) VALUES (2);"
            "INSERT INTO NAHRDIL (ID_SUB, ID_SUBP) VALUES (2, 2);"
            "INSERT INTO OBALTAM (ID_SUB) VALUES (2);"
            "INSERT INTO OBALZPET (ID_SUB) VALUES (2);"
            "INSERT INTO ZMENA (ID_ZMENA, ID_SUB, ID_SUBF, ID_SUBM, ID_SUBP, ID_SUBMA, ID_SUBZUCT) VALUES (1, 9, 2, 2, "
            "2, 2, 2);"
            "INSERT INTO ZME_SVO (ID_ZME_SVO, ID_SUBM, ID_SUBP, ID_SUBZUCT) VALUES (1, 2, 2, 2);"
            "INSERT INTO FAKTURA (ID_FAK, ID_SUB, O_IDODB) VALUES (1, 9, 2);"
            "INSERT INTO OBAKCE (ID_OBAKCE, ID_SUBPUV, ID_SUBPLAT) VALUES (1, 2, 2);"
            "INSERT INTO OBAKCE_POL_CENA (ID_OBAKCE, ID_SUBDOD) VALUES (1, 2);"
            "INSERT INTO PLNENI (ID_SUB, ID_SUBDOD, ID_SUBZUCT_DOD, ID_SUBZUCTODB) VALUES (9, 2, 2, 2)"));
    }

    // The stored attachments: the merged subject's power of attorney and the result
    // subject's own one.
    void prilohy() {
        // The ASSERT macros leave a function without returning a value, which is why this helper
        // is void and hands its results over in the two id members.
        ASSERT_TRUE(files.isValid());
        // Has to come before the first call of soubor, which stores its file through dbFile. It
        // also decides what sluc() passes on: a database with a name goes to the merge, otherwise
        // a null pointer does.
        TfrmDAPrilohy::p_GetFileControl(&dbFile, dbFile.defaultTransaction());
        auto soubor = [this](const char* pJmeno) {
            const QString p = files.filePath(QString::fromLatin1(pJmeno));
            QFile f(p);
            // EXPECT and not ASSERT, because this lambda returns the id of the stored file and
            // ASSERT cannot be used in a function with a return value.
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("obsah");
            // Closed before the save, so that the buffered bytes are on the disk when the file is
            // read by its path.
            f.close();
            return DIdedi::DA_SaveFileToDb(&dbFile, &t.db(), QStringLiteral("NOVAK"), p);
        };
        // The two files have the same content and differ in name and id, so the tests tell them
        // apart by id alone.
        idPrilohySluc = soubor("plnamoc2.pdf");
        idPrilohyVysl = soubor("plnamoc1.pdf");
        // Zero is the starting value of both ids, so a positive number shows that the save really
        // returned one.
        ASSERT_GT(idPrilohySluc, 0);
        ASSERT_GT(idPrilohyVysl, 0);
        // The result subject keeps waste records of its own, so that the settings stay
        // where they are and each subject keeps its attachment setting.
        t.exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (3, 1, '150101');"
                              "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', "
                              "'PRILOHY', 'PLNA_MOC', '%1');"
                              "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', "
                              "'PRILOHY', 'PLNA_MOC', '%2')")
                   .arg(idPrilohySluc)
                   .arg(idPrilohyVysl));
    }
    // Looks the file up by id in the attachment database, so prilohy() must have run first.
    bool prilohaExistuje(qint64 pId) { return SubSluzby::PrilohaExistuje(&dbFile, &t.db(), pId); }

    // Every row of every table of the database, as text.
    QStringList snimek() {
        // Two snapshots can be compared line by line, because the order is fixed twice: tables by
        // name, and rows by their text within each table.
        QStringList radky;
        // A separate transaction started at the call. Firebird does not show one transaction the
        // uncommitted changes of another, so the snapshot holds only what was really committed.
        db::Transaction tr(&t.db());
        tr.start();
        QStringList tabulky;
        {
            db::Query q(&tr);
            // System tables are left out by the flag and views by the RDB$VIEW_BLR condition, as a
            // view would only repeat rows of its tables. The list is read from the database, so a
            // table added to the schema is included without a change here.
            q.setSql(QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 and "
                                    "RDB$VIEW_BLR is null order by 1"));
            // Firebird pads the names in its system tables with blanks, and trimming makes them
            // usable in the next query.
            for (q.execQuery(); !q.eof(); q.next()) tabulky << q.asString(0).trimmed();
        }
        for (const QString& tab : tabulky) {
            db::Query q(&tr);
            // A table name cannot be bound as a query parameter, so it is put into the text after
            // passing through checkIdentifier.
            q.setSql(QStringLiteral("select * from %1").arg(db::checkIdentifier(tab)));
            QStringList r;
            for (q.execQuery(); !q.eof(); q.next()) {
                QStringList h;
                // NULL and both kinds of blob are written as "<>", so rows are compared by their
                // remaining columns. The contents of blobs do not take part in the snapshot.
                for (int i = 0; i < q.fieldCount(); ++i)
                    h << (q.isNull(i) || q.fieldInfo(i).type == db::FieldType::BlobText ||
                                  q.fieldInfo(i).type == db::FieldType::BlobBinary
                              ? QStringLiteral("<>")
                              : q.asString(i));
                // The table name in front keeps equal rows of two tables apart and tells in a
                // failure message which table has changed.
                r << tab + QLatin1Char('|') + h.join(QLatin1Char('|'));
            }
            // The select has no order by, so the server may return the same rows in another order
            // after an update. Sorting the texts removes that difference.
            r.sort();
            radky << r;
        }
        tr.commit();
        return radky;
    }

    // Merges subject 2 into subject 1. The result is true also when some records stay behind with
    // the merged subject, as in the test of duplicate transports, and false when the merge is
    // refused or fails.
    bool sluc() {
        TSlucParams p;
        p.uKodProg = QStringLiteral("Olm");
        p.uUserLogin = QStringLiteral("NOVAK");
        // Without prilohy() the attachment database has no name and the merge gets a null pointer,
        // so the two transport tests run with no attachment storage.
        return DA_SloucitSubjekty(&t.db(), dbFile.databaseName().isEmpty() ? nullptr : &dbFile, p, 1, 2, false, true,
                                  true);
    }

    db::testing::TestDatabase t;
    db::Database dbFile;
    QTemporaryDir files;
    // Texts in the order in which the boxes appeared. The failure test relies on this order when
    // it takes the last one as the error.
    QStringList boxes;
    QStringList revize;
    qint64 idPrilohySluc = 0;
    qint64 idPrilohyVysl = 0;
};

}  // namespace

TEST_F(SlouceniVse, EveryAgendaMovesToTheResultAndTheMergedSubjectGoes) {
    prilohy();
    // On failure the recorded boxes are printed, since the reason for a refused merge is given
    // only there.
    ASSERT_TRUE(sluc()) << boxes.join(QStringLiteral("\n---\n")).toStdString();
    // Comparing the whole list also proves that the service was called exactly once, and with the
    // data of the merged subject, not of the result.
    EXPECT_EQ(revize, QStringList{QStringLiteral("2:12345678:CZA00001")});
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 0);
    // Two counts for each column: none may still hold 2, and at least one must hold 1, so an empty
    // table cannot pass. The second is not an exact number because the result may have rows of its
    // own: ODPEVI.ID_SUB ends with two, the moved record 1 and record 3 added by prilohy().
    for (const auto& o : kOdkazy) {
        const QString tab = QString::fromLatin1(o[0]);
        const QString col = QString::fromLatin1(o[1]);
        EXPECT_EQ(pocet(QStringLiteral("select count(*) from %1 where %2 = 2").arg(tab, col)), 0) << o[0] << "." << o[1];
        EXPECT_GE(pocet(QStringLiteral("select count(*) from %1 where %2 = 1").arg(tab, col)), 1) << o[0] << "." << o[1];
    }
    // Wreck number and permit of the moved waste record, list numbers, the relinked files.
    EXPECT_EQ(t.scalar(QStringLiteral("select VRAK_DOKLCIS from ODPEVI where ID_ODPEVI = 1")), QStringLiteral("D1"));
    // The permit is found by its text 'vraky' under subject 1 and its number compared with the one
    // in the waste record. Together with the next check this shows that the permit got a new
    // number and that the record was changed from 21 to follow it.
    EXPECT_EQ(t.scalar(QStringLiteral("select ID_UPRES from ODPEVI where ID_ODPEVI = 1")),
              t.scalar(QStringLiteral("select ID_UPRES from POVOLODP where ID_SUB = 1 and UPRES = 'vraky'")));
    EXPECT_NE(t.scalar(QStringLiteral("select ID_UPRES from ODPEVI where ID_ODPEVI = 1")), QStringLiteral("21"));
    // The waste record keeps its own key 1 in the move, so the link from SPEDO must still lead to
    // it.
    EXPECT_EQ(t.scalar(QStringLiteral("select ID_ODPEVI from SPEDO where ID_SUB = 1")), QStringLiteral("1"));
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from POVOLODPNAKL where ID_SUB = 1 and PLATIOD = '2024-01-01'")), 1);
    // Transport participants: sender, carrier and loading place relinked; the stranger stays.
    EXPECT_EQ(t.scalar(QStringLiteral("select list(ELU_ID || ':' || ELU_IDSUB, ',') from (select * from ELP_UCASTNIK "
                                      "order by ELU_ID)")),
              QStringLiteral("1:1,2:9,3:1,4:1"));
    // The attachment moved: the result subject's own attachment is gone after the commit.
    EXPECT_TRUE(boxes.contains(QStringLiteral("Slučovaný subjekt obsahuje souborové přílohy. Chcete je přenést na nově "
                                              "vzniklý subjekt (pokud ne, tak budou smazány)?")));
    // The setting of the result now holds the id that belonged to the merged subject, so the
    // stored file was taken over under its old id.
    EXPECT_EQ(t.scalar(QStringLiteral("select HODNOTA from SUB_PARAMS where ID_SUB = 1 and SEKCE = 'PRILOHY'")),
              QString::number(idPrilohySluc));
    EXPECT_TRUE(prilohaExistuje(idPrilohySluc));
    // The file is deleted, not just unlinked, because the setting that named it now points to the
    // other one.
    EXPECT_FALSE(prilohaExistuje(idPrilohyVysl));
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 1 and INFO_ZMEN = 'slučování "
                                   "subjektu'")),
              1);
}

TEST_F(SlouceniVse, FatalFailureAtTheLastAgendaStepLeavesTheDatabaseAsItWas) {
    prilohy();
    // Passed as a list, one statement per entry, because the trigger body contains semicolons of
    // its own. The trigger raises only when ID_SUBZUCTODB changes, here from 2 to 1, so an update
    // of PLNENI that leaves this column alone goes through.
    t.exec(QStringList{QStringLiteral("CREATE EXCEPTION E_TEST_SLOUCENI 'vadne plneni'"),
                       QStringLiteral("CREATE TRIGGER PLNENI_BU_TEST FOR PLNENI BEFORE UPDATE AS BEGIN IF "
                                      "(NEW.ID_SUBZUCTODB IS DISTINCT FROM OLD.ID_SUBZUCTODB) THEN EXCEPTION "
                                      "E_TEST_SLOUCENI; END")});
    // Taken after the attachments and the trigger are in place, so that only the merge lies
    // between the two snapshots.
    const QStringList pred = snimek();
    EXPECT_FALSE(sluc());
    // The error has to be the last box, which means that nothing more is asked or reported after
    // the failure.
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Chyba při kopírování tabulky PLNENI!")))
        << boxes.last().toStdString();
    const QStringList po = snimek();
    EXPECT_EQ(pred.size(), po.size());
    // Compared one by one so that a failure prints the changed row and not the whole database. The
    // lower of the two sizes keeps the index in range when a row has been added or lost.
    for (qsizetype i = 0; i < qMin(pred.size(), po.size()); ++i) EXPECT_EQ(pred[i], po[i]);
    // The attachments are changed only after the commit: both are still there.
    EXPECT_TRUE(prilohaExistuje(idPrilohySluc));
    // This is the file that a successful merge deletes, so its presence shows that the deletion
    // was not reached.
    EXPECT_TRUE(prilohaExistuje(idPrilohyVysl));
}

TEST_F(SlouceniVse, TransportBetweenTheTwoSubjectsFollowsItsRecordKeeper) {
    // Three cases on top of the basic records. Transports 11 and 21 run from subject 2 to subject
    // 1 and would have subject 1 at both ends after a plain renumbering, so one end has to be
    // unlinked. They differ only in ELP_EVIDENT, 2 and 1. Transports 31 and 41 share the number
    // 'DUP', one under each subject.
    t.exec(QStringLiteral(
        "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (11, 2);"
        "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (12, 1);"
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_EVIDENT, ELP_ODESILATEL, ELP_PRIJEMCE) VALUES (11, 'B1', 2, "
        "11, 12);"
        "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (21, 2);"
        "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (22, 1);"
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_EVIDENT, ELP_ODESILATEL, ELP_PRIJEMCE) VALUES (21, 'B2', 1, "
        "21, 22);"
        // the same state number kept by both subjects
        "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (31, 2);"
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_EVIDENT, ELP_ODESILATEL) VALUES (31, 'DUP', 2, 31);"
        "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_IDSUB) VALUES (41, 1);"
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_EVIDENT, ELP_ODESILATEL) VALUES (41, 'DUP', 1, 41)"));
    // The merge succeeds although a duplicate stays behind, because the hook answers Yes to the
    // question checked next.
    ASSERT_TRUE(sluc()) << boxes.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(boxes.contains(QStringLiteral("V evidencích VUREV slučovaných subjektů se nachází záznamy s duplicitním "
                                              "IČOL.Tyto záznamy nebudou převedeny a zůstanou v evidenci slučovaného "
                                              "subjektu.\r\n\r\nPřejete si pokračovat?")));
    // An unlinked participant has NULL in ELU_IDSUB. It is read as "0", which is the id of no
    // subject in these records.
    auto ucastnik = [this](int id) {
        return t.scalar(QStringLiteral("select coalesce(ELU_IDSUB, 0) from ELP_UCASTNIK where ELU_ID = %1").arg(id));
    };
    // Kept by the merged subject: its sender becomes the result, the recipient is unlinked.
    EXPECT_EQ(ucastnik(11), QStringLiteral("1"));
    // The end that stays linked is the one that belonged to the keeper: for transport 11 that is
    // the sender, moved from 2 to 1, while participant 12 loses its link to 1.
    EXPECT_EQ(ucastnik(12), QStringLiteral("0"));
    // Kept by the result subject: the merged subject's participant is unlinked.
    EXPECT_EQ(ucastnik(21), QStringLiteral("0"));
    EXPECT_EQ(ucastnik(22), QStringLiteral("1"));
    // Duplicate state number: the transport stays with the merged subject, which stays.
    EXPECT_EQ(ucastnik(31), QStringLiteral("2"));
    EXPECT_EQ(t.scalar(QStringLiteral("select ELP_EVIDENT from ELP_PREPRAVA where ELP_ID = 31")), QStringLiteral("2"));
    // The contrast to transport 31: its number 'B1' is not used under the result subject, so the
    // record changes its keeper.
    EXPECT_EQ(t.scalar(QStringLiteral("select ELP_EVIDENT from ELP_PREPRAVA where ELP_ID = 11")), QStringLiteral("1"));
    // In the first test this count is 0. Here transport 31 still refers to subject 2, so the
    // subject must not be deleted.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 1);
}

TEST_F(SlouceniVse, TransportRecordsOfSubjectsWithOtherKeyDataAreRefused) {
    // Only the IČZ is made different and the IČO stays the same, so one differing key is enough
    // for the refusal. Transport 1 from the basic records is the evidence under subject 2 that
    // makes the keys matter.
    t.exec(QStringLiteral("UPDATE SUBJEKT SET ICZ = 'CZA00002' WHERE ID_SUB = 2"));
    // Taken after the update, so the changed IČZ is part of the expected state.
    const QStringList pred = snimek();
    EXPECT_FALSE(sluc());
    EXPECT_TRUE(boxes.contains(QStringLiteral("Pod slučovaným subjektem je vedena evidence VUREV, u slučovaných "
                                              "subjektů se však neshodují klíčové údaje (IČO a IČZ/IČP).\r\n\r\n"
                                              "Sloučení nelze provést.")));
    // Equal snapshots show that the refusal leaves no partial work, such as agendas already moved,
    // in the database.
    EXPECT_EQ(snimek(), pred);
}
