/*
 * Runs a modal dialog that takes an IČOL, fetches that transport from SEPNO and has it stored for
 * one evident. Confirming leads from accept() to ProvedSynchronizaci(), which searches the local
 * records, downloads the transport, compares the parties and only then starts the storing. A
 * failed check or a declined question returns false, which keeps the dialog open for another try.
 * The evident and both downloaded parties are reduced to the same key format by KlicStrany(), so a
 * plain string comparison decides whether the evident takes part in the transport.
 */
#include "fDAIcol.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uParametryKomunikace.h"
#include "uStavSynchronizace.h"
#include "uVudadOperace.h"
#include "uWSVudad.h"

#include <memory>

namespace {

// The IČZ when not empty, else the IČP.
QString iczNeboIcp(const QString& pIcz, const QString& pIcp) {
    // Both values are trimmed before the choice, so an IČZ of blanks counts as missing: " " with
    // the IČP " P1 " gives "P1".
    return pIcz.trimmed().isEmpty() ? pIcp.trimmed() : pIcz.trimmed();
}

// A time without a valid date yields an empty text. The hour has no leading zero, so five past
// eight shows as 8:05.
QString kdyText(const QDate& pDatum, const QTime& pCas) {
    if (!pDatum.isValid()) return QString();
    return DAFormatSettings::DateToStr(pDatum) + QLatin1Char(' ') +
           (pCas.isValid() ? pCas.toString(QStringLiteral("H:mm")) : QString());
}

// Qt keeps override cursors on a stack, so every set needs its own restore. The destructor does
// that on each way out of the block, the early return after a failed download included.
struct TCekani {
    TCekani() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCekani() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TfrmDAIcol::TfrmDAIcol(db::Database* pDb, qint64 pIdEvident, QWidget* pParent)
    : QDialog(pParent), FDb(pDb), FIdEvident(pIdEvident) {
    setObjectName(QStringLiteral("frmDAIcol"));
    setWindowTitle(QStringLiteral("Synchronizace nového záznamu"));
    auto* lay = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("IČOL přepravy"), this));
    edtIcol = new QLineEdit(this);
    edtIcol->setMaxLength(11);
    edtIcol->setMinimumWidth(160);
    // textEdited is emitted for the user's edits only, so the setText() below does not call this
    // handler again. Text already in capitals is left alone.
    guard::connect(DAlog::lcTransport(), edtIcol, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = edtIcol->cursorPosition();
            edtIcol->setText(t.toUpper());
            // setText() moves the cursor to the end; without putting it back, typing in the middle
            // of the IČOL would jump away after a small letter.
            edtIcol->setCursorPosition(pos);
        }
    });
    radek->addWidget(edtIcol);
    lay->addLayout(radek);
    boxNahled = new QCheckBox(QStringLiteral("Před uložením zobrazit náhled"), this);
    lay->addWidget(boxNahled);
    // This call supplies btnOk and btnStorno, so the connections to them have to come after it.
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &TfrmDAIcol::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    boxNahled->setChecked(false);
    edtIcol->setFocus();
}

QString TfrmDAIcol::KlicStrany(const QString& pIco, const QString& pIcz, const QString& pIcp) {
    // For example the IČO "1234567", an empty IČZ and the IČP "P1" give "01234567/P1". The slash
    // is there even when the identifiers are blank, so the key is never an empty string.
    return RIdiro::DA_PadLeft(QLatin1Char('0'), pIco.trimmed(), 8) + QLatin1Char('/') + iczNeboIcp(pIcz, pIcp);
}

QString TfrmDAIcol::klicEvidenta() const {
    // The evident's identifiers as SEPNO knows them: the IČZ (or the IČS in its place),
    // else the IČP.
    DAdbtlm::TSubjekt evident;
    DAdbtlm::DA_SubjektClear(evident);
    // The empty result for an evident that cannot be loaded equals no key made by KlicStrany(), so
    // the party checks refuse the transport instead of matching by chance.
    if (!DAdbtlm::DA_NactiSubjekt(FDb, evident, FIdEvident)) return QString();
    QString icz, icp;
    TDAVudad::GetIczIcp(evident, icz, icp);
    // The IČO is a number here and has lost its leading zeros; the padding in KlicStrany()
    // restores them, which the comparison with the downloaded text needs.
    return KlicStrany(evident.uICO > 0 ? QString::number(evident.uICO) : QString(), icz, icp);
}

