/*
 * Gives the shared marking colour and image indexes their starting values.
 */
#include "ADBGridDefaults.h"

namespace ADBGridDefaults {

QColor MarkedRecordColor = QColor(Qt::yellow);
int ToggleMarkImageIndex = 43;
int MarkAllImageIndex = 43;
int UnmarkAllImageIndex = 44;

}  // namespace ADBGridDefaults
