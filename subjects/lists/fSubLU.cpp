/*
 * Edits one subject in the data set handed over by the list, which has already put it into insert
 * or edit state. FormShow fills the controls from the record at the first show, and p_Uloz checks
 * them, writes them back and posts. Closing by OK, F12, Storno or the window button goes through
 * done, which saves, asks or cancels. Four radio buttons choose the kind of subject, and with it
 * the visible panel and the checks that apply. m_loading marks text set by the program, so that it
 * neither counts as a user's change in fvModified nor triggers the follow-up lookups.
 */
#include "fSubLU.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "AEdit.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "uOknoNaObrazovku.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"

std::function<void(TfrmSubLU&)> TfrmSubLU::OnShown;

namespace {

// Blank input becomes a null and other text is trimmed: "  " is stored as NULL and " Brno " as
// "Brno".
QVariant textValue(const QString& v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v.trimmed()); }

QString formatDateTime(const QDateTime& v) {
    const auto& fs = DAFormatSettings::SystemFormat();
    return v.toString(fs.ShortDateFormat + QLatin1Char(' ') + fs.LongTimeFormat);
}

}  // namespace

// --- Routines of the unit -----------------------------------------------------------

void DA_InfoPosledniZmena(const db::DataSet* pSet, QString& pText) {
    pText.clear();
    // Without a data set the text stays empty.
    if (!pSet) return;
    const QVariant zmenil = pSet->value(QStringLiteral("ZMENIL"));
    const QVariant datum = pSet->value(QStringLiteral("DAT_ZMEN"));
    // A record with neither an author nor a date of change counts as new, and the line shows the
    // connected user with the current time. If one of the two is filled in, just that part is
    // shown.
    if (zmenil.isNull() && datum.isNull()) {
        const db::Database* d = pSet->database();
        pText = QStringLiteral("Nový záznam: ") + (d ? d->param(QStringLiteral("user_name")) : QString()) +
                QStringLiteral(" [") + formatDateTime(QDateTime::currentDateTime()) + QLatin1Char(']');
        return;
    }
    pText = QStringLiteral("Poslední změna: ");
    if (!zmenil.isNull()) pText += zmenil.toString();
    if (!datum.isNull()) pText += QStringLiteral(" [") + formatDateTime(datum.toDateTime()) + QLatin1Char(']');
}

void DA_DalsiKodProvozuSidla(const db::DataSet* pSet, QString& pKod, qint64 pIdNad) {
    // Without a parent or a database pKod keeps its value, so a code already in the edit survives.
    if (pIdNad == -1 || !pSet || !pSet->database()) return;
    db::Database* d = pSet->database();
    // Codes are numbered within the seat and not within the direct parent, so the parent's seat is
    // looked up first. An unknown parent gives -1.
    const qint64 sidlo = DIdedi::DA_SqlGetInt64(QStringLiteral("select ID_SUBSID from SUBJEKT where ID_SUB = :ID"), d,
                                                nullptr, -1, {{QStringLiteral("ID"), pIdNad}});
    // The maximum is taken over text, where "9" is greater than "10", so it is just a starting
    // point; the loop below moves on from it until a code is free. A seat without subjects gives
    // an empty code, which the callers replace by fvFirstKodPro.
    QString kod = DIdedi::DA_SqlGetString(
        QStringLiteral("select max(KOD_PRO) from SUBJEKT where ID_SUBSID = :SID"), d, QString(), nullptr,
        {{QStringLiteral("SID"), sidlo}});
    // Every step takes a new code; the seat's subjects are finitely many.
    while (DIdedi::DA_SqlExists(
        QStringLiteral("select 1 from SUBJEKT where ID_SUBSID = :SID and KOD_PRO = :KOD"), d,
        {{QStringLiteral("SID"), sidlo}, {QStringLiteral("KOD"), kod}})) {
        kod = RIdiro::DA_IncTextNumber(kod);
        if (kod.isEmpty()) kod = QStringLiteral("0");
    }
    pKod = kod;
}

// Reads line edits and combo boxes; another kind of control, or null, counts as empty and so
// fails. The message appears here, so a caller simply stops on false.
bool DA_KontrolaVyplneni(QWidget* pControl, const QString& pZprava) {
    QString text;
    if (auto* e = qobject_cast<QLineEdit*>(pControl))
        text = e->text();
    else if (auto* c = qobject_cast<QComboBox*>(pControl))
        text = c->currentText();
    if (!text.trimmed().isEmpty()) return true;
    RIdiro::DA_BoxError(pZprava);
    // A control on a panel or page that is not shown does not receive the focus.
    if (pControl && pControl->isVisible()) pControl->setFocus();
    return false;
}

// --- The form -----------------------------------------------------------------------

QString TfrmSubLU::JmenoOsoby(const QString& pPrijmeni, const QString& pJmeno, const QString& pTitulP,
                              const QString& pTitulZ) {
    // Joins the parts that are filled in: surname A, first name B and titles C and D give "A B, C,
    // D", and without the titles "A B".
    QString n = pPrijmeni.trimmed();
    if (!pJmeno.trimmed().isEmpty()) n += QLatin1Char(' ') + pJmeno.trimmed();
    if (!pTitulP.trimmed().isEmpty()) n += QStringLiteral(", ") + pTitulP.trimmed();
    if (!pTitulZ.trimmed().isEmpty()) n += QStringLiteral(", ") + pTitulZ.trimmed();
    return n;
}

