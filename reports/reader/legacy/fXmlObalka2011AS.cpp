// fXmlObalka2011AS: the envelope dialog and the envelope's way into and out of it.
#include "fXmlObalka2011AS.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "uOknoNaObrazovku.h"
#include "uXmlObalka2011AS.h"

namespace {

// The name is copied into the widget, so a temporary buffer may be passed. A maxWidth of 0 leaves
// the width to the layout.
QLineEdit* edit(QWidget* owner, const char* name, int maxWidth = 0) {
    auto* e = new QLineEdit(owner);
    e->setObjectName(QLatin1String(name));
    if (maxWidth > 0) e->setMaximumWidth(maxWidth);
    return e;
}

// Only the background role is changed. Going back to writable takes the colour from the style's
// standard palette, not the one the edit had before, so a background set elsewhere is lost.
void setGrey(QLineEdit* e, bool readOnly) {
    e->setReadOnly(readOnly);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, readOnly ? QColor(0xE0, 0xE0, 0xE0) : e->style()->standardPalette().color(QPalette::Base));
    e->setPalette(pal);
}

}  // namespace

TfrmXmlObalka2011AS::TfrmXmlObalka2011AS(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmXmlObalka2011AS"));
    setWindowTitle(QStringLiteral("Informace z XML obálky el. hlášení o odpadech"));
    // Widgets are created with the dialog as parent, and the layouts then move them under their
    // group boxes. Qt's parent chain frees them all, and whoever looks for them from the dialog
    // has to search recursively.
    auto* main = new QVBoxLayout(this);
    auto* cols = new QHBoxLayout;
    main->addLayout(cols);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);

    // Sender.
    auto* grpOdes = new QGroupBox(QStringLiteral("Ohlašovatel (odesílatel)"), this);
    auto* fo = new QFormLayout(grpOdes);
    edtKodHlaseni = edit(this, "edtKodHlaseni");
    edtPopisHlaseni = edit(this, "edtPopisHlaseni");
    // Derived from the report code when the envelope is filled in; it is not read back into the
    // envelope.
    edtPopisHlaseni->setReadOnly(true);
    cbxTypSubjektu = new QComboBox(this);
    cbxTypSubjektu->setObjectName(QStringLiteral("cbxTypSubjektu"));
    edtIco = edit(this, "edtIco", 120);
    edtKodZeme = edit(this, "edtKodZeme", 60);
    edtProvoz = edit(this, "edtProvoz", 160);
    edtRok = edit(this, "edtRok", 60);
    edtPoznamka = edit(this, "edtPoznamka");
    // The two radio buttons exclude each other without a button group, because the layout puts
    // both under the same parent, grpOdes. Moving one into another container would end that.
    rbRadne = new QRadioButton(QStringLiteral("řádné"), this);
    rbDoplnene = new QRadioButton(QStringLiteral("doplněné"), this);
    edtEvidencniCislo = edit(this, "edtEvidencniCislo");
    auto* rowKod = new QHBoxLayout;
    rowKod->addWidget(edtKodHlaseni, 1);
    fo->addRow(QStringLiteral("Kód hlášení:"), rowKod);
    fo->addRow(QStringLiteral("Hlášení:"), edtPopisHlaseni);
    fo->addRow(QStringLiteral("Typ subjektu:"), cbxTypSubjektu);
    auto* rowIc = new QHBoxLayout;
    rowIc->addWidget(edtIco);
    rowIc->addWidget(new QLabel(QStringLiteral("Země:"), this));
    rowIc->addWidget(edtKodZeme);
    rowIc->addStretch();
    fo->addRow(QStringLiteral("IČ:"), rowIc);
    auto* rowPro = new QHBoxLayout;
    rowPro->addWidget(edtProvoz);
    rowPro->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    rowPro->addWidget(edtRok);
    rowPro->addStretch();
    fo->addRow(QStringLiteral("Provozovna:"), rowPro);
    fo->addRow(QStringLiteral("Poznámka:"), edtPoznamka);
    auto* rowDruh = new QHBoxLayout;
    rowDruh->addWidget(rbRadne);
    rowDruh->addWidget(rbDoplnene);
    rowDruh->addStretch();
    fo->addRow(QStringLiteral("Hlášení:"), rowDruh);
    fo->addRow(QStringLiteral("Evidenční číslo:"), edtEvidencniCislo);
    left->addWidget(grpOdes);

    // Recipient.
    auto* grpPrij = new QGroupBox(QStringLiteral("Informace pro příjemce hlášení (ověřovatele)"), this);
    auto* fp = new QFormLayout(grpPrij);
    edtDatum = edit(this, "edtDatum", 100);
    edtVerze = edit(this, "edtVerze");
    edtOrp = edit(this, "edtOrp", 80);
    edtOrpNazev = edit(this, "edtOrpNazev");
    // Set in showEvent from the OnGetOrpNazev handler; without a handler it stays empty.
    edtOrpNazev->setReadOnly(true);
    edtRes = edit(this, "edtRes");
    fp->addRow(QStringLiteral("Datum:"), edtDatum);
    fp->addRow(QStringLiteral("Verze:"), edtVerze);
    auto* rowOrp = new QHBoxLayout;
    rowOrp->addWidget(edtOrp);
    rowOrp->addWidget(edtOrpNazev, 1);
    fp->addRow(QStringLiteral("ORP:"), rowOrp);
    fp->addRow(QStringLiteral("Verze programu:"), edtRes);
    left->addWidget(grpPrij);

    // Filled in by.
    auto* grpVypl = new QGroupBox(QStringLiteral("Hlášení vyplnil"), this);
    auto* fv = new QFormLayout(grpVypl);
    edtJmeno = edit(this, "edtJmeno");
    edtPrijmeni = edit(this, "edtPrijmeni");
    edtTelefonPredvolba = edit(this, "edtTelefonPredvolba", 80);
    edtTelefon = edit(this, "edtTelefon");
    edtEmail = edit(this, "edtEmail");
    fv->addRow(QStringLiteral("Jméno:"), edtJmeno);
    fv->addRow(QStringLiteral("Příjmení:"), edtPrijmeni);
    auto* rowTel = new QHBoxLayout;
    rowTel->addWidget(edtTelefonPredvolba);
    rowTel->addWidget(edtTelefon, 1);
    fv->addRow(QStringLiteral("Telefon:"), rowTel);
    fv->addRow(QStringLiteral("E-mail:"), edtEmail);
    left->addWidget(grpVypl);
    left->addStretch();

    // Builds one address block and returns its widgets. The prefix makes the object names
    // distinct: "edtSidlo" gives "edtSidloNazev", "edtSidloUlice" and so on, "edtProvozovna" the
    // same set for the other block. The byte array from toLatin1() lives until the end of the call
    // to edit(), which is long enough because the name is copied there.
    auto address = [this](const QString& title, const char* prefix) {
        TAdresa a;
        a.grp = new QGroupBox(title, this);
        auto* f = new QFormLayout(a.grp);
        const QString p = QLatin1String(prefix);
        a.edtNazev = edit(this, (p + QStringLiteral("Nazev")).toLatin1().constData());
        a.edtUlice = edit(this, (p + QStringLiteral("Ulice")).toLatin1().constData());
        a.edtCp = edit(this, (p + QStringLiteral("Cp")).toLatin1().constData(), 80);
        a.edtCo = edit(this, (p + QStringLiteral("Co")).toLatin1().constData(), 80);
        a.edtMisto = edit(this, (p + QStringLiteral("Misto")).toLatin1().constData());
        a.edtPsc = edit(this, (p + QStringLiteral("Psc")).toLatin1().constData(), 80);
        a.edtZuj = edit(this, (p + QStringLiteral("Zuj")).toLatin1().constData(), 80);
        f->addRow(QStringLiteral("Název:"), a.edtNazev);
        f->addRow(QStringLiteral("Ulice:"), a.edtUlice);
        auto* rowC = new QHBoxLayout;
        rowC->addWidget(a.edtCp);
        rowC->addWidget(new QLabel(QStringLiteral("č. orient.:"), this));
        rowC->addWidget(a.edtCo);
        rowC->addStretch();
        f->addRow(QStringLiteral("Č. popisné:"), rowC);
        f->addRow(QStringLiteral("Obec:"), a.edtMisto);
        auto* rowP = new QHBoxLayout;
        rowP->addWidget(a.edtPsc);
        rowP->addWidget(new QLabel(QStringLiteral("ZÚJ:"), this));
        rowP->addWidget(a.edtZuj);
        rowP->addStretch();
        f->addRow(QStringLiteral("PSČ:"), rowP);
        return a;
    };
    Sidlo = address(QStringLiteral("Adresa sídla ohlašovatele"), "edtSidlo");
    Provozovna = address(QStringLiteral("Adresa provozovny ohlašovatele"), "edtProvozovna");
    right->addWidget(Sidlo.grp);
    right->addWidget(Provozovna.grp);
    right->addStretch();
    // Only the edits of Provozovna are watched, since the copying in eventFilter goes one way,
    // from Provozovna to Sidlo.
    for (QLineEdit* e : Provozovna.edits()) e->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btnPokracovat = new QPushButton(QStringLiteral("Pokračovat"), this);
    // QDialog would otherwise make an autodefault button its default one, and Enter in an edit
    // would press it and end the dialog.
    btnZpet->setAutoDefault(false);
    btnPokracovat->setAutoDefault(false);
    buttons->addWidget(btnZpet);
    buttons->addWidget(btnPokracovat);
    main->addLayout(buttons);
    // Both buttons end through done(), where the acceptance is validated, so that the mouse and
    // the keys follow the same path.
    guard::connect(DAlog::lcReports(), btnZpet, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    guard::connect(DAlog::lcReports(), btnPokracovat, &QPushButton::clicked, this,
                   [this] { done(QDialog::Accepted); });
    resize(1000, 620);
}

