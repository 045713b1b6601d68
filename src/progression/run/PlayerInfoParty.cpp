/*
 * Keeps the run's heroes and equipment, and the slots that refer to them. The lists own the
 * objects, while the slots hold only IDs that are looked up on demand. Removing something
 * therefore has to empty its slot as well, and a hero who dies leaves the party but stays in the
 * list. New heroes and pieces are reported to the observer after they are inserted.
 */
#include "framework/FC.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/RunObserver.h"

namespace Quorin {
namespace {

bool IsDead(const HeroInfoPtr& hero) {
    return hero->HealthyState == HeroHealtyState::Dead;
}

/// Empties the first slot that holds `id`; false when none does.
bool Vacate(SlotIDs& slots, const std::string& id) {
    // Clearing one slot is enough for heroes, as `InTeam` refuses a hero who is already in the
    // party.
    const int slot = FC::IndexOf(slots, id);
    if (slot >= 0) slots[slot].reset();
    return slot >= 0;
}

template <class T>
void Insert(std::vector<T>& list, const T& element, int index) {
    // In a list of 3, index -1 becomes 3, the position after the last element.
    FC::AddToIndex(list, element, index < 0 ? static_cast<int>(list.size()) : index);
}

// Throws for a piece the run does not hold. The reference is good only as long as something still
// owns the piece.
const Equip& Held(const PlayerInfo& pi, const std::string& euid) {
    const EquipPtr equip = pi.GetEquipByUID(euid);
    FC::Assert(equip != nullptr, [&] { return "the run has no equipment " + euid; });
    return *equip;
}

// The first trinket slot has the number of the type itself.
constexpr int SecondTrinketSlot = static_cast<int>(EquipPosEnum::decorations2);

} // namespace

HeroInfoPtr PlayerInfo::GetHeroInfoByID(const std::optional<std::string>& id) const {
    const auto found = std::ranges::find_if(AllHeros, [&](const HeroInfoPtr& hero) { return hero->ID == id; });
    return found == AllHeros.end() ? nullptr : *found;
}

HeroInfoPtr PlayerInfo::RequiredHero(const std::string& id) const {
    HeroInfoPtr hero = GetHeroInfoByID(id);
    FC::Assert(hero != nullptr, [&] { return "the run has no hero " + id; });
    return hero;
}

int PlayerInfo::PartySize() const {
    return static_cast<int>(std::ranges::count_if(HeroIdInParty, [](const auto& id) { return id.has_value(); }));
}

HeroInfos PlayerInfo::GetHerosInParty() const {
    // Positions are kept: with heroes in slots 0 and 2, entries 1 and 3 are null, so callers must
    // test each one.
    return FC::Map(HeroIdInParty, [this](const auto& id) { return GetHeroInfoByID(id); });
}

HeroInfos PlayerInfo::AllAliveHeros() const {
    HeroInfos alive = FC::Select(AllHeros, std::not_fn(IsDead));
    return HeroInfoExt::SortHeroInfo(alive);
}

HeroInfos PlayerInfo::AllDeadHeros() const {
    HeroInfos dead = FC::Select(AllHeros, IsDead);
    return HeroInfoExt::SortHeroInfo(dead);
}

int PlayerInfo::TotalRunePoints() const {
    int points = 0;
    for (const HeroInfoPtr& hero : GetHerosInParty()) points += hero ? hero->TotalRunePoints() : 0;
    return points;
}

void PlayerInfo::AddHeroInfo(HeroInfoPtr hi, int index) {
    Insert(AllHeros, hi, index);
    RunObserver::Of(*this).CheckOnGetItemInGame(*hi);
}

void PlayerInfo::RemoveHeroInfo(const HeroInfo& hi) {
    // Done first, so that no slot is left naming a hero who has gone.
    OutTeam(hi);
    // Matched by address, not by ID.
    const auto found = std::ranges::find(AllHeros, &hi, &HeroInfoPtr::get);
    if (found != AllHeros.end()) AllHeros.erase(found);
}

void PlayerInfo::RemoveHeroInfo(const std::string& id) {
    // The local pointer keeps the hero alive while the list drops its own.
    if (const HeroInfoPtr hero = GetHeroInfoByID(id)) RemoveHeroInfo(*hero);
}

bool PlayerInfo::InTeam(const std::string& heroID, int n) {
    const HeroInfoPtr hero = GetHeroInfoByID(heroID);
    // For a living hero in the run, a slot number outside the party throws instead of giving
    // false.
    if (!hero || HeroIdInParty.at(n) || FC::Contains(HeroIdInParty, heroID) || IsDead(hero)) return false;
    HeroIdInParty[n] = heroID;
    return true;
}

bool PlayerInfo::OutTeam(int n) {
    return std::exchange(HeroIdInParty.at(n), std::nullopt).has_value();
}

bool PlayerInfo::OutTeam(const HeroInfo& hi) {
    return Vacate(HeroIdInParty, hi.ID);
}

bool PlayerInfo::HeroDead(const std::string& id) {
    const HeroInfoPtr hero = GetHeroInfoByID(id);
    // A hero already dead gives false and is not processed again; the overload below makes no such
    // check.
    return hero && !IsDead(hero) && HeroDead(*hero);
}

bool PlayerInfo::HeroDead(HeroInfo& hi) {
    hi.SetHealthyState(HeroHealtyState::Dead);
    OutTeam(hi);
    return true;
}

EquipPtr PlayerInfo::GetEquipByUID(const std::optional<std::string>& euid) const {
    // A piece's `UID` can be empty too, and two empty optionals are equal, so without this an
    // empty slot could match a piece without a number.
    if (!euid) return nullptr;
    const auto found = std::ranges::find_if(AllEquips, [&](const EquipPtr& equip) { return equip->UID == euid; });
    return found == AllEquips.end() ? nullptr : *found;
}

EquipSlots PlayerInfo::Equipped() const {
    return FC::Map(EquipId4Equipped, [this](const auto& euid) { return GetEquipByUID(euid); });
}

bool PlayerInfo::HasEquipped(const Equip& e) const {
    // Without the first test, a piece with no `UID` would count as worn whenever a slot is empty.
    return e.UID && FC::Contains(EquipId4Equipped, e.UID);
}

void PlayerInfo::AddEquip(const EquipPtr& equip, int index) {
    // Adding the same object again changes neither its place nor its number, and is not reported.
    if (FC::Contains(AllEquips, equip)) return;
    Insert(AllEquips, equip, index);
    // The counter moves on only when `SetUID` reports true.
    if (equip->SetUID(EquipIndex)) ++EquipIndex;
    RunObserver::Of(*this).CheckOnGetItemInGame(*equip);
}

void PlayerInfo::RemoveEquip(const std::string& euid) {
    const EquipPtr equip = GetEquipByUID(euid);
    if (!equip) return;
    UnsetEquip(euid);
    std::erase(AllEquips, equip);
    // Comes last: `euid` may refer to this very string, so nothing may read it afterwards.
    equip->UID.reset();
}

bool PlayerInfo::UnsetEquip(const std::string& ueid) {
    return Vacate(EquipId4Equipped, ueid);
}

bool PlayerInfo::SetEquip(const std::string& ueid) {
    const EquipType type = Held(*this, ueid).EquipType;
    // The type's number is also its slot. A trinket tries the second slot only when the first is
    // taken.
    int slot = static_cast<int>(type);
    if (type == EquipType::Trinket && EquipId4Equipped.at(slot)) slot = SecondTrinketSlot;
    if (EquipId4Equipped.at(slot)) return false;
    EquipId4Equipped[slot] = ueid;
    return true;
}

void PlayerInfo::SetEquip(const std::string& ueid, int pos) {
    const EquipType type = Held(*this, ueid).EquipType;
    FC::Assert(pos == static_cast<int>(type) || (type == EquipType::Trinket && pos == SecondTrinketSlot),
               "EquipType not match");
    EquipId4Equipped.at(pos) = ueid;
}

bool PlayerInfo::UnsetAndSetEquip(int n, const std::string& euid) {
    if (!EquipId4Equipped.at(n)) return false;
    EquipId4Equipped[n] = euid;
    return true;
}

void PlayerInfo::AddAndSetEquip(const EquipPtr& equip) {
    // Must come first, since a new piece gets here the `UID` that the slot will store.
    AddEquip(equip);
    // If the slot is taken, the piece stays in the run unequipped.
    SetEquip(equip->UID.value());
}

std::vector<std::shared_ptr<ITrialElem>> PlayerInfo::TrialCards() const {
    std::vector<std::shared_ptr<ITrialElem>> elements(AllHeros.begin(), AllHeros.end());
    elements.insert(elements.end(), AllEquips.begin(), AllEquips.end());
    return elements;
}

void PlayerInfo::AddTrialElem(const std::shared_ptr<ITrialElem>& e) {
    if (const auto equip = std::dynamic_pointer_cast<Equip>(e)) {
        AddEquip(equip);
    } else if (const auto hero = std::dynamic_pointer_cast<HeroInfo>(e)) {
        AddHeroInfo(hero);
    } else if (const auto currency = std::dynamic_pointer_cast<Currency>(e)) {
        // Goes straight to the purse, without multiplier or faction bonus.
        if (currency->Type == CurrencyType::AbyssCoin) AbyssCoin += currency->Num;
    }
}

} // namespace Quorin
