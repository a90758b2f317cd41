/*
 * Runs the SEPNO actions on a local transport record and leaves the web calls themselves to the
 * TWS classes. The base Run first checks the record and then chooses the account; a subclass adds
 * its own conditions in KontrolyAkce or continues in its own Run. The tests of the service and of
 * the login skip the base Run, as they have no record to check. rrAbort stands for a refusal
 * before the action, rrFalse for a call that failed. FError holds the text of a failed call, while
 * refusals by the checks are only shown in a box.
 */
#include "uVudadOperace.h"

#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudadTridy.h"
#include "uDAVudadUlozeni.h"
#include "uGlobalEventHandler.h"

// --- The base -------------------------------------------------------------------------

TVudadKomunikace::TVudadKomunikace(db::Database* pDatabase, qint64 pIdPre, const TParametryPripojeni* pPripojeni)
    : FDb(pDatabase), FIdPre(pIdPre) {
    // With parameters given, the flag makes KontrolaParametru and VyberUctu pass at once, so the
    // settings are neither checked nor loaded over these values. With nullptr the account and
    // address stay empty until VyberUctuZmena fills them.
    if (pPripojeni) {
        FParametryPripojeniNastaveny = true;
        FSepnoUrl = pPripojeni->Url;
        FSepnoLogin = pPripojeni->Login;
        FSepnoHeslo = pPripojeni->Heslo;
        FSepnoPopis = pPripojeni->Popis;
        FSepnoPovolZmenu = pPripojeni->PovolZmenuPrihlaseni;
    }
}

TVudadKomunikace::TVudadKomunikace(db::DataSet* pSetHlavicka)
    : TVudadKomunikace(pSetHlavicka ? pSetHlavicka->database() : nullptr, 0, nullptr) {
    // Without a data set the object has no database and the number 0, which Kontroly refuses
    // because FIcol is empty too.
    if (!pSetHlavicka) return;
    try {
        bool ok = false;
        const int id = pSetHlavicka->value(QStringLiteral("ELP_ID")).toInt(&ok);
        FIdPre = ok ? id : 0;
    } catch (const std::exception&) {
        // A failed read is logged and not thrown on, so the constructor still gives an object; the
        // number 0 then stops the action in Kontroly.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Přepravu nelze zjistit"));
        FIdPre = 0;
    }
}

TVudadKomunikace::~TVudadKomunikace() = default;

std::function<bool(db::Database*, const QString&, QString&, QString&, QString&)>
    TVudadKomunikace::OnVyberUctuUzivatele;

// Only shows the text. FError is not touched here, so a method that wants the caller to read the
// reason sets it before calling; with FSilent the return value is all that a failed check leaves
// behind.
void TVudadKomunikace::Chyba(const QString& pText) const {
    if (!FSilent) RIdiro::DA_BoxError(pText);
}

TParametryPripojeni* TVudadKomunikace::ParametryPripojeni() const {
    auto* p = new TParametryPripojeni;
    // Only the address is trimmed. Blanks in the login or password may belong to them and go on
    // unchanged.
    p->Url = FSepnoUrl.trimmed();
    p->Login = FSepnoLogin;
    p->Heslo = FSepnoHeslo;
    p->Popis = FSepnoPopis;
    p->PovolZmenuPrihlaseni = FSepnoPovolZmenu;
    return p;
}

bool TVudadKomunikace::KontrolaParametru() {
    if (FParametryPripojeniNastaveny) return true;
    return KontrolaParametryKomunikace(FParametryKomunikace, FDb);
}

bool TVudadKomunikace::VyberUctu() {
    if (FParametryPripojeniNastaveny) return true;
    return VyberUctuZmena();
}

