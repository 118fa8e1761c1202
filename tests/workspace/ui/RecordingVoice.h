#pragma once

#include "platform/speech/Voice.h"

#include <QStringList>

// A voice that keeps what it was asked to say instead of speaking; one made with a reason is
// a machine where nothing speaks Polish. SetWhyNot stands for the sound output going away (a
// reason) or coming back (none) while the window lives.
class RecordingVoice : public speech::Voice {
public:
    explicit RecordingVoice(QString whyNot = {})
        : FWhyNot(std::move(whyNot))
    {
    }

    bool available() const override { return FWhyNot.isEmpty(); }
    QString whyNot() const override { return FWhyNot; }
    void say(const QString& text) override { Said.append(text); }

    void SetWhyNot(QString whyNot)
    {
        FWhyNot = std::move(whyNot);
        changed();
    }

    QStringList Said;

private:
    QString FWhyNot;
};
