// The header dialog a report of a kind fills, compared with a table of its fields.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "AEdit.h"
#include "fXmlHlavicka2012.h"
#include "uDS2012.h"

namespace hlavickatest {

// A field of the dialog D and the text it must show.
template <class D>
using TPole = std::pair<TAEdit* D::*, QString>;

// Fills the header dialog of the loaded report pDs; it must be a D (by default the dialog
// of the kinds with an establishment's address), and each field of pPole must show its
// text (the field's name in the message). The dialog is given back for the kind's further
// checks (empty when it is no D).
template <class D = TfrmXmlHlavicka2012_zar>
std::unique_ptr<TfrmXmlHlavicka2012> ocekavejHlavicku(TDS2012& pDs, const std::vector<TPole<D>>& pPole) {
    std::unique_ptr<TfrmXmlHlavicka2012> h(pDs.NaplnXmlHlavicku());
    auto* dlg = dynamic_cast<D*>(h.get());
    EXPECT_NE(dlg, nullptr);
    if (!dlg) return nullptr;
    for (const auto& [pole, text] : pPole) {
        const TAEdit* e = dlg->*pole;
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    }
    return h;
}

}  // namespace hlavickatest