TfrmSubLU::TfrmSubLU(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmSubLU"));
    setWindowTitle(QStringLiteral("Editace subjektu"));

    // Makes an edit whose changes mark the form as modified. textChanged also fires for setText,
    // hence the test of m_loading; a maximum of 0 leaves the length at the control's default.
    auto edit = [this](QWidget* pParentW, int pMax = 0) {
        auto* e = new TAEdit(pParentW);
        if (pMax > 0) e->setMaxLength(pMax);
        guard::connect(DAlog::lcSubjects(), e, &QLineEdit::textChanged, this, [this] {
            if (!m_loading) fvModified = true;
        });
        return e;
    };
    auto cislice = [](TAEdit* e) {
        // Only the digits 0 to 9 (Backspace works as in every edit).
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    };

    auto* lay = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    lay->addWidget(pcMain, 1);

    // Page "Podrobnosti"
    tsPodrobnosti = new QWidget(pcMain);
    auto* pl = new QVBoxLayout(tsPodrobnosti);
    auto* typ = new QGroupBox(tsPodrobnosti);
    auto* tl = new QHBoxLayout(typ);
    btnSidlo = new QRadioButton(QStringLiteral("&Sídlo"), typ);
    btnProvoz = new QRadioButton(QStringLiteral("&Provoz"), typ);
    btnObec = new QRadioButton(QStringLiteral("O&bec"), typ);
    btnOsoba = new QRadioButton(QStringLiteral("&Osoba"), typ);
    for (QRadioButton* b : {btnSidlo, btnProvoz, btnObec, btnOsoba}) {
        tl->addWidget(b);
        guard::connect(DAlog::lcSubjects(), b, &QRadioButton::clicked, this, &TfrmSubLU::btnTypClick);
    }
    // The radio buttons react to clicked, which setChecked does not send, so the default kind can
    // be set here without running btnTypClick.
    btnSidlo->setChecked(true);
    pl->addWidget(typ);

    // This panel serves a seat and a municipality. Its name edit also holds the composed name of a
    // person, although the panel is hidden for that kind.
    pnlSidlo = new QWidget(tsPodrobnosti);
    auto* sl = new QFormLayout(pnlSidlo);
    edtNazev1S = edit(pnlSidlo);
    edtNazev2S = edit(pnlSidlo);
    edtIC = edit(pnlSidlo, 8);
    cislice(edtIC);
    edtDIC = edit(pnlSidlo, 15);
    sl->addRow(QStringLiteral("Název"), edtNazev1S);
    sl->addRow(QStringLiteral("Doplňující název firmy"), edtNazev2S);
    sl->addRow(QStringLiteral("IČO"), edtIC);
    sl->addRow(QStringLiteral("DIČ"), edtDIC);
    pl->addWidget(pnlSidlo);

    pnlProvoz = new QWidget(tsPodrobnosti);
    auto* prl = new QFormLayout(pnlProvoz);
    edtNazev1P = edit(pnlProvoz);
    edtNazev2P = edit(pnlProvoz);
    boxNazevNad = new QComboBox(pnlProvoz);
    // With free text ruled out, the box holds the name of a listed subject, which
    // p_ZmenaNadrizeneho looks up again in the database.
    boxNazevNad->setEditable(false);
    btnSubNad = new QPushButton(QStringLiteral("..."), pnlProvoz);
    auto* nad = new QHBoxLayout();
    nad->addWidget(boxNazevNad, 1);
    nad->addWidget(btnSubNad);
    edtKodPro = edit(pnlProvoz, 12);
    prl->addRow(QStringLiteral("Název"), edtNazev1P);
    prl->addRow(QStringLiteral("Doplňující název firmy"), edtNazev2P);
    prl->addRow(QStringLiteral("Nadřazený subjekt"), nad);
    prl->addRow(QStringLiteral("Kód provozu"), edtKodPro);
    // Filling the box from code would otherwise look up the parent and overwrite the address being
    // loaded.
    guard::connect(DAlog::lcSubjects(), boxNazevNad, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading) p_ZmenaNadrizeneho();
    });
    guard::connect(DAlog::lcSubjects(), btnSubNad, &QPushButton::clicked, this, &TfrmSubLU::btnSubNadClick);
    pl->addWidget(pnlProvoz);

    pnlOsoba = new QWidget(tsPodrobnosti);
    auto* ol = new QFormLayout(pnlOsoba);
    edtJmeno = edit(pnlOsoba);
    edtPrijmeni = edit(pnlOsoba);
    edtTitulP = edit(pnlOsoba);
    edtTitulZ = edit(pnlOsoba);
    edtRC1 = edit(pnlOsoba, 6);
    edtRC2 = edit(pnlOsoba, 4);
    cislice(edtRC1);
    cislice(edtRC2);
    edtObcanka = edit(pnlOsoba);
    auto* rc = new QHBoxLayout();
    rc->addWidget(edtRC1);
    rc->addWidget(new QLabel(QStringLiteral("/"), pnlOsoba));
    rc->addWidget(edtRC2);
    ol->addRow(QStringLiteral("Jméno"), edtJmeno);
    ol->addRow(QStringLiteral("Příjmení"), edtPrijmeni);
    ol->addRow(QStringLiteral("Titul před"), edtTitulP);
    ol->addRow(QStringLiteral("Titul za"), edtTitulZ);
    ol->addRow(QStringLiteral("Rodné číslo"), rc);
    ol->addRow(QStringLiteral("Číslo OP"), edtObcanka);
    // A change in one of these four edits rebuilds the full name. While a record loads this is
    // held back, so the stored NAZEV1 is shown as it is.
    for (TAEdit* e : {edtJmeno, edtPrijmeni, edtTitulP, edtTitulZ})
        guard::connect(DAlog::lcSubjects(), e, &QLineEdit::textChanged, this, [this] {
            if (!m_loading) edtJmenoChange();
        });
    pl->addWidget(pnlOsoba);

    auto* dalsi = new QFormLayout();
    edtTel = edit(tsPodrobnosti);
    edtFax = edit(tsPodrobnosti);
    edtMail = edit(tsPodrobnosti);
    edtWeb = edit(tsPodrobnosti);
    edtPozn = edit(tsPodrobnosti);
    edtInterKod = edit(tsPodrobnosti, 15);
    lblInterKod = new QLabel(QStringLiteral("Interní kód"), tsPodrobnosti);
    edtZujKod = edit(tsPodrobnosti, 8);
    btnZuj = new QPushButton(QStringLiteral("..."), tsPodrobnosti);
    edtZujNaz = edit(tsPodrobnosti);
    // The name beside the code is read-only because it follows from the code, by lookup or by
    // choice from the list.
    edtZujNaz->SetReadOnly(true);
    auto* zuj = new QHBoxLayout();
    zuj->addWidget(edtZujKod);
    zuj->addWidget(btnZuj);
    zuj->addWidget(edtZujNaz, 1);
    dalsi->addRow(QStringLiteral("Telefon"), edtTel);
    dalsi->addRow(QStringLiteral("Fax"), edtFax);
    dalsi->addRow(QStringLiteral("E-mail"), edtMail);
    dalsi->addRow(QStringLiteral("WWW"), edtWeb);
    dalsi->addRow(QStringLiteral("Poznámka"), edtPozn);
    dalsi->addRow(lblInterKod, edtInterKod);
    dalsi->addRow(QStringLiteral("Základní územní jednotka"), zuj);
    pl->addLayout(dalsi);
    lblZmenil = new QLabel(tsPodrobnosti);
    pl->addWidget(lblZmenil);
    // The page scrolls where the screen is lower than the page.
    m_oblast = uOknoNaObrazovku::DA_PosuvnaOblast(tsPodrobnosti);
    pcMain->addTab(m_oblast, QStringLiteral("Podrobnosti"));

    // Page "Adresa"
    tsAdresa = new QWidget(pcMain);
    auto* al = new QFormLayout(tsAdresa);
    edtStatKod = edit(tsAdresa, 3);
    // Turns the code into capitals while it is typed. setText moves the cursor to the end, so the
    // position is put back, and it does not send textEdited, so the handler does not call itself.
    guard::connect(DAlog::lcSubjects(), edtStatKod, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = edtStatKod->cursorPosition();
            edtStatKod->setText(t.toUpper());
            edtStatKod->setCursorPosition(pos);
        }
    });
    btnStat = new QPushButton(QStringLiteral("..."), tsAdresa);
    edtStatNaz = edit(tsAdresa);
    edtStatNaz->SetReadOnly(true);
    auto* st = new QHBoxLayout();
    st->addWidget(edtStatKod);
    st->addWidget(btnStat);
    st->addWidget(edtStatNaz, 1);
    edtUlice = edit(tsAdresa);
    edtPsc = edit(tsAdresa, 5);
    cislice(edtPsc);
    btnPsc = new QPushButton(QStringLiteral("..."), tsAdresa);
    auto* ps = new QHBoxLayout();
    ps->addWidget(edtPsc);
    ps->addWidget(btnPsc);
    ps->addStretch(1);
    edtObec = edit(tsAdresa);
    btnFaktAdr = new QPushButton(QStringLiteral("Zadat fakturační adresu"), tsAdresa);
    al->addRow(QStringLiteral("Stát"), st);
    al->addRow(QStringLiteral("Ulice"), edtUlice);
    al->addRow(QStringLiteral("PSČ"), ps);
    al->addRow(QStringLiteral("Obec"), edtObec);
    al->addRow(QString(), btnFaktAdr);
    pcMain->addTab(tsAdresa, QStringLiteral("Adresa"));

    // Page "Zařízení": hidden; its buttons only mark the form as edited.
    tsZarizeni = new QWidget(pcMain);
    auto* zl = new QVBoxLayout(tsZarizeni);
    btnZarSkladka = new QRadioButton(QStringLiteral("Skládka [S]"), tsZarizeni);
    btnZarSklad = new QRadioButton(QStringLiteral("Sklad [D]"), tsZarizeni);
    btnZarZarizeni = new QRadioButton(QStringLiteral("Zařízení [Z]"), tsZarizeni);
    btnZarZadne = new QRadioButton(QStringLiteral("žádné"), tsZarizeni);
    for (QRadioButton* b : {btnZarSkladka, btnZarSklad, btnZarZarizeni, btnZarZadne}) {
        zl->addWidget(b);
        guard::connect(DAlog::lcSubjects(), b, &QRadioButton::clicked, this, [this] { fvModified = true; });
    }
    tsZarizeni->setVisible(false);

    guard::connect(DAlog::lcSubjects(), btnZuj, &QPushButton::clicked, this, &TfrmSubLU::btnZujClick);
    guard::connect(DAlog::lcSubjects(), btnStat, &QPushButton::clicked, this, &TfrmSubLU::btnStatClick);
    guard::connect(DAlog::lcSubjects(), btnPsc, &QPushButton::clicked, this, &TfrmSubLU::btnPscClick);
    guard::connect(DAlog::lcSubjects(), btnFaktAdr, &QPushButton::clicked, this, &TfrmSubLU::btnFaktAdrClick);
    // These follow typing through textEdited and not textChanged: loading a record or taking over
    // a value from a lookup must neither move the focus nor clear the neighbouring name.
    guard::connect(DAlog::lcSubjects(), edtPsc, &QLineEdit::textEdited, this, [this] { edtPscChange(); });
    guard::connect(DAlog::lcSubjects(), edtZujKod, &QLineEdit::textEdited, this,
                   [this] { edtZujKodChange(); });
    guard::connect(DAlog::lcSubjects(), edtStatKod, &QLineEdit::textEdited, this,
                   [this] { edtStatKodChange(); });
    // The filter gives these three edits their lookup on F9, and on Enter while they are empty.
    for (TAEdit* e : {edtPsc, edtZujKod, edtStatKod}) e->installEventFilter(this);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    // Keeps Enter in an edit from pressing OK or Storno as the dialog's automatic default button.
    btnOK->setAutoDefault(false);
    btnStorno->setAutoDefault(false);
    guard::connect(DAlog::lcSubjects(), btnOK, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    lay->addLayout(buttons);
    auto* ok = new QAction(this);
    ok->setShortcut(QKeySequence(Qt::Key_F12));
    ok->setShortcutContext(Qt::WindowShortcut);
    guard::connect(DAlog::lcSubjects(), ok, &QAction::triggered, this, &QDialog::accept);
    addAction(ok);
    resize(560, 560);
}

