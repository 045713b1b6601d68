// The runes that change the hero or the battle rather than a skill, and so suit any hero.

#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// The owner's whole team refuses debuffs.
class ProtectiveSuit final : public Rune {
public:
    using Rune::Rune;

    void OnPreparingBattle() override {
        ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned, &ProtectiveSuit::Refuse);
    }
    void OnUndoEffect() override {}

private:
    void Refuse(const Buff* buff, const Warrior* unit, bool& cancel) {
        if (unit && unit->Team == Owner->Team && SkillEx::IsDebuff(buff)) cancel = true;
    }
};

} // namespace

void RegisterHeroRunes(EffectRegistry& registry) {
    RuneRegistry& runes = registry.Runes;
    runes.Edit<Hero>("Finesse", 3, [](Hero& hero, bool on) { Kit::StepRange(hero.AttackRange, on); });
    runes.Edit<Hero>("Soar", 3,
                     [](Hero& hero, bool on) { hero.StandableTiles = on ? TileType::All : TileType::Ground; });
    runes.Edit<Hero>("Zealotry", 3, [](Hero& hero, bool on) {
        if (on) {
            hero.Battle().GiveBuff("ZealotryBuff", &hero, &hero);
        } else {
            hero.Battle().RemoveBuffByID(&hero, "ZealotryBuff");
        }
    });
    runes.Add<ProtectiveSuit>("ProtectiveSuit", 2);
}

} // namespace Quorin
