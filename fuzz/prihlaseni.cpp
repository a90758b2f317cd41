// Fuzz target: the login message between the programs of one user (the serialised entry
// that another program of the user writes to the local socket: TDACrzp::HandleWndProcLogin
// over TTokenConnection::Deserialize), as the listener hands over what it read, and the
// stored list of logins (TDACrzp::Deserialize, refused in Czech past its budget). An entry
// taken serialises into a text that reads back to the same entry.
#include <cstdlib>

#include "DAcrzp.h"
#include "DAerror.h"
#include "FuzzBoxes.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    // The stored list within its budget; beside it the target's own copies: the input's
    // bytes twice, its text (2 bytes a character) and the message's entry (its fields, at
    // most the text).
    nerta_fuzz::DeclareBudget(DAcrzp::TDACrzp::StoredListBudgetPerChar + 1 + 1 + 2 + 2,
                              DAcrzp::TDACrzp::StoredListBudgetBase);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(nerta_fuzz::Bytes(data, size));
    try {
        // No provider is asked: its address is a closed port on this machine.
        DAcrzp::TDACrzp crzp;
        crzp.OnGetEnviAmUrl = [] { return QStringLiteral("https://127.0.0.1:9"); };
        crzp.HandleWndProcLogin(text);
        DAcrzp::TDACrzp stored;
        stored.OnGetEnviAmUrl = crzp.OnGetEnviAmUrl;
        stored.Deserialize(text);
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text.
    }
    DAcrzp::TTokenConnection e;
    e.Deserialize(text);
    const QString once = e.Serialize();
    DAcrzp::TTokenConnection again;
    again.Deserialize(once);
    if (again.Serialize() != once) std::abort();
    return 0;
}
