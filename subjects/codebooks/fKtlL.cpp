/*
 * Shows a waste catalogue as a modal look-up, either level by level or as one filtered list.
 * Navigation, the view buttons, the filters and the look-up inputs lead to p_SetViewMode, which
 * builds the statement, reopens fvSet, restores the row and adjusts columns and buttons. LovVstupy
 * has to supply the database before the set is opened; Zobrazeni applies a preset or the stored
 * filters and sets fvZobrazuje, without which the change handlers do nothing. Closing goes through
 * done, which stores the filters, and LovVystupy hands the marks and insertion filters back.
 */
#include "fKtlL.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAdpi.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"

using DAdpi::TDpi;

const char* const TfrmKtlL::Sekce = "Katalog";
std::function<int(TfrmKtlL&)> TfrmKtlL::OnExecModal;

namespace {

// cUziv, cProg and Sekce are passed alike when the filters are read and written; changing one of
// them makes the form lose sight of the values already stored.
const QString cUziv = QStringLiteral("DADBTLM");
const QString cProg = QStringLiteral("TLM");

// The current row's code without padding, so that its length shows its level and left(2) or
// left(4) gives the parent. A closed or empty set gives an empty string, which p_SetViewMode takes
// as "no row to return to".
QString kod(const db::DataSet& pSet) {
    if (!pSet.active() || pSet.isEmpty()) return QString();
    return pSet.asString(QStringLiteral("KOD_ODP")).trimmed();
}

}  // namespace

