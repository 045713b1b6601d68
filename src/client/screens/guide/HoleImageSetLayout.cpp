/*
 * Builds a hole as a dark sheet with a frame around it, and the overlay as two such holes, both
 * hidden at first.
 */
#include "client/screens/guide/HoleImageSet.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& HoleLayout(Hole& hole) {
    // A negative inset makes the sheet reach this far beyond the hole on each side.
    constexpr float beyondAnyScreen = -6000;
    return Box(Solid(Palette::Dim.WithAlpha(0.62f)).Fill(beyondAnyScreen).Bind(hole.HoleImage),
               Picture("UI/Guide/Frame").Fill(-24).PassThrough().Named("Frame"))
        .Size(120);
}

Node& HoleImageSetLayout(HoleImageSet& view) {
    return Screen(Build(HoleLayout).Hidden().Bind(view.UIHole), Build(HoleLayout).Hidden().Bind(view.MapHole));
}

} // namespace Quorin
