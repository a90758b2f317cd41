/*
 * Runs one query for a period, lists the subjects found in its rows and shows the rows of the
 * current subject, each with a state telling whether the waste is permitted. ProvedKontrolu fills
 * setSub from setVysledky; a move in setSub then calls ZmenaSubjektu, which scans setVysledky
 * again and fills setGrid. Row states are worked out during that second scan, through two caches:
 * one by row content, one by the question put to the register. The scans and the helpers that read
 * the current row share the cursor of setVysledky, so a helper must not move it.
 */
#include "fKontrolaPovOdpUOpravnenychBase.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DATypZarizeni.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DAoffice.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportModel.h"
#include "fDUNSELIcob.h"
#include "uComboHelper.h"

namespace {

// Pads to eight digits: "1234567" gives "01234567". Blank input stays empty instead of becoming
// eight zeros, so a missing number can still be recognised; text longer than eight characters is
// not cut.
QString doplnIco(const QString& pIco) {
    const QString t = pIco.trimmed();
    return t.isEmpty() ? QString() : t.rightJustified(8, QLatin1Char('0'));
}

void roztahni(TADBGrid20* pGrid) {
    pGrid->p_RoztahniSloupcePodleTextuDoOkna();
}

// A grid of the window over a memory set, with the columns given (field, title).
TADBGrid20* mrizka(QWidget* pParent, const char* pName, db::DataSet* pSet, const QList<int>& pPole) {
    // pPole holds field indexes of pSet, and the titles come from displayName, so the fields must
    // be defined and captioned before the grid is made. The grid does not own the set.
    auto* g = new TADBGrid20(pParent);
    g->setObjectName(QString::fromLatin1(pName));
    g->SetDataSet(pSet);
    auto cols = g->Columns();
    cols.Clear();
    for (int f : pPole) cols.Add(pSet->field(f).name, pSet->field(f).displayName);
    g->Loaded();
    return g;
}

}  // namespace

