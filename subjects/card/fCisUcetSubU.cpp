/*
 * Checks and builds Czech account numbers and IBANs, and edits one account row in a modal form.
 * The form works on a data set lent by its opener, who sets fvSet, fvIdSub and fvAkce before exec;
 * FormShow then puts the set into insert or edit state. OK, F12, Escape and closing the window all
 * end in done, which asks FormCloseQuery. That either saves through p_Uloz or cancels the pending
 * edit, and a false answer keeps the window open.
 */
#include "fCisUcetSubU.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ADialog.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDelkaPole.h"

namespace {

QString bezMezer(const QString& pText) {
    QString s = pText;
    s.remove(QLatin1Char(' '));
    return s;
}

}  // namespace

// Moves the first four characters to the end, turns letters into numbers (A is 10, Z is 35) and
// takes the remainder by 97 piece by piece, since the whole number is too long for an integer.
// CZ6508000000192000145399 becomes 08000000192000145399123565; the pieces 080000001, 279200014,
// 645399123 and 20565 leave 27, 64, 20 and 1. Empty or unreadable input gives 0, which p_Correct
// rejects like any other remainder but 1.
int TIban::p_Modulo97(const QString& pIban) {
    QString s = bezMezer(pIban);
    if (s.isEmpty()) return 0;
    s = s.mid(4) + s.left(4);
    QString cisla;
    for (const QChar c : s) {
        // Upper-case letters only; a lower-case one stays as it is and fails the digit test below.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            cisla += QString::number(c.unicode() - 'A' + 10);
        else
            cisla += c;
    }
    qint64 zbytek = 0;
    int pos = 0;
    QString kus;
    bool prvni = true;
    while (pos < cisla.size()) {
        const QString zac = prvni ? QString() : QString::number(zbytek);
        // A piece has at most nine digits including the carried remainder, which has one or two.
        // So at least seven new digits are consumed in each round, and the piece fits the integer
        // easily.
        const int pocet = 9 - static_cast<int>(zac.size());
        kus = zac + cisla.mid(pos, pocet);
        pos += pocet;
        prvni = false;
        bool ok = false;
        // isDigit() also accepts digits of other scripts, so the bound '9' is needed to keep them
        // out.
        for (const QChar c : kus)
            if (!c.isDigit() || c.unicode() > '9') return 0;
        const qint64 n = kus.toLongLong(&ok);
        if (!ok) return 0;
        zbytek = n % 97;
    }
    return static_cast<int>(zbytek);
}

bool TIban::p_Correct(const QString& pIban) { return p_Modulo97(pIban) == 1; }

// Weighs the digits from the right and requires a sum divisible by 11. For 000019 that is 9*1 +
// 1*2 = 11, which passes. Text that is not a whole number throws instead of returning false, so
// callers must be ready for the exception.
bool TIban::p_KontrolniSoucet(const QString& pCislo) {
    bool ok = false;
    const qint64 hodnota = pCislo.toLongLong(&ok);
    if (!ok) throw DAerror::EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(pCislo));
    // Zero passes, so an account without a prefix, padded to 000000, is not refused.
    if (hodnota == 0) return true;
    static const int vahy[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    int soucet = 0;
    const int n = static_cast<int>(pCislo.size());
    for (int i = 0; i < n && i < 10; ++i) {
        const QChar c = pCislo.at(n - 1 - i);
        soucet += (c.unicode() - '0') * vahy[i];
    }
    return soucet % 11 == 0;
}

