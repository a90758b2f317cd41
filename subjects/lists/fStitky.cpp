/*
 * Prints address labels from a data set, starting at a position picked on a grid of 24 clickable
 * panels. VyberPanel keeps the chosen number in fvCurStitekNum and repaints the panels; Tisk turns
 * that number into blank labels in front of the first address, lays everything into a memory table
 * with one record per sheet row and hands it to the report for preview. p_DvaSloupce has to run
 * before Tisk when the sheet has two columns, because it decides both the column count and the
 * renumbering of the chosen panel. The data set is borrowed, not owned.
 */
#include "fStitky.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DARodivReport.h"
#include "DAStitek.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "DAerror.h"

std::function<int(TfrmStitky&)> TfrmStitky::OnExecModal;
bool TfrmStitky::SimulujChybuKopie = false;

TfrmStitky::TfrmStitky(db::DataSet* pDataSet, QWidget* pParent)
    : TADialog(pParent), m_ds(pDataSet), m_report(std::make_unique<TRodivReport>()) {
    setWindowTitle(QStringLiteral("Štítky 70 x 36"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Vyberte počáteční pozici tisku:"), this));
    auto* grid = new QGridLayout;
    // Row letter and column digit both come from the index: i = 4 shows "B2" and is named Panel5.
    // The list index is the panel number less one, which showPanels and eventFilter rely on.
    for (int i = 0; i < 24; ++i) {
        auto* p = new QLabel(QStringLiteral("%1%2").arg(QChar(u'A' + i / 3)).arg(i % 3 + 1), this);
        p->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        p->setAlignment(Qt::AlignCenter);
        // Without this the label would not paint the background colour that showPanels puts into
        // its palette.
        p->setAutoFillBackground(true);
        p->setMinimumSize(60, 24);
        p->installEventFilter(this);
        grid->addWidget(p, i / 3, i % 3);
        panels << p;
    }
    l->addLayout(grid);
    auto* rep = new QHBoxLayout;
    rep->addWidget(new QLabel(QStringLiteral("Počet opakování jedné adresy"), this));
    edtOpakovani = new QSpinBox(this);
    edtOpakovani->setRange(1, 1000000000);
    edtOpakovani->setValue(1);
    rep->addWidget(edtOpakovani);
    l->addLayout(rep);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("&OK (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("&Storno"), this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnStorno);
    l->addLayout(buttons);
    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this] { Tisk(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    VyberPanel(1);
}

// Defined here and not in the header because the unique_ptr needs the complete TRodivReport to
// delete it.
TfrmStitky::~TfrmStitky() = default;

void TfrmStitky::p_DvaSloupce() {
    // The grid is fetched as item 1 of the outer layout, so it has to stay directly behind the
    // heading label added in the constructor.
    m_dvaSloupce = true;
    // Rows of two: the first two panels of a row share its width, the third hides.
    auto* grid = static_cast<QGridLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(1)->layout());
    for (int i = 0; i < 24; ++i) {
        if (i % 3 == 2) {
            panels[i]->hide();
        } else {
            grid->removeWidget(panels[i]);
            grid->addWidget(panels[i], i / 3, i % 3);
        }
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
}

void TfrmStitky::VyberPanel(int pCislo) {
    // A number outside the sheet is ignored and the previous choice stays.
    if (pCislo < 1 || pCislo > 24) return;
    fvCurStitekNum = pCislo;
    showPanels();
}

void TfrmStitky::showPanels() {
    for (int i = 0; i < panels.size(); ++i) {
        const bool chosen = i + 1 == fvCurStitekNum;
        const QColor navy(0, 0, 128), sky(166, 202, 240);
        QPalette pal = panels[i]->palette();
        pal.setColor(QPalette::Window, chosen ? navy : sky);
        pal.setColor(QPalette::WindowText, chosen ? sky : navy);
        panels[i]->setPalette(pal);
    }
}

bool TfrmStitky::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseButtonPress) {
        // The cast serves a pointer comparison only; an object that is not a panel gives -1 and
        // goes on to the dialog.
        const int i = int(panels.indexOf(static_cast<QLabel*>(pObject)));
        if (i >= 0) {
            VyberPanel(i + 1);
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmStitky::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        Tisk();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

int TfrmStitky::exec() {
    // Each run starts at the first panel again, which also drops the label position that Tisk
    // leaves in fvCurStitekNum.
    VyberPanel(1);
    return ModalniBeh(OnExecModal, "TfrmStitky: no display, the form is not shown");
}

void TfrmStitky::Tisk() {
    // 1. The addresses copied into memory, each as many times as asked, as text.
    report::MemTable kopie(QStringLiteral("Kopie"));
    bool zKopie = false;
    try {
        if (SimulujChybuKopie) throw DAerror::Exception(QStringLiteral("Adresy nelze zkopírovat."));
        for (int i = 0; i < m_ds->fieldCount(); ++i) kopie.addField(m_ds->field(i).name);
        const int opakovani = edtOpakovani->value();
        m_ds->first();
        // Repeats stay side by side: two addresses with a count of 3 give the rows A A A B B B.
        while (!m_ds->eof()) {
            for (int n = 0; n < opakovani; ++n) {
                kopie.append();
                for (int i = 0; i < m_ds->fieldCount(); ++i)
                    kopie.setValue(m_ds->field(i).name, db::valueText(m_ds->value(i)));
            }
            m_ds->next();
        }
        // Set after the last row, so a copy that broke off halfway is not printed from.
        zKopie = true;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Adresy nelze zkopírovat"));
        zKopie = false;
    }
    // 2. On the 2-column sheet the panel number becomes a label position.
    if (m_dvaSloupce) fvCurStitekNum = fvCurStitekNum - fvCurStitekNum / 3;
    const int sloupcu = m_dvaSloupce ? 2 : 3;

    // 3. The labels laid into sheet rows after the empty ones.
    QList<DAStitek::TStitekRadky> stitky;
    // Panel 5 on the 3-column sheet gives four blanks, so the first address has index 4 and lands
    // in row 2, column 2.
    for (int i = 0; i < PocetPrazdnych(); ++i) stitky << DAStitek::TStitekRadky{};
    auto hodnota = [](const QVariant& v) { return db::valueText(v); };
    if (zKopie) {
        for (int r = 0; r < kopie.rowCount(); ++r)
            stitky << DAStitek::StitekRadky(hodnota(kopie.cell(r, QStringLiteral("FIRMA1"))),
                                            hodnota(kopie.cell(r, QStringLiteral("FIRMA2"))),
                                            hodnota(kopie.cell(r, QStringLiteral("ULICE"))),
                                            hodnota(kopie.cell(r, QStringLiteral("PSC"))),
                                            hodnota(kopie.cell(r, QStringLiteral("OBEC"))));
    } else {
        // Reads from the current record of the data set; a field it does not have yields an empty
        // text. On this path an address prints once, whatever the repeat count.
        auto pole = [this](const char* f) {
            const int i = m_ds->fieldIndex(QString::fromLatin1(f));
            return i < 0 ? QString() : db::valueText(m_ds->value(i));
        };
        m_ds->first();
        while (!m_ds->eof()) {
            stitky << DAStitek::StitekRadky(pole("FIRMA1"), pole("FIRMA2"), pole("ULICE"), pole("PSC"), pole("OBEC"));
            m_ds->next();
        }
    }
    report::MemTable listy(QStringLiteral("Stitky"));
    for (int c = 1; c <= sloupcu; ++c)
        for (const char* f : {"RADEK1", "RADEK2", "ULICE", "PSC", "OBEC"})
            listy.addField(QStringLiteral("%1_%2").arg(QLatin1String(f)).arg(c));
    for (int i = 0; i < stitky.size(); ++i) {
        // Columns count from 1 to match the field names, and a new record begins whenever the
        // column returns to 1.
        const int c = i % sloupcu + 1;
        if (c == 1) listy.append();
        const DAStitek::TStitekRadky& s = stitky[i];
        listy.setValue(QStringLiteral("RADEK1_%1").arg(c), s.Radek1);
        listy.setValue(QStringLiteral("RADEK2_%1").arg(c), s.Radek2);
        listy.setValue(QStringLiteral("ULICE_%1").arg(c), s.Ulice);
        listy.setValue(QStringLiteral("PSC_%1").arg(c), s.Psc);
        listy.setValue(QStringLiteral("OBEC_%1").arg(c), s.Obec);
    }
    // The report holds a bare pointer to a local table, so it is cleared on the normal path and on
    // the exception path before the table goes away.
    m_report->DataSource = &listy;
    try {
        m_report->Preview(QRect(), 100);
    } catch (const std::exception&) {
        m_report->DataSource = nullptr;
        throw;
    }
    m_report->DataSource = nullptr;
    accept();
}
