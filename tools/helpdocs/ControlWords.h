#pragma once

#include "workspace/controls/ControlTable.h"

#include <QString>

namespace helpdocs {

// What the child's help says a control of the window does, in a child's words; may hold links
// to the help's pages. Throws std::logic_error for a control the help has no words for, so the
// help cannot be written while a control of the window goes unexplained.
QString controlWords(Control id);

}  // namespace helpdocs
