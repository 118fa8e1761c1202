/*
 * Checks how integers are read from an ini file that plays the part of the registry. Each case
 * writes its text to a fresh file, opens a Registry on it and asks for one value by key path and
 * name. A value that is absent gives nullopt, while one that is present but not a whole 32-bit
 * number throws.
 */
#include "platform/win/Registry.h"
#include "platform/win/RegistryError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A new file each time: QSettings caches what it read of a file by its name.
QString writeSettings(const QTemporaryDir& dir, const QByteArray& text)
{
    static int made = 0;
    const QString path = dir.filePath(QStringLiteral("clipshow-%1.ini").arg(++made));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path;
}

TEST(RegistryTest, ReadsIntegersWhereverTheKeyAndNameAreFoundIgnoringCase)
{
    QTemporaryDir dir;
    struct Case {
        const char* text;
        std::optional<uint32_t> disk;
    };
    // The key path may be split between section and name in several ways, with either slash. A
    // value in the parent key does not count, and -1 comes back as its 32-bit pattern, 0xFFFFFFFF.
    const Case cases[] = {
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=68\n", 68},
        {"[software/TAMDOR/varimo]\ndisk=69\n", 69},
        {"[SOFTWARE]\nTamdor\\Varimo\\Disk=70\n", 70},
        {"[SOFTWARE\\Tamdor\\Varimo]\nDisk=72\n", 72},
        {"[SOFTWARE/Tamdor/Varimo]\nDisk = 71 \n", 71},
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=-1\n", 0xFFFFFFFFu},
        {"[SOFTWARE/Tamdor/Varimo]\nDisk=4294967295\n", 0xFFFFFFFFu},
        {"[SOFTWARE/Tamdor/Varimo]\nOther=1\n", std::nullopt},
        {"[SOFTWARE/Tamdor]\nDisk=68\n", std::nullopt},
        {"[Drives]\nD=/media/cdrom\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const win::Registry registry(writeSettings(dir, c.text));
        EXPECT_EQ(registry.readInteger("SOFTWARE\\Tamdor\\Varimo", "Disk"), c.disk) << c.text;
    }
    EXPECT_EQ(win::Registry(dir.filePath("none.ini")).readInteger("SOFTWARE\\Tamdor\\Varimo", "Disk"),
        std::nullopt);
}

TEST(RegistryTest, AValueThatIsNoWholeNumberIsAReadError)
{
    QTemporaryDir dir;
    // The two long numbers lie one past the largest unsigned and one below the smallest signed
    // 32-bit value.
    for (const char* value : {"D", "", "1.5", "0x44", "1,2", "4294967296", "-2147483649", "68 D"}) {
        const win::Registry registry(
            writeSettings(dir, QByteArray("[SOFTWARE/Tamdor/Varimo]\nDisk=") + value + "\n"));
        try {
            registry.readInteger("SOFTWARE\\Tamdor\\Varimo", "Disk");
            ADD_FAILURE() << "read \"" << value << "\" as a number";
        } catch (const win::RegistryError& error) {
            EXPECT_STREQ(error.what(), "Nieprawidłowy typ danych wartości „Disk” w rejestrze.");
        }
    }
}

}  // namespace
