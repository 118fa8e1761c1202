#pragma once

#include "workspace/turtle/MotionHost.h"

#include <functional>
#include <vector>

// Records what the motion engine asks of the window, in order.
class RecordingHost : public MotionHost {
public:
    enum Kind { Move, Line, Modified, Upload, End };
    struct Call {
        Kind kind;
        double x = 0.0;
        double y = 0.0;
    };

    std::vector<Call> calls;
    std::function<void()> onEndMotion;  // stands for input that the window lets through there

    void MoveTo(double x, double y) override { calls.push_back({Move, x, y}); }
    void LineTo(double x, double y) override { calls.push_back({Line, x, y}); }
    void MarkPageModified() override { calls.push_back({Modified}); }
    void UploadSheet() override { calls.push_back({Upload}); }
    void EndMotion() override
    {
        calls.push_back({End});
        if (onEndMotion)
            onEndMotion();
    }

    int Count(Kind kind) const
    {
        int n = 0;
        for (const Call& call : calls)
            n += call.kind == kind;
        return n;
    }
    std::vector<Call> Of(Kind kind) const
    {
        std::vector<Call> found;
        for (const Call& call : calls)
            if (call.kind == kind)
                found.push_back(call);
        return found;
    }
};
