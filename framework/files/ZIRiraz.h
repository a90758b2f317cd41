// ZIRiraz: the stored-password scrambler, SHA-1 and Base64 routines.
//
// The scrambler keeps passwords out of plain sight where our programs store them
// (connection settings in the registry and in INI files, login data of outside
// services). It is NOT encryption: anyone with this source, or with some patience,
// reads the passwords back. It only stops casual reading.
//
// How it works: a running 16-bit key, started from the caller's key, turns each
// character (its byte in the system's ANSI code page, Windows-1250) into one byte
// value 0..255; DA_Encrypt writes each value as three decimal digits ("000".."255"), so
// a password of n characters is stored as 3n digits. Every reader and writer of one
// kind of stored value must use the same key: the keys below are shared by all our
// programs and must never change, or stored passwords can no longer be read.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace ZIRiraz {

// The shared key of stored Firebird connection passwords: the "Password" value of the
// connection settings (registry and INI), written and read by the update program, the
// launcher and the product's settings.
inline constexpr std::uint16_t KEY_CONNECTION_PASSWORD = 0x5A3C;

// Key stream constants, fixed for the whole system: k := (k + byte) * MULTIPLIER + ADDEND
// (modulo 2^16).
inline constexpr std::uint16_t SCRAMBLE_MULTIPLIER = 0x9E37;
inline constexpr std::uint16_t SCRAMBLE_ADDEND = 0x3619;

// Each character's ANSI byte XOR the high byte of the running key; the result holds one
// character 0..255 per input character. A character that Windows-1250 lacks is taken
// by the low byte of its code.
QString DA_ScrambleText(const QString& text, std::uint16_t key);
// The reverse: each character's low byte is unscrambled and read as Windows-1250.
QString DA_UnscrambleText(const QString& text, std::uint16_t key);
// DA_ScrambleText written as three decimal digits per character.
QString DA_Encrypt(const QString& text, std::uint16_t key);
// Reads complete groups of three digits (a trailing incomplete group is ignored, a
// group that is not a number ends the reading) and unscrambles them. A wrong key gives
// other characters, not an error.
QString DA_Decrypt(const QString& text, std::uint16_t key);
// DA_Encrypt of a password that is to be stored: a password that would not come back
// unchanged (a character that Windows-1250 lacks, such as "à") is refused with
// DAerror::Exception "Heslo nelze uložit ..." naming the characters, so that no other
// password is stored in its place.
QString DA_EncryptPassword(const QString& text, std::uint16_t key);

// SHA-1 of the text's Windows-1250 bytes as 40 lower-case hexadecimal digits.
QString DA_Sha1Hex(const QString& text);
// SHA-1 of bytes as 40 lower-case hexadecimal digits.
QString DA_Sha1HexOfBytes(const QByteArray& bytes);

// The whole file in Base64 (standard alphabet, "=" padding), lines of 76 characters
// separated by CR LF. Raises std::runtime_error when the file cannot be read.
QString DA_FileToBase64(const QString& fileName);
// Decodes Base64 text (taken in Windows-1250; characters outside the alphabet are
// skipped) and writes the bytes to the file, replacing it. True when the file exists
// afterwards. Raises std::runtime_error when the file cannot be written.
bool DA_Base64ToFile(const QString& text, const QString& fileName);
// Decodes Base64 given as single-byte text; the result is the decoded bytes.
QByteArray DA_DecodeBase64(const QByteArray& text);
// MIME Base64 of the text's Windows-1250 bytes, one line without line breaks.
QString DA_EncodeMime(const QString& text);
// The reverse of DA_EncodeMime: decoded bytes read as Windows-1250 text.
QString DA_DecodeMime(const QString& text);

}  // namespace ZIRiraz
