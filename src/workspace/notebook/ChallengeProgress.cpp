/*
 * Keeps one record per challenge title and a running clock for the one taken up. TakeUp sets
 * FTaken, Count moves whole seconds from the clock into the record, and Pass and Leave both go
 * through Count first. FTaken is set only once its record exists, and Take clears it, so Find
 * succeeds while a challenge is taken up.
 */
#include "workspace/notebook/ChallengeProgress.h"

#include <QSet>

#include <algorithm>

namespace {

bool FitTitle(const QString& title)
{
    // The limit is in UTF-8 bytes: a Polish letter such as ł takes two, so 80 bytes hold 40 of
    // them.
    const qsizetype bytes = title.toUtf8().size();
    return bytes >= 1 && bytes <= TProgressBook::kMaxTitleBytes
        && std::ranges::none_of(title, [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

TChallengeProgress TProgressBook::Of(const QString& title) const
{
    const auto found = std::ranges::find(FProgress, title, &TChallengeProgress::Title);
    return found != FProgress.end() ? *found : TChallengeProgress{title};
}

TChallengeProgress* TProgressBook::Find(const QString& title)
{
    const auto found = std::ranges::find(FProgress, title, &TChallengeProgress::Title);
    return found != FProgress.end() ? &*found : nullptr;
}

void TProgressBook::TakeUp(const QString& title, int64_t nowMs)
{
    // Stops the previous clock first, even if the new title is then refused; in that case no
    // challenge is taken up.
    Leave(nowMs);
    TChallengeProgress* record = Find(title);
    if (!record) {
        if (static_cast<int>(FProgress.size()) >= kMaxChallenges || !FitTitle(title))
            return;
        record = &FProgress.emplace_back(TChallengeProgress{title});
    }
    record->Tries = std::min(record->Tries + 1, kMaxTries);
    FTaken = TTaken{title, nowMs};
    ++FVersion;
}

void TProgressBook::Pass(int stars, int64_t nowMs)
{
    if (!FTaken)
        return;
    // Must come before the stars are set, because Count adds nothing to a record that is done.
    Count(nowMs);
    TChallengeProgress* record = Find(FTaken->Title);
    const int best = std::clamp(stars, 1, kMaxStars);
    if (record->Stars < best) {
        record->Stars = best;
        ++FVersion;
    }
}

void TProgressBook::Leave(int64_t nowMs)
{
    Count(nowMs);
    FTaken.reset();
}

void TProgressBook::Count(int64_t nowMs)
{
    if (!FTaken)
        return;
    TChallengeProgress* record = Find(FTaken->Title);
    const int64_t seconds = std::max<int64_t>(nowMs - FTaken->SinceMs, 0) / 1000;
    // Moves on by whole seconds only, so the rest is kept: after 2500 ms, 2 seconds are counted
    // and 500 ms wait for the next call.
    FTaken->SinceMs += seconds * 1000;
    if (record->Done() || seconds == 0)
        return;
    record->Seconds = static_cast<int>(std::min<int64_t>(record->Seconds + seconds, kMaxSeconds));
    ++FVersion;
}

void TProgressBook::Take(std::vector<TChallengeProgress> progress)
{
    FProgress = Valid(progress) ? std::move(progress) : std::vector<TChallengeProgress>{};
    FTaken.reset();
    ++FVersion;
}

bool TProgressBook::Valid(std::span<const TChallengeProgress> progress)
{
    if (progress.size() > size_t{kMaxChallenges})
        return false;
    QSet<QString> titles;
    for (const TChallengeProgress& record : progress) {
        if (!FitTitle(record.Title) || record.Stars < 0 || record.Stars > kMaxStars || record.Tries < 1
            || record.Tries > kMaxTries || record.Seconds < 0 || record.Seconds > kMaxSeconds
            || titles.contains(record.Title))
            return false;
        titles.insert(record.Title);
    }
    return true;
}
