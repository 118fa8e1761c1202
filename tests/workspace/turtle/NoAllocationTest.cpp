// The motion engine runs in every frame of a loop that never sleeps: it must not allocate. This
// file replaces the global allocation functions of the test program to count what is asked for
// while a window of interest is open.
#include "workspace/turtle/MotionHost.h"
#include "workspace/turtle/TurtleMotion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
long allocations = 0;

class CountingHost : public MotionHost {
public:
    long calls = 0;
    void Reveal(double) override { ++calls; }
    void EndMotion() override { ++calls; }
};

}  // namespace

void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(TurtleMotionAllocation, NoCommandAllocatesWhenStartedOrInAnyFrame)
{
    TurtleState turtle;
    CountingHost host;
    TTurtleMotion motion(turtle, host);

    // The paths are planned where their commands are done; walking them allocates nothing.
    const TCommandPath square = TCommandPath::Plan(turtle, TCommand::Square, 40);
    const TCommandPath circle = TCommandPath::Plan(turtle, TCommand::Circle, 40);
    counting = true;
    motion.Start(square);
    for (int frame = 0; frame < 20000 && motion.Motion() != msIdle; ++frame)
        motion.StepMotion(3);
    motion.Start(circle);
    for (int frame = 0; frame < 20000 && motion.Motion() != msIdle; ++frame)
        motion.StepMotion(16);
    for (int frame = 0; frame < 100; ++frame)
        motion.StepMotion(16);  // idle
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_GT(host.calls, 0);
    EXPECT_EQ(motion.Motion(), msIdle);
}

}  // namespace