bool TVudadKomunikace::VyberUctuZmena() {
    // The settings are read again on each call, so a change made in the meantime takes effect. The
    // address always comes from them; the account depends on LoginTyp.
    FParametryKomunikace.Load(FDb);
    const TParametryKomunikace& k = FParametryKomunikace;
    FSepnoUrl = k.WSUrl;
    FSepnoPovolZmenu = false;
    switch (k.LoginTyp) {
        case 0:
            FSepnoLogin = k.GlobalLogin;
            FSepnoHeslo = k.GlobalHeslo;
            FSepnoPopis.clear();
            break;
        case 2:
            FSepnoLogin = k.EvidentLogin;
            FSepnoHeslo = k.EvidentHeslo;
            FSepnoPopis.clear();
            break;
        case 1: {
            const QString uziv = TGeh::UserLogin(false);
            bool vice = false;
            // Without a database or an account of this user, the login, password and description
            // keep the values they had before the call.
            if (!FDb || !TDAVudad::ExistujeUcetUzivatele(FDb, uziv, vice)) break;  // the account stays
            if (!vice) {
                TDAVudad::NactiPrvniUcetUzivatele(FDb, uziv, FSepnoLogin, FSepnoHeslo, FSepnoPopis);
                break;
            }
            // Set only when the user has more than one account. LoginTyp 0 or 2, or a single
            // account, leaves it false from the reset above.
            FSepnoPovolZmenu = true;
            // The callback fills local variables, so a cancelled pick cannot leave a new login
            // beside an old password.
            QString login, heslo, popis;
            if (OnVyberUctuUzivatele && OnVyberUctuUzivatele(FDb, uziv, login, heslo, popis)) {
                FSepnoLogin = login;
                FSepnoHeslo = heslo;
                FSepnoPopis = popis;
            }
            break;
        }
        // An unknown LoginTyp clears the account, so one from an earlier choice is not used by
        // mistake.
        default:
            FSepnoLogin.clear();
            FSepnoHeslo.clear();
            FSepnoPopis.clear();
    }
    return !FSepnoUrl.trimmed().isEmpty();
}

TResultRun TVudadKomunikace::OknoAkci() {
    if (!TOhlaseniPrepravy::OnOknoAkci) {
        FError = QStringLiteral("Okno akcí SEPNO není k dispozici.");
        Chyba(FError);
        return TResultRun::rrAbort;
    }
    // rrTrue says only that the window was run. Whether the action was done is in FResultAkce,
    // which the caller has to read separately.
    FResultAkce = TOhlaseniPrepravy::OnOknoAkci(this);
    return TResultRun::rrTrue;
}

bool TVudadKomunikace::Kontroly() {
    // Either a record or a sheet number is enough. FIdPre 0 with a filled FIcol goes on, as for
    // the detail of a sheet that has no local record; both missing is refused.
    if (FIdPre <= 0 && FIcol.trimmed().isEmpty()) {
        Chyba(QStringLiteral("Není definován přepravní list!"));
        return false;
    }
    if (!KontrolaParametru()) return false;
    if (FIdPre > 0) {
        if (!FPreprava.Load(FDb, FIdPre)) {
            Chyba(QStringLiteral("Není definován přepravní list!"));
            return false;
        }
        // The number stored in the record replaces the one set at creation, even by an empty one.
        // A number given by the caller therefore counts only when FIdPre is 0 or less.
        FIcol = FPreprava.ICOL.trimmed();
        if (FPreprava.SEPNO_NE) {
            Chyba(QStringLiteral("Záznam není určen pro SEPNO!"));
            return false;
        }
        if (FPreprava.SABLONA) {
            Chyba(QStringLiteral("Šablonu nelze používat v SEPNO!"));
            return false;
        }
    }
    // Tested after the load, because FIcol may have just been replaced from the record. An
    // announce switches this test off.
    if (FKontrolaIcol && FIcol.trimmed().isEmpty()) {
        Chyba(QStringLiteral("Přepravní list nemá vyplněn IČOL."));
        return false;
    }
    // The subclass's conditions come last, since they may rely on FPreprava and FIcol being
    // loaded.
    return KontrolyAkce();
}

