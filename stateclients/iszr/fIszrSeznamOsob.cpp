/*
 * Lists persons from a register answer and returns the chosen one together with the answer about
 * the residence address. Fill builds one row per person and stores the person's position in the
 * name cell, because the user can sort the rows; later steps go through that position instead of
 * the row number. Addresses come from one query per person, either for everyone through
 * NactiAdresy or for the chosen person in Potvrd. The vector fvAdresy runs parallel to fvOsoby
 * once addresses are loaded and is empty before that. Accepting always goes through done() and
 * Potvrd, and Zeptej then hands the results to the caller.
 */
#include "fIszrSeznamOsob.h"

#include <algorithm>
#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "DAwait.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fIszrDialogs.h"

namespace {

const QString cCekej = QStringLiteral("Probíhá komunikace s ISZR/RUIAN");

// The text of a name element (its Text child when it has one).
QString jmenoText(const QDomElement& pOsoba, const QString& pName) {
    QDomElement e = TEgonOdpoved::Element(pOsoba, pName);
    const QDomElement t = TEgonOdpoved::Element(e, QStringLiteral("Text"));
    if (!t.isNull()) e = t;
    return e.isNull() ? QString() : e.text().trimmed();
}

// Takes the code from OdkazRuian inside the address when it is there, otherwise from the address
// element itself. A missing or non-numeric value gives 0.
qint64 kodAdresy(const QDomElement& pOsoba) {
    QDomElement a = TEgonOdpoved::Element(pOsoba, QStringLiteral("AdresaPobytu"));
    const QDomElement odkaz = TEgonOdpoved::Element(a, QStringLiteral("OdkazRuian"));
    if (!odkaz.isNull()) a = odkaz;
    return a.text().trimmed().toLongLong();
}

// Shows the wait window and freezes the grid for the lifetime of the object, so both are undone on
// early returns and exceptions too. The grid may be null when there is nothing to freeze.
struct TCekani {
    explicit TCekani(QWidget* pGrid) : grid(pGrid) {
        if (!RIdiro::DA_IsHeadless()) DAwait::DA_WaitShow(cCekej, QString());
        if (grid) grid->setUpdatesEnabled(false);
    }
    ~TCekani() {
        if (grid) grid->setUpdatesEnabled(true);
        DAwait::DA_WaitClose();
    }
    QWidget* grid;
};

}  // namespace

TfrmIszrSeznamOsob::TfrmIszrSeznamOsob(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmIszrSeznamOsob"));
    setWindowTitle(QStringLiteral("Seznam obyvatel"));
    tlbSeznam = new QToolBar(this);
    aNactiAdresy = tlbSeznam->addAction(QIcon(dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(135)),
                                        QStringLiteral("Načíst adresy"));
    guard::connect(DAlog::lcStateClients(), aNactiAdresy, &QAction::triggered, this,
                   [this]() { NactiAdresy(); });

    grdSeznam = new QTableWidget(0, colPocet, this);
    grdSeznam->setObjectName(QStringLiteral("grdSeznam"));
    grdSeznam->setHorizontalHeaderLabels({QStringLiteral("Jméno"), QStringLiteral("Příjmení"),
                                          QStringLiteral("Datum Narození"), QStringLiteral("Číslo dokladu"),
                                          QStringLiteral("Typ dokladu"), QStringLiteral("Adresa")});
    grdSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSeznam->horizontalHeader()->setStretchLastSection(true);
    // Each column at least as wide as its title.
    for (int i = 0; i < colPocet; ++i)
        grdSeznam->setColumnWidth(i, std::max(grdSeznam->horizontalHeader()->defaultSectionSize(),
                                              grdSeznam->horizontalHeader()->sectionSizeHint(i)));
    grdSeznam->verticalHeader()->hide();
    guard::connect(DAlog::lcStateClients(), grdSeznam, &QTableWidget::cellDoubleClicked, this,
                   [this](int, int) { done(QDialog::Accepted); });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tlbSeznam);
    lay->addWidget(grdSeznam, 1);
    lay->addWidget(IszrDialogy::OkStornoButtons(this));
    resize(900, 400);
}

