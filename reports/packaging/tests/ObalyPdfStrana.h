// The pages of the packaging statements' print forms read back from a PDF: a material
// list with its rows named by the text of their first column, its columns by their
// headings (and the numbers above them where the form numbers its columns), each amount
// in the cell it stands in; the "X" that marks a choice; a check box drawn marked.
//
//     const obalytest::ListStrana l(nerta::testing::PdfPage(pdf, 2));
//     EXPECT_EQ(l.hlavicky().value(0), "Výroba v ČR - jednocestné");
//     EXPECT_EQ(l.radek("Plasty - PET").value(3), "28,5000");   // the fourth cell
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "PdfText.h"

namespace obalytest {

using nerta::testing::PdfPage;
using nerta::testing::PdfWord;

// A list page: its material rows, each named by the text of its first column, and its
// columns, each named by its heading. The amounts stand right-aligned in their cells, the
// cells side by side: a cell ends just right of the amount of the first row (the one
// named, "Sklo" unless said, printed in full in every fixture) and begins where the cell
// left of it ends; a heading word or an amount of any row belongs to the cell its middle
// falls in.
class ListStrana {
  public:
    // pNad: a line of text between the page's title and the headings (a subtitle) below
    // which the headings begin; by default they begin below the title.
    explicit ListStrana(PdfPage p, QString pPrvniRadek = QStringLiteral("Sklo"), const QString& pNad = QString())
        : m_p(std::move(p)), m_prvni(std::move(pPrvniRadek)) {
        const auto& w = m_p.words();
        const QList<int> sklo = m_p.label(m_prvni);
        if (sklo.isEmpty()) return;
        const PdfWord& s = w[sklo.first()];
        for (const auto& x : w)
            if (std::abs(x.yc() - s.yc()) < 2 && x.x0 > s.x1) m_sloupce << x.x1 + 2;
        std::sort(m_sloupce.begin(), m_sloupce.end());
        if (m_sloupce.size() < 2) return;
        // The headings: the words between the page's title line (or the subtitle) and the
        // first row, right of the first column's heading.
        double titul = 1e9, material = -1;
        for (const auto& x : w) titul = std::min(titul, x.y1);
        if (!pNad.isEmpty())
            for (int i : m_p.label(pNad)) titul = std::max(titul, w[i].y1);
        for (const auto& x : w)
            if (x.text == QStringLiteral("Materiál")) material = x.x1;
        QList<PdfWord> nad;
        for (const auto& x : w)
            if (x.y0 > titul && x.y1 < s.y0 && x.x0 > material) nad << x;
        std::stable_sort(nad.begin(), nad.end(), [](const auto& a, const auto& b) {
            if (std::abs(a.yc() - b.yc()) > 2) return a.yc() < b.yc();
            return a.x0 < b.x0;
        });
        m_hlavicky = QStringList(int(m_sloupce.size()));
        for (const auto& x : nad) {
            const int k = sloupec(x);
            if (k < 0) continue;
            m_hlavicky[k] += (m_hlavicky[k].isEmpty() ? QString() : QStringLiteral(" ")) + x.text;
        }
    }
    // The page of a list whose first row lacks amounts, with the cells of the same list
    // printed in full on another page.
    ListStrana(PdfPage p, const ListStrana& pBunky)
        : m_p(std::move(p)), m_prvni(pBunky.m_prvni), m_sloupce(pBunky.m_sloupce), m_hlavicky(pBunky.m_hlavicky) {}
    const QStringList& hlavicky() const { return m_hlavicky; }
    // The cells of a row, one per column (empty where nothing stands), found by the text of
    // its first column at the page's left edge; "<no row ...>" when there is none.
    QStringList radek(const QString& pNazev) const {
        const auto& w = m_p.words();
        const QList<int> sklo = m_p.label(m_prvni);
        if (sklo.isEmpty()) return {QStringLiteral("<no row %1>").arg(m_prvni)};
        for (int n = 0;; ++n) {
            const QList<int> l = m_p.label(pNazev, n);
            if (l.isEmpty()) return {QStringLiteral("<no row %1>").arg(pNazev)};
            if (std::abs(w[l.first()].x0 - w[sklo.first()].x0) > 1) continue;  // a heading's word
            const PdfWord& konec = w[l.last()];
            QStringList out(int(m_sloupce.size()));
            for (const auto& x : w)
                if (std::abs(x.yc() - konec.yc()) < 2 && x.x0 > konec.x1) {
                    const int k = sloupec(x);
                    if (k >= 0) out[k] += (out[k].isEmpty() ? QString() : QStringLiteral(" ")) + x.text;
                }
            return out;
        }
    }

  private:
    // The cell of a word from 0; -1 outside the cells.
    int sloupec(const PdfWord& x) const {
        if (m_sloupce.size() < 2) return -1;
        double levy = 2 * m_sloupce[0] - m_sloupce[1];
        for (int i = 0; i < m_sloupce.size(); ++i) {
            if (x.xc() > levy && x.xc() <= m_sloupce[i]) return i;
            levy = m_sloupce[i];
        }
        return -1;
    }
    PdfPage m_p;
    QString m_prvni;  // the row whose amounts stand in every cell
    QList<double> m_sloupce;  // the right edge of each cell
    QStringList m_hlavicky;
};

// Whether the check box left of a choice's text is marked: the dark pixels inside the
// box's frame (the box about 10 points wide, from 18 to 8 points left of the text and as
// high as the text), the page drawn at two pixels a point.
inline bool zaskrtnuto(const QString& pdf, int pStrana, const QString& pVolba, const QString& pSlozka) {
    const PdfPage p(pdf, pStrana);
    const QList<int> l = p.label(pVolba);
    if (l.isEmpty()) {
        ADD_FAILURE() << "no choice " << pVolba.toStdString();
        return false;
    }
    const PdfWord& w = p.words()[l.first()];
    const QString zaklad = QDir(pSlozka).filePath(QStringLiteral("volba-%1").arg(pStrana));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("144"),
                       QStringLiteral("-f"), QString::number(pStrana), QStringLiteral("-l"), QString::number(pStrana),
                       QStringLiteral("-singlefile"), pdf, zaklad});
    const QImage img(zaklad + QStringLiteral(".png"));
    EXPECT_FALSE(img.isNull());
    int tmavych = 0;
    for (double y = w.yc() - 3; y <= w.yc() + 3; y += 0.5)
        for (double x = w.x0 - 16; x <= w.x0 - 10; x += 0.5)
            if (img.valid(int(2 * x), int(2 * y)) && qGray(img.pixel(int(2 * x), int(2 * y))) < 128) ++tmavych;
    return tmavych > 10;
}

// Whether the choice with that text is marked: an "X" stands left of the text on its line.
inline bool oznaceno(const PdfPage& p, const QString& pVolba) {
    const QList<int> l = p.label(pVolba);
    if (l.isEmpty()) {
        ADD_FAILURE() << "no choice " << pVolba.toStdString();
        return false;
    }
    const PdfWord& w = p.words()[l.first()];
    for (const PdfWord& x : p.words())
        if (x.text == QLatin1String("X") && std::abs(x.yc() - w.yc()) < 2 && x.x1 <= w.x0) return true;
    return false;
}

}  // namespace obalytest
