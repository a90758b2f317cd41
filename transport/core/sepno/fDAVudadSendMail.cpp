/*
 * Sends the notification sheet of the register's current transport as a PDF attachment. OpenForm
 * refuses to start without an open register row and complete SMTP settings. The transport is read
 * once into FPre, which the four subject buttons use to find a participant's linked subject and
 * add its e-mail to the address field. p_Odeslat then prints the sheet to a temporary file, mails
 * it and reports the result, and only its success closes the dialog as accepted.
 */
#include "fDAVudadSendMail.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "ZOZore.h"
#include "fDAVudadPrirazeniUcastniku.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"

std::function<qint64(qint64, TUcastnikPrepravy, db::Database*)> TfrmDAVudadSendMail::OnPrirazeni;

namespace {

const QString cChybaSmtp = QStringLiteral("Parametry pro připojení k SMTP serveru nejsou správně nastaveny.");

// True only when the settings could be read and are complete. OpenForm and p_Odeslat share it, so
// both judge the settings by the same rule.
bool nastaveni(TDASmtpParams& pSmtp, QString& pOdesilatel) {
    return NastaveniSmtpListu(pSmtp, pOdesilatel) && pSmtp.Uplne();
}

}  // namespace

TfrmDAVudadSendMail::TfrmDAVudadSendMail(db::Database* pDb, qint64 pIdPre, QWidget* pParent)
    : QDialog(pParent), FDB(pDb), FIdPre(pIdPre) {
    setObjectName(QStringLiteral("frmDAVudadSendMail"));
    setWindowTitle(QStringLiteral("Odeslání Ohlašovacího listu"));
    auto* layout = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout();
    radek->addWidget(new QLabel(QStringLiteral("E-mail"), this));
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    edtEmail->setMinimumWidth(380);
    radek->addWidget(edtEmail, 1);
    layout->addLayout(radek);

    gbSubjekt = new QGroupBox(QStringLiteral("Dosadit e-mail ze subjektu"), this);
    gbSubjekt->setObjectName(QStringLiteral("gbSubjekt"));
    auto* g = new QHBoxLayout(gbSubjekt);
    // Makes one subject button and connects it. pZdroj is captured by value because the lambda
    // outlives this call.
    const auto tlacitko = [this, g](const char* pName, const QString& pText, TZdroj pZdroj) {
        auto* b = new QPushButton(pText, gbSubjekt);
        b->setObjectName(QString::fromLatin1(pName));
        // Buttons in a QDialog are auto-default otherwise, and Enter in the address field would
        // press one of them.
        b->setAutoDefault(false);
        g->addWidget(b);
        guard::connect(DAlog::lcTransport(), b, &QPushButton::clicked, this,
                       [this, pZdroj] { p_DosadEmail(pZdroj); });
        return b;
    };
    btnOdesilatel = tlacitko("btnOdesilatel", QStringLiteral("Odesílatel"), TZdroj::Odesilatel);
    btnPrijemce = tlacitko("btnPrijemce", QStringLiteral("Příjemce"), TZdroj::Prijemce);
    btnNakladka = tlacitko("btnNakladka", QStringLiteral("Nakládka"), TZdroj::Nakladka);
    btnDopravce = tlacitko("btnDopravce", QStringLiteral("Dopravce"), TZdroj::Dopravce);
    layout->addWidget(gbSubjekt);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnOdeslat = new QPushButton(QStringLiteral("Odeslat (F12)"), this);
    btnOdeslat->setObjectName(QStringLiteral("btnOdeslat"));
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnOdeslat->setAutoDefault(false);
    btnStorno->setAutoDefault(false);
    bottom->addWidget(btnOdeslat);
    bottom->addWidget(btnStorno);
    layout->addLayout(bottom);
    guard::connect(DAlog::lcTransport(), btnOdeslat, &QPushButton::clicked, this, [this] {
        // Disabled during the sending so that a second click or F12, which tests isEnabled, cannot
        // start another one. The exception is caught here so that the button is always enabled
        // again and the user can retry.
        btnOdeslat->setEnabled(false);
        bool ok = false;
        try {
            ok = p_Odeslat();
        } catch (const std::exception& e) {
            // A refused connection or login: the error's own text.
            RIdiro::DA_BoxError(QString::fromUtf8(e.what()));
        }
        btnOdeslat->setEnabled(true);
        if (ok) accept();
    });
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDAVudadSendMail::p_Nacti() {
    // Set before the load, so the transport is read once even when the load brings nothing.
    // Without a database or a positive id FPre simply stays cleared.
    FNacteno = true;
    FPre.Clear();
    if (FDB && FIdPre > 0) FPre.LoadFromDB(FDB, FIdPre);
}

void TfrmDAVudadSendMail::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Loads on the first show only. p_DosadEmail and p_Odeslat make the same test, so they also
    // work on a dialog that was never shown.
    if (!FNacteno) p_Nacti();
    edtEmail->setFocus();
}

