/*
 * Shows the operator records of register facilities in a master grid and, for the current row, its
 * activities, permitted wastes and operating history on three pages. The base class drives the
 * opening: OtevriMaster asks GetMasterSql for the query, opens the master and then calls
 * PoOtevreniMasteru, which ties the three detail sets to the master row. Zobrazeni sorts the
 * grids, finds the preset row and sets the visible columns. The master and the details share the
 * window's own connection and transaction, and fvFiltrIco, set while the SQL is built, decides the
 * header and the columns. GetSubjekt stands apart: it needs no window and queries the caller's
 * connection.
 */
#include "fDUNSELIcz.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DATypZarizeni.h"
#include "DAdunsel.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fKontrolaPovOdpUOpravnenychNalvo8.h"
#include "uGlobalEventHandler.h"

QString TfrmDUNSELIcz::ZuzuAdresa = QStringLiteral("https://isoh.mzp.cz");
// The check window of this folder; a program or a test may put another.
TfrmDUNSELIcz::TKontrolaHandler TfrmDUNSELIcz::KontrolaHandler = &TfrmKontrolaPovOdpUOpravnenychNalvo8::OpenForm;

namespace {

// An address column: the operator's value for a mobile facility (and, from 08/2021, for
// a trader record without any address of its own), else the facility's.
QString adresniSloupec(const char* pZarizeni, const char* pProvozovatel, const char* pAlias, bool pNovaVerze) {
    // A NULL in ZRZ_MOBILNI does not satisfy the condition, so such a facility keeps its own
    // address.
    QString podminka = QStringLiteral("ZARIZ.ZRZ_MOBILNI = 1");
    // All four address columns must be NULL before the operator's address replaces them. A trader
    // with just a ZUJ filled keeps its own record, empty street included.
    if (pNovaVerze)
        podminka += QStringLiteral(
            " OR (ZARIZ.ZRZ_TYP = 'O' AND ZARIZ.ZRZ_ULICE IS NULL AND ZARIZ.ZRZ_OBEC IS NULL"
            " AND ZARIZ.ZRZ_PSC IS NULL AND ZARIZ.ZRZ_ZUJ IS NULL)");
    // For ZRZ_PSC in the older register this gives CASE WHEN ZARIZ.ZRZ_MOBILNI = 1 THEN
    // ZRZPROVOZOVATEL.ZRSP_PROVOZOVATELPSC ELSE ZARIZ.ZRZ_PSC END AS PSC.
    return QStringLiteral("CASE WHEN %1 THEN ZRZPROVOZOVATEL.%2 ELSE ZARIZ.%3 END AS %4")
        .arg(podminka, QLatin1String(pProvozovatel), QLatin1String(pZarizeni), QLatin1String(pAlias));
}

// The four columns share one condition, so an address comes whole from the facility or whole from
// the operator, never mixed. The query that takes them must have both ZARIZ and ZRZPROVOZOVATEL in
// its FROM clause under these names. PrevezmiVyber and GetSubjekt read the values by the aliases
// given here.
QString adresniSloupce(bool pNovaVerze) {
    return QStringList{adresniSloupec("ZRZ_ULICE", "ZRSP_PROVOZOVATELULICE", "ULICE", pNovaVerze),
                       adresniSloupec("ZRZ_OBEC", "ZRSP_PROVOZOVATELOBEC", "OBEC", pNovaVerze),
                       adresniSloupec("ZRZ_PSC", "ZRSP_PROVOZOVATELPSC", "PSC", pNovaVerze),
                       adresniSloupec("ZRZ_ZUJ", "ZRSP_PROVOZOVATELZUJ", "ZUJ", pNovaVerze)}
        .join(QStringLiteral(", "));
}

// Image indexes of the facility kinds in the shared 16 x 16 list.
constexpr int kStacionarni = 330;
constexpr int kMobilniSber = 327;
constexpr int kMobilniJine = 329;

// Creates a grid for browsing whole rows; the caller adds the columns and then calls Loaded. The
// parent widget owns the grid.
TADBGrid20* detailGrid(QWidget* pParent, const QString& pName) {
    auto* g = new TADBGrid20(pParent);
    g->setObjectName(pName);
    g->ReadOnly = true;
    g->dgRowSelect = true;
    return g;
}

// Pads an IČO to the eight digits by which the register is searched: "123456" becomes "00123456".
// A blank input stays empty instead of turning into eight zeros, because GetSubjekt takes an empty
// value as no IČO given. A longer text is not cut.
QString cisteIco(const QString& pIco) {
    const QString t = pIco.trimmed();
    return t.isEmpty() ? t : t.rightJustified(8, QLatin1Char('0'));
}

}  // namespace

