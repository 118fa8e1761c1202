#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The readers of untrusted bytes, each as one function a fuzzer drives with its inputs: files
// a child may put in the program's place, the answers of the model reader, what clipshow is
// started with. A crash, a sanitizer report or a hang in one of them is a fault found. The same
// functions run the inputs the fuzzers once found faults with, in the ordinary tests.
namespace fuzz {

using Input = std::span<const uint8_t>;

void joinFile(Input input);
void textureArchive(Input input);
void xReply(Input input);
void xFile(Input input);
void backgroundPicture(Input input);
void notebook(Input input);
void challenge(Input input);
void clipshowCommandLine(Input input);
void clipshowSettings(Input input);
void film(Input input);

}  // namespace fuzz
