// The operations of `MapAniPlayer` that show an attack on the map itself.

#include "battle/frames/Buff.h"
#include "battle/frames/Skill.h"
#include "battle/units/Warrior.h"
#include "client/battle/playback/AttackAniNames.h"
#include "client/battle/playback/MapAniPlayer.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/StageEffects.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/reporting/BugReporter.h"
#include "client/shell/views/MainCamera.h"
#include "data/ClientConfig.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Node.h"

namespace Quorin {
namespace {

/// Between the numbers of one unit.
constexpr float NumberDelay = 0.1f;

// The number destroys its own node when it stops, so the caller keeps no hold on it.
void Launch(TextMeshUpAni& number, MapAvatar& avatar, float delay) {
    number.AfterStop = [&number] { number.GetNode().Destroy(); };
    number.StartAni(delay);
    avatar.AddDhpAni(number);
}

void VanishWhenPlayed(MapEffect& effect) {
    effect.SkAni->Track.Completed.Add(&effect, [&effect] { effect.GetNode().Destroy(); });
}

std::string IdOf(const std::optional<TargetInfo>& side) {
    return side ? side->Target->ID : "";
}

std::string CellOf(const std::optional<TargetInfo>& side) {
    return side ? fmt::format("({},{})", side->TarX, side->TarY) : "(-1,-1)";
}

} // namespace

// Adds one batch per call, even when `damages` is empty, so that batches and "bloodAt" events stay
// in step. It has to come before the event that is to show the batch.
void MapAniPlayer::SetDamageValue(const std::vector<DhpInfo>& damages, MonitoringDHPAniError monitoring) {
    monitoringDHPAniError = std::move(monitoring);
    cachedDamageAni.push_back(DamageNumbers(damages));
}

MapAniPlayer& MapAniPlayer::PlayAttackAniOnMap(MapAvatar& attackerAvatar, MapAvatar* targetAvatar,
                                               const AvatarList& avAddTars, Skill* skill) {
    AvatarList targets = avAddTars;
    // The main target goes first, and a null one is left out, so the handlers below share a single
    // list.
    if (targetAvatar) targets.insert(targets.begin(), targetAvatar);

    // The handlers are set before the animation starts, because its events set them off. Nothing
    // is added to the queue here: a caller that wants the queue to wait must add a node for that.
    PlayHurtAniByAttack(attackerAvatar, targets);
    PlayDamageHPAniOnMap(attackerAvatar);
    PlayExtraAttackAniOnMap(attackerAvatar, targets, skill);

    const Warrior* attacker = attackerAvatar.Warrior;
    const std::string name = AttackAniNames::OnMap(*attacker, skill);
    PlayAnisOutOfQueue(attackerAvatar, {name, WarriorAniNameDefine::IdleAni(attacker)}, true);
    return *this;
}

// With no targets, as `PassiveSkillEffect` calls it, the grid part has nobody to mark and just the
// full-screen effect can appear.
void MapAniPlayer::PlayExtraAttackAniOnMap(MapAvatar& attacker, AvatarList targets, Skill* skill) {
    PlayGridAniByAttack(attacker, std::move(targets), skill);
    PlayFullScreenAniByAttack(attacker, skill);
}

void MapAniPlayer::PlayHurtAniByAttack(MapAvatar& attacker, AvatarList targets) {
    // The handler owns its copy of the list, as the event comes after this call has returned. The
    // references are weak, so a target may be gone by then and is skipped.
    attacker.OnNextAniEvent("attackAt", [this, targets = std::move(targets)] {
        for (MapAvatar* target : targets) {
            if (!target) continue;
            PlayAnisOutOfQueue(*target, {WarriorAniNameDefine::Hurt, WarriorAniNameDefine::IdleAni(target->Warrior)},
                               true);
        }
    });
}

void MapAniPlayer::PlayGridAniByAttack(MapAvatar& attacker, AvatarList targets, Skill* skill) {
    // `skill` is kept as a plain pointer and its ID is read when the event comes, so the skill
    // must still exist then. Null is allowed and means no effect.
    attacker.OnNextAniEvent("preattackAt", [this, targets = std::move(targets), skill] {
        const std::string effect = skill ? ClientRes::GridAni(skill->ID) : "";
        if (effect.empty()) return;
        for (MapAvatar* target : targets) {
            if (target)
                stage.CreateMapEff(effect, target->GetNode(), target->SortingOrder(), false, 0, 0, VanishWhenPlayed);
        }
    });
}

void MapAniPlayer::PlayFullScreenAniByAttack(MapAvatar& attacker, Skill* skill) {
    // Made once per event, however many targets there are.
    attacker.OnNextAniEvent("FSAt", [this, skill] {
        const std::string effect = skill ? ClientRes::FullScreenAni(skill->ID) : "";
        if (!effect.empty()) stage.CreateFullScreenAni(effect);
    });
}

void MapAniPlayer::PlayDamageHPAniOnMap(MapAvatar& attacker) {
    attacker.OnNextAniEvent("bloodAt", [this] {
        if (!cachedDamageAni.empty()) {
            // The batch is taken out before it is shown, so the next event gets the next batch:
            // with A and B prepared, the first event shows A and the second B.
            const std::vector<DamageNumber> numbers = std::move(cachedDamageAni.front());
            cachedDamageAni.pop_front();
            ShowNumbers(numbers);
        }
        // Runs even when no numbers were waiting, so the bars are still brought up to date at the
        // blow.
        stage.Hud().RefreshAvatars(nullptr);
    });
}

void MapAniPlayer::ShowNumbers(const std::vector<DamageNumber>& numbers) {
    // Delays are counted per unit and start at 0. Three numbers on one unit start at 0, 0.1 and
    // 0.2, while the first number on another unit starts at 0 too.
    std::map<const Warrior*, float> delays;
    for (const DamageNumber& number : numbers) {
        // Looks the unit up by the cell that was hit, unlike `ShowNumbersOnBoard`, which goes by
        // the unit itself. An empty cell is reported and the remaining numbers are still shown.
        MapAvatar* avatar = stage.GetAvatarAt(number.Hit.X, number.Hit.Y);
        if (!avatar) {
            ReportLostNumber(number.Hit.X, number.Hit.Y);
            continue;
        }
        float& delay = delays[avatar->Warrior];
        Launch(number.CreateView(), *avatar, delay);
        delay += NumberDelay;
        MainCamera::Instance().ShakeCamera(number.Hit.Crit);
    }
}

void MapAniPlayer::ReportLostNumber(int x, int y) const {
    // The binding follows the order of the fields in `MonitoringDHPAniError`; reordering them
    // there would mix up the report.
    const auto& [attacker, target, others, skill] = monitoringDHPAniError;
    std::string text = fmt::format("errer hp ani at {},{}。atker = {},{}。target = {},at{}addTarget info = ", x, y,
                                   IdOf(attacker), CellOf(attacker), IdOf(target), CellOf(target));
    if (!others.empty()) text += fmt::format("lenth {}  .ids = ", others.size());
    for (const TargetInfo& other : others)
        text += fmt::format("{} ,( {} , {} )", other.Target->ID, other.TarX, other.TarY);
    // The skill may be null, as in a plain attack, and is then written as empty text.
    BugReporter::SaveAndSendError(text + "。skill = " + (skill ? skill->ID : ""), "  ");
}

// Starts without delay, so it does not take turns with damage numbers that are already rising.
void MapAniPlayer::PlayAddHPAniOnMap(MapAvatar& avatar, int dhp) {
    Launch(TextMeshUpAni::Create(dhp, TextMeshUpAni::BattleNumsColor::Green), avatar, 0);
}

void MapAniPlayer::PlayAddESAniOnMap(MapAvatar& avatar, int des) {
    Launch(TextMeshUpAni::Create(des, TextMeshUpAni::BattleNumsColor::Blue), avatar, 0);
}

void MapAniPlayer::PlayStatusMarkOnMap(MapAvatar& avatar, const Buff& buff, bool gained) {
    Launch(TextMeshUpAni::CreateMark(ClientConfig::BuffName(buff.ID), gained), avatar, 0);
}

// Needs no cell and no animation event. A unit that is missing or hidden is passed over without a
// report, and the camera does not shake.
void MapAniPlayer::ShowNumbersOnBoard(const std::vector<DamageNumber>& numbers) {
    std::map<const Warrior*, float> delays;
    for (const DamageNumber& number : numbers) {
        MapAvatar* avatar = stage.GetAvatarByWarrior(number.Hit.Warrior, true, false);
        if (!avatar || avatar->HiddenAvatar()) continue;
        // A reference into the map, so the increase below carries over to this unit's next number.
        float& delay = delays[avatar->Warrior];
        Launch(number.CreateView(), *avatar, delay);
        delay += NumberDelay;
    }
}

} // namespace Quorin
