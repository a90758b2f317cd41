/*
 * Shows what TPodlimitniPreprava calculates for one transport: quantity and points for four
 * transport categories, the total and the yes or no answer. The constructor only lays out the
 * window with zeros; the calculation runs on the first showEvent, and its failure closes the
 * dialog. The answer written to edtPodlimit is also the state that btnInfoClick reads to choose
 * the explanation.
 */
#include "fDAPodlimitniPreprava.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDAPodlimitniPreprava.h"

// Touches no data: pDB and pIdPrepravy are only kept for p_Vypocitat.
TfrmDAPodlimitniPreprava::TfrmDAPodlimitniPreprava(db::Database* pDB, qint64 pIdPrepravy, QWidget* pParent)
    : QDialog(pParent), FDB(pDB), FIdPrepravy(pIdPrepravy) {
    setWindowTitle(QStringLiteral("Výpočet podlimitního množství"));
    auto* lay = new QGridLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Výpočet za přepravní kategorie"), this), 0, 0, 1, 2);
    grdKategorie = new QTableWidget(2, 4, this);
    grdKategorie->setHorizontalHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4")});
    grdKategorie->setVerticalHeaderLabels({QStringLiteral("Součet kg/lt"), QStringLiteral("∑ bodů")});
    grdKategorie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every cell needs its item now, because p_Vypocitat writes through item(), which returns null
    // for a cell without one.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) grdKategorie->setItem(r, c, new QTableWidgetItem(QStringLiteral("0")));
    lay->addWidget(grdKategorie, 1, 0, 1, 2);
    // Needs the headers and items in place. The window is not visible yet, so this call sets only
    // the limits of the table.
    p_RozmerTabulky();
    lay->addWidget(new QLabel(QStringLiteral("Celkem bodů za všechny PK"), this), 2, 0);
    edtCelkem = new QLineEdit(QStringLiteral("0"), this);
    edtCelkem->setReadOnly(true);
    lay->addWidget(edtCelkem, 2, 1);
    lay->addWidget(new QLabel(QStringLiteral("Podlimit"), this), 3, 0);
    edtPodlimit = new QLineEdit(this);
    edtPodlimit->setReadOnly(true);
    lay->addWidget(edtPodlimit, 3, 1);
    btnInfo = new QPushButton(QStringLiteral("Informace"), this);
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    lay->addWidget(btnInfo, 4, 0);
    lay->addWidget(btnOk, 4, 1);
    guard::connect(DAlog::lcTransport(), btnInfo, &QPushButton::clicked, this, [this] { btnInfoClick(); });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

// The cells are written only after Vypocitat has returned, so an exception from it leaves the
// previous values, at first the zeros.
bool TfrmDAPodlimitniPreprava::p_Vypocitat() {
    try {
        TPodlimitniPreprava v(FDB, FIdPrepravy);
        v.Vypocitat();
        // The order of the pointers is the order of the columns: index 0 is Ktg1 under the header
        // "1". They point into v and are valid only inside this block.
        const TPodlimitniPreprava::TKgLtBody* k[] = {&v.Ktg1, &v.Ktg2, &v.Ktg3, &v.Ktg4};
        for (int c = 0; c < 4; ++c) {
            grdKategorie->item(0, c)->setText(k[c]->KtgLtAsString());
            grdKategorie->item(1, c)->setText(k[c]->BodyAsString());
        }
        edtCelkem->setText(v.CelkemBoduAsString());
        edtPodlimit->setText(v.PodlimitniAnoNe());
        // Repeated because the column widths depend on the texts just written.
        p_RozmerTabulky();
        // With the focus here the keyboard can close the window at once.
        btnOk->setFocus();
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při výpočtu došlo k chybě!\r\n") + DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

// The table shows its four categories and two rows whole: each column as wide as its
// values need and at least as wide as a quantity of a million with three decimals, the
// table as large as its cells and headers; a window already shown grows to it.
void TfrmDAPodlimitniPreprava::p_RozmerTabulky() {
    const QFontMetrics fm(grdKategorie->font());
    const int nejmene = fm.horizontalAdvance(QStringLiteral("0 000 000,000")) + 12;
    // Starts with the frame on both sides and the row headers. Their sizeHint is used because the
    // first call comes before the window is laid out, when actual sizes are not yet settled.
    int w = 2 * grdKategorie->frameWidth() + grdKategorie->verticalHeader()->sizeHint().width();
    for (int c = 0; c < grdKategorie->columnCount(); ++c) {
        grdKategorie->resizeColumnToContents(c);
        // Fitting comes first and the minimum is applied after it: a column fitted to 60 pixels
        // with a minimum of 92 becomes 92, one fitted to 120 stays 120.
        grdKategorie->setColumnWidth(c, std::max(grdKategorie->columnWidth(c), nejmene));
        w += grdKategorie->columnWidth(c);
    }
    int h = 2 * grdKategorie->frameWidth() + grdKategorie->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < grdKategorie->rowCount(); ++r) h += grdKategorie->rowHeight(r);
    // With the table sized to its content there is nothing to scroll, and a bar would take space
    // that w and h do not count.
    grdKategorie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdKategorie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdKategorie->setMinimumSize(w, h);
    // Together with the minimum this fixes the height, while the width may still grow with the
    // window.
    grdKategorie->setMaximumHeight(h);
    if (isVisible()) {
        // The layout has to take in the new minimum first, otherwise minimumSizeHint could still
        // answer for the old table size.
        layout()->activate();
        const QSize s = minimumSizeHint();
        // The window only grows. At 400 x 300 with a hint of 450 x 280 it becomes 450 x 300, so a
        // size the user has enlarged is not taken back.
        if (s.width() > width() || s.height() > height()) resize(std::max(width(), s.width()), std::max(height(), s.height()));
    }
}

// The answer is compared exactly, including case, so the texts tested here must stay the same as
// those PodlimitniAnoNe returns; otherwise the information button does nothing.
QString TfrmDAPodlimitniPreprava::TextInformace(const QString& pOdpoved) {
    const QString n = QStringLiteral("\r\n");
    if (pOdpoved == QLatin1String("ANO"))
        return QStringLiteral("PODLIMITNÍ PŘEPRAVA (přeprava dle 1.1.3.6 ADR)") + n + n +
               QStringLiteral("- neplatí bezpečnostní předpisy podle kap. 1.10 Dohody ADR") + n +
               QStringLiteral("- vozidlo se neoznačuje oranžovými tabulkami") + n +
               QStringLiteral("- ve vozidle nemusejí být písemné pokyny") + n +
               QStringLiteral("- vozidlo musí být vybaveno přenosným hasicím přístrojem pro třídy hořlavosti A, B a "
                              "C s obsahem nejméně 2 kg suchého prášku") +
               n +
               QStringLiteral("- řidič musí být školen minimálně dle kap. 1.3 Dohody ADR jako osoba podílející se na "
                              "přepravě nebezpečných věcí") +
               n + n +
               QStringLiteral("POZOR: Pokud jsou v jedné dopravní jednotce přepravovány nebezpečné věci různých "
                              "přepravních kategorií, pak součet přepočteného množství nesmí překročit vypočtenou "
                              "hodnotu „1 000“.");
    if (pOdpoved == QLatin1String("NE"))
        return QStringLiteral("NADLIMITNÍ PŘEPRAVA (přeprava plně dle ADR)") + n + n +
               QStringLiteral("- řidič musí být školen pro přepravu nebezpečných věcí dle kap. 8.2 Dohody ADR") + n +
               QStringLiteral("- musí být jmenován bezpečnostní poradce ADR") + n +
               QStringLiteral("- v dopravní jednotce musí být uloženy písemné pokyny") + n +
               QStringLiteral("- dopravní jednotka musí být označena oranžovou tabulkou") + n +
               QStringLiteral("- dopravní jednotka musí být vybavena následující výbavou: Základní havarijní vak, "
                              "zakládací klín pro každé vozidlo, dva stojací výstražné prostředky (např. 2 "
                              "trojúhelníky, svítilny, kužely apod.), kapalina pro výplach očí (není vyžadována pro "
                              "třídu 1 a 2); pro každého člena osádky vozidla: fluoreskující výstražná vesta, "
                              "přenosná svítilna, pár ochranných rukavic, ochrana očí; práškové hasící přístroje dle "
                              "celkové hmotnosti dopravní jednotky") +
               n + n +
               QStringLiteral("POZOR: Pokud bude prováděna přeprava hořlavých plynů (bezp. značka 2.1) v uzavřeném "
                              "vozidle (např. skříňové vozidlo, uzavřené dodávkové vozidlo apod.) ve výbavě musí být "
                              "svítilna do výbušného prostředí.") +
               n + n +
               QStringLiteral("POZOR: Pokud se UN 0081, 0082, 0084, 0241, 0331, 0332, 0482, 1005 a 1017 přepravují "
                              "samostatně, je nejvyšší celkové množství na dopravní jednotku 50 kg.");
    return QString();
}

// Until a calculation succeeds edtPodlimit is empty, so no box appears.
void TfrmDAPodlimitniPreprava::btnInfoClick() {
    const QString t = TextInformace(edtPodlimit->text());
    if (!t.isEmpty()) RIdiro::DA_BoxInfo(t);
}

void TfrmDAPodlimitniPreprava::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    if (FSpocteno) return;
    // Set before calculating, because a show event can come again, for instance when the window is
    // restored, and the calculation is to run once even if it failed.
    FSpocteno = true;
    // The closing is put off to the event loop. During this event exec() has shown the dialog but
    // not yet entered its own loop, so a direct reject() would have no loop to end. With this as
    // the timer's context, the call is dropped if the dialog is gone by then.
    if (!p_Vypocitat())
        QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcTransport(), [this] { reject(); }));
}

void TfrmDAPodlimitniPreprava::keyPressEvent(QKeyEvent* pEvent) {
    // Only plain F12 confirms; with Shift, Ctrl or Alt the key goes on to QDialog.
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);  // Esc rejects
}

// The result of exec() is ignored, since the window only displays and closing it either way means
// the same. The call returns once the window is closed.
void TfrmDAPodlimitniPreprava::OpenForm(db::Database* pDB, qint64 pIdPrepravy) {
    TfrmDAPodlimitniPreprava f(pDB, pIdPrepravy);
    f.exec();
}
