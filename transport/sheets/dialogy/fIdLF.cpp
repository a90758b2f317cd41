/*
 * Lets the user compose a filter for a list of sheets and runs it as one select on the caller's
 * data set. Each of the eight condition rows has an operator, a value and a check box that decides
 * whether the row counts; boxFiltr decides whether the conditions count at all. On OK done() calls
 * p_SetIdLQuery, for which p_SestavDotaz writes the statement and its parameters and p_Razeni the
 * order. The set, the sort column and other settings of the list come through FSeznam, whose
 * function members may be empty and are tested before use.
 */
#include "fIdLF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "ABitBtn.h"
#include "ADialog.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"

// One hook for all instances, handed by exec() to the modal run.
std::function<int(TfrmIdLF&)> TfrmIdLF::OnExecModal;

namespace {

constexpr int kSirka = 590;
constexpr int kRadek = 28;

// The order is a contract: p_SestavDotaz switches on the index of the chosen item. Even positions
// are the positive operators, each followed by its negation, and 0 is the one a cleared form falls
// back to.
const QStringList& textoveOperatory() {
    static const QStringList o{QStringLiteral("Je rovno"), QStringLiteral("Není rovno"),
                               QStringLiteral("Začíná"),   QStringLiteral("Nezačíná"),
                               QStringLiteral("Končí"),    QStringLiteral("Nekončí"),
                               QStringLiteral("Obsahuje"), QStringLiteral("Neobsahuje")};
    return o;
}

// A value for LIKE with its own wildcards made literal.
QString likeText(const QString& pText) {
    // For example 50%_A becomes 50\%\_A, and a backslash is doubled. The result is right only in a
    // condition with the clause escape '\', which p_SestavDotaz adds to each of its LIKE
    // conditions.
    QString r;
    for (const QChar c : pText) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

// The aliases of the base query a sort column may name.
bool znamyAlias(const QString& pAlias) {
    // Compared in upper case, so ktl passes as well. The list has to keep in step with the aliases
    // in the select from TIdList::GetZakladniSql; a name not listed here makes p_Razeni fall back
    // to its default order.
    static const QStringList a{QStringLiteral("IDL"),  QStringLiteral("KTL"),  QStringLiteral("ADR"),
                               QStringLiteral("V"),    QStringLiteral("SUBP"), QStringLiteral("SUBO"),
                               QStringLiteral("SUBV"), QStringLiteral("KONP"), QStringLiteral("KONO"),
                               QStringLiteral("KONJ")};
    return a.contains(pAlias.toUpper());
}

// Called when a box is toggled, so a new box, which starts unticked, has to be created with the
// text "Ne".
void nastavCheck(QCheckBox* pBox) {
    pBox->setText(pBox->isChecked() ? QStringLiteral("Ano") : QStringLiteral("Ne"));
}

}  // namespace

TfrmIdLF::TfrmIdLF(const TIdLFSeznam& pSeznam, QWidget* pParent)
    : QDialog(pParent, PevnyDialog()), FSeznam(pSeznam) {
    setObjectName(QStringLiteral("frmIdLF"));
    setWindowTitle(QStringLiteral("Filtr identifikačních listů"));

    // One row of the form. The fields hold addresses of the dialog's member pointers, so the loop
    // below can create the widgets and store them. A null tlacitko means a row without a picker
    // button, textovy selects the eight text operators instead of = and <>, and jmeno is the
    // common ending of the object names.
    struct Radek {
        QLineEdit** nazev;
        const char* text;
        QComboBox** op;
        bool textovy;
        QLineEdit** hodnota;
        QToolButton** tlacitko;
        QCheckBox** chk;
        const char* jmeno;
    };
    // The order here is the order on the screen. The textovy flag must agree with p_SestavDotaz:
    // the three rows with true are evaluated there by textova, which expects the eight operators,
    // the others know just the indexes 0 and 1.
    const Radek radky[] = {
        {&edtNKod, "Kód odpadu", &cmbKod, false, &edtKod, &btnKod, &chkKod, "Kod"},
        {&edtNPopis, "Popis", &cmbPopis, true, &edtPopis, nullptr, &chkPopis, "Popis"},
        {&edtNTrida, "Třída", &cmbTrida, false, &edtTrida, nullptr, &chkTrida, "Trida"},
        {&edtNSkupina, "Obalová skupina", &cmbSkupina, false, &edtSkupina, nullptr, &chkSkupina, "Skupina"},
        {&edtNUN, "UN číslo", &cmbUN, false, &edtUN, nullptr, &chkUN, "UN"},
        {&edtNAdr, "Poznámka ADR", &cmbAdr, true, &edtAdr, nullptr, &chkAdr, "Adr"},
        {&edtNUpres, "Upřesnění", &cmbUpres, true, &edtUpres, &btnUpres, &chkUpres, "Upres"},
        {&edtNSubPri, "Přidělený subjekt", &cmbSubPri, false, &edtSubPri, &btnSubPri, &chkSubPri, "SubPri"},
    };
    int y = 12;
    for (const Radek& r : radky) {
        const QString jmeno = QLatin1String(r.jmeno);
        auto* n = new QLineEdit(QString::fromUtf8(r.text), this);
        n->setObjectName(QStringLiteral("edtN") + jmeno);
        n->setReadOnly(true);
        n->setFocusPolicy(Qt::NoFocus);
        n->setGeometry(12, y, 140, 22);
        *r.nazev = n;
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("cmb") + jmeno);
        c->addItems(r.textovy ? textoveOperatory() : QStringList{QStringLiteral("="), QStringLiteral("<>")});
        c->setGeometry(158, y, 100, 22);
        *r.op = c;
        auto* h = new QLineEdit(this);
        h->setObjectName(QStringLiteral("edt") + jmeno);
        // With a button the value box ends at 504 and the button starts at 506; without one the
        // box runs to 534, where the button would have ended.
        h->setGeometry(264, y, r.tlacitko ? 240 : 270, 22);
        *r.hodnota = h;
        if (r.tlacitko) {
            auto* b = new QToolButton(this);
            b->setObjectName(QStringLiteral("btn") + jmeno);
            b->setText(QStringLiteral("..."));
            b->setGeometry(506, y, 28, 22);
            *r.tlacitko = b;
        }
        auto* k = new QCheckBox(QStringLiteral("Ne"), this);
        k->setObjectName(QStringLiteral("chk") + jmeno);
        k->setGeometry(542, y, 44, 22);
        *r.chk = k;
        // Ticking a condition also switches the filter on; unticking one leaves the filter as it
        // is. boxFiltr is created further down, so no condition may be ticked before that point of
        // the constructor.
        guard::connect(DAlog::lcTransport(), k, &QCheckBox::toggled, this, [this, k](bool on) {
            nastavCheck(k);
            if (on) boxFiltr->setChecked(true);
        });
        // The condition follows its value: on for a text, off for an empty one.
        guard::connect(DAlog::lcTransport(), h, &QLineEdit::textChanged, this,
                       [k](const QString& t) { k->setChecked(!t.trimmed().isEmpty()); });
        y += kRadek;
    }
    // The validator guards typing, not setText(), which the picker and p_NastavPodleListu use.
    // That is why p_SestavDotaz tests the code for digits once more.
    edtKod->setMaxLength(8);
    edtKod->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtKod));
    edtPopis->setMaxLength(60);
    edtTrida->setMaxLength(5);
    // The box merely displays a name, while the condition uses FIdSubPri. A name typed by hand
    // would have no id behind it.
    edtSubPri->setReadOnly(true);
    btnKod->setToolTip(QStringLiteral("Katalog odpadů"));
    btnSubPri->setToolTip(QStringLiteral("Seznam subjektů"));
    // These two fields open their picker on F9, which eventFilter catches before the edit sees the
    // key.
    edtKod->installEventFilter(this);
    edtUpres->installEventFilter(this);
    guard::connect(DAlog::lcTransport(), btnKod, &QToolButton::clicked, this, &TfrmIdLF::p_LovKod);
    guard::connect(DAlog::lcTransport(), btnUpres, &QToolButton::clicked, this, &TfrmIdLF::p_LovUpres);
    guard::connect(DAlog::lcTransport(), btnSubPri, &QToolButton::clicked, this, &TfrmIdLF::p_LovSubPri);

    chkOzn = new QCheckBox(QStringLiteral(" Zobrazovat pouze označené identifikační listy"), this);
    chkOzn->setObjectName(QStringLiteral("chkOzn"));
    chkOzn->setGeometry(12, y, 400, 22);
    guard::connect(DAlog::lcTransport(), chkOzn, &QCheckBox::toggled, this, [this](bool on) {
        if (on) boxFiltr->setChecked(true);
    });
    y += kRadek + 4;

    boxFiltr = new QCheckBox(QStringLiteral("Aktivace filtru"), this);
    boxFiltr->setObjectName(QStringLiteral("boxFiltr"));
    boxFiltr->setGeometry(12, y, 200, 22);
    boxFiltr->setChecked(true);
    y += kRadek + 4;

    btnNastavit = new QPushButton(QStringLiteral("&Nastavit podle akt. id. listu"), this);
    btnNastavit->setObjectName(QStringLiteral("btnNastavit"));
    btnNastavit->setGeometry(12, y, 190, 25);
    btnVymazat = new QPushButton(QStringLiteral("&Vymazat"), this);
    btnVymazat->setObjectName(QStringLiteral("btnVymazat"));
    btnVymazat->setGeometry(208, y, 90, 25);
    PridejTlacitkaOkStorno(this, btnOk, btnStorno);
    btnOk->setGeometry(kSirka - 2 * 95 - 10, y, 90, 25);
    btnStorno->setGeometry(kSirka - 95 - 5, y, 90, 25);
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could press one
    // of these two instead of OK.
    btnNastavit->setAutoDefault(false);
    btnVymazat->setAutoDefault(false);
    guard::connect(DAlog::lcTransport(), btnNastavit, &QPushButton::clicked, this,
                   &TfrmIdLF::p_NastavPodleListu);
    guard::connect(DAlog::lcTransport(), btnVymazat, &QPushButton::clicked, this, &TfrmIdLF::p_Vymazat);
    setFixedSize(kSirka, y + 25 + 10);

    FFiltrBylAktivni = false;
    edtKod->setFocus();
    // Brings the form to its empty state and sets FIdSubPri to 0. boxFiltr is not touched and
    // stays ticked, so a new dialog starts with the filter on but no condition.
    p_Vymazat();
}

