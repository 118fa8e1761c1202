/*
 * Turns numeric result codes into readable sentences and reports the failed ones to the user. A
 * constant table, ordered by code and checked while compiling, is searched by DXErrorText;
 * CheckDXResult first filters out the codes that count as success, then shows the sentence in a
 * message box with the code in its caption. Control comes back to the caller whichever button is
 * pressed, so the caller still has to act on a nonzero result. The tables are constant, so a
 * lookup needs no set-up beforehand.
 */
#include "DXErrorText.h"

#include "platform/win/MessageBox.h"
#include "platform/win/QuitRequest.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// One row: the unsigned code is the search key, and the text points to a string literal, so it
// lives as long as the program and DXErrorText can hand it out with no copy and nothing to free.
// Texts need not be unique: 0x800704DF and 0x88760005 both say that the object is already
// initialized, so only the number tells such failures apart.
struct ResultText {
    uint32_t code;
    const char* text;
};

// Sorted by code; looked up by binary search.
// clang-format off
constexpr ResultText kResultTexts[] = {
    {0x00000000U, "No error."},
    {0x8000000AU, "Data is not yet available."},
    {0x80004001U, "Action not supported."},
    {0x80004002U, "The specified interface is not supported by the object."},
    {0x80004005U, "Generic failure."},
    {0x80040110U, "This object does not support aggregation."},
    {0x80040154U, "The device or device instance is not registered with DirectInput."},
    {0x80040201U, "The device is full."},
    {0x80040202U, "\tNot all the requested information fitted into the buffer."},
    {0x80040203U, "The effect is not downloaded."},
    {0x80040204U, "The device cannot be reinitialized."},
    {0x80040205U, "The device is acquired in DISCL_EXCLUSIVE mode."},
    {0x80040206U, "The effect could not be downloaded because essential information is missing."},
    {0x80040207U, "The device is not buffered."},
    {0x80040208U, "The device does not support updating an effect while it is still playing."},
    {0x80070002U, "The requested object does not exist."},
    {0x80070005U, "The device already has an event notification associated with it."},
    {0x8007000CU, "The operation cannot be performed unless the device is acquired."},
    {0x8007000EU, "DirectDraw does not have enough memory to perform the operation."},
    {0x80070015U, "This object has not been initialized."},
    {0x8007001EU, "Access to the input device has been lost."},
    {0x80070057U, "One or more of the parameters passed to the function are incorrect."},
    {0x80070077U, "Incompatible driver version."},
    {0x800700AAU, "The operation cannot be performed while the device is acquired."},
    {0x8007047EU, "The application requires a newer version of DirectInput."},
    {0x80070481U, "The application was written for an unsupported prerelease version of DirectInput."},
    {0x800704DFU, "This object is already initialized."},
    {0x88760005U, "This object is already initialized."},
    {0x8876000AU, "This surface can not be attached to the requested surface."},
    {0x88760014U, "This surface can not be detached from the requested surface."},
    {0x88760028U, "Support is currently not available."},
    {0x88760037U, "An exception was encountered while performing the requested operation."},
    {0x8876005AU, "Height of rectangle provided is not a multiple of reqd alignment."},
    {0x8876005FU, "Unable to match primary surface creation request with existing primary surface."},
    {0x88760064U, "One or more of the caps bits passed to the callback are incorrect."},
    {0x8876006EU, "DirectDraw does not support the provided cliplist."},
    {0x88760078U, "DirectDraw does not support the requested mode."},
    {0x88760082U, "DirectDraw received a pointer that was an invalid DIRECTDRAW object."},
    {0x88760091U, "The pixel format was invalid as specified."},
    {0x88760096U, "Rectangle provided was invalid."},
    {0x887600A0U, "Operation could not be carried out because one or more surfaces are locked."},
    {0x887600AAU, "There is no 3D present."},
    {0x887600B4U, "Operation could not be carried out because there is no alpha accleration hardware present or available."},
    {0x887600CDU, "No cliplist available."},
    {0x887600D2U, "Operation could not be carried out because there is no color conversion hardware present or available."},
    {0x887600D4U, "Create function called without DirectDraw object method SetCooperativeLevel being called."},
    {0x887600D7U, "Surface doesn't currently have a color key"},
    {0x887600DCU, "Operation could not be carried out because there is no hardware support of the destination color key."},
    {0x887600E1U, "Operation requires the application to have exclusive mode but the application does not have exclusive mode."},
    {0x887600E6U, "Flipping visible surfaces is not supported."},
    {0x887600F0U, "There is no GDI present."},
    {0x887600FAU, "Operation could not be carried out because there is no hardware present or available."},
    {0x887600FFU, "Requested item was not found."},
    {0x88760104U, "Operation could not be carried out because there is no overlay hardware present or available."},
    {0x88760118U, "Operation could not be carried out because there is no appropriate raster op hardware present or available."},
    {0x88760122U, "Operation could not be carried out because there is no rotation hardware present or available."},
    {0x88760136U, "Operation could not be carried out because there is no hardware support for stretching."},
    {0x8876013CU, "DirectDrawSurface is not in 4 bit color palette and the requested operation requires 4 bit color palette."},
    {0x8876013DU, "DirectDrawSurface is not in 4 bit color index palette and the requested operation requires 4 bit color index palette."},
    {0x88760140U, "DirectDrawSurface is not in 8 bit color mode and the requested operation requires 8 bit color."},
    {0x8876014AU, "Operation could not be carried out because there is no texture mapping hardware present or available."},
    {0x8876014FU, "Operation could not be carried out because there is no hardware support for vertical blank synchronized operations."},
    {0x88760154U, "Operation could not be carried out because there is no hardware support for zbuffer blitting."},
    {0x8876015EU, "Overlay surfaces could not be z layered based on their BltOrder because the hardware does not support z layering of overlays."},
    {0x88760168U, "The hardware needed for the requested operation has already been allocated."},
    {0x8876017CU, "DirectDraw does not have enough memory to perform the operation."},
    {0x8876017EU, "The hardware does not support clipped overlays."},
    {0x88760180U, "Can only have ony color key active at one time for overlays."},
    {0x88760183U, "Access to this palette is being refused because the palette is already locked by another thread."},
    {0x88760190U, "No src color key specified for this operation."},
    {0x8876019AU, "This surface is already attached to the surface it is being attached to."},
    {0x887601A4U, "This surface is already a dependency of the surface it is being made a dependency of."},
    {0x887601AEU, "Access to this surface is being refused because the surface is already locked by another thread."},
    {0x887601B8U, "Access to surface refused because the surface is obscured."},
    {0x887601C2U, "Access to this surface is being refused because the surface memory is gone. The DirectDrawSurface object representing this surface should have Restore called on it."},
    {0x887601CCU, "The requested surface is not attached."},
    {0x887601D6U, "Height requested by DirectDraw is too large."},
    {0x887601E0U, "Size requested by DirectDraw is too large, but the individual height and width are OK."},
    {0x887601EAU, "Width requested by DirectDraw is too large."},
    {0x887601FEU, "FOURCC format requested is unsupported by DirectDraw."},
    {0x88760208U, "Bitmask in the pixel format requested is unsupported by DirectDraw."},
    {0x88760219U, "Vertical blank is in progress."},
    {0x8876021CU, "Informs DirectDraw that the previous Blt which is transfering information to or from this Surface is incomplete."},
    {0x88760230U, "Rectangle provided was not horizontally aligned on required boundary."},
    {0x88760231U, "The GUID passed to DirectDrawCreate is not a valid DirectDraw driver identifier."},
    {0x88760232U, "A DirectDraw object representing this driver has already been created for this process."},
    {0x88760233U, "A hardware-only DirectDraw object creation was attempted but the driver did not support any hardware."},
    {0x88760234U, "This process already has created a primary surface."},
    {0x88760235U, "Software emulation not available."},
    {0x88760236U, "Region passed to Clipper : :GetClipList is too small."},
    {0x88760237U, "An attempt was made to set a cliplist for a clipper object that is already monitoring an hwnd."},
    {0x88760238U, "No clipper object attached to surface object."},
    {0x88760239U, "Clipper notification requires an HWND or no HWND has previously been set as the CooperativeLevel HWND."},
    {0x8876023AU, "HWND used by DirectDraw CooperativeLevel has been subclassed, this prevents DirectDraw from restoring state."},
    {0x8876023BU, "The CooperativeLevel HWND has already been set. It can not be reset while the process has surfaces or palettes created."},
    {0x8876023CU, "No palette object attached to this surface."},
    {0x8876023DU, "No hardware support for 16 or 256 color palettes."},
    {0x8876023EU, "Return if a clipper object is attached to the source surface passed into a BltFast call."},
    {0x8876023FU, "No blitter hardware present."},
    {0x88760240U, "No DirectDraw ROP hardware."},
    {0x88760241U, "Returned when GetOverlayPosition is called on a hidden overlay."},
    {0x88760242U, "Returned when GetOverlayPosition is called on an overlay that UpdateOverlay has never been called on to establish a destination."},
    {0x88760243U, "Returned when the position of the overlay on the destination is no longer legal for that destination."},
    {0x88760244U, "Returned when an overlay member is called for a non-overlay surface."},
    {0x88760245U, "An attempt was made to set the cooperative level when it was already set to exclusive."},
    {0x88760246U, "An attempt has been made to flip a surface that is not flippable."},
    {0x88760247U, "Can't duplicate primary & 3D surfaces, or surfaces that are implicitly created."},
    {0x88760248U, "Surface was not locked.  An attempt to unlock a surface that was not locked at all, or by this process, has been attempted."},
    {0x88760249U, "Windows can not create any more DCs."},
    {0x8876024AU, "No DC was ever created for this surface."},
    {0x8876024BU, "This surface can not be restored because it was created in a different mode."},
    {0x8876024CU, "This surface can not be restored because it is an implicitly created surface."},
    {0x8876024DU, "The surface being used is not a palette-based surface."},
    {0x887602BCU, "D3DERR_BADMAJORVERSION"},
    {0x887602BDU, "D3DERR_BADMINORVERSION"},
    {0x887602C6U, "D3DERR_EXECUTE_CREATE_FAILED"},
    {0x887602C7U, "D3DERR_EXECUTE_DESTROY_FAILED"},
    {0x887602C8U, "D3DERR_EXECUTE_LOCK_FAILED"},
    {0x887602C9U, "D3DERR_EXECUTE_UNLOCK_FAILED"},
    {0x887602CAU, "D3DERR_EXECUTE_LOCKED"},
    {0x887602CBU, "D3DERR_EXECUTE_NOT_LOCKED"},
    {0x887602CCU, "D3DERR_EXECUTE_FAILED"},
    {0x887602CDU, "D3DERR_EXECUTE_CLIPPED_FAILED"},
    {0x887602D0U, "D3DERR_TEXTURE_NO_SUPPORT"},
    {0x887602D1U, "D3DERR_TEXTURE_CREATE_FAILED"},
    {0x887602D2U, "D3DERR_TEXTURE_DESTROY_FAILED"},
    {0x887602D3U, "D3DERR_TEXTURE_LOCK_FAILED"},
    {0x887602D4U, "D3DERR_TEXTURE_UNLOCK_FAILED"},
    {0x887602D5U, "D3DERR_TEXTURE_LOAD_FAILED"},
    {0x887602D7U, "D3DERR_TEXTURELOCKED"},
    {0x887602D8U, "D3DERR_TEXTURE_NOT_LOCKED"},
    {0x887602DAU, "D3DERR_MATRIX_CREATE_FAILED"},
    {0x887602DBU, "D3DERR_MATRIX_DESTROY_FAILED"},
    {0x887602DCU, "D3DERR_MATRIX_SETDATA_FAILED"},
    {0x887602DEU, "D3DERR_SETVIEWPORTDATA_FAILED"},
    {0x887602E4U, "D3DERR_MATERIAL_CREATE_FAILED"},
    {0x887602E5U, "D3DERR_MATERIAL_DESTROY_FAILED"},
    {0x887602E6U, "D3DERR_MATERIAL_SETDATA_FAILED"},
    {0x887602EEU, "D3DERR_LIGHT_SET_FAILED"},
    {0x8876030DU, "D3DRMERR_BADOBJECT"},
    {0x8876030EU, "D3DRMERR_BADTYPE"},
    {0x8876030FU, "D3DRMERR_BADALLOC"},
    {0x88760310U, "D3DRMERR_FACEUSED"},
    {0x88760311U, "D3DRMERR_NOTFOUND"},
    {0x88760312U, "D3DRMERR_NOTDONEYET"},
    {0x88760313U, "The file was not found."},
    {0x88760314U, "D3DRMERR_BADFILE"},
    {0x88760315U, "D3DRMERR_BADDEVICE"},
    {0x88760316U, "D3DRMERR_BADVALUE"},
    {0x88760317U, "D3DRMERR_BADMAJORVERSION"},
    {0x88760318U, "D3DRMERR_BADMINORVERSION"},
    {0x88760319U, "D3DRMERR_UNABLETOEXECUTE"},
};
// clang-format on

