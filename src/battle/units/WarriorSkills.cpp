/*
 * Keeps a unit's active skills and buffs, and the values derived from them: the default skill's
 * ID, the control and channel counts and the remembered pattern skill. Inborn passives and
 * companion buffs go through the battle, while active skills enter the unit's list directly. The
 * two internal buff methods change the list and the derived values together, so a change to the
 * list made elsewhere would leave those values stale.
 */
#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/CountDownBuff.h"
#include "battle/frames/SkillEx.h"
#include "battle/pve/PatternSkill.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"

namespace Quorin {

namespace {

// The first letters are compared before the rest: IDs of one length are many, and most differ at once, where `==`
// would call `memcmp` for each. Every buff given or asked after looks through the unit's buffs.
template <class T>
T* FindByID(std::span<T* const> skills, std::string_view id) {
    for (T* skill : skills) {
        const std::string& held = skill->ID;
        // Equal sizes mean that a non-empty `id` is matched by a non-empty `held`; the empty()
        // test comes first because front() is undefined on an empty string.
        if (held.size() == id.size() && (id.empty() || held.front() == id.front()) && held == id) return skill;
    }
    return nullptr;
}

void AssertOwns(const Warrior* unit, const ActiveSkill* skill, std::string_view id) {
    FC::Assert(skill && skill->Owner == unit, [&] { return fmt::format("skill named: {} doest not exist.", id); });
}

} // namespace

void Warrior::AddSkill(Skill* skill) {
    auto* active = As<ActiveSkill>(skill);
    if (!active) {
        Buff* passive = As<Buff>(skill);
        FC::Assert(passive != nullptr, "a skill must be an active skill or a buff");
        return Battle().AddBuff(passive, nullptr, true);
    }

    // Each inborn active skill is added as the default, so after A and then B the default is B.
    AddActiveSkill(active, true);
    if (active->WithBuffType().empty()) return;
    auto* companion = Battle().Create<BuffWithOwnerByActiveSkill>(active->WithBuffType(), active->Owner);
    // The two are linked before the buff is handed to the battle, so whatever runs on attaching
    // finds both ends set.
    active->WithBuff = companion;
    companion->RelyOn = active;
    Battle().AddBuff(companion, nullptr, true);
}

void Warrior::AddActiveSkill(ActiveSkill* skill, bool asDefault) {
    FC::Assert(!GetActiveSkillByID(skill->ID), [&] {
        return "skill named: " + skill->ID + " has aleardy existed. Use ReplaceActiveSkill to replace it.";
    });
    activeSkills.push_back(skill);
    if (asDefault) defaultSkillID = skill->ID;
}

void Warrior::ReplaceActiveSkill(std::string_view removeID, std::string_view addID) {
    // Removal comes first, or replacing a skill by one of the same ID would fail the duplicate
    // check. An unknown removeID gives null, which erases nothing.
    std::erase(activeSkills, GetActiveSkillByID(removeID));
    AddActiveSkill(Battle().Create<ActiveSkill>(addID, this), true);
}

void Warrior::RemoveActiveSkill(const ActiveSkill* skill) {
    AssertOwns(this, skill, skill->ID);
    RemoveActiveSkill(skill->ID);
}

void Warrior::RemoveActiveSkill(std::string_view id) {
    ActiveSkill* skill = GetActiveSkillByID(id);
    AssertOwns(this, skill, id);
    std::erase(activeSkills, skill);
    if (defaultSkillID == id) defaultSkillID.clear();
}

ActiveSkill* Warrior::GetActiveSkillByID(std::string_view id) const {
    return FindByID<ActiveSkill>(activeSkills, id);
}

Buff* Warrior::GetBuffByID(std::string_view id) const {
    return FindByID<Buff>(buffs, id);
}

PatternSkill* Warrior::PatternSkill() const {
    // An empty optional means not yet looked for, while a null inside it means that there is none,
    // so a fruitless search is remembered too.
    if (!patternSkill) patternSkill = GetBuffSkill<Quorin::PatternSkill>();
    return *patternSkill;
}

std::vector<Skill*> Warrior::AllSkills() const {
    std::vector<Skill*> skills;
    skills.reserve(buffs.size() + activeSkills.size());
    ForEachSkill([&](Skill* skill) { skills.push_back(skill); });
    return skills;
}

bool Warrior::AddOrOverBuffInternal(Buff*& buff) {
    Buff* held = GetBuffByID(buff->ID);
    if (!held) {
        buffs.push_back(buff);
        patternSkill.reset();
        CountBuff(buff, 1);
        return false;
    }

    auto* heldRounds = As<CountDownBuff>(held);
    const auto* newRounds = As<CountDownBuff>(buff);
    // Rounds and layers merge only where both buffs have them; the list and the counts stay as
    // they are, since no buff is added.
    if (heldRounds && newRounds) SkillEx::ExpandRound(heldRounds, newRounds->RoundNum);

    auto* heldLayers = As<ISkillWithOverlays>(held);
    const auto* newLayers = As<ISkillWithOverlays>(buff);
    if (heldLayers && newLayers) SkillEx::ExpandOverlay(heldLayers, newLayers->Layers(), newLayers->MaxOverlays);

    buff = held;
    return true;
}

void Warrior::RemoveBuffInternal(Buff* buff) {
    // Matches the object, not the ID: a buff that was absorbed by a held one is not in the list
    // and fails here.
    FC::Assert(buffs.EraseIf([buff](const Buff* held) { return held == buff; }) > 0,
               [&] { return "buff " + buff->ID + " has not been attached to target " + ID; });
    patternSkill.reset();
    CountBuff(buff, -1);
}

void Warrior::CountBuff(const Buff* buff, int change) {
    // Counts rather than flags, because controls overlap: with two held, removing one leaves 1 and
    // the unit stays controlled.
    if (Is<ISkillWithControl>(buff)) controls += change;
    if (Is<Channeling>(buff)) channels += change;
}

} // namespace Quorin
