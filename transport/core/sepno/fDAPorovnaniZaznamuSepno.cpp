// The comparison window: layout, filling of the grids from the engine, icons, manual
// linking and the correction sent from here. The synchronisation is in
// fDAPorovnaniZaznamuSepnoSynchro.cpp.
#include "fDAPorovnaniZaznamuSepno.h"
#include "DAFormatSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "ImageList.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "uDAIspop.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uVudadAkce.h"

// When set, exec() calls this function in place of the modal loop and returns its number as the
// window's result. It gets the window itself, so it can work the controls and read the grids
// without a display.
std::function<int(TfrmDAPorovnaniZaznamuSepno&)> TfrmDAPorovnaniZaznamuSepno::OnExecModal;

namespace {

// These three numbers must stay consecutive and in this order: kresliStav and NastavIkony add a
// row's Stav number to kObrShodne, so Stav 1 gives icon 273 and Stav 2 gives icon 274.
constexpr int kObrShodne = 272, kObrNeshodne = 273, kObrNesparovano = 274;
constexpr int kObrInfo = 216, kObrVarovani = 50, kObrZrusit = 212, kObrOpravit = 214, kObrSynchro = 215;

QString txDatum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// Midnight counts as a time that was not given: 00:00:00 and an invalid time both come out as an
// empty text and so compare as equal, while 00:00:01 is printed.
QString txCas(const QTime& t) {
    if (!t.isValid() || (t.hour() == 0 && t.minute() == 0 && t.second() == 0)) return QString();
    return t.toString(QStringLiteral("hh:mm:ss"));
}
// Prints whole seconds. As the rows are compared by their texts, two times that differ in
// milliseconds alone count as the same.
QString txDatumCas(const QDateTime& d) {
    return d.isValid() && d.date().isValid() ? d.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString();
}
// Prints the number with eight decimals in the Czech form and cuts the tail: 1.5 goes from
// "1,50000000" to "1,5", and 2 from "2,00000000" over "2," to "2". A difference past the eighth
// decimal is lost here and so does not show as a difference in the detail grid.
QString txMnozstvi(double v) {
    QString s = QLocale(QLocale::Czech).toString(v, 'f', 8);
    const QChar tecka = QLocale(QLocale::Czech).decimalPoint().at(0);
    // Zeros are cut only when the text has a decimal separator; without this condition a whole
    // number such as 100 could lose its own zeros.
    if (s.contains(tecka)) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(tecka)) s.chop(1);
    }
    return s;
}
QString txBool(bool b) { return RIdiro::DA_BoolToAnoNe(b); }

// Makes the set behind a pair grid: the local side with the prefix O_, the state, then the SEPNO
// side with S_. Rows are appended by position, so this order must match the row builders: five
// values, Stav and five values for participants, six, Stav and six for wastes.
std::unique_ptr<db::DataSet> parovaSada(bool pOdpady) {
    auto s = std::make_unique<db::DataSet>();
    auto strana = [&](const QString& p) {
        s->addField(p + QStringLiteral("ID"), db::FieldType::BigInt);
        if (pOdpady) {
            s->addField(p + QStringLiteral("KOD_ODP"), db::FieldType::VarChar, 8);
            s->addField(p + QStringLiteral("KTG"), db::FieldType::VarChar, 3);
            s->addField(p + QStringLiteral("NAZEV"), db::FieldType::VarChar, 300);
            s->addField(p + QStringLiteral("MNOZ"), db::FieldType::Double);
            s->addField(p + QStringLiteral("KUSY"), db::FieldType::Integer);
        } else {
            s->addField(p + QStringLiteral("ICO"), db::FieldType::VarChar, 10);
            s->addField(p + QStringLiteral("IczIcp"), db::FieldType::VarChar, 12);
            s->addField(p + QStringLiteral("Nazev"), db::FieldType::VarChar, 255);
            s->addField(p + QStringLiteral("ZUJ"), db::FieldType::VarChar, 6);
        }
    };
    strana(QStringLiteral("O_"));
    // The state's number gets an empty display text, because kresliStav draws an icon in that
    // cell; code that reads the field still gets the number.
    s->addField(QStringLiteral("Stav"), db::FieldType::Integer).onGetText =
        [](const db::DataSet&, int, int, const QVariant&) { return QString(); };
    strana(QStringLiteral("S_"));
    s->createDataSet();
    return s;
}

// Makes the set behind a two-value grid, one row for one item of data. NastavIkony reads the local
// text as column 1 and the SEPNO text as column 2, so the order of the three fields must stay. The
// length is a parameter because the basic data have longer captions than the details.
std::unique_ptr<db::DataSet> udajeSada(int pDelkaUdaje) {
    auto s = std::make_unique<db::DataSet>();
    s->addField(QStringLiteral("UDAJ"), db::FieldType::VarChar, pDelkaUdaje);
    s->addField(QStringLiteral("VUREV"), db::FieldType::VarChar, 255);
    s->addField(QStringLiteral("SEPNO"), db::FieldType::VarChar, 255);
    s->createDataSet();
    return s;
}

TADBGrid20* mrizka(QWidget* pRodic, const char* pJmeno, db::DataSet* pSet,
                   const std::vector<std::pair<const char*, const char*>>& pSloupce) {
    // The parent widget owns the grid, but the set belongs to the window. The grid keeps only a
    // pointer to it, which the window's destructor takes away again.
    auto* g = new TADBGrid20(pRodic);
    g->setObjectName(QString::fromLatin1(pJmeno));
    g->ReadOnly = true;
    g->dgRowSelect = true;
    g->ColumnsSort = false;
    g->NastaveniSloupcuPovoleno = false;
    for (const auto& [pole, titulek] : pSloupce) g->Columns().Add(QString::fromLatin1(pole), QString::fromUtf8(titulek));
    g->Loaded();
    g->SetDataSet(pSet);
    return g;
}

// Stav stands between the two sides, and RozvrzeniPopisku relies on that: it takes the end of this
// column as the start of the SEPNO part. O_ID and S_ID have no column here, but linking and the
// detail grids read them from the set.
const std::vector<std::pair<const char*, const char*>> kSloupceUcastniku{
    {"O_ICO", "IČO"},   {"O_IczIcp", "Identifikátor"}, {"O_Nazev", "Název"}, {"O_ZUJ", "ZÚJ"}, {"Stav", " "},
    {"S_ICO", "IČO"},   {"S_IczIcp", "Identifikátor"}, {"S_Nazev", "Název"}, {"S_ZUJ", "ZÚJ"}};
const std::vector<std::pair<const char*, const char*>> kSloupceOdpadu{
    {"O_KOD_ODP", "Kód odp."}, {"O_KTG", "Ktg."}, {"O_NAZEV", "Název"}, {"O_MNOZ", "Množství"}, {"O_KUSY", "Kusů"},
    {"Stav", " "},            {"S_KOD_ODP", "Kód odp."}, {"S_KTG", "Ktg."}, {"S_NAZEV", "Název"},
    {"S_MNOZ", "Množství"},   {"S_KUSY", "Kusů"}};
const std::vector<std::pair<const char*, const char*>> kSloupceUdaju{
    {"UDAJ", "Údaj"}, {"VUREV", "Lokální záznam VUREV"}, {"SEPNO", "SEPNO"}};

// A side missing from a pair has a null ID. It becomes -1, so the callers' tests for an ID above
// zero treat it as absent.
qint64 idZPole(const QVariant& v) { return v.isNull() ? -1 : v.toLongLong(); }