// Resets the values, operators, check boxes and the chosen subject, but neither boxFiltr nor the
// list itself; the data set changes only after OK.
void TfrmIdLF::p_Vymazat() {
    for (QLineEdit* e : {edtKod, edtPopis, edtTrida, edtSkupina, edtUN, edtAdr, edtUpres, edtSubPri})
        e->clear();
    for (QComboBox* c : {cmbKod, cmbPopis, cmbTrida, cmbSkupina, cmbUN, cmbAdr, cmbUpres, cmbSubPri})
        c->setCurrentIndex(0);
    chkOzn->setChecked(false);
    // An empty value box turns its condition off, also one checked by hand.
    for (QCheckBox* c : {chkKod, chkPopis, chkTrida, chkSkupina, chkUN, chkAdr, chkUpres, chkSubPri})
        c->setChecked(false);
    // Must go together with the cleared name, or a condition ticked later would still search for
    // the former subject.
    FIdSubPri = 0;
}

// Copies seven values from the current row of the list; the subject and chkOzn stay as they are.
// The check boxes follow through textChanged: a row with a waste code and an empty class ends with
// the code ticked and the class unticked. A value equal to the text already there sends no signal,
// so its check box is left alone.
void TfrmIdLF::p_NastavPodleListu() {
    db::DataSet* d = FSeznam.Data;
    // Without a current row the form keeps what the user has entered.
    if (!d || !d->active() || d->isEmpty()) return;
    const std::pair<QLineEdit*, const char*> pole[] = {
        {edtKod, "KOD_ODP"}, {edtPopis, "POPIS"}, {edtTrida, "TRIDA"}, {edtSkupina, "CISLICE"},
        {edtUN, "UNCISLO"},  {edtAdr, "POZNADR"}, {edtUpres, "UPRES"}};
    for (const auto& [e, p] : pole) {
        const QString n = QLatin1String(p);
        // A column the list does not have counts as empty.
        e->setText(d->findField(n) ? d->asString(n).trimmed() : QString());
    }
    for (QComboBox* c : {cmbKod, cmbPopis, cmbTrida, cmbSkupina, cmbUN, cmbAdr, cmbUpres})
        c->setCurrentIndex(0);
}

