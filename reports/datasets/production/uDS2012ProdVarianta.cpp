// uDS2012ProdVarianta: the import frame, reporter and parameters shared by the
// vehicle-wreck and electrical-equipment data sets.
#include "uDS2012ProdVarianta.h"

#include <QRegularExpression>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <cstdlib>

#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "RUdurov.h"
#include "uDS2012ProdXml.h"
#include "uDSKontrolaCisel.h"

double DS_MnozstviZTextu(QString pText) {
    pText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = pText.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

double DS_XmlTextNaCislo(const QString& pText, int pDesetin) {
    // The first "." is the decimal comma; a report number takes "." or "," in every
    // locale, so the one comma left is read as the separator.
    QString t = pText.trimmed();
    const int tecka = t.indexOf(QLatin1Char('.'));
    if (tecka >= 0) t[tecka] = QLatin1Char(',');
    if (t.count(QLatin1Char(',')) > 1 || t.contains(QLatin1Char('.'))) return 0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression cislo(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!cislo.match(t).hasMatch()) return 0;
    // Read and rounded in extended precision: halves away from zero.
    const QByteArray a = t.toLatin1();
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const long double v = strtold_l(a.constData(), nullptr, c);
    long double f = 1;
    for (int i = 0; i < pDesetin; ++i) f /= 10;
    long double x = v / f;
    x += v >= 0 ? 0.5L : -0.5L;
    return static_cast<double>(std::trunc(x) * f);
}

TDS2012ProdVarianta::TDS2012ProdVarianta(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                                         TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDS2012ProdVarianta::~TDS2012ProdVarianta() = default;

TDSSeznamySouboru TDS2012ProdVarianta::p_Seznamy() const {
    TDSSeznamySouboru s;
    s.Koren = Formular();
    s.ChybaKorene = QStringLiteral("Soubor '%1' není hlášení o ") + GetHlaseniDesc(TypHlaseni()) + QLatin1Char('!');
    for (const TSeznamOdpadu& o : p_SeznamyOdpadu()) s.Odpady.push_back({o.Cesta, o.Cisla});
    s.Partneri = prodxml::kPartner;
    return s;
}

bool TDS2012ProdVarianta::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    FJedenPruchod = false;
    if (FSeznamyZeSouboru) {
        // The file just recognised is read once more, its document built while its lists
        // are walked (p_NaplnPracovniTabulky); else the document of all but the lists is
        // loaded.
        FSeznamy = p_Seznamy();
        FJedenPruchod = DS_PripravSeznamySouboru(FXmlFile, FSeznamy, FDokument);
        if (!FJedenPruchod) p_PoNacteni();
        return true;
    }
    // For what section 1 tells (the header dialog) the lists are left out.
    QDomDocument doc;
    if (FJenSekce1) {
        DAXmlSoubor::TVolby volby;
        volby.Win1250 = true;
        volby.Vynechat = p_Seznamy().Cesty();
        doc = DAXmlSoubor::Nacti(FXmlFile, volby);
    } else {
        doc = DS_NactiXmlDokument(FXmlFile);
    }
    if (doc.documentElement().tagName() != Formular())
        throw DAerror::Exception(p_Seznamy().ChybaKorene.arg(FXmlFile));
    FDokument = doc;
    p_PoNacteni();
    return true;
}

void TDS2012ProdVarianta::p_PoNacteni() {
    const TDSXml root = Koren();
    // No mark (or an empty one) reads as a regular report.
    if (p_ObsahujeElement(root.Najdi(prodxml::kDoplnene).dom(), QStringLiteral("Doplnene")))
        DoplneneHlaseniCislo = root.Text(prodxml::kEvidencniCislo);
}

int TDS2012ProdVarianta::GetRokHlaseni() { return Koren().Int(prodxml::kRok); }

TfrmXmlHlavicka2012* TDS2012ProdVarianta::NaplnXmlHlavicku() {
    return DS_NaplnHlavickuProdukce(*this, Koren(), Formular(), TypHlaseni());
}

void TDS2012ProdVarianta::p_Adresa(const TDSXml& a, TDS2012XsdAdresaCr& pZaznam) {
    const QString zujKod = p_ZujBezOchrany() ? QString::number(a.Int(QStringLiteral("zujKod")))
                                             : a.CeleCislo(QStringLiteral("zujKod"));
    DS_CtiAdresuProdukce(*this, a, zujKod, pZaznam);
}

TSubjekt TDS2012ProdVarianta::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    TDSCteniOhlasovatele cteni;
    cteni.Adresa = [this](const TDSXml& a, TDS2012XsdAdresaCr& z) { p_Adresa(a, z); };
    cteni.DruhDleVetve = true;
    cteni.Identifikatory = [this](const TDSXml& p, const TDSXml& root, TDS2012XsdSubjekt& h) {
        p_IdentifikatoryProvozovny(p, root.Int(prodxml::kRok), h.provoz_Icz, h.provoz_Icp);
    };
    return DS_OhlasovatelProdukce(*this, Koren(), SidloProvoz, cteni);
}

