// Helpers of the tests of the reader's page estimate on a form family's own templates and
// fills: the estimate of a report file before anything of it is built against the pages
// the reader prints of it, and a file that the estimate alone refuses, before any document
// of it is built, in the reader's box.
//
//     const odhadtest::TPripad p{"VOZ 2020", TDSMzpKod::F_ODPRZ_VOZ, 2020, [](int n) { return vozXml(n); }};
//     odhadtest::ocekavejOdhad(p, {1, 60, 2000});   // 0.8 x pages <= estimate <= pages at each
//     odhadtest::ocekavejOdmitnuti(p, 3000, 5);     // refused by the estimate, nothing built
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <initializer_list>

#include "DAXmlSoubor.h"
#include "RIdiro.h"
#include "TestRoot.h"
#include "dReporty.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uCteckaOdhadStran.h"

namespace odhadtest {

// A form of an edition: its report file of n rows in the lists the form prints. A reader
// whose estimate is not the edition readers' one (the older reports' envelopes) gives its
// own, of the file written and its rows.
struct TPripad {
    const char* nazev;
    TDSMzpKod kod;
    int rokCtecky;  // the edition reader's year (2021 for a file of 2022)
    std::function<QString(int pRadku)> xml;
    std::function<int(const QString& pSoubor, int pRadku)> vlastniOdhad{};
};

// The reader's work folders in a temporary folder of this test program alone.
inline void vlastniDocasnaSlozka() {
    static QTemporaryDir d;
    static nerta::testing::EnvGuard env;
    env.set("TMPDIR", QFile::encodeName(d.path()));
}

// Every message box of the framework while it lives.
class Boxy {
  public:
    Boxy() : m_puvodni(RIdiro::DA_MessageBoxHook) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texty << t;
            return RIdiro::IDOK;
        };
    }
    ~Boxy() { RIdiro::DA_MessageBoxHook = m_puvodni; }
    QStringList texty;

  private:
    RIdiro::TDAMessageBoxHook m_puvodni;
};

inline QString zapis(const QTemporaryDir& pDir, const TPripad& p, int pRadku) {
    const QString f = pDir.filePath(QStringLiteral("hlaseni.xml"));
    QFile out(f);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(p.xml(pRadku).toUtf8());
    return f;
}

// The reader's estimate of the file on its edition's form, before anything is built (the
// look-up texts read whatever the count; pTexty false: never, the rows at their bands'
// heights; pMaxStran: as the reader asks it of a file against that most, which reads the
// texts only when they could decide).
inline int odhad(const TPripad& p, const QString& pSoubor, bool pTexty = true, int pMaxStran = 0) {
    TFormularRadek radek;
    EXPECT_TRUE(TCteckaHlaseniRok::p_FormularRadek(p.rokCtecky, p.kod, radek));
    const std::unique_ptr<TdmReporty> dm = DS_VytvorDmReporty(p.rokCtecky);
    const report::Report* rep = dm->Report(radek.Report);
    EXPECT_NE(rep, nullptr);
    if (!rep) return -1;
    return DS_NejmeneStranSeznamu(*rep, TCteckaHlaseni::p_RadkySouboru(pSoubor), p.kod, p.rokCtecky, pSoubor, pMaxStran,
                                  pTexty);
}

// The pages of the PDF the reader prints of the file with no box shown; -1 without one.
inline int vytistenoStran(const QString& pSoubor) {
    QTemporaryDir out;
    const auto puvodni = TCteckaHlaseni::VyberSlozkyDialog;
    TCteckaHlaseni::VyberSlozkyDialog = [&](const QString&, const QString&) { return out.path(); };
    QString slozka = out.path();
    Boxy boxy;
    const bool ok = TCteckaHlaseni::p_SaveToSelectedDir(pSoubor, TDSFormat::frmtPdf, slozka);
    TCteckaHlaseni::VyberSlozkyDialog = puvodni;
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.texty.join(QLatin1Char('|')).toStdString();
    const QString pdf = QDir(out.path()).filePath(QFileInfo(pSoubor).completeBaseName() + QStringLiteral(".pdf"));
    if (!ok || !QFile::exists(pdf)) return -1;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(120000);
    static const QRegularExpression rx(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = rx.match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// At each count of rows the estimate is at most the pages printed (a report that would
// print is never refused) and within a fifth of them: 0.8 x printed <= estimate <= printed.
// The file of each count printed once, through the reader's own print to PDF.
inline void ocekavejOdhad(const TPripad& p, std::initializer_list<int> pRadky) {
    SCOPED_TRACE(p.nazev);
    vlastniDocasnaSlozka();
    for (const int n : pRadky) {
        SCOPED_TRACE(testing::Message() << n << " rows");
        QTemporaryDir dir;
        const QString f = zapis(dir, p, n);
        const int o = p.vlastniOdhad ? p.vlastniOdhad(f, n) : odhad(p, f);
        const int stran = vytistenoStran(f);
        ASSERT_GT(stran, 0);
        EXPECT_LE(o, stran) << "never refuses what would print";
        EXPECT_GE(5 * o, 4 * stran) << o << " estimated of " << stran << " printed: more than a fifth under";
        std::printf("%s, %d rows: %d estimated, %d printed\n", p.nazev, n, o, stran);
    }
}

// A file of pRadku rows, which the estimate makes longer than pMaxStran: refused in the
// reader's box with the estimate's count, nothing of it built (the check pass that
// recognised it the only pass of the loader, pPruchodu 2: and the walk of a look-up list
// whose texts the estimate measured), nothing shown.
inline void ocekavejOdmitnuti(const TPripad& p, int pRadku, int pMaxStran, int pPruchodu = 1) {
    SCOPED_TRACE(p.nazev);
    vlastniDocasnaSlozka();
    QTemporaryDir dir;
    const QString f = zapis(dir, p, pRadku);
    const int o = odhad(p, f, true, pMaxStran);
    ASSERT_GT(o, pMaxStran);
    ASSERT_LT(o, 1000) << "a count the box writes without a thousands' separator";
    struct Obnov {
        int maxStran = TCteckaHlaseni::MaxStran;
        ~Obnov() { TCteckaHlaseni::MaxStran = maxStran; }
    } obnov;
    TCteckaHlaseni::MaxStran = pMaxStran;
    Boxy boxy;
    const qint64 pruchodu = DAXmlSoubor::PocetPruchodu();
    std::unique_ptr<TCteckaHlaseni> ctecka = TCteckaHlaseni::GetCtecka(f, QString(), TDSFormat::frmtPdf, true);
    ASSERT_NE(ctecka, nullptr);
    ctecka->SetShowProgress(false);
    EXPECT_FALSE(ctecka->p_ShowFile(true));
    EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pruchodu, pPruchodu) << "no document of the file built";
    EXPECT_EQ(boxy.texty, QStringList{QStringLiteral("Sestava má příliš mnoho stran.\r\nData hlášení by zabrala "
                                                     "nejméně %1 stran, zobrazit lze nejvýše %2.\r\n\r\nSoubor: %3")
                                          .arg(o)
                                          .arg(pMaxStran)
                                          .arg(f)});
}

}  // namespace odhadtest
