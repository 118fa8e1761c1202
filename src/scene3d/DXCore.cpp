#include "DXCore.h"

#include "platform/win/LastError.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXErrorText.h"

#include <string>

void TDXCore::ComponentError(Errors value)
{
    // The text comes from the code our platform layer recorded when the call behind this
    // failure failed, so the box names the real cause rather than "No error.".
    const std::string caption = "DirectX Component Error " + std::to_string(static_cast<int>(value));
    win::messageBox(DXErrorText(static_cast<int>(win::lastError())), caption,
                    win::mbOk | win::mbIconStop);
}
