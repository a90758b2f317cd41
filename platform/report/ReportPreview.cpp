#include "ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <optional>

#include "ActionGuard.h"
#include "ReportExport.h"
#include "ReportPaint.h"
#include "ReportPrint.h"

namespace report {

namespace {

Q_LOGGING_CATEGORY(lcPreview, "nerta.report")

// Runs an action of the window; what went wrong, in the words of its box, or nothing.
std::optional<QString> failureOf(const std::function<void()>& action) {
    try {
        action();
        return std::nullopt;
    } catch (const Error& e) {
        return e.fullText();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Pro tuto akci není dost paměti.");
    } catch (const std::exception& e) {
        return QStringLiteral("Akce se nezdařila.\r\n") + QString::fromLocal8Bit(e.what());
    }
}

}  // namespace

std::function<void(PreviewWindow&)> PreviewWindow::OnExec;
std::function<QString(QWidget*, const QString&, const QString&, bool)> PreviewWindow::FileDialog =
    [](QWidget* parent, const QString& caption, const QString& filter, bool save) {
        return save ? QFileDialog::getSaveFileName(parent, caption, QString(), filter)
                    : QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    };

PreviewWindow::PreviewWindow(Report* report, const PreparedReport& prepared, QWidget* parent)
    : QDialog(parent), m_report(report), m_prepared(prepared) {
    // The pages are held packed, the last few shown unpacked (PreparedReport::page).
    m_prepared.packAll();
    setWindowTitle(QStringLiteral("Náhled sestavy"));
    // As large as the screen allows, within the smallest supported one (1366 × 740
    // without the title bar); the page fills the view's width (below).
    QSize size(1366, 740);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);

