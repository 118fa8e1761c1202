/*
 * Plays a button's lines one by one on its own turtle and sheet; Next does not check bounds, so
 * ask Done first.
 */
#include "workspace/program/ButtonRun.h"

#include "workspace/program/ActionPlayer.h"

TButtonRun::TButtonRun(
    std::shared_ptr<const std::vector<TAction>> lines, const TurtleState& turtle, const TSheet& sheet)
    : FLines(std::move(lines))
    , FTurtle(turtle)
    , FSheet(sheet)
{
}

bool TButtonRun::Done() const
{
    return !FLines || FNext >= FLines->size();
}

TAction TButtonRun::Next()
{
    const TAction line = (*FLines)[FNext++];
    TActionPlayer::Perform(line, FTurtle, FSheet);
    return line;
}
