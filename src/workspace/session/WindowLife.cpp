/*
 * Keeps the window's activity as a single state that the transitions test before they change it,
 * so a call arriving at the wrong moment returns false and leaves the state alone. Walks come in
 * pairs of BeginWalk and EndWalk, and the state in between remembers what to return to: idling,
 * the replay or the running button. A close requested during a walk replaces that memory, so the
 * replay or button does not resume.
 */
#include "WindowLife.h"

bool TWindowLife::HasWorkspace() const
{
    return FState != TState::Starting && FState != TState::Failed && FState != TState::Closed;
}

bool TWindowLife::Walks() const
{
    return FState == TState::Walking || FState == TState::Stepping || FState == TState::PlayingLine
        || FState == TState::ButtonLine || FState == TState::ClosingAfterWalk;
}

// Playing is not listed, so input is refused while a replayed line walks but not in the gap
// between two lines.
bool TWindowLife::RefusesInput() const
{
    return Walks() || FState == TState::Button || FState == TState::Filming
        || FState == TState::AskingToStopFilm;
}

bool TWindowLife::Start()
{
    if (FState != TState::Starting)
        return false;
    FState = TState::Idle;
    return true;
}

bool TWindowLife::Fail()
{
    if (FState != TState::Starting && FState != TState::Idle)
        return false;
    FState = TState::Failed;
    return true;
}

// The walk's kind must suit the state: a replay accepts only Replayed and a button only Pressed,
// while Idle takes either.
bool TWindowLife::BeginWalk(TWalk walk)
{
    if (FState == TState::Idle)
        FState = walk == TWalk::Pressed ? TState::Walking : TState::Stepping;
    else if (FState == TState::Playing && walk == TWalk::Replayed)
        FState = TState::PlayingLine;
    else if (FState == TState::Button && walk == TWalk::Pressed)
        FState = TState::ButtonLine;
    else
        return false;
    return true;
}

bool TWindowLife::EndWalk()
{
    switch (FState) {
    case TState::Walking:
    case TState::Stepping:
        FState = TState::Idle;
        return false;
    case TState::PlayingLine:
        FState = TState::Playing;
        return false;
    case TState::ButtonLine:
        FState = TState::Button;
        return false;
    // Going to Idle first lets the repeated RequestClose answer Now; staying here would make it
    // answer Wait again.
    case TState::ClosingAfterWalk:
        FState = TState::Idle;
        return true;
    default:
        return false;
    }
}

bool TWindowLife::Play()
{
    if (FState != TState::Idle)
        return false;
    FState = TState::Playing;
    return true;
}

bool TWindowLife::StopPlaying()
{
    // A line already walking finishes at the pace it started with.
    if (FState == TState::Playing)
        FState = TState::Idle;
    else if (FState == TState::PlayingLine)
        FState = TState::Stepping;
    else
        return false;
    return true;
}

// Repeated requests are harmless: a second one during a walk, or while the film question is open,
// gets Wait and changes nothing.
TWindowLife::TClose TWindowLife::RequestClose()
{
    if (Walks()) {
        FState = TState::ClosingAfterWalk;
        return TClose::Wait;
    }
    if (FState == TState::Filming) {
        FState = TState::AskingToStopFilm;
        return TClose::AskFilm;
    }
    return FState == TState::AskingToStopFilm ? TClose::Wait : TClose::Now;
}

bool TWindowLife::RunButton()
{
    if (FState != TState::Idle)
        return false;
    FState = TState::Button;
    return true;
}

bool TWindowLife::EndButton()
{
    if (FState != TState::Button)
        return false;
    FState = TState::Idle;
    return true;
}

bool TWindowLife::BeginFilming()
{
    if (FState != TState::Idle)
        return false;
    FState = TState::Filming;
    return true;
}

bool TWindowLife::KeepFilming()
{
    if (FState != TState::AskingToStopFilm)
        return false;
    FState = TState::Filming;
    return true;
}

bool TWindowLife::EndFilming()
{
    if (FState != TState::Filming && FState != TState::AskingToStopFilm)
        return false;
    FState = TState::Idle;
    return true;
}
