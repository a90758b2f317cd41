/*
 * Builds and runs the edit form for one template, keeping its edits, the UN number box, the label
 * box and the bound record in step. A change of the waste code refills the UN box, the chosen UN
 * number settles ID_ADR32A, and the row behind that ID supplies the ADR texts, the label numbers
 * and the picture. NastavDataSet has to run before the form is used, because two flags, m_aktivni
 * and FFormShowing, hold the change handlers back until it has bound the record. KontrolaUlozeni
 * ends the path: it checks the entries, posts the record and commits.
 */
#include "fSpeOficJmLU1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADBEdit.h"
#include "ActionGuard.h"
#include "DASubSluzby.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uComboHelper.h"
#include "uDAADR.h"
#include "uGlobalEventHandler.h"

namespace {

// A missing data set or an absent column gives an empty string, so callers can compare the result
// with a text without testing for either first.
QString pole(db::DataSet* pSet, const char* pField) {
    if (!pSet || pSet->fieldIndex(QString::fromLatin1(pField)) < 0) return QString();
    return db::valueText(pSet->value(QString::fromLatin1(pField)));
}

const char* const kNapoveda =
    "Program se snaží najít vhodná UN čísla k danému kódu odpadu. Pokud žádné vhodné UN číslo nenajde, výběr "
    "vhodného UN čísla musíte zajistit sami z přidruženého číselníku. Buď na základě výsledků laboratorního "
    "rozboru, nebo kontaktujte svého odpadového poradce.";

}  // namespace

