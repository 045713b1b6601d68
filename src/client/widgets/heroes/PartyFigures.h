#pragma once

#include <vector>

#include "client/widgets/Widget.h"
#include "engine/ui/Element.h"

namespace Quorin {

class SkeletonView;

/// Heroes who stand about in a screen's scenery.
class PartyFigures final : public Behaviour {
public:
    std::vector<SkeletonView*> Places;

    /// In the order of the places. Empty slots are passed over, and so is whoever finds no place.
    void Show(const std::vector<HeroInfoPtr>& heroes);
};

namespace Ui {

/// A `PartyFigures` with a place for the feet at each offset from its own point. All face that point.
Element Party(const std::vector<Vector2>& places, float scale);

} // namespace Ui

} // namespace Quorin
