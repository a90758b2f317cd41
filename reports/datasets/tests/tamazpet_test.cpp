// The round trip of each report kind that exports: a fixture subject exported from one
// main database and imported into an empty one gives back what the report carries.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ExportniDataTestUtil.h"
#include "TamAZpetTestUtil.h"
#include "ZarSklTestUtil.h"
#include "fixtures/DopravceDb.h"
#include "fixtures/ZarizeniDb.h"
#include "uDS2012_do.h"
#include "uDS2012_skl.h"
#include "uDS2012_zar.h"

namespace {

// Every piece of the case hangs on subject 101: the update below changes its row and the export
// asks for it by that number, so fixture data under another number would leave both without their
// subject.
tamazpet::TDruh dopravce() {
    tamazpet::TDruh druh;
    druh.skript = fixtures::dopravceDbScript();
    druh.ciselniky = exportnidata::dopravceCiselniky;
    // The update has to follow the fixture data. Run first, it would match no row and change
    // nothing, without an error.
    druh.data = [](NamedTestDb& d) {
        exportnidata::dopravceData(d);
        d.exec(QStringLiteral("update SUBJEKT set ULICE = 'Polní 12' where ID_SUB = 101"));
    };
    druh.exportuj = [](const QString& f, db::Database* d) {
        return TDS2012_do(f, d, QStringLiteral("novak"), nullptr).ExportData(101, osAktualneNastaveny, 2014, nullptr);
    };
    druh.importuj = [](const QString& f, db::Database* d) {
        return TDS2012_do(f, d, QStringLiteral("novak"), nullptr).ImportData(d, nullptr);
    };
    // Rows are told apart by KOD_PRO, not ID_SUB, because an import gives subjects numbers of its
    // own. In SQL a null operand makes the whole || chain null, so one missing column in the first
    // query hides the values of the others.
    druh.stejne = {
        QStringLiteral("select ICO || ';' || KOD_PRO || ';' || NAZEV1 || ';' || ULICE || ';' || PSC || "
                       "';' || NUTS5 from SUBJEKT where KOD_PRO <> '0'"),
        QStringLiteral(
            "select list(S.KOD_PRO || ':' || P.NAZEV || '=' || trim(P.HODNOTA), ',') from (select * from SUB_PARAMS order by "
            "SEKCE, NAZEV) P join SUBJEKT S on S.ID_SUB = P.ID_SUB where P.NAZEV in ('POCVOZ', 'POCVOZPRO', 'PRIJMENI', "
            "'TELEFON', 'MOBIL')")};
    // A query with its expected text, the columns joined by ';': POCVOZ 5, DOP_POCVOZ 12, then TEL
    // with its prefix in brackets. There is no where clause, so the check counts on a single
    // DOPRAVCE row.
    druh.vCili = {{QStringLiteral("select POCVOZ || ';' || DOP_POCVOZ || ';' || TEL from DOPRAVCE"),
                   QStringLiteral("5;12;(00420) 222333444")}};
    return druh;
}

tamazpet::TDruh zarizeni() {
    tamazpet::TDruh druh;
    druh.skript = fixtures::zarizeniDbScript();
    druh.ciselniky = exportnidata::zarizeniCiselniky;
    druh.data = [](NamedTestDb& d) {
        exportnidata::zarizeniData(d);
        // Values the report carries whole (it has whole tonnes and no date before 1900).
        d.exec(QStringLiteral("update ZARIZENI set KAPPROJ = 12, DATPOVOL = '2010-05-01' where PORADCIS = 1"));
    };
    druh.exportuj = [](const QString& f, db::Database* d) {
        return TDS2012_zar(f, d, QStringLiteral("novak"), nullptr).ExportData(101, osAktualneNastaveny, 2012, nullptr);
    };
    druh.importuj = [](const QString& f, db::Database* d) {
        return TDS2012_zar(f, d, QStringLiteral("novak"), nullptr).ImportData(d, nullptr);
    };
    // Only DATPOVOL and DATZNOVU may be null here, shown as '-'; a null in another column would
    // make the whole text null. The two subjects are compared by ICO, since their ID_SUB differs
    // between the databases. The inner joins drop the row altogether if either subject is not
    // found.
    druh.stejne = {
        QStringLiteral(
            "select Z.KOD_ZARIZ || ';' || Z.KOD_IDENT || ';' || Z.NUTS5 || ';' || Z.OBEC || ';' || Z.MOBILNI || ';' || "
            "trim(Z.TECHNAZ) || ';' || Z.TECHVYR || ';' || cast(Z.KAPPROJ as integer) || ';' || coalesce(Z.DATPOVOL, '-') || "
            "';' || Z.DATZAHAJ || ';' || Z.ROKUKONC || ';' || coalesce(Z.DATZNOVU, '-') || ';' || S.ICO || ';' || M.ICO "
            "from ZARIZENI Z join SUBJEKT S on S.ID_SUB = Z.ID_SUB join SUBJEKT M on M.ID_SUB = Z.ID_SUBMAJ "
            "where Z.PORADCIS = 1"),
        QStringLiteral(
            "select list(KOD_ODP || ':' || KTG, ',') from (select O.* from SCHVALODP O join ZARIZENI Z on Z.ID_SUB = O.ID_SUB "
            "and Z.PORADCIS = O.PORADCIS where Z.PORADCIS = 1 and O.TYPZAR = 'Z' and O.SCHVALENO = 1 order by KOD_ODP)")};
    // The inner select must give one value: a second ZARIZENI row would make the query fail, and
    // an empty table would leave it without a result.
    druh.vCili = {{QStringLiteral("select ULICE || ';' || PSC || ';' || KOD_PRO from SUBJEKT where ID_SUB = "
                                  "(select ID_SUB from ZARIZENI)"),
                   QStringLiteral("Polní 12/3;11500;1000000001")}};
    return druh;
}

// The landfill data set with its save dialog answered: the bank statement pVypis on export,
// none on import.
std::unique_ptr<TDS2012_skl> skladka(const QString& f, db::Database* d, const QString& pVypis) {
    auto ds = std::make_unique<TDS2012_skl>(f, d, QStringLiteral("novak"), nullptr);
    ds->NazevProgramu = QStringLiteral("olm8.exe");
    // The path is captured by value, so the handler does not depend on the caller's string. It
    // ignores its arguments, and every dialog of this data set gets the same answer.
    ds->OnDialogSouboru = [pVypis](TDSDruhDialogu, const QString&, const QString&) { return pVypis; };
    return ds;
}

tamazpet::TDruh skladky() {
    tamazpet::TDruh druh;
    // The same script as in zarizeni(), so a change to it reaches both cases; the code lists and
    // data are separate.
    druh.skript = fixtures::zarizeniDbScript();
    druh.ciselniky = exportnidata::skladkyCiselniky;
    druh.data = [](NamedTestDb& d) {
        exportnidata::skladkyData(d);
        // Values the report carries whole, the groups in the report's order.
        d.exec(QStringLiteral("update ZARSKLADKA set KAPPROJ1 = 1234, SKUPOZN1 = 'S-IO', SKUPOZN3 = 'S-NO', "
                              "PLYNVYUZ = 'flérování' "
                              "where ID_SUB = 101"));
    };
    druh.exportuj = [](const QString& f, db::Database* d) {
        // For a report at /tmp/a/x the statement becomes /tmp/a/banka/vypis.pdf. The folder must
        // exist before the file is written, and the file before the export is handed its path.
        const QString banka = QFileInfo(f).absolutePath() + QStringLiteral("/banka");
        QDir().mkpath(banka);
        const QString vypis = banka + QStringLiteral("/vypis.pdf");
        zarskltest::zapis(vypis, "obsah výpisu");
        return skladka(f, d, vypis)->ExportData(101, osAktualneNastaveny, 2012, nullptr);
    };
    druh.importuj = [](const QString& f, db::Database* d) { return skladka(f, d, QString())->ImportData(d, nullptr); };
    QStringList sloupce;
    // KAPVOLN1, for example, becomes coalesce(cast(K.KAPVOLN1 as varchar(40)), '-'). The cast lets
    // numbers and dates share the text '-' for null, so an empty column stays visible without
    // blanking the row. A value longer than 40 characters would make the query fail.
    for (const char* s : {"KOD_SKLADKA", "KOD_IDENT", "NUTS5", "OBEC", "MISTNAZEV", "ROKZAHAJ", "ROKUKONC", "PLYNCERP",
                          "PLYNVYUZ", "REKPROB", "REKUKONC", "DATZNOVU", "SKUPVICE", "SKUPOZN1", "KAPPROJ1", "KAPVOLN1",
                          "KAPPLAN1", "SKUPOZN2", "KAPPROJ2", "SKUPOZN3", "KAPPROJ3", "KAPVOLN3", "KAPPLAN3", "SKUPOZN",
                          "KAPPROJ", "SKUPOZNO", "KAPPROJO", "KAPVOLNO", "KAPPLANO", "FINREZ"})
        sloupce << QStringLiteral("coalesce(cast(K.%1 as varchar(40)), '-')").arg(QLatin1String(s));
    const QString sql = QStringLiteral("select %1 || ';' || S.ICO || ';' || M.ICO from ZARSKLADKA K join SUBJEKT S on "
                                       "S.ID_SUB = K.ID_SUB join SUBJEKT M on M.ID_SUB = K.ID_SUBMAJ where K.PORADCIS = 1 "
                                       "and S.KOD_PRO <> '0'")
                            .arg(sloupce.join(QStringLiteral(" || ';' || ")));
    druh.stejne = {sql};
    // Two empty results are equal as well, so a comparison alone would not notice a join that
    // finds no row; the same query is therefore listed here too.
    druh.neprazdne = {sql};
    return druh;
}

// Holds a function pointer, so a TDruh is built when the test body calls it, not when the cases
// are listed.
struct TPripad {
    const char* nazev;
    tamazpet::TDruh (*druh)();
};

class TamAZpet : public ::testing::TestWithParam<TPripad> {
  protected:
    // The destructor body runs before the members are destroyed, so the clearing happens while the
    // directory and boxy still exist, after a failed test too.
    ~TamAZpet() override { TGeh::p_Clear(); }
    QTemporaryDir dir;
    datasetytest::Boxy boxy;
};

TEST_P(TamAZpet, FixtureSubjectIntoAnEmptyDatabase) { tamazpet::tamAZpet(GetParam().druh(), dir, boxy); }

// The name becomes the end of the test name, as in
// Druhy/TamAZpet.FixtureSubjectIntoAnEmptyDatabase/skladky, so it must be unique and use only
// ASCII letters, digits or underscores. A further report kind needs a function returning its TDruh
// and an entry here.
INSTANTIATE_TEST_SUITE_P(Druhy, TamAZpet,
                         ::testing::Values(TPripad{"dopravce", dopravce}, TPripad{"zarizeni", zarizeni},
                                           TPripad{"skladky", skladky}),
                         [](const ::testing::TestParamInfo<TPripad>& i) { return std::string(i.param.nazev); });

}  // namespace
