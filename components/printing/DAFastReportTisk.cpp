/*
 * Runs one report from template file to preview, printer, designer or PDF settings, and offers
 * small setters that change a report before it is printed. Tiskni takes a copy of the stored
 * default parameters, checks it, and hands it with the print parameters to a PrintJob that lives
 * for that one call. The job loads the template into the caller's Report, hooks its callbacks and
 * export filters into it, and takes them out again when destroyed. Failures from any step end up
 * in one shared error list, which Tiskni clears at the start and shows at the end.
 */
#include "DAFastReportTisk.h"
#include <limits>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cmath>

#include "DAReportWait.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "ReportExpr.h"
#include "ReportPreview.h"
#include "ReportPrint.h"
#include "ReportTemplate.h"
#include "StringExtended.h"

using namespace report;

namespace {

// The three accessors here hold the state shared by all calls. Each static is created on first
// use, so it does not depend on the order in which other source files initialise their globals.
std::unique_ptr<TFRParams>& defaultParams() {
    static std::unique_ptr<TFRParams> p;
    return p;
}

QStringList& errorList() {
    static QStringList l;
    return l;
}

// Empty means not determined yet, which a plain bool could not tell apart from false.
std::optional<bool>& devRun() {
    static std::optional<bool> v;
    return v;
}

// A folder of the parameters ("\" or "/" at its end) joined with a file name.
QString joinPath(const QString& dir, const QString& file) {
    // Backslashes become slashes first, so "C:\Sestavy\" and "a.fr3" give "C:/Sestavy/a.fr3". An
    // empty file name gives the folder itself, which design() uses to create it.
    QString d = dir;
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return StringExtended::WithTrailingSlash(d) + file;
}

// A failure whose text is meant for the user. The QString is kept beside what() so that accented
// text reaches the error list without a conversion back from std::string.
class Failure : public std::runtime_error {
  public:
    explicit Failure(const QString& m) : std::runtime_error(m.toStdString()), message(m) {}
    QString message;
};

// Splits at the same separator with which Tiskni joins the list, so a message of two lines becomes
// two entries and still shows as two lines.
void addError(const QString& text) {
    for (const QString& line : text.split(QStringLiteral("\r\n"))) errorList() << line;
}

}  // namespace

// For a program "/opt/tisk/sestavy.exe" the file looked for is "/opt/tisk/sestavy.dpr". Without an
// application object Qt gives an empty path, and the answer is false.
bool DA_ExistujeDpr() {
    const QString exe = QCoreApplication::applicationFilePath();
    if (exe.isEmpty()) return false;
    const QFileInfo fi(exe);
    return QFileInfo::exists(fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".dpr"));
}

bool TFastReportTisk::DevelopmentRun() {
    // A value given through SetDevelopmentRun beforehand fills the optional, and the disk is then
    // not asked at all.
    if (!devRun().has_value()) devRun() = DA_ExistujeDpr();
    return *devRun();
}

void TFastReportTisk::SetDevelopmentRun(bool pOn) { devRun() = pOn; }

QStringList TFastReportTisk::LastErrors() { return errorList(); }

// Callers get their own copy, so changing it does not touch the stored parameters; null means that
// none are set.
std::unique_ptr<TFRParams> TFastReportTisk::GetDefaultParamsCopy() {
    return defaultParams() ? defaultParams()->Copy() : nullptr;
}

void TFastReportTisk::SetDefaultParams(const TFRParams* pValue) {
    // The new copy is complete before the old object is released. Null clears the stored
    // parameters.
    defaultParams() = pValue ? pValue->Copy() : nullptr;
}

int TFastReportTisk::VersionNumber(const QString& pText) {
    // A version outside what a whole number holds (or no number at all) is none: the
    // file is someone's, its text may read as anything.
    const double v = std::trunc(RIdiro::DA_TextToFloatLoose(pText));
    // The range is tested while the value is still a double, because converting a double that does
    // not fit into an int is undefined in C++. NaN and infinity are stopped by the first test.
    if (!std::isfinite(v) || v < double(std::numeric_limits<int>::min()) || v > double(std::numeric_limits<int>::max()))
        return 0;
    return int(v);
}

