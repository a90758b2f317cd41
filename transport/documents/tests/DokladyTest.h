// The documents' tests: the product fixture with one full transport, its register list,
// the module parameters of the test and pdftotext / pdfinfo to read a PDF back.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <initializer_list>

#include "../../../components/printing/tests/PrintTestUtil.h"
#include "../../core/tests/TransportDb.h"
#include "Db.h"
#include "Registry.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"
#include "uVudadTisk.h"
#include "uVudadTiskOhlasovaciList.h"
#include "PdfText.h"

namespace doklady {

inline QString run(const QString& prog, const QStringList& args) {
    QProcess p;
    p.start(prog, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

using nerta::testing::pdfText;

// The text of the file with the layout's runs of blanks as one blank.
inline QString pdfTextJednaMezera(const QString& pdf) {
    return pdfText(pdf).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

// The framework over the fixture's database for the user NOVAK, the given tables
// emptied (in their order).
inline void pripravProgram(TransportDb* pDb, std::initializer_list<const char*> pPrazdneTabulky) {
    spustProgram(QStringLiteral("VARG"), pDb->db());
    for (const char* t : pPrazdneTabulky) pDb->t.exec(QStringLiteral("DELETE FROM %1;").arg(QLatin1String(t)));
}

// The two wastes of the documents' transports in the catalogue: the sludge 190805 "O"
// and the oil 130205 "N".
inline void katalogKaluAOleju(TransportDb* pDb) {
    pDb->t.exec(QStringLiteral("UPDATE OR INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES "
                               "('190805', 'Kaly z čištění komunálních odpadních vod', 'Kaly 2025', 'O') MATCHING (KOD_ODP);"));
    pDb->t.exec(QStringLiteral("UPDATE OR INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES "
                               "('130205', 'Nechlorované minerální motorové oleje', 'Oleje 2025', 'N') MATCHING (KOD_ODP);"));
}

// A participant of a transport at "Nádražní 12", 60200, with the given name, company
// number and town.
inline qint64 ucastnikPrepravy(TransportDb* pDb, const QString& nazev, const QString& ico, const QString& obec) {
    TUcastnik u;
    u.NAZEV = nazev;
    u.ICO = ico;
    u.ICZ = QStringLiteral("CZA00123");
    u.ULICE = QStringLiteral("Nádražní 12");
    u.OBEC = obec;
    u.PSC = QStringLiteral("60200");
    u.ZUJ = QStringLiteral("582786");
    u.TEL = QStringLiteral("541000111");
    return u.Insert(pDb->db());
}

using nerta::testing::pdfPages;

// The vertical positions (points from the top) of the words of a page.
inline QList<QPair<QString, double>> pdfWords(const QString& pdf) {
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<QPair<QString, double>> out;
    const QRegularExpression re(QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out << qMakePair(m.captured(2), m.captured(1).toDouble());
    }
    return out;
}

inline double yOf(const QList<QPair<QString, double>>& words, const QString& w, int nth = 0) {
    for (const auto& p : words)
        if (p.first == w && nth-- == 0) return p.second;
    return -1;
}

// A word of a PDF's first page with its box (points from the top left corner).
struct Slovo {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline QList<Slovo> pdfSlova(const QString& pdf) {
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                           QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    QList<Slovo> out;
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out << Slovo{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()};
    }
    return out;
}

inline Slovo pdfSlovo(const QList<Slovo>& slova, const QString& text) {
    for (const Slovo& s : slova)
        if (s.text == text) return s;
    return Slovo{QString(), -1, -1, -1, -1};
}

// The first page of a PDF as a grey picture of two pixels a point (written into pSlozka).
inline QImage pdfObrazek(const QString& pdf, const QString& pSlozka) {
    const QString zaklad = QDir(pSlozka).filePath(QStringLiteral("stranka-kresba"));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                                                   QStringLiteral("144"), QStringLiteral("-f"), QStringLiteral("1"),
                                                   QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                   pdf, zaklad});
    return QImage(zaklad + QStringLiteral(".png"));
}

inline bool tmavy(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

// The outermost dark pixels of the whole page, left and right.
inline QPair<int, int> okrajeKresby(const QImage& img) {
    int od = img.width(), po = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (tmavy(img, x, y)) {
                od = qMin(od, x);
                po = qMax(po, x);
            }
    return {od, po};
}

// A horizontal frame line of a table: its first and last dark pixel, and whether it runs
// between them without a gap (of more than two pixels).
struct Cara {
    int od = -1, po = -1;
    bool souvisla = false;
};

// The frame line above (or, with pPod, below) a word of a table row: of the pixel rows up
// to 14 points above the word's top (below its bottom), the one with the most dark pixels.
inline Cara caraU(const QImage& img, const Slovo& slovo, bool pPod = false) {
    int nejY = -1, nejPocet = 0;
    const int y1 = pPod ? int(slovo.yMax * 2) : int(slovo.yMin * 2) - 28;
    for (int y = qMax(0, y1); y < qMin(img.height(), y1 + 29); ++y) {
        int pocet = 0;
        for (int x = 0; x < img.width(); ++x) pocet += tmavy(img, x, y) ? 1 : 0;
        if (pocet > nejPocet) {
            nejPocet = pocet;
            nejY = y;
        }
    }
    Cara c;
    if (nejY < 0) return c;
    int mezera = 0;
    c.souvisla = true;
    for (int x = 0; x < img.width(); ++x) {
        if (!tmavy(img, x, nejY)) {
            ++mezera;
            continue;
        }
        if (c.od < 0) c.od = x;
        else if (mezera > 2) c.souvisla = false;
        mezera = 0;
        c.po = x;
    }
    return c;
}

// The subject pIdSub (made when missing) whose stamp is a picture of one colour, stored in the attachment
// database as the subject's "RAZITKO" setting; pSlozka takes the picture's file.
inline void subjektSRazitkem(TransportDb* pDb, qint64 pIdSub, const QString& pNazev, const QColor& pBarva,
                             const QString& pSlozka) {
    pDb->commit();
    pDb->t.exec(QStringLiteral("UPDATE OR INSERT INTO SUBJEKT (ID_SUB, NAZEV1) VALUES (%1, '%2') MATCHING (ID_SUB);")
                    .arg(pIdSub)
                    .arg(pNazev));
    pDb->commit();
    QImage img(60, 40, QImage::Format_RGB32);
    img.fill(pBarva);
    const QString png = QDir(pSlozka).filePath(QStringLiteral("razitko%1.png").arg(pIdSub));
    ASSERT_TRUE(img.save(png, "PNG"));
    std::unique_ptr<db::Database> soubory;
    ASSERT_TRUE(TDAVudad::GetPripojenouDBFile(pDb->db(), soubory));
    const qint64 idSoubor = DIdedi::DA_SaveFileToDb(soubory.get(), pDb->db(), QStringLiteral("NOVAK"), png);
    ASSERT_GT(idSoubor, 0);
    soubory->close();
    ASSERT_TRUE(DAdbtlm::DA_WriteSubParam(pDb->db(), pIdSub, QStringLiteral("Olm"), QStringLiteral("ELEKTRONICKA EVIDENC"),
                                          QStringLiteral("RAZITKO"), QString::number(idSoubor), true, false));
    pDb->commit();
}

// The first page of a PDF in colour, one pixel a point (written into pSlozka).
inline QImage pdfObrazekBarevne(const QString& pdf, const QString& pSlozka) {
    const QString zaklad = QDir(pSlozka).filePath(QStringLiteral("stranka-barvy"));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, zaklad});
    return QImage(zaklad + QStringLiteral(".png"));
}

// The areas of a page picture painted in the colour (each channel within 60 of it): the
// bounding boxes of its connected patches of at least 50 pixels, top to bottom.
inline QList<QRect> skvrny(const QImage& img, const QColor& pBarva) {
    const auto ma = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return qAbs(c.red() - pBarva.red()) <= 60 && qAbs(c.green() - pBarva.green()) <= 60 &&
               qAbs(c.blue() - pBarva.blue()) <= 60;
    };
    QVector<bool> videno(img.width() * img.height(), false);
    QList<QRect> out;
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            if (videno[y0 * img.width() + x0] || !ma(x0, y0)) continue;
            QList<QPoint> fronta{QPoint(x0, y0)};
            videno[y0 * img.width() + x0] = true;
            QRect r(x0, y0, 1, 1);
            int pocet = 0;
            while (!fronta.isEmpty()) {
                const QPoint p = fronta.takeLast();
                ++pocet;
                r = r.united(QRect(p, QSize(1, 1)));
                for (const QPoint& q : {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1),
                                        QPoint(p.x(), p.y() - 1)}) {
                    if (q.x() < 0 || q.y() < 0 || q.x() >= img.width() || q.y() >= img.height()) continue;
                    bool& v = videno[q.y() * img.width() + q.x()];
                    if (v || !ma(q.x(), q.y())) continue;
                    v = true;
                    fronta << q;
                }
            }
            if (pocet >= 50) out << r;
        }
    return out;
}

