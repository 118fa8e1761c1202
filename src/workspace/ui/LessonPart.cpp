#include "LessonPart.h"

#include "platform/win/MessageBox.h"
#include "workspace/desk/Workspace.h"
#include "workspace/helpwindow/HelpWindow.h"
#include "workspace/lessons/Lessons.h"
#include "workspace/ui/BigViewPart.h"
#include "workspace/ui/LessonView.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/ProgramPart.h"
#include "workspace/ui/ReadAloud.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

TLessonPart::TLessonPart(
    QMainWindow& window, TMainComponents& components, const TWorkspace& workspace, TNeighbours parts)
    : FWindow(window)
    , FComponents(components)
    , FWorkspace(workspace)
    , FParts(parts)
{
    auto* menu = new QMenu(&window);
    int number = 0;
    for (const lessons::Lesson& lesson : lessons::all()) {
        ++number;
        // The first nine are chosen by their number's key as well.
        const QString caption = number < 10 ? QString("&%1. %2") : QString("%1. %2");
        QAction* item = menu->addAction(caption.arg(number).arg(QString::fromUtf8(lesson.title)));
        connect(
            item, &QAction::triggered, this, [this, file = QString::fromUtf8(lesson.file)] { Start(file); });
    }
    components.Controls.LessonMenu->setMenu(menu);
    connect(components.HelpWindow, &THelpWindow::LessonAsked, this, &TLessonPart::Start);
}

void TLessonPart::Start(const QString& file)
{
    const lessons::Lesson* lesson = lessons::named(file);
    if (!lesson || !FWorkspace.Life().HasWorkspace())
        return;
    FLesson.emplace(*lesson);
    FPraiseDue = false;
    if (!FView) {
        FView = new TLessonView(FComponents.Controls.ProgramPanel);
        connect(FView, &TLessonView::EndClicked, this, &TLessonPart::End);
    }
    // The lesson's lines stand in the panel, which only the normal window has.
    FParts.BigView.Leave();
    if (!FComponents.Controls.ProgramPanel->isVisible())
        FParts.Program.Show(true);
    FParts.Program.ShowLesson(FView);
    FView->Show(*FLesson);
    // Asked for from the help window: the child goes on in this one.
    FWindow.raise();
    FWindow.activateWindow();
    FParts.ReadAloud.Say(FView->Title->text());
}

void TLessonPart::End()
{
    FLesson.reset();
    FPraiseDue = false;
    FParts.Program.ShowLesson(nullptr);
}

void TLessonPart::Follow(const TAction& action, bool madeLine)
{
    if (!FLesson)
        return;
    const TLessonFollow::TStep step = FLesson->Take(action, madeLine);
    if (step.Outcome == TLessonFollow::TOutcome::Wrong)
        FParts.ReadAloud.Say(FLesson->WaitsFor());
    FPraiseDue = step.Outcome == TLessonFollow::TOutcome::Finished;
    Update();
}

void TLessonPart::Update()
{
    if (!FLesson)
        return;
    FView->Show(*FLesson);
    if (!FPraiseDue || FWorkspace.Life().Walks())
        return;
    // Once the turtle stands: a box shown while it walks would hold it mid-line. Through the
    // message queue, so that the box never opens inside the walk's end.
    FPraiseDue = false;
    QMetaObject::invokeMethod(
        this,
        [this, lesson = &FLesson->Lesson()] {
            if (!FLesson || &FLesson->Lesson() != lesson || !FLesson->Finished())
                return;
            win::messageBox(
                TLessonFollow::Praise().toStdString(), lesson->title, win::mbOk | win::mbIconInformation);
            End();
        },
        Qt::QueuedConnection);
}