TfrmSubLU::~TfrmSubLU() = default;

// Whether the record is new is read from the data set's state, so the answer changes as soon as
// the record is posted or cancelled.
bool TfrmSubLU::jeInsert() const { return PSubjekt && PSubjekt->state() == db::DataSetState::Insert; }
bool TfrmSubLU::jeProvoz() const { return btnProvoz->isChecked(); }
bool TfrmSubLU::jeOsoba() const { return btnOsoba->isChecked(); }
bool TfrmSubLU::jeObec() const { return btnObec->isChecked(); }

void TfrmSubLU::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The controls are loaded once; showing the form again must not overwrite what the user has
    // typed.
    if (!m_shown) {
        m_shown = true;
        FormShow();
        // The page shown whole where the screen has the room, the window no smaller
        // than it opened.
        const QSize puvodni = size();
        uOknoNaObrazovku::DA_VelikostNaObrazovku(this, m_oblast);
        // Grows back to the opening size but not past the screen limit: opened at 560 x 560,
        // fitted to 500 x 700 and limited to 1200 x 650, the window becomes 560 x 650.
        resize(size().expandedTo(puvodni).boundedTo(uOknoNaObrazovku::DA_NejvetsiOkno(this)));
    }
    if (OnShown)
        QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcSubjects(), [this] {
                               if (OnShown) OnShown(*this);
                           }));
}

