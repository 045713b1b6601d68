#pragma once

// Private to the text sources: the only header that shows Pango.

#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "engine/text/TextBlock.h"

namespace Quorin {

template <auto Free>
struct FreedBy {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

struct TextBlock::Fonts {
    Owned<PangoContext> Context;
    std::string LatinFamily;
    std::string ChineseFamily;
};

} // namespace Quorin
