/*
 * Shows one row per evident with the numbers of its coming and overdue records, and hands the
 * chosen evident to a callback. Vyhodnot computes the deadlines into FTerminy; Nacti picks the
 * identifiers that pass the filter, turns them into SQL and reopens FSet under the grid. Vyhodnot
 * must therefore come before Nacti, and is repeated only when the result itself may change.
 * ProvedKontroluTerminu runs both once without showing anything, and opens the dialog only if rows
 * were found. Closing goes through done, which fixes the chosen evident.
 */
#include "fDATerminyEvid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDATerminyFiltr.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uGlobalEventHandler.h"

namespace {

// Used in both the select and the group by of each sub-select. The outer statement in SestavSql
// lists the same columns by bare name, so a new column has to be added there twice as well.
const char* const kSloupce = "EVID.ID_SUB, EVID.ICO, EVID.NAZEV1, EVID.ICZ, EVID.ICP, EVID.INTERNI_ICP, EVID.KOD_PRO, "
                             "EVID.NUTS5";

QString podvyber(const QString& pBlok, bool pVyprsene) {
    // Each sub-select fills one of the two counts and puts a zero in the other, so that expired
    // and coming records have the same columns and can be joined and summed. The four-argument arg
    // replaces all the markers in one pass, so text inserted for one is not searched for the
    // others.
    return QStringLiteral("select P.ELP_EVIDENT, %1, %2 as POCET_PO, %3 as POCET_BLIZI from ELP_PREPRAVA P "
                          "left join SUBJEKT EVID on EVID.ID_SUB = P.ELP_EVIDENT where P.ELP_ID in (%4) "
                          "group by P.ELP_EVIDENT, %1")
        .arg(QLatin1String(kSloupce),
             pVyprsene ? QStringLiteral("COUNT(*)") : QStringLiteral("cast(0 as INTEGER)"),
             pVyprsene ? QStringLiteral("cast(0 as INTEGER)") : QStringLiteral("COUNT(*)"), pBlok);
}

}  // namespace

QString TfrmDATerminyEvid::SestavSql(const QList<qint64>& pBlizici, const QList<qint64>& pVyprsene) {
    // The identifiers come from the evaluation (numbers of this program), each list
    // with 0 appended so that it is never empty.
    QList<qint64> vyprsene = pVyprsene, blizici = pBlizici;
    vyprsene.append(0);
    blizici.append(0);
    QStringList casti;
    for (const QString& b : VudadTerminyBloky(vyprsene)) casti << podvyber(b, true);
    for (const QString& b : VudadTerminyBloky(blizici)) casti << podvyber(b, false);
    // An evident may occur in several chunks and in both groups, hence the outer sum. With 2000
    // expired records the added 0 makes 2001 identifiers, so two sub-selects; an evident with 3
    // records in each gets 3 + 3 = 6. A plain UNION would merge those two equal rows and give 3.
    return QStringLiteral("select ID_SUB, ICO, NAZEV1, ICZ, ICP, INTERNI_ICP, KOD_PRO, NUTS5, sum(POCET_PO) POCET_PO, "
                          "sum(POCET_BLIZI) POCET_BLIZI from (\n") +
           casti.join(QStringLiteral("\nUNION ALL\n")) +
           QStringLiteral("\n) group by ID_SUB, ICO, NAZEV1, ICZ, ICP, INTERNI_ICP, KOD_PRO, NUTS5");
}