TResultRun TVudadKomunikace::Run() {
    FNeniOpravneni = false;
    FError.clear();
    // The record is checked before the account is chosen, so the user is not asked to pick an
    // account for a record that would be refused anyway.
    if (!Kontroly()) return TResultRun::rrAbort;
    if (!VyberUctu()) return TResultRun::rrAbort;
    return TResultRun::rrTrue;
}

bool TVudadKomunikace::UpdateStatus(TStavVUREVTyp pStatus, const QString& pIcol, const QDateTime& pDatum) {
    return UpdateStatus(FDb, FIdPre, pStatus, pIcol, pDatum);
}

bool TVudadKomunikace::UpdateStatus(db::Database* pDb, qint64 pIdPre, TStavVUREVTyp pStatus, const QString& pIcol,
                                    const QDateTime& pDatum) {
    QString sloupec;
    // Each of the four states has its own time column: szPotvrzeno, for example, writes pDatum to
    // ELP_DATCAS_POTVRZENI. Any other state throws before anything is written, so a new state
    // needs a column here first.
    switch (pStatus) {
        case TStavVUREVTyp::szOhlaseno: sloupec = QStringLiteral("ELP_DATCAS_OHLASENI"); break;
        case TStavVUREVTyp::szZruseno: sloupec = QStringLiteral("ELP_DATCAS_ZRUSENI"); break;
        case TStavVUREVTyp::szPotvrzeno: sloupec = QStringLiteral("ELP_DATCAS_POTVRZENI"); break;
        case TStavVUREVTyp::szStornovano: sloupec = QStringLiteral("ELP_DATCAS_STORNOVANI"); break;
        default: throw DAerror::Exception(QStringLiteral("Pro daný status není definován datum."));
    }
    return TPrepravaClass::UpdateStav(pDb, pIdPre, pIcol, TVudadStav::VurevIndex(pStatus), pDatum, sloupec);
}

// --- Announce ---------------------------------------------------------------------------

std::function<bool(TVudadKomunikace*)> TOhlaseniPrepravy::OnOknoAkci;

TOhlaseniPrepravy::TOhlaseniPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, pIdPre, pPripojeni) {
    // A sheet gets its number by the announce, so the base must not ask for one; KontrolyAkce
    // requires the opposite, an empty FIcol.
    FKontrolaIcol = false;
}

bool KontrolaOdpaduNakladek(db::Database* pDb, qint64 pIdPre, bool pSilent) {
    // Looks for one loading place without a waste. A record with no loading places at all has none
    // to find and passes, which is why KontrolyAkce tests separately that some exist.
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ELP_NAKLADKA n where n.ELN_ID_PREPRAVA = :ID and "
                                            "not exists (select 1 from ELP_ODPADY o where o.ELO_NAKLADKA = n.ELN_ID)"),
                             pDb, {{QStringLiteral("ID"), pIdPre}})) {
        if (!pSilent)
            RIdiro::DA_BoxError(QStringLiteral(
                "Všechna místa nakládky musí mít definován odpad. Záznam není možné odeslat do SEPNO."));
        return false;
    }
    return true;
}

