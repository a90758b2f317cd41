// fIszrDialogs: what the windows of the base-registers client share, and the routine the
// program calls at start to put the windows behind the client's dialog hooks.
#pragma once

class QDialog;
class QWidget;

namespace IszrDialogy {

// The row of "OK (F12)" (accepts) and "Storno" (rejects, also Escape).
QWidget* OkStornoButtons(QDialog* pDialog);

// Installs the query dialogs, the persons list, the request-parameters dialog, the
// connection settings and the address completion window behind the hooks of the client.
void Install();

}  // namespace IszrDialogy
