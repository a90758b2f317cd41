#include "fKontrolaPovOdpUOpravnenychBase.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "DATypZarizeni.h"
#include "DAdbtlm.h"
#include "DAoffice.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportModel.h"
#include "fDUNSELIcob.h"
#include "uComboHelper.h"

namespace {

constexpr int cStavRole = Qt::UserRole + 1;

// Shows the rows whose state is in the set (an empty set: every row).
class TFiltrStavu : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QList<int> Stavy;
    void Nastav(const QList<int>& pStavy) {
        Stavy = pStavy;
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int pRow, const QModelIndex& pParent) const override {
        if (Stavy.isEmpty()) return true;
        const QVariant v = sourceModel()->index(pRow, TfrmKontrolaPovOdpUOpravnenychBase::grdPovoleno, pParent)
                               .data(cStavRole);
        return v.isValid() && Stavy.contains(v.toInt());
    }
};

QString doplnIco(const QString& pIco) {
    const QString t = pIco.trimmed();
    return t.isEmpty() ? QString() : t.rightJustified(8, QLatin1Char('0'));
}

QStandardItem* polozka(const QString& pText) {
    auto* i = new QStandardItem(pText);
    i->setEditable(false);
    return i;
}

void roztahni(QTableView* pGrid) {
    pGrid->resizeColumnsToContents();
    pGrid->horizontalHeader()->setStretchLastSection(true);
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
    aDetail = tbHlavni->addAction(QStringLiteral("Detaily o oprávněné osobě (DUNSEL)"));
    aDetail->setToolTip(aDetail->text());
    const auto akce = [this](const QString& pText) {
        auto* a = new QAction(pText, this);
        a->setToolTip(pText);
        return a;
    };
    aTisk = akce(QStringLiteral("Tisk aktuálního subjektu"));
    aTiskZobrazenych = akce(QStringLiteral("Tisk zobrazených subjektů"));
    aTiskVse = akce(QStringLiteral("Tisk zobrazených subjektů včetně kódů odpadů"));
    aExportExcel = akce(QStringLiteral("Export aktuálního subjektu do programu MS Excel"));
    aExportExcelSub = akce(QStringLiteral("Export zobrazených subjektů do programu MS Excel"));
    aExportCalc = akce(QStringLiteral("Export aktuálního subjektu do formátu OpenDocument"));
    aExportOOSub = akce(QStringLiteral("Export zobrazených subjektů do formátu OpenDocument"));
    popTisk = new QMenu(this);
    popTisk->addActions({aTisk, aTiskZobrazenych, aTiskVse});
    popExcel = new QMenu(this);
    popExcel->addActions({aExportExcel, aExportExcelSub});
    popOO = new QMenu(this);
    popOO->addActions({aExportCalc, aExportOOSub});
    const auto tlacitko = [top](const char* pName, QAction* pAkce, QMenu* pMenu) {
        auto* b = new QToolButton(top);
        b->setObjectName(QString::fromLatin1(pName));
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
    subLayout->addWidget(lblSubjekt, 1);
    layout->addWidget(pnlSubjekt);

    setSub = new QStandardItemModel(0, subPocet, this);
    setSub->setHorizontalHeaderLabels({QStringLiteral("EVID_ID_SUB"), QStringLiteral("IČO"),
                                       QStringLiteral("Identifikátor"), QStringLiteral("Název"),
                                       QStringLiteral("Ulice"), QStringLiteral("Obec"), QStringLiteral("PSČ"),
                                       QStringLiteral("EVID_PROVOZ"), QStringLiteral("EVID_ZUJ")});
    setGrid = new QStandardItemModel(0, grdPocet, this);
    setGrid->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Kód odpadu"), QStringLiteral("Ktg."),
                                        QStringLiteral("Název odpadu"), QStringLiteral("Množství"),
                                        QStringLiteral("IČO part."), QStringLiteral("Identifikátor part."),
                                        QStringLiteral("Název partnera"), QStringLiteral("Povoleno?")});
    auto* filtr = new TFiltrStavu(this);
    filtr->setSourceModel(setGrid);
    filtrGrid = filtr;

    splitter = new QSplitter(Qt::Vertical, this);
    grdSub = new QTableView(splitter);
    grdSub->setObjectName(QStringLiteral("grdSub"));
    grdSub->setModel(setSub);
    grdSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSub->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c : {int(subEvidIdSub), int(subEvidProvoz), int(subEvidZuj)}) grdSub->setColumnHidden(c, true);
    grdGrid = new QTableView(splitter);
    grdGrid->setObjectName(QStringLiteral("grdGrid"));
    grdGrid->setModel(filtrGrid);
    grdGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(splitter, 1);

    connect(grdSub->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { ZmenaSubjektu(); });
    connect(grdGrid, &QTableView::doubleClicked, this, [this](const QModelIndex&) { Detail(); });
    connect(aDetail, &QAction::triggered, this, [this] { Detail(); });
    connect(aTisk, &QAction::triggered, this, [this] { Tisk(); });
    connect(aTiskZobrazenych, &QAction::triggered, this, [this] { TiskZobrazenych(); });
    connect(aTiskVse, &QAction::triggered, this, [this] { TiskVse(); });
    connect(aExportExcel, &QAction::triggered, this, [this] { ExportExcel(); });
    connect(aExportExcelSub, &QAction::triggered, this, [this] { ExportExcelSub(); });
    connect(aExportCalc, &QAction::triggered, this, [this] { ExportCalc(); });
    connect(aExportOOSub, &QAction::triggered, this, [this] { ExportOOSub(); });
    NactiSestavy();
    connect(cmbTypy, &QComboBox::currentIndexChanged, this,
            [this](int pIndex) { NastavFiltr(TComboHelper::p_GetIDOnIndex(cmbTypy, pIndex)); });
}