TfrmKtlL::TfrmKtlL(QWidget* pParent) : TADialog(pParent), fvOznaceni(nullptr) {
    setObjectName(QStringLiteral("frmKtlL"));
    setWindowTitle(QStringLiteral("Katalog odpadů"));
    fvSet = std::make_unique<db::DataSet>();
    fvSet->setName(QStringLiteral("setKtlL"));

    auto* lay = new QVBoxLayout(this);
    pnlTitle = new QLabel(QStringLiteral("Katalog odpadů"), this);
    QFont f = pnlTitle->font();
    f.setBold(true);
    pnlTitle->setFont(f);
    lay->addWidget(pnlTitle);

    auto* top = new QHBoxLayout();
    auto* boxZobr = new QGroupBox(QStringLiteral("Způsob zobrazení"), this);
    auto* zobr = new QVBoxLayout(boxZobr);
    btnZobrSkup = new QRadioButton(QStringLiteral("po skupinách"), boxZobr);
    btnZobrVse = new QRadioButton(QStringLiteral("celý katalog"), boxZobr);
    zobr->addWidget(btnZobrSkup);
    zobr->addWidget(btnZobrVse);
    auto* nav = new QHBoxLayout();
    btnPrev = new QPushButton(QStringLiteral("<<"), boxZobr);
    btnNext = new QPushButton(QStringLiteral(">>"), boxZobr);
    btnPrev->setToolTip(QStringLiteral("O úroveň výš"));
    btnNext->setToolTip(QStringLiteral("O úroveň níž"));
    for (QPushButton* b : {btnPrev, btnNext}) {
        // Push buttons in a dialog are auto-default, so without this Enter could press << or >>
        // instead of confirming.
        b->setAutoDefault(false);
        nav->addWidget(b);
    }
    zobr->addLayout(nav);
    top->addWidget(boxZobr);

    boxPodm = new QGroupBox(QStringLiteral("Filtr zobrazení"), this);
    auto* podm = new QVBoxLayout(boxPodm);
    chkKtgO = new QCheckBox(QStringLiteral("Pouze kategorie O"), boxPodm);
    chkKtgN = new QCheckBox(QStringLiteral("Pouze kategorie N"), boxPodm);
    chkOdp99 = new QCheckBox(QStringLiteral("Nezobrazit xxxx99"), boxPodm);
    podm->addWidget(chkKtgO);
    podm->addWidget(chkKtgN);
    podm->addWidget(chkOdp99);
    podm->addWidget(new QLabel(QStringLiteral("Název obsahuje:"), boxPodm));
    edtHledej = new QLineEdit(boxPodm);
    // The filter lets eventFilter see mouse presses in the search box, which rebuild the list.
    edtHledej->installEventFilter(this);
    podm->addWidget(edtHledej);
    top->addWidget(boxPodm);

    boxOdpad = new QGroupBox(QStringLiteral("Název vybraného odpadu nebo skupiny odpadů"), this);
    auto* odpad = new QVBoxLayout(boxOdpad);
    memOdpad = new QPlainTextEdit(boxOdpad);
    memOdpad->setReadOnly(true);
    odpad->addWidget(memOdpad);
    top->addWidget(boxOdpad, 1);

    boxPodmVloz = new QGroupBox(QStringLiteral("Filtr vkládání"), this);
    auto* vloz = new QVBoxLayout(boxPodmVloz);
    boxVlozON = new QCheckBox(QStringLiteral("Všechny O vložit jako O/N"), boxPodmVloz);
    boxVlozOnlyO = new QCheckBox(QStringLiteral("Vkládat pouze O odpady"), boxPodmVloz);
    boxVlozOnlyN = new QCheckBox(QStringLiteral("Vkládat pouze N odpady"), boxPodmVloz);
    boxVloz99 = new QCheckBox(QStringLiteral("Vkládat odpady včetně xxxx99"), boxPodmVloz);
    // Matches the default that NactiNastaveni uses for Vloz99 when nothing is stored.
    boxVloz99->setChecked(true);
    for (QCheckBox* c : {boxVlozON, boxVlozOnlyO, boxVlozOnlyN, boxVloz99}) vloz->addWidget(c);
    top->addWidget(boxPodmVloz);
    lay->addLayout(top);

    grdKtl = new TADBGrid20(this);
    grdKtl->setObjectName(QStringLiteral("grdKtl"));
    grdKtl->ReadOnly = true;
    grdKtl->dgRowSelect = true;
    grdKtl->SetPrizpusobitSirceOkna(false);
    grdKtl->installEventFilter(this);
    // The code as wide as the longest code (eight digits) or its title with the sort arrow.
    TAColumn* kodCol = grdKtl->Columns().Add(QStringLiteral("KOD_ODP"), QStringLiteral("Kat. č."));
    kodCol->SetWidth(std::max(QFontMetrics(grdKtl->font()).horizontalAdvance(QStringLiteral("00000000")) + 6,
                              QFontMetrics(grdKtl->horizontalHeader()->font()).horizontalAdvance(kodCol->Title()) +
                                  8 + SipkaWidth + 3));
    kodCol->AllowResize = false;  // fitting the grid widens the name, not the code
    TAColumn* ktg = grdKtl->Columns().Add(QStringLiteral("KTG"), QStringLiteral("Ktg."));
    ktg->SetAlignment(Qt::AlignHCenter);
    ktg->AllowResize = false;
    ktg->SetWidth(TDpi::PrepoctiDpi(36));
    grdKtl->Columns().Add(QStringLiteral("NAZEV"), QStringLiteral("Název odpadu"));
    grdKtl->Loaded();
    grdKtl->SetDataSet(fvSet.get());
    grdKtl->OnDblClick = [this](TADBGrid20&) { Vyber(); };
    // A press on a column title is left out, so clicking a title does not disturb the marks.
    grdKtl->OnMouseDown = [this](TATlmDbGrid& pGrid, Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, int, int) {
        if (pButton == Qt::LeftButton && !pGrid.TitleClicked()) MysStisk(pShift);
    };
    // The marks work on the grid, so the object made with nullptr in the initializer list is
    // replaced only now that the grid exists and has its data set.
    fvOznaceni = TCisOznaceni(grdKtl);
    lay->addWidget(grdKtl, 1);

    lay->addLayout(CisLovSpodniLista(this,
                                     QStringLiteral("Pro hromadné označení jednotlivých odpadů nebo skupin podržte Ctrl, pro "
                                                    "označení bloku podržte Shift ."),
                                     imgTip, txtTip, btnOk, btnStorno));

    auto akce = [this](const QString& pText, const QKeySequence& pKey) {
        auto* a = new QAction(pText, this);
        a->setShortcut(pKey);
        // With the window context the shortcuts work wherever the focus is in the dialog,
        // including the search box.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    aEsc = akce(QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    aHledej = akce(QStringLiteral("Hledání"), QKeySequence(Qt::Key_F3));
    aOznZobr = akce(QStringLiteral("Označení zobrazených odpadů"), QKeySequence(Qt::CTRL | Qt::Key_F11));
    aOznNic = akce(QStringLiteral("Odznačení všech odpadů"), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    guard::connect(DAlog::lcSubjects(), aEsc, &QAction::triggered, this, [this] { Zrus(); });
    guard::connect(DAlog::lcSubjects(), aHledej, &QAction::triggered, this, [this] {
        // Searching needs a list, so F3 is ignored until Zobrazeni has run.
        if (fvZobrazuje) grdKtl->DoFind(false);
    });
    guard::connect(DAlog::lcSubjects(), aOznZobr, &QAction::triggered, this, [this] { OznacZobrazene(); });
    guard::connect(DAlog::lcSubjects(), aOznNic, &QAction::triggered, this, [this] { OdznacVse(); });

    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this] { Potvrd(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, [this] { Zrus(); });
    guard::connect(DAlog::lcSubjects(), btnPrev, &QPushButton::clicked, this, [this] { Nahoru(); });
    guard::connect(DAlog::lcSubjects(), btnNext, &QPushButton::clicked, this, [this] { Dolu(); });
    guard::connect(DAlog::lcSubjects(), btnZobrSkup, &QRadioButton::toggled, this, [this](bool pOn) {
        // Switching an exclusive pair emits toggled for both buttons, and only the one turned on
        // acts. fvNastavuje holds the handler back while Zobrazeni sets the controls, which
        // rebuilds once at the end.
        if (!pOn || !fvZobrazuje || fvNastavuje) return;
        // Only the whole catalogue (mode 0) goes to the top level; at levels 1 to 3 the groups are
        // already shown and the user's place is kept.
        if (fvMode == 0) p_SetViewMode(1);
        grdKtl->setFocus();
    });
    guard::connect(DAlog::lcSubjects(), btnZobrVse, &QRadioButton::toggled, this, [this](bool pOn) {
        if (!pOn || !fvZobrazuje || fvNastavuje) return;
        if (fvMode != 0) p_SetViewMode(0);
        grdKtl->setFocus();
    });
    // A change in these boxes reopens the list, and so does each change of the search text below.
    for (QCheckBox* c : {chkKtgO, chkKtgN, chkOdp99})
        guard::connect(DAlog::lcSubjects(), c, &QCheckBox::toggled, this, [this] { ZmenaFiltru(); });
    guard::connect(DAlog::lcSubjects(), edtHledej, &QLineEdit::textChanged, this, [this] { ZmenaFiltru(); });
    // The two "only" insertion filters exclude each other.
    guard::connect(DAlog::lcSubjects(), boxVlozOnlyO, &QCheckBox::toggled, this, [this](bool pOn) {
        if (!pOn) return;
        // The blocker clears the other box without sending its toggled signal, so the exclusion
        // does not run back through the handlers.
        QSignalBlocker b(boxVlozOnlyN);
        boxVlozOnlyN->setChecked(false);
    });
    guard::connect(DAlog::lcSubjects(), boxVlozOnlyN, &QCheckBox::toggled, this, [this](bool pOn) {
        if (!pOn) return;
        QSignalBlocker b(boxVlozOnlyO);
        boxVlozOnlyO->setChecked(false);
    });
    fvSet->afterScroll = [this](db::DataSet&) { PopisOdpadu(); };
    fvSet->afterOpen = [this](db::DataSet&) { PopisOdpadu(); };

    // The creation: groups first.
    fvMode = 1;
    btnZobrSkup->setChecked(true);
    // Then the constructor proper: no preset, no date.
    FTyp = 0;
    fvDateFrom = QDate();
    resize(TDpi::PrepoctiDpi(638), TDpi::PrepoctiDpi(520));
}

// fvSet is a member and is destroyed before the base class deletes the child widgets. The grid
// therefore has to let go of the set first, and the callbacks are cleared so that closing the set
// cannot call PopisOdpadu.
TfrmKtlL::~TfrmKtlL() {
    fvSet->afterScroll = nullptr;
    fvSet->afterOpen = nullptr;
    grdKtl->SetDataSet(nullptr);
    if (fvSet->active()) fvSet->close();
}

TDBGrid* TfrmKtlL::LovMrizka() { return grdKtl; }

void TfrmKtlL::PopisOdpadu() {
    // The grid shows the name on one line; this read-only box gives the current row's full text
    // and is emptied when there is no row.
    memOdpad->setPlainText(fvSet->active() && !fvSet->isEmpty() ? fvSet->asString(QStringLiteral("NAZEV"))
                                                                 : QString());
}

// --- The list of a level

void TfrmKtlL::p_SetViewMode(quint8 pMode) {
    // 1. The display filter, on the whole catalogue only.
    QString filtr;
    QString hledej;
    if (pMode == 0) {
        // With both categories ticked neither condition is added, because KTG = 'O' and KTG = 'N'
        // together would match nothing. Both ticked therefore lists the same rows as none ticked.
        if (chkKtgO->isChecked() && !chkKtgN->isChecked()) filtr += QStringLiteral(" and KTG = 'O'");
        if (chkKtgN->isChecked() && !chkKtgO->isChecked()) filtr += QStringLiteral(" and KTG = 'N'");
        // Each underscore stands for one character, so the pattern hides six-character codes
        // ending in 99, such as 170199.
        if (chkOdp99->isChecked()) filtr += QStringLiteral(" and KOD_ODP not like '____99'");
        if (!edtHledej->text().isEmpty()) {
            // The old edition's column, whatever edition is shown; the text is a parameter.
            filtr += QStringLiteral(" and UPPER(NAZEV) like :HLEDEJ");
            // Both sides are compared in upper case and the text may stand anywhere in the name:
            // "olej" becomes %OLEJ%.
            hledej = QLatin1Char('%') + edtHledej->text().toUpper() + QLatin1Char('%');
        }
    }
    // 2., 3. The current code, remembered for the level being left.
    const QString c = kod(*fvSet);
    // Only the three group levels have a remembered row; the whole catalogue stores nothing here.
    if (fvMode >= 1 && fvMode <= 3) fvKat[fvMode] = c;
    // 4. The grid's sort column.
    QString sort;
    bool asc = true;
    grdKtl->p_GetColumnSort(sort, asc);
    // A column name cannot be a parameter and goes into the statement as text, hence the pass
    // through db::checkIdentifier. Without a sort column the list is ordered by code.
    sort = sort.trimmed().isEmpty() ? QStringLiteral("KOD_ODP") : db::checkIdentifier(sort.trimmed());
    // 5., 6. The edition and the code lengths. The code's beginning is a parameter.
    const bool od2025 = RIdiro::DA_IsFrom2025(fvDateFrom);
    // A date in the 2025 edition brings in the eight-character codes even when fvNoveOdpady is
    // off; fvNoveOdpady alone adds them while the names still come from NAZEV.
    const bool nove = fvNoveOdpady || od2025;
    const QString rok = od2025 ? QStringLiteral("2025") : QString();
    const QString w0 = nove ? QStringLiteral("WHERE ((KOD_ODP LIKE '______') OR (KOD_ODP LIKE '________'))")
                            : QStringLiteral("WHERE (KOD_ODP LIKE '______')");
    // The parameter is a four-character group, so the first pattern finds six-character codes and
    // the second eight-character ones: 1604 gives 1604xx and 1604xxxx.
    const QString w3 = nove ? QStringLiteral("WHERE ((KOD_ODP LIKE :KOD || '__') or (KOD_ODP LIKE :KOD || '____'))")
                            : QStringLiteral("WHERE (KOD_ODP LIKE :KOD || '__')");
    // 7. The level.
    QString w;
    QString kodParam;
    switch (pMode) {
        case 1: w = QStringLiteral("WHERE (KOD_ODP LIKE '__')"); break;
        case 2:
            w = QStringLiteral("WHERE (KOD_ODP LIKE :KOD || '__')");
            // Two characters suffice in both directions: going down from 17 lists 17xx, and going
            // up from 170101 also cuts to 17 and lists the same groups.
            kodParam = c.left(2);
            break;
        case 3:
            w = w3;
            // Going down from 1701 keeps the code whole, and a rebuild at this level cuts 170101
            // back to 1701, so the same group is listed again.
            kodParam = c.left(4);
            break;
        // Mode 0 lists the full codes without a parent, so it needs no :KOD.
        default: w = w0; break;
    }
    // Unless fvShow50 is set, codes beginning with 50 are left out at every level.
    if (!fvShow50) w += QStringLiteral(" AND (NOT(KOD_ODP LIKE '50%'))");
    // 8., 9. The statement, reopened.
    const QString sql = QStringLiteral("SELECT KOD_ODP, coalesce(NAZEV%1, NAZEV2025) as NAZEV, KTG FROM KATALOG %2 "
                                       "ORDER BY %3")
                            .arg(rok, w + filtr, sort);
    // Marks are kept by record position, so they are cleared before the reopening; otherwise they
    // would fall on other rows of the new list.
    fvOznaceni.Zrus();
    if (fvSet->active()) fvSet->close();
    fvSet->setSelectSql(sql);
    // Each parameter is set only when the statement contains it: :KOD at levels 2 and 3, :HLEDEJ
    // only with a search text on the whole catalogue.
    if (sql.contains(QLatin1String(":KOD"))) fvSet->setParam(QStringLiteral("KOD"), kodParam);
    if (sql.contains(QLatin1String(":HLEDEJ"))) fvSet->setParam(QStringLiteral("HLEDEJ"), hledej);
    fvSet->open();
    // Captions of the fields as the columns title them.
    const std::pair<const char*, const char*> titles[] = {
        {"KOD_ODP", "Kat. č."}, {"KTG", "Ktg."}, {"NAZEV", "Název odpadu"}};
    // The captions are set after each opening, and a field that is not found is skipped.
    for (const auto& [field, title] : titles) {
        const int i = fvSet->fieldIndex(QString::fromLatin1(field));
        if (i >= 0) fvSet->field(i).displayName = QString::fromUtf8(title);
    }
    // 10. Columns.
    const int client = grdKtl->viewport()->width();
    TAColumn* colKod = grdKtl->p_GetColumn(QStringLiteral("KOD_ODP"));
    TAColumn* colKtg = grdKtl->p_GetColumn(QStringLiteral("KTG"));
    TAColumn* colNazev = grdKtl->p_GetColumn(QStringLiteral("NAZEV"));
    // At the two group levels the category column is hidden and its room goes to the name. With a
    // view 600 wide, a code column of 70 and a category of 36, at normal scale, the name gets 600
    // - 70 - 2 = 528, otherwise 600 - 70 - 36 - 4 = 490.
    const bool strom = pMode == 1 || pMode == 2;
    if (colKtg) colKtg->SetVisible(!strom);
    if (colKod && colNazev && colKtg) {
        const int rest = strom ? client - colKod->Width() - TDpi::PrepoctiDpi(2)
                               : client - colKod->Width() - colKtg->Width() - TDpi::PrepoctiDpi(4);
        // In a very narrow grid nothing is left for the name, and it keeps its former width.
        if (rest > 0) colNazev->SetWidth(rest);
    }
    // 11. The position.
    if (!c.isEmpty()) fvSet->locate(QStringLiteral("KOD_ODP"), c);
    if (pMode <= 3 && !fvKat[pMode].isEmpty()) fvSet->locate(QStringLiteral("KOD_ODP"), fvKat[pMode]);
    // 12. Buttons.
    btnPrev->setEnabled(pMode == 2 || pMode == 3);
    btnNext->setEnabled(pMode == 1 || pMode == 2);
    // 13. The display filters on the whole catalogue only.
    boxPodm->setVisible(pMode == 0);
    // With multiple choice the panel keeps the width that Zobrazeni gives it.
    if (!fvMulti) SirkyOdpadu(pMode == 0);
    // 14.
    fvMode = pMode;
}

void TfrmKtlL::SirkyOdpadu(bool pPodm) {
    // The panel gets what is left of a 792-wide row. With its left edge at 300 and normal scale
    // that is 792 - 300 - 304 = 188 with the filter box and 792 - 300 - 168 = 324 without it. A
    // result of 50 or less leaves the old limit.
    const int w = TDpi::PrepoctiDpi(792) - LevyOkrajOdpadu() - TDpi::PrepoctiDpi(pPodm ? 304 : 168);
    if (w > 50) boxOdpad->setMaximumWidth(w);
}

int TfrmKtlL::LevyOkrajOdpadu() const {
    // The left edge of the name panel in the form's layout: the margins and the shown
    // boxes before it at their own widths. Not its present position: the boxes take
    // the room the panel leaves, so that position would shrink the panel further at
    // every change of the level.
    QLayout* lay = layout();
    if (!lay) return boxOdpad->x();
    // Looks for the row of the form's layout that holds the panel; items that are not box layouts
    // are passed over.
    for (int i = 0; i < lay->count(); ++i) {
        auto* row = qobject_cast<QBoxLayout*>(lay->itemAt(i)->layout());
        const int at = row ? row->indexOf(boxOdpad) : -1;
        if (at < 0) continue;
        int x = lay->contentsMargins().left() + row->contentsMargins().left();
        const int spacing = std::max(0, row->spacing());
        for (int k = 0; k < at; ++k) {
            QWidget* w = row->itemAt(k)->widget();
            // A hidden box takes no room, so neither its width nor its spacing counts. With a
            // margin of 10, a box of 150 and spacing 6 the edge is 166; a second shown box of 200
            // moves it to 372.
            if (!w || w->isHidden()) continue;
            x += std::max(w->sizeHint().width(), w->minimumSizeHint().width()) + spacing;
        }
        return x;
    }
    return boxOdpad->x();
}

void TfrmKtlL::ZmenaFiltru() {
    if (!fvZobrazuje || fvNastavuje) return;
    // Reopening at the present level applies the new conditions and keeps the current row if it is
    // still listed.
    p_SetViewMode(fvMode);
}

// --- Navigation

void TfrmKtlL::Dolu() {
    if (fvMode == 1 || fvMode == 2) p_SetViewMode(fvMode + 1);
}

void TfrmKtlL::Nahoru() {
    if (fvMode == 2 || fvMode == 3) p_SetViewMode(fvMode - 1);
}

void TfrmKtlL::Vyber() {
    // In groups a chosen row opens the level below it; at level 3 and in the whole catalogue it is
    // a final choice and closes the form with OK.
    if (fvMode == 1 || fvMode == 2)
        p_SetViewMode(fvMode + 1);
    else
        Potvrd();
}

bool TfrmKtlL::Potvrd() {
    done(Accepted);
    // Tells the caller whether the form really closed, as reported by Zavreno after done.
    return Zavreno();
}

void TfrmKtlL::Zrus() { done(Rejected); }

// --- Marking

void TfrmKtlL::MysStisk(Qt::KeyboardModifiers pShift) {
    if (!fvMulti) return;
    try {
        if (!fvSet->active() || fvSet->isEmpty()) return;
        const int rec = fvSet->recNo();
        // Without Shift the clicked row becomes the start of the next block; with Shift the
        // earlier start stays.
        if (!(pShift & Qt::ShiftModifier)) fvStart = rec;
        if (pShift & Qt::ControlModifier) {
            // Record numbers start at 1 and mark positions at 0, hence the - 1. Ctrl turns over
            // this one row and leaves the other marks.
            fvOznaceni.Prepni(rec - 1);
        } else {
            // A plain click on row 5 clears the marks, marks position 4 and sets the start to 5.
            // Shift and a click on row 8 then marks 4 to 7. Shift and a click on row 2 adds the
            // rows up to there and moves the start to 2.
            if (!(pShift & Qt::ShiftModifier)) fvOznaceni.Zrus();
            fvOznaceni.OznacRozsah(fvStart - 1, rec - 1);
            if (rec < fvStart) fvStart = rec;
        }
        // The current record goes back to the start of the block, so after Shift it is not the
        // clicked row.
        if (fvStart >= 1) fvSet->setRecNo(fvStart);
    } catch (...) {
        // A block that cannot be marked leaves the marks as they are.
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Katalog odpadů: blok záznamů nelze označit"));
    }
}

void TfrmKtlL::OznacZobrazene() {
    if (!fvMulti || !fvSet->active() || fvSet->isEmpty()) return;
    // The rows are fetched first, so that recordCount covers the whole list and not just a part
    // already read; 800 rows give positions 0 to 799.
    fvSet->fetchAll();
    grdKtl->setUpdatesEnabled(false);
    fvOznaceni.OznacRozsah(0, fvSet->recordCount() - 1);
    grdKtl->setUpdatesEnabled(true);
}

void TfrmKtlL::OdznacVse() {
    if (fvMulti) fvOznaceni.Zrus();
}

// --- The stored filters

void TfrmKtlL::NactiNastaveni() {
    using namespace DAdbtlm;
    const QString s = QString::fromLatin1(Sekce);
    boxVlozON->setChecked(DA_ReadDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("VlozON"), false));
    // OnlyN is set before OnlyO, and ticking one clears the other through the toggled handlers. If
    // both were stored as true, OnlyO would win.
    boxVlozOnlyN->setChecked(DA_ReadDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("VlozOnlyN"), false));
    boxVlozOnlyO->setChecked(DA_ReadDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("VlozOnlyO"), false));
    boxVloz99->setChecked(DA_ReadDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("Vloz99"), true));
    chkKtgO->setChecked(DA_ReadDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("KtgO"), false));
    chkKtgN->setChecked(DA_ReadDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("KtgN"), false));
    chkOdp99->setChecked(DA_ReadDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("Odp99"), false));
    edtHledej->setText(DA_ReadDbParamString(fvDb, cUziv, cProg, s, QStringLiteral("Hledej"), QString()));
}

