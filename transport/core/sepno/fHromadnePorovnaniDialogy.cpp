// The marking and result windows of the bulk comparison.
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "DACisla.h"
#include "DAFormatSettings.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "dTlmImgList.h"
#include "RIdiro.h"
#include "fHromadnePorovnaniInfo.h"
#include "fHromadnePorovnaniOznaceni.h"

namespace {

QPushButton* tlacitko(QWidget* pParent, const char* pName, const QString& pText) {
    auto* b = new QPushButton(pText, pParent);
    b->setObjectName(QString::fromLatin1(pName));
    // Qt makes buttons in a dialog automatic defaults, so Enter could press whichever has the
    // focus; this turns it off.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TfrmHromadnePorovnaniOznaceni::TfrmHromadnePorovnaniOznaceni(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmHromadnePorovnaniOznaceni"));
    setWindowTitle(QStringLiteral("Označení záznamů k synchronizaci"));
    auto* layout = new QVBoxLayout(this);
    auto* gb = new QGroupBox(QStringLiteral("Označit zobrazené záznamy"), this);
    auto* g = new QVBoxLayout(gb);
    // Creates one check box in the group and returns it for its member. The icon is looked up from
    // the comparison state, so the state passed here has to match the one p_Nastav and p_Vybrane
    // use for the same box.
    const auto box = [gb, g](const char* pName, const QString& pText, TStavHromPor pStav) {
        auto* c = new QCheckBox(pText, gb);
        c->setObjectName(QString::fromLatin1(pName));
        c->setIcon(dTlmImgList::dmTlmImgList()->imgList16->GetIcon(TDAHromadnePorovnani::ImgIndexStavuPorovnani(pStav)));
        g->addWidget(c);
        return c;
    };
    chkNestazene = box("chkNestazene", QStringLiteral("Nestažené ze SEPNO"), TStavHromPor::shpNestazene);
    chkNesynchronizovane =
        box("chkNesynchronizovane", QStringLiteral("Nesynchronizované"), TStavHromPor::shpNesynchronizovany);
    chkSynchronizovane = box("chkSynchronizovane", QStringLiteral("Synchronizované"), TStavHromPor::shpSynchronizovany);
    layout->addWidget(gb);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnOk = tlacitko(this, "btnOk", QStringLiteral("OK (F12)"));
    btnStorno = tlacitko(this, "btnStorno", QStringLiteral("Storno"));
    bottom->addWidget(btnOk);
    bottom->addWidget(btnStorno);
    layout->addLayout(bottom);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// Changes only whether a box can be used, not its tick. A state missing from pStavy is disabled,
// and p_Vybrane then leaves it out.
void TfrmHromadnePorovnaniOznaceni::p_Nastav(const TStavyHromPor& pStavy) {
    chkNestazene->setEnabled(pStavy.contains(TStavHromPor::shpNestazene));
    chkNesynchronizovane->setEnabled(pStavy.contains(TStavHromPor::shpNesynchronizovany));
    chkSynchronizovane->setEnabled(pStavy.contains(TStavHromPor::shpSynchronizovany));
}

// A box counts if it is both enabled and ticked. With only shpNestazene occurring, the result is
// either that one state or an empty set.
TStavyHromPor TfrmHromadnePorovnaniOznaceni::p_Vybrane() const {
    TStavyHromPor s;
    if (chkNestazene->isEnabled() && chkNestazene->isChecked()) s.insert(TStavHromPor::shpNestazene);
    if (chkNesynchronizovane->isEnabled() && chkNesynchronizovane->isChecked())
        s.insert(TStavHromPor::shpNesynchronizovany);
    if (chkSynchronizovane->isEnabled() && chkSynchronizovane->isChecked()) s.insert(TStavHromPor::shpSynchronizovany);
    return s;
}

void TfrmHromadnePorovnaniOznaceni::keyPressEvent(QKeyEvent* pEvent) {
    // The shared helper gets the key first, with the two buttons it may act on; a key it does not
    // take goes on to QDialog.
    if (!KlavesaTlacitkem(pEvent, btnOk, btnStorno)) QDialog::keyPressEvent(pEvent);
}

// pStavy carries data both ways: it limits the boxes before the window is shown and receives the
// choice afterwards. On Storno it keeps the input. True can come with an empty set, when OK was
// pressed with nothing ticked.
bool TfrmHromadnePorovnaniOznaceni::OpenForm(TStavyHromPor& pStavy) {
    TfrmHromadnePorovnaniOznaceni f;
    f.p_Nastav(pStavy);
    if (f.exec() != QDialog::Accepted) return false;
    pStavy = f.p_Vybrane();
    return true;
}

// Empty until somebody sets it, and OpenForm then runs the window modally.
std::function<void(TfrmHromadnePorovnaniInfo&)> TfrmHromadnePorovnaniInfo::OnExecModal;

TfrmHromadnePorovnaniInfo::TfrmHromadnePorovnaniInfo(int pSynchronizovano, int pNesynchronizovano,
                                                     const QString& pLog, QWidget* pParent)
    : QDialog(pParent), FLog(pLog) {
    setObjectName(QStringLiteral("frmHromadnePorovnaniInfo"));
    setWindowTitle(QStringLiteral("Informace"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Hromadná synchronizace byla dokončena."), this));
    auto* g = new QGridLayout();
    g->addWidget(new QLabel(QStringLiteral("Úspěšně synchronizováno:"), this), 0, 0);
    lblSynchronizovano = new QLabel(DAFormatSettings::FormatCount(pSynchronizovano), this);
    lblSynchronizovano->setObjectName(QStringLiteral("lblSynchronizovano"));
    g->addWidget(lblSynchronizovano, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nesynchronizováno:"), this), 1, 0);
    lblNesynchronizovano = new QLabel(DAFormatSettings::FormatCount(pNesynchronizovano), this);
    lblNesynchronizovano->setObjectName(QStringLiteral("lblNesynchronizovano"));
    g->addWidget(lblNesynchronizovano, 1, 1);
    layout->addLayout(g);
    // The log is offered if some rows failed, a path was given and the file exists. Three failures
    // with a missing file therefore show the count but neither the text nor the button. The test
    // is made once, when the window is built.
    const bool log = pNesynchronizovano > 0 && !pLog.isEmpty() && QFileInfo(pLog).isFile();
    lblLog = new QLabel(
        QStringLiteral("Některé záznamy nebyly synchronizovány. Podrobnosti najdete v logovacím souboru."), this);
    lblLog->setObjectName(QStringLiteral("lblLog"));
    lblLog->setWordWrap(true);
    lblLog->setVisible(log);
    layout->addWidget(lblLog);
    auto* bottom = new QHBoxLayout();
    btnLog = tlacitko(this, "btnLog", QStringLiteral("Zobrazit log"));
    btnLog->setVisible(log);
    bottom->addWidget(btnLog);
    bottom->addStretch(1);
    btnOk = tlacitko(this, "btnOk", QStringLiteral("OK"));
    bottom->addWidget(btnOk);
    layout->addLayout(bottom);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnLog, &QPushButton::clicked, this, [this] {
        // Uses the path kept in FLog, because the constructor's parameter is gone by the time of
        // the click. The window stays open afterwards.
        RIdiro::TRIDiro::DA_ShellExec(0, QStringLiteral("open"), FLog, QString(), QString(), 1);
    });
}

void TfrmHromadnePorovnaniInfo::OpenForm(int pSynchronizovano, int pNesynchronizovano, const QString& pLog) {
    // The window lives on the stack for this one call, so OnExecModal must not keep the reference
    // it receives.
    TfrmHromadnePorovnaniInfo f(pSynchronizovano, pNesynchronizovano, pLog);
    if (OnExecModal)
        OnExecModal(f);
    else
        f.exec();
}