// To be called before NaplnFormularObalky, which looks the envelope's type up among these items.
// Refilling the list later drops the selection made there, and Qt selects the first item of the
// new list.
void TfrmXmlObalka2011AS::SetTypySubjektu(const QStringList& pTypy) {
    cbxTypSubjektu->clear();
    cbxTypSubjektu->addItems(pTypy);
}

// findChildren searches recursively, so it also reaches the edits inside the group boxes. Push
// buttons are not touched, so the dialog can still be left either way. Edits are made read-only
// instead of disabled, which keeps their text selectable for copying.
void TfrmXmlObalka2011AS::SetReadOnly() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) setGrey(e, true);
    for (QComboBox* c : findChildren<QComboBox*>()) c->setEnabled(false);
    for (QRadioButton* r : findChildren<QRadioButton*>()) r->setEnabled(false);
}

// Most reports are known under two codes, one built from the decree and one starting with "F_",
// and both give the same text: "ODP-23-383-2001" and "F_ODP_SKL" are one report. The comparison is
// exact, including case, so "f_odp_skl" gives an empty string, as any unknown code does.
QString TfrmXmlObalka2011AS::GetPopisHlaseni(const QString& pKod) {
    if (pKod == QLatin1String("ODP-20-383-2001") || pKod == QLatin1String("F_ODP_PROD"))
        return QStringLiteral("Roční hlášení o produkci a nakládání s odpady dle přílohy 20 vyhlášky 383/2001 Sb.");
    if (pKod == QLatin1String("ODP-08-352-2005") || pKod == QLatin1String("F_ODP_PROD_EL"))
        return QStringLiteral("Roční hlášení o produkci a nakládání s elektroodpady dle přílohy 8 vyhlášky 352/2005 Sb.");
    if (pKod == QLatin1String("ODP-04-352-2008") || pKod == QLatin1String("F_ODP_PROD_AV"))
        return QStringLiteral("Roční hlášení o produkci a nakládání s autovraky dle přílohy 4 vyhlášky 352/2008 Sb.");
    if (pKod == QLatin1String("ODP-22-383-2001") || pKod == QLatin1String("F_ODP_ZAR"))
        return QStringLiteral("Popis zařízení dle přílohy 22 vyhlášky 383/2001 Sb.");
    if (pKod == QLatin1String("ODP-23-383-2001") || pKod == QLatin1String("F_ODP_SKL"))
        return QStringLiteral("Popis skládky dle přílohy 23 vyhlášky 383/2001 Sb.");
    if (pKod == QLatin1String("ODP-24-383-2001")) return QStringLiteral("Popis skladu dle přílohy 24 vyhlášky 383/2001 Sb.");
    if (pKod == QLatin1String("ODP-27-383-2001") || pKod == QLatin1String("F_ODP_DO"))
        return QStringLiteral("Popis dopravců dle přílohy 27 vyhlášky 383/2001 Sb.");
    return {};
}

