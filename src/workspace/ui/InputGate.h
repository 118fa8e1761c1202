#pragma once

#include <QObject>

class QMainWindow;
class TProgramPanel;
class TWindowLife;

// While a command runs, input to the workspace window is dropped; unlike a disabled window,
// every control keeps its look. A message box or dialog shown meanwhile takes input, and so does
// the program panel, whose "Zatrzymaj" stops a program playing, except while a film plays the
// program again.
class TInputGate : public QObject {
public:
    TInputGate(QMainWindow& window, const TProgramPanel& panel, const TWindowLife& life);
    ~TInputGate() override;

    void Refuse(bool refuse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Refuses(const QObject* watched, const QEvent* event) const;
    bool InPanel(const QWidget* widget) const;

    QMainWindow& FWindow;
    const TProgramPanel& FPanel;
    const TWindowLife& FLife;
    bool FRefusing = false;  // the filter is installed
};