    m_print = bar->addAction(QStringLiteral("Tisk"), this,
                             guard::wrap(this, lcPreview(), [this] { printPrepared(); }));
    m_print->setVisible(!report || report->PreviewAllowPrint);
    if (report) {
        for (ExportFilter* f : report->exportFilters()) {
            QAction* a = bar->addAction(f->caption(), this, guard::wrap(this, lcPreview(), [this, f] {
                                            const QString name =
                                                f->ShowDialog || f->FileName.isEmpty()
                                                    ? FileDialog(this, QStringLiteral("Export"),
                                                                 QStringLiteral("*") + f->extension(), true)
                                                    : f->FileName;
                                            if (!name.isEmpty()) exportTo(f, name);
                                        }));
            m_exports << a;
        }
    }
    bar->addSeparator();
    const bool loadSave = !report || report->PreviewAllowLoadSave;
    m_loadSave = loadSave;
    m_load = bar->addAction(QStringLiteral("Otevřít"), this, guard::wrap(this, lcPreview(), [this] {
                                const QString n =
                                    FileDialog(this, QStringLiteral("Otevřít připravenou sestavu"),
                                               QStringLiteral("*.nrp"), false);
                                if (!n.isEmpty()) loadPrepared(n);
                            }));
    m_save = bar->addAction(QStringLiteral("Uložit"), this, guard::wrap(this, lcPreview(), [this] {
                                const QString n =
                                    FileDialog(this, QStringLiteral("Uložit připravenou sestavu"),
                                               QStringLiteral("*.nrp"), true);
                                if (!n.isEmpty()) savePrepared(n);
                            }));
    m_edit = bar->addAction(QStringLiteral("Upravit"));
    // The designer and the new preparation run the program's code (the data fillers):
    // a report error is shown in the window's box, anything else goes to the program's
    // guard; the preview stays open with the pages it had.
    guard::connect(lcPreview(), m_edit, &QAction::triggered, this, [this] {
        if (!OnEdit) return;
        try {
            OnEdit();
            if (m_report) {
                PreparedReport p;
                PrepareOptions o;
                o.progress = PrepareProgress;
                o.packPages = true;
                prepare(*m_report, p, o);
                m_prepared = std::move(p);
                m_page = qMin(m_page, qMax(0, m_prepared.pageCount() - 1));
                updateNavigation();
                showPage();
            }
        } catch (const Error& e) {
            showError(e.fullText());
        }
    });
    m_load->setVisible(loadSave);
    m_save->setVisible(loadSave);
    m_edit->setVisible(false);  // shown in exec() when there is an editor
    bar->addSeparator();
    bar->addAction(QStringLiteral("|<"), this, guard::wrap(this, lcPreview(), [this] { setCurrentPage(0); }));
    bar->addAction(QStringLiteral("<"), this,
                   guard::wrap(this, lcPreview(), [this] { setCurrentPage(m_page - 1); }));
    m_pageSpin = new QSpinBox(this);
    bar->addWidget(m_pageSpin);
    m_pageLabel = new QLabel(this);
    bar->addWidget(m_pageLabel);
    bar->addAction(QStringLiteral(">"), this,
                   guard::wrap(this, lcPreview(), [this] { setCurrentPage(m_page + 1); }));
    bar->addAction(QStringLiteral(">|"), this,
                   guard::wrap(this, lcPreview(), [this] { setCurrentPage(pageCount() - 1); }));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cbZoom"));
    m_zoomBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int z : kZoomSteps) m_zoomBox->addItem(zoomText(z / 100.0), z / 100.0);
    m_zoomBox->addItem(QStringLiteral("Na šířku"), kZoomWidth);
    m_zoomBox->addItem(QStringLiteral("Celá stránka"), kZoomPage);
    bar->addWidget(m_zoomBox);
    guard::connect(lcPreview(), m_zoomBox, &QComboBox::activated, this, [this](int i) {
        const double z = m_zoomBox->itemData(i).toDouble();
        if (z == kZoomWidth)
            fitWidth();
        else if (z == kZoomPage)
            fitPage();
        else
            setZoom(z);
    });
    bar->addSeparator();
    m_findEdit = new QLineEdit(this);
    m_findEdit->setPlaceholderText(QStringLiteral("Hledat text"));
    m_findEdit->setMaximumWidth(160);
    bar->addWidget(m_findEdit);
    QAction* findAction = m_find = bar->addAction(
        QStringLiteral("Najít"), this, guard::wrap(this, lcPreview(), [this] {
            if (!find(m_findEdit->text()))
                showError(QStringLiteral("Text \"%1\" nebyl nalezen.").arg(m_findEdit->text()));
        }));
    guard::connect(lcPreview(), m_findEdit, &QLineEdit::returnPressed, findAction, &QAction::trigger);
    guard::connect(lcPreview(), m_pageSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (v - 1 != m_page) setCurrentPage(v - 1);
    });

    // The page list and the page side by side, nothing between them.
    auto* pages = new QWidget(this);
    auto* row = new QHBoxLayout(pages);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_pageList = new QListWidget(pages);
    m_pageList->setObjectName(QStringLiteral("lbStrany"));
    m_pageList->setFixedWidth(qMax(100, m_pageList->fontMetrics().horizontalAdvance(QStringLiteral("Strana 00000")) + 30));
    guard::connect(lcPreview(), m_pageList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_page) setCurrentPage(row);
    });
    m_scroll = new QScrollArea(pages);
    m_scroll->setObjectName(QStringLiteral("sbStrana"));
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_picture = new QLabel;
    m_scroll->setWidget(m_picture);
    // A fitted zoom follows the view's size (the window's, the toolbar's rows).
    m_scroll->viewport()->installEventFilter(this);
    row->addWidget(m_pageList);
    row->addWidget(m_scroll, 1);
    layout->addWidget(pages, 1);
    fillPageList();
    updateNavigation();
    // The page's width fills the view from the first showing on.
    m_zoomMode = ZoomMode::Width;
    applyZoomMode();
    showPage();
}

QString PreviewWindow::zoomText(double zoom) {
    return QStringLiteral("%1 %").arg(qRound(zoom * 100));
}

