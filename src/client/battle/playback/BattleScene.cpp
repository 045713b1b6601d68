/*
 * Plays blows as a close-up, with the player's team on the left. SetDamageValue queues one set of
 * numbers per call, and PlayAttacking seats the participants and runs the attacker's animation.
 * Events raised by that animation drive the rest: "attackAt" makes the defenders flinch and breaks
 * boss parts, and "bloodAt" shows the oldest queued set. The map w2sk ties units to places and is
 * rebuilt for each blow. EndAttacking closes the view but keeps what is still queued; Clear drops
 * that too.
 */
#include "client/battle/playback/BattleScene.h"

#include "battle/units/Boss.h"
#include "client/battle/playback/AttackAniNames.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/views/MainCamera.h"
#include "client/shell/views/UIExt.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

namespace Names = WarriorAniNameDefine;

constexpr float FigureScale = 3;
constexpr float BossScale = 2.1f;
constexpr float NumberScale = 3.6f;
/// The scenery reaches this much beyond the view, which shakes.
constexpr float Overscan = 1.04f;
constexpr float AppearTime = 0.1f;

bool IsOnTheLeft(const Warrior* unit) {
    return unit->Team == Teams::Player;
}

// The attacker comes first, which later gives it the first place on its side. Null entries among
// the others are skipped, and so are units already listed.
std::vector<Warrior*> Participants(const MapAvatar& attacker, const MapAvatar* target, const AvatarList& others) {
    std::vector<Warrior*> units{attacker.Warrior};
    if (target) units.push_back(target->Warrior);
    for (const MapAvatar* other : others) {
        if (other && std::ranges::count(units, other->Warrior) == 0) units.push_back(other->Warrior);
    }
    return units;
}

} // namespace

void BattleScene::SetDamageValue(const std::vector<DhpInfo>& damages) {
    cachedDamageAni.push_back(DamageNumbers(damages));
}

Routine BattleScene::PlayAttacking(Weak<MapAvatar> avatar, Weak<MapAvatar> target, AvatarList addTars, Skill* skill) {
    if (!avatar) {
        // The blow is not played, so its numbers are dropped; otherwise the next blow would show
        // them.
        if (!cachedDamageAni.empty()) cachedDamageAni.pop_front();
        co_return;
    }
    SkeletonView& place = StartAnimation(*avatar, target, addTars);
    const std::string name = AttackAniNames::InCloseUp(*attacker, skill);
    if (!place.HasAnimation(name)) {
        Log::Warning(fmt::format("no animation: {} for {}", name, attacker->ID));
        co_return;
    }

    const TrackEntryRef entry = place.Track.Play(name);
    // Idle is queued behind the blow, so the figure does not freeze in its last pose once the wait
    // is over.
    place.Track.Queue(Names::IdleAni(attacker), true);
    while (!entry->IsComplete()) co_yield NextFrame;
}

SkeletonView& BattleScene::StartAnimation(MapAvatar& avAttacker, MapAvatar* avTarget, const AvatarList& avsAddTars) {
    attacker = avAttacker.Warrior;
    const std::vector<Warrior*> participants = Participants(avAttacker, avTarget, avsAddTars);
    // A counter-attack follows in the same close-up, and takes the places anew.
    VacatePlaces();
    Appear();

    std::size_t left = 0;
    std::size_t right = 0;
    for (Warrior* unit : participants) {
        // A part has no place of its own and is shown by its master. If two parts of one boss are
        // hit and the master is not listed, the first part seats the master and the second finds
        // it in w2sk and is skipped.
        if (const auto* part = As<BossPart>(unit)) {
            unit = part->Master;
            if (std::ranges::count(participants, unit) > 0) continue;
        }
        const MapAvatar* avatar = avAttacker.BattleStage->GetAvatarByWarrior(unit);
        if (!avatar || w2sk.Contains(unit)) continue;

        SkeletonView* place = nullptr;
        if (IsOnTheLeft(unit) && left < LeftSkeletons.size()) {
            place = LeftSkeletons[left++];
        } else if (right < RightSkeletons.size()) {
            place = RightSkeletons[right++];
        }
        // Stored even if null when the places have run out: the unit then counts as handled, and
        // PlaceOf answers null for it.
        w2sk.Set(unit, place);
        if (place) Show(*avatar, *place);
    }

    // The attacker's side is drawn in front. Over a background at order 10, a player's attack puts
    // the left places at 13 and the right ones at 12.
    const bool fromLeft = IsOnTheLeft(attacker);
    const int order = Background->GetNode().EffectiveSortingOrder();
    for (SkeletonView* place : LeftSkeletons) place->GetNode().SortingOrder = order + (fromLeft ? 3 : 2);
    for (SkeletonView* place : RightSkeletons) place->GetNode().SortingOrder = order + (fromLeft ? 2 : 3);
    return *(fromLeft ? LeftSkeletons : RightSkeletons).front();
}

void BattleScene::Appear() {
    Node& node = GetNode();
    // While the scene is open, as in a counter-attack, the fade and zoom are not played again.
    if (node.IsActive()) return;
    node.SetActive(true);

    const Vector2 view = BattleStage::Instance().SceneWorldSize() * PixelsPerWorldUnit;
    // The larger ratio wins, so the scenery covers the view in both directions. A view 1.2 times
    // the reference width and as high as the reference gives 1.04 * 1.2 = 1.248.
    const float cover = Overscan * std::max(view.x / ReferenceSize.x, view.y / ReferenceSize.y);
    for (Image* scenery : {Background, Fore}) scenery->GetNode().SetScale(cover);

    // Earlier tweens on the node are stopped first, or they could work against the new fade and
    // zoom.
    Tween::KillAll(node);
    node.Tint.a = 0;
    node.SetScale(1.08f);
    Tweens::Fade(node, 1, AppearTime);
    Tweens::Scale(node, {1, 1}, 2 * AppearTime);
}

