#include "fEVuzLU.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"
#include "uDelkaPole.h"

namespace {

QString cislo(const db::DataSet& s, const QString& pPole) {
    return s.isNull(pPole) ? QString() : DAFormatSettings::FloatToStr(s.value(pPole).toDouble());
}

QVariant hodnota(const QString& pText) {
    double v = 0;
    const QString t = pText.trimmed();
    if (t.isEmpty() || !DAFormatSettings::TryStrToFloat(t, v)) return {};
    return v;
}

QVariant text(const QString& pText) {
    const QString t = pText.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

TfrmEVuzLU::TfrmEVuzLU(db::DataSet* pSet, qint64 pIdSub, QWidget* pParent) : QDialog(pParent), FSet(pSet) {
    setWindowTitle(QStringLiteral("Editace vozu"));
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // An edit of at most pMax characters of the column it stores (none: not stored).
    auto edit = [this](int pMax, const QString& pSloupec = QString()) {
        auto* e = new QLineEdit(this);
        if (pMax > 0) uAKomponenty::SetMaxLength(e, pMax, pSloupec);
        return e;
    };
    edtSpz = edit(12, QStringLiteral("VUZ.KOD_SPZ"));
    edtSpz->installEventFilter(this);
    edtPopis = edit(40, QStringLiteral("VUZ.POPIS"));
    // Unsigned decimal numbers in the user's format; no exponent.
    const QString sep =
        QRegularExpression::escape(QString(DAFormatSettings::SystemFormat().DecimalSeparator));
    auto* cisla = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*(") + sep + QStringLiteral("[0-9]*)?")), this);
    edtTara = edit(10);
    edtTara->setValidator(cisla);
    edtNosnost = edit(10);
    edtNosnost->setValidator(cisla);
    edtPozn = edit(80, QStringLiteral("VUZ.POZN"));
    edtDopravce = edit(0);
    edtDopravce->setReadOnly(true);
    edtDopravce->installEventFilter(this);
    edtIco = edit(0);
    edtProvoz = edit(0);
    edtZuj = edit(0);
    for (QLineEdit* e : {edtIco, edtProvoz, edtZuj}) e->setReadOnly(true);
    btnSubjekt = new QPushButton(QStringLiteral("..."), this);
    btnSubjekt->setToolTip(QStringLiteral("Číselník subjektů"));
    btnSubjekt->setAutoDefault(false);
    form->addRow(QStringLiteral("RZ"), edtSpz);
    form->addRow(QStringLiteral("Popis"), edtPopis);
    form->addRow(QStringLiteral("Tára [t]"), edtTara);
    form->addRow(QStringLiteral("Nosnost [t]"), edtNosnost);
    auto* dr = new QHBoxLayout;
    dr->addWidget(edtDopravce, 1);
    dr->addWidget(btnSubjekt);
    form->addRow(QStringLiteral("Dopravce"), dr);
    form->addRow(QStringLiteral("IČO"), edtIco);
    form->addRow(QStringLiteral("Provoz"), edtProvoz);
    form->addRow(QStringLiteral("ZÚJ"), edtZuj);
    form->addRow(QStringLiteral("Poznámka"), edtPozn);
    lay->addLayout(form);
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    setMinimumWidth(460);

    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnSubjekt, &QPushButton::clicked, this, [this] {
        qint64 id = fvIdSub;
        // A cancelled look-up gives the subject back unchanged.
        if (TGeh::LovSubjekt(id, QString(), true, false) && id > 0 && id != fvIdSub) NastavSubjekt(id);
    });
    guard::connect(DAlog::lcTransport(), edtSpz, &QLineEdit::editingFinished, this, [this] {
        const QString f = RIdiro::DA_FormatSpz(edtSpz->text(), QLatin1Char('/'));
        if (f != edtSpz->text()) edtSpz->setText(f);
    });

    if (FSet->state() == db::DataSetState::Insert) fvIdSub = pIdSub;
    Nacti();
    for (QLineEdit* e : {edtSpz, edtPopis, edtTara, edtNosnost, edtPozn, edtDopravce})
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textChanged, this, [this] { fvModified = true; });
    edtSpz->setFocus();
    edtSpz->selectAll();
    fvModified = false;
}

void TfrmEVuzLU::Nacti() {
    edtIco->clear();
    edtProvoz->clear();
    edtZuj->clear();
    if (FSet->state() == db::DataSetState::Insert) {
        edtPopis->setText(QStringLiteral("<nákladní vůz>"));
        if (fvIdSub > 0) {
            QString n;
            if (DAdbtlm::DA_GetSubjektNazev1(FSet->database(), n, fvIdSub)) edtDopravce->setText(n);
        }
        return;
    }
    const db::DataSet& s = *FSet;
    edtSpz->setText(s.asString(QStringLiteral("KOD_SPZ")));
    edtPopis->setText(s.asString(QStringLiteral("POPIS")));
    edtTara->setText(cislo(s, QStringLiteral("TARA")));
    edtNosnost->setText(cislo(s, QStringLiteral("NOSNOST")));
    fvIdSub = s.asInt64(QStringLiteral("ID_SUB"));
    edtDopravce->setText(s.asString(QStringLiteral("NAZEV1")));
    edtPozn->setText(s.asString(QStringLiteral("POZN")));
    const qint64 ico = s.asInt64(QStringLiteral("ICO"));
    edtIco->setText(ico > 0 ? QStringLiteral("%1").arg(ico, 8, 10, QLatin1Char('0')) : QString());
    edtProvoz->setText(s.asString(QStringLiteral("KOD_PRO")));
    edtZuj->setText(s.asString(QStringLiteral("NUTS5")));
}

