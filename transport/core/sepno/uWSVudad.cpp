/*
 * Calls the SEPNO web service over SOAP, with one wrapper class for each operation. Run resets the
 * results, checks the address and calls the wrapper's ZavolejSluzbu; this builds or takes the
 * input, sends it through Volej and mostly has VyhodnotOdpoved judge the answer. Errors travel as
 * exceptions up to Run, which turns them into flags and texts, so callers read members instead of
 * catching. The steps of the communication are reported through FConnectionCallback as they
 * happen. The end of the file builds the service address from the registry.
 */
#include "uWSVudad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>

#include "DAcrzp.h"
#include "DAerror.h"
#include "DAregistry.h"
#include "RIdiro.h"
#include "SoapClient.h"

std::function<void(net::Settings&)> TWSVudad::OnTransportSettings;
std::function<void(net::Headers&, const QString&, const QString&)> TWSVudad::OnToken;
QString TWSVudad::LogDir;

namespace {

const QString cSepnoKlic = QStringLiteral("\\Software\\TOLMARK\\Sepno");

bool logZapnuty() {
    int v = 0;
    // Only a value that was read and equals 1 switches the log on; a missing key leaves it off.
    return TDARegistry::p_Read(cSepnoKlic, QStringLiteral("LogXml"), v) && v == 1;
}

QString slozkaLogu() {
    // A folder set in LogDir wins over the user's state folder. An empty result means there is no
    // place for a log, and ZapisLog then writes nothing.
    if (!TWSVudad::LogDir.isEmpty()) return TWSVudad::LogDir;
    const QString base = RIdiro::DA_GetUserStateDir();
    return base.isEmpty() ? QString() : base + QStringLiteral("/Tolmark/Sepno");
}

// The default token source: the shared token service of the identity provider.
void tokenSluzby(net::Headers& pHeaders, const QString& pLogin, const QString& pHeslo) {
    // Without an instance of the token service the headers are left as they are.
    if (!DAcrzp::CrzpInstance) return;
    // The login and password are captured by value, because the callback stays set on the shared
    // instance after this function has returned and its parameters are gone. Each call sets it
    // anew for its own account.
    DAcrzp::CrzpInstance->GetPresetLoginHeslo = [pLogin, pHeslo](qint64, QString& l, QString& h) {
        l = pLogin;
        h = pHeslo;
    };
    DAcrzp::TDACrzp::PrihlaseniNaHttpRioBeforePost2(pHeaders, DAcrzp::TCrzpLoginType::cltSepno);
}

}  // namespace

TWSVudad::TWSVudad(TParametryPripojeni* pPripojeni) : FPripojeni(pPripojeni) {}
TWSVudad::~TWSVudad() = default;

// Every wrapper calls this first, directly or through VolejSIcol, so a missing permission found by
// an earlier call does not survive into an attempt that ends with an exception.
void TWSVudad::ZavolejSluzbu() { FNeniOpravneni = false; }

void TWSVudad::OznamStav(TStavKomunikace pStav, const QString& pText) {
    if (FConnectionCallback) FConnectionCallback(pStav, pText);
}

QString TWSVudad::PrelozChybu(const QString& pText, const QString& pUrl) {
    // Matches parts of the message in any letter case, and the first match decides. A text
    // containing "(401)" becomes the message about communication or login, one with "(503)" gets
    // the address added, and an unknown text is returned unchanged.
    auto ma = [&](const char* s) { return pText.contains(QString::fromUtf8(s), Qt::CaseInsensitive); };
    if (ma("(401)") || (ma("error") && ma("verify") && ma("security")) || (ma("ověřování") && ma("zabezpečení")))
        return QStringLiteral("Chyba komunikace, nebo chybně zadané přihlašovací údaje.");
    if (ma("(404)")) return QStringLiteral("Adresa webové služby nebyla nalezena.");
    if (ma("(503)"))
        return QStringLiteral("Webová služba SEPNO je dočasně nedostupná (problém na straně SEPNO)\r\n") + pUrl;
    return pText;
}