void TfrmDAVudadSendMail::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        if (btnOdeslat->isEnabled()) btnOdeslat->click();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Takes the address either from the subject's own record or from its stored parameter, as
// NotifGZdrojCisSub says; without loaded module parameters the stored one is used. An invalid id
// or a failed load gives an empty string.
QString TfrmDAVudadSendMail::EmailSubjektu(db::Database* pDb, qint64 pIdSub) {
    if (!pDb || pIdSub <= 0) return QString();
    if (gVudadParams && gVudadParams->NotifGZdrojCisSub.Value()) {
        DAdbtlm::TSubjekt s;
        return DAdbtlm::DA_NactiSubjekt(pDb, s, pIdSub) ? s.uMail.trimmed() : QString();
    }
    return DAdbtlm::DA_ReadSubParam(pDb, pIdSub, QStringLiteral("OLM"), QStringLiteral("EPNO"),
                                    QStringLiteral("EmailOdesilatel"), QString())
        .trimmed();
}

void TfrmDAVudadSendMail::p_PridejAdresu(const QString& pAdresa) {
    const QString a = pAdresa.trimmed();
    const QString pole = edtEmail->text();
    if (a.isEmpty() || pole.contains(a, Qt::CaseInsensitive)) return;
    edtEmail->setText(pole.isEmpty() ? a : pole + QStringLiteral("; ") + a);
}

// Returns the subject already linked without asking. A participant with no id of its own cannot be
// linked and gives -1; for the others the hook, or the linking dialog when none is set, decides.
qint64 TfrmDAVudadSendMail::prirazeni(const TUcastnik& pUcastnik, TUcastnikPrepravy pTyp) {
    if (pUcastnik.IDSUB > 0) return pUcastnik.IDSUB;
    if (pUcastnik.ID <= 0) return -1;
    return OnPrirazeni ? OnPrirazeni(pUcastnik.ID, pTyp, FDB)
                       : TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(pUcastnik.ID, pTyp, FDB);
}

// Sender and recipient are single participants, while loadings and carriers are lists, so the
// second branch first has to narrow them down to one subject.
void TfrmDAVudadSendMail::p_DosadEmail(TZdroj pZdroj) {
    if (!FNacteno) p_Nacti();
    qint64 idSub = -1;
    if (pZdroj == TZdroj::Odesilatel || pZdroj == TZdroj::Prijemce) {
        const bool ods = pZdroj == TZdroj::Odesilatel;
        idSub = prirazeni(ods ? FPre.ODESILATEL : FPre.PRIJEMCE,
                          ods ? TUcastnikPrepravy::upOdesilatel : TUcastnikPrepravy::upPrijemce);
    } else {
        QList<TUcastnik> ucastnici;
        const TUcastnikPrepravy typ =
            pZdroj == TZdroj::Nakladka ? TUcastnikPrepravy::upNakladka : TUcastnikPrepravy::upDopravce;
        // The lists are held by pointers that may be null, hence the test before each loop.
        if (pZdroj == TZdroj::Nakladka && FPre.Nakladky)
            for (const TUcastnikOdpady& n : *FPre.Nakladky) ucastnici << n.Ucastnik;
        if (pZdroj == TZdroj::Dopravce && FPre.Dopravy)
            for (const TDopravaUcastnik& d : *FPre.Dopravy) ucastnici << d.Ucastnik;
        if (ucastnici.isEmpty()) return;
        // A lone participant needs no choice, so the subject look-up is skipped.
        if (ucastnici.size() == 1) {
            idSub = prirazeni(ucastnici.first(), typ);
        } else {
            QStringList ids;
            // Each participant is linked in turn and repeated subjects are dropped: ids 5, 7 and 5
            // give "5,7". Those left unlinked are passed over.
            for (const TUcastnik& u : ucastnici) {
                const qint64 id = prirazeni(u, typ);
                if (id > 0 && !ids.contains(QString::number(id))) ids << QString::number(id);
            }
            if (ids.isEmpty()) return;
            // The ids are numbers of the database's own rows.
            const QString tabulka =
                (TGeh::ProgIsOlm8() || TGeh::ProgIsOlm9()) ? QStringLiteral("SUB") : QStringLiteral("SUBJEKT");
            // With ids 5 and 7 and the table SUB the filter reads (SUB.ID_SUB in (5,7)), so the
            // look-up offers just these participants' subjects.
            const QString filtr =
                QStringLiteral("(%1.ID_SUB in (%2))").arg(tabulka, ids.join(QLatin1Char(',')));
            qint64 vybrany = -1;
            if (!TGeh::LovSubjekt(vybrany, filtr, true, false, true, false)) return;
            idSub = vybrany;
        }
    }
    // idSub is still -1 when nothing was linked. A subject without an e-mail gives an empty
    // string, which p_PridejAdresu ignores.
    if (idSub > 0) p_PridejAdresu(EmailSubjektu(FDB, idSub));
}

