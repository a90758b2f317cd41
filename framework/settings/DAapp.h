// DAapp: the running program's main form.
//
// Forms and windows of the framework centre on the main form, disable it while
// they run modally and bring it to the front afterwards. The program sets it once,
// when its main window exists; until then there is none.
#pragma once

class QWidget;

namespace DAapp {

QWidget* MainForm();
// Forgotten by itself when the widget is destroyed.
void SetMainForm(QWidget* pForm);

// Centres a top-level window on the main form, or on the screen when there is no
// main form (or it is minimised).
void CenterOnMainForm(QWidget* pWindow);

}  // namespace DAapp
