// Every window of the system opened at its opening size on a screen of 1366 × 768:
// within 1366 × 740, every visible control inside its window, no two visible
// neighbouring controls over each other, no text cut (FormFit.h). With
// NERTA_KEEP_PICTURES naming a folder a picture of every window is kept there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QPointer>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <cctype>
#include <memory>

#include "../../framework/tests/fixtures/DunselDb.h"
#include "../../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "FormFit.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "TestRoot.h"
#include "uDelkaPole.h"

namespace formfit {

namespace {

std::unique_ptr<db::testing::TestDatabase> gProdukt;
std::unique_ptr<db::testing::TestDatabase> gDunsel;

// 26 subjects with Czech names of the length users meet, a citizen among them (20).
QString subjekty() {
    const char* const nazvy[] = {
        "Technické služby města Valašské Meziříčí, příspěvková organizace",
        "Sběrné suroviny Žďár nad Sázavou s.r.o.",
        "Odpadové hospodářství Frýdek-Místek a.s.",
        "Zemědělské družstvo Štěpánov nad Svratkou",
        "Městský úřad Česká Třebová – odbor životního prostředí",
        "Kovošrot Ústí nad Orlicí spol. s r.o.",
        "Recyklační centrum Hradec Králové – Plotiště",
        "Společenství vlastníků jednotek Nádražní 1124",
        "Stavební firma Dvořák & synové, v.o.s.",
        "Krajská nemocnice Pardubice, Kyjevská 44",
        "Obec Hořice na Šumavě",
        "Dopravní podnik hlavního města Prahy, akciová společnost",
        "Lesy České republiky, s.p., Krajské ředitelství Zlín",
        "Základní škola a mateřská škola Kněžice",
        "Chemické závody Neratovice – provoz elektrolýzy",
        "Autoservis Šťastný, Benešov u Prahy",
        "Mlékárna Hlinsko, a.s.",
        "Pila Jeseník – Bukovice",
        "Čistírna odpadních vod Plzeň – Doudlevce",
        "Novák",
        "Sklárny Kavalier Sázava, závod Křížová",
        "Tiskárna Ústí nad Labem – Střekov",
        "Elektrárna Dětmarovice, ČEZ, a. s.",
        "Pekárna U Řeháků, Třeboň",
        "Krajský úřad Jihomoravského kraje, odbor ŽP",
        "Univerzita Palackého v Olomouci, Přírodovědecká fakulta",
    };
    QString s;
    for (int i = 0; i < 26; ++i) {
        const int id = i + 1;
        if (id == 20) {
            s += QStringLiteral(
                "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NAZEV1, JMENO, PRIJMENI, "
                "ULICE, OBEC, PSC, NUTS5) VALUES (20, 20, 20, '0', 'O', 'Novák', 'Jan', 'Novák', 'Lipová 12', "
                "'Brno', '60200', '582786');");
            continue;
        }
        s += QStringLiteral(
                 "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, ICO, KOD_PRO, TYPSUB, NAZEV1, NAZEV2, ULICE, "
                 "OBEC, PSC, NUTS5, DIC, ICZ) VALUES (%1, %1, %1, %2, '0', 'F', '%3', 'Provozovna Dlouhá', "
                 "'Nábřeží Kapitána Jaroše 1000/7', 'Brno', '60200', '582786', 'CZ%4', 'CZB0%5');")
                 .arg(id)
                 .arg(282031 + id * 1011)
                 .arg(QString::fromUtf8(nazvy[i]))
                 .arg(282031 + id * 1011, 8, 10, QLatin1Char('0'))
                 .arg(1000 + id);
    }
    return s;
}

QString ciselniky() {
    return QStringLiteral(
        "INSERT INTO OBEC (KOD_OBEC, NAZEV) VALUES ('582786', 'Brno');"
        "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_OBEC, KOD_ORP) VALUES ('582786', 'Brno', '582786', '6203');"
        "INSERT INTO PSC (ID_PSC, PSC, OBEC, OBEC1, OBEC2, ORIG) VALUES (1, '60200', 'Brno', 'Brno-město', "
        "'Veveří', 1);"
        "INSERT INTO PSC (ID_PSC, PSC, OBEC, OBEC1, OBEC2, ORIG) VALUES (2, '75701', 'Valašské Meziříčí', "
        "'Vsetín', NULL, 1);"
        "INSERT INTO STAT (KOD_STAT, NAZEV, CLEN_EU) VALUES ('AT', 'Rakousko', 1);"
        "INSERT INTO BANKA (KOD_BAN, NAZEV, ZKRATKA, SWIFT) VALUES ('0800', 'Česká spořitelna', 'ČS', 'GIBACZPX');"
        "INSERT INTO OKEC (KOD_OKEC, NAZEV) VALUES ('E', 'Zásobování vodou; činnosti související s odpadními "
        "vodami, odpady a sanacemi');"
        "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('15', 'Odpadní obaly', 'Odpadní obaly', "
        "NULL);"
        "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('170101', 'Beton', 'Beton', 'O');"
        "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', NULL, 'Obaly obsahující zbytky "
        "nebezpečných látek nebo obaly těmito látkami znečištěné', 'N');"
        "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('B00', 'Vlastní využití', 0, 0);"
        "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('AN3', 'Převzetí od jiné osoby', 1, 1);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (1, 1, 2, "
        "'170101', 'O', '2024-05-01', 'B00', 2);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (2, 3, 4, "
        "'170101', 'O', '2024-05-02', 'B00', 1);"
        "CREATE TABLE TMP$EVIDPARTZANIK_U (ICO T_ICO NOT NULL PRIMARY KEY, DATZANIK T_DATUM);"
        "INSERT INTO TMP$EVIDPARTZANIK_U VALUES (285064, '2020-03-01');"
        "CREATE TABLE ISZRLOG (ZRL_DATCAS TIMESTAMP, ZRL_LOGIN VARCHAR(40), ZRL_AGENDOVAROLE VARCHAR(10),"
        " ZRL_VYCETUDAJU VARCHAR(2000), ZRL_DUVODUCEL VARCHAR(255), ZRL_HASH VARCHAR(40),"
        " ZRL_AGENDAZADOSTID VARCHAR(40), ZRL_ISZRZADOSTID VARCHAR(40), ZRL_VYSLEDEKKOD VARCHAR(8),"
        " ZRL_URL VARCHAR(100), ZRL_VYSLEDEKDETAILS VARCHAR(1000), ZRL_REQUEST BLOB SUB_TYPE TEXT,"
        " ZRL_RESPONSE BLOB SUB_TYPE TEXT);"
        "INSERT INTO ISZRLOG (ZRL_DATCAS, ZRL_LOGIN, ZRL_AGENDOVAROLE, ZRL_VYCETUDAJU, ZRL_DUVODUCEL,"
        " ZRL_AGENDAZADOSTID, ZRL_ISZRZADOSTID, ZRL_VYSLEDEKKOD, ZRL_URL, ZRL_VYSLEDEKDETAILS, ZRL_REQUEST,"
        " ZRL_RESPONSE) VALUES ('2025-03-05 08:09:10', 'NOVAK', 'CR8679', 'Jméno, příjmení, adresa pobytu',"
        " 'Ověření existence.', 'AIS-1', 'ISZR-1', 'OK', 'https://egon/E05', 'bez chyb', '<dotaz/>',"
        " '<odpoved/>');"
        "CREATE TABLE DB$CONNECTED (CON$LOGIN VARCHAR(31), CON$KODPROGR VARCHAR(10), CON$DATCAS TIMESTAMP);"
        "CREATE TABLE DB$UZIV (UZI$LOGIN VARCHAR(31), UZI$PRIJMENI VARCHAR(50), UZI$JMENO VARCHAR(50));"
        "INSERT INTO DB$CONNECTED VALUES ('NOVAK', 'VARGO', '2026-12-16 09:02:11');"
        "INSERT INTO DB$UZIV VALUES ('NOVAK', 'Novák', 'Jan');"
        "INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, POPIS, UNCISLO, TRIDA, POZNADR, SABLONA, VYMAZ, KAP5_1A) VALUES "
        "(1, '150110', 'N', 'Obaly se zbytky barev a ředidel ze stavební údržby', '1263', '3', 'Přeprava v "
        "uzavřených sudech na paletách', 0, 0, 'kapalné');"
        "SET GENERATOR GEN_SUBJEKT TO 100");
}

// The screen of the smallest supported display for the offscreen platform; a run under
// an X server of that size (QT_QPA_PLATFORM=xcb, for the pictures) keeps its screen.
bool nastavObrazovku(const QString& pSlozka) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb")) return true;
    const QString cesta = pSlozka + QStringLiteral("/obrazovka.json");
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [)"
            R"({"name": "obrazovka", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96,)"
            R"( "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + cesta.toLocal8Bit());
    return true;
}