bool TfrmDAVudadSendMail::p_Odeslat() {
    if (!FNacteno) p_Nacti();
    const QString adresa = edtEmail->text().trimmed();
    QString odesilatel;
    // Read again at each attempt, so settings changed while the dialog was open take effect.
    if (!nastaveni(FSmtpParams, odesilatel)) {
        RIdiro::DA_BoxError(cChybaSmtp);
        return false;
    }
    if (adresa.isEmpty()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zadejte e-mail pro odeslání"));
        return false;
    }
    // Lives to the end of the method, past the sending, because the attachment lies in its
    // directory.
    TZOZore temp;
    const QString icol = FPre.PREPRAVA.ICOL.trimmed();
    const QString pdf = QDir(temp.TempMainDir()).filePath(QStringLiteral("VUREV ") + icol + QStringLiteral(".pdf"));
    // The sheet is printed from the register's own data sets and grids, while FPre supplies only
    // the number for the file name and subject. The register therefore has to stay on the record
    // the dialog was opened for.
    if (!TVudadRegistr::TiskOhlasovaciList(TVudadRegistr::Hlavicka(), TVudadRegistr::Dopravci(), pdf,
                                           TVudadRegistr::GridNakladka(), TVudadRegistr::GridOdpady()))
        return false;
    // A successful print call is not taken as proof; the file itself must exist before it is
    // attached.
    if (!QFileInfo(pdf).isFile()) {
        RIdiro::DA_BoxError(QStringLiteral("Export ohlašovacího listu do formátu PDF se nezdařil."));
        return false;
    }
    // Starts from an empty message, otherwise a repeated attempt would append its attachment to
    // that of the previous one.
    FMailParams = TDAMailParams();
    FMailParams.AdresaPrijemce = adresa;
    FMailParams.AdresaOdesilatel = odesilatel;
    FMailParams.Predmet = QStringLiteral("VUREV ") + icol;
    FMailParams.Text = QStringLiteral("V příloze naleznete PDF verzi ohlašovacího listu.");
    FMailParams.Priloha << pdf;
    QString chyba;
    if (TDASmtpPosilani::OdesliZpravu(FSmtpParams, FMailParams, chyba)) {
        RIdiro::DA_BoxInfo(QStringLiteral("E-mail byl odeslán."));
        return true;
    }
    RIdiro::DA_BoxError(QStringLiteral("Při odesílání e-mailu došlo k chybě.\r\n") + chyba.trimmed());
    return false;
}

bool TfrmDAVudadSendMail::OpenForm(db::Database* pDb, qint64 pIdPre) {
    // The pointer is tested before it is used, and an empty header set counts as no record to
    // send.
    db::DataSet* h = TVudadRegistr::Hlavicka();
    if (!TVudadRegistr::OknoOtevreno() || !h || !h->active() || h->isEmpty()) return false;
    TDASmtpParams smtp;
    QString odesilatel;
    if (!nastaveni(smtp, odesilatel)) {
        RIdiro::DA_BoxError(cChybaSmtp);
        return false;
    }
    TfrmDAVudadSendMail f(pDb, pIdPre);
    return f.exec() == QDialog::Accepted;
}
