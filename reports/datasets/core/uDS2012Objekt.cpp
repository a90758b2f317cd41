// uDS2012Objekt: the data-standard object - construction, properties, the frames of
// import and export, the choice of the class, progress, log and session.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDomNode>
#include <QFileInfo>
#include <map>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TransactionGuard.h"
#include "uDIDediCache.h"
#include "uDS2012.h"
#include "uDS2012_av.h"
#include "uDS2012_el.h"
#include "uDS2012_prod.h"
#include "uDS2012_skl.h"
#include "uDS2012_zar.h"
#include "uDSOdlozeneBilance.h"
#include "uDS2012_do.h"
#include "uDS2015_do.h"
#include "uDS2015_zar.h"
#include "uDs2021_kompostarna.h"
#include "uDs2022_kompostarna.h"
#include "uDs2023_kompostarna.h"
#include "uGlobalEventHandler.h"

using namespace DAdbtlm;

namespace {

int toIntOrZero(const QString& s) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The classes built so far, by the names GetStandardTrida gives.
using TVytvor = std::function<std::unique_ptr<TDS2012>(const QString& pXmlFile)>;
const std::map<QString, TVytvor>& tridy() {
    static const std::map<QString, TVytvor> t{
        {QStringLiteral("TDS2012_prod"),
         [](const QString& f) { return std::make_unique<TDS2012_prod>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2012_av"),
         [](const QString& f) {
             return std::make_unique<TDS2012_av>(f, nullptr, QString(), TVrakyList4Udaje(), TVrakyList5Udaje(), nullptr);
         }},
        {QStringLiteral("TDS2012_el"),
         [](const QString& f) { return std::make_unique<TDS2012_el>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2012_skl"),
         [](const QString& f) { return std::make_unique<TDS2012_skl>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2012_zar"),
         [](const QString& f) { return std::make_unique<TDS2012_zar>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2012_do"),
         [](const QString& f) { return std::make_unique<TDS2012_do>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2015_do"),
         [](const QString& f) { return std::make_unique<TDS2015_do>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2015_zar"),
         [](const QString& f) { return std::make_unique<TDS2015_zar>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2021_kompostarna"),
         [](const QString& f) { return std::make_unique<TDS2021_kompostarna>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2022_kompostarna"),
         [](const QString& f) { return std::make_unique<TDS2022_kompostarna>(f, nullptr, QString(), nullptr); }},
        {QStringLiteral("TDS2023_kompostarna"),
         [](const QString& f) { return std::make_unique<TDS2023_kompostarna>(f, nullptr, QString(), nullptr); }},
    };
    return t;
}

QString slozkaProgramu() {
    QString d = QCoreApplication::applicationDirPath();
    if (d.isEmpty()) d = QDir::currentPath();
    return QDir(d).absolutePath() + QLatin1Char('/');
}

}  // namespace

TDS2012::TDS2012(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                 TLogProcedure pLogProcedure)
    : FXmlFile(pXmlFile), FLogProcedure(std::move(pLogProcedure)) {
    FdbSession.userLogin = pUserLogin;
    FdbSession.kodProg = QStringLiteral("TLM");
    FdbSession.pcNazev = RUdurov::DA_GetComputerName();
    FdbSession.winUziv = RUdurov::DA_GetUserName();
    SetDb(pDb);
    DS2012_VytvorPracovniTabulky();
    FKodyNakl = std::make_unique<TDAKodyNakl>(pDb);
    FZujCache = std::make_unique<TDbTlmZujCache>(pDb);
}

TDS2012::~TDS2012() {
    FKodyNakl.reset();
    FZujCache.reset();
    FPartnerIndexList.reset();
    DS2012_UvolniPracovniTabulky();
}

void TDS2012::SetDb(db::Database* pDb) {
    FDbType = RUdurov::dbtNeznamy;
    if (pDb) {
        FDb = pDb;
        FDbType = RUdurov::DA_GetDbTyp(pDb, false);
        // The caches read the database they were made for.
        FKodyNakl = std::make_unique<TDAKodyNakl>(pDb);
        FZujCache = std::make_unique<TDbTlmZujCache>(pDb);
    }
}

void TDS2012::DbDunselSet(db::Database* pDb) {
    if (!pDb) return;
    FDbDunsel = pDb;
    FDunselAvailable = true;
}

void TDS2012::p_ExportujPartnera(const TDS2012XsdPartner&) {}

bool TDS2012::ImportData(db::Database*, TJePovolenyOdpad) {
    if (FXmlFile.isEmpty()) throw DAerror::Exception(QStringLiteral("Není nastaven importní soubor!"));
    if (!QFileInfo(FXmlFile).isFile())
        throw DAerror::Exception(QStringLiteral("Soubor '%1' nenalezen!").arg(FXmlFile));
    return true;
}

bool TDS2012::ExportData(qint64, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                         TPripravaOdpaduProExport pOnPripravOdpady) {
    FRozsahSubjektu = pRozsahSubjektu;
    gRokDS = pRok;
    FOnPripravOdpady = std::move(pOnPripravOdpady);
    return false;
}

void TDS2012::p_ZpracujUdalostiPoRadku(int pHotovo) {
    if (pHotovo > 0 && pHotovo % 1000 == 0) QCoreApplication::processEvents();
}

void TDS2012::GetVersionRevision(QString& pVersion, QString& pRevision) {
    const int rok = gRokDS;
    pRevision = QStringLiteral("1");
    if (rok >= 2022) {
        pVersion = QStringLiteral("2022");
        return;
    }
    pVersion = QString::number(rok);
    if (rok == 2012) pRevision = QStringLiteral("2");
}

bool TDS2012::Import2MemTable(TDS2012Subjekt&) {
    if (FDbType == RUdurov::dbtTlm)
        FSidloDoProvozu = DA_ReadDbParamBool(FDb, TGeh::UserLogin(true), TGeh::KodProg(true),
                                             QStringLiteral("IMPORT"), QStringLiteral("SidloDoProvozu"), false);
    return true;
}

QString TDS2012::GetStandardTrida(TDS2012HlaseniType pTyp, int pRok) {
    switch (pTyp) {
        case hlasProd: return QStringLiteral("TDS2012_prod");
        case hlasProdAv: return QStringLiteral("TDS2012_av");
        case hlasProdEl: return QStringLiteral("TDS2012_el");
        case hlasSkl: return QStringLiteral("TDS2012_skl");
        case hlasZar: return pRok >= 2015 ? QStringLiteral("TDS2015_zar") : QStringLiteral("TDS2012_zar");
        case hlasDo: return pRok >= 2015 ? QStringLiteral("TDS2015_do") : QStringLiteral("TDS2012_do");
        case hlasOzd:
        case hlas541: return QStringLiteral("TDS2015_do");
        case hlasKom:
            if (pRok >= 2023) return QStringLiteral("TDS2023_kompostarna");
            if (pRok == 2022) return QStringLiteral("TDS2022_kompostarna");
            return QStringLiteral("TDS2021_kompostarna");
        default: return {};
    }
}

std::unique_ptr<TDS2012> TDS2012::GetStandard(const QString& pXmlFile, bool pProImport) {
    const TDS2012HlaseniType typ = GetHlaseniType(pXmlFile, pProImport);
    const QString trida = GetStandardTrida(typ, toIntOrZero(gVerzeDS));
    const auto it = tridy().find(trida);
    if (trida.isEmpty() || it == tridy().end()) return nullptr;
    return it->second(pXmlFile);
}

void TDS2012::GetKodZujProvozRok(const QString& pXmlFile, QString& pKod, QString& pZuj, QString& pProvoz,
                                 int& pRok) {
    pKod.clear();
    pZuj.clear();
    pProvoz.clear();
    pRok = 0;
    std::unique_ptr<TDS2012> ds = GetStandard(pXmlFile, false);
    if (ds) ds->FJenSekce1 = true;
    if (!ds || !ds->Import2Object()) return;
    pRok = ds->GetRokHlaseni();
    const TSubjekt s = ds->GetSubjektFromOhlasovatel(subProvoz);
    pZuj = s.uNUTS5;
    pProvoz = s.uKodPro;
    if (s.uTypSub == QLatin1String("F") || s.uTypSub == QLatin1String("M"))
        pKod = s.IcoAsString();
    else
        pKod = s.uIdentifikator;
}

void TDS2012::GetKodZujProvoz(const QString& pXmlFile, QString& pKod, QString& pZuj, QString& pProvoz) {
    int rok = 0;
    GetKodZujProvozRok(pXmlFile, pKod, pZuj, pProvoz, rok);
}

bool TDS2012::ImportPovolen(quint16 pRokDS, quint16 pObdobiRok, TDS2012HlaseniType pTypHlaseni) {
    if (pObdobiRok == 65535) return true;
    int rok = pObdobiRok > 1990 ? int(pObdobiRok) : QDate::currentDate().year();
    if (pTypHlaseni == hlasZar) --rok;
    return int(pRokDS) == rok;
}

void TDS2012::p_NastavProgress(const QString& pText, int pPozice) {
    if (OnNastavPopisProgressBaru) OnNastavPopisProgressBaru(pText);
    if (OnNastavPoziciProgressBaru) OnNastavPoziciProgressBaru(pPozice);
}

void TDS2012::p_NastavProgressMaximum(int pMax) {
    if (OnNastavMaximumProgressBaru) OnNastavMaximumProgressBaru(pMax);
}

void TDS2012::p_NastavProgressPozici(int pPozice) {
    if (OnNastavPoziciProgressBaru) OnNastavPoziciProgressBaru(pPozice);
}

void TDS2012::p_Log(const QString& pUdalost) {
    if (FLogProcedure) FLogProcedure(pUdalost);
}

void TDS2012::p_ZapisDbSession(db::Database* pDb) {
    if (FDbType != RUdurov::dbtTlm) return;
    if (FVImportu && FRelaceVImportu) return;
    if (FVImportu) FRelaceVImportu = true;
    DA_SetSession(pDb, FdbSession.userLogin, FdbSession.kodProg, FdbSession.pcNazev, FdbSession.winUziv);
}

void TDS2012::p_GetExportniSoubor(TDS2012HlaseniType pTyp) {
    if (!FXmlFile.isEmpty()) return;
    QString forma;
    switch (pTyp) {
        case hlasProd: forma = QStringLiteral("prod"); break;
        case hlasProdAv: forma = QStringLiteral("prod_av"); break;
        case hlasProdEl: forma = QStringLiteral("prod_el"); break;
        case hlasSkl: forma = QStringLiteral("skl"); break;
        case hlasZar: forma = QStringLiteral("zar"); break;
        case hlasDo: forma = QStringLiteral("do"); break;
        default:
            throw DAerror::Exception(QStringLiteral("Není nastaven typ exportu! Nelze nastavit exportní soubor."));
    }
    FXmlFile = QStringLiteral("%1f_odp_%2_%3.xml")
                   .arg(slozkaProgramu(), forma,
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString TDS2012::p_GetUserAgent() const {
    return QStringLiteral("Tolmark");
}

QString TDS2012::p_GetAgentVersion() const {
    QString verze = QStringLiteral("8.x");
    try {
        const QString exe = slozkaProgramu() + QStringLiteral("olm8.exe");
        if (QFileInfo(exe).isFile()) {
            RIdiro::TEXEVersionData data;
            RIdiro::DA_GetEXEVersionData(exe, data);
            if (!data.ProductVersion.isEmpty()) verze = data.ProductVersion;
        }
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Verzi programu olm8.exe nelze zjistit"));
    }
    return verze;
}

bool TDS2012::p_ObsahujeElement(const QDomNode& pUzel, const QString& pNazev) {
    if (pUzel.isNull() || !pUzel.hasChildNodes()) return false;
    for (QDomNode n = pUzel.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() && n.nodeName().compare(pNazev, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void TDS2012::commitUvnitrImportu(db::Database* pDb) {
    if (FVImportu || !pDb) return;
    db::Transaction* t = pDb->defaultTransaction();
    if (t && t->active()) t->commitRetaining();
}

void TDS2012::commitUvnitrImportu(db::TransactionGuard& pGuard) {
    if (!FVImportu) pGuard.commitRetaining();
}
