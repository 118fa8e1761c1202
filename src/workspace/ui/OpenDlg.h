#pragma once

#include "workspace/notebook/NotebookListing.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/ui/NotebookDlg.h"

#include <QRgb>

#include <span>
#include <vector>

class QListWidget;
class QScrollBar;

// "Otwórz zeszyt": the saved notebooks, newest first, each with its first page and its page
// count. The field and the list name one notebook: it opens with the first line highlighted and
// its name in the field, ready to be typed over; a line chosen by a click or the arrows puts its
// name in the field, a typed name highlights its line (none when no notebook has it). The arrows
// move along the list from the field too; Enter and OK open what the field names, a double
// click the line clicked.
class TOpenDlg : public TNotebookDlg {
public:
    explicit TOpenDlg(QWidget* parent = nullptr);

    // The list as the store gives it; the pictures in the given palette (the floor's).
    void Fill(const std::vector<TNotebookEntry>& entries, std::span<const QRgb> palette = {});

    QListWidget* NotebookList;
    QScrollBar* ScrollBar1;  // the list's own, along the frame's right edge

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<TListedNotebook> FListed;
};