TfrmSpeOficJmLU1::TfrmSpeOficJmLU1(db::Database* pDb, QWidget* pParent)
    : TfrmCisLU(QStringLiteral("Přeprava nebezpečných odpadů"), pParent), m_db(pDb) {
    // rowCount() is the index just past the last row, so each call appends a row. An empty caption
    // leaves column 0 free, as for the check boxes.
    auto radek = [this](const QString& pPopis, QWidget* pWidget) {
        const int row = fvMrizka->rowCount();
        if (!pPopis.isEmpty()) fvMrizka->addWidget(new QLabel(pPopis, this), row, 0);
        fvMrizka->addWidget(pWidget, row, 1);
    };
    // The stretch of 1 gives the spare width to the first widget, and the second keeps its own
    // size beside it.
    auto dvojice = [this](QWidget* a, QWidget* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 1);
        h->addWidget(b);
        return w;
    };
    edtKodOdp = PridejEdit(QStringLiteral("Kód odpadu"), QStringLiteral("KOD_ODP"));
    edtKodOdp->setObjectName(QStringLiteral("edtKodOdp"));
    btnKtl = new QPushButton(QStringLiteral("..."), this);
    // The button joins the last row of the grid, so this line has to follow the PridejEdit call
    // for the waste code directly; another row in between would move the button.
    fvMrizka->addWidget(btnKtl, fvMrizka->rowCount() - 1, 2);
    edtKtg = PridejEdit(QStringLiteral("Ktg."), QStringLiteral("KTG"), TCharType::ctAll, 1);
    edtKtg->setObjectName(QStringLiteral("edtKtg"));
    edtOdp = new QLineEdit(this);
    edtOdp->setReadOnly(true);
    radek(QStringLiteral("Název odpadu z katalogu odpadů"), edtOdp);
    edtPopis = PridejEdit(QStringLiteral("Vlastní popis odpadu"), QStringLiteral("POPIS"));
    chkTiskVlastniPopis = new QCheckBox(QStringLiteral("Tisknout pouze Vlastní popis"), this);
    chkTiskVlastniPopis->setToolTip(
        QStringLiteral("Místo UN čísla, Názvu a dalších údajů se vytiskne pouze tento popis"));
    radek(QString(), chkTiskVlastniPopis);
    boxUNcislo = new QComboBox(this);
    boxUNcislo->setObjectName(QStringLiteral("boxUNcislo"));
    btnUNCislo = new QPushButton(QStringLiteral("..."), this);
    btnUNCislo->setToolTip(QStringLiteral("Číselník UN čísel"));
    radek(QStringLiteral("UN číslo"), dvojice(boxUNcislo, btnUNCislo));
    memOficNazev = new QPlainTextEdit(this);
    memOficNazev->setReadOnly(true);
    memOficNazev->setMaximumHeight(70);
    radek(QStringLiteral("Oficiální název dle tabulky ADR 3.2.A:"), memOficNazev);
    edtTrida = PridejEdit(QStringLiteral("Třída"), QStringLiteral("TRIDA"));
    edtCislice = PridejEdit(QStringLiteral("Obal. skup."), QStringLiteral("OBAL_SKUP"));
    edtKlasifikace = PridejEdit(QStringLiteral("Klasifikační kód"), QStringLiteral("KLASIFIKACE"));
    pnlKemlKod = new QLabel(this);
    radek(QStringLiteral("Kemlerův kód"), pnlKemlKod);
    boxZnacka = new QComboBox(this);
    imgBezpZnNahled = new QLabel(this);
    imgBezpZnNahled->setFixedSize(64, 64);
    radek(QStringLiteral("Bezpečnostní značky:"), dvojice(boxZnacka, imgBezpZnNahled));
    edtCisBezpHl = PridejEdit(QStringLiteral("Hlavní č. bezp. značky:"), QStringLiteral("CIS_BEZP"));
    edtCisBezpV = PridejEdit(QStringLiteral("Vedlejší č. bezp. značky:"), QStringLiteral("CIS_BEZP2"));
    edtUpres = PridejEdit(QStringLiteral("Upřesnění"), QStringLiteral("UPRES"));
    chk21355 = new QCheckBox(QStringLiteral("Odpad podle 2.1.3.5.5"), this);
    radek(QString(), chk21355);

    auto* jak = new QPushButton(QStringLiteral("Jak vybrat UN číslo?"), this);
    jak->setFlat(true);
    radek(QString(), jak);
    pnlNapoveda = new QWidget(this);
    auto* np = new QVBoxLayout(pnlNapoveda);
    auto* mem = new QPlainTextEdit(QString::fromUtf8(kNapoveda), pnlNapoveda);
    mem->setReadOnly(true);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), pnlNapoveda);
    np->addWidget(mem);
    np->addWidget(zavrit);
    pnlNapoveda->hide();
    radek(QString(), pnlNapoveda);
    // The help panel takes part in the layout and starts hidden; these two connections are what
    // shows and hides it.
    guard::connect(DAlog::lcSubjects(), jak, &QPushButton::clicked, pnlNapoveda, &QWidget::show);
    guard::connect(DAlog::lcSubjects(), zavrit, &QPushButton::clicked, pnlNapoveda, &QWidget::hide);

    // textChanged also fires when the program changes the text, so a code that was not typed is
    // handled too. The category below uses textEdited, which fires on user input alone;
    // ZmenaKategorie can therefore call setText without starting itself again.
    guard::connect(DAlog::lcSubjects(), edtKodOdp, &QLineEdit::textChanged, this, [this] { ZmenaKodu(); });
    guard::connect(DAlog::lcSubjects(), edtKtg, &QLineEdit::textEdited, this, [this] { ZmenaKategorie(); });
    guard::connect(DAlog::lcSubjects(), boxUNcislo, &QComboBox::currentIndexChanged, this,
                   [this] { ZmenaUnCisla(); });
    guard::connect(DAlog::lcSubjects(), boxZnacka, &QComboBox::currentIndexChanged, this,
                   [this] { ZmenaZnacky(); });
    guard::connect(DAlog::lcSubjects(), btnUNCislo, &QPushButton::clicked, this,
                   [this] { TlacitkoUnCislo(); });
    guard::connect(DAlog::lcSubjects(), btnKtl, &QPushButton::clicked, this, [this] { TlacitkoKatalog(); });
    // clicked is not sent by setChecked, so filling the box in NastavDataSet neither writes to the
    // record nor marks the form as modified. This box writes its field at once, while
    // chkTiskVlastniPopis is written when the form is saved.
    guard::connect(DAlog::lcSubjects(), chk21355, &QCheckBox::clicked, this, [this](bool pOn) {
        if (fvDataSet) fvDataSet->setValue(QStringLiteral("PODLE_21355"), pOn ? 1 : 0);
        fvModi = true;
    });
    guard::connect(DAlog::lcSubjects(), chkTiskVlastniPopis, &QCheckBox::clicked, this,
                   [this] { fvModi = true; });
    // Key presses in these two edits go through eventFilter first, which handles F9 and Enter and
    // restricts the letters of the category.
    edtKodOdp->installEventFilter(this);
    edtKtg->installEventFilter(this);
}

TfrmSpeOficJmLU1::~TfrmSpeOficJmLU1() = default;

