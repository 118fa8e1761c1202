#pragma once

#include "workspace/program/Action.h"
#include "workspace/turtle/TurtleState.h"

#include "platform/files/LittleEndianReader.h"
#include "platform/files/LittleEndianWriter.h"

#include <cstddef>

// The two records a notebook file is built of, and any other file that keeps a turtle or
// actions the way a notebook does: the 48-byte turtle record and an action, its kind byte then
// that kind's own fields (docs/notebook-format.md). One codec, so that an action reads the same
// wherever it is kept. Stateless; any thread.
class TNotebookRecords {
public:
    static constexpr int kStateSize = 48;

    static void WriteState(files::LittleEndianWriter& out, const TurtleState& state);
    // From bytes that hold kStateSize more. Every value the record can hold is read back as it
    // was written: no range is checked here.
    static TurtleState ReadState(files::LittleEndianReader& in);

    // The bytes WriteAction writes for the action.
    static std::size_t ActionSize(const TAction& action);
    static void WriteAction(files::LittleEndianWriter& out, const TAction& action);
    // False for any action this program could not have written (TAction::Valid, and an own
    // button's name by the notebook's name rule) or bytes cut short. An own button's line is read
    // only where `buttons` allows it, and never inside a button's body.
    static bool ReadAction(files::LittleEndianReader& in, TAction& action, bool buttons);
};
