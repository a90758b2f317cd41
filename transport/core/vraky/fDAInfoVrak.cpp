#include "fDAInfoVrak.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"

std::function<void(TfrmDAInfoVrak&)> TfrmDAInfoVrak::OnShow;

TfrmDAInfoVrak::TfrmDAInfoVrak(const QString& pMainMsg, const QStringList& pList, QWidget* pParent)
    : QDialog(pParent) {
    setWindowTitle(QStringLiteral("InfoVrak služby MA ZUZU"));
    auto* lay = new QVBoxLayout(this);
    lblZprava = new QLabel(pMainMsg + QStringLiteral("\n"), this);
    lblZprava->setWordWrap(true);
    lblZprava->setVisible(!pMainMsg.isEmpty());
    lay->addWidget(lblZprava);
    memSeznam = new QPlainTextEdit(this);
    memSeznam->setReadOnly(true);
    memSeznam->setPlainText(TextSeznamu(pList));
    memSeznam->setMinimumSize(460, 200);
    lay->addWidget(memSeznam, 1);
    auto* tl = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    tl->addStretch();
    tl->addWidget(btnOk);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmDAInfoVrak::TextSeznamu(const QStringList& pList) {
    QStringList r;
    for (const QString& s : pList) r << QString() << QStringLiteral("-- ") + s;
    return r.join(QLatin1Char('\n'));
}

void TfrmDAInfoVrak::p_Show(const QString& pMainMsg, const QStringList* pList, bool pError) {
    if (pList && !pList->isEmpty()) {
        TfrmDAInfoVrak f(pMainMsg, *pList);
        if (OnShow) {
            OnShow(f);
            return;
        }
        if (!RIdiro::DA_IsHeadless()) f.exec();
        return;
    }
    if (pMainMsg.isEmpty()) return;
    if (pError)
        RIdiro::DA_BoxError(pMainMsg);
    else
        RIdiro::DA_BoxInfo(pMainMsg);
}
