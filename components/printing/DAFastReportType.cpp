/*
 * Keeps the author, subject and creator of a report's PDF in an ini file in the user's folder. A
 * report has its own section, named after its file name in upper case, and a shared default
 * section fills in keys that the own one lacks. Loading merges the two key by key, while saving
 * writes all three values to just one of them.
 */
#include "DAFastReportType.h"

#include "IniFile.h"
#include "StringExtended.h"

namespace {

const QString kDefaultSection = QStringLiteral("EMAIL.PROPERTY_DEFAULT");
// Loading and saving address these by index (0 author, 1 subject, 2 creator), so the order must
// match in both methods.
const QString kKeys[3] = {QStringLiteral("PdfExport.Author"), QStringLiteral("PdfExport.Subject"),
                          QStringLiteral("PdfExport.Creator")};
}  // namespace

void TFRParams::SetDefaultDir(const QString& v) { m_defaultDir = StringExtended::WithTrailingSlash(v, StringExtended::PathEnd::SlashOrBackslash); }
void TFRParams::SetUserDir(const QString& v) { m_userDir = StringExtended::WithTrailingSlash(v, StringExtended::PathEnd::SlashOrBackslash); }

std::unique_ptr<TFRParams> TFRParams::Copy() const { return std::make_unique<TFRParams>(*this); }

TFRPrintParams::TFRPrintParams(report::Report* pReport, const QString& pFileName, const QString& pUserDir)
    : Report(pReport), FileName(pFileName), UserDir(pUserDir), EmailParams(std::make_unique<TFREmailParams>()) {}

QString TFRPrintParams::IniFileName() const {
    QString dir = UserDir;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return StringExtended::WithTrailingSlash(dir) + QStringLiteral("UserFastReport.ini");
}

void TFRPrintParams::p_LoadEmailParams() {
    IniFile ini(IniFileName());
    const QString own = QStringLiteral("EMAIL.PROPERTY_") + FileName.toUpper();
    QString values[3];
    for (int i = 0; i < 3; ++i) {
        // The key's existence decides, not its text: an empty value stored for the report still
        // hides the default.
        if (ini.valueExists(own, kKeys[i]))
            values[i] = ini.readString(own, kKeys[i], QString());
        else if (ini.valueExists(kDefaultSection, kKeys[i]))
            values[i] = ini.readString(kDefaultSection, kKeys[i], QString());
    }
    // A key found in neither section overwrites the field with an empty text.
    EmailParams->PdfExport.Author = values[0];
    EmailParams->PdfExport.Subject = values[1];
    EmailParams->PdfExport.Creator = values[2];
}

void TFRPrintParams::p_SaveEmailParams() {
    IniFile ini(IniFileName());
    const QString section =
        EmailParams->SaveEmailParamsAsDefault ? kDefaultSection : QStringLiteral("EMAIL.PROPERTY_") + FileName.toUpper();
    ini.writeString(section, kKeys[0], EmailParams->PdfExport.Author);
    ini.writeString(section, kKeys[1], EmailParams->PdfExport.Subject);
    ini.writeString(section, kKeys[2], EmailParams->PdfExport.Creator);
}
