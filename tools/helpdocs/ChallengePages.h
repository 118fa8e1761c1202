#pragma once

#include "DocumentWriter.h"

namespace helpdocs {

// The page on challenges in each help document has this name.
inline constexpr const char* kChallengePage = "zadania.html";

// The child's page on challenges: what a challenge is, how to take one up, the faint picture,
// every sentence the check can say with what to do about it, the stars and the challenge's two
// buttons. Adds its pictures too: a few built-in challenges and the faint floor.
void addChildChallengePage(DocumentWriter& doc);

// The teacher's page on challenges: how they are checked, the built-in ones with their pictures,
// goals and notes, how to make one from a page, where its file goes, how children open it, and
// what the program says of a file it refuses.
void addTeacherChallengePage(DocumentWriter& doc);

}  // namespace helpdocs
