/*
 * Shows a modal list of the subjects that carry a change mark in SUB_PARAMS and appear as
 * transport participants, and lets the user check their transports or delete the marks. The static
 * p_Open builds the window, p_Priprav sets the controls and p_Nacti fills the in-memory dataset
 * behind the grid; each filter change and each successful deletion runs p_Nacti again. The user's
 * ticks are held in fvOznacene by subject number, and the cOZNACENI column only mirrors them, so
 * both must be changed together. fvPriprava suppresses loading while the controls are being set
 * up. A small process-wide memory, separate from any window, tells p_MemoryChange whether the
 * login or the warning setting has changed since the last call.
 */
#include "fDAVudadProblemoveSubjekty.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAElpnoporovnaniSubjektuAll.h"
#include "TransactionGuard.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uGlobalEventHandler.h"
#include "uVudadOknaUcastniku.h"
#include "uVudadPorovnaniUcastniku.h"

std::function<int(TfrmDAVudadProblemoveSubjekty&)> TfrmDAVudadProblemoveSubjekty::OnExecModal;
// The check is reached through a replaceable function object, so it can be swapped without
// touching p_KontrolaShody. The default drops the bool that p_Kontrola returns.
std::function<void(qint64, db::Database*, db::Database*)> TfrmDAVudadProblemoveSubjekty::OnKontrolaSubjektu =
    [](qint64 pIdSub, db::Database* pDb, db::Database* pDbDunsel) {
        // Three arguments select the overload that takes a changed subject; the one for an evident
        // and a period takes six.
        TfrmDAElpnoporovnaniSubjektuAll::p_Kontrola(pIdSub, pDb, pDbDunsel);
    };

namespace {

constexpr int kObrOznaceno = 41;
constexpr int kObrNeoznaceno = 42;
constexpr int kObrVedlejsi = 273;
constexpr int kObrKlicove = 274;

// What the register remembers of the last entry warning, for the whole program run.
struct TPamet {
    // False until the first p_MemoryChange call and again after p_MemoryClear; while false, the
    // other two fields mean nothing and are not compared.
    bool Nastaveno = false;
    QString Login;
    bool Zapnuto = false;
};
TPamet& pamet() {
    // A function-local static is created on first use and lives until the program ends, so the
    // memory outlasts every window.
    static TPamet p;
    return p;
}

// The shared parameters, or the defaults while no host has loaded them.
const TVudadParams& parametry() {
    // Looked up on each call, so parameters loaded later replace the defaults at once. Callers
    // read a value and do not keep the reference.
    if (gVudadParams) return *gVudadParams;
    static const TVudadParams vychozi(nullptr);
    return vychozi;
}

using vudad_ucastnici::Tlacitko;

// p_Nacti reads these columns by position, from 0 (HLAVNI) to 9 (PSC), so a column added or moved
// here must be changed there too. The SEKCE and NAZEV tests belong to the joins: moved to the
// where clause they would drop subjects having just one of the two marks. HLAVNI and VEDLEJSI hold
// the subject's own number when that mark exists and null otherwise; distinct folds repeated marks
// into one row.
const char* kZaklad =
    "select distinct SPH.ID_SUB as HLAVNI, SPV.ID_SUB as VEDLEJSI, S.ID_SUB, S.ICO, "
    "coalesce(S.ICZ, S.ICP, S.INTERNI_ICP, S.KOD_PRO) as ICZ_ICP, S.NUTS5, S.NAZEV1, S.OBEC, S.ULICE, S.PSC\r\n"
    "from SUBJEKT S\r\n"
    "left join SUB_PARAMS SPH on SPH.ID_SUB = S.ID_SUB and SPH.SEKCE = 'VUREV' and SPH.NAZEV = 'UPDATE_SUB_HLAVNI'\r\n"
    "left join SUB_PARAMS SPV on SPV.ID_SUB = S.ID_SUB and SPV.SEKCE = 'VUREV' and SPV.NAZEV = 'UPDATE_SUB_VEDLEJSI'";

}  // namespace