// The longest content the windows meet: every name, street, municipality, note and
// description of every row of the fixture's tables as long as its column allows (the
// lengths read from the database's layout, not typed here), so that each window opens
// with what its columns can hold at most. A table whose rows refuse it (a check or a
// trigger of its own) keeps its values and is told.
QStringList nejdelsiObsah(db::testing::TestDatabase& pDb) {
    static const QRegularExpression kText(
        QStringLiteral("^(?:[A-Z0-9]+_)*(?:NAZEV[0-9]*|ULICE|OBEC[0-9]*|POZN[A-Z0-9_]*|POPIS[A-Z0-9_]*|JMENO|PRIJMENI)$"));
    QMap<QString, QList<QPair<QString, int>>> sloupce;
    {
        db::Transaction t(&pDb.db());
        t.start();
        db::Query q(&t);
        q.setSql(QStringLiteral(
            "select trim(r.RDB$RELATION_NAME), trim(r.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r "
            "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
            "join RDB$RELATIONS t on t.RDB$RELATION_NAME = r.RDB$RELATION_NAME "
            "where coalesce(t.RDB$SYSTEM_FLAG, 0) = 0 and t.RDB$VIEW_BLR is null and f.RDB$FIELD_TYPE in (14, 37) "
            "and f.RDB$COMPUTED_BLR is null order by 1, 2"));
        q.execQuery();
        for (; !q.eof(); q.next())
            if (kText.match(q.asString(1)).hasMatch() && q.asInt64(2) > 0)
                sloupce[q.asString(0)] << qMakePair(q.asString(1), int(q.asInt64(2)));
        q.close();
        t.commit();
    }
    QStringList odmitnute;
    for (auto i = sloupce.constBegin(); i != sloupce.constEnd(); ++i) {
        QStringList prirazeni;
        for (const auto& [sloupec, delka] : i.value()) prirazeni << QStringLiteral("%1 = :%1").arg(sloupec);
        db::Transaction t(&pDb.db());
        t.start();
        try {
            db::Query q(&t);
            q.setSql(QStringLiteral("update %1 set %2").arg(i.key(), prirazeni.join(QStringLiteral(", "))));
            for (const auto& [sloupec, delka] : i.value()) q.setParam(sloupec, formfit::Nejdelsi(delka));
            q.execQuery();
            t.commit();
        } catch (const std::exception& e) {
            t.rollback();
            odmitnute << i.key() + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    return odmitnute;
}

}  // namespace

db::testing::TestDatabase& Produkt() {
    if (!gProdukt) {
        gProdukt = std::make_unique<db::testing::TestDatabase>(fixtures::productDbScript());
        gProdukt->exec(ciselniky() + QLatin1Char(';') + subjekty());
        for (const QString& o : nejdelsiObsah(*gProdukt)) ADD_FAILURE() << "longest content refused: " << o.toStdString();
    }
    return *gProdukt;
}

db::testing::TestDatabase& Dunsel() {
    if (!gDunsel) {
        gDunsel = std::make_unique<db::testing::TestDatabase>(fixtures::dunselDbScript());
        gDunsel->exec(QStringLiteral(
            "INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ) VALUES ('00001234', 'Odpadové hospodářství "
            "Frýdek-Místek a.s.', 'Nábřeží Kapitána Jaroše 1000/7', 'Frýdek-Místek', '73801', '598003');"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (1, 'CZB01001', "
            "'Mobilní drtič stavebních odpadů', 1, '9');"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (10, 1, "
            "'00001234', 'CZ080');"
            "INSERT INTO ZRZPOVOLODP VALUES (100, 10, '170101', 'O', '2019-01-01', NULL)"));
        for (const QString& o : nejdelsiObsah(*gDunsel)) ADD_FAILURE() << "longest content refused: " << o.toStdString();
    }
    return *gDunsel;
}

void UvolniDatabaze() {
    gProdukt.reset();
    gDunsel.reset();
}

}  // namespace formfit

namespace {

std::vector<formfit::TFormular> vsechny() {
    std::vector<formfit::TFormular> v;
    for (auto seznam : {&formfit::FormulareZaklad, &formfit::FormulareSubjekty, &formfit::FormulareRegistry,
                        &formfit::FormulareProgramy, &formfit::FormulareReporty,
                        &formfit::FormulareListy})
        for (formfit::TFormular& f : seznam()) v.push_back(std::move(f));
    return v;
}

const std::vector<formfit::TFormular>& formulare() {
    static const std::vector<formfit::TFormular> v = vsechny();
    return v;
}

class Boxy {
  public:
    Boxy() {
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString&, int pFlags) {
            texty << pText;
            return RIdiro::DA_DefaultAnswer(pFlags);
        };
    }
    ~Boxy() { RIdiro::DA_MessageBoxHook = nullptr; }
    QStringList texty;
};

// For looking at the windows: with NERTA_KEEP_PICTURES naming a folder, a picture of
// every window as it opened goes there ("<number>_<name>.png"), and one of each other
// page visited ("<number>_<name>__<page>.png").
void ponechObrazek(QWidget& pOkno, size_t pCislo, const char* pNazev, const QString& pStrana) {
    const QString slozka = qEnvironmentVariable("NERTA_KEEP_PICTURES");
    if (slozka.isEmpty()) return;
    QString jmeno = QString::fromUtf8(pNazev);
    if (!pStrana.isEmpty()) jmeno += QStringLiteral("__") + pStrana;
    for (QChar& c : jmeno)
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    const QString soubor = QDir(slozka).filePath(QStringLiteral("%1_%2.png").arg(pCislo, 3, 10, QLatin1Char('0')).arg(jmeno));
    if (!QDir().mkpath(slozka) || !pOkno.grab().save(soubor)) ADD_FAILURE() << "picture not kept: " << soubor.toStdString();
}

// A modal window that the opening of a window leaves waiting for a user (a connection
// dialog or a box past the box routines, which without a display are not shown) holds
// the run for ever under an X server with nobody to answer it. While a guard stands, a
// modal window shown that is not handed to the check by the time its loop has gone
// twice round the zero timers (a routine that opens its window modally hands it over
// from a zero timer of its showing) is told and closed as by Escape.
class CizaModalniOkna : public QObject {
  public:
    CizaModalniOkna() { qApp->installEventFilter(this); }
    ~CizaModalniOkna() override { qApp->removeEventFilter(this); }
    CizaModalniOkna(const CizaModalniOkna&) = delete;
    CizaModalniOkna& operator=(const CizaModalniOkna&) = delete;
    // The window under check (while it is checked), and those checked before.
    void Kontroluje(const QWidget* pOkno) {
        Kontrolovane = pOkno;
        if (pOkno) Zkontrolovana.insert(pOkno);
    }
    QStringList Ukazana;

  protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override {
        if (pEvent->type() != QEvent::Show || !pObj->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(pObj);
        if (w->isWindow() && w->isModal()) posud(w, 2);
        return false;
    }

  private:
    void posud(QWidget* pOkno, int pKol) {
        if (pOkno == Kontrolovane || Zkontrolovana.contains(pOkno) || !pOkno->isVisible()) return;
        if (pKol > 0) {
            QTimer::singleShot(0, this, [this, o = QPointer<QWidget>(pOkno), pKol] {
                if (o) posud(o, pKol - 1);
            });
            return;
        }
        Ukazana << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(pOkno->metaObject()->className()),
                                                   pOkno->windowTitle());
        if (auto* d = qobject_cast<QDialog*>(pOkno)) d->reject();
        else pOkno->close();
    }
    const QWidget* Kontrolovane = nullptr;
    QSet<const QWidget*> Zkontrolovana;
};

// The characters of a column of the fixture databases (the product's, then the
// register's), as FormFit.h's TDelkaSloupce: 0 for none, -1 for a text blob.
int delkaSloupce(const QString& pSloupec) {
    static QHash<QString, int> znamo;
    if (const auto i = znamo.constFind(pSloupec); i != znamo.constEnd()) return *i;
    const qsizetype tecka = pSloupec.indexOf(QLatin1Char('.'));
    int delka = 0;
    for (db::testing::TestDatabase* d : {&formfit::Produkt(), &formfit::Dunsel()}) {
        if (tecka <= 0) break;
        db::Transaction t(&d->db());
        t.start();
        db::Query q(&t);
        q.setSql(QStringLiteral("select f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS r "
                                "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                "where r.RDB$RELATION_NAME = :TABULKA and r.RDB$FIELD_NAME = :SLOUPEC"));
        q.setParam(QStringLiteral("TABULKA"), pSloupec.left(tecka));
        q.setParam(QStringLiteral("SLOUPEC"), pSloupec.mid(tecka + 1));
        q.execQuery();
        if (!q.eof()) delka = q.asInt64(1) == 261 ? -1 : int(q.asInt64(0));
        q.close();
        t.commit();
        if (delka != 0) break;
    }
    znamo.insert(pSloupec, delka);
    return delka;
}

class FormFit : public ::testing::TestWithParam<size_t> {
  protected:
    static void TearDownTestSuite() { formfit::UvolniDatabaze(); }
};

TEST_P(FormFit, OpensWithinTheScreenWithEveryControlVisible) {
    const formfit::TFormular& f = formulare().at(GetParam());
    SCOPED_TRACE(f.Nazev);
    Boxy boxy;
    CizaModalniOkna modalni;
    int otevreno = 0;
    QStringList chyby;
    f.Otevri([&](QWidget& pOkno) {
        ++otevreno;
        modalni.Kontroluje(&pOkno);
        pOkno.show();
        QApplication::processEvents();
        QApplication::processEvents();
        chyby = formfit::ChybyVsechStran(
            pOkno, [&](const QString& pStrana) { ponechObrazek(pOkno, GetParam(), f.Nazev, pStrana); });
        chyby << formfit::ChybyDelek(pOkno, delkaSloupce);
        pOkno.hide();
        modalni.Kontroluje(nullptr);
    });
    EXPECT_EQ(modalni.Ukazana, QStringList()) << "modal windows waiting for a user";
    EXPECT_EQ(otevreno, 1) << "the window did not open; boxes: " << boxy.texty.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(chyby, QStringList()) << chyby.join(QLatin1Char('\n')).toStdString();
}

std::string nazev(const ::testing::TestParamInfo<size_t>& pInfo) {
    std::string n;
    for (char c : std::string(formulare().at(pInfo.param).Nazev))
        n += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    while (n.find("__") != std::string::npos) n.erase(n.find("__"), 1);
    if (!n.empty() && n.back() == '_') n.pop_back();
    return n + "_" + std::to_string(pInfo.param);
}

INSTANTIATE_TEST_SUITE_P(Windows, FormFit, ::testing::Range(size_t(0), formulare().size()), nazev);

// The check itself: a window made to fail each rule is told.
TEST(FormFitCheck, TellsEachFault) {
    struct Pripad {
        const char* co;
        std::function<void(QWidget&)> sestav;
        const char* zlomek;
    };
    const Pripad pripady[] = {
        {"too big", [](QWidget& w) { w.resize(1400, 300); }, "větší než 1366×740"},
        {"overlap",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QWidget(&w))->setGeometry(10, 10, 100, 30);
             (new QWidget(&w))->setGeometry(50, 20, 100, 30);
         },
         "překrývá"},
        {"outside",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QWidget(&w))->setGeometry(250, 10, 100, 30);
         },
         "leží mimo"},
        {"squeezed layout",
         [](QWidget& w) {
             auto* l = new QVBoxLayout(&w);
             for (int i = 0; i < 10; ++i) l->addWidget(new QLineEdit(&w));
             w.setMinimumSize(50, 50);
             w.resize(100, 60);
         },
         "menší"},
        // The texts: a label, a check box, a button and a group title narrower than
        // their texts, a wrapped label too low, an edit of ten characters showing
        // three, a memo of two lines, a grid title cut, a read-only text showing its end.
        {"label",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QLabel(QStringLiteral("Evidenční číslo provozovny"), &w))->setGeometry(10, 10, 40, 20);
         },
         "se nevejde"},
        {"wrapped label",
         [](QWidget& w) {
             w.resize(300, 200);
             auto* l = new QLabel(QStringLiteral("Název odpadu podle katalogu"), &w);
             l->setWordWrap(true);
             l->setGeometry(10, 10, 60, 16);
         },
         "zalomený text"},
        {"check box",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QCheckBox(QStringLiteral("Tisknout na ADR přepravní doklad"), &w))->setGeometry(10, 10, 60, 20);
         },
         "text potřebuje"},
        {"button",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QPushButton(QStringLiteral("Předfiltrovaný číselník subjektů"), &w))->setGeometry(10, 10, 60, 24);
         },
         "text potřebuje"},
        {"group title",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QGroupBox(QStringLiteral("Informace pro příjemce hlášení"), &w))->setGeometry(10, 10, 60, 60);
         },
         "nadpis potřebuje"},
        {"edit with a maximum",
         [](QWidget& w) {
             w.resize(300, 200);
             auto* e = new QLineEdit(&w);
             e->setMaxLength(12);
             e->setGeometry(10, 10, 28, 22);
         },
         "z 10 znaků"},
        {"memo",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QPlainTextEdit(&w))->setGeometry(10, 10, 200, 30);
         },
         "tři řádky"},
        {"grid title",
         [](QWidget& w) {
             w.resize(300, 200);
             auto* t = new QTableWidget(1, 2, &w);
             t->setHorizontalHeaderLabels({QStringLiteral("Název odpadu"), QStringLiteral("Kód")});
             t->setColumnWidth(0, 30);
             t->setGeometry(10, 10, 280, 150);
         },
         "nadpis sloupce \"Název odpadu\""},
        // A name cut in its column while the code beside it holds 300 px more than it needs.
        {"grid values",
         [](QWidget& w) {
             w.resize(500, 200);
             auto* t = new QTableWidget(1, 2, &w);
             t->setHorizontalHeaderLabels({QStringLiteral("Název"), QStringLiteral("Kód")});
             t->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Technické služby města Valašské Meziříčí")));
             t->setItem(0, 1, new QTableWidgetItem(QStringLiteral("A")));
             t->setColumnWidth(0, 70);
             t->setColumnWidth(1, 360);
             t->setGeometry(10, 10, 480, 150);
         },
         "sloupec \"Název\" ořezává hodnoty"},
        // The same name cut while the grid shows blank room after its last column.
        {"grid values before blank room",
         [](QWidget& w) {
             w.resize(500, 200);
             auto* t = new QTableWidget(1, 2, &w);
             t->setHorizontalHeaderLabels({QStringLiteral("Název"), QStringLiteral("Kód")});
             t->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Technické služby města Valašské Meziříčí")));
             t->setItem(0, 1, new QTableWidgetItem(QStringLiteral("A")));
             t->setColumnWidth(0, 70);
             t->setColumnWidth(1, 40);
             t->setGeometry(10, 10, 480, 150);
         },
         "sloupec \"Název\" ořezává hodnoty"},
        // A memo three lines high without the document's margins above and below them.
        {"memo without its margins",
         [](QWidget& w) {
             w.resize(300, 200);
             auto* m = new QPlainTextEdit(&w);
             m->setGeometry(10, 10, 200, 3 * m->fontMetrics().lineSpacing() + 2 * m->frameWidth());
         },
         "tři řádky"},
        // Four lines of a note in a memo of three, in a window 200 px lower than the screen.
        {"memo hiding lines",
         [](QWidget& w) {
             w.resize(400, 540);
             auto* m = new QPlainTextEdit(&w);
             m->setPlainText(QStringLiteral("Přeprava podle ADR\nbez omezení\nv tunelu kód E\nUN 1263, 3, III"));
             const int tri = 3 * m->fontMetrics().lineSpacing() + 2 * int(m->document()->documentMargin());
             m->setGeometry(10, 10, 380, tri + 2 * m->frameWidth());
         },
         "memo skrývá"},
        // Five lines of a note in a memo of three in a window as high as the screen
        // allows, above blank room in its column (the memo could take it).
        {"memo hiding lines above blank room",
         [](QWidget& w) {
             auto* l = new QVBoxLayout(&w);
             auto* m = new QPlainTextEdit(&w);
             m->setPlainText(QStringLiteral("Přeprava podle ADR\nbez omezení\nv tunelu kód E\nUN 1263, 3, III\nobal 1A1"));
             m->setFixedHeight(3 * m->fontMetrics().lineSpacing() + 2 * int(m->document()->documentMargin()) +
                               2 * m->frameWidth());
             l->addWidget(m);
             l->addStretch(1);
             w.resize(400, formfit::kNejvetsiOkno.height());
         },
         "memo skrývá"},
        // Groups in a scroll area of a window 200 px lower than the screen that scroll by
        // 227 px (the screen would show all but 27 of them), and a panel 300 px wider than
        // the area of a window 666 px narrower than the screen.
        {"scroll area hiding its content",
         [](QWidget& w) {
             w.resize(684, 540);
             auto* s = new QScrollArea(&w);
             s->setWidgetResizable(true);
             auto* obsah = new QWidget;
             obsah->setMinimumSize(600, 767);
             s->setWidget(obsah);
             s->setGeometry(0, 0, 684, 540);
         },
         "skrývá 0×"},
        {"scroll area hiding its width",
         [](QWidget& w) {
             w.resize(700, 400);
             auto* s = new QScrollArea(&w);
             auto* obsah = new QWidget;
             obsah->resize(1000, 300);
             s->setWidget(obsah);
             s->setGeometry(0, 0, 700, 400);
         },
         "px svého obsahu"},
        // A memo holding a long note 60 px wide in a window with room to spare.
        {"narrow memo",
         [](QWidget& w) {
             w.resize(600, 200);
             auto* m = new QPlainTextEdit(&w);
             m->setPlainText(QStringLiteral("Odesílatel prohlašuje, že nebezpečné věci jsou úplně a správně popsány."));
             m->setGeometry(10, 10, 60, 120);
         },
         "memo ukáže řádek"},
        // Labels beside fields that are hidden: a buddy, a form row's field, the edit after
        // the label in a horizontal row, the cells after it in a grid row.
        {"hidden buddy",
         [](QWidget& w) {
             w.resize(300, 200);
             auto* l = new QLabel(QStringLiteral("Heslo"), &w);
             l->setGeometry(10, 10, 80, 20);
             auto* e = new QLineEdit(&w);
             e->setGeometry(100, 10, 150, 22);
             l->setBuddy(e);
             e->hide();
         },
         "\"Heslo\": stojí bez svého pole"},
        {"hidden form field",
         [](QWidget& w) {
             auto* f = new QFormLayout(&w);
             auto* e = new QLineEdit(&w);
             f->addRow(QStringLiteral("Kód OVM"), new QLineEdit(&w));
             f->addRow(QStringLiteral("Už. jméno"), e);
             e->hide();
         },
         "\"Už. jméno\": stojí bez svého pole"},
        {"hidden partner in a row",
         [](QWidget& w) {
             auto* r = new QHBoxLayout(&w);
             auto* e = new QLineEdit(&w);
             r->addWidget(new QLabel(QStringLiteral("Už. jméno"), &w));
             r->addWidget(e);
             r->addWidget(new QLabel(QStringLiteral("Heslo"), &w));
             r->addWidget(new QLineEdit(&w));
             e->hide();
         },
         "\"Už. jméno\": stojí bez svého pole"},
        {"hidden cells in a grid row",
         [](QWidget& w) {
             auto* g = new QGridLayout(&w);
             auto* a = new QLineEdit(&w);
             auto* b = new QPushButton(QStringLiteral("..."), &w);
             g->addWidget(new QLabel(QStringLiteral("Důvod zrušení"), &w), 0, 0);
             g->addWidget(a, 0, 1);
             g->addWidget(b, 0, 2);
             g->addWidget(new QLabel(QStringLiteral("Stav"), &w), 1, 0);
             g->addWidget(new QLineEdit(&w), 1, 1, 1, 2);
             a->hide();
             b->hide();
         },
         "\"Důvod zrušení\": stojí bez svého pole"},
        {"read-only end",
         [](QWidget& w) {
             w.resize(300, 200);
             auto* e = new QLineEdit(&w);
             e->setReadOnly(true);
             e->setFocusPolicy(Qt::NoFocus);
             e->setText(QStringLiteral("Technické služby města Valašské Meziříčí, příspěvková organizace"));
             e->setGeometry(10, 10, 120, 22);
         },
         "konec textu"},
        // A name a user may edit, loaded as a record's value (the cursor after its end as
        // setText leaves it) into an edit the user is not in.
        {"writable end",
         [](QWidget& w) {
             w.resize(300, 200);
             (new QLineEdit(QStringLiteral("TS"), &w))->setGeometry(10, 40, 120, 22);  // takes the focus
             auto* e = new QLineEdit(&w);
             e->setText(QStringLiteral("Technické služby města Valašské Meziříčí, příspěvková organizace"));
             e->setGeometry(10, 10, 120, 22);
         },
         "konec načteného textu"},
        // A read-only description of 80 characters in an edit of 120 px showing its start
        // while the window could grow by more than 1000 px.
        {"read-only text cut with room",
         [](QWidget& w) {
             w.resize(300, 200);
             auto* e = new QLineEdit(&w);
             e->setReadOnly(true);
             e->setText(QStringLiteral("Využití odpadu způsobem obdobným jako energie, úprava k dalšímu využití"));
             e->setCursorPosition(0);
             e->setGeometry(10, 10, 120, 22);
         },
         "px svého textu, ten potřebuje"},
        // A description of 60 characters cut at 250 px beside a name of 250 characters
        // cut at 700 px: neither column holds more than its values need, the grid no blank
        // room, yet the name could give the description its 150 px.
        {"grid column cut beside a wider one",
         [](QWidget& w) {
             w.resize(1000, 200);
             auto* t = new QTableWidget(1, 2, &w);
             t->setHorizontalHeaderLabels({QStringLiteral("Popis"), QStringLiteral("Název")});
             t->setItem(0, 0, new QTableWidgetItem(formfit::Nejdelsi(60)));
             t->setItem(0, 1, new QTableWidgetItem(formfit::Nejdelsi(250)));
             t->horizontalHeader()->setStretchLastSection(true);
             t->setColumnWidth(0, 250);
             t->setGeometry(10, 10, 980, 150);
         },
         "sloupec \"Popis\" ořezává hodnoty (\""},
    };
    for (const Pripad& p : pripady) {
        QWidget w;
        p.sestav(w);
        w.show();
        QApplication::processEvents();
        const QString chyby = formfit::Chyby(w).join(QLatin1Char('\n'));
        EXPECT_TRUE(chyby.contains(QString::fromUtf8(p.zlomek))) << p.co << ": " << chyby.toStdString();
    }
    // Whole texts in their sizes pass.
    QWidget dobre;
    auto* l = new QVBoxLayout(&dobre);
    l->addWidget(new QLineEdit(&dobre));
    l->addWidget(new QLineEdit(&dobre));
    l->addWidget(new QLabel(QStringLiteral("Evidenční číslo provozovny"), &dobre));
    l->addWidget(new QCheckBox(QStringLiteral("Tisknout na ADR přepravní doklad"), &dobre));
    l->addWidget(new QPushButton(QStringLiteral("Předfiltrovaný číselník subjektů"), &dobre));
    auto* rok = new QLineEdit(&dobre);
    rok->setMaxLength(4);
    l->addWidget(rok);
    auto* cteni = new QLineEdit(&dobre);
    cteni->setReadOnly(true);
    // A read-only text longer than the screen holds, from its start.
    cteni->setText(formfit::Nejdelsi(255));
    cteni->setCursorPosition(0);
    l->addWidget(cteni);
    // A memo as wide as its short text, and a label whose field is one of two that take
    // turns in a stack.
    auto* memo = new QPlainTextEdit(&dobre);
    memo->setPlainText(QStringLiteral("Bez poznámky"));
    l->addWidget(memo);
    auto* radek = new QHBoxLayout;
    auto* ktg = new QLabel(QStringLiteral("Ktg."), &dobre);
    auto* stoh = new QStackedWidget(&dobre);
    auto* seznamKtg = new QComboBox(stoh);
    stoh->addWidget(seznamKtg);
    stoh->addWidget(new QLineEdit(stoh));
    stoh->setCurrentIndex(1);
    ktg->setBuddy(seznamKtg);
    radek->addWidget(ktg);
    radek->addWidget(stoh);
    l->addLayout(radek);
    // A grid whose values are whole, and one whose cut values have no room elsewhere
    // (a narrow grid: the blank room after its last column is less than they need).
    for (const int sirkaKodu : {100, 40}) {
        auto* t = new QTableWidget(1, 2, &dobre);
        t->setHorizontalHeaderLabels({QStringLiteral("Název"), QStringLiteral("Kód")});
        t->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Technické služby města Valašské Meziříčí")));
        t->setItem(0, 1, new QTableWidgetItem(QStringLiteral("A")));
        t->setColumnWidth(0, sirkaKodu == 40 ? 70 : 330);
        t->setColumnWidth(1, sirkaKodu);
        if (sirkaKodu == 40) t->setFixedSize(160, 80);
        else t->setMinimumSize(460, 80);
        l->addWidget(t);
    }
    // A memo with the room of five lines showing its four whole.
    auto* ctyri = new QPlainTextEdit(&dobre);
    ctyri->setPlainText(QStringLiteral("Přeprava podle ADR\nbez omezení\nv tunelu kód E\nUN 1263, 3, III"));
    ctyri->setMinimumHeight(5 * ctyri->fontMetrics().lineSpacing() + 2 * int(ctyri->document()->documentMargin()) +
                            2 * ctyri->frameWidth());
    l->addWidget(ctyri);
    dobre.show();
    QApplication::processEvents();
    EXPECT_EQ(formfit::Chyby(dobre), QStringList());

    // Content a scroll area hides where the screen cannot hold it: the window is as
    // high as the screen allows; and an area showing its content whole.
    for (const int vyska : {2000, 300}) {
        QWidget w;
        w.resize(684, formfit::kNejvetsiOkno.height());
        auto* s = new QScrollArea(&w);
        s->setWidgetResizable(true);
        auto* obsah = new QWidget;
        obsah->setMinimumSize(600, vyska);
        s->setWidget(obsah);
        s->setGeometry(0, 0, 684, formfit::kNejvetsiOkno.height());
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(formfit::Chyby(w), QStringList()) << vyska;
    }
}