// The base constructor has already built the title, the tool panel, the splitter and the button
// panel, and this one adds to them. The detail sets get their fields here but stay closed until
// PoOtevreniMasteru.
TfrmDUNSELIcz::TfrmDUNSELIcz() {
    setObjectName(QStringLiteral("frmDUNSELIcz"));
    setWindowTitle(QStringLiteral("Vyhledání IČZ v databázi DUNSEL"));
    setMinimumWidth(730);
    pnlTitle->setText(QStringLiteral("DUNSEL databáze zařízení (IČZ)"));
    pnlInfo = new QLabel(InfoText(QStringLiteral("Databáze zařízení (IČZ)")), this);
    pnlInfo->setAlignment(Qt::AlignCenter);
    pnlInfo->setWordWrap(true);
    // Index 1 puts the text right under pnlTitle, which the base added first. The cast relies on
    // the base giving the window a vertical box layout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, pnlInfo);

    boxHistorie = new QCheckBox(QStringLiteral("Zobrazit všechny provozovatele v historii tohoto zařízení"), pnlToolTop);
    // The box starts hidden and Zobrazeni decides whether to offer it. GetMasterSql also looks at
    // its visibility, so the first opening of the master is not affected by it.
    boxHistorie->hide();
    btnZuzuZar = new QPushButton(QStringLiteral("Zobrazit v seznamu VISOH 2"), pnlToolTop);
    auto* tool = static_cast<QHBoxLayout*>(pnlToolTop->layout());
    // The base filled this layout with a stretch followed by the record count. Inserting at 0 and
    // 1 keeps both controls to the left of the stretch.
    tool->insertWidget(0, boxHistorie);
    tool->insertWidget(1, btnZuzuZar);
    guard::connect(DAlog::lcStateClients(), boxHistorie, &QCheckBox::toggled, this,
                   [this] { zmenaHistorie(); });
    guard::connect(DAlog::lcStateClients(), btnZuzuZar, &QPushButton::clicked, this, [this] {
        // An empty link means there is no current row, and then nothing is opened.
        const QString url = OdkazZuzu();
        if (!url.isEmpty()) DAinet::DA_ShellOpen(url);
    });

    btnPovolOdp = new QPushButton(QStringLiteral("Aktualizovat povolené odpady"), pnlButtons);
    guard::connect(DAlog::lcStateClients(), btnPovolOdp, &QPushButton::clicked, this,
                   [this] { AktualizujPovoleneOdpady(); });

    // The field names must match the columns and aliases in GetMasterSql; cTyp is the exception,
    // being calculated below.
    NastavSloupce({{QStringLiteral("ICZ"), QStringLiteral("IČZ")},
                   {QStringLiteral("ICO"), QStringLiteral("IČO")},
                   {QStringLiteral("ZRSP_PROVOZOVATELNAZEV"), QStringLiteral("Název provozovatele")},
                   {QStringLiteral("cTyp"), QStringLiteral("Typ")},
                   {QStringLiteral("ICP"), QStringLiteral("IČP")},
                   {QStringLiteral("ULICE"), QStringLiteral("Ulice")},
                   {QStringLiteral("OBEC"), QStringLiteral("Obec")},
                   {QStringLiteral("PSC"), QStringLiteral("PSČ")},
                   {QStringLiteral("ZUJ"), QStringLiteral("ZÚJ")},
                   {QStringLiteral("PLATNOST_OD"), QStringLiteral("Platnost od")},
                   {QStringLiteral("PLATNOST_DO"), QStringLiteral("Platnost do")},
                   {QStringLiteral("KRA_NAZEV"), QStringLiteral("Kraj")}});
    pSetMaster->addCalculatedField(QStringLiteral("cTyp"), db::FieldType::Integer);
    pSetMaster->onCalcFields = [](db::DataSet& ds) {
        // The value stays null when the facility is not marked stationary and has no mobile type,
        // and the cell is then left blank. ZRZ_MOBILNI = 0 gives 330 whatever the type says. A
        // NULL in ZRZ_MOBILNI with a type filled is treated as mobile and gives 327 or 329.
        QVariant typ;
        const QVariant mobilni = ds.value(QStringLiteral("ZRZ_MOBILNI"));
        if (!mobilni.isNull() && mobilni.toInt() == 0) {
            typ = kStacionarni;
        } else if (!ds.isNull(QStringLiteral("ZRZ_MOBILNITYP"))) {
            typ = DATypZarizeni::TDATypZarizeni::Je_SberAVykup(&ds, QStringLiteral("ZRZ_MOBILNITYP")) ? kMobilniSber
                                                                                                     : kMobilniJine;
        }
        ds.setValue(QStringLiteral("cTyp"), typ);
    };
    // The type column shows the facility kind's picture only.
    grdMaster->OnDrawText = [](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column, TGridDrawState,
                               bool& provedDefault) {
        // Returning with provedDefault unchanged leaves the other columns to the grid's normal
        // text drawing.
        if (!column || column->FieldName() != QLatin1String("cTyp") || !g.DataSet()) return;
        provedDefault = false;
        // Painting covers rows other than the current one, so the row is found from the middle of
        // the cell and its value is read by row number.
        const int row = g.rowAt(rect.center().y());
        const int fi = g.DataSet()->fieldIndex(QStringLiteral("cTyp"));
        // A missing row, a missing field and a null value all end as 0, for which no picture is
        // drawn.
        const int index = row < 0 || fi < 0 ? 0 : g.DataSet()->valueAt(row, fi).toInt();
        if (index > 0)
            dTlmImgList::dmTlmImgList()->imgList16->Draw(canvas, rect.left() + (rect.width() - 16) / 2,
                                            rect.top() + (rect.height() - 16) / 2, index);
    };

    // The pages are told apart later by their widget pointers, not by index, so their order can
    // change without touching zmenaStranky or VychoziStranka.
    pcDetail = new QTabWidget(pnlBottom);
    pnlBottom->layout()->addWidget(pcDetail);
    tsCinnost = new QWidget;
    tsOdp = new QWidget;
    tsHist = new QWidget;
    pcDetail->addTab(tsCinnost, QStringLiteral("Činnost zařízení"));
    pcDetail->addTab(tsOdp, QStringLiteral("Povolené odpady"));
    pcDetail->addTab(tsHist, QStringLiteral("Historie zařízení"));
    // Connected after the pages are added, because adding the first page already emits
    // currentChanged, and grdOdp does not exist at that moment.
    guard::connect(DAlog::lcStateClients(), pcDetail, &QTabWidget::currentChanged, this,
                   [this] { zmenaStranky(); });

    auto* layCinnost = new QVBoxLayout(tsCinnost);
    layCinnost->setContentsMargins(0, 0, 0, 0);
    grdCinnost = detailGrid(tsCinnost, QStringLiteral("grdCinnost"));
    grdCinnost->Columns().Add(QStringLiteral("ZKTL_KOD"), QStringLiteral("Kód"));
    grdCinnost->Columns().Add(QStringLiteral("ZKTL_NAZEV"), QStringLiteral("Název"));
    grdCinnost->Columns().Add(QStringLiteral("ZRRO_PLATNOSTOD"), QStringLiteral("Platnost od"));
    grdCinnost->Columns().Add(QStringLiteral("ZRRO_PLATNOSTDO"), QStringLiteral("Platnost do"));
    grdCinnost->Loaded();
    layCinnost->addWidget(grdCinnost);

    auto* layOdp = new QVBoxLayout(tsOdp);
    layOdp->setContentsMargins(0, 0, 0, 0);
    tbOdpady = new QToolBar(tsOdp);
    tbOdpady->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bntKontrolaPredani = tbOdpady->addAction(QStringLiteral("Kontrola předání povolených odpadů"));
    btnKontrolaPrevzeti = tbOdpady->addAction(QStringLiteral("Kontrola převzetí povolených odpadů"));
    guard::connect(DAlog::lcStateClients(), bntKontrolaPredani, &QAction::triggered, this,
                   [this] { KontrolaPredani(); });
    guard::connect(DAlog::lcStateClients(), btnKontrolaPrevzeti, &QAction::triggered, this,
                   [this] { KontrolaPrevzeti(); });
    layOdp->addWidget(tbOdpady);
    grdOdp = detailGrid(tsOdp, QStringLiteral("grdOdp"));
    grdOdp->Columns().Add(QStringLiteral("ZRPO_ODPKOD"), QStringLiteral("Kód odpadu"));
    grdOdp->Columns().Add(QStringLiteral("cKtg"), QStringLiteral("Ktg."));
    grdOdp->Columns().Add(QStringLiteral("KTL_NAZEV"), QStringLiteral("Název"));
    grdOdp->Columns().Add(QStringLiteral("ZRPO_PLATNOSTOD"), QStringLiteral("Platnost od"));
    grdOdp->Columns().Add(QStringLiteral("ZRPO_PLATNOSTDO"), QStringLiteral("Platnost do"));
    grdOdp->Loaded();
    layOdp->addWidget(grdOdp);

    auto* layHist = new QVBoxLayout(tsHist);
    layHist->setContentsMargins(0, 0, 0, 0);
    grdHist = detailGrid(tsHist, QStringLiteral("grdHist"));
    grdHist->Columns().Add(QStringLiteral("cStav"), QStringLiteral("Stav"));
    grdHist->Columns().Add(QStringLiteral("DATUMOD"), QStringLiteral("Od"));
    grdHist->Columns().Add(QStringLiteral("DATUMDO"), QStringLiteral("Do"));
    grdHist->Loaded();
    layHist->addWidget(grdHist);

    // The detail sets run in pTr, the transaction created by the base. They therefore have to be
    // closed before the base destructor commits it.
    pSetCinnost = std::make_unique<db::DataSet>(pTr.get());
    pSetCinnost->setName(QStringLiteral("pSetCinnost"));
    // Sorting by the code follows the catalogue's order.
    pSetCinnost->afterOpen = [](db::DataSet& ds) {
        // This runs after each opening, as PoOtevreniMasteru reopens the set with newly built SQL.
        // ZKTL_ORDER is not in the select list, but its table ZKATALOG is joined there, so the
        // query can be ordered by it.
        const int kod = ds.fieldIndex(QStringLiteral("ZKTL_KOD"));
        if (kod >= 0) ds.field(kod).origin = QStringLiteral("ZKATALOG.ZKTL_ORDER");
    };
    pSetOdp = std::make_unique<db::DataSet>(pTr.get());
    pSetOdp->setName(QStringLiteral("pSetOdp"));
    // A waste is listed when its validity touches the year at all. One valid from 1 May 2019 to 31
    // March 2020 shows for 2019 and 2020 but not for 2021. A missing end means unlimited validity,
    // while a missing start drops the row, since a comparison with NULL is not true. The left join
    // keeps wastes whose code is not in the catalogue, with an empty name.
    pSetOdp->setSelectSql(QStringLiteral(
        "SELECT ZRPO_ODPKOD, ZRPO_ODPKTG, ZRPO_PLATNOSTOD, ZRPO_PLATNOSTDO, KTL_NAZEV, KTL_KTG FROM ZRZPOVOLODP"
        " LEFT JOIN KATALOG ON KTL_KOD = ZRPO_ODPKOD WHERE ZRPO_IDZRSP = :ID"
        " AND EXTRACT(YEAR FROM ZRPO_PLATNOSTOD) <= :ROK"
        " AND (ZRPO_PLATNOSTDO IS NULL OR EXTRACT(YEAR FROM ZRPO_PLATNOSTDO) >= :ROK)"));
    pSetOdp->addCalculatedField(QStringLiteral("cKtg"), db::FieldType::VarChar, 5);
    // Shows both categories when they differ, the catalogue's first: catalogue "O" with permitted
    // "N" gives "O/N", which fits the field length of 5. Equal categories show once. Without a
    // permitted category the result is empty, even if the catalogue has one.
    pSetOdp->onCalcFields = [](db::DataSet& ds) {
        const QString povolena = ds.asString(QStringLiteral("ZRPO_ODPKTG")).trimmed();
        const QString katalog = ds.asString(QStringLiteral("KTL_KTG")).trimmed();
        const bool obe = !povolena.isEmpty() && !katalog.isEmpty() && povolena != katalog;
        ds.setValue(QStringLiteral("cKtg"), obe ? katalog + QLatin1Char('/') + povolena : povolena);
    };
    pSetHist = std::make_unique<db::DataSet>(pTr.get());
    pSetHist->setName(QStringLiteral("pSetHist"));
    // Bound to the facility and the operator together, so a row shows the periods of its own
    // operator even when the master lists several operators of one facility.
    pSetHist->setSelectSql(QStringLiteral(
        "SELECT STAV, DATUMOD, DATUMDO FROM ZRZHISTORIEPROVOZU WHERE IDZARIZ = :ID_ZRZ AND PROVOZOVATELIC = :ICO"));
    pSetHist->addCalculatedField(QStringLiteral("cStav"), db::FieldType::VarChar, 40);
    pSetHist->onCalcFields = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("cStav"), QStringLiteral("Zařízení v provozu"));
    };
    resize(820, 600);
}

