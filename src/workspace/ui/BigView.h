#pragma once

#include "workspace/layout/BigViewLayout.h"
#include "workspace/program/Action.h"
#include "workspace/texts/WorkspaceTexts.h"

#include <QWidget>

#include <span>

class QLabel;
class QListWidget;

// What "Duży widok" shows around the 3D view: the page's program in large type in a column at the
// side, the page and the turtle's figures in a row at the view's foot. It covers the window's
// client area; the window lays the 3D view over the room it leaves. It shows and never asks.
// Main thread only.
class TBigView : public QWidget {
public:
    explicit TBigView(QWidget* parent);

    void Place(const TBigViewLayout& layout);
    // The page's actions, how many are in force (the rest grey) and the one the turtle is doing
    // (0-based, -1 for none); the last line in force is kept in view. The same lines following
    // each other show as one closed "Powtórz" row, as in the program panel.
    void ShowLines(std::span<const TAction> actions, int cursor, int running);
    void ShowFigures(const TStatusPanels& panels);

    QListWidget* Lines;
    QLabel* Page;
    QLabel* X;
    QLabel* Y;
    QLabel* Heading;

private:
    void FitFigures();

    int FGlyphPixels = 32;
    int FFigurePixels = 14;
};