void TfrmIdLF::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    setWindowState(Qt::WindowNoState);
    // Remembered on each showing, so that done() can put it back on cancel. The other fields keep
    // what was entered.
    FFiltrBylAktivni = boxFiltr->isChecked();
    // Without a function from the caller the button would have nothing to open. The F9 branch in
    // eventFilter relies on the same visibility.
    btnUpres->setVisible(static_cast<bool>(FSeznam.LovUpresneni));
}

bool TfrmIdLF::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (k->key() == Qt::Key_F9 && k->modifiers() == Qt::NoModifier) {
            if (pObject == edtKod) {
                p_LovKod();
                // True stops the key here, so the edit does not handle it as well.
                return true;
            }
            if (pObject == edtUpres && btnUpres->isVisible()) {
                p_LovUpres();
                return true;
            }
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmIdLF::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier && KlavesaTlacitkem(pEvent, btnOk, btnStorno)) return;
    QDialog::keyPressEvent(pEvent);
}

// The current code goes in as the starting point and the chosen one comes back in the same
// variable; name and ktg are not used. Setting the text also ticks the condition.
void TfrmIdLF::p_LovKod() {
    QString kod = edtKod->text().trimmed(), nazev, ktg;
    if (DAdbtlm::DA_GetLovKatalogKod(TGeh::Database(false), kod, nazev, false, QDate(), false, ktg))
        edtKod->setText(kod);
}

