// The one column fitting of both grid generations: see ADBGridFit.h.
#include "ADBGridFit.h"

#include <Db.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ADBGridFit {

namespace {

// Integer parts of pTotal in proportion to the weights; the pixels lost to rounding go
// to the parts with the largest remainders.
std::vector<int> shareOut(const std::vector<double>& pWeights, int pTotal) {
    const size_t n = pWeights.size();
    std::vector<int> out(n, 0);
    if (n == 0 || pTotal <= 0) return out;
    double sum = 0;
    for (double w : pWeights) sum += std::max(0.0, w);
    std::vector<std::pair<double, size_t>> rest;
    int given = 0;
    for (size_t i = 0; i < n; ++i) {
        const double exact = sum > 0 ? pTotal * std::max(0.0, pWeights[i]) / sum : double(pTotal) / double(n);
        out[i] = int(std::floor(exact));
        given += out[i];
        rest.push_back({exact - out[i], i});
    }
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; given < pTotal; k = (k + 1) % n, ++given) out[rest[k].second] += 1;
    return out;
}

// The width a column starts from.
int startWidth(const TColumnFit& c) {
    int w;
    if (c.given >= 1)
        w = c.given;
    else if (c.values >= 0)
        w = c.usual >= 1 ? std::min(c.values, c.usual) : c.values;
    else
        w = c.usual;
    if (w < 1 && c.given < 1 && c.values < 0) w = c.current;
    return std::max(w, c.title);
}

}  // namespace

bool IsNarrow(const TColumnFit& c) {
    if (c.fixed || c.given >= 1) return false;
    return c.codeField || (c.values >= 0 && c.valueChars <= CodeChars);
}

bool IsCodeField(const db::DataSetField& pField) {
    using T = db::FieldType;
    if (pField.type == T::Boolean) return true;
    return (pField.type == T::Char || pField.type == T::VarChar) && pField.size >= 1 && pField.size <= CodeChars;
}

TSample RowsShown(int pTopRow, int pViewportHeight, int pRowHeight, int pRowCount, int pLeast) {
    TSample s;
    s.first = std::clamp(pTopRow, 0, std::max(0, pRowCount));
    const int shown = pRowHeight > 0 ? (std::max(0, pViewportHeight) + pRowHeight - 1) / pRowHeight : 0;
    s.count = std::clamp(std::max(shown, pLeast), 0, std::max(0, pRowCount - s.first));
    return s;
}

void MeasureValues(TColumnFit& pColumn, const TSample& pSample, const std::function<QString(int)>& pText,
                   const std::function<QFontMetrics(int)>& pFont) {
    if (pSample.count <= 0) return;
    int widest = 0;
    int chars = 0;
    for (int row = pSample.first; row < pSample.first + pSample.count; ++row) {
        const QString text = pText(row);
        if (text.isEmpty()) continue;
        widest = std::max(widest, pFont(row).horizontalAdvance(text));
        chars = std::max(chars, int(text.trimmed().size()));
    }
    pColumn.values = widest > 0 ? widest + CellMargins : 0;
    pColumn.valueChars = chars;
}

