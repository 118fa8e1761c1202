#pragma once

#include <filesystem>
#include <string>

namespace files {

// Where turtle3d finds the files it ships with. In the build tree they lie beside the program;
// installed, the program is in bin/ and its files in the data and helper folders named relative
// to it, so the installation works wherever it is put: below any prefix, in a staging directory,
// in an unpacked package. Plain path arithmetic and existence checks, no state: any thread.
class DataPaths {
public:
    // `programDir` is the running program's directory; `dataDir` and `helperDir` the installed
    // folders relative to it.
    DataPaths(
        std::filesystem::path programDir, std::filesystem::path dataDir, std::filesystem::path helperDir);

    // The running program's, with the folders this build installs to.
    static DataPaths installed();

    // A file or folder shipped with the program: beside it, else in the installed data folder.
    // Beside it when it is in neither, so that what fails names the usual place.
    std::filesystem::path shipped(const std::string& name) const;
    // A file read from the current directory: the directory's own copy when it holds one, else
    // the shipped one; the bare name when there is none, so that opening it fails as it did.
    std::filesystem::path working(const std::string& name) const;
    // A helper program that can be run: beside the program, else in the installed helper folder;
    // empty when in neither.
    std::filesystem::path helper(const std::string& name) const;

private:
    std::filesystem::path programDir_;
    std::filesystem::path dataDir_;
    std::filesystem::path helperDir_;
};

}  // namespace files