// Splits at the first dash and pads both parts: "19-2000145399" gives 000019 and 2000145399, while
// "123" gives 000000 and 0000000123. The output parameters are filled before the checks, so they
// hold the parts even when the result is false. The method talks to the user itself, through
// message boxes.
bool TIban::p_UcetCorrect(const QString& pUcet, QString& pPredcisli, QString& pCisloUctu) {
    pPredcisli.clear();
    pCisloUctu.clear();
    const QString ucet = bezMezer(pUcet);
    const qsizetype pomlcka = ucet.indexOf(QLatin1Char('-'));
    QString predcisli;
    QString cislo;
    if (pomlcka >= 0) {
        predcisli = ucet.left(pomlcka);
        cislo = ucet.mid(pomlcka + 1);
    } else {
        cislo = ucet;
    }
    // Padding never shortens, so a part that is too long keeps its length and is caught by the
    // size tests below.
    predcisli = predcisli.rightJustified(6, QLatin1Char('0'));
    cislo = cislo.rightJustified(10, QLatin1Char('0'));
    pPredcisli = predcisli;
    pCisloUctu = cislo;
    if (predcisli.size() > 6) {
        RIdiro::DA_BoxError(QStringLiteral(
            "Předčíslí může mít maximálně 6 číslic!\r\n\r\nZkontrolujte, zda je správně zadáno. Případné "
            "předčíslí musí být odděleno pomlčkou (např. 123-45678)."));
        return false;
    }
    if (cislo.size() > 10) {
        RIdiro::DA_BoxError(QStringLiteral(
            "Číslo účtu může mít maximálně 10 číslic!\r\n\r\nZkontrolujte, zda je správně zadáno. Případné "
            "předčíslí musí být odděleno pomlčkou (např. 123-45678)."));
        return false;
    }
    if (!p_KontrolniSoucet(predcisli) || !p_KontrolniSoucet(cislo)) {
        // A wrong check sum is a warning only: the number counts as correct unless the user
        // answers No.
        return RIdiro::DA_BoxQuestYesNoWarn(
                   QStringLiteral("V čísle účtu %1 neodpovídá kontrolní součet, pravděpodobně není správně "
                                  "zadáno!\r\n\r\n(Případné předčíslí musí být odděleno pomlčkou, např. "
                                  "123-45678.)\r\n\r\nPřejete si zadané číslo účtu přesto uložit?")
                       .arg(ucet)) != RIdiro::IDNO;
    }
    return true;
}

bool TIban::p_UcetCorrect(const QString& pUcet) {
    QString a, b;
    return p_UcetCorrect(pUcet, a, b);
}

// Computes the remainder with 00 in place of the check digits and subtracts it from 98. Account
// 19-2000145399 at bank 0800 leaves 33, so the check digits are 65. The remainder lies between 0
// and 96, the difference between 2 and 98, hence the padding to two digits. A refused account
// number gives an empty text.
QString TIban::p_Get(const QString& pUcet, const QString& pKodBan) {
    const QString banka = pKodBan.trimmed().rightJustified(4, QLatin1Char('0'));
    QString predcisli, cislo;
    if (!p_UcetCorrect(pUcet, predcisli, cislo)) return QString();
    const int zbytek = p_Modulo97(QStringLiteral("CZ00") + banka + predcisli + cislo);
    const QString kontrola = QString::number(98 - zbytek).rightJustified(2, QLatin1Char('0'));
    QString vysledek = QStringLiteral("CZ") + kontrola + banka + predcisli + cislo;
    // Puts a space after every fourth character. Each step is five because the space just inserted
    // counts too, and the size test prevents a trailing space: 24 characters become 29, as in
    // "CZ65 0800 0000 1920 0014 5399".
    for (int pos = 5; vysledek.size() >= pos; pos += 5) vysledek.insert(pos - 1, QLatin1Char(' '));
    return vysledek;
}

// ---------------------------------------------------------------------------
// The edit form of one account


std::function<int(TfrmCisUcetSubU&)> TfrmCisUcetSubU::OnExecModal;

