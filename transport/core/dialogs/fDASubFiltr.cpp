/*
 * Lets the user pick one row of SUBJEKT and hands back its ID_SUB. Open() goes straight to the
 * selection list or first shows the dialog, where the user types the start of a number, name or
 * identifier. accept() turns that text into an SQL condition with Podminka() and passes it to
 * p_Vyber(), which takes a single match at once or opens the list with a filter that finds
 * something. The dialog closes as accepted only after a subject was chosen, and the kind of search
 * is then stored for the user's next time.
 */
#include "fDASubFiltr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"

namespace {

const QString kSekce = QStringLiteral("SUBJEKT");
const QString kNazev = QStringLiteral("FILTR");
// Serves both as the key in the parameter map and as the name after the colon in the SQL;
// p_Vyber() matches the two by this text.
const QString kParam = QStringLiteral("SUBFILTR_TEXT");

}  // namespace

TfrmDASubFiltr::TfrmDASubFiltr(const QString& pFiltrPevny, const QString& pFiltrVolitelny, const QString& pPrefixTab,
                               bool pNezobrazovatSidla, QWidget* pParent)
    : QDialog(pParent),
      FFiltrPevny(pFiltrPevny),
      FFiltrVolitelny(pFiltrVolitelny),
      FPrefixTab(pPrefixTab),
      FNezobrazovatSidla(pNezobrazovatSidla) {
    setWindowTitle(QStringLiteral("Filtrování subjektů"));
    auto* lay = new QGridLayout(this);
    rbIco = new QRadioButton(QStringLiteral("IČO"), this);
    rbNazev = new QRadioButton(QStringLiteral("Název"), this);
    rbIdentifikator = new QRadioButton(QStringLiteral("IČZ/IČP"), this);
    edtIco = new QLineEdit(this);
    edtIco->setMaxLength(8);
    // The pattern also admits an empty field, so emptiness is left for accept() to refuse.
    edtIco->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), edtIco));
    edtNazev = new QLineEdit(this);
    edtNazev->setMaxLength(60);
    edtNazev->setMinimumWidth(280);
    edtIdentifikator = new QLineEdit(this);
    edtIdentifikator->setMaxLength(10);
    lay->addWidget(rbIco, 0, 0);
    lay->addWidget(edtIco, 0, 1);
    lay->addWidget(rbNazev, 1, 0);
    lay->addWidget(edtNazev, 1, 1);
    lay->addWidget(rbIdentifikator, 2, 0);
    lay->addWidget(edtIdentifikator, 2, 1);
    auto* tlacitka = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(btnOk);
    tlacitka->addWidget(btnStorno);
    lay->addLayout(tlacitka, 3, 0, 1, 2);
    // Moving the choice fires toggled on the button left as well as on the one taken. p_Povol()
    // can run twice for one click, which does no harm because it derives everything from the
    // current state.
    for (QRadioButton* rb : {rbIco, rbNazev, rbIdentifikator})
        guard::connect(DAlog::lcTransport(), rb, &QRadioButton::toggled, this, [this] { p_Povol(); });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &TfrmDASubFiltr::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    // The last kind used by this user: 1 is the name, 2 the identifier; 0 or any other number
    // falls back to IČO. accept() writes int(Druh()) under the same keys, so the values of TDruh
    // must keep matching this mapping.
    const int druh = DAdbtlm::DA_ReadDbParamInt(TGeh::Database(false), TGeh::UserLogin(false), QStringLiteral("TLM"),
                                                kSekce, kNazev, 0);
    (druh == 1 ? rbNazev : druh == 2 ? rbIdentifikator : rbIco)->setChecked(true);
    p_Povol();
}

TfrmDASubFiltr::TDruh TfrmDASubFiltr::Druh() const {
    if (rbNazev->isChecked()) return TDruh::dNazev;
    if (rbIdentifikator->isChecked()) return TDruh::dIdentifikator;
    // Also the answer while no button is checked.
    return TDruh::dIco;
}

QLineEdit* TfrmDASubFiltr::p_Pole() const {
    switch (Druh()) {
        case TDruh::dNazev: return edtNazev;
        case TDruh::dIdentifikator: return edtIdentifikator;
        case TDruh::dIco: break;
    }
    return edtIco;
}

void TfrmDASubFiltr::p_Povol() {
    edtIco->setEnabled(rbIco->isChecked());
    edtNazev->setEnabled(rbNazev->isChecked());
    edtIdentifikator->setEnabled(rbIdentifikator->isChecked());
    // Comes after the enabling, since a disabled field does not take the focus.
    p_Pole()->setFocus();
}

void TfrmDASubFiltr::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    p_Pole()->setFocus();
}

QString TfrmDASubFiltr::Podminka(TDruh pDruh, const QString& pText, const QString& pPrefixTab, QVariantMap& pParams) {
    // The prefix becomes part of the SQL text, so it goes through checkIdentifier(); the typed
    // text travels as a parameter instead. An empty prefix leaves the columns unqualified.
    const QString p = pPrefixTab.isEmpty() ? QString() : db::checkIdentifier(pPrefixTab) + QLatin1Char('.');
    switch (pDruh) {
        case TDruh::dIco:
            // The number as typed without its leading zeros.
            pParams.insert(kParam, QString::number(pText.trimmed().toLongLong()));
            return QStringLiteral("(lpad(cast(%1ICO as varchar(8)), 8, '0') starting with :%2)").arg(p, kParam);
        case TDruh::dNazev:
            // Both sides are in upper case, so case does not matter: with prefix "s", typing " abc
            // " gives (upper(s.NAZEV1) starting with :SUBFILTR_TEXT) and the value ABC.
            pParams.insert(kParam, pText.trimmed().toUpper());
            return QStringLiteral("(upper(%1NAZEV1) starting with :%2)").arg(p, kParam);
        case TDruh::dIdentifikator:
            pParams.insert(kParam, pText.trimmed().toUpper());
            // coalesce takes the first code that is not null, in this order. A subject with an ICZ
            // is therefore matched by its ICZ alone, even if its ICP starts with the typed text.
            return QStringLiteral("(upper(coalesce(%1ICZ, %1ICP, %1ICS, %1ICOB, %1INTERNI_ICP, %1KOD_PRO)) "
                                  "starting with :%2)")
                .arg(p, kParam);
    }
    return QString();
}

