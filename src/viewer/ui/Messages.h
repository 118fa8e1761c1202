#pragma once

#include <string>

namespace files {
struct Refusal;
}

namespace win {
class Application;
}

namespace viewer {

// What clipshow tells its user, in Polish, in boxes that all bear the caption of its first one.
inline constexpr char kMessageCaption[] = "UWAGA";
inline constexpr char kInsertDiscText[] = "Proszę włożyć płyte do napędu i spróbować ponownie.";
// The first line of the box for an error that escaped a handler; what the error says for the
// user follows it.
inline constexpr char kSomethingWentWrongText[] = "Coś poszło nie tak.";

// A film that cannot be played is told as an error that escaped a handler is: the first line
// above, then the refusal's message, and its reason last, whose words tell a teacher more.
std::string filmRefusedText(const files::Refusal& refusal);

// Makes the application's error box clipshow's.
void installErrorBox(win::Application& application);

}  // namespace viewer