// The grids are child widgets and are deleted by the QWidget destructor, after the data sets held
// in unique_ptr members are gone. Detaching them first keeps them from holding pointers to
// destroyed sets. The sets are closed here because the base destructor, which runs next, ends
// their transaction.
TfrmDUNSELIcz::~TfrmDUNSELIcz() {
    grdCinnost->SetDataSet(nullptr);
    grdOdp->SetDataSet(nullptr);
    grdHist->SetDataSet(nullptr);
    for (auto* ds : {pSetCinnost.get(), pSetOdp.get(), pSetHist.get()})
        if (ds->active()) ds->close();
}

QString TfrmDUNSELIcz::InfoText(const QString& pDatabaze) {
    return pDatabaze + QStringLiteral(
                           " vychází z veřejně dostupných dat v Registru zařízení ZUZU a v databázi DUNSEL Plus jsou "
                           "průběžně doplňována. Data v Registru zařízení ZUZU spravují krajské úřady.");
}

// The factory handed to OpenFormZ, which takes the new window into a unique_ptr and so owns it.
TfrmDUNSELIczIcpBase* TfrmDUNSELIcz::VytvorFormular() {
    auto* w = new TfrmDUNSELIcz;
    w->boxHistorie->hide();
    return w;
}

bool TfrmDUNSELIcz::OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                             TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                             const QString& pKraj) {
    return OpenFormZ(&TfrmDUNSELIcz::VytvorFormular, pIco, pRok, pDbDunsel, pDbMain, pVyber, pOtevreni, pNazev,
                     pKraj);
}

