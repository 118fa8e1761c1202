#pragma once

#include "workspace/desk/Workspace.h"
#include "workspace/ui/BigViewPart.h"
#include "workspace/ui/ChallengePart.h"
#include "workspace/ui/FilmPart.h"
#include "workspace/ui/InputGate.h"
#include "workspace/ui/KeysPart.h"
#include "workspace/ui/LessonPart.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/OwnButtonsPart.h"
#include "workspace/ui/PageOutputPart.h"
#include "workspace/ui/ProgramPart.h"
#include "workspace/ui/ReadAloud.h"

// The workspace window's parts beyond its own controls' handlers, each with one job, made once
// the controls are built and in the order they need each other. The window hands them its
// components and the workspace; they answer to the window through TWorkspaceView.
struct TMainParts {
    TMainParts(QMainWindow& window, TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view,
        TCameraNavigator& camera)
        : InputGate(window, *components.Controls.ProgramPanel, workspace.Life())
        , ReadAloud(components.Controls, components.Client)
        , Program(window, components, workspace, view)
        , OwnButtons(components, workspace, view, Program)
        , BigView(window, components, workspace)
        , Lessons(window, components, workspace, {Program, BigView, ReadAloud})
        , Output(window, components, workspace)
        , Film(components, workspace, view, Output)
        , Challenges(window, components, workspace, view, {Program, Output, ReadAloud})
        , Keys(window, components, workspace, view, camera)
    {
    }

    TInputGate InputGate;
    TReadAloud ReadAloud;
    TProgramPart Program;
    TOwnButtonsPart OwnButtons;
    TBigViewPart BigView;
    TLessonPart Lessons;
    TPageOutputPart Output;
    TFilmPart Film;
    TChallengePart Challenges;
    TKeysPart Keys;
};