int TFastReportTisk::TemplateVersion(const QString& pFileName, QString* pRefusal) {
    // Cleared first, so that a caller who reuses the string does not read the refusal of an
    // earlier file.
    if (pRefusal) pRefusal->clear();
    // A file larger than any template loads is not read (the report loader refuses it).
    const qint64 size = QFileInfo(pFileName).size();
    // A missing file has size 0 in QFileInfo, so it passes this test and is left to the check
    // below.
    if (size > report::kMaxTemplateBytes) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Verzi tiskové šablony nelze přečíst"));
        if (pRefusal)
            *pRefusal = QStringLiteral("Soubor '%1' nelze načíst: šablona má %2, načíst lze šablonu nejvýše o velikosti %3.")
                            .arg(pFileName, DAXmlSoubor::VelikostTextem(size),
                                 DAXmlSoubor::VelikostTextem(report::kMaxTemplateBytes));
        return 0;
    }
    // The one loader's check pass reads the file (its bounds of size, tags, depth and
    // document types); the version's text is taken from its tokens, no document is built.
    int depth = 0;
    bool inVersion = false, found = false;
    QString text;
    DAXmlSoubor::TVolby volby;
    // Called for the tokens as the check reads them. With
    // "<a><Verze>12</Verze><Verze>13</Verze></a>" the first element sets both flags and collects
    // "12"; found then stays true, so the second is passed over and the result is 12.
    volby.Pruchod = [&](const QXmlStreamReader& r) {
        if (r.isStartElement()) {
            ++depth;
            if (depth == 2 && !found && r.name() == u"Verze") inVersion = found = true;
        } else if (r.isEndElement()) {
            // Tested before depth is lowered: the closing tag of "Verze" still sees depth 2, while
            // a child element closing inside it sees 3 and does not end the collecting.
            if (depth == 2) inVersion = false;
            --depth;
        } else if (inVersion && r.isCharacters()) {
            // Appended rather than assigned, since a reader may deliver one element's text in
            // several pieces.
            text += r.text();
        }
    };
    try {
        DAXmlSoubor::Zkontroluj(pFileName, volby);
    } catch (const DAerror::Exception& e) {
        // Not a template the version can be read from: it has none (the print goes on
        // with the template chosen, which is loaded and checked on its own).
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Verzi tiskové šablony nelze přečíst"));
        if (pRefusal) *pRefusal = e.message();
        return 0;
    }
    return found ? VersionNumber(text) : 0;
}

bool TFastReportTisk::Tiskni(TFRPrintParams* pPrintParams, const TFRParams& pParams) {
    // The other overload reads its parameters from the stored defaults, so pParams is put there
    // for the length of the print. Afterwards the former defaults return, or none if there were
    // none, unless SavePrintParamsAsDefault asks to keep the new ones.
    std::unique_ptr<TFRParams> previous = GetDefaultParamsCopy();
    SetDefaultParams(&pParams);
    const bool result = Tiskni(pPrintParams);
    if (!(pPrintParams && pPrintParams->SavePrintParamsAsDefault)) SetDefaultParams(previous.get());
    return result;
}

namespace {

// One print: the template, the parameters, the report's own event.
class PrintJob {
  public:
    // Both arguments are held by reference and must outlive the job. The report's own handlers are
    // remembered here, before run() replaces them.
    PrintJob(TFRPrintParams& pp, const TFRParams& p) : m_pp(pp), m_p(p), m_report(*pp.Report) {
        m_ownBeforePrint = m_report.OnBeforePrint;
        m_ownTranslate = m_report.TranslateText;
        m_template = pp.FileName;
    }

    // Runs on every way out of run(), exceptions included. The handlers set there capture this, so
    // the report would otherwise call into a destroyed job. The filters are taken out of the
    // report before m_filters frees them, as members are destroyed only after this body.
    ~PrintJob() {
        m_report.OnBeforePrint = m_ownBeforePrint;
        m_report.TranslateText = m_ownTranslate;
        for (auto& f : m_filters) m_report.removeExportFilter(f.get());
        m_report.removeExportFilter(&m_pp.EmailParams->PdfExport);
    }