bool TfrmDASubFiltr::p_Vyber(qint64& pIdSub, const QString& pFiltrPevny, const QString& pFiltrVolitelny,
                             const QString& pPrefixTab, const QString& pPodminka, const QVariantMap& pParams,
                             bool pDialog, bool pNezobrazovatSidla) {
    // The subjects are read through Database(true), while the remembered kind of search goes
    // through Database(false).
    db::Database* d = TGeh::Database(true);
    // Carries its own leading space because it is appended directly to the table name; the column
    // prefix below trims it and adds a dot.
    const QString alias = pPrefixTab.isEmpty() ? QString() : QLatin1Char(' ') + db::checkIdentifier(pPrefixTab);
    // Blank parts are left out, so no stray AND appears. The parts are joined without brackets, so
    // a filter containing OR has to bring its own.
    auto spoj = [](const QStringList& pCasti) {
        QStringList s;
        for (const QString& c : pCasti)
            if (!c.trimmed().isEmpty()) s << c;
        return s.join(QStringLiteral(" AND "));
    };
    // Only the parameters the condition uses go with it.
    auto parametry = [&pParams](const QString& pW) {
        QVariantMap m;
        // The whole map is offered each time and thinned by the text of the condition, so the
        // count, the single read and the list each get parameters that fit their own filter.
        for (auto it = pParams.cbegin(); it != pParams.cend(); ++it)
            if (pW.contains(QLatin1Char(':') + it.key())) m.insert(it.key(), it.value());
        return m;
    };
    auto pocet = [&](const QString& pW) {
        return DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SUBJEKT") + alias +
                                          (pW.isEmpty() ? QString() : QStringLiteral(" where ") + pW),
                                      d, nullptr, 0, parametry(pW));
    };
    QString w = spoj({pFiltrPevny, pFiltrVolitelny, pPodminka});
    const qint64 n = pocet(w);
    // The shortcut needs the dialog: exactly one match to what was typed is taken without a list.
    // Called without it, even a single subject is shown for choosing.
    if (pDialog && n == 1) {
        pIdSub = DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 %1ID_SUB from SUBJEKT")
                                                .arg(alias.isEmpty() ? QString() : alias.trimmed() + QLatin1Char('.')) +
                                            alias + (w.isEmpty() ? QString() : QStringLiteral(" where ") + w),
                                        d, nullptr, 0, parametry(w));
        return true;
    }
    if (n < 1) {
        // Nothing matched, so the typed condition is dropped and the list offers what the two
        // filters allow; if that is empty too, the optional filter goes as well. The fixed filter
        // is never given up. With two or more matches the list keeps the full condition.
        w = spoj({pFiltrPevny, pFiltrVolitelny});
        if (pocet(w) < 1) w = spoj({pFiltrPevny});
    }
    return TGeh::LovSubjekt(pIdSub, w, true, false, true, pNezobrazovatSidla, parametry(w));
}

void TfrmDASubFiltr::accept() {
    QLineEdit* pole = p_Pole();
    // A blank text would match every subject that has a value, so it is refused and the dialog
    // stays open.
    if (pole->text().trimmed().isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Vyplňte filtrační podmínku!"));
        pole->setFocus();
        return;
    }
    QVariantMap params;
    const QString c = Podminka(Druh(), pole->text(), FPrefixTab, params);
    // A working copy: IdSub changes only once a subject was really chosen.
    qint64 id = IdSub;
    // Leaving the list without a choice returns to the dialog with the text still there and
    // nothing stored.
    if (!p_Vyber(id, FFiltrPevny, FFiltrVolitelny, FPrefixTab, c, params, true, FNezobrazovatSidla)) return;
    IdSub = id;
    DAdbtlm::DA_WriteDbParamInt(TGeh::Database(false), TGeh::UserLogin(false), QStringLiteral("TLM"), kSekce, kNazev,
                                int(Druh()));
    QDialog::accept();
}

void TfrmDASubFiltr::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        // F12 takes the same path as the button, including the check for an empty field.
        if (btnOk->isEnabled()) btnOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDASubFiltr::Open(qint64& pIdSub, const QString& pFiltrPevny, const QString& pFiltrVolitelny,
                          const QString& pPrefixTab, bool pSFiltrem, bool pNezobrazovatSidla) {
    // Without the dialog there is no typed condition and the remembered kind of search is neither
    // read nor written.
    if (!pSFiltrem)
        return p_Vyber(pIdSub, pFiltrPevny, pFiltrVolitelny, pPrefixTab, QString(), {}, false, pNezobrazovatSidla);
    TfrmDASubFiltr f(pFiltrPevny, pFiltrVolitelny, pPrefixTab, pNezobrazovatSidla);
    // The caller's current subject is handed on as the starting value for the list; on cancel
    // pIdSub stays as it was.
    f.IdSub = pIdSub;
    if (f.exec() != QDialog::Accepted) return false;
    pIdSub = f.IdSub;
    return true;
}