void TfrmIdLF::p_LovUpres() {
    if (!FSeznam.LovUpresneni) return;
    QString upres = edtUpres->text();
    // The waste code goes along as the second argument, so the caller's picker can take it into
    // account.
    if (FSeznam.LovUpresneni(upres, edtKod->text().trimmed())) edtUpres->setText(upres);
}

// Works on a copy of the id. Cancelling, an id of 0 or less or a subject that cannot be loaded
// leaves both FIdSubPri and the shown name as they were, so the two do not drift apart.
void TfrmIdLF::p_LovSubPri() {
    qint64 id = FIdSubPri;
    if (!TIdList::GetLovSub(id) || id <= 0) return;
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(TGeh::Database(false), s, id)) return;
    FIdSubPri = id;
    edtSubPri->setText(s.uNazev1);
    // Needed although the row normally ticks itself: choosing the same subject again does not
    // change the text, so no signal would come.
    chkSubPri->setChecked(true);
}

// Counts chkOzn too, which has no value box. boxFiltr is left out, as it is no condition of its
// own.
bool TfrmIdLF::p_NejakaPodminka() const {
    for (const QCheckBox* c :
         {chkKod, chkPopis, chkTrida, chkSkupina, chkUN, chkAdr, chkUpres, chkSubPri, chkOzn})
        if (c->isChecked()) return true;
    return false;
}

QString TfrmIdLF::p_Razeni() const {
    // Only a column of the list, optionally with a known alias and a direction, goes
    // into the statement text.
    const QString sort = FSeznam.SortColumn ? FSeznam.SortColumn().trimmed() : QString();
    // Takes one column with an optional alias and direction. "idl.popis desc" becomes "IDL.POPIS
    // DESC" if the list has that column, "popis" becomes "IDL.POPIS", and "popis, upres" does not
    // match because of the comma. The direction must be all lower or all upper case.
    static const QRegularExpression re(QStringLiteral(
        "^(?:([A-Za-z][A-Za-z0-9_$]*)\\.)?([A-Za-z][A-Za-z0-9_$]*)(?:\\s+(ASC|DESC|asc|desc))?$"));
    const QRegularExpressionMatch m = re.match(sort);
    if (!sort.isEmpty() && m.hasMatch()) {
        const QString alias = m.captured(1), sloupec = m.captured(2);
        // Before the list was first opened its columns are not known yet; the text is
        // still a plain identifier then.
        const bool znamy =
            FSeznam.Data && (FSeznam.Data->fieldCount() == 0 || FSeznam.Data->findField(sloupec.toUpper()));
        if (znamy && (alias.isEmpty() || znamyAlias(alias)) && db::isValidIdentifier(sloupec))
            return (alias.isEmpty() ? QStringLiteral("IDL.") : alias.toUpper() + QLatin1Char('.')) +
                   sloupec.toUpper() +
                   (m.captured(3).isEmpty() ? QString() : QLatin1Char(' ') + m.captured(3).toUpper());
    }
    // Used when the caller gives no sort column and when the one given fails a test, so the
    // statement has a valid order in either case.
    return QStringLiteral("IDL.KOD_ODP");
}

