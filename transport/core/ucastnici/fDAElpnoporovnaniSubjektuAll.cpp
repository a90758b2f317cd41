/*
 * Checks many transports at once and lists those whose participants differ from their linked
 * subjects. p_Priprav sets the conditions, p_Nacti selects the transports and rates them one by
 * one with the windowless p_Kontrola of the single-transport window, and p_Filtruj narrows the
 * loaded list without asking the database again. Opening a line runs the single-transport window
 * and then rates that transport anew. A change of evident or dates empties the list, so that its
 * lines do not outlive the conditions they were read with. With a problem subject given, the
 * conditions are hidden and the list loads at once.
 */
#include "fDAElpnoporovnaniSubjektuAll.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iostream>

#include "DACisla.h"
#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "ADateEdit.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAElpnoporovnaniSubjektu.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"
#include "uVudadOknaUcastniku.h"
#include "uVudadPorovnaniUcastniku.h"

std::function<int(TfrmDAElpnoporovnaniSubjektuAll&)> TfrmDAElpnoporovnaniSubjektuAll::OnExecModal;

namespace {

// Image numbers for the KONTROLA column, chosen by the result of the comparison.
constexpr int kObrShodne = 272;
constexpr int kObrVedlejsi = 273;
constexpr int kObrKlicove = 274;

using vudad_ucastnici::Tlacitko;

}  // namespace

