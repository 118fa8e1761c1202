#pragma once

#include <QString>

#include <functional>

namespace speech {

// Something that reads Polish text aloud for a child who cannot read yet. Speaking never waits
// for the speech to end: say() hands the text over and returns at once, and a new text cuts off
// the one still being said. Main thread only.
class Voice {
public:
    virtual ~Voice() = default;

    // False where nothing can speak Polish here or nothing can be heard (no sound output);
    // whyNot() then tells the user why, in Polish.
    virtual bool available() const = 0;
    virtual QString whyNot() const = 0;
    // Does nothing when the voice is not available.
    virtual void say(const QString& text) = 0;

    // `changed` is called whenever available() or whyNot() may have changed: the sound output
    // went away or came back.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

protected:
    void changed()
    {
        if (changed_)
            changed_();
    }

private:
    std::function<void()> changed_;
};

}  // namespace speech