// True in the Edit state as well as in Insert. The methods that fill the record test it before
// setValue, so a record that is merely being browsed is not written to.
bool TfrmSpeOficJmLU1::vkladani() const {
    return fvDataSet && (fvDataSet->state() == db::DataSetState::Insert || fvDataSet->state() == db::DataSetState::Edit);
}

// Empties the five ADR text fields and their display. ID_ADR32A has to stay untouched here,
// because p_NactiAdrUdaje calls this first and reads the ID from the record afterwards.
void TfrmSpeOficJmLU1::p_SmazAdrUdaje() {
    if (!fvDataSet) return;
    if (vkladani())
        for (const char* f : {"NAZEV", "TRIDA", "OBAL_SKUP", "KLASIFIKACE", "LQ"})
            fvDataSet->setValue(QString::fromLatin1(f), QVariant());
    memOficNazev->clear();
    pnlKemlKod->clear();
    imgBezpZnNahled->clear();
}

// Ignores a number that is already listed. The order is that of text, which for four-digit numbers
// equals numeric order: adding 2794 to 1263, 1993, 3082 stops at index 2, before 3082. The callers
// block the box's signals, since inserting can change the current index and would otherwise start
// ZmenaUnCisla.
void TfrmSpeOficJmLU1::pridejUn(const QString& pUn) {
    if (boxUNcislo->findText(pUn) >= 0) return;
    // The list is kept sorted.
    int i = 0;
    while (i < boxUNcislo->count() && boxUNcislo->itemText(i) < pUn) ++i;
    boxUNcislo->insertItem(i, pUn);
}

// Rebuilds the suggestions for the code now in the edit. Nothing is reported to ZmenaUnCisla while
// the signals are blocked, so the caller has to call it afterwards if the new first number is to
// take effect.
void TfrmSpeOficJmLU1::p_NaplnUnCisla() {
    const QSignalBlocker blok(boxUNcislo);
    boxUNcislo->clear();
    QStringList hodnoty;
    {
        // The values are collected and the query is freed before the loop below, which runs a
        // query of its own for each number it has to check.
        DIdedi::TDASqlQry q(m_db,
                            QStringLiteral("select distinct UNCISLO from IDLIST where KOD_ODP = :KOD and UNCISLO is "
                                           "not null and UNCISLO <> ''"),
                            nullptr, {{QStringLiteral("KOD"), edtKodOdp->text()}});
        while (!q.fvQry->eof()) {
            hodnoty << q.fvQry->asString(0);
            q.fvQry->next();
        }
        q.Free();
    }
    // A number is accepted if ADR32A holds at least one row for it whose DATUM is empty.
    auto platne = [this](const QString& pUn) {
        DIdedi::TDASqlQry q(m_db,
                            QStringLiteral("select first 1 ID_TAB32A from ADR32A where UNCISLO = :UN and DATUM is null"),
                            nullptr, {{QStringLiteral("UN"), pUn}});
        const bool ano = !q.fvQry->eof();
        q.Free();
        return ano;
    };
    for (const QString& h : hodnoty) {
        // A value of up to four characters is taken as it stands, without the look-up in ADR32A
        // that numbers cut from a longer value go through.
        if (h.size() <= 4) {
            pridejUn(h);
            continue;
        }
        // A list of numbers: every four digits make one number.
        QString cislo;
        for (const QChar c : h) {
            // Other characters are skipped and do not end a number. "1263, 1993" gives 1263 and
            // 1993, and so does "12631993". In "1263, 199" the leftover 199 never reaches four
            // digits and is dropped, as cislo starts empty for the next value.
            if (!c.isDigit()) continue;
            cislo += c;
            if (cislo.size() == 4) {
                if (boxUNcislo->findText(cislo) < 0 && platne(cislo)) pridejUn(cislo);
                cislo.clear();
            }
        }
    }
    // With no suggestion the box stays empty; its text is then empty as well and ZmenaUnCisla
    // returns without doing anything.
    if (boxUNcislo->count() > 0) boxUNcislo->setCurrentIndex(0);
}

