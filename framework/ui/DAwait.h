// DAwait: the one shared wait window of long operations.
//
// DA_WaitShow shows or updates it and lets the user interface process its events,
// at most about every 100 ms (always at 100 % and when the bar reaches its end), so
// that the work on the same thread keeps the window painted and the cancel button
// clickable. Callers must expect their cancel handler to run inside DA_WaitShow.
// While the window shows, the window that was active when it appeared is disabled.
#pragma once

#include <QString>
#include <QtGlobal>

#include "fDAWait.h"

namespace DAwait {

// percent 0: no bar; onCancel empty: no cancel button.
TfrmDAWait* DA_WaitShow(const QString& pText1, const QString& pText2, quint8 pPercent = 0,
                        TNotifyEvent pOnCancel = nullptr);
void DA_WaitClose(bool pBringOwnerToFront = false);
bool DA_WaitIsShowing();

// The shared window, none before the first show.
TfrmDAWait* DA_WaitWindow();

}  // namespace DAwait
