// Hostile report files against the recognition and the import: deep nesting, document
// types with their entities, files over the size limit, documents over their budget,
// namespace declarations in scope, files that are not well formed,
// and values the database cannot hold. Each is refused in Czech, naming the file and the
// place, and nothing is written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "BoxyTestUtil.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012ProdXml.h"
#include "uDS2012_prod.h"
#include "uGlobalEventHandler.h"

namespace {

// A production report: one waste of one balance line with a partner; %1 the reporter's
// name, %2 the quantity, %3 the partner's name, %4 inside section 2 before its end.
const char* kZprava =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>%1</nazev><ic>4711</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<provozovna><nazev>Dílna</nazev><icz><icz>CZA00001</icz></icz></provozovna></sekce1>\n"
    "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>%2</celkem></mnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq></odpadSeq>"
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>%3</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>%4</sekce2></F_ODP_PROD>";

class Nepratelske : public ::testing::Test {
  protected:
    Nepratelske() : tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript()) {
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        db::Database* d = &tlm.db();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [d](db::Database*& x) { x = d; }, [](QString& u) { u = QStringLiteral("novak"); });
    }
    ~Nepratelske() override {
        TGeh::p_Clear();
        DAXmlSoubor::NastavMaxVelikost(0);
        DAXmlSoubor::NastavRezervuRozpoctu(-1);
    }

    QString soubor(const QByteArray& pObsah, const QString& pJmeno = QStringLiteral("prod.xml")) {
        const QString p = dir.filePath(pJmeno);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pObsah);
        return p;
    }
    static QByteArray zprava(const QString& pNazev = QStringLiteral("Firma s.r.o."),
                             const QString& pMnozstvi = QStringLiteral("12.5"),
                             const QString& pPartner = QStringLiteral("Svoz a.s."), const QString& pNavic = QString()) {
        return QString::fromUtf8(kZprava).arg(pNazev, pMnozstvi, pPartner, pNavic).toUtf8();
    }
    // The text of what the recognition and then the import raise; "(bez chyby)" when both pass.
    QString chybaImportu(const QString& pSoubor) {
        try {
            TDS2012::GetHlaseniType(pSoubor);
            TDS2012_prod ds(pSoubor, &tlm.db(), QString(), nullptr);
            if (!ds.ImportData(&tlm.db(), nullptr)) return QStringLiteral("(odmítnuto) ") + boxy.vse();
        } catch (const std::exception& e) {
            return DAerror::DA_ExceptionMessage(e);
        }
        return QStringLiteral("(bez chyby)");
    }
    QString subjektu() { return DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT"), &tlm.db()); }

    QTemporaryDir dir;
    NamedTestDb tlm;
    datasetytest::BoxyOk boxy;
};

TEST_F(Nepratelske, TheReportItselfImports) {
    EXPECT_EQ(chybaImportu(soubor(zprava())), QStringLiteral("(bez chyby)")) << boxy.vse().toStdString();
    EXPECT_EQ(subjektu(), QStringLiteral("3")) << "the seat, its establishment and the partner";
}

TEST_F(Nepratelske, TheImportReadsTheListsOfSection2FromTheFileOneAtATime) {
    const QString f = soubor(zprava());
    TDS2012::GetHlaseniType(f);
    TDS2012_prod ds(f, &tlm.db(), QString(), nullptr);
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), &tlm.db()), QStringLiteral("1"));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT where NAZEV1 = 'Svoz a.s.'"), &tlm.db()),
              QStringLiteral("1"));
    // The import's document held the rest of the report, not its wastes and partners.
    EXPECT_EQ(ds.Xml_F_ODP_PROD().Text(QStringLiteral("sekce1/rok")), QStringLiteral("2024"));
    EXPECT_EQ(ds.Xml_F_ODP_PROD().Pocet(prodxml::kOdpad), 0);
    EXPECT_EQ(ds.Xml_F_ODP_PROD().Pocet(prodxml::kPartner), 0);
    // Loaded for anything else (the header, the reader), the document is whole.
    TDS2012_prod cely(f, &tlm.db(), QString(), nullptr);
    ASSERT_TRUE(cely.Import2Object());
    EXPECT_EQ(cely.Xml_F_ODP_PROD().Pocet(prodxml::kOdpad), 1);
    EXPECT_EQ(cely.Xml_F_ODP_PROD().Pocet(prodxml::kPartner), 1);
}

TEST_F(Nepratelske, APartnerListedBeforeTheWastesIsImportedInTheOneWalkOfTheFile) {
    // The import walks the file once: a partner that comes before the wastes that name it
    // waits for them.
    QByteArray obsah = zprava();
    const qsizetype od = obsah.indexOf("<partnerSeq>");
    const QByteArray partner = obsah.mid(od, obsah.indexOf("</partnerSeq>") + 13 - od);
    obsah.remove(od, partner.size());
    obsah.replace("<sekce2>", "<sekce2>" + partner);
    EXPECT_EQ(chybaImportu(soubor(obsah)), QStringLiteral("(bez chyby)"));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT where NAZEV1 = 'Svoz a.s.'"), &tlm.db()),
              QStringLiteral("1"));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), &tlm.db()), QStringLiteral("1"));
}

