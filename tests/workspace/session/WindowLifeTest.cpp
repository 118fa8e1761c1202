#include "workspace/session/WindowLife.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using S = TWindowLife::TState;
using W = TWindowLife::TWalk;

// Brings a life to `state` through the transitions the window makes.
TWindowLife At(S state)
{
    TWindowLife life;
    const auto walkThen = [&](W walk) {
        life.Start();
        life.BeginWalk(walk);
    };
    switch (state) {
    case S::Starting:
        break;
    case S::Failed:
        life.Fail();
        break;
    case S::Idle:
        life.Start();
        break;
    case S::Walking:
        walkThen(W::Pressed);
        break;
    case S::Stepping:
        walkThen(W::Replayed);
        break;
    case S::Playing:
        life.Start();
        life.Play();
        break;
    case S::PlayingLine:
        life.Start();
        life.Play();
        life.BeginWalk(W::Replayed);
        break;
    case S::Button:
        life.Start();
        life.RunButton();
        break;
    case S::ButtonLine:
        life.Start();
        life.RunButton();
        life.BeginWalk(W::Pressed);
        break;
    case S::ClosingAfterWalk:
        walkThen(W::Pressed);
        life.RequestClose();
        break;
    case S::Filming:
        life.Start();
        life.BeginFilming();
        break;
    case S::AskingToStopFilm:
        life.Start();
        life.BeginFilming();
        life.RequestClose();
        break;
    case S::Closed:
        life.Start();
        life.Close();
        break;
    }
    EXPECT_EQ(life.State(), state);
    return life;
}

const std::vector<S> kStates
    = {S::Starting, S::Failed, S::Idle, S::Walking, S::Stepping, S::Playing, S::PlayingLine, S::Button,
        S::ButtonLine, S::ClosingAfterWalk, S::Filming, S::AskingToStopFilm, S::Closed};

// Every transition from every state: where it leads, and whether it applied. A transition that
// does not fit leaves the state alone, so a handler that fires at the wrong moment changes nothing.
TEST(WindowLifeTest, EveryTransitionFromEveryState)
{
    struct Transition {
        std::string name;
        std::function<bool(TWindowLife&)> apply;
        std::vector<std::pair<S, S>> moves;  // the states it applies in, and where each leads
    };
    const std::vector<Transition> transitions = {
        {"Start", [](TWindowLife& l) { return l.Start(); }, {{S::Starting, S::Idle}}},
        {"Fail", [](TWindowLife& l) { return l.Fail(); }, {{S::Starting, S::Failed}, {S::Idle, S::Failed}}},
        {"BeginWalk(pressed)", [](TWindowLife& l) { return l.BeginWalk(W::Pressed); },
            {{S::Idle, S::Walking}, {S::Button, S::ButtonLine}}},
        {"BeginWalk(replayed)", [](TWindowLife& l) { return l.BeginWalk(W::Replayed); },
            {{S::Idle, S::Stepping}, {S::Playing, S::PlayingLine}}},
        {"Play", [](TWindowLife& l) { return l.Play(); }, {{S::Idle, S::Playing}}},
        {"RunButton", [](TWindowLife& l) { return l.RunButton(); }, {{S::Idle, S::Button}}},
        {"EndButton", [](TWindowLife& l) { return l.EndButton(); }, {{S::Button, S::Idle}}},
        {"StopPlaying", [](TWindowLife& l) { return l.StopPlaying(); },
            {{S::Playing, S::Idle}, {S::PlayingLine, S::Stepping}}},
        {"BeginFilming", [](TWindowLife& l) { return l.BeginFilming(); }, {{S::Idle, S::Filming}}},
        {"KeepFilming", [](TWindowLife& l) { return l.KeepFilming(); }, {{S::AskingToStopFilm, S::Filming}}},
        {"EndFilming", [](TWindowLife& l) { return l.EndFilming(); },
            {{S::Filming, S::Idle}, {S::AskingToStopFilm, S::Idle}}},
    };
    for (const Transition& transition : transitions)
        for (const S from : kStates) {
            TWindowLife life = At(from);
            S to = from;
            for (const auto& [in, out] : transition.moves)
                if (in == from)
                    to = out;
            EXPECT_EQ(transition.apply(life), to != from) << transition.name << " from " << int(from);
            EXPECT_EQ(life.State(), to) << transition.name << " from " << int(from);
        }
}