// The state icon in the Stav column of a pair grid.
void kresliStav(TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column, TGridDrawState state,
                bool& provedDefault) {
    if (!column || !g.DataSet() || column->FieldName() != QLatin1String("Stav")) return;
    const int row = g.DrawDataRow();
    const int fi = g.DataSet()->fieldIndex(QStringLiteral("Stav"));
    if (row < 0 || fi < 0) return;
    const QVariant v = g.DataSet()->valueAt(row, fi);
    if (v.isNull()) return;
    // From here the cell is drawn by this function. The returns above leave the flag as it came,
    // so other columns and rows without a state keep the grid's own drawing.
    provedDefault = false;
    // The state's number is the offset from the first of the three state icons, so a row with Stav
    // 2 is drawn with icon 274.
    dTlmImgList::p_Dcc16_DrawIfTrue(&g, canvas, rect, column, state, QStringLiteral("Stav"), true, kObrShodne + v.toInt());
}

// A row whose two texts differ is red past its first column.
void barvaRozdilu(TADBGrid20& g, TAColumn* column, TGridDrawState, TCellColors& colors) {
    if (!column || !g.DataSet() || column->FieldName() == QLatin1String("UDAJ")) return;
    const int row = g.DrawDataRow();
    const int v = g.DataSet()->fieldIndex(QStringLiteral("VUREV")), s = g.DataSet()->fieldIndex(QStringLiteral("SEPNO"));
    if (row < 0 || v < 0 || s < 0) return;
    // Compares the stored texts, the same values that PridejRadek was given. With chkOdlisne
    // ticked, equal rows are not in the set at all, so the colour tells rows apart only once the
    // box is clear.
    if (g.DataSet()->valueAt(row, v).toString() != g.DataSet()->valueAt(row, s).toString()) colors.Font = Qt::red;
}

}  // namespace

// --- Layout --------------------------------------------------------------------------------

