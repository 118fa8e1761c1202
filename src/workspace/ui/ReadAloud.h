#pragma once

#include "platform/speech/Voice.h"

#include <QObject>

#include <memory>

struct TAction;
struct TMainControls;

// Reading aloud, for a child who cannot read yet: the hint of the control the pointer rests on or
// the keyboard reaches inside the client area, each new line of the page's program, the line the
// keyboard chooses in it, and every message box. Off until the child turns it on, and remembered
// across runs; where nothing here speaks Polish the menu item is grey and says why, and the
// workspace works as ever.
class TReadAloud : public QObject {
public:
    TReadAloud(TMainControls& controls, QWidget* client);
    ~TReadAloud() override;

    // Speaks with `voice` from now on; tests hand in one that records what it is asked to say.
    void UseVoice(std::unique_ptr<speech::Voice> voice);
    // Says nothing while reading aloud is off.
    void Say(const QString& text);
    void SayLine(const TAction& action);

private:
    // The menu item follows whether the voice can be heard; `wasOn` and now silent tells why.
    void ShowVoice(bool wasOn);

    TMainControls& FControls;
    std::unique_ptr<speech::Voice> FVoice;
};
