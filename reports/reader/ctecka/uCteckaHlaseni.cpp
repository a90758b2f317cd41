#include "uCteckaHlaseni.h"

#include <QApplication>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "DAFormatSettings.h"
#include "DAReportFile.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ZOZore.h"
#include "fPrubehPripravyDat.h"
#include "uCteckaHlaseniRoky.h"
#include "uCteckaOdhadStran.h"
#include "uPriloha.h"
#include "StringExtended.h"

namespace {

QString systemFolderDialog(const QString& pCaption, const QString& pStart) {
    return QFileDialog::getExistingDirectory(nullptr, pCaption, pStart, QFileDialog::ShowDirsOnly);
}

// Removes a folder with its content; a symbolic link is removed as a link, its target
// left alone (QDir::removeRecursively removes links inside without following them).
bool removeTree(const QString& pPath) {
    QString path = pPath;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    const QFileInfo fi(path);
    if (fi.isSymLink()) return QFile::remove(path);
    if (!fi.exists()) return true;
    if (!fi.isDir()) return QFile::remove(path);
    return QDir(path).removeRecursively();
}

// The files below a work folder made readable and writable by their owner only (links
// not followed).
void readableByOwnerOnly(const QString& pFolder) {
    if (pFolder.isEmpty()) return;
    QDirIterator it(pFolder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A name part of the export file: no separators, not "." or "..".
QString bareNamePart(QString pText) {
    for (QChar& c : pText)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    if (pText == QLatin1String(".") || pText == QLatin1String("..")) pText = QStringLiteral("_");
    return pText;
}

// The file-name part of a name that may carry folders of either kind.
QString fileNamePart(const QString& pName) {
    QString n = pName;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
    if (n == QLatin1String(".") || n == QLatin1String("..")) n.clear();
    return n;
}

bool isDocumentType(const QMimeType& t) {
    const QString n = t.name();
    static const QStringList exact{QStringLiteral("application/pdf"),
                                   QStringLiteral("text/plain"),
                                   QStringLiteral("text/csv"),
                                   QStringLiteral("image/png"),
                                   QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/gif"),
                                   QStringLiteral("image/bmp"),
                                   QStringLiteral("image/tiff"),
                                   QStringLiteral("image/webp"),
                                   QStringLiteral("application/msword"),
                                   QStringLiteral("application/vnd.ms-excel"),
                                   QStringLiteral("application/vnd.ms-powerpoint"),
                                   QStringLiteral("application/rtf"),
                                   QStringLiteral("text/rtf")};
    if (exact.contains(n)) return true;
    return n.startsWith(QLatin1String("application/vnd.openxmlformats-officedocument.")) ||
           n.startsWith(QLatin1String("application/vnd.oasis.opendocument."));
}

bool isZipOffice(const QMimeType& t) {
    return t.name().startsWith(QLatin1String("application/vnd.openxmlformats-officedocument.")) ||
           t.name().startsWith(QLatin1String("application/vnd.oasis.opendocument."));
}

int versionNumber(const QString& pVersion, const QString& pFile) {
    bool ok = false;
    const int v = pVersion.toInt(&ok);
    if (!ok)
        throw DAerror::EConvertError(
            QStringLiteral("'%1' není platná celočíselná hodnota verze hlášení v souboru '%2'.")
                .arg(pVersion, pFile));
    return v;
}

}  // namespace

TCteckaHlaseni::TStarsiCteckaFactory TCteckaHlaseni::StarsiCtecka;
TCteckaHlaseni::TVyberSlozkyDialog TCteckaHlaseni::VyberSlozkyDialog = systemFolderDialog;
int TCteckaHlaseni::MaxStran = report::kMaxPreparedPages;


int TCteckaHlaseni::p_NejmeneStran(const report::Report& pReport) {
    double stran = 0;
    for (int i = 0; i < pReport.pageCount(); ++i) {
        const report::Page* page = pReport.page(i);
        if (!page || page->DataPage) continue;
        if (!page->DataSet.isEmpty()) {
            if (const report::DataSource* d = pReport.dataSource(page->DataSet)) stran += d->rowCount();
            continue;
        }
        const double vyska = DS_VyskaProRadky(*page);
        if (vyska <= 0) continue;
        for (const report::Band* b : page->bands()) {
            // Master rows only: a detail row prints only under its master's.
            if (report::dataLevel(b->Kind) != 1 || b->DataSet.isEmpty() || b->Height <= 0) continue;
            const report::DataSource* d = pReport.dataSource(b->DataSet);
            if (!d || d->master()) continue;
            const double radku = std::ceil(double(d->rowCount()) / std::max(1, b->Columns));
            stran += radku * b->Height / vyska;
        }
    }
    return stran >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(std::floor(stran));
}

TXmlElement DS_NactiKorenHlaseni(const QString& pFileName, QDomDocument& pDokument) {
    pDokument = DA_LoadXmlHead(pFileName, {}, nullptr, {QStringLiteral("sekce1")});
    return TXmlElement(pDokument.documentElement());
}

namespace {

// The local name and the "version" of a report's root, from the loader's check pass
// alone: the whole file is checked, no document is built. The same pass counts the rows
// the report's lists give, by the list's path below the root: the repeated elements of
// the data standard (named "…Seq") that hold no repeated element of their own, and the
// elements at an installed list's path of another name (DS_JeCestaSeznamu). Of such a row,
// the text of its look-up key ("partnerIndex") is counted too; of the elements at the paths
// of DS_JeCestaObsahu, those that hold anything; of the choices (DS_CestaVolby), those
// saying true; a row again under each installed path that marks its segments read as the
// first of their name (DS_OznaceneCesty).
struct TKoren {
    QString nazev, verze;
    TRadkySouboru radky;
};

TKoren korenHlaseni(const QString& pFileName) {
    TKoren k;
    bool prvni = true;
    // Of every open element: whether it is a repeated one with no repeated one inside (so
    // far), where its name ends in the path, its key's text. The depth is bounded by the
    // loader.
    struct TOtevreny {
        bool radek;
        bool opakovany;
        qsizetype konecCesty;
        bool klic;       // the element is a row's key
        bool maKlic;     // a row whose key element came
        QString textKlice;
        bool obsah = false;  // holds a node
        QString volba;       // the installed choice it is (DS_CestaVolby), its text
        QString textVolby;
        bool jenText = true;  // holds no element
        // The first child of its name in any letter case, unprefixed (as a form's Child finds
        // it), tracked down to the deepest marked segment of an installed list
        // (DS_HloubkaPrvnich); of its children, the names so far (at most kMaxJmen: a child
        // of another name after them counts as no first one).
        bool prvniJmenem = false;
        QSet<QString> jmenaDeti;
        // An element whose text the rows of its ancestor this many levels up print
        // (DS_HloubkaTextuRodice), its text; of a rows' parent, the first such text.
        int hloubkaTextu = 0;
        QString text;
        QString textRodice;
        // An element at a group's path (DS_JeCestaSkupiny), its path: its rows so far by
        // list, parent's text and key (at most kMaxRadkuSkupiny kinds, else mimo).
        QString skupina;
        QMap<QString, qint64> radkySkupiny;
        bool mimo = false;
    };
    static constexpr int kMaxJmen = 64;
    const int hloubkaPrvnich = DS_HloubkaPrvnich();
    std::vector<TOtevreny> otevrene;
    QString cesta;  // of the open element below the root
    DAXmlSoubor::TVolby volby;
    volby.JmenneProstory = true;
    // A value longer than any form prints is refused here, as the form's load would.
    DA_OmezHodnotyHlaseni(volby);
    volby.Pruchod = [&](const QXmlStreamReader& r) {
        if (!otevrene.empty() && !r.isEndElement()) otevrene.back().obsah = true;
        if (!otevrene.empty() && r.isStartElement()) otevrene.back().jenText = false;
        if (r.isStartElement()) {
            const bool opakovany = r.name().endsWith(QLatin1String("Seq"));
            if (opakovany)
                for (TOtevreny& o : otevrene) o.radek = false;  // holds a repeated one: not a row of its own
            // The row's first child of the key's name in any letter case is the one the fill
            // reads: a prefixed one gives no key that the count could trust.
            const bool klic = !otevrene.empty() && otevrene.back().radek && !otevrene.back().maKlic &&
                              DS_JeKlicRadku(r.name());
            if (klic) otevrene.back().maKlic = true;
            if (!otevrene.empty()) {
                if (!cesta.isEmpty() || otevrene.size() > 1) cesta += QLatin1Char('/');
                cesta += r.name();
            }
            bool prvniJmenem = otevrene.empty();
            if (!otevrene.empty() && int(otevrene.size()) <= hloubkaPrvnich && r.prefix().isEmpty()) {
                QSet<QString>& jmena = otevrene.back().jmenaDeti;
                const QString jmeno = r.name().toString().toLower();
                if (!jmena.contains(jmeno) && jmena.size() < kMaxJmen) {
                    jmena.insert(jmeno);
                    prvniJmenem = true;
                } else if (!jmena.contains(jmeno)) {
                    jmena.insert(QString());  // full: the names are not all known any more
                }
            }
            TOtevreny novy;
            novy.radek = opakovany;
            novy.opakovany = opakovany;
            novy.konecCesty = cesta.size();
            novy.klic = klic && r.prefix().isEmpty();
            novy.maKlic = false;
            otevrene.push_back(std::move(novy));
            otevrene.back().volba = DS_CestaVolby(cesta);
            otevrene.back().prvniJmenem = prvniJmenem;
            otevrene.back().hloubkaTextu = DS_HloubkaTextuRodice(cesta);
            if (DS_JeCestaSkupiny(cesta)) otevrene.back().skupina = cesta;
        } else if (r.isCharacters() && !otevrene.empty() &&
                   (otevrene.back().klic || !otevrene.back().volba.isEmpty() || otevrene.back().hloubkaTextu > 0)) {
            TOtevreny& o = otevrene.back();
            if (o.hloubkaTextu > 0 && o.text.size() < TRadkySouboru::kMaxDelkaTextu)
                o.text += r.text().left(TRadkySouboru::kMaxDelkaTextu - o.text.size());
            if (o.klic && o.textKlice.size() <= TRadkySouboru::kMaxDelkaKlice) o.textKlice += r.text();
            if (!o.volba.isEmpty() && o.textVolby.size() <= TRadkySouboru::kMaxDelkaKlice) o.textVolby += r.text();
        } else if (r.isEndElement() && !otevrene.empty()) {
            TOtevreny o = std::move(otevrene.back());
            otevrene.pop_back();
            if (o.klic && !otevrene.empty() && o.textKlice.size() <= TRadkySouboru::kMaxDelkaKlice)
                otevrene.back().textKlice = o.textKlice;
            if (o.hloubkaTextu > 0 && qsizetype(otevrene.size()) >= o.hloubkaTextu) {
                QString& t = otevrene[otevrene.size() - size_t(o.hloubkaTextu)].textRodice;
                if (t.isEmpty()) t = o.text.trimmed();
            }
            if (o.obsah && DS_JeCestaObsahu(cesta)) ++k.radky.sObsahem[cesta];
            if (!o.skupina.isEmpty()) {
                // The group's kind once more, or a new one while the bounds hold.
                TRadkySouboru& rs = k.radky;
                QHash<QString, qint64>& druhy = rs.skupiny[o.skupina];
                const QString podpis = o.mimo ? QString() : TSkupina::Podpis(o.radkySkupiny);
                auto it = o.mimo ? druhy.end() : druhy.find(podpis);
                if (it != druhy.end()) {
                    ++*it;
                } else if (!o.mimo && druhy.size() < TRadkySouboru::kMaxKlicu &&
                           rs.znakuTextu + podpis.size() <= TRadkySouboru::kMaxZnakuTextu) {
                    rs.znakuTextu += podpis.size();
                    druhy.insert(podpis, 1);
                } else {
                    ++rs.skupinMimo[o.skupina];
                }
            }
            if (!o.volba.isEmpty()) {
                TRadkySouboru::TVolba& v = k.radky.volby[o.volba];
                ++v.prvku;
                const QString t = o.textVolby.trimmed();
                if (o.jenText && (t == QLatin1String("true") || t == QLatin1String("1"))) ++v.ano;
            }
            if (o.radek || (!o.opakovany && DS_JeCestaSeznamu(cesta))) {
                TRadkySouboru& rs = k.radky;
                const auto zapocti = [&](const QString& pCesta) {
                    auto it = rs.podleCesty.find(pCesta);
                    if (it == rs.podleCesty.end() && rs.podleCesty.size() < TRadkySouboru::kMaxCest)
                        it = rs.podleCesty.insert(pCesta, 0);
                    if (it == rs.podleCesty.end()) return;
                    ++*it;
                    // Under a marked path: holding anything too (the plain path's counted above).
                    if (pCesta != cesta && o.obsah && DS_JeCestaObsahu(pCesta)) ++rs.sObsahem[pCesta];
                    // The row's pair of its parent's text and its key.
                    const QString& textRodice = otevrene.empty() ? QString() : otevrene.back().textRodice;
                    // The row in its group's kind (the innermost open element of the group's path).
                    const QString skupina = DS_SkupinaSeznamu(pCesta);
                    for (auto g = otevrene.rbegin(); !skupina.isEmpty() && g != otevrene.rend(); ++g) {
                        if (g->skupina != skupina) continue;
                        if (g->mimo) break;
                        const QString klic =
                            TSkupina::KlicRadku(pCesta, textRodice, o.maKlic ? o.textKlice : QString());
                        auto r = g->radkySkupiny.find(klic);
                        if (r != g->radkySkupiny.end())
                            ++*r;
                        else if (g->radkySkupiny.size() < TRadkySouboru::kMaxRadkuSkupiny)
                            g->radkySkupiny.insert(klic, 1);
                        else
                            g->mimo = true;
                        break;
                    }
                    if (!textRodice.isEmpty()) {
                        QHash<QPair<QString, QString>, qint64>& dvojice = rs.podleTextuRodice[pCesta];
                        const QPair<QString, QString> d{textRodice, o.maKlic ? o.textKlice : QString()};
                        auto it2 = dvojice.find(d);
                        if (it2 != dvojice.end()) {
                            ++*it2;
                        } else if (dvojice.size() < TRadkySouboru::kMaxKlicu &&
                                   rs.znakuTextu + d.first.size() + d.second.size() <= TRadkySouboru::kMaxZnakuTextu) {
                            rs.znakuTextu += d.first.size() + d.second.size();
                            dvojice.insert(d, 1);
                        }
                    }
                    if (o.maKlic && !o.textKlice.isEmpty()) {
                        QHash<QString, qint64>& klice = rs.podleKlice[pCesta];
                        auto kl = klice.find(o.textKlice);
                        if (kl != klice.end())
                            ++*kl;
                        else if (klice.size() < TRadkySouboru::kMaxKlicu)
                            klice.insert(o.textKlice, 1);
                    }
                };
                zapocti(cesta);
                // The same row under each marked path whose marked segments are first ones:
                // segment i is the element at otevrene[i + 1], the last the row itself.
                if (const QList<TOznacenaCesta>* oznacene = DS_OznaceneCesty(cesta))
                    for (const TOznacenaCesta& z : *oznacene) {
                        bool plati = z.Prvni.size() == qsizetype(otevrene.size());
                        for (qsizetype i = 0; plati && i < z.Prvni.size(); ++i)
                            if (z.Prvni[i])
                                plati = i + 1 < qsizetype(otevrene.size()) ? otevrene[size_t(i + 1)].prvniJmenem
                                                                           : o.prvniJmenem;
                        if (plati) zapocti(z.Cesta);
                    }
            }
            // The path back to the parent's.
            const qsizetype konec = otevrene.empty() ? 0 : otevrene.back().konecCesty;
            cesta.truncate(konec);
        }
        if (!prvni || !r.isStartElement()) return;
        prvni = false;
        k.nazev = r.name().toString();
        k.verze = r.attributes().value(QStringLiteral("version")).toString();
    };
    DAXmlSoubor::Zkontroluj(pFileName, volby);
    return k;
}

}  // namespace

TRadkySouboru TCteckaHlaseni::p_RadkySouboru(const QString& pFile) {
    return korenHlaseni(pFile).radky;
}

TCteckaHlaseni::TCteckaHlaseni(const QString& pSourceFile, const QString& pVyslednySoubor,
                               TDSFormat pVyslednyFormat)
    : FSourceFile(pSourceFile),
      FVyslednyFile(pVyslednySoubor),
      FVyslednyFormat(pVyslednyFormat),
      FDeleteVyslednySouborAfterClose(pVyslednySoubor.isEmpty()) {}

TCteckaHlaseni::~TCteckaHlaseni() {
    p_UvolniSlozku();
}

void TCteckaHlaseni::p_UvolniSlozku() {
    // The run's folder is held only while it is used: by this reader, then by the viewer
    // of what it wrote there.
    if (FPathTmp.isEmpty()) return;
    if (FViewerOpened)
        TZOZore::ReleaseWhenUnused(FPathTmp);
    else
        TZOZore::ReleaseHeldFolder(FPathTmp);
    FPathTmp.clear();
    FViewerOpened = false;
}

TDSMzpVerze TCteckaHlaseni::p_GetMzpVerze() {
    return FMzpVerze == TDSMzpVerze::mvNotLoaded ? TDSMzpVerze::mvUnknown : FMzpVerze;
}

QString TCteckaHlaseni::GetExportOhlasovatelIc() const {
    return {};
}
QString TCteckaHlaseni::GetExportRok() const {
    return {};
}

std::unique_ptr<TCteckaHlaseni> TCteckaHlaseni::GetCtecka(const QString& pSourceFile,
                                                          const QString& pVyslednySoubor,
                                                          TDSFormat pVyslednyFormat,
                                                          bool pNevarovatPredStarymFormatem) {
    const QFileInfo pred(pSourceFile);
    const TKoren root = korenHlaseni(pSourceFile);
    if (root.nazev.isEmpty()) return nullptr;
    // The reader's copy of this file is recognised by what this pass found, while the
    // file stays as it was read.
    const QFileInfo po(pSourceFile);
    const auto sRozpoznanim = [&](std::unique_ptr<TCteckaHlaseni> r) {
        if (r && pred.size() == po.size() && pred.lastModified() == po.lastModified())
            r->FRozpoznaniZdroje = {root.nazev, root.verze, true, root.radky, po.size(), po.lastModified()};
        return r;
    };
    const QString version = root.verze;
    const QString name = root.nazev;
    // The envelopes of 2008 to 2010 carry no version: the older reports' reader takes them.
    const bool obalka = name.compare(QLatin1String("f_odphlas_s"), Qt::CaseInsensitive) == 0 ||
                        name.compare(QLatin1String("f_odphlas_u"), Qt::CaseInsensitive) == 0;
    const int v = obalka && version.isEmpty() ? 0 : versionNumber(version, pSourceFile);

    const auto starsi = [&]() -> std::unique_ptr<TCteckaHlaseni> {
        if (StarsiCtecka)
            return sRozpoznanim(
                StarsiCtecka(pSourceFile, pVyslednySoubor, pVyslednyFormat, pNevarovatPredStarymFormatem));
        RIdiro::DA_BoxError(QStringLiteral("Nepodporovaný formát pro zobrazení čtečkou hlášení."));
        return nullptr;
    };
    const bool dopravci = name.compare(QLatin1String("F_ODP_DO"), Qt::CaseInsensitive) == 0;
    if (v < 2015) return starsi();
    if (v == 2015) {
        if (name.contains(QLatin1String("F_ODP_PROD"), Qt::CaseInsensitive)) return starsi();
        return sRozpoznanim(std::make_unique<TCteckaHlaseni2015>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
    }
    if (v >= 2016 && v <= 2018 && dopravci)
        return sRozpoznanim(std::make_unique<TCteckaHlaseni2015>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
    switch (v) {
        case 2016:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2016>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        case 2017:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2017>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        case 2018:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2018>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        case 2019:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2019>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        case 2020:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2020>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        case 2021:
        case 2022:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2021>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        case 2023:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2023>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        case 2024:
            return sRozpoznanim(std::make_unique<TCteckaHlaseni2024>(pSourceFile, pVyslednySoubor, pVyslednyFormat));
        default:
            break;
    }
    RIdiro::DA_BoxError(QStringLiteral("Nepodporovaný formát pro zobrazení čtečkou hlášení."));
    return nullptr;
}

QString TCteckaHlaseni::p_GetTimeStamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HHmmss"));
}

QString TCteckaHlaseni::p_GetDirTemp(bool pCreateIfNotExists, bool pRootTemp) {
    QString dir = RIdiro::DA_GetTempDir();
    if (dir.isEmpty()) return {};
    RIdiro::DA_DirCheckSlash(dir);
    if (pRootTemp) return dir;
    dir += QStringLiteral("DSview/");
    if (pCreateIfNotExists && !RIdiro::DA_EnsurePrivateDir(dir)) return {};
    return dir;
}

bool TCteckaHlaseni::p_ClearDirTemp() {
    const QString dir = p_GetDirTemp(false, false);
    if (dir.isEmpty()) return true;
    QString path = dir;
    path.chop(1);
    const QFileInfo fi(path);
    // Something else than a folder of ours in its place goes (a link as a link).
    if (fi.isSymLink() || (fi.exists() && !fi.isDir())) removeTree(path);
    if (!QFileInfo(path).isDir()) return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
    // The folders of runs that a running program (this one too) holds stay.
    TZOZore::ClearUnheldFolders(dir);
    return true;
}

bool TCteckaHlaseni::p_IsDirectoryEmpty(const QString& pDirectory) {
    const QDir d(pDirectory);
    if (!d.exists()) return false;
    return d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

std::unique_ptr<TOhlasovatel> TCteckaHlaseni::p_GetOhlasovatele(const QString& pFileName) {
    try {
        QDomDocument doc;
        DS_NactiKorenHlaseni(pFileName, doc);
        return p_GetOhlasovatele(doc);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Ohlašovatele hlášení nelze načíst"));
        return nullptr;
    }
}

std::unique_ptr<TOhlasovatel> TCteckaHlaseni::p_GetOhlasovatele(const QDomDocument& pDokument) {
    if (pDokument.isNull() || pDokument.documentElement().isNull()) return nullptr;
    try {
        const TXmlElement s = TXmlElement(pDokument.documentElement()).Child(QStringLiteral("sekce1"));
        return std::make_unique<TOhlasovatel>(s.Child(QStringLiteral("ohlasovatel")),
                                              s.Child(QStringLiteral("hlaseniVyplnil")));
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Ohlašovatele hlášení nelze načíst"));
        return nullptr;
    }
}

bool TCteckaHlaseni::p_PripravSoubor() {
    FFileTmp.clear();
    FFileZip.clear();
    FFileUnz.clear();
    if (!QFileInfo(FSourceFile).isFile()) {
        RIdiro::DA_MessageBoxStr(QStringLiteral("Zdrojový soubor '%1' nenalezen!").arg(FSourceFile),
                                 RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
        return false;
    }
    const QString dsview = p_GetDirTemp(true, false);
    if (dsview.isEmpty()) {
        RIdiro::DA_MessageBoxStr(QStringLiteral("Nepodařilo se vytvořit pracovní adresář!\r\n\r\n%1")
                                     .arg(RIdiro::DA_GetTempDirError()),
                                 RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
        return false;
    }
    // A folder of this run's own, held while the reader and then the viewer of what was
    // written there use it (other reports are shown meanwhile).
    QString why;
    p_UvolniSlozku();
    FPathTmp = TZOZore::NewHeldFolder(dsview, p_GetTimeStamp(), &why);
    if (FPathTmp.isEmpty()) {
        RIdiro::DA_MessageBoxStr(QStringLiteral("Nepodařilo se vytvořit pracovní adresář!\r\n\r\n%1").arg(why),
                                 RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
        return false;
    }
    const QFileInfo src(FSourceFile);
    if (FVyslednyFile.isEmpty()) FVyslednyFile = src.completeBaseName() + DS_FormatPripona(FVyslednyFormat);
    const QString copy = FPathTmp + src.fileName();
    QFile::copy(FSourceFile, copy);
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    FFileTmp = copy;
    if (!QFileInfo(FFileTmp).isFile()) {
        RIdiro::DA_MessageBoxStr(
            QStringLiteral("Chyba při kopii zdrojového souboru!\r\n\r\nZdroj: %1%2\r\nKopie: %3%4")
                .arg(QStringLiteral("\t"), FSourceFile, QStringLiteral("\t"), FFileTmp),
            RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
        return false;
    }
    FMzpVerze = p_GetMzpVerze();
    if (FMzpVerze == TDSMzpVerze::mvUnknown) {
        RIdiro::DA_MessageBoxStr(
            QStringLiteral("Soubor pravděpodobně neodpovídá Datovému standardu MŽP pro odpady!"),
            RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
        return false;
    }
    return true;
}

TDSMzpKod TCteckaHlaseni::p_GetMzpKodSouboru(const QString& pFile) {
    // The run's copy of a source unchanged since GetCtecka checked it whole is that file:
    // its recognition is taken (the loader checks the copy again when it binds it).
    const QFileInfo kopie(pFile), zdroj(FSourceFile);
    const TRozpoznani& z = FRozpoznaniZdroje;
    const bool znamy = !FFileTmp.isEmpty() && pFile == FFileTmp && z.spocteno && kopie.size() == z.velikost &&
                       zdroj.size() == z.velikost && zdroj.lastModified() == z.zmena;
    TKoren root;
    if (znamy) {
        root.nazev = z.koren;
        root.radky = z.radky;
        root.verze = z.verze;
    } else {
        root = korenHlaseni(pFile);
    }
    FRadkySouboru = root.radky;
    FVerzeSouboru = root.verze;
    if (root.nazev.isEmpty()) return TDSMzpKod::mkUnknown;
    static const TDSMzpKod kody[] = {TDSMzpKod::F_OBL_RV,       TDSMzpKod::F_OBL_AOS,
                                     TDSMzpKod::F_ODPRZ_BAT,    TDSMzpKod::F_ODPRZ_EL,
                                     TDSMzpKod::F_ODPRZ_PNEU,   TDSMzpKod::F_ODPRZ_VOZ,
                                     TDSMzpKod::F_ODP_DO,       TDSMzpKod::F_ODP_PROD,
                                     TDSMzpKod::F_ODP_PROD_EL,  TDSMzpKod::F_ODP_PROD_AV,
                                     TDSMzpKod::F_ODP_ZARIZENI, TDSMzpKod::F_ODP_OZD,
                                     TDSMzpKod::F_ODP_KOMPOST,  TDSMzpKod::F_ODP_ZARIZENI_541_2020};
    const QString name = root.nazev;
    for (TDSMzpKod k : kody)
        if (name == DS_MzpKodNazev(k)) return k;
    return TDSMzpKod::mkUnknown;
}

void TCteckaHlaseni::p_Otevri(const QString& pFile, const QString& pDirectory) {
    RIdiro::TRIDiro::DA_ShellExec(0, QString(), pFile, QString(), pDirectory, RIdiro::SW_SHOWNORMAL);
}

bool TCteckaHlaseni::p_ShowFile(bool OnlySaveDontShow) {
    FOnlySave = OnlySaveDontShow;
    p_ClearDirTemp();
    if (!p_PripravSoubor()) return false;
    if (!FShowFileHandler) return false;
    std::unique_ptr<TfrmPrubehPripravyDat> progress;
    try {
        report::Report* rep = nullptr;
        if (FShowProgress) {
            progress = std::make_unique<TfrmPrubehPripravyDat>(nullptr);
            progress->labInfo->setText(QStringLiteral("Probíhá příprava dat ..."));
            progress->show();
            progress->AppProcessMessagess(progress.get());
        }
        FShowFileHandler(rep);
        if (progress) {
            if (progress->isVisible()) progress->close();
            progress.reset();
        }
        return p_ExportReport(rep);
    } catch (const DAerror::Exception& e) {
        if (e.message().contains(FSourceFile)) throw;
        throw DAerror::Exception(QStringLiteral("%1\r\n\r\nSoubor: %2").arg(e.message(), FSourceFile));
    } catch (const report::TooManyPages& e) {
        if (progress) progress.reset();
        p_OznamMocStran(e);
        return false;
    } catch (const report::Error& e) {
        throw DAerror::Exception(QStringLiteral("%1\r\n\r\nSoubor: %2").arg(e.fullText(), FSourceFile));
    } catch (const std::exception& e) {
        throw DAerror::Exception(
            QStringLiteral("%1\r\n\r\nSoubor: %2").arg(QString::fromUtf8(e.what()), FSourceFile));
    }
}

void TCteckaHlaseni::p_OverStranySouboru(const report::Report& pReport, TDSMzpKod pKod, int pRok) {
    p_OverPocetStran(DS_NejmeneStranSeznamu(pReport, FRadkySouboru, pKod, pRok, FFileTmp, MaxStran));
}

void TCteckaHlaseni::p_OverPocetStran(int pStran) {
    if (pStran > MaxStran)
        throw report::TooManyPages(
            QStringLiteral("Data hlášení by zabrala nejméně %1 stran, zobrazit lze nejvýše %2.")
                .arg(DAFormatSettings::FormatFloat(pStran, 0, true),
                     DAFormatSettings::FormatFloat(MaxStran, 0, true)));
}

void TCteckaHlaseni::p_OznamMocStran(const report::TooManyPages& pChyba) {
    RIdiro::DA_BoxError(QStringLiteral("%1\r\n\r\nSoubor: %2").arg(pChyba.fullText(), FSourceFile));
}

bool TCteckaHlaseni::p_ExportReport(report::Report* pReport) {
    if (!pReport) throw DAerror::Exception(QStringLiteral("Není nastaven typ sestavy!"));
    const QString ext = DS_FormatPripona(FVyslednyFormat);
    const QString ic = GetExportOhlasovatelIc();
    const QString rok = GetExportRok();
    QString file;
    if (FDeleteVyslednySouborAfterClose && (!ic.isEmpty() || !rok.isEmpty()))
        file = FPathTmp + bareNamePart(ic) + QLatin1Char('_') + bareNamePart(rok) + ext;
    else
        file = FPathTmp + fileNamePart(FVyslednyFile);

    report::PdfExport pdf;
    report::HtmlExport html;
    html.Pictures = false;
    report::ExportFilter& filter =
        FVyslednyFormat == TDSFormat::frmtHtml ? static_cast<report::ExportFilter&>(html) : pdf;
    filter.ShowDialog = false;
    filter.FileName = file;
    TDAReportFile rf(*pReport);
    // The report's one preparation is its export's (a PDF written page by page as it is
    // prepared): a report longer than a shown one may be is refused while it is
    // prepared, and p_ShowFile tells it as it tells the count made before.
    rf.Options.maxPages = MaxStran;
    TDAReportExportFilter f(filter);
    f.SetFileName(file);
    bool saved = false;
    try {
        if (QFileInfo::exists(file)) QFile::remove(file);
        rf.Export(f);
        saved = QFileInfo::exists(file);
        if (!saved) throw DAerror::Exception(QStringLiteral("Výsledný soubor nebyl nalezen."));
    } catch (const report::TooManyPages&) {
        readableByOwnerOnly(FPathTmp);
        throw;
    } catch (const std::exception& e) {
        // As the framework's save of a report tells a failed write.
        RIdiro::DA_BoxWarn(QStringLiteral("Při zápisu do souboru %1 došlo k chybě!\r\n").arg(QFileInfo(file).fileName()) +
                           DAerror::DA_ExceptionMessage(e));
        saved = false;
    }
    // Whatever the run wrote into its folder (the copy, the unpacked tables, the report)
    // is the user's alone, as the folder is.
    readableByOwnerOnly(FPathTmp);
    if (!saved) return false;

    if (FDeleteVyslednySouborAfterClose) {
        FViewerOpened = true;
        p_Otevri(file);
        return true;
    }
    if (!FOnlySave) {
        FViewerOpened = true;
        p_Otevri(file);
    }
    try {
        if (QFileInfo::exists(FVyslednyFile) || QFileInfo(FVyslednyFile).isSymLink())
            QFile::remove(FVyslednyFile);
        if (QFileInfo::exists(FVyslednyFile) || QFileInfo(FVyslednyFile).isSymLink()) {
            RIdiro::DA_MessageBoxStr(
                QStringLiteral("Nepodařilo se smazat starý soubor %1!\r\nNelze uložit nový soubor.")
                    .arg(FVyslednyFile),
                RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
            return false;
        }
        QFile::copy(file, FVyslednyFile);
        if (!QFileInfo::exists(FVyslednyFile)) {
            RIdiro::DA_MessageBoxStr(
                QStringLiteral(
                    "Nepodařilo se uložit soubor %1!\r\nCílová složka pravděpodobně neumožňuje zápis.")
                    .arg(FVyslednyFile),
                RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání souboru!\r\n\r\nSoubor: %1\r\n\r\nChyba:\r\n%2")
                               .arg(FVyslednyFile, QString::fromUtf8(e.what())));
        return false;
    }
}

void TCteckaHlaseni::p_UlozAZobrazPrilohu(const QString& pFileName, const QString& pFileData) {
    // A name holding a control character is no name to write: the user is told, the
    // report is shown without it.
    const QString vada = DSPriloha::VadaNazvu(pFileName);
    if (!vada.isEmpty()) {
        RIdiro::DA_BoxError(vada);
        return;
    }
    QString name = fileNamePart(pFileName);
    if (name.isEmpty()) name = QStringLiteral("priloha");
    // Only into a prepared work folder, never into the current one.
    if (FPathTmp.isEmpty())
        throw DAerror::EInOutError(QStringLiteral("Nepodařilo se uložit soubor %1").arg(name));
    const QString target = FPathTmp + name;
    const QString folder = QFileInfo(FSourceFile).absolutePath() + QLatin1Char('/');
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) QFile::remove(target);
    QFile f(target);
    // Read and write for the user only, never executable.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw DAerror::EInOutError(QStringLiteral("Nepodařilo se uložit soubor %1").arg(target));
    QString chyba;
    const DSPriloha::TVysledek v = DSPriloha::Zapis(name, pFileData, f, &chyba);
    f.close();
    if (v != DSPriloha::TVysledek::Ulozena) {
        QFile::remove(target);
        if (v == DSPriloha::TVysledek::ChybaZapisu)
            throw DAerror::EInOutError(QStringLiteral("Nepodařilo se uložit soubor %1").arg(target));
        RIdiro::DA_BoxError(chyba);
        return;
    }
    // Told by the first bytes of the file and by its name.
    QMimeDatabase db;
    const QMimeType byContent = db.mimeTypeForFile(target, QMimeDatabase::MatchContent);
    const QMimeType byName = db.mimeTypeForFile(target, QMimeDatabase::MatchExtension);
    const bool document = (isDocumentType(byContent) && isDocumentType(byName)) ||
                          (byContent.name() == QLatin1String("application/zip") && isZipOffice(byName));
    if (document) {
        FViewerOpened = true;
        p_Otevri(target, folder);
    }
}

void TCteckaHlaseni::p_SaveToTempAndShowFile(const QString& pFileName, TDSFormat pFormat,
                                             bool pShowProgress) {
    if (pFileName.isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Není uveden název souboru."));
        return;
    }
    std::unique_ptr<TCteckaHlaseni> reader = GetCtecka(pFileName, QString(), pFormat, true);
    if (!reader) return;
    reader->FShowProgress = pShowProgress;
    reader->p_ShowFile(false);
}

bool TCteckaHlaseni::p_SaveToSelectedDir(const QString& pFileName, TDSFormat pFormat, QString& pDefaultDir) {
    const QString dir =
        VyberSlozkyDialog
            ? VyberSlozkyDialog(QStringLiteral("Vyberte složku pro uložení souboru"), pDefaultDir)
            : QString();
    if (dir.isEmpty()) return false;
    pDefaultDir = dir;
    QString target = StringExtended::WithTrailingSlash(dir);
    const QFileInfo fi(pFileName);
    QString name = fi.fileName();
    if (pFormat == TDSFormat::frmtPdf || pFormat == TDSFormat::frmtHtml) {
        const QString base =
            name.contains(QLatin1Char('.')) ? name.left(name.lastIndexOf(QLatin1Char('.'))) : name;
        name = base + DS_FormatPripona(pFormat);
    }
    target += name;
    std::unique_ptr<TCteckaHlaseni> reader = GetCtecka(pFileName, target, pFormat, true);
    if (!reader) return false;
    return reader->p_ShowFile(true);
}