    bool run() {
        // Has to come first: the record range, the variables and the localization all work on what
        // the template brought into the report.
        loadTemplate();
        m_localization = std::make_unique<TLocalization>(m_p.LocalizationFile);
        // What is drawn is translated; the memos keep their texts, so that a template
        // edited and saved after a translated preview keeps its own language.
        m_report.TranslateText = [this](const MemoView*, const QString& text) { return m_localization->p_Localization(text); };
        // Wraps the caller's handler, so it still runs for each object while the job is in place.
        m_report.OnBeforePrint = [this](Object* o) {
            if (m_ownBeforePrint) m_ownBeforePrint(o);
        };
        printwait::useProgramNumberFormat();
        applyRecordRange();
        if (m_p.OnSetGloalVariable) {
            // The program receives a setter to call for each of its variables. Names the template
            // does not declare are ignored. Text is passed on unchanged, while other values are
            // formatted and get a decimal point: "12,5" becomes "12.5".
            m_p.OnSetGloalVariable([this](const QString& name, const QVariant& value) {
                if (!m_report.hasVariable(name)) return;
                const bool isText = value.metaType().id() == QMetaType::QString;
                m_report.setVariable(name, isText ? value.toString() : expr::format(value).replace(QLatin1Char(','), QLatin1Char('.')));
            });
        }
        m_localization->p_PrepareLocalization(m_template, m_p.LocalizationLanguage, m_p.Localization);
        createFilters();
        m_report.PreviewAllowLoadSave = m_p.Buttons.contains(17) || m_p.Buttons.contains(18);

        // The preview prepares its pages itself, page 1 shown as soon as it is prepared.
        if (m_p.PrintType != ptDesign && m_p.PrintType != ptEmailPdfParams && m_p.PrintType != ptPreview) {
            // Of the print types in the switch below, ptPrint, ptDefaultSet and ptEmailPdf get
            // their pages here. Designing and setting the mail parameters need no prepared pages.
            try {
                auto wait = std::make_shared<printwait::Wait>();
                PrepareOptions o;
                o.progress = printwait::preparing(wait);
                // Each page packed once complete: a long report never lies in memory whole.
                o.packPages = true;
                prepare(m_report, m_prepared, o);
            } catch (const Error& e) {
                // The general sentence goes in ahead of the engine's detail. Returning false is
                // enough, as Tiskni shows whatever the list holds.
                errorList() << QStringLiteral("Nepodařilo se inicializovat sestavu.");
                addError(e.fullText());
                return false;
            }
        }
        switch (m_p.PrintType) {
            case ptPreview: {
                // Starts with an empty PreparedReport, which execWhilePreparing fills while the
                // window is open. Editing from the preview opens the designer on the same report.
                PreviewWindow w(&m_report, PreparedReport());
                w.OnEdit = [this] { design(); };
                w.PrepareProgress = printwait::preparing(std::make_shared<printwait::Wait>());
                try {
                    PrepareOptions o;
                    o.progress = printwait::preparingUntilShown(std::make_shared<printwait::Wait>(), &w);
                    w.execWhilePreparing(o);
                } catch (const Error& e) {
                    errorList() << QStringLiteral("Nepodařilo se inicializovat sestavu.");
                    addError(e.fullText());
                    return false;
                }
                return true;
            }
            case ptPrint: {
                PrintSettings s;
                s.showDialog = true;
                return printReport(m_prepared, s);
            }
            case ptDesign: design(); return true;
            case ptDefaultSet: return true;
            case ptEmailPdf:
            case ptEmailPdfParams: return emailPdf();
        }
        return false;
    }

  private:
    // Chooses between two files of the same name: "Faktura" is sought as "Faktura.fr3" in the
    // user's folder and in the default one. The shipped template is required only when it is the
    // one to be loaded, so a user's copy prints even without it.
    void loadTemplate() {
        const QString name = m_template + QStringLiteral(".fr3");
        const QString shipped = joinPath(m_p.DefaultDir(), name);
        const QString user = joinPath(m_p.UserDir(), name);
        // An empty user folder counts as having no copy, whatever path the join would give.
        const bool userExists = !m_p.UserDir().isEmpty() && QFileInfo::exists(user);
        QString chosen;
        if (TFastReportTisk::DevelopmentRun()) {
            if (userExists)
                RIdiro::DA_BoxWarn(QStringLiteral("POZOR: Existuje uživatelská sestava!\r\nJako vývojář však budeš editovat šablonu."));
            if (!QFileInfo::exists(shipped)) throw Failure(QStringLiteral("Nebyla nalezena tisková šablona!"));
            chosen = shipped;
        } else if (userExists) {
            chosen = user;
            loadFile(chosen);
            // Must follow loadFile, because it compares against the Version of the report just
            // loaded.
            versionCheck(shipped);
            return;
        } else {
            if (!QFileInfo::exists(shipped)) throw Failure(QStringLiteral("Nebyla nalezena tisková šablona!"));
            chosen = shipped;
        }
        loadFile(chosen);
    }

