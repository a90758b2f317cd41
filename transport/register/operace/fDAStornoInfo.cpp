/*
 * Shows the reasons and the comment of an ended transport in a read-only modal window. The
 * constructor does all the work: it builds the widgets, splits the reason text into at most five
 * labels and picks the wording from the two flags. OpenForm() only runs the window and ignores its
 * result, as there is nothing to confirm.
 */
#include "fDAStornoInfo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"

TfrmDAStornoInfo::TfrmDAStornoInfo(bool pNahrada, const QString& pFldDuvod, const QString& pFldKomentar,
                                   bool pZruseniPrepravy, QWidget* pParent)
    : QDialog(pParent),
      FFldDuvod(pFldDuvod),
      FFldKomentar(pFldKomentar),
      FNahrada(pNahrada),
      FZruseniPrepravy(pZruseniPrepravy) {
    setObjectName(QStringLiteral("frmDAStornoInfo"));
    auto* lay = new QVBoxLayout(this);
    grpDuvod = new QGroupBox(this);
    auto* layDuvod = new QVBoxLayout(grpDuvod);
    for (int i = 0; i < 5; ++i) {
        lblDuvod[i] = new QLabel(grpDuvod);
        lblDuvod[i]->setObjectName(QStringLiteral("lblDuvod%1").arg(i + 1));
        lblDuvod[i]->setWordWrap(true);
        // The labels start hidden, so unused ones leave no empty lines in the group.
        lblDuvod[i]->setVisible(false);
        layDuvod->addWidget(lblDuvod[i]);
    }
    lay->addWidget(grpDuvod);
    grpKomentar = new QGroupBox(QStringLiteral("Komentář"), this);
    auto* layKomentar = new QVBoxLayout(grpKomentar);
    memKomentar = new QPlainTextEdit(grpKomentar);
    memKomentar->setReadOnly(true);
    memKomentar->setMinimumSize(380, 90);
    layKomentar->addWidget(memKomentar);
    lay->addWidget(grpKomentar);
    auto* tlacitka = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(btnOk);
    lay->addLayout(tlacitka);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // The reasons, one line each, blank ones left out, at most five.
    int n = 0;
    // n counts the labels filled, not the parts read, so blanks leave no gap: "A; ;B" gives "- A"
    // in the first label and "- B" in the second.
    for (const QString& polozka : FFldDuvod.split(QLatin1Char(';'))) {
        const QString t = polozka.trimmed();
        if (t.isEmpty()) continue;
        // lblDuvod has five elements; a sixth reason would be written past its end, so the rest is
        // dropped.
        if (n >= 5) break;
        lblDuvod[n]->setText(QStringLiteral("- ") + t);
        lblDuvod[n]->setVisible(true);
        ++n;
    }
    memKomentar->setPlainText(FFldKomentar);
    // FZruseniPrepravy is tested first and wins when both flags are set; with neither set the
    // wording for a storno remains.
    if (FZruseniPrepravy) {
        setWindowTitle(QStringLiteral("Důvod zrušení přepravy NO"));
        grpDuvod->setTitle(QStringLiteral("Důvod zrušení"));
    } else if (FNahrada) {
        setWindowTitle(QStringLiteral("Důvod náhrady přepravy NO"));
        grpDuvod->setTitle(QStringLiteral("Důvod náhrady"));
    } else {
        setWindowTitle(QStringLiteral("Důvod storna přepravy NO"));
        grpDuvod->setTitle(QStringLiteral("Důvod storna"));
    }
}

void TfrmDAStornoInfo::keyPressEvent(QKeyEvent* pEvent) {
    // Any key closes the form.
    pEvent->accept();
    // This also covers the F12 named on the button and Escape, which QDialog would otherwise turn
    // into a reject.
    accept();
}

void TfrmDAStornoInfo::OpenForm(bool pNahrada, const QString& pFldDuvod, const QString& pFldKomentar,
                                bool pZruseniPrepravy) {
    TfrmDAStornoInfo f(pNahrada, pFldDuvod, pFldKomentar, pZruseniPrepravy);
    f.exec();
}