void TWSVudad::ChybaKomunikace(const QString& pText) {
    // skNil goes out before the error text here, as it does before the errors and warnings of an
    // answer. FUrl must be set before this is called, since the translated text may contain it.
    OznamStav(TStavKomunikace::skNil);
    OznamStav(TStavKomunikace::skErr, QStringLiteral("Při komunikaci s webovou službou došlo k chybě. \r\n") +
                                          PrelozChybu(pText, FUrl));
}

// True means that the call ended without an exception, not that SEPNO accepted it; a refusal is
// found in FProbehloUspesne, FErrMsg and FChyby. The members are reset at the start, so an object
// can be run again.
bool TWSVudad::Run() {
    FVarovani = 0;
    FChyby = 0;
    FErrMsg.clear();
    FTimeout = false;
    FOdpovedNeprectena = false;
    FVysledekNeznamy = false;
    FDruhChyby = net::ErrorKind::Other;
    QString url;
    if (FPripojeni) {
        // Trims the address in the caller's own object, so the parameters passed in are changed as
        // well.
        FPripojeni->Url = FPripojeni->Url.trimmed();
        url = FPripojeni->Url;
    }
    // Kept before the try block, because both Volej and ChybaKomunikace read it.
    FUrl = url;
    try {
        if (url.isEmpty()) throw DAerror::Exception(QStringLiteral("Není zadána adresa webové služby."));
        // The token must not travel in clear.
        if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            throw DAerror::Exception(
                QStringLiteral("Adresa webové služby SEPNO musí začínat https:// (přihlašovací údaje se "
                               "nesmějí posílat nezabezpečeně)."));
        ZavolejSluzbu();
        return true;
    } catch (const ESOAPHTTPException& e) {
        // This handler has to stand before the one for DAerror::Exception, which is a base of this
        // type and would otherwise take the error and lose the timeout, the kind and the status.
        FTimeout = e.IsTimeout();
        FDruhChyby = e.Kind();
        // A success status whose answer is no readable SOAP answer.
        FOdpovedNeprectena = e.Kind() == net::ErrorKind::Other && e.StatusCode() >= 200 && e.StatusCode() < 300;
        // SEPNO may have carried out the request although no usable answer came back. A status 200
        // with an unreadable body counts as such, while a status 500 does so only if
        // OutcomeUnknown says it.
        FVysledekNeznamy = e.OutcomeUnknown() || FOdpovedNeprectena;
        ChybaKomunikace(e.message());
        // The member keeps the translated text alone; the introductory sentence goes only to the
        // callback.
        FErrMsg = PrelozChybu(e.message(), url);
    } catch (const DAerror::Exception& e) {
        // An answer that came but is no SEPNO answer leaves the outcome unknown as well.
        FVysledekNeznamy = FOdpovedNeprectena;
        ChybaKomunikace(e.message());
        FErrMsg = PrelozChybu(e.message(), url);
    } catch (const std::exception& e) {
        const QString t = QString::fromUtf8(e.what());
        ChybaKomunikace(t);
        FErrMsg = PrelozChybu(t, url);
    }
    // Set for every kind of exception, so a success left from an earlier run cannot remain.
    FProbehloUspesne = false;
    return false;
}

QString TWSVudad::DuvodNejistoty() const {
    // Tested before the kind, so a timeout gets its own text whatever kind came with it. The
    // default also covers an answer that arrived but was not a SEPNO one, because FDruhChyby then
    // still holds Other from the start of Run.
    if (FTimeout) return QStringLiteral("Vypršel čas spojení se SEPNO!");
    switch (FDruhChyby) {
        case net::ErrorKind::Cancelled: return QStringLiteral("Čekání na odpověď SEPNO bylo přerušeno!");
        case net::ErrorKind::Send:
        case net::ErrorKind::Receive: return QStringLiteral("Spojení se SEPNO bylo přerušeno!");
        default: return QStringLiteral("Odpověď SEPNO nelze přečíst!");
    }
}