TfrmDAElpnoporovnaniSubjektuAll::TfrmDAElpnoporovnaniSubjektuAll(QWidget* pParent) : TOknoUcastniku(pParent) {
    setObjectName(QStringLiteral("frmDAElpnoporovnaniSubjektuAll"));
    setWindowTitle(QStringLiteral("Hromadná kontrola shody účastníků přepravy s propojenými subjekty"));
    auto* lay = new QVBoxLayout(this);

    lblInfo = vudad_ucastnici::Informace(this);
    lay->addWidget(lblInfo);

    pnlPodminky = new QFrame(this);
    pnlPodminky->setObjectName(QStringLiteral("pnlPodminky"));
    auto* podm = new QGridLayout(pnlPodminky);
    lblEvident = new QLabel(QStringLiteral("Evident"), pnlPodminky);
    lblEvident->setObjectName(QStringLiteral("lblEvident"));
    rbAktualni = new QRadioButton(QStringLiteral("Aktuální"), pnlPodminky);
    rbAktualni->setObjectName(QStringLiteral("rbAktualni"));
    rbAktualni->setChecked(true);
    lblEvidentPopis = new QLabel(pnlPodminky);
    lblEvidentPopis->setObjectName(QStringLiteral("lblEvidentPopis"));
    rbVsichni = new QRadioButton(QStringLiteral("Všichni evidenti"), pnlPodminky);
    rbVsichni->setObjectName(QStringLiteral("rbVsichni"));
    lblOd = new QLabel(QStringLiteral("Od"), pnlPodminky);
    edtOd = new TADateEdit(pnlPodminky);
    edtOd->setObjectName(QStringLiteral("edtOd"));
    lblDo = new QLabel(QStringLiteral("Do"), pnlPodminky);
    edtDo = new TADateEdit(pnlPodminky);
    edtDo->setObjectName(QStringLiteral("edtDo"));
    btnZobrazit = Tlacitko(pnlPodminky, "btnZobrazit", QStringLiteral("Zobrazit"), -1);
    cbPouzeKlicove = new QCheckBox(
        QStringLiteral("Zobrazit pouze přepravy obsahující účastníky s odlištnostmi v klíčových údajích"), pnlPodminky);
    cbPouzeKlicove->setObjectName(QStringLiteral("cbPouzeKlicove"));
    cbPouzeKlicove->setChecked(true);
    podm->addWidget(lblEvident, 0, 0);
    podm->addWidget(rbAktualni, 0, 1);
    podm->addWidget(lblEvidentPopis, 0, 2, 1, 4);
    podm->addWidget(rbVsichni, 1, 1);
    podm->addWidget(lblOd, 2, 0);
    podm->addWidget(edtOd, 2, 1);
    podm->addWidget(lblDo, 2, 2);
    podm->addWidget(edtDo, 2, 3);
    podm->addWidget(btnZobrazit, 2, 4);
    podm->addWidget(cbPouzeKlicove, 3, 0, 1, 6);
    podm->setColumnStretch(5, 1);
    lay->addWidget(pnlPodminky);

    grdPrepravy = vudad_ucastnici::SeznamPrehledu(this, "grdPrepravy",
                                                  {{"ICOL", "IČOL", 140},
                                                   {"STAV", "Stav", 40},
                                                   {"DATUM_ZAHAJENI", "Zahájení", 80},
                                                   {"DATUM_UKONCENI", "Ukončení", 80},
                                                   {"EVIDENT", "Evident", 300},
                                                   {"KONTROLA", "", 24}});
    fvHlavniSeznam = grdPrepravy;
    vudad_ucastnici::ObrazkyVeSloupcich(
        grdPrepravy, {QStringLiteral("KONTROLA"), QStringLiteral("STAV")}, [](const QString& pole, const QVariant& v) {
            // A null has no state to convert, so it gets -1 in place of an image number.
            if (v.isNull()) return -1;
            // Result 0 takes image 272 and 1 takes 273; the rest, that is both 2 and 3, share 274.
            if (pole == QLatin1String("KONTROLA"))
                return v.toInt() == 0 ? kObrShodne : v.toInt() == 1 ? kObrVedlejsi : kObrKlicove;
            return TVudadStav::StavVurevZobrazeni(v.toInt(), false, false, false, false).Ikona;
        });
    grdPrepravy->OnDblClick = [this](TADBGrid20&) { btnPodrobnostiClick(); };
    lay->addWidget(grdPrepravy, 1);

    auto* dole = new QHBoxLayout;
    lblPocet = new QLabel(QStringLiteral("Zobrazených záznamů: 0"), this);
    lblPocet->setObjectName(QStringLiteral("lblPocet"));
    btnPodrobnosti = Tlacitko(this, "btnPodrobnosti", QStringLiteral("Podrobnosti"), -1);
    btnZavrit = Tlacitko(this, "btnZavrit", QStringLiteral("Zavřít"), 44);
    // "Podrobnosti" stays in the middle whatever the width.
    dole->addWidget(lblPocet, 1);
    dole->addWidget(btnPodrobnosti);
    // The closing button gets a layout of its own with stretch 1, equal to the stretch of the
    // count label on the left; the two sides then share the free space evenly.
    auto* vpravo = new QHBoxLayout;
    vpravo->addStretch(1);
    vpravo->addWidget(btnZavrit);
    dole->addLayout(vpravo, 1);
    lay->addLayout(dole);
    resize(900, 600);

    // Made without a transaction and filled by hand in p_Nacti. The records there are given by
    // position, so the order of the fields below must match that of appendRecord.
    m_setPrepravy = std::make_unique<db::DataSet>(nullptr);
    m_setPrepravy->setName(QStringLiteral("setPrepravy"));
    m_setPrepravy->addField(QStringLiteral("ICOL"), db::FieldType::VarChar, 90).displayName = QStringLiteral("IČOL");
    m_setPrepravy->addField(QStringLiteral("STAV"), db::FieldType::SmallInt).displayName = QStringLiteral("Stav");
    m_setPrepravy->addField(QStringLiteral("DATUM_ZAHAJENI"), db::FieldType::Date).displayName =
        QStringLiteral("Zahájení");
    m_setPrepravy->addField(QStringLiteral("DATUM_UKONCENI"), db::FieldType::Date).displayName =
        QStringLiteral("Ukončení");
    m_setPrepravy->addField(QStringLiteral("EVIDENT"), db::FieldType::VarChar, 200).displayName =
        QStringLiteral("Evident");
    m_setPrepravy->addField(QStringLiteral("KONTROLA"), db::FieldType::SmallInt);
    // Has no column in the grid. It is the key by which btnPodrobnostiClick opens the selected
    // transport.
    m_setPrepravy->addField(QStringLiteral("ID_PRE"), db::FieldType::BigInt);
    m_setPrepravy->createDataSet();
    grdPrepravy->SetDataSet(m_setPrepravy.get());

    guard::connect(DAlog::lcTransport(), btnZobrazit, &QPushButton::clicked, this, [this] { p_Nacti(); });
    guard::connect(DAlog::lcTransport(), btnPodrobnosti, &QPushButton::clicked, this,
                   [this] { btnPodrobnostiClick(); });
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    // Only filters what is already loaded. The list holds the ratings of the agreeing transports
    // too, so no new reading is needed.
    guard::connect(DAlog::lcTransport(), cbPouzeKlicove, &QCheckBox::toggled, this, [this] { p_Filtruj(); });
    // One switch makes both buttons report, one going off and one going on. Reacting only to the
    // one going on empties the list once.
    for (QRadioButton* r : {rbAktualni, rbVsichni})
        guard::connect(DAlog::lcTransport(), r, &QRadioButton::toggled, this, [this](bool pZapnuto) {
            if (pZapnuto) p_Vyprazdni();
        });
    // p_Priprav sets the dates as well; p_Vyprazdni ignores changes made while fvNacitani is set.
    edtOd->OnDateChange = [this](TADateEdit&) { p_Vyprazdni(); };
    edtDo->OnDateChange = [this](TADateEdit&) { p_Vyprazdni(); };
}

