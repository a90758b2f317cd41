// The list of a citizen's identity documents.
#include "fDASubUSezDokladu.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "Db.h"
#include "RIdiro.h"
#include "fDASubUForm.h"
#include "fDASubUSezDoklEdit.h"

// Shows the card's in-memory documents in a grid and lets the user add, edit, delete and choose
// the default one. The rows belong to the card; the window holds only m_radky, which translates a
// grid row to an index in the card's table. Each change goes to that table first, then p_Obnov
// rebuilds the grid and m_radky together, and p_NastavAkce adjusts the actions to the current row.
// Code that changes the table must call p_Obnov afterwards, or grid rows and table rows no longer
// match.
TfrmSubjektSezDokladu* TfrmSubjektSezDokladu::frmSubjektSezDokladu = nullptr;
std::function<int(TfrmSubjektSezDokladu&)> TfrmSubjektSezDokladu::OnExecModal;

namespace {

// The order must agree with the cells built in p_Obnov, and the number with setColumnCount.
const char* const kSloupce[] = {"Průkaz", "Typ průkazu", "Aktivní", "Výchozí", "Platnost od", "Platnost do", "Duplicita"};

QString datum(const QDate& pDatum) { return DAFormatSettings::DateToStr(pDatum); }

// The marks of the Boolean columns: a tick for true, the duplicate sign for a duplicate.
QString znacka(bool pHodnota, bool pDuplicita = false) {
    if (!pHodnota) return QString();
    return pDuplicita ? QStringLiteral("!") : QString(QChar(0x2714));
}

}  // namespace

TfrmSubjektSezDokladu::TfrmSubjektSezDokladu(TfrmDASubU* pKarta, QWidget* pParent) : QDialog(pParent), fvKarta(pKarta) {
    setObjectName(QStringLiteral("frmSubjektSezDokladu"));
    setWindowTitle(QStringLiteral("Seznam dokladů"));
    auto* lay = new QVBoxLayout(this);
    auto* tb = new QToolBar(this);
    const auto akce = [&](const QString& pText, const QKeySequence& pKey) {
        auto* a = new QAction(pText, this);
        a->setToolTip(pText);
        if (!pKey.isEmpty()) {
            a->setShortcut(pKey);
            // The shortcut works while the focus is in the window or one of its children. For that
            // the action is added to the dialog too, not only to the toolbar.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        tb->addAction(a);
        addAction(a);
        return a;
    };
    aNew = akce(QStringLiteral("Nový doklad"), QKeySequence());
    aEdit = akce(QStringLiteral("Editace dokladu"), QKeySequence());
    aDelete = akce(QStringLiteral("Smazání dokladu"), QKeySequence(Qt::Key_Delete));
    aRefresh = akce(QStringLiteral("Obnovit přehled"), QKeySequence(Qt::Key_F5));
    aSetVychozi = akce(QStringLiteral("Nastavit jako výchozí"), QKeySequence());
    lay->addWidget(tb);
    grdDoklady = new QTableWidget(this);
    grdDoklady->setObjectName(QStringLiteral("grdDoklady"));
    grdDoklady->setColumnCount(7);
    QStringList titulky;
    for (const char* t : kSloupce) titulky << QString::fromUtf8(t);
    grdDoklady->setHorizontalHeaderLabels(titulky);
    grdDoklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDoklady->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDoklady->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting must stay off: m_radky relies on the grid rows standing in the order in which
    // p_Obnov filled them.
    grdDoklady->setSortingEnabled(false);
    grdDoklady->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(grdDoklady);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    // Otherwise Enter in the grid could press this button and close the window.
    btnZavrit->setAutoDefault(false);
    dole->addWidget(btnZavrit);
    lay->addLayout(dole);
    guard::connect(DAlog::lcSubjects(), btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcSubjects(), aNew, &QAction::triggered, this, [this] { p_Edituj(false); });
    guard::connect(DAlog::lcSubjects(), aEdit, &QAction::triggered, this, [this] { p_Edituj(true); });
    guard::connect(DAlog::lcSubjects(), aDelete, &QAction::triggered, this, [this] { aDeleteExecute(); });
    // Redraws from memory only; the documents are not read again from the database.
    guard::connect(DAlog::lcSubjects(), aRefresh, &QAction::triggered, this, [this] {
        p_Obnov(true);
        p_NastavAkce();
    });
    guard::connect(DAlog::lcSubjects(), aSetVychozi, &QAction::triggered, this,
                   [this] { aSetVychoziExecute(); });
    guard::connect(DAlog::lcSubjects(), grdDoklady, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (aEdit->isEnabled()) p_Edituj(true);
    });
    // Fires also while p_Obnov is rebuilding the grid, so p_PoPosunu has to cope with a grid that
    // is only partly set up.
    guard::connect(DAlog::lcSubjects(), grdDoklady, &QTableWidget::currentCellChanged, this,
                   [this](int, int, int, int) { p_PoPosunu(); });
    fvLovId = 0;
    frmSubjektSezDokladu = this;
}

