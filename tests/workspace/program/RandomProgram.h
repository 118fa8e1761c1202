#pragma once

#include "workspace/program/Action.h"
#include "workspace/program/PageProgram.h"
#include "workspace/sheet/Sheet.h"

#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

// Seeded random actions of every kind, as a child's presses and dialogs could make them: commands
// at any slider value, every pen mode, width and colour, fills and clears, pictures (with entries
// beyond the sixteen colours, as pictures have), places near and beyond the border, and own
// buttons' lines running a few of the others.
class TRandomProgram {
public:
    explicit TRandomProgram(uint32_t seed)
        : FRandom(seed)
    {
    }

    TAction Next()
    {
        if (Int(0, 19) > 0)
            return Line();
        TAction button(TActionKind::OwnButton, Int(0, TAction::kButtonPictures - 1));
        button.Name = "dom";
        std::vector<TAction> body;
        for (int i = Int(1, 6); i > 0; --i)
            body.push_back(Line());
        button.Body = std::make_shared<const std::vector<TAction>>(std::move(body));
        return button;
    }

    // Any action but an own button's line.
    TAction Line()
    {
        TAction action;
        const int roll = Int(0, 99);
        if (roll < 50) {
            action.Kind = static_cast<TActionKind>(Int(1, 6));
            action.Value = Int(0, TAction::MaxValue(action.Kind));
            return action;
        }
        action.Kind = static_cast<TActionKind>(Int(7, 19));
        switch (action.Kind) {
        case TActionKind::PenColor:
        case TActionKind::Background:
        case TActionKind::ScreenDialog:
            action.Value = Int(0, 15);
            break;
        case TActionKind::PenWidth:
            action.Value = Int(1, TSheet::kMaxPenWidth);
            break;
        case TActionKind::Pen:
        case TActionKind::Shown:
            action.Value = Int(0, 1);
            break;
        case TActionKind::Character:
            action.Value = Int(1, 3);
            break;
        case TActionKind::Picture:
            action.Picture = Picture();
            break;
        case TActionKind::PenDialog:
            action.Pen = {Int(0, 2), Int(0, 1), Int(1, TSheet::kMaxPenWidth), Int(0, 15)};
            break;
        case TActionKind::TurtleDialog:
            action.Place = {Coordinate(), Coordinate(), Real(-4, 4) * std::numbers::pi};
            break;
        default:
            break;
        }
        return action;
    }

    std::vector<TAction> Actions(int count)
    {
        std::vector<TAction> actions;
        for (int i = 0; i < count; ++i)
            actions.push_back(Next());
        return actions;
    }

    // A page begun on a sheet of a few blocks of colour, all its actions in force.
    TPageProgram Program(int count)
    {
        TPageProgram program;
        program.StartPixels = Picture();
        program.Actions = Actions(count);
        program.Cursor = count;
        return program;
    }

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }

private:
    double Real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(FRandom);
    }

    // Mostly on the sheet, often right on or near the border, sometimes well beyond it.
    double Coordinate()
    {
        switch (Int(0, 3)) {
        case 0:
            return (Int(0, 1) ? 1 : -1) * 127.0;
        case 1:
            return Real(-160, 160);
        default:
            return Real(-127, 127);
        }
    }

    std::shared_ptr<const std::vector<uint8_t>> Picture()
    {
        auto pixels
            = std::make_shared<std::vector<uint8_t>>(TSheet::kPixelCount, static_cast<uint8_t>(Int(0, 15)));
        for (int block = Int(1, 6); block > 0; --block) {
            const int left = Int(0, 255), top = Int(0, 255);
            const int right = Int(left, 255), bottom = Int(top, 255);
            const auto entry = static_cast<uint8_t>(Int(0, 40));
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    (*pixels)[static_cast<size_t>(y * TSheet::kSize + x)] = entry;
        }
        return pixels;
    }

    std::mt19937 FRandom;
};
