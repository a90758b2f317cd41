// The sending of the partner notification after a SEPNO action.
#include <QDir>
#include <QFileInfo>

#include "DAdbtlm.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "ZOZore.h"
#include "fDAEmailRepair.h"
#include "fDAVudadPrirazeniUcastniku.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadRegistr.h"
#include "uNotifikaceListu.h"
#include "uNotifikacePartnerovi.h"
#include "uVudadMapovani.h"

// NotifUZasilat is the master switch; the action's own switch counts only when it is on. The
// action names are compared exactly, accents included, and any other text gives false. True also
// proves that gVudadParams exists, which Odesli and the address helpers rely on when they
// dereference it.
bool TNotifikacePartnerovi::Zasilat(const QString& pAkce) {
    if (!gVudadParams) return false;
    const TVudadParams& p = *gVudadParams;
    if (!p.NotifUZasilat.Value()) return false;
    if (pAkce == QStringLiteral("Ohlášení")) return p.NotifUOhlaseni.Value();
    if (pAkce == QStringLiteral("Oprava")) return p.NotifUOprava.Value();
    if (pAkce == QStringLiteral("Potvrzení")) return p.NotifUPotvrzeni.Value();
    if (pAkce == QStringLiteral("Zrušení")) return p.NotifUZruseni.Value();
    if (pAkce == QStringLiteral("Stornování")) return p.NotifUStorno.Value();
    return false;
}

// A null action sends nothing; otherwise the connection and the record id come from the action
// itself.
void TNotifikacePartnerovi::Odesli(TVudadKomunikace* pAkce, const QString& pNazevAkce, const QDateTime& pCas) {
    if (pAkce) Odesli(pAkce->FDb, pAkce->FIdPre, pNazevAkce, pCas);
}

namespace {

// These three keys locate the address among the subject's parameters. adresaSubjektu and
// ulozAdresu share them, so a stored address is found again at the next notification.
const QString cKodProg = QStringLiteral("Olm");
const QString cSekce = QStringLiteral("EPNO");
const QString cNazev = QStringLiteral("EmailOdesilatel");

// The partner's address from its subject, as the parameters say where it is kept.
QString adresaSubjektu(db::Database* pDb, qint64 pIdSub) {
    if (pIdSub <= 0) return QString();
    if (gVudadParams->NotifGZdrojSubPar.Value())
        return DAdbtlm::DA_ReadSubParam(pDb, pIdSub, cKodProg, cSekce, cNazev, QString()).trimmed();
    // A subject that cannot be read gives an empty address, the same as one without an e-mail, so
    // Odesli goes on to the correction form in both cases.
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(pDb, s, pIdSub)) return QString();
    return s.uMail.trimmed();
}

void ulozAdresu(db::Database* pDb, qint64 pIdSub, const QString& pAdresa) {
    if (gVudadParams->NotifGZdrojSubPar.Value()) {
        DAdbtlm::DA_WriteSubParam(pDb, pIdSub, cKodProg, cSekce, cNazev, pAdresa, true, false);
        return;
    }
    // The address goes to the column of the subject itself, and the commit belongs to this branch;
    // the branch above leaves storing to DA_WriteSubParam.
    DIdedi::DA_SqlExec(QStringLiteral("update SUBJEKT set MAIL = :MAIL where ID_SUB = :ID_SUB"), pDb,
                       {{QStringLiteral("MAIL"), pAdresa}, {QStringLiteral("ID_SUB"), pIdSub}});
    VudadDb::CommitRetaining(pDb);
}

}  // namespace

