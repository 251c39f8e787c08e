#include "toolkittexts.h"

#include <array>
#include <string_view>

namespace {

struct ToolkitText
{
    std::string_view context; // the toolkit class that shows the text
    std::string_view english;
    std::string_view bulgarian;
};

// Only what this window can show. The box is read-only, so its menu has no entries to
// undo, cut, paste or delete; it holds plain text, so there is no link to copy; and it
// has no horizontal scroll bar.
constexpr std::array Texts{
    ToolkitText{"QWidgetTextControl", "&Copy", "&Копиране"},
    ToolkitText{"QWidgetTextControl", "Select All", "Избиране на всичко"},
    ToolkitText{"QScrollBar", "Scroll here", "Превъртане дотук"},
    ToolkitText{"QScrollBar", "Top", "Най-горе"},
    ToolkitText{"QScrollBar", "Bottom", "Най-долу"},
    ToolkitText{"QScrollBar", "Page up", "Страница нагоре"},
    ToolkitText{"QScrollBar", "Page down", "Страница надолу"},
    ToolkitText{"QScrollBar", "Scroll up", "Превъртане нагоре"},
    ToolkitText{"QScrollBar", "Scroll down", "Превъртане надолу"},
};

} // namespace

QString ToolkitTexts::translate(const char *context, const char *sourceText,
                                const char * /*disambiguation*/, int /*n*/) const
{
    if (!context || !sourceText)
        return {};
    for (const ToolkitText &text : Texts)
        if (text.context == context && text.english == sourceText)
            return QString::fromUtf8(text.bulgarian.data(), static_cast<qsizetype>(text.bulgarian.size()));
    return {};
}

bool ToolkitTexts::isEmpty() const
{
    return false;
}
