#include "AFrame.h"

TFrame::TFrame(QWidget* pParent) : QWidget(pParent) {}