// Builds the controls, the shortcuts and an empty dataset, but reads nothing from the database;
// that waits for p_Priprav, which supplies the connection.
TfrmDAVudadProblemoveSubjekty::TfrmDAVudadProblemoveSubjekty(QWidget* pParent) : TOknoUcastniku(pParent) {
    setObjectName(QStringLiteral("frmDAVudadProblemoveSubjekty"));
    setWindowTitle(QStringLiteral("Změněné subjekty s vazbou na VUREV"));
    auto* lay = new QVBoxLayout(this);

    pnlPopis = new QFrame(this);
    pnlPopis->setObjectName(QStringLiteral("pnlPopis"));
    pnlPopis->setFrameShape(QFrame::StyledPanel);
    auto* popis = new QVBoxLayout(pnlPopis);
    popis->setContentsMargins(4, 2, 4, 2);
    auto* radek = new QHBoxLayout;
    lblPopis = new QLabel(QStringLiteral("Přehled subjektů (účastníků VUREV), které byly použity na VUREV a následně u "
                                         "nich došlo ke změně klíčových (případně doplňkových) identifikačních údajů."),
                          pnlPopis);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setWordWrap(true);
    lblZobrazit = new QLabel(QStringLiteral("<a href=\"z\">˅ Zobrazit podrobnosti</a>"), pnlPopis);
    lblZobrazit->setObjectName(QStringLiteral("lblZobrazit"));
    lblSkryt = new QLabel(QStringLiteral("<a href=\"s\">˄ Skrýt podrobnosti</a>"), pnlPopis);
    lblSkryt->setObjectName(QStringLiteral("lblSkryt"));
    radek->addWidget(lblPopis, 1);
    radek->addWidget(lblZobrazit);
    radek->addWidget(lblSkryt);
    popis->addLayout(radek);
    lblNapoveda = new QLabel(
        QStringLiteral("1. Přehled lze omezit na aktuálního evidenta (výchozí stav) nebo zobrazit za celou databázi.\n"
                       "2. Upozorňovat lze jen na změny klíčových údajů (IČO, IČZ/IČP, ZUJ; výchozí stav) nebo i na "
                       "změny doplňkových údajů (Ulice, Obec, PSČ).\n"
                       "3. Tlačítko \"Kontrola shody účastníků přepravy se zvoleným subjektem\" otevře přehled "
                       "přeprav, na kterých je zvolený subjekt účastníkem, s nástroji na opravu.\n"
                       "4. Upozornění lze vypnout pro aktuální subjekt nebo pro všechny označené subjekty.\n"
                       "5. Subjekt s vypnutým upozorněním se v přehledu znovu objeví až po další změně jeho údajů."),
        pnlPopis);
    lblNapoveda->setObjectName(QStringLiteral("lblNapoveda"));
    lblNapoveda->setWordWrap(true);
    popis->addWidget(lblNapoveda);
    guard::connect(DAlog::lcTransport(), lblZobrazit, &QLabel::linkActivated, this,
                   [this] { p_Podrobnosti(true); });
    guard::connect(DAlog::lcTransport(), lblSkryt, &QLabel::linkActivated, this,
                   [this] { p_Podrobnosti(false); });
    lay->addWidget(pnlPopis);

    auto* volby = new QHBoxLayout;
    cbKlicove = new QCheckBox(QStringLiteral("Pouze subjekty se změnou klíčových údajů"), this);
    cbKlicove->setObjectName(QStringLiteral("cbKlicove"));
    cbEvident = new QCheckBox(QStringLiteral("Pouze aktuální evident"), this);
    cbEvident->setObjectName(QStringLiteral("cbEvident"));
    // Set before the toggled signal is connected below, so it starts no load.
    cbEvident->setChecked(true);
    volby->addWidget(cbKlicove);
    volby->addWidget(cbEvident, 1);
    lay->addLayout(volby);
    // toggled also fires when code changes the box, hence the fvPriprava test: without it,
    // p_Priprav would start a load for each box it sets.
    guard::connect(DAlog::lcTransport(), cbKlicove, &QCheckBox::toggled, this, [this] {
        if (!fvPriprava) p_Nacti();
    });
    guard::connect(DAlog::lcTransport(), cbEvident, &QCheckBox::toggled, this, [this] {
        if (!fvPriprava) p_Nacti();
    });

    grdSubjekty = vudad_ucastnici::SeznamPrehledu(this, "grdSubjekty",
                                                  {{"cOZNACENI", "", 24},
                                                   {"HLAVNI", "", 24},
                                                   {"ICO", "IČO", 70},
                                                   {"ICZ_ICP", "Identifikátor", 100},
                                                   {"NUTS5", "ZÚJ", 60},
                                                   {"NAZEV1", "Název", 260},
                                                   {"OBEC", "Obec", 150},
                                                   {"ULICE", "Ulice", 180},
                                                   {"PSC", "PSČ", 60}});
    // The callback turns a field value into a picture number. For HLAVNI only null matters: a
    // subject with both marks has a non-null HLAVNI and gets the key-change picture, and one with
    // just the VEDLEJSI mark gets the other.
    vudad_ucastnici::ObrazkyVeSloupcich(
        grdSubjekty, {QStringLiteral("cOZNACENI"), QStringLiteral("HLAVNI")}, [](const QString& pole, const QVariant& v) {
            if (pole == QLatin1String("cOZNACENI")) return v.toBool() ? kObrOznaceno : kObrNeoznaceno;
            return v.isNull() ? kObrVedlejsi : kObrKlicove;
        });
    // A click toggles the mark only in the cOZNACENI column, recognised by field name so that
    // reordering the column list does not break it. The toggle acts on the dataset's current
    // record, not on the clicked index.
    guard::connect(DAlog::lcTransport(), grdSubjekty, &QAbstractItemView::clicked, this,
                   [this](const QModelIndex& pIndex) {
                       if (!grdSubjekty->hasFocus()) return;
                       const auto* c = grdSubjekty->Column(pIndex.column());
                       if (c && c->FieldName() == QLatin1String("cOZNACENI")) p_OznacitAktualni();
                   });
    lay->addWidget(grdSubjekty, 1);

    cbVypnoutAutomaticke =
        new QCheckBox(QStringLiteral("Vypnout automatické upozornění při vstupu do evidence VUREV"), this);
    cbVypnoutAutomaticke->setObjectName(QStringLiteral("cbVypnoutAutomaticke"));
    // clicked, unlike toggled, is not emitted by setChecked, so the handler can untick the box
    // itself without being called again.
    guard::connect(DAlog::lcTransport(), cbVypnoutAutomaticke, &QCheckBox::clicked, this,
                   [this] { cbVypnoutAutomatickeClick(); });
    lay->addWidget(cbVypnoutAutomaticke);

    auto* dole = new QHBoxLayout;
    btnKontrola = Tlacitko(this, "btnKontrola", QStringLiteral("Kontrola shody účastníků přepravy se zvoleným subjektem"),
                           -1);
    btnVypnoutAktualni =
        Tlacitko(this, "btnVypnoutAktualni", QStringLiteral("Vypnout upozornění pro aktualní subjekt"), 2);
    btnVypnoutOznacene =
        Tlacitko(this, "btnVypnoutOznacene", QStringLiteral("Vypnout upozornění pro označené subjekty"), 2);
    btnZavrit = Tlacitko(this, "btnZavrit", QStringLiteral("Zavřít"), 44);
    dole->addWidget(btnKontrola);
    dole->addWidget(btnVypnoutAktualni);
    dole->addWidget(btnVypnoutOznacene);
    dole->addStretch(1);
    dole->addWidget(btnZavrit);
    lay->addLayout(dole);
    guard::connect(DAlog::lcTransport(), btnKontrola, &QPushButton::clicked, this,
                   [this] { p_KontrolaShody(); });
    guard::connect(DAlog::lcTransport(), btnVypnoutAktualni, &QPushButton::clicked, this,
                   [this] { p_VypnoutAktualni(); });
    guard::connect(DAlog::lcTransport(), btnVypnoutOznacene, &QPushButton::clicked, this,
                   [this] { p_VypnoutOznacene(); });
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });

    const struct {
        const char* text;
        QKeySequence klavesa;
        void (TfrmDAVudadProblemoveSubjekty::*akce)();
    } akce[] = {
        {"Označení/Odznačení záznamu", QKeySequence(Qt::Key_F11), &TfrmDAVudadProblemoveSubjekty::p_OznacitAktualni},
        {"Označení všech zobrazených záznamů", QKeySequence(Qt::CTRL | Qt::Key_F11),
         &TfrmDAVudadProblemoveSubjekty::p_OznacitVse},
        {"Odznačení všech záznamů", QKeySequence(Qt::SHIFT | Qt::Key_F11), &TfrmDAVudadProblemoveSubjekty::p_OdznacitVse},
        {"Vypnout upozornění pro aktualní subjekt", QKeySequence(Qt::Key_Delete),
         &TfrmDAVudadProblemoveSubjekty::p_VypnoutAktualni},
        {"Vypnout upozornění pro označené subjekty", QKeySequence(Qt::SHIFT | Qt::Key_Delete),
         &TfrmDAVudadProblemoveSubjekty::p_VypnoutOznacene},
    };
    // The actions belong to the window and react anywhere in it, whichever child has the focus.
    for (const auto& a : akce) {
        auto* q = new QAction(QString::fromUtf8(a.text), this);
        q->setShortcut(a.klavesa);
        q->setShortcutContext(Qt::WindowShortcut);
        // The pointer is copied because the lambda runs long after the loop variable and the local
        // table are gone.
        const auto metoda = a.akce;
        guard::connect(DAlog::lcTransport(), q, &QAction::triggered, this,
                       [this, metoda] { (this->*metoda)(); });
        addAction(q);
    }
    resize(1000, 560);

    // An in-memory dataset with no table behind it. The order of the addField calls is the order
    // in which p_Nacti passes values to appendRecord: mark, HLAVNI, VEDLEJSI, ID_SUB, then the
    // seven texts.
    m_setSubjekty = std::make_unique<db::DataSet>(nullptr);
    m_setSubjekty->setName(QStringLiteral("setSubjekty"));
    m_setSubjekty->addField(QStringLiteral("cOZNACENI"), db::FieldType::SmallInt);
    m_setSubjekty->addField(QStringLiteral("HLAVNI"), db::FieldType::BigInt);
    m_setSubjekty->addField(QStringLiteral("VEDLEJSI"), db::FieldType::BigInt);
    m_setSubjekty->addField(QStringLiteral("ID_SUB"), db::FieldType::BigInt);
    const struct {
        const char *pole, *titulek;
        int delka;
    } texty[] = {{"ICO", "IČO", 20},       {"ICZ_ICP", "Identifikátor", 40}, {"NUTS5", "ZÚJ", 10},
                 {"NAZEV1", "Název", 255}, {"OBEC", "Obec", 100},            {"ULICE", "Ulice", 100},
                 {"PSC", "PSČ", 10}};
    for (const auto& t : texty)
        m_setSubjekty->addField(QString::fromLatin1(t.pole), db::FieldType::VarChar, t.delka).displayName =
            QString::fromUtf8(t.titulek);
    m_setSubjekty->createDataSet();
    grdSubjekty->SetDataSet(m_setSubjekty.get());
    p_Podrobnosti(false);
}

