// Helpers of the packaging statement's tests: the lists of an annex built from the grid
// the program fills them from, a template filled from a report by an edition's reader,
// its visible pages and what its pages print.
#pragma once

#include <QDomDocument>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>

#include "FacilitiesTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uHlaseni.h"
#include "uObalyRV.h"

namespace rvtest {

enum class P { P2, P3, P4 };

inline const QString& cesta(const TObalyRVMrizka::Material& m, P p) {
    return p == P::P2 ? m.CestaP2 : p == P::P3 ? m.CestaP3 : m.CestaP4;
}

// A list of the annex with every material and every column given the same value; each
// element of a material's path nested ("plasty/celkem/radek"); "navic" closes the list.
inline QString list(const TObalyRVMrizka& g, const QString& name, P p, const QList<TObalyRVMrizka::Sloupec>& sloupce,
                    const QString& hodnota, const QString& navic = QString()) {
    QDomDocument d;
    QDomElement root = d.createElement(name);
    d.appendChild(root);
    for (const TObalyRVMrizka::Material& m : g.Materialy) {
        if (cesta(m, p).isEmpty()) continue;
        QDomElement e = root;
        for (const QString& c : cesta(m, p).split(QLatin1Char('/'))) {
            QDomElement x = e.firstChildElement(c);
            if (x.isNull()) x = e.appendChild(d.createElement(c)).toElement();
            e = x;
        }
        for (const TObalyRVMrizka::Sloupec& s : sloupce) {
            if (!e.firstChildElement(s.Prvek).isNull()) continue;  // an element printed twice
            QDomElement v = e.appendChild(d.createElement(s.Prvek)).toElement();
            v.appendChild(d.createTextNode(hodnota));
        }
    }
    QString out = d.toString(-1);
    if (!navic.isEmpty()) out.replace(QStringLiteral("</%1>").arg(name), navic + QStringLiteral("</%1>").arg(name));
    return out;
}

// The variables of a list: every material of the annex, every column of the edition.
inline QStringList promenne(const TObalyRVMrizka& g, P p, const QList<TObalyRVMrizka::Sloupec>& sloupce, int rok) {
    QStringList out;
    for (const TObalyRVMrizka::Material& m : g.Materialy)
        if (!cesta(m, p).isEmpty())
            for (const TObalyRVMrizka::Sloupec& s : sloupce)
                if (s.Plati(rok)) out << QString(s.Vzor).replace(QStringLiteral("%s"), m.Klic);
    return out;
}

// The lists of a grid and the annex they belong to.
using TListy = QList<std::pair<const char*, P>>;

// The variables of the lists, each list on one page ("Page" and the page's number): the
// annual statement's grids up to 2020.
inline QList<std::pair<QString, QStringList>> promenneNaStranach(
    const TObalyRVMrizka& g, const QList<std::pair<int, std::pair<const char*, P>>>& pListy, int rok) {
    QList<std::pair<QString, QStringList>> out;
    for (const auto& [strana, list] : pListy)
        out.append({QStringLiteral("Page%1").arg(strana),
                    promenne(g, list.second, g.List(QString::fromLatin1(list.first)), rok)});
    return out;
}

// The variables of the lists, each column on the page it names: the grids of 2021 on.
inline QList<std::pair<QString, QStringList>> promennePoSloupcich(const TObalyRVMrizka& g, const TListy& pListy,
                                                                  int rok) {
    QList<std::pair<QString, QStringList>> out;
    for (const auto& [list, p] : pListy)
        for (const TObalyRVMrizka::Sloupec& s : g.List(QString::fromLatin1(list)))
            out.append({s.Strana, promenne(g, p, {s}, rok)});
    return out;
}

// The grid variables of the annual statement up to 2020: annex P2 on page 2, lists 1 and
// 2 of P3 on pages 3 and 5, P4 on page 6.
inline QList<std::pair<QString, QStringList>> mrizkyRV(int rok) {
    return promenneNaStranach(DS_MrizkaRV(),
                              {{2, {"priloha2", P::P2}},
                               {3, {"priloha3list1", P::P3}},
                               {5, {"priloha3list2", P::P3}},
                               {6, {"priloha4", P::P4}}},
                              rok);
}

// The choices of section 2 of the annual statement, in the form's order.
inline const QString kVyber = QStringLiteral("sekce2/prilohyVyber/");
inline const char* const kVolby[] = {"jednocestneObaly", "opakovanePouzitelneAJednocestneObaly",
                                     "opakovanePouzitelneObaly", "zjednodusenaEvidence", "oznameniOSplneniPodminek"};

// The statement pXml with the choices before the given one (1 to 5) removed.
inline factest::Fixture bezVolebPred(const QString& pXml, int pVolba) {
    factest::Fixture f(pXml);
    for (int i = 1; i < pVolba; ++i) f.remove(kVyber + QString::fromLatin1(kVolby[i - 1]));
    return f;
}

// The obligations of every material of the P3 list at pList cleared: by default both, that
// of the supplier and that passed on to the customer.
inline void bezPovinnosti(factest::Fixture& f, const TObalyRVMrizka& g, const QString& pList,
                          const QStringList& pPovinnosti = {
                              QStringLiteral("povinnostZajistenaDodavatelem"),
                              QStringLiteral("povinnostPrenesenaNaOdberatele")}) {
    for (const TObalyRVMrizka::Material& m : g.Materialy)
        for (const QString& povinnost : pPovinnosti)
            f.set(pList + QLatin1Char('/') + m.CestaP3 + QLatin1Char('/') + povinnost, QString());
}

// The template pSablona of the edition pRok filled from the report of the fixture by the
// reader H (the load expected to succeed); pReader, when given, sees the reader after.
template <class H>
std::unique_ptr<report::Report> vypln(const factest::Fixture& f, int pRok, const QString& pSablona,
                                      const std::function<void(H&)>& pReader = {}) {
    QTemporaryDir dir;
    const QString p = f.write(dir, QStringLiteral("a.xml"));
    auto rep = factest::sablona(pRok, pSablona);
    auto h = THlaseniBasic::Vytvor<H>(p);
    EXPECT_TRUE(h->p_LoadXmlObject(p));
    h->p_ImportDat();
    h->p_VyplnReport(rep.get());
    if (pReader) pReader(*h);
    return rep;
}

// Pages 1 to pPocet as "1" (shown) and "0".
inline QString strany(const report::Report& r, int pPocet) {
    QString s;
    for (int i = 1; i <= pPocet; ++i) s += r.page(i)->Visible ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Each variable a memo of a page prints (lower case), with that page's number.
inline QMap<QString, int> tisknuto(report::Report& r) {
    QMap<QString, int> out;
    static const QRegularExpression re(QStringLiteral("\\[([A-Za-z0-9_]+)\\]"));
    for (int i = 1; i < r.pageCount(); ++i)
        for (report::Object* o : r.allObjects())
            if (o->type() == report::ObjectType::Memo && o->parent() && o->parent()->parent() == r.page(i))
                for (auto it = re.globalMatch(static_cast<report::MemoView*>(o)->Text); it.hasNext();)
                    out.insert(it.next().captured(1).toLower(), i);
    return out;
}

// The same with the page's name.
inline QMap<QString, QString> tisknutoJmenem(report::Report& r) {
    QMap<QString, QString> out;
    const QMap<QString, int> strany = tisknuto(r);
    for (auto it = strany.cbegin(); it != strany.cend(); ++it) out.insert(it.key(), r.page(it.value())->Name);
    return out;
}

// "Page1" to "Page<pPocet>".
inline QStringList jmenaStran(int pPocet) {
    QStringList out;
    for (int i = 1; i <= pPocet; ++i) out << QStringLiteral("Page%1").arg(i);
    return out;
}

// Pages 1 on named as pJmena, only the first shown.
inline void ocekavejStrany(const report::Report& r, const QStringList& pJmena) {
    for (int i = 1; i <= pJmena.size(); ++i) {
        EXPECT_EQ(r.page(i)->Name, pJmena[i - 1]);
        EXPECT_EQ(r.page(i)->Visible, i == 1);
    }
}

// With its variables cleared and every page shown, the template prepares pStran pages.
inline void ocekavejPripravu(report::Report& r, int pStran) {
    THlaseni::p_VymazPromenneReportu(&r);
    for (int i = 1; i < r.pageCount(); ++i) r.page(i)->Visible = true;
    report::PreparedReport prepared;
    EXPECT_NO_THROW(report::prepare(r, prepared));
    EXPECT_EQ(prepared.pageCount(), pStran);
}

// Whether the template has the object and shows it.
inline bool vidim(report::Report& r, const char* pJmeno) {
    report::Object* o = r.findObject(QString::fromLatin1(pJmeno));
    return o && o->Visible;
}

}  // namespace rvtest