// Reloads everything that depends on ID_ADR32A, so callers write that field first. A NULL or
// non-positive ID, or one without a row, leaves the ADR texts cleared and the label box with its
// placeholder.
void TfrmSpeOficJmLU1::p_NactiAdrUdaje() {
    p_SmazAdrUdaje();
    QString znacka;
    const QVariant idv = fvDataSet ? fvDataSet->value(QStringLiteral("ID_ADR32A")) : QVariant();
    const qint64 id = idv.isNull() ? -1 : idv.toLongLong();
    if (id > 0) {
        DIdedi::TDASqlQry q(m_db,
                            QStringLiteral("select NAZEV, TRIDA, OBAL_SKUP, KLASIFIKACE, LQ, IDC_NEBEZP, BEZP_ZNACKA "
                                           "from ADR32A where ID_TAB32A = :ID"),
                            nullptr, {{QStringLiteral("ID"), id}});
        if (!q.fvQry->eof()) {
            // The order must match the first five columns of the select, since the loop uses one
            // index for both. Columns 5 and 6 are read separately below. Within this block the
            // array hides the helper function of the same name.
            const char* pole[] = {"NAZEV", "TRIDA", "OBAL_SKUP", "KLASIFIKACE", "LQ"};
            for (int i = 0; i < 5 && vkladani(); ++i)
                fvDataSet->setValue(QString::fromLatin1(pole[i]), q.fvQry->isNull(i) ? QVariant() : QVariant(q.fvQry->asString(i)));
            memOficNazev->setPlainText(q.fvQry->asString(0));
            pnlKemlKod->setText(q.fvQry->asString(5));
            znacka = q.fvQry->asString(6).trimmed();
        }
        q.Free();
    }
    {
        // Filling the box would otherwise call ZmenaZnacky for a half-built list. The label text
        // is cut at spaces, so "3 6.1" hands over two parts, "3" and "6.1"; repeated spaces add no
        // empty part.
        const QSignalBlocker blok(boxZnacka);
        boxZnacka->clear();
        for (const QString& cast : znacka.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            SubSluzby::PridejZnackuDoKomba(cast, boxZnacka);
    }
    QString hlavni, vedlejsi;
    TDaADR::BezpZnacADR32ToHlavniVedlejsi(znacka, hlavni, vedlejsi);
    // The main and secondary label numbers are derived from the same label text as the box, so
    // record and picture list come from one source. Without a loaded row both are derived from an
    // empty text.
    if (vkladani()) {
        fvDataSet->setValue(QStringLiteral("CIS_BEZP"), hlavni);
        fvDataSet->setValue(QStringLiteral("CIS_BEZP2"), vedlejsi);
    }
    {
        const QSignalBlocker blok(boxZnacka);
        // An entry with an empty code stands in when there are no labels, so index 0 exists in
        // either case.
        if (boxZnacka->count() == 0) TComboHelper::p_AddItem(boxZnacka, QStringLiteral("<bez značek>"), QString());
        boxZnacka->setCurrentIndex(0);
    }
    // Called directly because the selection above was made with the signals blocked.
    ZmenaZnacky();
    update();
}

// Fits the preview and the width of the official name to the label box: 319 pixels when the box
// has no entries, 212 when it has some.
void TfrmSpeOficJmLU1::ZmenaZnacky() {
    if (boxZnacka->count() == 0) {
        boxZnacka->setCurrentIndex(0);
        boxZnacka->setEnabled(false);
        memOficNazev->setFixedWidth(319);
        return;
    }
    boxZnacka->setEnabled(true);
    memOficNazev->setFixedWidth(212);
    const QString kod = TComboHelper::p_GetKODFromCombo(boxZnacka);
    // The placeholder "<bez značek>" carries an empty code and ends here, with the picture cleared
    // and no attempt to load one.
    if (kod.isEmpty()) {
        imgBezpZnNahled->clear();
        return;
    }
    QPixmap obr;
    // The picture is scaled to fit the fixed 64 by 64 label with its proportions kept, so a wide
    // one fills the width and leaves space above and below.
    if (SubSluzby::NactiObrazekZnacky(kod, obr))
        imgBezpZnNahled->setPixmap(obr.scaled(imgBezpZnNahled->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        RIdiro::DA_BoxWarn(QStringLiteral("Zvolenou značku se nepodařilo načíst."));
}

// Runs on each change of the code's text. It does nothing before NastavDataSet sets m_aktivni, nor
// when the record is in neither the Insert nor the Edit state.
void TfrmSpeOficJmLU1::ZmenaKodu() {
    if (!m_aktivni || !vkladani()) return;
    fvModi = true;
    const QString kod = edtKodOdp->text().trimmed();
    QString nazev, ktg;
    // The length test comes before the catalogue look-up, so a half-typed code causes no query.
    // For an incomplete or unknown code the method stops here and the ADR values and suggestions
    // stay as they were.
    if (kod.isEmpty() || !RIdiro::DA_IsKodOdpLength(kod) || !DAdbtlm::DA_GetNazevOdpadu(m_db, kod, nazev, QDate(), ktg))
        return;
    if (!ktg.trimmed().isEmpty()) {
        // When this parameter is on, the category is set to N whatever the catalogue says; it
        // counts as off when nothing is stored. A catalogue entry without a category leaves both
        // KTG and the displayed name alone.
        const bool vzdyN = DAdbtlm::DA_ReadDbParamBool(m_db, TGeh::UserLogin(false), TGeh::KodProg(false),
                                                      QStringLiteral("Zadavani prepravy"), QStringLiteral("SetNSpedo"),
                                                      false);
        // The typed code reaches the field first, so that no later change of the
        // record shows the former code again.
        if (pole(fvDataSet, "KOD_ODP") != edtKodOdp->text()) fvDataSet->setValue(QStringLiteral("KOD_ODP"), edtKodOdp->text());
        fvDataSet->setValue(QStringLiteral("KTG"), vzdyN ? QStringLiteral("N") : ktg.trimmed());
        edtOdp->setText(nazev);
    }
    // The old ADR values go first, then the box is refilled silently, then ZmenaUnCisla acts on
    // its first number. While NastavDataSet is still running, that last call returns at once
    // because FFormShowing is false.
    p_SmazAdrUdaje();
    p_NaplnUnCisla();
    ZmenaUnCisla();
}

// Turns the number in the box into one row of ADR32A. It stays idle while the form is being
// prepared, so opening a template never brings up the look-up, and it ignores texts of up to three
// characters.
void TfrmSpeOficJmLU1::ZmenaUnCisla() {
    if (!FFormShowing) return;
    const QString un = boxUNcislo->currentText();
    if (un.size() <= 3) return;
    qint64 id = -1;
    // A count of exactly 1 lets the row be taken without asking. For any other count the user
    // picks a row in the look-up restricted to this number; cancelling gives 0, and the record
    // keeps its former ID and values.
    if (TDaADR::PocetUnCislaVTabulce(m_db, un) == 1) {
        DIdedi::TDASqlQry q(m_db, QStringLiteral("select ID_TAB32A from ADR32A where UNCISLO = :UN and DATUM is null"),
                            nullptr, {{QStringLiteral("UN"), un}});
        if (!q.fvQry->eof()) id = q.fvQry->asInt64(0);
        q.Free();
    } else {
        TAdr32A adr;
        id = DAdbtlm::DA_GetLovAdr32A(m_db, adr, QStringLiteral("(UNCISLO = :P_UNCISLO)"), QString(),
                                      {{QStringLiteral("P_UNCISLO"), un}})
                 ? adr.ID_TAB32A
                 : 0;
    }
    if (id > 0) {
        // The ID has to be in the record before p_NactiAdrUdaje runs, as that method reads it from
        // there and not from a parameter.
        fvDataSet->setValue(QStringLiteral("ID_ADR32A"), id);
        fvDataSet->setValue(QStringLiteral("CIS_BEZP"), QVariant());
        fvDataSet->setValue(QStringLiteral("CIS_BEZP2"), QVariant());
        p_NactiAdrUdaje();
    }
}

void TfrmSpeOficJmLU1::TlacitkoUnCislo() {
    const QVariant idv = fvDataSet->value(QStringLiteral("ID_ADR32A"));
    qint64 id = idv.isNull() ? -1 : idv.toLongLong();
    QString un = boxUNcislo->currentText(), lq, obal, klas, trida, nazev;
    // id and un go in as the present choice and come back as the picked row. On cancel the method
    // leaves before anything is written.
    if (!DAdbtlm::DA_GetLovUnKod(m_db, id, un, lq, obal, klas, trida, nazev)) return;
    fvDataSet->setValue(QStringLiteral("ID_ADR32A"), id);
    {
        // The user has already picked an exact row. Without the block, selecting its number would
        // start ZmenaUnCisla, which could ask again or settle on another row when the number has
        // several.
        const QSignalBlocker blok(boxUNcislo);
        pridejUn(un);
        boxUNcislo->setCurrentIndex(boxUNcislo->findText(un));
    }
    p_NactiAdrUdaje();
    fvModi = true;
}

// Picks the waste code from the catalogue, starting from the code in the record. Cancelling
// changes nothing.
void TfrmSpeOficJmLU1::TlacitkoKatalog() {
    QString kod = pole(fvDataSet, "KOD_ODP"), nazev, ktg;
    if (!DAdbtlm::DA_GetLovKatalogKod(m_db, kod, nazev, false, QDate(), false, ktg)) return;
    fvDataSet->setValue(QStringLiteral("KOD_ODP"), kod);
    edtOdp->setText(nazev);
    if (!ktg.trimmed().isEmpty()) {
        fvDataSet->setValue(QStringLiteral("KTG"), ktg.trimmed());
        // The category edit stays open for O and is locked for another catalogue category. When
        // the catalogue gives none, the focus moves there so that the user can type it.
        edtKtg->setEnabled(ktg.trimmed() == QLatin1String("O"));
    } else {
        edtKtg->setFocus();
    }
}

void TfrmSpeOficJmLU1::ZmenaKategorie() {
    if (!FFormShowing) return;
    fvModi = true;
    const QString t = edtKtg->text().toUpper();
    if (t != edtKtg->text()) edtKtg->setText(t);
    // The first character decides. Typing "x" becomes "X", brings the warning and empties both the
    // edit and KTG. An empty text is accepted here, because the user may be retyping it;
    // KontrolaUlozeni refuses it on saving.
    if (!t.isEmpty() && t[0] != QLatin1Char('N') && t[0] != QLatin1Char('O')) {
        RIdiro::DA_BoxWarn(QStringLiteral("Kategorie může být pouze O nebo N!"));
        edtKtg->clear();
        fvDataSet->setValue(QStringLiteral("KTG"), QVariant());
    }
}

// Finds the target by object name regardless of case, which is why the constructor names the
// edits. An unknown name falls back to the waste code.
void TfrmSpeOficJmLU1::p_SetFocus(const QString& pEditName, bool) {
    QWidget* w = nullptr;
    for (QWidget* c : findChildren<QWidget*>())
        if (c->objectName().toUpper() == pEditName.toUpper()) {
            w = c;
            break;
        }
    if (!w) w = edtKodOdp;
    if (!w->hasFocus()) w->setFocus();
}

bool TfrmSpeOficJmLU1::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress && (pObject == edtKodOdp || pObject == edtKtg)) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        // Enter opens the catalogue while the code is empty; with a code present it goes on to the
        // base class. F9 opens it from both edits and then moves to the category.
        const bool enterVPrazdnem =
            pObject == edtKodOdp && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && edtKodOdp->text().isEmpty();
        if (k->key() == Qt::Key_F9 || enterVPrazdnem) {
            TlacitkoKatalog();
            if (k->key() == Qt::Key_F9) p_SetFocus(QStringLiteral("edtKtg"), false);
            return true;
        }
        // N and O pass in either case, as do keys without printable text such as arrows or Tab,
        // while a typed "X" is swallowed. Pasted text does not arrive as single letters, so
        // ZmenaKategorie checks the content again.
        if (pObject == edtKtg) {
            const QString t = k->text().toUpper();
            const bool povoleno = k->key() == Qt::Key_Backspace || t == QLatin1String("N") || t == QLatin1String("O") ||
                                  t.isEmpty() || !t[0].isPrint();
            if (!povoleno) return true;
        }
    }
    return TfrmCisLU::eventFilter(pObject, pEvent);
}