// Members are destroyed before the base class deletes the child widgets, so the grid would
// otherwise outlive the dataset it points to.
TfrmDAVudadProblemoveSubjekty::~TfrmDAVudadProblemoveSubjekty() { grdSubjekty->SetDataSet(nullptr); }

int TfrmDAVudadProblemoveSubjekty::exec() { return ModalniBeh(OnExecModal, "TfrmDAVudadProblemoveSubjekty: no display, the window is not shown"); }

// --- Opening ---------------------------------------------------------------------------

bool TfrmDAVudadProblemoveSubjekty::p_Open(db::Database* pDb, qint64 pIdSub, bool pEnterToVurev) {
    // The setting silences only the automatic opening on entry; a manual opening ignores it.
    if (pEnterToVurev && !parametry().KontrolyZmeneneSubjekty.Value()) return false;
    TfrmDAVudadProblemoveSubjekty f(QApplication::activeWindow());
    if (!f.p_Priprav(pDb, pIdSub, pEnterToVurev)) return false;
    // On entry an empty list is not shown at all, and true reports that nothing is left to warn
    // about. A manual opening shows the window even when empty.
    if (pEnterToVurev && f.m_setSubjekty->isEmpty()) return true;
    f.exec();
    // The result reflects the list as it stands after closing, not the button used: true when no
    // subject remains in it.
    return f.m_setSubjekty->isEmpty();
}

