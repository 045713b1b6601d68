/*
 * Fills fixed places on a screen with idling hero skeletons: Party builds the places, and Show
 * later assigns heroes to them in order and empties the places left over.
 */
#include "client/widgets/heroes/PartyFigures.h"

#include "battle/factories/WarriorFactory.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgr.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "engine/ui/Builders.h"

namespace Quorin {

namespace {

SkeletonRef FigureOf(const HeroInfo& hero, Mortal& owner) {
    const std::string model = ClientRes::WarriorModelRes(hero.ID, WarriorFactoryEx::Cfg(hero).State, "Hero");
    return ResMgr::LoadSynchronously<SkeletonData>(model + "_SkeletonData.asset", owner);
}

} // namespace

void PartyFigures::Show(const std::vector<HeroInfoPtr>& heroes) {
    std::vector<HeroInfoPtr> present = heroes;
    // Closing the gaps first means that {A, null, B} fills places 0 and 1.
    std::erase(present, nullptr);
    for (std::size_t i = 0; i < Places.size(); ++i) {
        SkeletonView& place = *Places[i];
        const SkeletonRef figure = i < present.size() ? FigureOf(*present[i], *this) : nullptr;
        // A figure that already stands here keeps its animation running instead of starting again.
        if (figure == place.Data()) continue;
        place.SetData(figure);
        if (!figure) continue;
        place.Track.Play("idle", true);
        // So that they do not breathe in step.
        place.Track.Advance(0.37f * static_cast<float>(i));
    }
}

Ui::Element Ui::Party(const std::vector<Vector2>& places, float scale) {
    const Element group = Box();
    PartyFigures& view = group->Add<PartyFigures>();
    for (const Vector2 place : places) {
        const Element figure = Box().With<SkeletonView>().At(Anchor::Center, place);
        view.Places.push_back(&figure.Get<SkeletonView>());
        // A negative x scale mirrors the figures right of the centre: with scale 0.5, a place at x
        // = 200 gets {-0.5, 0.5} and one at x = -200 gets {0.5, 0.5}.
        view.Places.back()->FigureScale = {place.x > 0 ? -scale : scale, scale};
        group.Add(figure);
    }
    return group.PassThrough();
}

} // namespace Quorin
