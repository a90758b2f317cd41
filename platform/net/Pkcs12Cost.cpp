/*
 * Adds up the key derivation work a PKCS #12 bundle asks for by walking its parsed ASN.1
 * structures, then turns a tally over the limits into an exception. One Pkcs12Cost is handed by
 * reference down the walk: the MAC first, then each content, its bags and nested bags, with every
 * count read ending in charge(). overBound() serves both as the stop condition of the loops and as
 * the final verdict, so a tally over a limit may cover only part of the bundle. pkcs12Cost()
 * itself reports findings without throwing; checkPkcs12Cost() has to run on its result before the
 * bundle is opened.
 */
#include "Pkcs12Cost.h"

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <QLocale>
#include <QString>
#include <memory>

#include "Http.h"

namespace net {

namespace {

// Top-level bags have depth 0, so depths 0 to 4 are read and depth 5 marks the cost unknown. This
// also bounds the recursion of chargeBags().
constexpr int kMaxNesting = 4;

// The stack overloads free the elements along with the stack, so a PKCS7 or a bag taken out of one
// is only borrowed and must not outlive its Owned stack.
struct Free {
    void operator()(PKCS12* p) const { PKCS12_free(p); }
    void operator()(STACK_OF(PKCS7) * s) const { sk_PKCS7_pop_free(s, PKCS7_free); }
    void operator()(STACK_OF(PKCS12_SAFEBAG) * s) const { sk_PKCS12_SAFEBAG_pop_free(s, PKCS12_SAFEBAG_free); }
    void operator()(PBEPARAM* p) const { PBEPARAM_free(p); }
    void operator()(PBE2PARAM* p) const { PBE2PARAM_free(p); }
    void operator()(PBKDF2PARAM* p) const { PBKDF2PARAM_free(p); }
    void operator()(SCRYPT_PARAMS* p) const { SCRYPT_PARAMS_free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

// A count of the structures: missing means 1 (the default of the MAC's count).
bool countOf(const ASN1_INTEGER* i, long long& out) {
    if (!i) {
        out = 1;
        return true;
    }
    int64_t v = 0;
    // A negative value or one that does not fit 64 bits fails and leaves out untouched.
    if (ASN1_INTEGER_get_int64(&v, i) != 1 || v < 0) return false;
    out = v;
    return true;
}

// largest keeps the true figure while total saturates: a count of 2,147,483,647 exceeds
// 80,000,000, so total becomes 160,000,000 and stays there with further charges.
void charge(Pkcs12Cost& cost, long long count) {
    ++cost.derivations;
    cost.largest = std::max(cost.largest, count);
    // Saturating: a sum over the bound is refused whatever it is.
    cost.total = count > MaxPkcs12TotalIterations * 2 || cost.total > MaxPkcs12TotalIterations * 2
                     ? MaxPkcs12TotalIterations * 4
                     : cost.total + count;
}

void chargeInteger(Pkcs12Cost& cost, const ASN1_INTEGER* i) {
    long long n = 0;
    if (!countOf(i, n)) cost.unknown = true;
    else charge(cost, n);
}

// PBKDF2's parameters (of PBES2 or PBMAC1).
void chargePbkdf2(Pkcs12Cost& cost, const ASN1_TYPE* parameter) {
    Owned<PBKDF2PARAM> kdf(static_cast<PBKDF2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBKDF2PARAM), parameter)));
    // A missing count is caught here because countOf() would take it for 1.
    if (!kdf || !kdf->iter) {
        cost.unknown = true;
        return;
    }
    chargeInteger(cost, kdf->iter);
}

// The key derivation of an encryption algorithm of the bundle. Algorithms it does not
// know derive nothing here (opening the bundle refuses them).
void chargeAlgorithm(Pkcs12Cost& cost, const X509_ALGOR* alg) {
    if (!alg) return;
    const ASN1_OBJECT* oid = nullptr;
    int ptype = 0;
    const void* pval = nullptr;
    X509_ALGOR_get0(&oid, &ptype, &pval, alg);
    const int nid = OBJ_obj2nid(oid);
    if (nid == NID_pbes2) {
        Owned<PBE2PARAM> pbe2(static_cast<PBE2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBE2PARAM), alg->parameter)));
        if (!pbe2 || !pbe2->keyfunc) {
            cost.unknown = true;
            return;
        }
        const int kdf = OBJ_obj2nid(pbe2->keyfunc->algorithm);
        if (kdf == NID_id_pbkdf2) {
            chargePbkdf2(cost, pbe2->keyfunc->parameter);
        } else if (kdf == NID_id_scrypt) {
            Owned<SCRYPT_PARAMS> sp(static_cast<SCRYPT_PARAMS*>(
                ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(SCRYPT_PARAMS), pbe2->keyfunc->parameter)));
            long long n = 0, r = 0, p = 0;
            // Bounding each factor at 10,000,000 first keeps the products below within 10^14, so
            // they cannot overflow 64 bits.
            if (!sp || !countOf(sp->costParameter, n) || !countOf(sp->blockSize, r) ||
                !countOf(sp->parallelizationParameter, p) || n > MaxPkcs12Iterations || r > MaxPkcs12Iterations ||
                p > MaxPkcs12Iterations) {
                cost.unknown = true;
                return;
            }
            const long long work = n * r;
            // N=16384, r=8, p=1 charges 131,072. N=1,048,576, r=8, p=2 would be 16,777,216 and is
            // cut to 10,000,001, just enough to fail the bound. p is multiplied in only when N·r
            // is itself within the bound.
            charge(cost, work > MaxPkcs12Iterations ? MaxPkcs12Iterations + 1 : std::min(work * p, MaxPkcs12Iterations + 1));
        }
        // PBES2 must not fall through: OpenSSL lists it as an outer PBE too, and its parameters
        // are not a PBEPARAM.
        return;
    }
    // PKCS #12 PBE and PKCS #5 v1 PBE: PBEPARAM {salt, iter}.
    if (EVP_PBE_find(EVP_PBE_TYPE_OUTER, nid, nullptr, nullptr, nullptr)) {
        Owned<PBEPARAM> pbe(static_cast<PBEPARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBEPARAM), alg->parameter)));
        if (!pbe) {
            cost.unknown = true;
            return;
        }
        chargeInteger(cost, pbe->iter);
    }
}