// "Evident: …\r\nOdesílatel: …" of a local transport; pIdEvident its evident.
QString TfrmDAIcol::popisPrepravy(qint64 pIdPre, qint64& pIdEvident) const {
    TPrepravaStruct p;
    p.LoadFromDB(FDb, pIdPre);
    pIdEvident = p.PREPRAVA.EVIDENT;
    QString nazev, ico, icz, icp;
    // The values are received in the order of the selected columns, so the select list and the
    // four variables must change together.
    DIdedi::DA_SqlGetValues(
        QStringLiteral("select NAZEV1, cast(ICO as varchar(12)), ICZ, ICP from SUBJEKT where ID_SUB = :ID"), FDb,
        DIdedi::TDASqlParams{{QStringLiteral("ID"), p.PREPRAVA.EVIDENT}}, nazev, ico, icz, icp);
    auto strana = [](const TUcastnik& u) {
        return QStringLiteral("%1 (%2, %3)").arg(u.NAZEV, u.ICO, iczNeboIcp(u.ICZ, u.ICP));
    };
    // All values go into one arg() call, which replaces the placeholders in a single pass. With
    // chained calls a name containing "%2" would itself be taken for a placeholder.
    return QStringLiteral("Evident: %1 (%2, %3)\r\nOdesílatel: %4\r\nPříjemce: %5\r\nZahájení přepravy: %6\r\n"
                          "Ukončení přepravy: %7\r\nStav přepravy: %8")
        .arg(nazev, ico, iczNeboIcp(icz, icp), strana(p.ODESILATEL), strana(p.PRIJEMCE),
             kdyText(p.PREPRAVA.DATUM_PREDANI, p.PREPRAVA.CAS_PREDANI),
             kdyText(p.PREPRAVA.DATUM_PREVZETI, p.PREPRAVA.CAS_PREVZETI), TVudadStav::VurevText(int(p.PREPRAVA.STAV)));
}