TfrmSubjektSezDokladu::~TfrmSubjektSezDokladu() {
    if (frmSubjektSezDokladu == this) frmSubjektSezDokladu = nullptr;
}

// With pNacist false the query is not used and only the grid is redrawn.
void TfrmSubjektSezDokladu::p_NactiDoklady(bool pNacist, db::Query& pQry) {
    if (pNacist) fvKarta->p_NactiDoklady(pQry);
    p_Obnov(false);
}

// Gives null without a table or a valid current row. The pointer leads into the card's vector, so
// it must not be kept across an insertion, which may move the rows.
TDokladRadek* TfrmSubjektSezDokladu::p_AktualniRadek() {
    const int r = grdDoklady->currentRow();
    if (!fvKarta->fvDoklady || r < 0 || r >= m_radky.size()) return nullptr;
    return &(*fvKarta->fvDoklady)[m_radky[r]];
}

// Searches by ID_SORT, because rows not yet saved share ID 0. Returns false, with the cursor
// unmoved, when the row is not shown.
bool TfrmSubjektSezDokladu::p_NaRadek(int pIdSort) {
    if (!fvKarta->fvDoklady) return false;
    for (int i = 0; i < m_radky.size(); ++i) {
        if ((*fvKarta->fvDoklady)[m_radky[i]].ID_SORT == pIdSort) {
            grdDoklady->setCurrentCell(i, 0);
            return true;
        }
    }
    return false;
}

void TfrmSubjektSezDokladu::p_Obnov(bool pZachovatPozici) {
    fvLovId = 0;
    int idSort = 0;
    // Has to be read before the grid is emptied, while the current row still exists.
    if (const TDokladRadek* r = pZachovatPozici ? p_AktualniRadek() : nullptr) {
        fvLovId = r->ID;
        idSort = r->ID_SORT;
    }
    // The grid is bound to the table anew.
    m_radky.clear();
    // m_radky is emptied first: removing the rows can fire currentCellChanged, and p_AktualniRadek
    // then returns null and not a row by an outdated index.
    grdDoklady->setRowCount(0);
    if (!fvKarta->fvDoklady) return;
    const std::vector<TDokladRadek>& t = *fvKarta->fvDoklady;
    // With the filter on, deleted rows are passed over: of three rows with the middle one deleted,
    // m_radky becomes 0, 2, and grid row 1 means table row 2.
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (!fvKarta->fvDokladyFiltr || !t[i].SMAZAT) m_radky << i;
    grdDoklady->setRowCount(static_cast<int>(m_radky.size()));
    for (int i = 0; i < m_radky.size(); ++i) {
        const TDokladRadek& d = t[m_radky[i]];
        const QStringList bunky = {d.PRUKAZCISLO,       d.PRUKAZTYP,           znacka(d.AKTIVNI), znacka(d.VYCHOZI),
                                   datum(d.PLATNOSTOD), datum(d.PLATNOSTDO), znacka(d.DUPLICITA, true)};
        for (int c = 0; c < bunky.size(); ++c) {
            auto* it = new QTableWidgetItem(bunky[c]);
            // Centres the columns with marks, 2, 3 and 6; texts and dates keep the default
            // alignment.
            if (c >= 2 && c != 4 && c != 5) it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            grdDoklady->setItem(i, c, it);
        }
    }
    if (m_radky.isEmpty()) return;
    grdDoklady->setCurrentCell(0, 0);
    // The first fill that has rows looks for the document given in fvPrukaz and fvPrukazTyp, even
    // if keeping the position was asked for. An empty table returns above, so the flag waits for a
    // later fill.
    if (fvFirst) {
        fvFirst = false;
        for (int i = 0; i < m_radky.size(); ++i) {
            const TDokladRadek& d = t[m_radky[i]];
            if (d.PRUKAZCISLO == fvPrukaz && d.PRUKAZTYP == fvPrukazTyp) {
                grdDoklady->setCurrentCell(i, 0);
                break;
            }
        }
    } else if (pZachovatPozici) {
        bool nalezeno = false;
        // A saved row is looked up by its ID first; ID_SORT is the fallback.
        if (fvLovId > 0) {
            for (int i = 0; i < m_radky.size() && !nalezeno; ++i)
                if (t[m_radky[i]].ID == fvLovId) {
                    grdDoklady->setCurrentCell(i, 0);
                    nalezeno = true;
                }
        }
        // A new row (ID 0) keeps the cursor of the table.
        if (!nalezeno && idSort > 0) p_NaRadek(idSort);
    }
}

