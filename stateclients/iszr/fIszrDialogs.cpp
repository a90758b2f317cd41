/*
 * Builds the button row shared by the query windows and connects the client's dialog hooks to the
 * windows' static Zeptej functions. Install has to run before the first query that needs a dialog.
 */
#include "fIszrDialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "ActionGuard.h"
#include "DAlog.h"
#include "fIszrDotazRobDleUdaju.h"
#include "fIszrDotazRosDleIco.h"
#include "fIszrParamsRequest.h"
#include "fIszrParams.h"
#include "fIszrParseAddress.h"
#include "fIszrSeznamOsob.h"
#include "uServiceEgon.h"

namespace IszrDialogy {

// OK goes through the virtual done, so a dialog that overrides it can refuse to close; Storno
// reaches the same done with Rejected. F12 is only named in the caption, and the dialog must
// handle the key itself. The row belongs to pDialog.
QWidget* OkStornoButtons(QDialog* pDialog) {
    auto* row = new QWidget(pDialog);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK (F12)"), row);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), row);
    storno->setObjectName(QStringLiteral("btnStorno"));
    lay->addWidget(ok);
    lay->addWidget(storno);
    guard::connect(DAlog::lcStateClients(), ok, &QPushButton::clicked, pDialog,
                   [pDialog]() { pDialog->done(QDialog::Accepted); });
    guard::connect(DAlog::lcStateClients(), storno, &QPushButton::clicked, pDialog, &QDialog::reject);
    return row;
}

void Install() {
    TServiceEgon::IcoDialog = &TfrmIszrDotazRosDleIco::Zeptej;
    TServiceEgon::OsobaDialog = &TfrmIszrDotazRobDleUdaju::Zeptej;
    DAiszr::SetDotazParametryDialog(&TfrmIszrParamsRequest::Zeptej);
    DAiszr::SetRozepisAdresuDialog(&TfrmIszrParseAddress::Zeptej);
    TServiceEgon::SeznamObyvatel = &TfrmIszrSeznamOsob::Zeptej;
    DAiszr::SetNastaveniDialog(&TfrmIszrParams::Zeptej);
}

}  // namespace IszrDialogy
