// The start every bench program shares: before main() the program holds itself, with
// every process it starts, to the two processors scripts/bench-hold chooses. A bench
// started directly (not through ./run bench) is run again under the script, which sets
// the hold, announces it ("held to processors 4,5") and sets NERTA_BENCH_HELD; a bench
// started under it (./run bench, or a bench's own child, which inherits the hold and the
// variable) runs as it is. So two runs of one bench measure the same two processors
// however the bench was started. When the script cannot be run the bench ends with 2
// (its work failed) rather than measure a machine other than the one it names.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef NERTA_BENCH_HOLD
#error "NERTA_BENCH_HOLD: the path of scripts/bench-hold"
#endif

namespace {

// This program's arguments as the kernel holds them (argv is not reachable before main).
std::vector<std::string> ownArguments() {
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\0', at);
        args.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return args;
}

struct HoldToTwoProcessors {
    HoldToTwoProcessors() {
        if (std::getenv("NERTA_BENCH_HELD")) return;
        std::vector<std::string> args = ownArguments();
        char self[4096];
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (args.empty() || n <= 0) {
            std::fprintf(stderr, "bench: the program's own path and arguments cannot be read; not held to two "
                                 "processors\n");
            std::_Exit(2);
        }
        self[n] = '\0';
        args[0] = self;  // the program itself, whatever it was started as
        std::vector<char*> argv;
        static const char hold[] = NERTA_BENCH_HOLD;
        argv.push_back(const_cast<char*>(hold));
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::fflush(nullptr);
        ::execv(hold, argv.data());
        std::fprintf(stderr, "bench: %s cannot be run (%s); not held to two processors\n", hold, std::strerror(errno));
        std::_Exit(2);
    }
} g_hold;

}  // namespace
