// ReportTemplate: reading and writing report templates (format: TEMPLATE-FORMAT.md).
//
// Two forms: the template of the report component (".fr3" files, an XML document with
// the root element "Report") and the template of the older kit (".pts" files: a first
// line "Sestava verze N;" and then the same XML document). Loading replaces the
// report's pages, variables and properties; a template that does not load leaves the
// report empty and raises report::Error with the cause (line and column for bad XML,
// the element for an unknown object kind, the name for a duplicate).
#pragma once

#include <QByteArray>
#include <QString>

namespace report {

class Report;

void loadTemplate(Report& report, const QByteArray& xml);
void loadTemplateFile(Report& report, const QString& fileName);  // sets FileName
QByteArray saveTemplate(const Report& report);
// Written under a temporary name and renamed when complete; sets FileName.
void saveTemplateFile(Report& report, const QString& fileName);

// The older kit: the first line carries the version, the rest is the XML template.
void loadOlderTemplate(Report& report, const QByteArray& data);
QByteArray saveOlderTemplate(const Report& report);

// Writes bytes to a file through a temporary name (nothing is left under the name
// when writing fails). Raises report::Error.
void writeFileAtomically(const QString& fileName, const QByteArray& data);

}  // namespace report