TfrmKontrolaPovOdpUOpravnenychBase::~TfrmKontrolaPovOdpUOpravnenychBase() = default;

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

void TfrmKontrolaPovOdpUOpravnenychBase::ZobrazSeznamSubjektu(bool pZobrazit) {
    grdSub->setVisible(pZobrazit);
    if (pZobrazit) splitter->setSizes({height() / 3, height() * 2 / 3});
}

void TfrmKontrolaPovOdpUOpravnenychBase::NastavParametry() {
    setVysledky->setParam(QStringLiteral("OD"), fvOd);
    setVysledky->setParam(QStringLiteral("DO"), fvDo);
}

bool TfrmKontrolaPovOdpUOpravnenychBase::NactiSubjekt(qint64 pIdSub, TUdajeSubjektu& pUdaje) {
    if (pIdSub <= 0 || !fvDbMain) return false;
    DIdedi::TDASqlQry q(fvDbMain,
                        QStringLiteral("SELECT S.ICO, S.KOD_PRO, S.NUTS3, S.NAZEV1, S.OBEC, S.ULICE, S.PSC, S.ICZ, "
                                       "S.ICOB, S.TYPSUB, S.ICP, S.INTERNI_ICP, S.ICS, O.NUTS3 "
                                       "FROM SUBJEKT S LEFT JOIN ZUJ Z ON Z.NUTS5 = S.NUTS5 "
                                       "LEFT JOIN OKRES O ON O.NUTS4 = Z.NUTS4 WHERE S.ID_SUB = :ID_SUB"),
                        fvTransakce.get(), {{QStringLiteral("ID_SUB"), pIdSub}});
    db::Query& r = *q.fvQry;
    if (r.eof()) return false;
    TUdajeSubjektu u;
    u.NormalizovaneIco = r.isNull(0) ? QString() : doplnIco(r.asString(0));
    u.Provoz = r.asString(1);
    u.Kraj = r.asString(2).trimmed().isEmpty() ? r.asString(13) : r.asString(2);
    u.Nazev = r.asString(3);
    u.Obec = r.asString(4);
    u.Ulice = r.asString(5);
    u.Psc = r.asString(6);
    u.Icz = r.asString(7).trimmed().isEmpty() ? r.asString(8) : r.asString(7);
    u.TypSubjektu = r.asString(9);
    u.OznaceniProvozovny = DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(r.asString(7), r.asString(10), r.asString(11),
                                                                      r.asString(12), r.asString(8), u.Provoz, true);
    q.Free();
    pUdaje = u;
    return true;
}

bool TfrmKontrolaPovOdpUOpravnenychBase::MobilniSberna(const TUdajeSubjektu& pE, const TUdajeSubjektu& pP) {
    if (!fvDbDunsel) return false;
    int druhE = -1, druhP = -1;
    bool mobilniE = false, mobilniP = false;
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
    if (!EvidentRadku(e) || !PartnerRadku(p)) return QVariant();
    const TUdajeSubjektu& c = fvTypKontroly == konPrevzeti ? e : p;
    const TUdajeSubjektu& o = fvTypKontroly == konPrevzeti ? p : e;
    QString ident = c.Icz;
    if (ident.trimmed().isEmpty() && RIdiro::DA_IsIczFormat(c.Provoz.toUpper())) ident = c.Provoz.toUpper();
    ident = ident.trimmed();

    int stav = 0;
    if (ident.isEmpty()) {
        stav = OsobaBezPovoleni(e) ? 1 : 0;
    } else {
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
            const QString klic = kod + ktg + c.NormalizovaneIco + ident + c.Kraj + o.Kraj +
                                 (datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("0"));
            auto it = fvCacheKontrol.constFind(klic);
            if (it != fvCacheKontrol.constEnd()) {
                stav = it.value();
            } else if (fvKontrola) {
                ++fvPocetDotazu;
                stav = int(fvKontrola(fvDbDunsel, kod, ktg, c.NormalizovaneIco, ident, c.Kraj, o.Kraj, datum));
                fvCacheKontrol.insert(klic, stav);
            }
        }
    }
    if (stav != 1 && MobilniSberna(e, p)) stav = cStavMeziMobilnimi;
    return stav;
}

