// Inputs that made a fuzz target fail once, and the hand-made kinds of trouble its seeds begin
// from, run through the same target functions: each must come through without a fault.
#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// One input and the target function that takes it; what serves only to name the input in a failure
// message.
struct Case {
    const char* what;
    void (*target)(fuzz::Input);
    // A std::string and not a C string, because many inputs hold NUL bytes and the full size has
    // to reach the target.
    std::string bytes;
};

// The s suffix on the binary literals keeps their whole length, where a conversion from const
// char* would end at the first NUL. Numbers in them are stored low byte first: in the entry whose
// offset and size wrap, offset 7FFFFFF0 plus size 20 makes 80000010, one step beyond what a signed
// 32-bit sum can hold. The name 03B begins a literal of its own because \0 directly before 03
// would be read as a single octal escape.
const Case kCases[] = {
    {"archive with a count beyond its size", fuzz::joinFile, "ANI\0\xff\xff\xff\x7f"s},
    {"archive entry whose offset and size wrap", fuzz::joinFile,
        "ANI\0\x01\0\0\0"
        "03B\0\0\0\0\0\0\0\0\0\0\0\0\0"
        "\xf0\xff\xff\x7f"
        "\x20\0\0\0"s},
    {"archive entry of size FFFFFFFF", fuzz::joinFile,
        "ANI\0\x01\0\0\0"
        "03B\0\0\0\0\0\0\0\0\0\0\0\0\0"
        "\x20\0\0\0"
        "\xff\xff\xff\xff"s},
    {"texture archive with a count of FFFFFFFF", fuzz::textureArchive, "\xff\xff\xff\xff"s},
    {"texture entry past the end", fuzz::textureArchive,
        "\x01\0\0\0"
        "floor.bmp\0\0\0\0\0\0\0"
        "\x00\x10\0\0"s},
    {"answer with a mesh count of FFFFFFFF", fuzz::xReply, "XRM1\xff\xff\xff\xff"s},
    {"answer cut inside a mesh", fuzz::xReply, "XRM1\x01\0\0\0\x03\0\0\0Tri\x03\0\0\0"s},
    {"100 nested open frames", fuzz::xFile,
        "xof 0303txt 0032\n" +
            [] {
                // Built in a loop because the depth is what matters: 100 lines of 10 characters
                // open 100 frames, and no closing brace follows.
                std::string frames;
                for (int i = 0; i < 100; ++i)
                    frames += "Frame F {\n";
                return frames;
            }()},
    {"bitmap whose header promises more rows than it holds", fuzz::backgroundPicture,
        "BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\0\x10\0\0\0\x10\0\0\x01\0\x18\0\0\0\0\0\0\0\0\0"s},
    {"bitmap whose rows times their length overflow", fuzz::backgroundPicture,
        "BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xff\xff\xff\x7f\xff\xff\xff\x7f\x01\0\xff\xff\0\0\0\0\0\0\0\0"s},
    {"empty notebook", fuzz::notebook, ""s},
    {"notebook payload of one page cut short", fuzz::notebook, "\x01\0\0\0\0\0\0\0"s},
    {"notebook program counting more actions than it holds", fuzz::notebook,
        "\x01\0\0\0\0\0\0\0"s + std::string(2 * (48 + 65536), '\0') + "\xff\xff\xff\xff\0\0\0\0\x07"s},
    {"notebook own button whose body counts more lines than it holds", fuzz::notebook,
        "\x01\0\0\0\0\0\0\0"s + std::string(2 * (48 + 65536), '\0') + "\x01\0\0\0\x01\0\0\0"s
            + "\x14\0\0\0\0\x03dom\xff\xff\xff\x7f\x07\0\0\0\0"s},
    {"notebook with the progress of one challenge", fuzz::notebook,
        "\x01\0\0\0\0\0\0\0"s + std::string(2 * (48 + 65536) + 12, '\0')
            + "\x01\0\0\0\x07Kwadrat\x03\x01\0\0\0\x05\0\0\0"s},
    {"notebook progress counting more challenges than it holds", fuzz::notebook,
        "\x01\0\0\0\0\0\0\0"s + std::string(2 * (48 + 65536) + 12, '\0')
            + "\xe8\x03\0\0\x07Kwadrat\x03\x01\0\0\0\x05\0\0\0"s},
    {"notebook progress whose title counts more bytes than it holds", fuzz::notebook,
        "\x01\0\0\0\0\0\0\0"s + std::string(2 * (48 + 65536) + 12, '\0') + "\x01\0\0\0\xffKw"s},
    {"empty challenge", fuzz::challenge, ""s},
    {"challenge whose title counts more bytes than it holds", fuzz::challenge, "\xff\xff"s},
    {"challenge counting more actions than it holds", fuzz::challenge,
        "\x01\0a\x01\0b\0\0\x01\0\0\0\x03\0\0\0\x0c\0\0\0\x02\0\0\0\x08\0\0\0\0\0\0\0"s
            + std::string(24, '\0') + "\xff\xff\xff\xff\x07"s},
    {"challenge own button whose body counts more lines than it holds", fuzz::challenge,
        "\x01\0a\x01\0b\0\0\x01\0\0\0\x03\0\0\0\x0c\0\0\0\x02\0\0\0\x08\0\0\0\0\0\0\0"s
            + std::string(24, '\0')
            + "\x01\0\0\0\x14\0\0\0\0\x05"
              "deska\xff\xff\xff\x7f\x07"s},
    {"command line of a lone quote", fuzz::clipshowCommandLine, "\"\0.\0"s},
    {"command line ending in bytes above 127", fuzz::clipshowCommandLine, "introi\xec\xec\xec\xec"s},
    {"settings that remove every drive", fuzz::clipshowSettings,
        "[Drives]\nZ=\nD=\n[SOFTWARE/Tamdor/Varimo]\nDisk=x\n"s},
    {"film of a bare header", fuzz::film, "RIFF\x04\0\0\0AVI "s},
};

// There is no expectation here: the test passes when each target returns without reporting a
// failure. A crash ends the whole test program, so the cases after it would not run.
TEST(FuzzRegressionTest, EveryInputComesThroughItsTarget)
{
    for (const Case& c : kCases) {
        // Adds the case's name to gtest failures raised before this turn of the loop ends, those
        // from inside the target included.
        SCOPED_TRACE(c.what);
        // The length travels with the pointer, so an empty string becomes an input of size 0 with
        // a pointer that is still valid. The bytes belong to kCases and outlast the call.
        c.target(fuzz::Input(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()));
    }
}

}  // namespace
