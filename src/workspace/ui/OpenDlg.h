#pragma once

#include "workspace/notebook/NotebookStore.h"
#include "workspace/ui/NotebookDlg.h"

#include <QRgb>

#include <span>
#include <vector>

class QListWidget;
class QScrollBar;

// "Otwórz zeszyt": the saved notebooks, newest first, each with its first page and its page
// count. A click puts the notebook's name into FileName; a double click opens it.
class TOpenDlg : public TNotebookDlg {
public:
    explicit TOpenDlg(QWidget* parent = nullptr);

    // The list as the store gives it; the pictures in the given palette (the floor's).
    void Fill(const std::vector<TNotebookEntry>& entries, std::span<const QRgb> palette = {});

    QListWidget* NotebookList;
    QScrollBar* ScrollBar1;  // the list's own, along the frame's right edge
};