// Sends one operation and returns its parsed answer, never a null one: an unreadable answer
// throws. The callbacks below capture local variables by reference, so they may be used only while
// this method runs.
TSepnoZpravaPtr TWSVudad::Volej(const QString& pOperace, const TSepnoZprava* pVstup) {
    TSoapClient soap;
    soap.URL = FUrl;
    soap.WaitText = QStringLiteral("Probíhá komunikace se SEPNO");
    soap.Settings.connectTimeoutMs = 30000;
    soap.Settings.stallSeconds = 30;
    // Called after the default times are set, so an installed hook can change them.
    if (OnTransportSettings) OnTransportSettings(soap.Settings);
    // Read once for the call, so the request and its answer are either both logged or both left
    // out.
    const bool log = logZapnuty();
    const QString login = FPripojeni ? FPripojeni->Login : QString();
    const QString heslo = FPripojeni ? FPripojeni->Heslo : QString();
    soap.OnBeforeExecute = [&](const QString&, QByteArray& pRequest) {
        OznamStav(TStavKomunikace::skPripojeni);
        // Both flags start again with each request: the first is set when the post is prepared,
        // the second when the answer starts to arrive.
        FPostingDataFired = false;
        FReceivingDataFired = false;
        if (log) ZapisLog(QStringLiteral("_req.xml"), pRequest);
    };
    soap.OnBeforePost = [&](net::Headers& pHeaders, net::Settings& pSettings) {
        // An installed OnToken replaces the default token source completely; the two are never
        // combined.
        if (OnToken) OnToken(pHeaders, login, heslo);
        else tokenSluzby(pHeaders, login, heslo);
        FPostingDataFired = true;
        // Each step when it happens: a closed port or a refused certificate never connects.
        pSettings.phase = [this](net::Phase pKrok) {
            switch (pKrok) {
                case net::Phase::Connected:
                    // One event ends a step and starts the next: the connection is made and
                    // sending begins. Sent does the same for sending and waiting for the answer.
                    OznamStav(TStavKomunikace::skPripojeniOk);
                    OznamStav(TStavKomunikace::skOdesilani);
                    break;
                case net::Phase::Sent:
                    OznamStav(TStavKomunikace::skOdesilaniOk);
                    OznamStav(TStavKomunikace::skOdpoved);
                    break;
                case net::Phase::Receiving: FReceivingDataFired = true; break;
            }
        };
        // The callback already in the settings is kept and called from the new one. Its result is
        // passed on; without one the result is true.
        auto own = pSettings.progress;
        pSettings.progress = [this, own](long long r, long long t) {
            OznamStav(TStavKomunikace::skCeka);
            return !own || own(r, t);
        };
    };
    soap.OnAfterExecute = [&](const QString&, const QByteArray& pResponse) {
        OznamStav(TStavKomunikace::skOdpovedOk);
        if (log) ZapisLog(QStringLiteral("_res.xml"), pResponse);
    };
    // Exceptions from the transport are not caught here and go up to the wrapper or to Run.
    const TSoapAnswer odpoved = soap.Execute(SepnoZapisPozadavek(pOperace, pVstup), SepnoSoapAction(pOperace));
    QString chyba;
    TSepnoZpravaPtr r = SepnoPrectiOdpoved(pOperace, odpoved, &chyba);
    if (!r) {
        // Must be set before the throw. Run catches the exception as a plain DAerror::Exception
        // and can tell only from this flag that an answer came and the outcome is unknown.
        FOdpovedNeprectena = true;
        throw DAerror::Exception(chyba);
    }
    return r;
}