    void loadFile(const QString& file) {
        try {
            loadTemplateFile(m_report, file);
        } catch (const Error& e) {
            // The engine's error is turned into a Failure with a readable first line; addError
            // later splits the two parts into separate entries.
            throw Failure(QStringLiteral("Nepodařilo se načíst tiskovou šablonu!\r\n") + e.fullText());
        }
    }

    // The user's copy is the template just loaded (and checked): its version is the
    // report's; the shipped one is read through the one loader of XML files.
    void versionCheck(const QString& shipped) {
        if (!QFileInfo::exists(shipped)) return;
        // A shipped template without a readable version gives 0 and causes no warning. Otherwise
        // any difference warns: shipped 12 against 11, and also shipped 3 against a copy with no
        // version, which counts as 0.
        const int vShipped = TFastReportTisk::TemplateVersion(shipped);
        if (vShipped > 0 && vShipped != TFastReportTisk::VersionNumber(m_report.Version))
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Tisknete uživatelsky upravenou tiskovou sestavu, která již není aktuální.\r\nV současné verzi programu je k "
                "dispozici nová verze této sestavy.\r\n\r\nDoporučujeme znovu provést Editaci tiskové sestavy a vybrat "
                "možnost 'Ne - upravit sestavu od výrobce programu'.\r\nV případě, že úprava tiskové sestavy byla provedena "
                "výrobcem, tak prosím kontaktujte technickou podporu."));
    }

    // A negative PrintRecords leaves the bands as the template has them. With 0, each master band
    // gets RowCount 0 and its data source starts at the first record; with 1, RowCount is 1 and
    // the source starts at the current record.
    void applyRecordRange() {
        if (m_pp.PrintRecords < 0) return;
        for (Object* o : m_report.allObjects()) {
            if (o->type() != ObjectType::Band) continue;
            auto* b = static_cast<Band*>(o);
            if (b->Kind != BandKind::MasterData) continue;
            b->RowCount = m_pp.PrintRecords;
            if (DataSource* ds = m_report.dataSource(b->DataSet))
                ds->rangeBegin = m_pp.PrintRecords == 0 ? DataSource::RangeBegin::First : DataSource::RangeBegin::Current;
        }
    }

    void createFilters() {
        // Either of these two numbers turns on every filter in the table; otherwise a filter needs
        // its own number. Buttons holding just 1 and 5 give PDF and RTF.
        const bool all = m_p.Buttons.contains(16) || m_p.Buttons.contains(18);
        const std::pair<int, ExportFilter::Kind> kinds[] = {
            {1, ExportFilter::Kind::Pdf},  {2, ExportFilter::Kind::Html}, {5, ExportFilter::Kind::Rtf},
            {6, ExportFilter::Kind::Bmp},  {7, ExportFilter::Kind::Jpeg}, {8, ExportFilter::Kind::Tiff},
            {9, ExportFilter::Kind::Gif},  {10, ExportFilter::Kind::Text}};
        for (const auto& k : kinds) {
            if (!all && !m_p.Buttons.contains(k.first)) continue;
            std::unique_ptr<ExportFilter> f;
            switch (k.second) {
                case ExportFilter::Kind::Pdf: f = std::make_unique<PdfExport>(); break;
                case ExportFilter::Kind::Html: f = std::make_unique<HtmlExport>(); break;
                case ExportFilter::Kind::Rtf: f = std::make_unique<RtfExport>(); break;
                case ExportFilter::Kind::Text: f = std::make_unique<TextExport>(); break;
                default: f = std::make_unique<ImageExport>(k.second); break;
            }
            f->Progress = printwait::exporting(std::make_shared<printwait::Wait>());
            // The report gets a bare pointer, while ownership moves to m_filters. Moving the
            // unique_ptr leaves the object where it is, so the pointer stays valid.
            m_report.addExportFilter(f.get());
            m_filters.push_back(std::move(f));
        }
    }

    void design() {
        DesignerWindow w(m_report);
        const bool dev = TFastReportTisk::DevelopmentRun();
        w.OpenSaveDir = dev ? m_p.DefaultDir() : m_p.UserDir();
        if (!dev) {
            // Decides where a save goes. A report still named like the template is written to the
            // user's folder if there is one; any other name, or no usable target, ends in the
            // designer's own dialog. The result tells the designer whether the report was saved.
            w.OnSave = [this](DesignerWindow& d, bool saveAs) {
                const QString fileName = QFileInfo(d.report().FileName).fileName();
                const QString userDir = m_p.UserDir();
                if ((!saveAs || !userDir.isEmpty()) &&
                    fileName.compare(m_template + QStringLiteral(".fr3"), Qt::CaseInsensitive) == 0) {
                    if (saveAs) RIdiro::DA_BoxInfo(QStringLiteral("Soubor bude uložen do adresáře uživatelských sestav."));
                    if (!userDir.isEmpty()) {
                        QDir().mkpath(joinPath(userDir, QString()));
                        return d.saveTo(joinPath(userDir, m_template + QStringLiteral(".fr3")));
                    }
                    // Without a user folder there is no user copy to write: a report the user
                    // saved under a name of his own goes back to that file (never to the working
                    // folder), the shipped template is never overwritten, so it asks for a name.
                    const QString own = d.report().FileName;
                    const QString shipped = joinPath(m_p.DefaultDir(), m_template + QStringLiteral(".fr3"));
                    if (QFileInfo(own).isAbsolute() && QFileInfo(own).absoluteFilePath() != QFileInfo(shipped).absoluteFilePath())
                        return d.saveTo(own);
                }
                if (!d.ownSaveAs()) return false;
                // The job follows the new name, so the next save compares against it. The last
                // four characters are the extension: "Moje.fr3" becomes "Moje".
                m_template = QFileInfo(d.report().FileName).fileName();
                m_template.chop(4);
                return true;
            };
        }
        w.exec();
    }

    bool emailPdf() {
        TFREmailParams& e = *m_pp.EmailParams;
        // Only ptEmailPdf needs a recipient; ptEmailPdfParams goes on without one.
        if (m_p.PrintType == ptEmailPdf && e.ToSubjekts.isEmpty()) {
            errorList() << QStringLiteral("Není uvedena e-mailová adresa příjemce.");
            return false;
        }
        // Called before NamePdf is read, so that a name it supplies is taken into account.
        m_pp.p_LoadEmailParams();
        if (e.NamePdf.isEmpty()) return false;
        QString name = e.NamePdf;
        // The last three letters are compared without regard to case, so "List.PDF" stays exactly
        // as given. "out/List" becomes "out/List.pdf", and only "List.pdf" passes through the
        // cleaning. Without a slash lastIndexOf gives -1, and the whole name is cleaned.
        if (!name.right(3).toUpper().contains(QLatin1String("PDF"))) {
            name += QStringLiteral(".pdf");
            // Only the file's own name is cleaned; its folder stays a folder.
            QString n = name;
            n.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const int slash = int(n.lastIndexOf(QLatin1Char('/')));
            name = n.left(slash + 1) + RIdiro::DA_ReplaceInvalidFileChars(n.mid(slash + 1), QLatin1Char('-'));
        }
        // The filter belongs to the print parameters, so these settings outlast the job.
        e.PdfExport.FileName = name;
        e.PdfExport.ShowDialog = false;
        return false;
    }

    TFRPrintParams& m_pp;
    const TFRParams& m_p;
    Report& m_report;
    std::function<void(Object*)> m_ownBeforePrint;
    std::function<QString(const MemoView*, const QString&)> m_ownTranslate;
    // The template's name without ".fr3"; design() changes it when the report is saved under
    // another name.
    QString m_template;
    std::unique_ptr<TLocalization> m_localization;
    // Owns the filters whose bare pointers the report holds until the destructor removes them.
    std::vector<std::unique_ptr<ExportFilter>> m_filters;
    PreparedReport m_prepared;
};

}  // namespace