TfrmDATerminyEvid::TfrmDATerminyEvid(db::Database* pDb, TTerminyEvidCallback pCallback, QWidget* pParent)
    : QDialog(pParent), FDb(pDb), FTerminyEvidCallback(std::move(pCallback)) {
    setObjectName(QStringLiteral("frmDATerminyEvid"));
    setWindowTitle(QStringLiteral("Kontrola legislativních lhůt - Přehled problematických evidencí"));
    FSet = std::make_unique<db::DataSet>(pDb->defaultTransaction());
    FSet->setName(QStringLiteral("setTerminy"));
    FSet->addCalculatedField(QStringLiteral("cIco"), db::FieldType::VarChar, 10);
    FSet->addCalculatedField(QStringLiteral("cIczIcp"), db::FieldType::VarChar, 40);
    // Both fields exist only in the data set, not in the SQL. An empty ICO stays empty instead of
    // becoming a row of zeros.
    FSet->onCalcFields = [](db::DataSet& s) {
        const QString ico = s.asString(QStringLiteral("ICO")).trimmed();
        s.setValue(QStringLiteral("cIco"), ico.isEmpty() ? QString() : RIdiro::DA_PadLeft(QLatin1Char('0'), ico, 8));
        s.setValue(QStringLiteral("cIczIcp"), DAdbtlm::TDAOznaceniProvozovny::GetIdentifikator(
                                                  s.asString(QStringLiteral("ICZ")), s.asString(QStringLiteral("ICP")),
                                                  s.asString(QStringLiteral("INTERNI_ICP")), QString(), QString()));
    };

    auto* lay = new QVBoxLayout(this);
    frFiltr = new TfrDATerminyFiltr(this);
    lay->addWidget(frFiltr);
    grdTerminy = new TADBGrid20(this);
    grdTerminy->setObjectName(QStringLiteral("grdTerminy"));
    grdTerminy->ReadOnly = true;
    grdTerminy->dgRowSelect = true;
    grdTerminy->ColumnsSort = true;
    grdTerminy->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *pole, *titulek;
    } sloupce[] = {{"cIco", "Evident IČO"},       {"NAZEV1", "Evident název"},    {"cIczIcp", "Identifikátor"},
                   {"KOD_PRO", "Evident provoz"}, {"NUTS5", "Evident ZÚJ"},       {"POCET_BLIZI", "Blížící se"},
                   {"POCET_PO", "Po termínu"}};
    // The titles hold Czech letters and need UTF-8; the field names are plain ASCII.
    for (const auto& c : sloupce) grdTerminy->Columns().Add(QString::fromLatin1(c.pole), QString::fromUtf8(c.titulek));
    grdTerminy->Loaded();
    grdTerminy->setMinimumSize(640, 240);
    // A double click stands for the button, so it does nothing when PoZobrazeni has hidden the
    // button for want of a callback.
    grdTerminy->OnDblClick = [this](TADBGrid20&) {
        if (!btnPrejit->isHidden()) btnPrejit->click();
    };
    lay->addWidget(grdTerminy, 1);
    auto* tl = new QHBoxLayout;
    cbVypnout = new QCheckBox(QStringLiteral("Vypnout upozorňování po startu programu"), this);
    btnPrejit = new QPushButton(QStringLiteral("Přejít do evidence VUREV"), this);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tl->addWidget(cbVypnout);
    tl->addStretch();
    tl->addWidget(btnPrejit);
    tl->addWidget(btnZavrit);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnPrejit, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), cbVypnout, &QCheckBox::clicked, this,
                   &TfrmDATerminyEvid::cbVypnoutClick);
    // Kinds and terms only select from the evaluation at hand, so Nacti is enough. FIncializace
    // holds this back until PoZobrazeni has done its own load.
    frFiltr->OnZmenaFiltru = [this] {
        if (!FIncializace) Nacti();
    };
    // The choice of subject changes what is evaluated, so the old FTerminy cannot be reused.
    frFiltr->OnZmenaSubjektu = [this] {
        Vyhodnot();
        Nacti();
    };
    resize(900, 480);
}

// FSet is destroyed before the QDialog base deletes its child widgets, so the grid must let go of
// it first.
TfrmDATerminyEvid::~TfrmDATerminyEvid() { grdTerminy->SetDataSet(nullptr); }

void TfrmDATerminyEvid::Vyhodnot() {
    FTerminy = std::make_unique<TVudadTerminy>(FDb);
    FTerminy->NajdiVsechny();
}

