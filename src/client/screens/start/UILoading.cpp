/*
 * Loads a group of pictures in a routine while a text shows the percentage, then hides itself and
 * plays the intro.
 */
#include "client/screens/start/UILoading.h"

#include "client/shell/View.h"
#include "client/shell/app/CombatTestDriver.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Routines.h"

namespace Quorin {

void UILoading::OnStart() {
    StartLoading = true;
    StartRoutine(Load());
}

Routine UILoading::Load() {
    Assets& assets = Assets::Instance();
    const auto group = assets.Index.FindAll(MediaIndex::Kind::Picture, GroupLabel);
    for (std::size_t i = 0; i < group.size(); ++i) {
        // The share done before this picture: with 8 pictures, the fourth shows 3 * 100 / 8 = 37%.
        // An empty group skips the loop, so the divisor is never zero.
        ProgessText->SetText(fmt::format("{}%", i * 100 / group.size()));
        // Gives the new percentage a frame to appear before the next load.
        co_yield NextFrame;
        assets.Hold(*this, assets.Load<Sprite>(group[i]->Key));
    }
    StartLoading = false;
    ProgessText->SetText("100%");
    UIExt::Hide(this);
    CombatTestDriver::PlayIntro();
}

} // namespace Quorin
