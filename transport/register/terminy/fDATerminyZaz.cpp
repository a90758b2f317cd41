/*
 * Lists the problematic records of one evident, with an icon for each kind of deadline that is
 * coming or has passed. Vyhodnot stores the state of each record and kind in FNalezene; Nacti then
 * opens the data set, whose calculated fields look the states up, and the grid draws them as
 * icons. The evaluation therefore has to precede the load. OpenForm runs the dialog and returns
 * the chosen record, or goes on to the overview of evidents when the user asked for it.
 */
#include "fDATerminyZaz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "ImageList.h"
#include "dTlmImgList.h"
#include "fDATerminyEvid.h"
#include "fDATerminyFiltr.h"
#include "uDAVudadStav.h"

namespace {

// Ends inside the where clause, so Nacti can append its identifier condition to each copy.
// ELP_STAV and the flags next to it are needed for cStav even though they have no column in the
// grid.
const char* const kZaklad =
    "select P.ELP_ID, P.ELP_EVIDENT, P.ELP_ICOL, P.ELP_DATUM_PREDANI, P.ELP_CAS_PREDANI, P.ELP_DATUM_PREVZETI, "
    "P.ELP_CAS_PREVZETI, P.ELP_DATCAS_EVIDENCE, P.ELP_DATCAS_POTVRZENI, P.ELP_DATCAS_ZRUSENI, "
    "P.ELP_DATCAS_STORNOVANI, P.ELP_STAV, P.ELP_DATCAS_OHLASENI, P.ELP_SEPNO_NE, P.ELP_KYVADLO, "
    "P.ELP_INTERNI_CISLO, P.ELP_SABLONA, P.ELP_SABLONA_NAZEV, P.ELP_ODESILATEL, P.ELP_PRIJEMCE, "
    "P.ELP_K_SYNCHRONIZACI, P.ELP_SPEC, P.ELP_ZMENIL, P.ELP_DAT_ZMEN, P.ELP_INFO_ZMEN, P.ELP_PROG_ZMEN, "
    "ODES.ELU_NAZEV as ODES_NAZEV, ODES.ELU_ICO as ODES_ICO, ODES.ELU_ICZ as ODES_ICZ, ODES.ELU_ICP as ODES_ICP, "
    "ODES.ELU_ULICE as ODES_ULICE, ODES.ELU_OBEC as ODES_OBEC, ODES.ELU_PSC as ODES_PSC, ODES.ELU_ZUJ as ODES_ZUJ, "
    "PRIJ.ELU_NAZEV as PRIJ_NAZEV, PRIJ.ELU_ICO as PRIJ_ICO, PRIJ.ELU_ICZ as PRIJ_ICZ, PRIJ.ELU_ICP as PRIJ_ICP, "
    "PRIJ.ELU_ULICE as PRIJ_ULICE, PRIJ.ELU_OBEC as PRIJ_OBEC, PRIJ.ELU_PSC as PRIJ_PSC, PRIJ.ELU_ZUJ as PRIJ_ZUJ "
    "from ELP_PREPRAVA P left join ELP_UCASTNIK ODES on ODES.ELU_ID = P.ELP_ODESILATEL "
    "left join ELP_UCASTNIK PRIJ on PRIJ.ELU_ID = P.ELP_PRIJEMCE where (P.ELP_EVIDENT = :pIdSubEvid)";

// Ties each calculated field to its kind and drives the creation of the fields, their values and
// the evaluation. A new entry also needs a grid column, and its name must start with cTT, which is
// how the drawing code recognises it.
const struct {
    const char* pole;
    TDruhTerminu druh;
} kDruhy[] = {{"cTTOhlaseni", TDruhTerminu::dtOhlaseni},
              {"cTTOprava", TDruhTerminu::dtOprava},
              {"cTTPotvrzeni", TDruhTerminu::dtPotvrzeni}};

}  // namespace

