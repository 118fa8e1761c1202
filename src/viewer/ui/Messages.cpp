#include "Messages.h"

#include "platform/win/Application.h"

namespace viewer {

void installErrorBox(win::Application& application)
{
    application.setErrorBox(kMessageCaption, kSomethingWentWrongText);
}

}  // namespace viewer
