#pragma once

// The workspace window's life as one value. Handlers ask it one question (may a press act now?
// does the workspace exist?) instead of testing flags of their own, and only the transitions
// below change it, so no handler can leave it half changed. Main thread only.
//
//  Starting --Start--> Idle --BeginWalk(pressed)--> Walking --EndWalk--> Idle
//     |                 |   --BeginWalk(replayed)-> Stepping --EndWalk--> Idle
//    Fail               |   --Play--> Playing --BeginWalk(replayed)--> PlayingLine
//     v                 |               |   ^                              |
//   Failed              |               |   +------------EndWalk-----------+
//                       |               +--StopPlaying--> Idle
//                       |                  (PlayingLine --StopPlaying--> Stepping)
//                       |   --RunButton--> Button --BeginWalk(pressed)--> ButtonLine
//                       |                    |   ^                            |
//                       |                    |   +-----------EndWalk----------+
//                       |                    +--EndButton--> Idle
//                       |   --BeginFilming--> Filming --EndFilming--> Idle
//                       |                       |   ^
//                       |           RequestClose|   |KeepFilming ("Nie")
//                       |                       v   |
//                       |                  AskingToStopFilm --EndFilming ("Tak")--> Idle, the close goes on
//                       |
//  Walking, Stepping, PlayingLine, ButtonLine --RequestClose--> ClosingAfterWalk
//                                                   --EndWalk--> Idle, close again
//  any state --Close (the close accepted)--> Closed
class TWindowLife {
public:
    enum class TState {
        Starting,  // the start-up builds the 3D world; a close ends it early
        Failed,  // the start-up failed: the window can only be closed
        Idle,  // waiting for the child's next press
        Walking,  // a pressed command walks at the turtle's own pace
        Stepping,  // one line of the program walks again, at the panel's pace
        Playing,  // "Odtwórz": the next line is played in the next frame
        PlayingLine,  // "Odtwórz": a line walks at the panel's pace, then the next one follows
        Button,  // an own button's lines: the next one follows in the next frame
        ButtonLine,  // an own button's line walks at the turtle's pace, then the next follows
        ClosingAfterWalk,  // a close came while a command walked: it is done when the walk ends
        Filming,  // "Eksportuj film…": the page's program is played again into a film
        AskingToStopFilm,  // a close came during the film: the child is asked whether to stop it
        Closed,  // a close was accepted: nothing starts any more
    };
    enum class TWalk { Pressed, Replayed };
    // What a close asked for does first.
    enum class TClose {
        Now,  // nothing is under way: the window closes, asking about saving where needed
        Wait,  // a walk ends first, or the question about the film answers this close
        AskFilm,  // the child is asked whether to stop the film and close
    };

    TState State() const { return FState; }

    // The 3D world, the sheet and the notebook exist and the window is not closed.
    bool HasWorkspace() const;
    // Nothing is under way, so a press may change the page.
    bool TakesPresses() const { return FState == TState::Idle; }
    bool Walks() const;
    // The window's controls refuse the child's input: something walks, an own button runs, or a
    // film is made.
    bool RefusesInput() const;
    // The walking line goes at the program panel's pace rather than the turtle's.
    bool AtPanelPace() const { return FState == TState::Stepping || FState == TState::PlayingLine; }
    bool Plays() const { return FState == TState::Playing || FState == TState::PlayingLine; }
    // "Odtwórz" is between lines: the frame loop plays the next one.
    bool PlaysNextLine() const { return FState == TState::Playing; }
    // An own button is between its lines: the frame loop runs the next one.
    bool RunsButtonLine() const { return FState == TState::Button; }
    // The frame loop makes the film's next frame instead of the turtle's.
    bool Films() const { return FState == TState::Filming; }
    bool Closed() const { return FState == TState::Closed; }

    // Each transition returns whether it applied; one that does not fit the state changes nothing.
    bool Start();  // Starting -> Idle
    bool Fail();  // Starting or Idle -> Failed
    bool BeginWalk(TWalk walk);
    // True when a close waited for this walk: the window closes (or asks) now.
    bool EndWalk();
    bool Play();  // Idle -> Playing
    bool StopPlaying();
    bool RunButton();  // Idle -> Button
    bool EndButton();  // Button -> Idle
    // A close was asked for: a walk finishes before the child is asked anything, and a film
    // is not dropped without asking. Walking states -> ClosingAfterWalk, Filming -> AskingToStopFilm.
    TClose RequestClose();
    bool BeginFilming();  // Idle -> Filming
    bool KeepFilming();  // AskingToStopFilm -> Filming
    bool EndFilming();  // Filming or AskingToStopFilm -> Idle
    void Close() { FState = TState::Closed; }

private:
    TState FState = TState::Starting;
};
