// Helpers of the facility-form tests: caught boxes, report fixtures built from a full
// report with one element removed, emptied or replaced, templates of the program's
// resources, and PDF text read back.
#pragma once

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "DAFastReportTisk.h"
#include "RIdiro.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "dReporty.h"

// The install routine that registers the templates of the folder under test (the
// packaging tests set their own before including this file).
#ifndef FACTEST_INSTALACE
#include "uZarizeniInstall.h"
#define FACTEST_INSTALACE DS_InstalujFormulareZarizeni
#endif

namespace factest {

struct Box {
    QString text, caption;
};

// Catches the framework's message boxes while it lives; every box answers OK.
class Boxes {
  public:
    Boxes() {
        m_saved = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            shown.append(Box{t, c});
            return RIdiro::IDOK;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = m_saved; }
    QList<Box> shown;

  private:
    RIdiro::TDAMessageBoxHook m_saved;
};

// A report document; paths are element names joined by "/" below the root.
class Fixture {
  public:
    explicit Fixture(const QString& xml) {
        QString err;
        EXPECT_TRUE(m_doc.setContent(xml, &err)) << err.toStdString();
    }
    QDomElement find(const QString& path) const {
        QDomElement e = m_doc.documentElement();
        for (const QString& n : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            e = e.firstChildElement(n);
            if (e.isNull()) break;
        }
        return e;
    }
    Fixture& remove(const QString& path) {
        QDomElement e = find(path);
        EXPECT_FALSE(e.isNull()) << path.toStdString();
        e.parentNode().removeChild(e);
        return *this;
    }
    // The element's content becomes the text (empty: the element is emptied).
    Fixture& set(const QString& path, const QString& text) {
        QDomElement e = find(path);
        EXPECT_FALSE(e.isNull()) << path.toStdString();
        while (e.hasChildNodes()) e.removeChild(e.firstChild());
        if (!text.isEmpty()) e.appendChild(m_doc.createTextNode(text));
        return *this;
    }
    // The element is replaced by an XML fragment (one element).
    Fixture& replace(const QString& path, const QString& fragment) {
        QDomElement e = find(path);
        EXPECT_FALSE(e.isNull()) << path.toStdString();
        QDomDocument f;
        EXPECT_TRUE(f.setContent(fragment)) << fragment.toStdString();
        e.parentNode().replaceChild(m_doc.importNode(f.documentElement(), true), e);
        return *this;
    }
    QString write(const QTemporaryDir& dir, const QString& name) const {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(m_doc.toByteArray());
        return p;
    }

  private:
    QDomDocument m_doc;
};

// The template of the program's resources, loaded fresh.
inline std::unique_ptr<report::Report> sablona(int pRok, const QString& pName) {
    FACTEST_INSTALACE();
    QFile f(TdmReporty::SablonaResource(pRok, pName));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    auto r = std::make_unique<report::Report>();
    report::loadTemplate(*r, f.readAll());
    return r;
}

// A variable's value as the report would print it: the quoted text unquoted.
inline QString hodnota(const report::Report& r, const QString& pName) {
    QString v = r.variableValue(pName);
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
        v = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return v;
}

inline QString memo(report::Report& r, const QString& pName) {
    report::MemoView* m = TFastReportTisk::MemoByName(&r, pName);
    return m ? m->Text : QStringLiteral("<chybí>");
}

inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (from 1) of a PDF, ligatures of the fonts ("ﬁ") read as letters.
inline QString pdfStrana(const QString& file, int page) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"),
                                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), file, QStringLiteral("-")})
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
}

inline int pdfStran(const QString& file) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The line of the text that holds the label, simplified (runs of blanks made one).
inline QString radek(const QString& text, const QString& label) {
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (l.contains(label)) return l.simplified();
    return QString();
}

// Every line of the text, simplified.
inline QStringList radky(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n'))) out << l.simplified();
    return out;
}

// The names in square brackets of every memo text of the report.
inline QSet<QString> jmenaVTextech(const report::Report& r) {
    QSet<QString> out;
    static const QRegularExpression re(QStringLiteral("\\[<?([A-Za-z_][A-Za-z0-9_#]*)>?\\]"));
    for (report::Object* o : r.allObjects()) {
        if (o->type() != report::ObjectType::Memo) continue;
        auto* m = static_cast<report::MemoView*>(o);
        auto it = re.globalMatch(m->Text);
        while (it.hasNext()) out.insert(it.next().captured(1).toLower());
    }
    return out;
}

// The names of the template's variable categories, trimmed.
inline QStringList kategorie(const report::Report& r) {
    QStringList out;
    for (const report::Variable& v : r.variables())
        if (v.isCategory()) out << v.Name.trimmed();
    return out;
}

// Every name the template's texts print is a declared variable or a system name ("…#").
inline void ocekavejDeklarovane(const report::Report& r) {
    QStringList declared;
    for (const report::Variable& v : r.variables())
        if (!v.isCategory()) declared << v.Name.toLower();
    for (const QString& n : jmenaVTextech(r))
        EXPECT_TRUE(declared.contains(n) || n.endsWith(QLatin1Char('#'))) << n.toStdString();
}

}  // namespace factest