// Besides returning the SQL it sets fvFiltrIco, which ObnovHlavicku and RozlozeniSloupcu read
// afterwards, so it has to run before them. OtevriMaster binds the parameters by the names ICO and
// ICZ and binds just those present in the text; a condition with another parameter name would stay
// without a value.
QString TfrmDUNSELIcz::GetMasterSql() {
    const bool n = DAdunsel::DunselMaObchodnikySklady(pDB.get(), false);
    // The left joins keep an operator record even when its facility or region is not found. The
    // NULL column supplies the ICP field that this query has no value for.
    QString sql = QStringLiteral(
                      "SELECT CAST(NULL AS VARCHAR(10)) AS ICP, ZRSP_ID AS ID, ZRSP_IDZARIZ AS ID_ZRZ,"
                      " ZRSP_PROVOZOVATELIC AS ICO, ZRSP_PROVOZOVATELNAZEV, ZRSP_KRAJ, ZRZ_IDENT AS ICZ, ZRZ_MOBILNI,"
                      " ZRZ_MOBILNITYP, %1, ZRSP_PLATNOSTOD AS PLATNOST_OD, ZRSP_PLATNOSTDO AS PLATNOST_DO, KRA_ZNAK,"
                      " KRA_NAZEV FROM ZRZPROVOZOVATEL LEFT JOIN ZARIZ ON ZRSP_IDZARIZ = ZRZ_ID"
                      " LEFT JOIN KRAJ ON KRA_KOD = ZRSP_KRAJ LEFT JOIN DUNSEL ON DUNSEL.ICO = ZRSP_PROVOZOVATELIC")
                      .arg(adresniSloupce(n));
    QStringList podminky;
    // isVisibleTo is asked instead of isVisible because the latter is false for any control as
    // long as the window itself is not shown. A ticked box that is on offer drops the IČO
    // condition, so the operators of the facility are listed together.
    if (!fvIco.isEmpty() && !(boxHistorie->isVisibleTo(this) && boxHistorie->isChecked())) {
        podminky << QStringLiteral("ZRSP_PROVOZOVATELIC = :ICO");
        fvFiltrIco = true;
    } else {
        fvFiltrIco = false;
    }
    // The preset identifier narrows the list in detail mode, without an IČO, or when zmenaHistorie
    // has picked a facility. With an IČO in the default opening it is not a condition: the
    // operator's facilities are all listed and Zobrazeni just moves to the preset one.
    if (DetailniRezim() || ((fvIco.isEmpty() || fvOtevreni == oProvozovatelBezICZ) && !fvPresetId.isEmpty()))
        podminky << QStringLiteral("ZRZ_IDENT = :ICZ");
    // The kind letter is one of the window classes' fixed codes.
    if (n) podminky << QStringLiteral("ZRZ_TYP = '%1'").arg(TypZarizeniKod());
    if (!podminky.isEmpty()) sql += QStringLiteral(" WHERE ") + podminky.join(QStringLiteral(" AND "));
    return sql;
}

