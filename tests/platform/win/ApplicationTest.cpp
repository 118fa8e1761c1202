// The application's one answer to an error escaping a handler: the hook first, then one box
// whose text tells the user, and the next event is served as usual.
#include "platform/win/Application.h"
#include "platform/win/MessageBox.h"
#include "platform/win/UserError.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The fixture puts a responder in place of the real message box, so no window waits for a person.
// The hook and the responder write to the same list, which is how a test can compare their order.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = win::Application::instance();
        ASSERT_NE(app, nullptr) << "the tests run in the programs' own application";
        app->setErrorBox("Próba", "Coś poszło nie tak.");
        app->setBeforeErrorBox([this] { events.push_back("hook"); });
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& box) {
            events.push_back("box");
            boxes.push_back(box);
            return int(win::idOk);
        });
    }
    void TearDown() override
    {
        // Hook and responder both capture the fixture, while the application and the responder
        // slot outlive it. Left set, they would write into a destroyed object when a later test
        // raises an error.
        app->setBeforeErrorBox({});
        win::setMessageBoxResponder({});
    }

    win::Application* app = nullptr;
    std::vector<std::string> events;
    std::vector<win::MessageBoxRequest> boxes;
};

TEST_F(ApplicationTest, AnErrorLeavingAHandlerRunsTheHookThenShowsOneBox)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        // The full text expected in the box. A UserError adds its own words on a new line under
        // the general sentence; the logic_error's "index out of range" must not appear.
        std::string text;
    };
    const Case cases[] = {
        {"a fault", [] { throw std::logic_error("index out of range"); }, "Coś poszło nie tak."},
        {"words for the user", [] { throw win::UserError("Nie można otworzyć pliku.\nNo such file"); },
            "Coś poszło nie tak.\nNie można otworzyć pliku.\nNo such file"},
        {"no exception class", [] { throw 42; }, "Coś poszło nie tak."},
    };
    for (const Case& c : cases) {
        events.clear();
        boxes.clear();
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, c.fail);
        int served = 0;
        // The click is a press and a release: the press brings served to 1 and the release emits
        // clicked, which throws. The press after the box then brings it to 2.
        QObject::connect(&button, &QPushButton::pressed, [&] { ++served; });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(events, (std::vector<std::string>{"hook", "box"})) << c.what;
        EXPECT_EQ(boxes[0].caption, "Próba");
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].flags, unsigned(win::mbOk | win::mbIconStop));
        // The program goes on: the next event is served.
        QTest::mousePress(&button, Qt::LeftButton);
        EXPECT_EQ(served, 2) << c.what;
    }
}

TEST_F(ApplicationTest, AnErrorWhileTheBoxIsUpOpensNoSecondBox)
{
    // One failure opens the box; another timer fails again and again while it waits.
    QTimer::singleShot(0, [] { throw std::runtime_error("first"); });
    QTimer failing;
    failing.setInterval(5);
    int failures = 0;
    QObject::connect(&failing, &QTimer::timeout, [&] {
        ++failures;
        throw std::runtime_error("again");
    });
    // This responder replaces the one from SetUp, because it has to keep the box up while errors
    // arrive. The wait runs the event loop for 60 ms and the timer ticks every 5 ms, so there is
    // room for about twelve failures inside one box.
    win::setMessageBoxResponder([&](const win::MessageBoxRequest& box) {
        boxes.push_back(box);
        failing.start();
        QTest::qWait(60);
        failing.stop();
        return int(win::idOk);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.empty() && !failing.isActive(); }, 5000));
    EXPECT_GT(failures, 2) << "the timer failed again while the box was up";
    EXPECT_EQ(boxes.size(), 1u);
}

}  // namespace