TfrmDAPorovnaniZaznamuSepno::TfrmDAPorovnaniZaznamuSepno(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAPorovnaniZaznamuSepno"));
    setWindowTitle(QStringLiteral("Porovnání lokálního záznamu se SEPNO"));
    setModal(true);
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;

    // The sets have to exist before the grids, since mrizka binds each grid to its set on
    // creation.
    setZakladniUdaje = udajeSada(100);
    setNakl = parovaSada(false);
    setOdp = parovaSada(true);
    setDetail = udajeSada(30);
    setDoprava = parovaSada(false);
    setDetailDopr = udajeSada(30);

    auto* lay = new QVBoxLayout(this);
    auto* info = new QHBoxLayout;
    auto* ikona = new QLabel(this);
    ikona->setPixmap(img->GetBitmap(kObrInfo));
    ikona->setAlignment(Qt::AlignTop);
    info->addWidget(ikona);
    lblInfo = new QLabel(QStringLiteral("Nástroj na detailní porovnání údajů lokálního VUREV a odpovídajícího záznamu "
                                        "v SEPNO - podle IČOL.\r\n- Umožňuje synchronizaci lokálního VUREV podle "
                                        "SEPNO\r\n- U ohlášených VUREV umožňuje odeslat opravu do SEPNO. ")
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                         this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    info->addWidget(lblInfo, 1);
    lay->addLayout(info);

    auto* hlav = new QGridLayout;
    auto box = [this](const char* jmeno) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setReadOnly(true);
        return e;
    };
    edtIcol = box("edtIcol");
    edtInterniCislo = box("edtInterniCislo");
    edtDatumOhlaseni = box("edtDatumOhlaseni");
    edtPosledniZmena = box("edtPosledniZmena");
    const std::pair<const char*, QLineEdit*> boxy[] = {{"IČOL", edtIcol},
                                                       {"Interní číslo", edtInterniCislo},
                                                       {"Datum ohlášení", edtDatumOhlaseni},
                                                       {"Poslední změna", edtPosledniZmena}};
    for (int i = 0; i < 4; ++i) {
        hlav->addWidget(new QLabel(QString::fromUtf8(boxy[i].first), this), 0, i);
        hlav->addWidget(boxy[i].second, 1, i);
    }
    auto* stav = new QHBoxLayout;
    auto* lblStavPopis = new QLabel(QStringLiteral("Stav v SEPNO:"), this);
    lblStavPopis->setObjectName(QStringLiteral("lblStavPopis"));
    stav->addWidget(lblStavPopis);
    imgStav = new QLabel(this);
    imgStav->setFixedSize(16, 16);
    stav->addWidget(imgStav);
    lblStav = new QLabel(this);
    lblStav->setObjectName(QStringLiteral("lblStav"));
    stav->addWidget(lblStav);
    stav->addSpacing(10);
    imgVarovani = new QLabel(this);
    imgVarovani->setObjectName(QStringLiteral("imgVarovani"));
    imgVarovani->setPixmap(img->GetBitmap(kObrVarovani));
    imgVarovani->setToolTip(QStringLiteral("Stav v SEPNO neodpovídá lokálnímu záznamu"));
    stav->addWidget(imgVarovani);
    stav->addStretch(1);
    hlav->addLayout(stav, 2, 0, 1, 2);
    auto* ohl = new QHBoxLayout;
    lblOhlasovatelPopis = new QLabel(QStringLiteral("Ohlašovatel:"), this);
    ohl->addWidget(lblOhlasovatelPopis);
    lblOhlasovatel = new QLabel(this);
    lblOhlasovatel->setObjectName(QStringLiteral("lblOhlasovatel"));
    ohl->addWidget(lblOhlasovatel, 1);
    hlav->addLayout(ohl, 2, 2, 1, 2);
    auto* typ = new QHBoxLayout;
    auto* lblTypOdesilatelePopis = new QLabel(QStringLiteral("Typ odesílatele:"), this);
    lblTypOdesilatelePopis->setObjectName(QStringLiteral("lblTypOdesilatelePopis"));
    typ->addWidget(lblTypOdesilatelePopis);
    lblTypOdesilatele = new QLabel(this);
    lblTypOdesilatele->setObjectName(QStringLiteral("lblTypOdesilatele"));
    typ->addWidget(lblTypOdesilatele, 1);
    hlav->addLayout(typ, 3, 0, 1, 2);
    auto* volby = new QHBoxLayout;
    chkOdlisne = new QCheckBox(QStringLiteral("Zobrazit pouze odlišné údaje"), this);
    chkOdlisne->setObjectName(QStringLiteral("chkOdlisne"));
    boxHideNakl = new QCheckBox(QStringLiteral("Skrýt kompletně shodná Místa nakládky"), this);
    boxHideNakl->setObjectName(QStringLiteral("boxHideNakl"));
    btnZrusSparovani = new TABitBtn(QStringLiteral("Zrušit ruční propojení záznamů"), this);
    btnZrusSparovani->setObjectName(QStringLiteral("btnZrusSparovani"));
    btnZrusSparovani->SetImages(img);
    btnZrusSparovani->SetImageIndex(kObrZrusit);
    volby->addWidget(chkOdlisne);
    volby->addWidget(boxHideNakl);
    volby->addStretch(1);
    volby->addWidget(btnZrusSparovani);
    hlav->addLayout(volby, 4, 0, 1, 4);
    lay->addLayout(hlav);
    // The toggled signal also comes from setChecked in Inicializace. FFormShowing holds that back
    // until the window is shown, as Inicializace fills the grids itself right afterwards and they
    // would otherwise be filled twice.
    for (QCheckBox* c : {chkOdlisne, boxHideNakl})
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::toggled, this, [this] {
            if (FFormShowing) Obnovit();
        });
    guard::connect(DAlog::lcTransport(), btnZrusSparovani, &QPushButton::clicked, this,
                   [this] { p_ZrusSparovani(); });

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // Builds the row with the two captions above a pair grid. The grid must exist already, because
    // the row takes its name and listens to its header and scroll bar.
    auto nadpisy = [this](QWidget* rodic, TADBGrid20* grid) {
        auto* w = new QWidget(rodic);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        auto* lokalni = new QLabel(QStringLiteral("Lokální záznam VUREV"), w);
        h->addWidget(lokalni);
        // The room between the two captions: RozvrzeniPopisku sets it so that "SEPNO"
        // begins over the first SEPNO column.
        auto* mezera = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        h->addSpacerItem(mezera);
        auto* s = new QLabel(QStringLiteral("SEPNO"), w);
        s->setObjectName(QStringLiteral("lblSepno_") + grid->objectName());
        h->addWidget(s);
        h->addStretch(1);
        // Three parallel lists: index i gives the caption, the gap before it and the grid they
        // belong to. RozvrzeniPopisku walks them together, so an entry has to be added to all
        // three at once.
        FPopiskySepno.append(s);
        FMezeryPopisku.append(mezera);
        FGridyPopisku.append(grid);
        // Widening a column or scrolling sideways moves the first SEPNO column, so both signals
        // place the caption anew.
        guard::connect(DAlog::lcTransport(), grid->horizontalHeader(), &QHeaderView::sectionResized, this,
                       [this] { RozvrzeniPopisku(); });
        guard::connect(DAlog::lcTransport(), grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                       [this] { RozvrzeniPopisku(); });
        return w;
    };
    // Tab "Základní údaje"
    auto* tab1 = new QWidget(pcMain);
    auto* l1 = new QVBoxLayout(tab1);
    grdZakladniUdaje = mrizka(tab1, "grdZakladniUdaje", setZakladniUdaje.get(), kSloupceUdaju);
    l1->addWidget(grdZakladniUdaje);
    pcMain->addTab(tab1, QStringLiteral("Základní údaje"));
    // Tab "Odpady"
    auto* tab2 = new QWidget(pcMain);
    auto* l2 = new QVBoxLayout(tab2);
    auto* split = new QSplitter(Qt::Vertical, tab2);
    auto* grpNakl = new QGroupBox(QStringLiteral("Místa nakládky"), split);
    auto* ln = new QVBoxLayout(grpNakl);
    grdNakl = mrizka(grpNakl, "grdNakl", setNakl.get(), kSloupceUcastniku);
    ln->addWidget(nadpisy(grpNakl, grdNakl));
    ln->addWidget(grdNakl);
    auto* grpOdp = new QGroupBox(QStringLiteral("Odpady"), split);
    auto* lo = new QVBoxLayout(grpOdp);
    grdOdp = mrizka(grpOdp, "grdOdp", setOdp.get(), kSloupceOdpadu);
    lo->addWidget(nadpisy(grpOdp, grdOdp));
    lo->addWidget(grdOdp);
    grpDetail = new QGroupBox(QStringLiteral("Detail nakládky/odpady"), split);
    auto* ld = new QVBoxLayout(grpDetail);
    grdDetail = mrizka(grpDetail, "grdDetail", setDetail.get(), kSloupceUdaju);
    ld->addWidget(grdDetail);
    split->addWidget(grpNakl);
    split->addWidget(grpOdp);
    split->addWidget(grpDetail);
    l2->addWidget(split);
    pcMain->addTab(tab2, QStringLiteral("Odpady"));
    // Tab "Dopravci"
    auto* tab3 = new QWidget(pcMain);
    auto* l3 = new QVBoxLayout(tab3);
    auto* split3 = new QSplitter(Qt::Vertical, tab3);
    auto* grpDopr = new QGroupBox(QStringLiteral("Dopravci"), split3);
    auto* lp = new QVBoxLayout(grpDopr);
    grdDoprava = mrizka(grpDopr, "grdDoprava", setDoprava.get(), kSloupceUcastniku);
    lp->addWidget(nadpisy(grpDopr, grdDoprava));
    lp->addWidget(grdDoprava);
    grpDetailDopr = new QGroupBox(QStringLiteral("Detail dopravci"), split3);
    auto* lq = new QVBoxLayout(grpDetailDopr);
    grdDetailDopr = mrizka(grpDetailDopr, "grdDetailDopr", setDetailDopr.get(), kSloupceUdaju);
    lq->addWidget(grdDetailDopr);
    split3->addWidget(grpDopr);
    split3->addWidget(grpDetailDopr);
    l3->addWidget(split3);
    pcMain->addTab(tab3, QStringLiteral("Dopravci"));
    lay->addWidget(pcMain, 1);

    // The filter goes on the grid and on its viewport, because focus events arrive at the grid
    // itself and mouse events at the viewport. eventFilter needs both: focus to choose the detail,
    // the mouse to link rows.
    for (TADBGrid20* g : {grdNakl, grdOdp, grdDoprava}) {
        g->OnDrawText = kresliStav;
        g->viewport()->installEventFilter(this);
        g->installEventFilter(this);
    }
    for (TADBGrid20* g : {grdZakladniUdaje, grdDetail, grdDetailDopr}) g->OnDrawChangeColor = barvaRozdilu;
    // A page gets its real width when it is shown, so its columns are stretched on each change of
    // tab. Connected after the tabs were added, so adding the first one does not run it.
    guard::connect(DAlog::lcTransport(), pcMain, &QTabWidget::currentChanged, this, [this](int i) {
        for (TADBGrid20* g : pcMain->widget(i)->findChildren<TADBGrid20*>()) g->p_RoztahniSloupceDoOkna();
    });
    // A move to another loading place reloads its wastes first and the detail second, as the
    // detail may read the current waste row. FPlneni stops this while the sets are being filled or
    // walked through by code, when each step would otherwise start a reload.
    setNakl->afterScroll = [this](db::DataSet&) {
        if (FPlneni) return;
        NaplnOdpady();
        NaplnDetail();
    };
    // Another waste row changes nothing above it, so the detail alone is reloaded. While
    // FDetailNakladky is set, the detail goes on showing the loading place.
    setOdp->afterScroll = [this](db::DataSet&) {
        if (!FPlneni) NaplnDetail();
    };
    setDoprava->afterScroll = [this](db::DataSet&) {
        if (!FPlneni) NaplnDetailDopravy();
    };

    auto* dole = new QHBoxLayout;
    btnOpravit = new TABitBtn(QStringLiteral("Opravit v SEPNO"), this);
    btnOpravit->setObjectName(QStringLiteral("btnOpravit"));
    btnOpravit->SetImages(img);
    btnOpravit->SetImageIndex(kObrOpravit);
    btnSynchro = new TABitBtn(QStringLiteral("Synchronizovat dle SEPNO"), this);
    btnSynchro->setObjectName(QStringLiteral("btnSynchro"));
    btnSynchro->SetImages(img);
    btnSynchro->SetImageIndex(kObrSynchro);
    btnZavrit = new TABitBtn(QStringLiteral("Zavřít"), this);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    btnZavrit->SetImages(img);
    btnZavrit->SetImageIndex(44);
    dole->addWidget(btnOpravit);
    dole->addStretch(1);
    dole->addWidget(btnSynchro);
    dole->addStretch(1);
    dole->addWidget(btnZavrit);
    lay->addLayout(dole);
    guard::connect(DAlog::lcTransport(), btnOpravit, &QPushButton::clicked, this,
                   [this] { p_OpravitVSepno(); });
    guard::connect(DAlog::lcTransport(), btnSynchro, &QPushButton::clicked, this,
                   [this] { Synchronizace(); });
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });

    setMinimumSize(400, 300);
    resize(981, 688);
}

TfrmDAPorovnaniZaznamuSepno::~TfrmDAPorovnaniZaznamuSepno() {
    // The sets are members and go right after this body, whereas the grids are child widgets that
    // live until the base class deletes them. Without the detaching, the grids would hold pointers
    // to destroyed sets in between.
    for (TADBGrid20* g : {grdZakladniUdaje, grdNakl, grdOdp, grdDetail, grdDoprava, grdDetailDopr})
        g->SetDataSet(nullptr);
    // The callbacks capture this window, so they are dropped before its members go and a late move
    // in a set cannot call into it.
    for (db::DataSet* s : {setNakl.get(), setOdp.get(), setDoprava.get()}) s->afterScroll = nullptr;
}