// Copies the six address parts but not the name, so Sidlo keeps its own edtNazev. Empty parts are
// copied too and clear what Sidlo held.
void TfrmXmlObalka2011AS::KopirujProvozovnuDoSidla() {
    Sidlo.edtUlice->setText(Provozovna.edtUlice->text());
    Sidlo.edtCp->setText(Provozovna.edtCp->text());
    Sidlo.edtCo->setText(Provozovna.edtCo->text());
    Sidlo.edtMisto->setText(Provozovna.edtMisto->text());
    Sidlo.edtPsc->setText(Provozovna.edtPsc->text());
    Sidlo.edtZuj->setText(Provozovna.edtZuj->text());
}

void TfrmXmlObalka2011AS::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The name is looked up from the text edtOrp holds at this moment, so the envelope must be
    // filled in and the handler set before the dialog is shown. A code typed later does not change
    // the name until the next show event.
    if (OnGetOrpNazev) {
        QString nazev;
        OnGetOrpNazev(this, edtOrp->text(), nazev);
        edtOrpNazev->setText(nazev);
    }
    // The flag is read here for the locking and again in eventFilter for the copying, so it has to
    // be set before the dialog is shown. With it on, Sidlo cannot be typed into and takes its
    // address from Provozovna.
    if (OhlasovatelJeSidlo)
        for (QLineEdit* e : Sidlo.edits()) setGrey(e, true);
    btnPokracovat->setFocus();
    // The report's description and the names whole as far as the screen allows.
    uOknoNaObrazovku::DA_SirkaPodleTextu(this);
}