void PreviewWindow::updateZoomBox() {
    const QSignalBlocker block(m_zoomBox);
    // The fitted modes say the zoom they came to; a fixed zoom its own step, or an
    // entry of its own at the top when it is none of the steps.
    const int width = m_zoomBox->findData(kZoomWidth), page = m_zoomBox->findData(kZoomPage);
    m_zoomBox->setItemText(width, m_zoomMode == ZoomMode::Width
                                      ? QStringLiteral("Na šířku (%1)").arg(zoomText(m_zoom))
                                      : QStringLiteral("Na šířku"));
    m_zoomBox->setItemText(page, m_zoomMode == ZoomMode::Page
                                     ? QStringLiteral("Celá stránka (%1)").arg(zoomText(m_zoom))
                                     : QStringLiteral("Celá stránka"));
    if (m_zoomMode == ZoomMode::Width) {
        m_zoomBox->setCurrentIndex(width);
        return;
    }
    if (m_zoomMode == ZoomMode::Page) {
        m_zoomBox->setCurrentIndex(page);
        return;
    }
    const int own = m_zoomBox->findData(kZoomOwn, Qt::UserRole + 1);
    for (int i = 0; i < m_zoomBox->count(); ++i) {
        const double z = m_zoomBox->itemData(i).toDouble();
        if (i != own && z > 0 && qAbs(z - m_zoom) < 0.001) {
            if (own >= 0) m_zoomBox->removeItem(own);
            m_zoomBox->setCurrentIndex(m_zoomBox->findData(z));
            return;
        }
    }
    if (own >= 0) {
        m_zoomBox->setItemText(own, zoomText(m_zoom));
        m_zoomBox->setItemData(own, m_zoom);
        m_zoomBox->setCurrentIndex(own);
        return;
    }
    m_zoomBox->insertItem(0, zoomText(m_zoom), m_zoom);
    m_zoomBox->setItemData(0, kZoomOwn, Qt::UserRole + 1);
    m_zoomBox->setCurrentIndex(0);
}

QString PreviewWindow::zoomBoxText() const { return m_zoomBox->currentText(); }

void PreviewWindow::fillPageList() {
    const QSignalBlocker block(m_pageList);
    // The pages that came since (a preparation filling in) are added, the list kept.
    if (m_pageList->count() > pageCount()) m_pageList->clear();
    for (int i = m_pageList->count(); i < pageCount(); ++i) m_pageList->addItem(QStringLiteral("Strana %1").arg(i + 1));
    m_pageList->setCurrentRow(m_page);
}

void PreviewWindow::fitWidth() {
    m_zoomMode = ZoomMode::Width;
    applyZoomMode();
}

void PreviewWindow::fitPage() {
    m_zoomMode = ZoomMode::Page;
    applyZoomMode();
}

void PreviewWindow::applyZoomMode() {
    if (m_zoomMode == ZoomMode::Fixed || m_page < 0 || m_page >= pageCount()) return;
    // The size only: a packed page keeps it, nothing is unpacked for it.
    const PreparedPage& p = m_prepared.pages[size_t(m_page)];
    // The view without its scroll bars: with the page's width filled, the vertical one
    // shows, so its room is kept free.
    const QSize view = m_scroll->maximumViewportSize();
    const double bar = m_scroll->verticalScrollBar()->sizeHint().width();
    const double zw = (view.width() - 2 * kPageMargin - (m_zoomMode == ZoomMode::Width ? bar : 0)) / qMax(1.0, p.width);
    const double zh = (view.height() - 2 * kPageMargin) / qMax(1.0, p.height);
    m_zoom = qBound(0.05, m_zoomMode == ZoomMode::Width ? zw : qMin(zw, zh), 8.0);
    showPage();
}

// The view's own resizing (the window's, or the tool bar's wrapping) fits the page again.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* e) {
    if (m_scroll && watched == m_scroll->viewport() && e->type() == QEvent::Resize) applyZoomMode();
    return QDialog::eventFilter(watched, e);
}

