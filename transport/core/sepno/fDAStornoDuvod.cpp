/*
 * Collects the reasons and comment for voiding a transport and, when a replacement is wanted, the
 * record that takes its place. p_Priprav resets the whole dialog for one voided record, so it has
 * to run before each show. p_VyberNahrady lets the user pick from the records passing
 * p_FiltrNahrady, and p_Validace hands a request built from the picked one to the callback and
 * keeps its verdict. accept gathers the fields through Params() and closes only when that object
 * reports no error. The dialog runs either as the shared sInstance or as a local one made by
 * OpenForm.
 */
#include "fDAStornoDuvod.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadZaznamy.h"
#include "uVudadMapovani.h"
#include "uDelkaPole.h"

TfrmDAStornoDuvod* TfrmDAStornoDuvod::sInstance = nullptr;

TfrmDAStornoDuvod::TfrmDAStornoDuvod(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Stornování přepravy"));
    auto* lay = new QVBoxLayout(this);
    auto* duvod = new QGroupBox(QStringLiteral("Důvod"), this);
    auto* ld = new QVBoxLayout(duvod);
    chkNerealizovana = new QCheckBox(QStringLiteral("Přeprava nerealizována"), duvod);
    chkChybaPotvrzeni = new QCheckBox(QStringLiteral("Chyba v potvrzení množství nebo kódu odpadu"), duvod);
    chkChybaIdent = new QCheckBox(QStringLiteral("Chyba v identifikaci účastníků"), duvod);
    chkChybaDatum = new QCheckBox(QStringLiteral("Chyba v datu odeslání / přijetí"), duvod);
    chkJiny = new QCheckBox(QStringLiteral("Jiný"), duvod);
    for (QCheckBox* c : {chkNerealizovana, chkChybaPotvrzeni, chkChybaIdent, chkChybaDatum, chkJiny}) ld->addWidget(c);
    lay->addWidget(duvod);
    auto* komentar = new QGroupBox(QStringLiteral("Komentář"), this);
    auto* lk = new QVBoxLayout(komentar);
    mmKomentar = new QPlainTextEdit(komentar);
    mmKomentar->setMinimumSize(420, 70);
    // Stored with the cancelled record and with its replacement, each column of 1000.
    uAKomponenty::SetMaxLength(mmKomentar, 1000, QStringLiteral("ELP_PREPRAVA.ELP_KOMENTAR_S"));
    lk->addWidget(mmKomentar);
    lay->addWidget(komentar);
    gbNahrada = new QGroupBox(QStringLiteral("Náhrada"), this);
    auto* ln = new QGridLayout(gbNahrada);
    edtIntCislo = new QLineEdit(gbNahrada);
    edtDatumZahajeni = new QLineEdit(gbNahrada);
    edtIntCislo->setReadOnly(true);
    edtDatumZahajeni->setReadOnly(true);
    btnVyber = new QPushButton(QStringLiteral("..."), gbNahrada);
    btnVyber->setFixedWidth(30);
    memPrubeh = new QPlainTextEdit(gbNahrada);
    memPrubeh->setReadOnly(true);
    memPrubeh->setMinimumHeight(90);
    lblStavCaption = new QLabel(QStringLiteral("Stav"), gbNahrada);
    lblStav = new QLabel(gbNahrada);
    btnValidace = new QPushButton(QStringLiteral("Validace"), gbNahrada);
    ln->addWidget(new QLabel(QStringLiteral("Int. číslo"), gbNahrada), 0, 0);
    ln->addWidget(edtIntCislo, 0, 1);
    ln->addWidget(btnVyber, 0, 2);
    ln->addWidget(new QLabel(QStringLiteral("Datum zahájení"), gbNahrada), 1, 0);
    ln->addWidget(edtDatumZahajeni, 1, 1);
    ln->addWidget(memPrubeh, 2, 0, 1, 3);
    auto* stav = new QHBoxLayout;
    stav->addWidget(lblStavCaption);
    stav->addWidget(lblStav, 1);
    stav->addWidget(btnValidace);
    ln->addLayout(stav, 3, 0, 1, 3);
    lay->addWidget(gbNahrada);
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &TfrmDAStornoDuvod::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnVyber, &QPushButton::clicked, this,
                   &TfrmDAStornoDuvod::p_VyberNahrady);
    // The actions window, when it shares the instance, makes this its action row.
    guard::connect(DAlog::lcTransport(), btnValidace, &QPushButton::clicked, this, [this] {
        // Compared at click time, not while connecting: CreateForm stores the pointer only after
        // this constructor has returned, so here the shared dialog could not yet be told from a
        // private one.
        if (sInstance != this) p_Validace();
    });
}

