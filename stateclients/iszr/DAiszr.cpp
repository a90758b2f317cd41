/*
 * Loads, checks, edits and saves the settings of the ISZR connection, builds service addresses
 * from them and writes the access log. The working values sit in one program-wide state that
 * loading fills from a parameter store and saving writes back; the environment and context objects
 * mainly set that state when constructed. Loading comes first: it sets the environment, then the
 * certificate, and may go on to the completeness check. That check can open the installed dialog
 * and load again, so the two call each other until the values are complete or the user declines.
 */
#include "DAiszr.h"

#include <QLocale>

#include "DAFormatSettings.h"
#include "DAdbParam.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "ZIRiraz.h"

namespace {

// The user key for values shared by the whole installation; personal values such as the
// certificate and role go under the caller's pUser instead.
const QString cEverybody = QStringLiteral("EVERYBODY");

// Holds the installed settings dialog. Until SetNastaveniDialog is called the function object is
// empty, which IszrNastavParametry tests before calling it.
DAiszr::TIszrNastaveniDialog& nastaveniDialog() {
    static DAiszr::TIszrNastaveniDialog d;
    return d;
}

// One parameter store of the two: DB$PARAM (texts) or TLM$PARAMS.
struct Store {
    // Chooses the store for each read and write: true goes through DAdbParam, false through
    // DAdbtlm. Loading and saving must use the same value, or the saved settings are looked for in
    // the other store.
    bool nerta;
    // Borrowed, not owned; the database must outlive the Store, which here is a short-lived local
    // object.
    db::Database* dbase;
    QString program;
    QString section;