// Values equal to a limit pass: 64 derivations are accepted, the 65th is not.
bool overBound(const Pkcs12Cost& cost) {
    return cost.unknown || cost.largest > MaxPkcs12Iterations || cost.total > MaxPkcs12TotalIterations ||
           cost.derivations > MaxPkcs12Derivations;
}

// Accepts null, since callers pass on the result of an unpack that may have failed. Bags other
// than shrouded keys and nested contents add nothing.
void chargeBags(Pkcs12Cost& cost, const STACK_OF(PKCS12_SAFEBAG) * bags, int depth) {
    if (!bags) return;
    if (depth > kMaxNesting) {
        cost.unknown = true;
        return;
    }
    for (int i = 0; i < sk_PKCS12_SAFEBAG_num(bags) && !overBound(cost); ++i) {
        const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags, i);
        switch (PKCS12_SAFEBAG_get_nid(bag)) {
            case NID_pkcs8ShroudedKeyBag: {
                const X509_ALGOR* alg = nullptr;
                X509_SIG_get0(PKCS12_SAFEBAG_get0_pkcs8(bag), &alg, nullptr);
                chargeAlgorithm(cost, alg);
                break;
            }
            case NID_safeContentsBag:
                chargeBags(cost, PKCS12_SAFEBAG_get0_safes(bag), depth + 1);
                break;
            default:
                break;
        }
    }
}

QString number(long long n) {
    return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(n);
}

}  // namespace