void TWSVudad::ZapisLog(const QString& pPripona, const QByteArray& pXml) const {
    // Failures of the log never stop the call.
    const QString dir = slozkaLogu();
    if (dir.isEmpty()) return;  // no home to keep it in
    // In the default place the parent folder is made private as well, because it may not exist
    // yet. For a folder set in LogDir only the folder itself is ensured.
    if (!TWSVudad::LogDir.isEmpty() || RIdiro::DA_EnsurePrivateDir(QFileInfo(dir).path())) {
        if (!RIdiro::DA_EnsurePrivateDir(dir)) return;
    } else {
        return;
    }
    // The text goes first to a temporary file in the same folder, so that rename works within one
    // file system and a reader never finds a half-written log. Until the rename succeeds, each
    // early return lets the temporary file be removed.
    QTemporaryFile tmp(dir + QStringLiteral("/.") + NazevTridy() + QStringLiteral("-XXXXXX"));
    tmp.setAutoRemove(true);
    if (!tmp.open()) return;
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write or a failed flush gives up here, and the log of the previous call stays in
    // place.
    if (tmp.write(pXml) != pXml.size() || !tmp.flush()) return;
    // The name has no time or number in it, so each call replaces the previous log of the same
    // class and suffix.
    const QString cil = dir + QLatin1Char('/') + NazevTridy() + pPripona;
    // rename() replaces a planted link itself, never the file it points at.
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(cil).constData()) == 0)
        tmp.setAutoRemove(false);
}

// Judges an answer by its code, its main texts and its error list, and reports the result to the
// callback. It expects a non-null answer, which Volej ensures.
void TWSVudad::VyhodnotOdpoved(const TSepnoZprava* pOdpoved) {
    QList<TSepnoZpravaPtr> chyby, varovani;
    // Not every answer type has these lists, so the type is asked before the member is read; a
    // type without them counts as having no errors or warnings.
    if (pOdpoved->Typ()->Clen(QStringLiteral("Errors"))) chyby = pOdpoved->Objekty(QStringLiteral("Errors"));
    if (pOdpoved->Typ()->Clen(QStringLiteral("Warnings"))) varovani = pOdpoved->Objekty(QStringLiteral("Warnings"));
    FProbehloUspesne = true;
    FVarovani = varovani.size();
    FChyby = chyby.size();
    FErrMsg.clear();
    const QString error = pOdpoved->Text(QStringLiteral("Error"));
    const QString message = pOdpoved->Text(QStringLiteral("Message"));
    // A missing code becomes 0 and therefore counts as a failure.
    const qint64 code = pOdpoved->Int(QStringLiteral("Code")).value_or(0);
    // Error has priority and fails the call even with code 200; Message counts only with another
    // code. Code 500 with a Message and two entries in Errors gives FChyby 3: the two entries and
    // one for the main text.
    if (!error.isEmpty()) FErrMsg = error;
    else if (code != 200 && !message.isEmpty()) FErrMsg = message;
    // A code other than 200 fails even without a text.
    if (!FErrMsg.isEmpty()) ++FChyby;
    else if (code != 200) {
        ++FChyby;
        FErrMsg = QStringLiteral("Webová služba SEPNO vrátila kód %1.").arg(code);
    }
    // Entries in Errors are enough to fail the call even with code 200. FErrMsg then stays empty,
    // so callers must test FProbehloUspesne and not the text.
    if (FChyby > 0) {
        OznamStav(TStavKomunikace::skNil);
        OznamStav(TStavKomunikace::skErr, QStringLiteral("Chyby:"));
        if (!FErrMsg.isEmpty()) OznamStav(TStavKomunikace::skErr, FErrMsg);
        for (const auto& c : chyby) OznamStav(TStavKomunikace::skErr, QStringLiteral("- ") + c->Text(QStringLiteral("Value")));
        FProbehloUspesne = false;
    }
    // Warnings are sent with the same state as errors, but leave FProbehloUspesne as it is.
    if (FVarovani > 0) {
        OznamStav(TStavKomunikace::skNil);
        OznamStav(TStavKomunikace::skErr, QStringLiteral("Varování:"));
        for (const auto& v : varovani) {
            const QString t = v->Text(QStringLiteral("Value"));
            if (t.isEmpty()) continue;
            // Each line of a warning is reported on its own, so a text of two lines gives two
            // entries, both starting with a dash.
            for (const QString& radek : t.split(QLatin1Char('\n')))
                OznamStav(TStavKomunikace::skErr, QStringLiteral("- ") + radek);
        }
    }
    // The permission is recognised only by this phrase in the text. If SEPNO words it differently,
    // the call still fails but the flag stays false.
    FNeniOpravneni = FErrMsg.contains(QStringLiteral("nemáte oprávnění"), Qt::CaseInsensitive);
}

