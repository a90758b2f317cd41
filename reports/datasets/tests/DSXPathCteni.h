// Reading an exported report back with libxml2's XPath - a parser independent of the
// writer (Qt's DOM) - for the export tests. Header only; link LibXml2::LibXml2.
#pragma once

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <QString>
#include <QStringList>

namespace datasetytest {

class TXPathCteni {
  public:
    explicit TXPathCteni(const QString& pSoubor) {
        m_doc = xmlReadFile(pSoubor.toLocal8Bit().constData(), nullptr, XML_PARSE_NONET);
        if (m_doc) m_ctx = xmlXPathNewContext(m_doc);
    }
    ~TXPathCteni() {
        if (m_ctx) xmlXPathFreeContext(m_ctx);
        if (m_doc) xmlFreeDoc(m_doc);
    }
    TXPathCteni(const TXPathCteni&) = delete;
    TXPathCteni& operator=(const TXPathCteni&) = delete;

    bool nacteno() const { return m_ctx != nullptr; }

    // The number of nodes the path selects.
    int pocet(const QString& pCesta) const { return int(cislo(QStringLiteral("count(%1)").arg(pCesta))); }
    // The string value of the first node the path selects (empty when none).
    QString text(const QString& pCesta) const {
        xmlXPathObjectPtr o = eval(QStringLiteral("string(%1)").arg(pCesta));
        QString r;
        if (o && o->type == XPATH_STRING) r = QString::fromUtf8(reinterpret_cast<const char*>(o->stringval));
        xmlXPathFreeObject(o);
        return r;
    }
    // The names of the child elements of the first node the path selects, in order.
    QStringList deti(const QString& pCesta) const {
        QStringList r;
        xmlXPathObjectPtr o = eval(pCesta);
        if (o && o->type == XPATH_NODESET && o->nodesetval && o->nodesetval->nodeNr > 0)
            for (xmlNodePtr n = o->nodesetval->nodeTab[0]->children; n; n = n->next)
                if (n->type == XML_ELEMENT_NODE) r << QString::fromUtf8(reinterpret_cast<const char*>(n->name));
        xmlXPathFreeObject(o);
        return r;
    }
    // The string values of every node the path selects.
    QStringList texty(const QString& pCesta) const {
        QStringList r;
        xmlXPathObjectPtr o = eval(pCesta);
        if (o && o->type == XPATH_NODESET && o->nodesetval)
            for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
                xmlChar* t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
                r << QString::fromUtf8(reinterpret_cast<const char*>(t));
                xmlFree(t);
            }
        xmlXPathFreeObject(o);
        return r;
    }

  private:
    xmlXPathObjectPtr eval(const QString& pVyraz) const {
        if (!m_ctx) return nullptr;
        return xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(pVyraz.toUtf8().constData()), m_ctx);
    }
    double cislo(const QString& pVyraz) const {
        xmlXPathObjectPtr o = eval(pVyraz);
        const double v = o && o->type == XPATH_NUMBER ? o->floatval : -1;
        xmlXPathFreeObject(o);
        return v;
    }

    xmlDocPtr m_doc = nullptr;
    xmlXPathContextPtr m_ctx = nullptr;
};

}  // namespace datasetytest