TEST(WindowLifeTest, TheEndOfAWalkReturnsToWhereItBeganAndClosesWhenAskedMeanwhile)
{
    const std::vector<std::tuple<S, S, bool>> cases = {
        {S::Walking, S::Idle, false},
        {S::Stepping, S::Idle, false},
        {S::PlayingLine, S::Playing, false},
        {S::ButtonLine, S::Button, false},
        {S::ClosingAfterWalk, S::Idle, true},
        {S::Idle, S::Idle, false},
        {S::Filming, S::Filming, false},
        {S::AskingToStopFilm, S::AskingToStopFilm, false},
        {S::Closed, S::Closed, false},
    };
    for (const auto& [from, to, closeNow] : cases) {
        TWindowLife life = At(from);
        EXPECT_EQ(life.EndWalk(), closeNow) << int(from);
        EXPECT_EQ(life.State(), to) << int(from);
    }
}

// A close waits for a walk to end, and asks before it drops a film; a second close while the
// child is asked about the film is answered by that question.
TEST(WindowLifeTest, WhatACloseDoesFirstInEachState)
{
    using C = TWindowLife::TClose;
    const std::vector<std::tuple<S, C, S>> cases = {
        {S::Starting, C::Now, S::Starting},
        {S::Failed, C::Now, S::Failed},
        {S::Idle, C::Now, S::Idle},
        {S::Walking, C::Wait, S::ClosingAfterWalk},
        {S::Stepping, C::Wait, S::ClosingAfterWalk},
        {S::Playing, C::Now, S::Playing},
        {S::PlayingLine, C::Wait, S::ClosingAfterWalk},
        {S::Button, C::Now, S::Button},
        {S::ButtonLine, C::Wait, S::ClosingAfterWalk},
        {S::ClosingAfterWalk, C::Wait, S::ClosingAfterWalk},
        {S::Filming, C::AskFilm, S::AskingToStopFilm},
        {S::AskingToStopFilm, C::Wait, S::AskingToStopFilm},
        {S::Closed, C::Now, S::Closed},
    };
    ASSERT_EQ(cases.size(), kStates.size());
    for (const auto& [from, close, to] : cases) {
        TWindowLife life = At(from);
        EXPECT_EQ(life.RequestClose(), close) << int(from);
        EXPECT_EQ(life.State(), to) << int(from);
    }
}

// What each question answers in each state: the handlers' one test.
TEST(WindowLifeTest, WhatEachStateAllows)
{
    struct Row {
        S state;
        bool workspace, presses, walks, panelPace, plays;
    };
    const std::vector<Row> rows = {
        {S::Starting, false, false, false, false, false},
        {S::Failed, false, false, false, false, false},
        {S::Idle, true, true, false, false, false},
        {S::Walking, true, false, true, false, false},
        {S::Stepping, true, false, true, true, false},
        {S::Playing, true, false, false, false, true},
        {S::PlayingLine, true, false, true, true, true},
        // An own button's lines walk at the turtle's own pace, and no press comes between them.
        {S::Button, true, false, false, false, false},
        {S::ButtonLine, true, false, true, false, false},
        // The walk a close waits for ends at the turtle's own pace.
        {S::ClosingAfterWalk, true, false, true, false, false},
        // The film's turtle walks on the film's clock, not as a walk of the window's.
        {S::Filming, true, false, false, false, false},
        // No film frame is made while the child is asked.
        {S::AskingToStopFilm, true, false, false, false, false},
        {S::Closed, false, false, false, false, false},
    };
    for (const Row& row : rows) {
        const TWindowLife life = At(row.state);
        EXPECT_EQ(life.HasWorkspace(), row.workspace) << int(row.state);
        EXPECT_EQ(life.TakesPresses(), row.presses) << int(row.state);
        EXPECT_EQ(life.Walks(), row.walks) << int(row.state);
        EXPECT_EQ(life.AtPanelPace(), row.panelPace) << int(row.state);
        EXPECT_EQ(life.Plays(), row.plays) << int(row.state);
        EXPECT_EQ(life.PlaysNextLine(), row.state == S::Playing) << int(row.state);
        EXPECT_EQ(life.RunsButtonLine(), row.state == S::Button) << int(row.state);
        EXPECT_EQ(life.Films(), row.state == S::Filming) << int(row.state);
        EXPECT_EQ(life.Closed(), row.state == S::Closed) << int(row.state);
    }
}

}  // namespace