// --- The wrappers -------------------------------------------------------------------

void TWSInfoPrepravy::ZavolejSluzbu() {
    TWSVudad::ZavolejSluzbu();
    auto in = TSepnoZprava::Novy(QStringLiteral("InfoInput2"));
    auto r = Volej(QStringLiteral("Info"), in.get());
    VyhodnotOdpoved(r.get());
    // The versions are taken over only from a successful answer; after a failure they keep their
    // earlier values.
    if (FProbehloUspesne) {
        FVerzeAplikace = r->Text(QStringLiteral("VerzeAplikace"));
        FVerzeSluzby = r->Text(QStringLiteral("VerzeSluzby"));
    }
}

TWSSeznamPreprav::TWSSeznamPreprav(TParametryPripojeni* p, TSepnoZpravaPtr pInput) : TWSVudad(p), FInput(pInput) {}

void TWSSeznamPreprav::ZavolejSluzbu() {
    TWSVudad::ZavolejSluzbu();
    FResponse = Volej(QStringLiteral("SeznamPreprav"), FInput.get());
    VyhodnotOdpoved(FResponse.get());
}

TWSDetailPrepravy::TWSDetailPrepravy(TParametryPripojeni* p, const QString& pIcol) : TWSVudad(p), FIcol(pIcol) {}

void TWSDetailPrepravy::ZavolejSluzbu() {
    TWSVudad::ZavolejSluzbu();
    FError = false;
    FErrorText.clear();
    FInput = TSepnoZprava::Novy(QStringLiteral("DetailPrepravyInput2"));
    FInput->SetText(QStringLiteral("Icol"), FIcol);
    // Errors are caught here and not in Run, which therefore returns true. The caller has to test
    // FError as well, and finds the reason in FErrorText rather than in FErrMsg.
    try {
        FResponse = Volej(QStringLiteral("DetailPrepravy"), FInput.get());
        // The code alone decides here. VyhodnotOdpoved is not called, so FProbehloUspesne is not
        // set by this operation and must not be used to judge it.
        if (FResponse->Int(QStringLiteral("Code")).value_or(0) != 200) {
            FError = true;
            FErrorText = FResponse->Text(QStringLiteral("Error")).trimmed();
            // The main error text is preferred; the message is used only when that text is empty
            // after trimming.
            if (FErrorText.isEmpty()) FErrorText = FResponse->Text(QStringLiteral("Message")).trimmed();
            FNeniOpravneni = FErrorText.contains(QStringLiteral("nemáte oprávnění"), Qt::CaseInsensitive);
        }
    } catch (const DAerror::Exception& e) {
        FError = true;
        FErrorText = PrelozChybu(e.message(), FPripojeni ? FPripojeni->Url : QString());
        // Run never sees this exception, so the timeout has to be noted here. The cast succeeds
        // only for a transport error; for others the flag keeps the false set by Run.
        if (const auto* h = dynamic_cast<const ESOAPHTTPException*>(&e)) FTimeout = h->IsTimeout();
    }
}

