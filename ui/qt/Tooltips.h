// What each button of the main window does, in words, for its tooltip.
#pragma once

#include "seam/Window.h"

namespace wexel {

// The tooltip of a button, or nullptr for a control that has none.
const char* TooltipOf(Control control);

} // namespace wexel
