#include "ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "ReportExport.h"
#include "ReportPaint.h"
#include "ReportPrint.h"

namespace report {

std::function<void(PreviewWindow&)> PreviewWindow::OnExec;
std::function<QString(QWidget*, const QString&, const QString&, bool)> PreviewWindow::FileDialog =
    [](QWidget* parent, const QString& caption, const QString& filter, bool save) {
        return save ? QFileDialog::getSaveFileName(parent, caption, QString(), filter)
                    : QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    };

PreviewWindow::PreviewWindow(Report* report, const PreparedReport& prepared, QWidget* parent)
    : QDialog(parent), m_report(report), m_prepared(prepared) {
    setWindowTitle(QStringLiteral("Náhled sestavy"));
    resize(900, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);

    m_print = bar->addAction(QStringLiteral("Tisk"), this, [this] { printPrepared(); });
    m_print->setVisible(!report || report->PreviewAllowPrint);
    if (report) {
        for (ExportFilter* f : report->exportFilters()) {
            QAction* a = bar->addAction(f->caption(), this, [this, f] {
                const QString name = f->ShowDialog || f->FileName.isEmpty()
                                         ? FileDialog(this, QStringLiteral("Export"), QStringLiteral("*") + f->extension(), true)
                                         : f->FileName;
                if (!name.isEmpty()) exportTo(f, name);
            });
            m_exports << a;
        }
    }
    bar->addSeparator();
    const bool loadSave = !report || report->PreviewAllowLoadSave;
    m_load = bar->addAction(QStringLiteral("Otevřít"), this, [this] {
        const QString n = FileDialog(this, QStringLiteral("Otevřít připravenou sestavu"), QStringLiteral("*.nrp"), false);
        if (!n.isEmpty()) loadPrepared(n);
    });
    m_save = bar->addAction(QStringLiteral("Uložit"), this, [this] {
        const QString n = FileDialog(this, QStringLiteral("Uložit připravenou sestavu"), QStringLiteral("*.nrp"), true);
        if (!n.isEmpty()) savePrepared(n);
    });
    m_edit = bar->addAction(QStringLiteral("Upravit"), this, [this] {
        if (!OnEdit) return;
        OnEdit();
        if (m_report) {
            try {
                PreparedReport p;
                prepare(*m_report, p);
                m_prepared = std::move(p);
                m_page = qMin(m_page, qMax(0, m_prepared.pageCount() - 1));
                updateNavigation();
                showPage();
            } catch (const Error& e) {
                showError(e.fullText());
            }
        }
    });
    m_load->setVisible(loadSave);
    m_save->setVisible(loadSave);
    m_edit->setVisible(loadSave);
    bar->addSeparator();
    bar->addAction(QStringLiteral("|<"), this, [this] { setCurrentPage(0); });
    bar->addAction(QStringLiteral("<"), this, [this] { setCurrentPage(m_page - 1); });
    m_pageSpin = new QSpinBox(this);
    bar->addWidget(m_pageSpin);
    m_pageLabel = new QLabel(this);
    bar->addWidget(m_pageLabel);
    bar->addAction(QStringLiteral(">"), this, [this] { setCurrentPage(m_page + 1); });
    bar->addAction(QStringLiteral(">|"), this, [this] { setCurrentPage(pageCount() - 1); });
    m_zoomBox = new QComboBox(this);
    for (int z : {50, 75, 100, 125, 150, 200}) m_zoomBox->addItem(QStringLiteral("%1 %").arg(z), z / 100.0);
    m_zoomBox->setCurrentIndex(2);
    bar->addWidget(m_zoomBox);
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(m_zoomBox->itemData(i).toDouble()); });
    connect(m_pageSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (v - 1 != m_page) setCurrentPage(v - 1);
    });

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_picture = new QLabel;
    m_scroll->setWidget(m_picture);
    layout->addWidget(m_scroll, 1);
    updateNavigation();
    showPage();
}

QStringList PreviewWindow::exportCaptions() const {
    QStringList out;
    for (QAction* a : m_exports)
        if (a->isVisible()) out << a->text();
    return out;
}

void PreviewWindow::setCurrentPage(int page) {
    if (pageCount() == 0) return;
    m_page = qBound(0, page, pageCount() - 1);
    updateNavigation();
    showPage();
}

void PreviewWindow::setZoom(double zoom) {
    m_zoom = qBound(0.1, zoom, 8.0);
    showPage();
}

QImage PreviewWindow::pageImage() const {
    if (m_page < 0 || m_page >= pageCount()) return QImage();
    return renderPage(m_prepared.pages[size_t(m_page)], kUnitsPerInch * m_zoom);
}

void PreviewWindow::showPage() {
    const QImage img = pageImage();
    m_picture->setPixmap(QPixmap::fromImage(img));
    m_picture->resize(img.size());
}

void PreviewWindow::updateNavigation() {
    const QSignalBlocker block(m_pageSpin);
    m_pageSpin->setRange(pageCount() ? 1 : 0, qMax(1, pageCount()));
    m_pageSpin->setValue(m_page + 1);
    m_pageLabel->setText(QStringLiteral(" z %1 ").arg(pageCount()));
}

void PreviewWindow::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Chyba!"), text, QMessageBox::Ok, this);
    if (OnExec) return;  // under test no box is shown
    box.exec();
}

bool PreviewWindow::exportTo(ExportFilter* filter, const QString& fileName) {
    try {
        filter->FileName = fileName;
        filter->exportReport(m_prepared);
        return true;
    } catch (const Error& e) {
        showError(e.fullText());
        return false;
    }
}

bool PreviewWindow::printPrepared() {
    try {
        PrintSettings s;
        s.showDialog = true;
        return printReport(m_prepared, s);
    } catch (const Error& e) {
        showError(e.fullText());
        return false;
    }
}

bool PreviewWindow::savePrepared(const QString& fileName) {
    try {
        m_prepared.saveToFile(fileName);
        return true;
    } catch (const Error& e) {
        showError(e.fullText());
        return false;
    }
}

bool PreviewWindow::loadPrepared(const QString& fileName) {
    try {
        PreparedReport p;
        p.loadFromFile(fileName);
        m_prepared = std::move(p);
        m_page = 0;
        updateNavigation();
        showPage();
        return true;
    } catch (const Error& e) {
        showError(e.fullText());
        return false;
    }
}

int PreviewWindow::exec() {
    if (OnExec) {
        OnExec(*this);
        return result();
    }
    return QDialog::exec();
}

void showPreview(Report& report, const PreparedReport* prepared) {
    PreparedReport own;
    if (!prepared) {
        prepare(report, own);
        prepared = &own;
    }
    PreviewWindow w(&report, *prepared);
    w.exec();
}

}  // namespace report