TfrmKontrolaPovOdpUOpravnenychBase::TfrmKontrolaPovOdpUOpravnenychBase(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmKontrolaPovOdpUOpravnenych"));
    resize(1000, 650);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    lblNadpis = new QLabel(top);
    tbHlavni = new QToolBar(top);
    // The buttons show pictures with their captions as hints (long captions side by side
    // would make the window far wider than a screen).
    const auto ikona = [this](QStyle::StandardPixmap pObrazek) { return style()->standardIcon(pObrazek); };
    aDetail = tbHlavni->addAction(ikona(QStyle::SP_FileDialogInfoView), QStringLiteral("Detaily o oprávněné osobě (DUNSEL)"));
    aDetail->setToolTip(aDetail->text());
    tbHlavni->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const auto akce = [this](const QString& pText, const QIcon& pIkona) {
        auto* a = new QAction(pIkona, pText, this);
        a->setToolTip(pText);
        return a;
    };
    const QIcon tisk = ikona(QStyle::SP_FileIcon), excel = ikona(QStyle::SP_DialogSaveButton),
                oo = ikona(QStyle::SP_DriveFDIcon);
    aTisk = akce(QStringLiteral("Tisk aktuálního subjektu"), tisk);
    aTiskZobrazenych = akce(QStringLiteral("Tisk zobrazených subjektů"), tisk);
    aTiskVse = akce(QStringLiteral("Tisk zobrazených subjektů včetně kódů odpadů"), tisk);
    aExportExcel = akce(QStringLiteral("Export aktuálního subjektu do programu MS Excel"), excel);
    aExportExcelSub = akce(QStringLiteral("Export zobrazených subjektů do programu MS Excel"), excel);
    aExportCalc = akce(QStringLiteral("Export aktuálního subjektu do formátu OpenDocument"), oo);
    aExportOOSub = akce(QStringLiteral("Export zobrazených subjektů do formátu OpenDocument"), oo);
    popTisk = new QMenu(this);
    popTisk->addActions({aTisk, aTiskZobrazenych, aTiskVse});
    popExcel = new QMenu(this);
    popExcel->addActions({aExportExcel, aExportExcelSub});
    popOO = new QMenu(this);
    popOO->addActions({aExportCalc, aExportOOSub});
    // The default action gives the button its icon, hint and click, so two buttons can share one
    // action. With a menu, the arrow opens it while the main part still runs the default action.
    const auto tlacitko = [top](const char* pName, QAction* pAkce, QMenu* pMenu) {
        auto* b = new QToolButton(top);
        b->setObjectName(QString::fromLatin1(pName));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setDefaultAction(pAkce);
        if (pMenu) {
            b->setMenu(pMenu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        return b;
    };
    tbTisk = tlacitko("tbTisk", aTisk, nullptr);
    tbTiskHrom = tlacitko("tbTiskHrom", aTisk, popTisk);
    tbExcel = tlacitko("tbExcel", aExportExcel, nullptr);
    tbOO = tlacitko("tbOO", aExportCalc, nullptr);
    tbExcelHrom = tlacitko("tbExcelHrom", aExportExcel, popExcel);
    tbOOHrom = tlacitko("tbOOHrom", aExportCalc, popOO);
    cmbTypy = new QComboBox(top);
    cmbTypy->setObjectName(QStringLiteral("cmbTypy"));
    topLayout->addWidget(lblNadpis);
    topLayout->addWidget(tbHlavni);
    for (QToolButton* b : {tbTisk, tbTiskHrom, tbExcel, tbOO, tbExcelHrom, tbOOHrom}) topLayout->addWidget(b);
    topLayout->addStretch(1);
    topLayout->addWidget(cmbTypy);
    layout->addWidget(top);

    pnlSubjekt = new QWidget(this);
    auto* subLayout = new QHBoxLayout(pnlSubjekt);
    subLayout->setContentsMargins(0, 0, 0, 0);
    subLayout->addWidget(new QLabel(QStringLiteral("Kontrolován subjekt:"), pnlSubjekt));
    lblSubjekt = new QLabel(pnlSubjekt);
    // A long subject wraps instead of widening the window.
    lblSubjekt->setWordWrap(true);
    subLayout->addWidget(lblSubjekt, 1);
    layout->addWidget(pnlSubjekt);

    // The subject list and the rows of the current subject, in memory.
    setSub = std::make_unique<db::DataSet>();
    setSub->setName(QStringLiteral("setSub"));
    // Returns the new field so that a format or text handler can be attached in the same
    // statement. A null pPopis leaves displayName alone, as for the fields that no grid shows.
    // Captions are read as UTF-8 because they hold Czech letters.
    const auto pole = [](db::DataSet& pSet, const char* pName, db::FieldType pTyp, int pDelka, const char* pPopis) {
        db::DataSetField& f = pSet.addField(QString::fromLatin1(pName), pTyp, pDelka);
        if (pPopis) f.displayName = QString::fromUtf8(pPopis);
        return &f;
    };
    // The order of the fields is a contract: the sub... and grd... constants serve as indexes into
    // these sets, and appendRecord passes its values by position. A field added or moved has to be
    // changed in all these places together.
    pole(*setSub, "EVID_ID_SUB", db::FieldType::BigInt, 0, nullptr);
    pole(*setSub, "EVID_ICO", db::FieldType::VarChar, 12, "IČO");
    pole(*setSub, "EVID_ICZ", db::FieldType::VarChar, 12, "Identifikátor");
    pole(*setSub, "EVID_NAZEV", db::FieldType::VarChar, 100, "Název");
    pole(*setSub, "EVID_ULICE", db::FieldType::VarChar, 100, "Ulice");
    pole(*setSub, "EVID_OBEC", db::FieldType::VarChar, 60, "Obec");
    pole(*setSub, "EVID_PSC", db::FieldType::VarChar, 10, "PSČ");
    pole(*setSub, "EVID_PROVOZ", db::FieldType::VarChar, 12, nullptr);
    pole(*setSub, "EVID_ZUJ", db::FieldType::VarChar, 6, nullptr);
    setSub->createDataSet();
    setGrid = std::make_unique<db::DataSet>();
    setGrid->setName(QStringLiteral("setGrid"));
    pole(*setGrid, "DATUM", db::FieldType::Date, 0, "Datum")->displayFormat = QStringLiteral("dd.mm.yyyy");
    pole(*setGrid, "KOD_ODP", db::FieldType::VarChar, 6, "Kód odpadu");
    pole(*setGrid, "KTG", db::FieldType::VarChar, 3, "Ktg.");
    pole(*setGrid, "NAZEV", db::FieldType::VarChar, 250, "Název odpadu");
    pole(*setGrid, "MNOZ", db::FieldType::Double, 0, "Množství")->displayFormat = QStringLiteral("0.000000");
    pole(*setGrid, "PartIco", db::FieldType::VarChar, 12, "IČO part.");
    pole(*setGrid, "PartIczIcp", db::FieldType::VarChar, 60, "Identifikátor part.");
    pole(*setGrid, "PartNazev", db::FieldType::VarChar, 100, "Název partnera");
    // Only the displayed text is replaced; the value stays the integer that the filter and the row
    // colours need.
    pole(*setGrid, "POVOLENO", db::FieldType::Integer, 0, "Povoleno?")->onGetText =
        [](const db::DataSet&, int, int, const QVariant& pStav) { return TextStavu(pStav); };
    setGrid->createDataSet();
    // An empty set of states means no filtering. Once states are chosen, a row without a state is
    // hidden whatever the choice, because null is not taken for 0.
    setGrid->setFilter([this](const db::DataSet&, const QVector<QVariant>& pHodnoty) {
        if (fvStavyFiltru.isEmpty()) return true;
        const QVariant v = pHodnoty.value(grdPovoleno);
        return v.isValid() && !v.isNull() && fvStavyFiltru.contains(v.toInt());
    });
    setGrid->setFiltered(true);

    splitter = new QSplitter(Qt::Vertical, this);
    // A child widget created with the splitter as parent is placed in it by itself, so the order
    // of creation puts the subjects above their rows.
    grdSub = mrizka(splitter, "grdSub", setSub.get(),
                    {subEvidIco, subEvidIcz, subEvidNazev, subEvidUlice, subEvidObec, subEvidPsc});
    grdGrid = mrizka(splitter, "grdGrid", setGrid.get(),
                     {grdDatum, grdKodOdp, grdKtg, grdNazev, grdMnoz, grdPartIco, grdPartIczIcp, grdPartNazev, grdPovoleno});
    // The rows in the colour of their state.
    grdGrid->OnDrawChangeColor = [this](TADBGrid20& g, TAColumn*, TGridDrawState pStav, TCellColors& pBarvy) {
        // A selected cell keeps the selection colours, otherwise the current row could not be told
        // from the rest.
        if (pStav.testFlag(gdSelected)) return;
        const int radek = g.DrawDataRow();
        // The state is read for the row being drawn, not for the current record, which stays the
        // same during the whole painting.
        const QColor barva = BarvaStavu(setGrid->valueAt(radek, grdPovoleno));
        if (barva.isValid()) pBarvy.Brush = barva;
    };
    layout->addWidget(splitter, 1);

    // From here on a move in setSub refills the lower grid. ProvedKontrolu holds this back with
    // fvPlneni while it builds the list.
    setSub->afterScroll = [this](db::DataSet&) { ZmenaSubjektu(); };
    grdGrid->OnDblClick = [this](TADBGrid20&) { Detail(); };
    guard::connect(DAlog::lcStateClients(), aDetail, &QAction::triggered, this, [this] { Detail(); });
    guard::connect(DAlog::lcStateClients(), aTisk, &QAction::triggered, this, [this] { Tisk(); });
    guard::connect(DAlog::lcStateClients(), aTiskZobrazenych, &QAction::triggered, this,
                   [this] { TiskZobrazenych(); });
    guard::connect(DAlog::lcStateClients(), aTiskVse, &QAction::triggered, this, [this] { TiskVse(); });
    guard::connect(DAlog::lcStateClients(), aExportExcel, &QAction::triggered, this,
                   [this] { ExportExcel(); });
    guard::connect(DAlog::lcStateClients(), aExportExcelSub, &QAction::triggered, this,
                   [this] { ExportExcelSub(); });
    guard::connect(DAlog::lcStateClients(), aExportCalc, &QAction::triggered, this, [this] { ExportCalc(); });
    guard::connect(DAlog::lcStateClients(), aExportOOSub, &QAction::triggered, this,
                   [this] { ExportOOSub(); });
    // Called before the combo box is connected, so an index change made while the choices are
    // loaded does not reach NastavFiltr.
    NactiSestavy();
    guard::connect(DAlog::lcStateClients(), cmbTypy, &QComboBox::currentIndexChanged, this,
                   [this](int pIndex) { NastavFiltr(TComboHelper::p_GetIDOnIndex(cmbTypy, pIndex)); });
}

TfrmKontrolaPovOdpUOpravnenychBase::~TfrmKontrolaPovOdpUOpravnenychBase() {
    // The grids leave the sets before the sets go.
    setSub->afterScroll = nullptr;
    // The grids are child widgets, deleted only after the members that own the sets. The scroll
    // handler is cleared before this, so detaching a grid cannot start a refill.
    grdSub->SetDataSet(nullptr);
    grdGrid->SetDataSet(nullptr);
}

// No state gives an empty text, which differs from state 0, "Nezjištěno". States 2 and 4 read the
// same to the user; a code not known here is shown as its number.
QString TfrmKontrolaPovOdpUOpravnenychBase::TextStavu(const QVariant& pStav) {
    if (!pStav.isValid() || pStav.isNull()) return QString();
    switch (pStav.toInt()) {
        case 0:
            return QStringLiteral("Nezjištěno");
        case 1:
            return QStringLiteral("Nepovoleno");
        case 2:
        case 4:
            return QStringLiteral("Povoleno");
        case 3:
            return QStringLiteral("Mimo Kraj");
        case cStavMeziMobilnimi:
            return QStringLiteral("Mezi mobil. zař.");
        default:
            return QString::number(pStav.toInt());
    }
}

// Groups the states as TextStavu does, so a new state needs a case in both. An invalid colour
// tells the draw handler to leave the cell's brush as it is.
QColor TfrmKontrolaPovOdpUOpravnenychBase::BarvaStavu(const QVariant& pStav) {
    if (!pStav.isValid() || pStav.isNull()) return QColor();
    switch (pStav.toInt()) {
        case 0:
            return QColor(0xE0, 0xE0, 0xE0);
        case 1:
            return QColor(0xFF, 0xCA, 0xCA);
        case 2:
        case 4:
            return QColor(0xB8, 0xF1, 0xD0);
        case 3:
            return QColor(0xF4, 0xA4, 0x60);
        case cStavMeziMobilnimi:
            return QColor(0xF4, 0x78, 0x60);
        default:
            return QColor();
    }
}

QString TfrmKontrolaPovOdpUOpravnenychBase::GetKrajSidla(const QString&) {
    return QStringLiteral("00000");
}

// Gives a third of the window height to the subjects and the rest to the rows: at 650 pixels the
// sizes asked for are 216 and 433. The splitter then fits them to the space it really has.
void TfrmKontrolaPovOdpUOpravnenychBase::ZobrazSeznamSubjektu(bool pZobrazit) {
    grdSub->setVisible(pZobrazit);
    if (pZobrazit) splitter->setSizes({height() / 3, height() * 2 / 3});
}

void TfrmKontrolaPovOdpUOpravnenychBase::NastavParametry() {
    // Needs setVysledky with its statement already set, hence the call between setSelectSql and
    // open in ProvedKontrolu.
    setVysledky->setParam(QStringLiteral("OD"), fvOd);
    setVysledky->setParam(QStringLiteral("DO"), fvDo);
}

// Returns false for an id that is not positive, for no database and for an unknown subject. pUdaje
// is written only at the very end, so on false, or when the query throws, it keeps its former
// content.
bool TfrmKontrolaPovOdpUOpravnenychBase::NactiSubjekt(qint64 pIdSub, TUdajeSubjektu& pUdaje) {
    if (pIdSub <= 0 || !fvDbMain) return false;
    DIdedi::TDASqlQry q(fvDbMain,
                        QStringLiteral("SELECT S.ICO, S.KOD_PRO, S.NUTS3, S.NAZEV1, S.OBEC, S.ULICE, S.PSC, S.ICZ, "
                                       "S.ICOB, S.TYPSUB, S.ICP, S.INTERNI_ICP, S.ICS, O.NUTS3 "
                                       "FROM SUBJEKT S LEFT JOIN ZUJ Z ON Z.NUTS5 = S.NUTS5 "
                                       "LEFT JOIN OKRES O ON O.NUTS4 = Z.NUTS4 WHERE S.ID_SUB = :ID_SUB"),
                        fvTransakce.get(), {{QStringLiteral("ID_SUB"), pIdSub}});
    // Values are read by their position in the SELECT, counted from 0; a column inserted in the
    // middle would shift the numbers below.
    db::Query& r = *q.fvQry;
    if (r.eof()) return false;
    TUdajeSubjektu u;
    u.NormalizovaneIco = r.isNull(0) ? QString() : doplnIco(r.asString(0));
    u.Provoz = r.asString(1);
    // The subject's own NUTS3 comes first. When it is blank, column 13 supplies the one of the
    // district, reached through the subject's ZUJ and null if that join finds nothing.
    u.Kraj = r.asString(2).trimmed().isEmpty() ? r.asString(13) : r.asString(2);
    u.Nazev = r.asString(3);
    u.Obec = r.asString(4);
    u.Ulice = r.asString(5);
    u.Psc = r.asString(6);
    // ICOB stands in for a blank ICZ, so Icz may hold either kind of identifier.
    u.Icz = r.asString(7).trimmed().isEmpty() ? r.asString(8) : r.asString(7);
    u.TypSubjektu = r.asString(9);
    u.OznaceniProvozovny = DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(r.asString(7), r.asString(10), r.asString(11),
                                                                      r.asString(12), r.asString(8), u.Provoz, true);
    // r refers to the query inside q, so nothing may be read through it after this call; the
    // values needed are already in u.
    q.Free();
    pUdaje = u;
    return true;
}

// True only when both sides are found in the register as mobile and both kinds pass Je_SberAVykup.
// A missing database or a failed lookup of either side counts as no.
bool TfrmKontrolaPovOdpUOpravnenychBase::MobilniSberna(const TUdajeSubjektu& pE, const TUdajeSubjektu& pP) {
    if (!fvDbDunsel) return false;
    int druhE = -1, druhP = -1;
    bool mobilniE = false, mobilniP = false;
    // toInt drops the leading zeros, "01234567" becoming 1234567, and gives 0 for an empty or
    // non-numeric IČO.
    if (!DAdunsel::DunselMobilniZarizeni(fvDbDunsel, pE.NormalizovaneIco.toInt(), pE.Icz, druhE, mobilniE))
        return false;
    if (!DAdunsel::DunselMobilniZarizeni(fvDbDunsel, pP.NormalizovaneIco.toInt(), pP.Icz, druhP, mobilniP))
        return false;
    return mobilniE && mobilniP && DATypZarizeni::TDATypZarizeni::Je_SberAVykup(druhE) &&
           DATypZarizeni::TDATypZarizeni::Je_SberAVykup(druhP);
}

// The decision of the current result row for its keeping subject and partner.
QVariant TfrmKontrolaPovOdpUOpravnenychBase::RozhodnutiRadku() {
    TUdajeSubjektu e, p;
    // Without the data of both sides no decision is made. The empty variant says so and is not the
    // same as state 0.
    if (!EvidentRadku(e) || !PartnerRadku(p)) return QVariant();
    // c is the side whose permission is checked: the evident for konPrevzeti, otherwise the
    // partner. From the opposite side o only the region enters the check.
    const TUdajeSubjektu& c = fvTypKontroly == konPrevzeti ? e : p;
    const TUdajeSubjektu& o = fvTypKontroly == konPrevzeti ? p : e;
    QString ident = c.Icz;
    // With no identifier of its own, the subject's Provoz is used if it has the form of an IČZ in
    // upper case.
    if (ident.trimmed().isEmpty() && RIdiro::DA_IsIczFormat(c.Provoz.toUpper())) ident = c.Provoz.toUpper();
    ident = ident.trimmed();

    int stav = 0;
    if (ident.isEmpty()) {
        // With no identifier there is nothing to look up in the register, so neither fvKontrola
        // nor its cache is used.
        stav = OsobaBezPovoleni(e) ? 1 : 0;
    } else {
        // The identifier must belong to a facility run by this very IČO. If there is no such pair,
        // the full check is skipped and the state stays 0.
        DIdedi::TDASqlQry q(fvDbDunsel,
                            QStringLiteral("SELECT FIRST 1 ZRZ_ID FROM ZARIZ INNER JOIN ZRZPROVOZOVATEL ON "
                                           "ZRSP_IDZARIZ = ZRZ_ID WHERE ZRZ_IDENT = :IDENT AND "
                                           "ZRSP_PROVOZOVATELIC = :ICO"),
                            nullptr, {{QStringLiteral("IDENT"), ident}, {QStringLiteral("ICO"), c.NormalizovaneIco}});
        const bool existuje = !q.fvQry->eof();
        q.Free();
        if (existuje) {
            const QDate datum = setVysledky->value(QStringLiteral("ODP_DATUM")).toDate();
            const QString kod = setVysledky->asString(QStringLiteral("ODP_KOD"));
            const QString ktg = setVysledky->asString(QStringLiteral("ODP_KTG"));
            // The key is made of the values passed to fvKontrola that differ between rows. An
            // argument added to that call has to be added here too, or rows that differ in it
            // would share one answer. A row without a valid date uses "0" in its place.
            const QString klic = kod + ktg + c.NormalizovaneIco + ident + c.Kraj + o.Kraj +
                                 (datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("0"));
            auto it = fvCacheKontrol.constFind(klic);
            if (it != fvCacheKontrol.constEnd()) {
                stav = it.value();
            } else if (fvKontrola) {
                // Counts the real calls only; an answer from the cache does not raise it. With no
                // fvKontrola set, the state stays 0 and nothing is cached.
                ++fvPocetDotazu;
                stav = int(fvKontrola(fvDbDunsel, kod, ktg, c.NormalizovaneIco, ident, c.Kraj, o.Kraj, datum));
                fvCacheKontrol.insert(klic, stav);
            }
        }
    }
    // A refusal, state 1, is kept. Other results, a permission included, give way to the state for
    // two mobile facilities. Testing the state first also saves the two register lookups of
    // MobilniSberna.
    if (stav != 1 && MobilniSberna(e, p)) stav = cStavMeziMobilnimi;
    return stav;
}

// Works out the state of the row on which setVysledky stands. The key joins the texts of its
// stored fields, so rows of equal content are decided once, also when the user comes back to a
// subject. Calculated fields are left out of the key.
QVariant TfrmKontrolaPovOdpUOpravnenychBase::StavRadku() {
    QStringList hodnoty;
    for (int i = 0; i < setVysledky->fieldCount(); ++i)
        if (!setVysledky->field(i).calculated) hodnoty << db::valueText(setVysledky->value(i));
    const QString klic = hodnoty.join(QLatin1Char('|'));
    auto it = fvCacheRadku.constFind(klic);
    if (it != fvCacheRadku.constEnd()) return it.value();
    QVariant stav;
    try {
        // Raised only when the cache has no entry, and before the decision, so a failed attempt
        // counts as well.
        ++fvPocetVyhodnoceni;
        stav = RozhodnutiRadku();
    } catch (const std::exception&) {
        // A failing register check or subject load leaves the row without a state.
        DAlog::DA_LogCaught(DAlog::lcStateClients(),
                            QStringLiteral("Stav řádku kontroly povolených odpadů nelze určit"));
    }
    fvCacheRadku.insert(klic, stav.isValid() ? stav.toInt() : 0);
    return stav;
}

void TfrmKontrolaPovOdpUOpravnenychBase::ProvedKontrolu() {
    // Emptying and filling setSub move its cursor. While the flag is set, ZmenaSubjektu returns at
    // once, so the lower grid is not refilled for each subject added.
    fvPlneni = true;
    setSub->emptyDataSet();
    setGrid->emptyDataSet();
    setSub->disableControls();
    DAwait::DA_WaitShow(QStringLiteral("Probíhá kontrola"), QString());
    try {
        setVysledky = std::make_unique<db::DataSet>(fvTransakce.get());
        setVysledky->setSelectSql(SqlVysledku(fvTypKontroly));
        NastavParametry();
        setVysledky->open();
        setVysledky->first();
        fvPocetVysledku = setVysledky->recordCount();
        QSet<QString> zarazene;
        int hotovo = 0;
        for (setVysledky->first(); !setVysledky->eof(); setVysledky->next()) {
            ++hotovo;
            try {
                // Rounds the share of rows passed to whole percent: row 1 of 8 is 12.5 and shows
                // as 13. The count cannot be zero here, because the loop body needs a row.
                DAwait::DA_WaitShow(QStringLiteral("Probíhá kontrola"), QString(),
                                    quint8(std::lround(100.0 * hotovo / fvPocetVysledku)));
            } catch (...) {
                // The progress is only shown.
                DAlog::DA_LogCaught(DAlog::lcStateClients(),
                                    QStringLiteral("Průběh kontroly povolených odpadů nelze zobrazit"));
            }
            const QString klic = KlicVysledku();
            // The first accepted row of a key supplies the subject's data and later rows of that
            // key are skipped. ZaraditSubjekt comes last, so it is not asked about subjects
            // already listed; a key it refused is asked about again at its next row.
            if (klic.isEmpty() || zarazene.contains(klic) || !ZaraditSubjekt()) continue;
            zarazene.insert(klic);
            const auto text = [this](const char* pPole) { return setVysledky->asString(QString::fromLatin1(pPole)); };
            setSub->appendRecord({setVysledky->value(QStringLiteral("EVID_ID_SUB")), doplnIco(text("EVID_ICO")),
                                  text("EVID_ICZ"), text("EVID_NAZEV"), text("EVID_ULICE"), text("EVID_OBEC"),
                                  text("EVID_PSC"), text("EVID_KOD_PRO"), text("EVID_ZUJ")});
        }
    } catch (...) {
        // Without this restoring, a failed query would leave the list frozen, the wait window open
        // and ZmenaSubjektu switched off. The error itself goes on to the caller.
        fvPlneni = false;
        setSub->enableControls();
        DAwait::DA_WaitClose();
        throw;
    }
    // Has to be cleared before the move to the first subject below, otherwise ZmenaSubjektu would
    // ignore that move and the rows would stay empty.
    fvPlneni = false;
    setSub->enableControls();
    DAwait::DA_WaitClose();
    roztahni(grdSub);
    // The first subject, with its rows (also none: the rows are emptied).
    setSub->first();
}

// Turns the record number, counted from 1, into a row counted from 0: record 3 is row 2. A closed
// or empty list gives -1.
int TfrmKontrolaPovOdpUOpravnenychBase::AktualniSubjekt() const {
    return setSub->active() && !setSub->isEmpty() ? setSub->recNo() - 1 : -1;
}

void TfrmKontrolaPovOdpUOpravnenychBase::ZmenaSubjektu() {
    if (fvPlneni) return;
    ObnovHlavicku();
    NaplnRadkySubjektu();
}

void TfrmKontrolaPovOdpUOpravnenychBase::NaplnRadkySubjektu() {
    // Emptied before the checks, so that with no results or no current subject the rows of the
    // previous one do not remain.
    setGrid->emptyDataSet();
    if (!setVysledky || !setVysledky->active()) return;
    const int radek = AktualniSubjekt();
    if (radek < 0) return;
    const QString klic = KlicSubjektu(radek);
    setGrid->disableControls();
    try {
        NaplnRadky(klic);
    } catch (...) {
        // The controls must be switched on again on an error too, or the grid would stop following
        // its set.
        setGrid->enableControls();
        throw;
    }
    setGrid->enableControls();
    setGrid->first();
    roztahni(grdGrid);
}

// Goes through the whole result for each subject, since its rows need not lie together. StavRadku,
// KlicVysledku and OznaceniPartnera work on the row reached here, and the cursor ends behind the
// last row.
void TfrmKontrolaPovOdpUOpravnenychBase::NaplnRadky(const QString& pKlic) {
    const QString& klic = pKlic;
    for (setVysledky->first(); !setVysledky->eof(); setVysledky->next()) {
        if (KlicVysledku() != klic) continue;
        const QVariant stav = StavRadku();
        QString ktg = setVysledky->asString(QStringLiteral("ODP_KTG")).trimmed();
        const QString ktgKat = setVysledky->asString(QStringLiteral("KTL_KTG")).trimmed();
        // Shows the catalogue category and that of the row when they differ: "O" and "N" give
        // "O/N". Equal ones show once, a row without its own gives "O/", and without a catalogue
        // category the row's own stands alone.
        if (!ktgKat.isEmpty() && !ktg.isEmpty() && ktgKat != ktg) ktg = ktgKat + QLatin1Char('/') + ktg;
        else if (ktg.isEmpty() && !ktgKat.isEmpty()) ktg = ktgKat + QLatin1Char('/');
        setGrid->appendRecord({setVysledky->value(QStringLiteral("ODP_DATUM")),
                               setVysledky->asString(QStringLiteral("ODP_KOD")), ktg,
                               setVysledky->asString(QStringLiteral("KTL_NAZEV")),
                               setVysledky->value(QStringLiteral("ODP_MNOZSTVI")),
                               doplnIco(setVysledky->asString(QStringLiteral("PART_ICO"))), OznaceniPartnera(),
                               setVysledky->asString(QStringLiteral("PART_NAZEV")), stav});
    }
}

void TfrmKontrolaPovOdpUOpravnenychBase::NastavFiltr(int pIdFiltru) {
    // In the collective mode the chosen filter is ignored and the permitted states 2 and 4 are
    // left out, the same choice as filter 4.
    if (JeHromadne()) {
        fvStavyFiltru = {3, 1, 0, cStavMeziMobilnimi};
    } else {
        switch (pIdFiltru) {
            case 1:
                // Both states that TextStavu shows as "Povoleno" belong together here.
                fvStavyFiltru = {2, 4};
                break;
            case 2:
                fvStavyFiltru = {3};
                break;
            case 3:
                fvStavyFiltru = {1};
                break;
            case 4:
                fvStavyFiltru = {3, 1, 0, cStavMeziMobilnimi};
                break;
            case 5:
                fvStavyFiltru = {0};
                break;
            case 6:
                fvStavyFiltru = {cStavMeziMobilnimi};
                break;
            default:
                // An empty set switches the filtering off, so an unknown id shows the rows in any
                // state.
                fvStavyFiltru.clear();
                break;
        }
    }
    // The filter reads the states anew; the first shown row becomes current.
    setGrid->setFiltered(true);
    if (setGrid->active()) setGrid->first();
    // The filter may also be set before the window is shown; the focus is moved only when it is
    // visible.
    if (isVisible()) grdGrid->setFocus();
}

void TfrmKontrolaPovOdpUOpravnenychBase::ObnovHlavicku() {
    TUdajeSubjektu u;
    if (JeHromadne() || !SubjektHlavicky(u)) {
        lblSubjekt->clear();
        return;
    }
    // One arg call with all six texts replaces the marks in a single pass, so a "%1" inside a name
    // or street is not filled in by a later value.
    lblSubjekt->setText(QStringLiteral("%1, %2, %3, %4, %5, %6")
                            .arg(u.NormalizovaneIco, u.OznaceniProvozovny, u.Nazev, u.Ulice, u.Obec, u.Psc));
}

void TfrmKontrolaPovOdpUOpravnenychBase::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    NastavPopisy();
}

void TfrmKontrolaPovOdpUOpravnenychBase::Detail() {
    if (!setGrid->active() || setGrid->isEmpty()) return;
    QString ico, nazev, ident;
    // For konPredani the details belong to the partner of the current row, otherwise to the
    // subject of the header. A partner without an IČO opens nothing.
    if (fvTypKontroly == konPredani) {
        ico = setGrid->asString(QStringLiteral("PartIco"));
        if (ico.isEmpty()) return;
        ico = doplnIco(ico);
        nazev = setGrid->asString(QStringLiteral("PartNazev"));
        ident = setGrid->asString(QStringLiteral("PartIczIcp"));
    } else {
        TUdajeSubjektu u;
        if (!SubjektHlavicky(u)) return;
        ico = u.NormalizovaneIco;
        nazev = u.Nazev;
        ident = u.OznaceniProvozovny;
    }
    TDUNSELAdresa vyber;
    // The register is opened for the year in which the period ends; a period from 2022 to 2023
    // uses 2023.
    const quint16 rok = quint16(fvDo.year());
    // The form of the identifier picks the window: IČZ is tried first, then IČOB. Any other mark,
    // or none, ends in the message.
    if (RIdiro::DA_IsIczFormat(ident))
        TfrmDUNSELIcz::OpenForm(ico, rok, fvDbDunsel, fvDbMain, vyber, oKontrolaPovoleneOdpady, nazev, QString());
    else if (RIdiro::DA_IsIcobFormat(ident))
        TfrmDUNSELIcob::OpenForm(ico, rok, fvDbDunsel, fvDbMain, vyber, oKontrolaPovoleneOdpady, nazev, QString());
    else
        RIdiro::DA_BoxInfo(QStringLiteral("Subjekt \"%1\" nemá vyplněno IČZ/IČOB.").arg(nazev));
}
