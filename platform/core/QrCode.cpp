#include "QrCode.h"

#include <qrencode.h>

#include <cerrno>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace qrcode {

namespace {

QRecLevel levelOf(Ecc ecc) {
    switch (ecc) {
        case Ecc::Low:
            return QR_ECLEVEL_L;
        case Ecc::Medium:
            return QR_ECLEVEL_M;
        case Ecc::Quartile:
            return QR_ECLEVEL_Q;
        case Ecc::High:
            return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

struct InputFree {
    void operator()(QRinput* p) const { QRinput_free(p); }
};
struct CodeFree {
    void operator()(QRcode* p) const { QRcode_free(p); }
};

[[noreturn]] void raise(int err, const char* what) {
    if (err == ERANGE) throw std::length_error("QR code: data too long");
    if (err == ENOMEM) throw std::bad_alloc();
    if (err == 0) throw std::runtime_error(what);
    throw std::system_error(err, std::generic_category(), what);
}

}  // namespace

QrCode::QrCode(int version, int size, Ecc ecc, std::vector<bool> modules)
    : m_version(version), m_size(size), m_ecc(ecc), m_modules(std::move(modules)) {}

QrCode QrCode::encodeText(const QString& text, Ecc ecc) {
    return encode(text.toUtf8(), ecc);
}

QrCode QrCode::encode(const QByteArray& data, Ecc ecc) {
    // Version 0: the library picks the smallest version that holds the input.
    errno = 0;
    std::unique_ptr<QRinput, InputFree> input(QRinput_new2(0, levelOf(ecc)));
    if (!input) raise(errno, "QR code: input");
    // An empty text makes a symbol without any segment; the library refuses an empty one.
    if (!data.isEmpty()) {
        if (data.size() > 0xFFFF) throw std::length_error("QR code: data too long");
        if (QRinput_append(input.get(), QR_MODE_8, static_cast<int>(data.size()),
                           reinterpret_cast<const unsigned char*>(data.constData())) != 0)
            raise(errno, "QR code: input");
    }
    errno = 0;
    std::unique_ptr<QRcode, CodeFree> code(QRcode_encodeInput(input.get()));
    if (!code) raise(errno, "QR code: encoding");

    // Each byte of the symbol data describes one module; its lowest bit is set for dark.
    const int size = code->width;
    std::vector<bool> modules(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (size_t i = 0; i < modules.size(); ++i) modules[i] = (code->data[i] & 1) != 0;
    return QrCode(code->version, size, ecc, std::move(modules));
}

}  // namespace qrcode
