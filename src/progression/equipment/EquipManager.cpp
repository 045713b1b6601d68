/*
 * Enchants, reforges, upgrades, exchanges and wears the equipment of a run. Each operation finds
 * its piece by `UID`, and those that swap a piece for another end in the three-argument
 * `ExchangeEquip`, which keeps its place in the list and its being worn. Enchanting and reforging
 * are paid with uses of the elf artisan, upgrading and exchanging with AbyssCoin. Chance comes
 * from the run's own random source, so the number and order of draws are part of the result.
 */
#include "progression/equipment/EquipManager.h"

#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "framework/FC.h"
#include "progression/ProgressionHost.h"
#include "progression/profile/Player.h"
#include "progression/profile/Refusal.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {
namespace {

// For callers that need the piece to exist; a missing one is an assertion failure. `CanLevelUp`
// does its own search, because it answers false instead.
EquipPtr Piece(const PlayerInfo& pi, const std::string& euid) {
    EquipPtr piece = pi.GetEquipByUID(euid);
    FC::Assert(piece != nullptr, [&] { return "the run has no equipment " + euid; });
    return piece;
}

/// Null unless the party is at the elf artisan's.
DCElfArtisan* Artisan(const Player& p) {
    // Null as well when the player has no run or the current card is of another kind.
    return p.Info ? dynamic_cast<DCElfArtisan*>(p.Info->CurrentCard().get()) : nullptr;
}

bool HasUsesLeft(const DCElfArtisan* artisan) {
    return artisan && artisan->EnchantTimes > 0;
}

void UseArtisan(Player& p) {
    DCElfArtisan* artisan = Artisan(p);
    FC::Assert(artisan != nullptr, "only the elf artisan enchants");
    --artisan->EnchantTimes;
}

// Spends one draw of the run's random source, besides those the caller makes.
std::shared_ptr<EnchantAttr> NewEnchantment(const std::string& id, SRandom& random) {
    auto enchantment = EquipFactory::Instance().CreateEnchantAttr(id, random.Next());
    FC::Assert(enchantment != nullptr, [&] { return "no such enchantment: " + id; });
    return enchantment;
}

// A weighted draw among the rows of this kind that the piece's level admits. Weights 3, 5 and 2
// give the limits 3, 8 and 10; a draw of 2 takes the first row, 3 or 7 the second, 8 the third.
const EnchantAttrInfo& DrawEnchantment(const Equip& piece, EnchantAttrType kind, SRandom& random) {
    // Keyed by the running total of the weights, so that a weight of 0 is refused as broken data.
    IntTable<const EnchantAttrInfo*> candidates;
    int total = 0;
    for (const auto& [id, row] : EquipFactory::Instance().EnchantAttrInfos()) {
        if (row.EnchantAttrType() == kind && row.StartLevel <= piece.EnchantLevel()) {
            candidates.Add(total += row.weight, &row);
        }
    }
    FC::Assert(!candidates.Empty(), [&] {
        return fmt::format("can not find enchantarr equip id = {},enchanLevel = {},type = {}", piece.UID.value_or(""),
                           piece.EnchantLevel(), EnumName(kind));
    });

    const int draw = random.Next(0, total);
    for (const auto& [limit, row] : candidates) {
        // Takes the first limit above the draw, so the limits have to come in ascending order.
        if (limit > draw) return *row;
    }
    // The last limit equals `total`, so this is the last row.
    return *candidates.At(total);
}

/// The first slot that holds a piece of the same ID, or -1.
int SlotOfSameID(const PlayerInfo& pi, const std::string& euid) {
    const std::string id = Piece(pi, euid)->ID;
    const EquipSlots worn = pi.Equipped();
    // Compares IDs, not UIDs, so a piece that is already worn finds itself. Empty slots are null
    // and are passed over.
    const auto found = std::ranges::find_if(worn, [&](const EquipPtr& piece) { return piece && piece->ID == id; });
    return found == worn.end() ? -1 : static_cast<int>(found - worn.begin());
}

} // namespace

bool EquipManager::CanEnchant(const Player& p, const std::string& id, EnchantAttrType n) const {
    if (!HasUsesLeft(Artisan(p))) return false;
    const EquipPtr piece = Piece(p.Run(), id);
    // The kind serves as the index into `EnchantableOP`, so the order of the enum's values
    // matters.
    return piece->Enchantable && piece->EnchantableOP.at(static_cast<std::size_t>(n)) > 0;
}

void EquipManager::DoEnchant(Player& p, const std::string& id, EnchantAttrType n, bool cost) {
    // Without `cost` the artisan is not needed, and the enchantment can happen anywhere.
    if (cost) UseArtisan(p);
    const EquipPtr piece = Piece(p.Run(), id);
    SRandom& random = p.Run().Random();

    // Three draws in a fixed order: the row, the new enchantment, its level. Reordering them would
    // change what the same random state gives.
    const EnchantAttrInfo& row = DrawEnchantment(*piece, n, random);
    auto enchantment = NewEnchantment(row.id, random);
    // The level lies between the row's start and the lower of the two caps. With a start of 2, a
    // piece of level 5 and a row maximum of 4, `top` is 4 and the draw is from 2, 3 and 4.
    const int top = std::min(piece->EnchantLevel(), row.MaxEffectEnchantLevel());
    enchantment->SetLevel(random.Next(row.StartLevel, top + 1));
    piece->SetEnchantAttr(std::move(enchantment));
}