// The grid outlives the member data set, as a child destroyed later by the base class, so it is
// detached first.
TfrmDAElpnoporovnaniSubjektuAll::~TfrmDAElpnoporovnaniSubjektuAll() { grdPrepravy->SetDataSet(nullptr); }

int TfrmDAElpnoporovnaniSubjektuAll::exec() { return ModalniBeh(OnExecModal, "TfrmDAElpnoporovnaniSubjektuAll: no display, the window is not shown"); }

bool TfrmDAElpnoporovnaniSubjektuAll::p_Kontrola(qint64 pIdSub, const QDate& pOd, const QDate& pDo,
                                                 db::Database* pDb, db::Database* pDbDunsel, bool pSablony) {
    TfrmDAElpnoporovnaniSubjektuAll f(QApplication::activeWindow());
    // The result says only whether the window could be prepared, not whether differences were
    // found.
    if (!f.p_Priprav(pIdSub, pOd, pDo, pDb, pDbDunsel, pSablony, 0)) return false;
    f.exec();
    return true;
}

bool TfrmDAElpnoporovnaniSubjektuAll::p_Kontrola(qint64 pIdSubProblemovy, db::Database* pDb,
                                                 db::Database* pDbDunsel) {
    TfrmDAElpnoporovnaniSubjektuAll f(QApplication::activeWindow());
    // The empty dates and the evident 0 have no effect on the selection, because p_Nacti leaves
    // those conditions out when a problem subject is given.
    if (!f.p_Priprav(0, QDate(), QDate(), pDb, pDbDunsel, false, pIdSubProblemovy)) return false;
    f.exec();
    return true;
}

// Stores the conditions and fills the controls before the window is shown. Returns false without a
// message when there is no database, and after an error box when the evident's description cannot
// be read.
bool TfrmDAElpnoporovnaniSubjektuAll::p_Priprav(qint64 pIdSub, const QDate& pOd, const QDate& pDo, db::Database* pDb,
                                                db::Database* pDbDunsel, bool pSablony, qint64 pIdSubProblemovy) {
    if (!pDb) return false;
    fvDb = pDb;
    fvDbDunsel = pDbDunsel;
    fvIdSub = pIdSub;
    fvSablony = pSablony;
    // A negative ID becomes 0, so the rest of the class can tell the two modes apart by comparing
    // with 0.
    fvIdSubProblemovy = pIdSubProblemovy > 0 ? pIdSubProblemovy : 0;
    // Keeps the changes made to the controls here from emptying the list through their handlers.
    // It has to be dropped on the error path as well as the normal one.
    fvNacitani = true;
    const bool olm = TGeh::ProgIsOlm8();
    lblEvident->setText(olm ? QStringLiteral("Evident") : QStringLiteral("Skladové místo"));
    rbVsichni->setText(olm ? QStringLiteral("Všichni evidenti") : QStringLiteral("Všechna skladová místa"));
    edtOd->SetDate(pOd);
    edtDo->SetDate(pDo);
    try {
        lblEvidentPopis->setText(TVudadPorovnaniUcastniku::PopisEvidenta(fvIdSub, fvDb));
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při kontrole došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
        fvNacitani = false;
        return false;
    }
    fvNacitani = false;
    // The panel holds the dates, the evident choice, the key-data check box and "Zobrazit", so in
    // this mode the user cannot start the loading by hand; the call below does it.
    pnlPodminky->setVisible(fvIdSubProblemovy == 0);
    if (fvIdSubProblemovy > 0)
        p_Nacti();
    else
        p_Vyprazdni();
    return true;
}