    QString read(const QString& user, const QString& name, const QString& def) const {
        if (nerta) return DAdbParam::ReadDbParam(dbase, user, program, section, name, def, false);
        return DAdbtlm::DA_ReadDbParamString(dbase, user, program, section, name, def, false, true);
    }
    void write(const QString& user, const QString& name, const QString& value) const {
        if (nerta) DAdbParam::WriteDbParam(dbase, user, program, section, name, value);
        else DAdbtlm::DA_WriteDbParamString(dbase, user, program, section, name, value, false, true);
    }
    // The DAdbParam branch keeps times as text, so it parses them here. Text that does not parse
    // gives an invalid QDateTime, which the callers treat as "never" and not as an error.
    QDateTime readDateTime(const QString& name) const {
        if (!nerta)
            return DAdbtlm::DA_ReadDbParamDateTime(dbase, cEverybody, program, section, name, QDateTime(), false, true);
        QDateTime dt;
        const QString text = read(cEverybody, name, QString());
        if (!DAFormatSettings::TryStrToDateTime(text, dt)) return {};
        return dt;
    }
    void writeDateTime(const QString& name, const QDateTime& value) const {
        if (!nerta) {
            DAdbtlm::DA_WriteDbParamDateTime(dbase, cEverybody, program, section, name, value, false, true);
            return;
        }
        // An invalid time is written as the text "-1", so a time that was never set still
        // overwrites an older stored value.
        write(cEverybody, name, value.isValid() ? DAFormatSettings::DateTimeToStr(value) : QStringLiteral("-1"));
    }
};

// The suffix separates independent sets of settings: an empty pSekce gives section "Iszr", and "X"
// gives "IszrX". A set is found again only under the same suffix.
Store store(bool pNerta, db::Database* pDb, const QString& pProgram, const QString& pSekce) {
    return Store{pNerta, pDb, pProgram, QStringLiteral("Iszr") + pSekce};
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Names of the enumerations

QString IszrTypProstrediName(TIszrTypProstrediEnum v) {
    switch (v) {
        case TIszrTypProstrediEnum::Produkcni: return QStringLiteral("Produkcni");
        case TIszrTypProstrediEnum::Testovaci: return QStringLiteral("Testovaci");
        case TIszrTypProstrediEnum::Esb: return QStringLiteral("Esb");
        default: return QString();
    }
}

// Compares with the texts of IszrTypProstrediName, ignoring case: "testovaci" gives Testovaci,
// while an empty or unknown text gives Neplatne. With Neplatne in force, GetServiceUrl throws. A
// new environment must be added to this list as well as to the switch above.
TIszrTypProstrediEnum IszrTypProstrediFromName(const QString& n) {
    for (auto v : {TIszrTypProstrediEnum::Produkcni, TIszrTypProstrediEnum::Testovaci, TIszrTypProstrediEnum::Esb})
        if (IszrTypProstrediName(v).compare(n, Qt::CaseInsensitive) == 0) return v;
    return TIszrTypProstrediEnum::Neplatne;
}

QString IszrPristupName(TIszrPristupKProstrediEnum v) {
    switch (v) {
        case TIszrPristupKProstrediEnum::KivsPublikace: return QStringLiteral("KivsPublikace");
        case TIszrPristupKProstrediEnum::InetPublikace: return QStringLiteral("InetPublikace");
        case TIszrPristupKProstrediEnum::Kivs2Publikace: return QStringLiteral("Kivs2Publikace");
        default: return QString();
    }
}

// Works as IszrTypProstrediFromName does, but an unknown text has a milder effect later: with
// Neplatny, GetServiceUrl finds no base for the production and test environments and returns an
// empty address.
TIszrPristupKProstrediEnum IszrPristupFromName(const QString& n) {
    for (auto v : {TIszrPristupKProstrediEnum::KivsPublikace, TIszrPristupKProstrediEnum::InetPublikace,
                   TIszrPristupKProstrediEnum::Kivs2Publikace})
        if (IszrPristupName(v).compare(n, Qt::CaseInsensitive) == 0) return v;
    return TIszrPristupKProstrediEnum::Neplatny;
}

QString ServiceEgonTypeName(TServiceEgonType s) {
    // Indexed by the numeric value of the enumeration, so the order must match TServiceEgonType
    // exactly: E249a is value 4 and the fifth text. There is no range check; a new service needs
    // its text at the same position. The text is also the last part of the service address.
    static const char* const names[] = {"E05", "E256", "E28", "E258", "E249a", "E251",
                                        "E99", "E100", "E101", "E107", "E130"};
    return QString::fromLatin1(names[static_cast<int>(s)]);
}

// ---------------------------------------------------------------------------------------
// Program-wide values

namespace DAiszr {

// Returns a changeable reference, so an assignment through it redirects the addresses built
// afterwards. The object is created at the first call, which avoids depending on the order of
// static initialisation.
THosts& Hosts() {
    static THosts h;
    return h;
}

TIszrStav& Stav() {
    static TIszrStav s;
    return s;
}

// Replaces the whole state with its defaults, which also releases the program's references to
// environment, certificate and header and sets the log database to null. The hosts and the
// installed dialog are kept separately and stay.
void ResetStav() { Stav() = TIszrStav(); }

void SetNastaveniDialog(TIszrNastaveniDialog pDialog) { nastaveniDialog() = std::move(pDialog); }

}  // namespace DAiszr

// ---------------------------------------------------------------------------------------
// Environment, header, call context

TIszrProstredi::TIszrProstredi(TIszrTypProstrediEnum pTypProstredi, TIszrPristupKProstrediEnum pPristupKProstredi,
                               bool pSync) {
    // The object has no fields: its arguments go straight into the program-wide state.
    // Constructing a second one therefore changes the addresses given by the first as well.
    auto& s = DAiszr::Stav();
    s.TypProstredi = pTypProstredi;
    s.PristupKProstredi = pPristupKProstredi;
    s.Sync = pSync;
}

// Picks a base by environment and access network and appends the service name. For example,
// Produkcni with InetPublikace and E05 gives ProdukcniInet followed by "E05". An empty result
// means that no base is known for the chosen access network, so callers must be ready for it.
QString TIszrProstredi::GetServiceUrl(TServiceEgonType pSluzba, bool pLzeAsync) const {
    const auto& s = DAiszr::Stav();
    const auto& h = DAiszr::Hosts();
    QString base;
    auto pick = [&](const QString& inet, const QString& kivs, const QString& kivs2) {
        switch (s.PristupKProstredi) {
            case TIszrPristupKProstrediEnum::InetPublikace: return inet;
            case TIszrPristupKProstrediEnum::KivsPublikace: return kivs;
            case TIszrPristupKProstrediEnum::Kivs2Publikace: return kivs2;
            default: return QString();
        }
    };
    switch (s.TypProstredi) {
        case TIszrTypProstrediEnum::Produkcni:
            base = pick(h.ProdukcniInet, h.ProdukcniKivs, h.ProdukcniKivs2);
            break;
        case TIszrTypProstrediEnum::Testovaci:
            base = pick(h.TestovaciInet, h.TestovaciKivs, h.TestovaciKivs2);
            break;
        case TIszrTypProstrediEnum::Esb:
            if (s.EsbEnabled) {
                base = s.CestaEsb;
                if (!base.endsWith(u'/')) base += u'/';
            } else {
                // With the service bus turned off, the Esb environment uses the production
                // internet base whatever access network is set.
                base = h.ProdukcniInet;
            }
            break;
        default:
            throw DAerror::Exception(QStringLiteral("ProstrediEnum="));
    }
    if (base.isEmpty()) return {};
    QString url = base + ServiceEgonTypeName(pSluzba);
    // The suffix needs both a service that allows it and a state that is not synchronous.
    // IszrNactiNastaveni sets Sync to true, so after loading the settings the addresses come
    // without it.
    if (pLzeAsync && !s.Sync) url += QStringLiteral("?async");
    return url;
}

TIszrVolani::TIszrVolani(std::shared_ptr<TIszrProstredi> pProstredi, std::shared_ptr<const TCertificate> pCertifikat,
                         std::shared_ptr<TIszrHlavicka> pHlavicka, db::Database* pDbLogovani) {
    auto& s = DAiszr::Stav();
    // The plain pointers are taken before the moves below empty the parameters. They serve only as
    // identities for the destructor to compare and are not dereferenced, so they need not keep the
    // objects alive.
    m_prostredi = pProstredi.get();
    m_certifikat = pCertifikat.get();
    m_hlavicka = pHlavicka.get();
    // The state, not this context, holds the owning references. Passing null clears the
    // corresponding part for the whole program.
    s.Prostredi = std::move(pProstredi);
    s.Certifikat = std::move(pCertifikat);
    s.Hlavicka = std::move(pHlavicka);
    s.DbLogovani = pDbLogovani;
}

TIszrVolani::~TIszrVolani() {
    // The references of the program end with the context that set them; those a later
    // context set stay.
    auto& s = DAiszr::Stav();
    if (s.Certifikat.get() == m_certifikat) s.Certifikat.reset();
    if (s.Prostredi.get() == m_prostredi) s.Prostredi.reset();
    if (s.Hlavicka.get() == m_hlavicka) s.Hlavicka.reset();
}

QString TIszrVolani::ParametryJakoText() const {
    const auto& s = DAiszr::Stav();
    // Pads the label to 20 characters so that the values line up in a fixed-width font: "Role:"
    // has 5 characters and gets 15 spaces.
    auto line = [](const QString& label, const QString& value) { return label.leftJustified(20) + value; };
    QStringList lines{line(QStringLiteral("Ais:"), QString::number(s.IdAis)),
                      line(QStringLiteral("Agenda:"), s.Agenda),
                      line(QStringLiteral("Role:"), s.Role),
                      line(QStringLiteral("Ovm:"), s.IdOvm),
                      line(QStringLiteral("Subjekt:"), s.IdOvmNazev),
                      line(QStringLiteral("Autorizace info:"), s.VycetUdaju),
                      line(QStringLiteral("Uzivatel:"), s.Uzivatel),
                      line(QStringLiteral("Duvod ucel:"), s.DuvodUcel),
                      QString()};
    // Shown when the program-wide state has no certificate, so the text can be built before the
    // connection is set up.
    QString cert = QStringLiteral("nil");
    if (s.Certifikat) cert = s.Certifikat->SubjectParts().join(QStringLiteral(", "));
    lines << line(QStringLiteral("Certifikat:"), cert);
    return lines.join(QStringLiteral("\r\n"));
}

void TIszrVolani::LogDlePar57Sync(const QString& pUrl, const QString& pLogin, const QString& pArole,
                                  const QString& pVycetUdaju, const QString& pDuvodUcel, const QString& pZadostId,
                                  const QString& pIszrZadostId, const QString& pVysledekKod,
                                  const QString& pVysledekDetails, const QString& pRequest,
                                  const QString& pResponse) const {
    // The database comes from the program-wide state, set by the context constructed last, and not
    // from this object. Without one the call throws before anything is written.
    db::Database* dbase = DAiszr::Stav().DbLogovani;
    if (!dbase) throw DAerror::Exception(QStringLiteral("Není definován odkaz na databázi"));
    db::Transaction* t = dbase->defaultTransaction();
    db::TransactionGuard guard(t);
    db::Query q(t);
    q.setSql(QStringLiteral(
        "INSERT INTO ISZRLOG (ZRL_DATCAS, ZRL_LOGIN, ZRL_AGENDOVAROLE, ZRL_VYCETUDAJU, ZRL_DUVODUCEL, ZRL_HASH,"
        " ZRL_AGENDAZADOSTID, ZRL_ISZRZADOSTID, ZRL_VYSLEDEKKOD, ZRL_URL, ZRL_VYSLEDEKDETAILS, ZRL_REQUEST,"
        " ZRL_RESPONSE) VALUES (:ZRL_DATCAS, :ZRL_LOGIN, :ZRL_AGENDOVAROLE, :ZRL_VYCETUDAJU, :ZRL_DUVODUCEL,"
        " :ZRL_HASH, :ZRL_AGENDAZADOSTID, :ZRL_ISZRZADOSTID, :ZRL_VYSLEDEKKOD, :ZRL_URL, :ZRL_VYSLEDEKDETAILS,"
        " :ZRL_REQUEST, :ZRL_RESPONSE)"));
    // The time as the text of the system's format, to the second: the hash is built from
    // exactly that text.
    const QDateTime now = QDateTime::currentDateTime();
    const QString datcas = DAFormatSettings::DateToStr(now.date()) + u' ' + DAFormatSettings::TimeToStr(now.time());
    QDateTime stored;
    // The stored time is parsed back from the text that is hashed instead of being taken from the
    // clock value, so the column carries no milliseconds that the hash does not cover.
    DAFormatSettings::TryStrToDateTime(datcas, stored);
    q.setParam(QStringLiteral("ZRL_DATCAS"), stored);
    q.setParam(QStringLiteral("ZRL_LOGIN"), RIdiro::DA_GetWindowsUserName().toUpper().left(40));
    q.setParam(QStringLiteral("ZRL_AGENDOVAROLE"), pArole.left(10));
    // The cut applies to the column only: of a 2,500-character list, 2,000 characters are stored
    // while the hash below takes all 2,500.
    q.setParam(QStringLiteral("ZRL_VYCETUDAJU"), pVycetUdaju.left(2000));
    q.setParam(QStringLiteral("ZRL_DUVODUCEL"), pDuvodUcel.left(255));
    q.setParam(QStringLiteral("ZRL_HASH"), DAiszr::IszrLogHash(datcas, pLogin, pArole, pVycetUdaju, pDuvodUcel));
    q.setParam(QStringLiteral("ZRL_AGENDAZADOSTID"), pZadostId.left(40));
    q.setParam(QStringLiteral("ZRL_ISZRZADOSTID"), pIszrZadostId.left(40));
    q.setParam(QStringLiteral("ZRL_VYSLEDEKKOD"), pVysledekKod.left(8));
    q.setParam(QStringLiteral("ZRL_URL"), pUrl.left(100));
    q.setParam(QStringLiteral("ZRL_VYSLEDEKDETAILS"), pVysledekDetails.left(1000));
    // The request and response are passed in full, unlike the texts above.
    q.setParam(QStringLiteral("ZRL_REQUEST"), pRequest);
    q.setParam(QStringLiteral("ZRL_RESPONSE"), pResponse);
    q.execQuery();
    guard.commitRetaining();
}


// ---------------------------------------------------------------------------------------
// Settings

namespace DAiszr {

QString IszrLogHash(const QString& pDatCas, const QString& pLogin, const QString& pArole, const QString& pVycetUdaju,
                    const QString& pDuvodUcel) {
    // Over the Windows-1250 bytes, the code page of the workstations the product runs on.
    return ZIRiraz::DA_Sha1Hex(pDatCas + pLogin + pArole + pVycetUdaju + pDuvodUcel);
}

// Reads every setting through one Store, copies it into the program-wide state and rebuilds the
// call context when a certificate is configured. The three certificate texts are outputs only:
// what the caller had in them is cleared first. Without pKontrola the result is true even for
// incomplete settings; failures to convert the code or read the certificate are thrown.
bool IszrNactiNastaveni(bool pNerta, const QString& pProgram, db::Database* pDb, const QString& pUser,
                        std::shared_ptr<TIszrVolani>& pVolani, QString& pCertSha1, QString& pCertPath,
                        QString& pCertPwd, bool pKontrola, const QString& pSekce) {
    pCertSha1.clear();
    pCertPath.clear();
    pCertPwd.clear();
    // Makes sure the caller gets a context even when no certificate is configured. Its null
    // arguments clear the environment, certificate and header handles of the program-wide state
    // and set the log database.
    if (!pVolani) pVolani = std::make_shared<TIszrVolani>(nullptr, nullptr, nullptr, pDb);
    const Store st = store(pNerta, pDb, pProgram, pSekce);
    auto& s = Stav();
    const QString prodInet = Hosts().ProdukcniInet;
    const QString cestaInternet = st.read(cEverybody, QStringLiteral("CestaInternet"), prodInet);
    const QString prostredi = st.read(cEverybody, QStringLiteral("Prostredi"), QStringLiteral("1"));
    // The default is derived from CestaInternet, which has no other use here: a path differing
    // from the production internet base means Testovaci, and a missing one equals that base and
    // means Produkcni. A stored TypProstredi takes precedence.
    const QString typ = st.read(cEverybody, QStringLiteral("TypProstredi"),
                                cestaInternet != prodInet ? QStringLiteral("Testovaci") : QStringLiteral("Produkcni"));
    // Derived in the same way from Prostredi: "1", also the value assumed when it is missing,
    // means InetPublikace, and another value such as "2" means KivsPublikace.
    const QString pristup =
        st.read(cEverybody, QStringLiteral("PristupKProstredi"),
                prostredi != QLatin1String("1") ? QStringLiteral("KivsPublikace") : QStringLiteral("InetPublikace"));
    const QString cestaEsb = st.read(cEverybody, QStringLiteral("CestaEsb"), QString());
    const QString esbJmeno = st.read(cEverybody, QStringLiteral("EsbJmeno"), QString());
    const QString esbHeslo =
        ZIRiraz::DA_Decrypt(st.read(cEverybody, QStringLiteral("EsbHeslo"), QString()), ScrambleKey);
    bool ok = false;
    const QString idAisText = st.read(cEverybody, QStringLiteral("IdAis"), QStringLiteral("-1")).trimmed();
    // An empty value is a code never set (-1), as the settings dialog shows and stores it.
    const qint32 idAis = idAisText.isEmpty() ? -1 : idAisText.toInt(&ok);
    // Refuses text that is no number and numbers beyond 32 bits: " 12 " is trimmed and gives 12,
    // while "12a" or "3000000000" throws. This happens before the settings read above are copied
    // into the state.
    if (!idAisText.isEmpty() && !ok)
        throw DAerror::EConvertError(QStringLiteral("'%1' není platná celočíselná hodnota").arg(idAisText));
    s.IdAis = idAis;
    s.IdOvm = st.read(cEverybody, QStringLiteral("IdOvm"), QString());
    s.IdOvmNazev = st.read(cEverybody, QStringLiteral("IdOvmNazev"), QString());
    s.RppAgenda = st.read(cEverybody, QStringLiteral("RppAgenda"), QStringLiteral("A1186"));
    s.RppRole = st.read(cEverybody, QStringLiteral("RppRole"), QStringLiteral("CR8679"));
    s.RppDuvodUcel = st.read(cEverybody, QStringLiteral("RppDuvodUcel"), QStringLiteral("Aktualizace agendy"));
    s.RppPosledniAktualizace = st.readDateTime(QStringLiteral("RppPosledniAktualizace"));
    pCertPath = st.read(pUser, QStringLiteral("CertPath"), QString());
    pCertPwd = ZIRiraz::DA_Decrypt(st.read(pUser, QStringLiteral("CertPwd"), QString()), ScrambleKey);
    pCertSha1 = st.read(pUser, QStringLiteral("CertSha1"), QString());
    s.Agenda = st.read(cEverybody, QStringLiteral("Agenda"), QString());
    s.Role = st.read(pUser, QStringLiteral("Role"), QString());
    s.DuvodUcel = st.read(pUser, QStringLiteral("DuvodUcel"), QStringLiteral("Ověření existence.")).trimmed();
    // Taken from the constant, not from the store, so each load sets the same list of data items.
    s.VycetUdaju = VycetUdajuText;
    s.Uzivatel = RIdiro::DA_GetWindowsUserName().toUpper();

    // The constructor itself puts the environment, access network and synchronous mode into the
    // state. That takes effect even when no certificate is configured and this handle is dropped
    // at the end of the function.
    auto prostrediHandle =
        std::make_shared<TIszrProstredi>(IszrTypProstrediFromName(typ), IszrPristupFromName(pristup), true);
    s.CestaEsb = cestaEsb;
    s.EsbJmeno = esbJmeno;
    s.EsbHeslo = esbHeslo;

    // The thumbprint has priority: the file path is used only when no thumbprint is stored. With
    // neither, the caller's context stays as it is.
    if (!pCertSha1.isEmpty() || !pCertPath.isEmpty()) {
        std::shared_ptr<const TCertificate> cert;
        try {
            // A thumbprint missing from the user's store gives null, not an exception. The context
            // is then created without a certificate, and the completeness check reports it.
            if (!pCertSha1.isEmpty()) cert = DAcertificate::UserStoreFind(pCertSha1);
            else cert = DAcertificate::DA_CertificateFromFile(pCertPath, pCertPwd);
        } catch (const std::exception& e) {
            // Puts the failed step in front of the original message. The caller's context has not
            // been replaced at this point, but the settings in the state are already the new ones.
            throw DAerror::Exception(QStringLiteral("Chyba při čtení certifikátu: ") + DAerror::DA_ExceptionMessage(e));
        }
        pVolani = std::make_shared<TIszrVolani>(prostrediHandle, cert, std::make_shared<TIszrHlavicka>(), pDb);
    }
    if (pKontrola) return IszrKontrolaNastaveni(pNerta, pProgram, pDb, pUser, pVolani, pCertSha1, pCertPath, pCertPwd);
    return true;
}

bool IszrKontrolaNastaveni(bool pNerta, const QString& pProgram, db::Database* pDb, const QString& pUser,
                           std::shared_ptr<TIszrVolani>& pVolani, QString& pCertSha1, QString& pCertPath,
                           QString& pCertPwd) {
    const auto& s = Stav();
    // Tests only that the values are present, not that the service accepts them. The code -1
    // stands for "never set", so it fails here even when the other values are filled in.
    if (s.Certifikat && s.IdAis != -1 && !s.Agenda.isEmpty() && !s.Role.isEmpty() && !s.IdOvm.isEmpty()) return true;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
            "Není správně nastavené připojení k ISZR!\r\n\r\nPřejete si nastavit parametry připojení?")) !=
        RIdiro::IDYES)
        return false;
    // Returns nothing about a cancelled dialog, so the outcome is judged by loading again below.
    IszrNastavParametry(pNerta, pProgram, pUser, pDb, pVolani, pCertSha1, pCertPath, pCertPwd, false, QString());
    pCertSha1.clear();
    pCertPath.clear();
    pCertPwd.clear();
    // Loading with pKontrola set runs this check again. If something is still missing, the
    // question returns, and the cycle ends with complete settings, the answer no or an exception.
    return IszrNactiNastaveni(pNerta, pProgram, pDb, pUser, pVolani, pCertSha1, pCertPath, pCertPwd, true, QString());
}

