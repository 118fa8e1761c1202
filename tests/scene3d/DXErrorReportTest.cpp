/*
 * Checks how DirectX result codes turn into text and message boxes. DXErrorText is tested alone
 * against a table; ComponentError and CheckDXResult run with a responder that records the box and
 * gives the answer a test chose, so no dialog opens. ComponentError takes its text from the
 * recorded last error, CheckDXResult from the code passed to it. The last error and the pending
 * quit are global, so they are reset before each test of the fixture.
 */
#include "platform/win/LastError.h"
#include "platform/win/MessageBox.h"
#include "platform/win/QuitRequest.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXErrorText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            shown = r;
            ++boxes;
            return answer;
        });
        win::setLastError(0);
        // Takes away a quit that an earlier test may have left, which would make the checks for a
        // posted quit pass or fail wrongly.
        win::takeQuit();
    }
    void TearDown() override { win::setMessageBoxResponder({}); }

    std::optional<win::MessageBoxRequest> shown;
    int boxes = 0;
    // Read when a box is shown, so a test can change it between two calls.
    int answer = win::idOk;
};

// The texts are compared character by character, so the leading tab and the odd spacing in some of
// them are part of what callers get. Two different codes may share one text, as the two for lack
// of memory do.
TEST(DXErrorTextTest, KnownCodesGiveTheirTexts)
{
    const std::pair<uint32_t, const char*> cases[] = {
        {0x00000000, "No error."},
        {0x80004005, "Generic failure."},
        {0x80040202, "\tNot all the requested information fitted into the buffer."},
        {0x80070005, "The device already has an event notification associated with it."},
        {0x8007000E, "DirectDraw does not have enough memory to perform the operation."},
        {0x8876017C, "DirectDraw does not have enough memory to perform the operation."},
        {0x887601C2,
            "Access to this surface is being refused because the surface memory is gone. "
            "The DirectDrawSurface object representing this surface should have Restore called on it."},
        {0x88760236, "Region passed to Clipper : :GetClipList is too small."},
        {0x88760248,
            "Surface was not locked.  An attempt to unlock a surface that was not locked at all, "
            "or by this process, has been attempted."},
        {0x887602BC, "D3DERR_BADMAJORVERSION"},
        {0x887602EE, "D3DERR_LIGHT_SET_FAILED"},
        {0x88760312, "D3DRMERR_NOTDONEYET"},
        {0x88760313, "The file was not found."},
        {0x88760314, "D3DRMERR_BADFILE"},
        {0x88760319, "D3DRMERR_UNABLETOEXECUTE"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_STREQ(DXErrorText(static_cast<int>(code)), text) << std::hex << code;
}

TEST(DXErrorTextTest, UnknownCodesAreUnrecognized)
{
    // Some of these lie close to known codes: 0x8876031A comes right after 0x88760319, the last
    // one in the table above.
    for (uint32_t code : {0x1u, 0x5u, 0x80004000u, 0x887602BEu, 0x8876031Au, 0xFFFFFFFFu})
        EXPECT_STREQ(DXErrorText(static_cast<int>(code)), "Unrecognized error value.") << std::hex << code;
}

TEST_F(ErrorReportTest, ComponentErrorNamesTheValueAndTheRecordedFailure)
{
    TDXCore::ComponentError(erCreateDevice);
    ASSERT_TRUE(shown);
    // The number in the caption is the value of the Errors constant, while the text comes from the
    // last error, which SetUp cleared to 0.
    EXPECT_EQ(shown->caption, "DirectX Component Error 102");
    EXPECT_EQ(shown->text, "No error.");
    EXPECT_EQ(shown->flags, unsigned(win::mbOk | win::mbIconStop));

    win::setLastError(0x88760313);
    TDXCore::ComponentError(erAnimationLoad);
    EXPECT_EQ(shown->caption, "DirectX Component Error 602");
    EXPECT_EQ(shown->text, "The file was not found.");
}

TEST_F(ErrorReportTest, CheckDXResultBoxesOnlyFailures)
{
    // Success is a set of values, not a test of the sign: 4, 8 and 12 pass without a box, but 5
    // below counts as a failure although its high bit is clear.
    for (unsigned success : {0u, 1u, 2u, 3u, 4u, 8u, 12u}) {
        EXPECT_EQ(CheckDXResult(success), 0u) << success;
    }
    EXPECT_EQ(boxes, 0);

    answer = win::idRetry;
    // Retry does not repeat anything here: the code comes back unchanged and no quit is posted, so
    // the caller decides what to do.
    EXPECT_EQ(CheckDXResult(5), 5u);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->caption, "DirectX Error  00000005");
    EXPECT_EQ(shown->text, "Unrecognized error value.");
    EXPECT_EQ(shown->flags, unsigned(win::mbRetryCancel | win::mbIconStop));
    EXPECT_FALSE(win::takeQuit());

    // Cancel posts a quit with code 0 and still returns the failing code.
    answer = win::idCancel;
    EXPECT_EQ(CheckDXResult(0x88760314), 0x88760314u);
    EXPECT_EQ(shown->caption, "DirectX Error  88760314");
    EXPECT_EQ(shown->text, "D3DRMERR_BADFILE");
    // Starts at -1 so that the 0 found afterwards must have been written by takeQuit.
    int code = -1;
    EXPECT_TRUE(win::takeQuit(&code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(win::takeQuit());  // reported once
}

}  // namespace
