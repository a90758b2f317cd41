// fDunselDialogs: puts the windows of the register database (filter, view, information,
// ceased subjects) behind the hooks of DAdunsel. The program calls Install() at start.
#pragma once

namespace DunselDialogy {
void Install();
}