TfrmCisUcetSubU::TfrmCisUcetSubU(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmCisUcetSubU"));
    setWindowTitle(QStringLiteral("Účet"));
    auto* g = new QGridLayout(this);
    // An edit of at most pMax characters of the column it stores.
    const auto edit = [&](int pRadek, const QString& pPopis, int pMax, const QString& pSloupec) {
        g->addWidget(new QLabel(pPopis, this), pRadek, 0);
        auto* e = new TAEdit(this);
        uAKomponenty::SetMaxLength(e, pMax, pSloupec);
        g->addWidget(e, pRadek, 1);
        return e;
    };
    edtUcet = edit(0, QStringLiteral("Účet"), 20, QStringLiteral("SUB_UCET.UCET"));
    edtUcet->SetCharType(TCharType::ctInvoice);
    edtUcet->SetRequired(true);
    edtBanka = edit(1, QStringLiteral("Kód banky"), 4, QStringLiteral("SUB_UCET.KOD_BAN"));
    edtBanka->SetCharType(TCharType::ctIntegerUnsigned);
    edtBanka->SetRequired(true);
    btnBanka = new QPushButton(QStringLiteral("..."), this);
    btnBanka->setToolTip(QStringLiteral("Seznam bank (F9)"));
    // Push buttons in a dialog are auto-default, so Enter in an edit could otherwise press this
    // one.
    btnBanka->setAutoDefault(false);
    g->addWidget(btnBanka, 1, 2);
    edtBankaNazev = edit(2, QStringLiteral("Název banky"), 100, QStringLiteral("SUB_UCET.NAZBAN"));
    edtBankaNazev->SetReadOnly(true);
    // Shown for information: it is read from BANKA and not saved with the account, hence no
    // column.
    edtBankaSwift = edit(3, QStringLiteral("SWIFT"), 0, QString());
    edtBankaSwift->SetReadOnly(true);
    edtIBAN = edit(4, QStringLiteral("IBAN"), 34, QStringLiteral("SUB_UCET.IBAN"));
    btnIban = new QPushButton(QStringLiteral("IBAN"), this);
    btnIban->setToolTip(QStringLiteral("Generovat Iban"));
    btnIban->setAutoDefault(false);
    g->addWidget(btnIban, 4, 2);
    edtPoznamka = edit(5, QStringLiteral("Poznámka"), 30, QStringLiteral("SUB_UCET.POZN"));
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    PridejOkStorno(this, dole, btnOK, btnStorno);
    g->addLayout(dole, 6, 0, 1, 3);
    // textEdited comes from typing only, not from setText. Filling the form thus marks no change,
    // and handlers that set text from code have to set fvChange themselves.
    for (TAEdit* e : {edtUcet, edtBanka, edtIBAN, edtPoznamka})
        guard::connect(DAlog::lcSubjects(), e, &QLineEdit::textEdited, this, [this] { fvChange = true; });
    guard::connect(DAlog::lcSubjects(), edtBanka, &QLineEdit::textEdited, this, [this] { p_NactiBanku(); });
    // textChanged, unlike textEdited, also comes after setText, so a generated IBAN is coloured
    // too.
    guard::connect(DAlog::lcSubjects(), edtIBAN, &QLineEdit::textChanged, this, [this] { p_BarvaIban(); });
    guard::connect(DAlog::lcSubjects(), edtPoznamka, &QLineEdit::textEdited, this, [this] { p_BarvaIban(); });
    guard::connect(DAlog::lcSubjects(), btnIban, &QPushButton::clicked, this, [this] { btnIbanClick(); });
    guard::connect(DAlog::lcSubjects(), btnBanka, &QPushButton::clicked, this, [this] { btnBankaClick(); });
    guard::connect(DAlog::lcSubjects(), btnOK, &QPushButton::clicked, this, [this] { done(Accepted); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, [this] { done(Rejected); });
    edtBanka->installEventFilter(this);
}

// Needs a valid fvSet. The original account and bank code are kept for the usage check in p_Uloz;
// for a new row they stay empty, which turns that check off.
void TfrmCisUcetSubU::FormShow() {
    fvMemUcet.clear();
    fvMemBanka.clear();
    if (fvAkce == 0) {
        fvSet->insert();
    } else {
        fvSet->edit();
        fvMemUcet = fvSet->asString(QStringLiteral("UCET"));
        fvMemBanka = fvSet->asString(QStringLiteral("KOD_BAN"));
    }
    edtUcet->setText(fvSet->asString(QStringLiteral("UCET")));
    edtBanka->setText(fvSet->asString(QStringLiteral("KOD_BAN")));
    edtIBAN->setText(fvSet->asString(QStringLiteral("IBAN")));
    edtPoznamka->setText(fvSet->asString(QStringLiteral("POZN")));
    p_NactiBanku();
    p_BarvaIban();
    // Comes last, so that only what happens after the filling counts as the user's change.
    fvChange = false;
}

int TfrmCisUcetSubU::exec() {
    // Guards against a second exec putting the data set into insert or edit state again.
    if (!m_zobrazeno) {
        m_zobrazeno = true;
        FormShow();
    }
    if (OnExecModal) {
        setResult(Rejected);
        return OnExecModal(*this);
    }
    return QDialog::exec();
}

void TfrmCisUcetSubU::p_NactiBanku() {
    // Cleared first, so an unknown or half-typed code leaves the name empty. p_Uloz relies on
    // this: an empty name means that the bank does not exist.
    edtBankaNazev->clear();
    edtBankaSwift->clear();
    if (!fvSet) return;
    db::Transaction* t = fvSet->database()->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("select NAZEV, SWIFT from BANKA where KOD_BAN = :KOD_BAN"));
    q.setParam(QStringLiteral("KOD_BAN"), edtBanka->text());
    q.execQuery();
    if (q.eof()) return;
    edtBankaNazev->setText(q.asString(0));
    edtBankaSwift->setText(q.asString(1));
}