TfrmDATerminyZaz::TfrmDATerminyZaz(db::Database* pDB, qint64 pIdEvid, QWidget* pParent)
    : QDialog(pParent), FDB(pDB), FIdEvid(pIdEvid) {
    setObjectName(QStringLiteral("frmDATerminyZaz"));
    setWindowTitle(QStringLiteral("Kontrola legislativních lhůt - Přehled problematických záznamů"));
    FSet = std::make_unique<db::DataSet>(pDB->defaultTransaction());
    FSet->setName(QStringLiteral("setTerminy"));
    FSet->addCalculatedField(QStringLiteral("cStav"), db::FieldType::VarChar, 100);
    for (const auto& d : kDruhy) FSet->addCalculatedField(QLatin1String(d.pole), db::FieldType::Integer);
    FSet->onCalcFields = [this](db::DataSet& s) {
        s.setValue(QStringLiteral("cStav"),
                   TVudadStav::StavVurevZobrazeni(int(s.asInt64(QStringLiteral("ELP_STAV"))),
                                                  s.asInt64(QStringLiteral("ELP_SABLONA")) == 1,
                                                  s.asInt64(QStringLiteral("ELP_SEPNO_NE")) == 1,
                                                  s.asInt64(QStringLiteral("ELP_K_SYNCHRONIZACI")) == 1,
                                                  s.asInt64(QStringLiteral("ELP_SPEC")) == 1)
                       .Text);
        const qint64 id = s.asInt64(QStringLiteral("ELP_ID"));
        // Runs for the rows of the data set and only reads FNalezene, so no query is made per row.
        for (const auto& d : kDruhy) s.setValue(QLatin1String(d.pole), StavTerminu(d.druh, id));
    };

    auto* lay = new QVBoxLayout(this);
    frFiltr = new TfrDATerminyFiltr(this);
    lay->addWidget(frFiltr);
    auto* legenda = new QHBoxLayout;
    // The legend uses images 50 and 51, the same two that OnDrawText draws for the states 1 and 2;
    // change them together.
    auto obrazek = [this](int pIndex) {
        auto* l = new QLabel(this);
        l->setPixmap(dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(pIndex));
        return l;
    };
    legenda->addWidget(obrazek(50));
    legenda->addWidget(new QLabel(QStringLiteral("Blížící se"), this));
    legenda->addWidget(obrazek(51));
    legenda->addWidget(new QLabel(QStringLiteral("Po termínu"), this));
    legenda->addStretch();
    lay->addLayout(legenda);

    grdTerminy = new TADBGrid20(this);
    grdTerminy->setObjectName(QStringLiteral("grdTerminy"));
    grdTerminy->ReadOnly = true;
    grdTerminy->dgRowSelect = true;
    grdTerminy->ColumnsSort = true;
    grdTerminy->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *pole, *titulek;
    } sloupce[] = {{"ELP_ICOL", "IČOL"},
                   {"ELP_DATUM_PREDANI", "Datum zahájení"},
                   {"ELP_DATUM_PREVZETI", "Datum ukončení"},
                   {"cStav", "Stav"},
                   {"ELP_DATCAS_OHLASENI", "Datum ohlášení"},
                   {"ODES_NAZEV", "Odesílatel Název"},
                   {"PRIJ_NAZEV", "Příjemce Název"},
                   {"cTTOhlaseni", "Ohlášení"},
                   {"cTTOprava", "Oprava"},
                   {"cTTPotvrzeni", "Potvrzení"}};
    for (const auto& c : sloupce) grdTerminy->Columns().Add(QString::fromLatin1(c.pole), QString::fromUtf8(c.titulek));
    grdTerminy->Loaded();
    grdTerminy->setMinimumSize(700, 260);
    grdTerminy->OnDrawText = [](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column,
                                TGridDrawState, bool& provedDefault) {
        if (!column || !g.DataSet()) return;
        const QString pole = column->FieldName();
        // The row comes from the middle of the cell being painted, as the current record of the
        // data set may be a different one.
        const int row = g.rowAt(rect.center().y());
        if (pole == QLatin1String("cStav")) {
            provedDefault = false;
            TVudadStav::IkonaStavu(canvas, column, &g, rect, false, false, true, row);
            return;
        }
        if (!pole.startsWith(QLatin1String("cTT"))) return;
        provedDefault = false;
        // The default drawing is off for these columns, so the background has to be filled here;
        // otherwise the number or old pixels could show.
        canvas.fillRect(rect, canvas.brush());
        const int fi = g.DataSet()->fieldIndex(pole);
        // A missing row or field counts as state 0 and leaves the cell blank.
        const int stav = row < 0 || fi < 0 ? 0 : g.DataSet()->valueAt(row, fi).toInt();
        // Subtracting 8, half of a 16-pixel icon, centres it: a cell starting at 100 and 60 wide
        // puts it at 100 + 30 - 8 = 122.
        if (stav == 1 || stav == 2)
            dTlmImgList::dmTlmImgList()->imgList16->Draw(canvas, rect.left() + rect.width() / 2 - 8, rect.top() + 1,
                                                         stav == 1 ? 50 : 51);
    };
    grdTerminy->OnDblClick = [this](TADBGrid20&) {
        if (FSet->isEmpty()) return;
        // Taken before accept, because OpenForm reads FIdPre once the dialog has ended. On an
        // empty grid the double click is ignored.
        FIdPre = FSet->asInt64(QStringLiteral("ELP_ID"));
        accept();
    };
    lay->addWidget(grdTerminy, 1);
    auto* tl = new QHBoxLayout;
    btnProbEvid = new QPushButton(QStringLiteral("Přehled problematických evidencí"), this);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tl->addWidget(btnProbEvid);
    tl->addStretch();
    tl->addWidget(btnZavrit);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnProbEvid, &QPushButton::clicked, this, [this] {
        // Only leaves a note and closes; the overview is opened by OpenForm, so the two dialogs
        // are never open on top of each other.
        FOtevritPrehledEvid = true;
        reject();
    });
    frFiltr->OnZmenaFiltru = [this] {
        if (!FIncializace) Nacti();
    };
    // Needs a full evaluation, which also refills FNalezene; the filter callback above leaves the
    // states as they are.
    frFiltr->OnZmenaSubjektu = [this] {
        Vyhodnot();
        Nacti();
    };
    resize(1000, 520);
}

