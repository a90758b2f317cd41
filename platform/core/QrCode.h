// QR code symbols (ISO/IEC 18004), byte mode, versions 1 to 40.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace qrcode {

// Error-correction levels L, M, Q and H.
enum class Ecc { Low, Medium, Quartile, High };

class QrCode {
  public:
    // The smallest symbol that holds the bytes at this level (the best of the eight
    // masks). Raises std::length_error when the bytes do not fit into version 40.
    static QrCode encode(const QByteArray& data, Ecc ecc);
    // Text as UTF-8 bytes.
    static QrCode encodeText(const QString& text, Ecc ecc);

    int version() const { return m_version; }
    int size() const { return m_size; }  // modules per side: 17 + 4 * version
    Ecc ecc() const { return m_ecc; }
    int mask() const { return m_mask; }
    bool module(int x, int y) const { return m_modules[static_cast<size_t>(y * m_size + x)]; }  // true = dark

  private:
    QrCode(int version, Ecc ecc, const std::vector<uint8_t>& codewords, int mask);
    void set(int x, int y, bool dark, bool function);
    void drawFunctionPatterns();
    void drawFormatBits(int mask);
    void drawVersion();
    void drawFinder(int cx, int cy);
    void drawAlignment(int cx, int cy);
    void drawCodewords(const std::vector<uint8_t>& codewords);
    void applyMask(int mask);
    long penalty() const;

    int m_version = 1;
    int m_size = 21;
    Ecc m_ecc = Ecc::Medium;
    int m_mask = 0;
    std::vector<bool> m_modules;
    std::vector<bool> m_function;
};

}  // namespace qrcode
