// The services' view of the transport register: answers without a register, and the
// register's doubles reached through the hooks while its window is open.
#include <gtest/gtest.h>

#include "Db.h"
#include "uDAVudadRegistr.h"

namespace {

// gVudadRegistr is global, and the tests put lambdas into it that capture their local variables by
// reference. Replacing it with an empty set after each test keeps the next one from calling into
// variables that no longer exist.
class Registr : public ::testing::Test {
  protected:
    void TearDown() override { gVudadRegistr = TVudadRegistrHooks(); }
};

// With no hook set each call has to return a neutral answer and not fail: -1 for the evident, null
// for the data sets and grids, and empty lists.
TEST_F(Registr, WithoutARegisterEveryAnswerIsEmpty) {
    EXPECT_FALSE(TVudadRegistr::OknoOtevreno());
    EXPECT_EQ(TVudadRegistr::IdSubEvid(), -1);
    EXPECT_FALSE(TVudadRegistr::MemoryKontrolaShody());
    TVudadRegistr::NastavMemoryKontrolaShody(true);
    // The value set above is dropped, as there is no register to hold it.
    EXPECT_FALSE(TVudadRegistr::MemoryKontrolaShody());
    TVudadRegistr::ObnovaDat();
    EXPECT_EQ(TVudadRegistr::Hlavicka(), nullptr);
    EXPECT_EQ(TVudadRegistr::Dopravci(), nullptr);
    EXPECT_EQ(TVudadRegistr::GridOdpady(), nullptr);
    EXPECT_EQ(TVudadRegistr::GridNakladka(), nullptr);
    EXPECT_TRUE(TVudadRegistr::VurevSql().Sql.isEmpty());
    EXPECT_TRUE(TVudadRegistr::Archivy().isEmpty());
    const QList<qint64> ids = {1, 2};
    TVudadRegistr::OznacitPodleIdPre(&ids);
    EXPECT_FALSE(TVudadRegistr::TiskOhlasovaciList(nullptr, nullptr, QStringLiteral("/tmp/x.pdf"), nullptr, nullptr));
    qint64 id = 5;
    EXPECT_FALSE(TVudadRegistr::VyberPrepravu(nullptr, 1, id, QString()));
    // The id is passed by reference and must stay untouched when no transport was chosen.
    EXPECT_EQ(id, 5);
    TVudadRegistr::OtevriParametry(QStringLiteral("Přihlášení do SEPNO"));
    EXPECT_TRUE(TVudadRegistr::BliziciSeOpravy(nullptr, 1).isEmpty());
    TVudadRegistr::VyjmoutZKontrolyProOpravu(nullptr, 1);
    EXPECT_FALSE(TVudadRegistr::SmazaniZruseni(1, nullptr));
}

// The hooks are all set before the window opens. Their mere presence must not be enough: while
// OknoOtevreno says no, reads give the neutral answers and writes are not passed on.
TEST_F(Registr, TheWindowsMembersCountOnlyWhileItIsOpen) {
    bool otevreno = false;
    bool shoda = true;
    int obnovy = 0;
    QList<QString> oznaceni;
    db::DataSet hlavicka;
    // Captured by reference, so the test opens the window later by changing the variable alone.
    gVudadRegistr.OknoOtevreno = [&] { return otevreno; };
    // Four thousand million does not fit into a signed 32-bit integer, so the check below fails if
    // the id is narrowed anywhere on the way.
    gVudadRegistr.IdSubEvid = [] { return qint64(4000000000LL); };
    gVudadRegistr.MemoryKontrolaShody = [&] { return shoda; };
    gVudadRegistr.NastavMemoryKontrolaShody = [&](bool a) { shoda = a; };
    gVudadRegistr.ObnovaDat = [&] { ++obnovy; };
    gVudadRegistr.Hlavicka = [&] { return &hlavicka; };
    gVudadRegistr.VurevSql = [] {
        return TVurevSql{QStringLiteral("select * from ELP_PREPRAVA where ELP_EVIDENT = :E"),
                         {{QStringLiteral("E"), QVariant(qint64(7))}}};
    };
    gVudadRegistr.Archivy = [] { return QList<int>{2019, 2020}; };
    // A null list is recorded as a dash, which keeps it distinct from a list that is present but
    // empty.
    gVudadRegistr.OznacitPodleIdPre = [&](const QList<qint64>* p) {
        QStringList s;
        if (p)
            for (qint64 i : *p) s << QString::number(i);
        oznaceni << (p ? s.join(u',') : QStringLiteral("-"));
    };

    EXPECT_EQ(TVudadRegistr::IdSubEvid(), -1);
    TVudadRegistr::ObnovaDat();
    TVudadRegistr::NastavMemoryKontrolaShody(false);
    // The counter still at 0 and shoda still true show that neither hook was called, which the
    // missing results alone could not tell.
    EXPECT_EQ(obnovy, 0);
    EXPECT_TRUE(shoda);
    EXPECT_EQ(TVudadRegistr::Hlavicka(), nullptr);

    otevreno = true;
    EXPECT_TRUE(TVudadRegistr::OknoOtevreno());
    EXPECT_EQ(TVudadRegistr::IdSubEvid(), 4000000000LL);
    EXPECT_TRUE(TVudadRegistr::MemoryKontrolaShody());
    TVudadRegistr::NastavMemoryKontrolaShody(false);
    EXPECT_FALSE(TVudadRegistr::MemoryKontrolaShody());
    TVudadRegistr::ObnovaDat();
    EXPECT_EQ(obnovy, 1);
    EXPECT_EQ(TVudadRegistr::Hlavicka(), &hlavicka);
    // Each hook is looked at separately: an open window does not make the others compulsory.
    EXPECT_EQ(TVudadRegistr::Dopravci(), nullptr);  // that member is not given
    const TVurevSql sql = TVudadRegistr::VurevSql();
    ASSERT_EQ(sql.Params.size(), 1);
    EXPECT_EQ(sql.Params[0].first, QStringLiteral("E"));
    EXPECT_EQ(sql.Params[0].second.toLongLong(), 7);
    EXPECT_EQ(TVudadRegistr::Archivy(), (QList<int>{2019, 2020}));
    const QList<qint64> ids = {3, 9};
    TVudadRegistr::OznacitPodleIdPre(&ids);
    // Null is handed to the hook as it is and not turned into an empty list.
    TVudadRegistr::OznacitPodleIdPre(nullptr);
    EXPECT_EQ(oznaceni, (QList<QString>{QStringLiteral("3,9"), QStringLiteral("-")}));
}

// Each hook notes its arguments in volani, so one comparison at the end covers both the values
// passed and the order of the calls.
TEST_F(Registr, TheRegistersFormsAndServicesAreReachedWithTheirArguments) {
    QStringList volani;
    gVudadRegistr.TiskOhlasovaciList = [&](db::DataSet*, db::DataSet*, const QString& pdf, QWidget*, QWidget*) {
        volani << QStringLiteral("tisk:") + pdf;
        return true;
    };
    gVudadRegistr.VyberPrepravu = [&](db::Database*, qint64 evid, qint64& id, const QString& filtr) {
        // The id is noted before it is overwritten: the entry shows the 5 that came in, while the
        // caller ends up with 42.
        volani << QStringLiteral("vyber:%1:%2:%3").arg(evid).arg(id).arg(filtr);
        id = 42;
        return true;
    };
    gVudadRegistr.OtevriParametry = [&](const QString& s, bool z, int g) {
        volani << QStringLiteral("param:%1:%2:%3").arg(s).arg(z).arg(g);
    };
    gVudadRegistr.BliziciSeOpravy = [&](db::Database*, qint64 id) { return QList<qint64>{id}; };
    gVudadRegistr.VyjmoutZKontrolyProOpravu = [&](db::Database*, qint64 id) {
        volani << QStringLiteral("vyjmout:%1").arg(id);
    };
    gVudadRegistr.SmazaniZruseni = [&](qint64 id, db::Database*) { return id == 8; };

    // The window is not open: these do not depend on it.
    EXPECT_TRUE(TVudadRegistr::TiskOhlasovaciList(nullptr, nullptr, QStringLiteral("/tmp/a.pdf"), nullptr, nullptr));
    qint64 id = 5;
    EXPECT_TRUE(TVudadRegistr::VyberPrepravu(nullptr, 11, id, QStringLiteral("ELP_STAV = 1")));
    EXPECT_EQ(id, 42);
    // Only the text is given here; the two defaults, false and -1, reach the hook and appear as 0
    // and -1 in its entry.
    TVudadRegistr::OtevriParametry(QStringLiteral("Přihlášení do SEPNO"));
    EXPECT_EQ(TVudadRegistr::BliziciSeOpravy(nullptr, 6), (QList<qint64>{6}));
    TVudadRegistr::VyjmoutZKontrolyProOpravu(nullptr, 6);
    // The hook agrees to 8 only, so the pair of calls shows that the answer is passed back and not
    // fixed.
    EXPECT_TRUE(TVudadRegistr::SmazaniZruseni(8, nullptr));
    EXPECT_FALSE(TVudadRegistr::SmazaniZruseni(9, nullptr));
    EXPECT_EQ(volani, (QStringList{QStringLiteral("tisk:/tmp/a.pdf"), QStringLiteral("vyber:11:5:ELP_STAV = 1"),
                                   QStringLiteral("param:Přihlášení do SEPNO:0:-1"), QStringLiteral("vyjmout:6")}));
}

}  // namespace
