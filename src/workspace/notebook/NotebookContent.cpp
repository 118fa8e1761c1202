/*
 * Checks that a notebook value can be shown: with three pages CurrentPage may be 0 to 2, and none
 * fails.
 */
#include "workspace/notebook/NotebookContent.h"

#include "workspace/notebook/Notebook.h"

#include <algorithm>

bool TNotebookContent::Valid() const
{
    const int count = static_cast<int>(Pages.size());
    return count >= 1 && count <= TNotebook::kMaxPages && CurrentPage >= 0 && CurrentPage < count
        && std::all_of(Pages.begin(), Pages.end(),
            [](const TPageContent& page) { return page.Pixels.size() == TSheet::kPixelCount; });
}
