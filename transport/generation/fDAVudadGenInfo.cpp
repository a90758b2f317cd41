/*
 * Builds and shows the modal result of a generation run. The constructor lays out the widgets
 * first and then decides, from the log path and the callback it was given, which panels are
 * visible and which explanation goes with the log. A set callback stands for a run over one
 * transport, an empty one for a bulk run. The log and batches buttons leave the dialog open, while
 * OK accepts it.
 */
#include "fDAVudadGenInfo.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DACisla.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"

// One replaceable function shared by all instances, so whoever swaps it has to put the previous
// one back.
std::function<bool(const QString&)> TfrmDAVudadGenInfo::OtevriLog = [](const QString& pSoubor) {
    return RIdiro::TRIDiro::DA_ShellExec(0, QStringLiteral("open"), pSoubor, QString(), QString(), 1);
};

TfrmDAVudadGenInfo::TfrmDAVudadGenInfo(int pPocGen, const QString& pLogPath, TNotifyEvent pZobrazOdpEvi,
                                       QWidget* pParent)
    : QDialog(pParent), FLogPath(pLogPath), FZobrazOdpEvi(std::move(pZobrazOdpEvi)) {
    setObjectName(QStringLiteral("frmDAVudadGenInfo"));
    setWindowTitle(QStringLiteral("Generování evidence odpadů"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Generování odpadů bylo dokončeno."), this));
    lblPocet = new QLabel(QStringLiteral("Počet vygenerovaných dávek: %1").arg(DAFormatSettings::FormatCount(pPocGen)), this);
    lay->addWidget(lblPocet);

    pnlLog = new QWidget(this);
    auto* layLog = new QHBoxLayout(pnlLog);
    layLog->setContentsMargins(0, 0, 0, 0);
    lblLogInfo = new QLabel(pnlLog);
    lblLogInfo->setWordWrap(true);
    lblLogInfo->setMinimumWidth(360);
    btnLog = new QPushButton(QStringLiteral("Zobrazit log"), pnlLog);
    layLog->addWidget(lblLogInfo, 1);
    layLog->addWidget(btnLog);
    lay->addWidget(pnlLog);

    pnlShowDavky = new QWidget(this);
    auto* layDavky = new QHBoxLayout(pnlShowDavky);
    layDavky->setContentsMargins(0, 0, 0, 0);
    btnShowDavky = new QPushButton(QStringLiteral("Zobrazit vygenerované dávky"), pnlShowDavky);
    layDavky->addWidget(btnShowDavky);
    layDavky->addStretch();
    lay->addWidget(pnlShowDavky);

    auto* spodek = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    spodek->addStretch();
    spodek->addWidget(btnOk);
    lay->addLayout(spodek);

    // Checked once, at construction: the log must be written and closed before the form is
    // created. An empty path and a path without a file both hide the panel.
    pnlLog->setVisible(!FLogPath.isEmpty() && QFileInfo::exists(FLogPath));
    pnlShowDavky->setVisible(bool(FZobrazOdpEvi));
    // The text is chosen even when the panel stays hidden. With a callback the message speaks of
    // the whole run, without one only of some of the records.
    lblLogInfo->setText(FZobrazOdpEvi
                            ? QStringLiteral("Dávky odpadů nemohly být vygenerovány. Podrobnosti jsou uvedeny v "
                                             "logovacím souboru.")
                            : QStringLiteral("Dávky odpadů z některých záznamů VUREV nemohly být vygenerovány. "
                                             "Podrobnosti jsou uvedeny v logovacím souboru."));
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnLog, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a hook set to nullptr makes the button do
        // nothing.
        if (OtevriLog) OtevriLog(FLogPath);
    });
    guard::connect(DAlog::lcTransport(), btnShowDavky, &QPushButton::clicked, this, [this] {
        if (FZobrazOdpEvi) FZobrazOdpEvi(this);
    });
}

// Blocks until the dialog closes. The callback therefore runs while this form is still open and
// gets the form as its sender.
void TfrmDAVudadGenInfo::OpenForm(int pPocGen, const QString& pLogPath, TNotifyEvent pZobrazOdpEvi) {
    TfrmDAVudadGenInfo f(pPocGen, pLogPath, std::move(pZobrazOdpEvi));
    f.exec();
}
