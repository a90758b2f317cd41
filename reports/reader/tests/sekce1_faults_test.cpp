// Section 1 of the 2015 edition read while the memory runs out: a fault is never taken
// for "the section is not filled in". Whichever allocation fails, the reading either
// ends with std::bad_alloc or (past the last allocation) reads the section.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <cstdlib>
#include <new>

#include "uHlaseni2015.h"

namespace {

// Allocations from now on until one fails: 0 means none fails.
thread_local long tAllocationsToFailure = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (tAllocationsToFailure > 0 && --tAllocationsToFailure == 0) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const char* const kSekce1 =
    "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2015</rok><ohlasovatel><spolecnostVyber>"
    "<pravnickaOsoba><nazev>Sběrna s.r.o.</nazev><ic>12345679</ic></pravnickaOsoba></spolecnostVyber><adresa>"
    "<adresaVyber><adresaNonIszr><adresaCr><ulice>Nová</ulice><psc>50002</psc></adresaCr></adresaNonIszr>"
    "</adresaVyber></adresa></ohlasovatel><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt>"
    "<email>jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>111</cislo></telefon></kontakt>"
    "<datumVyplneni>2016-02-10</datumVyplneni></hlaseniVyplnil></sekce1>";

TEST(Sekce1_2015Faults, LackOfMemoryIsNeverNoData) {
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QString::fromUtf8(kSekce1), true));
    const TXmlElement root(doc.documentElement());
    {
        TSekce1 s;
        ASSERT_TRUE(s.p_LoadSekce1(root));  // the section itself is complete
    }
    int faults = 0;
    bool readWhole = false;
    for (long n = 1; n < 100000 && !readWhole; ++n) {
        TSekce1 s;
        bool result = false;
        bool failed = false;
        tAllocationsToFailure = n;
        try {
            result = s.p_LoadSekce1(root);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        const bool allocationFailed = tAllocationsToFailure == 0;
        tAllocationsToFailure = 0;
        if (allocationFailed) {
            EXPECT_TRUE(failed) << "allocation " << n << " failed and the reading gave " << result;
            ++faults;
        } else {
            EXPECT_TRUE(result) << "no allocation failed, yet the section was not read";
            readWhole = true;
        }
    }
    EXPECT_TRUE(readWhole);
    EXPECT_GT(faults, 0) << "the reading allocates; each of its allocations was made to fail";
}

}  // namespace