bool TFastReportTisk::Tiskni(TFRPrintParams* pPrintParams) {
    errorList().clear();
    // The job works on this private copy, so new defaults set by a callback during the print do
    // not disturb it.
    const std::unique_ptr<TFRParams> params = GetDefaultParamsCopy();
    if (!params) {
        RIdiro::DA_BoxError(QStringLiteral("Nejsou nastaveny parametry tisku."));
        return false;
    }
    // The refusals before the job starts go straight to a message box and are not entered in the
    // error list.
    if (!params->PrintEnabled) {
        RIdiro::DA_BoxError(QStringLiteral("Nemáte právo na tisk!"));
        return false;
    }
    if (!pPrintParams || !pPrintParams->Report) {
        RIdiro::DA_BoxError(QStringLiteral("Není inicializována komponenta sestavy."));
        return false;
    }
    if (pPrintParams->FileName.isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Není definován název soubor sestavy."));
        return false;
    }
    bool result = false;
    // The job is destroyed before a handler runs, so the report has its own callbacks back by the
    // time the error is shown. Failure must be caught ahead of std::exception, its base class, or
    // its QString message would not be used.
    try {
        PrintJob job(*pPrintParams, *params);
        result = job.run();
    } catch (const Failure& f) {
        addError(f.message);
        result = false;
    } catch (const Error& e) {
        addError(e.fullText());
        result = false;
    } catch (const DAerror::Exception& e) {
        addError(e.message());
        result = false;
    } catch (const std::exception& e) {
        addError(QString::fromStdString(e.what()));
        result = false;
    }
    // Any collected error makes the print a failed one, whatever run() returned. The entries are
    // shown together in a single box.
    if (!errorList().isEmpty()) {
        result = false;
        if (!pPrintParams->Silent)
            RIdiro::DA_BoxError(QStringLiteral("Chyba při tisku!\r\n\r\n") + errorList().join(QStringLiteral("\r\n")));
    }
    return result;
}

