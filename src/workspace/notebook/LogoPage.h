#pragma once

#include "workspace/program/PageRecord.h"

// One notebook page, the one place it is kept: its program (how the page began, the actions done
// on it and how many are in force) and the page that program makes. Whatever reads a page (the
// window showing it, saving, printing, exporting, the film, the recovery copy) reads it here.
// Main thread only.
class TLogoPage {
public:
    explicit TLogoPage(TPageRecord record)
        : FRecord(std::move(record))
    {
    }

    TPageRecord& Record() { return FRecord; }
    const TPageRecord& Record() const { return FRecord; }
    // The page as its actions in force leave it.
    const TurtleState& State() const { return FRecord.Turtle(); }
    TSheet::ConstPixels Pixels() const { return FRecord.Sheet().AllPixels(); }

private:
    TPageRecord FRecord;
};
