/*
 * Runs the dial around the selected hero: fills in its pictures, seats its buttons, and hands
 * clicks on to the actions that its owner has set. ShowHeroButts sets SelHero, which the pictures,
 * the judging of the skill and the seating all read, and Close clears it. In between, OnLateUpdate
 * moves the dial to the hero's avatar each frame and seats the buttons anew. Refresh judges the
 * skill by the two estimates, and reads them afresh only when asked to.
 */
#include "client/battle/hud/HeroControlButts.h"

#include <algorithm>

#include "battle/factories/WarriorFactory.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/pve/BattlePVE.h"
#include "battle/pve/PatternSkill.h"
#include "battle/text/DisplayValues.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/DialSeating.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/battle/input/BattleOpStates.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "client/shell/View.h"
#include "client/shell/input/GuideManager.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/views/UIViewManager.h"
#include "client/widgets/Widget.h"
#include "engine/animation/Tweens.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/values/Dbase.h"

namespace Quorin {
namespace {

bool TutorialShown() {
    const Node* guide = UIViewManager::Ins().GuideCanvas.Get();
    return guide && std::ranges::any_of(guide->Children(), [](const Node* view) { return view->IsActive(); });
}

} // namespace

void HeroControlButts::OnCreate() {
    AddShortClickOp(*SkillButt, OpDefine::ClickSkillBtn, [this] { SelectSkill(); });
    AddLongClickOp(*SkillButt, OpDefine::LongClickSkillBtn, [this] { ShowSkillDesc(); });
    // A hold shows the description while it lasts; the tutorial keeps it open to speak of it, and closes it itself.
    Listen(SkillButt->LongClickReleased, [this] {
        if (!TutorialShown()) ShowSkillDesc(false);
    });
    AddClickOp(*CompleteMoveButt, OpDefine::ClickCompleteMoveBtn, [this] { DoCompleteMoveTo(); });
    AddClickOp(*BgBtn, OpDefine::ClickHeroCtrlBg, [this] { ClickBg(); });

    GuideManager& guide = GuideManager::Instance();
    guide.AddGuideTarget(OpDefine::ClickSkillBtn, SkillButt->ShortClick, SkillButt->GetNode());
    guide.AddGuideTarget(OpDefine::ClickCompleteMoveBtn, *CompleteMoveButt);
    guide.AddGuideTarget(OpDefine::LongClickSkillBtn, SkillButt->LongClick, SkillButt->GetNode());
    guide.AddGuideTarget(OpDefine::ClickHeroCtrlBg, *BgBtn);
    Listen(EventManager::Instance().Named(EventTypeDefine::PatternSkillActive), &HeroControlButts::PatternSkillActive);
}

void HeroControlButts::PatternSkillActive(const Dbase* payload) {
    // Sets the button directly, without CanFire: -1 in "ac" disables it, 0 or a missing payload
    // enables it, and the next Refresh decides again.
    if (GetNode().IsActiveInScene()) SkillButt->SetInteractable(!payload || payload->QueryInt("ac") >= 0);
}

void HeroControlButts::ShowHeroButts(Hero* hero) {
    if (!hero || hero->ActionDone) return Close();
    SelHero = hero;
    // Needs SelHero, and comes before the turn, so that the dial opens at this hero and not where
    // the last one left it.
    FollowHero();
    Ani(true);
    ShowSkills();
    Refresh(true);
}

void HeroControlButts::ShowSkills() {
    UIExt::Hide(PatternObj);
    ShowCardPattern(BattleCards, {});
    // Not every hero has a passive.
    PaskillImg->SetSprite(nullptr);
    for (const Skill* skill : WarriorFactoryEx::GetHeroAllSkills(SelHero, DisplayValues::Displable)) {
        // A pattern skill is known by the buff that the hero bears under the skill's ID. What is
        // neither active nor a pattern counts as a passive, and of several passives the last one's
        // picture stays.
        const Buff* buff = SelHero->GetBuffByID(skill->ID);
        if (const auto* active = As<ActiveSkill>(skill)) {
            ActiveSkillImg->SetSprite(ClientRes::Icon(*active));
            UIExt::Show(EnergyObj);
            EnCost->SetNumber(active->FireCost());
        } else if (const auto* pattern = As<PatternSkill>(buff)) {
            ActiveSkillImg->SetSprite(ClientRes::Icon(*pattern));
            UIExt::Hide(EnergyObj);
            UIExt::Show(PatternObj);
            ShowCardPattern(BattleCards, pattern->CardsPattern());
        } else {
            PaskillImg->SetSprite(ClientRes::Icon(*skill));
        }
    }
}

HeroControlButts& HeroControlButts::Refresh(bool refreshEstimate) {
    if (!SelHero) return *this;
    if (refreshEstimate) {
        EstimatedEnery = SelHero->Battle().PVE().Energy;
        EstimatedHp = SelHero->HP;
    }
    SkillButt->SetInteractable(CanFire());
    CompleteMoveButt->SetInteractable(SelHero->CanMove());
    return *this;
}

// Reads SelHero unchecked, so callers rule out null first, as Refresh and SelectSkill do.
bool HeroControlButts::CanFire() const {
    ActiveSkill* skill = SelHero->GetDefaultActiveSkill();
    return skill && SelHero->CanFireSkill() &&
           skill->BT().IfSkillCanFire(SelHero, skill, BattlePVE::Estimate{EstimatedEnery, EstimatedHp});
}

void HeroControlButts::Close() {
    Ani(false);
    // From here on OnLateUpdate no longer follows, so the closing turn plays out where the dial
    // stands.
    SelHero = nullptr;
    // Without its background nothing could close it.
    ShowSkillDesc(false);
    // Has to come last, because ShowSkillDesc shows the background even when it hides the
    // description.
    UIExt::Hide(BgBtn);
}

void HeroControlButts::ShowSkillDesc(bool show) {
    // Shown for both values: once the description is gone, the next click on the background closes
    // the dial.
    UIExt::Show(BgBtn);
    UIExt::SetActive(SkillDesc, showSkillDesc = show);
    if (show && IsAlive(SelHero))
        SkillDesc->SetSkills(WarriorFactoryEx::GetHeroAllSkills(SelHero, DisplayValues::Displable));
}

void HeroControlButts::SetAfterMoved(bool moved) {
    UIExt::SetActive(CompleteMoveButt, moved);
}

void HeroControlButts::ClickBg() {
    showSkillDesc ? ShowSkillDesc(false) : Close();
}

void HeroControlButts::SelectSkill() {
    if (!SelHero || !SelHero->GetDefaultActiveSkill()) return UIExt::TipPopup("NoActionFire");
    // The reasons are tried in order, so a hero both controlled and channelling is told the first;
    // every other refusal reads as a lack of energy.
    if (!CanFire())
        return UIExt::TipPopup(SelHero->Controlled()     ? "HeroControlled"
                               : SelHero->IsChanneling() ? "HeroChannelling"
                                                         : "LackEnergy");
    ShowSkillDesc(false);
    CallIfSet(OnDoSkill);
}

void HeroControlButts::DoCompleteMoveTo() {
    // Runs before Close, while SelHero still names the hero whose action ends.
    CallIfSet(OnDoCompleteMoveTo);
    Close();
}

void HeroControlButts::SelectAttack() const {
    CallIfSet(OnDoAttack);
}

void HeroControlButts::DoMove() const {
    CallIfSet(OnDoMoveTo);
}

void HeroControlButts::Ani(bool show) {
    OnAni = true;
    // Drops a turn still under way, so that two of them do not pull at the same parts.
    Sequence.Kill();
    RotatePart->CatchesPointer = show;
    const float angle = show ? 0 : ClosedAngle;
    const Tween background = Tweens::Rotate(*RotateBg, angle, AniTime);
    const Tween part = Tweens::Rotate(*RotatePart, angle, AniTime).OnComplete([this] { OnAni = false; });
    // Opening plays in sequence, the background from 0 to 0.15 s and the buttons from 0.15 to 0.3
    // s; closing turns both at once. The buttons do not finish before the background either way,
    // so their end clears OnAni.
    Sequence = Tween::Sequence(*this).Append(background).Insert(show ? AniTime : 0, part);
}

void HeroControlButts::OnLateUpdate(float) {
    // Out in the open there is nothing to turn behind, so the parts fade as they turn.
    for (Node* node : {RotateBg, RotatePart})
        node->Tint.a = std::max(0.0f, 1 - std::abs(std::remainder(node->Rotation(), 360.0f) / (ClosedAngle + 10)));
    if (SelHero) FollowHero();
}

void HeroControlButts::FollowHero() {
    const BattleStage& stage = BattleStage::Instance();
    const MapAvatar* avatar = stage.GetAvatarByWarrior(SelHero);
    if (!avatar) return;
    const Cell at{avatar->X(), avatar->Y()};
    Dial->SetWorldPosition(stage.GetGridScreenCenterPos(at.X, at.Y));
    Dial->Tint.a = stage.InBattleOps->IsIn<OpSelMovingPath>() ? 0.4f : 1;
    // Targets are marked after the walk that reaches them, so the seat is chosen anew as the marks change.
    Arrange(at);
}

void HeroControlButts::Arrange(Cell at) {
    const BattleStage& stage = BattleStage::Instance();
    const auto isTarget = [&](int x, int y) {
        const MapTile* tile = stage.GetMapTileAt(x, y);
        return tile && (tile->AttackableFlag->GetNode().IsActive() || tile->SkillOnEnemyFlag->GetNode().IsActive());
    };
    // The first test that holds sets the cost, so their order matters: a marked enemy costs 40 as
    // a target, not 30 as an enemy, and a row below the map counts as cards before any tile or
    // unit is looked up.
    const DialSeating seating = DialSeating::Choose([&](Cell step) {
        const Cell cell{at.X + step.X, at.Y + step.Y};
        if (cell.Y >= stage.Map()->Height) return DialSeating::OverCards;
        if (isTarget(cell.X, cell.Y)) return DialSeating::OverTarget;
        MapTile* tile = stage.GetMapTileAt(cell.X, cell.Y);
        if (const Warrior* unit = stage.Map()->GetAt(cell.X, cell.Y); unit && unit != SelHero)
            return unit->Team == SelHero->Team ? DialSeating::OverFriend : DialSeating::OverEnemy;
        // The name of whoever stands above hangs into this cell.
        const Warrior* above = stage.Map()->GetAt(cell.X, cell.Y - 1);
        if (above && above != SelHero) return DialSeating::OverName;
        if (isTarget(cell.X, cell.Y + 1)) return DialSeating::OverTargetsHead;
        return std::ranges::count(stage.InBattleOps->PathInSel(), tile) > 0 ? DialSeating::OverPath : DialSeating::Free;
    });
    SkillButt->GetNode().SetPosition(seating.Skill);
    // The price hangs on the side that faces away from the hero's row.
    for (Node* tag : {EnergyObj, PatternObj}) tag->SetPosition({0, seating.Skill.y > 1 ? 49.0f : -49.0f});
    PaskillImg->GetNode().SetPosition(seating.Passive);
    CompleteMoveButt->GetNode().SetPosition(seating.Complete);
    // The picture points right and has a radius of 128, so a seat with middle 5 turns it by 225
    // degrees and scales it by 124 / 128.
    Arc->SetRotation(seating.Degrees);
    Arc->SetScale(seating.Radius / DialSeating::ArcRadius);

    // The description goes to the half without the hero. On a map 9 wide, columns 0 to 3 count as
    // left, and the middle column 4 as right.
    const bool heroOnLeft = at.X < stage.Map()->Width / 2;
    SkillDesc->GetNode().SetAnchoredPosition({heroOnLeft ? 460.0f : -460.0f, -40});
}

} // namespace Quorin
