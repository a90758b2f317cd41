// Reading an exported report back with libxml2's XPath - a parser that is not the
// writer of the data sets. Header only; the tests of the folder link libxml2.
#pragma once

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <QString>
#include <QStringList>

namespace datasetytest {

class TXmlCteni {
  public:
    explicit TXmlCteni(const QString& pSoubor) {
        m_doc = xmlReadFile(pSoubor.toLocal8Bit().constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_HUGE);
        if (m_doc) m_ctx = xmlXPathNewContext(m_doc);
    }
    ~TXmlCteni() {
        if (m_ctx) xmlXPathFreeContext(m_ctx);
        if (m_doc) xmlFreeDoc(m_doc);
    }
    TXmlCteni(const TXmlCteni&) = delete;
    TXmlCteni& operator=(const TXmlCteni&) = delete;

    bool nacteno() const { return m_ctx != nullptr; }

    // The number of nodes of the expression (-1 when it is no node set).
    int pocet(const QString& pXPath) const {
        xmlXPathObjectPtr o = eval(pXPath);
        int n = -1;
        if (o && o->type == XPATH_NODESET) n = o->nodesetval ? o->nodesetval->nodeNr : 0;
        if (o) xmlXPathFreeObject(o);
        return n;
    }
    // string(expression).
    QString text(const QString& pXPath) const {
        return hodnota(QStringLiteral("string(%1)").arg(pXPath));
    }
    QString hodnota(const QString& pXPath) const {
        xmlXPathObjectPtr o = eval(pXPath);
        QString t;
        if (o) {
            xmlChar* s = xmlXPathCastToString(o);
            t = QString::fromUtf8(reinterpret_cast<const char*>(s));
            xmlFree(s);
            xmlXPathFreeObject(o);
        }
        return t;
    }
    // The names of the child elements of the first node of the expression, in order.
    QStringList deti(const QString& pXPath) const {
        QStringList jmena;
        xmlXPathObjectPtr o = eval(pXPath);
        if (o && o->type == XPATH_NODESET && o->nodesetval && o->nodesetval->nodeNr > 0)
            for (xmlNodePtr c = o->nodesetval->nodeTab[0]->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE) jmena << QString::fromUtf8(reinterpret_cast<const char*>(c->name));
        if (o) xmlXPathFreeObject(o);
        return jmena;
    }
    // The string values of every node of the expression.
    QStringList texty(const QString& pXPath) const {
        QStringList t;
        xmlXPathObjectPtr o = eval(pXPath);
        if (o && o->type == XPATH_NODESET && o->nodesetval)
            for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
                xmlChar* s = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
                t << QString::fromUtf8(reinterpret_cast<const char*>(s));
                xmlFree(s);
            }
        if (o) xmlXPathFreeObject(o);
        return t;
    }

  private:
    xmlXPathObjectPtr eval(const QString& pXPath) const {
        if (!m_ctx) return nullptr;
        return xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(pXPath.toUtf8().constData()), m_ctx);
    }
    xmlDocPtr m_doc = nullptr;
    xmlXPathContextPtr m_ctx = nullptr;
};

}  // namespace datasetytest
