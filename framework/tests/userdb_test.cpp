#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>

#include "DIdedi.h"
#include "NamedTestDb.h"
#include "RIdiro.h"
#include "fixtures/ProductDb.h"
#include "uDAEventLog.h"
#include "uUsersAndGroupsVaZivir.h"

using VZ = TVAZivirUsersAndGroups;

namespace {

const char* kRows =
    "INSERT INTO DB$UZI (ID, SIDUSER, LOGIN, JMENO, PRIJMENI, TITULPRED, EMAIL, HESLO) VALUES "
    "(1, NULL, 'ADMIN', NULL, NULL, NULL, NULL, 'tajne');"
    "INSERT INTO DB$UZI (ID, SIDUSER, LOGIN, JMENO, PRIJMENI, TITULPRED, EMAIL) VALUES "
    "(2, 'S-1-5-21-1-1001', 'novak', 'Jan', 'Novák', 'Ing.', 'jan@firma.cz');"
    "INSERT INTO DB$UZI (ID, SIDUSER, LOGIN) VALUES (3, 'S-1-5-21-1-1002', 'svoboda');"
    "INSERT INTO DB$ROLE (ID, SIDGROUP, NAZEV, POPIS, SIDADGROUP) VALUES (1, 'S-1-5-21-1-512', 'Účetní', 'Účtárna', 'x');"
    "INSERT INTO DB$ROLE (ID, SIDGROUP, NAZEV, POPIS, SIDADGROUP) VALUES (2, 'S-1-5-21-1-513', 'Sklad', NULL, 'x');"
    "INSERT INTO DB$ROLE (ID, SIDGROUP, NAZEV) VALUES (3, NULL, 'Místní');"
    "INSERT INTO DB$UZIROLE VALUES (2, 1);"
    "INSERT INTO DB$UZIROLE VALUES (2, 2);"
    "INSERT INTO DB$UZIROLE VALUES (3, 2);"
    "INSERT INTO DB$PRAVO VALUES (1, 'TISK', 'Tisk', NULL, 'OLM', 'zakaz');"
    "INSERT INTO DB$PRAVO VALUES (2, 'EXPORT', 'Export', 'Export dat', 'OLM', 'povol');"
    "INSERT INTO DB$ROLEPRAVO VALUES (2, 1);"
    "INSERT INTO DB$ROLEPRAVO VALUES (1, 2);"
    "ALTER SEQUENCE SEQ_DBUZI RESTART WITH 99;"
    "ALTER SEQUENCE SEQ_DBROLE RESTART WITH 99;";

class UserDb : public ::testing::Test {
  protected:
    UserDb() : v(QStringLiteral("vazivir.idb"), fixtures::vazivirDbScript() + QString::fromUtf8(kRows)) {}
    void SetUp() override {
        v.db().defaultTransaction()->start();
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int) {
            boxes << caption + QLatin1Char('|') + text;
            return RIdiro::IDOK;
        };
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        if (v.db().defaultTransaction()->active()) v.db().defaultTransaction()->commit();
    }
    QString scalar(const QString& sql) { return DIdedi::DA_SqlGetString(sql, &v.db()); }
    NamedTestDb v;
    QStringList boxes;
};

TADUserPtr adUser(const char* sid, const char* login, const char* email = "") {
    auto u = std::make_shared<TADUser>();
    u->SID = QString::fromLatin1(sid);
    u->UserName = QString::fromLatin1(login);
    u->FirstName = QStringLiteral("Petr");
    u->LastName = QStringLiteral("Dvořák");
    u->Email = QString::fromLatin1(email);
    return u;
}

}  // namespace