// Adds captions for the fields that the base list does not cover. A field absent from the query
// has a negative index and is skipped.
void TfrmDUNSELIcz::PopisyPoli() {
    TfrmDUNSELIczIcpBase::PopisyPoli();
    static const struct {
        const char *field, *caption;
    } popisy[] = {{"ZRSP_PROVOZOVATELNAZEV", "Název provozovatele"}, {"KRA_NAZEV", "Kraj"}, {"cTyp", "Typ"}};
    for (const auto& p : popisy) {
        const int i = pSetMaster->fieldIndex(QString::fromLatin1(p.field));
        if (i >= 0) pSetMaster->field(i).displayName = QString::fromUtf8(p.caption);
    }
}

// Runs after each opening of the master, also when zmenaHistorie reopens it, so it must cope with
// detail sets that are already open and bound.
void TfrmDUNSELIcz::PoOtevreniMasteru() {
    TfrmDUNSELIczIcpBase::PoOtevreniMasteru();
    // Each pair holds the master field first and the detail parameter second. The values of the
    // current master row are set by hand before the first opening, and setMaster links the set to
    // the later rows.
    const auto sledovat = [this](db::DataSet* ds, const QList<QPair<QString, QString>>& pary) {
        if (ds->active()) ds->close();
        ds->setMaster(pSetMaster.get(), pary);
        for (const auto& p : pary) ds->setParam(p.second, pSetMaster->value(p.first));
        ds->open();
    };
    // The grids are detached while the sets are closed and the activity query is replaced; they
    // are attached again at the end, once all three sets are open.
    grdOdp->SetDataSet(nullptr);
    grdCinnost->SetDataSet(nullptr);
    grdHist->SetDataSet(nullptr);
    // The year is the same for the whole window, so it is not among the master pairs and must be
    // set before sledovat opens the set.
    pSetOdp->setParam(QStringLiteral("ROK"), int(fvRok));
    sledovat(pSetOdp.get(), {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // Registers that keep the activities per operator record have ZRRO_IDZRSP.
    const bool poProvozovateli = DIdedi::DA_FieldExists(pDB.get(), QStringLiteral("ZRZROZSAH"), QStringLiteral("ZRRO_IDZRSP"));
    QString cinnost = QStringLiteral(
        "SELECT ZKTL_KOD, ZKTL_NAZEV, ZRRO_PLATNOSTOD, ZRRO_PLATNOSTDO FROM ZRZROZSAH"
        " LEFT JOIN ZKATALOG ON ZRRO_IDZKATALOG = ZKTL_ID WHERE ZRRO_IDZARIZ = :ID_ZRZ");
    QList<QPair<QString, QString>> pary{{QStringLiteral("ID_ZRZ"), QStringLiteral("ID_ZRZ")}};
    // With the column present, two operators of one facility each show their own activities;
    // without it both show those of the facility. The pair is added together with the condition,
    // so that the parameter ID is set just when the SQL contains it.
    if (poProvozovateli) {
        cinnost += QStringLiteral(" AND ZRRO_IDZRSP = :ID");
        pary << qMakePair(QStringLiteral("ID"), QStringLiteral("ID"));
    }
    // The set has to be closed before its SQL changes, which is earlier than sledovat would close
    // it.
    if (pSetCinnost->active()) pSetCinnost->close();
    pSetCinnost->setSelectSql(cinnost);
    sledovat(pSetCinnost.get(), pary);
    sledovat(pSetHist.get(), {{QStringLiteral("ID_ZRZ"), QStringLiteral("ID_ZRZ")}, {QStringLiteral("ICO"), QStringLiteral("ICO")}});
    grdOdp->SetDataSet(pSetOdp.get());
    grdCinnost->SetDataSet(pSetCinnost.get());
    grdHist->SetDataSet(pSetHist.get());
}

QString TfrmDUNSELIcz::HlavickaIdentifikatoru() const {
    return QStringLiteral("IČZ zařízení: %1").arg(fvPresetId);
}

// With one IČO the operator's number and name would repeat in all rows, so the IČZ column is shown
// instead. Without that filter the operator columns take its place. It depends on fvFiltrIco and
// must be called again whenever the master's SQL has been rebuilt.
void TfrmDUNSELIcz::RozlozeniSloupcu() {
    const bool filtr = fvFiltrIco;
    SloupecViditelny(QStringLiteral("ICZ"), filtr);
    SloupecViditelny(QStringLiteral("ICO"), !filtr);
    SloupecViditelny(QStringLiteral("ZRSP_PROVOZOVATELNAZEV"), !filtr);
    if (filtr) {
        if (TAColumn* c = grdMaster->p_GetColumn(QStringLiteral("ICZ"))) c->SetWidth(80);
    } else {
        if (TAColumn* c = grdMaster->p_GetColumn(QStringLiteral("ICO"))) c->SetWidth(80);
        if (TAColumn* c = grdMaster->p_GetColumn(QStringLiteral("ZRSP_PROVOZOVATELNAZEV"))) c->SetWidth(200);
    }
    grdMaster->p_RoztahniSloupceDoOkna();
}

// The base part loads the saved layout first, so the settings below apply on top of it.
void TfrmDUNSELIcz::Zobrazeni() {
    TfrmDUNSELIczIcpBase::Zobrazeni();
    // The query returns a constant NULL for this column, so showing it would only take up room.
    SloupecViditelny(QStringLiteral("ICP"), false);
    // The checks are started for the subject fvIdSub, so without a subject their toolbar is
    // hidden.
    tbOdpady->setVisible(fvIdSub > 0 && !TGeh::ProgIsBrasa8(false));
    {
        // The signal is blocked because the sets are not sorted and positioned yet; zmenaStranky
        // is called explicitly further down.
        const QSignalBlocker blok(pcDetail);
        pcDetail->setCurrentWidget(VychoziStranka());
    }
    {
        const QSignalBlocker blokHistorie(boxHistorie);
        boxHistorie->setVisible(DetailniRezim() || fvOtevreni == oProvozovatelBezICZ);
    }
    // Sorting comes before the search for the preset row, so that reordering cannot upset the
    // position found.
    grdMaster->p_Sort(QStringLiteral("ICZ"), true);
    grdCinnost->p_Sort(QStringLiteral("ZKTL_KOD"), true);
    grdOdp->p_Sort(QStringLiteral("ZRPO_ODPKOD"), true);
    grdHist->p_Sort(QStringLiteral("DATUMOD"), true);

    // A mobile facility can have records in several regions under one IČZ, so the region is tried
    // together with it. If that pair is not found, or the region is not known, the IČZ alone
    // decides, and failing that the first row becomes current.
    bool nalezeno = false;
    if (fvOtevreni == oDetailZarizeni && !fvKraj.isEmpty() && !pSetMaster->isEmpty() &&
        pSetMaster->value(QStringLiteral("ZRZ_MOBILNI")).toInt() != 0)
        nalezeno = pSetMaster->locate(QStringList{QStringLiteral("ICZ"), QStringLiteral("ZRSP_KRAJ")},
                                      QVariantList{fvPresetId, fvKraj});
    if (!nalezeno && !fvPresetId.isEmpty()) nalezeno = pSetMaster->locate(QStringLiteral("ICZ"), fvPresetId);
    if (!nalezeno) pSetMaster->first();
    // The master has just moved, so the detail sets are put on the first record of the row now
    // current.
    for (auto* ds : {pSetCinnost.get(), pSetOdp.get(), pSetHist.get()})
        if (ds->active()) ds->first();
    RozlozeniSloupcu();
    zmenaStranky();
    grdCinnost->p_RoztahniSloupceDoOkna();
    grdHist->p_RoztahniSloupceDoOkna();
    grdMaster->setFocus();
}

// The opening meant for checking permitted wastes starts on their page, the others on the
// activities.
QWidget* TfrmDUNSELIcz::VychoziStranka() const {
    return fvOtevreni == oKontrolaPovoleneOdpady ? tsOdp : tsCinnost;
}

// The refresh button concerns the permitted wastes and is shown on their page alone. The columns
// are stretched at this point because a page that has not been shown yet does not have its final
// size.
void TfrmDUNSELIcz::zmenaStranky() {
    const bool odpady = pcDetail->currentWidget() == tsOdp;
    btnPovolOdp->setVisible(odpady);
    if (odpady) grdOdp->p_RoztahniSloupceDoOkna();
}

void TfrmDUNSELIcz::zmenaHistorie() {
    // Ticking the box takes the IČZ of the current row, and the list becomes all operators of that
    // facility. Unticking clears it and the list returns to all facilities of the operator. The
    // row has to be read before OtevriMaster closes the master. In detail mode the preset stays
    // and just the IČO condition changes.
    if (fvOtevreni == oProvozovatelBezICZ) {
        if (boxHistorie->isChecked())
            fvPresetId = pSetMaster->active() && !pSetMaster->isEmpty() ? pSetMaster->asString(QStringLiteral("ICZ"))
                                                                        : QString();
        else
            fvPresetId.clear();
    }
    ObnovHlavicku();
    OtevriMaster();
    // OtevriMaster may have switched fvFiltrIco, so the columns are laid out after it.
    RozlozeniSloupcu();
}

void TfrmDUNSELIcz::resizeEvent(QResizeEvent* pEvent) {
    TfrmDUNSELIczIcpBase::resizeEvent(pEvent);
    // The refresh button stays in the middle of the button panel.
    btnPovolOdp->adjustSize();
    // The button is in no layout, so it has to be moved at each resize. In a panel 820 wide, a
    // button 200 wide goes to x = 310.
    btnPovolOdp->move((pnlButtons->width() - btnPovolOdp->width()) / 2,
                      (pnlButtons->height() - btnPovolOdp->height()) / 2);
}

QString TfrmDUNSELIcz::OdkazZuzu() const {
    if (!pSetMaster->active() || pSetMaster->isEmpty()) return QString();
    // Encoding keeps characters such as a space or an ampersand from breaking the query part: "A
    // B" becomes "A%20B". The encoded text is plain ASCII, so reading it as Latin-1 loses nothing.
    return ZuzuAdresa + QStringLiteral("/Zarizeni/ZarizeniVyhledatGrid?ICZ-contains=") +
           QString::fromLatin1(QUrl::toPercentEncoding(pSetMaster->asString(QStringLiteral("ICZ"))));
}

// Called by done when the window is accepted, while the master is still open. The remaining fields
// of fvVyber stay as Clear left them, and with an empty master all of them do.
void TfrmDUNSELIcz::PrevezmiVyber() {
    if (!pSetMaster->active() || pSetMaster->isEmpty()) return;
    fvVyber.ICO = pSetMaster->asString(QStringLiteral("ICO"));
    fvVyber.ICZ_ICOB_ICS = pSetMaster->asString(QStringLiteral("ICZ"));
    fvVyber.Ulice = pSetMaster->asString(QStringLiteral("ULICE"));
    fvVyber.Obec = pSetMaster->asString(QStringLiteral("OBEC"));
    fvVyber.PSC = pSetMaster->asString(QStringLiteral("PSC"));
    fvVyber.ZUJ = pSetMaster->asString(QStringLiteral("ZUJ"));
}

// Finds the subject of the current row in the main database and passes it to the refresh. Without
// a subject it asks the user to create one first.
void TfrmDUNSELIcz::AktualizujPovoleneOdpady() {
    if (!pSetMaster->active() || pSetMaster->isEmpty()) return;
    const QString ico = pSetMaster->asString(QStringLiteral("ICO"));
    const QString icz = pSetMaster->asString(QStringLiteral("ICZ"));
    const QString kraj = pSetMaster->asString(QStringLiteral("ZRSP_KRAJ"));
    const bool mobilni = pSetMaster->value(QStringLiteral("ZRZ_MOBILNI")).toInt() != 0;
    try {
        qint64 idSub = 0;
        bool ok = false;
        // SUBJEKT is searched by a numeric IČO, so "00123456" is looked up as 123456. A text that
        // is not a number skips the search and leaves idSub at 0.
        const qint64 icoCislo = ico.trimmed().toLongLong(&ok);
        if (ok && fvDbMain && fvDbMain->connected()) {
            db::Transaction* t = fvDbMain->defaultTransaction();
            // Left open: a reader leaves the transaction to its owner.
            if (!t->active()) t->start();
            db::Query q(t);
            // The identifier is compared with six columns, because NazevIdentifikatoru differs
            // between window kinds and a subject may hold the value under another name than IČZ.
            QString sql = QStringLiteral(
                "SELECT FIRST 1 ID_SUB FROM SUBJEKT WHERE ICO = :ICO AND (ICZ = :ICZ OR KOD_PRO = :ICZ OR ICP = :ICZ"
                " OR INTERNI_ICP = :ICZ OR ICOB = :ICZ OR ICS = :ICZ)");
            // One mobile facility may have a separate subject in each region, so the region must
            // match too. The parameter is set under the same condition that adds it to the SQL.
            if (mobilni) sql += QStringLiteral(" AND NUTS3 = :KRAJ");
            q.setSql(sql);
            q.setParam(QStringLiteral("ICO"), icoCislo);
            q.setParam(QStringLiteral("ICZ"), icz);
            if (mobilni) q.setParam(QStringLiteral("KRAJ"), kraj);
            q.execQuery();
            if (!q.eof()) idSub = q.asInt64(0);
        }
        if (idSub > 0) {
            DAdunsel::DunselAktualizujPovoleneOdpady(fvDbMain, pDB.get(), icz, idSub, ico, fvRok);
        } else if (mobilni) {
            // For a mobile facility the message names the region as well, since the search
            // depended on it.
            RIdiro::DA_BoxWarn(QStringLiteral("Subjekt (IČO: %1, %2: %3, Kraj: %4) ještě nebyl založen.\r\nNejprve "
                                              "subjekt založte a poté aktualizujte povolené odpady")
                                   .arg(ico, NazevIdentifikatoru(), icz, kraj));
        } else {
            RIdiro::DA_BoxWarn(QStringLiteral("Subjekt (IČO: %1, %2: %3) ještě nebyl založen.\r\nNejprve subjekt "
                                              "založte a poté aktualizujte povolené odpady")
                                   .arg(ico, NazevIdentifikatoru(), icz));
        }
    } catch (const std::exception&) {
        // The refresh reports its own failures; the window stays usable.
    }
}

// The check covers the whole calendar year of the window: for 2021 it runs from 1 January to 31
// December 2021. With no handler installed the call does nothing.
void TfrmDUNSELIcz::kontrola(TTypKontroly pTyp) {
    if (!KontrolaHandler) return;
    KontrolaHandler(pTyp, fvDbMain, pDB.get(), fvIdSub, QDate(fvRok, 1, 1), QDate(fvRok, 12, 31), true);
}

void TfrmDUNSELIcz::KontrolaPredani() {
    kontrola(konPredani);
}

void TfrmDUNSELIcz::KontrolaPrevzeti() {
    kontrola(konPrevzeti);
}

// The caller's record is changed only when exactly one match is found; on each path that returns
// false it keeps its values.
bool TfrmDUNSELIcz::GetSubjekt(db::Database* pDbDunsel, TDUNSELAdresa& pSubjekt) {
    const QString id = pSubjekt.ICZ_ICOB_ICS.trimmed();
    if (id.isEmpty() || !pDbDunsel) return false;
    QString error;
    if (!DAdunsel::DunselOtevrit(pDbDunsel, error)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při připojení databáze DUNSEL\r\n") + error);
        return false;
    }
    if (!DAdunsel::DunselObsahujeIczIcp(pDbDunsel, true)) return false;
    const bool n = DAdunsel::DunselMaObchodnikySklady(pDbDunsel, false);
    const QString ico = cisteIco(pSubjekt.ICO);
    // DISTINCT merges operator records that agree in identifier, IČO and address. Two validity
    // periods of one operator at one address count as one match, while two different operators
    // count as two and make the result ambiguous.
    QString sql = QStringLiteral(
                      "SELECT DISTINCT ZRZ_IDENT AS IDENT, ZRSP_PROVOZOVATELIC AS ICO, %1 FROM ZARIZ"
                      " LEFT JOIN ZRZPROVOZOVATEL ON ZRSP_IDZARIZ = ZRZ_ID"
                      " LEFT JOIN DUNSEL ON DUNSEL.ICO = ZRSP_PROVOZOVATELIC WHERE ZRZ_IDENT = :IDENT")
                      .arg(adresniSloupce(n));
    // Once this condition is added, facilities without an operator record drop out in spite of the
    // left join.
    if (!ico.isEmpty()) sql += QStringLiteral(" AND ZRSP_PROVOZOVATELIC = :ICO");
    db::Query q(pDbDunsel->defaultTransaction());
    q.setSql(sql);
    q.setParam(QStringLiteral("IDENT"), id);
    if (!ico.isEmpty()) q.setParam(QStringLiteral("ICO"), ico);
    q.execQuery();
    if (q.eof()) return false;
    // Working on a copy keeps the fields not read here, such as ID_SUB, and leaves pSubjekt
    // untouched if a second record turns up.
    TDUNSELAdresa nalez = pSubjekt;
    nalez.ICO = q.asString(QStringLiteral("ICO"));
    nalez.Ulice = q.asString(QStringLiteral("ULICE"));
    nalez.Obec = q.asString(QStringLiteral("OBEC"));
    nalez.PSC = q.asString(QStringLiteral("PSC"));
    nalez.ZUJ = q.asString(QStringLiteral("ZUJ"));
    // The values are read before this step because it leaves the first record; it serves just to
    // see whether another one follows.
    q.next();
    if (!q.eof()) return false;  // more than one record: not unique
    pSubjekt = nalez;
    return true;
}
