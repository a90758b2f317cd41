// fCisUcetSubU: Czech bank accounts of a subject.
//
// TIban checks a Czech account number (prefix, number and their checksums) and builds
// and checks the Czech IBAN. The account text is an optional prefix of at most six
// digits, "-", and a number of at most ten digits; blanks are ignored.
#pragma once

#include <QString>

class TIban {
  public:
    TIban() = delete;

    // True when the MOD 97 remainder of the text is 1.
    static bool p_Correct(const QString& pIban);
    // Checks the account text and gives the padded prefix (6 digits) and number (10
    // digits). Shows its own messages; a failing checksum asks whether to keep the
    // account all the same. A prefix or number that is not made of digits raises
    // DAerror::EConvertError.
    static bool p_UcetCorrect(const QString& pUcet, QString& pPredcisli, QString& pCisloUctu);
    static bool p_UcetCorrect(const QString& pUcet);
    // The IBAN in groups of four; empty when the account check fails.
    static QString p_Get(const QString& pUcet, const QString& pKodBan);

    // The ISO 7064 MOD 97-10 remainder of an IBAN text (0 for an empty text or one
    // with characters other than digits and capital letters).
    static int p_Modulo97(const QString& pIban);
    // The weighted checksum of a prefix or number (divisible by 11, or the value 0).
    static bool p_KontrolniSoucet(const QString& pCislo);
};