TEST(UserDbRecords, NamesDifferencesAndRightTypes) {
    TDBUser u;
    u.LOGIN = QStringLiteral("novak");
    EXPECT_EQ(u.CeleJmeno(), QStringLiteral("novak"));
    u.JMENO = QStringLiteral("Jan");
    u.PRIJMENI = QStringLiteral("Novák");
    u.TITULPRED = QStringLiteral("Ing.");
    EXPECT_EQ(u.CeleJmeno(), QStringLiteral("Ing. Jan Novák"));
    TDBUser other = u;
    EXPECT_EQ(u.p_NestejneParametry(other), QString());
    other.EMAIL = QStringLiteral("jiny@firma.cz");
    u.EMAIL = QStringLiteral("jan@firma.cz");
    EXPECT_EQ(u.p_NestejneParametry(other), QStringLiteral("E-Mail=\"jan@firma.cz\""));
    other.EMAIL = QStringLiteral("JAN@FIRMA.CZ");
    EXPECT_EQ(u.p_NestejneParametry(other), QString());
    EXPECT_TRUE(u.p_IsEmpty());
    u.ID = 5;
    EXPECT_FALSE(u.p_IsEmpty());

    EXPECT_EQ(VZ::p_RightTypeFromString(QStringLiteral("POVOL")), rtAllow);
    EXPECT_EQ(VZ::p_RightTypeFromString(QStringLiteral("Povolení")), rtDeny);
    EXPECT_EQ(VZ::p_RightTypeToString(rtDeny), QStringLiteral("Zákaz"));
    EXPECT_EQ(VZ::p_RightTypeToString(rtAllow), QStringLiteral("Povolení"));
}

TEST(UserDbRecords, UserDatabaseBesideTheProductDatabase) {
    EXPECT_EQ(TDBUser::UserDbName(QStringLiteral("server:C:\\Data\\ALL\\vazivir2015.idb")),
              QStringLiteral("server:c:\\data\\vazivir.idb"));
    EXPECT_EQ(TDBUser::UserDbName(QStringLiteral("C:\\Data\\ALL\\VAZIVIR.idb")), QStringLiteral("c:\\data\\vazivir.idb"));
    EXPECT_EQ(TDBUser::UserDbName(QStringLiteral("C:\\Data\\dbvargo.idb")), QStringLiteral("C:\\Data\\vazivir.idb"));
    EXPECT_EQ(TDBUser::UserDbName(QStringLiteral("C:\\Data\\VAZIVIR.IDB")), QString());
    EXPECT_EQ(TDBUser::UserDbName(QStringLiteral("/srv/Data/ALL/vazivir2015.idb")), QStringLiteral("/srv/Data/vazivir.idb"));
    EXPECT_EQ(TDBUser::UserDbName(QStringLiteral("/srv/Data/ALL/vazivir2045.idb")), QStringLiteral("/srv/Data/ALL/vazivir.idb"));
    EXPECT_EQ(TDBUser::UserDbName(QStringLiteral("srv:/srv/Data/dbvargo.idb")), QStringLiteral("srv:/srv/Data/vazivir.idb"));
}

TEST_F(UserDb, GetDbOpensTheUserDatabaseBesideAProductDatabase) {
    NamedTestDb product(QStringLiteral("dbvargo.idb"), QString(), v.folder());
    bool created = false;
    db::Database* d = TDBUser::GetDB(&product.db(), created);
    ASSERT_TRUE(created);
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select LOGIN from DB$UZI where ID = 2"), d), QStringLiteral("novak"));
    delete d;
    d = TDBUser::GetDB(&v.db(), created);
    EXPECT_FALSE(created);
    EXPECT_EQ(d, &v.db());

    // The rights test through the product database's connection.
    TDBUser novak = VZ::p_GetUserByLogin(&v.db(), QStringLiteral("novak"));
    EXPECT_TRUE(novak.p_MaZakaz(&product.db(), QStringLiteral("TISK")));
    EXPECT_TRUE(novak.p_MaPovoleno(&product.db(), QStringLiteral("EXPORT")));
}