void TNotifikacePartnerovi::Odesli(db::Database* pDb, qint64 pIdPre, const QString& pAkce, const QDateTime& pCas) {
    if (!pDb || pIdPre <= 0 || !Zasilat(pAkce)) return;
    const TVudadParams& par = *gVudadParams;
    TPreprava p;
    if (!p.Load(pDb, pIdPre)) return;
    const bool odesilatel = p.EvidentJeOdesilatel(pDb);
    // The role is the partner's, not the evident's: when the evident is the sender, the partner is
    // upPrijemce. The assignment form below needs it.
    const TUcastnikPrepravy role = odesilatel ? TUcastnikPrepravy::upPrijemce : TUcastnikPrepravy::upOdesilatel;
    TUcastnik vlastni, partner;
    Ucastnici(pDb, p, vlastni, partner);

    qint64 idSub = partner.IDSUB;
    // Moves from a subject to its seat when NotifGZeSidla is on: subject 25 with uIdSubSid 7 gives
    // 7. Without a seat, or when the subject cannot be read, the id stays; 0 stays 0.
    const auto sidlo = [pDb, &par](qint64 pId) {
        if (pId <= 0 || !par.NotifGZeSidla.Value()) return pId;
        DAdbtlm::TSubjekt s;
        if (DAdbtlm::DA_NactiSubjekt(pDb, s, pId) && s.uIdSubSid > 0) return s.uIdSubSid;
        return pId;
    };
    idSub = sidlo(idSub);
    QString adresa = adresaSubjektu(pDb, idSub);

    // A missing address does not stop the question, it is only shown as not found; after a yes the
    // user can still type one in below.
    if (par.NotifUSDotazem.Value() &&
        RIdiro::DA_BoxQuestYesNo(QStringLiteral("Odeslat notifikační e-mail partnerovi přepravy?\r\nE-mail: %1")
                                     .arg(adresa.isEmpty() ? QStringLiteral("<adresa nenalezena>") : adresa)) !=
            RIdiro::IDYES)
        return;

    TDASmtpParams smtp;
    QString odesilatelAdresa, kopie;
    NastaveniSmtpListu(smtp, odesilatelAdresa);
    kopie = par.NotifUVlastniSmtp.Value() ? par.NotifUKopie.Value() : par.NotifGKopie.Value();
    if (smtp.Adresa.isEmpty() || smtp.Port == 0) {
        RIdiro::DA_BoxError(QStringLiteral("Nastavení SMTP není správně provedeno."));
        return;
    }

    if (adresa.isEmpty() || !DAinet::DA_IsValidEmail(adresa)) {
        RIdiro::DA_BoxWarn(adresa.isEmpty()
                               ? QStringLiteral("Notifikační email nelze odeslat.\r\nNení vyplněn email partnera.")
                               : QStringLiteral("Notifikační email nelze odeslat.\r\nEmail partnera nemá správný formát."));
        bool ulozit = false;
        // Closing the form without confirming ends the whole notification. The flag ulozit only
        // decides about storing; the corrected address is used for this mail either way.
        if (!TfrmDAEmailRepair::OpenForm(adresa, ulozit)) return;
        adresa = adresa.trimmed();
        if (ulozit) {
            // Storing is a side step: a failure is reported, yet the mail still goes to the typed
            // address.
            try {
                // A partner with no subject is first assigned one in the form, and the seat rule
                // applies to that subject too. If the id is still below 1, nothing is stored.
                if (idSub < 1) idSub = sidlo(TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(partner.ID, role, pDb));
                if (idSub >= 1) ulozAdresu(pDb, idSub, adresa);
            } catch (const std::exception& e) {
                try {
                    VudadDb::RollbackRetaining(pDb);
                } catch (const std::exception&) {
                    // Clean-up while a failure is handled: that failure is the one reported.
                }
                RIdiro::DA_BoxError(QStringLiteral("E-mail partnera se nepodařilo uložit k subjektu.\r\n") +
                                    QString::fromUtf8(e.what()));
            }
        }
    }

    // Declared outside the block because the PDF lies in the directory of this object and is
    // attached only when the mail is sent further down.
    std::unique_ptr<TZOZore> temp;
    QString pdf;
    if (par.NotifUVcetnePDF.Value()) {
        bool vytisteno = false;
        try {
            temp = std::make_unique<TZOZore>();
            pdf = QDir(temp->TempMainDir()).filePath(p.ICOL.trimmed() + QStringLiteral(".pdf"));
            // The print takes its data from TVudadRegistr and not from p, so they are refreshed
            // first; otherwise the PDF could show the sheet as it was before the action.
            TVudadRegistr::ObnovaDat();
            vytisteno = TVudadRegistr::TiskOhlasovaciList(TVudadRegistr::Hlavicka(), TVudadRegistr::Dopravci(), pdf,
                                                          TVudadRegistr::GridNakladka(), TVudadRegistr::GridOdpady()) &&
                        QFileInfo(pdf).isFile();
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Ohlašovací list nelze vytisknout"));
            vytisteno = false;
        }
        if (!vytisteno) {
            // An empty pdf is what later leaves the attachment out, so the path of a failed print
            // must not survive.
            pdf.clear();
            if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Při generování PDF souboru došlo k chybě, chcete odeslat "
                                                        "notifikační e-mail bez přiloženého PDF souboru?")) !=
                RIdiro::IDYES)
                return;
        }
    }

    TDAMailParams mail;
    mail.AdresaOdesilatel = odesilatelAdresa;
    mail.AdresaPrijemce = adresa;
    mail.AdresaKopie = kopie;
    mail.Predmet = Predmet(vlastni);
    mail.Text = Telo(pDb, pIdPre, vlastni, pAkce, pCas, TDAVudad::PodporovanyVraky());
    if (!pdf.isEmpty()) mail.Priloha << pdf;
    QString chyba;
    bool ok = false;
    // An exception ends in the same message as a false result, with its text in chyba, so a failed
    // sending does not reach the caller as an exception.
    try {
        ok = TDASmtpPosilani::OdesliZpravu(smtp, mail, chyba);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        ok = false;
    }
    if (ok)
        RIdiro::DA_BoxInfo(QStringLiteral("Notifikační e-mail partnerovi přepravy byl odeslán."));
    else
        RIdiro::DA_BoxError(QStringLiteral("Při odesílání notifikačního e-mailu partnerovi došlo k chybě.\r\n") +
                            chyba.trimmed());
}
