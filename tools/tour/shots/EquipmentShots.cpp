/*
 * Registers the pictures of the equipment panel, the enchantment buttons and the enchanter's view.
 * Pack is handed to the helpers that deal or visit a card and fills the run with a fixed set of
 * items, so the views have something to list; the enchanting shot then works through the slot and
 * button of the opened view.
 */
#include "client/screens/codex/ManualTitleBtn.h"
#include "client/screens/equipment/UIEquipInfo.h"
#include "client/screens/equipment/UIEquipOps.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "support/client/DealtCard.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

void Pack(PlayerInfo& run) {
    Carry(run, {"DuellistsRapier", "ChainShirt", "WolfTooth", "Saline", "Earthsplitter", "FrostSceptre", "HazelRod",
                "AmberCocoon"});
    // Wears the first four entries of the pack, so Carry must have left at least four. UIEquipInfo
    // relies on this for Equipped()[0].
    for (int i = 0; i < 4; ++i) run.SetEquip(*run.AllEquips[i]->UID);
}

} // namespace

void AddEquipmentShots(Shots& shots) {
    shots.Add("UIEquipInfo", [](HeadlessGame& game) {
        const PlayerInfo& run = DealCard(game, "Normal", Pack);
        auto& view = game.Open<UIEquipInfo>(UIViewName::UIEquipInfo);
        view.EnterUIEquipInfo(0);
        view.SetCurrentEquip(run.Equipped()[0]);
    });
    shots.Add("EnchantTypeBtn", [](HeadlessGame& game) {
        const Ui::Element row = game.Show(Ui::Row().Gap(20));
        for (const EnchantAttrType kind : EnumValues<EnchantAttrType>()) {
            auto& button = Ui::Build(EnchantTypeBtnLayout).Into(row).Get<EnchantTypeBtn>();
            button.SetEnchantAttrType(kind);
            button.SetSelected(kind == EnchantAttrType::Defence);
        }
    });
    shots.Add("UIEquipOps",
              [](HeadlessGame& game) { VisitCard(game, "ElfArtisan", CardEventEnums::ElfArtisan, Pack); });
    shots.Add("UIEquipOps-enchanted", [](HeadlessGame& game) {
        VisitCard(game, "ElfArtisan", CardEventEnums::ElfArtisan, Pack);
        const EnchantInfo& slots =
            *UIViewManager::Ins().GetView<UIEquipOps>(UIViewName::UIEquipOps)->EquipInfo->EncInfo;
        // Clicking the first slot comes before the enchant button, which is reached through the
        // view of enchanting operations.
        slots.EnchantAttrUnits[0]->ClickEnchant();
        Driver::Click(*slots.EnchantOPsView->BtnEnchant);
        Settle();
    });
    shots.Add("UIEquipOps-empty", [](HeadlessGame& game) {
        VisitCard(game, "ElfArtisan", CardEventEnums::ElfArtisan, [](PlayerInfo& run) { Carry(run, {}); });
    });
}

} // namespace Quorin