bool TfrmDAIcol::ProvedSynchronizaci() {
    const QString icol = edtIcol->text().trimmed();
    const QString existuje = QStringLiteral("Záznam přepravy s IČOL %1 již v databázi existuje!").arg(icol);
    // 1. Local transports of that IČOL (the IČOL is a parameter).
    QList<qint64> nalezene;
    {
        db::Transaction* tr = FDb->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!tr->active()) tr->start();
        db::Query q(tr);
        q.setSql(QStringLiteral("select ELP_ID from ELP_PREPRAVA where ELP_ICOL = :ICOL order by ELP_ID"));
        q.setParam(QStringLiteral("ICOL"), icol);
        q.execQuery();
        for (; !q.eof(); q.next()) nalezene << q.asInt64(QStringLiteral("ELP_ID"));
    }
    QStringList bloky;
    bool vlastni = false;
    for (qint64 id : nalezene) {
        // Several matches overwrite each other here, but the code gets past the next check with at
        // most one, so the id used later is not ambiguous.
        FIdExistujicihoIcol = id;
        qint64 evident = 0;
        bloky << popisPrepravy(id, evident);
        if (evident == FIdEvident) vlastni = true;
    }
    // A single record of another evident is let through, as the other party may keep its own copy.
    // With FIdEvident 5, one match of evident 7 goes on to the download, while a match of evident
    // 5, or two matches of any evident, ends here.
    if (vlastni || nalezene.size() > 1) {
        RIdiro::DA_BoxError(existuje + QStringLiteral("\r\n\r\n") + bloky.join(QStringLiteral("\r\n\r\n")));
        return false;
    }
    // 2. The transport from SEPNO.
    std::shared_ptr<TParametryPripojeni> parametry;
    TPrepravaStruct stazena;
    {
        TCekani cekani;
        TDetailPrepravy detail(FDb, 0, icol, nullptr);
        const TResultRun r = detail.Run();
        detail.GetDetailPrepravy(stazena);
        // Both conditions must hold: the run has to report success and the downloaded record has
        // to carry an IČOL, otherwise an empty record would reach the party checks.
        if (r != TResultRun::rrTrue || stazena.PREPRAVA.ICOL.trimmed().isEmpty()) {
            RIdiro::DA_BoxError(QStringLiteral("Záznam přepravy s IČOL %1 se nepodařilo ze SEPNO získat.").arg(icol));
            return false;
        }
        // detail ends with this block, while the storing below still needs the connection
        // parameters, so they are copied out. Without them the pointer stays null and is passed on
        // as such.
        if (detail.ParametryPripojeni()) parametry = std::make_shared<TParametryPripojeni>(*detail.ParametryPripojeni());
    }
    // 3. The parties.
    const QString evident = klicEvidenta();
    const QString odesilatel = KlicStrany(stazena.ODESILATEL.ICO, stazena.ODESILATEL.ICZ, stazena.ODESILATEL.ICP);
    const QString prijemce = KlicStrany(stazena.PRIJEMCE.ICO, stazena.PRIJEMCE.ICZ, stazena.PRIJEMCE.ICP);
    if (FIdExistujicihoIcol > 0) {
        TPrepravaStruct mistni;
        mistni.LoadFromDB(FDb, FIdExistujicihoIcol);
        // Tells which side the existing record was kept for: true when the sender's participant
        // row points to the subject that is that record's evident. The current evident must then
        // be the opposite side.
        const bool evidentJeOdesilatel =
            mistni.ODESILATEL.ID > 0 &&
            DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from ELP_UCASTNIK where ELU_ID = :U and "
                                                  "ELU_IDSUB = :E"),
                                   FDb, nullptr, 0,
                                   {{QStringLiteral("U"), mistni.ODESILATEL.ID},
                                    {QStringLiteral("E"), mistni.PREPRAVA.EVIDENT}}) > 0;
        const QString druhy = evidentJeOdesilatel ? prijemce : odesilatel;
        const QString role = evidentJeOdesilatel ? QStringLiteral("příjemce") : QStringLiteral("odesílatele");
        FEvidentVRoli = evidentJeOdesilatel ? TUcastnikPrepravy::upPrijemce : TUcastnikPrepravy::upOdesilatel;
        const QString text = existuje + QStringLiteral("\r\n\r\n") + bloky.value(0);
        // If the local record belongs to the sender, the evident's key has to equal the downloaded
        // receiver's key, and the other way round. On a mismatch the user only learns that the
        // record exists and is not asked anything.
        if (evident != druhy) {
            RIdiro::DA_BoxError(text);
            return false;
        }
        if (RIdiro::DA_BoxQuestYesNo(text + QStringLiteral("\r\n\r\nPřejete si uložit tento záznam přepravy také do "
                                                           "evidence %1?")
                                                .arg(role)) != RIdiro::IDYES)
            return false;
    } else if (evident != prijemce && evident != odesilatel) {
        // With no local record either role will do, so the refusal comes only when the evident is
        // neither the sender nor the receiver.
        RIdiro::DA_BoxError(TDAVudad::p_HlaskaEvidencePodJinySubjekt(icol, stazena.ODESILATEL, stazena.PRIJEMCE));
        return false;
    }
    // 4./5. Stored through the record comparison.
    qint64 idPre = 0;
    TStavSynchronizace stav = TStavSynchronizace::ssNespustena;
    if (boxNahled->isChecked()) {
        TPorovnaniZaznamuSepno::PorovnaniSFormularem(FDb, idPre, FIdEvident, icol, stav, parametry.get(), false,
                                                     FEvidentVRoli);
    } else {
        QString duvod;
        TPorovnaniZaznamuSepno::SynchronizaceBezFormulare(FDb, idPre, FIdEvident, icol, parametry.get(), stav, duvod);
    }
    // stav starts as ssNespustena, so a comparison that leaves it untouched counts as not stored.
    return stav == TStavSynchronizace::ssSpustenaOk;
}

void TfrmDAIcol::accept() {
    // The base accept() is what closes the dialog, so it is reached only after a successful
    // synchronisation.
    if (ProvedSynchronizaci()) QDialog::accept();
}

void TfrmDAIcol::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

QString TfrmDAIcol::p_SynchronizujDleIcol(db::Database* pDb, qint64 pIdEvident) {
    TDAVudad::InfoTestovaciRezim();
    TParametryKomunikace parametry;
    // The communication parameters are checked before the dialog is built, so the user does not
    // type an IČOL that could not be fetched. A failure returns the same empty text as a cancelled
    // dialog.
    if (!KontrolaParametryKomunikace(parametry, pDb)) return QString();
    TfrmDAIcol f(pDb, pIdEvident);
    if (f.exec() != QDialog::Accepted) return QString();
    return f.edtIcol->text().trimmed();
}