static_assert(std::size(kResultTexts) == 152);

// Evaluated by the compiler through the static_assert below, so a row put in the wrong place stops
// the build instead of making the binary search miss codes at run time. A new row goes in by its
// unsigned value, and the row count asserted above must change with it, from 152 to 153 for one
// more.
constexpr bool isSorted()
{
    // Starts at 1 because each pass compares a row with the one before it: 152 rows take 151
    // comparisons.
    for (size_t i = 1; i < std::size(kResultTexts); ++i) {
        // Using >= rejects equal neighbours as well as reversed ones, so a code can have one row
        // only. With a second row for 0x80004005 the search would stop at the first, and the other
        // text could never be shown.
        if (kResultTexts[i - 1].code >= kResultTexts[i].code)
            return false;
    }
    return true;
}
static_assert(isSorted());

// S_OK, S_FALSE and the input library's positive success codes.
constexpr unsigned kSuccessCodes[] = {0, 1, 2, 3, 4, 8, 12};

}  // namespace

// Looks the code up by halving the table, which takes about eight steps for 152 rows. The result
// is never null, since an unknown code gets a fixed sentence, so it can go straight into a message
// box. Zero has a row of its own, but the other success codes that CheckDXResult accepts do not:
// asking here for 1 gives the unrecognized text.
const char* DXErrorText(int code)
{
    // Failure codes have the top bit set and so are negative as an int: 0x80004005 arrives as
    // -2147467259 and becomes 2147500037 again here. The table is in unsigned order, with 0 first;
    // in signed order 0 would come after all the failures and the search would go wrong.
    const auto key = static_cast<uint32_t>(code);
    const auto* end = std::end(kResultTexts);
    // Gives the first row whose code is not less than the key, which is not necessarily a match.
    // For 0x80004003 it stops at the row of 0x80004005; for a key above the last code, 0x88760319,
    // it gives end.
    const auto* row = std::lower_bound(
        std::begin(kResultTexts), end, key, [](const ResultText& r, uint32_t k) { return r.code < k; });
    // Both tests are needed, in this order: end must not be dereferenced, and a neighbouring row
    // must not pass for a match. Without the second test 0x80004003 would be reported as "Generic
    // failure."
    return (row != end && row->code == key) ? row->text : "Unrecognized error value.";
}

