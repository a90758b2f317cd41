/*
 * Asks what to do with a transport record that SEPNO still holds as announced or confirmed, and
 * returns the answer as a value; nothing is deleted or announced here. OpenForm lets only those
 * two states through, the constructor turns the state into wording and a recommended result in
 * FBtnResult, and the two action handlers copy a result into FResult before accepting. Leaving the
 * dialog in another way keeps FResult at shNil, which the caller reads as no action.
 */
#include "fDAVudadSmazHlav.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDAVudad.h"

TfrmDAVudadSmazHlav::TfrmDAVudadSmazHlav(TStavVUREVTyp pStav, QWidget* pParent) : QDialog(pParent), FStav(pStav) {
    setObjectName(QStringLiteral("frmDAVudadSmazHlav"));
    setWindowTitle(QStringLiteral("Smazání záznamu VUREV"));
    auto* lay = new QVBoxLayout(this);
    lblUpozorneni = new QLabel(QStringLiteral("UPOZORNĚNÍ!"), this);
    QFont f = lblUpozorneni->font();
    f.setBold(true);
    lblUpozorneni->setFont(f);
    lblText1 = new QLabel(this);
    lblText2 = new QLabel(QStringLiteral("Pokud pouze smažete záznam v evidenci VUREV, zůstane odpovídající záznam "
                                         "přepravy v systému SEPNO zachován v současném stavu!"),
                          this);
    for (QLabel* l : {lblText1, lblText2}) {
        l->setWordWrap(true);
        l->setMinimumWidth(460);
    }
    lay->addWidget(lblUpozorneni);
    lay->addWidget(lblText1);
    lay->addWidget(lblText2);
    btnOhlasit = new QPushButton(this);
    btnDel = new QPushButton(QStringLiteral("Pouze smazat záznam v evidenci VUREV"), this);
    btnClose = new QPushButton(QStringLiteral("Zavřít"), this);
    for (QPushButton* b : {btnOhlasit, btnDel, btnClose}) lay->addWidget(b);

    // One test drives both the wording and the result: szOhlaseno gives "zrušení" with shZruseni,
    // and any other state gives "storno" with shStorno. The constructor does not check the state
    // itself, so it relies on the filter in OpenForm.
    const bool zruseni = FStav == TStavVUREVTyp::szOhlaseno;
    const QString slovo = zruseni ? QStringLiteral("zrušení") : QStringLiteral("storno");
    FBtnResult = zruseni ? TStavSmazHlav::shZruseni : TStavSmazHlav::shStorno;
    lblText1->setText(QStringLiteral("Tento záznam přepravy je ohlášen v systému SEPNO. Pro zachování konzistence "
                                     "lokální evidence se systémem SEPNO důrazně doporučujeme ohlásit %1 této přepravy.")
                          .arg(slovo));
    btnOhlasit->setText(QStringLiteral("Ohlásit %1 přepravy (doporučeno)").arg(slovo));
    // Each action has its own prohibition; with both in force only the close button remains
    // usable.
    btnDel->setEnabled(!TDAVudad::Zakaz(TVudadZakazy::zcMazani));
    btnOhlasit->setEnabled(!TDAVudad::Zakaz(TVudadZakazy::zcStorno));

    guard::connect(DAlog::lcTransport(), btnOhlasit, &QPushButton::clicked, this,
                   &TfrmDAVudadSmazHlav::btnOhlasitClick);
    guard::connect(DAlog::lcTransport(), btnDel, &QPushButton::clicked, this,
                   &TfrmDAVudadSmazHlav::btnDelClick);
    guard::connect(DAlog::lcTransport(), btnClose, &QPushButton::clicked, this, &QDialog::reject);
    btnOhlasit->setDefault(true);
}

void TfrmDAVudadSmazHlav::btnOhlasitClick() {
    FResult = FBtnResult;
    accept();
}

void TfrmDAVudadSmazHlav::btnDelClick() {
    // Any answer but yes leaves the dialog open with FResult untouched, so the recommended action
    // can still be chosen.
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu si přejete smazat záznam v evidenci VUREV přesto, že v "
                                                "systému SEPNO zůstane odpovídající záznam přepravy zachován?")) !=
        RIdiro::IDYES)
        return;
    FResult = TStavSmazHlav::shSmazat;
    accept();
}

TStavSmazHlav TfrmDAVudadSmazHlav::OpenForm(TStavVUREVTyp pStav) {
    if (pStav != TStavVUREVTyp::szOhlaseno && pStav != TStavVUREVTyp::szPotvrzeno) return TStavSmazHlav::shNil;
    TfrmDAVudadSmazHlav f(pStav);
    f.exec();
    return f.FResult;
}
