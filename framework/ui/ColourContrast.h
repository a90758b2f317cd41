// Contrast of colours as the accessibility guidelines measure it: the relative
// luminance of a colour (0 black to 1 white) and the contrast ratio of two colours
// (1 to 21; 4.5 reads well for text, 3 for large text and edges).
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace DAcolor {

inline double luminance(const QColor& c) {
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour as near to `text` as reads on `background` with at least `minimum`
// contrast: darkened on a light background, lightened on a dark one, its hue kept.
inline QColor readableOn(const QColor& text, const QColor& background, double minimum = 4.5) {
    const bool darken = luminance(background) > 0.18;
    QColor c = text.toRgb();
    for (int i = 0; i < 100 && contrast(c, background) < minimum; ++i) {
        const auto step = [darken](int v) { return darken ? std::max(0, v - 4) : std::min(255, v + 4); };
        c = QColor(step(c.red()), step(c.green()), step(c.blue()));
    }
    return c;
}

}  // namespace DAcolor