TDS2012SubParams TDS2012ProdVarianta::GetSubParamsFromOhlasovatel() {
    const TDSXml root = Koren();
    TDS2012SubParams r;
    SubParams_Init(r);
    r.supZarizeni313 = false;
    DS_CtiVyplnilProdukce(root, r);
    r.supTypHlaseni = p_TypHlaseniParametru();
    r.supPID = root.Text(prodxml::kPid);
    r.supPoznamka = root.Text(prodxml::kPoznamka);
    if (HromadnyImport) DS_CtiMetaInfoProdukce(root, r);
    return r;
}

bool TDS2012ProdVarianta::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) {
    // The lists of section 2 are read from the file as the import goes.
    return p_ImportSeznamuZeSouboru(ImportDatabase, [&](TDS2012Subjekt& ohlasovatel) {
        return Import2Db(ImportDatabase, ohlasovatel, pJePovolenyOdpad);
    });
}

bool TDS2012ProdVarianta::p_NaplnPracovniTabulky(TDS2012Subjekt& Ohlasovatel, const QStringList& k) {
    Ohlasovatel.Clear();
    if (!TDS2012::Import2MemTable(Ohlasovatel)) return false;
    const auto odmitnuto = [] { throw DAerror::Exception(QString()); };
    // The reporter before the wastes; in the one pass of the file it is read once the
    // document holds what precedes the lists, its report parameters once it is whole.
    const auto ohlasovatel = [&] {
        DS_ImportOhlasovateleProdukce(*this, Koren(), Ohlasovatel, [&] {
            if (!FJedenPruchod) return GetSubParamsFromOhlasovatel();
            TDS2012SubParams r;
            SubParams_Init(r);
            return r;
        });
    };
    const auto partner = [&](const TDSXml& pPartner) {
        TDS2012Subjekt s;
        s.Clear();
        s = GetSubjektFromPartner(pPartner.Najdi(QStringLiteral("partner")), DS_IndexZeSeznamuPartneru(pPartner.dom()));
        if (!p_ImportSubjektu(s)) odmitnuto();
    };
    const std::vector<TSeznamOdpadu> seznamy = p_SeznamyOdpadu();
    const auto partneriOd = [this](int pPocet) { p_Log(QStringLiteral("Import Partnerů (%1)").arg(pPocet)); };

    if (!FSeznamyZeSouboru) {
        const TDSXml root = Koren();
        ohlasovatel();
        // Every partner, also one no line names, before the wastes.
        partneriOd(root.Pocet(prodxml::kPartner));
        for (TDSXml p = root.Prvni(prodxml::kPartner); !p.isNull(); p = p.Dalsi()) partner(p);
        for (int i = 0; i < int(seznamy.size()); ++i) {
            p_Log(seznamy[size_t(i)].Popis);
            for (TDSXml o = root.Prvni(seznamy[size_t(i)].Cesta); !o.isNull(); o = o.Dalsi())
                p_BilanceOdpadu(i, o, Ohlasovatel.subjekt.uIdSub,
                                [&](const TDS2012Odpad& r) { p_ImportOdpadu(memOdp, r, Ohlasovatel); });
        }
    } else {
        // One walk of the file: the lines kept apart, every partner (also one no line
        // names) among the subjects as it comes, after the wastes.
        if (!FJedenPruchod) ohlasovatel();
        p_ZacniOdkladatBilance(int(seznamy.size()));
        int seznam = -1;
        DS_ProjdiSeznamySouboru(
            FXmlFile, FSeznamy, FJedenPruchod,
            [this](const QDomDocument& pDokument) {
                FDokument = pDokument;
                p_PoNacteni();
            },
            [&](bool pCely) {
                // What precedes the lists (section 1: the year the reporter is read by)
                // checked before the reporter is read, the rest once it is there.
                KontrolujCislaImportu();
                if (!pCely) {
                    ohlasovatel();
                    return;
                }
                DS_ParametryOhlasovateleProdukce(Koren(), Ohlasovatel, GetSubParamsFromOhlasovatel());
            },
            [&](int pSeznam, const TDSXml& o, const QString&) {
                if (pSeznam != seznam) p_Log(seznamy[size_t(seznam = pSeznam)].Popis);
                p_BilanceOdpadu(pSeznam, o, Ohlasovatel.subjekt.uIdSub,
                                [&](const TDS2012Odpad& r) { p_OdlozBilanci(pSeznam, r); });
            },
            [&] { partneriOd(FSeznamy.Pocty.value(int(seznamy.size()))); }, partner);
    }

    p_Log(QStringLiteral("Kontrola podle DUNSEL"));
    if (FDunselAvailable && !p_KontrolaSubjektuDleDunsel())
        throw DAerror::Exception(QStringLiteral("Chyba při opravě subjektů!"));
    p_Log(k.value(0));
    if (!p_KontrolaSidelSubjektu()) return false;
    p_Log(k.value(1));
    if (!p_KontrolaVyplneniZuj()) return false;
    p_Log(QStringLiteral("Kontrola odpadů"));
    if (!FSeznamyZeSouboru) return p_KontrolaPartneruOdpadu(memSub, memOdp, memPartIdxImp);
    p_KontrolaOdkazuPartneru(FSeznamy);
    return true;
}

