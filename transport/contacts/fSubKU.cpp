// The contact edit form "Kontakt": fields, look-ups, key filter and saving.
#include "fSubKU.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADBEdit.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAdpi.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uGlobalEventHandler.h"

std::function<int(TfrmSubKU&)> TfrmSubKU::OnExecModal;

namespace {

constexpr intptr_t kIscUniqueKeyViolation = 335544665;

QToolButton* tlacitko(QWidget* pParent, const char* pName, const QString& pHint) {
    auto* b = new QToolButton(pParent);
    b->setObjectName(QString::fromLatin1(pName));
    b->setText(QStringLiteral("…"));
    b->setToolTip(pHint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool jeKlavesaModifikator(Qt::KeyboardModifiers pMod) {
    return pMod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

TfrmSubKU::TfrmSubKU(db::DataSet* pDataset, const THelpShowEvent& pHelpShowEvent, QWidget* pParent)
    : QDialog(pParent), FDataSet(pDataset), FHelpShowEvent(pHelpShowEvent) {
    setObjectName(QStringLiteral("frmSubKU"));
    setWindowTitle(QStringLiteral("Kontakt"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* lay = new QVBoxLayout(this);
    auto* mriz = new QGridLayout;
    lay->addLayout(mriz);
    int radek = 0;
    const auto edit = [&](const QString& pPopis, const char* pJmeno, const char* pPole, QToolButton* pTlacitko,
                          int pMax = 0) {
        mriz->addWidget(new QLabel(pPopis, this), radek, 0);
        auto* e = new TADBEdit(this);
        e->setObjectName(QString::fromLatin1(pJmeno));
        e->SetDataSource(FDataSet);
        e->SetDataField(QString::fromLatin1(pPole));
        if (pMax > 0) e->setMaxLength(pMax);
        mriz->addWidget(e, radek, 1);
        if (pTlacitko) mriz->addWidget(pTlacitko, radek, 2);
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textEdited, this, [this] {
            if (m_zobrazen) fvModi = true;
        });
        ++radek;
        return e;
    };
    btnUlice = tlacitko(this, "btnUlice", QStringLiteral("Seznam UIR-ADR"));
    btnObec1 = tlacitko(this, "btnObec1", QStringLiteral("Seznam UIR-ADR"));
    btnPsc = tlacitko(this, "btnPsc", QStringLiteral("Seznam obcí a PSČ"));
    btnMail1 = tlacitko(this, "btnMail1", QStringLiteral("Napsat e-mail"));
    btnMail2 = tlacitko(this, "btnMail2", QStringLiteral("Napsat e-mail"));
    btnWeb = tlacitko(this, "btnWeb", QStringLiteral("Otevřít internetové stránky"));
    edtPrijmeni = edit(QStringLiteral("Příjmení"), "edtPrijmeni", "PRIJMENI", nullptr);
    edtJmeno = edit(QStringLiteral("Jméno"), "edtJmeno", "JMENO", nullptr);
    edtTitulP = edit(QStringLiteral("Titul před"), "edtTitulP", "TITULP", nullptr);
    edtTitulZ = edit(QStringLiteral("Titul za"), "edtTitulZ", "TITULZ", nullptr);
    edtUlice = edit(QStringLiteral("Ulice"), "edtUlice", "ULICE", btnUlice);
    edtObec = edit(QStringLiteral("Obec"), "edtObec", "OBEC", btnObec1);
    edtPsc = edit(QStringLiteral("Psč"), "edtPsc", "PSC", btnPsc);
    edtPsc->SetCharType(TCharType::ctInteger);
    edtTel1 = edit(QStringLiteral("Telefon 1"), "edtTel1", "TEL1", nullptr, 14);
    edtTel2 = edit(QStringLiteral("Telefon 2"), "edtTel2", "TEL2", nullptr, 14);
    edtFax = edit(QStringLiteral("FAX"), "edtFax", "FAX", nullptr, 14);
    edtMail1 = edit(QStringLiteral("E-mail 1"), "edtMail1", "MAIL1", btnMail1);
    edtMail2 = edit(QStringLiteral("E-mail 2"), "edtMail2", "MAIL2", btnMail2);
    edtWeb = edit(QStringLiteral("WEB (internetové stránky)"), "edtWeb", "WEB", btnWeb);
    edtObcanka = edit(QStringLiteral("Občanský průkaz (příp. jiný doklad)"), "edtObcanka", "OBCANKA", nullptr);
    edtPozn = edit(QStringLiteral("Poznámka"), "edtPozn", "POZN", nullptr);
    mriz->setColumnStretch(1, 1);
    for (TADBEdit* e : {edtTel1, edtTel2, edtFax, edtObec, edtUlice, edtPsc}) e->installEventFilter(this);

    auto* typ = new QGroupBox(QStringLiteral("Typ osoby"), this);
    typ->setObjectName(QStringLiteral("grpTypOsoby"));
    auto* typLay = new QVBoxLayout(typ);
    chkOsoOdp = new QCheckBox(QStringLiteral("odpadový hospodář"), typ);
    chkOsoOdp->setObjectName(QStringLiteral("chkOsoOdp"));
    chkOsoOsv = new QCheckBox(QStringLiteral("odpovědná osoba (10. bod identifikačního listu)"), typ);
    chkOsoOsv->setObjectName(QStringLiteral("chkOsoOsv"));
    chkOsoPov = new QCheckBox(QStringLiteral("pověřená osoba/statutární zástupce"), typ);
    chkOsoPov->setObjectName(QStringLiteral("chkOsoPov"));
    typLay->addWidget(chkOsoOdp);
    typLay->addWidget(chkOsoOsv);
    typLay->addWidget(chkOsoPov);
    auto* pozn = new QLabel(QStringLiteral("(4. bod identifikačního listu)"), typ);
    pozn->setContentsMargins(20, 0, 0, 0);
    typLay->addWidget(pozn);
    for (QCheckBox* c : {chkOsoOdp, chkOsoOsv, chkOsoPov})
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::toggled, this, [this] {
            if (m_zobrazen) fvModi = true;
        });
    lay->addWidget(typ);

    auto* dole = new QHBoxLayout;
    btnHelp = new QPushButton(QStringLiteral("Nápověda"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoDefault(false);
    dole->addWidget(btnHelp);
    dole->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setAutoDefault(false);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setAutoDefault(false);
    dole->addWidget(btnOk);
    dole->addWidget(btnStorno);
    lay->addLayout(dole);

    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this,
                   [this] { done(QDialog::Accepted); });
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    guard::connect(DAlog::lcTransport(), btnHelp, &QPushButton::clicked, this, [this] {
        if (FHelpShowEvent) FHelpShowEvent(HelpContext);
    });
    guard::connect(DAlog::lcTransport(), btnUlice, &QToolButton::clicked, this, [this] { p_LovUlice(); });
    guard::connect(DAlog::lcTransport(), btnObec1, &QToolButton::clicked, this, [this] { p_LovObec(); });
    guard::connect(DAlog::lcTransport(), btnPsc, &QToolButton::clicked, this, [this] { p_LovPsc(); });
    guard::connect(DAlog::lcTransport(), btnMail1, &QToolButton::clicked, this, [this] { p_Mail(edtMail1); });
    guard::connect(DAlog::lcTransport(), btnMail2, &QToolButton::clicked, this, [this] { p_Mail(edtMail2); });
    guard::connect(DAlog::lcTransport(), btnWeb, &QToolButton::clicked, this, [this] { p_Web(); });
    setFixedWidth(520);
}

TfrmSubKU::~TfrmSubKU() {
    for (TADBEdit* e : findChildren<TADBEdit*>()) e->SetDataSource(nullptr);
}

TfrmSubKU* TfrmSubKU::CreateForm(db::DataSet* pDataset, const THelpShowEvent& pHelpShowEvent) {
    return new TfrmSubKU(pDataset, pHelpShowEvent, QApplication::activeWindow());
}

void TfrmSubKU::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    if (m_zobrazen) return;
    FPathPrn = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tisk"));
    setFixedHeight(qMax(sizeHint().height(), DAdpi::TDpi::PrepoctiDpi(634)));
    btnHelp->setVisible(static_cast<bool>(FHelpShowEvent));
    btnHelp->setEnabled(static_cast<bool>(FHelpShowEvent));
    edtPrijmeni->setFocus();
    m_zobrazen = true;
}

int TfrmSubKU::exec() {
    if (OnExecModal) {
        show();
        const int r = OnExecModal(*this);
        hide();
        return r;
    }
    return QDialog::exec();
}

bool TfrmSubKU::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() != QEvent::KeyPress) return QDialog::eventFilter(pObject, pEvent);
    auto* k = static_cast<QKeyEvent*>(pEvent);
    auto* e = qobject_cast<TADBEdit*>(pObject);
    if (!e) return QDialog::eventFilter(pObject, pEvent);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && e->text().isEmpty()) {
        if (e == edtObec) {
            btnObec1->click();
            return true;
        }
        if (e == edtUlice) {
            btnUlice->click();
            return true;
        }
        if (e == edtPsc) {
            btnPsc->click();
            return true;
        }
    }
    if ((e == edtTel1 || e == edtTel2 || e == edtFax) && !jeKlavesaModifikator(k->modifiers())) {
        const QString t = k->text();
        if (k->key() == Qt::Key_Backspace || t.isEmpty() || !t.at(0).isPrint()) return false;
        const QChar c = t.at(0);
        if (c.isDigit() || c == QLatin1Char(' ')) return false;
        if (c == QLatin1Char('+') && e->text().isEmpty()) return false;
        return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmSubKU::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        done(QDialog::Accepted);
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

QString TfrmSubKU::p_Text(const char* pPole) const {
    const QString n = QString::fromLatin1(pPole);
    return FDataSet->isNull(n) ? QString() : FDataSet->asString(n);
}

void TfrmSubKU::p_Nastav(const char* pPole, const QString& pHodnota) {
    if (FDataSet->state() == db::DataSetState::Browse) FDataSet->edit();
    FDataSet->setValue(QString::fromLatin1(pPole), pHodnota.isEmpty() ? QVariant() : QVariant(pHodnota));
    fvModi = true;
}

void TfrmSubKU::p_LovUlice() {
    for (TADBEdit* e : {edtUlice, edtObec, edtPsc}) e->UpdateRecord();
    QString psc = p_Text("PSC"), obec = p_Text("OBEC"), nuts5;
    QString ulice = p_Text("ULICE") + QLatin1Char(' ');
    if (!DAdbtlm::DA_GetLovUirAdr(FDataSet->database(), psc, obec, 0, false, nullptr, nuts5, ulice)) return;
    p_Nastav("ULICE", ulice.trimmed() + QLatin1Char(' '));
    p_Nastav("OBEC", obec);
    p_Nastav("PSC", psc);
    edtUlice->setFocus();
    edtUlice->setCursorPosition(edtUlice->text().size());
}

void TfrmSubKU::p_LovObec() {
    for (TADBEdit* e : {edtUlice, edtObec, edtPsc}) e->UpdateRecord();
    QString psc = p_Text("PSC"), nuts5, ulice;
    QString obec = p_Text("OBEC") + QLatin1Char(' ');
    if (!DAdbtlm::DA_GetLovUirAdr(FDataSet->database(), psc, obec, 0, false, nullptr, nuts5, ulice)) return;
    p_Nastav("OBEC", obec);
    p_Nastav("PSC", psc);
    if (p_Text("ULICE").trimmed().isEmpty()) p_Nastav("ULICE", ulice);
}

void TfrmSubKU::p_LovPsc() {
    for (TADBEdit* e : {edtObec, edtPsc}) e->UpdateRecord();
    QString psc = p_Text("PSC"), obec = p_Text("OBEC"), obec1, obec2;
    if (!DAdbtlm::DA_GetLovPsc(FDataSet->database(), psc, obec, FPathPrn, obec2, obec1)) return;
    p_Nastav("PSC", psc);
    p_Nastav("OBEC", obec);
}

void TfrmSubKU::p_Mail(TADBEdit* pEdit) {
    const QString adresa = pEdit->text().trimmed();
    if (adresa.isEmpty()) return;
    DAinet::DA_MapiEnsureRegistry();
    const QString jmeno = edtPrijmeni->text().trimmed() + QLatin1Char(' ') + edtJmeno->text().trimmed();
    DAinet::DA_SendMail(adresa, jmeno, QStringLiteral(" "), QString(), QString(), false, true);
}

void TfrmSubKU::p_Web() {
    const QString adresa = edtWeb->text().trimmed();
    if (!adresa.isEmpty()) DAinet::DA_ShellOpen(adresa);
}

void TfrmSubKU::done(int pResult) {
    if (!FormCloseQuery(pResult)) return;
    QDialog::done(pResult);
}

bool TfrmSubKU::FormCloseQuery(int& pResult) {
    RIdiro::DA_SafeSetFocus(btnOk);
    for (TADBEdit* e : findChildren<TADBEdit*>()) e->UpdateRecord();
    if (pResult == QDialog::Accepted) return p_Uloz();
    if (fvModi) {
        const int odpoved = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Přejete si uložit změny?"));
        if (odpoved == RIdiro::IDYES) {
            if (!p_Uloz()) return false;
            pResult = QDialog::Accepted;  // saved: the list refreshes as after OK
            return true;
        }
        if (odpoved != RIdiro::IDNO) return false;
    }
    if (FDataSet->state() == db::DataSetState::Edit || FDataSet->state() == db::DataSetState::Insert)
        FDataSet->cancel();
    return true;
}

bool TfrmSubKU::p_Uloz() {
    if (edtPrijmeni->text().trimmed().isEmpty()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zadejte příjmení."));
        edtPrijmeni->setFocus();
        return false;
    }
    try {
        if (FDataSet->state() == db::DataSetState::Browse) FDataSet->edit();
        FDataSet->setValue(QStringLiteral("OSOODP"), chkOsoOdp->isChecked() ? 1 : 0);
        FDataSet->setValue(QStringLiteral("OSOOSV"), chkOsoOsv->isChecked() ? 1 : 0);
        FDataSet->setValue(QStringLiteral("OSOPOV"), chkOsoPov->isChecked() ? 1 : 0);
        DIdedi::DA_CheckRequiredFields(*FDataSet);
        FDataSet->post();
        FDataSet->transaction()->commitRetaining();
        return true;
    } catch (const db::FbError& e) {
        if (!e.hasCode(kIscUniqueKeyViolation)) {
            RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
            return false;
        }
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
        return false;
    }
    qint64 novy = 0;
    try {
        if (!OpravGenerator(novy)) return false;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
        return false;
    }
    FDataSet->setValue(QStringLiteral("ID_KON"), novy);
    try {
        return DIdedi::DA_PostDataSet(*FDataSet);
    } catch (const DAerror::EAbort&) {
        return false;
    }
}

bool TfrmSubKU::OpravGenerator(qint64& pNewId) {
    std::unique_ptr<db::Query> q = TGeh::Query(true);
    DAwait::DA_WaitShow(QStringLiteral("Probíhá oprava tabulky kontaktů ..."), QString());
    struct Zavri {
        db::Query* q;
        ~Zavri() {
            try {
                if (q->open()) q->close();
            } catch (...) {
                // A destructor raises nothing.
            }
            DAwait::DA_WaitClose();
        }
    } zavri{q.get()};
    db::Transaction* t = q->transaction();
    db::TransactionGuard guard(t);
    if (!q->database() || !q->database()->connected() || !t->active()) return false;
    q->setSql(QStringLiteral("SELECT MAX(ID_KON) FROM SUB_KON"));
    q->execQuery();
    const qint64 max = q->eof() || q->isNull(0) ? 0 : q->asInt64(0);
    q->close();
    pNewId = max > 0 ? max + 1 : 1;
    q->setParamCheck(false);
    q->setSql(QStringLiteral("SET GENERATOR GEN_SUB_KON TO %1").arg(pNewId + 1));
    q->execQuery();
    guard.commit();
    return true;
}
