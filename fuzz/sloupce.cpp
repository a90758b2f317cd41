// Fuzz target: stored grid layouts (AColumnStream), as a grid reads a layout row of the
// settings table that any database user may have written: the layout text turned into
// its bytes, the component stream decoded, and the columns given to a grid of the newer
// kind. A layout that decodes writes back to the same columns.
#include <QBuffer>
#include <cstdlib>

#include "ADBGrid20.h"
#include "ADBGridAddons20.h"
#include "AColumnStream.h"
#include "DAerror.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte picks the grid kind whose wrapper class the stream must name.
    const bool older = data[0] & 1;
    const char* wrapper = older ? AColumnStream::OlderGridWrapper : AColumnStream::NewerGridWrapper;
    const QByteArray bytes = nerta_fuzz::Bytes(data + 1, size - 1);
    // The layout text of the settings table holds the bytes one character each.
    if (AColumnStream::AnsiTextToBytes(AColumnStream::BytesToAnsiText(bytes)) != bytes) std::abort();
    QList<AColumnStream::TColumnProps> cols;
    try {
        AColumnStream::CheckLayoutSize(bytes.size());
        cols = AColumnStream::DecodeColumns(bytes, wrapper);
    } catch (const AColumnStream::EColumnStreamError&) {
        return 0;  // a layout that does not decode is not used
    }
    const QByteArray again = AColumnStream::EncodeColumns(cols, wrapper);
    try {
        if (AColumnStream::DecodeColumns(again, wrapper) != cols) std::abort();
    } catch (const AColumnStream::EColumnStreamError&) {
        std::abort();  // what the grid writes it must read
    }
    for (const auto& c : cols) (void)AColumnStream::PropsFieldName(c);
    if (!older) {
        TADBGrid20 grid;
        QBuffer b;
        b.setData(bytes);
        b.open(QIODevice::ReadOnly);
        try {
            grid.Columns().LoadFromStream(b);
        } catch (const AColumnStream::EColumnStreamError&) {
        } catch (const DAerror::Exception&) {
            // A layout the grid refuses (a column of an unknown field).
        }
    }
    return 0;
}