bool TDS2012ProdVarianta::Import2Db(db::Database* ImportDatabase, TDS2012Subjekt& Ohlasovatel,
                                    TJePovolenyOdpad pJePovolenyOdpad) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    const auto bilance = [&] { return p_UlozOdlozeneBilance(ImportDatabase, Ohlasovatel, pJePovolenyOdpad); };
    return DS_UlozPracovniTabulky(*this, ImportDatabase, Ohlasovatel, pJePovolenyOdpad,
                                  FSeznamyZeSouboru ? std::function<bool()>(bilance) : std::function<bool()>());
}

TDS2012Odpad DS_OdpadZBilance(qint64 pIdSub, const QString& pKodOdpadu, const QString& pNazevOdpadu,
                              const QString& pKategorieOdpadu, const TDSXml& b, const QString& pPlus,
                              const QString& pMinus) {
    TDS2012Odpad r;
    r.Init();
    r.idSub = pIdSub;
    // An index that does not read names no partner here; the import refuses it before
    // (DS_KontrolujCisla).
    DS_CtiIndexPartnera(b.Text(QStringLiteral("partnerIndex")), r.partnerIndex);
    r.kodOdp = pKodOdpadu;
    r.ktg = TDS2012::p_KategorieZXml(pKategorieOdpadu);
    r.kodNakl = b.Text(QStringLiteral("kodZpusobuNakladani/kod"));
    const TDSXml mnozstvi = b.Najdi(QStringLiteral("mnozstviOdpadu"));
    r.mnPlus = DS_MnozstviZTextu(mnozstvi.Text(pPlus));
    r.mnMinus = DS_MnozstviZTextu(mnozstvi.Text(pMinus));
    r.upres = TDS2012::p_UpresneniZXml(pNazevOdpadu);
    QString osv = b.Text(QStringLiteral("osvedceniPred01012016/cisloOsvedceni"));
    if (osv.isEmpty()) osv = b.Text(QStringLiteral("osvedceniPo01012016/cisloOsvedceni"));
    r.osvedceni = osv.left(20);
    return r;
}