void TfrmCisUcetSubU::p_BarvaIban() {
    QPalette p = edtIBAN->palette();
    // The normal colour comes from the form's palette, because the edit's own text colour may
    // still be red from the last check.
    p.setColor(QPalette::Text, TIban::p_Correct(edtIBAN->text()) ? palette().color(QPalette::WindowText) : QColor(Qt::red));
    edtIBAN->setPalette(p);
}

void TfrmCisUcetSubU::btnIbanClick() {
    // When p_Get refuses the account number, its empty result replaces the previous IBAN.
    edtIBAN->setText(TIban::p_Get(edtUcet->text(), edtBanka->text()));
    fvChange = true;
}

void TfrmCisUcetSubU::btnBankaClick() {
    QString kod = edtBanka->text().trimmed();
    QString nazev, zkratka;
    if (!DAdbtlm::DA_GetLovBank(fvSet->database(), kod, nazev, true, QString(), zkratka)) return;
    edtBanka->setText(kod);
    fvChange = true;
    // Needed here because setText does not raise textEdited, which otherwise triggers the bank
    // look-up.
    p_NactiBanku();
}

// Runs the checks from the plain to the costly, and touches the data set only when all have
// passed. False means that nothing was saved and the form has to stay open.
bool TfrmCisUcetSubU::p_Uloz() {
    const QString ucet = edtUcet->text().trimmed();
    const QString banka = edtBanka->text().trimmed();
    if (ucet.isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Vyplňte účet!"));
        RIdiro::DA_SafeSetFocus(edtUcet);
        return false;
    }
    if (banka.isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Vyplňte kód banky!"));
        RIdiro::DA_SafeSetFocus(edtBanka);
        return false;
    }
    if (edtBankaNazev->text().isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Neexistující kód banky!"));
        RIdiro::DA_SafeSetFocus(edtBanka);
        return false;
    }
    // An account with letters, or with a second dash, makes the check sum throw; here that becomes
    // a message and the focus returns to the account.
    try {
        if (!TIban::p_UcetCorrect(ucet)) {
            RIdiro::DA_SafeSetFocus(edtUcet);
            return false;
        }
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
        RIdiro::DA_SafeSetFocus(edtUcet);
        return false;
    }
    const QString iban = edtIBAN->text();
    // An empty IBAN is allowed. A wrong one is saved only after an explicit Yes, with No as the
    // default button.
    if (!iban.isEmpty() && !TIban::p_Correct(iban)) {
        if (RIdiro::DA_BoxQuestYesNoFlags(QStringLiteral("IBAN není korektně zadán!\r\n\r\nPřejete si přesto IBAN uložit?"),
                                          RIdiro::MB_DEFBUTTON2) != RIdiro::IDYES) {
            RIdiro::DA_SafeSetFocus(edtIBAN);
            return false;
        }
    }
    db::Transaction* t = fvSet->transaction();
    // Only for an existing account whose number or bank code has changed: other records hold the
    // old pair as a copy. They are listed for the user to decide; this method does not update
    // them.
    if (!fvMemUcet.isEmpty() && !fvMemBanka.isEmpty() && (ucet != fvMemUcet || banka != fvMemBanka)) {
        db::Query q(t);
        // Three kinds of users of the old pair, told apart by DRUH: 0 a subject, 1 a contract, 2
        // an invoicing profile. A profile keeps its values as name and value rows, so account and
        // bank code are each sought by their own "exists" under the same ID_PROFIL.
        q.setSql(QStringLiteral(
            "select 0 as DRUH, S.NAZEV1 as TEXT1, cast(null as varchar(255)) as TEXT2 from SUBJEKT S\n"
            "where S.UCET = :UCET and S.KOD_BAN = :KOD_BAN\n"
            "union all\n"
            "select 1, SM.CIS_SML, SK.NAZEV1 from SMLOUVA SM\n"
            "join SUBJEKT P on P.ID_SUB = SM.ID_SUBP\n"
            "left join SUBJEKT SK on SK.ID_SUB = SM.ID_SUB\n"
            "where SM.UCET = :UCET and SM.KOD_BAN = :KOD_BAN\n"
            "union all\n"
            "select 2, FP.POPIS, cast(null as varchar(255)) from sub_fak_profil FP\n"
            "where exists (select 1 from SUB_FAK_PARAMS A where A.ID_PROFIL = FP.ID_PROFIL and A.NAME = 'UCET' and "
            "A.HODNOTA = :UCET)\n"
            "and exists (select 1 from SUB_FAK_PARAMS B where B.ID_PROFIL = FP.ID_PROFIL and B.NAME = 'KOD_BAN' and "
            "B.HODNOTA = :KOD_BAN)"));
        q.setParam(QStringLiteral("UCET"), fvMemUcet);
        q.setParam(QStringLiteral("KOD_BAN"), fvMemBanka);
        q.execQuery();
        QString radky;
        for (; !q.eof(); q.next()) {
            switch (q.asInt64(0)) {
            case 0:
                radky += QStringLiteral("subjekt: %1").arg(q.asString(1));
                break;
            case 1:
                radky += QStringLiteral("smlouva: %1 (skl. místo: %2)").arg(q.asString(1), q.asString(2));
                break;
            default:
                radky += QStringLiteral("fakturační profil: %1").arg(q.asString(1));
                break;
            }
            radky += QStringLiteral("\r\n");
        }
        q.close();
        if (!radky.isEmpty() &&
            RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral("Původní hodnota %1/%2 je použita na následujících údajích:")
                                             .arg(fvMemUcet, fvMemBanka) +
                                         QStringLiteral("\r\n\r\n") + radky.trimmed() +
                                         QStringLiteral("\r\n\r\nChcete účet přesto uložit?")) != RIdiro::IDYES)
            return false;
    }
    try {
        fvSet->setValue(QStringLiteral("ID_SUB"), fvIdSub);
        fvSet->setValue(QStringLiteral("UCET"), edtUcet->text());
        fvSet->setValue(QStringLiteral("KOD_BAN"), edtBanka->text());
        // Empty optional texts are stored as null, not as empty strings.
        fvSet->setValue(QStringLiteral("IBAN"), edtIBAN->text().isEmpty() ? QVariant() : QVariant(edtIBAN->text()));
        fvSet->setValue(QStringLiteral("NAZBAN"), edtBankaNazev->text().isEmpty() ? QVariant() : QVariant(edtBankaNazev->text()));
        fvSet->setValue(QStringLiteral("POZN"), edtPoznamka->text().isEmpty() ? QVariant() : QVariant(edtPoznamka->text()));
        fvSet->post();
        t->commitRetaining();
        return true;
    } catch (const db::FbError& e) {
        // The rollback precedes the message, so no failed change stays pending while the box
        // waits.
        t->rollbackRetaining();
        RIdiro::DA_BoxError(QStringLiteral("Duplicitní záznam v databázi!\r\n\r\n") + QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        t->rollbackRetaining();
        RIdiro::DA_BoxError(QStringLiteral("Při ukládání záznamu došlo k chybě!\r\n\r\n") + DAerror::DA_GetExceptionText(e));
    }
    // The row stays in edit so that the user can correct it.
    if (fvSet->state() == db::DataSetState::Browse) {
        if (fvAkce == 0)
            fvSet->insert();
        else
            fvSet->edit();
    }
    return false;
}