TEST_F(UserDb, ReadsUsersGroupsAndRights) {
    db::Database* d = &v.db();
    const TDBUser novak = VZ::p_GetUserByLogin(d, QStringLiteral("novak"));
    EXPECT_EQ(novak.ID, 2);
    EXPECT_EQ(VZ::p_GetUserBySID(d, QStringLiteral("S-1-5-21-1-1002")).LOGIN, QStringLiteral("svoboda"));
    EXPECT_TRUE(VZ::p_GetUserByLogin(d, QStringLiteral("NOVAK")).p_IsEmpty());  // exact comparison
    EXPECT_TRUE(VZ::p_GetUserByLoginPassword(d, QStringLiteral("ADMIN"), QString()).p_IsEmpty());
    EXPECT_EQ(VZ::p_GetUserByLoginPassword(d, QStringLiteral("ADMIN"), QStringLiteral("tajne")).ID, 1);
    EXPECT_TRUE(VZ::p_GetUserByLoginPassword(d, QStringLiteral("ADMIN"), QStringLiteral("jine")).p_IsEmpty());

    const auto users = VZ::p_UsersInDB(d, true);
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->size(), 2);
    const auto adGroups = VZ::p_GroupsInDB(d, true);
    ASSERT_NE(adGroups, nullptr);
    EXPECT_EQ(adGroups->size(), 2);
    const auto groups = VZ::p_GetUserGroups(d, QStringLiteral(" novak "));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(VZ::p_GroupsSeparatedString(groups.get(), QStringLiteral(", ")), QStringLiteral("Účetní, Sklad"));
    EXPECT_EQ(VZ::p_GetUserGroups(d, qint64(1)), nullptr);
    const auto rights = VZ::p_RightsOfGroup(d, VZ::p_GetGroupByID(d, 2));
    ASSERT_NE(rights, nullptr);
    ASSERT_EQ(rights->size(), 1);
    EXPECT_EQ(rights->first().KOD, QStringLiteral("TISK"));
    EXPECT_EQ(rights->first().TYP, rtDeny);
    EXPECT_EQ(VZ::p_RightsOfGroup(d, TDBGroup()), nullptr);

    EXPECT_EQ(VZ::p_GetDBIdOfADUser(d, QStringLiteral("  ")), -1);
    EXPECT_EQ(VZ::p_GetDBIdOfADUser(d, QStringLiteral("S-1-5-21-1-1002")), 3);
    EXPECT_EQ(VZ::p_GetDBIdOfADGroup(d, QStringLiteral("S-1-5-21-1-404")), -1);
    EXPECT_TRUE(VZ::p_UserIsADUser(d, 2));
    EXPECT_FALSE(VZ::p_UserIsADUser(d, 1));
    EXPECT_EQ(VZ::p_UsrNewID(d), 100);
    EXPECT_EQ(VZ::p_UsrNewID(nullptr), -1);
    EXPECT_TRUE(VZ::p_RelationExists(d, 2, 1));
    auto u3 = adUser("S-1-5-21-1-1002", "svoboda");
    TADGroup sklad;
    sklad.SID = QStringLiteral("s-1-5-21-1-513");
    EXPECT_FALSE(VZ::p_RelationExists(d, u3.get(), &sklad));  // the SID is compared as stored
    sklad.SID = QStringLiteral("S-1-5-21-1-513");
    EXPECT_TRUE(VZ::p_RelationExists(d, u3.get(), &sklad));
    EXPECT_TRUE(VZ::p_ExistsUserHavingOneGroup(d, QStringLiteral("s-1-5-21-1-513")));
    EXPECT_FALSE(VZ::p_ExistsUserHavingOneGroup(d, QStringLiteral("S-1-5-21-1-512")));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(UserDb, RightsFailClosed) {
    db::Database* d = &v.db();
    const TDBUser novak = VZ::p_GetUserByLogin(d, QStringLiteral("novak"));
    const TDBUser svoboda = VZ::p_GetUserByLogin(d, QStringLiteral("svoboda"));
    EXPECT_TRUE(novak.p_MaZakaz(d, QStringLiteral("TISK")));
    EXPECT_FALSE(novak.p_MaZakaz(d, QStringLiteral("EXPORT")));
    EXPECT_TRUE(novak.p_MaPovoleno(d, QStringLiteral("EXPORT")));
    EXPECT_FALSE(svoboda.p_MaPovoleno(d, QStringLiteral("EXPORT")));
    // No connection, or a failing query: prohibited and not permitted.
    EXPECT_TRUE(novak.p_MaZakaz(nullptr, QStringLiteral("EXPORT")));
    EXPECT_FALSE(novak.p_MaPovoleno(nullptr, QStringLiteral("EXPORT")));
    v.db().defaultTransaction()->commit();
    v.exec(QStringLiteral("DROP TABLE DB$ROLEPRAVO"));
    EXPECT_TRUE(novak.p_MaZakaz(d, QStringLiteral("EXPORT")));
    EXPECT_FALSE(novak.p_MaPovoleno(d, QStringLiteral("EXPORT")));
}