// Brings the window to the state before a search: no lines, count 0, grid and details disabled.
// p_Filtruj enables them again after a load.
void TfrmDAElpnoporovnaniSubjektuAll::p_Vyprazdni() {
    if (fvNacitani) return;
    m_setPrepravy->setFiltered(false);
    m_setPrepravy->emptyDataSet();
    grdPrepravy->setEnabled(false);
    btnPodrobnosti->setEnabled(false);
    lblPocet->setText(QStringLiteral("Zobrazených záznamů: 0"));
}

// Blocks the window's controls, the closing button included, while p_Nacti is working.
void TfrmDAElpnoporovnaniSubjektuAll::p_Ovladani(bool pPovol) {
    for (QWidget* w : {static_cast<QWidget*>(pnlPodminky), static_cast<QWidget*>(grdPrepravy),
                       static_cast<QWidget*>(btnPodrobnosti), static_cast<QWidget*>(btnZavrit)})
        w->setEnabled(pPovol);
}

// Selects the transports, rates each and shows the result. The controls are locked and fvNacitani
// is set for the whole run; both are released before the filter is applied.
void TfrmDAElpnoporovnaniSubjektuAll::p_Nacti() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fvNacitani = true;
    p_Ovladani(false);
    m_setPrepravy->setFiltered(false);
    m_setPrepravy->emptyDataSet();
    try {
        db::Transaction* t = fvDb->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
        QString sql = QStringLiteral(
                          "select P.ELP_ICOL, P.ELP_STAV, P.ELP_DATUM_PREDANI, P.ELP_DATUM_PREVZETI, S.NAZEV1, "
                          "P.ELP_ID from ELP_PREPRAVA P left join SUBJEKT S on S.ID_SUB = P.ELP_EVIDENT where ") +
                      TDAVudad::GetSqlPrepravaVyber(fvSablony);
        // Holds only the parameters the chosen branch uses, so the binding loop below never names
        // one that is absent from the SQL.
        QVariantMap par;
        // Takes every transport of the chosen kind in which the subject is a participant, whatever
        // its dates or evident.
        if (fvIdSubProblemovy > 0) {
            sql += QStringLiteral(" and P.ELP_ID in (select ID_PRE from (") +
                   TDAVudad::GetSqlUcastniku(QStringLiteral("P.ELP_ID as ID_PRE"),
                                             QStringLiteral("U.ELU_IDSUB = :ID_SUB_PROBLEM")) +
                   QStringLiteral("))");
            par.insert(QStringLiteral("ID_SUB_PROBLEM"), fvIdSubProblemovy);
        } else {
            // Transports without a handover date are kept too. The upper bound is exclusive, which
            // goes with the added day in DO below.
            sql += QStringLiteral(" and (P.ELP_DATUM_PREDANI is null or (P.ELP_DATUM_PREDANI >= :OD and "
                                  "P.ELP_DATUM_PREDANI < :DO))");
            par.insert(QStringLiteral("OD"), edtOd->Date());
            // The day after the last one, so the last day counts whole: for a "Do" of the 31st the
            // bound is the 1st of the next month, and a handover at 23:59 on the 31st still
            // passes.
            par.insert(QStringLiteral("DO"), edtDo->Date().isValid() ? QVariant(edtDo->Date().addDays(1)) : QVariant());
            // Three choices: the current evident alone, the evidents that are stock places, or
            // just those transports that have an evident filled in.
            if (rbAktualni->isChecked()) {
                sql += QStringLiteral(" and P.ELP_EVIDENT = :EVIDENT");
                par.insert(QStringLiteral("EVIDENT"), fvIdSub);
            } else if (TGeh::ProgIsBrasa8(false)) {
                sql += QStringLiteral(" and P.ELP_EVIDENT in (select ID_SUB from SKL_MISTO)");
            } else {
                sql += QStringLiteral(" and P.ELP_EVIDENT is not null");
            }
            sql += QStringLiteral(" order by P.ELP_ICOL");
        }
        db::Query q(t);
        q.setSql(sql);
        for (auto it = par.cbegin(); it != par.cend(); ++it) q.setParam(it.key(), it.value());
        q.execQuery();
        // The rows are copied out first, so the query has been read to its end before p_Kontrola
        // starts its own reading in the same database.
        QList<QVariantList> radky;
        for (; !q.eof(); q.next())
            radky << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)};
        for (const QVariantList& r : radky) {
            // Index 5 is ELP_ID, the last column of the select. The rating reads the participants
            // of each transport separately, so the time grows with the number of rows.
            const auto kontrola = TfrmDAElpnoporovnaniSubjektu::p_Kontrola(r[5].toLongLong(), fvDb);
            // The rating goes in before the ID, in the order of the fields of m_setPrepravy and
            // not of the select.
            m_setPrepravy->appendRecord({r[0], r[1], r[2], r[3], r[4], int(kontrola), r[5]});
        }
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při kontrole došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
    }
    // Reached after an error too. Lines rated before it stay in the list and are shown.
    fvNacitani = false;
    // Enables the details button without looking at the lines, so p_Filtruj must follow: it turns
    // the button off again when nothing is shown.
    p_Ovladani(true);
    p_Filtruj();
    m_setPrepravy->first();
    QApplication::restoreOverrideCursor();
}

