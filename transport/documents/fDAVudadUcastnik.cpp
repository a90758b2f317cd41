/*
 * Shows the rows of the caller's statement in a read-only grid and turns the chosen one into a
 * TUcastnik. The form owns the dataset, while the grid only points to it, which fixes the order of
 * building and tearing down. Vyber runs the form and reads the row through NactiUcastnika while
 * the form still exists.
 */
#include "fDAVudadUcastnik.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "ADialog.h"

TfrmDAVudadUcastnik::TfrmDAVudadUcastnik(db::Database* pDB, const QString& pVlastniSql, QWidget* pParent)
    : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAVudadUcastnik"));
    setWindowTitle(QStringLiteral("Výběr účastníka přepravy"));
    FSet = std::make_unique<db::DataSet>(pDB->defaultTransaction());
    FSet->setName(QStringLiteral("setUcastnik"));
    FSet->setSelectSql(pVlastniSql);
    // The two display columns and their handler are set up before open(), so they are in place
    // when the rows are loaded.
    FSet->addCalculatedField(QStringLiteral("cIco"), db::FieldType::VarChar, 10);
    FSet->addCalculatedField(QStringLiteral("cIczIcp"), db::FieldType::VarChar, 15);
    FSet->onCalcFields = [](db::DataSet& s) {
        // A missing or null ELU_ICO leaves the column empty instead of showing eight zeros.
        // Otherwise the trimmed value is padded to eight places, so "1234567" is shown as
        // "01234567".
        const int i = s.fieldIndex(QStringLiteral("ELU_ICO"));
        s.setValue(QStringLiteral("cIco"), i < 0 || s.isNull(QStringLiteral("ELU_ICO"))
                                               ? QString()
                                               : RIdiro::DA_PadLeft(QLatin1Char('0'),
                                                                    s.asString(QStringLiteral("ELU_ICO")).trimmed(), 8));
        s.setValue(QStringLiteral("cIczIcp"),
                   DAdbtlm::TDAOznaceniProvozovny::GetIdentifikator(s.asString(QStringLiteral("ELU_ICZ")),
                                                                    s.asString(QStringLiteral("ELU_ICP")), QString(),
                                                                    QString(), QString()));
    };
    FSet->open();

    auto* lay = new QVBoxLayout(this);
    grdUcastnik = new TADBGrid20(this);
    grdUcastnik->setObjectName(QStringLiteral("grdUcastnik"));
    grdUcastnik->ReadOnly = true;
    grdUcastnik->dgRowSelect = true;
    grdUcastnik->ColumnsSort = true;
    grdUcastnik->NastaveniSloupcuPovoleno = false;
    const struct {
        const char *pole, *titulek;
    } sloupce[] = {{"cIco", "IČO"},        {"cIczIcp", "Identifikátor"}, {"ELU_ZUJ", "ZÚJ"}, {"ELU_NAZEV", "Název"},
                   {"ELU_OBEC", "Obec"}, {"ELU_ULICE", "Ulice"},         {"ELU_PSC", "PSČ"}};
    // The titles hold Czech letters and must be read as UTF-8; the field names are plain ASCII,
    // for which Latin-1 is enough.
    for (const auto& c : sloupce)
        grdUcastnik->Columns().Add(QString::fromLatin1(c.pole), QString::fromUtf8(c.titulek));
    grdUcastnik->Loaded();
    grdUcastnik->SetDataSet(FSet.get());
    grdUcastnik->setMinimumSize(640, 260);
    // A double click on the grid counts as OK.
    grdUcastnik->OnDblClick = [this](TADBGrid20&) { accept(); };
    lay->addWidget(grdUcastnik, 1);
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// Members are destroyed before the child widgets, so FSet would be gone while the grid still
// pointed to it. Detaching it here prevents that.
TfrmDAVudadUcastnik::~TfrmDAVudadUcastnik() { grdUcastnik->SetDataSet(nullptr); }

// Copies the row on which the dataset stands. The stored ELU_ICO is taken, not the padded cIco,
// which serves the display only. With a closed or empty dataset the participant stays cleared, so
// OK on an empty list makes Vyber return true with a cleared participant.
void TfrmDAVudadUcastnik::NactiUcastnika(TUcastnik& pUcastnik) const {
    pUcastnik.Clear();
    if (!FSet->active() || FSet->isEmpty()) return;
    pUcastnik.ICO = FSet->asString(QStringLiteral("ELU_ICO"));
    pUcastnik.ICZ = FSet->asString(QStringLiteral("ELU_ICZ"));
    pUcastnik.ICP = FSet->asString(QStringLiteral("ELU_ICP"));
    pUcastnik.ZUJ = FSet->asString(QStringLiteral("ELU_ZUJ"));
    pUcastnik.NAZEV = FSet->asString(QStringLiteral("ELU_NAZEV"));
    pUcastnik.ULICE = FSet->asString(QStringLiteral("ELU_ULICE"));
    pUcastnik.OBEC = FSet->asString(QStringLiteral("ELU_OBEC"));
    pUcastnik.PSC = FSet->asString(QStringLiteral("ELU_PSC"));
}

void TfrmDAVudadUcastnik::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDAVudadUcastnik::Vyber(db::Database* pDB, const QString& pVlastniSql, TUcastnik& pUcastnik) {
    // Cleared before the form is built, so after a cancel the caller does not keep an earlier
    // participant.
    pUcastnik.Clear();
    TfrmDAVudadUcastnik f(pDB, pVlastniSql);
    if (f.exec() != QDialog::Accepted) return false;
    f.NactiUcastnika(pUcastnik);
    return true;
}
