/*
 * Builds a small fixed-size window with a moving bar and a text line, which p_ShowFile shows
 * before it calls the handler that prepares the report and closes afterwards.
 */
#include "fPrubehPripravyDat.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

TfrmPrubehPripravyDat::TfrmPrubehPripravyDat(QWidget* pOwner)
    : QDialog(pOwner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) {
    setObjectName(QStringLiteral("frmPrubehPripravyDat"));
    setFixedSize(500, 65);
    setFont(QFont(QStringLiteral("Tahoma")));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(12, 11, 473, 17);
    ProgressBar1->setRange(0, 0);  // an endless moving bar
    ProgressBar1->setTextVisible(false);
    labInfo = new QLabel(QStringLiteral("Probíhá ..."), this);
    labInfo->setObjectName(QStringLiteral("labInfo"));
    labInfo->setGeometry(12, 39, 473, 13);
    labInfo->setAlignment(Qt::AlignCenter);
    // Centred over the main window (or the screen without one).
    QWidget* main = QApplication::activeWindow();
    const QRect over =
        main ? main->frameGeometry()
             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                 : QRect(0, 0, 1366, 740));
    // With the last fallback of 1366 by 740 the centre is (682, 369), and taking off (250, 32)
    // puts the window at (432, 337).
    move(over.center() - QPoint(width() / 2, height() / 2));
}

// Needed after show(), because the window is painted only when events are processed.
void TfrmPrubehPripravyDat::AppProcessMessagess(QObject* Sender) {
    Q_UNUSED(Sender);
    QApplication::processEvents();
}
