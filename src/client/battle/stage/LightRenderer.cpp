/*
 * Drifts a block of nine light pictures right and down by a fixed step a frame, and puts it back
 * once it has moved more than one picture's width.
 */
#include "client/battle/stage/LightRenderer.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Builders.h"

namespace Quorin {

Node& LightRenderer::Layout(LightRenderer&) {
    // Enough copies to cover the backdrop from the start of a cycle to its end.
    const Ui::Element pattern = Ui::Box().Named("Light");
    // The spare copies lie to the left and above, where the drift would otherwise open a gap.
    for (const float column : {-1.5f, -0.5f, 0.5f}) {
        for (const float row : {-0.5f, 0.5f, 1.5f}) {
            pattern.Add(Ui::Picture().Additive().Offset({column * WIDTH, row * HEIGHT}));
        }
    }
    return pattern;
}

void LightRenderer::LightRenderStart(std::string_view envName) {
    if (std::ranges::count(filterMaps, envName) > 0) return GetNode().SetActive(false);
    for (Image* copy : GetNode().GetAllInChildren<Image>()) copy->SetSprite("MapLight/Rays");
}

void LightRenderer::OnStart() {
    initPosition = GetNode().Position();
    // Worked out once: a frame of 0.02 seconds gives 16 * 0.02 / 50 = 0.0064 across.
    offset = Vector2{WIDTH, -HEIGHT} * (Scene::Instance().DeltaTime() / CYCLE_TIME);
}

void LightRenderer::OnUpdate(float) {
    const Vector2 position = GetNode().Position() + offset;
    GetNode().SetPosition(position.x > WIDTH ? initPosition : position);
}

} // namespace Quorin
