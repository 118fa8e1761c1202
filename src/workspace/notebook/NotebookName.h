#pragma once

#include <QString>

// The rule the name dialog states: 1 to 7 letters (Polish ones too) or digits. Only these
// characters, so a name can never climb out of the notebooks' folder, hide a control character
// or be empty. Names that differ only in case are one notebook: its file is named by the
// lower-cased name (Unicode's case mapping, which for these letters is the Polish one).
class TNotebookName {
public:
    static constexpr int kMaxLength = 7;
    static constexpr const char* kRuleText
        = "Nazwa zeszytu musi mieć od 1 do 7 znaków i może składać się tylko z liter i cyfr.";

    // The name as typed, composed so that a letter typed as base and accent counts as one.
    static QString Normalized(const QString& typed);
    static bool Valid(const QString& typed);
    // The name that identifies the notebook, lower case; empty for a name that is not Valid().
    static QString Key(const QString& typed);
};
