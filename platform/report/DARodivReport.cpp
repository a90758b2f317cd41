#include "DARodivReport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>

#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "ReportPicture.h"
#include "ReportPreview.h"
#include "ReportPrint.h"
#include "ReportTemplate.h"

Q_LOGGING_CATEGORY(lcRodiv, "nerta.report")

TRodivReport::TRodivReport() : m_report(std::make_unique<report::Report>()) {}
TRodivReport::~TRodivReport() = default;

void TRodivReport::Assign(const TRodivReport& o) {
    Stored = o.Stored;
    m_template = o.m_template;
    FileName = o.FileName;
    Folder = o.Folder;
    RepName = o.RepName;
    IgnoreFolder = o.IgnoreFolder;
    Background = o.Background;
    PrintBackground = o.PrintBackground;
    Params = o.Params;
    OneRecord = o.OneRecord;
    Alias = o.Alias;
    DataSource = o.DataSource;
    OnPrintElement = o.OnPrintElement;
    OnSetTemplate = o.OnSetTemplate;
}

QString TRodivReport::TemplatePath() const {
    if (IgnoreFolder || Folder.isEmpty()) return RepName;
    QString f = Folder;
    if (!f.endsWith(QLatin1Char('/')) && !f.endsWith(QLatin1Char('\\'))) f += QLatin1Char('/');
    return f + RepName;
}

void TRodivReport::LoadReport() {
    report::Report& r = *m_report;
    if (Stored) {
        report::loadOlderTemplate(r, m_template);
        r.FileName = FileName;
    } else {
        const QString path = TemplatePath();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw report::Error(QStringLiteral("Tisková sestava nebyla nalezena."), path);
        report::loadOlderTemplate(r, f.readAll());
        r.FileName = path;
    }
    QImage bg;
    if (PrintBackground && !Background.isEmpty()) {
        // Told by its content; a picture that cannot be drawn leaves the pages without it.
        QString why;
        bg = report::loadPictureFile(Background, &why);
        if (bg.isNull())
            qCWarning(lcRodiv).noquote() << QStringLiteral("Podkladový obrázek %1 nebude vytištěn: %2.").arg(Background, why);
    }
    for (int i = 0; i < r.pageCount(); ++i) {
        r.page(i)->Background = bg;
        r.page(i)->PrintBackground = PrintBackground;
    }
    // The source of the previous load goes first: it may be gone since (a caller's source
    // of one print), and the template's bands would find it by its name.
    if (m_registered) r.unregisterDataSource(m_registered);
    m_registered = DataSource;
    if (DataSource) {
        r.registerDataSource(DataSource);
        if (OneRecord) DataSource->rangeBegin = report::DataSource::RangeBegin::Current;
    }
    r.OnBeforePrint = OnPrintElement;
    if (OnSetTemplate) OnSetTemplate(r);
}

void TRodivReport::PrepareInto(report::PreparedReport& out, bool append) {
    ReadyToPrepare(append);
    report::PrepareOptions o;
    o.append = append;
    report::prepare(*m_report, out, o);
}

void TRodivReport::ReadyToPrepare(bool append) {
    LoadReport();
    report::Report& r = *m_report;
    if (append && r.pageCount() > 0) r.page(0)->PrintOnPreviousPage = true;
    if (OneRecord) {
        // One record: every master band prints the current row only.
        for (report::Object* obj : r.allObjects())
            if (obj->type() == report::ObjectType::Band) {
                auto* b = static_cast<report::Band*>(obj);
                if (b->Kind == report::BandKind::MasterData && b->DataSet.isEmpty()) b->RowCount = 1;
            }
    }
}

void TRodivReport::Print() {
    report::PreparedReport p;
    PrepareInto(p, false);
    report::PrintSettings s;
    report::printReport(p, s);
}

void TRodivReport::Preview(const QRect& area, int zoom) {
    ReadyToPrepare(false);
    // Page 1 shows as soon as it is prepared, the rest comes while the user reads it.
    report::PreviewWindow w(m_report.get(), report::PreparedReport());
    if (!area.isEmpty()) w.setGeometry(area);
    w.setZoom(zoom > 0 ? zoom / 100.0 : 1.0);
    w.execWhilePreparing();
}

void TRodivReport::Design() {
    try {
        LoadReport();
    } catch (const report::Error&) {
        if (!QFile::exists(TemplatePath())) throw;
        // A template that does not load opens empty, so that it can be made anew.
        m_report->clear();
        m_report->addPage();
    }
    m_report->FileName = TemplatePath();
    report::DesignerWindow w(*m_report);
    w.OpenSaveDir = Folder;
    w.exec();
}

void RodivPreviewComposite(const QList<TRodivReport*>& items, const QRect& area, int zoom) {
    if (items.isEmpty()) {
        report::PreviewWindow w(nullptr, report::PreparedReport());
        if (!area.isEmpty()) w.setGeometry(area);
        w.setZoom(zoom > 0 ? zoom / 100.0 : 1.0);
        w.exec();
        return;
    }
    // Each item is made ready just before it is prepared, as printed one after another;
    // the first before the window, whose buttons its report gives.
    items.first()->ReadyToPrepare(false);
    std::vector<report::PreviewWindow::Part> parts;
    for (qsizetype i = 0; i < items.size(); ++i) {
        TRodivReport* item = items[i];
        parts.push_back({&item->Report(), i == 0 ? std::function<void()>() : [item] { item->ReadyToPrepare(true); }});
    }
    // Page 1 shows as soon as it is prepared, the rest comes while the user reads it.
    report::PreviewWindow w(&items.first()->Report(), report::PreparedReport());
    if (!area.isEmpty()) w.setGeometry(area);
    w.setZoom(zoom > 0 ? zoom / 100.0 : 1.0);
    w.execWhilePreparing(parts);
}
