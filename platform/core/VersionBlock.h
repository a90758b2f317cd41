// VersionBlock: the fixed version record that our programs carry in their data.
//
// A program states its version once, in its main source file:
//
//     #include "VersionBlock.h"
//     NERTA_VERSION_BLOCK(1, 0, 6, 0)
//
// The macro puts a record with the layout of a Windows fixed file-info block
// (VS_FIXEDFILEINFO: signature 0xFEEF04BD, structure version 1.0, file version,
// product version, flags, OS, type, date) into the program's read-only data. Windows
// program files hold the same record inside their version resource, so one reader,
// findFixedFileInfo(), gives the version of our own programs and of Windows programs
// alike: it looks for the signature at offsets that are multiples of 4 and checks the
// structure version that follows.
//
// Use the macro in a source file of the program itself (not of a static library: the
// linker would leave the record out when nothing else of that object file is used).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace versionblock {

inline constexpr std::uint32_t kSignature = 0xFEEF04BDu;
inline constexpr std::uint32_t kStrucVersion = 0x00010000u;
inline constexpr std::uint32_t kFileFlagsMask = 0x3Fu;
inline constexpr std::uint32_t kFileTypeApp = 1u;  // VFT_APP

// The thirteen 32-bit little-endian fields of a fixed file-info block, in file order.
struct FixedFileInfo {
    std::uint32_t dwSignature;
    std::uint32_t dwStrucVersion;
    std::uint32_t dwFileVersionMS;  // major << 16 | minor
    std::uint32_t dwFileVersionLS;  // release << 16 | build
    std::uint32_t dwProductVersionMS;
    std::uint32_t dwProductVersionLS;
    std::uint32_t dwFileFlagsMask;
    std::uint32_t dwFileFlags;
    std::uint32_t dwFileOS;
    std::uint32_t dwFileType;
    std::uint32_t dwFileSubtype;
    std::uint32_t dwFileDateMS;
    std::uint32_t dwFileDateLS;
};
static_assert(sizeof(FixedFileInfo) == 52, "fixed file-info block must be 52 bytes");

constexpr FixedFileInfo makeFixedFileInfo(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                                          std::uint16_t build) {
    const std::uint32_t ms = (std::uint32_t{major} << 16) | minor;
    const std::uint32_t ls = (std::uint32_t{release} << 16) | build;
    return FixedFileInfo{kSignature, kStrucVersion, ms, ls, ms, ls, kFileFlagsMask, 0,
                         0,          kFileTypeApp,  0,  0,  0};
}

// Finds the first fixed file-info block in the bytes of a file and returns it with
// its fields read as little-endian values. False when there is none.
inline bool findFixedFileInfo(const unsigned char* data, std::size_t size, FixedFileInfo& out) {
    auto read32 = [data](std::size_t at) {
        return std::uint32_t{data[at]} | (std::uint32_t{data[at + 1]} << 8) |
               (std::uint32_t{data[at + 2]} << 16) | (std::uint32_t{data[at + 3]} << 24);
    };
    // The signature is compared with a value the compiler cannot see, so that no copy
    // of it lands in the code of a program that contains this reader: the program's
    // own record must be the only one found in it.
    volatile std::uint32_t invertedSignature = ~kSignature;
    const std::uint32_t signature = ~invertedSignature;
    if (!data || size < sizeof(FixedFileInfo)) return false;
    for (std::size_t at = 0; at + sizeof(FixedFileInfo) <= size; at += 4) {
        if (read32(at) != signature) continue;
        if ((read32(at + 4) >> 16) != (kStrucVersion >> 16)) continue;
        std::uint32_t fields[sizeof(FixedFileInfo) / 4];
        for (std::size_t i = 0; i < sizeof(FixedFileInfo) / 4; ++i) fields[i] = read32(at + 4 * i);
        std::memcpy(&out, fields, sizeof(FixedFileInfo));
        return true;
    }
    return false;
}

}  // namespace versionblock

// Defines the program's version record (four numbers, each 0..65535).
#define NERTA_VERSION_BLOCK(major, minor, release, build)                                      \
    [[gnu::used]] alignas(4) static const ::versionblock::FixedFileInfo nerta_version_block_ = \
        ::versionblock::makeFixedFileInfo(major, minor, release, build);