QVariant TfrmKontrolaPovOdpUOpravnenychBase::StavRadku() {
    QStringList hodnoty;
    for (int i = 0; i < setVysledky->fieldCount(); ++i)
        if (!setVysledky->field(i).calculated) hodnoty << db::valueText(setVysledky->value(i));
    const QString klic = hodnoty.join(QLatin1Char('|'));
    auto it = fvCacheRadku.constFind(klic);
    if (it != fvCacheRadku.constEnd()) return it.value();
    QVariant stav;
    try {
        ++fvPocetVyhodnoceni;
        stav = RozhodnutiRadku();
    } catch (const std::exception&) {
        // A failing register check or subject load leaves the row without a state.
    }
    fvCacheRadku.insert(klic, stav.isValid() ? stav.toInt() : 0);
    return stav;
}

void TfrmKontrolaPovOdpUOpravnenychBase::ProvedKontrolu() {
    fvPlneni = true;
    setSub->removeRows(0, setSub->rowCount());
    setGrid->removeRows(0, setGrid->rowCount());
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
                DAwait::DA_WaitShow(QStringLiteral("Probíhá kontrola"), QString(),
                                    quint8(std::lround(100.0 * hotovo / fvPocetVysledku)));
            } catch (...) {
                // The progress is only shown.
            }
            const QString klic = KlicVysledku();
            if (klic.isEmpty() || zarazene.contains(klic) || !ZaraditSubjekt()) continue;
            zarazene.insert(klic);
            QList<QStandardItem*> radek;
            radek << polozka(setVysledky->asString(QStringLiteral("EVID_ID_SUB")))
                  << polozka(doplnIco(setVysledky->asString(QStringLiteral("EVID_ICO"))))
                  << polozka(setVysledky->asString(QStringLiteral("EVID_ICZ")))
                  << polozka(setVysledky->asString(QStringLiteral("EVID_NAZEV")))
                  << polozka(setVysledky->asString(QStringLiteral("EVID_ULICE")))
                  << polozka(setVysledky->asString(QStringLiteral("EVID_OBEC")))
                  << polozka(setVysledky->asString(QStringLiteral("EVID_PSC")))
                  << polozka(setVysledky->asString(QStringLiteral("EVID_KOD_PRO")))
                  << polozka(setVysledky->asString(QStringLiteral("EVID_ZUJ")));
            setSub->appendRow(radek);
        }
    } catch (...) {
        fvPlneni = false;
        DAwait::DA_WaitClose();
        throw;
    }
    fvPlneni = false;
    DAwait::DA_WaitClose();
    roztahni(grdSub);
    if (setSub->rowCount() > 0)
        grdSub->setCurrentIndex(setSub->index(0, subEvidIco));
    else
        NaplnRadkySubjektu();
}

