#pragma once

#include <QApplication>

#include <functional>
#include <string>

namespace win {

// The programs' application object. An exception that escapes an event handler ends here,
// in the one place the handlers share, instead of ending the program: the program's hook runs
// first (to keep the user's work), then the error box says that something went wrong, and the
// program goes on with the next event. Main thread only; an exception in another thread's
// events is not ours to answer and ends the program as before.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // The running application, or null when it is no Application.
    static Application* instance();

    // The box's caption and its first line; a UserError's message follows on the next ones.
    void setErrorBox(std::string caption, std::string text);
    // Runs before the box is shown.
    void setBeforeErrorBox(std::function<void()> hook);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(QObject* receiver, const std::string& userMessage, const char* technical);

    std::string caption_ = "Błąd";
    std::string text_ = "Coś poszło nie tak.";
    std::function<void()> beforeErrorBox_;
    bool reporting_ = false;
};

}  // namespace win