void TfrmSpeOficJmLU1::NastavDataSet(db::DataSet* pSet) {
    TfrmCisLU::NastavDataSet(pSet);
    if (!fvDataSet) return;
    // Loading the ADR row below overwrites these seven fields, so their stored values are kept
    // aside first. The restoring loop relies on this count, and the name display on NAZEV being at
    // index 2.
    const char* pamet[] = {"OBAL_SKUP", "LQ", "NAZEV", "TRIDA", "KLASIFIKACE", "CIS_BEZP", "CIS_BEZP2"};
    QVariantList puvodni;
    for (const char* f : pamet) puvodni << fvDataSet->value(QString::fromLatin1(f));
    const bool zmena = fvDataSet->state() == db::DataSetState::Edit;
    chkTiskVlastniPopis->setChecked(pole(fvDataSet, "TISK_VLASTNI_POPIS") == QLatin1String("1"));
    chk21355->setChecked(pole(fvDataSet, "PODLE_21355") == QLatin1String("1"));
    edtKodOdp->setFocus();
    edtKodOdp->selectAll();
    // Set after the base class has bound the edits, so that filling them does not count as a
    // change of code. The direct call then fills the suggestions, with FFormShowing still false.
    m_aktivni = true;
    ZmenaKodu();
    // The stored number may be missing from the suggestions, so it is added before it is selected.
    // The signals are blocked because the row is already known from ID_ADR32A.
    const QString un = pole(fvDataSet, "UNCISLO");
    if (!un.isEmpty()) {
        {
            const QSignalBlocker blok(boxUNcislo);
            pridejUn(un);
            boxUNcislo->setCurrentIndex(boxUNcislo->findText(un));
        }
        p_NactiAdrUdaje();
    }
    // In the Edit state the saved values replace what the load has just written; a new record
    // keeps the freshly loaded ones.
    if (zmena) {
        // Showing never alters a stored template.
        for (int i = 0; i < 7; ++i) fvDataSet->setValue(QString::fromLatin1(pamet[i]), puvodni[i]);
        memOficNazev->setPlainText(db::valueText(puvodni[2]));
    }
    // Comes last, so that from here on changes of the UN number and the category are taken as the
    // user's.
    FFormShowing = true;
}

