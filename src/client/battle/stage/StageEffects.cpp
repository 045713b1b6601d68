/*
 * Plays skeleton animations for buffs, full-screen effects and smoke. The effects that already
 * have a node share LoadSkeleton: they ask for the data, and the rest of the setup runs in a
 * callback once it has arrived. If there is no data, that callback does not run. Smoke instead
 * makes its own node and loads its skeleton on the spot.
 */
#include "client/battle/stage/StageEffects.h"

#include <fmt/format.h>

#include "battle/frames/Buff.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/StageLayout.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "client/shell/views/UIExt.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "framework/Assert.h"

namespace Quorin {
namespace {

constexpr std::string_view Animation = "default";
/// Effects on units are drawn for a cell of 200.
constexpr Vector2 UnitSpace{0.5f, 0.5f};

/// Gives the effect's node the skeleton in the next frame, if there is one.
void LoadSkeleton(Behaviour& effect, const std::string& key, std::function<void(SkeletonView&)> arrived) {
    Assets::Instance().LoadLater<SkeletonData>(key + "_SkeletonData.asset", effect,
                                               [&effect, arrived = std::move(arrived)](SkeletonRef data) {
                                                   if (!data) return;
                                                   auto& skeleton = effect.GetNode().GetOrAdd<SkeletonView>();
                                                   skeleton.SetData(std::move(data));
                                                   arrived(skeleton);
                                               });
}

void PlayAndVanish(SkeletonView& skeleton) {
    // The whole node goes when the animation completes, and with it the effect that asked for the
    // skeleton.
    skeleton.Track.Play(Animation)->Completed.Add(&skeleton, [&skeleton] { skeleton.GetNode().Destroy(); });
}

} // namespace

void MapEffect::SetAniID(const std::string& key) {
    if (key.empty()) return;
    aniID = key;
    LoadSkeleton(*this, key, [this](SkeletonView& skeleton) {
        // SkAni is set before AfterCreat, which can therefore use it. Loop is read only after
        // that, and FigureScale is written last, over any value that AfterCreat gave it.
        SkAni = &skeleton;
        if (AfterCreat) AfterCreat(*this);
        skeleton.Track.Play(Animation, Loop);
        skeleton.FigureScale = UnitSpace;
    });
}

void BuffEffect::SetBuff(Quorin::Buff* value) {
    buff = value;
    // Has to be set before the skeleton arrives, since the callback in SetAniID reads it.
    Loop = true;
    if (const std::string key = ClientRes::Res(*buff); StageLayout::IsAnimated(key)) SetAniID(key);
}

void BuffStartEffect::StartAni(std::function<void(Quorin::Buff*)> onComplete) {
    if (!Buff || Buff->ID.empty()) return;
    Assets& assets = Assets::Instance();
    const std::string picture = "SkillAni/BuffTemp/images/" + ClientRes::ResID(Buff->ID) + ".png";
    // Without a picture there is no animation to wait for, so the completion runs at once, inside
    // this call. Otherwise it runs when the animation completes, with the Buff held at that
    // moment.
    if (!assets.Index.Find(MediaIndex::Kind::Picture, picture)) return onComplete(Buff);

    LoadSkeleton(*this, "SkillAni/BuffTemp/BuffTemp", [this, &assets, picture, onComplete](SkeletonView& skeleton) {
        skeleton.TextureOverride = assets.Load<Texture>(picture);
        skeleton.FigureScale = UnitSpace;
        skeleton.Track.Play(Animation)->Completed.Add(this, [this, onComplete] { onComplete(Buff); });
        UIExt::PlayEventSoundEffect("buffshort");
    });
}

void FullScreenEffect::SetAniRes(const std::string& key) {
    if (key.empty()) return;
    aniRes = key;
    GetNode().SortingOrder = SortingLayerOrder::BattleSceneStart;
    LoadSkeleton(*this, key, PlayAndVanish);
}

void ShowSmoke::ShowSmokeOnGrid(int x, int y, std::function<void()> onAppear) {
    BattleStage& stage = BattleStage::Instance();
    const MapTile* tile = stage.GetMapTileAt(x, y);
    FC::Assert(tile, [&] { return fmt::format("no cell ({},{}) for the smoke", x, y); });

    Node& node = stage.MapRoot->AddChild(fmt::format("smoke_{}_{}", x, y));
    node.SetScale(Vector2{1, -1} * StageLayout::TrueSize);
    node.SortingOrder = StageLayout::NumbersOrder;
    // In the world y runs up, so -0.5 goes down from the tile's corner to its centre: a corner at
    // (3, -2) gives (3.5, -2.5).
    node.SetWorldPosition(tile->GetNode().WorldPosition() + Vector2{0.5f, -0.5f});

    auto& smoke = node.Add<SkeletonView>(Assets::Instance().Load<SkeletonData>("SkillAni/Smoke/Smoke"));
    // Subscribed before the animation starts, so that an early "appear" is not missed.
    smoke.Track.EventRaised.Add(&smoke, [onAppear = std::move(onAppear)](const std::string& name) {
        if (name == "appear" && onAppear) onAppear();
    });
    PlayAndVanish(smoke);
}

} // namespace Quorin