void TfrmEVuzLU::NastavSubjekt(qint64 pIdSub) {
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(FSet->database(), s, pIdSub)) return;
    fvIdSub = s.uIdSub;
    edtDopravce->setText(s.uNazev1);
    edtIco->setText(s.IcoAsString());
    edtProvoz->setText(s.uKodPro);
    edtZuj->setText(s.uNUTS5);
    fvModified = true;
}

bool TfrmEVuzLU::Uloz() {
    edtSpz->setText(RIdiro::DA_FormatSpz(edtSpz->text(), QLatin1Char('/')));
    auto chyba = [](QLineEdit* e, const QString& t) {
        RIdiro::DA_BoxWarn(t);
        e->setFocus();
        return false;
    };
    if (edtSpz->text().trimmed().isEmpty()) return chyba(edtSpz, QStringLiteral("Není vyplněna RZ!"));
    if (edtPopis->text().trimmed().isEmpty()) return chyba(edtPopis, QStringLiteral("Není vyplněn popis!"));
    if (!edtTara->text().trimmed().isEmpty() && !RIdiro::DA_IsFloat(edtTara->text().trimmed()))
        return chyba(edtTara, QStringLiteral("Tára musí být platné desetinné číslo!"));
    if (!edtNosnost->text().trimmed().isEmpty() && !RIdiro::DA_IsFloat(edtNosnost->text().trimmed()))
        return chyba(edtNosnost, QStringLiteral("Nosnost musí být platné desetinné číslo!"));
    if (edtDopravce->text().trimmed().isEmpty())
        return chyba(edtDopravce, QStringLiteral("Není vyplněn subjekt!"));
    db::Transaction* t = FSet->transaction();
    try {
        if (FSet->state() == db::DataSetState::Browse) FSet->edit();
        FSet->setValue(QStringLiteral("KOD_SPZ"), edtSpz->text().trimmed());
        FSet->setValue(QStringLiteral("POPIS"), text(edtPopis->text()));
        FSet->setValue(QStringLiteral("TARA"), hodnota(edtTara->text()));
        FSet->setValue(QStringLiteral("NOSNOST"), hodnota(edtNosnost->text()));
        FSet->setValue(QStringLiteral("ID_SUB"), fvIdSub > 0 ? QVariant(fvIdSub) : QVariant());
        FSet->setValue(QStringLiteral("POZN"), text(edtPozn->text()));
        FSet->post();
        t->commitRetaining();
        fvModified = false;
        return true;
    } catch (const std::exception& e) {
        const auto* de = dynamic_cast<const DAerror::Exception*>(&e);
        const QString m = de ? de->message() : QString::fromUtf8(e.what());
        // The row stays in its edit or insert state with the user's values.
        if (m.contains(QLatin1String("PK_VUZ"), Qt::CaseInsensitive) &&
            m.contains(QLatin1String("PRIMARY or UNIQUE"), Qt::CaseInsensitive))
            RIdiro::DA_BoxWarn(QStringLiteral("Vůz se zadaným RZ již v databázi existuje."));
        else
            RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání záznamu!\r\n") + m);
        edtSpz->setFocus();
        return false;
    }
}

void TfrmEVuzLU::done(int r) {
    if (FUzaviram) return QDialog::done(r);
    if (r == QDialog::Accepted) {
        if (!Uloz()) return;
    } else if (fvModified) {
        const int a = RIdiro::DA_BoxQuestYesNoCancelFlags(QStringLiteral("Uložit změny?"), 0);
        if (a == RIdiro::IDCANCEL) return;
        if (a == RIdiro::IDYES) {
            if (!Uloz()) return;
            r = QDialog::Accepted;
        }
    }
    if (r != QDialog::Accepted && FSet->state() != db::DataSetState::Browse) FSet->cancel();
    FUzaviram = true;
    QDialog::done(r);
}

void TfrmEVuzLU::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

bool TfrmEVuzLU::eventFilter(QObject* pObj, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (pObj == edtDopravce && k->key() == Qt::Key_F9) {
            btnSubjekt->click();
            return true;
        }
        if (pObj == edtSpz && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            QChar c = k->text().at(0);
            RIdiro::DA_KeyUpperAlnum(c);
            if (c.isNull()) return true;
            if (c != k->text().at(0)) {
                edtSpz->insert(QString(c));
                return true;
            }
        }
    }
    return QDialog::eventFilter(pObj, pEvent);
}
