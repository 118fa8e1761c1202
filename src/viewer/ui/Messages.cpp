/*
 * Composes the refusal text and sets up the application's error box from shared constants, so both
 * open with the same line.
 */
#include "Messages.h"

#include "platform/files/Result.h"
#include "platform/win/Application.h"

namespace viewer {

std::string filmRefusedText(const files::Refusal& refusal)
{
    return std::string(kSomethingWentWrongText) + "\n" + refusal.message.toStdString() + "\n"
        + refusal.reason.toStdString();
}

void installErrorBox(win::Application& application)
{
    application.setErrorBox(kMessageCaption, kSomethingWentWrongText);
}

}  // namespace viewer
