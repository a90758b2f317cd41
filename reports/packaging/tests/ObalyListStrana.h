// A material list of the packaging statements' print forms read back from a PDF page:
// the rows named by the text of their first column, the columns by their headings (and
// the numbers above them where the form numbers its columns), each amount in the cell it
// stands in.
//
//     const obalytest::ListStrana l(nerta::testing::PdfPage(pdf, 2));
//     EXPECT_EQ(l.hlavicky().value(0), "Výroba v ČR - jednocestné");
//     EXPECT_EQ(l.radek("Plasty - PET").value(3), "28,5000");   // the fourth cell
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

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
    explicit ListStrana(PdfPage p, QString pPrvniRadek = QStringLiteral("Sklo"))
        : m_p(std::move(p)), m_prvni(std::move(pPrvniRadek)) {
        const auto& w = m_p.words();
        const QList<int> sklo = m_p.label(m_prvni);
        if (sklo.isEmpty()) return;
        const PdfWord& s = w[sklo.first()];
        for (const auto& x : w)
            if (std::abs(x.yc() - s.yc()) < 2 && x.x0 > s.x1) m_sloupce << x.x1 + 2;
        std::sort(m_sloupce.begin(), m_sloupce.end());
        if (m_sloupce.size() < 2) return;
        // The headings: the words between the page's title line and the first row, right
        // of the first column's heading.
        double titul = 1e9, material = -1;
        for (const auto& x : w) titul = std::min(titul, x.y1);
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


}  // namespace obalytest
