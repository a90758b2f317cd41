/*
 * Sends requests to the Czech basic registers through ISZR and hands the parsed SOAP answers back
 * to the caller. A service method fills a TVolani with the names, the writer of its own XML, the
 * log summary and the display options, and p_Call does the rest: header, envelope, sending,
 * parsing, logging and message boxes. Connection data come from the shared DAiszr::Stav(), and the
 * raw texts for the log come from the last request and response held by TWebservice. A missing
 * environment is thrown to the caller, while a failure after the address is known ends in an error
 * box and an empty result. An answer that reports an error status is still returned, so callers
 * have to look at its result code themselves.
 */
#include "uServiceEgon.h"

#include <QUuid>
#include <QXmlStreamWriter>

#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DAwebservices.h"
#include "RIdiro.h"

namespace {

// The operation name is the only variable part, and the version is fixed at v1: IszrRosCtiIco2
// gives a name ending in schemas:IszrRosCtiIco2:v1. A service that needs another version has to
// change the finished envelope, as E249a does through its rewrite.
QString schemaNs(const QString& pOperation) {
    return QStringLiteral("urn:cz:isvs:iszr:schemas:%1:v1").arg(pOperation);
}

// Milliseconds and the time zone offset are dropped, so 08:05:09.730 is sent as 08:05:09 and
// carries no hint of the zone it was taken in.
QString xmlDateTime(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// Called without a headless check and often more than once per call: before a box, in the failure
// branch of p_Call and again by the Closer of the service method.
void closeWait() { DAwait::DA_WaitClose(); }

// Does nothing in a headless run, so service methods can call it without a check of their own.
void showWait(const QString& text) {
    if (!RIdiro::DA_IsHeadless()) DAwait::DA_WaitShow(text, QString());
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Answers

QDomElement TEgonOdpoved::Element(const QDomElement& pFrom, const QString& pPath) {
    return SoapXml::Path(pFrom, pPath);
}

std::vector<QDomElement> TEgonOdpoved::Children(const QDomElement& pFrom, const QString& pName) {
    return SoapXml::Children(pFrom, pName);
}

// ---------------------------------------------------------------------------------------
// The call frame

struct TServiceEgon::TVolani {
    // Chooses the address in p_Call. It does not determine the request or operation names, so a
    // service method must set all three to match.
    TServiceEgonType service = TServiceEgonType::E256;
    QString request;            // element name of the request
    QString operation;          // the eGON operation (SOAP action, schema name)
    bool autorizace = true;     // with AutorizaceInfo/SeznamUdaju
    // Written as one space-separated text, and only when autorizace is set. If a service leaves it
    // empty, the SeznamUdaju element is still sent, without content.
    QString seznamUdaju;
    // Runs while the envelope is being written, inside the try block of p_Call. An exception
    // thrown here is therefore logged and shown as a failed call and does not reach the caller of
    // the service.
    std::function<void(QXmlStreamWriter&)> data;  // the service's own request elements
    // One log row per entry; no entry: one row with an empty summary.
    std::function<QStringList(const TEgonOdpoved&)> summary;
    // Needed because a failed call may have no answer for the summary callback to read. The
    // services that set it use the same opening text as their summary for a successful call.
    QString failureSummary;     // the summary logged for a failure
    bool iszrStatus = true;     // the ISZR status display
    QString appStatusPath;      // the application status display first (E05, E256)
    // When false, an application error or warning is not shown, yet it still counts as handled and
    // suppresses the general ISZR box as well.
    bool appStatusShown = true;
    // Governs only the box for the general ISZR status. The application status box and the boxes
    // for a failed call appear regardless of it.
    bool zobrazitDialog = true;
    // Covers both kinds of row, the one for an answer and the one for a failure.
    bool log = true;
    // When false, p_Call returns an empty result right after sending: the answer is neither parsed
    // nor logged, and success looks the same as failure to the caller.
    bool expectAnswer = true;
    bool informOnFailure = false;  // E05: the message in an information box first
    QString agenda, role;          // replace the header's (E107)
    // Gets the finished envelope as bytes and returns the bytes that are really sent. The
    // operation name handed to Execute is not affected.
    std::function<QByteArray(const QByteArray&)> rewrite;  // E249a
};

// A new random UUID in upper case and without braces, 36 characters including the hyphens.
QString TServiceEgon::NovyIdZadosti() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// The position in the table is the document kind, and DokladNazev and DokladDruhZKodu rely on the
// same numbering 0 to 4. A number outside that range falls back to 0, so both -1 and 5 give "ID".
QString TServiceEgon::DokladKod(int pDruh) {
    static const char* const codes[] = {"ID", "P", "IR", "VS", "PS"};
    return QString::fromLatin1(codes[(pDruh >= 0 && pDruh < 5) ? pDruh : 0]);
}

// Same order and same fallback as DokladKod, so 3 is "VS" there and "Vízový štítek" here. A new
// kind has to be added to both tables, to both range checks and to DokladDruhZKodu.
QString TServiceEgon::DokladNazev(int pDruh) {
    static const char* const texts[] = {"Občanský průkaz", "Cestovní pas", "Povolení k pobytu", "Vízový štítek",
                                        "Pobytový štítek"};
    return QString::fromUtf8(texts[(pDruh >= 0 && pDruh < 5) ? pDruh : 0]);
}

// The reverse of DokladKod. Surrounding spaces are ignored but case is not: " VS " gives 3, while
// "vs", an empty text or an unknown code gives 0, the same value as "ID".
int TServiceEgon::DokladDruhZKodu(const QString& pKod) {
    const QString k = pKod.trimmed();
    if (k == QLatin1String("P")) return 1;
    if (k == QLatin1String("IR")) return 2;
    if (k == QLatin1String("VS")) return 3;
    if (k == QLatin1String("PS")) return 4;
    return 0;
}

// Turns an exception into the text for the user. Known message texts are tested first and the
// exception type only afterwards, so a certificate problem that arrives as an HTTP exception still
// gets the certificate advice. The order of the tests is therefore part of the result.
QString TServiceEgon::Diagnoza(const std::exception& E, const QString& pUrl) {
    const QString msg = DAerror::DA_ExceptionMessage(E);
    // The fragments below are written in lower case and must stay so, since they are compared with
    // the lowered message.
    const QString low = msg.toLower();
    if (low.contains(QLatin1String("led to add certificate to windows")))
        return QStringLiteral(
            "Technický certifikát pro připojení k službám Základních registrů není správně nastaven.\r\n\r\nZřejmě není "
            "vyplněno správné heslo k soukromému klíči.");
    if (low.contains(QStringLiteral("k dokončení ověření klienta je požadován certifikát")))
        return QStringLiteral(
            "Technický certifikát pro připojení k službám Základních registrů není správně nastaven.\r\n\r\nKontaktujte "
            "podporu Tolmark s.r.o.");
    if (low.contains(QLatin1String("unable to load wsdl")))
        return QStringLiteral(
                   "Nastavení počítačové sítě neumožňuje připojení k internetové adrese\r\n%1\r\n\r\nKontaktujte správce "
                   "počítačové sítě.")
            .arg(pUrl);
    // The escapes are non-breaking spaces after the one-letter prepositions. With ordinary spaces
    // in the pattern, a message that contains the non-breaking ones would not be recognised.
    if (low.contains(QStringLiteral("v\u00A0podpoře zabezpečeného kanálu došlo k\u00A0chybě")))
        return QStringLiteral(
            "Nelze odeslat požadavek. Technický certifikát je zřejmě špatně nainstalován.\r\n\r\nZkuste opakovat "
            "požadavek a udělit oprávnění k instalaci certifikátu v případě, že budete vyzváni. Či nainstalujte "
            "technický certifikát ručně, např. za pomoci správce počítačové stíě.\r\n");
    // The pointer form of dynamic_cast yields null for another type, so the test simply falls
    // through. A match shows the class name, the HTTP status code and the message after the
    // general advice.
    if (auto* http = dynamic_cast<const ESOAPHTTPException*>(&E))
        return QStringLiteral(
                   "Nastala chyba při připojení k Základním registrům. Zkontrolujte, prosím, Vaše internetové "
                   "připojení.\r\nPokud problémy přetrvávají, kontaktujte podporu Tolmark s.r.o.\r\n\r\nDetail "
                   "chyby:\r\n") +
               DA_ExceptionClassName(E) + u' ' + QString::number(http->StatusCode()) + QStringLiteral(": ") + msg;
    // A fault with detail shows that detail in place of the exception message. A fault without
    // detail goes on to the last line and is described by class name and message.
    if (auto* fault = dynamic_cast<const ERemotableException*>(&E); fault && !fault->FaultDetail().isEmpty())
        return QStringLiteral(" Chyba zpracování požadavku!\r\n\r\n") + fault->FaultDetail();
    return DA_ExceptionClassName(E) + QStringLiteral(" Chyba zpracování požadavku!\r\n\r\n") + msg;
}

namespace {

// Joins the result details into one text for the log, each as [subcode:description] followed by a
// comma and a space. Two details with subcodes 1 and 2 give "[1:a], [2:b], ", with the final
// separator kept. No details give an empty text.
QString detailsForLog(const QDomElement& status) {
    QString out;
    for (const QDomElement& d : TEgonOdpoved::Children(status, QStringLiteral("VysledekDetail")))
        out += u'[' + TEgonOdpoved::Element(d, QStringLiteral("VysledekSubKod")).text().trimmed() + u':' +
               TEgonOdpoved::Element(d, QStringLiteral("VysledekPopis")).text().trimmed() + QStringLiteral("], ");
    return out;
}

}  // namespace

// Carries out one call from start to end. An empty result means a failure the user has already
// been told about, or a call that expects no answer. The step order matters: the log is written
// before the status boxes, so the row exists before the user is asked to confirm anything.
std::optional<TEgonOdpoved> TServiceEgon::p_Call(TIszrVolani* pVolani, TVolani& c) {
    auto& s = DAiszr::Stav();
    // 1. The address: its failure reaches the caller.
    if (!s.Prostredi) throw DAerror::Exception(QStringLiteral("Parametry připojení nejsou správně nastaveny. (údaje Prostředí)"));
    // Like the check above, this stands outside the try block: an exception from here gets no log
    // row and no box from p_Call, and the caller must deal with it.
    const QString url = s.Prostredi->GetServiceUrl(c.service, false);

    // The request header.
    const QString zadostId = NovyIdZadosti();
    // An override left empty falls back to the shared value, so a service can replace the agenda,
    // the role, both or neither. The role chosen here is also the one written to the log.
    const QString agenda = c.agenda.isEmpty() ? s.Agenda : c.agenda;
    const QString role = c.role.isEmpty() ? s.Role : c.role;
    const QString uzivatel = s.Uzivatel;
    const QString duvod = s.DuvodUcel;

    auto logRow = [&](const QString& summary, const QString& iszrId, const QString& kod, const QString& details,
                      const QString& response) {
        // Without a call object nothing is logged, but the call itself goes on. The methods that
        // insist on one, such as E256, check it beforehand.
        if (!pVolani) return;
        pVolani->LogDlePar57Sync(url, uzivatel, role, summary, duvod, zadostId, iszrId, kod, details,
                                 TWebservice::LastRequest(), response);
    };

    try {
        // 2. A new SOAP client with the certificate in force.
        TWebservice ws(s.Certifikat);
        std::unique_ptr<THTTPRIO> rio = ws.VytvorHttpRio();
        rio->URL = url;
        rio->Settings = Transport;

        // 4. The request.
        QByteArray envelope = rio->WriteEnvelope({}, [&](QXmlStreamWriter& w) {
            // Makes the operation's schema the default namespace, so the elements below are
            // written without a prefix. The rewrite rules of E249a search for such unprefixed
            // tags.
            w.writeDefaultNamespace(schemaNs(c.operation));
            w.writeStartElement(c.request);
            // The writes follow the order of the message: ZadostInfo, then AutorizaceInfo if
            // wanted, then whatever the service adds. The writer does not rearrange anything, so
            // moving a line here moves the element in the request.
            w.writeStartElement(QStringLiteral("ZadostInfo"));
            w.writeTextElement(QStringLiteral("CasZadosti"), xmlDateTime(QDateTime::currentDateTime()));
            w.writeTextElement(QStringLiteral("Agenda"), agenda);
            w.writeTextElement(QStringLiteral("AgendovaRole"), role);
            w.writeTextElement(QStringLiteral("Ovm"), s.IdOvm);
            w.writeTextElement(QStringLiteral("Ais"), QString::number(s.IdAis));
            w.writeTextElement(QStringLiteral("AgendaZadostId"), zadostId);
            w.writeTextElement(QStringLiteral("Subjekt"), s.IdOvmNazev);
            w.writeTextElement(QStringLiteral("Uzivatel"), uzivatel);
            w.writeTextElement(QStringLiteral("DuvodUcel"), duvod);
            w.writeEndElement();
            if (c.autorizace) {
                w.writeStartElement(QStringLiteral("AutorizaceInfo"));
                w.writeTextElement(QStringLiteral("SeznamUdaju"), c.seznamUdaju);
                w.writeEndElement();
            }
            // Left out by services whose request consists of the header alone, such as E99.
            if (c.data) c.data(w);
            w.writeEndElement();
        });
        // Has to happen after the envelope is complete and before it is sent, because it replaces
        // text in the finished bytes.
        if (c.rewrite) envelope = c.rewrite(envelope);

        // 5. The call.
        const TSoapAnswer answer = rio->Execute(envelope, c.operation);
        // Leaves before the parsing, the log and the status display, so for such a call the only
        // visible trace of a problem is the error box of the catch branch.
        if (!c.expectAnswer) return std::nullopt;
        TEgonOdpoved odpoved;
        QString parseError;
        // Answers are read without entities or a document type, whatever their encoding.
        if (answer.IsEmpty()) throw DAerror::Exception(QStringLiteral("Webová služba ISZR nevrátila žádnou odpověď."));
        // An answer whose document would take more than the budget of its size is refused.
        if (!TSoapClient::ReadAnswer(answer, odpoved.m_doc, &parseError))
            throw DAerror::Exception(QStringLiteral("Odpověď webové služby ISZR nelze přečíst: %1.").arg(parseError));
        const QDomElement body = SoapXml::Body(odpoved.m_doc);
        // The first element inside the SOAP body becomes the root. Paths given to Element on the
        // answer therefore start below the response element, for example at OdpovedInfo and not at
        // the response's own name.
        odpoved.m_root = body.firstChildElement();
        if (odpoved.m_root.isNull())
            throw DAerror::Exception(QStringLiteral("Webová služba ISZR nevrátila žádnou odpověď."));

        // 6-7. Summary and log.
        const QDomElement status = odpoved.Element(QStringLiteral("OdpovedInfo/Status"));
        const QString kod = odpoved.VysledekKod();
        const QString details = detailsForLog(status);
        if (c.log) {
            QStringList summaries = c.summary ? c.summary(odpoved) : QStringList();
            // Ensures that an answer leaves at least one row, also when the service has no summary
            // or when its summary found nothing to list, as with E05 and no matching person.
            if (summaries.isEmpty()) summaries << QString();
            for (const QString& sm : summaries)
                logRow(sm, odpoved.IszrZadostId(), kod, details, TWebservice::LastResponse());
        }

        // 8. The status.
        bool appShown = false;
        // The application status comes from the register behind ISZR and is looked at first,
        // because its message takes the place of the general one.
        if (!c.appStatusPath.isEmpty()) {
            const QDomElement app = odpoved.Element(c.appStatusPath);
            const QString appKod = TEgonOdpoved::Element(app, QStringLiteral("VysledekKod")).text().trimmed();
            // Here a warning is reported like an error, whereas the general status further down is
            // shown only for CHYBA.
            if (appKod == QLatin1String("CHYBA") || appKod == QLatin1String("VAROVANI")) {
                // Set even if the box is switched off, so that a hidden application status is not
                // followed by the general box for the same answer.
                appShown = true;
                if (c.appStatusShown) {
                    closeWait();
                    QString list;
                    for (const QDomElement& d : TEgonOdpoved::Children(app, QStringLiteral("VysledekDetail")))
                        list += u'[' + TEgonOdpoved::Element(d, QStringLiteral("VysledekPopis")).text().trimmed() +
                                QStringLiteral("], \r\n");
                    RIdiro::DA_BoxWarn(QStringLiteral("Server ISZR navrátil chybu(specifikace viz.níže).\r\n\r\n") + list);
                }
            }
        }
        // The wait window is closed and the list built even when the dialog is switched off. Only
        // the box depends on zobrazitDialog.
        if (c.iszrStatus && !appShown && kod == QLatin1String("CHYBA")) {
            closeWait();
            QString list;
            for (const QDomElement& d : TEgonOdpoved::Children(status, QStringLiteral("VysledekDetail")))
                list += u'[' + TEgonOdpoved::Element(d, QStringLiteral("VysledekSubKod")).text().trimmed() + u':' +
                        TEgonOdpoved::Element(d, QStringLiteral("VysledekPopis")).text().trimmed() +
                        QStringLiteral("], \r\n");
            if (c.zobrazitDialog)
                RIdiro::DA_BoxWarn(QStringLiteral(
                                       "Server ISZR navrátil chybu(specifikace viz.níže). Doporučujeme provést kontrolu "
                                       "parametrů komunikace se Základními registry.\r\n\r\n") +
                                   list);
        }
        // Reached with an error status too. Being non-empty says that an answer was read, not that
        // the request succeeded.
        return odpoved;
    } catch (const std::exception& e) {
        // The plain message goes to the log, in the response column, and to the optional
        // information box. The user's error box gets the longer text from Diagnoza.
        const QString message = DAerror::DA_ExceptionMessage(e);
        if (c.log) {
            // The inner try keeps a failing log from escaping the handler, which would skip the
            // boxes below and send an exception to the caller.
            try {
                logRow(c.failureSummary, QString(), QStringLiteral("CHYBA"), QString(), message);
            } catch (const std::exception&) {
                // The failure of the call is what the user is told about.
            }
        }
        closeWait();
        if (c.informOnFailure) RIdiro::DA_BoxInfo(message);
        RIdiro::DA_BoxError(Diagnoza(e, url));
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------
// AIFO

QString TServiceEgon::AifoJakoText(const QDomElement& pAifo) {
    if (pAifo.isNull()) return {};
    // The value may sit in a Text child or directly in the element. The same two forms are
    // accepted for the map entries below.
    const QString local = TEgonOdpoved::Element(pAifo, QStringLiteral("Text")).isNull()
                              ? pAifo.text().trimmed()
                              : TEgonOdpoved::Element(pAifo, QStringLiteral("Text")).text().trimmed();
    // The map of the answer the element belongs to.
    QDomElement root = pAifo.ownerDocument().documentElement();
    const QDomElement mapa = SoapXml::Descendant(root, QStringLiteral("MapaAifo"));
    if (mapa.isNull()) return {};
    for (const QDomElement& p : TEgonOdpoved::Children(mapa, QStringLiteral("PrevodAifo"))) {
        if (TEgonOdpoved::Element(p, QStringLiteral("LokalniAifo/Text")).text().trimmed() != local &&
            TEgonOdpoved::Element(p, QStringLiteral("LokalniAifo")).text().trimmed() != local)
            continue;
        // The global value is base64 and is decoded before it is written as hex: "AQ8=" holds the
        // bytes 1 and 15 and becomes "010F". The first matching entry decides.
        const QByteArray bytes =
            QByteArray::fromBase64(TEgonOdpoved::Element(p, QStringLiteral("GlobalniAifo")).text().trimmed().toLatin1());
        return QString::fromLatin1(bytes.toHex()).toUpper();
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// The services

std::optional<TEgonOdpoved> TServiceEgon::E256(TIszrVolani* pVolani, const QString& pIco, bool pTest,
                                               bool pZobrazitDialog, bool pRozsireneUdaje) {
    const auto& s = DAiszr::Stav();
    // These checks throw before any dialog or wait window appears, so a wrong setup is reported to
    // the caller and not after the user has typed something.
    if (!pVolani) throw DAerror::Exception(QStringLiteral("Parametry připojení nejsou správně nastaveny."));
    if (!s.Prostredi) throw DAerror::Exception(QStringLiteral("Parametry připojení nejsou správně nastaveny. (údaje Prostředí)"));
    if (!s.Hlavicka) throw DAerror::Exception(QStringLiteral("Parametry připojení nejsou správně nastaveny. (údaje Hlavičky)"));
    QString ico = pIco;
    // The user is asked only in an interactive, non-test call. A missing dialog hook counts as a
    // cancelled one: the method returns empty without sending or logging anything.
    if (pZobrazitDialog && !pTest) {
        if (!IcoDialog || !IcoDialog(ico)) return std::nullopt;
        ico = ico.trimmed();
    }
    showWait(QStringLiteral("Probíhá komunikace s ISZR/ROS"));
    // Its destructor closes the wait window on any way out of the method, including an exception
    // thrown by p_Call while it finds the address.
    struct Closer {
        ~Closer() { closeWait(); }
    } closer;
    TVolani c;
    c.service = TServiceEgonType::E256;
    c.request = QStringLiteral("RosCtiIco2");
    c.operation = QStringLiteral("IszrRosCtiIco2");
    c.seznamUdaju = QStringLiteral("Jmeno Prijmeni ObchodniNazev PravniForma FyzickaOsoba AdresaSidla Ico");
    // The appended text starts with a space because the names form one space-separated list.
    // Without it the first new name would merge with Ico.
    if (pRozsireneUdaje)
        c.seznamUdaju += QStringLiteral(
            " AdresaPobytu DatovaSchrankaROS ObchodniNazev PravniStav Provozovny StatutarniOrgany DatumVznikuOpravneni "
            "DatumZanikuOpravneni");
    c.zobrazitDialog = pZobrazitDialog;
    c.appStatusPath = QStringLiteral("RosOdpoved/RosCtiIco2DataResponse/AplikacniStatus");
    // A test call hides the application error or warning, and through the handled flag in p_Call
    // also the general box. The caller judges the returned answer itself.
    c.appStatusShown = !pTest;
    const QString start = QStringLiteral("Dotazované IČO: %1").arg(ico);
    c.failureSummary = start;
    c.data = [ico](QXmlStreamWriter& w) {
        bool ok = false;
        // The number is converted and written back, so leading zeros disappear: "00012345" is sent
        // as 12345. An empty or non-numeric text throws here, which p_Call turns into a logged
        // failure and an error box.
        const qint64 n = ico.trimmed().toLongLong(&ok);
        if (!ok) throw DAerror::EConvertError(QStringLiteral("'%1' není platná celočíselná hodnota").arg(ico));
        w.writeStartElement(QStringLiteral("RosCtiIco2Data"));
        w.writeTextElement(QStringLiteral("Ico"), QString::number(n));
        w.writeEndElement();
    };
    // Builds one row that describes either a legal entity or a natural person, with the entity
    // tested first. If the answer holds neither, the row keeps the text with the requested number.
    c.summary = [start](const TEgonOdpoved& o) {
        QString sm = start;
        const QDomElement data = o.Element(QStringLiteral("RosOdpoved/RosCtiIco2DataResponse"));
        const QDomElement po = TEgonOdpoved::Element(data, QStringLiteral("PravnickaOsoba"));
        const QDomElement fo = TEgonOdpoved::Element(data, QStringLiteral("FyzickaOsoba"));
        auto text = [](const QDomElement& e, const QString& path) { return TEgonOdpoved::Element(e, path).text().trimmed(); };
        if (!po.isNull()) {
            // Missing or non-numeric values are converted to 0, so an absent legal form is logged
            // as PravniForma:0. The name is taken from the Text child if that has content,
            // otherwise from the element itself.
            sm = QStringLiteral("IČO:%1,Název:%2, PravniForma:%3")
                     .arg(text(po, QStringLiteral("Ico")).toLongLong())
                     .arg(text(po, QStringLiteral("OsobaAgendy/NazevOsoby/Text")).isEmpty()
                              ? text(po, QStringLiteral("OsobaAgendy/NazevOsoby"))
                              : text(po, QStringLiteral("OsobaAgendy/NazevOsoby/Text")))
                     .arg(text(po, QStringLiteral("PravniForma/KodPravniFormy")).toInt());
            for (const QDomElement& so :
                 TEgonOdpoved::Children(TEgonOdpoved::Element(po, QStringLiteral("StatutarniOrgany")),
                                        QStringLiteral("StatutarniOrgan"))) {
                const QDomElement aifo = TEgonOdpoved::Element(so, QStringLiteral("FyzickaOsoba/Aifo"));
                if (!aifo.isNull()) sm += QStringLiteral(" StatutarniOrgan:") + AifoJakoText(aifo);
            }
            for (const QDomElement& ds : TEgonOdpoved::Children(TEgonOdpoved::Element(po, QStringLiteral("DatoveSchranky")),
                                                                QStringLiteral("DatovaSchranka")))
                sm += QStringLiteral(" DatovaSchranka:") + ds.text().trimmed();
            for (const QDomElement& pr :
                 TEgonOdpoved::Children(TEgonOdpoved::Element(po, QStringLiteral("Provozovny")), QStringLiteral("Provozovna")))
                sm += QStringLiteral(" Provozovna:IČP:%1,Adresa:%2")
                          .arg(text(pr, QStringLiteral("Icp")).toLongLong())
                          .arg(text(pr, QStringLiteral("AdresaProvozovny/OdkazRuian")).toLongLong());
        } else if (!fo.isNull()) {
            const QDomElement aifo = TEgonOdpoved::Element(fo, QStringLiteral("Fo/Aifo"));
            // Only an AIFO replaces the opening text with the requested number. Without one the
            // legal form and the rest are appended to that text.
            if (!aifo.isNull()) sm = QStringLiteral("AIFO:") + AifoJakoText(aifo);
            sm += QStringLiteral("Pravni forma:%1").arg(text(fo, QStringLiteral("PravniForma/KodPravniFormy")).toInt());
            for (const QDomElement& oa :
                 TEgonOdpoved::Children(TEgonOdpoved::Element(fo, QStringLiteral("OsobyAgendy")), QStringLiteral("OsobaAgendy")))
                sm += QStringLiteral(" Osoba agendy:název:") +
                      (text(oa, QStringLiteral("NazevOsoby/Text")).isEmpty() ? text(oa, QStringLiteral("NazevOsoby"))
                                                                             : text(oa, QStringLiteral("NazevOsoby/Text")));
            for (const QDomElement& ds : TEgonOdpoved::Children(TEgonOdpoved::Element(fo, QStringLiteral("DatoveSchranky")),
                                                                QStringLiteral("DatovaSchranka")))
                sm += QStringLiteral(" DatovaSchranka:") + ds.text().trimmed();
            for (const QDomElement& pr :
                 TEgonOdpoved::Children(TEgonOdpoved::Element(fo, QStringLiteral("Provozovny")), QStringLiteral("Provozovna")))
                sm += QStringLiteral(" Provozovna:IČP:%1").arg(text(pr, QStringLiteral("Icp")).toLongLong());
        }
        return QStringList{sm};
    };
    return p_Call(pVolani, c);
}

bool TServiceEgon::E05(TIszrVolani* pVolani, const QString& pJmeno, const QString& pPrijmeni,
                       const QString& pDokladTyp, const QString& pDokladCislo, const QDate& pDatumNarozeni,
                       QDomElement& pOsoba, QDomElement& pAdresa, QDomElement& pMapaAifo,
                       std::vector<TEgonOdpoved>& pOdpovedi, bool pZobrazitDialog) {
    TOsobaDotaz d;
    d.Jmeno = pJmeno;
    d.Prijmeni = pPrijmeni;
    // A valid birth date preselects the search by date, otherwise the search goes by document. The
    // dialog receives these values before the request is built from d.
    d.PodleData = pDatumNarozeni.isValid();
    d.DatumNarozeni = pDatumNarozeni;
    d.DokladCislo = pDokladCislo;
    d.DokladDruh = DokladDruhZKodu(pDokladTyp);
    if (!OsobaDialog || !OsobaDialog(d)) return false;
    showWait(QStringLiteral("Probíhá komunikace s ISZR/ROB"));
    struct Closer {
        ~Closer() { closeWait(); }
    } closer;
    TVolani c;
    c.service = TServiceEgonType::E05;
    c.request = QStringLiteral("RobCtiPodleUdaju");
    c.operation = QStringLiteral("IszrRobCtiPodleUdaju");
    c.seznamUdaju = QStringLiteral("Aifo Prijmeni Jmeno AdresaPobytu DatumNarozeni Doklad");
    c.zobrazitDialog = pZobrazitDialog;
    // A failed call shows the plain message in an information box first and the Diagnoza text in
    // the error box after it.
    c.informOnFailure = true;
    c.appStatusPath = QStringLiteral("RobOdpoved/RobCtiPodleUdajuDataResponse/RobAplikacniStatus");
    c.data = [d](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("RobCtiPodleUdajuData"));
        w.writeTextElement(QStringLiteral("Jmeno"), d.Jmeno.trimmed());
        w.writeTextElement(QStringLiteral("Prijmeni"), d.Prijmeni.trimmed());
        // The request carries a birth date or a document, not both. The document branch is also
        // taken when the search by date is selected but the date is invalid.
        if (d.PodleData && d.DatumNarozeni.isValid()) {
            w.writeTextElement(QStringLiteral("DatumNarozeni"), d.DatumNarozeni.toString(Qt::ISODate));
        } else {
            w.writeStartElement(QStringLiteral("Doklad"));
            w.writeTextElement(QStringLiteral("Druh"), DokladKod(d.DokladDruh));
            w.writeTextElement(QStringLiteral("Cislo"), d.DokladCislo.trimmed());
            w.writeEndElement();
        }
        w.writeEndElement();
    };
    // Gives one log row per person found. An empty list is allowed, since p_Call then writes a
    // single row without a summary.
    c.summary = [](const TEgonOdpoved& o) {
        QStringList rows;
        const QDomElement data = o.Element(QStringLiteral("RobOdpoved/RobCtiPodleUdajuDataResponse"));
        for (const QDomElement& os : TEgonOdpoved::Children(data, QStringLiteral("Osoba"))) {
            // Reads a value whether it is stored directly or in a Text child, and gives an empty
            // text if the element is missing, which lets the loop below skip it.
            auto item = [&](const QString& path) {
                QDomElement e = TEgonOdpoved::Element(os, path);
                if (!TEgonOdpoved::Element(e, QStringLiteral("Text")).isNull()) e = TEgonOdpoved::Element(e, QStringLiteral("Text"));
                return e.isNull() ? QString() : e.text().trimmed();
            };
            QString sm = QStringLiteral("AIFO:%1;").arg(AifoJakoText(TEgonOdpoved::Element(os, QStringLiteral("Aifo"))));
            const std::pair<const char*, const char*> items[] = {
                {"Jmeno", "Jmeno:%1;"},
                {"Prijmeni", "Prijmeni:%1;"},
                {"DatumNarozeni", "Datum narozeni:%1;"},
                {"DatumPravniMociUmrti", "Datum pravni moci umrti:%1;"},
                {"DatumUmrti", "Datum umrti:%1;"},
                {"DatovaSchranka", "Datova schranka:%1;"},
            };
            // Only filled items are added, each with its own closing semicolon: a first name Jan
            // and no date of death add "Jmeno:Jan;" and nothing for the date.
            for (auto [name, fmt] : items) {
                const QString v = item(QString::fromLatin1(name));
                if (!v.isEmpty()) sm += QString::fromUtf8(fmt).arg(v);
            }
            for (const QDomElement& dk :
                 TEgonOdpoved::Children(TEgonOdpoved::Element(os, QStringLiteral("Doklady")), QStringLiteral("Doklad"))) {
                const QString cislo = TEgonOdpoved::Element(dk, QStringLiteral("Cislo")).text().trimmed();
                if (!cislo.isEmpty())
                    sm += QStringLiteral("Doklad: Druh:%1, Cislo:%2;")
                              .arg(TEgonOdpoved::Element(dk, QStringLiteral("Druh")).text().trimmed(), cislo);
            }
            for (const QDomElement& ob : TEgonOdpoved::Children(TEgonOdpoved::Element(os, QStringLiteral("Obcanstvi")),
                                                                QStringLiteral("Stat"))) {
                if (!ob.text().trimmed().isEmpty()) sm += QStringLiteral("Obcanstvi:%1;").arg(ob.text().trimmed().toInt());
            }
            rows << sm;
        }
        return rows;
    };
    std::optional<TEgonOdpoved> o = p_Call(pVolani, c);
    if (!o) return false;
    // The answer is appended to the list, which is not cleared first. The elements returned
    // through pOsoba and pMapaAifo are nodes of this answer's document, and AifoJakoText needs
    // that document to find the map.
    pOdpovedi.push_back(*o);
    const QDomElement data = o->Element(QStringLiteral("RobOdpoved/RobCtiPodleUdajuDataResponse"));
    const std::vector<QDomElement> persons = TEgonOdpoved::Children(data, QStringLiteral("Osoba"));
    if (!persons.empty()) pMapaAifo = SoapXml::Descendant(o->Root(), QStringLiteral("MapaAifo"));
    // One person is taken directly and the address is fetched by a second call. Several persons
    // are left to the selection hook. With none, pOsoba and pAdresa stay as they were and the
    // method still returns true, so the caller has to test pOsoba.
    if (persons.size() == 1) {
        pOsoba = persons.front();
        showWait(QStringLiteral("Probíhá komunikace s ISZR/RUIAN"));
        const qint64 kod =
            TEgonOdpoved::Element(pOsoba, QStringLiteral("AdresaPobytu/OdkazRuian")).text().trimmed().toLongLong();
        // If the address call fails, pAdresa is left unchanged and the person found still counts
        // as a success. E251 shows the failure and writes its log row itself.
        if (std::optional<TEgonOdpoved> a = E251(pVolani, kod, TFormatAdresyType::POLOZKOVY, pZobrazitDialog)) {
            pAdresa = a->Element(QStringLiteral("RuianOdpoved/RuianCtiAdresu2DataResponse/Adresa/PolozkovaAdresa"));
            pOdpovedi.push_back(*a);
        }
    } else if (persons.size() > 1) {
        // The wait window has to go before the selection list opens. A missing or refused list
        // makes the whole query return false, although its answer is already in pOdpovedi.
        closeWait();
        if (!SeznamObyvatel || !SeznamObyvatel(*o, pVolani, pOsoba, pAdresa)) return false;
    }
    return true;
}

// Asks for changes of one type since a given time, a given record, or both. The wait window is
// closed on return although this method opens none.
std::optional<TEgonOdpoved> TServiceEgon::E28(TIszrVolani* pVolani, const QString& pTypZmeny, const QDateTime& pOdCasu,
                                              qint64 pOdZaznamu, bool pZobrazitDialog) {
    struct Closer {
        ~Closer() { closeWait(); }
    } closer;
    TVolani c;
    c.service = TServiceEgonType::E28;
    c.request = QStringLiteral("RosCtiZmeny");
    c.operation = QStringLiteral("IszrRosCtiZmeny");
    c.zobrazitDialog = pZobrazitDialog;
    // Only the exact upper-case letters I, U, D and V are passed on. Anything else, such as "u" or
    // an empty text, becomes I.
    const QString typ =
        QStringList{QStringLiteral("I"), QStringLiteral("U"), QStringLiteral("D"), QStringLiteral("V")}.contains(pTypZmeny)
            ? pTypZmeny
            : QStringLiteral("I");
    c.data = [=](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("RosCtiZmenyData"));
        w.writeTextElement(QStringLiteral("TypZmeny"), typ);
        // An invalid time or a record number of 0 or less leaves its element out. With both
        // missing, the request carries the change type alone.
        if (pOdCasu.isValid()) w.writeTextElement(QStringLiteral("CasZmenyOd"), xmlDateTime(pOdCasu));
        if (pOdZaznamu > 0) w.writeTextElement(QStringLiteral("IdZmeny"), QString::number(pOdZaznamu));
        w.writeEndElement();
    };
    return p_Call(pVolani, c);
}

// Reads several subjects in one request. No dialog is shown and no connection check is made here,
// so a missing environment surfaces as the exception from p_Call.
std::optional<TEgonOdpoved> TServiceEgon::E258(TIszrVolani* pVolani, const QList<qint64>& pSeznamIco,
                                               bool pZobrazitDialog) {
    struct Closer {
        ~Closer() { closeWait(); }
    } closer;
    TVolani c;
    c.service = TServiceEgonType::E258;
    c.request = QStringLiteral("RosCtiSeznamIco2");
    c.operation = QStringLiteral("IszrRosCtiSeznamIco2");
    c.seznamUdaju = QStringLiteral("Jmeno Prijmeni ObchodniNazev PravniForma FyzickaOsoba AdresaSidla Ico");
    c.zobrazitDialog = pZobrazitDialog;
    c.data = [pSeznamIco](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("RosCtiSeznamIco2Data"));
        // The numbers are sent in the order of the list, with duplicates kept and without leading
        // zeros. An empty list yields a data element with no Ico in it.
        for (qint64 ico : pSeznamIco) w.writeTextElement(QStringLiteral("Ico"), QString::number(ico));
        w.writeEndElement();
    };
    return p_Call(pVolani, c);
}

// Reads one address by its code. E05 calls it for the residence of a single person found, in the
// POLOZKOVY format, because it takes the itemised address from the answer.
std::optional<TEgonOdpoved> TServiceEgon::E251(TIszrVolani* pVolani, qint64 pKodAdresnihoMista,
                                               TFormatAdresyType pFormatAdresy, bool pZobrazitDialog) {
    showWait(QStringLiteral("Probíhá komunikace s ISZR/RUIAN"));
    struct Closer {
        ~Closer() { closeWait(); }
    } closer;
    TVolani c;
    c.service = TServiceEgonType::E251;
    c.request = QStringLiteral("RuianCtiAdresu2");
    c.operation = QStringLiteral("IszrRuianCtiAdresu2");
    c.zobrazitDialog = pZobrazitDialog;
    // Indexed by the enum value, so the order of the texts must follow the order of
    // TFormatAdresyType, and a new format needs an entry here.
    static const char* const formats[] = {"POLOZKOVY", "RADKOVY", "VSECHNY"};
    const QString format = QString::fromLatin1(formats[static_cast<int>(pFormatAdresy)]);
    c.data = [=](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("RuianCtiAdresu2Data"));
        w.writeTextElement(QStringLiteral("Kod"), QString::number(pKodAdresnihoMista));
        w.writeTextElement(QStringLiteral("FormatAdresy"), format);
        w.writeEndElement();
    };
    c.summary = [pFormatAdresy](const TEgonOdpoved& o) {
        // p_Call runs the summary just before it writes the log rows, so this is where the wait
        // text changes from communicating to logging.
        if (!RIdiro::DA_IsHeadless()) DAwait::DA_WaitShow(QStringLiteral("Probíhá logování komunikace s ISZR/RUIAN"), QString());
        const QDomElement a = o.Element(QStringLiteral("RuianOdpoved/RuianCtiAdresu2DataResponse/Adresa"));
        auto t = [](const QDomElement& e, const char* n) {
            return TEgonOdpoved::Element(e, QString::fromLatin1(n)).text().trimmed();
        };
        // VSECHNY takes this branch as well and is logged by its address lines, not by the items.
        // The commas stay even where a line is missing.
        if (pFormatAdresy != TFormatAdresyType::POLOZKOVY) {
            const QDomElement r = TEgonOdpoved::Element(a, QStringLiteral("RadkovaAdresa"));
            return QStringList{t(r, "RadekAdresy1") + u',' + t(r, "RadekAdresy2") + u',' + t(r, "RadekAdresy3")};
        }
        const QDomElement p = TEgonOdpoved::Element(a, QStringLiteral("PolozkovaAdresa"));
        // The separators are fixed: street Dlouhá, number 12, orientation number 5 and letter a
        // give "Dlouhá 12, 5/a, " and then the postcode and post office. Missing parts leave their
        // separators behind.
        const QString adresa = t(p, "UliceNazev") + u' ' + t(p, "CisloDomovni") + QStringLiteral(", ") +
                               t(p, "CisloOrientacni") + u'/' + t(p, "CisloOrientacniPismeno") + QStringLiteral(", ") +
                               t(p, "PostaKod") + u' ' + t(p, "PostaNazev");
        // All four texts are passed in one arg call, which fills the places in a single pass. A
        // percent sign with a digit inside an address is therefore not mistaken for a place still
        // to be filled.
        return QStringList{QStringLiteral("Adresa: %1,Okres:%2, Obec:%3, CastObce:%4")
                               .arg(adresa, t(p, "OkresKod") + u'-' + t(p, "OkresNazev"),
                                    t(p, "ObecKod") + u'-' + t(p, "ObecNazev"),
                                    t(p, "CastObceKod") + u'-' + t(p, "CastObceNazev"))};
    };
    return p_Call(pVolani, c);
}

// Turns a request written with the first-version names into the one for the second version by
// plain text replacement. The rules run in order over the result of the previous ones. The first
// is a prefix of the data tag too, so it already turns MistoData into Misto2Data. Run it once per
// envelope: a second pass would match Misto2 again and make it Misto22.
QByteArray IszrRuianRequestRewrite(const QByteArray& pRequest) {
    static const std::pair<const char*, const char*> rules[] = {
        {"<RuianVyhledejPrvekAdresniMisto", "<RuianVyhledejPrvekAdresniMisto2"},
        {"</RuianVyhledejPrvekAdresniMisto", "</RuianVyhledejPrvekAdresniMisto2"},
        {"<RuianVyhledejPrvekAdresniMistoData", "<RuianVyhledejPrvekAdresniMisto2Data"},
        {"</RuianVyhledejPrvekAdresniMistoData", "</RuianVyhledejPrvekAdresniMisto2Data"},
        {"IszrRuianVyhledejPrvekAdresniMisto:v1", "IszrRuianVyhledejPrvekAdresniMisto2:v1"},
        {"VyhledejAdresniMisto:v1", "VyhledejAdresniMisto:v2"},
        {"AdresniMistoPodminka:v1", "AdresniMistoPodminka:v2"},
        {"AdresniMistoPolozkyBase:v1", "AdresniMistoPolozkyBase:v2"},
        {"StavebniObjektPolozkyBase:v1", "StavebniObjektPolozkyBase:v2"},
        {"MomcPolozkyBase:v1", "MomcPolozkyBase:v2"},
    };
    QByteArray out = pRequest;
    for (auto [from, to] : rules) out.replace(from, to);
    return out;
}

// Finds the ZUJ code for one address place. The status box is off, so an error status in the
// answer shows up only in the log and in the returned answer. A failed call still opens the error
// box.
std::optional<TEgonOdpoved> TServiceEgon::E249a(TIszrVolani* pVolani, qint64 pKodAdresnihoMista) {
    TVolani c;
    c.service = TServiceEgonType::E249a;
    c.request = QStringLiteral("RuianVyhledejPrvekAdresniMisto");
    c.operation = QStringLiteral("IszrRuianVyhledejPrvekAdresniMisto");
    c.iszrStatus = false;
    const QString start = QStringLiteral("Adresní místo: %1").arg(pKodAdresnihoMista);
    c.failureSummary = start;
    // The request and data names in this method must stay without the 2, because the rules search
    // for them in that form. The answer path in the summary already uses the name with the 2.
    c.rewrite = IszrRuianRequestRewrite;
    c.data = [=](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("RuianVyhledejPrvekAdresniMistoData"));
        w.writeStartElement(QStringLiteral("Podminka"));
        w.writeTextElement(QStringLiteral("Kod"), QString::number(pKodAdresnihoMista));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("PozadovaneUdaje"));
        w.writeStartElement(QStringLiteral("StavebniObjekt"));
        w.writeStartElement(QStringLiteral("Momc"));
        w.writeTextElement(QStringLiteral("VsechnyInformace"), QStringLiteral("true"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };
    c.summary = [start](const TEgonOdpoved& o) {
        QString sm = start;
        const QDomElement mista =
            o.Element(QStringLiteral("RuianOdpoved/RuianVyhledejPrvekAdresniMisto2DataResponse/AdresniMista"));
        // Stops at the first address place that has a Momc element, so at most one code is logged:
        // "Adresní místo: 123, ZUJ: 456". With none found, the row keeps only the requested code.
        for (const QDomElement& m : TEgonOdpoved::Children(mista, QStringLiteral("AdresniMisto"))) {
            const QDomElement momc = TEgonOdpoved::Element(m, QStringLiteral("StavebniObjekt/Momc"));
            if (!momc.isNull()) {
                sm += QStringLiteral(", ZUJ: ") + TEgonOdpoved::Element(momc, QStringLiteral("Kod")).text().trimmed();
                break;
            }
        }
        return QStringList{sm};
    };
    return p_Call(pVolani, c);
}

// Lists the queue of asynchronous answers. The request consists of the ZadostInfo header alone,
// and the caller reads the status, since no status box is shown.
std::optional<TEgonOdpoved> TServiceEgon::E99(TIszrVolani* pVolani) {
    TVolani c;
    c.service = TServiceEgonType::E99;
    c.request = QStringLiteral("IszrAsyncVypisFronty");
    c.operation = QStringLiteral("IszrAsyncVypisFronty");
    c.autorizace = false;
    c.iszrStatus = false;
    return p_Call(pVolani, c);
}

std::optional<TEgonOdpoved> TServiceEgon::E100(TIszrVolani* pVolani, const QString& pTypSluzby,
                                               const QString& pIdDotazu, QString& pXml) {
    // Cleared before the call, so a failure leaves an empty text and not the XML of an earlier
    // answer.
    pXml.clear();
    TVolani c;
    c.service = TServiceEgonType::E100;
    c.request = QStringLiteral("IszrAsyncOdpovedZFronty");
    c.operation = QStringLiteral("IszrAsyncOdpovedZFronty");
    c.autorizace = false;
    c.iszrStatus = false;
    c.data = [=](QXmlStreamWriter& w) {
        w.writeTextElement(QStringLiteral("KodAsyncSluzby"), pTypSluzby);
        w.writeStartElement(QStringLiteral("Zadost"));
        w.writeStartElement(QStringLiteral("IszrAsyncOdpovedZFrontyData"));
        w.writeTextElement(QStringLiteral("IszrZadostId"), pIdDotazu);
        w.writeEndElement();
        w.writeEndElement();
    };
    std::optional<TEgonOdpoved> o = p_Call(pVolani, c);
    // The raw response is a shared last value of TWebservice, so it has to be taken right after
    // this call, before another request can replace it.
    if (o) pXml = TWebservice::LastResponse();
    return o;
}

// Empties the asynchronous queue. Nothing is logged and no result is returned. A failure during
// sending shows up as an error box, while a missing environment is thrown.
void TServiceEgon::E101(TIszrVolani* pVolani) {
    TVolani c;
    c.service = TServiceEgonType::E101;
    c.request = QStringLiteral("Zadost");
    c.operation = QStringLiteral("IszrAsyncSmazatFrontu");
    c.autorizace = false;
    c.iszrStatus = false;
    c.log = false;
    c.expectAnswer = false;
    p_Call(pVolani, c);
}

std::optional<TEgonOdpoved> TServiceEgon::E107(TIszrVolani* pVolani, bool pTest, bool pZobrazitDialog) {
    const auto& s = DAiszr::Stav();
    QString url;
    // Finds the address in advance only to test the setup. A missing environment, an exception
    // (which is logged) and an empty address all end in the same exception for the caller. p_Call
    // then looks the address up again for the call itself.
    try {
        if (s.Prostredi) url = s.Prostredi->GetServiceUrl(TServiceEgonType::E107, false);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Adresu služby E107 nelze zjistit"));
        url.clear();
    }
    if (url.isEmpty())
        throw DAerror::Exception(QStringLiteral("Parametry pro připojení k ISZR nejsou správně nastaveny."));
    TVolani c;
    c.service = TServiceEgonType::E107;
    c.request = QStringLiteral("RppVypisAgendu");
    c.operation = QStringLiteral("IszrRppVypisAgendu");
    c.seznamUdaju = QStringLiteral("Jmeno");
    c.zobrazitDialog = pZobrazitDialog;
    // A normal call runs under the separate RPP agenda and role, a test under the shared ones. If
    // the RPP values are empty, p_Call falls back to the shared ones here too.
    if (!pTest) {
        c.agenda = s.RppAgenda;
        c.role = s.RppRole;
    }
    // The query is fixed: agenda code, validity date and future validity do not depend on any
    // parameter, so pTest changes only the agenda and role in the header.
    c.data = [](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("RppVypisAgenduData"));
        w.writeTextElement(QStringLiteral("KodAgendy"), QStringLiteral("A1186"));
        w.writeTextElement(QStringLiteral("DatumPlatnostiOd"), QStringLiteral("01.03.2017"));
        w.writeTextElement(QStringLiteral("BudouciPlatnost"), QStringLiteral("true"));
        w.writeEndElement();
    };
    return p_Call(pVolani, c);
}

// Reads the activities an authority is allowed within an agenda. Agenda and authority are fixed,
// and only the validity date varies, being today's date in ISO form.
std::optional<TEgonOdpoved> TServiceEgon::E130(TIszrVolani* pVolani, bool pZobrazitDialog) {
    TVolani c;
    c.service = TServiceEgonType::E130;
    c.request = QStringLiteral("RppVypisPusobnostOvm");
    c.operation = QStringLiteral("IszrRppVypisPusobnostOvm");
    c.zobrazitDialog = pZobrazitDialog;
    c.data = [](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("RppVypisPusobnostOvmData"));
        w.writeStartElement(QStringLiteral("KompletniIdentifikace"));
        w.writeTextElement(QStringLiteral("KodAgendy"), QStringLiteral("A405"));
        w.writeTextElement(QStringLiteral("DatumPlatnostiAgendyOd"), QDate::currentDate().toString(Qt::ISODate));
        w.writeTextElement(QStringLiteral("KodOvm"), QStringLiteral("00838420"));
        w.writeEndElement();
        w.writeEndElement();
    };
    c.summary = [](const TEgonOdpoved& o) {
        QString sm;
        const QDomElement seznam = o.Element(
            QStringLiteral("RppOdpoved/RppVypisPusobnostOvmDataResponse/PusobnostOvm/SeznamCinnostiAgendy"));
        // Each code is preceded by a comma, so codes X1 and X2 are logged as ",X1,X2". An answer
        // without activities gives one row with an empty text.
        for (const QDomElement& e : TEgonOdpoved::Children(seznam, QStringLiteral("CinnostAgendyPusobnostiOvm")))
            sm += u',' + TEgonOdpoved::Element(e, QStringLiteral("Kod")).text().trimmed();
        return QStringList{sm};
    };
    return p_Call(pVolani, c);
}
