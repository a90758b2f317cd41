/*
 * Shows a notice in a fixed-width box and reports whether the user ticked the check box under it.
 * Both Show overloads build a box on the stack, fill in its text and tick, and pass through
 * p_Ukaz, which sizes, centres and runs it. The overload with a parameter name first reads the
 * stored setting and may end without a box; afterwards it writes the new state back under the same
 * user, program and section.
 */
#include "fDAInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "uGlobalEventHandler.h"

std::function<void(TfrmDAInfo&)> TfrmDAInfo::OnExecModal;

namespace {

const QString kSekce = QStringLiteral("OBECNE");
constexpr int kSirka = 420;

}  // namespace

TfrmDAInfo::TfrmDAInfo(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAInfo"));
    setWindowTitle(QStringLiteral("Informace"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);

    auto* lay = new QVBoxLayout(this);
    txtText = new QLabel(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setWordWrap(true);
    txtText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtText->setTextFormat(Qt::PlainText);
    lay->addWidget(txtText, 1);
    auto* dole = new QHBoxLayout;
    chkDontShowMore = new QCheckBox(QStringLiteral("Tuto informaci již příště nezobrazovat    "), this);
    chkDontShowMore->setObjectName(QStringLiteral("chkDontShowMore"));
    dole->addWidget(chkDontShowMore);
    dole->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    dole->addWidget(btnOk);
    lay->addLayout(dole);
    setFixedSize(kSirka, 140);
}

void TfrmDAInfo::p_VyskaPodleTextu() {
    const QFontMetrics fm(txtText->font());
    // The 24 pixels leave room for the margins of the layout, so the text is measured at roughly
    // the width the label gets.
    const int sirka = kSirka - 24;
    int radky = 0;
    for (const QString& odstavec : txtText->text().split(QLatin1Char('\n'))) {
        const QRect r = fm.boundingRect(QRect(0, 0, sirka, 100000), Qt::TextWordWrap, odstavec);
        // The division rounds up, and an empty paragraph still counts as one line. Three lines in
        // all give 16 * 3 + 106 = 154 pixels.
        radky += qMax(1, (r.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
    }
    int vyska = 16 * radky + 106;
    // A long text stops growing 40 pixels short of the usable screen height, which keeps the OK
    // button within reach.
    if (const QScreen* s = QApplication::primaryScreen()) vyska = qMin(vyska, s->availableGeometry().height() - 40);
    setFixedSize(kSirka, vyska);
}

bool TfrmDAInfo::p_Ukaz() {
    p_VyskaPodleTextu();
    if (QWidget* hlavni = QApplication::activeWindow()) {
        if (hlavni != this) move(hlavni->frameGeometry().center() - rect().center());
    }
    // With the hook set there is no event loop: the hook must set the check box itself before it
    // returns, as its state is read right after.
    if (OnExecModal) {
        show();
        OnExecModal(*this);
        hide();
    } else {
        exec();
    }
    return chkDontShowMore->isChecked();
}

void TfrmDAInfo::Show(const QString& pText, bool& pChecked, const QString& pParameterName,
                      const QString& pCheckBoxText) {
    if (pText.trimmed().isEmpty()) return;
    db::Database* d = TGeh::Database(false);
    if (!d) return;
    const QString parametr = pParameterName.trimmed();
    const QString uzivatel = TGeh::UserLogin(false);
    const QString program = TGeh::KodProg(false);
    // A missing setting counts as false, so the notice appears until the user ticks the box once.
    if (!parametr.isEmpty() && DAdbtlm::DA_ReadDbParamBool(d, uzivatel, program, kSekce, parametr, false)) return;
    TfrmDAInfo f;
    f.txtText->setText(pText);
    if (!pCheckBoxText.isEmpty()) f.chkDontShowMore->setText(pCheckBoxText);
    f.chkDontShowMore->setChecked(pChecked);
    pChecked = f.p_Ukaz();
    // The state is written even when the box was left unticked, so the setting then exists with
    // the value false.
    if (!parametr.isEmpty()) DAdbtlm::DA_WriteDbParamBool(d, uzivatel, program, kSekce, parametr, pChecked);
}

bool TfrmDAInfo::Show(const QString& pText, bool pChecked) {
    TfrmDAInfo f;
    f.txtText->setText(pText);
    f.chkDontShowMore->setChecked(pChecked);
    return f.p_Ukaz();
}
