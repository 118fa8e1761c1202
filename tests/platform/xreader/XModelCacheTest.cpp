/*
 * Checks a small cache of models keyed by the bytes of their files. Entries are found only by the
 * complete content, so neither a prefix nor an extra space matches, and when the cache is full the
 * entry unused for longest gives way.
 */
#include "platform/xreader/XModelCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using xreader::XModel;
using xreader::XModelCache;

std::vector<uint8_t> bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::shared_ptr<const XModel> named(const std::string& name)
{
    auto model = std::make_shared<XModel>();
    model->nodes.push_back({name, -1, {}, {}});
    return model;
}

TEST(XModelCacheTest, FindsByTheWholeContentAndForgetsTheLeastRecentlyUsed)
{
    XModelCache cache(2);
    cache.add(bytes("floor"), named("floor"));
    cache.add(bytes("turtle"), named("turtle"));
    // Finding counts as use, and these lookups are what put "floor" ahead of the later "turtle".
    ASSERT_NE(cache.find(bytes("floor")), nullptr);
    EXPECT_EQ(cache.find(bytes("floor"))->nodes[0].name, "floor");
    EXPECT_EQ(cache.find(bytes("floo")), nullptr);
    EXPECT_EQ(cache.find(bytes("floor ")), nullptr);
    EXPECT_EQ(cache.find({}), nullptr);

    // "floor" was used last, so "turtle" makes room for "snail".
    cache.add(bytes("snail"), named("snail"));
    EXPECT_EQ(cache.find(bytes("turtle")), nullptr);
    EXPECT_NE(cache.find(bytes("floor")), nullptr);
    EXPECT_NE(cache.find(bytes("snail")), nullptr);
}

}  // namespace
