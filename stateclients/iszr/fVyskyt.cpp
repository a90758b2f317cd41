/*
 * Shows where a subject occurs in the records of a period, as a tree of sections with record
 * counts and a grid for the selected one. The catalogue describes each section: its SQL, columns,
 * calculated fields and place in the tree. The constructor creates the data sets, then BuildTree
 * counts each section and keeps those with records or with a failed count. Selecting a node runs
 * treeTabChange, which closes the previous data set, binds the parameters and opens the new one.
 * VyskytSubjektu is the entry point; it runs the window and performs the requested jump after the
 * window is gone.
 */
#include "fVyskyt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAoffice.h"
#include "DARodivReport.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "uGlobalEventHandler.h"
#include "uMHMP.h"

namespace {

const QString cOdpady = QStringLiteral("Odpady");
const int cMinSirkaStromu = 50;

QIcon ikona(int pIndex) { return QIcon(dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(pIndex)); }

// Pads the number to eight digits: 12345 becomes "00012345". Zero and negative numbers mean no
// number and give an empty string.
QString osmMist(qint64 pIco) { return pIco > 0 ? QStringLiteral("%1").arg(pIco, 8, 10, QLatin1Char('0')) : QString(); }

// Turns the template SQL into a query on another table. The key column has a different name in
// ZARSKLAD and ZARSKLADKA, so it is replaced as well; other tables keep KOD_ZARIZ. The table names
// are compared whole, so ZARSKLADKA does not fall into the ZARSKLAD branch.
QString nahradZarizeni(const QString& pSql, const QString& pTabulka) {
    QString s = pSql;
    s.replace(QLatin1String("ZARIZENI"), pTabulka);
    if (pTabulka == QLatin1String("ZARSKLAD")) s.replace(QLatin1String("ZAR.KOD_ZARIZ"), QLatin1String("ZAR.KOD_SKLAD"));
    else if (pTabulka == QLatin1String("ZARSKLADKA"))
        s.replace(QLatin1String("ZAR.KOD_ZARIZ"), QLatin1String("ZAR.KOD_SKLADKA"));
    return s;
}

bool jeOlm() { return TGeh::ProgIsOlm8() || TGeh::ProgIsOlm9(); }

}  // namespace

