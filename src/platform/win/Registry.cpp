#include "Registry.h"

#include "RegistryError.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <limits>

namespace win {
namespace {

QString findIgnoringCase(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

// Enters the groups of the key one part at a time; false when a part is missing.
bool enterKey(QSettings& settings, const std::string& key)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = QString::fromStdString(key).split(separators, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString group = findIgnoringCase(settings.childGroups(), part);
        if (group.isEmpty())
            return false;
        settings.beginGroup(group);
    }
    return true;
}

}  // namespace

Registry::Registry(QString file)
    : file_(std::move(file))
{
}

std::optional<uint32_t> Registry::readInteger(const std::string& key, const std::string& name) const
{
    QSettings settings(file_, QSettings::IniFormat);
    if (!enterKey(settings, key))
        return std::nullopt;
    const QString valueName = findIgnoringCase(settings.childKeys(), QString::fromStdString(name));
    if (valueName.isEmpty())
        return std::nullopt;

    // A value with a comma comes back as a list, which is no number either.
    const QVariant value = settings.value(valueName);
    bool whole = value.typeId() == QMetaType::QString;
    const qlonglong number = whole ? value.toString().trimmed().toLongLong(&whole) : 0;
    if (!whole || number < std::numeric_limits<int32_t>::min()
        || number > qlonglong(std::numeric_limits<uint32_t>::max()))
        throw RegistryError("Nieprawidłowy typ danych wartości „" + name + "” w rejestrze.");
    return static_cast<uint32_t>(number);
}

}  // namespace win
