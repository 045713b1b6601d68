/*
 * Makes skills and buffs from their IDs, and attaches and removes buffs. A buff with an owner is
 * kept by that unit and one without goes into `GroundBuffs`, where `rangeFreeCounters` must stay
 * in step with the buffs it counts. AddBuff asks for immunity, then resistance, and lets hooks
 * replace the buff before it attaches. A channelled spell is a buff too, made and started in two
 * calls.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/factories/SkillFactory.h"
#include "battle/frames/Capabilities.h"
#include "battle/rules/Battle.h"
#include "framework/Assert.h"
#include "framework/Log.h"

namespace Quorin {

Skill* Battle::CreateSkill(std::string_view id, Warrior* owner) {
    return SkillFactory::Instance().Create(id, owner);
}

void Battle::ThrowWrongClass(std::string_view id) {
    throw std::runtime_error(fmt::format("the skill is not of the kind that is needed here: {}", id));
}

Buff* Battle::GiveBuff(std::string_view id, Warrior* owner, Warrior* by) {
    Buff* buff = Create(id, owner);
    AddBuff(buff, by);
    // This is the buff made above even if it was refused or a hook put another in its place, so
    // the pointer does not prove that it is attached.
    return buff;
}

void Battle::AddBuff(Buff* buff, Warrior* by, bool addSkill) {
    // Read once, ahead of the hooks: a buff that replaces this one still goes to this owner.
    Warrior* const owner = buff->Owner;
    if (owner && owner->IsDead() && !addSkill) {
        return Log::Info(fmt::format("target {} hp <= 0 , add buff {}", owner->ID, buff->ID));
    }

    // From here BuffDecided follows exactly once, whichever way the questions end. The exit for a
    // dead owner comes earlier, so it leaves no question without a decision.
    BuffAsked(buff, by);
    BeforePrepareAddBuff(buff, by);
    bool cancel = false;
    PrepareAddBuffIfImmuned.FireFor(owner, buff, owner, cancel);
    if (cancel) return BuffDecided(buff, SimAddBuffResult::Immuned);
    PrepareAddBuffIfResisted(buff, owner, cancel);
    if (cancel) return BuffDecided(buff, SimAddBuffResult::Resisted);
    BuffDecided(buff, SimAddBuffResult::Add);

    ReadyAddBuff(buff, by);
    FC::Assert(buff != nullptr, "a buff was replaced with a null");
    BeforeAddBuff(buff, by);
    BeforeBuffAttached(buff, by);

    if (!owner) {
        // RemoveBuff erases every equal pointer but lowers the counter once. A buff entered twice
        // would raise `rangeFreeCounters` to 2 and leave it at 1 after removal.
        FC::Assert(std::ranges::count(GroundBuffs, buff) == 0,
                   [&] { return "buff " + buff->ID + " already attached to ground"; });
        GroundBuffs.push_back(buff);
        if (Is<IRangeFreeCounter>(buff)) ++rangeFreeCounters;
        buff->SetBattle(*this);
        buff->OnAttached();
    } else if (const bool absorbed = owner->AddOrOverBuffInternal(buff); !absorbed) {
        buff->OnAttached();
    }

    if (!addSkill) OnBuffAttached(buff, owner);
    AfterBuffAttached(buff, by);
    AfterAddBuff(buff, by);
}

Battle::SimAddBuffResult Battle::SimulateAddBuff(Buff* buff, Warrior*, WalkGauges* walk) {
    bool cancel = false;
    SimPrepareAddBuffIfImmuned.FireFor(buff->Owner, buff, buff->Owner, cancel);
    if (cancel) return SimAddBuffResult::Immuned;
    SimPrepareAddBuffIfResisted(buff, buff->Owner, cancel, walk);
    return cancel ? SimAddBuffResult::Resisted : SimAddBuffResult::Add;
}

void Battle::RemoveBuff(Buff* buff, std::string_view reason) {
    Warrior* const owner = buff->Owner;
    BeforeBuffRemoved(buff, owner, reason);

    if (owner) {
        // The unit may hold another buff under the same ID, for instance the one that absorbed
        // this. That one must stay, and the hooks after the removal are not raised.
        if (owner->GetBuffByID(buff->ID) != buff) return;
        owner->RemoveBuffInternal(buff);
    } else if (std::erase(GroundBuffs, buff) == 0) {
        return;
    } else if (Is<IRangeFreeCounter>(buff)) {
        --rangeFreeCounters;
    }
    buff->StopListening();
    buff->OnDetached();

    OnBuffRemoved(buff, owner, reason);
    AfterBuffRemoved(buff, owner, reason);
}

void Battle::RemoveBuffByID(Warrior* target, std::string_view id) {
    if (Buff* buff = target->GetBuffByID(id)) RemoveBuff(buff);
}

Channeling* Battle::CreatChannelingSkill(std::string_view id, Warrior* owner, Skill* relyOn) {
    auto* channeling = Create<Channeling>(id, owner);
    channeling->RelyOn = relyOn;
    BeforeAddChannelingBuff(channeling, owner);
    return channeling;
}

void Battle::AddChannelingSkill(Channeling* channeling) {
    AddBuff(channeling, channeling->Owner);
    // Read after AddBuff, so a hook may still change it. A spell with a count of 0 ends within
    // this call, while one with 2 stays attached.
    if (channeling->MaxCount > 0) return;
    channeling->OnChannelingEnd();
    RemoveBuff(channeling);
}

bool Battle::TryBreakChanneling(Channeling* channeling) {
    // Only asks the handlers; nothing is removed here.
    return Allows(PrepareBreakChanneling, channeling);
}

} // namespace Quorin
