/*
 * Entry names are the character's number padded to two digits, then a letter with 1 as A: (3, 2)
 * gives 03B.
 */
#include "workspace/characters/AnimationEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationEntry, CharacterNumberThenAnimationLetter)
{
    EXPECT_EQ(TAnimationEntry::Name(3, 2), "03B");
    EXPECT_EQ(TAnimationEntry::Name(12, 2), "12B");
    EXPECT_EQ(TAnimationEntry::Name(1, 1), "01A");
    EXPECT_EQ(TAnimationEntry::Name(2, 256 + 3), "02C");  // only the low byte counts
    EXPECT_EQ(TAnimationEntry::Name(123, 26), "123Z");
}

}  // namespace