void BattleScene::VacatePlaces() {
    for (const auto* side : {&LeftSkeletons, &RightSkeletons}) {
        for (SkeletonView* place : *side) {
            place->SetData(nullptr);
            place->GetNode().SetActive(false);
        }
    }
    w2sk.Clear();
}

void BattleScene::Show(const MapAvatar& avatar, SkeletonView& place) {
    const auto* boss = As<BossNpc>(avatar.Warrior);
    place.GetNode().SetActive(true);
    place.GetNode().SetScale(boss ? BossScale : FigureScale);
    place.SetData(avatar.SkAni->Data());
    place.Track.Play(Names::IdleAni(avatar.Warrior), true);
    if (boss) {
        place.SetSkin("base");
        for (BossPart* part : boss->Subs) {
            // A part destroyed by the blow about to be played still looks whole here; LandBlow
            // adds its skin when the hit lands. Parts that died earlier show their damage from the
            // start.
            if (part->IsDead() && std::ranges::count(cachedDestroyedParts, part) == 0) place.AddSkin(part->ID);
        }
    }
    // Every figure shown reports to the same handler, so an event counts whichever of them raised
    // it.
    place.Track.EventRaised.Add(this, &BattleScene::State_Event);
    // Figures on the right are mirrored.
    place.FigureScale = {IsOnTheLeft(avatar.Warrior) ? 1.0f : -1.0f, 1};
}

SkeletonView* BattleScene::PlaceOf(Warrior* unit) const {
    return w2sk.GetOr(unit, nullptr);
}

void BattleScene::State_Event(const std::string& name) {
    if (name.starts_with("sound_")) {
        UIExt::PlayEventSoundEffect(name);
    } else if (name == "attackAt") {
        // Each "bloodAt" uses up one queued set, and with an empty queue the event is ignored.
        LandBlow();
    } else if (name == "bloodAt" && !cachedDamageAni.empty()) {
        ShowNumbers(cachedDamageAni.front());
        cachedDamageAni.pop_front();
    }
}

void BattleScene::LandBlow() {
    const auto& defenders = IsOnTheLeft(attacker) ? RightSkeletons : LeftSkeletons;
    for (const auto& [unit, place] : w2sk) {
        // A null place is in neither list, so the count rejects it before it is dereferenced.
        // Inactive places, such as that of a unit whose death has played, do not flinch.
        if (std::ranges::count(defenders, place) == 0 || !place->GetNode().IsActive()) continue;
        place->Track.Play(Names::Hurt);
        place->Track.Queue(Names::IdleAni(unit), true);
    }
    // The exchange empties the list before the skins are added, so each destroyed part is handled
    // by one blow only. Without a place for the master, nothing is drawn.
    for (const BossPart* part : std::exchange(cachedDestroyedParts, {})) {
        if (SkeletonView* place = PlaceOf(part->Master)) place->AddSkin(part->ID);
    }
}

void BattleScene::ShowNumbers(const std::vector<DamageNumber>& numbers) {
    std::map<const Warrior*, float> counts;
    for (const DamageNumber& number : numbers) {
        const auto* part = As<BossPart>(number.Hit.Warrior);
        // A hit on a part is shown over its master if the master is in the scene, so hits on
        // several parts share one stack.
        Warrior* shown = part && w2sk.Contains(part->Master) ? part->Master : number.Hit.Warrior;
        const SkeletonView* place = PlaceOf(shown);
        if (!place) continue;

        TextMeshUpAni& view = number.CreateView();
        view.StartAni(0);
        view.GetNode().SetParent(GetNode());
        view.GetNode().SetScale(NumberScale);
        // Numbers over the same figure are stacked: the first stands 1 above the place's parent,
        // the next at 1.6, then 2.2. The count starts anew with each call.
        view.GetNode().SetWorldPosition(place->GetNode().Parent()->WorldPosition() +
                                        Vector2{0, 1 + 0.6f * counts[shown]++});
        damageAniInPlaying.emplace_back(&view);
        shownNumbers.push_back(number);
        MainCamera::Instance().ShakeCamera(number.Hit.Crit);
    }
}

Routine BattleScene::WarriorDyingImpl(Warrior* unit) {
    SkeletonView* place = PlaceOf(unit);
    if (!place || !place->GetNode().IsActive()) co_return;
    const TrackEntryRef entry = place->Track.Play(Names::Die);
    while (!entry->IsComplete()) co_yield NextFrame;
    // The wait spans many frames, in which the places may be vacated or given to others. Only a
    // place that still belongs to this unit is hidden, or a newcomer would vanish.
    if (PlaceOf(unit) == place) place->GetNode().SetActive(false);
}

void BattleScene::EndAttacking() {
    GetNode().SetActive(false);
    VacatePlaces();
    for (TextMeshUpAni* number : std::exchange(damageAniInPlaying, {})) {
        // A number may be gone before the scene closes, hence the test.
        if (number) number->GetNode().Destroy();
    }
}

void BattleScene::Clear() {
    EndAttacking();
    attacker = nullptr;
    // Sets not yet shown are dropped here, or the next blow played would begin with old numbers.
    cachedDamageAni.clear();
    cachedDestroyedParts.clear();
    shownNumbers.clear();
}

} // namespace Quorin
