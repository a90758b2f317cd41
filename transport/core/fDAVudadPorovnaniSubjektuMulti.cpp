/*
 * Lists the transports whose participants are linked to a subject and shows how well their data
 * agree with the subject now and after the planned change. The static p_Kontrola overloads call
 * p_Nacti, which fills the two subject columns, and then p_NaplnSeznam, which opens the grouped
 * list. While the rows are fetched, spocitej compares each one with both subject columns, so these
 * must be filled first. Afterwards the check boxes filter on the stored result, and moving through
 * the grid reloads just the participant column. fvInicializace holds back the scroll events during
 * loading, and fvDocasny exists just as long as rows may be compared.
 */
#include "fDAVudadPorovnaniSubjektuMulti.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

#include "ABitBtn.h"
#include "DACisla.h"
#include "DAFormatSettings.h"
#include "ADBGrid20.h"
#include "ADBGridAddons20.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "DAerror.h"

using Porovnani = TDAVudadPorovnaniSubjektu;
using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;

// When assigned, this function runs in place of the modal loop in exec(), and its return value
// becomes the window's result.
std::function<int(TfrmDAElpnoporovnaniSubjektuMulti&)> TfrmDAElpnoporovnaniSubjektuMulti::OnExecModal;

namespace {

// The check boxes and the grid cells use the same three picture indexes, so the boxes serve as a
// legend for the two comparison columns.
constexpr int kObrShodne = 272;
constexpr int kObrVedlejsi = 273;
constexpr int kObrKlicove = 274;

// The participant's data and the transport's columns, grouped.
const char* kSloupce =
    "ELU_IDSUB, ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ,\r\n"
    "ELP_ICOL, ELP_STAV, ELP_DATUM_PREDANI, ELP_DATUM_PREVZETI";

TAEdit* editace(QWidget* pParent, const char* pName) {
    auto* e = new TAEdit(pParent);
    e->setObjectName(QString::fromLatin1(pName));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QCheckBox* volba(QWidget* pParent, const char* pName, const QString& pText, int pObrazek) {
    auto* c = new QCheckBox(pText, pParent);
    c->setObjectName(QString::fromLatin1(pName));
    c->setIcon(dTlmImgList::dmTlmImgList()->imgList16->GetIcon(pObrazek));
    c->setChecked(true);
    return c;
}

// The first participant key of a comma list.
qint64 prvniKlic(const QString& pSeznam) { return pSeznam.section(QLatin1Char(','), 0, 0).trimmed().toLongLong(); }

// The role numbers of a comma list, in ascending order, each once.
QString role(const QString& pSeznam) {
    // Brings the list into one form, so that it can be compared as text: "3,1,3" becomes "1,3".
    // The sort is by text, which equals numeric order for the one-digit types set in
    // p_NaplnSeznam.
    QStringList r;
    for (const QString& s : pSeznam.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!r.contains(s.trimmed())) r << s.trimmed();
    std::sort(r.begin(), r.end());
    return r.join(QLatin1Char(','));
}

}  // namespace

TfrmDAElpnoporovnaniSubjektuMulti::TfrmDAElpnoporovnaniSubjektuMulti(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAElpnoporovnaniSubjektuMulti"));
    setWindowTitle(QStringLiteral("Přehled přeprav dle účastníka"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);

    pnlTool = new QFrame(this);
    pnlTool->setObjectName(QStringLiteral("pnlTool"));
    auto* tool = new QHBoxLayout(pnlTool);
    Label1 = new QLabel(
        QStringLiteral("Zobrazit přepravy, kde se po aktualizaci subjektu budou jeho údaje s účastníkem"), pnlTool);
    Label1->setObjectName(QStringLiteral("Label1"));
    cbShodne = volba(pnlTool, "cbShodne", QStringLiteral("plně shodovat"), kObrShodne);
    cbVedlejsi = volba(pnlTool, "cbVedlejsi", QStringLiteral("lišit ve vedlejších údajích"), kObrVedlejsi);
    cbKlicove = volba(pnlTool, "cbKlicove", QStringLiteral("lišit v klíčových údajích"), kObrKlicove);
    Label4 = new QLabel(QStringLiteral("Zobrazených záznamů:"), pnlTool);
    Label4->setObjectName(QStringLiteral("Label4"));
    lblPocet = new QLabel(QStringLiteral("0"), pnlTool);
    lblPocet->setObjectName(QStringLiteral("lblPocet"));
    // The question above its choices: in one row they were wider than the window.
    tool->setDirection(QBoxLayout::TopToBottom);
    tool->addWidget(Label1);
    auto* volby = new QHBoxLayout;
    for (QCheckBox* c : {cbShodne, cbVedlejsi, cbKlicove}) {
        volby->addWidget(c);
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::clicked, this, [this] { cbShodneClick(); });
    }
    volby->addStretch(1);
    volby->addWidget(Label4);
    volby->addWidget(lblPocet);
    tool->addLayout(volby);
    lay->addWidget(pnlTool);

    grdUcastnici = new TADBGrid20(this);
    grdUcastnici->setObjectName(QStringLiteral("grdUcastnici"));
    grdUcastnici->ReadOnly = true;
    grdUcastnici->dgRowSelect = true;
    grdUcastnici->ColumnsSort = true;
    grdUcastnici->DoLocate = true;
    grdUcastnici->NastaveniSloupcuPovoleno = false;
    // The field names must match the aliases in the SQL of p_NaplnSeznam or the calculated fields
    // added there.
    const struct {
        const char *field, *title;
    } sloupce[] = {{"ICOL", "IČOL"},          {"STAV", "Stav"},      {"DATUM_ZAHAJENI", "Zahájení"},
                   {"DATUM_UKONCENI", "Ukončení"}, {"ROLE_TEXT", "Role"}, {"STAV_PRED", "Nyní"},
                   {"STAV_PO", "Po akt."}};
    for (const auto& c : sloupce)
        grdUcastnici->Columns().Add(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    grdUcastnici->Loaded();
    // Draws pictures for STAV, STAV_PRED and STAV_PO and leaves other columns to the grid. The row
    // comes from the middle of the cell's rectangle, because the cell being painted need not
    // belong to the current record.
    grdUcastnici->OnDrawText = [](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column,
                                  TGridDrawState state, bool& provedDefault) {
        if (!column || !g.DataSet()) return;
        const QString pole = column->FieldName();
        const bool porovnani = pole == QLatin1String("STAV_PRED") || pole == QLatin1String("STAV_PO");
        if (!porovnani && pole != QLatin1String("STAV")) return;
        const int row = g.rowAt(rect.center().y());
        const int fi = g.DataSet()->fieldIndex(pole);
        if (row < 0 || fi < 0) return;
        const QVariant v = g.DataSet()->valueAt(row, fi);
        int obrazek = -1;
        // State 0 gives picture 272, 1 gives 273 and a higher one 274, so both kinds of key
        // difference look alike. A null value gives -1, and the condition passed to the drawing
        // call is then false.
        if (porovnani)
            obrazek = v.isNull() ? -1 : v.toInt() == 0 ? kObrShodne : v.toInt() == 1 ? kObrVedlejsi : kObrKlicove;
        else if (!v.isNull())
            obrazek = TVudadStav::StavVurevZobrazeni(v.toInt(), false, false, false, false).Ikona;
        provedDefault = false;
        dTlmImgList::p_Dcc16_DrawIfTrue(&g, canvas, rect, column, state, pole, obrazek >= 0, obrazek);
    };
    lay->addWidget(grdUcastnici, 1);

    pnlPorovnani = new QGroupBox(QStringLiteral("Podrobné porovnání"), this);
    pnlPorovnani->setObjectName(QStringLiteral("pnlPorovnani"));
    auto* mrizka = new QGridLayout(pnlPorovnani);
    const char* radky[] = {"Název", "IČO", "Identifikátor", "ZÚJ", "Ulice", "PSČ", "Obec"};
    for (int i = 0; i < 7; ++i) mrizka->addWidget(new QLabel(QString::fromUtf8(radky[i]), pnlPorovnani), i + 1, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Subjekt nyní"), pnlPorovnani), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Subjekt po aktualizaci"), pnlPorovnani), 0, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Účastník přepravy"), pnlPorovnani), 0, 3);
    edtNazev1 = editace(pnlPorovnani, "edtNazev1");
    edtIco1 = editace(pnlPorovnani, "edtIco1");
    edtIczIcp1 = editace(pnlPorovnani, "edtIczIcp1");
    edtZuj1 = editace(pnlPorovnani, "edtZuj1");
    edtUlice1 = editace(pnlPorovnani, "edtUlice1");
    edtPsc1 = editace(pnlPorovnani, "edtPsc1");
    edtObec1 = editace(pnlPorovnani, "edtObec1");
    edtNazev2 = editace(pnlPorovnani, "edtNazev2");
    edtIco2 = editace(pnlPorovnani, "edtIco2");
    edtIczIcp2 = editace(pnlPorovnani, "edtIczIcp2");
    edtZuj2 = editace(pnlPorovnani, "edtZuj2");
    edtUlice2 = editace(pnlPorovnani, "edtUlice2");
    edtPsc2 = editace(pnlPorovnani, "edtPsc2");
    edtObec2 = editace(pnlPorovnani, "edtObec2");
    pnlUcastnik = new QFrame(pnlPorovnani);
    pnlUcastnik->setObjectName(QStringLiteral("pnlUcastnik"));
    auto* ucastnik = new QVBoxLayout(pnlUcastnik);
    ucastnik->setContentsMargins(0, 0, 0, 0);
    AEdit1 = editace(pnlUcastnik, "AEdit1");
    AEdit2 = editace(pnlUcastnik, "AEdit2");
    AEdit3 = editace(pnlUcastnik, "AEdit3");
    AEdit4 = editace(pnlUcastnik, "AEdit4");
    AEdit5 = editace(pnlUcastnik, "AEdit5");
    AEdit6 = editace(pnlUcastnik, "AEdit6");
    AEdit7 = editace(pnlUcastnik, "AEdit7");
    // All three arrays follow the order of the captions in radky. Moving an entry in one of them
    // alone would put a value beside the wrong caption.
    TAEdit* sloupec1[] = {edtNazev1, edtIco1, edtIczIcp1, edtZuj1, edtUlice1, edtPsc1, edtObec1};
    TAEdit* sloupec2[] = {edtNazev2, edtIco2, edtIczIcp2, edtZuj2, edtUlice2, edtPsc2, edtObec2};
    TAEdit* sloupec3[] = {AEdit1, AEdit2, AEdit3, AEdit4, AEdit5, AEdit6, AEdit7};
    for (int i = 0; i < 7; ++i) {
        mrizka->addWidget(sloupec1[i], i + 1, 1);
        mrizka->addWidget(sloupec2[i], i + 1, 2);
        ucastnik->addWidget(sloupec3[i]);
    }
    mrizka->addWidget(pnlUcastnik, 1, 3, 7, 1);
    lay->addWidget(pnlPorovnani);

    btnStorno = new TABitBtn(QStringLiteral("Zavřít"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->SetImages(dTlmImgList::dmTlmImgList()->imgList16);
    btnStorno->SetImageIndex(44);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(btnStorno);
    lay->addLayout(dole);
    setFixedSize(900, 620);

    // Creation: the three edit sets bound to their columns.
    fvInicializace = true;
    // The constructor takes IČO, ZÚJ, identifier, name, street, town and postcode, which is not
    // the order of the rows on screen. AEdit1 to AEdit7 are numbered by row, hence the sequence 2,
    // 4, 3, 1, 5, 7, 6 for the participant.
    fvEditsSubjektPred = std::make_unique<TDAVudadPorovnaniSubjektuEdits>(edtIco1, edtZuj1, edtIczIcp1, edtNazev1,
                                                                          edtUlice1, edtObec1, edtPsc1);
    fvEditsSubjektPo = std::make_unique<TDAVudadPorovnaniSubjektuEdits>(edtIco2, edtZuj2, edtIczIcp2, edtNazev2,
                                                                        edtUlice2, edtObec2, edtPsc2);
    fvEditsUcastnik =
        std::make_unique<TDAVudadPorovnaniSubjektuEdits>(AEdit2, AEdit4, AEdit3, AEdit1, AEdit5, AEdit7, AEdit6);
}

TfrmDAElpnoporovnaniSubjektuMulti::~TfrmDAElpnoporovnaniSubjektuMulti() {
    // The data set is a member and goes before the QDialog base class deletes the grid as its
    // child. Without this line the grid would outlive the data set it points to.
    grdUcastnici->SetDataSet(nullptr);
}

void TfrmDAElpnoporovnaniSubjektuMulti::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmDAElpnoporovnaniSubjektuMulti::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Without an active window there is no parent, and the position is left to the system.
    if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
    grdUcastnici->p_RoztahniSloupceDoOkna();
}

// Shows the window in one of three ways: through the hook, not at all without a display, or as a
// normal modal dialog. The result is set to Rejected before the hook runs, so a hook that closes
// nothing still leaves a defined result. Without a display the call returns at once and does not
// wait for input.
int TfrmDAElpnoporovnaniSubjektuMulti::exec() {
    if (OnExecModal) {
        setResult(QDialog::Rejected);
        return OnExecModal(*this);
    }
    if (RIdiro::DA_IsHeadless()) {
        std::cerr << "TfrmDAElpnoporovnaniSubjektuMulti: no display, the window is not shown" << std::endl;
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

// --- Loading ----------------------------------------------------------------------

bool TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(qint64 pIdPreprava, qint64 pIdSub, qint64 pIdUcastnik,
                                                   db::Database* pDb) {
    // The result of exec() is not used: the answer is whether the list is empty once the window
    // has closed. A failure while loading also gives false, after p_Nacti or p_NaplnSeznam has
    // reported it.
    TfrmDAElpnoporovnaniSubjektuMulti f(QApplication::activeWindow());
    f.fvDb = pDb;
    if (!f.p_Nacti(pIdPreprava, pIdSub, pIdUcastnik, nullptr)) return false;
    f.exec();
    return f.m_setUcastnici->isEmpty();
}

bool TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(qint64 pIdSub, const TDAVudadPorovnaniSubjektuEdits& pNewSubjekt,
                                                   db::Database* pDb) {
    TfrmDAElpnoporovnaniSubjektuMulti f(QApplication::activeWindow());
    f.fvDb = pDb;
    // The zeros mean that no transport is left out and no participant is read; the second column
    // comes from pNewSubjekt.
    if (!f.p_Nacti(0, pIdSub, 0, &pNewSubjekt)) return false;
    f.exec();
    return f.m_setUcastnici->isEmpty();
}

bool TfrmDAElpnoporovnaniSubjektuMulti::p_Nacti(qint64 pIdPreprava, qint64 pIdSub, qint64 pIdUcastnik,
                                                const TDAVudadPorovnaniSubjektuEdits* pNew) {
    fvIdSub = pIdSub;
    fvIdUcastnik = pIdUcastnik;
    try {
        // Thrown inside the try, so a missing database is reported in the same box as a failed
        // read.
        if (!fvDb) throw DAerror::Exception(QStringLiteral("Není zadána databáze."));
        fvPreprava.Clear();
        if (pIdPreprava != 0) fvPreprava.Load(fvDb, pIdPreprava);
        // The first column gets the stored subject, the second its future data: a copy of the
        // proposed data or those of the participant. Both must be complete before p_NaplnSeznam,
        // because the rows are compared with them.
        Porovnani::p_NaplnSubjekt(fvIdSub, *fvEditsSubjektPred, fvDb);
        if (pNew)
            Porovnani::p_Kopiruj(*pNew, *fvEditsSubjektPo);
        else
            Porovnani::p_NaplnUcastnik(fvIdUcastnik, *fvEditsSubjektPo, fvDb);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při porovnávání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    return p_NaplnSeznam();
}

// Runs as the data set's handler for calculated fields. TYP may hold a role more than once, so it
// is reduced by role() before it is shown or compared.
void TfrmDAElpnoporovnaniSubjektuMulti::spocitej(db::DataSet& pSet) {
    const QString typ = pSet.asString(QStringLiteral("TYP"));
    const QString r = role(typ);
    pSet.setValue(QStringLiteral("ROLE"), r);
    pSet.setValue(QStringLiteral("ROLE_TEXT"), TDAVudad::PopisUcastnika(r));
    // Without fvDocasny just the roles are set. This is the state after loading, so a later
    // recalculation does not read the participants from the database again.
    if (!fvDocasny || pSet.isNull(QStringLiteral("ID_UCASTNIK"))) return;
    // The limited comparison applies when 3 is the row's sole role. "3,3" is reduced to "3" and
    // qualifies, "3,1" becomes "1,3" and does not.
    const bool jenDopravce = r == QLatin1String("3");
    // The first key is enough: the list is grouped by the participant's data columns, so the keys
    // joined in one row share the same data.
    Porovnani::p_NaplnUcastnik(prvniKlic(pSet.asString(QStringLiteral("ID_UCASTNIK"))), *fvDocasny, fvDb);
    pSet.setValue(QStringLiteral("STAV_PRED"),
                  int(Porovnani::p_Porovnej(*fvDocasny, *fvEditsSubjektPred, jenDopravce, false)));
    pSet.setValue(QStringLiteral("STAV_PO"),
                  int(Porovnani::p_Porovnej(*fvDocasny, *fvEditsSubjektPo, jenDopravce, false)));
}

// Exceptions of the loading are caught inside, so the lines after the handler run in both cases:
// the flag is cleared and the wait cursor, which Qt keeps on a stack, is taken off again.
bool TfrmDAElpnoporovnaniSubjektuMulti::p_NaplnSeznam() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fvInicializace = true;
    fvDocasny = std::make_unique<TDAVudadPorovnaniSubjektuEdits>();
    bool ok = false;
    try {
        // The grid lets go of the old data set before that is destroyed.
        grdUcastnici->SetDataSet(nullptr);
        m_setUcastnici.reset();
        db::Transaction* t = fvDb->defaultTransaction();
        // Left open: the caller ends it.
        if (!t->active()) t->start();

        const QString c = QString::fromLatin1(kSloupce);
        // The whole transport ELP_ID is left out here, not single participants. When no transport
        // was given the parameter is 0.
        const QString kde = TDAVudad::GetSqlPrepravaVyber(false) +
                            QStringLiteral(" and (U.ELU_IDSUB = :ID_SUB) and (P.ELP_ID <> :ELP_ID)");
        // Puts a fixed role number in front of the common columns: vyber(1) begins with "1 as TYP,
        // ELU_ID, ". The numbers are handed to GetSqlUcastniku in the order 1, 2, 4, 3, which has
        // to follow that method's four parts, since spocitej reads the roles back from TYP.
        auto vyber = [&c](int pTyp) { return QStringLiteral("%1 as TYP, ELU_ID, %2").arg(pTyp).arg(c); };
        const QString vnitrni = TDAVudad::GetSqlUcastniku(vyber(1), vyber(2), vyber(4), vyber(3), kde, kde, kde, kde);
        // One row per transport and distinct participant data, by the participant's
        // name (the seventh column).
        const QString sql =
            QStringLiteral("select\r\n   cast(list(TYP) as varchar(60)) as TYP, cast(list(ELU_ID) as varchar(255)) "
                           "as ID_UCASTNIK, ELU_IDSUB, ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, "
                           "ELU_PSC, ELU_ZUJ,\r\n   cast(ELP_ICOL as varchar(90)) as ICOL, ELP_STAV as STAV, "
                           "ELP_DATUM_PREDANI as DATUM_ZAHAJENI, ELP_DATUM_PREVZETI as DATUM_UKONCENI\r\nfrom (\r\n") +
            vnitrni + QStringLiteral("\r\n)\r\ngroup by ") + c + QStringLiteral("\r\norder by 7");

        // The grouping joins types and keys into comma lists. If participants 15 of type 1 and 22
        // of type 3 have the same data in one transport, they form one row with the types 1 and 3
        // and the keys 15 and 22.
        m_setUcastnici = std::make_unique<db::DataSet>(t);
        m_setUcastnici->setName(QStringLiteral("setUcastnici"));
        m_setUcastnici->setSelectSql(sql);
        m_setUcastnici->setParam(QStringLiteral("ELP_ID"), fvPreprava.ID > 0 ? fvPreprava.ID : qint64(0));
        m_setUcastnici->setParam(QStringLiteral("ID_SUB"), fvIdSub);
        m_setUcastnici->addCalculatedField(QStringLiteral("ROLE"), db::FieldType::VarChar, 60);
        m_setUcastnici->addCalculatedField(QStringLiteral("ROLE_TEXT"), db::FieldType::VarChar, 60);
        m_setUcastnici->addCalculatedField(QStringLiteral("STAV_PRED"), db::FieldType::Integer);
        m_setUcastnici->addCalculatedField(QStringLiteral("STAV_PO"), db::FieldType::Integer);
        // Set before open(), so that the rows are calculated as they arrive.
        m_setUcastnici->onCalcFields = [this](db::DataSet& ds) { spocitej(ds); };
        m_setUcastnici->open();
        // Fetches all rows now, while fvDocasny exists. A row fetched later would get no STAV_PRED
        // and STAV_PO, and the filter would drop it.
        m_setUcastnici->fetchAll();
        // The comparisons are made: the rows keep them.
        fvDocasny.reset();
        const struct {
            const char* pole;
            const char* popis;
        } popisy[] = {{"ICOL", "IČOL"},
                      {"STAV", "Stav"},
                      {"DATUM_ZAHAJENI", "Zahájení"},
                      {"DATUM_UKONCENI", "Ukončení"},
                      {"ROLE", "Role účastníka"},
                      {"ROLE_TEXT", "Role"},
                      {"STAV_PRED", "Nyní"},
                      {"STAV_PO", "Po akt."}};
        for (const auto& p : popisy) {
            const int i = m_setUcastnici->fieldIndex(QString::fromLatin1(p.pole));
            if (i >= 0) m_setUcastnici->field(i).displayName = QString::fromUtf8(p.popis);
        }
        // Attached after the rows are in, and still without effect until fvInicializace is cleared
        // below.
        m_setUcastnici->afterScroll = [this](db::DataSet&) { dsUcastniciDataChange(); };
        grdUcastnici->SetDataSet(m_setUcastnici.get());
        cbShodneClick();
        m_setUcastnici->first();
        ok = true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při porovnávání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
    }
    fvInicializace = false;
    QApplication::restoreOverrideCursor();
    fvDocasny.reset();
    // The move to the first row was ignored while loading, so the participant column is filled
    // here once.
    if (ok) p_ObnovUcastnika();
    return ok;
}

// --- Filter and the participant column --------------------------------------------

void TfrmDAElpnoporovnaniSubjektuMulti::cbShodneClick() {
    if (!m_setUcastnici) return;
    // The old filter is taken off before the new one is built from the boxes. The box for key
    // differences stands for two states, tsKlicoveIcoIczIcp and tsKlicoveZuj.
    m_setUcastnici->setFiltered(false);
    QList<int> stavy;
    if (cbShodne->isChecked()) stavy << int(Stav::tsShoda);
    if (cbVedlejsi->isChecked()) stavy << int(Stav::tsVedleji);
    if (cbKlicove->isChecked()) stavy << int(Stav::tsKlicoveIcoIczIcp) << int(Stav::tsKlicoveZuj);
    // With no box ticked the filter stays off and the list shows every row.
    if (!stavy.isEmpty()) {
        const int fi = m_setUcastnici->fieldIndex(QStringLiteral("STAV_PO"));
        // The states and the column index are captured by value, because the data set keeps the
        // filter after this method has returned. A row without STAV_PO does not pass.
        m_setUcastnici->setFilter([stavy, fi](const db::DataSet&, const QVector<QVariant>& pHodnoty) {
            const QVariant v = pHodnoty.value(fi);
            return !v.isNull() && stavy.contains(v.toInt());
        });
        m_setUcastnici->setFiltered(true);
    }
    // Counted after the filter is set, so the number is that of the rows shown.
    lblPocet->setText(DAFormatSettings::FormatCount(m_setUcastnici->recordCount()));
    p_ObnovUcastnika();
}

// Loads the current row's participant into the third column by its first key. It is called after
// loading, filtering and scrolling, so it first makes sure that there is an open data set with a
// row and a key.
void TfrmDAElpnoporovnaniSubjektuMulti::p_ObnovUcastnika() {
    if (!m_setUcastnici || !m_setUcastnici->active() || m_setUcastnici->isEmpty()) return;
    if (m_setUcastnici->isNull(QStringLiteral("ID_UCASTNIK"))) return;
    Porovnani::p_NaplnUcastnik(prvniKlic(m_setUcastnici->asString(QStringLiteral("ID_UCASTNIK"))), *fvEditsUcastnik,
                               fvDb);
}

void TfrmDAElpnoporovnaniSubjektuMulti::dsUcastniciDataChange() {
    // Scroll events during loading would read the participant from the database for rows that are
    // merely passed over.
    if (fvInicializace || !fvDb) return;
    p_ObnovUcastnika();
}