// The check of the stored lengths: an edit or a memo that takes more than its column or
// any length, a column the databases do not hold, a memo a user writes in without a
// limit or a column are told; the column's limit, a form's shorter one, a text blob and a
// read-only memo are not.
TEST(FormFitCheck, TellsEachEditWhoseLimitIsNotItsColumns) {
    struct Pripad {
        const char* co;
        std::function<void(QWidget&)> sestav;
        const char* zlomek;  // nullptr: no fault
    };
    const Pripad pripady[] = {
        {"edit longer than its column",
         [](QWidget& w) { uAKomponenty::SetMaxLength(new QLineEdit(&w), 150, QStringLiteral("SUBJEKT.OBEC")); },
         "bere 150 znaků, sloupec SUBJEKT.OBEC jich má 60"},
        {"edit without a limit",
         [](QWidget& w) { uAKomponenty::SetMaxLength(new QLineEdit(&w), 0, QStringLiteral("SUBJEKT.NAZEV1")); },
         "bere text libovolné délky, sloupec SUBJEKT.NAZEV1 jich má 100"},
        {"memo of a note",
         [](QWidget& w) {
             uAKomponenty::SetMaxLength(new QPlainTextEdit(&w), 250, QStringLiteral("ELP_PREPRAVA.ELP_ADR_POZNAMKA"));
         },
         "bere 250 znaků, sloupec ELP_PREPRAVA.ELP_ADR_POZNAMKA jich má 200"},
        {"no such column",
         [](QWidget& w) { uAKomponenty::SetMaxLength(new QLineEdit(&w), 60, QStringLiteral("SUBJEKT.OBEC_X")); },
         "sloupec SUBJEKT.OBEC_X v databázi není"},
        {"memo without a limit", [](QWidget& w) { new QPlainTextEdit(&w); }, "memo bere text libovolné délky"},
        {"right limit",
         [](QWidget& w) { uAKomponenty::SetMaxLength(new QLineEdit(&w), 60, QStringLiteral("SUBJEKT.OBEC")); }, nullptr},
        {"a form's shorter limit",
         [](QWidget& w) { uAKomponenty::SetMaxLength(new QLineEdit(&w), 14, QStringLiteral("SUBJEKT.TEL")); }, nullptr},
        {"text blob",
         [](QWidget& w) { uAKomponenty::SetMaxLength(new QPlainTextEdit(&w), 0, QStringLiteral("IDLIST.TEXT1")); },
         nullptr},
        {"read-only memo", [](QWidget& w) { (new QPlainTextEdit(&w))->setReadOnly(true); }, nullptr},
    };
    for (const Pripad& p : pripady) {
        QWidget w;
        p.sestav(w);
        const QStringList chyby = formfit::ChybyDelek(w, delkaSloupce);
        if (p.zlomek)
            EXPECT_TRUE(chyby.size() == 1 && chyby[0].contains(QString::fromUtf8(p.zlomek)))
                << p.co << ": " << chyby.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(chyby, QStringList()) << p.co;
    }
}

