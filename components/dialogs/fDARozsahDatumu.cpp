/*
 * Lets the user pick a start and an end date and returns them once they form a valid range. OK and
 * F12 both end in accept, which closes the dialog only if p_Check passes; otherwise the warning is
 * shown and the dialog stays open for a correction. p_GetObdobi wraps this for callers and writes
 * to their dates only after success. When no window can be shown, the same edits and the same
 * check serve a plain message box.
 */
#include "fDARozsahDatumu.h"

#include <QKeyEvent>
#include <QLabel>

#include "ABitBtn.h"
#include "ADateEdit.h"
#include "ADialog.h"
#include "DAFormatSettings.h"
#include "DAapp.h"
#include "RIdiro.h"
#include "uAKomponenty.h"

TfrmDARozsahDatumu::TfrmDARozsahDatumu(QWidget* pParent) : QDialog(pParent, PevnyDialog()) {
    setObjectName(QStringLiteral("frmDARozsahDatumu"));
    setWindowTitle(QStringLiteral("Výběr období"));
    setFixedSize(405, 99);

    lblOd = new QLabel(QStringLiteral("Datum od:"), this);
    lblOd->setGeometry(16, 16, 64, 21);
    edtOd = new TADateEdit(this);
    edtOd->setObjectName(QStringLiteral("edtOd"));
    edtOd->setGeometry(80, 16, 110, 22);
    lblOd->setBuddy(edtOd);
    lblDo = new QLabel(QStringLiteral("Datum do:"), this);
    lblDo->setGeometry(212, 16, 64, 21);
    edtDo = new TADateEdit(this);
    edtDo->setObjectName(QStringLiteral("edtDo"));
    edtDo->setGeometry(276, 16, 110, 22);
    lblDo->setBuddy(edtDo);

    // OK runs this dialog's accept, which checks the range.
    PridejTlacitkaOkStorno(this, btnOk, btnStorno, QStringLiteral("Ok (F12)"));
    setTabOrder(edtOd, edtDo);
    setTabOrder(edtDo, btnOk);
    setTabOrder(btnOk, btnStorno);
}

void TfrmDARozsahDatumu::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        // Leaving the date edit checks its text before the range is checked.
        btnOk->setFocus(Qt::OtherFocusReason);
        // This is the overridden accept, so F12 cannot get round the range check.
        accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Stops at the first failing check, so one warning appears at a time. Equal dates pass as a range
// of one day; from 10 March to 9 March is refused. Both dates must be valid before they are
// compared, because a null QDate sorts before every real date and an open end would look too
// early.
bool TfrmDARozsahDatumu::p_Check() {
    const QDate od = edtOd->Date(), dDo = edtDo->Date();
    if (!AllowEmpty && !od.isValid()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Datum 'Od' není zadáno!"));
        return false;
    }
    if (!AllowEmpty && !dDo.isValid()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Datum 'Do' není zadáno!"));
        return false;
    }
    // An empty end passes; an empty start never lies after a set end.
    if (od.isValid() && dDo.isValid() && dDo < od) {
        RIdiro::DA_BoxWarn(QStringLiteral("Datum 'Od' je větší než datum 'Do' !"));
        return false;
    }
    return true;
}

void TfrmDARozsahDatumu::accept() {
    if (p_Check()) QDialog::accept();
}

bool TfrmDARozsahDatumu::p_GetObdobi(QDate& pOd, QDate& pDo, bool pAllowEmpty) {
    // Built even when it will not be shown, since its edits hold the dates that p_Check reads.
    TfrmDARozsahDatumu dialog(nullptr);
    if (pOd.isValid()) dialog.edtOd->SetDate(pOd);
    if (pDo.isValid()) dialog.edtDo->SetDate(pDo);
    dialog.AllowEmpty = pAllowEmpty;
    if (!uAKomponenty::DialogShowsWindow()) {
        // No one to ask: the box rule (hook or standard error) with Cancel as default.
        const auto shown = [](const QDate& d) {
            return DAFormatSettings::DateToStr(d);
        };
        const int answer =
            RIdiro::DA_MessageBox(QStringLiteral("Datum od: %1\r\nDatum do: %2").arg(shown(pOd), shown(pDo)),
                                  QStringLiteral("Výběr období"),
                                  RIdiro::MB_OKCANCEL | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2);
        // There is no second try here: if the preset dates fail the check, the result is false,
        // just as for Cancel, and the caller's dates stay untouched.
        if (answer != RIdiro::IDOK || !dialog.p_Check()) return false;
        pOd = dialog.edtOd->Date();
        pDo = dialog.edtDo->Date();
        return true;
    }
    DAapp::CenterOnMainForm(&dialog);
    dialog.edtOd->setFocus();
    // Accepted implies that p_Check has passed, so the dates are read without another check; an
    // edit left empty gives a null date.
    if (dialog.exec() != QDialog::Accepted) return false;
    pOd = dialog.edtOd->Date();
    pDo = dialog.edtDo->Date();
    return true;
}