// Returns true on entry, on the first call and after a change of login; otherwise only if the
// warning setting differs from the remembered one. Each call also overwrites the memory, so the
// answer is given once: if the setting was remembered as on and is now off, the first call returns
// true and a second one false.
bool TfrmDAVudadProblemoveSubjekty::p_MemoryChange(bool pEnterToVurev) {
    bool vysledek = true;
    TPamet& p = pamet();
    const QString login = TGeh::UserLogin(false);
    const bool zapnuto = parametry().KontrolyZmeneneSubjekty.Value();
    if (!pEnterToVurev && p.Nastaveno && login == p.Login) vysledek = zapnuto != p.Zapnuto;
    p.Nastaveno = true;
    p.Login = login;
    p.Zapnuto = zapnuto;
    return vysledek;
}

// Makes the next p_MemoryChange return true whatever the login and setting are.
void TfrmDAVudadProblemoveSubjekty::p_MemoryClear() { pamet() = TPamet(); }

// Returns false only without a database. A failed load is reported by p_Nacti itself and still
// counts as prepared.
bool TfrmDAVudadProblemoveSubjekty::p_Priprav(db::Database* pDb, qint64 pIdSub, bool pEnterToVurev) {
    if (!pDb) return false;
    fvDb = pDb;
    fvIdSub = pIdSub;
    // Holds back the toggled handlers until both boxes have their values, so that the list is
    // loaded once, at the end.
    fvPriprava = true;
    cbKlicove->setChecked(parametry().KontrolyZmeneneSubjektyKlicove.Value());
    cbEvident->setChecked(true);
    QString popis;
    try {
        popis = TVudadPorovnaniUcastniku::PopisEvidenta(fvIdSub, fvDb);
    } catch (...) {
        // The description is only a label suffix, so a failure to read it is logged and the window
        // opens without it.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Problémové subjekty: evidenta nelze přečíst"));
    }
    cbEvident->setText((TGeh::ProgIsOlm8() ? QStringLiteral("Pouze aktuální evident")
                                           : QStringLiteral("Pouze aktuální skladové místo")) +
                       QLatin1Char(' ') + popis);
    // Offered only when the window opened by itself on entry.
    cbVypnoutAutomaticke->setVisible(pEnterToVurev);
    p_Podrobnosti(false);
    // Must come before p_Nacti, which returns at once while the flag is set.
    fvPriprava = false;
    p_Nacti();
    return true;
}