TEST_F(UserDb, LoginTypeFromTheParameterTable) {
    db::Database* d = &v.db();
    EXPECT_EQ(VZ::p_TypPrihlaseni(d), tpLocal);
    v.db().defaultTransaction()->commit();
    v.exec(QStringLiteral("INSERT INTO DB$PARAM VALUES ('EVERYBODY', 'TLM', 'PRIHLASENI', 'LOCALDOMAIN', '-1')"));
    EXPECT_EQ(VZ::p_TypPrihlaseni(d), tpLocalDomain);
    v.exec(QStringLiteral("INSERT INTO DB$PARAM VALUES ('EVERYBODY', 'TLM', 'PRIHLASENI', 'DOMAIN', 'True')"));
    EXPECT_EQ(VZ::p_TypPrihlaseni(d), tpDomain);
    v.db().close();
    EXPECT_EQ(VZ::p_TypPrihlaseni(d), tpLocal);
    v.db().open();
    EXPECT_EQ(VZ::p_TypPrihlaseni(nullptr), tpLocal);
}

TEST_F(UserDb, InsertAndUpdateDirectoryUsersWithTheChangeLog) {
    db::Database* d = &v.db();
    auto dvorak = adUser("S-1-5-21-1-1003", "dvorak", "petr@firma.cz");
    const qint64 id = VZ::p_InsertUser(d, dvorak.get(), false, false);
    EXPECT_EQ(id, 100);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select TYPEOFCHANGE || '|' || USERNAME || '|' || coalesce(OLDVALUE, 'NULL') || '|' "
                                    "|| NEWVALUE from DB$UZILOG")),
              QStringLiteral("Add|dvorak|NULL|dvorak"));

    dvorak->Email = QStringLiteral("dvorak@firma.cz");
    EXPECT_EQ(VZ::p_InsertUser(d, dvorak.get(), false, false), -1);  // exists, no update
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Upozornění|Uživatel \"dvorak\" už je v seznamu uživatelů!"));
    EXPECT_EQ(scalar(QStringLiteral("select EMAIL from DB$UZI where ID = 100")), QStringLiteral("petr@firma.cz"));

    boxes.clear();
    EXPECT_EQ(VZ::p_InsertUser(d, dvorak.get(), true, false), 100);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Informace|Uživatel \"dvorak\" už je v seznamu uživatelů!\r\nZáznam byl aktualizován."));
    EXPECT_EQ(scalar(QStringLiteral("select EMAIL from DB$UZI where ID = 100")), QStringLiteral("dvorak@firma.cz"));
    EXPECT_EQ(scalar(QStringLiteral("select OLDVALUE || '|' || NEWVALUE from DB$UZILOG where TYPEOFCHANGE = 'Change'")),
              QStringLiteral("Login=\"dvorak\", E-Mail=\"petr@firma.cz\"|Login=\"dvorak\", E-Mail=\"dvorak@firma.cz\""));
    // The same values again: nothing to log.
    boxes.clear();
    EXPECT_EQ(VZ::p_InsertUser(d, dvorak.get(), true, true), 100);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZILOG")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZILOG where OLDVALUE containing 'tajne' or NEWVALUE "
                                    "containing 'tajne'")),
              QStringLiteral("0"));
}

