// FuzzSupport: what every fuzz target shares.
//
//     extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
//         nerta_fuzz::Start(argc, argv);                 // offscreen application, own temp folder
//         return 0;
//     }
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//         nerta_fuzz::TInputFile f(data, size, ".xml"); // the input as the outside file
//         ... the parser reads f.Path() ...
//         return 0;                                      // the file is removed with f
//     }
//
// Start makes the one offscreen QApplication of the process and a private temporary
// folder (removed at exit) that TMPDIR then names, so that whatever the parsers write
// (work folders, unpacked members) stays there. A target raises nothing: the refusals of
// a parser (its exceptions) are the expected end of a hostile input; a crash, a hang, a
// sanitizer finding or a blow-up of memory is a finding.
//
// In the libFuzzer build an input whose parse makes the heap grow by more than
// kHeapPerInputByte times its size plus kHeapConstant (the peak over the input's run,
// from AddressSanitizer's allocator hooks) is a finding too: the fuzzer's small inputs show
// an amplification that otherwise only a large input's memory would. The replay build
// (gcc, no sanitizer) does not check it; "scripts/grow" judges the memory of large inputs.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace nerta_fuzz {

inline constexpr long long kHeapPerInputByte = 64;
inline constexpr long long kHeapConstant = 64LL * 1024 * 1024;

// The memory one input may take by its parser's own budget: perByte times the input's size
// plus constant. A target whose parser refuses past a budget of its own declares it in
// LLVMFuzzerInitialize, from the constants the parser refuses by, plus what the target
// itself holds of the input (its copies of the bytes); the others keep the default of
// kDefaultBudgetPerByte times the input. The libFuzzer build's heap check allows at least
// it (fuzz_<target>_replay --rozpocet prints it). "scripts/grow" does not judge by it: its
// verdict is the fixed goal of 4 times the input plus 64 MB, or the multiple the README
// states for a road past it.
inline constexpr long long kDefaultBudgetPerByte = 16;
// What every target holds of its input beside the parse, in bytes per input byte: the
// bytes as the replay reads them, with room for as many again.
inline constexpr long long kInputCopies = 2;
struct TBudget {
    long long perByte = kDefaultBudgetPerByte;
    long long constant = 0;
};
void DeclareBudget(long long perByte, long long constant);
TBudget DeclaredBudget();

// A fault the target finds in a run that ended well otherwise (no crash, no refusal of
// the parser's own): a result that a sound input never gives but that the target cannot
// tell from one of a kind its parser knows nothing about, so the fuzzer does not stop at
// it. In the replay's run of one input (fuzz_<target>_replay --jeden FILE) the program
// then ends with kFindingExitCode after the line "NÁLEZ: <text>" on standard error, which
// "scripts/grow" judges as a failed cell and the replay of the seeds as a failed input;
// the libFuzzer build tells the first one on standard error and goes on.
inline constexpr int kFindingExitCode = 3;
void ReportFinding(const QString& text);
// The first finding of the input run last, emptied (ReplayMain.cpp).
QString TakeFinding();

void Start(int* argc, char*** argv);
// The private temporary folder of the process (Start made it).
QString TempDir();

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input written to a file of its own in the private folder; removed with the object.
class TInputFile {
  public:
    TInputFile(const uint8_t* data, size_t size, const char* suffix);
    explicit TInputFile(const QByteArray& bytes, const char* suffix);
    ~TInputFile();
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;
    const QString& Path() const { return m_path; }

  private:
    QString m_path;
};

// A fresh empty folder in the private folder; removed with its content with the object.
class TWorkDir {
  public:
    TWorkDir();
    ~TWorkDir();
    TWorkDir(const TWorkDir&) = delete;
    TWorkDir& operator=(const TWorkDir&) = delete;
    const QString& Path() const { return m_path; }

  private:
    QString m_path;
};

}  // namespace nerta_fuzz
