// The occurrences window: printing of the shown section through the template "SubVyskyt"
// held in the program, the painting of the grid's cells and the field list of the grid.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DARodivReport.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportModel.h"
#include "dTlmImgList.h"
#include "fColumnManager.h"
#include "fVyskyt.h"

// Q_INIT_RESOURCE declares an external function by name, so it has to be expanded at global scope;
// inside the unnamed namespace below it would refer to a function that does not exist and the link
// would fail.
static void initIszrResources() { Q_INIT_RESOURCE(iszr); }

namespace {

const QString cSestava = QStringLiteral("SubVyskyt");
const QString cZdroj = QStringLiteral("Vyskyt");  // the data source of the template's bands

// A text as a string literal of the report's expressions.
QString retezec(const QString& pText) {
    // A quote inside the text would end the literal early, so each one is doubled: a'b becomes
    // 'a''b'. The doubling has to come before the outer quotes are added, or those would be
    // doubled too.
    QString t = pText;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString mnozstvi(double pHodnota) { return DAFormatSettings::FormatFloat(pHodnota, 6, true); }

// Tests for null before the type, so a true result is enough for the static_cast to Band in
// tiskPrvek.
bool jePas(const report::Object* pObject) { return pObject && pObject->type() == report::ObjectType::Band; }

}  // namespace

// Builds the print button, its menu and the callbacks once for the window. The toolbar, the grid
// and the two print actions must already exist, and nastavTlacitkoTisku may run only afterwards
// because it uses the button and menu made here.
void TfrmVyskyt::vytvorTisk() {
    repVyskyt = std::make_unique<TRodivReport>();
    mnuTisk = new QMenu(this);
    auto* aKlasicky = mnuTisk->addAction(QStringLiteral("Klasický přehled"));
    mnuTisk->addAction(aPrintSumarizace);
    btnTisk = new QToolButton(tlbVyskyt);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnTisk->setDefaultAction(aPrint);
    // Taken before the insertion so that the button lands in front of the first existing action;
    // on an empty toolbar the null makes insertWidget append it.
    QAction* prvni = tlbVyskyt->actions().isEmpty() ? nullptr : tlbVyskyt->actions().front();
    tlbVyskyt->insertWidget(prvni, btnTisk);
    addAction(aPrint);  // F7 anywhere in the window
    guard::connect(DAlog::lcStateClients(), aPrint, &QAction::triggered, this, [this]() { aPrintExecute(); });
    // The menu item leads to the same method as the button itself; it gives the plain listing a
    // named place beside the summary.
    guard::connect(DAlog::lcStateClients(), aKlasicky, &QAction::triggered, this,
                   [this]() { aPrintExecute(); });
    guard::connect(DAlog::lcStateClients(), aPrintSumarizace, &QAction::triggered, this,
                   [this]() { aPrintSumarizaceExecute(); });

    grd->OnDrawText = [this](TADBGrid20&, QPainter& canvas, const QRect& rect, TAColumn* column,
                             TGridDrawState state, bool& provedDefault) {
        grdDrawColumnCell(canvas, rect, column, state, provedDefault);
    };
    grd->OnDrawChangeColor = [this](TADBGrid20&, TAColumn* column, TGridDrawState state, TCellColors& colors) {
        grdDrawChangeColor(column, state, colors);
    };
    // Routes the grid's key presses through eventFilter, where grdKeyDown sees them before the
    // grid does.
    grd->installEventFilter(this);
}

void TfrmVyskyt::nastavTlacitkoTisku(bool pOdpady) {
    // The waste section offers the summary in the button's menu.
    btnTisk->setMenu(pOdpady ? mnuTisk : nullptr);
    // With MenuButtonPopup a click on the button still prints and only its arrow opens the menu,
    // so the plain print stays one click away in the waste section.
    btnTisk->setPopupMode(pOdpady ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

// Returns null when no tree item is current, when the item has no open data set or when its
// section number is negative, and callers must test for that. There is no upper bound test, so
// _Sekce has to be a valid position in Katalog().
const TfrmVyskyt::TSekce* TfrmVyskyt::zobrazenaSekce() const {
    const TZaznam* z = Zaznam(treeTab->currentItem());
    if (!z || !z->_DataSet || z->_Sekce < 0) return nullptr;
    return &Katalog()[size_t(z->_Sekce)];
}

// Gives the name of the detail band to print, or an empty string if the section has none. Only
// "Odpad" looks at the check boxes: unsummarised it stays "Odpad", summarised it becomes
// "OdpadSum1", and with the codes merged as well "OdpadSum2".
QString TfrmVyskyt::VybranyPas() const {
    const TSekce* s = zobrazenaSekce();
    if (!s || !s->Pas) return QString();
    const QString pas = QString::fromUtf8(s->Pas);
    if (pas != QLatin1String("Odpad") || !chkSumarizovat->isChecked()) return pas;
    return chkSloucitKodyOdpadu->isChecked() ? QStringLiteral("OdpadSum2") : QStringLiteral("OdpadSum1");
}

// --- printing ------------------------------------------------------------------------------

void TfrmVyskyt::aPrintExecute() {
    // Nothing is loaded or shown unless the section has an open data set with at least one row.
    db::DataSet* ds = fvOldDataSet;
    if (!ds || !ds->active() || ds->isEmpty()) return;
    initIszrResources();
    ds->disableControls();
    // Declared before the try block, so its destructor runs both after a finished preview and
    // after the error box. It detaches the report from the local data source, which is gone by
    // then, and gives the controls back to the data set.
    struct TZpet {
        db::DataSet* ds;
        TRodivReport* rep;
        ~TZpet() {
            rep->DataSource = nullptr;
            ds->enableControls();
        }
    } zpet{ds, repVyskyt.get()};
    try {
        RIdiro::DA_LoadSestavaFromResource(cSestava, QStringLiteral("Sestavy"), repVyskyt.get());
        // Lives only to the end of the try block, so the report may use it no longer than Preview
        // runs.
        report::DataSetSource data(ds, cZdroj);
        repVyskyt->DataSource = &data;
        repVyskyt->OnSetTemplate = [this](report::Report& r) { nastavTisk(r); };
        repVyskyt->OnPrintElement = [this](report::Object* o) { tiskPrvek(o); };
        // Has to be cleared before Preview; otherwise repVyskytTiskOddilu would return at once and
        // keep the band and sums of the previous print.
        m_pasVybran = false;
        repVyskyt->Preview(QRect(), 100);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

void TfrmVyskyt::aPrintSumarizaceExecute() {
    // Set before printing because VybranyPas reads the box while the report is prepared;
    // repVyskytTiskOddilu clears it again.
    chkSumarizovat->setChecked(true);
    aPrintExecute();
}

void TfrmVyskyt::nastavTisk(report::Report& pReport) {
    // Parameters 0 and 1 of the template: the subject's headline and its address line.
    QList<report::Variable>& v = pReport.variables();
    // Counts real variables only. With the list category, A, B the category is skipped without
    // being counted, A receives fvFirma, B receives fvAdresa and the loop ends.
    int parametr = 0;
    for (report::Variable& var : v) {
        if (var.isCategory()) continue;
        if (parametr == 0) var.Value = retezec(fvFirma);
        else if (parametr == 1) var.Value = retezec(fvAdresa);
        if (++parametr > 1) break;
    }
    // The master band passes through repVyskytTiskOddilu, which fills fvTiskDetail; the other
    // bands are compared with that name in detTiskOddilu. The master band therefore has to come
    // before its details.
    pReport.OnBeforeDataBand = [this](report::Band* b) {
        bool tisk = true;
        if (b->Kind == report::BandKind::MasterData) repVyskytTiskOddilu(b, tisk);
        else detTiskOddilu(b, tisk);
        return tisk;
    };
}

void TfrmVyskyt::repVyskytTiskOddilu(report::Band*, bool& pTisk) {
    pTisk = true;
    // The choice is made once per print, even when the report is prepared twice.
    if (m_pasVybran) return;
    m_pasVybran = true;
    // Must be read before the check box is cleared below: a requested "OdpadSum1" would otherwise
    // turn back into "Odpad".
    fvTiskDetail = VybranyPas();
    m_sumaKod = m_sumaIcz = m_sumaCelkem = TSoucet();
    // A summary is printed once per request.
    chkSumarizovat->setChecked(false);
}

void TfrmVyskyt::detTiskOddilu(report::Band* pBand, bool& pTisk) {
    // Compares names exactly, so one detail band of the template gets through. An empty
    // fvTiskDetail suppresses them all, even a band without a name.
    pTisk = pBand && !fvTiskDetail.isEmpty() && pBand->Name == fvTiskDetail;
}

// Finds the icon for the data set's current row. The result is emptied first, so an unknown
// picture name, a missing field or a negative index gives a null image. TYP needs the FAZE field
// too, because its index is looked up from both values.
void TfrmVyskyt::repVyskytNactiObraz(const QString& pNazev, QImage& pObraz) {
    pObraz = QImage();
    db::DataSet* ds = fvOldDataSet;
    if (!ds || !ds->active() || ds->isEmpty()) return;
    const int iFaze = ds->fieldIndex(QStringLiteral("FAZE"));
    const int iTyp = ds->fieldIndex(QStringLiteral("TYP"));
    int index = -1;
    if (pNazev == QLatin1String("FAZE") && iFaze >= 0) {
        const QVariant faze = ds->value(iFaze);
        index = dTlmImgList::FazeSklPohybuGetIndex(&faze, nullptr);
    } else if (pNazev == QLatin1String("TYP") && iFaze >= 0 && iTyp >= 0) {
        const QVariant faze = ds->value(iFaze);
        const QVariant typ = ds->value(iTyp);
        index = dTlmImgList::TypSklPohybuGetIndex(nullptr, &typ, &faze);
    }
    if (index >= 0) pObraz = dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(index).toImage();
}

void TfrmVyskyt::tiskPrvek(report::Object* pObject) {
    if (!pObject) return;
    if (pObject->type() == report::ObjectType::Picture) {
        // The template's pictures are named "pic<band>_<picture name>".
        const QString name = pObject->Name;
        // A name such as "picOdpad_FAZE" yields "FAZE"; a name without an underscore is used
        // whole.
        const int i = name.lastIndexOf(QLatin1Char('_'));
        QImage obraz;
        repVyskytNactiObraz(i < 0 ? name : name.mid(i + 1), obraz);
        // Assigned even when the image is null, so that a row without an icon does not repeat the
        // one of the row before.
        static_cast<report::PictureView*>(pObject)->Picture = obraz;
        return;
    }
    if (!jePas(pObject)) return;
    auto* b = static_cast<report::Band*>(pObject);
    report::Report* r = b->report();
    // The quantities of the waste bands: the row adds to the three sums, a sum line shows
    // its sum and starts it again with the next row.
    if (b->Kind == report::BandKind::DetailData && b->Name == fvTiskDetail && fvOldDataSet) {
        const int iP = fvOldDataSet->fieldIndex(QStringLiteral("MN_P"));
        const int iM = fvOldDataSet->fieldIndex(QStringLiteral("MN_M"));
        // Sections without both quantity fields have nothing to add up.
        if (iP < 0 || iM < 0) return;
        const double p = fvOldDataSet->value(iP).toDouble();
        const double m = fvOldDataSet->value(iM).toDouble();
        for (TSoucet* s : {&m_sumaKod, &m_sumaIcz, &m_sumaCelkem}) {
            // The reset waits for the next row, so a footer's value stays readable until then.
            // Rows 2 and 3 under one code show 5 in the code's footer; a following row of 4 starts
            // that sum at 4, while the sums whose footers have not yet printed go on to 9.
            if (s->Nulovat) *s = TSoucet();
            s->P += p;
            s->M += m;
        }
        return;
    }
    if (!r || (b->Kind != report::BandKind::GroupFooter && b->Kind != report::BandKind::Footer)) return;
    // Sets the pair of report variables, for instance SumaKodP and SumaKodM, as quoted literals,
    // so that the formatted text is printed as it stands and not evaluated as an expression.
    auto ukaz = [r](TSoucet& s, const QString& pNazev) {
        r->setVariable(pNazev + QLatin1Char('P'), retezec(mnozstvi(s.P)));
        r->setVariable(pNazev + QLatin1Char('M'), retezec(mnozstvi(s.M)));
        s.Nulovat = true;
    };
    // Matching by prefix lets several footer bands, such as sumKod1 and sumKod2, show the same
    // sum.
    if (b->Name.startsWith(QLatin1String("sumKod"))) ukaz(m_sumaKod, QStringLiteral("SumaKod"));
    else if (b->Name.startsWith(QLatin1String("sumIcz"))) ukaz(m_sumaIcz, QStringLiteral("SumaIcz"));
    else if (b->Name.startsWith(QLatin1String("sumCelkem"))) ukaz(m_sumaCelkem, QStringLiteral("SumaCelkem"));
}

// --- the grid ------------------------------------------------------------------------------

void TfrmVyskyt::grdDrawColumnCell(QPainter& pCanvas, const QRect& pRect, TAColumn* pColumn, TGridDrawState pState,
                                   bool& pProvedDefault) {
    const TSekce* s = zobrazenaSekce();
    db::DataSet* ds = fvOldDataSet;
    if (!s || !pColumn || !ds || !ds->active()) return;
    const QString sekce = QString::fromLatin1(s->DataSet);
    const bool sluzby = sekce == QLatin1String("setSluzba");
    const bool pohyby = sekce == QLatin1String("setZmena");
    if (!sluzby && !pohyby) return;
    // The row being painted is not the current record, so values are read with valueAt and the
    // data set's position is left alone.
    const int row = grd->DrawDataRow();
    auto hodnota = [ds, row](const char* pPole) {
        const int i = ds->fieldIndex(QString::fromLatin1(pPole));
        return i < 0 || row < 0 ? QVariant() : ds->valueAt(row, i);
    };
    const QString pole = pColumn->FieldName();
    bool nakresleno = false;
    const QVariant faze = hodnota("FAZE");
    if (pole == QLatin1String("FAZE")) {
        nakresleno = dTlmImgList::p_Dcc16_FazeSklPohybu(grd, pCanvas, pRect, pColumn, pState, QStringLiteral("FAZE"),
                                                        &faze, nullptr);
    } else if (pohyby && pole == QLatin1String("TYP")) {
        const QVariant typ = hodnota("TYP");
        nakresleno = dTlmImgList::p_Dcc16_TypSklPohybu(grd, pCanvas, pRect, pColumn, pState, QStringLiteral("TYP"),
                                                       nullptr, &typ, &faze);
    }
    // Cleared only when an icon was really drawn; in the other cases the flag keeps the value the
    // grid gave it.
    if (nakresleno) pProvedDefault = false;
}

void TfrmVyskyt::grdDrawChangeColor(TAColumn*, TGridDrawState pState, TCellColors& pColors) {
    const TSekce* s = zobrazenaSekce();
    db::DataSet* ds = fvOldDataSet;
    if (!s || !ds || !ds->active() || qstrcmp(s->DataSet, "setFak") != 0) return;
    const int row = grd->DrawDataRow();
    auto text = [ds, row](const char* pPole) {
        const int i = ds->fieldIndex(QString::fromLatin1(pPole));
        return i < 0 || row < 0 ? QString() : ds->valueAt(row, i).toString().trimmed();
    };
    // The order sets the priority: DRUH "D" is red and differing numbers are grey even in a
    // selected row, and the selection colour applies only to the rest. Without a row both numbers
    // read as empty, count as equal and fall through to the last two cases.
    if (text("DRUH") == QLatin1String("D")) pColors.Font = QColor(255, 0, 0);
    else if (text("CIS_FAK") != text("CIS_FAKZUCT")) pColors.Font = QColor(128, 128, 128);
    else if (pState.testFlag(gdSelected)) pColors.Font = grd->palette().color(QPalette::Window);
    else pColors.Font = grd->palette().color(QPalette::WindowText);
}

int TfrmVyskyt::SirkaPole(const TSekce& pSekce, const db::DataSetField& pField) {
    // The counting of every section sets these two; the others as the section sets them.
    if (pField.name == QLatin1String("ICO")) return 10;
    if (pField.name == QLatin1String("KOD_PRO")) return 8;
    // Columns with a width of zero are passed over, and such fields get the general width from
    // FieldDisplayChars.
    for (const TSloupec& c : pSekce.Sloupce)
        if (pField.name == QLatin1String(c.Field) && c.Width > 0) return c.Width;
    return TfrmColumnManager::FieldDisplayChars(pField);
}

QString TfrmVyskyt::SeznamPoli() const {
    const TSekce* s = zobrazenaSekce();
    db::DataSet* ds = fvOldDataSet;
    if (!s || !ds || !ds->active()) return QString();
    QString out;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const db::DataSetField& f = ds->field(i);
        if (!f.visible) continue;
        // Gives one line for each visible field: ICO without a display name becomes "ICO : 10".
        out += (f.displayName.isEmpty() ? f.name : f.displayName) + QStringLiteral(" : ") +
               QString::number(SirkaPole(*s, f)) + QStringLiteral("\r\n");
    }
    return out;
}

bool TfrmVyskyt::grdKeyDown(QKeyEvent* pKey) {
    // The keypad flag is masked out because the comparison below is exact: the three modifiers
    // must all be held and no other.
    const Qt::KeyboardModifiers mods = pKey->modifiers() & ~Qt::KeypadModifier;
    if (pKey->key() != Qt::Key_C || mods != (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
    grd->showDebugText(SeznamPoli());
    return true;
}

bool TfrmVyskyt::eventFilter(QObject* pObject, QEvent* pEvent) {
    // The type is tested before the cast, and the key is swallowed only if grdKeyDown handled it;
    // everything else goes on to QDialog.
    if (pObject == grd && pEvent->type() == QEvent::KeyPress && grdKeyDown(static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QDialog::eventFilter(pObject, pEvent);
}