TEST_F(UserDb, MembershipsAndDeletions) {
    db::Database* d = &v.db();
    EXPECT_TRUE(VZ::p_RelationCreate(d, 3, 1));
    EXPECT_EQ(scalar(QStringLiteral("select OLDVALUE || '|' || NEWVALUE from DB$UZILOG")),
              QStringLiteral("User=\"svoboda\" Groups=\"Sklad\"|User=\"svoboda\" Groups=\"Sklad, Účetní\""));
    EXPECT_TRUE(VZ::p_RelationCreate(d, 3, 1));  // exists: true, nothing logged
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZILOG")), QStringLiteral("1"));
    EXPECT_FALSE(VZ::p_RelationCreate(d, qint64(0), 1));

    EXPECT_TRUE(VZ::p_RelationDelete(d, 3, 1));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZILOG")), QStringLiteral("2"));

    auto noSid = adUser("  ", "bezsid");
    EXPECT_FALSE(VZ::p_DeleteUser(d, noSid.get()));
    EXPECT_TRUE(boxes.isEmpty());

    // svoboda has only "Sklad": deleted; novak has two groups: kept.
    EXPECT_EQ(VZ::p_DeleteUsersHavingOneGroup(d, QStringLiteral("S-1-5-21-1-513")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZI where LOGIN = 'svoboda'")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select TYPEOFCHANGE || '|' || OLDVALUE from DB$UZILOG where TYPEOFCHANGE = 'Delete'")),
              QStringLiteral("Delete|svoboda"));

    v.db().defaultTransaction()->commit();
    v.exec(QStringLiteral("INSERT INTO DB$UZI (ID, SIDUSER, LOGIN) VALUES (50, 'S-1-5-21-1-500', 'admin');"
                          "INSERT INTO DB$UZI (ID, SIDUSER, LOGIN) VALUES (51, 'S-1-5-21-1-1051', 'bezskupiny');"
                          "INSERT INTO DB$UZI (ID, SIDUSER, LOGIN) VALUES (52, NULL, 'mistni');"));
    v.db().defaultTransaction()->start();
    VZ::p_DeleteADUsersWithNoGroup(d);
    EXPECT_EQ(scalar(QStringLiteral("select list(LOGIN) from (select LOGIN from DB$UZI order by ID)")),
              QStringLiteral("ADMIN,novak,admin,mistni"));
}

TEST_F(UserDb, InsertGroupsWithTheirUsers) {
    db::Database* d = &v.db();
    auto g = std::make_shared<TADGroup>();
    g->SID = QStringLiteral("S-1-5-21-1-600");
    g->Name = QStringLiteral("Vedení");
    g->Users = std::make_shared<TADUserList>(TADUserList{adUser("S-1-5-21-1-1100", "cerny")});
    TADGroupList groups{g, std::make_shared<TADGroup>()};  // the second has no SID
    const auto ids = VZ::p_InsertGroups(d, &groups, true, false, true);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(*ids, TDBIdList{100});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZIROLE where ROLEID = 100")), QStringLiteral("1"));
    g->Name = QStringLiteral("Vedení firmy");
    EXPECT_EQ(VZ::p_InsertGroup(d, g.get(), true, false), 100);
    EXPECT_EQ(scalar(QStringLiteral("select NAZEV from DB$ROLE where ID = 100")), QStringLiteral("Vedení firmy"));
    EXPECT_EQ(VZ::p_InsertGroup(d, groups[1].get(), true, false), -1);
}