void TfrmKtlL::UlozNastaveni() {
    using namespace DAdbtlm;
    // Closing must work without a database too, so with no connection the filters are simply not
    // stored.
    if (!fvDb || !fvDb->connected()) return;
    const QString s = QString::fromLatin1(Sekce);
    try {
        DA_WriteDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("VlozON"), boxVlozON->isChecked());
        DA_WriteDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("VlozOnlyN"), boxVlozOnlyN->isChecked());
        DA_WriteDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("VlozOnlyO"), boxVlozOnlyO->isChecked());
        DA_WriteDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("Vloz99"), boxVloz99->isChecked());
        DA_WriteDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("KtgO"), chkKtgO->isChecked());
        DA_WriteDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("KtgN"), chkKtgN->isChecked());
        DA_WriteDbParamBool(fvDb, cUziv, cProg, s, QStringLiteral("Odp99"), chkOdp99->isChecked());
        DA_WriteDbParamString(fvDb, cUziv, cProg, s, QStringLiteral("Hledej"), edtHledej->text());
    } catch (...) {
        // The filters are a convenience; the choice of the user is not lost by this.
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Katalog odpadů: filtry nelze uložit"));
    }
}

// --- Look-up

void TfrmKtlL::LovVstupy(const TDALovRequest& pRequest) {
    fvDb = pRequest.Db;
    // The set takes its transaction before p_SetViewMode at the end opens it; without a database
    // it gets none.
    fvSet->setTransaction(fvDb ? fvDb->defaultTransaction() : nullptr);
    const QVariantMap& in = pRequest.Inputs;
    // An input that is missing leaves the field as it was, so a caller passes only what it wants
    // to change.
    if (in.contains(QStringLiteral("fvShow50"))) fvShow50 = in.value(QStringLiteral("fvShow50")).toBool();
    if (in.contains(QStringLiteral("fvMulti"))) fvMulti = in.value(QStringLiteral("fvMulti")).toBool();
    if (in.contains(QStringLiteral("fvNoveOdpady")))
        fvNoveOdpady = in.value(QStringLiteral("fvNoveOdpady")).toBool();
    if (in.contains(QStringLiteral("fvDateFrom"))) fvDateFrom = in.value(QStringLiteral("fvDateFrom")).toDate();
    if (in.contains(QStringLiteral("FTyp"))) FTyp = quint8(in.value(QStringLiteral("FTyp")).toInt());
    // This only ticks the button; the level opened here comes from ViewMode or the present fvMode.
    // Zobrazeni later switches to the whole catalogue if the button is ticked.
    if (in.value(QStringLiteral("btnZobrVse")).toBool()) btnZobrVse->setChecked(true);
    const quint8 mode = in.contains(QStringLiteral("ViewMode")) ? quint8(in.value(QStringLiteral("ViewMode")).toInt())
                                                                 : fvMode;
    p_SetViewMode(mode);
}

