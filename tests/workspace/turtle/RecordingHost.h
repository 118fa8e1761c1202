#pragma once

#include "workspace/turtle/MotionHost.h"

#include <functional>
#include <vector>

// Records what the motion engine asks of the window, in order.
class RecordingHost : public MotionHost {
public:
    std::vector<double> reveals;  // the keys, in order
    int ends = 0;
    std::function<void()> onEndMotion;  // stands for input that the window lets through there

    void Reveal(double key) override { reveals.push_back(key); }
    void EndMotion() override
    {
        ++ends;
        if (onEndMotion)
            onEndMotion();
    }
};