void TfrmSubLU::pridejNadrizeny(qint64 pIdSub) {
    QString nazev;
    // A subject that is not found leaves the box unchanged.
    if (!DAdbtlm::DA_GetSubjektNazev1(PSubjekt->database(), nazev, pIdSub)) return;
    // The flag is saved and restored rather than cleared, because FormShow calls this while it is
    // loading and needs the flag to stay set afterwards.
    const bool loading = m_loading;
    m_loading = true;
    // Adds the name only if it is missing, so repeated calls do not fill the box with duplicates.
    // This also covers a parent that the list query of FormShow left out.
    if (boxNazevNad->findText(nazev) < 0) boxNazevNad->addItem(nazev);
    boxNazevNad->setCurrentIndex(boxNazevNad->findText(nazev));
    m_loading = loading;
}

void TfrmSubLU::nactiNazevZuj() {
    const QString kod = edtZujKod->text().trimmed();
    // An empty code clears the name without asking the database.
    const QString nazev = kod.isEmpty() ? QString()
                                        : DIdedi::DA_SqlGetString(
                                              QStringLiteral("select NAZEV from ZUJ where NUTS5 = :NUTS5"),
                                              PSubjekt->database(), QString(), nullptr, {{QStringLiteral("NUTS5"), kod}});
    edtZujNaz->setText(nazev);
}

void TfrmSubLU::navrhniKodPro() {
    // An existing record keeps its code; a proposal is made for a new one alone. With fvIdSubNad
    // at -1 the text comes back unchanged.
    if (jeInsert()) {
        QString kod = edtKodPro->text();
        DA_DalsiKodProvozuSidla(PSubjekt, kod, fvIdSubNad);
        edtKodPro->setText(kod);
    }
}