bool TfrmXmlObalka2011AS::eventFilter(QObject* pObj, QEvent* pEvent) {
    // The copy is made when an edit of Provozovna loses the focus, not at each key. The event is
    // not consumed: the edit still gets its FocusOut and finishes its own handling.
    if (pEvent->type() == QEvent::FocusOut && OhlasovatelJeSidlo) KopirujProvozovnuDoSidla();
    return QDialog::eventFilter(pObj, pEvent);
}

void TfrmXmlObalka2011AS::keyPressEvent(QKeyEvent* pEvent) {
    // F12 accepts and Escape rejects, both through done(), so F12 is validated just as
    // btnPokracovat is. Keys arrive here only when the focused widget has not used them itself.
    if (pEvent->key() == Qt::Key_F12) {
        done(QDialog::Accepted);
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// The one gate for closing: the buttons, F12 and Escape come here, and so does QDialog's own
// reject() when the window is closed. Only an acceptance is validated; a rejection passes at once.
void TfrmXmlObalka2011AS::done(int pResult) {
    if (pResult == QDialog::Accepted && OnValidate) {
        // Starts as true, so a handler that has no objection need not touch it. When it is set to
        // false, the dialog stays open with everything that was typed.
        bool muze = true;
        OnValidate(this, muze);
        if (!muze) return;
    }
    QDialog::done(pResult);
}

// ---------------------------------------------------------------------------
// The envelope into the dialog and back

void TXmlObalka2011AS::NaplnFormularObalky(TfrmXmlObalka2011AS* f, const TXmlObalka2011AS_Hlavicka& h) {
    const TXmlObalka2011AS_Odesilatel& o = h.Odesilatel;
    f->edtKodHlaseni->setText(o.KodHlaseni);
    f->edtPopisHlaseni->setText(TfrmXmlObalka2011AS::GetPopisHlaseni(o.KodHlaseni));
    f->edtPopisHlaseni->setCursorPosition(0);  // a long description shows its start
    // MatchFixedString ignores case, so the list's spelling is the one that is read back later. A
    // type missing from the list gives index -1: nothing is selected, and NactiObalkuZFormulare
    // then reads an empty type.
    f->cbxTypSubjektu->setCurrentIndex(f->cbxTypSubjektu->findText(o.TypSubjektu, Qt::MatchFixedString));
    f->edtIco->setText(o.Ico);
    f->edtKodZeme->setText(o.KodZeme);
    f->edtProvoz->setText(o.Provoz);
    // A year the envelope does not give (0) shows as an empty edit, and reads back as 0.
    f->edtRok->setText(o.Rok > 0 ? QString::number(o.Rok) : QString());
    f->edtPoznamka->setText(o.Poznamka);
    // The kind of report is not stored by itself: a number of the corrected report means
    // "doplněné", an empty one "řádné". On the way back only the number is read, not the radio
    // buttons.
    const bool doplnene = !h.EvidencniCisloOpravnehoHlaseni.isEmpty();
    // The order of these two calls does not matter. Checking one button unchecks the other, and
    // unchecking the checked one of an exclusive pair has no effect in Qt.
    f->rbDoplnene->setChecked(doplnene);
    f->rbRadne->setChecked(!doplnene);
    f->edtEvidencniCislo->setText(h.EvidencniCisloOpravnehoHlaseni);
    // 5 March 2012 shows as "05.03.2012"; an invalid date shows as an empty edit.
    f->edtDatum->setText(h.Datum.isValid() ? h.Datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    f->edtVerze->setText(h.Verze);
    f->edtOrp->setText(h.Orp);
    f->edtRes->setText(h.Res);
    f->edtJmeno->setText(h.Jmeno);
    f->edtPrijmeni->setText(h.Prijmeni);
    f->edtTelefonPredvolba->setText(h.TelefonPredvolba);
    f->edtTelefon->setText(h.Telefon);
    f->edtEmail->setText(h.Email);
    auto fill = [](const TfrmXmlObalka2011AS::TAdresa& a, const TXmlObalka2011AS_Subjekt& s) {
        a.edtNazev->setText(s.Nazev);
        a.edtUlice->setText(s.Ulice);
        a.edtCp->setText(s.CisloPopisne);
        a.edtCo->setText(s.CisloOrientacni);
        a.edtMisto->setText(s.Misto);
        a.edtPsc->setText(s.Psc);
        a.edtZuj->setText(s.Zuj);
    };
    fill(f->Sidlo, o.Sidlo);
    fill(f->Provozovna, o.Provozovna);
}

void TXmlObalka2011AS::NactiObalkuZFormulare(TfrmXmlObalka2011AS* f, TXmlObalka2011AS_Hlavicka& h) {
    // The envelope is changed in place, so fields with no edit here keep their values. The two
    // read-only texts, the report's description and the ORP name, are left out because they are
    // derived from their codes.
    TXmlObalka2011AS_Odesilatel& o = h.Odesilatel;
    o.KodHlaseni = f->edtKodHlaseni->text();
    o.TypSubjektu = f->cbxTypSubjektu->currentText();
    o.Ico = f->edtIco->text();
    o.KodZeme = f->edtKodZeme->text();
    o.Provoz = f->edtProvoz->text();
    // toInt gives 0 for anything that is not a whole number: " 2011 " becomes 2011, while "201x"
    // and an empty edit become 0, the value for a year not given.
    o.Rok = f->edtRok->text().trimmed().toInt();
    o.Poznamka = f->edtPoznamka->text();
    h.EvidencniCisloOpravnehoHlaseni = f->edtEvidencniCislo->text();
    QDate datum;
    // Text that cannot be read as a date gives an invalid QDate, not the date the envelope held
    // before; datum is used only when the conversion succeeded.
    h.Datum = DAFormatSettings::TryStrToDate(f->edtDatum->text().trimmed(), datum) ? datum : QDate();
    h.Verze = f->edtVerze->text();
    h.Orp = f->edtOrp->text();
    h.Res = f->edtRes->text();
    h.Jmeno = f->edtJmeno->text();
    h.Prijmeni = f->edtPrijmeni->text();
    h.TelefonPredvolba = f->edtTelefonPredvolba->text();
    h.Telefon = f->edtTelefon->text();
    h.Email = f->edtEmail->text();
    auto read = [](const TfrmXmlObalka2011AS::TAdresa& a, TXmlObalka2011AS_Subjekt& s) {
        // The values are assigned by position, so their order must match the order of the fields
        // in TXmlObalka2011AS_Subjekt. As they are all texts, the compiler would not notice two of
        // them swapped, for example Cp and Co. Whoever adds or moves a field there must adjust
        // this list and the fill lambda in NaplnFormularObalky.
        s = {a.edtNazev->text(), a.edtUlice->text(), a.edtCp->text(), a.edtCo->text(),
             a.edtMisto->text(), a.edtPsc->text(),   a.edtZuj->text()};
    };
    read(f->Sidlo, o.Sidlo);
    read(f->Provozovna, o.Provozovna);
}
