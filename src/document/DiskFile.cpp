#include "DiskFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TDiskResult TDiskFile::Run(TDiskRequest request)
{
    if (request == TDiskRequest::Save)
        return Save();
    if (request == TDiskRequest::SaveAs)
        return SaveAs();
    // A new or opened document replaces this one, and a close ends it: its changes come first.
    const TDiskResult settled = CheckAndSave();
    if (settled != TDiskResult::Done || request == TDiskRequest::Close)
        return settled;
    if (request == TDiskRequest::New) {
        FUntitled = true;
        return FHost.NewDocument();
    }
    const std::optional<QString> name = FHost.ChooseOpenName();
    if (!name)
        return TDiskResult::Cancelled;
    const TDiskResult loaded = FHost.LoadDocument(*name);
    if (loaded == TDiskResult::Done)
        FUntitled = false;
    return loaded;
}

// The changes the request would lose: saved first, forgotten, or the request given up.
TDiskResult TDiskFile::CheckAndSave()
{
    if (!FHost.Modified())
        return TDiskResult::Done;
    switch (FHost.AskSave()) {
    case TSaveChanges::Save:
        return Save();
    case TSaveChanges::Discard:
        FHost.ForgetChanges();
        return TDiskResult::Done;
    case TSaveChanges::Cancel:
        break;
    }
    return TDiskResult::Cancelled;
}

// A named document is written over its own file without asking.
TDiskResult TDiskFile::Save()
{
    return FUntitled ? SaveAs() : FHost.SaveDocument(std::nullopt);
}

TDiskResult TDiskFile::SaveAs()
{
    for (;;) {
        const std::optional<QString> name = FHost.ChooseSaveName();
        if (!name)
            return TDiskResult::Cancelled;
        // A no to replacing brings the name chooser back, for another name.
        if (FHost.Exists(*name) && !FHost.AskReplace(*name))
            continue;
        const TDiskResult saved = FHost.SaveDocument(*name);
        if (saved == TDiskResult::Done)
            FUntitled = false;
        return saved;
    }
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