void TfrmDAElpnoporovnaniSubjektuAll::p_Filtruj() {
    if (!m_setPrepravy->active()) return;
    // In the mode with a problem subject the check box is hidden with its panel, so its state must
    // not narrow the list.
    const bool klicove = fvIdSubProblemovy == 0 && cbPouzeKlicove->isChecked();
    const int fi = m_setPrepravy->fieldIndex(QStringLiteral("KONTROLA"));
    // The filter is kept by the data set after this method ends, so it captures copies. Of the
    // ratings 0, 1, 2 and 3 it passes 2 and 3 with the box checked, and 1, 2 and 3 without it; a
    // null rating is hidden in both cases.
    m_setPrepravy->setFilter([fi, klicove](const db::DataSet&, const QVector<QVariant>& pHodnoty) {
        const QVariant v = pHodnoty.value(fi);
        if (v.isNull()) return false;
        return klicove ? (v.toInt() == 2 || v.toInt() == 3) : v.toInt() > 0;
    });
    m_setPrepravy->setFiltered(true);
    // Counted with the filter on, so it is the number of lines shown and not of those loaded.
    const int pocet = m_setPrepravy->recordCount();
    lblPocet->setText(QStringLiteral("Zobrazených záznamů: %1").arg(DAFormatSettings::FormatCount(pocet)));
    grdPrepravy->setEnabled(true);
    btnPodrobnosti->setEnabled(pocet > 0);
}

void TfrmDAElpnoporovnaniSubjektuAll::btnPodrobnostiClick() {
    // A double click in the grid comes here too, without regard to the state of the button.
    if (!m_setPrepravy->active() || m_setPrepravy->isEmpty()) return;
    const qint64 id = m_setPrepravy->asInt64(QStringLiteral("ID_PRE"));
    bool ovlivneni = false;
    // The returned value is not needed, as the transport is rated again below. Only the flag
    // matters: it tells whether other lines may be out of date.
    TfrmDAElpnoporovnaniSubjektu::p_Kontrola(id, fvDb, fvDbDunsel, ovlivneni);
    if (ovlivneni &&
        RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral(
            "Na formuláři porovnání účastníků přepravy s propojenými subjekty došlo k využití funkcí k opravě "
            "problémů, které mohli ovlivnit ostatní přepravy.\r\n\r\nChcete znovu spustit kontrolu?")) ==
            RIdiro::IDYES) {
        // Rates the whole list again, this transport included, so the single update below is left
        // out.
        p_Nacti();
        return;
    }
    // Without a full repeat only the opened transport is rated. If its rating falls from 2 to 0,
    // the filter below takes the line off the list and lowers the count.
    try {
        const auto kontrola = TfrmDAElpnoporovnaniSubjektu::p_Kontrola(id, fvDb);
        m_setPrepravy->edit();
        m_setPrepravy->setValue(QStringLiteral("KONTROLA"), int(kontrola));
        m_setPrepravy->post();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při kontrole došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
    }
    p_Filtruj();
}
