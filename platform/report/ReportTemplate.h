// ReportTemplate: reading and writing report templates (format: TEMPLATE-FORMAT.md).
//
// Two forms: the template of the report component (".fr3" files, an XML document with
// the root element "Report") and the template of the older kit (".pts" files: a first
// line "Sestava verze N;" and then the same XML document). Loading replaces the
// report's pages, variables and properties; a template that does not load leaves the
// report empty and raises report::Error with the cause (line and column for bad XML,
// the element for an unknown object kind, the name for a duplicate).
//
// A template is a file written elsewhere (the user's copy, one mailed in): before the
// document tree is built, one pass over the text through the scan of tags
// (platform/core/XmlTagGuard.h: at most 256 attributes a tag, 64 kB a tag, an encoding
// it can follow) refuses a document type (<!DOCTYPE …>), elements nested deeper than 64
// levels, and a template that would build more than its budget:
//
//   budget = kTemplateBytesPerFileByte (16) × the file's bytes + templateBudgetConstant()
//            (32 MB; tests lower it)
//
// charged with kTemplateBytesPerElement (4 kB: the tree's node and the object built of
// it, as measured: 100,000 memos took 460 MB) for each element, kTemplateBytesPerAttribute
// (64) and two bytes a character for each attribute, kTemplateBytesPerNode (256: the
// tree's node and its strings, as measured: 209 bytes for a comment, a CDATA section or
// an instruction of one character) and two bytes a character for each text, CDATA
// section, comment and processing instruction (a text of white space alone is not built,
// nor charged), and
// each picture's width × height × 4 (its size read from its header, before it is decoded).
// The shipped templates hold at most a few thousand elements (10 MB charged at the most):
// the constant alone takes them, the file's part a larger one written as templates are; a
// file of a million bare objects (60 MB, 4.6 GB once built) is refused within its first
// quarter, before anything is built of it; so is a file of short texts between comments
// ("text<!---->": 37 times its size once built, 47 times charged) from 1 MB on.
#pragma once

#include <QByteArray>
#include <QString>

namespace report {

class Report;

// The largest template loaded (its text, or its file before it is read): the shipped
// ones take a few hundred kilobytes, pictures and all; a larger one is refused with its
// size, nothing built of it.
inline constexpr qint64 kMaxTemplateBytes = qint64(16) * 1024 * 1024;
inline constexpr qint64 kTemplateBytesPerFileByte = 16;
inline constexpr qint64 kTemplateBudgetConstant = qint64(32) * 1024 * 1024;
inline constexpr qint64 kTemplateBytesPerElement = 4096;
inline constexpr qint64 kTemplateBytesPerAttribute = 64;
inline constexpr qint64 kTemplateBytesPerNode = 256;
// The budget's constant part (bytes); 0 or less returns to kTemplateBudgetConstant.
qint64 templateBudgetConstant();
void setTemplateBudgetConstant(qint64 bytes);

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
