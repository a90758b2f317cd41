// What the user chose when cancelling a transport at SEPNO: the reason and the comment that
// the cancel call sends (the dialog TfrmDAZruseniDuvod asks for them).
#pragma once

#include <QString>

struct TZruseniParams {
    bool Nerealizovana = false;  // the transport did not take place
    bool Jiny = false;           // another reason
    QString Komentar;            // as typed
};
