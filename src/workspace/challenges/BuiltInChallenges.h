#pragma once

#include "workspace/challenges/Challenge.h"

#include <span>

// The challenges the workspace comes with, easiest first: a line, an L, a rectangle, stairs, up
// to a star, a flower of circles, a fence of an own button and a chessboard row with fills. The
// first is the square of side 100 from the start place, drawn with right turns. Every target
// stays inside the sheet's border. Made once, on the first call; any thread.
std::span<const TChallenge> BuiltInChallenges();