void TfrmIszrSeznamOsob::Fill(const std::vector<QDomElement>& pOsoby, TIszrVolani* pVolani) {
    fvOsoby = pOsoby;
    fvVolani = pVolani;
    // Addresses of an earlier list must go, because they are matched to persons by position alone.
    fvAdresy.clear();
    // With sorting on, a row could move as soon as its first cell is set, and the remaining cells
    // would land in another person's row.
    grdSeznam->setSortingEnabled(false);
    grdSeznam->setRowCount(0);
    for (int i = 0; i < int(fvOsoby.size()); ++i) {
        const QDomElement& os = fvOsoby[i];
        const int row = grdSeznam->rowCount();
        grdSeznam->insertRow(row);
        auto* jmeno = new QTableWidgetItem(jmenoText(os, QStringLiteral("Jmeno")));
        jmeno->setData(Qt::UserRole, i);  // the person's position, whatever the sort order
        grdSeznam->setItem(row, colJmeno, jmeno);
        grdSeznam->setItem(row, colPrijmeni, new QTableWidgetItem(jmenoText(os, QStringLiteral("Prijmeni"))));
        auto* datum = new QTableWidgetItem;
        const QString narozeni = jmenoText(os, QStringLiteral("DatumNarozeni"));
        // The first ten characters drop a trailing time zone: "1980-05-17Z" becomes "1980-05-17".
        // The cell stores a QDate, so the column sorts by time and not by text. An invalid date
        // leaves the cell empty.
        const QDate d = QDate::fromString(narozeni.left(10), Qt::ISODate);
        if (d.isValid()) datum->setData(Qt::DisplayRole, d);
        grdSeznam->setItem(row, colDatumNarozeni, datum);
        QString cislo, typ;
        const std::vector<QDomElement> doklady =
            TEgonOdpoved::Children(TEgonOdpoved::Element(os, QStringLiteral("Doklady")), QStringLiteral("Doklad"));
        if (!doklady.empty()) {
            cislo = TEgonOdpoved::Element(doklady.front(), QStringLiteral("Cislo")).text().trimmed();
            const QString kod = TEgonOdpoved::Element(doklady.front(), QStringLiteral("Druh")).text().trimmed();
            const int druh = TServiceEgon::DokladDruhZKodu(kod);
            // The kind is converted back to a code and compared, so a code the table does not know
            // leaves the type blank instead of showing the name of another kind.
            if (TServiceEgon::DokladKod(druh) == kod) typ = TServiceEgon::DokladNazev(druh);
        }
        grdSeznam->setItem(row, colDokladCislo, new QTableWidgetItem(cislo));
        grdSeznam->setItem(row, colDokladTyp, new QTableWidgetItem(typ));
        // The empty item is needed: NactiAdresy later writes into it without checking that it
        // exists.
        grdSeznam->setItem(row, colAdresa, new QTableWidgetItem);
    }
    // Switching sorting on sorts the rows at once, so the row selected next is the first one
    // shown, not necessarily the first person of the answer.
    grdSeznam->setSortingEnabled(true);
    if (grdSeznam->rowCount() > 0) grdSeznam->setCurrentCell(0, 0);
}

int TfrmIszrSeznamOsob::RadekOsoby(int pIndex) const {
    for (int r = 0; r < grdSeznam->rowCount(); ++r)
        if (grdSeznam->item(r, colJmeno)->data(Qt::UserRole).toInt() == pIndex) return r;
    return -1;
}

QDomElement TfrmIszrSeznamOsob::PolozkovaAdresa(const TEgonOdpoved& pOdpoved) {
    return pOdpoved.Element(QStringLiteral("RuianOdpoved/RuianCtiAdresu2DataResponse/Adresa/PolozkovaAdresa"));
}

