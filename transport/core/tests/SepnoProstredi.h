// The SEPNO double of the operation tests: an HTTPS server on 127.0.0.1 under the test
// CA answering what the test sets (one answer, or one per operation), the token double
// and the caught message boxes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "SepnoFixture.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"
#include "uVudadAkce.h"
#include "uVudadOperace.h"

namespace sepnotest {

using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

// Lets SEPNO operations run end to end against a local HTTPS server, without dialogs or a real
// identity provider. One static test authority signs the server's certificate and is also handed
// to the client, so both ends of the handshake agree. Prostredi answers by SOAPAction and Uzivatel
// supplies the program session and parameters; nastavStav and detailListu prepare the local and
// the remote side of a transport. Both structs work through global hooks and pointers, so keep one
// of each alive at a time, for as long as the operation runs.
inline const net::testing::TestCa& ca() {
    static const net::testing::TestCa c;
    return c;
}

// Catches the boxes; the SEPNO double answers what the test sets.
struct Prostredi {
    std::vector<QString> boxy;
    HttpServer server{HttpServer::Options::https(ca())};
    // The fallback for a SOAPAction without an entry in odpovedi. Its body names one operation in
    // its elements, so it fits only calls of that operation.
    ServerResponse answer;
    // Keyed by the bare operation name, such as DetailPrepravy, without the address prefix or
    // quotes of the header.
    std::map<std::string, ServerResponse> odpovedi;
    TParametryPripojeni pripojeni;
    Prostredi() {
        // Records the text and returns the default answer for the box's flags, so a test never
        // waits for a click. The hook holds this, hence the reset in the destructor.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            return RIdiro::DA_DefaultAnswer(f);
        };
        server.setHandler([this](const ServerRequest& rq) {
            const std::string akce = rq.header("SOAPAction");
            // Compares the whole header value, its surrounding quotes included, so an operation
            // whose name merely begins like another's does not match.
            for (const auto& [operace, odpoved] : odpovedi)
                if (akce == "\"http://tempuri.org/ISepno/" + operace + "\"") return odpoved;
            return answer;
        });
        TWSVudad::OnTransportSettings = [](net::Settings& s) { s.tls.caPem = ca().certificatePem(); };
        // Replaces the token source, so login and password are ignored and each call carries the
        // same fixed bearer token.
        TWSVudad::OnToken = [](net::Headers& h, const QString&, const QString&) {
            h.push_back({"Authorization", "Bearer test-token"});
        };
        // The address comes from the running server, so a test passes pripojeni to the operation
        // instead of composing its own.
        pripojeni.Url = QString::fromStdString(server.url("/ver01_06/Sepno_t.svc"));
    }
    // The hooks are static and outlive this object; left in place, the box hook would write into a
    // destroyed boxy. OnOknoAkci and OnInfoPrepravy are not set by the constructor but are cleared
    // too, so a test may install them without its own cleanup.
    ~Prostredi() {
        RIdiro::DA_MessageBoxHook = nullptr;
        TWSVudad::OnTransportSettings = nullptr;
        TWSVudad::OnToken = nullptr;
        TOhlaseniPrepravy::OnOknoAkci = nullptr;
        TDAVudad::OnInfoPrepravy = nullptr;
    }
    // The answer of every operation not given its own.
    void odpovez(const QString& operace, const QByteArray& obsah) { answer = odpoved(operace, obsah); }
    // The answer of one operation.
    void odpovezNa(const QString& operace, const QByteArray& obsah) {
        // A second call for the same operation replaces the earlier answer; answers are not
        // queued.
        odpovedi[operace.toStdString()] = odpoved(operace, obsah);
    }
    // The requests of one operation.
    std::vector<ServerRequest> pozadavky(const QString& operace) const {
        std::vector<ServerRequest> r;
        for (const ServerRequest& rq : server.requests())
            if (rq.header("SOAPAction") == "\"http://tempuri.org/ISepno/" + operace.toStdString() + "\"")
                r.push_back(rq);
        return r;
    }
    // Wraps obsah in the SOAP envelope: for DetailPrepravy the elements are DetailPrepravyResponse
    // and, inside it, DetailPrepravyResult. The prefixes y, g, c, l, oh, po, st and se are
    // declared on the result element, so obsah may use them freely. It is inserted as it is and
    // must already be well-formed UTF-8 XML.
    static ServerResponse odpoved(const QString& operace, const QByteArray& obsah) {
        ServerResponse answer;
        answer.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
        answer.body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + operace.toUtf8() +
                      "Response xmlns=\"http://tempuri.org/\"><" + operace.toUtf8() + "Result "
                      "xmlns:y=\"http://schemas.datacontract.org/2004/07/Tolmark.Framework.Factory.Web.Services.Wcf\" "
                      "xmlns:g=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.DetailPrepravy\" "
                      "xmlns:c=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO\" "
                      "xmlns:l=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.OpravaOhlasenePrepravy\" "
                      "xmlns:oh=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.OhlaseniPrepravy\" "
                      "xmlns:po=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.PotvrzeniOhlasenePrepravy\" "
                      "xmlns:st=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_02.DTO.StornoOhlasenePrepravy\" "
                      "xmlns:se=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.SeznamPreprav\">" + obsah + "</" +
                      operace.toUtf8() + "Result></" + operace.toUtf8() + "Response></s:Body></s:Envelope>";
        return answer;
    }
};