// Both conditions are worked out before `NoneApplies` runs, so the piece and slot `n` must exist
// even away from the artisan.
bool EquipManager::CanReforge(const Player& p, const std::string& id, int n, std::string& reason) const {
    return NoneApplies(reason, {{!Piece(p.Run(), id)->EnchantAttrs.at(n), Refusal::NoEnchantAttrs},
                                {!HasUsesLeft(Artisan(p)), Refusal::LackOfFreeTimes}});
}

void EquipManager::DoReforge(Player& p, const std::string& id, int n) {
    auto& slot = Piece(p.Run(), id)->EnchantAttrs.at(n);
    // Comes before `UseArtisan`, so that an empty slot does not cost a use.
    FC::Assert(slot != nullptr, "there is no enchantment to reforge");
    UseArtisan(p);
    // Keeps ID and level; only the draw inside `NewEnchantment` differs. The old enchantment is
    // read before the slot is overwritten.
    auto reforged = NewEnchantment(slot->ID, p.Run().Random());
    reforged->SetLevel(slot->EnchantLevel());
    slot = std::move(reforged);
}

bool EquipManager::CanLevelUp(const PlayerInfo& pi, const std::string& euid) const {
    const EquipPtr piece = pi.GetEquipByUID(euid);
    if (!piece) {
        ProgressionHost::Instance().SaveAndSendError("NullReferenceException: CanLevelUp " + euid, "");
        return false;
    }
    return EquipFactoryEx::CanLevelUp(*piece) && pi.EnoughCurrency(CurrencyType::AbyssCoin, piece->LevelUpCost());
}

EquipPtr EquipManager::UpgradeEquip(PlayerInfo& pinfo, const std::string& euid, const std::string& upgradeID) {
    // Held here, because the exchange below takes the piece out of the run.
    const EquipPtr piece = Piece(pinfo, euid);
    EquipPtr upgraded = CreateLevelUpEquip(*piece, upgradeID);
    // The price is that of the old piece, not of the upgraded one.
    pinfo.ConsumeCurrency(CurrencyType::AbyssCoin, piece->LevelUpCost());
    ExchangeEquip(pinfo, piece, upgraded);
    return upgraded;
}

EquipPtr EquipManager::CreateLevelUpEquip(const Equip& equip, const std::string& upgradeID) const {
    EquipPtr upgraded = EquipFactory::Instance().CreateEquip(upgradeID);
    // Copies the pointers, so both pieces share the same enchantments. `DoReforge` puts a new
    // object in the slot instead of changing the old one, and so does not reach the other piece.
    upgraded->EnchantAttrs = equip.EnchantAttrs;
    return upgraded;
}

bool EquipManager::CanExchange(const PlayerInfo& pi, const std::string& euid, std::string& reason) const {
    return NoneApplies(reason,
                       {{!pi.EnoughCurrency(CurrencyType::AbyssCoin, pi.ExchangeCost()), Refusal::LackOfAbyssCoin},
                        {!EquipFactoryEx::CanExchange(*Piece(pi, euid)), Refusal::CannotExchange}});
}

EquipPtr EquipManager::ExchangeEquip(PlayerInfo& pi, const std::string& euid) {
    const EquipPtr piece = Piece(pi, euid);
    // May be the same piece again when nothing else fits; it is then taken out and put back.
    EquipPtr replacement = ExchanggeTo(pi, piece, pi.Random());
    ExchangeEquip(pi, piece, replacement);
    pi.ConsumeCurrency(CurrencyType::AbyssCoin, pi.ExchangeCost());
    return replacement;
}

void EquipManager::ExchangeEquip(PlayerInfo& pinfo, EquipPtr e, EquipPtr ne) {
    // Worn state and index have to be read before the removal, which loses both. In [A, B, C],
    // replacing B notes index 1, leaves [A, C] and gives [A, N, C].
    const bool wasEquipped = pinfo.HasEquipped(*e);
    const int index = FC::IndexOf(pinfo.AllEquips, e);
    pinfo.RemoveEquip(std::string(e->UID.value()));
    pinfo.AddEquip(ne, index);
    if (wasEquipped) pinfo.SetEquip(ne->UID.value());
}

EquipPtr EquipManager::ExchanggeTo(const PlayerInfo&, const EquipPtr& equip, SRandom& rand) const {
    const auto others = EquipFactoryEx::CanExchangeTo(*equip);
    // Without a candidate no random number is drawn.
    return others.empty() ? equip : EquipFactory::Instance().CreateEquip(FC::GetRandomOne(others, rand));
}

bool EquipManager::Set(PlayerInfo& pinfo, const std::string& euid) {
    // A twin in any slot refuses the piece before the run is touched.
    return SlotOfSameID(pinfo, euid) < 0 && pinfo.SetEquip(euid);
}

bool EquipManager::Unset(PlayerInfo& pinfo, const std::string& euid) {
    return pinfo.UnsetEquip(euid);
}

bool EquipManager::UnsetAndSet(PlayerInfo& pinfo, int n, const std::string& euid) {
    const int twin = SlotOfSameID(pinfo, euid);
    // A twin in slot `n` itself is allowed, since that slot is being emptied. With the twin in
    // slot 1, `n` = 1 passes and `n` = 0 is refused.
    return (twin < 0 || twin == n) && pinfo.UnsetAndSetEquip(n, euid);
}

} // namespace Quorin