bool TOhlaseniPrepravy::KontrolyAkce() {
    const TPreprava& p = FPreprava;
    auto chyba = [&](const char* t) {
        Chyba(QString::fromUtf8(t));
        return false;
    };
    // Either sign is enough to refuse: a number already in the record, or the announced state
    // without one. This keeps the same sheet from being announced twice.
    if (!FIcol.isEmpty() || Stav() == TStavVUREVTyp::szOhlaseno) return chyba("Přepravní list byl již ohlášen.");
    TUcastnik odesilatel;
    if (p.ODESILATEL > 0) odesilatel.Load(FDb, p.ODESILATEL);
    if (odesilatel.ZUJ.trimmed().isEmpty()) return chyba("Není vyplněna ZÚJ odesílatele.");
    if (!p.DATUM_PREDANI.isValid()) return chyba("Není vyplněno datum zahájení přepravy.");
    if (!p.CAS_PREDANI.isValid()) return chyba("Není vyplněn čas zahájení přepravy.");
    if (!p.DATUM_PREVZETI.isValid()) return chyba("Není vyplněno datum ukončení přepravy.");
    if (!p.CAS_PREVZETI.isValid()) return chyba("Není vyplněn čas ukončení přepravy.");
    // A Prague time that does not exist (the spring change) would go out as no time; the
    // editor refuses it, a record that did not pass the editor is refused here.
    for (const auto& [datum, cas] : {std::pair(p.DATUM_PREDANI, p.CAS_PREDANI), std::pair(p.DATUM_PREVZETI, p.CAS_PREVZETI)})
        if (!TVudadUlozeni::CasExistuje(datum, cas)) {
            Chyba(TVudadUlozeni::TextNeexistujicihoCasu(datum, cas));
            return false;
        }
    if (p.ODESILATEL <= 0) return chyba("Není vyplněn odesílatel.");
    if (p.PRIJEMCE <= 0) return chyba("Není vyplněn příjemce.");
    if (!TNakladkaClass::JsouZadaneNakladky(FDb, FIdPre)) return chyba("Není zadáno žádné místo nakládky.");
    if (!TDopravaClass::DopravyPrepravy(FDb, FIdPre)) return chyba("Není zadána žádná doprava.");
    // Compares dates without the time of day. With OHLASOVATEL set, a start of yesterday is
    // refused, while a start earlier today still passes.
    if (p.DATUM_PREDANI < QDate::currentDate() && p.OHLASOVATEL)
        return chyba("Po termínu zahájení může přepravu do SEPNO ohlásit pouze příjemce. Ohlášení není možné provést.");
    // Shows its own box, so its result is returned without a further message.
    return KontrolaOdpaduNakladek(FDb, FIdPre, FSilent);
}

TResultRun TOhlaseniPrepravy::Run() {
    const TResultRun r = TVudadKomunikace::Run();
    if (r != TResultRun::rrTrue) return r;
    return OknoAkci();
}

// --- Detail -----------------------------------------------------------------------------

TDetailPrepravy::TDetailPrepravy(db::Database* pDb, qint64 pIdPre, const QString& pIcol,
                                 const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, pIdPre, pPripojeni) {
    FIcol = pIcol.trimmed();
}

TResultRun TDetailPrepravy::Run() {
    const TResultRun r = TVudadKomunikace::Run();
    if (r != TResultRun::rrTrue) return r;
    // The new parameters belong to this method. ws keeps only the bare pointer, so pp has to be
    // declared before it and outlive it.
    std::unique_ptr<TParametryPripojeni> pp(ParametryPripojeni());
    try {
        TWSDetailPrepravy ws(pp.get(), FIcol);
        const bool run = ws.Run();
        // A failure comes in two ways. The wrapper catches most errors of the call itself and
        // returns true with FError and FErrorText; a missing address, for instance, ends in its
        // Run with false and FErrMsg. The text is taken from the side that failed.
        if (!run || ws.FError) {
            FNeniOpravneni = ws.FNeniOpravneni;
            FError = (QStringLiteral("Detail přepravy se nepodařilo získat.\r\n") + (run ? ws.FErrorText : ws.FErrMsg))
                         .trimmed();
            Chyba(FError);
            return TResultRun::rrFalse;
        }
        FResponse = ws.FResponse;
        // Emptied first, so that nothing of an earlier download remains if the object is run
        // again.
        FStazena.Clear();
        TVudadKomunikace::NactiZOdpovedi(FResponse.get(), FStazena, &FIcolNahradni);
        return TResultRun::rrTrue;
    } catch (const std::exception& e) {
        FError = QStringLiteral("Detail přepravy se nepodařilo získat.\r\n") + QString::fromUtf8(e.what());
        Chyba(FError);
        return TResultRun::rrFalse;
    }
}

