/*
 * Translates the fixed texts of reports from an XML document. The constructor loads the document
 * from a file or, failing that, from a program resource; p_PrepareLocalization then picks the
 * language and up to two sections, and p_Localization searches these and remembers the answers.
 * When loading or preparation does not succeed, texts simply come back trimmed and untranslated,
 * so callers need no separate path for that case.
 */
#include "DALocalization.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"

// The codes double as the element names searched for inside an entry, so changing one cuts off the
// translations stored under it.
QString DA_LocalizationLanguageCode(TLocalizationLanguage pLanguage) {
    switch (pLanguage) {
        case laCZ: return QStringLiteral("CZ");
        case laENG: return QStringLiteral("ENG");
        case laGER: return QStringLiteral("GER");
        case laSK: return QStringLiteral("SK");
        case laRUS: return QStringLiteral("RUS");
    }
    return QString();
}

TLocalization::TLocalization(const QString& pFile) {
    if (pFile.isEmpty()) return;
    QString file = pFile;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a folder this is -1, so mid(0) below takes the whole text as the name and the
    // program's own folder is used. For example "D:\Rep\texts" gives the folder "D:/Rep/", the
    // base name "texts" and the path "D:/Rep/texts.xml".
    const int slash = int(file.lastIndexOf(QLatin1Char('/')));
    QString folder = slash >= 0 ? file.left(slash + 1) : QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QString name = file.mid(slash + 1);
    if (name.isEmpty()) {
        m_baseName = QStringLiteral("FastReportTranslation");
        m_fullPath = folder + QStringLiteral("FastReportTranslation.xml");
    } else {
        // A dot in first place does not start an extension: ".texts" has dot 0, stays whole as the
        // base name and gets no ".xml".
        const int dot = int(name.lastIndexOf(QLatin1Char('.')));
        m_baseName = dot > 0 ? name.left(dot) : name;
        if (dot < 0) name += QStringLiteral(".xml");
        m_fullPath = folder + name;
    }
    // The file (or the resource) is read through the one loader of XML files written
    // elsewhere, with its bounds of size, tags, depth and document types.
    try {
        // The resource stands in only for a missing or unreadable file. A file that is found but
        // refused by the loader ends in the catch below, without a try at the resource.
        if (QFileInfo(m_fullPath).isFile() && QFileInfo(m_fullPath).isReadable()) {
            m_doc = DAXmlSoubor::Nacti(m_fullPath);
        } else {
            const QString res = RIdiro::DA_ResourcePath(m_baseName, QStringLiteral("IXMLDOMDocument"));
            QFile r(res);
            if (res.isEmpty() || !r.open(QIODevice::ReadOnly))
                throw DAerror::Exception(QStringLiteral("Nepovedlo se načíst defaultní XML s překlady!"));
            // The size is checked before readAll, so an oversized resource is not pulled into
            // memory.
            if (r.size() > DAXmlSoubor::MaxVelikost())
                throw DAerror::Exception(QStringLiteral("Nepovedlo se načíst defaultní XML s překlady!"));
            m_doc = DAXmlSoubor::NactiData(r.readAll(), res);
        }
        m_loaded = true;
    } catch (const std::exception& e) {
        m_refusal = DAerror::DA_ExceptionMessage(e);
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Překlady sestav nelze načíst"));
        // Translation stays off; the print goes on in Czech.
        m_doc.clear();
        m_loaded = false;
    }
}

TLocalization::~TLocalization() = default;

bool TLocalization::p_PrepareLocalization(const QString& pNodeName, TLocalizationLanguage pLanguage,
                                          TLocalizationType pType) {
    // Switched off first, so that a call that returns early also ends the effect of an earlier
    // preparation.
    m_enabled = false;
    if (!m_loaded || pType == ltNone || pLanguage == laCZ) return false;
    m_language = DA_LocalizationLanguageCode(pLanguage);
    // Cache keys hold neither language nor section; entries kept from an earlier preparation would
    // answer with the wrong translation.
    m_cache.clear();
    QDomElement def, own;
    const QDomElement root = m_doc.documentElement();
    if (root.tagName() == QLatin1String("Localization")) {
        for (QDomElement s = root.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
            const QString name = s.attribute(QStringLiteral("Name"));
            // The isNull tests make the first section of a given name win over later duplicates. A
            // report named "Default" gets the same section in both roles.
            if (def.isNull() && name == QLatin1String("Default")) def = s;
            if (own.isNull() && name == pNodeName) own = s;
            if (!def.isNull() && !own.isNull()) break;
        }
    }
    switch (pType) {
        case lpStandard:
        case ltFirstName:
            m_first = own;
            m_second = def;
            break;
        case ltOnlyDefault:
            m_first = def;
            m_second = QDomElement();
            break;
        case ltOnlyName:
            m_first = own;
            m_second = QDomElement();
            break;
        case ltFirstDefault:
            m_first = def;
            m_second = own;
            break;
        case ltNone: break;
    }
    // One section is enough. With ltFirstName and no section for the report, m_first is null and
    // the texts come from "Default" alone.
    m_enabled = !m_first.isNull() || !m_second.isNull();
    return m_enabled;
}

QString TLocalization::findIn(const QDomElement& section, const QString& text) const {
    if (section.isNull()) return QString();
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("Text")) != text) continue;
        const QDomElement lang = e.firstChildElement(m_language);
        if (!lang.isNull()) return lang.attribute(QStringLiteral("Text"));
    }
    return QString();
}

QString TLocalization::p_Localization(const QString& pText) {
    const QString text = pText.trimmed();
    if (!m_enabled || text.isEmpty()) return text;
    const QString key = text.toLower();
    const auto it = m_cache.constFind(key);
    if (it != m_cache.cend()) return it->Preklad;
    ++m_lookups;
    QString result;
    // Kept apart from the result because an empty translation is a valid answer: a language
    // element without "Text" yields an empty text, not the Czech one.
    bool found = false;
    for (const QDomElement* s : {&m_first, &m_second}) {
        if (s->isNull()) continue;
        for (QDomElement e = s->firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // An entry that lacks the language does not end the search; a later entry with the
            // same text, or the second section, may still have it.
            if (e.attribute(QStringLiteral("Text")) != text) continue;
            const QDomElement lang = e.firstChildElement(m_language);
            if (!lang.isNull()) {
                result = lang.attribute(QStringLiteral("Text"));
                found = true;
                break;
            }
        }
        if (found) break;
    }
    // The untranslated text is cached as well, so a text without an entry costs one search of the
    // document per preparation.
    if (!found) result = text;
    m_cache.insert(key, TLocalizationLoad{result});
    return result;
}
