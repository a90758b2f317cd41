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

// The columns a prepared row is read from.
enum TSloupec {
    cParTyp,
    cParZuj,
    cParIco,
    cParProvoz,
    cParIcz,
    cParIcp,
    cParInterniIcp,
    cParIcs,
    cParIcob,
    cParStat,
    cParIdent,
    cKodOdp,
    cKtg,
    cNazev,
    cVrakDruh,
    cVrakKus,
    cVrakZnacka,
    cUpres,
    cKodNakl,
    cZVraku,
    cMnP,
    cMnM,
    cOsved,
    cElektroskup,
    kSloupcu
};
const char* const kNazvySloupcu[kSloupcu] = {
    "PAR_TYP",  "PAR_ZUJ",   "PAR_ICO",   "PAR_PROVOZ", "PAR_ICZ",    "PAR_ICP",  "PAR_INTERNI_ICP", "PAR_ICS",
    "PAR_ICOB", "PAR_STAT",  "PAR_IDENT", "KOD_ODP",    "O_KTG",      "NAZEV",    "VRAK_DRUH",       "VRAK_KUS",
    "VRAKZNACKA", "UPRES",   "KOD_NAKL",  "ZVRAKU",     "MN_P",       "MN_M",     "OSVED",           "ELEKTROSKUP"};

QString nazevSloupce(TSloupec c) {
    return QString::fromLatin1(kNazvySloupcu[c]);
}

bool maPole(const db::DataSet& ds, const QString& pNazev) {
    return ds.findField(pNazev) != nullptr;
}

bool maPole(const db::Query& q, const QString& pNazev) {
    return q.fieldIndex(pNazev) >= 0;
}

// A row read by the columns' names: of a data set or of a query.
template <typename Zdroj>
struct TPodleJmen {
    const Zdroj& zdroj;
    QVariant pole(TSloupec c) const { return zdroj.value(nazevSloupce(c)); }
    bool ma(TSloupec c) const { return maPole(zdroj, nazevSloupce(c)); }
};

// A row of a query read by the columns' positions, found once for its rows; a column
// the rows lack is asked by its name (which raises for it).
// The partner's kind by which its stored columns are cleared (TSloupce): none, O or B, Z.
enum class TDruhPartnera { vlastni, ob, z };

// The kind of a stored PAR_TYP as the statement compared it: trailing blanks do not
// count, letter case does; NULL is none of them.
TDruhPartnera druhPartnera(const QVariant& pTyp) {
    if (pTyp.isNull()) return TDruhPartnera::vlastni;
    QString t = pTyp.toString();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    if (t == QLatin1String("O") || t == QLatin1String("B")) return TDruhPartnera::ob;
    if (t == QLatin1String("Z")) return TDruhPartnera::z;
    return TDruhPartnera::vlastni;
}

struct TPodlePozic {
    const db::Query& dotaz;
    const std::vector<int>& pozice;
    TDruhPartnera druh = TDruhPartnera::vlastni;
    QVariant ulozene(TSloupec c) const {
        const int i = pozice[size_t(c)];
        return i >= 0 ? dotaz.value(i) : dotaz.value(nazevSloupce(c));
    }
    QVariant pole(TSloupec c) const {
        if (druh == TDruhPartnera::vlastni) return ulozene(c);
        const bool ob = druh == TDruhPartnera::ob;
        switch (c) {
            case cParTyp:
                return ob ? QVariant(QStringLiteral("B")) : ulozene(c);
            case cParZuj:
                return ob ? ulozene(c) : QVariant(QStringLiteral("000000"));
            case cParProvoz:
                return ob ? QVariant() : QVariant(QStringLiteral("0"));
            case cParStat:
                return ob ? QVariant() : ulozene(c);
            case cParIco:
            case cParIcz:
            case cParIcp:
            case cParInterniIcp:
            case cParIcs:
            case cParIcob:
            case cParIdent:
                return QVariant();
            default:
                return ulozene(c);
        }
    }
    bool ma(TSloupec c) const { return pozice[size_t(c)] >= 0; }
};

template <typename Cteni>
QString text(const Cteni& r, TSloupec c) {
    const QVariant v = r.pole(c);
    return v.isNull() ? QString() : v.toString();
}

// The first character of a column that is not NULL (and not empty); else blank.
template <typename Cteni>
QChar prvni(const Cteni& r, TSloupec c, QChar vychozi) {
    const QString t = text(r, c);
    return t.isEmpty() ? vychozi : t.at(0);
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
    nactiRadek(TPodleJmen<db::DataSet>{ds});
}

void TOdpadyPracovni::InitData(const db::Query& q) {
    nactiRadek(TPodleJmen<db::Query>{q});
}

TOdpadyPracovni::TSloupce::TSloupce(const db::Query& pDotaz, bool pPartnerPodleDruhu)
    : m_pozice(kSloupcu, -1), m_podleDruhu(pPartnerPodleDruhu) {
    for (int c = 0; c < kSloupcu; ++c) m_pozice[size_t(c)] = pDotaz.fieldIndex(nazevSloupce(TSloupec(c)));
}

void TOdpadyPracovni::InitData(const db::Query& q, const TSloupce& pSloupce) {
    TPodlePozic radek{q, pSloupce.m_pozice};
    if (pSloupce.m_podleDruhu) radek.druh = druhPartnera(radek.ulozene(cParTyp));
    nactiRadek(radek);
}

template <typename Cteni>
void TOdpadyPracovni::nactiRadek(const Cteni& ds) {
    p_Vymaz();
    Partner.Typ = prvni(ds, cParTyp, QLatin1Char(' '));
    if (Partner.Typ == QLatin1Char('O')) {
        Partner.Ico = text(ds, cParZuj);
        Partner.Zuj = Partner.Ico;
        Partner.Provoz = Partner.Ico;
    } else {
        Partner.Ico = text(ds, cParIco);
        Partner.Zuj = text(ds, cParZuj);
        Partner.Provoz = text(ds, cParProvoz);
    }
    Partner.Icz = text(ds, cParIcz);
    Partner.Icp = text(ds, cParIcp);
    Partner.InterniIcp = text(ds, cParInterniIcp);
    Partner.Ics = text(ds, cParIcs);
    Partner.Icob = text(ds, cParIcob);
    Partner.Stat = text(ds, cParStat);
    Partner.Ident = text(ds, cParIdent);

    Datum = TDS2012::NulovyDatum();
    KodOdpadu = text(ds, cKodOdp);
    Kategorie = prvni(ds, cKtg, QLatin1Char(' '));
    Nazev = text(ds, cNazev);
    const bool vrak = RIdiro::DA_OdpadJeVrak(KodOdpadu);
    if (vrak) {
        vrakDruh = prvni(ds, cVrakDruh, QLatin1Char(' '));
        vrakPocet = ds.pole(cVrakKus).toLongLong();
    }
    if (vrak && vrakDruh != QLatin1Char('O') && ds.ma(cVrakZnacka))
        Upresneni = text(ds, cVrakZnacka);
    else if (RIdiro::DA_IsKodOdpLength(KodOdpadu) && KodOdpadu.mid(4, 2) == QLatin1String("99"))
        Upresneni = text(ds, cUpres);

    KodNakladani = text(ds, cKodNakl);
    const QVariant zVraku = ds.pole(cZVraku);
    ZVraku = zVraku.toLongLong() != 0 || zVraku.toBool();
    MnozstviPlus = ds.pole(cMnP).toDouble();
    MnozstviMinus = ds.pole(cMnM).toDouble();
    Osvedceni = text(ds, cOsved);
    const QVariant el = ds.pole(cElektroskup);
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