std::optional<TEgonOdpoved> TfrmIszrSeznamOsob::ctiAdresu(int pIndex) const {
    return TServiceEgon::E251(fvVolani, kodAdresy(fvOsoby[pIndex]), TFormatAdresyType::POLOZKOVY, true);
}

void TfrmIszrSeznamOsob::NactiAdresy() {
    TCekani cekani(grdSeznam);
    // Sorting stays off while the rows are written, so that each row keeps its place.
    const bool razeni = grdSeznam->isSortingEnabled();
    grdSeznam->setSortingEnabled(false);
    // Restores sorting on any exit. It is declared after cekani and therefore destroyed first, so
    // the rows are sorted again while the grid is still frozen.
    struct TRazeni {
        QTableWidget* grid;
        bool on;
        ~TRazeni() { grid->setSortingEnabled(on); }
    } obnov{grdSeznam, razeni};
    // One empty slot per person. A slot that stays empty because its query gave no answer makes
    // Potvrd ask again for that person.
    fvAdresy.assign(fvOsoby.size(), std::nullopt);
    for (int i = 0; i < int(fvOsoby.size()); ++i) {
        fvAdresy[i] = ctiAdresu(i);
        // One person without an answer leaves only that address blank; the loop goes on with the
        // others.
        if (!fvAdresy[i]) continue;
        const QDomElement a = PolozkovaAdresa(*fvAdresy[i]);
        if (a.isNull()) continue;
        auto t = [&a](const char* pName) { return TEgonOdpoved::Element(a, QString::fromLatin1(pName)).text().trimmed(); };
        QString text;
        // A missing house, orientation or postcode number arrives here as 0.
        DAiszr::IszrAdresaTextem(t("ObecNazev"), t("UliceNazev"), t("CisloDomovni").toLongLong(),
                                 t("CisloOrientacni").toLongLong(), t("PostaKod").toLongLong(), text);
        const int row = RadekOsoby(i);
        if (row >= 0) grdSeznam->item(row, colAdresa)->setText(text);
    }
}

// Sets FOsoba and FAdresa from the current row. It returns true even when the address query gives
// nothing; FAdresa is then empty and the person is still accepted.
bool TfrmIszrSeznamOsob::Potvrd() {
    const int row = grdSeznam->currentRow();
    if (row < 0 || !grdSeznam->item(row, colJmeno)) return false;
    const int i = grdSeznam->item(row, colJmeno)->data(Qt::UserRole).toInt();
    if (i < 0 || i >= int(fvOsoby.size())) return false;
    FOsoba = fvOsoby[i];
    if (i < int(fvAdresy.size()) && fvAdresy[i]) {
        FAdresa = fvAdresy[i];
    } else {
        // Only a single query runs here, so the wait window is shown but no grid is frozen.
        TCekani cekani(nullptr);
        FAdresa = ctiAdresu(i);
    }
    return true;
}

void TfrmIszrSeznamOsob::done(int pResult) {
    // Without a usable row the dialog stays open. The double click, F12 and OK all end up here.
    if (pResult == QDialog::Accepted && !Potvrd()) return;
    QDialog::done(pResult);
}

void TfrmIszrSeznamOsob::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmIszrSeznamOsob::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    grdSeznam->setFocus();
}

bool TfrmIszrSeznamOsob::Zeptej(const TEgonOdpoved& pOdpoved, TIszrVolani* pVolani, QDomElement& pOsoba,
                                QDomElement& pAdresa) {
    if (RIdiro::DA_IsHeadless()) return false;
    TfrmIszrSeznamOsob dlg;
    dlg.Fill(TEgonOdpoved::Children(pOdpoved.Element(QStringLiteral("RobOdpoved/RobCtiPodleUdajuDataResponse")),
                                    QStringLiteral("Osoba")),
             pVolani);
    if (dlg.exec() != QDialog::Accepted) return false;
    pOsoba = dlg.FOsoba;
    // A null element tells the caller that the person was chosen but no itemised address was
    // obtained.
    pAdresa = dlg.FAdresa ? PolozkovaAdresa(*dlg.FAdresa) : QDomElement();
    return true;
}