void TfrmDATerminyEvid::Nacti() {
    const TDruhyTerminu druhy = frFiltr->Druhy();
    // A group that is switched off, or for which the evaluation returns no list, stays empty;
    // SestavSql then selects on 0 alone.
    QList<qint64> blizici, vyprsene;
    if (FTerminy && frFiltr->BliziciSe())
        if (auto l = FTerminy->BliziciSe(druhy)) blizici = *l;
    if (FTerminy && frFiltr->PoTerminu())
        if (auto l = FTerminy->Vyprsene(druhy)) vyprsene = *l;
    // The grid is detached while the data set is closed and its statement replaced, and attached
    // again only when it is open. If open throws, the grid stays without data.
    grdTerminy->SetDataSet(nullptr);
    if (FSet->active()) FSet->close();
    FSet->setSelectSql(SestavSql(blizici, vyprsene));
    FSet->open();
    grdTerminy->SetDataSet(FSet.get());
}

void TfrmDATerminyEvid::PoZobrazeni() {
    // The stored filter must be in place before Nacti reads it. It may be narrower than the boxes
    // of the first run in ProvedKontroluTerminu, so the rows shown can be fewer than those that
    // caused the dialog to open.
    frFiltr->NactiParametry();
    // Offered only while the start-up check is on, as there is nothing to switch off otherwise.
    cbVypnout->setVisible(gVudadParams && gVudadParams->LhutyPriStartu.Value());
    Vyhodnot();
    Nacti();
    btnPrejit->setVisible(bool(FTerminyEvidCallback));
    FIncializace = false;
}

void TfrmDATerminyEvid::cbVypnoutClick() {
    if (!cbVypnout->isChecked()) return;
    if (RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral("Skutečně chcete vypnout kontrolu problematických evidencí po "
                                                    "startu programu?\r\n\r\nAutomatické upozorňování můžete později "
                                                    "znovu aktivovat v parametrech modulu VUREV.")) != RIdiro::IDYES) {
        // setChecked does not emit clicked, so taking the tick back does not call this method
        // again.
        cbVypnout->setChecked(false);
        return;
    }
    if (gVudadParams) {
        gVudadParams->LhutyPriStartu.setValue(false);
        gVudadParams->p_Save(TVudadParams::TParamTyp::tpAll, 0, QString());
    }
    cbVypnout->setVisible(false);
}

void TfrmDATerminyEvid::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        // The current row is read while the data set is still open. Without a row the id is -1:
        // the dialog closes, but the callback is not called.
        const qint64 id = FSet->active() && !FSet->isEmpty() ? FSet->asInt64(QStringLiteral("ID_SUB")) : -1;
        if (id > 0 && TGeh::ProgIsBrasa8(false) &&
            DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SKL_MISTO where ID_SUB = :ID"), FDb, nullptr,
                                   0, {{QStringLiteral("ID"), id}}) == 0) {
            RIdiro::DA_BoxError(QStringLiteral("Evident není skladovým místem a neni možné otevřít evidenci VUREV!"));
            // Leaves without QDialog::done, so the dialog stays open and another evident can be
            // chosen.
            return;
        }
        FVybranyEvident = id;
    }
    QDialog::done(pResult);
}

bool TfrmDATerminyEvid::ProvedKontroluTerminu(db::Database* pDB, TTerminyEvidCallback pTerminyEvidCallback) {
    if (!TDAVudad::DBSktrukturaOk(pDB)) return false;
    auto f = std::make_unique<TfrmDATerminyEvid>(pDB, pTerminyEvidCallback);
    try {
        // The first evaluation with every kind and term (the controls as designed).
        f->Vyhodnot();
        f->Nacti();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Při ověřování termínů VUREV došlo k chybě!\r\n\r\n") +
                           QString::fromUtf8(e.what()));
        return false;
    }
    // Nothing was found with every kind and term switched on, so no dialog appears.
    if (f->setTerminy()->isEmpty()) return false;
    f->PoZobrazeni();
    const bool ok = f->exec() == QDialog::Accepted;
    const qint64 evident = ok ? f->FVybranyEvident : -1;
    // The dialog and its data set are gone before the callback runs, which is why the evident is
    // copied out first.
    f.reset();
    if (evident > 0 && pTerminyEvidCallback) pTerminyEvidCallback(evident);
    return ok;
}
