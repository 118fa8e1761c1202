#include "Application.h"

#include "MessageBox.h"
#include "UserError.h"

#include <QThread>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace win {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

Application* Application::instance()
{
    return dynamic_cast<Application*>(QCoreApplication::instance());
}

void Application::setErrorBox(std::string caption, std::string text)
{
    caption_ = std::move(caption);
    text_ = std::move(text);
}

void Application::setBeforeErrorBox(std::function<void()> hook)
{
    beforeErrorBox_ = std::move(hook);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const UserError& error) {
        report(receiver, error.what(), nullptr);
    } catch (const std::exception& error) {
        report(receiver, {}, error.what());
    } catch (...) {
        report(receiver, {}, "an exception of unknown type");
    }
    return false;
}

namespace {

// The window the failed event was meant for, if it is on screen.
QWidget* shownWindowOf(QObject* receiver)
{
    for (QObject* object = receiver; object; object = object->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(object))
            return widget->window()->isVisible() ? widget->window() : nullptr;
    }
    return nullptr;
}

}  // namespace

void Application::report(QObject* receiver, const std::string& userMessage, const char* technical)
{
    // The words meant for no user go where whoever looks into a fault finds them.
    if (technical)
        std::fprintf(stderr, "%s: %s\n", qPrintable(applicationName()), technical);
    // A failure while the box is up, or while the hook keeps the work, would open box after
    // box; the first one already tells the user.
    if (reporting_)
        return;
    struct Reporting {
        bool& flag;
        explicit Reporting(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Reporting() { flag = false; }
    } reporting(reporting_);
    try {
        if (beforeErrorBox_)
            beforeErrorBox_();
    } catch (...) {
        std::fprintf(stderr, "%s: the work could not be kept\n", qPrintable(applicationName()));
    }
    // A box belongs to the active window; the one whose handler failed is made so, and the
    // box opens above it even when that window stays on top of others.
    if (QWidget* window = shownWindowOf(receiver)) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    messageBox(userMessage.empty() ? text_ : text_ + "\n" + userMessage, caption_, mbOk | mbIconStop);
}

}  // namespace win
