// Recognition of report files: root names, the year rule and the older envelopes; the
// reader of the older reports using it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../reader/tests/ObalkaGenerator.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "fixtures/RozpoznaniTest.h"
#include "RIdiro.h"
#include "uCteckaHlaseni2012.h"
#include "uDS2012.h"

namespace {

class Rozpoznani : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString write(const QString& xml) {
        const QString path = dir.filePath(QStringLiteral("r%1.xml").arg(++n));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        return path;
    }
    int n = 0;
};

struct Case {
    const char* xml;
    TDS2012HlaseniType typ;
    int rok;
};

TEST_F(Rozpoznani, RootsAndYears) {
    const Case cases[] = {
        {"<F_ODP_PROD version=\"2013\"/>", hlasProd, 2013},
        {"<F_ODP_PROD_AV version=\"2012\"/>", hlasProdAv, 2012},
        {"<F_ODP_PROD_EL version=\"2024\"/>", hlasProdEl, 2024},
        // The 2022 schema carries the reports of later years: the year is section 1's.
        {"<F_ODP_PROD version=\"2022\"><sekce1><rok>2024</rok></sekce1></F_ODP_PROD>", hlasProd, 2024},
        {"<F_ODP_PROD version=\"2022\"><sekce1><rok>x</rok></sekce1></F_ODP_PROD>", hlasProd, 2022},
        // The schema's edition is not the report's year: a report of 2021 in the newest
        // schema is the report of 2021 (its lines on the last day of 2021, its permission
        // for the period 2021), in every form.
        {"<F_ODP_PROD version=\"2024\"><sekce1><rok>2021</rok></sekce1></F_ODP_PROD>", hlasProd, 2021},
        {"<F_ODP_PROD_AV version=\"2024\"><sekce1><rok>2021</rok></sekce1></F_ODP_PROD_AV>", hlasProdAv, 2021},
        {"<F_ODP_KOMPOST version=\"2024\"><sekceZakladniUdaje><rok>2023</rok></sekceZakladniUdaje></F_ODP_KOMPOST>",
         hlasKom, 2023},
        // Only the first section 1's own year counts.
        {"<F_ODP_PROD version=\"2022\"><sekce1><rok>2024</rok><rok>2030</rok></sekce1><sekce1><rok>2031</rok>"
         "</sekce1></F_ODP_PROD>", hlasProd, 2024},
        {"<F_ODP_PROD version=\"2022\"><sekce1><x><rok>2024</rok></x></sekce1></F_ODP_PROD>", hlasProd, 2022},
        {"<F_ODP_PROD version=\"2022\"><sekce2><rok>2024</rok></sekce2></F_ODP_PROD>", hlasProd, 2022},
        {"<F_ODP_PROD version=\"2022\"><sekce1><rok> 20<!-- -->24 </rok></sekce1></F_ODP_PROD>", hlasProd, 2024},
        {"<F_ODP_ZARIZENI version=\"2016\"/>", hlasZar, 2016},
        {"<F_ODP_KOMPOST version=\"2022\"/>", hlasKom, 2022},
        {"<F_ODP_ZARIZENI_541_2020 version=\"2021\"/>", hlas541, 2021},
        // "2000" to "2010" pass the year rule, "2025" and "1999" do not.
        {"<F_ODP_SKL version=\"2005\"/>", hlasSkl, 2005},
        {"<F_ODP_SKL version=\"2025\"/>", hlasUnknown, -1},
        {"<F_ODP_DO version=\"1999\"/>", hlasUnknown, -1},
        {"<F_ODP_DO version=\"\"/>", hlasUnknown, -1},
        // A root F_ODPHLAS_S with a version is a 2011 envelope.
        {"<F_ODPHLAS_S version=\"2011\"><popis/></F_ODPHLAS_S>", hlasMzp3, 2011},
        // Names are exact: a lower-case form root is no form.
        {"<f_odp_prod version=\"2013\"/>", hlasUnknown, -1},
        // Envelopes of the U variant: regional by the source, else ministry with mzp_rok.
        {"<f_odphlas_u><popis mzp_zdroj=\"CZ0100\" mzp_rok=\"2009\"/></f_odphlas_u>", hlasKraj, -1},
        {"<F_ODPHLAS_U><popis mzp_zdroj=\"0101\" mzp_rok=\"2009\"/></F_ODPHLAS_U>", hlasMzp3, 2009},
        {"<f_odphlas_u><jiny/><popis mzp_zdroj=\"CZ0100\"/><popis mzp_zdroj=\"0101\"/></f_odphlas_u>", hlasKraj, -1},
        {"<f_odphlas_u><jiny mzp_zdroj=\"0101\" mzp_rok=\"2009\"/></f_odphlas_u>", hlasUnknown, -1},
        {"<f_odphlas_u><popis mzp_zdroj=\"0101\" mzp_rok=\"x\"/></f_odphlas_u>", hlasMzp3, 0},
        // An older S envelope only gives its year.
        {"<f_odphlas_s version=\"2010\"><popis/></f_odphlas_s>", hlasUnknown, 2010},
    };
    for (const Case& c : cases) {
        gRokDS = -1;
        const QString file = write(QString::fromUtf8(c.xml));
        EXPECT_EQ(TDS2012::GetHlaseniType(file), c.typ) << c.xml;
        EXPECT_EQ(gRokDS, c.rok) << c.xml;
    }
}

