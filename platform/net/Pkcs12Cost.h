// Pkcs12Cost: what opening a PKCS #12 bundle would cost, read before it is opened.
//
//     const net::Pkcs12Cost cost = net::pkcs12Cost(der, password);  // runs no key derivation
//     net::checkPkcs12Cost(cost);   // throws NetError(ErrorKind::ClientCertificate) in Czech
//     ... PKCS12_parse(...)
//
// A bundle names the iteration counts of its key derivations itself: the MAC's (the
// PKCS #12 key derivation; a MAC under PBMAC1 is not read and so refused), the encrypted contents' and every
// shrouded key's (PKCS #12 PBE or PKCS #5 v1: the PBE parameters; PBES2: PBKDF2's count,
// or scrypt's cost N·r·p). Opening a bundle whose counts are raised to 2^31-1 blocks for
// minutes. pkcs12Cost reads every count from the structures without deriving a key; the
// keys inside encrypted contents are read after decrypting those contents, which is done
// only when their own count is within the bound (and is charged to the total: opening the
// bundle decrypts them again).
//
// Bounds: each count at most MaxPkcs12Iterations (10,000,000; real bundles use 2,048 to
// 600,000), all of them together at most MaxPkcs12TotalIterations (40,000,000: the MAC,
// the certificates twice and the key at the bound), at most MaxPkcs12Derivations
// derivations (64) and bags nested at most 4 deep. Data that is no PKCS #12 bundle gives a
// cost with `bundle` false.
#pragma once

#include <QByteArray>
#include <string>

namespace net {

inline constexpr long long MaxPkcs12Iterations = 10'000'000;
inline constexpr long long MaxPkcs12TotalIterations = 40'000'000;
inline constexpr int MaxPkcs12Derivations = 64;

struct Pkcs12Cost {
    bool bundle = false;        // the data is a PKCS #12 bundle
    long long largest = 0;      // the largest iteration count found
    long long total = 0;        // all counts together
    int derivations = 0;        // how many key derivations opening it runs
    bool unknown = false;       // a count that cannot be read (negative, too large for 64 bits, nesting too deep)
};

Pkcs12Cost pkcs12Cost(const QByteArray& der, const std::string& password);

// Throws NetError(ErrorKind::ClientCertificate) with a Czech text when the cost is over a
// bound ("Soubor certifikátu žádá 2 147 483 647 opakování odvození klíče, nejvýše se
// přijímá 10 000 000; nebyl otevřen.").
void checkPkcs12Cost(const Pkcs12Cost& cost);

}  // namespace net