void TfrmSubLU::FormShow() {
    if (!PSubjekt) return;
    db::Database* d = PSubjekt->database();
    // Set until the controls are filled, so the text assignments below neither rebuild the
    // person's name nor run the parent lookup.
    m_loading = true;
    DIdedi::DA_SqlFillComboBox(
        QStringLiteral("select NAZEV1 from SUBJEKT where KOD_PRO = '0' and TYPSUB <> 'O' order by NAZEV1"), d,
        boxNazevNad);
    edtInterKod->setVisible(fvInterKod);
    lblInterKod->setVisible(fvInterKod);
    lblInterKod->setText(fvInterKodName);
    // A new record has no fields to load. It starts with the first subject by name that has
    // facility code '0' as the proposed parent, or -1 if there is none.
    if (jeInsert()) {
        fvIdSubNad = DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 ID_SUB from SUBJEKT where KOD_PRO = '0' "
                                                           "order by NAZEV1"),
                                            d, nullptr, -1);
    } else {
        auto s = [this](const char* f) { return PSubjekt->asString(QString::fromLatin1(f)); };
        // Kept for p_Uloz, which checks an existing record for a duplicate IČO when this value has
        // changed.
        fvIcoOld = s("ICO");
        const QString typ = s("TYPSUB").trimmed();
        const QVariant id = PSubjekt->value(QStringLiteral("ID_SUB"));
        const QVariant sid = PSubjekt->value(QStringLiteral("ID_SUBSID"));
        if (typ == QLatin1String("M"))
            btnObec->setChecked(true);
        else if (typ == QLatin1String("O"))
            btnOsoba->setChecked(true);
        else if (typ == QLatin1String("F") && !sid.isNull() && id.toLongLong() != sid.toLongLong())
            btnProvoz->setChecked(true);
        else
            btnSidlo->setChecked(true);
        // The two panels have their own name edits, so the stored name goes into the pair that
        // belongs to the kind and is later saved from there.
        if (btnProvoz->isChecked()) {
            edtNazev1P->setText(s("NAZEV1"));
            edtNazev2P->setText(s("NAZEV2"));
        } else {
            edtNazev1S->setText(s("NAZEV1"));
            edtNazev2S->setText(s("NAZEV2"));
        }
        edtIC->setText(s("ICO"));
        edtDIC->setText(s("DIC"));
        edtKodPro->setText(s("KOD_PRO"));
        edtJmeno->setText(s("JMENO"));
        edtPrijmeni->setText(s("PRIJMENI"));
        edtTitulP->setText(s("TITULP"));
        edtTitulZ->setText(s("TITULZ"));
        edtRC1->setText(s("RC1"));
        edtRC2->setText(s("RC2"));
        edtObcanka->setText(s("OBCANKA"));
        edtTel->setText(s("TEL"));
        edtFax->setText(s("FAX"));
        edtMail->setText(s("MAIL"));
        edtWeb->setText(s("WEB"));
        edtPozn->setText(s("POZN"));
        edtInterKod->setText(s("KOD_INTER"));
        edtZujKod->setText(s("NUTS5"));
        edtStatKod->setText(s("KOD_STAT"));
        edtUlice->setText(s("ULICE"));
        edtPsc->setText(s("PSC"));
        edtObec->setText(s("OBEC"));
        nactiNazevZuj();
        QString stat;
        if (!edtStatKod->text().trimmed().isEmpty())
            DAdbtlm::DA_GetNazevStatu(d, edtStatKod->text().trimmed(), stat);
        edtStatNaz->setText(stat);
        // The box shows the name of the seat, while fvIdSubNad keeps the direct parent from
        // ID_SUBNAD; the two can be different subjects.
        if (!sid.isNull()) pridejNadrizeny(sid.toLongLong());
        const QVariant nad = PSubjekt->value(QStringLiteral("ID_SUBNAD"));
        fvIdSubNad = nad.isNull() ? -1 : nad.toLongLong();
    }
    QString info;
    DA_InfoPosledniZmena(PSubjekt, info);
    lblZmenil->setText(info);
    // Runs after the kind is chosen and the fields are filled, because it shows the panel of that
    // kind and fills in a facility code where one is missing.
    p_NastavPanely();
    m_loading = false;
    TAEdit* prvni = jeProvoz() ? edtNazev1P : (jeOsoba() ? edtJmeno : edtNazev1S);
    prvni->setFocus();
    prvni->selectAll();
    // Cleared last, so that a form opened and closed without a change does not ask about saving.
    fvModified = false;
}

void TfrmSubLU::p_NastavPanely() {
    pnlSidlo->setVisible(btnSidlo->isChecked() || jeObec());
    pnlProvoz->setVisible(jeProvoz());
    pnlOsoba->setVisible(jeOsoba());
    // The steps below concern the parent and the code, which matter for a facility alone.
    if (!jeProvoz() || !PSubjekt) return;
    const QVariant id = PSubjekt->value(QStringLiteral("ID_SUB"));
    // With no parent known, the subject's own identifier stands in for it, provided the record
    // already has one.
    if (fvIdSubNad == -1 && !id.isNull()) fvIdSubNad = id.toLongLong();
    const QVariant sid = PSubjekt->value(QStringLiteral("ID_SUBSID"));
    if (!sid.isNull()) pridejNadrizeny(sid.toLongLong());
    navrhniKodPro();
    // The code from the settings comes second, when neither the record nor the numbering within
    // the seat has given one.
    if (edtKodPro->text().isEmpty()) edtKodPro->setText(fvFirstKodPro);
}

void TfrmSubLU::btnTypClick() {
    p_NastavPanely();
    // After the panels have changed, the parent is looked up from the name in the box, so
    // switching to a facility also takes over the parent's address.
    p_ZmenaNadrizeneho();
    fvModified = true;
}

void TfrmSubLU::p_ZmenaNadrizeneho() {
    if (!PSubjekt) return;
    db::Database* d = PSubjekt->database();
    // The parent is found by name, and of several subjects with the same name one is taken. A name
    // that is not found gives -1, which stops the proposal of a code and the copying below.
    fvIdSubNad = DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 ID_SUB from SUBJEKT where NAZEV1 = :NAZEV1"),
                                        d, nullptr, -1, {{QStringLiteral("NAZEV1"), boxNazevNad->currentText()}});
    navrhniKodPro();
    // A facility starts with its parent's address, territorial unit and IČO, replacing what the
    // edits held. For the other kinds those edits stay untouched.
    if (jeProvoz() && fvIdSubNad != -1) {
        DAdbtlm::TSubjektUdaje u;
        if (DAdbtlm::DA_GetSubjektUdaje(d, fvIdSubNad, u)) {
            edtUlice->setText(u.Ulice);
            edtPsc->setText(u.Psc);
            edtObec->setText(u.Obec);
            edtZujKod->setText(u.Nuts5);
            nactiNazevZuj();
            // The number goes into the edit although its panel is hidden for a facility, because
            // the duplicate check in p_Uloz reads it from there. Zero is shown as empty.
            edtIC->setText(u.Ico == 0 ? QString() : QString::number(u.Ico));
        }
    }
    if (edtKodPro->text().isEmpty()) edtKodPro->setText(fvFirstKodPro);
    fvModified = true;
}

