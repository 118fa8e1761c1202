// joinpack OUTPUT MAGIC NAME=FILE...
// Packs files into a resource archive, entries in the order given.
#include "ArchiveWriter.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// Reads through stream buffer iterators, which keep whitespace bytes that formatted reading would
// skip. An empty file gives an empty vector.
std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    // Output and magic are enough; with no NAME=FILE the archive has no entries.
    if (argc < 3) {
        std::cerr << "usage: joinpack OUTPUT MAGIC NAME=FILE...\n";
        return 2;
    }
    try {
        ArchiveWriter writer(argv[2]);
        for (int i = 3; i < argc; ++i) {
            const std::string argument = argv[i];
            // Splits at the first equals sign, so "A=b=c" packs file "b=c" as "A".
            const auto eq = argument.find('=');
            if (eq == std::string::npos)
                throw std::invalid_argument("expected NAME=FILE, got " + argument);
            writer.add(argument.substr(0, eq), readFile(argument.substr(eq + 1)));
        }
        // Comes after all inputs are read, so a bad argument leaves an existing output untouched.
        writer.write(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "joinpack: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