TEST_F(UserDb, GroupExport) {
    const QString file = v.folder() + QStringLiteral("/skupiny.xml");
    ASSERT_TRUE(VZ::p_ExportGroups(&v.db(), file, true, true));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_FALSE(bytes.contains("tajne"));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(bytes));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("ns0:GROUPS"));
    EXPECT_EQ(root.attribute(QStringLiteral("xmlns:ns0")), QStringLiteral("urn:tolmark:ns:varg9_olm9:schemas:groups:v1.0"));
    const QDomNodeList groups = root.elementsByTagName(QStringLiteral("ns0:GROUP"));
    ASSERT_EQ(groups.size(), 2);
    const QDomElement sklad = groups.at(1).toElement();
    EXPECT_EQ(sklad.firstChildElement(QStringLiteral("ns0:NAME")).text(), QStringLiteral("Sklad"));
    EXPECT_EQ(sklad.firstChildElement(QStringLiteral("ns0:USERS")).elementsByTagName(QStringLiteral("ns0:USER")).size(), 2);
    const QDomElement right = sklad.firstChildElement(QStringLiteral("ns0:RIGHTS")).firstChildElement(QStringLiteral("ns0:RIGHT"));
    EXPECT_EQ(right.firstChildElement(QStringLiteral("ns0:TYP")).text(), QStringLiteral("Zákaz"));
    const QDomElement novak = groups.at(0).toElement().firstChildElement(QStringLiteral("ns0:USERS")).firstChildElement();
    EXPECT_EQ(novak.firstChildElement(QStringLiteral("ns0:FULL_NAME")).text(), QStringLiteral("Ing. Jan Novák"));

    ASSERT_TRUE(VZ::p_ExportGroups(&v.db(), file, false, false));
    QFile g(file);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    QDomDocument plain;
    ASSERT_TRUE(plain.setContent(g.readAll()));
    const QDomElement first = plain.documentElement().firstChildElement();
    EXPECT_EQ(first.childNodes().size(), 4);
    EXPECT_FALSE(VZ::p_ExportGroups(&v.db(), QStringLiteral("  "), false, false));
}

TEST_F(UserDb, EventLogWriteExportAndDelete) {
    db::Database* d = &v.db();
    TDAUziLogData e;
    e.Init();
    e.TYPEOFCHANGE = QStringLiteral("Change");
    e.SUBJEKTID = QStringLiteral("novak");
    e.OLDVALUE = QString(2500, QLatin1Char('x'));
    e.LOGTIME = QDateTime(QDate(2025, 3, 31), QTime(23, 59));
    ASSERT_TRUE(e.p_Save(d));
    e.OLDVALUE = QString();
    e.NEWVALUE = QStringLiteral("nový");
    e.LOGTIME = QDateTime(QDate(2025, 4, 1), QTime(0, 0));
    ASSERT_TRUE(e.p_Save(d));
    e.LOGTIME = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
    ASSERT_TRUE(e.p_Save(d));
    EXPECT_EQ(scalar(QStringLiteral("select max(char_length(OLDVALUE)) from DB$UZILOG")), QStringLiteral("2000"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZILOG where OLDVALUE is null")), QStringLiteral("2"));

    const QString file = v.folder() + QStringLiteral("/log.xml");
    ASSERT_EQ(TDAUziLog::p_ExportToXML(d, file, QDate(2025, 3, 1), QDate(2025, 3, 31)), file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(f.readAll()));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("ns0:UZI_LOG"));
    EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("xmlns:ns0")),
              QStringLiteral("urn:tolmark:ns:varg9_olm9:schemas:user_log:v1.0"));
    const QDomNodeList events = doc.elementsByTagName(QStringLiteral("ns0:EVENT"));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.at(0).firstChildElement(QStringLiteral("ns0:eventTime")).text(), QStringLiteral("01.03.2025"));
    EXPECT_EQ(events.at(1).firstChildElement(QStringLiteral("ns0:eventTime")).text(), QStringLiteral("31.03.2025 23:59:00"));
    EXPECT_EQ(events.at(0).firstChildElement(QStringLiteral("ns0:oldValue")).text(), QString());
    EXPECT_EQ(events.at(0).firstChildElement(QStringLiteral("ns0:subjektType")).text(), QStringLiteral("USER"));

    ASSERT_EQ(TDAUziLog::p_ExportToXML(d, file, QDate(), QDate(2025, 3, 31)), file);
    QFile all(file);
    ASSERT_TRUE(all.open(QIODevice::ReadOnly));
    EXPECT_EQ(all.readAll().count("<ns0:EVENT>"), 3);

    EXPECT_EQ(TDAUziLog::p_Delete(d, QDate(), QDate(2025, 3, 31)), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DB$UZILOG")), QStringLiteral("1"));
    EXPECT_TRUE(TDAUziLog::p_AddEvent(d, uleDelete, QStringLiteral("novak"), QStringLiteral("novak"), QString()));
    EXPECT_FALSE(TDAUziLog::p_AddEvent(nullptr, uleAdd, QString(), QString(), QString()));
    EXPECT_TRUE(boxes.isEmpty());
}
