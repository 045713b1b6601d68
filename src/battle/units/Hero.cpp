/*
 * Keeps a hero's runes in fixed slots and reads its other facts from its record and the game
 * tables. `AddRune` only stores a rune and makes this hero its owner; `Prepare4Battle` calls it
 * later, and `RemoveRune` undoes it and empties the slot.
 */
#include "battle/units/Hero.h"

#include <utility>

#include "battle/frames/Rune.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"

namespace Quorin {

Hero::Hero(Quorin::Battle* battle, std::shared_ptr<HeroInfo> info) : Warrior(battle), Info(std::move(info)) {
    AddKind(Kind);
}

std::string Hero::Faction() const {
    return ConfigManager::Instance().GetHeroFaction(ID).value_or("");
}

const std::string& Hero::CardType() const {
    return Info->CurrentCardType();
}

std::vector<std::string> Hero::ValidCardTypes() const {
    return GameData::Instance().Heros.At(ID).CardTypes;
}

void Hero::SetupSkills(std::span<Skill* const> skills) {
    for (Skill* skill : skills) AddSkill(skill);
}

void Hero::AddRune(Rune* rune) {
    rune->Owner = this;
    // `at` throws for a slot index outside 0 to 3 instead of writing past the array.
    runes.at(rune->SlotIndex) = rune;
}

void Hero::RemoveRune(Rune* rune) {
    // Listening stops before the effect is undone, so the rune's own handlers do not answer to
    // anything the undoing sets off.
    rune->StopListening();
    rune->OnUndoEffect();
    runes.at(rune->SlotIndex) = nullptr;
}

// Over a copy of the slots, as they were when it began, which needs no allocation as a list of the runes would.
void Hero::RemoveAllRune() {
    for (Rune* rune : Runes()) {
        if (rune) RemoveRune(rune);
    }
}

void Hero::Prepare4Battle() {
    // Also goes over a copy, so a rune put into a slot during this loop is not prepared by it.
    for (Rune* rune : Runes()) {
        if (rune) rune->OnPreparingBattle();
    }
}

std::array<bool, Hero::RuneSlots> Hero::RuneState() const {
    std::array<bool, RuneSlots> filled{};
    for (int slot = 0; slot < RuneSlots; ++slot) filled[slot] = runes[slot] != nullptr;
    return filled;
}

std::vector<Rune*> Hero::AllNonNullRunes() const {
    std::vector<Rune*> held;
    for (Rune* rune : runes) {
        if (rune) held.push_back(rune);
    }
    return held;
}

} // namespace Quorin
