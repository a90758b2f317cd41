/*
 * Talks to the MA ZUZU web service, keeps one connection and one login for the whole process, and
 * copies the brand code-list into the database. The login has to be loaded or set first;
 * UvitaniSluzby then creates the port and checks the service version, and SynchronizaceZnacek
 * takes that step itself when there is no port yet. An operation builds its envelope, sends it
 * through Volej and unpacks the first element of the response into a plain struct. Failures travel
 * as exceptions and become Czech texts in SluzbaExceptionText or HlaseniONedostupnostiMaisoh. The
 * brand look-ups at the end read the local table only.
 */
#include "uDAVrak.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamWriter>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAregistry.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "SoapClient.h"
#include "TransactionGuard.h"
#include "ZIRiraz.h"
#include "fDAInfoVrak.h"
#include "uGlobalEventHandler.h"

// Runs when SluzbaCreate builds a new transport, after the default timeouts are set, so it can
// override them.
std::function<void(net::Settings&)> TDAMaisoh::OnTransportSettings;

namespace {

const QString cNepripojeno = QStringLiteral("Nepodařilo se spojit se službou MA ZUZU.");
const QString cBezLoginu = QStringLiteral(
    "Nepodařilo se připojit ke službě MA ZUZU! Nastavte uživatelské jméno a heslo v parametrech subjektu.");
const QString cNedostupna = QStringLiteral(
    "Je nám líto, služba MA ZUZU je z technických důvodů momentálně nedostupná.\r\nOpakujte prosím později.");

// The unit state: one transport per program run, the port of the last connection, the
// login.
struct Stav {
    // The port holds its own share of the transport, so the client lives until both pointers are
    // gone.
    std::shared_ptr<TSoapClient> transport;
    std::unique_ptr<TMaisohPort> port;
    // The password is the decrypted one, ready for the message parts. If either text is empty, the
    // welcome and the synchronisation refuse to go on.
    QString jmeno, heslo;
};
// The state is built on first use, so it does not depend on the order of static initialisation.
// Access to its fields is not synchronised, so callers must stay on one thread.
Stav& stav() {
    static Stav s;
    return s;
}

// The result of p_Read is not looked at; callers take an empty text to mean that the setting is
// not there.
QString nastaveni(const char* pNazev) {
    QString v;
    TDARegistry::p_Read(QString::fromLatin1(TDAMaisoh::cNastaveni), QString::fromLatin1(pNazev), v,
                        registry::HKEY_LOCAL_MACHINE);
    return v.trimmed();
}

QString host(QString pHost) {
    while (pHost.endsWith(QLatin1Char('/'))) pHost.chop(1);
    if (!pHost.isEmpty() && !pHost.contains(QLatin1String("://"))) pHost = QStringLiteral("https://") + pHost;
    return pHost;
}

// Qt keeps override cursors on a stack, so each set needs its restore. The destructor does it on
// exceptions too, and without an application object both steps are skipped.
struct Kurzor {
    Kurzor() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Kurzor() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
};

using SoapXml::Child;
QString text(const QDomElement& pRodic, const QString& pJmeno) { return SoapXml::ChildText(pRodic, pJmeno); }
// Text that is not a number, empty included, gives 0. A notice with such a code therefore differs
// from 200 and is reported.
int cislo(const QDomElement& pRodic, const QString& pJmeno) {
    return text(pRodic, pJmeno).trimmed().toInt();
}

// The items of an array part (its "item" elements; any element name is taken).
QList<QDomElement> polozky(const QDomElement& pRodic, const QString& pJmeno) {
    QList<QDomElement> r;
    // Qt allows these calls on a null element: the loop then does not run and the list stays
    // empty.
    const QDomElement pole = Child(pRodic, pJmeno);
    for (QDomElement e = pole.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) r << e;
    return r;
}

TMaisohServiceStatusList stavy(const QDomElement& pVysledek) {
    TMaisohServiceStatusList r;
    for (const QDomElement& e : polozky(pVysledek, QStringLiteral("serviceStatus")))
        r << TMaisohServiceStatus{cislo(e, QStringLiteral("statusCode")),
                                  text(e, QStringLiteral("statusDesc"))};
    return r;
}

// The result part of an RPC answer: the first element of the operation's response.
QDomElement vysledek(const TSoapAnswer& pOdpoved, const QString& pOperace) {
    QDomDocument doc;
    QString chyba;
    if (!TSoapClient::ReadAnswer(pOdpoved, doc, &chyba)) throw DAerror::Exception(chyba);
    // The result is taken by position, not by name, so the name of the return part does not
    // matter. An empty response gives a null element, which the operations turn into "no value".
    const QDomElement resp = Child(SoapXml::Body(doc), pOperace + QStringLiteral("Response"));
    return resp.firstChildElement();
}

// The fragments are read as UTF-8 because some of them contain Czech letters.
bool obsahuje(const QString& pText, const char* pCo, Qt::CaseSensitivity pCs = Qt::CaseSensitive) {
    return pText.contains(QString::fromUtf8(pCo), pCs);
}

// The date of a brand as the service writes it (day.month.year or ISO); none when
// it is no date.
QVariant datum(const QString& pText) {
    const QString t = pText.trimmed();
    for (const char* f : {"d.M.yyyy", "yyyy-MM-dd"}) {
        // Anything from the first "T" on is cut off, so "2024-03-05T00:00:00" is read as
        // "2024-03-05": the first format fails and the second one fits. "5.3.2024" fits the first
        // format at once.
        const QDate d = QDate::fromString(
            t.left(t.indexOf(QLatin1Char('T')) < 0 ? t.size() : t.indexOf(QLatin1Char('T'))),
            QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

}  // namespace

// --- The port -----------------------------------------------------------------------

TMaisohPort::TMaisohPort(std::shared_ptr<TSoapClient> pTransport, const QString& pNamespace)
    : FTransport(std::move(pTransport)), FNamespace(pNamespace) {}

// The structure follows the plain parts inside the operation element; for CiselnikZnacek that
// means jmeno, heslo and then input with odDatum inside it. The writer escapes special characters,
// so a password with an ampersand keeps the XML well formed.
QByteArray TMaisohPort::Obalka(const QString& pNamespace, const QString& pOperace,
                               const QList<QPair<QString, QString>>& pCasti, const QString& pStruktura,
                               const QList<QPair<QString, QString>>& pClenove) {
    TSoapEnvelope obalka;
    obalka.Namespaces = {{pNamespace, QStringLiteral("ns")}};
    return TSoapClient::WriteEnvelope(obalka, [&](QXmlStreamWriter& w) {
        w.writeStartElement(pNamespace, pOperace);
        for (const auto& [n, v] : pCasti) w.writeTextElement(n, v);
        // Without a structure name the members in pClenove are ignored.
        if (!pStruktura.isEmpty()) {
            w.writeStartElement(pStruktura);
            for (const auto& [n, v] : pClenove) w.writeTextElement(n, v);
            w.writeEndElement();
        }
        w.writeEndElement();
    }, TSoapVersion::Soap11);
}

// Both operations go through here, so the scheme is checked before each send. The address can come
// from a database parameter, which is why it is tested at the call and not only when the default
// is put together.
TSoapAnswer TMaisohPort::Volej(const QString& pOperace, const QByteArray& pObalka) {
    if (!FTransport->URL.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw DAerror::Exception(
            QStringLiteral("Adresa služby MA ZUZU musí začínat https:// (přihlašovací údaje se "
                           "nesmějí posílat nezabezpečeně)."));
    return FTransport->Execute(pObalka, FNamespace + QLatin1Char('#') + pOperace);
}

// An answer without a result gives nullopt, while a failed call throws; KontrolaVerzeSluzby
// reports both as unavailability.
std::optional<TMaisohAppInfo> TMaisohPort::AppInfo(const QString& pJmeno, const QString& pHeslo) {
    const QString op = QStringLiteral("AppInfo");
    const QDomElement v = vysledek(
        Volej(op,
              Obalka(FNamespace, op, {{QStringLiteral("jmeno"), pJmeno}, {QStringLiteral("heslo"), pHeslo}})),
        op);
    if (v.isNull()) return std::nullopt;
    TMaisohAppInfo r;
    r.appLastVersion = text(v, QStringLiteral("appLastVersion"));
    r.appVersion = text(v, QStringLiteral("appVersion"));
    r.appName = text(v, QStringLiteral("appName"));
    r.posledniAktivita = text(v, QStringLiteral("posledniAktivita"));
    r.neuspesnychLoginu = cislo(v, QStringLiteral("neuspesnychLoginu"));
    r.serviceStatus = stavy(v);
    return r;
}

// pOdDatum is sent as text without a check. The dates of the brands stay text here as well and are
// converted only when they are stored.
std::optional<TMaisohCiselnikZnacek> TMaisohPort::CiselnikZnacek(const QString& pJmeno, const QString& pHeslo,
                                                                 const QString& pOdDatum) {
    const QString op = QStringLiteral("CiselnikZnacek");
    const QDomElement v =
        vysledek(Volej(op, Obalka(FNamespace, op,
                                  {{QStringLiteral("jmeno"), pJmeno}, {QStringLiteral("heslo"), pHeslo}},
                                  QStringLiteral("input"), {{QStringLiteral("odDatum"), pOdDatum}})),
                 op);
    if (v.isNull()) return std::nullopt;
    TMaisohCiselnikZnacek r;
    for (const QDomElement& e : polozky(v, QStringLiteral("znacky")))
        r.znacky << TMaisohZnacka{text(e, QStringLiteral("kod")), text(e, QStringLiteral("nazev")),
                                  text(e, QStringLiteral("datum")), cislo(e, QStringLiteral("zobraz")),
                                  cislo(e, QStringLiteral("cetnost"))};
    r.serviceStatus = stavy(v);
    return r;
}

// --- Settings and state -----------------------------------------------------------

QString TDAMaisoh::HostOstre() {
    return host(nastaveni("HostOstre"));
}
QString TDAMaisoh::HostTest() {
    return host(nastaveni("HostTest"));
}
// The namespace follows the host settings, not the address in "V6Url", so changing that parameter
// does not change the namespace of the messages.
QString TDAMaisoh::Namespace() {
    const QString h = HostTest().isEmpty() ? HostOstre() : HostTest();
    return h + QString::fromLatin1(cCesta) + QLatin1Char('/');
}
QString TDAMaisoh::WebVyrobce() {
    return nastaveni("WebVyrobce");
}
QString TDAMaisoh::AdresaOvereni() {
    return nastaveni("AdresaOvereni");
}
// Only 1 to 65535 is accepted; without the upper limit, 70000 would be cut to 4464 by the cast.
// Loading and saving the login both take the key from here, so a stored password can be read back
// as long as the setting stays the same.
std::uint16_t TDAMaisoh::KlicHesla() {
    int k = 0;
    if (TDARegistry::p_Read(QString::fromLatin1(cNastaveni), QStringLiteral("KlicHesla"), k,
                            registry::HKEY_LOCAL_MACHINE) &&
        k > 0 && k <= 0xFFFF)
        return static_cast<std::uint16_t>(k);
    return cKlicHesla;
}

// Null before SluzbaCreate and after Uvolni. The state owns the port, and a pointer kept by a
// caller becomes invalid when SluzbaCreate replaces the port.
TMaisohPort* TDAMaisoh::Sluzba() {
    return stav().port.get();
}
const QString& TDAMaisoh::UserName() {
    return stav().jmeno;
}
bool TDAMaisoh::MaHeslo() {
    return !stav().heslo.isEmpty();
}
// Changes the login in memory only. An existing port needs no rebuild, because the login is passed
// with each operation.
void TDAMaisoh::SetLogin(const QString& pJmeno, const QString& pHeslo) {
    stav().jmeno = pJmeno;
    stav().heslo = pHeslo;
}
// The next SluzbaCreate after this builds a new transport, and so reads the service address again.
void TDAMaisoh::Uvolni() {
    stav().port.reset();
    stav().transport.reset();
    stav().jmeno.clear();
    stav().heslo.clear();
}

// The default uses the production host even when a test host is set. With no host at all it is a
// bare path, which Volej refuses.
QString TDAMaisoh::GetMaisohUrl() {
    return DAdbtlm::DA_ReadDbParamString(TGeh::Database(false), QStringLiteral("EVERYBODY"),
                                         TGeh::KodProg(false), QStringLiteral("MAISOH"),
                                         QStringLiteral("V6Url"), HostOstre() + QString::fromLatin1(cCesta))
        .trimmed();
}

// Replaces the login of whichever evident was loaded before. A missing name falls back to the
// empty default, so the old name is not carried over.
void TDAMaisoh::LoadSluzbaUserNamePassword(db::Database* pDB, qint64 pIdSub) {
    const QString prog = TGeh::KodProg(false);
    stav().jmeno = DAdbtlm::DA_ReadSubParam(pDB, pIdSub, prog, QStringLiteral("Tisk 17"),
                                            QStringLiteral("VrkLogin"), QString());
    stav().heslo = ZIRiraz::DA_Decrypt(DAdbtlm::DA_ReadSubParam(pDB, pIdSub, prog, QStringLiteral("Tisk 17"),
                                                                QStringLiteral("VrkHeslo"), QString()),
                                       KlicHesla());
}

void TDAMaisoh::SaveSluzbaUserNamePassword(db::Database* pDB, qint64 pIdSub, const QString& pJmeno,
                                           const QString& pHeslo) {
    const QString prog = TGeh::KodProg(false);
    // Encrypting comes before the first write, so a failure here leaves both stored parameters as
    // they were. The login in memory is not touched by saving; it has to be loaded or set
    // separately.
    const QString sifra = ZIRiraz::DA_EncryptPassword(pHeslo, KlicHesla());
    DAdbtlm::DA_WriteSubParam(pDB, pIdSub, prog, QStringLiteral("Tisk 17"), QStringLiteral("VrkLogin"),
                              pJmeno, false, false);
    DAdbtlm::DA_WriteSubParam(pDB, pIdSub, prog, QStringLiteral("Tisk 17"), QStringLiteral("VrkHeslo"), sifra,
                              true, false);
}

void TDAMaisoh::SluzbaCreate() {
    Stav& s = stav();
    // The transport is kept between calls, so its address and timeouts are those of the moment it
    // was created. The port below is rebuilt each time and picks up the current namespace.
    if (!s.transport) {
        s.transport = std::make_shared<TSoapClient>();
        s.transport->URL = GetMaisohUrl();
        s.transport->WaitText = QStringLiteral("Probíhá komunikace se službou MA ZUZU");
        // With 45000 ms the connection may take 45 s, a stall 45 s (this field counts in seconds,
        // hence the division) and the whole call 135 s.
        s.transport->Settings.connectTimeoutMs = GetMaZUZUTimeout();
        s.transport->Settings.stallSeconds = GetMaZUZUTimeout() / 1000;
        s.transport->Settings.totalTimeoutMs = 3 * GetMaZUZUTimeout();
        if (OnTransportSettings) OnTransportSettings(s.transport->Settings);
    }
    s.port = std::make_unique<TMaisohPort>(s.transport, Namespace());
}

void TDAMaisoh::UvitaniSluzby() {
    // The port is created before the login is checked and stays in place when a later step throws.
    // A port that exists therefore does not prove that the login or the version has passed.
    SluzbaCreate();
    if (stav().jmeno.isEmpty() || stav().heslo.isEmpty()) throw DAerror::Exception(cBezLoginu);
    KontrolaVerzeSluzby();
}

bool TDAMaisoh::IsPovolenaVerzeSluzby(const QString& pVerzeSluzby) {
    // The first two parts are compared as text: "6.0.12" passes, while "6.1", "6" and "6.00" do
    // not.
    const QStringList c = pVerzeSluzby.trimmed().split(QLatin1Char('.'));
    return c.size() >= 2 && c[0] == QLatin1String("6") && c[1] == QLatin1String("0");
}

QStringList TDAMaisoh::ServiceStatusToStrings(const TMaisohServiceStatusList& pServiceStatus) {
    QStringList r;
    for (const TMaisohServiceStatus& s : pServiceStatus)
        if (s.statusCode != 200) r << s.statusDesc;
    return r;
}

// Returns true or throws; there is no path that returns false.
bool TDAMaisoh::KontrolaVerzeSluzby() {
    Kurzor k;
    std::optional<TMaisohAppInfo> info;
    try {
        if (!Sluzba()) throw DAerror::Exception(cNepripojeno);
        info = Sluzba()->AppInfo(stav().jmeno, stav().heslo);
    } catch (const std::exception& e) {
        HlaseniONedostupnostiMaisoh(&e);
    }
    // The call does not return, so info surely holds a value from here on. The same holds for the
    // call in the handler above.
    if (!info) HlaseniONedostupnostiMaisoh(nullptr);
    if (!IsPovolenaVerzeSluzby(info->appVersion))
        throw DAerror::Exception(QStringLiteral("Olm8 nemůže komunikovat se službou MA ZUZU verze %1.\r\n"
                                                "Pro další práci je třeba program Olm8 aktualizovat.\r\n"
                                                "Aktualizaci získáte na %2")
                                     .arg(info->appVersion, WebVyrobce()));
    const QStringList notices = ServiceStatusToStrings(info->serviceStatus);
    TfrmDAInfoVrak::p_Show(QString(), &notices, false);
    return true;
}

// The checks go from the most specific cause to the most general one, and the first that fits
// decides the text. A null pE passes through the casts as null and skips the part that reads the
// message.
void TDAMaisoh::HlaseniONedostupnostiMaisoh(const std::exception* pE) {
    const auto* http = dynamic_cast<const ESOAPHTTPException*>(pE);
    if (http && http->IsTimeout())
        throw DAerror::Exception(
            QStringLiteral("Nedošlo k navázání spojení se službou MA ZUZU.\r\nZopakujte prosím akci."));
    if (!DAinet::DA_IsInternetConnected())
        throw DAerror::Exception(
            QStringLiteral("Nepodařilo se připojit k internetu.\r\nPřekontrolujte prosím parametry "
                           "Vašeho přípojení, případně opakujte pokus později."));
    QString zprava;
    if (pE) {
        const auto* de = dynamic_cast<const DAerror::Exception*>(pE);
        zprava = de ? de->message() : QString::fromUtf8(pE->what());
    }
    if (!zprava.trimmed().isEmpty()) {
        // These fragments stand for an unusable answer and are replaced by a general text; any
        // other message is passed on unchanged. The probe further down is thus reached only when
        // there is no message, for example after an answer without a result.
        if (obsahuje(zprava, "pouze jeden element", Qt::CaseInsensitive) ||
            obsahuje(zprava, "neplatný element", Qt::CaseInsensitive) ||
            obsahuje(zprava, "Uncaught exception", Qt::CaseInsensitive))
            throw DAerror::Exception(cNedostupna);
        throw DAerror::Exception(zprava);
    }
    const QString overeni = AdresaOvereni();
    // If the probed address answers, the network lets web traffic through and the service itself
    // must be down. With no address set there is no probe and the text about blocked access is
    // used.
    if (!overeni.isEmpty() && DAinet::DA_UrlResponds(overeni)) throw DAerror::Exception(cNedostupna);
    throw DAerror::Exception(
        QStringLiteral("Je nám líto, ale spojení se službou MA ZUZU nebylo možné provést.\r\nPravděpodobně "
                       "nemáte povolen přístup k "
                       "zabezpečenému webovému obsahu. Kontaktujte prosím svého správce sítě."));
}

// The first match wins, so the order of the tests matters. Errors of the HTTP layer are recognised
// by their kind or their text, all others by text alone.
QString TDAMaisoh::SluzbaExceptionText(const std::exception& pE) {
    const auto* de = dynamic_cast<const DAerror::Exception*>(&pE);
    const QString m = de ? de->message() : QString::fromUtf8(pE.what());
    const auto* http = dynamic_cast<const ESOAPHTTPException*>(&pE);
    const net::ErrorKind kind = http ? http->Kind() : net::ErrorKind::Other;
    if (kind == net::ErrorKind::Resolve ||
        obsahuje(m, "The server name or address could not be resolved", Qt::CaseInsensitive) ||
        obsahuje(m, "V obsahu (content)", Qt::CaseInsensitive) ||
        obsahuje(m, "Koncová značka head", Qt::CaseInsensitive) ||
        obsahuje(m, "Only one top level element is allowed in an XML document") ||
        obsahuje(m, "Interface not supported"))
        return cNepripojeno;
    if (obsahuje(m, "Záznam již v databázi existuje"))
        return QStringLiteral(
            "PČP již v MA ZUZU existuje! K řešení problému použijte funkci aktualizace záznamu podle MA "
            "ZUZU.");
    if (kind == net::ErrorKind::Send || kind == net::ErrorKind::Receive ||
        obsahuje(m, "The connection with the server was reset"))
        return QStringLiteral("Spojení se službou MA ZUZU bylo nečekaně přerušeno.");
    // The empty text is a signal to SluzbaShowException, not a message for the user.
    if (obsahuje(m, "Unable to load WSDL")) return QString();
    if (obsahuje(m, "Vůz nelze stornovat, již byl stornován"))
        return QStringLiteral(
            "Vůz nelze stornovat, podle MA ZUZU již je stornován!\r\nK řešení problému použijte funkci "
            "aktualizace záznamu podle MA ZUZU.");
    if (kind == net::ErrorKind::Timeout || obsahuje(m, "Unable to read response, or response is empty") ||
        obsahuje(m, "The operation timed out") || obsahuje(m, "SOAPAction"))
        return QStringLiteral("Služba MA ZUZU nevrátila očekávanou odpověd.");
    if (obsahuje(m, "Unable to retrieve the URL endpoint for Service"))
        return QStringLiteral(
            "Verze služby MA ZUZU neodpovídá této aplikaci!\r\nZkontrolujte dostupnost aktualizací "
            "programu.");
    // The code counts only with its colon, but anywhere in the message. A text with both "409:"
    // and "412:" gets the answer for 409.
    if (obsahuje(m, "409:"))
        return QStringLiteral("Zadaná kombinace VIN a registrační značky již v evidenci zařízení existuje.");
    if (obsahuje(m, "411:"))
        return QStringLiteral(
            "Zadaná hodnota VIN není povolena. Je třeba uvést platné a úplné VIN. Kombinace VIN a "
            "registrační značky musí být jednoznačná. Zkontrolujte, zda již nebyla stejná kombinace "
            "použita.");
    if (obsahuje(m, "412:"))
        return QStringLiteral(
            "Zadaná hodnota RZ není povolena. Je třeba uvést platnou a úplnou RZ. Pokud není možné "
            "úplnou RZ zjistit, pak údaj ponechte prázdný.");
    // An unrecognised message reaches the user as it came.
    return m;
}

void TDAMaisoh::SluzbaShowException(const std::exception& pE) {
    QString t = SluzbaExceptionText(pE);
    if (t.isEmpty()) {
        // The called method always throws, so the box is shown from the handler.
        try {
            HlaseniONedostupnostiMaisoh(&pE);
        } catch (const DAerror::Exception& e) {
            RIdiro::DA_BoxWarn(e.message());
        }
        return;
    }
    if (const auto* f = dynamic_cast<const ERemotableException*>(&pE); f && !f->FaultDetail().isEmpty()) {
        QString d = f->FaultDetail();
        const int a = d.indexOf(QLatin1String("<detail>")), b = d.indexOf(QLatin1String("</detail>"));
        // The 8 is the length of the opening tag: with a = 0 and b = 13 the five characters from
        // position 8 are taken. When the tags are not found, the whole detail is appended.
        if (a >= 0 && b > a) d = d.mid(a + 8, b - a - 8);
        t += QStringLiteral("\r\n\r\n") + d;
    }
    RIdiro::DA_BoxError(t);
}

// A missing port or login throws in both modes, because these tests stand before the try block.
// Later errors are rethrown when pSilent is set and otherwise end in a warning box.
void TDAMaisoh::SynchronizaceCiselnikuZnacek(db::Database* pDb, TMaisohPort* pSluzba, bool pSilent) {
    Kurzor k;
    if (!pSluzba) throw DAerror::Exception(cNepripojeno);
    if (stav().jmeno.isEmpty() || stav().heslo.isEmpty()) throw DAerror::Exception(cBezLoginu);
    db::Transaction* t = pDb->defaultTransaction();
    try {
        db::TransactionGuard guard(t);
        // The start date is the same on each run, so the date of the last synchronisation need not
        // be remembered.
        const std::optional<TMaisohCiselnikZnacek> c =
            pSluzba->CiselnikZnacek(stav().jmeno, stav().heslo, QStringLiteral("1.1.1900"));
        if (!c) throw DAerror::Exception(QStringLiteral("Služba MA ZUZU nevrátila očekávaný výsledek"));
        // In silent mode an empty list goes to the other branch, where the loop has nothing to do.
        // Both branches end in the same commit.
        if (!pSilent && c->znacky.isEmpty()) {
            RIdiro::DA_BoxInfo(QStringLiteral("Nejsou k dispozici žádné nové značky, číselník je aktuální."));
        } else {
            db::Query q(t);
            int pocet = 0;
            for (const TMaisohZnacka& z : c->znacky) {
                // The values follow the order in which both statements name their parameters, with
                // KOD last; a new column has to keep the two in step. ZOBRAZ_LOKALNI is not
                // written, so the local selection that GetZnacka filters on survives an update.
                // Brands absent from the answer are not deleted.
                DIdedi::DA_ExecUpdateOrInsert(
                    &q,
                    QStringLiteral("insert into VRAK_ZNACKAMAISOH (NAZEV, DATUM, ZOBRAZ, CETNOST, KOD) "
                                   "values (:NAZEV, :DATUM, :ZOBRAZ, :CETNOST, :KOD)"),
                    QStringLiteral(
                        "update VRAK_ZNACKAMAISOH set NAZEV = :NAZEV, DATUM = :DATUM, ZOBRAZ = :ZOBRAZ, "
                        "CETNOST = :CETNOST where KOD = :KOD"),
                    {z.nazev, datum(z.datum), z.zobraz, z.cetnost, z.kod});
                // Counts the entries of the answer, not the rows that really changed.
                ++pocet;
            }
            if (!pSilent)
                RIdiro::DA_BoxInfo(
                    QStringLiteral("Synchronizace byla úspěšně dokončena.\r\nPočet synchronizovaných "
                                   "značek:  %1")
                        .arg(pocet));
        }
        guard.commitRetaining();
    } catch (const std::exception& e) {
        // The guard is already destroyed when the handler runs and the transaction may have ended
        // with it, hence the test. Since the commit comes only after the loop, a failure in the
        // middle keeps none of the brands.
        if (t->active()) t->rollbackRetaining();
        // The bare throw keeps the exception's own type, which SluzbaExceptionText needs for its
        // casts.
        if (pSilent) throw;
        const auto* de = dynamic_cast<const DAerror::Exception*>(&e);
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při synchronizaci číselníku značek!\r\n\r\n") +
                           (de ? de->message() : QString::fromUtf8(e.what())));
    }
}

// --- TDAVrak ------------------------------------------------------------------------

void TDAVrak::SynchronizaceZnacek(bool pSilent) {
    // The version is checked only when there is no port yet. A failure of that step is shown in a
    // box and ends the method without an exception, whatever pSilent says.
    if (!TDAMaisoh::Sluzba()) {
        try {
            TDAMaisoh::UvitaniSluzby();
        } catch (const std::exception& e) {
            TDAMaisoh::SluzbaShowException(e);
            return;
        }
    }
    TDAMaisoh::SynchronizaceCiselnikuZnacek(TGeh::Database(true), TDAMaisoh::Sluzba(), pSilent);
}

// Compares the whole name without regard to case and does not trim it. ZOBRAZ is not tested, so a
// brand that GetZnacka would leave out still counts as valid.
bool TDAVrak::JePlatnaZnacka(const QString& pZnacka, db::Database* pDb) {
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("select count(*) from VRAK_ZNACKAMAISOH where upper(NAZEV) = :NAZEV"));
    q.setParam(QStringLiteral("NAZEV"), pZnacka.toUpper());
    q.execQuery();
    return q.asInt64(0) > 0;
}

bool TDAVrak::GetZnacka(const QString& pZnacka, qint64 pIdSub, db::Database* pDb, QWidget*, bool pUseLike,
                        bool pFiltrovano, QString& pKod, QString& pNazev) {
    // Both outputs are cleared first, so they are empty whenever the result is false.
    pKod.clear();
    pNazev.clear();
    if (pZnacka.trimmed().isEmpty()) return false;
    // At most 29 characters are kept, so the pattern with its percent sign has no more than 30;
    // "Ford" becomes "FORD%".
    const QString vzor = pUseLike ? pZnacka.toUpper().left(29) + QLatin1Char('%') : pZnacka.toUpper();
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    // Names are searched before codes, so a text that fits one brand's name and another's code
    // gives the first brand.
    for (const char* sloupec : {"NAZEV", "KOD"}) {
        db::Query q(t);
        // The condition on ID_SUB belongs to the join: in the where clause it would drop brands
        // for which this evident has no wreck. Such brands stay with a count of 0, after those
        // used more often, and equal counts are ordered by name. Only the first row is taken.
        q.setSql(QStringLiteral("select Z.KOD, Z.NAZEV, count(V.ID_VRAK) as POCET from VRAK_ZNACKAMAISOH Z "
                                "left join VRAK V on V.ZNACKA_KOD = Z.KOD and V.ID_SUB = :ID_SUB "
                                "where Z.ZOBRAZ = 1 and upper(Z.%1) like :VZOR%2 "
                                "group by Z.KOD, Z.NAZEV order by 3 desc, 2")
                     .arg(QString::fromLatin1(sloupec),
                          pFiltrovano ? QStringLiteral(" and Z.ZOBRAZ_LOKALNI = 1") : QString()));
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.setParam(QStringLiteral("VZOR"), vzor);
        q.execQuery();
        if (!q.eof()) {
            pKod = q.asString(QStringLiteral("KOD"));
            pNazev = q.asString(QStringLiteral("NAZEV"));
            return true;
        }
    }
    return false;
}

// Surrounding spaces do not count. The waste code needs 6 or 8 characters and the consent of
// DA_OdpadZVraku; the other code needs at least three characters and an A or C in front, so "AN3"
// passes while "A1" and "BN3" do not.
bool TDAVrak::JeMoznoVyplnitZVraku(const QString& pKodOdp, const QString& pKodNakl) {
    const QString odp = pKodOdp.trimmed();
    const QString nakl = pKodNakl.trimmed();
    return (odp.length() == 6 || odp.length() == 8) && RIdiro::DA_OdpadZVraku(odp) && nakl.length() > 2 &&
           (nakl.startsWith(QLatin1Char('A'), Qt::CaseInsensitive) ||
            nakl.startsWith(QLatin1Char('C'), Qt::CaseInsensitive));
}