// --- Fill operations -------------------------------------------------------------

namespace {
Object* find(Report* r, const QString& name) { return r ? r->findObject(name) : nullptr; }
// Expects an object that is not null; the callers test that first.
bool isMemoShapePicture(const Object* o) {
    return o->type() == ObjectType::Memo || o->type() == ObjectType::Shape || o->type() == ObjectType::Picture;
}
}  // namespace

MemoView* TFastReportTisk::MemoByName(Report* pReport, const QString& pName) {
    Object* o = find(pReport, pName);
    // The type is checked before the cast, because static_cast itself does not verify what the
    // object is.
    return o && o->type() == ObjectType::Memo ? static_cast<MemoView*>(o) : nullptr;
}

double TFastReportTisk::MemoWidth(Report* pReport, const QString& pName) {
    MemoView* m = MemoByName(pReport, pName);
    // A missing memo and one of zero width both give 0; use MemoByName to tell them apart.
    return m ? m->Width : 0;
}

Band* TFastReportTisk::GroupHeaderByName(Report* pReport, const QString& pName) {
    Object* o = find(pReport, pName);
    if (!o || o->type() != ObjectType::Band) return nullptr;
    auto* b = static_cast<Band*>(o);
    return b->Kind == BandKind::GroupHeader ? b : nullptr;
}

void TFastReportTisk::SetMemoLabel(Report* pReport, const QString& pName, const QString& pValue) {
    // The value prints as written: a firm "Alfa [CZ] s.r.o." is no expression.
    if (MemoView* m = MemoByName(pReport, pName)) {
        m->Text = pValue;
        m->Literal = true;
    }
}

void TFastReportTisk::SetMemoVisibility(Report* pReport, const QString& pMemoName, bool pVisible) {
    // Changes Visible alone, whereas ComponentVisibility sets Printable as well.
    if (MemoView* m = MemoByName(pReport, pMemoName)) m->Visible = pVisible;
}