TEST_F(Nepratelske, DeepNestingIsRefusedByTheRecognitionBeforeAnyDocument) {
    QString hluboko;
    for (int i = 0; i < 100000; ++i) hluboko += QStringLiteral("<x>");
    for (int i = 0; i < 100000; ++i) hluboko += QStringLiteral("</x>");
    const QString f = soubor(zprava(QStringLiteral("Firma s.r.o."), QStringLiteral("12.5"), QStringLiteral("Svoz a.s."), hluboko));
    // The root, section 2 and 62 more levels are the limit.
    const QString chyba = chybaImportu(f);
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor '%1' nelze načíst: prvky jsou vnořeny hlouběji než 64 úrovní "
                                                "(řádek 3, sloupec ")
                                     .arg(f)))
        << chyba.toStdString();
    EXPECT_EQ(subjektu(), QStringLiteral("0"));
}

// One long value is refused by the recognition itself, with the element's path, before
// anything is built: a reporter's name of 8 MB as one of 4,001 characters, in a text or in
// CDATA; 4,000 characters are recognised (the import then refuses them for the column, in
// Czech). An attached file's Base64 ("data") is bounded by its own limits, not by this one.
TEST_F(Nepratelske, ALongValueIsRefusedByTheRecognitionWithItsPath) {
    const QString cesta = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba/nazev");
    const struct {
        const char* jmeno;
        QString nazev;
        bool odmitnuto;
    } pripady[] = {
        {"8 MB", QStringLiteral("Firma ").repeated((8 << 20) / 6), true},
        {"4 001 znaků", QStringLiteral("n").repeated(4001), true},
        {"4 001 znaků v CDATA", QStringLiteral("<![CDATA[") + QStringLiteral("c").repeated(4001) + QStringLiteral("]]>"),
         true},
        {"4 000 znaků", QStringLiteral("n").repeated(4000), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const QString f = soubor(zprava(p.nazev));
        QString chyba = QStringLiteral("(bez chyby)");
        try {
            EXPECT_EQ(TDS2012::GetHlaseniType(f), hlasProd);
        } catch (const DAerror::Exception& e) {
            chyba = e.message();
        }
        if (p.odmitnuto) {
            EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor '%1' nelze načíst: hodnota prvku %2 je delší než 4 000 "
                                                        "znaků, vytisknout ani uložit nelze hodnotu delší (řádek 2, "
                                                        "sloupec ")
                                             .arg(f, cesta)))
                << chyba.toStdString();
        } else {
            EXPECT_EQ(chyba, QStringLiteral("(bez chyby)"));
        }
    }
    // The Base64 of an attachment past that length is the attachment's to bound.
    const QString priloha = soubor(zprava(QStringLiteral("Firma s.r.o."), QStringLiteral("12.5"),
                                          QStringLiteral("Svoz a.s."),
                                          QStringLiteral("<priloha><nazev>a.pdf</nazev><data>") +
                                              QStringLiteral("QUJD").repeated(2000) +
                                              QStringLiteral("</data></priloha>")));
    EXPECT_EQ(TDS2012::GetHlaseniType(priloha), hlasProd);
    EXPECT_EQ(subjektu(), QStringLiteral("0"));
}

TEST_F(Nepratelske, ADocumentTypeIsRefusedAndItsEntitiesNeverReachTheDatabase) {
    QByteArray x = zprava(QStringLiteral("&x;"));
    x.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE F_ODP_PROD [<!ENTITY x \"Podvrzena firma\">]>\n");
    const QString f = soubor(x);
    EXPECT_EQ(chybaImportu(f), QStringLiteral("Soubor '%1' nelze načíst: obsahuje definici typu dokumentu (<!DOCTYPE …>), "
                                              "kterou soubory hlášení obsahovat nesmějí (řádek 2, sloupec 53).")
                                   .arg(f));
    // The import's own loader refuses it too, the recognition left out.
    TDS2012_prod ds(f, &tlm.db(), QString(), nullptr);
    EXPECT_THROW(ds.Import2Object(), DAXmlSoubor::EXmlSoubor);
    EXPECT_EQ(subjektu(), QStringLiteral("0"));
}

TEST_F(Nepratelske, AFileOverTheLimitIsRefusedBeforeItIsRead) {
    const QString f = soubor(zprava());
    DAXmlSoubor::NastavMaxVelikost(1024);
    const QString chyba = chybaImportu(f);
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor je příliš velký: '%1' má ").arg(f))) << chyba.toStdString();
    EXPECT_TRUE(chyba.endsWith(QStringLiteral(", načíst lze soubor nejvýše o velikosti 1,0 kB."))) << chyba.toStdString();
    EXPECT_EQ(subjektu(), QStringLiteral("0"));
}