// The second waste of a loading place: 0.25 t of the oil 130205 "N" "z údržby".
inline void vlozOlej(TransportDb* pDb, qint64 pIdNakladky) {
    TPreOdpad o;
    o.NAKLADKA = pIdNakladky;
    o.PORADOVE_CISLO = 2;
    o.KOD_ODP = QStringLiteral("130205");
    o.KTG = QStringLiteral("N");
    o.MNOZSTVI = 0.25;
    o.POCET_KUSU = 0;
    o.UPRESNENI = QStringLiteral("z údržby");
    o.Insert(pDb->db());
}

// The one carrier of a transport: "Autodoprava Šťastný" by road with the tractor "1B2 3456".
inline void vlozDopravce(TransportDb* pDb, qint64 pIdPrepravy) {
    const qint64 dop = ucastnikPrepravy(pDb, QStringLiteral("Autodoprava Šťastný"), QStringLiteral("11223344"),
                                        QStringLiteral("Jihlava"));
    pDb->commit();
    pDb->t.exec(QStringLiteral("INSERT INTO ELP_DOPRAVA (ELD_PORADI_DOPRAVCE, ELD_DRUH_DOPRAVY, ELD_UCASTNIK_PREPRAVY, "
                               "ELD_REG_ZNAC_TAZ_VOZU, ELD_PREPRAVA) VALUES (1, 1, %1, '1B2 3456', %2);")
                    .arg(dop)
                    .arg(pIdPrepravy));
    pDb->commit();
}

