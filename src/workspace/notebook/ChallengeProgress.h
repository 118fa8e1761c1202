#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// How far the child got with one challenge, known by the challenge's title: a teacher's file
// that reuses a title shares its record.
struct TChallengeProgress {
    QString Title;
    int Stars = 0;  // the most stars a pass earned, 0 until the first pass
    int Tries = 0;  // how many times the challenge was taken up
    int Seconds = 0;  // time spent on it until the first pass

    bool Done() const { return Stars > 0; }
    bool operator==(const TChallengeProgress&) const = default;
};

// The notebook's challenge progress, in the order the challenges were first taken up. Taking one
// up counts a try and starts its clock; the clock runs until the first pass or until the
// challenge is left, and a pass keeps the most stars. Times are in milliseconds of a clock that
// never goes back. The notebook is modified when the records differ from what was last saved or
// opened. Main thread only.
class TProgressBook {
public:
    // A record keeps any title a challenge can have.
    static constexpr int kMaxTitleBytes = 80;
    static constexpr int kMaxStars = 3;
    // Far beyond what a child takes up; a title past the last record is not kept.
    static constexpr int kMaxChallenges = 1'000;
    // A count that reaches its limit stays there.
    static constexpr int kMaxTries = 1'000'000;
    static constexpr int kMaxSeconds = 1'000'000'000;

    const std::vector<TChallengeProgress>& Progress() const { return FProgress; }
    // The challenge's record; a record of nothing done when it was never taken up.
    TChallengeProgress Of(const QString& title) const;

    void TakeUp(const QString& title, int64_t nowMs);
    // The challenge taken up passed with `stars` (1 to kMaxStars).
    void Pass(int stars, int64_t nowMs);
    // The challenge taken up is put aside: its clock stops.
    void Leave(int64_t nowMs);

    // The records a notebook brings; none for a new notebook or one whose records are not Valid.
    // No challenge is taken up then.
    void Take(std::vector<TChallengeProgress> progress);
    // At most kMaxChallenges, no two of one title, each title 1 to kMaxTitleBytes of UTF-8 on one
    // line without control characters, at least one try, stars and counts within their limits.
    static bool Valid(std::span<const TChallengeProgress> progress);

    // What is shown now is on disk (saved or opened); Modified() compares with it.
    void MarkSaved() { FSaved = FProgress; }
    bool Modified() const { return FProgress != FSaved; }
    // Grows with every change, so that a caller knows when to look again.
    uint64_t Version() const { return FVersion; }

private:
    // The challenge taken up and when its clock last counted.
    struct TTaken {
        QString Title;
        int64_t SinceMs = 0;
    };
    TChallengeProgress* Find(const QString& title);
    // The whole seconds since the taken-up challenge's clock last counted, added to its time
    // while it is not done yet.
    void Count(int64_t nowMs);

    std::vector<TChallengeProgress> FProgress;
    std::vector<TChallengeProgress> FSaved;
    std::optional<TTaken> FTaken;
    uint64_t FVersion = 0;
};
