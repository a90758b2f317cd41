// ReportExport: the export filters of the report component.
//
// A filter writes a prepared report into its FileName: PDF (QPdfWriter, with author,
// subject and creator in the document information), HTML (one file, pages as
// positioned blocks, pictures embedded), RTF (our own writer: positioned frames),
// BMP, JPEG and TIFF (Qt's image writers), GIF (giflib), plain text (UTF-8, pages
// separated by form feeds). Pictures write one file per page: the first page under
// FileName, page n under "<name>_<n><extension>", each drawn, encoded and written before
// the next (a long report never lies in memory as pictures). Every file is written
// under a temporary name and renamed when complete, so a failed or cancelled export
// leaves nothing under the chosen names. Errors (a lack of memory too) raise
// report::Error.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "ReportEngine.h"

class QIODevice;

namespace report {

class PreparedReport;

class ExportFilter {
  public:
    enum class Kind { Pdf, Html, Rtf, Bmp, Jpeg, Tiff, Gif, Text };
    virtual ~ExportFilter();

    virtual Kind kind() const = 0;
    QString caption() const;    // "PDF soubor" ...
    QString extension() const;  // ".pdf" ...

    QString FileName;
    bool ShowDialog = true;  // the preview asks for the file name
    // Called before each page (from 0) with the page count; false cancels the export.
    // At the end (also of a failed export) once more with page == pages.
    std::function<bool(int page, int pages)> Progress;

    // Writes the report; returns the files written.
    QStringList exportReport(const PreparedReport& report);

  protected:
    virtual QStringList write(const PreparedReport& report, const QString& fileName) = 0;
    // Raises the cancel error when Progress says so.
    void step(int page, int pages) const;
};

class PdfExport : public ExportFilter {
  public:
    Kind kind() const override { return Kind::Pdf; }
    QString Title, Author, Subject, Creator;  // empty: taken from the report
    bool Compressed = true;  // off: every stream of the file is stored uncompressed
    int Resolution = 600;

    // The PDF bytes of a prepared report (what write() stores).
    QByteArray toPdf(const PreparedReport& report) const;
    // A PDF with all its streams stored uncompressed. Raises report::Error.
    static QByteArray uncompressed(const QByteArray& pdf);
    // Prepares the report and writes each page into FileName as soon as it is made:
    // no page is kept, the memory stays that of one page however long the report
    // (options as prepare's; Progress is called with each page and a count of 0).
    // Raises report::Error; a failed or cancelled export leaves no file.
    QStringList exportWhilePreparing(Report& report, const PrepareOptions& options = {});

  protected:
    QStringList write(const PreparedReport& report, const QString& fileName) override;

  private:
    class Writer;
    class File;
    void writeTo(const PreparedReport& report, QIODevice* out) const;
};

class HtmlExport : public ExportFilter {
  public:
    Kind kind() const override { return Kind::Html; }
    bool Pictures = true;
    QByteArray toHtml(const PreparedReport& report) const;

  protected:
    QStringList write(const PreparedReport& report, const QString& fileName) override;
};

class RtfExport : public ExportFilter {
  public:
    Kind kind() const override { return Kind::Rtf; }
    QByteArray toRtf(const PreparedReport& report) const;

  protected:
    QStringList write(const PreparedReport& report, const QString& fileName) override;
};

class TextExport : public ExportFilter {
  public:
    Kind kind() const override { return Kind::Text; }
    QString toText(const PreparedReport& report) const;

  protected:
    QStringList write(const PreparedReport& report, const QString& fileName) override;
};

class ImageExport : public ExportFilter {
  public:
    explicit ImageExport(Kind k) : m_kind(k) {}
    Kind kind() const override { return m_kind; }
    int Resolution = 96;
    int JpegQuality = 90;

  protected:
    QStringList write(const PreparedReport& report, const QString& fileName) override;

  private:
    Kind m_kind;
};

// GIF through giflib (colours reduced to a palette of 256). Raises report::Error.
QByteArray encodeGif(const class QImage& image);

}  // namespace report
