// Helpers of the landfill and facility report tests: the caught boxes, report files,
// values of the database, the command-line driver, and an export read back through
// libxml2's XPath (independent of the element view the data sets write with).
#pragma once

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <functional>

#include "DIdedi.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"

namespace zarskltest {

// Catches every box; answers pOdpoved (IDYES by default).
struct Boxy {
    explicit Boxy(int pOdpoved = RIdiro::IDYES) : odpoved(pOdpoved) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& titulek, int) {
            texty << t;
            titulky << titulek;
            return odpoved;
        };
    }
    ~Boxy() { RIdiro::DA_MessageBoxHook = nullptr; }
    QString vse() const { return texty.join(QStringLiteral(" | ")); }
    int odpoved;
    QStringList texty, titulky;
};

inline void program(db::Database* pDb) {
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [pDb](db::Database*& d) { d = pDb; }, [](QString& u) { u = QStringLiteral("novak"); });
}

inline void zapis(const QString& pSoubor, const QByteArray& pObsah) {
    QFile f(pSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(pObsah);
}

inline QByteArray precti(const QString& pSoubor) {
    QFile f(pSoubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString hodnota(db::Database& d, const QString& sql) { return DIdedi::DA_SqlGetString(sql, &d); }

inline QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(bez chyby)");
}

// A parsed export; the values and names of the nodes an XPath expression selects.
class TXPath {
  public:
    explicit TXPath(const QByteArray& pXml) {
        m_doc = xmlReadMemory(pXml.constData(), int(pXml.size()), "export.xml", nullptr, XML_PARSE_NONET);
        if (m_doc) m_ctx = xmlXPathNewContext(m_doc);
    }
    ~TXPath() {
        if (m_ctx) xmlXPathFreeContext(m_ctx);
        if (m_doc) xmlFreeDoc(m_doc);
    }
    TXPath(const TXPath&) = delete;
    TXPath& operator=(const TXPath&) = delete;
    bool ok() const { return m_ctx != nullptr; }
    // The text of every selected node, in document order.
    QStringList texty(const QString& pCesta) const { return vyber(pCesta, false); }
    // The text of the first selected node; "(chybí)" when none is selected.
    QString text(const QString& pCesta) const {
        const QStringList t = texty(pCesta);
        return t.isEmpty() ? QStringLiteral("(chybí)") : t.first();
    }
    int pocet(const QString& pCesta) const { return int(texty(pCesta).size()); }
    // The names of the child elements of the first selected node, in order.
    QString deti(const QString& pCesta) const { return vyber(pCesta + QStringLiteral("/*"), true).join(QLatin1Char(',')); }

  private:
    QStringList vyber(const QString& pCesta, bool pJmena) const {
        QStringList r;
        if (!m_ctx) return r;
        const QByteArray c = pCesta.toUtf8();
        xmlXPathObjectPtr o = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(c.constData()), m_ctx);
        if (!o) return r;
        if (o->nodesetval)
            for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
                xmlNodePtr n = o->nodesetval->nodeTab[i];
                if (pJmena) {
                    r << QString::fromUtf8(reinterpret_cast<const char*>(n->name));
                } else {
                    xmlChar* t = xmlNodeGetContent(n);
                    r << QString::fromUtf8(reinterpret_cast<const char*>(t));
                    xmlFree(t);
                }
            }
        xmlXPathFreeObject(o);
        return r;
    }
    xmlDocPtr m_doc = nullptr;
    xmlXPathContextPtr m_ctx = nullptr;
};

struct TBeh {
    int kod = -1;
    QString vystup, chyby;
};

// Runs the command-line driver beside the test program.
inline TBeh spustDriver(const QStringList& pArgumenty) {
    QProcess p;
    p.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/datasety"));
    p.setArguments(pArgumenty);
    p.start();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace zarskltest