bool PreviewWindow::find(const QString& text) {
    const QString needle = text.trimmed();
    if (needle.isEmpty() || pageCount() == 0) return false;
    // From the item after the last found one (on its page), then the following pages.
    int startPage = m_foundPage >= 0 ? m_foundPage : m_page;
    int startItem = m_foundPage >= 0 ? m_foundItem + 1 : 0;
    for (int n = 0; n <= pageCount(); ++n) {
        const int pg = (startPage + n) % pageCount();
        const auto& items = m_prepared.page(pg).items;
        for (int i = n == 0 ? startItem : 0; i < int(items.size()); ++i) {
            if (items[size_t(i)].kind != DrawItem::Text) continue;
            if (!plainText(items[size_t(i)]).contains(needle, Qt::CaseInsensitive)) continue;
            m_foundPage = pg;
            m_foundItem = i;
            setCurrentPage(pg);
            return true;
        }
    }
    m_foundPage = m_foundItem = -1;
    showPage();
    return false;
}

QRectF PreviewWindow::foundRect() const {
    if (m_foundPage < 0 || m_foundPage >= pageCount()) return QRectF();
    const auto& items = m_prepared.page(m_foundPage).items;
    return m_foundItem >= 0 && m_foundItem < int(items.size()) ? items[size_t(m_foundItem)].rect : QRectF();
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
    applyZoomMode();
    showPage();
}

void PreviewWindow::setZoom(double zoom) {
    m_zoomMode = ZoomMode::Fixed;
    m_zoom = qBound(0.1, zoom, 8.0);
    showPage();
}

QImage PreviewWindow::pageImage() const {
    if (m_page < 0 || m_page >= pageCount()) return QImage();
    m_prepared.setShownPage(m_page);
    QImage img = renderPage(m_prepared.page(m_page), kUnitsPerInch * m_zoom);
    if (m_foundPage == m_page) {
        const QRectF r = foundRect();
        QPainter p(&img);
        p.setPen(QPen(QColor(230, 120, 0), 2));
        p.setBrush(QColor(255, 230, 0, 70));
        p.drawRect(QRectF(r.topLeft() * m_zoom, r.size() * m_zoom));
    }
    return img;
}

void PreviewWindow::showPage() {
    const QImage img = pageImage();
    m_picture->setPixmap(QPixmap::fromImage(img));
    m_picture->resize(img.size());
    updateZoomBox();
}

void PreviewWindow::updateNavigation() {
    const QSignalBlocker block(m_pageSpin);
    m_pageSpin->setRange(pageCount() ? 1 : 0, qMax(1, pageCount()));
    m_pageSpin->setValue(m_page + 1);
    m_pageLabel->setText(m_preparing ? QStringLiteral(" z %1 (připravuje se další) ").arg(pageCount())
                                     : QStringLiteral(" z %1 ").arg(pageCount()));
    if (m_pageList && m_pageList->count() != pageCount()) fillPageList();
    if (m_pageList) {
        const QSignalBlocker b(m_pageList);
        m_pageList->setCurrentRow(m_page);
    }
}

void PreviewWindow::showError(const QString& text) {
    m_lastError = text;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Chyba!"), text, QMessageBox::Ok, this);
    if (OnExec) return;  // under test no box is shown
    box.exec();
}

bool PreviewWindow::exportTo(ExportFilter* filter, const QString& fileName) {
    const auto failure = failureOf([&] {
        filter->FileName = fileName;
        filter->exportReport(m_prepared);
    });
    if (failure) showError(*failure);
    return !failure;
}

bool PreviewWindow::printPrepared() {
    bool printed = false;
    const auto failure = failureOf([&] {
        PrintSettings s;
        s.showDialog = true;
        printed = printReport(m_prepared, s);
    });
    if (failure) showError(*failure);
    return !failure && printed;
}

bool PreviewWindow::savePrepared(const QString& fileName) {
    const auto failure = failureOf([&] { m_prepared.saveToFile(fileName); });
    if (failure) showError(*failure);
    return !failure;
}

bool PreviewWindow::loadPrepared(const QString& fileName) {
    const auto failure = failureOf([&] {
        PreparedReport p;
        p.loadFromFile(fileName, true);
        m_prepared = std::move(p);
        m_page = 0;
        m_foundPage = m_foundItem = -1;
        updateNavigation();
        showPage();
    });
    if (failure) showError(*failure);
    return !failure;
}

int PreviewWindow::exec() {
    m_edit->setVisible(m_loadSave && bool(OnEdit));
    if (OnExec) {
        OnExec(*this);
        return result();
    }
    return QDialog::exec();
}