bool TfrmCisUcetSubU::FormCloseQuery(int pResult) {
    const auto zrus = [this] {
        // Only a set in insert or edit state has something to cancel.
        if (fvSet && fvSet->state() != db::DataSetState::Browse && fvSet->state() != db::DataSetState::Inactive)
            fvSet->cancel();
        return true;
    };
    // OK always saves. Any other close cancels silently when nothing was changed, and otherwise
    // asks: Cancel stays in the form, No discards, Yes saves.
    if (pResult == Accepted) return p_Uloz();
    if (!fvChange || !btnOK->isEnabled()) return zrus();
    const int odpoved = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Přejete si uložit změny?"));
    if (odpoved == RIdiro::IDCANCEL) return false;
    if (odpoved == RIdiro::IDNO) return zrus();
    if (!p_Uloz()) return false;
    // Tells done that a close begun as Rejected has ended in a save, so the list gets Accepted and
    // refreshes itself.
    setResult(Accepted);
    return true;
}

void TfrmCisUcetSubU::done(int pResult) {
    // A refusal returns before QDialog::done, so the window stays open with its texts.
    if (!FormCloseQuery(pResult)) return;
    // A "Yes" to the question saves: the form ends with OK.
    QDialog::done(result() == Accepted || pResult == Accepted ? Accepted : Rejected);
}

void TfrmCisUcetSubU::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        // Goes through done, so Escape also asks about unsaved changes.
        done(Rejected);
        return;
    }
    if (pEvent->key() == Qt::Key_F12) {
        if (btnOK->isEnabled()) done(Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmCisUcetSubU::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == edtBanka && pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F9) {
        btnBankaClick();
        // The key is used up here, so the edit does not process F9 as well.
        return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}