int TfrmDAPorovnaniZaznamuSepno::exec() {
    // The hook comes before the test for a display, so it works on a machine without one.
    // FFormShowing is set by hand because no showEvent comes, and without it the two check boxes
    // would not refresh the grids.
    if (OnExecModal) {
        setResult(QDialog::Rejected);
        FFormShowing = true;
        return OnExecModal(*this);
    }
    // Without a display a modal loop would wait for a user who cannot answer, so the window counts
    // as closed without any action.
    if (RIdiro::DA_IsHeadless()) {
        std::cerr << "TfrmDAPorovnaniZaznamuSepno: no display, the window is not shown" << std::endl;
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void TfrmDAPorovnaniZaznamuSepno::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Placed on the first showing only, so a later one keeps the position the user gave it. With
    // the parent's centre at 500, 400 and the window's size of 981 x 688, whose own centre is 490,
    // 343, the window moves to 10, 57.
    if (!FFormShowing) {
        if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
        FFormShowing = true;
    }
    for (TADBGrid20* g : findChildren<TADBGrid20*>()) g->p_RoztahniSloupceDoOkna();
    // Comes after the stretching, since the caption's position is the sum of the column widths.
    RozvrzeniPopisku();
}

void TfrmDAPorovnaniZaznamuSepno::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    RozvrzeniPopisku();
}

void TfrmDAPorovnaniZaznamuSepno::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        // Escape goes through the close button, so the two ways of closing share one handler and
        // give the same result.
        btnZavrit->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// The "SEPNO" caption stands in its row over the first SEPNO column of its grid (the