void TfrmKtlL::LovVystupy(TDALovResult& pResult) {
    if (fvMulti) pResult.Marked = fvOznaceni.Zaznamy();
    // The insertion filters do not change the list shown here; they are handed over for the caller
    // to apply. fvMode tells it from which level the row was chosen.
    pResult.Outputs.insert(QStringLiteral("boxVlozOnlyO"), boxVlozOnlyO->isChecked());
    pResult.Outputs.insert(QStringLiteral("boxVlozOnlyN"), boxVlozOnlyN->isChecked());
    pResult.Outputs.insert(QStringLiteral("boxVloz99"), boxVloz99->isChecked());
    pResult.Outputs.insert(QStringLiteral("boxVlozON"), boxVlozON->isChecked());
    pResult.Outputs.insert(QStringLiteral("fvMode"), fvMode);
}

// --- Showing, keys and closing

void TfrmKtlL::Zobrazeni() {
    fvZobrazuje = true;
    // While this is set, the changes below do not reopen the list one by one; the single
    // p_SetViewMode afterwards does it.
    fvNastavuje = true;
    if (FTyp == 1) {
        boxVlozON->setChecked(false);
        boxVlozOnlyN->setChecked(true);
        boxVlozOnlyO->setChecked(false);
        boxVloz99->setChecked(false);
        chkKtgO->setChecked(false);
        chkKtgN->setChecked(true);
        chkOdp99->setChecked(false);
    } else if (FTyp == 2) {
        // This preset opens the whole catalogue, since the category filter has no effect on the
        // group levels, and locks both category boxes so that the user cannot leave category O.
        btnZobrVse->setChecked(true);
        boxVlozON->setChecked(false);
        boxVlozOnlyN->setChecked(false);
        boxVlozOnlyO->setChecked(true);
        boxVloz99->setChecked(false);
        chkKtgO->setChecked(true);
        chkKtgO->setEnabled(false);
        chkKtgN->setChecked(false);
        chkKtgN->setEnabled(false);
        chkOdp99->setChecked(false);
    } else {
        // Only a form without preset 1 or 2 starts from the stored filters.
        NactiNastaveni();
    }
    fvNastavuje = false;
    // The presets changed the filters (and "celý katalog" the level): one rebuild.
    quint8 mode = fvMode;
    if (btnZobrVse->isChecked() && mode != 0) mode = 0;
    p_SetViewMode(mode);
    const QString caption = fvShow50 ? QStringLiteral("Katalog odpadů včetně elektroodpadů")
                                     : QStringLiteral("Katalog odpadů");
    pnlTitle->setText(caption);
    setWindowTitle(caption);
    boxPodmVloz->setVisible(fvMulti);
    // The marking actions are disabled as well as hidden, so that their shortcuts do nothing in
    // single choice.
    for (QAction* a : {aOznZobr, aOznNic}) {
        a->setVisible(fvMulti);
        a->setEnabled(fvMulti);
    }
    txtTip->setVisible(fvMulti);
    imgTip->setVisible(fvMulti);
    resize(TDpi::PrepoctiDpi(fvMulti ? 800 : 638), height());
    const int w = TDpi::PrepoctiDpi(792) - LevyOkrajOdpadu() - TDpi::PrepoctiDpi(fvMulti ? 336 : 168);
    if (w > 50) boxOdpad->setMaximumWidth(w);
    // Column 0 is the code, so the form opens sorted by code upwards.
    grdKtl->p_Sort(0, TADBGrid20::saAsc, true);
    grdKtl->setFocus();
}

void TfrmKtlL::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaOkStorno(pEvent, [this] { Potvrd(); }, [this] { Zrus(); })) QDialog::keyPressEvent(pEvent);
}

bool TfrmKtlL::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == grdKtl && pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (JeEnter(k)) {
            Vyber();
            // Taking Enter here keeps it from the dialog's default button, which would close the
            // form where the user only wanted to open a group.
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            Nahoru();
            return true;
        }
    }
    if (pObject == edtHledej && pEvent->type() == QEvent::MouseButtonPress) ZmenaFiltru();
    return QDialog::eventFilter(pObject, pEvent);
}

// OK, Cancel and closing the window all come through here, so the filters are stored either way.
// UlozNastaveni catches its own errors, and a failed write does not stop the closing.
void TfrmKtlL::done(int pResult) {
    UlozNastaveni();
    TADialog::done(pResult);
}

int TfrmKtlL::exec() {
    return ModalniBeh(
        bool(OnExecModal),
        [this] {
            const int r = OdpovedZavrenim([this] { OnExecModal(*this); });
            // A form the handler left open closes as Cancel (the filters are stored).
            if (!Zavreno()) done(Rejected);
            return r;
        },
        "TfrmKtlL: no display, the form is not shown");
}