// Hands the dialog the current certificate texts and takes its results only when confirmed; after
// a cancel those texts stay unchanged and nothing is saved. The other edited values are not in the
// result: saving takes them from the program-wide state, so the dialog must have put them there.
void IszrNastavParametry(bool pNerta, const QString& pProgram, const QString& pUser, db::Database* pDb,
                         std::shared_ptr<TIszrVolani>& pVolani, QString& pCertSha1, QString& pCertPath,
                         QString& pCertPwd, bool pSkrytUlozisteWindows, const QString& pSekce) {
    const TIszrNastaveniDialog& dialog = nastaveniDialog();
    if (!dialog) return;  // no form installed: as cancelled
    const TIszrNastaveniVysledek r =
        dialog(pDb, pProgram, pNerta, Stav().EsbEnabled, pSkrytUlozisteWindows, pCertSha1, pCertPath, pCertPwd, pVolani);
    if (!r.Ok) return;
    auto& s = Stav();
    // Covers a dialog that confirmed without creating a context. The new one is built from the
    // handles already in the state, so it changes none of them.
    if (!pVolani) pVolani = std::make_shared<TIszrVolani>(s.Prostredi, s.Certifikat, s.Hlavicka, s.DbLogovani);
    pCertSha1 = r.CertSha1;
    pCertPath = r.CertPath;
    pCertPwd = r.CertPwd;
    // For these two program codes the confirmed values go back to the caller and stay in memory,
    // but are not stored here.
    if (pProgram == QLatin1String("FALKENTOR") || pProgram == QLatin1String("FALKENTOR-ADMIN")) return;
    IszrUlozNastaveni(pNerta, pProgram, pUser, pDb, pCertSha1, pCertPath, pCertPwd, pSekce);
}

