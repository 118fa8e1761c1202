#pragma once

#include "DocumentWriter.h"

namespace helpdocs {

// "Oze": the introduction for the child. Every control of the workspace window, the camera, the
// menus and each dialog, in short sentences with a picture of each control.
DocumentWriter introDocument();

}  // namespace helpdocs