// The grid is a child widget and outlives the FSet member, so it is detached here.
TfrmDATerminyZaz::~TfrmDATerminyZaz() { grdTerminy->SetDataSet(nullptr); }

int TfrmDATerminyZaz::StavTerminu(TDruhTerminu pDruh, qint64 pIdPre) const {
    // Gives 0 for an unknown kind or record; value does not add entries to the hash.
    return FNalezene.value(pDruh).value(pIdPre, 0);
}

void TfrmDATerminyZaz::Vyhodnot() {
    FTerminy = std::make_unique<TVudadTerminy>(FDB);
    FTerminy->NajdiProEvidenta(FIdEvid);
    FNalezene.clear();
    // All three kinds are stored whatever the filter says. The filter only narrows the rows: with
    // just "Ohlášení" checked, a record that is also overdue for "Oprava" still shows both icons.
    for (const auto& d : kDruhy) {
        QHash<qint64, int>& h = FNalezene[d.druh];
        if (auto l = FTerminy->Nalezene({d.druh}))
            for (const TTerminVysledek& v : *l)
                h.insert(v.IdPre, v.Stav == TStavTerminu::stBliziSe ? 1 : v.Stav == TStavTerminu::stVyprsel ? 2 : 0);
    }
}

void TfrmDATerminyZaz::Nacti() {
    // Stays empty when there is no evaluation or no list; the single chunk "0" then still gives a
    // valid statement.
    QList<qint64> id;
    if (FTerminy)
        if (auto l = FTerminy->IdNalezenych(frFiltr->Druhy(), frFiltr->Stavy())) id = *l;
    QStringList casti;
    for (const QString& b : VudadTerminyBloky(id))
        casti << QLatin1String(kZaklad) + QStringLiteral(" and (P.ELP_ID in (%1))").arg(b);
    grdTerminy->SetDataSet(nullptr);
    if (FSet->active()) FSet->close();
    // For 1600 identifiers this joins two selects, with 1500 and 100 of them. UNION drops equal
    // rows, so a record that got into both chunks is listed once.
    FSet->setSelectSql(casti.join(QStringLiteral("\nUNION\n")));
    // The parameter occurs in each joined select under the same name, so it is set once, after the
    // statement that contains it.
    FSet->setParam(QStringLiteral("pIdSubEvid"), FIdEvid);
    FSet->open();
    // The formats are applied after each opening; a field that is not found is skipped.
    for (const char* f : {"ELP_DATUM_PREDANI", "ELP_DATUM_PREVZETI", "ELP_DATCAS_OHLASENI"}) {
        const int i = FSet->fieldIndex(QLatin1String(f));
        if (i >= 0) FSet->field(i).displayFormat = QStringLiteral("dd.mm.yyyy");
    }
    grdTerminy->SetDataSet(FSet.get());
}

void TfrmDATerminyZaz::PoZobrazeni() {
    // The filter comes first, as Nacti reads it; FIncializace is cleared last, so that only later
    // clicks reload the grid.
    frFiltr->NactiParametry();
    Vyhodnot();
    Nacti();
    FIncializace = false;
}

bool TfrmDATerminyZaz::OpenForm(db::Database* pDB, qint64& pIdPre, TTerminyEvidCallback pTerminyEvidCallback,
                                qint64 pIdEvid) {
    // Stays -1 unless a record was chosen, also when the user goes on to the overview.
    pIdPre = -1;
    bool prehled = false;
    bool ok = false;
    {
        // The inner block destroys this dialog and its data set before the overview opens; what is
        // needed later is copied out first.
        TfrmDATerminyZaz f(pDB, pIdEvid);
        f.PoZobrazeni();
        ok = f.exec() == QDialog::Accepted;
        if (ok) pIdPre = f.FIdPre;
        prehled = f.FOtevritPrehledEvid;
    }
    // The result of the overview is not passed on: the return value speaks only of a record chosen
    // in this dialog, while an evident chosen there goes to the callback.
    if (prehled) TfrmDATerminyEvid::ProvedKontroluTerminu(pDB, pTerminyEvidCallback);
    return ok;
}
