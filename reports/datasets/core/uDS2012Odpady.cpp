// uDS2012Odpady: the prepared waste row, its certificate and the district check.
#include "uDS2012Odpady.h"

#include <QRegularExpression>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "uDS2012.h"
#include "uGlobalEventHandler.h"

namespace {

// The row read: of a data set or of a query.
template <typename Zdroj>
QVariant pole(const Zdroj& ds, const char* nazev) {
    return ds.value(QString::fromLatin1(nazev));
}

template <typename Zdroj>
QString text(const Zdroj& ds, const char* nazev) {
    const QVariant v = pole(ds, nazev);
    return v.isNull() ? QString() : v.toString();
}

// The first character of a column that is not NULL (and not empty); else blank.
template <typename Zdroj>
QChar prvni(const Zdroj& ds, const char* nazev, QChar vychozi) {
    const QString t = text(ds, nazev);
    return t.isEmpty() ? vychozi : t.at(0);
}

bool maPole(const db::DataSet& ds, const QString& pNazev) {
    return ds.findField(pNazev) != nullptr;
}

bool maPole(const db::Query& q, const QString& pNazev) {
    return q.fieldIndex(pNazev) >= 0;
}

// Four characters that read as a number other than zero.
bool ctyriCislice(const QString& s) {
    if (s.size() != 4) return false;
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok && v != 0;
}

}  // namespace

TOdpadyPracovni::TOdpadyPracovni(quint16 pRokHlaseni) : FRokHlaseni(pRokHlaseni) {
    p_Vymaz();
}

void TOdpadyPracovni::p_Vymaz() {
    const qint64 polozka = Polozka;
    Evident = TOdpadyPracovniSubjekt();
    Partner = TOdpadyPracovniSubjekt();
    Datum = QDate();
    KodOdpadu.clear();
    Kategorie = QLatin1Char(' ');
    Nazev.clear();
    Upresneni.clear();
    KodNakladani.clear();
    MnozstviPlus = 0;
    MnozstviMinus = 0;
    Osvedceni.clear();
    vrakDruh = QLatin1Char(' ');
    vrakPocet = 0;
    Elektroskupina.clear();
    ZVraku = false;
    Polozka = polozka;
}

void TOdpadyPracovni::InitData(const db::DataSet& ds) {
    nactiRadek(ds);
}

void TOdpadyPracovni::InitData(const db::Query& q) {
    nactiRadek(q);
}

template <typename Zdroj>
void TOdpadyPracovni::nactiRadek(const Zdroj& ds) {
    p_Vymaz();
    Partner.Typ = prvni(ds, "PAR_TYP", QLatin1Char(' '));
    if (Partner.Typ == QLatin1Char('O')) {
        Partner.Ico = text(ds, "PAR_ZUJ");
        Partner.Zuj = Partner.Ico;
        Partner.Provoz = Partner.Ico;
    } else {
        Partner.Ico = text(ds, "PAR_ICO");
        Partner.Zuj = text(ds, "PAR_ZUJ");
        Partner.Provoz = text(ds, "PAR_PROVOZ");
    }
    Partner.Icz = text(ds, "PAR_ICZ");
    Partner.Icp = text(ds, "PAR_ICP");
    Partner.InterniIcp = text(ds, "PAR_INTERNI_ICP");
    Partner.Ics = text(ds, "PAR_ICS");
    Partner.Icob = text(ds, "PAR_ICOB");
    Partner.Stat = text(ds, "PAR_STAT");
    Partner.Ident = text(ds, "PAR_IDENT");

    Datum = TDS2012::NulovyDatum();
    KodOdpadu = text(ds, "KOD_ODP");
    Kategorie = prvni(ds, "O_KTG", QLatin1Char(' '));
    Nazev = text(ds, "NAZEV");
    const bool vrak = RIdiro::DA_OdpadJeVrak(KodOdpadu);
    if (vrak) {
        vrakDruh = prvni(ds, "VRAK_DRUH", QLatin1Char(' '));
        vrakPocet = pole(ds, "VRAK_KUS").toLongLong();
    }
    if (vrak && vrakDruh != QLatin1Char('O') && maPole(ds, QStringLiteral("VRAKZNACKA")))
        Upresneni = text(ds, "VRAKZNACKA");
    else if (RIdiro::DA_IsKodOdpLength(KodOdpadu) && KodOdpadu.mid(4, 2) == QLatin1String("99"))
        Upresneni = text(ds, "UPRES");

    KodNakladani = text(ds, "KOD_NAKL");
    ZVraku = pole(ds, "ZVRAKU").toLongLong() != 0 || pole(ds, "ZVRAKU").toBool();
    MnozstviPlus = pole(ds, "MN_P").toDouble();
    MnozstviMinus = pole(ds, "MN_M").toDouble();
    Osvedceni = text(ds, "OSVED");
    const QVariant el = pole(ds, "ELEKTROSKUP");
    if (!el.isNull()) Elektroskupina = FRokHlaseni > 2018 ? el.toString() : el.toString().left(1);
}

bool TDS2012::p_OsvedceniOdpadu(const TOdpadyPracovni& pOdpad, bool& pNovyFormat) {
    pNovyFormat = false;
    const QString osvedceni = pOdpad.Osvedceni.trimmed();
    if (osvedceni.isEmpty()) return false;
    if (pOdpad.KodNakladani.compare(QLatin1String("A00"), Qt::CaseInsensitive) != 0) return false;
    if (QString(pOdpad.Kategorie).compare(QLatin1String("O"), Qt::CaseInsensitive) != 0) return false;
    QString kod, nazev, ktg;
    p_RadekKatalogu(pOdpad.KodOdpadu, kod, nazev, ktg);
    ktg = ktg.trimmed();
    if (ktg.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0) return false;
    const QStringList casti = osvedceni.split(QLatin1Char('/'));
    pNovyFormat = casti.size() == 3 && ctyriCislice(casti[0]) && ctyriCislice(casti[1]) &&
                  casti[2] == QLatin1String("O");
    return true;
}

bool TDS2012::p_KontrolaOrp(const TDS2012Subjekt& pOhlasovatel) {
    if (FDbType != RUdurov::dbtTlm || !TGeh::ProgIsOlm8Obec()) return true;
    const QString orpUzivatele = DAdbtlm::DA_ReadDbParamString(FDb, TGeh::UserLogin(true), TGeh::KodProg(true),
                                                               QStringLiteral("ORP"), QStringLiteral("KOD"), QString());
    const QString zuj = pOhlasovatel.subjekt.uNUTS5.trimmed();
    const QString orpHlaseni =
        zuj.isEmpty() ? QString()
                      : DIdedi::DA_SqlGetString(QStringLiteral("select KOD_ORP from ZUJ where NUTS5 = :ZUJ"), FDb,
                                                QString(), nullptr, {{QStringLiteral("ZUJ"), zuj}});
    if (orpHlaseni == orpUzivatele) return true;
    return RIdiro::DA_BoxQuestYesNo(
               QStringLiteral("Hlášení, které importujete je určeno pro ORP %1 a nespadá do vašeho správního obvodu - "
                              "%2.\r\nPřejete si pokračovat?")
                   .arg(orpHlaseni, orpUzivatele)) == 6;
}
