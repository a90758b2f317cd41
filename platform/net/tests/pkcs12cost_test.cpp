// The key derivations of a PKCS #12 bundle counted before it is opened: every count read
// from its structures, a bundle over a bound refused in Czech before any key is derived.
#include <gtest/gtest.h>

#include "Http.h"
#include "Pkcs12Cost.h"
#include "TestCa.h"

namespace {

const net::testing::KeyPair& pair() {
    static net::testing::TestCa ca;
    static const net::testing::KeyPair p = ca.issueServer();  // P-256: quick to make
    return p;
}

using Counts = net::testing::KeyPair::Pkcs12Counts;

}  // namespace

// Each count of its own size, so that one read in the place of another shows.
TEST(Pkcs12Cost, ReadsTheMacTheContentsAndTheKeyCount) {
    for (const bool legacy : {false, true}) {
        const QByteArray der = pair().pkcs12WithCounts("heslo", Counts{3000, 2000, 1000, legacy});
        const net::Pkcs12Cost cost = net::pkcs12Cost(der, "heslo");
        EXPECT_TRUE(cost.bundle);
        EXPECT_FALSE(cost.unknown);
        EXPECT_EQ(cost.largest, 3000) << legacy;
        // The contents are decrypted twice (here to see the keys inside, then when opened).
        EXPECT_EQ(cost.total, 3000 + 2 * 2000 + 1000) << legacy;
        EXPECT_EQ(cost.derivations, 4) << legacy;
        EXPECT_NO_THROW(net::checkPkcs12Cost(cost));
    }
    EXPECT_FALSE(net::pkcs12Cost(QByteArray("-----BEGIN CERTIFICATE-----"), "").bundle);
}

// 2^31-1 in each place and in each encryption: refused at once (the derivation would take
// minutes), and so is a client certificate of the transport.
TEST(Pkcs12Cost, ACountOverTheBoundIsRefusedBeforeAnyDerivation) {
    constexpr long long kHuge = 2147483647;
    const struct {
        const char* name;
        Counts counts;
    } cases[] = {
        {"MAC", {kHuge, 0, 0, false}},
        {"contents PBES2", {0, kHuge, 0, false}},
        {"key PBES2", {0, 0, kHuge, false}},
        {"contents PKCS#12 PBE", {0, kHuge, 0, true}},
        {"key PKCS#12 PBE", {0, 0, kHuge, true}},
        {"just over the bound", {0, 0, net::MaxPkcs12Iterations + 1, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray der = pair().pkcs12WithCounts("heslo", c.counts);
        const net::Pkcs12Cost cost = net::pkcs12Cost(der, "heslo");
        EXPECT_GT(cost.largest, net::MaxPkcs12Iterations);
        try {
            net::checkPkcs12Cost(cost);
            ADD_FAILURE() << "taken";
        } catch (const net::NetError& e) {
            EXPECT_EQ(e.kind(), net::ErrorKind::ClientCertificate);
            EXPECT_NE(std::string(e.what()).find("opakování odvození klíče"), std::string::npos) << e.what();
        }
        net::ClientCertificate client;
        client.pkcs12 = der;
        client.password = "heslo";
        EXPECT_THROW(net::checkClientCertificate(client), net::NetError);
    }
    // The bound itself is taken (read only: nothing opens it here).
    EXPECT_NO_THROW(net::checkPkcs12Cost(
        net::pkcs12Cost(pair().pkcs12WithCounts("heslo", Counts{0, 0, net::MaxPkcs12Iterations, false}), "heslo")));
}