// Fills both outputs anew. The text holds just fixed SQL, checked names and placeholders; whatever
// the user typed goes into pParams.
void TfrmIdLF::p_SestavDotaz(QString& pSql, QVariantMap& pParams) const {
    QStringList kde;
    pParams.clear();
    int cislo = 0;
    // Stores a value under the next name, F1, F2 and so on, and returns its placeholder, such as
    // :F1. The names follow the order of the calls, so the same filter gives the same text each
    // time, which the comparison in p_SetIdLQuery depends on.
    auto param = [&](const QVariant& v) {
        const QString n = QStringLiteral("F%1").arg(++cislo);
        pParams.insert(n, v);
        return QLatin1Char(':') + n;
    };
    auto textova = [&](const char* pSloupec, QComboBox* pOp, QLineEdit* pHodnota) {
        const QString s = QLatin1String(pSloupec);
        // Upper case here and upper() on the column make the comparison ignore case.
        const QString v = pHodnota->text().trimmed().toUpper();
        // A row ticked without a value looks for an empty column, whichever operator is chosen.
        if (v.isEmpty()) {
            kde << QStringLiteral("(%1 is null or %1 = '')").arg(s);
            return;
        }
        const QString u = QStringLiteral("upper(%1)").arg(s);
        const QString esc = QStringLiteral(" escape '\\'");
        // The indexes are positions in textoveOperatory.
        switch (pOp->currentIndex()) {
            case 0:
                kde << QStringLiteral("%1 = %2").arg(u, param(v));
                break;
            case 1:
                kde << QStringLiteral("%1 <> %2").arg(u, param(v));
                break;
            case 2:
                kde << QStringLiteral("%1 starting with %2").arg(u, param(v));
                break;
            case 3:
                // The test for null is needed because not over a null column gives unknown, and
                // such rows would drop out although they do not start with the text. The same
                // holds for the negated LIKE conditions below.
                kde << QStringLiteral("(not (%1 starting with %2) or %3 is null)").arg(u, param(v), s);
                break;
            case 4:
                // The value 50% gives the parameter %50\%: the first sign is the wildcard, the
                // last one has to be in the column.
                kde << QStringLiteral("%1 like %2").arg(u, param(QLatin1Char('%') + likeText(v))) + esc;
                break;
            case 5:
                kde << QStringLiteral("(not (%1 like %2%4) or %3 is null)")
                           .arg(u, param(QLatin1Char('%') + likeText(v)), s, esc);
                break;
            case 6:
                kde << QStringLiteral("%1 like %2")
                               .arg(u, param(QLatin1Char('%') + likeText(v) + QLatin1Char('%'))) +
                           esc;
                break;
            default:
                // Position 7, "Neobsahuje".
                kde << QStringLiteral("(not (%1 like %2%4) or %3 is null)")
                           .arg(u, param(QLatin1Char('%') + likeText(v) + QLatin1Char('%')), s, esc);
                break;
        }
    };
    // For the rows with = and <>, where = really means "starts with": 3 finds 3 and also 31. Here
    // the operator counts for an empty value too, = finding empty columns and <> filled ones.
    auto zacatek = [&](const char* pSloupec, QComboBox* pOp, QLineEdit* pHodnota) {
        const QString s = QLatin1String(pSloupec);
        const QString v = pHodnota->text().trimmed().toUpper();
        const bool ruzne = pOp->currentIndex() == 1;
        if (v.isEmpty())
            kde << (ruzne ? QStringLiteral("(%1 is not null and %1 <> '')")
                          : QStringLiteral("(%1 is null or %1 = '')"))
                       .arg(s);
        else if (ruzne)
            kde << QStringLiteral("(not (upper(%1) starting with %2) or %1 is null)").arg(s, param(v));
        else
            kde << QStringLiteral("upper(%1) starting with %2").arg(s, param(v));
    };
    // With the filter off, none of the rows is read, even if ticked, and just the condition on
    // SABLONA below remains.
    if (boxFiltr->isChecked()) {
        if (chkKod->isChecked()) {
            const QString v = edtKod->text().trimmed();
            const bool ruzne = cmbKod->currentIndex() == 1;
            // Inside this block the name hides the counter cislo declared above, while param()
            // still advances that counter. A text that is not all digits adds no condition.
            static const QRegularExpression cislo(QStringLiteral("^[0-9]+$"));
            if (v.isEmpty())
                kde << (ruzne ? QStringLiteral("IDL.KOD_ODP is not null")
                              : QStringLiteral("IDL.KOD_ODP is null"));
            else if (cislo.match(v).hasMatch())
                kde << (ruzne ? QStringLiteral("(IDL.KOD_ODP <> %1 or IDL.KOD_ODP is null)").arg(param(v))
                              : QStringLiteral("IDL.KOD_ODP = %1").arg(param(v)));
        }
        if (chkPopis->isChecked()) textova("IDL.POPIS", cmbPopis, edtPopis);
        if (chkTrida->isChecked()) zacatek("IDL.TRIDA", cmbTrida, edtTrida);
        if (chkSkupina->isChecked()) zacatek("IDL.CISLICE", cmbSkupina, edtSkupina);
        if (chkUN->isChecked()) zacatek("IDL.UNCISLO", cmbUN, edtUN);
        if (chkAdr->isChecked()) textova("IDL.POZNADR", cmbAdr, edtAdr);
        if (chkUpres->isChecked()) textova("IDL.UPRES", cmbUpres, edtUpres);
        if (chkOzn->isChecked()) kde << QStringLiteral("V.ID_IDL is not null");
        // Ticked by hand with no subject chosen, the row adds nothing, as there is no id to
        // compare with.
        if (chkSubPri->isChecked() && FIdSubPri > 0) {
            kde << (cmbSubPri->currentIndex() == 1
                        ? QStringLiteral("(IDL.ID_SUBV <> %1 or IDL.ID_SUBV is null)").arg(param(FIdSubPri))
                        : QStringLiteral("IDL.ID_SUBV = %1").arg(param(FIdSubPri)));
        }
    }
    // Added whether the filter is on or off, so templates and ordinary sheets never mix in one
    // list. It also guarantees that the where below has at least one condition.
    kde << QStringLiteral("IDL.SABLONA = :SABLONA");
    pParams.insert(QStringLiteral("SABLONA"), (FSeznam.Sablony && FSeznam.Sablony()) ? 1 : 0);
    // None of the conditions written here refers to it; it belongs to the base select.
    pParams.insert(QStringLiteral("pUziv"), TGeh::UserLogin(false));
    pSql = TIdList::GetZakladniSql(FSeznam.DatumOd ? FSeznam.DatumOd() : QDate()) +
           QStringLiteral("\r\nwhere ") + kde.join(QStringLiteral("\r\n  and ")) +
           QStringLiteral("\r\norder by ") + p_Razeni();
}

