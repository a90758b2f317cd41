// QR code symbols (ISO/IEC 18004) in byte mode, versions 1 to 40, made by libqrencode.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace qrcode {

// Error-correction levels L, M, Q and H.
enum class Ecc { Low, Medium, Quartile, High };

class QrCode {
  public:
    // The smallest symbol that holds the bytes at this level, as one 8-bit segment.
    // Raises std::length_error when the bytes do not fit into version 40.
    static QrCode encode(const QByteArray& data, Ecc ecc);
    // Text as UTF-8 bytes.
    static QrCode encodeText(const QString& text, Ecc ecc);

    int version() const { return m_version; }
    int size() const { return m_size; }  // modules per side: 17 + 4 * version
    Ecc ecc() const { return m_ecc; }
    bool module(int x, int y) const { return m_modules[static_cast<size_t>(y * m_size + x)]; }  // true = dark

  private:
    QrCode(int version, int size, Ecc ecc, std::vector<bool> modules);

    int m_version = 1;
    int m_size = 21;
    Ecc m_ecc = Ecc::Medium;
    std::vector<bool> m_modules;
};

}  // namespace qrcode
