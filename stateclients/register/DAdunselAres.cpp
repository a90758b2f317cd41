// The ARES client of DAdunsel: data classes, error texts and the two reads.
#include <QHash>

#include "DAdunsel.h"
#include "DAerror.h"
#include "DAwait.h"
#include "HttpClasses.h"
#include "RIdiro.h"

namespace DAdunsel {

using clJsonSerializerBase::TJsonAttr;
using clJsonSerializerBase::TJsonTable;

namespace {

// Keeps the base address in a function-local static, so it is built on first use and does not
// depend on the order in which static objects of different translation units are initialised. The
// returned reference is what lets SetAresBaseUrl replace the value for the whole process.
QString& baseUrl() {
    static QString url = AresDefaultBaseUrl();
    return url;
}

const QString kLineBreak = QStringLiteral("\r\n");
const QString kWaitText = QStringLiteral("Probíhá získávání informací z ARES...");

}  // namespace

QString AresDefaultBaseUrl() { return QStringLiteral("https://ares.gov.cz"); }
QString AresBaseUrl() { return baseUrl(); }
// Normalises the address before storing it: surrounding blanks and every trailing slash go, so
// AresGetSubjektInfo always appends its path constants to a base without a final slash. Input that
// is empty, blank or made of slashes alone ends up empty here and restores the default.
void SetAresBaseUrl(const QString& pUrl) {
    QString u = pUrl.trimmed();
    while (u.endsWith(QLatin1Char('/'))) u.chop(1);
    baseUrl() = u.isEmpty() ? AresDefaultBaseUrl() : u;
}

// --- TAresError ----------------------------------------------------------------------

QString TAresError::KodText(const QString& k) {
    // Built once on the first call and shared afterwards. The look-up is exact and case sensitive.
    static const QHash<QString, QString> t = {
        {"OBECNA_CHYBA", "Obecná chyba."},
        {"CHYBA_VSTUPU", "Chyba vstupu."},
        {"NENALEZENO", "Záznam nenalezen."},
        {"NENI_IMPLEMENTOVANO", "Není implementováno."},
        {"NEPRIHLASENY_UZIVATEL", "Nepřihlášený uživatel."},
        {"NENI_OPRAVNENI", "Chybí oprávnění."},
    };
    // The code serves as its own default, so a code missing from the table is shown raw instead of
    // vanishing.
    return t.value(k, k);
}

QString TAresError::SubKodText(const QString& k) {
    static const QHash<QString, QString> t = {
        {"VSTUP_PRILIS_MNOHO_ICO", "V dotazu byl překročen maximální povolený počet zadaných IČO."},
        {"VSTUP_NEVALIDNI_FORMAT_ICO", "Zadaný format IČO není validní."},
        {"VSTUP_PRAZDNY",
         "Ve filtru volání nebyly uvedeny žádné parametry pro vyhledání ekonomického subjektu."},
        {"VYSTUP_SUBJEKT_NENALEZEN", "Subjekt odpovídající zadaným parametrům nebyl nalezen."},
        {"VYSTUP_PRILIS_MNOHO_VYSLEDKU", "Počet nalezených subjektů je vyšší, než povolený limit."},
        {"VSTUP_NEVALIDNI_FORMAT_ATRIBUTU", "Zadaný formát atributu není validní."},
        {"VSTUP_PRILIS_MNOHO_HODNOT", "V dotazu byl překročen maximální povolený počet variant parametru."},
        {"VSTUP_NEVALIDNI_FORMAT_ICOID", "Zadaný format IČOID není validní."},
    };
    // Text that is no key passes through unchanged. AresGetSubjektInfo depends on this when it
    // stores whole sentences and exception texts as the sub-code.
    return t.value(k, k);
}

// Stores the translated text, not the code: after NENALEZENO the member holds "Záznam nenalezen.",
// so a later comparison with the raw code would fail. The JSON field table uses the same setter,
// which means codes in an ARES answer are translated while they are being parsed.
void TAresError::SetKod(const QString& v) { m_kod = v.isEmpty() ? QString() : KodText(v); }
void TAresError::SetSubKod(const QString& v) { m_subKod = v.isEmpty() ? QString() : SubKodText(v); }
void TAresError::SetPopis(const QString& v) {
    if (v.isEmpty()) {
        m_popis.clear();
        return;
    }
    // Pipes stand for line breaks: "A|B" is stored as A, CR LF, B and a closing dot. The dot is
    // added on every call with non-empty text, so an already stored description must not be sent
    // through this setter again.
    QString t = v;
    t.replace(QLatin1Char('|'), kLineBreak);
    m_popis = t + QLatin1Char('.');
}

// Empty strings take the early branches of the setters, so nothing is looked up and no dot is left
// behind.
void TAresError::Clear() {
    SetKod(QString());
    SetPopis(QString());
    SetSubKod(QString());
}

// Copies the stored texts member by member. Going through the setters would look the translated
// texts up again and add a second dot to the description.
void TAresError::Assign(const TAresError& o) {
    m_kod = o.m_kod;
    m_popis = o.m_popis;
    m_subKod = o.m_subKod;
}

// Ties each JSON key to a getter and setter pair. The entries hold member pointers and no object
// address, so one static table can serve all instances.
const TJsonFields& TAresError::JsonFields() const {
    using F = TJsonTable<TAresError>;
    static const TJsonFields f = {F::Text("kod", &TAresError::Kod, &TAresError::SetKod),
                                  F::Text("popis", &TAresError::Popis, &TAresError::SetPopis),
                                  F::Text("subKod", &TAresError::SubKod, &TAresError::SetSubKod)};
    return f;
}

// --- Addresses and register states ---------------------------------------------------

void TAresAdresa::Clear() { *this = TAresAdresa(); }

// These keys are bound straight to data members, without setters, so values arrive as the service
// sent them. Numbers and codes are integers, which is why readers such as p_GetSidloPsc test for a
// value above zero instead of empty text.
const TJsonFields& TAresAdresa::JsonFields() const {
    using F = TJsonTable<TAresAdresa>;
    static const TJsonFields f = {
        F::Integer("cisloDomovni", &TAresAdresa::CisloDomovni),
        F::Integer("cisloOrientacni", &TAresAdresa::CisloOrientacni),
        F::Text("cisloOrientacniPismeno", &TAresAdresa::CisloOrientacniPismeno),
        F::Text("doplnekAdresy", &TAresAdresa::DoplnekAdresy),
        F::Integer("kodAdresnihoMista", &TAresAdresa::KodAdresnihoMista),
        F::Integer("kodCastiObce", &TAresAdresa::KodCastiObce),
        F::Integer("kodKraje", &TAresAdresa::KodKraje),
        F::Integer("kodMestskeCastiObvodu", &TAresAdresa::kodMestskeCastiObvodu),
        F::Integer("kodMestskehoObvodu", &TAresAdresa::KodMestskehoObvodu),
        F::Integer("kodObce", &TAresAdresa::KodObce),
        F::Integer("kodOkresu", &TAresAdresa::KodOkresu),
        F::Integer("kodSpravnihoObvodu", &TAresAdresa::KodSpravnihoObvodu),
        F::Text("kodStatu", &TAresAdresa::KodStatu),
        F::Integer("kodUlice", &TAresAdresa::KodUlice),
        F::Text("nazevCastiObce", &TAresAdresa::NazevCastiObce),
        F::Text("nazevKraje", &TAresAdresa::NazevKraje),
        F::Text("nazevMestskeCastiObvodu", &TAresAdresa::NazevMestskeCastiObvodu),
        F::Text("nazevMestskehoObvodu", &TAresAdresa::NazevMestskehoObvodu),
        F::Text("nazevObce", &TAresAdresa::NazevObce),
        F::Text("nazevOkresu", &TAresAdresa::NazevOkresu),
        F::Text("nazevSpravnihoObvodu", &TAresAdresa::NazevSpravnihoObvodu),
        F::Text("nazevStatu", &TAresAdresa::NazevStatu),
        F::Text("nazevUlice", &TAresAdresa::NazevUlice),
        F::Integer("psc", &TAresAdresa::Psc)};
    return f;
}

void TAresDorucovaciAdresa::Clear() {
    RadekAdresy1.clear();
    RadekAdresy2.clear();
    RadekAdresy3.clear();
}

const TJsonFields& TAresDorucovaciAdresa::JsonFields() const {
    using F = TJsonTable<TAresDorucovaciAdresa>;
    static const TJsonFields f = {F::Text("radekAdresy1", &TAresDorucovaciAdresa::RadekAdresy1),
                                  F::Text("radekAdresy2", &TAresDorucovaciAdresa::RadekAdresy2),
                                  F::Text("radekAdresy3", &TAresDorucovaciAdresa::RadekAdresy3)};
    return f;
}

// Assigning a fresh object returns each member to its default, including members added later,
// without a list to maintain.
void TSeznamRegistraci::Clear() { *this = TSeznamRegistraci(); }

const TJsonFields& TSeznamRegistraci::JsonFields() const {
    using F = TJsonTable<TSeznamRegistraci>;
    using S = TSeznamRegistraci;
    static const TJsonFields f = {
        F::Text("stavZdrojeVr", &S::StavZdrojeVr),       F::Text("stavZdrojeRes", &S::StavZdrojeRes),
        F::Text("stavZdrojeRzp", &S::StavZdrojeRzp),     F::Text("stavZdrojeNrpzs", &S::StavZdrojeNrpzs),
        F::Text("stavZdrojeRpsh", &S::stavZdrojeRpsh),   F::Text("stavZdrojeRcns", &S::StavZdrojeRcns),
        F::Text("stavZdrojeSzr", &S::StavZdrojeSzr),     F::Text("stavZdrojeDph", &S::StavZdrojeDph),
        F::Text("stavZdrojeSd", &S::StavZdrojeSd),       F::Text("stavZdrojeIr", &S::StavZdrojeIr),
        F::Text("stavZdrojeCeu", &S::StavZdrojeCeu),     F::Text("stavZdrojeRs", &S::StavZdrojeRs),
        F::Text("stavZdrojeRed", &S::StavZdrojeRed)};
    return f;
}

// --- TAresSubjektInfo ----------------------------------------------------------------

void TAresSubjektInfo::Clear() {
    for (QString* s : {&Ico, &ObchodniJmeno, &PravniForma, &FinancniUrad, &DatumVzniku, &DatumZaniku,
                       &DatumAktualizace, &Dic, &IcoId, &ZakladniUzemniJednotka})
        s->clear();
    if (Sidlo) Sidlo->Clear();
    if (AdresaDorucovaci) AdresaDorucovaci->Clear();
}

// The existence test has to come first because it guards the dereference of SeznamRegistraci. Only
// the exact text AKTIVNI counts, and the answer decides whether AresGetSubjektInfo sends a second
// request.
bool TAresSubjektInfo::p_ExistResistraceRes() const {
    return p_ExistSeznamRegistraci() && SeznamRegistraci->StavZdrojeRes == QLatin1String("AKTIVNI");
}

QString TAresSubjektInfo::p_GetSidloPsc() const {
    // A missing seat and a code of zero or less both count as no postal code and give empty text,
    // so "0" is never shown.
    if (!Sidlo || Sidlo->Psc <= 0) return QString();
    return QString::number(Sidlo->Psc);
}

QString TAresSubjektInfo::p_GetSidloNazevObce() const { return Sidlo ? Sidlo->NazevObce : QString(); }

QString TAresSubjektInfo::p_GetSidloNazevUlice() const {
    if (!Sidlo) return QString();
    // Where the seat has no street, the name of the municipality part takes its place. If both are
    // empty the result is empty, even when house numbers are present.
    const QString ulice = Sidlo->NazevUlice.isEmpty() ? Sidlo->NazevCastiObce : Sidlo->NazevUlice;
    if (ulice.isEmpty()) return QString();
    QString line = ulice;
    if (Sidlo->CisloDomovni > 0) line = QStringLiteral("%1 %2").arg(ulice).arg(Sidlo->CisloDomovni);
    // The orientation number follows the house number after a slash, with its letter attached:
    // Dlouhá, 12, 5 and "a" give "Dlouhá 12/5a". Numbers of zero or less are treated as not given.
    if (Sidlo->CisloOrientacni > 0) {
        const QString sep = line.trimmed().isEmpty() ? QString() : QStringLiteral("/");
        line += sep + QString::number(Sidlo->CisloOrientacni) + Sidlo->CisloOrientacniPismeno;
    }
    return line;
}

const TJsonFields& TAresSubjektInfo::JsonFields() const {
    using F = TJsonTable<TAresSubjektInfo>;
    using S = TAresSubjektInfo;
    // The three Object entries are nested structures with field tables of their own.
    // ZakladniUzemniJednotka and AresError are left out on purpose of the data flow:
    // AresGetSubjektInfo fills the first from the statistical register and the second from the
    // outcome of the read.
    static const TJsonFields f = {
        F::Text("ico", &S::Ico),
        F::Text("icoId", &S::IcoId),
        F::Text("obchodniJmeno", &S::ObchodniJmeno),
        F::Object("sidlo", &S::Sidlo),
        F::Text("pravniForma", &S::PravniForma),
        F::Text("financniUrad", &S::FinancniUrad),
        F::Text("datumVzniku", &S::DatumVzniku),
        F::Text("datumZaniku", &S::DatumZaniku),
        F::Text("datumAktualizace", &S::DatumAktualizace),
        F::Text("dic", &S::Dic),
        F::Object("adresaDorucovaci", &S::AdresaDorucovaci),
        F::Object("seznamRegistraci", &S::SeznamRegistraci),
        F::Strings("czNace", &S::CzNace)};
    return f;
}

// --- Statistical register --------------------------------------------------------------

const TJsonFields& TSubjektyResZaznamy::JsonFields() const {
    using F = TJsonTable<TSubjektyResZaznamy>;
    using S = TSubjektyResZaznamy;
    static const TJsonFields f = {F::Text("ico", &S::Ico), F::Text("pravniFormaRos", &S::PravniFormaRos),
                                  F::Text("zakladniUzemniJednotka", &S::ZakladniUzemniJednotka),
                                  F::Bool("primarniZaznam", &S::PrimarniZaznam)};
    return f;
}

const TJsonFields& TSubjektyRes::JsonFields() const {
    using F = TJsonTable<TSubjektyRes>;
    static const TJsonFields f = {F::Text("icoId", &TSubjektyRes::IcoId),
                                  F::List("zaznamy", &TSubjektyRes::Zaznamy)};
    return f;
}

// Scans to the end instead of stopping at the first match, so the last non-empty unit wins:
// matching records with units A, empty and B give B. Null entries are skipped, the IČO is compared
// as exact text, and no match gives an empty string.
QString TSubjektyRes::p_GetZujDleIco(const QString& pIco) const {
    QString zuj;
    for (const auto& z : Zaznamy)
        if (z && z->Ico == pIco && !z->ZakladniUzemniJednotka.isEmpty()) zuj = z->ZakladniUzemniJednotka;
    return zuj;
}

void TAresReadJsonVysledek::Clear() {
    Json.clear();
    StatusCode = 0;
    Error = false;
    // AresError is used without a null test, so it has to point to an object for the whole life of
    // the result. AresReadJson relies on the same rule when it writes errors right after
    // construction.
    AresError->Clear();
}

// --- Reads ---------------------------------------------------------------------------

bool AresIcoForUrl(const QString& pIco, bool pPadIco, QString& pOut) {
    const QString ico = pIco.trimmed();
    // The length is measured after trimming, so " 123 " passes while nine digits are refused. On
    // every refusal pOut keeps its previous value.
    if (ico.isEmpty() || ico.size() > 8) return false;
    // Compares with the ASCII range because QChar::isDigit also accepts digits of other scripts.
    // What passes is digits only and can be appended to the request path without escaping. No
    // check digit is verified.
    for (QChar c : ico)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // With padding 1234567 goes out as 01234567; without it the digits are sent as entered.
    pOut = pPadIco ? RIdiro::DA_PadLeft(QLatin1Char('0'), ico, 8) : ico;
    return true;
}

namespace {

// An HTTP error may carry a detail beside its message. The detail is added on a new line unless it
// is empty or repeats the message, so the user does not read the same sentence twice. The pointer
// form of dynamic_cast gives null for other exceptions, which then take the general path.
QString exceptionText(const std::exception& e) {
    if (const auto* h = dynamic_cast<const HttpClasses::EHttpError*>(&e))
        return h->Detail().isEmpty() || h->Detail() == h->message() ? h->message()
                                                                    : h->message() + kLineBreak + h->Detail();
    return DAerror::DA_ExceptionMessage(e);
}

// Closes the wait window when the read ends, whatever happens.
struct WaitGuard {
    WaitGuard() { DAwait::DA_WaitShow(kWaitText, QString()); }
    ~WaitGuard() { close(); }
    // May be called repeatedly, as the flag makes the second call do nothing. AresGetSubjektInfo
    // closes early before a message box, and the destructor then finds the work done.
    void close() {
        if (open) DAwait::DA_WaitClose();
        open = false;
    }
    bool open = true;
};

}  // namespace

// Returns an object in every case and turns standard exceptions into Error plus a text in
// AresError, so callers test Error before they use Json. It opens no wait window itself; that
// belongs to the caller.
std::unique_ptr<TAresReadJsonVysledek> AresReadJson(const QString& pIco, const QString& pBaseUrl, bool pPadIco) {
    auto r = std::make_unique<TAresReadJsonVysledek>();
    QString ico;
    if (!AresIcoForUrl(pIco, pPadIco, ico)) {
        r->Error = true;
        // Both values are keys of the translation tables, so a locally refused IČO reads the same
        // as a refusal with these codes from the service. No request is sent.
        r->AresError->SetKod(QStringLiteral("CHYBA_VSTUPU"));
        r->AresError->SetSubKod(QStringLiteral("VSTUP_NEVALIDNI_FORMAT_ICO"));
        return r;
    }
    try {
        HttpClasses::THttpRequest rq;
        rq.Headers().AddHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
        // The wait window stays painted while the request waits for the service.
        rq.OnProgress = [](qint64, qint64) {
            // Repaints only a window that is already showing. A caller that reads without a
            // WaitGuard therefore gets no window that nobody would close.
            if (DAwait::DA_WaitIsShowing()) DAwait::DA_WaitShow(kWaitText, QString());
            return true;
        };
        rq.Get(pBaseUrl + ico);
        // The inner block separates a request that failed from an answer that could not be read;
        // the two cases report different texts.
        try {
            r->Json = rq.Response()->ContentAsString();
            r->StatusCode = rq.Response()->StatusCode();
            // Any status other than 200 is an error, other 2xx codes included. The body is kept,
            // because the error description is read from it below.
            r->Error = r->StatusCode != 200;
        } catch (const std::exception& e) {
            // Emptying Json keeps the parse below from running, so it cannot replace the
            // description set here.
            r->Json.clear();
            r->Error = true;
            r->AresError->SetPopis(QStringLiteral("Nastala chyba při zpracování výsledku dotazu na %1!")
                                       .arg(QStringLiteral("ARES")) +
                                   kLineBreak + kLineBreak + exceptionText(e));
        }
        // Parses the body of a refused request as an error object, which fills the code,
        // description and sub-code through the translating setters. If the body is not usable JSON
        // and the parser throws, the outer handler reports that instead.
        if (r->Error && !r->Json.isEmpty()) clJsonSerializerBase::FromJson(r->Json, *r->AresError);
    } catch (const std::exception& e) {
        r->Error = true;
        r->AresError->SetPopis(QStringLiteral("Nastala chyba při dotazu na %1!").arg(QStringLiteral("ARES")) +
                               kLineBreak + kLineBreak + exceptionText(e));
    }
    return r;
}

std::unique_ptr<TAresSubjektInfo> AresGetSubjektInfo(const QString& pIco, bool pShowErrors, bool pShowAresErrors,
                                                     bool pPadIco) {
    auto result = std::make_unique<TAresSubjektInfo>();
    // Catches only a truly empty IČO. A blank one such as "  " goes on to AresReadJson, where
    // trimming leads to the format error.
    if (pIco.isEmpty()) {
        result->AresError->SetSubKod(QStringLiteral("Není zadané IČO!"));
        if (pShowErrors) RIdiro::DA_BoxWarn(result->AresError->SubKod());
        return result;
    }
    // Created after the check for an empty IČO, so the warning above never competes with the wait
    // window. It covers both requests and closes on every way out.
    WaitGuard wait;
    // Taken once, so both requests go to the same base even if the setting changes in between.
    const QString base = AresBaseUrl();
    std::unique_ptr<TAresReadJsonVysledek> r =
        AresReadJson(pIco, base + QLatin1String(ARES_PATH_EKONOMICKE_SUBJEKTY), pPadIco);
    result->AresError->Assign(*r->AresError);

    if (!r->Error) {
        try {
            // An empty answer is no subject: reading it fails like malformed data.
            clJsonSerializerBase::FromJson(r->Json, *result);
            // Only a subject active in the statistical register costs a second request, since the
            // territorial unit is taken from there.
            if (result->p_ExistResistraceRes()) {
                std::unique_ptr<TAresReadJsonVysledek> r2 =
                    AresReadJson(pIco, base + QLatin1String(ARES_PATH_RES), pPadIco);
                // A refused second read is passed over: the subject data already loaded stay valid
                // and only the unit remains unfilled. Malformed JSON in that answer is different,
                // because it throws and ends in the handler below.
                if (!r2->Error) {
                    TSubjektyRes res;
                    clJsonSerializerBase::FromJson(r2->Json, res);
                    if (res.p_ExistZaznam()) result->ZakladniUzemniJednotka = res.p_GetZujDleIco(pIco);
                }
            }
        } catch (const std::exception& e) {
            // The reading is reported in the result whether or not it is shown.
            result->AresError->SetPopis(QStringLiteral("Nepodařilo se načíst data z JSON struktury!"));
            result->AresError->SetSubKod(DAerror::DA_ExceptionMessage(e));
            if (pShowErrors) {
                // The wait window has to go first, as the message box blocks until the user
                // confirms it and the guard would close only afterwards.
                wait.close();
                RIdiro::DA_BoxError(result->AresError->Popis() + kLineBreak + kLineBreak +
                                    result->AresError->SubKod());
            }
        }
    } else if ((!r->AresError->Popis().isEmpty() || !r->AresError->SubKod().isEmpty()) && pShowAresErrors) {
        wait.close();
        const TAresError& e = *r->AresError;
        // Shows whichever of the two texts exists, or both with an empty line between them. An
        // answer that carries only the main code opens no box, since the condition above does not
        // look at it.
        RIdiro::DA_BoxWarn(e.Popis().isEmpty()    ? e.SubKod()
                           : e.SubKod().isEmpty() ? e.Popis()
                                                  : e.Popis() + kLineBreak + kLineBreak + e.SubKod());
    }
    return result;
}

}  // namespace DAdunsel