// Returns true when the list shows what the form asks for. The comparison covers the set's own
// text as well as the remembered one, so a select replaced from elsewhere is noticed and the query
// runs again.
bool TfrmIdLF::p_SetIdLQuery() {
    db::DataSet* d = FSeznam.Data;
    if (!d) return false;
    QString sql;
    QVariantMap params;
    p_SestavDotaz(sql, params);
    // The values are parameters, so an unchanged filter is the same text with the
    // same values.
    if (d->active() && sql == d->selectSql() && sql == FPouzitySql && params == FPouziteParams) return true;
    // The set is closed before its text is replaced, and the values follow once the new text with
    // their names is in place.
    d->close();
    d->setSelectSql(sql);
    FPouzitySql = sql;
    FPouziteParams = params;
    try {
        for (auto it = params.cbegin(); it != params.cend(); ++it) d->setParam(it.key(), it.value());
        d->open();
    } catch (const std::exception&) {
        // Emptied so that a failed statement is not later taken for the one in use; a built
        // statement is never empty.
        FPouzitySql.clear();
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba v SQL při nastavení filtru: \r\n\r\n") + sql);
        return false;
    }
    return true;
}

// All ways out end here. On OK the question about an empty filter comes before the query, since
// the answer changes boxFiltr and with it the statement. A no or a failed query returns without
// the base call and leaves the dialog open.
void TfrmIdLF::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        if (boxFiltr->isChecked() && !p_NejakaPodminka()) {
            if (RIdiro::DA_BoxQuestYesNo(
                    QStringLiteral("Není zatržena platnost ani jedné podmínky!\r\n\r\nPřejete si "
                                   "pokračovat a tím vypnout filtr?")) != RIdiro::IDYES)
                return;
            // The user agreed to go on without a condition, so the list is opened unfiltered and
            // the box shows it.
            boxFiltr->setChecked(false);
        }
        if (!p_SetIdLQuery()) return;
    } else {
        // Cancelling runs no query, so the box has to show the state that the open list was made
        // with.
        boxFiltr->setChecked(FFiltrBylAktivni);
    }
    QDialog::done(pResult);
}

// Centred on each run, because the same dialog object can be shown again after the main window has
// moved.
int TfrmIdLF::exec() {
    DAapp::CenterOnMainForm(this);
    return ZobrazenyModalniBeh(*this, OnExecModal);
}