void TfrmSubLU::btnSubNadClick() {
    if (!PSubjekt) return;
    // Passed in as the starting choice and returned as the chosen subject; when the selection is
    // given up, the member still has its old value.
    qint64 id = fvIdSubNad;
    QString nazev;
    if (!DAdbtlm::DA_GetLovSubjektId(PSubjekt->database(), fvInterKod, id, true, true, nazev)) return;
    fvIdSubNad = id;
    const bool loading = m_loading;
    // The box must not report this change: the lookup by name could replace the chosen identifier
    // with another subject of the same name. The address edits therefore stay as they are here.
    m_loading = true;
    if (boxNazevNad->findText(nazev) < 0) boxNazevNad->addItem(nazev);
    boxNazevNad->setCurrentIndex(boxNazevNad->findText(nazev));
    m_loading = loading;
    navrhniKodPro();
    if (edtKodPro->text().isEmpty()) edtKodPro->setText(fvFirstKodPro);
    fvModified = true;
}

void TfrmSubLU::edtJmenoChange() {
    // The name is composed anew from all four edits each time, so a correction in one part leaves
    // no remnant of the earlier text.
    edtNazev1S->setText(JmenoOsoby(edtPrijmeni->text(), edtJmeno->text(), edtTitulP->text(), edtTitulZ->text()));
}

void TfrmSubLU::edtPscChange() {
    const QString t = edtPsc->text().trimmed();
    // The fifth digit moves the focus on to the territorial unit. Shorter input clears the
    // municipality, since it belonged to the previous postal code: going from 77900 back to 7790
    // empties it.
    if (!t.isEmpty() && t.size() == 5)
        edtZujKod->setFocus();
    else
        edtObec->clear();
}

void TfrmSubLU::edtZujKodChange() {
    // A code of acceptable length moves on to the country, otherwise the name of the former code
    // is cleared. The name itself is not looked up here.
    if (RIdiro::DA_IsKodOdpLength(edtZujKod->text()))
        edtStatKod->setFocus();
    else
        edtZujNaz->clear();
}

void TfrmSubLU::edtStatKodChange() {
    // The edit takes three characters, but just a two-character code keeps the name beside it.
    if (edtStatKod->text().size() != 2) edtStatNaz->clear();
}

void TfrmSubLU::btnPscClick() {
    if (!PSubjekt) return;
    QString psc = edtPsc->text(), obec = edtObec->text(), obec1, obec2;
    // The variables carry the current texts in as search values and the choice out, so giving up
    // the selection changes neither edit.
    if (!DAdbtlm::DA_GetLovPsc(PSubjekt->database(), psc, obec, QString(), obec2, obec1)) return;
    edtPsc->setText(psc);
    edtObec->setText(obec);
}

void TfrmSubLU::btnZujClick() {
    if (!PSubjekt) return;
    QString n2, z2, n3, z3, n4, z4, nazev, kod;
    const QString obec = edtObec->text().trimmed();
    // The search goes by one value: the first five letters of the municipality if it is filled in
    // ("Olomouc" gives "Olomo"), otherwise the code typed so far.
    if (!obec.isEmpty())
        nazev = obec.left(5);
    else
        kod = edtZujKod->text().trimmed();
    if (!DAdbtlm::DA_GetLovNuts(PSubjekt->database(), z2, n2, QString(), false, 5, 5, nazev, kod, n4, z4, n3, z3))
        return;
    edtZujKod->setText(kod);
    edtZujNaz->setText(nazev);
}

void TfrmSubLU::btnStatClick() {
    if (!PSubjekt) return;
    QString kod = edtStatKod->text().trimmed(), nazev;
    if (!DAdbtlm::DA_GetLovStat(PSubjekt->database(), kod, nazev)) return;
    edtStatKod->setText(kod);
    edtStatNaz->setText(nazev);
}

void TfrmSubLU::btnFaktAdrClick() {
    if (!PSubjekt) return;
    auto s = [this](const char* f) { return PSubjekt->asString(QString::fromLatin1(f)); };
    QString n1 = s("NAZEV1F"), n2 = s("NAZEV2F"), u = s("ULICEF"), o = s("OBECF"), p = s("PSCF");
    if (!DAdbtlm::DA_EditAdresa(PSubjekt->database(), n1, n2, u, o, p)) return;
    // These five values have no edits of their own on the form, so they go straight into the
    // record being edited. They reach the database with the post in p_Uloz and are dropped if the
    // edit is cancelled.
    PSubjekt->setValue(QStringLiteral("NAZEV1F"), textValue(n1));
    PSubjekt->setValue(QStringLiteral("NAZEV2F"), textValue(n2));
    PSubjekt->setValue(QStringLiteral("ULICEF"), textValue(u));
    PSubjekt->setValue(QStringLiteral("OBECF"), textValue(o));
    PSubjekt->setValue(QStringLiteral("PSCF"), textValue(p));
    // Writing to the data set sends no textChanged, so the change has to be noted by hand for
    // Storno to ask.
    fvModified = true;
}

