/*
 * Hangs animated effects on units and other nodes, and remembers by buff those that belong to one.
 * A buff has at most one starting animation, which strikes itself off when it ends, and one
 * lasting effect, which stays until `RemoveBuffEffect` is called.
 */
#include "battle/frames/Buff.h"
#include "battle/units/Boss.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/StageEffects.h"
#include "client/shell/views/UIExt.h"
#include "engine/scene/Node.h"

namespace Quorin {
namespace {

template <class Effect>
Effect& AddEffect(Node& parent, int sortingOrder) {
    Node& node = parent.AddChild("Effect");
    node.SortingOrder = sortingOrder;
    return node.Add<Effect>();
}

} // namespace

void BattleStage::CreateBuffOnAni(Buff* buff) {
    // The look-up itself enters null for a buff not met before. Null counts as no animation, so a
    // buff whose unit has no avatar yet can be tried again.
    if (!buff->Owner || Is<BossPart>(buff->Owner) || buffStartAnis[buff]) return;
    MapAvatar* avatar = GetAvatarByWarrior(buff->Owner);
    if (!avatar) return;

    auto& effect = AddEffect<BuffStartEffect>(avatar->GetNode(), avatar->SortingOrder() + 1);
    effect.Buff = buff;
    // Entered before the animation starts, because its end erases the entry.
    buffStartAnis[buff] = &effect;
    effect.StartAni([this, &effect](Buff* shown) {
        buffStartAnis.erase(shown);
        --buffStartAniCount;
        effect.GetNode().Destroy();
    });
}

void BattleStage::CreateBuffEffect(Buff* buff, int x, int y) {
    if (!buff->Owner || buffEffects.contains(buff)) return;
    // The cell matters just for a part of a boss; any other unit is found without it.
    MapAvatar* avatar = Is<BossPart>(buff->Owner) ? GetAvatarByWarrior(buff->Owner, false, true, x, y)
                                                  : GetAvatarByWarrior(buff->Owner);
    if (!avatar) return;

    // Avatars step by 10 a row and 1 a column. A unit at (3, 2) has 23 above the base, so this
    // effect gets 33, as much as a unit at (3, 3), while the starting animation gets 24.
    auto& effect = AddEffect<BuffEffect>(avatar->GetNode(), avatar->SortingOrder() + 10);
    buffEffects[buff] = &effect;
    effect.SetBuff(buff);
}

void BattleStage::RemoveBuffEffect(Buff* buff) {
    // Taking the entry out and reading it is one step, so a second call for the same buff finds
    // nothing and does no harm.
    const auto entry = buffEffects.extract(buff);
    if (entry && entry.mapped()) entry.mapped()->GetNode().Destroy();
}

MapEffect& BattleStage::CreateMapEff(const std::string& effID, Node& parent, int parentSortingOrder, bool loop,
                                     float offsetX, float offsetY, std::function<void(MapEffect&)> afterCreat) {
    auto& effect = AddEffect<MapEffect>(parent, parentSortingOrder + 1);
    effect.GetNode().SetPosition({offsetX, offsetY});
    // The callback and the loop flag are in place before the animation is chosen, in case it
    // begins at once.
    effect.AfterCreat = std::move(afterCreat);
    effect.Loop = loop;
    effect.SetAniID(effID);
    return effect;
}

void BattleStage::CreateFullScreenAni(const std::string& ani) {
    GetNode().AddChild("FullScreenEffect").Add<FullScreenEffect>().SetAniRes(ani);
}

// Plays nothing by itself: it subscribes to the avatar's animation events, and passes on the whole
// name, prefix included.
void BattleStage::PlaySound(MapAvatar& avatar) {
    avatar.AniEvent.Add(this, [](const std::string& name) {
        if (name.starts_with("sound_")) UIExt::PlayEventSoundEffect(name);
    });
}

} // namespace Quorin