void PreviewWindow::setPreparing(bool preparing) {
    m_preparing = preparing;
    for (QAction* a : QList<QAction*>{m_print, m_load, m_save, m_edit, m_find} + m_exports) a->setEnabled(!preparing);
    m_findEdit->setEnabled(!preparing);
    updateNavigation();
}

void PreviewWindow::done(int result) {
    // Closed while it prepares: the preparation stops at its next page.
    if (m_preparing) m_cancelled = true;
    QDialog::done(result);
}

void PreviewWindow::takePage(const PreparedPage& page, int index) {
    m_prepared.pages.push_back(page);
    m_prepared.pack(index);
    if (index == 0) {
        // Page 1 is shown at once; the window is modal from its first showing, as exec()
        // will run it.
        m_page = 0;
        updateNavigation();
        applyZoomMode();
        showPage();
        setWindowModality(Qt::ApplicationModal);
        show();
        m_lastEventsMs = -1;
    }
    keepResponsive();
}

void PreviewWindow::keepResponsive() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    // Every 30 ms: the user's scrolling and turning of the pages, the count and the list
    // brought up to date; in between a page costs nothing more.
    if (m_lastEventsMs >= 0 && clock.elapsed() - m_lastEventsMs < 30) return;
    updateNavigation();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_lastEventsMs = clock.elapsed();
}

int PreviewWindow::execWhilePreparing(PrepareOptions options) {
    if (!m_report) return Rejected;
    return execWhilePreparing({Part{m_report, {}}}, std::move(options));
}

int PreviewWindow::execWhilePreparing(const std::vector<Part>& parts, PrepareOptions options) {
    if (parts.empty()) return Rejected;
    for (const Part& part : parts)
        if (!part.report) return Rejected;
    const std::function<bool(int, int)> progress = options.progress ? options.progress : PrepareProgress;
    options.packPages = true;  // the window packs the pages it takes (takePage)
    options.pageDone = [this](const PreparedPage& page, int index) { takePage(page, index); };
    // The caller's progress cancelling is the caller's: the Error prepare() raises for it
    // goes on to the caller, as prepare()'s does; the window closed is the user's answer.
    options.progress = [this, progress](int pages, int pass) {
        if (progress && !progress(pages, pass)) return false;
        if (pass != 0 && isVisible()) keepResponsive();
        return !m_cancelled;
    };
    m_prepared.clear();
    m_page = 0;
    m_foundPage = m_foundItem = -1;
    m_cancelled = false;
    setPreparing(true);
    // What prepare() leaves: the pages' sizes only, but for the last page of a part
    // that the next one may continue on (held whole until that one hands it on).
    PreparedReport sizes;
    try {
        for (size_t i = 0; i < parts.size() && !m_cancelled; ++i) {
            if (parts[i].ready) parts[i].ready();
            PrepareOptions o = options;
            o.append = o.takeHeldPage = i > 0;
            o.holdLastPage = i + 1 < parts.size();
            prepare(*parts[i].report, sizes, o);
        }
    } catch (const Error&) {
        setPreparing(false);
        const bool cancelled = m_cancelled;
        hide();
        if (cancelled) return Rejected;
        throw;
    } catch (...) {
        setPreparing(false);
        hide();
        throw;
    }
    m_prepared.title = sizes.title;
    m_prepared.author = sizes.author;
    m_prepared.subject = sizes.subject;
    m_prepared.creator = sizes.creator;
    m_prepared.lastY = sizes.lastY;
    setPreparing(false);
    if (m_cancelled) {  // closed after a part's last page, before this
        hide();
        return Rejected;
    }
    if (pageCount() == 0) showPage();
    return exec();
}

void showPreview(Report& report, const PreparedReport* prepared) {
    if (prepared) {
        PreviewWindow w(&report, *prepared);
        w.exec();
        return;
    }
    // Page 1 shows as soon as it is prepared, the rest comes while the user reads it.
    PreviewWindow w(&report, PreparedReport());
    w.execWhilePreparing();
}

}  // namespace report