// The order matters: the template SQL must be known and the data sets must exist before BuildTree,
// which counts with the first and stores pointers to the second. The year used for waste groups is
// that of the end of the period. Without a query there are no data sources, so the tree stays
// empty.
TfrmVyskyt::TfrmVyskyt(QWidget* AOwner, qint64 pID, const QDate& pObdobiOd, const QDate& pObdobiDo, db::Query* pQry,
                       db::Database* pDbRes, const QString& pIcoReg, THromGenEvent pHromGenEvent)
    : QDialog(AOwner), fvIdSub(pID), fvOdpRok(pObdobiDo.year()), fvIcoReg(pIcoReg), fvQry(pQry), fvDbRes(pDbRes),
      fvObdobiOd(pObdobiOd), fvObdobiDo(pObdobiDo) {
    setObjectName(QStringLiteral("frmVyskyt"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    tlbVyskyt = new QToolBar(this);
    aPrint = new QAction(ikona(8), QStringLiteral("Tisk"), this);
    aPrint->setShortcut(QKeySequence(Qt::Key_F7));
    aPrintSumarizace = new QAction(QStringLiteral("Sumarizovat výpis za Identifikátor"), this);
    aPrejitNaSubjekt = tlbVyskyt->addAction(ikona(70), QStringLiteral("Přejít na subjekt"));
    aGenHrom = tlbVyskyt->addAction(ikona(9), QStringLiteral("Hromadné generování dle partnerské evidence"));
    aExportExcel = tlbVyskyt->addAction(ikona(15), QStringLiteral("Export dat do programu MS Excel"));
    aExportCalc = tlbVyskyt->addAction(ikona(17), QStringLiteral("Export dat do formátu OpenDocument"));
    chkSloucitKodyOdpadu = new QCheckBox(QStringLiteral("Sloučit výpis za kódy odpadu"), tlbVyskyt);
    chkSumarizovat = new QCheckBox(QStringLiteral("Sumarizovat výpis za IČZ/IČP (jen pro tisk)"), tlbVyskyt);
    tlbVyskyt->addWidget(chkSloucitKodyOdpadu);
    tlbVyskyt->addWidget(chkSumarizovat);
    auto* mezera = new QWidget(tlbVyskyt);
    mezera->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tlbVyskyt->addWidget(mezera);
    aKonec = tlbVyskyt->addAction(ikona(20), QStringLiteral("Konec"));
    aPrint->setEnabled(false);
    aPrintSumarizace->setEnabled(false);
    guard::connect(DAlog::lcStateClients(), aPrejitNaSubjekt, &QAction::triggered, this,
                   [this]() { aPrejitNaSubjektExecute(); });
    guard::connect(DAlog::lcStateClients(), aGenHrom, &QAction::triggered, this,
                   [this]() { aGenHromExecute(); });
    guard::connect(DAlog::lcStateClients(), aExportExcel, &QAction::triggered, this,
                   [this]() { aExportExecute(false); });
    guard::connect(DAlog::lcStateClients(), aExportCalc, &QAction::triggered, this,
                   [this]() { aExportExecute(true); });
    guard::connect(DAlog::lcStateClients(), aKonec, &QAction::triggered, this, &QDialog::reject);
    guard::connect(DAlog::lcStateClients(), chkSloucitKodyOdpadu, &QCheckBox::clicked, this,
                   [this]() { chkSloucitKodyOdpaduClick(); });

    treeTab = new QTreeWidget(this);
    treeTab->setObjectName(QStringLiteral("treeTab"));
    treeTab->setHeaderHidden(true);
    treeTab->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd = new TADBGrid20(this);
    grd->setObjectName(QStringLiteral("grd"));
    grd->ReadOnly = true;
    grd->dgRowSelect = true;
    grd->OnDblClick = [this](TADBGrid20&) { grdDblClick(); };
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->addWidget(treeTab);
    Splitter1->addWidget(grd);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setChildrenCollapsible(false);
    treeTab->setMinimumWidth(cMinSirkaStromu);
    Splitter1->setSizes({250, 800});
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(tlbVyskyt);
    lay->addWidget(Splitter1, 1);
    vytvorTisk();
    guard::connect(DAlog::lcStateClients(), treeTab, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* cur, QTreeWidgetItem*) { treeTabChange(cur); });

    setVyskyt = std::make_unique<db::DataSet>(pQry ? pQry->transaction() : nullptr);
    setVyskyt->setName(QStringLiteral("setVyskyt"));

    // The headline and the address line of the subject.
    DAdbtlm::TSubjekt sub;
    db::Database* db = pQry ? pQry->database() : nullptr;
    if (db) DAdbtlm::DA_NactiSubjekt(db, sub, pID);
    fvFirma = QStringLiteral("%1 (IČO: %2, Identifikátor: %3, Provoz: %4, ZÚJ: %5)")
                  .arg(sub.uNazev1, osmMist(sub.uICO), DAdbtlm::TDAOznaceniProvozovny::GetIdentifikator(sub), sub.uKodPro,
                       sub.uNUTS5);
    fvAdresa = QStringLiteral("%1, %2, %3").arg(sub.uUlice, sub.uObec, sub.uPSC);
    setWindowTitle(QStringLiteral("Přehled výskytu subjektu: ") + fvFirma);

    // There is no break, so the last section with a table supplies the template. It is copied here
    // because treeTabChange later overwrites the SQL of the data set itself.
    for (const TSekce& s : Katalog())
        if (s.Tabulka) fvTempZarizeni = s.Sql;
    vytvorDataSety();
    BuildTree();
    fvHromGenEvent = std::move(pHromGenEvent);
}

TfrmVyskyt::~TfrmVyskyt() {
    // The grid lets go of its data set before the sets are closed and destroyed.
    grd->SetDataSet(nullptr);
    for (auto& [name, ds] : fvDataSets) ds->close();
}

// The item holds only a bare pointer; m_zaznamy owns the record. Items and records must therefore
// be replaced together, as BuildTree does.
TZaznam* TfrmVyskyt::Zaznam(QTreeWidgetItem* pItem) {
    return pItem ? static_cast<TZaznam*>(pItem->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// The whole caption must match. Section nodes carry their count, so "Odpady" alone does not find a
// node shown as "Odpady (12)".
QTreeWidgetItem* TfrmVyskyt::NodeByCaption(const QString& pCaption) const {
    const QList<QTreeWidgetItem*> found = treeTab->findItems(pCaption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void TfrmVyskyt::vytvorDataSety() {
    db::Transaction* tr = fvQry ? fvQry->transaction() : nullptr;
    const auto& k = Katalog();
    for (size_t i = 0; i < k.size(); ++i) {
        const TSekce& s = k[i];
        const QString name = QString::fromLatin1(s.DataSet);
        // Several sections may name the same data set. The first one defines its SQL, calculated
        // fields and field setup; the later ones share it.
        if (fvDataSets.count(name)) continue;
        auto ds = std::make_unique<db::DataSet>(tr);
        ds->setName(name);
        ds->setSelectSql(s.Sql);
        for (const auto& [field, size] : s.Vypocty)
            ds->addCalculatedField(QString::fromLatin1(field), db::FieldType::VarChar, size);
        if (!s.Vypocty.empty()) {
            // The handlers keep a pointer to the catalogue entry, so the catalogue must live at
            // least as long as the data sets.
            const TSekce* sekce = &s;
            ds->onCalcFields = [this, sekce](db::DataSet& d) { vypocty(d, *sekce); };
        }
        ds->afterOpen = [this, sekce = &s](db::DataSet& d) { nastavSloupce(*sekce, d); };
        fvDataSets[name] = std::move(ds);
    }
}

void TfrmVyskyt::nastavSloupce(const TSekce& pSekce, db::DataSet& pSet) {
    for (const TSloupec& c : pSekce.Sloupce) {
        const int i = pSet.fieldIndex(QString::fromLatin1(c.Field));
        // A column the query did not return is skipped, so the catalogue may describe more columns
        // than a statement delivers.
        if (i < 0) continue;
        db::DataSetField& f = pSet.field(i);
        if (c.Title) f.displayName = QString::fromUtf8(c.Title);
        f.visible = !c.Hidden;
        if (c.Centred) f.alignment = Qt::AlignHCenter;
        if (c.Format) f.displayFormat = QString::fromUtf8(c.Format);
    }
}

// Fills the calculated fields of one row. A source field missing from the query reads as a null
// value, and each result is cut to the size declared for its field, so a long text cannot exceed
// it.
void TfrmVyskyt::vypocty(db::DataSet& pSet, const TSekce& pSekce) {
    auto text = [&pSet](const char* pName) {
        const int i = pSet.fieldIndex(QString::fromLatin1(pName));
        return i < 0 ? QVariant() : pSet.value(i);
    };
    auto set = [&pSet, &pSekce](const char* pName, const QString& pValue) {
        int size = 0;
        for (const auto& [field, s] : pSekce.Vypocty)
            if (qstrcmp(field, pName) == 0) size = s;
        pSet.setValue(QString::fromLatin1(pName), size > 0 ? pValue.left(size) : pValue);
    };
    for (const auto& [field, size] : pSekce.Vypocty) {
        // The byte array makes the comparisons below look at the characters; comparing the plain
        // pointers would test addresses.
        const QByteArray f(field);
        if (f == "cIczIcp") {
            set(field, DAdbtlm::TDAOznaceniProvozovny::GetIdentifikator(text("ICZ").toString(), text("ICP").toString(),
                                                               text("INTERNI_ICP").toString(), QString(), QString()));
        } else if (f == "cEvidIco") {
            const QString ico = text("EVID_ICO").toString().trimmed();
            set(field, ico.isEmpty() ? QString() : ico.rightJustified(8, QLatin1Char('0')));
        } else if (f == "cStav") {
            set(field, VyskytStavPrepravy(text("ELP_STAV"), text("ELP_SABLONA"), text("ELP_SEPNO_NE"),
                                          text("ELP_K_SYNCHRONIZACI"), text("ELP_SPEC")));
        } else if (f == "cSkup") {
            const QString skup = text("SKUPINA").toString().trimmed();
            const QVariant datum = text("DATUM");
            // The group is looked up for the year of the row. Rows without a date, as in the
            // listing merged by waste code, use the last year of the period.
            const int rok = datum.isNull() ? fvOdpRok : datum.toDate().year();
            set(field, skup.isEmpty() ? QString() : TOdberSkup::SkupinaPodleZnaku(skup.left(1), rok));
        } else if (pSet.fieldIndex(QStringLiteral("POHYB")) >= 0) {  // electrical equipment: numbers
            // A POHYB field marks electrical equipment, whose origin and loading codes are
            // numbers. In the other branch the same field names hold text codes and need other
            // lookups.
            if (f == "cPuvod") set(field, VyskytKody::PuvodElektro(text("PUVOD")));
            else if (f == "cPohyb") set(field, VyskytKody::PohybElektro(text("POHYB")));
            else if (f == "cNakl") set(field, VyskytKody::NakladaniElektro(text("NAKL")));
        } else {
            if (f == "cPuvod") set(field, VyskytKody::PuvodVyrobku(text("PUVOD").toString().trimmed()));
            else if (f == "cNakl") set(field, VyskytKody::NakladaniVyrobku(text("NAKL").toString().trimmed()));
        }
    }
}

// A section with its own table always builds its SQL from the template, so the result does not
// depend on what a shared data set was last set to.
QString TfrmVyskyt::SqlSekce(const TZaznam& pZaznam) const {
    if (!pZaznam._Temp.isEmpty()) return nahradZarizeni(fvTempZarizeni, pZaznam._Temp);
    return pZaznam._DataSet ? pZaznam._DataSet->selectSql() : QString();
}

void TfrmVyskyt::BindParams(db::DataSet& pSet) const {
    const QStringList names = pSet.paramNames();
    auto bind = [&](const char* pName, const QVariant& pValue) {
        // Sections use different subsets of these parameters, so only names present in the
        // statement are set.
        if (names.contains(QString::fromLatin1(pName), Qt::CaseInsensitive)) pSet.setParam(QString::fromLatin1(pName), pValue);
    };
    bind("pIdSub", fvIdSub);
    // Comes from the selected node, so fvParent must be set before this call.
    bind("pKodProg", fvParent);
    bind("pDatumOd", QDateTime(fvObdobiOd, QTime(0, 0)));
    bind("pDatumDo", QDateTime(fvObdobiDo, QTime(0, 0)));
    bind("pRokOd", fvObdobiOd.year());
    bind("pRokDo", fvObdobiDo.year());
}

// Returns the number of rows a section would show, or -1 without a query or a result row.
// BuildTree drops the section for any value below 1.
int TfrmVyskyt::pocet(const TZaznam& pZaznam) {
    if (!fvQry) return -1;
    const QString sql = VyskytKody::PocetSql(SqlSekce(pZaznam));
    db::Query q(fvQry->transaction());
    q.setSql(sql);
    const QStringList names = q.paramNames();
    auto bind = [&](const char* pName, const QVariant& pValue) {
        if (names.contains(QString::fromLatin1(pName), Qt::CaseInsensitive)) q.setParam(QString::fromLatin1(pName), pValue);
    };
    bind("pIdSub", fvIdSub);
    // Taken from the record, not from fvParent, because no node is selected while the tree is
    // being built.
    bind("pKodProg", pZaznam._Parent);
    bind("pDatumOd", QDateTime(fvObdobiOd, QTime(0, 0)));
    bind("pDatumDo", QDateTime(fvObdobiDo, QTime(0, 0)));
    bind("pRokOd", fvObdobiOd.year());
    bind("pRokDo", fvObdobiDo.year());
    // Left open: a reader leaves the transaction to its owner.
    if (fvQry->transaction() && !fvQry->transaction()->active()) fvQry->transaction()->start();
    q.execQuery();
    // A grouped statement returns one row per group, so the rows are counted: three groups give 3.
    // Otherwise the first column of the single row is the count.
    if (sql.contains(QLatin1String("group by"), Qt::CaseInsensitive)) {
        int n = 0;
        for (; !q.eof(); q.next()) ++n;
        return n;
    }
    return q.eof() ? -1 : int(q.asInt64(0));
}

// Walks the catalogue once and opens a group or subgroup node whenever its name changes. Sections
// of one group must therefore stand next to each other, or the group would appear twice. Nodes
// that end up without children are removed when they are closed.
void TfrmVyskyt::BuildTree() {
    treeTab->clear();
    m_zaznamy.clear();
    const auto& k = Katalog();
    bool praha = false;
    bool cislo = false;
    const qint64 icoReg = fvIcoReg.trimmed().toLongLong(&cislo);
    // Reached only when the registration number is numeric; any other text leaves praha false.
    if (cislo) praha = uMHMP::TMhmp::SubjektIsMagistrat(icoReg) || uMHMP::TMhmp::SubjektIsSamostatnyObvod(icoReg);
    auto novy = [this](QTreeWidgetItem* pParent, const QString& pText, std::unique_ptr<TZaznam> z) {
        auto* item = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(treeTab);
        item->setText(0, pText);
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(z.get())));
        // Moving the owner does not move the record, so the pointer stored in the item stays valid
        // while the vector grows.
        m_zaznamy.push_back(std::move(z));
        return item;
    };
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* subgroup = nullptr;
    QString groupName, subgroupName;
    auto zavriPodskupinu = [&]() {
        if (subgroup && subgroup->childCount() == 0) delete subgroup;
        subgroup = nullptr;
        subgroupName.clear();
    };
    auto zavriSkupinu = [&]() {
        // The subgroup is closed first: if it is empty it must disappear before the children of
        // the group are counted, or an empty group would be kept. Its name is cleared too, so the
        // next group can start a subgroup of the same name.
        zavriPodskupinu();
        if (group && group->childCount() == 0) delete group;
        group = nullptr;
    };
    for (size_t i = 0; i < k.size(); ++i) {
        const TSekce& s = k[i];
        const QString g = QString::fromUtf8(s.Group);
        if (!group || g != groupName) {
            zavriSkupinu();
            groupName = g;
            auto z = std::make_unique<TZaznam>();
            // Only the caption of the first group changes. The comparison above uses the catalogue
            // name, so the following sections still join this group.
            const QString caption = (i == 0 && praha) ? QStringLiteral("Corvane") : g;
            z->_Name = caption;
            group = novy(nullptr, caption, std::move(z));
        }
        const QString sg = s.Subgroup ? QString::fromUtf8(s.Subgroup) : QString();
        if (sg != subgroupName) {
            zavriPodskupinu();
            if (!sg.isEmpty()) {
                subgroupName = sg;
                auto z = std::make_unique<TZaznam>();
                z->_Name = sg;
                subgroup = novy(group, sg, std::move(z));
            }
        }
        auto z = std::make_unique<TZaznam>();
        z->_Name = QString::fromUtf8(s.Caption);
        z->_Parent = s.KodProg ? QString::fromLatin1(s.KodProg) : QString();
        z->_Temp = s.Tabulka ? QString::fromLatin1(s.Tabulka) : QString();
        // at() throws for an unknown name, and this is outside the try block. It relies on
        // vytvorDataSety having created a set for every entry.
        z->_DataSet = fvDataSets.at(QString::fromLatin1(s.DataSet)).get();
        z->_Sekce = int(i);
        QString caption;
        try {
            const int n = pocet(*z);
            // The new record is discarded together with the empty section, so no node refers to
            // it.
            if (n <= 0) continue;
            caption = QStringLiteral("%1 (%2)").arg(z->_Name).arg(n);
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Počet záznamů skupiny %1 nelze zjistit").arg(z->_Name));
            // A failed count does not mean there are no records, so the section stays in the tree
            // with "(-)" and can still be opened.
            caption = z->_Name + QStringLiteral(" (-)");
        }
        novy(subgroup ? subgroup : group, caption, std::move(z));
    }
    zavriSkupinu();
    // Tells VyskytSubjektu whether there is anything to show.
    fvZobraz = treeTab->topLevelItemCount() > 0;
    treeTab->expandAll();
}

void TfrmVyskyt::showEvent(QShowEvent* pEvent) {
    // The setup runs on the first show only, so a later show keeps the user's selection and
    // widths.
    if (!m_shown) {
        m_shown = true;
        // Decided here and not in the constructor because the jump handler is assigned after
        // construction. It must also come before the first node is selected, since treeTabChange
        // reads the visibility of aGenHrom.
        aPrejitNaSubjekt->setVisible(bool(fvPrejitNaSubjektEvent));
        aGenHrom->setVisible(bool(fvHromGenEvent));
        db::Database* db = fvQry ? fvQry->database() : nullptr;
        try {
            fvUserLogin = db ? DAdbtlm::DA_GetSessionLogin(db) : QString();
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Uživatele relace nelze zjistit"));
            fvUserLogin.clear();
        }
        if (!fvUserLogin.isEmpty()) {
            int w = treeTab->width();
            try {
                w = DAdbtlm::DA_ReadDbParamInt(db, fvUserLogin, QStringLiteral("TLM"), QStringLiteral("Design"),
                                               QStringLiteral("VyskytSplitter"), w, false, true);
            } catch (const std::exception&) {
                DAlog::DA_LogCaught(DAlog::lcStateClients(),
                                    QStringLiteral("Šířku okna výskytů nelze načíst"));
            }
            // A stored width of 20 is raised to 50; in a splitter 1000 pixels wide the sizes
            // become 50 and 950. If reading fails, the current width of the tree is used.
            w = qMax(w, cMinSirkaStromu);
            Splitter1->setSizes({w, qMax(1, Splitter1->width() - w)});
        }
        // The first section node, depth first.
        for (QTreeWidgetItemIterator it(treeTab); *it; ++it) {
            if (TZaznam* z = Zaznam(*it); z && z->_DataSet) {
                // Changing the current item triggers treeTabChange, so the first section is loaded
                // before the window appears. Group nodes are passed over because they have no data
                // set.
                treeTab->setCurrentItem(*it);
                break;
            }
        }
        grd->p_RoztahniSloupceDoOkna();
    }
    QDialog::showEvent(pEvent);
}

void TfrmVyskyt::ulozSirku() {
    if (fvUserLogin.isEmpty() || !fvQry) return;
    try {
        DAdbtlm::DA_WriteDbParamInt(fvQry->database(), fvUserLogin, QStringLiteral("TLM"), QStringLiteral("Design"),
                                    QStringLiteral("VyskytSplitter"), treeTab->width(), false, true);
    } catch (const std::exception&) {
        // the layout is a convenience: a failed write loses nothing of the records
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Šířku okna výskytů nelze uložit"));
    }
}

void TfrmVyskyt::closeEvent(QCloseEvent* pEvent) {
    ulozSirku();
    QDialog::closeEvent(pEvent);
}

void TfrmVyskyt::done(int pResult) {
    // The width is saved before the base class hides the window. A dialog that was never shown has
    // no user-chosen width to save.
    if (isVisible()) ulozSirku();
    QDialog::done(pResult);
}

void TfrmVyskyt::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Switches the window to the selected node. Group nodes and null have no data set: they close the
// previous section and leave the grid hidden. Repainting is off until the columns and data are in
// place.
void TfrmVyskyt::treeTabChange(QTreeWidgetItem* pItem) {
    grd->setUpdatesEnabled(false);
    treeTab->setUpdatesEnabled(false);
    TZaznam* z = Zaznam(pItem);
    // The record name is compared because the visible caption also contains the count.
    const bool odpady = z && z->_DataSet && z->_Name == cOdpady;
    chkSloucitKodyOdpadu->setVisible(odpady);
    chkSumarizovat->setVisible(false);
    aPrintSumarizace->setEnabled(odpady);
    nastavTlacitkoTisku(odpady);
    // Only one section is open at a time. Closing the old one also lets a shared data set take new
    // SQL and parameters below.
    if (fvOldDataSet) {
        if (fvOldDataSet->active()) fvOldDataSet->close();
        fvOldDataSet = nullptr;
    }
    grd->SetDataSet(nullptr);
    bool ok = true;
    if (z && z->_DataSet) {
        db::DataSet* ds = z->_DataSet;
        if (!z->_Temp.isEmpty()) ds->setSelectSql(SqlSekce(*z));
        // Must precede BindParams, which passes this value as pKodProg.
        fvParent = z->_Parent;
        const TSekce& s = Katalog()[z->_Sekce];
        // Columns come from the selected section, because a shared data set was set up from the
        // first section that named it.
        grd->Columns().Clear();
        for (const TSloupec& c : s.Sloupce) {
            if (c.Hidden) continue;
            const QString field = QString::fromLatin1(c.Field);
            TAColumn* col = grd->Columns().Add(field, c.Title ? QString::fromUtf8(c.Title) : field);
            // The catalogue gives widths in characters: 10 characters at an average of 7 pixels
            // give 74 pixels. Without a width the grid's default stays.
            if (c.Width > 0) col->SetWidth(c.Width * grd->fontMetrics().averageCharWidth() + 4);
            if (c.Centred) col->SetAlignment(Qt::AlignHCenter);
            // The columns the window shows and hides itself.
            if (field == QLatin1String("cIczIcp") || field == QLatin1String("DATUM") ||
                field == QLatin1String("KOD_NAKL"))
                col->UserVisible = true;
            if (field == QLatin1String("ELP_ICOL")) col->SetWidth(120);
        }
        grd->Loaded();
        try {
            if (!ds->active()) {
                BindParams(*ds);
                ds->open();
            }
            // Set only after a successful open, so it always points to the section that is really
            // shown.
            fvOldDataSet = ds;
            grd->SetDataSet(ds);
            grd->p_RoztahniSloupceDoOkna();
        } catch (const std::exception& e) {
            // The section stays closed; the error is the database's.
            ok = false;
            if (ds->active()) ds->close();
            RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        }
    }
    grd->setUpdatesEnabled(true);
    treeTab->setUpdatesEnabled(true);
    // False for group nodes and after a failed open; the grid is then hidden and the actions are
    // disabled.
    const bool sekce = ok && z && z->_DataSet;
    grd->setVisible(sekce);
    aPrint->setEnabled(sekce && fvOldDataSet && !fvOldDataSet->isEmpty());
    aGenHrom->setEnabled(sekce && aGenHrom->isVisible() && odpady);
    // The establishment identifier only in the waste-records program.
    if (grd->p_GetColumn(QStringLiteral("cIczIcp"))) grd->p_SetColumnVisible(QStringLiteral("cIczIcp"), jeOlm());
}

// Rewrites the waste query for the merged or the detailed listing. If the section is on screen it
// is reopened at once; otherwise only the SQL changes and takes effect at the next opening.
void TfrmVyskyt::chkSloucitKodyOdpaduClick() {
    db::DataSet* ds = fvDataSets.at(QStringLiteral("setOdpad")).get();
    // Must be read before the data set is closed and decides whether it is opened again.
    const bool bylAktivni = ds == fvOldDataSet;
    grd->SetDataSet(nullptr);
    ds->close();
    const bool sloucit = chkSloucitKodyOdpadu->isChecked();
    // Shared by both variants. When the category in the catalogue differs from the recorded one,
    // both are shown, catalogue first: "N" and "O" give "N / O".
    const QString zbytek = QStringLiteral(
        "ODP.KOD_ODP, k.NAZEV as KTL_NAZEV,"
        " case when k.KTG <> ODP.KTG then k.KTG || ' / ' || ODP.KTG else ODP.KTG end as KTG,"
        " sum(ODP.MN_PLUS) as MN_P, sum(ODP.MN_MINUS) as MN_M, ") +
                           QString::fromLatin1(
                               "SUB.ID_SUB, SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO, SUB.ICZ, SUB.ICP, SUB.INTERNI_ICP") +
                           QStringLiteral(
                               " from ODPEVI ODP inner join KATALOG k on k.KOD_ODP = ODP.KOD_ODP"
                               " inner join SUBJEKT SUB on SUB.ID_SUB = ODP.ID_SUB"
                               " where (ODP.ID_SUBP = :pIdSub or ODP.ID_SUBMA = :pIdSub) and ODP.ID_SUBP <> ODP.ID_SUB"
                               " and ODP.DATUM >= :pDatumOd and ODP.DATUM <= :pDatumDo"
                               " group by ");
    // Ends with the order by clause, so it must come last, and whatever is appended after it
    // extends the sorting, not the grouping.
    const QString skupiny = QStringLiteral(
        "ODP.KOD_ODP, k.NAZEV, ODP.KTG, k.KTG,"
        " SUB.ID_SUB, SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO, SUB.ICZ, SUB.ICP, SUB.INTERNI_ICP"
        " order by SUB.ICO, SUB.ICZ, ODP.KOD_ODP");
    // The merged variant selects null DATUM and KOD_NAKL, so both fields still exist for the
    // column setup, but groups without them: deliveries on different days become one sum. The
    // detailed variant groups by them too and adds the date as the last sort key.
    ds->setSelectSql(sloucit ? QStringLiteral("select cast(null as date) as DATUM, cast(null as varchar(4)) as KOD_NAKL, ") +
                                   zbytek + skupiny
                             : QStringLiteral("select ODP.DATUM, ODP.KOD_NAKL, ") + zbytek +
                                   QStringLiteral("ODP.DATUM, ODP.KOD_NAKL, ") + skupiny +
                                   QStringLiteral(", ODP.DATUM"));
    if (bylAktivni) {
        BindParams(*ds);
        ds->open();
        fvOldDataSet = ds;
        grd->SetDataSet(ds);
        grd->p_SetColumnVisible(QStringLiteral("DATUM"), !sloucit);
        grd->p_SetColumnVisible(QStringLiteral("KOD_NAKL"), !sloucit);
        grd->p_RoztahniSloupceDoOkna();
    }
}

// In the waste-records program a double click jumps to the subject; elsewhere it goes to the
// caller's handler, if there is one.
void TfrmVyskyt::grdDblClick() {
    if (jeOlm()) {
        aPrejitNaSubjektExecute();
        return;
    }
    if (fvGridDblClickEvent) fvGridDblClickEvent(grd);
}

void TfrmVyskyt::aPrejitNaSubjektExecute() {
    if (!fvPrejitNaSubjektEvent) return;
    qint64 id = 0;
    if (fvOldDataSet && fvOldDataSet->active() && !fvOldDataSet->isEmpty() &&
        fvOldDataSet->fieldIndex(QStringLiteral("ID_SUB")) >= 0)
        id = fvOldDataSet->asInt64(QStringLiteral("ID_SUB"));
    const QString caption = treeTab->currentItem() ? treeTab->currentItem()->text(0) : QString();
    // A jump needs a subject id, except for nodes with IRZ in the caption, which are passed on
    // with id 0 when the row gives none. The choice is only recorded here; accept() closes the
    // window and VyskytSubjektu makes the jump.
    if (id > 0 || caption.contains(QLatin1String("IRZ"), Qt::CaseInsensitive)) {
        fvPrejitNaSubjekt = {true, id, caption};
        accept();
    }
}

void TfrmVyskyt::aGenHromExecute() {
    if (!fvHromGenEvent) return;
    bool refresh = false;
    fvHromGenEvent(this, fvIdSub, setVyskyt.get(), qint16(fvOdpRok), refresh);
}

void TfrmVyskyt::aExportExecute(bool pCalc) {
    if (!fvOldDataSet || !fvOldDataSet->active() || fvOldDataSet->isEmpty()) return;
    // The grid must not follow the data set while the export reads its rows. The guard below
    // switches it back on even if the export throws.
    fvOldDataSet->disableControls();
    struct TZpet {
        db::DataSet* ds;
        ~TZpet() { ds->enableControls(); }
    } zpet{fvOldDataSet};
    if (pCalc) DAoffice::DA_ExportGridToCalc(grd, QString(), false, true);
    else DAoffice::DA_ExportGridToExcel(grd, QString(), false, true, 0);
}

void VyskytSubjektu(qint64 pID, const QDate& pObdobiOd, const QDate& pObdobiDo, db::Query* pQry, db::Database* pDbRes,
                    const QString& pIcoReg, THromGenEvent pHromGenEvent, TGridDblClickEvent pGridDblClickEvent,
                    TPrejitNaSubjektEvent pPrejitNaSubjektEvent) {
    // Holds the choice beyond the life of the window. The inner block destroys the form and closes
    // its data sets before the jump handler runs, so the handler does not work on top of an open
    // window.
    TPrejitNaSubjekt volba;
    {
        TfrmVyskyt frm(nullptr, pID, pObdobiOd, pObdobiDo, pQry, pDbRes, pIcoReg, std::move(pHromGenEvent));
        frm.fvGridDblClickEvent = std::move(pGridDblClickEvent);
        // Copied, not moved like the other handlers, because it is called again at the end of this
        // function.
        frm.fvPrejitNaSubjektEvent = pPrejitNaSubjektEvent;
        if (!frm.fvZobraz) {
            RIdiro::DA_BoxWarn(QStringLiteral(
                "K vybranému subjektu nebyly v daném období nalezeny žádné záznamy výskytu. Subjekt však může být "
                "využitý jako evident."));
        } else if (!RIdiro::DA_IsHeadless()) {
            frm.setWindowState(frm.windowState() | Qt::WindowMaximized);
            frm.exec();
        }
        volba = frm.fvPrejitNaSubjekt;
    }
    if (volba.Prejit && pPrejitNaSubjektEvent) pPrejitNaSubjektEvent(volba.IdSub, volba.Evidence);
}