TEST_F(Rozpoznani, VersionTextOfEveryNameFoundIsKept) {
    // The rejected root still leaves its version text behind.
    gVerzeDS.clear();
    EXPECT_EQ(TDS2012::GetHlaseniType(write(QStringLiteral("<F_ODP_DO version=\"2030\"/>"))), hlasUnknown);
    EXPECT_EQ(gVerzeDS, QStringLiteral("2030"));
}

TEST_F(Rozpoznani, Failures) {
    auto message = [](const QString& file) {
        try {
            TDS2012::GetHlaseniType(file);
        } catch (const DAerror::Exception& e) {
            return e.message();
        }
        return QStringLiteral("(nic)");
    };
    EXPECT_EQ(message(QString()), QStringLiteral("Zadejte XML soubor!"));
    const QString missing = dir.filePath(QStringLiteral("chybi.xml"));
    EXPECT_EQ(message(missing), QStringLiteral("Soubor %1 nenalezen!").arg(missing));
    EXPECT_NE(message(write(QStringLiteral("<F_ODP_PROD version=\"2013\">"))), QStringLiteral("(nic)"));
    // The whole file is read: a fault past the first elements is no report either.
    const QString chyba = message(write(QStringLiteral(
        "<F_ODP_PROD version=\"2013\"><sekce1><rok>2013</rok></sekce1>\n<sekce2></sekce3></F_ODP_PROD>")));
    EXPECT_TRUE(chyba.contains(QStringLiteral("(řádek 2, sloupec"))) << chyba.toStdString();
    EXPECT_NE(message(write(QString())), QStringLiteral("(nic)"));
}

// The recognition of a production report for its import begins the import's walk of its
// lists while it checks the file; it keeps it only for a report it recognises as one: a
// refused file, a file of another form, the recognition of the reader and of the head's
// preview (which read no lists) leave nothing read or held.
TEST_F(Rozpoznani, OnlyAProductionReportRecognisedForItsImportKeepsItsWalkBegunAhead) {
    struct Pripad {
        const char* popis;
        const char* xml;
        bool proImport;
        bool drzeno;
    };
    const Pripad pripady[] = {
        {"a production report", "<F_ODP_PROD version=\"2024\"><sekce1><rok>2024</rok></sekce1><sekce2><odpadSeq/>"
                                "</sekce2></F_ODP_PROD>", true, true},
        {"the reader's recognition", "<F_ODP_PROD version=\"2024\"><sekce2><odpadSeq/></sekce2></F_ODP_PROD>", false,
         false},
        {"a fault past the head", "<F_ODP_PROD version=\"2024\"><sekce1><rok>2024</rok></sekce1>\n<sekce2></sekce3>"
                                  "</F_ODP_PROD>", true, false},
        {"a version not accepted", "<F_ODP_PROD version=\"2030\"><sekce2><odpadSeq/></sekce2></F_ODP_PROD>", true,
         false},
        {"a landfill report", "<F_ODP_SKL version=\"2024\"><sekce2><odpadSeq/></sekce2></F_ODP_SKL>", true, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        DAXmlSoubor::ZahodPredcteni();
        const QString f = write(QString::fromUtf8(c.xml));
        try {
            TDS2012::GetHlaseniType(f, c.proImport);
        } catch (const DAerror::Exception&) {
        }
        EXPECT_EQ(DAXmlSoubor::JePredcteno(), c.drzeno);
    }
    // The reader's recognition (its handler) begins nothing ahead.
    DAXmlSoubor::ZahodPredcteni();
    DS2012_InstallRozpoznani();
    ASSERT_TRUE(DS2012_GetHlaseniTypeHandler);
    EXPECT_EQ(DS2012_GetHlaseniTypeHandler(write(QString::fromUtf8(pripady[0].xml))), hlasProd);
    EXPECT_FALSE(DAXmlSoubor::JePredcteno());
}

// The recognition counts the lists of every section as it reads the file, for the import
// that reads the file just recognised once: the children of a section by name. A file of
// more names than a report has is counted no further (its import counts as it loads).
TEST_F(Rozpoznani, ListsOfEverySectionCountedAsTheFileIsRead) {
    const QString f = write(QStringLiteral(
        "<F_ODP_PROD version=\"2024\"><sekce1><rok>2024</rok><odpadSeq/></sekce1><sekce2><odpadSeq/><odpadSeq/>"
        "<partnerSeq/><odpadSeq/><partnerSeq/></sekce2><sekceHlaseniMnozstvi><mnozstviSeq/><mnozstviSeq/>"
        "</sekceHlaseniMnozstvi></F_ODP_PROD>"));
    QList<int> pocty;
    EXPECT_FALSE(DS2012_SeznamyRozpoznaneho(f, {QStringLiteral("sekce2/odpadSeq")}, pocty)) << "not recognised yet";
    TDS2012::GetHlaseniType(f);
    ASSERT_TRUE(DS2012_SeznamyRozpoznaneho(f,
                                           {QStringLiteral("sekce2/odpadSeq"), QStringLiteral("sekce2/partnerSeq"),
                                            QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq"),
                                            QStringLiteral("sekce1/odpadSeq"), QStringLiteral("sekce2/mnozstviSeq")},
                                           pocty));
    // Section 1 holds no list.
    EXPECT_EQ(pocty, (QList<int>{3, 2, 2, 0, 0}));
    // A path that is no child of a section.
    EXPECT_FALSE(DS2012_SeznamyRozpoznaneho(f, {QStringLiteral("sekce2/odpadSeq/bilanceSeq")}, pocty));
    EXPECT_FALSE(DS2012_SeznamyRozpoznaneho(f, {QStringLiteral("odpadSeq")}, pocty));

    // 64 names are counted, the 65th is not.
    for (const int jmen : {64, 65}) {
        SCOPED_TRACE(jmen);
        QString x = QStringLiteral("<F_ODP_PROD version=\"2024\"><sekce3>");
        for (int i = 0; i < jmen; ++i) x += QStringLiteral("<a%1/><a%1/>").arg(i);
        const QString g = write(x + QStringLiteral("</sekce3></F_ODP_PROD>"));
        TDS2012::GetHlaseniType(g);
        EXPECT_EQ(DS2012_SeznamyRozpoznaneho(g, {QStringLiteral("sekce3/a0")}, pocty), jmen == 64);
        if (jmen == 64) {
            EXPECT_EQ(pocty, QList<int>{2});
        }
    }
}

TEST(RozpoznaniPopis, DescriptionsAndHandler) {
    EXPECT_EQ(TDS2012::GetHlaseniDesc(hlasUnknown), QStringLiteral("neznámý typ hlášení"));
    EXPECT_EQ(TDS2012::GetHlaseniDesc(hlasZar), QStringLiteral("zařízení"));
    EXPECT_EQ(TDS2012::GetHlaseniDesc(hlasKom), QStringLiteral("kompostárna"));
    EXPECT_TRUE(TDS2012::GetHlaseniDesc(hlasIrz).isEmpty());
    EXPECT_EQ(TDS2012::GetHlaseniVersion(), QStringLiteral("2024"));

    DS2012_GetHlaseniTypeHandler = nullptr;
    DS2012_InstallRozpoznani();
    ASSERT_TRUE(bool(DS2012_GetHlaseniTypeHandler));
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("a.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<F_ODP_SKL version=\"2014\"/>");
    f.close();
    EXPECT_EQ(DS2012_GetHlaseniTypeHandler(f.fileName()), hlasSkl);
}

}  // namespace

