#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/Color.h"

namespace Quorin {

/// A text with its tags taken out: `<b>`, `<i>`, `<color=#RRGGBB>` and `<size=34>`.
struct StyledText {
    struct Bold {};
    struct Italic {};
    struct Size {
        float Pixels;
    };
    using Style = std::variant<Bold, Italic, Color, Size>;

    /// A range of bytes.
    struct Span {
        std::size_t Begin;
        std::size_t End;
        StyledText::Style Style;
    };

    std::string Plain;
    /// Outer ones first.
    std::vector<Span> Spans;

    /// A tag that is never closed holds to the end. Anything that is no such tag stays as it is written.
    static StyledText Parse(std::string_view markup);
};

} // namespace Quorin
