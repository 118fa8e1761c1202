/*
 * Checks typed notebook names and derives the key that tells one notebook from another; Valid and
 * Key both compose the name first.
 */
#include "workspace/notebook/NotebookName.h"

namespace {

bool Allowed(QChar c)
{
    static const QString polish = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || polish.contains(c);
}

}  // namespace

QString TNotebookName::Normalized(const QString& typed)
{
    return typed.normalized(QString::NormalizationForm_C);
}

bool TNotebookName::Valid(const QString& typed)
{
    // Composing comes before the length check: "o" with a separate accent becomes one "ó", which
    // counts once towards seven and is found among the letters allowed.
    const QString name = Normalized(typed);
    if (name.isEmpty() || name.size() > kMaxLength)
        return false;
    for (const QChar c : name)
        if (!Allowed(c))
            return false;
    return true;
}

QString TNotebookName::Key(const QString& typed)
{
    return Valid(typed) ? Normalized(typed).toLower() : QString();
}