void TfrmSubjektSezDokladu::p_NastavAkce() {
    // While aDeleteExecute waits for its answer, the actions keep their state.
    if (fvAkce) return;
    aEdit->setEnabled(!m_radky.isEmpty());
    aDelete->setEnabled(aEdit->isEnabled());
    aRefresh->setEnabled(aEdit->isEnabled());
    const TDokladRadek* r = p_AktualniRadek();
    // The row that is already the default cannot be set as default again.
    aSetVychozi->setEnabled(aEdit->isEnabled() && r && !r->VYCHOZI);
}

void TfrmSubjektSezDokladu::p_PoPosunu() { p_NastavAkce(); }

void TfrmSubjektSezDokladu::aDeleteExecute() {
    TDokladRadek* r = p_AktualniRadek();
    if (!r) return;
    fvAkce = true;
    const bool ano = RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu si přejete smazat aktuální záznam?")) == RIdiro::IDYES;
    fvAkce = false;
    if (!ano) return;
    // The row is only marked and stays in the card's table, so indexes and ID_SORT values of the
    // others do not change. The filter in p_Obnov is what hides it.
    r->SMAZAT = true;
    p_Obnov(false);
    p_NastavAkce();
}

void TfrmSubjektSezDokladu::aSetVychoziExecute() {
    TDokladRadek* r = p_AktualniRadek();
    if (!r || r->VYCHOZI) return;
    // The flags must be set before p_SetVychozi is called, as when the edit window saves a default
    // document.
    r->AKTIVNI = r->VYCHOZI = r->ZMENA = r->EDITUJI = true;
    fvKarta->p_SetVychozi();
    p_Obnov(true);
    p_NastavAkce();
}

void TfrmSubjektSezDokladu::p_Edituj(bool pEditovat) {
    // Neither adding nor editing is possible until fvIDSub holds a positive number.
    if (fvIDSub <= 0) return;
    if (pEditovat && !p_AktualniRadek()) return;
    TfrmSubjektSezDoklEdit f(this);
    // The edit window centres itself over this rectangle when shown.
    f.fvLeft = x();
    f.fvTop = y();
    f.fvWidth = width();
    f.fvHeight = height();
    f.fvEdit = pEditovat;
    // btnOKClick has already put the cursor on the saved row, and p_Obnov(true) keeps it there.
    // The actions are adjusted after a cancel as well.
    if (f.exec() == QDialog::Accepted) p_Obnov(true);
    p_NastavAkce();
}

// The default document, if shown, takes the cursor over from the position that p_Obnov chose;
// without one that position stays.
void TfrmSubjektSezDokladu::FormShow() {
    p_Obnov(false);
    if (fvKarta->fvDoklady)
        for (int i = 0; i < m_radky.size(); ++i)
            if ((*fvKarta->fvDoklady)[m_radky[i]].VYCHOZI) {
                grdDoklady->setCurrentCell(i, 0);
                break;
            }
    p_NastavAkce();
    grdDoklady->resizeColumnsToContents();
    grdDoklady->horizontalHeader()->setStretchLastSection(true);
}

void TfrmSubjektSezDokladu::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Centred on the card.
    if (fvLeft > 0 && fvTop > 0 && fvWidth > 0 && fvHeight > 0)
        move((fvWidth - width()) / 2 + fvLeft, (fvHeight - height()) / 2 + fvTop);
}

int TfrmSubjektSezDokladu::exec() {
    // FormShow runs once per window object, so a repeated exec keeps the grid and cursor as they
    // were. It comes before the hook, which therefore gets a filled grid.
    if (!m_zobrazeno) {
        m_zobrazeno = true;
        FormShow();
    }
    if (OnExecModal) {
        setResult(Rejected);
        return OnExecModal(*this);
    }
    return QDialog::exec();
}

void TfrmSubjektSezDokladu::keyPressEvent(QKeyEvent* pEvent) {
    // Of the ways to close offered here, only F12 ends with Accepted; Escape and btnZavrit both
    // reject.
    if (pEvent->key() == Qt::Key_F12) {
        accept();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}