// Writes this single value under section "Iszr", leaving the other stored settings untouched. The
// caller must first put the new time into the program-wide state.
void IszrUlozPosledniAktualizaci(bool pNerta, const QString& pProgram, db::Database* pDb) {
    store(pNerta, pDb, pProgram, QString()).writeDateTime(QStringLiteral("RppPosledniAktualizace"),
                                                           Stav().RppPosledniAktualizace);
}

// Saves what the program-wide state holds, plus the certificate texts passed in. The certificate
// texts and the role are written for pUser and the rest for everybody, matching the keys
// IszrNactiNastaveni reads; a key changed in one function must be changed in the other.
void IszrUlozNastaveni(bool pNerta, const QString& pProgram, const QString& pUser, db::Database* pDb,
                       const QString& pCertSha1, const QString& pCertPath, const QString& pCertPwd,
                       const QString& pSekce) {
    const auto& s = Stav();
    // A pass phrase that would not come back unchanged is refused before anything is written.
    const QString esbHeslo = ZIRiraz::DA_EncryptPassword(s.EsbHeslo, ScrambleKey);
    const QString certPwd = ZIRiraz::DA_EncryptPassword(pCertPwd, ScrambleKey);
    const Store st = store(pNerta, pDb, pProgram, pSekce);
    st.write(cEverybody, QStringLiteral("TypProstredi"), IszrTypProstrediName(s.TypProstredi));
    st.write(cEverybody, QStringLiteral("PristupKProstredi"), IszrPristupName(s.PristupKProstredi));
    st.write(cEverybody, QStringLiteral("CestaEsb"), s.CestaEsb);
    st.write(cEverybody, QStringLiteral("EsbJmeno"), s.EsbJmeno);
    st.write(cEverybody, QStringLiteral("EsbHeslo"), esbHeslo);
    st.write(cEverybody, QStringLiteral("IdAis"), QString::number(s.IdAis));
    st.write(cEverybody, QStringLiteral("IdOvm"), s.IdOvm);
    st.write(cEverybody, QStringLiteral("IdOvmNazev"), s.IdOvmNazev);
    st.write(pUser, QStringLiteral("CertSha1"), pCertSha1);
    st.write(pUser, QStringLiteral("CertPath"), pCertPath);
    st.write(pUser, QStringLiteral("CertPwd"), certPwd);
    st.write(cEverybody, QStringLiteral("Agenda"), s.Agenda);
    st.write(pUser, QStringLiteral("Role"), s.Role);
    st.write(cEverybody, QStringLiteral("RppAgenda"), s.RppAgenda);
    st.write(cEverybody, QStringLiteral("RppRole"), s.RppRole);
    st.write(cEverybody, QStringLiteral("RppDuvodUcel"), s.RppDuvodUcel);
    st.writeDateTime(QStringLiteral("RppPosledniAktualizace"), s.RppPosledniAktualizace);
}

}  // namespace DAiszr
