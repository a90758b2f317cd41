/*
 * Asks a yes/no question that the user can switch off for the future. Show first runs through the
 * reasons for not asking, then either takes the answer from the general message box when no window
 * can be shown, or opens the dialog and stores the check box. What is remembered is the tick, not
 * the answer: someone who ticks the box and chooses No gets mrIgnore back next time, so callers
 * must decide themselves what that result means.
 */
#include "fDAQuestYesNoChecked.h"

#include <QKeyEvent>
#include <QLabel>

#include "ABitBtn.h"
#include "ACheckBox.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "uAKomponenty.h"
#include "uGlobalEventHandler.h"

namespace {
// Part of the key for both reading and writing the setting; with another value, ticks stored
// earlier would no longer be found.
const QString kSekce = QStringLiteral("OBECNE");
}

TfrmDAQuestYesNoChecked::TfrmDAQuestYesNoChecked(QWidget* pParent)
    : QDialog(pParent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmDAQuestYesNoChecked"));
    setWindowTitle(QStringLiteral("Dotaz"));
    setFixedSize(397, 135);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps Qt from guessing the format, so a question containing tags is shown
    // literally.
    lblText->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    lblText->setFont(f);
    QPalette lp = lblText->palette();
    lp.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));  // navy
    lblText->setPalette(lp);
    lblText->setGeometry(12, 10, 373, 68);

    chkNezobrazovat = new TACheckBox(QStringLiteral("Tento dotaz již příště nezobrazovat"), this);
    chkNezobrazovat->setObjectName(QStringLiteral("chkNezobrazovat"));
    QFont cf = chkNezobrazovat->font();
    cf.setItalic(true);
    chkNezobrazovat->setFont(cf);
    chkNezobrazovat->setGeometry(12, 80, 373, 20);

    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    btnAno = new TABitBtn(QStringLiteral("Ano"), this);
    btnAno->setObjectName(QStringLiteral("btnAno"));
    btnAno->SetImages(images);
    btnAno->SetImageIndex(43);
    btnNe = new TABitBtn(QStringLiteral("Ne"), this);
    btnNe->setObjectName(QStringLiteral("btnNe"));
    btnNe->SetImages(images);
    btnNe->SetImageIndex(44);
    // Measured from the right and lower edges of the 397 by 135 window: Ano begins at x = 215, Ne
    // at 305, both at y = 105.
    btnAno->setGeometry(397 - 2 * 85 - 12, 135 - 30, 80, 24);
    btnNe->setGeometry(397 - 85 - 7, 135 - 30, 80, 24);
    for (TABitBtn* b : {btnAno, btnNe}) b->Loaded();
    guard::connect(DAlog::lcComponents(), btnAno, &QPushButton::clicked, this,
                   [this]() { done(RIdiro::mrYes); });
    guard::connect(DAlog::lcComponents(), btnNe, &QPushButton::clicked, this,
                   [this]() { done(RIdiro::mrNo); });
}

// QDialog also calls this when the window is closed by the system. The base version would end with
// 0, so the override supplies the mrCancel that Show promises.
void TfrmDAQuestYesNoChecked::reject() {
    done(RIdiro::mrCancel);
}

void TfrmDAQuestYesNoChecked::keyPressEvent(QKeyEvent* pEvent) {
    // There is no cancel button: Escape does not close the question.
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

int TfrmDAQuestYesNoChecked::Show(const QString& pText, bool& pChecked, const QString& pParameterName,
                                  const QString& pCheckBoxText) {
    if (pText.trimmed().isEmpty()) return RIdiro::mrIgnore;
    db::Database* database = TGeh::Database(false);
    const QString login = TGeh::UserLogin(false);
    const QString kodProg = TGeh::KodProg(false);
    // On this and the other early returns pChecked keeps the caller's value.
    if (!database) return RIdiro::mrIgnore;
    if (DAdbtlm::DA_ReadDbParamBool(database, login, kodProg, kSekce, pParameterName, false))
        return RIdiro::mrIgnore;

    if (!uAKomponenty::DialogShowsWindow()) {
        // No one to ask: the box rule (hook or standard error) and its default, No.
        // Nothing is stored, as no one decided about asking again.
        const int answer = RIdiro::DA_MessageBox(pText, QStringLiteral("Dotaz"),
                                                 RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2);
        // Translates the message box's codes into modal results; whatever is neither yes nor no
        // counts as cancel.
        return answer == RIdiro::IDYES ? RIdiro::mrYes : answer == RIdiro::IDNO ? RIdiro::mrNo : RIdiro::mrCancel;
    }

    TfrmDAQuestYesNoChecked dialog(nullptr);
    dialog.lblText->setText(pText);
    if (!pCheckBoxText.isEmpty()) dialog.chkNezobrazovat->setText(pCheckBoxText);
    dialog.chkNezobrazovat->setChecked(pChecked);
    DAapp::CenterOnMainForm(&dialog);
    int answer = dialog.exec();
    // Any other modal result is folded into mrCancel, so the caller meets no further values from
    // the dialog.
    if (answer != RIdiro::mrYes && answer != RIdiro::mrNo) answer = RIdiro::mrCancel;
    pChecked = dialog.chkNezobrazovat->isChecked();
    // The tick is handed back and stored whatever the answer was, cancel included. An unticked box
    // is written as well, as false. Without a parameter name the state goes back through pChecked
    // alone.
    if (!pParameterName.trimmed().isEmpty())
        DAdbtlm::DA_WriteDbParamBool(database, login, kodProg, kSekce, pParameterName, pChecked);
    return answer;
}
