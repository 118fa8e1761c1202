#include "DiskFile.h"

#include "platform/win/MessageBox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

void TDiskFile::AssignFun(int index, Fun fun)
{
    if (index >= slAskSave && index <= slSave)
        FFuns[static_cast<size_t>(index)] = std::move(fun);
}

int TDiskFile::call(Slot slot, int whenEmpty) const
{
    return installed(slot) ? FFuns[slot]() : whenEmpty;
}

int TDiskFile::CheckAndSave()
{
    if (!Modified)
        return win::idOk;
    switch (call(slAskSave, win::idNo)) {
    case win::idYes:
        return SaveFile(true);
    case win::idNo:
        Modified = false;
        return win::idOk;
    default:
        return win::idCancel;
    }
}

int TDiskFile::SaveFile(bool overwrite)
{
    return FUntitled ? SaveAsFile() : CheckReplaceAndSave(overwrite);
}

int TDiskFile::SaveAsFile()
{
    int result;
    for (;;) {
        result = call(slSaveName, win::idOk);
        if (result == win::idOk)
            result = CheckReplaceAndSave(false);
        if (result == win::idOk || result == win::idCancel)
            break;
        // Asking again only makes sense when there is somebody to choose another name;
        // without a name chooser the same answer would come back for ever.
        if (!installed(slSaveName))
            return result;
    }
    if (result == win::idOk) {
        Modified = false;
        FUntitled = false;
    }
    return result;
}

int TDiskFile::CheckReplaceAndSave(bool overwrite)
{
    if (!overwrite && installed(slExist) && call(slExist, 0) != 0 && installed(slAskReplace)) {
        const int answer = call(slAskReplace, win::idYes);
        if (answer != win::idYes)
            return answer;
    }
    return call(slSave, win::idOk);
}

int TDiskFile::NewFile()
{
    int result = CheckAndSave();
    if (result == win::idOk) {
        FUntitled = true;
        result = call(slNew, result);
    }
    return result;
}

int TDiskFile::LoadFile()
{
    int result = CheckAndSave();
    if (result == win::idOk && installed(slOpenName)) {
        result = call(slOpenName, result);
        if (result == win::idOk)
            result = call(slLoad, result);
    }
    if (result == win::idOk)
        FUntitled = false;
    return result;
}

bool TDiskFile::CanClose()
{
    return CheckAndSave() != win::idCancel;
}

bool TDiskFile::CheckExist(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info { };
    const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return isFile;
}