TWSOhlaseniPrepravy::TWSOhlaseniPrepravy(TParametryPripojeni* p, TSepnoZpravaPtr pInput) : TWSVudad(p), FInput(pInput) {}

void TWSOhlaseniPrepravy::ZavolejSluzbu() {
    TWSVudad::ZavolejSluzbu();
    FResponse = Volej(QStringLiteral("OhlaseniPrepravy"), FInput.get());
    VyhodnotOdpoved(FResponse.get());
    if (FProbehloUspesne) {
        FIcol = FResponse->Text(QStringLiteral("Icol"));
        const QDateTime d = FResponse->DateTime(QStringLiteral("DatumOhlaseni"));
        // A missing or unreadable date does not fail the announce; FDatumOhlaseni just keeps the
        // value it had.
        if (d.isValid()) FDatumOhlaseni = d;
        // An announce without a sheet number is of no use to the record, so it counts as failed
        // even though SEPNO reported success. FErrMsg is empty in that case.
        FProbehloUspesne = !GetIcol().isEmpty();
    }
}

TWSKontrolaOhlaseniPrepravy::TWSKontrolaOhlaseniPrepravy(TParametryPripojeni* p, TSepnoZpravaPtr pInput)
    : TWSVudad(p), FInput(pInput) {}

void TWSKontrolaOhlaseniPrepravy::ZavolejSluzbu() {
    TWSVudad::ZavolejSluzbu();
    FResponse = Volej(QStringLiteral("KontrolaOhlaseniPrepravy"), FInput.get());
    // A check has no data of its own to take over; its result is in the errors and warnings
    // evaluated here.
    VyhodnotOdpoved(FResponse.get());
}

TWSOpravaPrepravy::TWSOpravaPrepravy(TParametryPripojeni* p, TSepnoZpravaPtr pInput) : TWSVudad(p), FInput(pInput) {}

void TWSOpravaPrepravy::ZavolejSluzbu() {
    TWSVudad::ZavolejSluzbu();
    auto r = Volej(QStringLiteral("OpravaOhlasenePrepravy"), FInput.get());
    VyhodnotOdpoved(r.get());
    if (FProbehloUspesne) {
        const QDateTime d = r->DateTime(QStringLiteral("DatumOpravy"));
        // A correction remains successful without a valid date, and FDatum is then left unchanged.
        if (d.isValid()) FDatum = d;
    }
}

TWSKontrolaOpravyPrepravy::TWSKontrolaOpravyPrepravy(TParametryPripojeni* p, TSepnoZpravaPtr pInput)
    : TWSVudad(p), FInput(pInput) {}

void TWSKontrolaOpravyPrepravy::ZavolejSluzbu() {
    TWSVudad::ZavolejSluzbu();
    auto r = Volej(QStringLiteral("KontrolaOpravyOhlasenePrepravy"), FInput.get());
    VyhodnotOdpoved(r.get());
}

TWSVudadIcolDatum::TWSVudadIcolDatum(TParametryPripojeni* p, const QString& pIcol) : TWSVudad(p), FIcol(pIcol) {}

// The common course of the operations on an announced sheet: confirm, cancel and void. The caller
// names the operation and the member of the answer that holds its date, and may add further input
// through pDoplnit.
void TWSVudadIcolDatum::VolejSIcol(const QString& pOperace, const QString& pDatum,
                                   const std::function<void(TSepnoZprava&)>& pDoplnit) {
    TWSVudad::ZavolejSluzbu();
    auto in = TSepnoZprava::Novy(SepnoOperaceDef(pOperace)->Vstup);
    // The input type comes from the definition of the operation, so the number is set only where
    // that type has such a member. A void puts it into its Preprava object instead.
    if (in->Typ()->Clen(QStringLiteral("Icol"))) in->SetText(QStringLiteral("Icol"), FIcol);
    // Runs after the number is set and before the call, so it works on an otherwise finished
    // input.
    if (pDoplnit) pDoplnit(*in);
    auto r = Volej(pOperace, in.get());
    VyhodnotOdpoved(r.get());
    if (FProbehloUspesne) {
        const QDateTime d = r->DateTime(pDatum);
        if (d.isValid()) FDatum = d;
    }
}

