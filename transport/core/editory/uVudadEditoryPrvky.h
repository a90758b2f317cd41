// The controls the transport's editing windows build their forms of.
#pragma once

#include <QString>

class QPushButton;
class QWidget;
class TAEdit;

namespace vudad_editory {

// An edit of at most pMax characters (0: no limit), read-only with pCteni, taking only
// text of the regular expression pMaska where one is given.
TAEdit* edit(QWidget* pRodic, int pMax = 0, bool pCteni = false, const char* pMaska = nullptr);

// A button with the hint pHint (empty: none) that Enter does not press.
QPushButton* tlacitko(QWidget* pRodic, const QString& pText, const QString& pHint = QString());

}  // namespace vudad_editory