// Builds the dialog on the first call, with the window active at that moment as parent; later
// calls return the same object with whatever it still holds until p_Priprav runs.
TfrmDAStornoDuvod* TfrmDAStornoDuvod::CreateForm() {
    if (!sInstance) sInstance = new TfrmDAStornoDuvod(QApplication::activeWindow());
    return sInstance;
}

void TfrmDAStornoDuvod::FreeForm() {
    delete sInstance;
    // Cleared so that the next CreateForm builds a new dialog and OpenForm goes back to one of its
    // own.
    sInstance = nullptr;
}

void TfrmDAStornoDuvod::p_Priprav(db::Database* pDb, qint64 pIdPreStorno, bool pSNahradou,
                                  TOhlaseniValidaceStorno pValidace) {
    FDb = pDb;
    FIdPre_Storno = pIdPreStorno;
    FSNahradou = pSNahradou;
    FValidace = std::move(pValidace);
    setWindowTitle(pSNahradou ? QStringLiteral("Stornování přepravy s náhradou") : QStringLiteral("Stornování přepravy"));
    gbNahrada->setVisible(pSNahradou);
    // Zero stands for no replacement chosen. Everything below is reset as well, because a shared
    // instance still carries the entries of its previous use.
    FIdPre_Nahrady = 0;
    FNahradaValidovana = false;
    btnValidace->setEnabled(false);
    for (QCheckBox* c : {chkNerealizovana, chkChybaPotvrzeni, chkChybaIdent, chkChybaDatum, chkJiny})
        c->setChecked(false);
    edtIntCislo->clear();
    edtDatumZahajeni->clear();
    mmKomentar->clear();
    memPrubeh->clear();
    lblStav->clear();
    // Clearing the text is not enough: colour and bold type belong to the label and would outlast
    // it, so both return to the application's defaults.
    lblStav->setPalette(QApplication::palette());
    QFont f = lblStav->font();
    f.setBold(false);
    lblStav->setFont(f);
    adjustSize();
}

void TfrmDAStornoDuvod::p_NastavNahradu(qint64 pIdPre) {
    FIdPre_Nahrady = pIdPre;
    // A passed validation holds for one replacement only; choosing another, or the same one again,
    // requires a new run.
    FNahradaValidovana = false;
    TPreprava p;
    // The order matters: without a positive id or a database no load is tried, and both display
    // fields are emptied instead.
    if (pIdPre > 0 && FDb && p.Load(FDb, pIdPre)) {
        edtIntCislo->setText(p.INTERNI_CISLO);
        edtDatumZahajeni->setText(DAFormatSettings::DateToStr(p.DATUM_PREDANI));
    } else {
        edtIntCislo->clear();
        edtDatumZahajeni->clear();
    }
    btnValidace->setEnabled(FIdPre_Nahrady > 0);
}