std::vector<int> Fit(const std::vector<TColumnFit>& pColumns, int pRoom, int pShortField) {
    const size_t n = pColumns.size();
    std::vector<int> out(n, 0);
    int room = pRoom;
    std::vector<size_t> parts;
    std::vector<int> want;
    for (size_t i = 0; i < n; ++i) {
        const TColumnFit& c = pColumns[i];
        if (c.fixed) {
            out[i] = c.current;
            room -= c.current;
            continue;
        }
        out[i] = startWidth(c);
        parts.push_back(i);
        want.push_back(out[i]);
    }
    const size_t m = parts.size();
    if (m == 0 || room <= 0) return out;
    int wantSum = 0;
    for (int w : want) wantSum += w;
    if (wantSum <= room) {
        int extra = room - wantSum;
        // First the columns whose values are cut, up to what the values need.
        std::vector<double> cut(m, 0);
        int cutSum = 0;
        for (size_t k = 0; k < m; ++k) {
            const TColumnFit& c = pColumns[parts[k]];
            if (c.given < 1 && c.values > want[k]) {
                cut[k] = c.values - want[k];
                cutSum += c.values - want[k];
            }
        }
        if (cutSum > 0) {
            // Not enough for all: the cut columns rise to one level, each up to what its
            // values need; the one that needs less is whole first (a short description
            // beside a long name).
            std::vector<int> more(cut.begin(), cut.end());
            if (cutSum > extra) {
                const auto raised = [&](int level, std::vector<int>* pMore) {
                    int t = 0;
                    for (size_t k = 0; k < m; ++k) {
                        if (cut[k] <= 0) continue;
                        const int w = std::min(int(cut[k]), std::max(0, level - want[k]));
                        if (pMore) (*pMore)[k] = w;
                        t += w;
                    }
                    return t;
                };
                int lo = 0, hi = 0;
                for (size_t k = 0; k < m; ++k) hi = std::max(hi, want[k] + int(cut[k]));
                while (lo < hi) {
                    const int mid = lo + (hi - lo + 1) / 2;
                    if (raised(mid, nullptr) <= extra) lo = mid;
                    else hi = mid - 1;
                }
                int left = extra - raised(lo, &more);
                for (size_t k = m; k-- > 0 && left > 0;)
                    if (more[k] < int(cut[k]) && want[k] + more[k] >= lo) {
                        ++more[k];
                        --left;
                    }
            }
            for (size_t k = 0; k < m; ++k) {
                out[parts[k]] += more[k];
                extra -= more[k];
            }
        }
        // The rest to the columns that are not narrow, in proportion to their widths.
        if (extra > 0) {
            std::vector<size_t> takers;
            for (size_t k = 0; k < m; ++k)
                if (!IsNarrow(pColumns[parts[k]])) takers.push_back(k);
            if (takers.empty())
                for (size_t k = 0; k < m; ++k) takers.push_back(k);
            std::vector<double> weights;
            for (size_t k : takers) weights.push_back(out[parts[k]]);
            const std::vector<int> more = shareOut(weights, extra);
            for (size_t t = 0; t < takers.size(); ++t) out[parts[takers[t]]] += more[t];
        }
        return out;
    }
    // Shrinking. The least widths, tier by tier: 15 characters, then the title (or the
    // floor). A narrow column keeps its width.
    std::vector<int> floors[2];
    for (size_t k = 0; k < m; ++k) {
        const TColumnFit& c = pColumns[parts[k]];
        if (IsNarrow(c)) {
            floors[0].push_back(want[k]);
            floors[1].push_back(want[k]);
            continue;
        }
        floors[0].push_back(std::min(want[k], std::max({c.title, c.least, pShortField})));
        floors[1].push_back(std::min(want[k], std::max(c.title, c.least)));
    }
    const std::vector<int>* floor = &floors[1];
    for (const std::vector<int>& tier : floors) {
        int sumTier = 0;
        for (int f : tier) sumTier += f;
        if (sumTier <= room) {
            floor = &tier;
            break;
        }
    }
    // The widest columns give first: one cap for all, the largest at which the columns
    // fit; a column narrower than the cap keeps its width (a short description stays whole
    // while a long name gives), none goes below its floor.
    std::vector<int> next(m);
    auto fitted = [&](int cap, std::vector<int>* pOut) {
        int t = 0;
        for (size_t k = 0; k < m; ++k) {
            const int w = std::max((*floor)[k], std::min(want[k], cap));
            if (pOut) (*pOut)[k] = w;
            t += w;
        }
        return t;
    };
    int lo = 0, hi = *std::max_element(want.begin(), want.end());
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (fitted(mid, nullptr) <= room) lo = mid;
        else hi = mid - 1;
    }
    int left = room - fitted(lo, &next);
    // The few pixels below the next step go to the capped columns, last first.
    for (size_t k = m; k-- > 0 && left > 0;)
        if (next[k] < want[k] && next[k] > (*floor)[k]) {
            ++next[k];
            --left;
        }
    for (size_t k = 0; k < m; ++k) out[parts[k]] = next[k];
    return out;
}

}  // namespace ADBGridFit