// The reader of the older reports through the recognition of the data-standard core.
namespace {

class RozpoznaniCtecky : public TRozpoznaniTest {};

TEST_F(RozpoznaniCtecky, EnvelopeOf2011AndDataStandardReports) {
    // A root F_ODPHLAS_S with a version is a 2011 envelope for the 2011 reader.
    obalka::Obalka o;
    o.styl = 2011;
    o.koren = QStringLiteral("F_ODPHLAS_S");
    o.verze = QStringLiteral("MZP_ODPADY_2011_A_S");
    o.ohlasovatele = {{QStringLiteral("F_ODP_PROD"), QStringLiteral("00012345"), QStringLiteral("599999"),
                       QStringLiteral("0"), QStringLiteral("Alfa"), QStringLiteral("2011")}};
    o.archiv = obalka::zip({{QStringLiteral("firma.txt"),
                             {obalka::radek(2, {{"FIR_KOD", "00012345"}, {"FIR_PRO", "0"}, {"FIR_NAZEV", "Alfa"}})}}});
    TCteckaHlaseni2012 r(write(obalka::xml(o)), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.FDS2012HlaseniType, hlasMzp3);
    EXPECT_EQ(r.MzpVerzeUlozena(), TDSMzpVerze::MZP_ODPADY_2011_A_S);
    EXPECT_EQ(r.FHlaseni2011.Odesilatel.Rok, 2011);
    EXPECT_EQ(r.FOhlasovatele.at(0).MzpKod, TDSMzpKod::F_ODP_PROD);

    // A report of the data standard is converted by its import class: one without the
    // year it needs fails, and the error reaches the caller.
    boxes.clear();
    TCteckaHlaseni2012 ds(write("<F_ODP_PROD version=\"2013\"><sekce1/></F_ODP_PROD>"), QString(), TDSFormat::frmtPdf, true);
    EXPECT_THROW(ds.p_PripravSoubor(), DAerror::Exception);
    EXPECT_EQ(ds.FDS2012HlaseniType, hlasProd);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();

    // A file that is no XML fails in the recognition, and the error reaches the caller.
    TCteckaHlaseni2012 bad(write("<F_ODP_PROD version=\"2013\">"), QString(), TDSFormat::frmtPdf, true);
    EXPECT_THROW(bad.p_PripravSoubor(), DAerror::Exception);
}

}  // namespace