class TiskDokladu : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { d = new TransportDb; }
    static void TearDownTestSuite() {
        delete d;
        d = nullptr;
    }
    void SetUp() override {
        pripravProgram(d, {"ELP_PREPRAVA_VYBER", "ELP_DOKLADY", "ELP_DOPRAVA", "ELP_ODPADY", "ELP_NAKLADKA",
                           "ELP_PREPRAVA", "ELP_UCASTNIK"});
        katalogKaluAOleju(d);
        params = std::make_unique<TVudadParams>(d->db());
        gVudadParams = params.get();
        params->TiskSoucty.setValue(true);
        prirazeni.clear();
        TVudadTisk::OnPrirazeni = [this](qint64 pId, TUcastnikPrepravy, db::Database*) {
            prirazeni << pId;
            return qint64(-1);
        };
        d->commit();
    }
    void TearDown() override {
        d->commit();
        gVudadParams = nullptr;
        gVudadTiskRozsah = nullptr;
        TVudadTisk::OnPrirazeni = nullptr;
        params.reset();
        TGeh::p_Clear();
    }

    static qint64 ucastnik(const QString& nazev, const QString& ico, const QString& obec) {
        return ucastnikPrepravy(d, nazev, ico, obec);
    }

    // One transport: sender, recipient, two loading places (the second without wastes),
    // two wastes at the first, one carrier.
    qint64 preprava(const QString& pOdesNazev = QStringLiteral("Čistírna Žďár, s.r.o."), TStavVUREVTyp pStav = TStavVUREVTyp::szOhlaseno,
                    bool pSepnoNe = false, const QString& pKtgKalu = QStringLiteral("O")) {
        TPreprava p;
        p.ODESILATEL = ucastnik(pOdesNazev, QStringLiteral("12345678"), QStringLiteral("Brno"));
        p.PRIJEMCE = ucastnik(QStringLiteral("Spalovna Ústí a.s."), QStringLiteral("87654321"), QStringLiteral("Ústí nad Labem"));
        p.ICOL = QStringLiteral("OL-2024-0042");
        p.DATUM_PREDANI = QDate(2024, 3, 7);
        p.CAS_PREDANI = QTime(9, 5);
        p.DATUM_PREVZETI = QDate(2024, 3, 8);
        p.CAS_PREVZETI = QTime(14, 30);
        p.STAV = TVudadStav::VurevIndex(pStav);
        p.SEPNO_NE = pSepnoNe;
        const qint64 id = p.Insert(d->db());
        for (int i = 1; i <= 2; ++i) {
            TNakladka n;
            n.ID_PREPRAVA = id;
            n.PORADOVE_CISLO = i;
            n.ID_UCASTNIK = ucastnik(i == 1 ? QStringLiteral("Provozovna Líšeň") : QStringLiteral("Sklad Řečkovice"),
                                     QStringLiteral("12345678"), QStringLiteral("Brno"));
            const qint64 idN = n.Insert(d->db());
            if (i == 1) {
                TPreOdpad o;
                o.NAKLADKA = idN;
                o.PORADOVE_CISLO = 1;
                o.KOD_ODP = QStringLiteral("190805");
                o.KTG = pKtgKalu;
                o.MNOZSTVI = 1.5;
                o.POCET_KUSU = 2;
                o.Insert(d->db());
                vlozOlej(d, idN);
            }
        }
        vlozDopravce(d, id);
        return id;
    }
    void oznac(qint64 id) {
        d->commit();
        d->t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', %1);").arg(id));
    }

    // The register's list of transports with the user's marks.
    std::unique_ptr<db::DataSet> seznam() {
        if (!d->db()->defaultTransaction()->active()) d->db()->defaultTransaction()->start();
        auto ds = std::make_unique<db::DataSet>(d->db()->defaultTransaction());
        ds->setSelectSql(QStringLiteral(
            "select P.*, iif(V.ELP_ID is null, '0', '1') as VYBRANO from ELP_PREPRAVA P "
            "left join ELP_PREPRAVA_VYBER V on V.ELP_ID = P.ELP_ID and V.UZIV = 'NOVAK' order by P.ELP_ID"));
        ds->open();
        return ds;
    }
    QString pdf(const QString& name = QStringLiteral("list.pdf")) const { return dir.filePath(name); }
    bool tiskPdf(db::DataSet& ds, const QString& path) {
        return TVudadTisk_OhlasovaciList::Tisk(&ds, nullptr, static_cast<db::DataSet*>(nullptr), path);
    }

    static inline TransportDb* d = nullptr;
    std::unique_ptr<TVudadParams> params;
    QList<qint64> prirazeni;  // the participants the linking dialog was opened for
    QTemporaryDir dir;
    printtest::Boxes boxes;
};

}  // namespace doklady
