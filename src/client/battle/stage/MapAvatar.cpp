/*
 * Shows one unit on the stage: its figure, name, bars, buff signs and the numbers that appear over
 * it. The `Delay` methods record the unit's values at once and return an action that shows them
 * later, so that the display can follow the playback while the battle is already further on.
 * `SetAni` loads a figure when the model has changed and then plays on it; the events of its track
 * come back through `OnTrackEvent`. The label reports its place in screen pixels, and `ShiftLabel`
 * moves it from its resting place.
 */
#include "client/battle/stage/MapAvatar.h"

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"
#include "battle/text/DisplayText.h"
#include "battle/units/Boss.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/StageLayout.h"
#include "client/battle/stage/TextMeshUpAni.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Routines.h"
#include "engine/text/Text.h"
#include "framework/EventManager.h"

namespace Quorin {
namespace {

constexpr std::string_view FallbackModel = "NpcAni/Hog/Hog_SkeletonData.asset";
constexpr float NumberSpacing = 0.3f;
/// The letters that fit under a unit.
constexpr std::size_t LongestWord = 10;

void Fill(Image& bar, int value, int max) {
    // A unit without a maximum, such as one with no shield, gets an empty bar instead of a
    // division by zero.
    const float share = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
    bar.GetNode().SetScale({std::clamp(share, 0.0f, 1.0f), 1});
}

void ShowSign(Image& sign, std::string_view icon) {
    sign.GetNode().SetActive(!icon.empty());
    if (!icon.empty()) sign.SetSprite(fmt::format("UI/BattleField/{}", icon));
}

} // namespace

void MapAvatar::SetCell(int newX, int newY) {
    x = newX;
    y = newY;
    GetNode().SetPosition(CenterOffset + Vector2{static_cast<float>(x), static_cast<float>(y)});
    RefreshSortingOrder();
}

int MapAvatar::SortingOrder() const {
    // Rows further down the screen get the higher order. Rows stay apart while x is below 10: (9,
    // 0) gives 9 and (0, 1) gives 10.
    return SortingLayerOrder::Avatar + 10 * y + x;
}

void MapAvatar::RefreshSortingOrder() {
    SkAni->GetNode().SortingOrder = SortingOrder();
    int order = SortingOrder() + StageLayout::AboveFigures;
    NameText->GetNode().SortingOrder = order;
    // Each part gets an order of its own, rising as listed, so the life and shield bars come above
    // their frame and the signs above both.
    for (Image* part : {Frame, Life, Shield, BuffSign1, BuffSign2}) part->GetNode().SortingOrder = ++order;
}

void MapAvatar::SetHiddenAvatar(bool value) {
    hidden = value;
    DisplayContent->SetActive(!hidden);
}

// Bars and signs

void MapAvatar::RefreshAttrs(bool hideAttrs) {
    NameText->GetNode().SetActive(!hideAttrs);
    Frame->GetNode().SetActive(!hideAttrs);
    if (!hideAttrs) {
        RefreshName();
        DelayRefreshAttrs()();
    }
    // Done even when the name and bars are hidden, since it concerns the figure.
    RefreshActionDone(Warrior->ActionDone);
}

/// A long name takes two lines if it can break between short words, and otherwise shrinks.
void MapAvatar::RefreshName() {
    const std::string name = DisplayText::Name(*Warrior);
    const std::size_t space = name.find(' ');
    // Measures the first and the last word. "Forest Guardian" has 6 and 8 letters and may wrap;
    // "Thunderstorm Cat" starts with 12 and may not.
    NameText->EditStyle().Wrap =
        space != std::string::npos && std::max(space, name.size() - name.rfind(' ') - 1) <= LongestWord;
    NameText->SetText(name);
}

// Life and shield come from the caller, but the maxima, the team and the buffs are read from the
// unit when this runs. The attack value is accepted and not shown.
void MapAvatar::RefreshAttrs2(int hp, int, int es) {
    Life->SetSprite(Warrior->Team == Teams::Player ? "UI/HeroLife" : "UI/MonsterLife");
    Fill(*Life, hp, Warrior->MaxHP);

    const bool hasShield = Warrior->MaxES > 0;
    Frame->SetSprite(hasShield ? "UI/BarFrameWithShield" : "UI/BarFrame");
    Shield->GetNode().SetActive(hasShield);
    Fill(*Shield, es, Warrior->MaxES);

    if (auto* boss = As<BossNpc>(Warrior)) BattleStage->Hud().SetBossBar(boss, boss->HP);
    RefreshBuffDebuff();
    RefreshSortingOrder();
}

MapAvatar::Action MapAvatar::DelayRefreshAttrs() {
    // Held weakly, because the avatar may be gone by the time the action runs.
    return [self = Weak(this), hp = Warrior->HP, attack = Warrior->BasicAttackValue(), es = Warrior->ES] {
        if (self) self->RefreshAttrs2(hp, attack, es);
    };
}

void MapAvatar::RefreshBuffDebuff() {
    bool hasBuff = false;
    bool hasDebuff = false;
    if (!hidden && !Is<BossNpc>(Warrior)) {
        for (const Buff* buff : Warrior->Buffs()) {
            if (const auto* status = As<ISkillBuffOrDebuff>(buff)) (status->Debuff ? hasDebuff : hasBuff) = true;
        }
    }
    // The first sign is for a buff, or for a debuff if that is all there is. The second appears
    // just when there are both.
    ShowSign(*BuffSign1, hasBuff ? "BuffIcon" : hasDebuff ? "DebuffIcon" : "");
    ShowSign(*BuffSign2, hasBuff && hasDebuff ? "DebuffIcon" : "");
}

// The label

bool MapAvatar::ShowsLabel() const {
    return !hidden && DisplayContent->IsActiveInScene() && Frame->GetNode().IsActiveInScene();
}

std::vector<Rect> MapAvatar::LabelParts() const {
    std::vector<Rect> parts;
    if (!ShowsLabel()) return parts;
    for (const Image* part : {Frame, BuffSign1, BuffSign2}) {
        if (part->GetNode().IsActiveInScene()) parts.push_back(part->GetNode().ScreenRect());
    }
    // The letters rather than the box, which is wider than most names.
    const Affine toScreen = NameText->GetNode().LocalToScreen();
    // A name faded out completely takes up no room, so other labels need not avoid it.
    if (NameText->GetNode().IsActiveInScene() && NameText->Color.a > 0) {
        for (const Rect& line : NameText->RangeRects(0, NameText->CharacterCount()))
            parts.push_back(toScreen.Bounds(line));
    }
    return parts;
}

std::vector<Rect> MapAvatar::NumberParts() const {
    std::vector<Rect> parts;
    if (!DhpAniTrans->IsActiveInScene()) return parts;
    for (const Node* child : DhpAniTrans->Children()) {
        const auto* number = child->Get<TextMeshUpAni>();
        // The same goes for a number that has faded out.
        if (!number || !number->Body->IsActiveInScene() || number->Body->Tint.a <= 0) continue;
        Text& letters = *number->TextMesh;
        const Affine toScreen = letters.GetNode().LocalToScreen();
        for (const Rect& line : letters.RangeRects(0, letters.CharacterCount())) parts.push_back(toScreen.Bounds(line));
    }
    return parts;
}

Rect MapAvatar::LabelScreenRect() const {
    const std::vector<Rect> parts = LabelParts();
    if (parts.empty()) return {};
    // Starts from a real part, because an empty rectangle at the origin could stretch the union to
    // the screen's corner.
    Rect whole = parts.front();
    for (const Rect& part : parts) whole = whole.Union(part);
    return whole;
}

void MapAvatar::ShiftLabel(Vector2 pixels) {
    const Affine toScreen = Plate->Parent()->LocalToScreen();
    // Converted as a direction, so the scale and any flip of the parent count but its position
    // does not. The shift is added to the resting place, not to the last shift, so zero puts the
    // label back.
    const Vector2 local = toScreen.Inverse().Direction(pixels);
    Plate->SetPosition(PlateOffset + local);
}

// Having acted

MapAvatar::Action MapAvatar::DelayRefreshActionDone() {
    return [self = Weak(this), done = Warrior->ActionDone] {
        if (self) self->RefreshActionDone(done);
    };
}

void MapAvatar::RefreshActionDone(bool done) {
    // Kept even if the method returns early, so that `SetAni` can give the right colour to a
    // figure loaded later.
    actionDone = done;
    if (Warrior->Team != Teams::Player || !SkAni->Data() || !GetNode().IsActiveInScene()) return;
    // Or a unit that is freed again at once would be stopped after all.
    StopAllRoutines();
    StartRoutine(ShowActionDone(done));
}

Routine MapAvatar::ShowActionDone(bool done) {
    AnimationTrack& track = SkAni->Track;
    // A unit whose track was emptied after it acted goes back to idling.
    if (!done && track.CurrentName().empty()) track.Queue(WarriorAniNameDefine::IdleAni(Warrior), true);
    co_yield Seconds(0.02f);
    SkAni->Color = done ? actionDoneColor : Color::White;
    if (!done) co_return;

    // The next node of the queue may have started a blow or a death by now, whose events must not be lost.
    while (track.Current() && !track.Current()->Loop && !track.Current()->IsComplete()) co_yield NextFrame;
    // A looping animation was not waited for, as it would never complete. A death stays on the
    // track, so a fallen unit keeps its pose.
    if (track.CurrentName() != WarriorAniNameDefine::Die) track.PlayEmpty(1);
}

// The figure

void MapAvatar::SetAni(std::string_view aniName, bool loop, const SkeletonAction& beforeSet,
                       const SkeletonAction& afterSet) {
    // The figure must come first: the skins and the animation are set on its data. The broken
    // parts follow each time, since a new figure knows nothing of them.
    const bool isNew = LoadFigure(beforeSet);
    ShowBrokenParts();
    SkAni->Track.Play(aniName, loop);
    SkAni->Color = actionDone ? actionDoneColor : Color::White;
    RefreshSortingOrder();
    if (afterSet) afterSet(*SkAni);

    const auto isReady = [](const MapAvatar* avatar) { return avatar->hidden || avatar->SkAni->Data(); };
    // Hidden avatars hold nobody up. A figure loaded later, after a change of form for instance,
    // raises the event again, so listeners must bear hearing it more than once.
    if (isNew && std::ranges::all_of(BattleStage->Avatars, isReady)) {
        EventManager::Instance().TriggerEvent(EventTypeDefine::AllAniLoadDone);
    }
}

/// At once, because the notices that follow a summoning already ask for the lengths of its animations.
bool MapAvatar::LoadFigure(const SkeletonAction& beforeSet) {
    const std::string key = ClientRes::ModelRes(*Warrior) + "_SkeletonData.asset";
    if (key == modelKey) return false;
    // An empty key means that this is the avatar's first figure, so the other forms are fetched
    // just once.
    if (modelKey.empty()) HoldOtherForms();
    // The key asked for is kept even if the fallback has to serve, so a missing figure is not
    // looked for again at every animation.
    modelKey = key;

    SkeletonRef data = Assets::Instance().Load<SkeletonData>(key);
    if (!data) data = Assets::Instance().Load<SkeletonData>(FallbackModel);
    // Runs only when a figure is loaded, while `afterSet` runs after every `SetAni`.
    if (beforeSet) beforeSet(*SkAni);
    SkAni->SetData(std::move(data));
    SkAni->FigureScale = {Warrior->Team == Teams::Player ? 1.0f : -1.0f, 1};
    SkAni->Track.EventRaised.Add(this, &MapAvatar::OnTrackEvent);
    return true;
}

/// A change of form would otherwise decode its figure in the middle of a turn, which stalls that frame.
void MapAvatar::HoldOtherForms() {
    const std::string key = ClientRes::ModelRes(*Warrior);
    // In state "Rage", a key "NpcAni/Wolf/Rage/Wolf" gives the folder "NpcAni/Wolf/". A unit
    // without a state, or whose path does not name it, has no other forms to hold.
    const std::size_t form = key.rfind("/" + Warrior->State + "/");
    if (Warrior->State.empty() || form == std::string::npos) return;

    // The figures of a unit's forms lie side by side in its folder.
    const std::string folder = key.substr(0, form + 1);
    Assets& assets = Assets::Instance();
    const MediaIndex::Entries& skeletons = assets.Index.All(MediaIndex::Kind::Skeleton);
    // The names are sorted, so those that share the folder are neighbours, and the first that
    // differs ends the search.
    for (auto entry = skeletons.lower_bound(folder); entry != skeletons.end() && entry->first.starts_with(folder);
         ++entry) {
        if (SkeletonRef data = assets.Load<SkeletonData>(entry->first)) assets.Hold(*this, std::move(data));
    }
}

void MapAvatar::ShowBrokenParts() {
    const auto* boss = As<BossNpc>(Warrior);
    if (!boss) return;
    // Starts again from the whole body, because the skins of the destroyed parts are added on top
    // of it.
    SkAni->SetSkin("base");
    for (const BossPart* part : boss->Subs) {
        if (part->IsDead()) SetDestroyedPart(part->ID);
    }

    // Parts that fell in an earlier attempt at this boss were never made.
    const auto* row = QuorinFactory::WarriorFactory().GetBossConfigDic().Find(boss->ID);
    if (!row || !row->Subs) return;
    for (const auto& [name, config] : *row->Subs) {
        if (std::ranges::count(boss->Subs, name, &BossPart::ID) == 0) SetDestroyedPart(name);
    }
}

void MapAvatar::SetDestroyedPart(std::string_view partName) {
    SkAni->AddSkin(partName);
}

// Runs once, at the next event of that name. Several actions waiting for the same name run in the
// order they were added.
void MapAvatar::OnNextAniEvent(std::string name, Action action) {
    armed.emplace_back(std::move(name), std::move(action));
}

void MapAvatar::OnTrackEvent(const std::string& name) {
    AniEvent(name);
    // The due actions are copied out and struck off before any of them runs. An action may then
    // wait for the same event again without being erased or disturbing the loop.
    std::vector<Action> due;
    for (const auto& [event, action] : armed) {
        if (event == name) due.push_back(action);
    }
    std::erase_if(armed, [&](const auto& handler) { return handler.first == name; });
    for (const Action& action : due) action();
}

void MapAvatar::AddDhpAni(TextMeshUpAni& number) {
    // Earlier numbers make room before the new one joins them: after three, the first has been
    // moved by 0.6 and the second by 0.3.
    for (Node* earlier : DhpAniTrans->Children()) earlier->SetPosition(earlier->Position() + Vector2{0, NumberSpacing});
    number.GetNode().SetParent(*DhpAniTrans);
    // Set after the change of parent, so that it counts from the new one.
    number.GetNode().SetPosition({});
    number.GetNode().SetScale(2);
}

} // namespace Quorin