Pkcs12Cost pkcs12Cost(const QByteArray& der, const std::string& password) {
    Pkcs12Cost cost;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    Owned<PKCS12> p12(d2i_PKCS12(nullptr, &p, static_cast<long>(der.size())));
    if (!p12) {
        // The failed parse leaves entries in the thread's OpenSSL error queue, where later OpenSSL
        // users could take them for their own.
        ERR_clear_error();
        return cost;
    }
    cost.bundle = true;
    if (PKCS12_mac_present(p12.get())) {
        const X509_ALGOR* macalg = nullptr;
        const ASN1_INTEGER* iter = nullptr;
        PKCS12_get0_mac(nullptr, &macalg, nullptr, &iter, p12.get());
        const ASN1_OBJECT* oid = nullptr;
        const void* pval = nullptr;
        int ptype = 0;
        if (macalg) X509_ALGOR_get0(&oid, &ptype, &pval, macalg);
        if (oid && OBJ_obj2nid(oid) == NID_pbmac1) {
            // PBMAC1 (PBKDF2 under the MAC): not read here, so not opened.
            cost.unknown = true;
        } else {
            chargeInteger(cost, iter);
            // Without a pass phrase the MAC is tried with none and with an empty one.
            if (password.empty()) chargeInteger(cost, iter);
        }
    }
    Owned<STACK_OF(PKCS7)> safes(PKCS12_unpack_authsafes(p12.get()));
    if (!safes) {
        ERR_clear_error();
        return cost;  // opening it fails without deriving more
    }
    for (int i = 0; i < sk_PKCS7_num(safes.get()) && !overBound(cost); ++i) {
        PKCS7* p7 = sk_PKCS7_value(safes.get(), i);
        const int nid = OBJ_obj2nid(p7->type);
        if (nid == NID_pkcs7_data) {
            Owned<STACK_OF(PKCS12_SAFEBAG)> bags(PKCS12_unpack_p7data(p7));
            chargeBags(cost, bags.get(), 0);
        } else if (nid == NID_pkcs7_encrypted) {
            if (!p7->d.encrypted || !p7->d.encrypted->enc_data) continue;
            // The copy isolates what this content adds. With a count of 2,048, total grows by
            // 2,048 here and by the same difference again below, making two derivations.
            const Pkcs12Cost before = cost;
            chargeAlgorithm(cost, p7->d.encrypted->enc_data->algorithm);
            // Has to come before the decryption, which really runs the derivation. Contents whose
            // algorithm charged nothing are skipped as well.
            if (overBound(cost) || cost.derivations == before.derivations) continue;
            // Its keys are known only inside it: decrypted here once (within the bound),
            // and once more when the bundle is opened.
            charge(cost, cost.total - before.total);
            Owned<STACK_OF(PKCS12_SAFEBAG)> bags(
                PKCS12_unpack_p7encdata(p7, password.c_str(), static_cast<int>(password.size())));
            // A failed decryption gives null bags, which add nothing.
            chargeBags(cost, bags.get(), 0);
        }
    }
    ERR_clear_error();
    return cost;
}

// The order of the reasons matters: an unreadable count leaves the other figures incomplete, and
// one huge count also saturates total, so largest is reported first with its true number. Data
// that is no bundle passes silently.
void checkPkcs12Cost(const Pkcs12Cost& cost) {
    if (!cost.bundle || !overBound(cost)) return;
    QString why;
    if (cost.unknown)
        why = QStringLiteral("Soubor certifikátu uvádí počet opakování odvození klíče, který nelze přečíst; nebyl otevřen.");
    else if (cost.largest > MaxPkcs12Iterations)
        why = QStringLiteral("Soubor certifikátu žádá %1 opakování odvození klíče, nejvýše se přijímá %2; nebyl otevřen.")
                  .arg(number(cost.largest), number(MaxPkcs12Iterations));
    else if (cost.derivations > MaxPkcs12Derivations)
        why = QStringLiteral("Soubor certifikátu žádá více než %1 odvození klíče; nebyl otevřen.").arg(MaxPkcs12Derivations);
    else
        why = QStringLiteral("Soubor certifikátu žádá celkem %1 opakování odvození klíče, nejvýše se přijímá %2; nebyl otevřen.")
                  .arg(number(cost.total), number(MaxPkcs12TotalIterations));
    throw NetError(ErrorKind::ClientCertificate, why.toStdString());
}

}  // namespace net