// Returns true after a successful post and commit, and false with a message or a declined question
// otherwise. The checks run from the code to the category to the UN number, and the first one that
// fails ends the method.
bool TfrmSpeOficJmLU1::KontrolaUlozeni() {
    QString nazev, ktg;
    const QString kod = edtKodOdp->text().trimmed();
    if (!DAdbtlm::DA_GetNazevOdpadu(m_db, kod, nazev, QDate(), ktg)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Kód odpadu neexistuje!"));
        edtKodOdp->setFocus();
        return false;
    }
    // A code of another length is refused even if the look-up above found it, so stored codes have
    // exactly six characters once trimmed.
    if (kod.size() != 6) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chybně vyplněný kód odpadu!"));
        edtKodOdp->setFocus();
        return false;
    }
    if (edtKtg->text() != QLatin1String("O") && edtKtg->text() != QLatin1String("N")) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chybně vyplněna kategorie odpadu"));
        return false;
    }
    const QVariant idv = fvDataSet->value(QStringLiteral("ID_ADR32A"));
    // NULL becomes -1, which is how a template without a chosen ADR row is caught.
    const qint64 id = idv.isNull() ? -1 : idv.toLongLong();
    if (id < 0) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chybně vyplněné UN číslo!"));
        boxUNcislo->setFocus();
        return false;
    }
    TAdr32A adr;
    adr.LoadFromDB(m_db, id);
    // The user can overtype the loaded values, so the edits are compared with the ADR row, the two
    // label numbers in their combined form. Changing the class from 3 to 8, for example, brings
    // the question; Yes stores the 8, and any other answer returns to the form.
    if (adr.TRIDA != edtTrida->text() || adr.OBAL_SKUP != edtCislice->text() ||
        adr.KLASIFIKACE != edtKlasifikace->text() ||
        adr.BEZP_ZNACKA != TDaADR::BezpZnacToADR32(edtCisBezpHl->text(), edtCisBezpV->text())) {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                "Šablona neodpovídá číselníku UN kódů dle ADR. Přejete si opravdu šablonu uložit?\r\nDoporučujeme "
                "znovu zvolit UN číslo z číselníku ADR.")) != RIdiro::IDYES)
            return false;
    }
    // A failure in the writes, the post or the commit is shown to the user and reported as false,
    // so the caller does not take the record for saved.
    try {
        fvDataSet->setValue(QStringLiteral("KOD_ODP"), edtKodOdp->text());
        fvDataSet->setValue(QStringLiteral("POPIS"), edtPopis->text());
        fvDataSet->setValue(QStringLiteral("TISK_VLASTNI_POPIS"), chkTiskVlastniPopis->isChecked() ? 1 : 0);
        // The post sends the row to the database. The retaining commit after it makes the row
        // permanent but keeps the transaction open, so the data set shared with the list can go on
        // using it.
        fvDataSet->post();
        // Stored for good, as the other code-book edit forms store their rows.
        if (db::Transaction* t = fvDataSet->transaction(); t && t->active()) t->commitRetaining();
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při ukládání záznamu.\r\n") + DAerror::DA_ExceptionMessage(e));
        edtKodOdp->setFocus();
        return false;
    }
}
