/*
 * Sets elements in motion by attaching a clip player that starts whenever they are shown. Turning,
 * bobbing and the drifting specks all go through Playing and differ in their clips.
 */
#include "client/widgets/Ambience.h"

#include <cmath>

#include "client/theme/Theme.h"

namespace Quorin {

namespace Ui {

Element Playing(Element element, Clip clip) {
    element->Add<ClipPlayer>().Add(std::move(clip)).PlaysWhenShown = true;
    return element;
}

Element Turning(Element element, float secondsPerTurn) {
    return Playing(element,
                   Clip("Turn").Looping().Key("", Clip::Rotation, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}));
}

Element Bobbing(Element element) {
    // The clip moves the inner element, which leaves the position of the outer Stack to the
    // caller.
    return Stack(Playing(element, Clip("Bob").Looping().Key("", Clip::Y, {{0, 0}, {0.5f, 12}, {1, 0}})));
}

Element Motes(Color color) {
    const auto mote = [color](int index) {
        // Multiples of irrational numbers scatter evenly, and alike in every screenshot.
        const auto scatter = [index](float step) { return std::fmod(static_cast<float>(index + 1) * step, 1.0f); };
        // Between 5 and 10 seconds: index 0 scatters to 0.414 and lives 7.07.
        const float life = 5 + 5 * scatter(0.414f);
        // Alpha is 0 at both ends of the clip, so the jump back to the start of each loop goes
        // unseen.
        const Clip drift = Clip("Drift")
                               .Looping()
                               .Key("", Clip::X, {{0, 0}, {life, 120 * scatter(0.732f) - 40}})
                               .Key("", Clip::Y, {{0, 0}, {life, 130, Ease::Linear}})
                               .Key("", Clip::Alpha, {{0, 0}, {life / 4, 0.9f}, {life, 0}});
        const Element speck = Glow(14 + 16 * scatter(0.236f), color).Additive();
        return Box(Playing(speck, drift)).At({scatter(0.755f), 0.7f * scatter(0.57f)});
    };
    return Screen(Repeat(24, mote)).PassThrough();
}

} // namespace Ui

} // namespace Quorin
