// The balance lines of the vehicle-wreck and electrical-equipment reports stored as the
// import reads them from the file: more lines than one part holds (4,096), so that they are
// stored in parts (the vehicle-wreck report's part ends inside its list 3, holding the end
// of list 2 too), the file read once after its recognition, the working table never
// holding more than a part, and every stored column of every line as the report gives it.
#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "BoxyTestUtil.h"
#include "DAXmlSoubor.h"
#include "DIdedi.h"
#include "Db.h"
#include "fixtures/DatasetyVrakyDb.h"
#include "fixtures/VelkaZprava.h"
#include "uDS2012_av.h"
#include "uDS2012_el.h"
#include "uDS2012Zaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

using fixtures::TFormularZpravy;

// 210 wastes of 20 lines, 1,050 partners (line k names partner k % 1050 + 1, IČO 100000 + it).
constexpr int kRadku = 4200, kNaOdpad = 20, kPartneru = kRadku / 4;

struct TPripad {
    const char* nazev;
    TFormularZpravy formular;
    // The columns of line k (from 0) that tell the forms apart: KOD_ODP, VRAK_ZNACKA,
    // MN_KUS, VRAK_DRUH, ELEKTROSKUP ("null" for none).
    std::function<QStringList(int k)> sloupce;
};

const TPripad kPripady[] = {
    // List 2 (the first half of the wastes: the make, the count of wrecks, kind "V"), then
    // list 3 (a vehicle code: kind "O").
    {"autovraky", TFormularZpravy::Vraky,
     [](int k) {
         if (k / kNaOdpad < kRadku / kNaOdpad / 2)
             return QStringList{QStringLiteral("160104"), QStringLiteral("Škoda"), QString::number(k % kNaOdpad % 3 + 1),
                                QStringLiteral("V"), QStringLiteral("null")};
         return QStringList{QStringLiteral("160104"), QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("O"),
                            QStringLiteral("null")};
     }},
    // The group of waste i is i % 6 + 1.
    {"elektrozařízení", TFormularZpravy::Elektro,
     [](int k) {
         return QStringList{QStringLiteral("200135"), QStringLiteral("null"), QStringLiteral("null"),
                            QStringLiteral("null"), QString::number(k / kNaOdpad % 6 + 1)};
     }},
};

TEST(AvElBilance, LinesBeyondOnePartAreStoredInPartsEachValueAsTheReportGives) {
    ASSERT_GT(kRadku, TDS2012::RadkuVCasti);
    datasetytest::BoxyOk boxy;
    QTemporaryDir dir;
    for (const TPripad& p : kPripady) {
        SCOPED_TRACE(p.nazev);
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyVrakyDbScript());
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        db::Database* d = &tlm.db();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [d](db::Database*& x) { x = d; }, [](QString& u) { u = QStringLiteral("novak"); });
        const QString soubor = dir.filePath(QStringLiteral("%1.xml").arg(int(p.formular)));
        ASSERT_GT(fixtures::velkaZprava(soubor, kRadku, p.formular), 0);
        TDS2012::GetHlaseniType(soubor);
        std::unique_ptr<TDS2012> ds;
        if (p.formular == TFormularZpravy::Vraky)
            ds = std::make_unique<TDS2012_av>(soubor, d, QStringLiteral("novak"), TVrakyList4Udaje(), TVrakyList5Udaje(),
                                              nullptr);
        else
            ds = std::make_unique<TDS2012_el>(soubor, d, QStringLiteral("novak"), nullptr);
        // What the working table holds while each line is stored.
        int nejvic = 0, kontrol = 0;
        const auto povoleny = [&](db::Database*, qint64, const QString&, const QString&, const QString&,
                                  qint64& pIdUpres, bool) {
            nejvic = std::max(nejvic, memOdp->recordCount());
            ++kontrol;
            pIdUpres = 0;
            return true;
        };
        const qint64 pruchodu = DAXmlSoubor::PocetPruchodu();
        ASSERT_TRUE(ds->ImportData(d, povoleny)) << boxy.vse().toStdString();
        EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
        EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pruchodu, 1) << "the file just recognised is read once";
        EXPECT_GE(kontrol, kRadku);
        EXPECT_EQ(nejvic, TDS2012::RadkuVCasti);

        // The establishment, its seat and every partner.
        const QString provozovna = DIdedi::DA_SqlGetString(QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO <> '0'"), d);
        ASSERT_FALSE(provozovna.isEmpty());
        QHash<qint64, QString> podleIco;
        {
            db::Transaction tr(d);
            tr.start();
            db::Query q(&tr);
            q.setSql(QStringLiteral("select ICO, ID_SUB from SUBJEKT where ICO > 100000"));
            q.execQuery();
            for (; !q.eof(); q.next()) podleIco.insert(q.value(0).toLongLong(), q.value(1).toString());
            q.close();
            tr.commit();
        }
        ASSERT_EQ(podleIco.size(), kPartneru);

        db::Transaction tr(d);
        tr.start();
        db::Query q(&tr);
        q.setSql(QStringLiteral("select ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, MN_MINUS, "
                                "cast(DATUM as varchar(30)), ID_UPRES, VRAK_ZNACKA, MN_KUS, VRAK_DRUH, ELEKTROSKUP, "
                                "INFO_ZMEN from ODPEVI order by ID_ODPEVI"));
        q.execQuery();
        int k = 0;
        for (; !q.eof(); q.next(), ++k) {
            QStringList radek;
            for (int c = 0; c < q.fieldCount(); ++c) radek << (q.isNull(c) ? QStringLiteral("null") : q.value(c).toString());
            if (k >= kRadku) continue;
            const QStringList f = p.sloupce(k);
            const QStringList ocekavany{QString::number(k + 1),
                                        provozovna,
                                        podleIco.value(100000 + k % kPartneru + 1),
                                        f[0],
                                        QStringLiteral("O"),
                                        QStringLiteral("AN3"),
                                        QStringLiteral("%1.500000").arg(k % kNaOdpad),
                                        QStringLiteral("null"),
                                        QStringLiteral("2024-12-31 23:59:59.9990"),
                                        QStringLiteral("0"),
                                        f[1],
                                        f[2],
                                        f[3],
                                        f[4],
                                        QStringLiteral("IMPORT_DS2012")};
            ASSERT_EQ(radek, ocekavany) << "line " << k;
        }
        q.close();
        tr.commit();
        EXPECT_EQ(k, kRadku);
        TGeh::p_Clear();
    }
}

}  // namespace
