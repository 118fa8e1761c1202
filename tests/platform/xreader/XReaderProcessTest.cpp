/*
 * Checks running a helper program that gets its input on standard input and answers on standard
 * output. Small shell scripts play the helper, each behaving or failing in one way, under a time
 * limit and a limit on the size of the reply.
 */
#include "platform/xreader/XReaderProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;
using xreader::XReaderProcess;

std::vector<uint8_t> bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

XReaderProcess shell(
    const std::string& script, std::chrono::milliseconds timeout = 5000ms, size_t maxReply = 1 << 20)
{
    return XReaderProcess({"/bin/sh", "-c", script}, timeout, maxReply);
}

TEST(XReaderProcessTest, HandsTheInputOverAndTheOutputBack)
{
    // More than a pipe usually holds. "cat" writes while it still reads, so input and output must
    // be served together or both sides would block.
    const std::vector<uint8_t> input = bytes(std::string(300000, 'x') + "end");
    EXPECT_EQ(*shell("cat").run(input), input);
    EXPECT_EQ(*shell("cat >/dev/null; printf done").run(input), bytes("done"));
    // An empty reply from a program that ended well is still an answer, distinct from none.
    EXPECT_EQ(*shell("cat").run({}), std::vector<uint8_t>{});
}

TEST(XReaderProcessTest, EveryWayOfGoingWrongIsNoAnswer)
{
    struct Case {
        const char* what;
        XReaderProcess process;
    };
    // Output already printed does not count when the program then fails.
    const Case cases[] = {
        {"crash", shell("printf partial; kill -SEGV $$")},
        {"abort", shell("kill -ABRT $$")},
        {"failure status", shell("printf partial; exit 1")},
        {"hangs", shell("exec sleep 30", 200ms)},
        {"closes its output and hangs", shell("exec >&-; exec sleep 30", 200ms)},
        {"answers too much", shell("head -c 2000000 /dev/zero", 5000ms, 1000000)},
        {"no such program", XReaderProcess({"/nonexistent/reader"}, 5000ms, 1000)},
        {"no program at all", XReaderProcess({}, 5000ms, 1000)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.process.run(bytes("xof 0303txt 0032\n"))) << c.what;
}

TEST(XReaderProcessTest, TheInstalledReaderIsThere)
{
    EXPECT_FALSE(XReaderProcess::installedPath().empty());
    // Not a ".x" file: the reader says so by its exit status.
    EXPECT_FALSE(XReaderProcess::installed().run(bytes("not a model")));
}

}  // namespace