void TWSPotvrzeniPrepravy::ZavolejSluzbu() {
    VolejSIcol(QStringLiteral("PotvrzeniOhlasenePrepravy"), QStringLiteral("DatumACasPotvrzeni"));
}

TWSZruseniPrepravy::TWSZruseniPrepravy(TParametryPripojeni* p, const QString& pIcol, const TZruseniParams& pParams)
    : TWSVudadIcolDatum(p, pIcol), FParams(pParams) {}

void TWSZruseniPrepravy::ZavolejSluzbu() {
    VolejSIcol(QStringLiteral("ZruseniOhlasenePrepravy"), QStringLiteral("DatumACasZruseni"), [this](TSepnoZprava& in) {
        // The comment is always assigned, an empty one too.
        in.SetText(QStringLiteral("Komentar"), FParams.Komentar.isNull() ? QStringLiteral("") : FParams.Komentar);
        // Only two reasons are sent: PrepravaNerealizovana when Nerealizovana is set, and Jiny in
        // all other cases.
        in.SetEnum(QStringLiteral("Duvod"),
                   FParams.Nerealizovana ? QStringLiteral("PrepravaNerealizovana") : QStringLiteral("Jiny"));
    });
}

TWSStornovaniPrepravy::TWSStornovaniPrepravy(TParametryPripojeni* p, const QString& pIcol, bool pSNahradou)
    : TWSVudadIcolDatum(p, pIcol), FSnahradou(pSNahradou) {}

void TWSStornovaniPrepravy::ZavolejSluzbu() {
    VolejSIcol(QStringLiteral("StornoOhlasenePrepravy"), QStringLiteral("DatumACasStorna"), [this](TSepnoZprava& in) {
        TSepnoZpravaPtr preprava = FSnahradou ? FNahradniVUREV : nullptr;
        // Without a replacement sheet, Preprava carries just the number of the sheet being voided.
        // A replacement is sent as the caller prepared it, and its Icol is not filled in here.
        if (!preprava) {
            preprava = TSepnoZprava::Novy(QStringLiteral("PrepravaDetailStorno2"));
            preprava->SetText(QStringLiteral("Icol"), FIcol);
        }
        TSepnoHodnota h;
        h.Objekt = preprava;
        in.Nastav(QStringLiteral("Preprava"), h);
        auto storno = in.NovyObjekt(QStringLiteral("Storno"));
        // The list is set up before the loop, so this step does not depend on FDuvody having any
        // entries.
        storno->SetSeznam(QStringLiteral("Duvod"));
        for (const QString& d : FDuvody) storno->PridejText(QStringLiteral("Duvod"), d);
        storno->SetText(QStringLiteral("Komentar"), FKomentar);
        storno->SetBool(QStringLiteral("SNahradou"), FSnahradou);
    });
}

bool TDAUrl::p_GetSepnoUrl(TUrlType pTyp, QString& pUrl, bool) {
    QString host;
    TDARegistry::p_Read(cSepnoKlic, pTyp == TUrlType::SepnoOstre ? QStringLiteral("HostOstre") : QStringLiteral("HostTest"),
                        host, registry::HKEY_LOCAL_MACHINE);
    // Blanks and closing slashes are removed before the empty test, so a value made only of them
    // counts as not set. The address is then cleared and false returned.
    host = host.trimmed();
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    if (host.isEmpty()) {
        pUrl.clear();
        return false;
    }
    // A bare host name gets https, which Run requires. A value that already names a scheme is
    // kept, so one with plain http is built here but refused later by Run.
    if (!host.contains(QLatin1String("://"))) host = QStringLiteral("https://") + host;
    pUrl = host + Cesta();
    return true;
}