// Meant to be wrapped around a call that yields a result code: 0 means carry on, anything else is
// the failure unchanged. Different success codes all become 0, so a caller that must tell 0 from 1
// has to look at the code before passing it in. Retry repeats nothing here; it only returns the
// code, and trying again is up to the caller. Each failing call opens its own box, so a check
// inside a loop can show one on every pass.
unsigned CheckDXResult(unsigned code)
{
    // Success is decided by this list and not by the sign of the code. A small positive value that
    // is not listed, such as 5, therefore counts as a failure and brings up the box with the
    // unrecognized text. A further success code has to be added to the list to pass silently.
    if (std::find(std::begin(kSuccessCodes), std::end(kSuccessCodes), code) != std::end(kSuccessCodes))
        return 0;
    // Large enough for the whole caption: 13 characters of words, two spaces, eight hex digits and
    // the closing zero make 24 of the 32 bytes. A longer wording would be cut off by snprintf
    // rather than run past the end.
    char caption[32];
    // Eight digits with leading zeros match the way the codes are written in the table, so a
    // caption ending in 80004005 can be searched for there directly. The number matters most when
    // the text is the unrecognized one or is shared by several codes.
    std::snprintf(caption, sizeof caption, "DirectX Error  %08X", code);
    // The cast only fits the signed parameter of DXErrorText, which turns the value back to
    // unsigned, so no bits are lost on the way.
    const int answer
        = win::messageBox(DXErrorText(static_cast<int>(code)), caption, win::mbRetryCancel | win::mbIconStop);
    // Cancel only requests the quit; this function still returns and the caller runs on with a
    // failed result. It must therefore cope with the failure even when the program is about to
    // end.
    if (answer == win::idCancel)
        win::postQuit(0);
    // Never 0 at this point, because 0 is in the success list and has returned above.
    return code;
}
