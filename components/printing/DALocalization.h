// DALocalization: translations of the fixed texts of reports.
//
// The translation file is an XML document: the top-level element "Localization",
// sections (any element name) with the attribute "Name" ("Default" for every report,
// otherwise a report's name), entries in them with the attribute "Text" (the Czech
// text) and, in an entry, one element per language code ("ENG", "GER", ...) whose
// attribute "Text" carries the translation. One instance per print.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>

enum TLocalizationLanguage { laCZ, laENG, laGER, laSK, laRUS };

// Which sections are searched, first and second.
enum TLocalizationType { ltNone, lpStandard, ltOnlyDefault, ltOnlyName, ltFirstName, ltFirstDefault };

QString DA_LocalizationLanguageCode(TLocalizationLanguage pLanguage);  // "CZ", "ENG", ...

struct TLocalizationLoad {
    QString Preklad;
};

class TLocalization {
  public:
    // Loads the translation file (or the program's resource of type "IXMLDOMDocument"
    // named after the file's base name) through the one loader of XML files
    // (DAXmlSoubor: its bounds of size, tags, depth and document types). Nothing is
    // loaded for an empty pFile; a file that cannot be loaded or is refused leaves
    // translation off without any message box (the cause is logged, Refusal()).
    explicit TLocalization(const QString& pFile);
    ~TLocalization();

    bool p_PrepareLocalization(const QString& pNodeName, TLocalizationLanguage pLanguage, TLocalizationType pType);
    QString p_Localization(const QString& pText);

    bool Enabled() const { return m_enabled; }
    bool Loaded() const { return m_loaded; }
    QString FullPath() const { return m_fullPath; }
    QString BaseName() const { return m_baseName; }
    // Why the file was not loaded (the loader's Czech sentence); empty when it was.
    QString Refusal() const { return m_refusal; }
    // How many texts were looked up in the document (not in the cache).
    int DocumentLookups() const { return m_lookups; }

  private:
    QString findIn(const QDomElement& section, const QString& text) const;

    bool m_enabled = false;
    bool m_loaded = false;
    QDomDocument m_doc;
    QString m_fullPath;
    QString m_baseName;
    QString m_refusal;
    QString m_language;
    QMap<QString, TLocalizationLoad> m_cache;  // key: the text in lower case
    QDomElement m_first;
    QDomElement m_second;
    int m_lookups = 0;
};