// A modal window shown while a window opens is told and closed, so that the run goes on;
// the window under check stays open, modal or not, and so does a window that its routine
// opens modally and hands to the check from a zero timer of its showing.
class PredavaneOkno : public QDialog {
  public:
    std::function<void(QDialog&)> Predej;

  protected:
    void showEvent(QShowEvent* pEvent) override {
        QDialog::showEvent(pEvent);
        QTimer::singleShot(0, this, [this] { Predej(*this); });
    }
};

TEST(FormFitCheck, ClosesAndTellsAModalWindowWaitingForAUser) {
    CizaModalniOkna modalni;
    QDialog nastaveni;
    nastaveni.setWindowTitle(QStringLiteral("Firebird Server nastavení"));
    EXPECT_EQ(nastaveni.exec(), int(QDialog::Rejected));
    EXPECT_EQ(modalni.Ukazana, QStringList{QStringLiteral("QDialog \"Firebird Server nastavení\"")});

    QDialog kontrolovane;
    kontrolovane.setModal(true);
    modalni.Kontroluje(&kontrolovane);
    kontrolovane.show();
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    EXPECT_TRUE(kontrolovane.isVisible());
    kontrolovane.hide();
    modalni.Kontroluje(nullptr);

    PredavaneOkno predavane;
    bool videno = false;
    predavane.Predej = [&](QDialog& pOkno) {
        modalni.Kontroluje(&pOkno);
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
        videno = pOkno.isVisible();
        modalni.Kontroluje(nullptr);
        pOkno.accept();
    };
    EXPECT_EQ(predavane.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(videno);
    EXPECT_EQ(modalni.Ukazana.size(), 1) << modalni.Ukazana.join(QLatin1Char('|')).toStdString();
}

// Every page is seen: a label cut on the second tab of a page of an outer tab widget is
// told with its pages' names, the page shown before is shown after, and a hidden tab is
// not visited.
TEST(FormFitCheck, SeesEveryPageOfEveryTabWidget) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* vnejsi = new QTabWidget(&w);
    l->addWidget(vnejsi);
    vnejsi->addTab(new QLabel(QStringLiteral("Základní údaje")), QStringLiteral("Základní"));
    auto* vnitrni = new QTabWidget;
    vnejsi->addTab(vnitrni, QStringLiteral("Původce"));
    vnitrni->addTab(new QLabel(QStringLiteral("Provozovna")), QStringLiteral("Adresa"));
    auto* stranka = new QWidget;
    (new QLabel(QStringLiteral("Osoba odpovědná za odpadové hospodářství"), stranka))->setGeometry(4, 4, 40, 20);
    vnitrni->addTab(stranka, QStringLiteral("Osoby"));
    auto* skryta = new QWidget;
    (new QLabel(QStringLiteral("Evidenční číslo provozovny"), skryta))->setGeometry(4, 4, 30, 20);
    vnejsi->addTab(skryta, QStringLiteral("Skrytá"));
    vnejsi->setTabVisible(2, false);
    w.resize(500, 300);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(formfit::Chyby(w), QStringList()) << "the first page as it stands has no fault";
    QStringList strany;
    const QStringList chyby = formfit::ChybyVsechStran(w, [&](const QString& s) { strany << s; });
    ASSERT_EQ(chyby.size(), 1) << chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(chyby.first().startsWith(QStringLiteral("strana \"Původce / Osoby\": QLabel \"Osoba odpovědná")))
        << chyby.first().toStdString();
    EXPECT_EQ(strany, QStringList({QString(), QStringLiteral("Původce"), QStringLiteral("Původce / Osoby")}));
    EXPECT_EQ(vnejsi->currentIndex(), 0);
    EXPECT_EQ(vnitrni->currentIndex(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    nerta::testing::TestRoot root(argc > 0 ? argv[0] : nullptr);
    int result = 2;
    {
        QTemporaryDir slozka;
        if (!slozka.isValid() || !formfit::nastavObrazovku(slozka.path())) return 2;
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        // Tests outside the window table reach the fixture databases too: they are let go
        // while the engine and the application still stand, never at the process's exit.
        formfit::UvolniDatabaze();
    }
    root.finish(result);
    return result;
}