TEST_F(Nepratelske, WhatTheDocumentTakesIsChargedBeforeTheRecognitionAndTheImportBuildIt) {
    // The budget's reserve lowered, so that 40 kB show what 50 MB would.
    DAXmlSoubor::NastavRezervuRozpoctu(0);
    QByteArray x = "<x";
    for (int i = 0; i < 256; ++i) x += " a" + QByteArray::number(i) + "=\"\"";
    x += "/>";
    QByteArray deklarace;
    for (int j = 0; j < 2; ++j) {
        deklarace += "<o";
        for (int i = 0; i < 150; ++i) deklarace += " xmlns:p" + QByteArray::number(j * 150 + i) + "=\"urn:n\"";
        deklarace += ">";
    }
    const auto sNavic = [&](const QByteArray& pNavic) {
        return zprava(QStringLiteral("Firma s.r.o."), QStringLiteral("12.5"), QStringLiteral("Svoz a.s."),
                      QString::fromUtf8(pNavic));
    };
    QByteArray text = zprava();
    // Up to the longest value read (4,000 characters; a longer one is refused by the
    // recognition, ALongValueIsRefusedByTheRecognitionWithItsPath).
    text.replace("</sekce1>", "<poznamka>" + QByteArray("t<![CDATA[c]]>").repeated(2000) + "</poznamka></sekce1>");
    const struct {
        const char* jmeno;
        QByteArray xml;
        const char* odmitnuti;  // after "nelze načíst: "; empty: it imports
    } pripady[] = {
        {"atributy neznámých prvků v sekci 2", sNavic(x.repeated(30)), "obsah by v paměti zabral více než "},
        {"deklarace jmenných prostorů v rozsahu", sNavic(deklarace + "<p0:a/></o></o>"),
         "u prvku 'o' platí více než 256 deklarací jmenných prostorů (řádek 3, sloupec "},
        {"text a CDATA v sekci 1", text, ""},
    };
    for (const auto& p : pripady) {
        boxy.texty.clear();
        const QString f = soubor(p.xml);
        const QString chyba = chybaImportu(f);
        if (!*p.odmitnuti) {
            EXPECT_EQ(chyba, QStringLiteral("(bez chyby)")) << p.jmeno << ": " << boxy.vse().toStdString();
            EXPECT_EQ(subjektu(), QStringLiteral("3")) << p.jmeno;
            continue;
        }
        EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor '%1' nelze načíst: %2").arg(f, QString::fromUtf8(p.odmitnuti))))
            << p.jmeno << ": " << chyba.toStdString();
        // The import's own load refuses it too, the recognition left out; nothing is stored.
        TDS2012_prod ds(f, &tlm.db(), QString(), nullptr);
        EXPECT_THROW(ds.Import2Object(), DAXmlSoubor::EXmlSoubor) << p.jmeno;
        EXPECT_EQ(subjektu(), QStringLiteral("0")) << p.jmeno;
    }
}

TEST_F(Nepratelske, AFileThatIsNotWellFormedIsToldInCzechWithItsPlace) {
    QByteArray x = zprava();
    x.replace("<kod>AN3</kod>", "<kod>AN3</kod");
    const QString f = soubor(x);
    const QString chyba = chybaImportu(f);
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor '%1' není platný XML dokument: ").arg(f))) << chyba.toStdString();
    EXPECT_TRUE(chyba.contains(QStringLiteral("(řádek 3, sloupec "))) << chyba.toStdString();
    EXPECT_TRUE(chyba.contains(QStringLiteral("Původní hlášení: "))) << chyba.toStdString();
    EXPECT_EQ(subjektu(), QStringLiteral("0"));
}

TEST_F(Nepratelske, ValuesTheDatabaseCannotHoldAreNamedInCzech) {
    const struct {
        const char* jmeno;
        QByteArray xml;
        const char* box;  // the Czech sentence of the box, %1 the file
    } pripady[] = {
        {"nazev partnera", zprava(QStringLiteral("Firma s.r.o."), QStringLiteral("12.5"), QString(4000, QLatin1Char('N'))),
         "Soubor '%1': text 'NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN…' pole NAZEV1 je delší než 100 znaků, které do něj lze "
         "uložit."},
        {"mnozstvi", zprava(QStringLiteral("Firma s.r.o."), QStringLiteral("1") + QString(30, QLatin1Char('0'))),
         "Soubor '%1': číslo 1E30 pole MN_PLUS je mimo rozsah, který lze do databáze uložit."},
    };
    for (const auto& p : pripady) {
        boxy.texty.clear();
        const QString f = soubor(p.xml);
        const QString chyba = chybaImportu(f);
        EXPECT_NE(chyba, QStringLiteral("(bez chyby)")) << p.jmeno;
        ASSERT_FALSE(boxy.texty.isEmpty()) << p.jmeno;
        const QString box = boxy.texty.first();
        EXPECT_TRUE(box.contains(QString::fromUtf8(p.box).arg(f) + QStringLiteral("\r\n\r\nPůvodní hlášení:\r\n")))
            << p.jmeno << ": " << box.toStdString();
        EXPECT_EQ(subjektu(), QStringLiteral("0")) << p.jmeno;
    }
}

}  // namespace