namespace {

// Makes an SQL literal by doubling inner apostrophes: a'b becomes 'a''b'. The values are pasted
// into the filter text, so each string has to pass through here.
QString uvozovky(const QString& pText) { return QLatin1Char('\'') + QString(pText).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// Pads to eight digits, 1234567 giving 01234567. An empty value stays empty, otherwise a missing
// number would turn into eight zeros; a longer one is not cut.
QString ico8(const QString& pIco) {
    const QString t = pIco.trimmed();
    return t.isEmpty() ? t : t.rightJustified(8, QLatin1Char('0'));
}

// The participant of the column (ELP_ODESILATEL or ELP_PRIJEMCE) agrees with pU.
QString shodaUcastnika(const char* pSloupec, const TUcastnik& pU) {
    // A subselect tied to the outer ELP_PREPRAVA row: %1 takes the participant's column, %2 the
    // column holding its id. With no participant it yields null, which the coalesce around it
    // turns into an empty string.
    const QString u = QStringLiteral("(select first 1 %1 from ELP_UCASTNIK u where u.ELU_ID = ELP_PREPRAVA.%2)");
    auto sloupec = [&](const char* pCol, const QString& pHodnota) {
        // Both arguments go into one arg call, which replaces in a single pass; chained calls
        // could take a percent sign and digit inside the first value for a placeholder.
        return QStringLiteral("coalesce(%1, '') = %2").arg(u.arg(QLatin1String(pCol), QLatin1String(pSloupec)),
                                                           uvozovky(pHodnota));
    };
    // The number is padded on the database side too, so a stored 1234567 equals 01234567. The
    // other three are compared as they are stored, with only the value from pU trimmed.
    return QStringList{QStringLiteral("coalesce(lpad(trim(%1), 8, '0'), '') = %2")
                           .arg(u.arg(QStringLiteral("u.ELU_ICO"), QLatin1String(pSloupec)), uvozovky(ico8(pU.ICO))),
                       sloupec("u.ELU_ICZ", pU.ICZ.trimmed()), sloupec("u.ELU_ICP", pU.ICP.trimmed()),
                       sloupec("u.ELU_ZUJ", pU.ZUJ.trimmed())}
        .join(QStringLiteral(" and "));
}

}  // namespace

// Joins the conditions a replacement has to meet, all with "and". If the voided record cannot be
// loaded the result is "1 = 0", so the list comes out empty instead of unrestricted.
QString TfrmDAStornoDuvod::p_FiltrNahrady() const {
    TPreprava p;
    if (!FDb || !p.Load(FDb, FIdPre_Storno)) return QStringLiteral("1 = 0");
    // A side without an id is not loaded and enters the comparison with its default values.
    TUcastnik odes, prij;
    if (p.ODESILATEL > 0) odes.Load(FDb, p.ODESILATEL);
    if (p.PRIJEMCE > 0) prij.Load(FDb, p.PRIJEMCE);
    // The coalesce calls make null count as empty or 0; a plain comparison with null would
    // silently drop such rows. The condition on ELP_ID keeps the voided record from replacing
    // itself.
    return QStringList{QStringLiteral("coalesce(ELP_PREPRAVA.ELP_ICOL, '') = ''"),
                       QStringLiteral("coalesce(ELP_PREPRAVA.ELP_SEPNO_NE, 0) <> 1"),
                       QStringLiteral("coalesce(ELP_PREPRAVA.ELP_TYP_ODESILATELE, 0) = %1").arg(int(p.TYP_ODESILATELE)),
                       QStringLiteral("coalesce(ELP_PREPRAVA.ELP_OHLASOVATEL, 0) = %1").arg(p.OHLASOVATEL ? 1 : 0),
                       QStringLiteral("ELP_PREPRAVA.ELP_ID <> %1").arg(FIdPre_Storno), shodaUcastnika("ELP_ODESILATEL", odes),
                       shodaUcastnika("ELP_PRIJEMCE", prij)}
        .join(QStringLiteral(" and "));
}

void TfrmDAStornoDuvod::p_VyberNahrady() {
    TPreprava p;
    if (!FDb || !p.Load(FDb, FIdPre_Storno)) return;
    qint64 id = 0;
    if (TVudadRegistr::VyberPrepravu(FDb, p.EVIDENT, id, p_FiltrNahrady()) && id > 0) p_NastavNahradu(id);
}

// Runs the callback on a request for the replacement. The fields are checked first with both flags
// false, whereas accept passes the real ones; an empty text means nothing stands in the way.
void TfrmDAStornoDuvod::p_Validace() {
    const QString chyba = Params().ChybaPredUlozenim(false, false);
    if (!chyba.isEmpty()) {
        RIdiro::DA_BoxWarn(chyba);
        return;
    }
    if (!FValidace || FIdPre_Nahrady <= 0) return;
    TSepnoZpravaPtr in = TVudadKomunikace::GetOdesilatelPrepravyInput(FDb, FIdPre_Nahrady);
    // Now and today in Prague, whatever the machine's zone.
    const QDateTime ted = QDateTime::currentDateTimeUtc().toTimeZone(SepnoZona());
    // Midnight of the Prague date, which can differ from the UTC one: 23:30 UTC on 31 May is 01:30
    // on 1 June in Prague, so the day taken is 1 June.
    const QDateTime dnes = SepnoPrazskyCas(ted.date(), QTime(0, 0));
    // The four times are replaced in the request only; nothing is written to the replacement's
    // record here.
    in->SetDateTime(QStringLiteral("DatumPredaniDopravci"), dnes);
    in->SetDateTime(QStringLiteral("DatumPrevzetiPrijemcem"), dnes);
    in->SetDateTime(QStringLiteral("CasPredaniDopravci"), ted);
    in->SetDateTime(QStringLiteral("CasPrevzetiPrijemcem"), ted);
    // Assigned whatever the outcome, so a failed run also withdraws an earlier pass.
    FNahradaValidovana = FValidace(in);
}

// Init comes first so that the assignments below overwrite its starting values and not the
// reverse. IdPrepravy carries the replacement's id, 0 when there is none, and not the voided
// record's.
TStornoParams TfrmDAStornoDuvod::Params() const {
    TStornoParams p;
    p.Init();
    p.Komentar = mmKomentar->toPlainText().trimmed();
    p.DuvNerealizovana = chkNerealizovana->isChecked();
    p.DuvChybaPotvrzeni = chkChybaPotvrzeni->isChecked();
    p.DuvChybaDatum = chkChybaDatum->isChecked();
    p.DuvChybaIdent = chkChybaIdent->isChecked();
    p.DuvJiny = chkJiny->isChecked();
    p.IdPrepravy = FIdPre_Nahrady;
    return p;
}

void TfrmDAStornoDuvod::accept() {
    const QString chyba = Params().ChybaPredUlozenim(FSNahradou, FNahradaValidovana);
    if (!chyba.isEmpty()) {
        // The two incomplete-entry messages are recognised by their exact wording and shown as
        // warnings, the rest as errors. Rewording either in ChybaPredUlozenim has to be repeated
        // here, or its box changes kind.
        const bool varovani = chyba == QStringLiteral("Vyberte důvod stornování přepravy.") ||
                              chyba == QStringLiteral("Vyplňte komentář.");
        if (varovani)
            RIdiro::DA_BoxWarn(chyba);
        else
            RIdiro::DA_BoxError(chyba);
        return;
    }
    QDialog::accept();
}

void TfrmDAStornoDuvod::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        // Goes through the button, so F12 takes the same guarded path as a click and does nothing
        // while the button is disabled.
        btnOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDAStornoDuvod::OpenForm(db::Database* pDb, qint64 pIdPreStorno, bool pSNahradou,
                                 TStornoParams& pStornoParams, TOhlaseniValidaceStorno pValidace) {
    // Owns the dialog only when no shared one exists. Params() is read before the return destroys
    // it; a shared instance stays alive afterwards.
    std::unique_ptr<TfrmDAStornoDuvod> vlastni;
    TfrmDAStornoDuvod* f = sInstance;
    if (!f) {
        vlastni = std::make_unique<TfrmDAStornoDuvod>(QApplication::activeWindow());
        f = vlastni.get();
    }
    f->p_Priprav(pDb, pIdPreStorno, pSNahradou, std::move(pValidace));
    if (f->exec() != QDialog::Accepted) return false;
    pStornoParams = f->Params();
    return true;
}
