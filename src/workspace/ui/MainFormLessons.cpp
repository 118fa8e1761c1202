// A teacher's lesson followed press by press: started from the help's "Ćwicz tę lekcję" or the
// menu, shown in the program panel in place of the page's lines. Every press the window takes
// passes here once (Perform), so the buttons, the strips, the keys and the dialogs are all held
// against the lesson alike.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "workspace/helpwindow/HelpWindow.h"
#include "workspace/lessons/Lessons.h"
#include "workspace/ui/LessonView.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void TMainForm::ConnectLessons()
{
    auto* menu = new QMenu(this);
    int number = 0;
    for (const lessons::Lesson& lesson : lessons::all()) {
        ++number;
        // The first nine are chosen by their number's key as well.
        const QString caption = number < 10 ? QString("&%1. %2") : QString("%1. %2");
        QAction* item = menu->addAction(caption.arg(number).arg(QString::fromUtf8(lesson.title)));
        connect(item, &QAction::triggered, this,
            [this, file = QString::fromUtf8(lesson.file)] { StartLesson(file); });
    }
    Controls.LessonMenu->setMenu(menu);
    connect(HelpWindow, &THelpWindow::LessonAsked, this, &TMainForm::StartLesson);
}

void TMainForm::StartLesson(const QString& file)
{
    const lessons::Lesson* lesson = lessons::named(file);
    if (!lesson || !FWorkspace.Life().HasWorkspace())
        return;
    FLesson.emplace(*lesson);
    FPraiseDue = false;
    if (!FLessonView) {
        FLessonView = new TLessonView(Controls.ProgramPanel);
        connect(FLessonView, &TLessonView::EndClicked, this, &TMainForm::EndLesson);
    }
    // The lesson's lines stand in the panel, which only the normal window has.
    if (InBigView())
        LeaveBigView();
    if (!Controls.ProgramPanel->isVisible())
        ShowProgramPanel(true);
    Controls.ProgramPanel->ShowInPlaceOfLines(FLessonView);
    PlaceOwnButtonsRow();
    FLessonView->Show(*FLesson);
    // Asked for from the help window: the child goes on in this one.
    raise();
    activateWindow();
    Say(FLessonView->Title->text());
}

void TMainForm::EndLesson()
{
    FLesson.reset();
    FPraiseDue = false;
    Controls.ProgramPanel->ShowInPlaceOfLines(nullptr);
    PlaceOwnButtonsRow();
}

void TMainForm::FollowLesson(const TAction& action, bool madeLine)
{
    if (!FLesson)
        return;
    const TLessonFollow::TStep step = FLesson->Take(action, madeLine);
    if (step.Outcome == TLessonFollow::TOutcome::Wrong)
        Say(FLesson->WaitsFor());
    FPraiseDue = step.Outcome == TLessonFollow::TOutcome::Finished;
    UpdateLessonView();
}

void TMainForm::UpdateLessonView()
{
    if (!FLesson)
        return;
    FLessonView->Show(*FLesson);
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
            EndLesson();
        },
        Qt::QueuedConnection);
}