// local caption's width less, never before the local caption's end).
void TfrmDAPorovnaniZaznamuSepno::RozvrzeniPopisku() {
    for (int i = 0; i < FPopiskySepno.size(); ++i) {
        TADBGrid20* g = FGridyPopisku[i];
        QLabel* s = FPopiskySepno[i];
        QWidget* radek = s->parentWidget();
        // x is the left edge of the first SEPNO column, measured from the grid's own left edge. It
        // starts past the frame and, where shown, the row header.
        int x = g->frameWidth() + (g->verticalHeader()->isVisible() ? g->verticalHeader()->width() : 0);
        // Adds the visible columns up to and including Stav. With a frame of 1, four local columns
        // of 100 and a Stav column of 20, x comes to 421. A hidden column adds nothing.
        for (int c = 0; c < g->ColumnCount(); ++c) {
            TDBGridColumn* col = g->Column(c);
            if (col->Visible()) x += g->columnWidth(c);
            if (col->FieldName() == QLatin1String("Stav")) break;
        }
        // Turns x into a position within the caption row: adds the distance between the left edges
        // of grid and row, and takes off what is scrolled away. With equal edges and 50 scrolled,
        // 421 becomes 371. mapTo needs a common ancestor, here the group box that holds them both.
        x += g->mapTo(radek->parentWidget(), QPoint(0, 0)).x() - radek->x() - g->horizontalHeader()->offset();
        // The first caption and the room before the second one.
        int pred = 0;
        if (QLayout* l = radek->layout(); l && l->count() > 0 && l->itemAt(0)->widget())
            pred = l->itemAt(0)->widget()->sizeHint().width();
        // The gap begins where the local caption ends: for x 371 and a caption 120 wide it is 251.
        // Scrolled so far that x is 21, the result would be -99, and the lower limit of 6 keeps
        // the captions apart.
        const int mezera = std::max(6, x - pred);
        QSpacerItem* m = FMezeryPopisku[i];
        // A changed spacer takes effect only after its layout is invalidated. An unchanged width
        // skips this, which spares a new layout on every resize and scroll step.
        if (m->sizeHint().width() != mezera) {
            m->changeSize(mezera, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            radek->layout()->invalidate();
        }
    }
}

// --- Filling -------------------------------------------------------------------------------

bool TfrmDAPorovnaniZaznamuSepno::LokalniExistuje() const { return FPorovnani && FPorovnani->FIdPre > 0; }

// Brings the window to its starting state for the comparison in FPorovnani, which has to be set
// before. The check box is ticked before Obnovit, because PridejRadek reads it for each row.
void TfrmDAPorovnaniZaznamuSepno::Inicializace() {
    chkOdlisne->setChecked(true);
    btnZrusSparovani->setVisible(false);
    pcMain->setCurrentIndex(0);
    Obnovit();
    RozvrzeniPopisku();
}

void TfrmDAPorovnaniZaznamuSepno::PridejRadek(db::DataSet& pSet, const QString& pUdaj, const QString& pVurev,
                                              const QString& pSepno) {
    // Equality is judged on the printed texts, so the form in which a value is printed decides
    // whether it counts as different. Two empty texts are equal too, so an item missing on both
    // sides is left out while the box is ticked.
    if (chkOdlisne->isChecked() && pVurev == pSepno) return;
    pSet.appendRecord({pUdaj, pVurev, pSepno});
}

void TfrmDAPorovnaniZaznamuSepno::Obnovit() {
    // The sets are emptied before the test for a comparison, so without one the window is left
    // blank instead of showing old rows.
    for (db::DataSet* s : {setZakladniUdaje.get(), setNakl.get(), setOdp.get(), setDetail.get(), setDoprava.get(),
                           setDetailDopr.get()})
        uDAIspop::TIspopImport::ResetDataset(*s);
    if (!FPorovnani) return;
    // The order follows the dependence: the wastes need the current loading place, and the detail
    // needs the current place or waste. The filling functions keep afterScroll quiet, so nothing
    // is reloaded between these steps.
    NaplnHlavicku();
    NaplnZakladni();
    NaplnNakladky();
    NaplnOdpady();
    NaplnDetail();
    NaplnDopravy();
    NaplnDetailDopravy();
    for (TADBGrid20* g : findChildren<TADBGrid20*>()) g->p_RoztahniSloupceDoOkna();
    // Comes last, because the tab icons are worked out from the rows filled above.
    NastavIkony();
}

void TfrmDAPorovnaniZaznamuSepno::NaplnHlavicku() {
    const TPreprava& o = FPorovnani->FPrepravaDB.PREPRAVA;
    const TPreprava& s = FPorovnani->FPrepravaWS.PREPRAVA;
    const bool lok = LokalniExistuje();
    // The state in this header is SEPNO's. It decides which time is shown as the last change,
    // whether a correction can be sent and which icon appears.
    const TStavVUREVTyp stavS = TVudadStav::VurevStav(int(s.STAV));
    edtIcol->setText(lok ? o.ICOL : s.ICOL);
    // Cleared on each filling, so a number proposed earlier does not remain once a local record
    // exists or the settings no longer ask for one.
    FNavrzeneInterniCislo.clear();
    if (lok) {
        edtInterniCislo->setText(o.INTERNI_CISLO);
    } else {
        // A number is proposed only for a transport without a local record and only when both
        // settings are on. The parameters may not be loaded, hence the test of the pointer first.
        // Obnovit comes here each time, so toggling a check box in the shown window asks for the
        // number again.
        if (gVudadParams && gVudadParams->DosazovaniInterniCislo.Value() &&
            gVudadParams->DosazovaniInternihoCislaNaStahovanych.Value())
            FNavrzeneInterniCislo =
                TDAVudad::InterniCiloNext(gVudadParams->DosazovaniInterniCisloPrefix.Value(), FDb);
        edtInterniCislo->setText(FNavrzeneInterniCislo);
    }
    edtDatumOhlaseni->setText(txDatumCas(o.DATCAS_OHLASENI));
    QString zmena;
    // SEPNO's state picks the item and the local record gives the time. The announced state is
    // different: it shows SEPNO's own time of change, and only when the local record is marked for
    // synchronisation. Any other state leaves the box empty.
    switch (stavS) {
        case TStavVUREVTyp::szZruseno: zmena = txDatumCas(o.DATCAS_ZRUSENI); break;
        case TStavVUREVTyp::szPotvrzeno: zmena = txDatumCas(o.DATCAS_POTVRZENI); break;
        case TStavVUREVTyp::szStornovano: zmena = txDatumCas(o.DATCAS_STORNOVANI); break;
        case TStavVUREVTyp::szOhlaseno:
            if (o.K_SYNCHRONIZACI) zmena = txDatumCas(s.DATCAS_ZMENA);
            break;
        default: break;
    }
    edtPosledniZmena->setText(zmena);
    // A correction starts from the local record's ID and applies to an announced transport, so
    // both conditions must hold. SEPNO reporting it as confirmed, for example, disables the
    // button.
    btnOpravit->setEnabled(stavS == TStavVUREVTyp::szOhlaseno && lok);
    lblStav->setText(TVudadStav::VurevText(stavS));
    // The icon combines SEPNO's state with the flags of the local record. A negative number means
    // there is no icon and clears the picture left from the previous filling.
    const int ikona = TVudadStav::StavVurevZobrazeni(int(s.STAV), o.SABLONA, o.SEPNO_NE, o.K_SYNCHRONIZACI, o.SPEC).Ikona;
    imgStav->setPixmap(ikona >= 0 ? dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(ikona) : QPixmap());
    // The two state numbers are compared after VurevStav has turned them into the state type, so
    // different numbers that mean the same state give no warning.
    imgVarovani->setVisible(stavS != TVudadStav::VurevStav(int(o.STAV)));
    // OHLASOVATEL tells which party announced the transport: when set it is the sender, otherwise
    // the recipient. Both are taken from SEPNO's data.
    const TUcastnik& ohl = s.OHLASOVATEL ? FPorovnani->FPrepravaWS.ODESILATEL : FPorovnani->FPrepravaWS.PRIJEMCE;
    lblOhlasovatel->setText(TextOhlasovatele(ohl));
    lblOhlasovatelPopis->setVisible(!lblOhlasovatel->text().isEmpty());
    lblOhlasovatel->setVisible(!lblOhlasovatel->text().isEmpty());
    lblTypOdesilatele->setText(TTypOdesilateleClass::TypOdesilateleRec(int(s.TYP_ODESILATELE)).Text);
    // A caption whose value is empty (a record SEPNO does not hold) is left out with it,
    // as the reporter's is.
    const bool maStav = !lblStav->text().isEmpty();
    // The constructor keeps this caption under its object name and in no member, so it is looked
    // up by name. The name has to stay the same in both places, or the caption would remain
    // visible without a value.
    for (QWidget* w : {findChild<QWidget*>(QStringLiteral("lblStavPopis")), static_cast<QWidget*>(imgStav),
                       static_cast<QWidget*>(lblStav)})
        if (w) w->setVisible(maStav);
    const bool maTyp = !lblTypOdesilatele->text().isEmpty();
    for (QWidget* w : {findChild<QWidget*>(QStringLiteral("lblTypOdesilatelePopis")),
                       static_cast<QWidget*>(lblTypOdesilatele)})
        if (w) w->setVisible(maTyp);
}

// Joins the parts that are not empty, so a missing one leaves no stray comma: a number and the
// name Alfa give "number, Alfa", the name by itself gives "Alfa", and neither gives an empty text,
// which hides the line.
QString TfrmDAPorovnaniZaznamuSepno::TextOhlasovatele(const TUcastnik& pUcastnik) {
    QStringList casti;
    for (const QString& c : {pUcastnik.Ico8(), pUcastnik.NAZEV.trimmed()})
        if (!c.isEmpty()) casti << c;
    return casti.join(QStringLiteral(", "));
}

void TfrmDAPorovnaniZaznamuSepno::NaplnZakladni() {
    const TPrepravaStruct& O = FPorovnani->FPrepravaDB;
    const TPrepravaStruct& S = FPorovnani->FPrepravaWS;
    const TPreprava &o = O.PREPRAVA, &s = S.PREPRAVA;
    const bool lok = LokalniExistuje();
    db::DataSet& d = *setZakladniUdaje;
    // Rows are appended without clearing first, so Obnovit has to empty the set before. Called
    // twice on a filled set, this would list the items twice.
    d.disableControls();
    // Without a local record the left side stays empty in these two rows. The default values would
    // otherwise print like a real answer and a real count, and could even agree with SEPNO and
    // drop the row.
    PridejRadek(d, QStringLiteral("Kyvadlová přeprava"), lok ? txBool(o.KYVADLO) : QString(), txBool(s.KYVADLO));
    PridejRadek(d, QStringLiteral("Počet jízd"), lok ? DAFormatSettings::FormatFloat(o.KYVADLO_POCET, 0, true) : QString(),
                DAFormatSettings::FormatFloat(s.KYVADLO_POCET, 0, true));
    PridejRadek(d, QStringLiteral("Stav"), TVudadStav::VurevText(int(o.STAV)), TVudadStav::VurevText(int(s.STAV)));
    PridejRadek(d, QStringLiteral("Kód ORP"), o.KOD_ORP, s.KOD_ORP);
    PridejRadek(d, QStringLiteral("Datum předání"), txDatum(o.DATUM_PREDANI), txDatum(s.DATUM_PREDANI));
    PridejRadek(d, QStringLiteral("Čas předání"), txCas(o.CAS_PREDANI), txCas(s.CAS_PREDANI));
    PridejRadek(d, QStringLiteral("Datum převzetí"), txDatum(o.DATUM_PREVZETI), txDatum(s.DATUM_PREVZETI));
    PridejRadek(d, QStringLiteral("Čas převzetí"), txCas(o.CAS_PREVZETI), txCas(s.CAS_PREVZETI));
    PridejRadek(d, QStringLiteral("Datum, čas ohlášení"), txDatumCas(o.DATCAS_OHLASENI), txDatumCas(s.DATCAS_OHLASENI));
    PridejRadek(d, QStringLiteral("Datum, čas zrušení"), txDatumCas(o.DATCAS_ZRUSENI), txDatumCas(s.DATCAS_ZRUSENI));
    PridejRadek(d, QStringLiteral("Datum, čas opravy"), txDatumCas(o.DATCAS_OPRAVY), txDatumCas(s.DATCAS_OPRAVY));
    PridejRadek(d, QStringLiteral("Datum, čas potvrzení"), txDatumCas(o.DATCAS_POTVRZENI),
                txDatumCas(s.DATCAS_POTVRZENI));
    PridejRadek(d, QStringLiteral("Datum, čas stornování"), txDatumCas(o.DATCAS_STORNOVANI),
                txDatumCas(s.DATCAS_STORNOVANI));
    // Adds the same nine rows for a party, with its role before each caption, so sender and
    // recipient can be told apart in one grid.
    auto ucastnik = [&](const QString& kdo, const TUcastnik& a, const TUcastnik& b) {
        PridejRadek(d, kdo + QStringLiteral(" - IČO"), a.Ico8(), b.Ico8());
        PridejRadek(d, kdo + QStringLiteral(" - IČZ/IČS"), a.ICZ, b.ICZ);
        PridejRadek(d, kdo + QStringLiteral(" - IČP"), a.ICP, b.ICP);
        PridejRadek(d, kdo + QStringLiteral(" - Název"), a.NAZEV, b.NAZEV);
        PridejRadek(d, kdo + QStringLiteral(" - Ulice"), a.ULICE, b.ULICE);
        PridejRadek(d, kdo + QStringLiteral(" - Obec"), a.OBEC, b.OBEC);
        PridejRadek(d, kdo + QStringLiteral(" - PSČ"), a.PSC, b.PSC);
        PridejRadek(d, kdo + QStringLiteral(" - ZUJ"), a.ZUJ, b.ZUJ);
        PridejRadek(d, kdo + QStringLiteral(" - Telefon"), a.TEL, b.TEL);
    };
    ucastnik(QStringLiteral("Odesílatel"), O.ODESILATEL, S.ODESILATEL);
    ucastnik(QStringLiteral("Příjemce"), O.PRIJEMCE, S.PRIJEMCE);
    // The attached documents are turned into one text on each side and compared as a whole, so a
    // difference in one document shows up as one differing row.
    PridejRadek(d, QStringLiteral("Připojené doklady"), TPripojeneDokladyClass::AsStringProPorovnani(O.Doklady.get()),
                TPripojeneDokladyClass::AsStringProPorovnani(S.Doklady.get()));
    d.enableControls();
    d.first();
}

namespace {

QVariantList ucastnikRadek(const TUcastnik& u, qint64 id) {
    // An absent side gives five nulls, as many as a present one has values. That keeps Stav and
    // the other side in their columns, and the null ID is what marks the side as missing when rows
    // are linked.
    if (id <= 0) return {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    return {id, u.Ico8(), u.IczIcp(), u.NAZEV, u.ZUJ};
}

}  // namespace

void TfrmDAPorovnaniZaznamuSepno::NaplnNakladky() {
    // Appending rows and returning to the first one move the current row. With FPlneni set,
    // afterScroll ignores that, and Obnovit fills the wastes and the detail itself afterwards.
    const bool plneni = FPlneni;
    FPlneni = true;
    db::DataSet& d = *setNakl;
    d.disableControls();
    if (auto radky = FPorovnani->SdruzeneNakladky())
        for (const TSdruzeneNakladky& r : *radky) {
            // A place is hidden only when it matches and its wastes match as well. A matching
            // place with three wastes, one of them different, stays in the grid, as the difference
            // could not be reached without its row. A place without a list of wastes counts as
            // matching.
            if (boxHideNakl->isChecked() && r.StavPorovnani == TStavPorovnani::spSparovanoShodne) {
                bool vseShodne = true;
                if (auto odp = FPorovnani->SdruzeneOdpady(r.NakO.NAKLADKA.ID, r.NakS.NAKLADKA.ID))
                    for (const TSdruzeneOdpady& x : *odp)
                        if (x.StavPorovnani != TStavPorovnani::spSparovanoShodne) vseShodne = false;
                if (vseShodne) continue;
            }
            // Five local values, the state and five SEPNO values, in the order in which parovaSada
            // made the fields.
            QVariantList v = ucastnikRadek(r.NakO.Ucastnik, r.NakO.NAKLADKA.ID);
            v << int(r.StavPorovnani);
            v << ucastnikRadek(r.NakS.Ucastnik, r.NakS.NAKLADKA.ID);
            d.appendRecord(v);
        }
    d.enableControls();
    d.first();
    FPlneni = plneni;
}

void TfrmDAPorovnaniZaznamuSepno::NaplnOdpady() {
    // The earlier value is put back at the end, not simply false. NastavIkony calls this inside
    // its walk through the loading places with FPlneni set, and clearing it here would let the
    // next step of that walk start afterScroll.
    const bool plneni = FPlneni;
    FPlneni = true;
    db::DataSet& d = *setOdp;
    // Clears the set itself, because it is also run when the current loading place changes, where
    // Obnovit has not emptied anything.
    uDAIspop::TIspopImport::ResetDataset(d);
    d.disableControls();
    // The wastes belong to the pair in the current loading-place row. A side the pair lacks is
    // passed as -1, and with no loading places the list stays empty.
    if (!setNakl->isEmpty()) {
        const qint64 o = idZPole(setNakl->value(QStringLiteral("O_ID")));
        const qint64 s = idZPole(setNakl->value(QStringLiteral("S_ID")));
        if (auto radky = FPorovnani->SdruzeneOdpady(o, s)) {
            auto strana = [&](const TPreOdpad& x, const QDate& datum) -> QVariantList {
                // Six nulls for a missing waste, to match the six values of a present one and keep
                // the columns in line.
                if (x.ID <= 0) return {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
                return {x.ID, x.KOD_ODP, x.KategorieText, x.NazevOdpadu(FDb, datum), x.MNOZSTVI, x.POCET_KUSU};
            };
            for (const TSdruzeneOdpady& r : *radky) {
                // The name of a waste is looked up for the handover date of its own side, so the
                // local and the SEPNO row each use their own record's date.
                QVariantList v = strana(r.OdpO, FPorovnani->FPrepravaDB.PREPRAVA.DATUM_PREDANI);
                v << int(r.StavPorovnani);
                v << strana(r.OdpS, FPorovnani->FPrepravaWS.PREPRAVA.DATUM_PREDANI);
                d.appendRecord(v);
            }
        }
    }
    d.enableControls();
    d.first();
    FPlneni = plneni;
}

void TfrmDAPorovnaniZaznamuSepno::NaplnDetail() {
    db::DataSet& d = *setDetail;
    uDAIspop::TIspopImport::ResetDataset(d);
    d.disableControls();
    // One grid serves two kinds of detail. eventFilter sets FDetailNakladky by the grid that took
    // the focus last, and the title changes with it.
    if (FDetailNakladky) {
        grpDetail->setTitle(QStringLiteral("Detail místa nakládky"));
        if (!setNakl->isEmpty()) {
            // A side that is not in the pair keeps its default participant, so the other side's
            // values stand against empty texts and show as differences.
            TUcastnik a, b;
            const qint64 o = idZPole(setNakl->value(QStringLiteral("O_ID")));
            const qint64 s = idZPole(setNakl->value(QStringLiteral("S_ID")));
            if (o > 0) a = FPorovnani->FPrepravaDB.NakladkaByID(o).Ucastnik;
            if (s > 0) b = FPorovnani->FPrepravaWS.NakladkaByID(s).Ucastnik;
            PridejRadek(d, QStringLiteral("IČO"), a.Ico8(), b.Ico8());
            PridejRadek(d, QStringLiteral("IČZ/IČS"), a.ICZ, b.ICZ);
            PridejRadek(d, QStringLiteral("IČP"), a.ICP, b.ICP);
            PridejRadek(d, QStringLiteral("Název"), a.NAZEV, b.NAZEV);
            PridejRadek(d, QStringLiteral("Ulice"), a.ULICE, b.ULICE);
            PridejRadek(d, QStringLiteral("Obec"), a.OBEC, b.OBEC);
            PridejRadek(d, QStringLiteral("PSČ"), a.PSC, b.PSC);
            PridejRadek(d, QStringLiteral("ZÚJ"), a.ZUJ, b.ZUJ);
        }
    } else {
        grpDetail->setTitle(QStringLiteral("Detail odpadu"));
        if (!setOdp->isEmpty()) {
            const qint64 o = idZPole(setOdp->value(QStringLiteral("O_ID")));
            const qint64 s = idZPole(setOdp->value(QStringLiteral("S_ID")));
            const TPreOdpad a = FPorovnani->GetVurevOdpadById(o), b = FPorovnani->GetSepnoOdpadById(s);
            // A waste that does not exist gives an empty text, so it can be told from a real zero:
            // ID -1 with quantity 0 prints nothing, ID 12 with quantity 0 prints "0". The number
            // of pieces below follows the same rule.
            auto mnoz = [](const TPreOdpad& x) {
                return x.ID <= 0 && x.MNOZSTVI == 0 ? QString() : txMnozstvi(x.MNOZSTVI);
            };
            auto kusy = [](const TPreOdpad& x) {
                return x.ID <= 0 && x.POCET_KUSU == 0 ? QString() : DAFormatSettings::FormatFloat(x.POCET_KUSU, 0, true);
            };
            PridejRadek(d, QStringLiteral("Kód odpadu"), a.KOD_ODP, b.KOD_ODP);
            PridejRadek(d, QStringLiteral("Kategorie"), a.KategorieText, b.KategorieText);
            PridejRadek(d, QStringLiteral("Množství"), mnoz(a), mnoz(b));
            PridejRadek(d, QStringLiteral("Počet kusů"), kusy(a), kusy(b));
        }
    }
    d.enableControls();
    d.first();
}

void TfrmDAPorovnaniZaznamuSepno::NaplnDopravy() {
    const bool plneni = FPlneni;
    FPlneni = true;
    db::DataSet& d = *setDoprava;
    // The set is not cleared here; Obnovit has emptied it before, and a call on a filled set would
    // add the carriers a second time.
    d.disableControls();
    if (auto radky = FPorovnani->SdruzeneDopravy())
        for (const TSdruzeneDopravy& r : *radky) {
            // Uses the same row layout as the loading places, since both grids share parovaSada
            // and the column list for participants.
            QVariantList v = ucastnikRadek(r.DopO.Ucastnik, r.DopO.Doprava.ID);
            v << int(r.StavPorovnani);
            v << ucastnikRadek(r.DopS.Ucastnik, r.DopS.Doprava.ID);
            d.appendRecord(v);
        }
    d.enableControls();
    d.first();
    FPlneni = plneni;
}

void TfrmDAPorovnaniZaznamuSepno::NaplnDetailDopravy() {
    db::DataSet& d = *setDetailDopr;
    // Cleared here as well as in Obnovit, because a change of the current carrier row comes
    // straight to this function through afterScroll.
    uDAIspop::TIspopImport::ResetDataset(d);
    d.disableControls();
    if (!setDoprava->isEmpty()) {
        TDopravaUcastnik a, b;
        const qint64 o = idZPole(setDoprava->value(QStringLiteral("O_ID")));
        const qint64 s = idZPole(setDoprava->value(QStringLiteral("S_ID")));
        // Looks up only the sides the pair really has; for the missing one the default carrier
        // stays in place and its texts stand against the other side.
        if (o > 0) a = FPorovnani->FPrepravaDB.DopravaByID(o);
        if (s > 0) b = FPorovnani->FPrepravaWS.DopravaByID(s);
        auto druh = [](const TDopravaUcastnik& x) {
            return TDopravaClass::DruhDopravy(int(x.Doprava.DRUH_DOPRAVY), TVurevTiskLang::lngCz);
        };
        PridejRadek(d, QStringLiteral("IČO"), a.Ucastnik.ICO, b.Ucastnik.ICO);
        PridejRadek(d, QStringLiteral("Název"), a.Ucastnik.NAZEV, b.Ucastnik.NAZEV);
        PridejRadek(d, QStringLiteral("Ulice"), a.Ucastnik.ULICE, b.Ucastnik.ULICE);
        PridejRadek(d, QStringLiteral("Obec"), a.Ucastnik.OBEC, b.Ucastnik.OBEC);
        PridejRadek(d, QStringLiteral("PSČ"), a.Ucastnik.PSC, b.Ucastnik.PSC);
        PridejRadek(d, QStringLiteral("ZÚJ"), a.Ucastnik.ZUJ, b.Ucastnik.ZUJ);
        PridejRadek(d, QStringLiteral("Telefon"), a.Ucastnik.TEL, b.Ucastnik.TEL);
        PridejRadek(d, QStringLiteral("Druh dopravy"), druh(a), druh(b));
        PridejRadek(d, QStringLiteral("Reg. značka taž. vozu"), a.Doprava.REG_ZNAC_TAZ_VOZU, b.Doprava.REG_ZNAC_TAZ_VOZU);
        PridejRadek(d, QStringLiteral("Reg. značka návěsu"), a.Doprava.REG_CIS_NAVESU, b.Doprava.REG_CIS_NAVESU);
        PridejRadek(d, QStringLiteral("Reg. značka přívěsu"), a.Doprava.REG_ZNAC_PRIVESU, b.Doprava.REG_ZNAC_PRIVESU);
        PridejRadek(d, QStringLiteral("Číslo žel. vagónu"), a.Doprava.CIS_ZEL_VAGONU, b.Doprava.CIS_ZEL_VAGONU);
        PridejRadek(d, QStringLiteral("Číslo vod./let. zásilky"), a.Doprava.CIS_VOD_LET_ZASILKY,
                    b.Doprava.CIS_VOD_LET_ZASILKY);
    }
    d.enableControls();
    d.first();
}

// --- Tab icons ----------------------------------------------------------------------------

void TfrmDAPorovnaniZaznamuSepno::NastavIkony() {
    // Raises the running value to the highest Stav in the set, so the state numbers have to go
    // from best to worst. Rows with 0, 2 and 1 give 2, which ends up as icon 274. An empty set
    // leaves the value as it was.
    auto nejhorsi = [](db::DataSet& s, int& stav) {
        const int fi = s.fieldIndex(QStringLiteral("Stav"));
        for (int r = 0; r < s.recordCount(); ++r) stav = std::max(stav, s.valueAt(r, fi).toInt());
    };
    // Základní údaje
    int z = kObrShodne;
    // Columns 1 and 2 are the local and the SEPNO text. The result is the same with equal rows
    // hidden or shown, since one differing row is enough for the icon and equal rows do not change
    // it.
    for (int r = 0; r < setZakladniUdaje->recordCount(); ++r)
        if (setZakladniUdaje->valueAt(r, 1).toString() != setZakladniUdaje->valueAt(r, 2).toString()) z = kObrNeshodne;
    FIkony[0] = z;
    // Odpady: every loading-place row with its wastes; the first row is current again.
    try {
        int o = 0;
        nejhorsi(*setNakl, o);
        if (!setNakl->isEmpty()) {
            // setOdp holds the wastes of one loading place at a time, so the walk loads them place
            // after place and keeps the worst state. FPlneni prevents afterScroll from loading the
            // same wastes again and the detail with them.
            FPlneni = true;
            setNakl->first();
            while (!setNakl->eof()) {
                NaplnOdpady();
                nejhorsi(*setOdp, o);
                setNakl->next();
            }
            // Back to the first row while afterScroll is still off; the wastes and the detail are
            // then loaded once by the two calls below, so the grids agree with the current row
            // again.
            setNakl->first();
            FPlneni = false;
            NaplnOdpady();
            NaplnDetail();
        }
        FIkony[1] = kObrShodne + o;
    } catch (const std::exception&) {
        // An error in the walk costs this tab its icon but not the window. FPlneni has to be
        // cleared here too, as otherwise moving between rows would no longer reload the wastes and
        // the details. The -1 makes NalezenProblem report a problem.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Porovnání se SEPNO nelze zobrazit"));
        FPlneni = false;
        FIkony[1] = -1;
    }
    int d = 0;
    nejhorsi(*setDoprava, d);
    FIkony[2] = kObrShodne + d;
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    for (int i = 0; i < 3; ++i) pcMain->setTabIcon(i, FIkony[i] >= 0 ? img->GetIcon(FIkony[i]) : QIcon());
}

// Judges by the icons of the three tabs that NastavIkony left behind, so the grids have to be
// filled first. A tab whose state could not be worked out has -1 and counts as a problem as well.
bool TfrmDAPorovnaniZaznamuSepno::NalezenProblem() const {
    for (int i : FIkony)
        if (i != kObrShodne) return true;
    return false;
}

// --- Manual linking -----------------------------------------------------------------------

bool TfrmDAPorovnaniZaznamuSepno::p_ZacatekTazeni(TADBGrid20* pGrid) {
    // Works with the grid's current row. The mouse press is passed on to the grid before any move,
    // so that row is the one under the pointer when the drag begins.
    db::DataSet* s = pGrid ? pGrid->DataSet() : nullptr;
    if (!s || s->isEmpty()) return false;
    if (s->value(QStringLiteral("Stav")).toInt() != int(TStavPorovnani::spNesparovano)) return false;
    const qint64 o = idZPole(s->value(QStringLiteral("O_ID"))), d = idZPole(s->value(QStringLiteral("S_ID")));
    if (o <= 0 && d <= 0) return false;
    // Remembers which side the dragged record is on and its ID. A row with O_ID 15 and no S_ID
    // gives StartLeft true and StartId 15; one with S_ID 7 alone gives false and 7.
    FDragInfo.StartLeft = o > 0;
    FDragInfo.StartId = o > 0 ? o : d;
    FTahGrid = pGrid;
    return true;
}

bool TfrmDAPorovnaniZaznamuSepno::p_LzePustit(TADBGrid20* pGrid, int pRadek) const {
    // Linking stays within the grid where the drag began, so a waste cannot be dropped on a
    // loading place or a carrier.
    if (!pGrid || pGrid != FTahGrid) return false;
    db::DataSet* s = pGrid->DataSet();
    if (!s || pRadek < 0 || pRadek >= s->recordCount()) return false;
    const QVariant stav = s->valueAt(pRadek, s->fieldIndex(QStringLiteral("Stav")));
    const qint64 o = idZPole(s->valueAt(pRadek, s->fieldIndex(QStringLiteral("O_ID"))));
    const qint64 d = idZPole(s->valueAt(pRadek, s->fieldIndex(QStringLiteral("S_ID"))));
    if (stav.isNull() || stav.toInt() != int(TStavPorovnani::spNesparovano)) return false;
    // The target row must lack the dragged record's side and have the other one. Local record 15
    // may go onto a row with S_ID 7 and no O_ID, but not onto another local record. The starting
    // row fails for the same reason, so dropping a record on itself does nothing.
    const qint64 vlastni = FDragInfo.StartLeft ? o : d, druha = FDragInfo.StartLeft ? d : o;
    return vlastni <= 0 && druha > 0;
}

bool TfrmDAPorovnaniZaznamuSepno::p_Pustit(TADBGrid20* pGrid, int pRadek) {
    if (!p_LzePustit(pGrid, pRadek)) return false;
    // Cleared after p_LzePustit, which needs it, and before the question, which runs its own event
    // loop: mouse moves that reach the grid meanwhile must not go on with the drag.
    FTahGrid = nullptr;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu si přejete propojit vybrané záznamy?")) != RIdiro::IDYES)
        return false;
    db::DataSet* s = pGrid->DataSet();
    // The ID is read before Obnovit below, which empties the set and makes the row number
    // meaningless.
    const qint64 jine = idZPole(s->valueAt(pRadek, s->fieldIndex(FDragInfo.StartLeft ? QStringLiteral("S_ID")
                                                                                          : QStringLiteral("O_ID"))));
    // Puts the pair in the order local, SEPNO whichever way it was dragged. Dragging SEPNO record
    // 7 onto local record 15 has StartLeft false and the other ID 15, so idO is 15 and idS is 7.
    const qint64 idO = FDragInfo.StartLeft ? FDragInfo.StartId : std::max<qint64>(jine, 0);
    const qint64 idS = FDragInfo.StartLeft ? std::max<qint64>(jine, 0) : FDragInfo.StartId;
    // Obnovit goes back to the first loading place, so the current one is noted here to be found
    // again.
    const QVariant naklO = setNakl->isEmpty() ? QVariant() : setNakl->value(QStringLiteral("O_ID"));
    try {
        if (pGrid == grdDoprava)
            FPorovnani->PropojDopravy(idO, idS);
        else if (pGrid == grdNakl)
            FPorovnani->PropojNakladky(idO, idS);
        else
            FPorovnani->PropojOdpady(idO, idS);
    } catch (const std::exception& e) {
        // A failed link is reported and the grids stay as they were, without a refresh and without
        // offering to undo it.
        RIdiro::DA_BoxError(QStringLiteral("Propojení záznamů se nezdařilo.\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    Obnovit();
    // The loading place comes first, because the waste grid holds the wastes of the current place
    // only; the linked pair is looked for in it on the next line.
    if (pGrid != grdNakl && !naklO.isNull()) setNakl->locate(QStringLiteral("O_ID"), naklO);
    pGrid->DataSet()->locate(QStringLiteral("O_ID"), idO);
    btnZrusSparovani->setVisible(true);
    return true;
}

void TfrmDAPorovnaniZaznamuSepno::p_ZrusSparovani() {
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Vrátit zpět ruční propojení záznamů?\r\n(automatické propojení "
                                                "zůstane zachováno)")) != RIdiro::IDYES)
        return;
    // Drops the manual links of all three kinds together, not just the last one made, which is why
    // the button can be hidden afterwards.
    FPorovnani->ZrusRucniSparovaniNakladek();
    FPorovnani->ZrusRucniSparovaniOdpadu();
    FPorovnani->ZrusRucniSparovaniDopravy();
    Obnovit();
    btnZrusSparovani->setVisible(false);
}

void TfrmDAPorovnaniZaznamuSepno::p_OpravitVSepno() {
    TOpravaPrepravy o(FDb, FPorovnani->FIdPre, FParametryPripojeni.get());
    // The actions window ran; only a correction it sent counts.
    if (o.Run() == TResultRun::rrTrue && o.FResultAkce) {
        // The window closes instead of refreshing, since its grids still show what was read before
        // the correction. The state and the accepted result tell the caller that something was
        // sent.
        FStavSynchronizace = TStavSynchronizace::ssSpustenaOk;
        done(QDialog::Accepted);
    }
}

bool TfrmDAPorovnaniZaznamuSepno::eventFilter(QObject* pObject, QEvent* pEvent) {
    TADBGrid20* grid = nullptr;
    // Finds the grid whether the event came to it or to its viewport. Other objects go straight to
    // the base class.
    for (TADBGrid20* g : {grdNakl, grdOdp, grdDoprava})
        if (pObject == g || pObject == g->viewport()) grid = g;
    if (!grid) return QDialog::eventFilter(pObject, pEvent);
    switch (pEvent->type()) {
        case QEvent::FocusIn:
            // The grid that takes the focus decides what the shared detail shows. The carrier grid
            // has a detail of its own and changes nothing here.
            if (grid == grdNakl || grid == grdOdp) {
                FDetailNakladky = grid == grdNakl;
                NaplnDetail();
            }
            break;
        case QEvent::MouseButtonPress:
            // Notes where a possible drag starts and forgets an unfinished one. The event goes on
            // to the grid, which still has to select the row that p_ZacatekTazeni reads.
            if (pObject == grid->viewport() && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
                FTahStart = static_cast<QMouseEvent*>(pEvent)->pos();
                FTahGrid = nullptr;
            }
            break;
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(pEvent);
            // A drag starts after a move of at least 4 pixels, counted as the sum of both
            // directions: 3 across and 1 down start it, 2 and 1 do not. This keeps a slightly
            // shaky click from turning into a drag.
            if (pObject == grid->viewport() && (m->buttons() & Qt::LeftButton) && !FTahGrid &&
                (m->pos() - FTahStart).manhattanLength() >= 4) {
                if (p_ZacatekTazeni(grid)) grid->viewport()->setCursor(Qt::DragMoveCursor);
            } else if (FTahGrid == grid) {
                // Below the last row rowAt gives -1, which p_LzePustit refuses, so the empty part
                // of the grid shows the forbidden cursor.
                grid->viewport()->setCursor(p_LzePustit(grid, grid->rowAt(m->pos().y())) ? Qt::DragLinkCursor
                                                                                       : Qt::ForbiddenCursor);
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (pObject == grid->viewport() && FTahGrid) {
                // The cursor is restored before p_Pustit, as its question would otherwise appear
                // with the drag cursor still set on the grid.
                grid->viewport()->unsetCursor();
                const int radek = grid->rowAt(static_cast<QMouseEvent*>(pEvent)->pos().y());
                if (FTahGrid == grid) p_Pustit(grid, radek);
                // p_Pustit leaves the drag set when it refuses the row, so it is ended here in any
                // case. The release that ended a drag is then kept from the grid.
                FTahGrid = nullptr;
                return true;
            }
            break;
        default: break;
    }
    return QDialog::eventFilter(pObject, pEvent);
}
