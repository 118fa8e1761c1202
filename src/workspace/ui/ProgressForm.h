#pragma once

#include <QWidget>

class QProgressBar;

// The thin bar under the 3D view that fills while the workspace starts.
class TProgressForm : public QWidget {
public:
    explicit TProgressForm(QWidget* parent = nullptr);
    void Advance(int by);
    int Position() const;

private:
    QProgressBar* ProgressBar;
};