bool TfrmSubLU::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool f9 = k->key() == Qt::Key_F9;
        // Enter opens the list while the postal code is empty; with text in it the key goes on to
        // the dialog. F9 opens it in both cases. Afterwards F9 leads to the territorial unit and
        // Enter to the municipality.
        if (pObject == edtPsc && ((enter && edtPsc->text().isEmpty()) || f9)) {
            btnPscClick();
            (f9 ? static_cast<QWidget*>(edtZujKod) : edtObec)->setFocus();
            // The key ends here, so the dialog does not also act on Enter.
            return true;
        }
        if (pObject == edtZujKod && ((enter && edtZujKod->text().isEmpty()) || f9)) {
            btnZujClick();
            if (!f9) edtZujNaz->setFocus();
            return true;
        }
        if (pObject == edtStatKod && ((enter && edtStatKod->text().isEmpty()) || f9)) {
            btnStatClick();
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmSubLU::done(int pResult) {
    // accept and reject both end in this method, so it is the one place that decides about
    // closing. If saving fails, the form stays open with the record still being edited and the
    // input can be corrected.
    if (pResult == QDialog::Accepted) {
        if (p_Uloz()) QDialog::done(pResult);
        return;
    }
    if (fvModified) {
        const int odpoved = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Přejete si uložit změny?"));
        if (odpoved == RIdiro::IDYES) {
            // Saving from this question closes the form as accepted, although it was left through
            // Storno.
            if (p_Uloz()) QDialog::done(QDialog::Accepted);
            return;
        }
        // An answer other than Yes or No returns to the form with nothing changed.
        if (odpoved != RIdiro::IDNO) return;
    }
    // Takes the record out of insert or edit state before closing, which also discards an invoice
    // address already written into it.
    if (PSubjekt && (PSubjekt->state() == db::DataSetState::Insert || PSubjekt->state() == db::DataSetState::Edit))
        PSubjekt->cancel();
    QDialog::done(pResult);
}

// Checks the input, writes it into the record and posts it; true means that the post went through.
// The checks stop at the first fault, tell the user and come before the fields are filled, so up
// to that point a new record has received just its identifier.
bool TfrmSubLU::p_Uloz() {
    if (!PSubjekt) return false;
    db::Database* d = PSubjekt->database();
    try {
        // 1. A new record draws its identifier at every attempt.
        if (jeInsert()) PSubjekt->setValue(QStringLiteral("ID_SUB"), DAdbtlm::DA_GetNewId(d, QStringLiteral("SUBJEKT")));
        // Needed twice below: it excludes the record from its own duplicate check, and it becomes
        // the seat and parent of a subject that is not a facility.
        const qint64 idSub = PSubjekt->asInt64(QStringLiteral("ID_SUB"));

        // 2. and 3. Names, codes and identifiers of the kind.
        if (jeProvoz()) {
            if (!DA_KontrolaVyplneni(edtNazev1P, QStringLiteral("Není vyplněn název!"))) return false;
            if (!DA_KontrolaVyplneni(boxNazevNad, QStringLiteral("Není vyplněn název!"))) return false;
            if (!DA_KontrolaVyplneni(edtKodPro, QStringLiteral("Zadejte kód provozu"))) return false;
            // Asked for a new record alone, as an existing facility would find itself under its
            // own code and parent.
            if (jeInsert() &&
                DIdedi::DA_SqlExists(QStringLiteral("select 1 from SUBJEKT where ID_SUBNAD = :NAD and KOD_PRO = :KOD"),
                                     d, {{QStringLiteral("NAD"), fvIdSubNad}, {QStringLiteral("KOD"), edtKodPro->text()}})) {
                RIdiro::DA_BoxError(QStringLiteral("Provoz s tímto kódem již existuje!"));
                pcMain->setCurrentWidget(tsPodrobnosti);
                edtKodPro->setFocus();
                return false;
            }
        } else {
            if (!DA_KontrolaVyplneni(edtNazev1S, QStringLiteral("Není vyplněn název!"))) return false;
            // A person needs no IČO or DIČ; a seat and a municipality do need an IČO.
            if (!jeOsoba()) {
                if (!DA_KontrolaVyplneni(edtIC, QStringLiteral("Není vyplněno nebo je neplatné IČO subjektu!")))
                    return false;
                // A text such as "00000000" passes the check for empty input, so the numeric value
                // is tested separately.
                if (edtIC->text().trimmed().toLongLong() == 0) {
                    RIdiro::DA_BoxError(QStringLiteral("IČO nesmí být nulové!"));
                    edtIC->setFocus();
                    return false;
                }
                if (fvDICNotNull && !DA_KontrolaVyplneni(edtDIC, QStringLiteral("DIČ nesmí být nulové!"))) return false;
            }
        }
        // 4. The person's surname and the territorial unit of every kind.
        if (jeOsoba() && !DA_KontrolaVyplneni(edtPrijmeni, QStringLiteral("Není vyplněno příjmení!"))) return false;
        if (!DA_KontrolaVyplneni(edtZujKod,
                                 QStringLiteral("Není vyplněný kód ZÚJ! Tato nutnost vyplývá z nejnovější legislativy.")))
            return false;
        // A filled-in code is not enough; it has to exist in table ZUJ, from which the name is
        // also read.
        if (!DIdedi::DA_SqlExists(QStringLiteral("select 1 from ZUJ where NUTS5 = :NUTS5"), d,
                                  {{QStringLiteral("NUTS5"), edtZujKod->text().trimmed()}})) {
            RIdiro::DA_BoxWarn(QStringLiteral("Chybně vyplněný kód ZÚJ!"));
            pcMain->setCurrentWidget(tsPodrobnosti);
            edtZujKod->setFocus();
            return false;
        }
        // 5. Duplicates of the IČO with the facility code, and of the name.
        if (!jeOsoba() && !edtIC->text().trimmed().isEmpty()) {
            // A seat and its facilities share one IČO, so a duplicate is the pair of IČO and
            // facility code. Seats and municipalities count with code "0", the same value that is
            // stored for them below.
            const QString kodPro = jeProvoz() ? edtKodPro->text() : QStringLiteral("0");
            // An existing record whose IČO is unchanged is left out, because the query does not
            // exclude the record itself and would find it.
            if ((jeInsert() || edtIC->text().trimmed() != fvIcoOld.trimmed()) &&
                DIdedi::DA_SqlExists(QStringLiteral("select 1 from SUBJEKT where ICO = :ICO and KOD_PRO = :KOD_PRO"), d,
                                     {{QStringLiteral("ICO"), edtIC->text().trimmed().toLongLong()},
                                      {QStringLiteral("KOD_PRO"), kodPro}})) {
                RIdiro::DA_BoxWarn(QStringLiteral("Zadaný subjekt již v databázi existuje!"));
                edtIC->setFocus();
                return false;
            }
            // Here the record is excluded by its identifier, so the check can run for new and
            // existing records alike.
            if (DIdedi::DA_SqlExists(QStringLiteral("select 1 from SUBJEKT where NAZEV1 = :NAZEV1 and ID_SUB <> :ID_SUB"),
                                     d, {{QStringLiteral("NAZEV1"), edtNazev1S->text()}, {QStringLiteral("ID_SUB"), idSub}})) {
                RIdiro::DA_BoxWarn(QStringLiteral("Tento název subjektu již v databázi existuje!"));
                edtNazev1S->setFocus();
                return false;
            }
        }

        // 6. The record.
        auto set = [this](const char* f, const QVariant& v) { PSubjekt->setValue(QString::fromLatin1(f), v); };
        set("TYPSUB", jeOsoba() ? QStringLiteral("O") : (jeObec() ? QStringLiteral("M") : QStringLiteral("F")));
        // A facility belongs to the chosen parent but to the parent's seat: below parent 20 with
        // seat 5 it gets ID_SUBNAD 20 and ID_SUBSID 5. The other kinds point to themselves in both
        // columns, and by this equality FormShow later tells a seat from a facility.
        if (jeProvoz()) {
            DAdbtlm::TSubjektUdaje nad;
            // The stored IČO comes from the parent's data and not from the edit, so a facility has
            // the same number as the subject above it. Zero is stored as null.
            DAdbtlm::DA_GetSubjektUdaje(d, fvIdSubNad, nad);
            set("ID_SUBNAD", fvIdSubNad);
            set("ID_SUBSID", nad.IdSubSid == 0 ? QVariant() : QVariant(nad.IdSubSid));
            set("KOD_PRO", textValue(edtKodPro->text()));
            set("NAZEV1", textValue(edtNazev1P->text()));
            set("NAZEV2", textValue(edtNazev2P->text()));
            set("ICO", nad.Ico == 0 ? QVariant() : QVariant(nad.Ico));
        } else {
            set("ID_SUBSID", idSub);
            set("ID_SUBNAD", idSub);
            set("KOD_PRO", QStringLiteral("0"));
            set("NAZEV1", textValue(edtNazev1S->text()));
            set("NAZEV2", textValue(edtNazev2S->text()));
            set("ICO", edtIC->text().trimmed().isEmpty() ? QVariant() : QVariant(edtIC->text().trimmed().toLongLong()));
            set("DIC", textValue(edtDIC->text()));
        }
        // With internal codes switched off the edit is hidden, and the stored code is left alone.
        if (fvInterKod) set("KOD_INTER", textValue(edtInterKod->text()));
        // The columns of a person are written for that kind alone; for the others they keep what
        // the record already had.
        if (jeOsoba()) {
            set("TITULP", textValue(edtTitulP->text()));
            set("TITULZ", textValue(edtTitulZ->text()));
            set("JMENO", textValue(edtJmeno->text()));
            set("PRIJMENI", textValue(edtPrijmeni->text()));
            set("NAZEV1", textValue(edtNazev1S->text()));
            set("RC1", textValue(edtRC1->text()));
            set("RC2", textValue(edtRC2->text()));
            set("OBCANKA", textValue(edtObcanka->text()));
        }
        set("ULICE", textValue(edtUlice->text()));
        set("PSC", textValue(edtPsc->text()));
        set("OBEC", textValue(edtObec->text()));
        set("NUTS5", textValue(edtZujKod->text()));
        set("KOD_STAT", textValue(edtStatKod->text()));
        set("TEL", textValue(edtTel->text()));
        set("FAX", textValue(edtFax->text()));
        set("MAIL", textValue(edtMail->text()));
        set("WEB", textValue(edtWeb->text()));
        set("POZN", textValue(edtPozn->text()));
        set("SBERKOMUN", 0);

        // 7. Through the list's data set.
        PSubjekt->post();
        return true;
    } catch (const std::exception& e) {
        // Errors from the queries, the assignments and the post all arrive here; the user sees the
        // text, and false keeps the form open.
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
        return false;
    }
}