void TfrmDAVudadProblemoveSubjekty::p_Podrobnosti(bool pZobrazit) {
    lblNapoveda->setVisible(pZobrazit);
    lblZobrazit->setVisible(!pZobrazit);
    lblSkryt->setVisible(pZobrazit);
}

// Rebuilds the list from the database under the current filters, keeping the sort order, the ticks
// and, where possible, the selected subject.
void TfrmDAVudadProblemoveSubjekty::p_Nacti() {
    if (fvPriprava || !fvDb) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The selection and the sort are read before the dataset is emptied, because idSub takes the
    // number from the current row.
    const qint64 vybrany = idSub();
    QString sloupec;
    bool vzestupne = true;
    grdSubjekty->p_GetColumnSort(sloupec, vzestupne);
    m_setSubjekty->emptyDataSet();
    try {
        db::Transaction* t = fvDb->defaultTransaction();
        // Left open: the caller ends it.
        if (!t->active()) t->start();
        QString sql = QString::fromLatin1(kZaklad) + QStringLiteral("\r\nwhere ");
        // With the box ticked, a subject having only the VEDLEJSI mark is left out; unticked,
        // either mark is enough.
        sql += cbKlicove->isChecked() ? QStringLiteral("(SPH.ID_SUB is not null)")
                                      : QStringLiteral("(SPH.ID_SUB is not null or SPV.ID_SUB is not null)");
        // Both branches limit the list to subjects used as participants: the first to those from
        // transports of the given evident, the second to any found in ELP_UCASTNIK.
        if (cbEvident->isChecked())
            sql += QStringLiteral("\r\nand S.ID_SUB in (select ID_SUB_U from (\r\n") +
                   TDAVudad::GetSqlUcastniku(QStringLiteral("U.ELU_IDSUB as ID_SUB_U"),
                                             QStringLiteral("P.ELP_EVIDENT = :EVIDENT")) +
                   QStringLiteral("\r\n))");
        else
            sql += QStringLiteral("\r\nand S.ID_SUB in (select ELU_IDSUB from ELP_UCASTNIK)");
        db::Query q(t);
        q.setSql(sql);
        // The parameter exists only in the text of the first branch, so it is bound under the same
        // condition.
        if (cbEvident->isChecked()) q.setParam(QStringLiteral("EVIDENT"), fvIdSub);
        q.execQuery();
        for (; !q.eof(); q.next()) {
            const qint64 id = q.asInt64(2);
            // The tick comes from fvOznacene, not from the old rows, so it survives a reload and
            // even a time when a filter hid the subject.
            m_setSubjekty->appendRecord({fvOznacene.contains(id) ? 1 : 0, q.value(0), q.value(1), id, q.value(3),
                                         q.value(4), q.value(5), q.value(6), q.value(7), q.value(8), q.value(9)});
        }
    } catch (const std::exception& e) {
        // The failure is shown but not passed on: the code below still sorts whatever was loaded
        // and restores the cursor.
        RIdiro::DA_BoxError(QStringLiteral("Při načítání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
    }
    // Without a sort chosen in the grid, the list is ordered by name.
    if (sloupec.isEmpty())
        m_setSubjekty->sortBy({QStringLiteral("NAZEV1")});
    else
        grdSubjekty->p_Sort(sloupec, vzestupne);
    // Goes back to the subject selected before the load. If there was none, or it is no longer
    // listed, the first row becomes current.
    if (vybrany <= 0 || !m_setSubjekty->locate(QStringLiteral("ID_SUB"), vybrany)) m_setSubjekty->first();
    QApplication::restoreOverrideCursor();
}

// Number of the subject on the current row, or 0 when the dataset is closed or empty; callers take
// 0 as nothing selected.
qint64 TfrmDAVudadProblemoveSubjekty::idSub() const {
    if (!m_setSubjekty->active() || m_setSubjekty->isEmpty()) return 0;
    return m_setSubjekty->asInt64(QStringLiteral("ID_SUB"));
}

// --- Marking -------------------------------------------------------------------------------

void TfrmDAVudadProblemoveSubjekty::p_OznacitAktualni() {
    const qint64 id = idSub();
    if (id == 0) return;
    // The set decides the new state, and the column is then written to match it.
    const bool oznacit = !fvOznacene.contains(id);
    if (oznacit)
        fvOznacene.insert(id);
    else
        fvOznacene.remove(id);
    m_setSubjekty->edit();
    m_setSubjekty->setValue(QStringLiteral("cOZNACENI"), oznacit ? 1 : 0);
    m_setSubjekty->post();
}

void TfrmDAVudadProblemoveSubjekty::p_OznacitVse() {
    if (!m_setSubjekty->active()) return;
    // The loop moves the current record, so the position is saved here and restored after it.
    const db::DataSet::Bookmark b = m_setSubjekty->bookmark();
    for (m_setSubjekty->first(); !m_setSubjekty->eof(); m_setSubjekty->next()) {
        // Adds only the rows now listed; ticks of subjects hidden by a filter stay as they were.
        fvOznacene.insert(m_setSubjekty->asInt64(QStringLiteral("ID_SUB")));
        m_setSubjekty->edit();
        m_setSubjekty->setValue(QStringLiteral("cOZNACENI"), 1);
        m_setSubjekty->post();
    }
    if (b >= 0) m_setSubjekty->gotoBookmark(b);
}

void TfrmDAVudadProblemoveSubjekty::p_OdznacitVse() {
    // Drops every tick, including those of subjects the current filters hide, and does so even
    // when the dataset is not active.
    fvOznacene.clear();
    if (!m_setSubjekty->active()) return;
    const db::DataSet::Bookmark b = m_setSubjekty->bookmark();
    for (m_setSubjekty->first(); !m_setSubjekty->eof(); m_setSubjekty->next()) {
        m_setSubjekty->edit();
        m_setSubjekty->setValue(QStringLiteral("cOZNACENI"), 0);
        m_setSubjekty->post();
    }
    if (b >= 0) m_setSubjekty->gotoBookmark(b);
}

// --- Switching the warning off -----------------------------------------------------------

bool TfrmDAVudadProblemoveSubjekty::p_SmazZnacky(const QList<qint64>& pIdSub) {
    // Deletes both change marks of all given subjects in one transaction, so a failure at any of
    // them undoes the whole batch. Returns false after reporting the error, with the ticks and the
    // list untouched.
    db::Transaction* t = fvDb->defaultTransaction();
    try {
        db::TransactionGuard guard(t);
        db::Query q(t);
        q.setSql(QStringLiteral("delete from SUB_PARAMS where ID_SUB = :ID_SUB and SEKCE = 'VUREV' and NAZEV in "
                                "('UPDATE_SUB_HLAVNI', 'UPDATE_SUB_VEDLEJSI')"));
        for (qint64 id : pIdSub) {
            q.setParam(QStringLiteral("ID_SUB"), id);
            q.execQuery();
        }
        // Committed once, after the last subject; the retaining form keeps the transaction open
        // for the reload that follows.
        guard.commitRetaining();
    } catch (const std::exception& e) {
        try {
            if (t->active()) t->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        RIdiro::DA_BoxError(QStringLiteral("Při mazání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // Ticks are removed only after the commit, so a failed deletion leaves the selection ready for
    // another try.
    for (qint64 id : pIdSub) fvOznacene.remove(id);
    p_Nacti();
    // An empty list leaves nothing to do here, so the window closes by itself; p_Open then returns
    // true.
    if (m_setSubjekty->isEmpty()) done(QDialog::Accepted);
    return true;
}

// Works on the current row whether it is ticked or not, and leaves the ticks of other subjects
// alone.
void TfrmDAVudadProblemoveSubjekty::p_VypnoutAktualni() {
    const qint64 id = idSub();
    if (id <= 0) return;
    if (RIdiro::DA_BoxQuestYesNoWarn(
            QStringLiteral("Skutečně chcete vypnout upozornění o změně na zvoleném subjektu?")) != RIdiro::IDYES)
        return;
    p_SmazZnacky({id});
}

void TfrmDAVudadProblemoveSubjekty::p_VypnoutOznacene() {
    if (fvOznacene.isEmpty()) return;
    if (RIdiro::DA_BoxQuestYesNoWarn(
            QStringLiteral("Skutečně chcete vypnout upozornění o změně na označených subjektech?")) != RIdiro::IDYES)
        return;
    // Only the marked subjects the list shows now.
    QList<qint64> ids;
    // Ticks can outlast a filter change, so they are intersected with the listed rows. With 5, 7
    // and 9 ticked and only 5 and 9 listed, those two are deleted and 7 stays ticked. Reading by
    // row index leaves the current record in place.
    for (int r = 0; r < m_setSubjekty->recordCount(); ++r) {
        const qint64 id = m_setSubjekty->valueAt(r, m_setSubjekty->fieldIndex(QStringLiteral("ID_SUB"))).toLongLong();
        if (fvOznacene.contains(id)) ids << id;
    }
    if (!ids.isEmpty()) p_SmazZnacky(ids);
}

void TfrmDAVudadProblemoveSubjekty::p_KontrolaShody() {
    const qint64 id = idSub();
    // The function object can be empty, and calling an empty one would throw.
    if (id <= 0 || !OnKontrolaSubjektu) return;
    OnKontrolaSubjektu(id, fvDb, TGeh::DatabaseDunsel(false));
}

void TfrmDAVudadProblemoveSubjekty::cbVypnoutAutomatickeClick() {
    // Only ticking the box has an effect; unticking it saves nothing.
    if (!cbVypnoutAutomaticke->isChecked()) return;
    if (RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral(
            "Skutečně chcete vypnout automatické upozorňování na změněné subjekty při vstupu do evidence VUREV?\r\n\r\n"
            "Automatické upozorňování můžete později znovu zapnout v parametrech modulu VUREV. Kontrolu lze spustit i "
            "ručně v evidenci VUREV.")) != RIdiro::IDYES) {
        cbVypnoutAutomaticke->setChecked(false);
        return;
    }
    try {
        // The shared parameters are changed in place, so parametry() returns the new value from
        // then on without a reload.
        if (gVudadParams) {
            gVudadParams->KontrolyZmeneneSubjekty.setValue(false);
            gVudadParams->p_Save(TVudadParams::TParamTyp::tpAll, 0, QString());
        } else {
            TVudadParams p(fvDb);
            // Without shared parameters, a temporary object is loaded first, so that the full save
            // below starts from the loaded values and changes just this one.
            p.p_Load(fvIdSub, TGeh::UserLogin(false), TVudadParams::TParamTyp::tpAll);
            p.KontrolyZmeneneSubjekty.setValue(false);
            p.p_Save(TVudadParams::TParamTyp::tpAll, 0, QString());
        }
    } catch (const std::exception& e) {
        // The box goes back to unticked because the choice was not stored.
        cbVypnoutAutomaticke->setChecked(false);
        RIdiro::DA_BoxError(QStringLiteral("Při ukládání parametrů došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    // Once saved, the choice cannot be taken back in this window, so the box disappears.
    cbVypnoutAutomaticke->hide();
}