// The program user NOVAK on the sheet's database, with the module parameters of the
// test as the shared set.
struct Uzivatel {
    TVudadParams par;
    explicit Uzivatel(db::Database* pDb) : par(pDb) {
        // Drops a session left from before, then starts one whose callbacks hand out pDb and the
        // user. The database is borrowed and must outlive this object.
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [pDb](db::Database*& d) { d = pDb; },
            [](QString& u) { u = QStringLiteral("NOVAK"); });
        // The global points at a member, so code reading gVudadParams sees changes a test makes to
        // par at once.
        gVudadParams = &par;
    }
    ~Uzivatel() {
        gVudadParams = nullptr;
        TGeh::p_Clear();
        TVudadKomunikace::OnVyberUctuUzivatele = nullptr;
        TSeznamPreprav::OnOknoSeznamu = nullptr;
        // Assigning a default-constructed set removes the registry hooks a test installed in one
        // step.
        gVudadRegistr = TVudadRegistrHooks();
    }
};

inline void nastavStav(sepnotest::Sheet& s, TStavVUREVTyp stav, const QString& icol = QStringLiteral("CZA00123")) {
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    p.ICOL = icol;
    p.STAV = TVudadStav::VurevIndex(stav);
    p.Update(s.d.db());
    s.d.commit();
}

// The body of a DetailPrepravy answer: the fixture sheet as SEPNO holds it (its parties,
// times, loading place with both wastes and carrier), announced, under pIcol, its
// recipient named pPrijemce.
inline QByteArray detailListu(const QString& pIcol, const QString& pPrijemce = QStringLiteral("Příjemce")) {
    // Inserts the name unescaped, so it must not contain an ampersand or a less-than sign. IČO
    // values are passed padded to eight digits: 00004711 stands against the sheet's 4711, so the
    // two differ as text.
    const auto adresa = [](const char* pIco, const QString& pNazev) {
        return QByteArray("<g:Ico>") + pIco + "</g:Ico><g:Nazev>" + pNazev.toUtf8() +
               "</g:Nazev><g:Obec>Brno</g:Obec><g:Psc>60200</g:Psc><g:Ulice>Dlouhá 1</g:Ulice><g:Zuj>582786</g:Zuj>";
    };
    // Elements run alphabetically within their parent; keep that when adding one. The loading
    // place is written out without adresa because its wastes fall between Obec and PoradoveCislo.
    // The state number comes from the program's own mapping of szOhlaseno and so follows a change
    // there.
    return "<y:Code>200</y:Code><g:Preprava>"
           "<g:CasPrevzetiPrijemcem>2025-07-16T14:30:00+02:00</g:CasPrevzetiPrijemcem>"
           "<g:DatumOhlaseni>2025-07-14T09:30:15+02:00</g:DatumOhlaseni>"
           "<g:DatumPredaniDopravci>2025-07-15T00:00:00+02:00</g:DatumPredaniDopravci>"
           "<g:DatumPrevzetiPrijemcem>2025-07-16T00:00:00+02:00</g:DatumPrevzetiPrijemcem>"
           "<g:Dopravci><g:Dopravce><g:DruhDopravy>Silnicni</g:DruhDopravy>" +
           adresa("00000033", QStringLiteral("Dopravce")) +
           "</g:Dopravce></g:Dopravci><g:Icol>" + pIcol.toUtf8() +
           "</g:Icol><g:MistaNakladky><g:MistoNakladky><g:Ico>00004711</g:Ico><g:Nazev>Provozovna</g:Nazev>"
           "<g:Obec>Brno</g:Obec><g:Odpady>"
           "<g:Odpad><g:KatalogoveCislo>150110</g:KatalogoveCislo><g:Kategorie>O</g:Kategorie>"
           "<g:Mnozstvi>0.3</g:Mnozstvi><g:PoradoveCislo>1</g:PoradoveCislo></g:Odpad>"
           "<g:Odpad><g:KatalogoveCislo>160104</g:KatalogoveCislo><g:Kategorie>N</g:Kategorie>"
           "<g:Mnozstvi>1.5</g:Mnozstvi><g:PoradoveCislo>2</g:PoradoveCislo></g:Odpad>"
           "</g:Odpady><g:PoradoveCislo>1</g:PoradoveCislo><g:Psc>60200</g:Psc><g:Ulice>Dlouhá 1</g:Ulice>"
           "<g:Zuj>582786</g:Zuj></g:MistoNakladky></g:MistaNakladky>"
           "<g:Odesilatel>" + adresa("00004711", QStringLiteral("Odesílatel")) + "</g:Odesilatel>"
           "<g:OdesilatelTyp>PuvodceStacionarni</g:OdesilatelTyp>"
           "<g:Prijemce>" + adresa("00000022", pPrijemce) + "</g:Prijemce>"
           "<g:StavPrepravyId>" + QByteArray::number(TVudadStav::VurevToSepnoStavy(TStavVUREVTyp::szOhlaseno).value(0)) + "</g:StavPrepravyId>"
           "<g:StranaOhlasovatele>Odesilatel</g:StranaOhlasovatele></g:Preprava>";
}

}  // namespace sepnotest