int TfrmKontrolaPovOdpUOpravnenychBase::AktualniSubjekt() const {
    const QModelIndex i = grdSub->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TfrmKontrolaPovOdpUOpravnenychBase::ZmenaSubjektu() {
    if (fvPlneni) return;
    ObnovHlavicku();
    NaplnRadkySubjektu();
}

void TfrmKontrolaPovOdpUOpravnenychBase::NaplnRadkySubjektu() {
    setGrid->removeRows(0, setGrid->rowCount());
    if (!setVysledky || !setVysledky->active()) return;
    const int radek = AktualniSubjekt();
    if (radek < 0) return;
    const QString klic = KlicSubjektu(radek);
    for (setVysledky->first(); !setVysledky->eof(); setVysledky->next()) {
        if (KlicVysledku() != klic) continue;
        const QVariant stav = StavRadku();
        QString ktg = setVysledky->asString(QStringLiteral("ODP_KTG")).trimmed();
        const QString ktgKat = setVysledky->asString(QStringLiteral("KTL_KTG")).trimmed();
        if (!ktgKat.isEmpty() && !ktg.isEmpty() && ktgKat != ktg) ktg = ktgKat + QLatin1Char('/') + ktg;
        else if (ktg.isEmpty() && !ktgKat.isEmpty()) ktg = ktgKat + QLatin1Char('/');
        const QDate datum = setVysledky->value(QStringLiteral("ODP_DATUM")).toDate();
        QList<QStandardItem*> r;
        r << polozka(datum.toString(QStringLiteral("dd.MM.yyyy")))
          << polozka(setVysledky->asString(QStringLiteral("ODP_KOD"))) << polozka(ktg)
          << polozka(setVysledky->asString(QStringLiteral("KTL_NAZEV")))
          << polozka(QString::number(setVysledky->asString(QStringLiteral("ODP_MNOZSTVI")).toDouble(), 'f', 6))
          << polozka(doplnIco(setVysledky->asString(QStringLiteral("PART_ICO")))) << polozka(OznaceniPartnera())
          << polozka(setVysledky->asString(QStringLiteral("PART_NAZEV"))) << polozka(TextStavu(stav));
        r[grdPovoleno]->setData(stav, cStavRole);
        // The exports write the date and the quantity as such.
        if (datum.isValid()) r[grdDatum]->setData(datum, DAoffice::DA_ExportValueRole);
        r[grdMnoz]->setData(setVysledky->asString(QStringLiteral("ODP_MNOZSTVI")).toDouble(), DAoffice::DA_ExportValueRole);
        const QColor barva = BarvaStavu(stav);
        if (barva.isValid())
            for (QStandardItem* i : r) i->setBackground(barva);
        setGrid->appendRow(r);
    }
    roztahni(grdGrid);
    if (filtrGrid->rowCount() > 0) grdGrid->setCurrentIndex(filtrGrid->index(0, 0));
}

void TfrmKontrolaPovOdpUOpravnenychBase::NastavFiltr(int pIdFiltru) {
    auto* f = static_cast<TFiltrStavu*>(filtrGrid);
    if (JeHromadne()) {
        f->Nastav({3, 1, 0, cStavMeziMobilnimi});
    } else {
        switch (pIdFiltru) {
            case 1:
                f->Nastav({2, 4});
                break;
            case 2:
                f->Nastav({3});
                break;
            case 3:
                f->Nastav({1});
                break;
            case 4:
                f->Nastav({3, 1, 0, cStavMeziMobilnimi});
                break;
            case 5:
                f->Nastav({0});
                break;
            case 6:
                f->Nastav({cStavMeziMobilnimi});
                break;
            default:
                f->Nastav({});
                break;
        }
    }
    if (isVisible()) grdGrid->setFocus();
}

void TfrmKontrolaPovOdpUOpravnenychBase::ObnovHlavicku() {
    TUdajeSubjektu u;
    if (JeHromadne() || !SubjektHlavicky(u)) {
        lblSubjekt->clear();
        return;
    }
    lblSubjekt->setText(QStringLiteral("%1, %2, %3, %4, %5, %6")
                            .arg(u.NormalizovaneIco, u.OznaceniProvozovny, u.Nazev, u.Ulice, u.Obec, u.Psc));
}

void TfrmKontrolaPovOdpUOpravnenychBase::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    NastavPopisy();
}

void TfrmKontrolaPovOdpUOpravnenychBase::Detail() {
    const QModelIndex i = grdGrid->currentIndex();
    if (!i.isValid()) return;
    const int r = filtrGrid->mapToSource(i).row();
    QString ico, nazev, ident;
    if (fvTypKontroly == konPredani) {
        ico = setGrid->item(r, grdPartIco)->text();
        if (ico.isEmpty()) return;
        ico = doplnIco(ico);
        nazev = setGrid->item(r, grdPartNazev)->text();
        ident = setGrid->item(r, grdPartIczIcp)->text();
    } else {
        TUdajeSubjektu u;
        if (!SubjektHlavicky(u)) return;
        ico = u.NormalizovaneIco;
        nazev = u.Nazev;
        ident = u.OznaceniProvozovny;
    }
    TDUNSELAdresa vyber;
    const quint16 rok = quint16(fvDo.year());
    if (RIdiro::DA_IsIczFormat(ident))
        TfrmDUNSELIcz::OpenForm(ico, rok, fvDbDunsel, fvDbMain, vyber, oKontrolaPovoleneOdpady, nazev, QString());
    else if (RIdiro::DA_IsIcobFormat(ident))
        TfrmDUNSELIcob::OpenForm(ico, rok, fvDbDunsel, fvDbMain, vyber, oKontrolaPovoleneOdpady, nazev, QString());
    else
        RIdiro::DA_BoxInfo(QStringLiteral("Subjekt \"%1\" nemá vyplněno IČZ/IČOB.").arg(nazev));
}