// --- Service and login tests ------------------------------------------------------------

TInfoPrepravy::TInfoPrepravy(db::Database* pDb, const QString& pUrl) : TVudadKomunikace(pDb, -1, nullptr) {
    if (pDb) VyberUctuZmena();
    // Must follow VyberUctuZmena, which writes the address from the settings; the test keeps their
    // account but calls the address given by the caller.
    FSepnoUrl = pUrl.trimmed();
    FSepnoPopis.clear();
}

TResultRun TInfoPrepravy::Run() {
    TParametryPripojeni p;
    p.Url = FSepnoUrl;
    p.Login = FSepnoLogin;
    p.Heslo = FSepnoHeslo;
    try {
        TWSInfoPrepravy ws(&p);
        ws.Run();
        if (!ws.FProbehloUspesne && !ws.FErrMsg.isEmpty()) {
            FError = ws.FErrMsg;
            Chyba(QStringLiteral("Nepodařilo se získat informace ze serveru SEPNO.\r\n") + ws.FErrMsg);
            return TResultRun::rrFalse;
        }
        // SEPNO may answer with a list of errors and no main text. The test then fails without a
        // box, because there is nothing to show in it.
        if (!ws.FProbehloUspesne) return TResultRun::rrFalse;
    } catch (const std::exception& e) {
        FError = QString::fromUtf8(e.what());
        Chyba(QStringLiteral("Nepodařilo se získat informace ze serveru SEPNO.\r\n") + FError);
        return TResultRun::rrFalse;
    }
    return TResultRun::rrTrue;
}

void TInfoPrepravy::Instaluj() {
    // The temporary object lives until its Run returns, so the result is complete and nothing has
    // to be freed.
    TDAVudad::OnInfoPrepravy = [](db::Database* pDb, const QString& pUrl) { return TInfoPrepravy(pDb, pUrl).Run(); };
}

TTestPrihlasovacichUdaju::TTestPrihlasovacichUdaju(db::Database* pDb, const QString& pUrl, const QString& pLogin,
                                                   const QString& pHeslo)
    : TVudadKomunikace(pDb, -1, nullptr) {
    FSepnoUrl = pUrl.trimmed();
    FSepnoLogin = pLogin;
    FSepnoHeslo = pHeslo;
}

TResultRun TTestPrihlasovacichUdaju::Run() {
    std::unique_ptr<TParametryPripojeni> pp(ParametryPripojeni());
    try {
        // Asks the list service for page 1 with one record, which keeps the answer small. The
        // content is not used; a successful answer alone counts as proof of the login.
        auto in = TSepnoZprava::Novy(QStringLiteral("SeznamPrepravInput2"));
        in->SetInt(QStringLiteral("PocetZaznamuNaStrance"), 1);
        in->SetInt(QStringLiteral("Stranka"), 1);
        TWSSeznamPreprav ws(pp.get(), in);
        ws.Run();
        if (ws.FProbehloUspesne) {
            if (!FSilent) RIdiro::DA_BoxInfo(QStringLiteral("Přihlašovací údaje do SEPNO jsou správné."));
            return TResultRun::rrTrue;
        }
        FError = ws.FErrMsg;
        // Any failure with a text gives this one message, a communication error too; the exact
        // text stays in FError for the caller.
        if (!ws.FErrMsg.isEmpty())
            Chyba(QStringLiteral("Přihlašovací údaje do SEPNO nejsou správné nebo nemají dostatečná práva."));
        return TResultRun::rrFalse;
    } catch (const std::exception& e) {
        FError = QString::fromUtf8(e.what());
        Chyba(QStringLiteral("Nepodařilo se otestovat přihlašovací údaje do SEPNO.\r\n") + FError);
        return TResultRun::rrFalse;
    }
}
