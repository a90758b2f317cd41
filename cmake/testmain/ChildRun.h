// A piece of a test run in a child process of its own, with a deadline and the memory it
// took, for inputs that might hang, blow up or crash the program that reads them.
//
//   const nerta::testing::ChildResult r = nerta::testing::runInChild([&](QString& said) {
//       said = readHostileFile(path);       // what the child tells the parent (a message)
//       return 0;                           // the child's exit code
//   });
//   EXPECT_TRUE(r.exited && r.code == 0) << r.describe();
//   EXPECT_LT(r.grownKb, budgetKb);         // what the child grew by, beyond what it inherited
//   EXPECT_LT(r.cpuMs, budgetMs);           // processor time: a quadratic cost shows on a
//                                           // loaded machine as on an idle one
//
// The child is forked: it shares the parent's state as it was (the parent's memory is no
// part of grownKb, which is the child's peak resident size less the one it started with).
// It must not touch the parent's windows or event loop; it ends with _exit, so no
// destructor of the parent's objects runs in it. A child still running at the deadline is
// killed (timedOut). An exception that leaves the body is a failure with its text.
// Under AddressSanitizer the sizes are the peak of the bytes the program holds on the heap
// (the sanitizer's quarantine and padding would swamp the resident size).
#pragma once

#include <QString>
#include <functional>

namespace nerta::testing {

struct ChildResult {
    bool exited = false;    // ended by itself (not by a signal, not killed at the deadline)
    int code = -1;          // its exit code
    int signal = 0;         // the signal that ended it (SIGSEGV, SIGABRT …), 0 when none
    bool timedOut = false;  // killed at the deadline
    long grownKb = 0;       // peak resident size less the size at the start, in kB
    qint64 cpuMs = 0;       // processor time of the body (user and system)
    qint64 elapsedMs = 0;
    QString said;           // what the body put into its argument
    QString describe() const;
};

// How many times the ordinary budget of a child's memory and processor time a test allows
// under AddressSanitizer (it pads every allocation and checks every access; a quadratic
// cost is still far past three times a linear budget); 1 in an ordinary build.
#ifdef __SANITIZE_ADDRESS__
inline constexpr int kSanitizerAllowance = 3;
#else
inline constexpr int kSanitizerAllowance = 1;
#endif

ChildResult runInChild(const std::function<int(QString& said)>& body, int deadlineMs = 300000);

// The peak resident size of this process so far, in kB: for a body that measures one part
// of its work (the peak after it less the peak before, when the part before it took less).
long peakRssKb();

}  // namespace nerta::testing