void TFastReportTisk::SetParameterFrx(Report* pReport, const QString& pName, const QString& pValue) {
    // The value is quoted so that it stands in the variable as text and is not read as an
    // expression. A name the template does not declare is left out.
    if (pReport && pReport->hasVariable(pName)) pReport->setVariable(pName, expr::quote(pValue));
}

namespace {
// Memos, shapes and pictures change both flags, bands only Visible. Band kinds not listed, such as
// GroupHeader and ReportTitle, stay as they are.
void visibility(Object* o, bool pVisible) {
    if (!o) return;
    if (isMemoShapePicture(o)) {
        o->Visible = pVisible;
        o->Printable = pVisible;
        return;
    }
    if (o->type() != ObjectType::Band) return;
    switch (static_cast<Band*>(o)->Kind) {
        case BandKind::Header:
        case BandKind::Footer:
        case BandKind::MasterData:
        case BandKind::DetailData:
        case BandKind::SubdetailData:
        case BandKind::Overlay:
        case BandKind::Child: o->Visible = pVisible; break;
        default: break;
    }
}
}  // namespace

void TFastReportTisk::ComponentVisibility(Report* pReport, const QString& pName, bool pVisible) {
    visibility(find(pReport, pName), pVisible);
}

void TFastReportTisk::ComponentVisibility(Report* pReport, int pTag, bool pVisible) {
    if (!pReport) return;
    // Unlike the variant by name, this one leaves bands with the tag alone.
    for (Object* o : pReport->findByTag(pTag))
        if (isMemoShapePicture(o)) {
            o->Visible = pVisible;
            o->Printable = pVisible;
        }
}

void TFastReportTisk::ComponentsVisibility(Report* pReport, const QString& pNameBegin, bool pVisible) {
    if (!pReport) return;
    // Goes through the same rule as a single name, so bands of the listed kinds are switched too.
    for (Object* o : pReport->findByPrefix(pNameBegin)) visibility(o, pVisible);
}

void TFastReportTisk::ComponentStartNewPage(Report* pReport, const QString& pName, bool pStartNewPage) {
    Object* o = find(pReport, pName);
    if (o && o->type() == ObjectType::Band && static_cast<Band*>(o)->Kind == BandKind::MasterData)
        static_cast<Band*>(o)->StartNewPage = pStartNewPage;
}

void TFastReportTisk::ComponentChangeWidth(Report* pReport, const QString& pName, long double pWidth) {
    Object* o = find(pReport, pName);
    // Replaces the width after scaling it: a pWidth of 2 gives 75.5906 in the report's units.
    // ComponentChangeLeft scales in the same way.
    if (o && o->isView()) o->Width = double(pWidth * 37.7953L);
}

void TFastReportTisk::ComponentChangeLeft(Report* pReport, const QString& pName, long double pLeft) {
    Object* o = find(pReport, pName);
    if (o && o->isView()) o->Left = double(pLeft * 37.7953L);
}

void TFastReportTisk::ComponentChangeSize(Report* pReport, const QString& pName, int pHeight, int pWidth) {
    Object* o = find(pReport, pName);
    if (o && o->type() == ObjectType::Band && static_cast<Band*>(o)->Kind == BandKind::ReportTitle) {
        // The values are added, not set, and are not scaled: a height of 40 with pHeight -10
        // becomes 30. Note that height comes before width in the parameters. Only a report title
        // band is changed.
        o->Height += pHeight;
        o->Width += pWidth;
    }
}

void TFastReportTisk::ComponentMoveBy(Report* pReport, int pTag, double pX, double pY) {
    if (!pReport) return;
    // Shifts by an offset in the report's own units, so calling it twice moves twice. By tag only
    // memos move.
    for (Object* o : pReport->findByTag(pTag))
        if (o->type() == ObjectType::Memo) {
            o->Left += pX;
            o->Top += pY;
        }
}

void TFastReportTisk::ComponentMoveBy(Report* pReport, const QString& pName, double pX, double pY) {
    Object* o = find(pReport, pName);
    // By name only a page or column band of kind Header moves; a memo of that name stays where it
    // is.
    if (o && o->type() == ObjectType::Band && static_cast<Band*>(o)->Kind == BandKind::Header) {
        o->Left += pX;
        o->Top += pY;
    }
}
