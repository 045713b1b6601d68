/*
 * Shows a hero or a piece of equipment in one popup by testing which of the two the element is.
 * EnterScene stores the run and then the element, and Refresh hands both to the matching panel.
 */
#include "client/screens/run/HeroAndEquipDetails.h"

#include "battle/records/Equip.h"
#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "client/widgets/heroes/Runes.h"
#include "data/HeroInfo.h"

namespace Quorin {

void HeroAndEquipDetails::OnCreate() {
    HeroDetails->OnSelRune = [this](int slot) { RuneClick(slot); };
    AddClickOp(*CloseBtn, [this] { Close(); });
}

void HeroAndEquipDetails::EnterScene(TrialElemPtr info, std::shared_ptr<PlayerInfo> run) {
    // Stored before SetInfo, because that call refreshes at once and a hero's panel is given this
    // run.
    Playerinfo = std::move(run);
    SetInfo(std::move(info));
}

void HeroAndEquipDetails::SetInfo(TrialElemPtr info) {
    Info = std::move(info);
    Refresh();
}

void HeroAndEquipDetails::Refresh() {
    // A failed cast gives null, so the panel that does not match is hidden. With a null element
    // both casts fail and both panels stay hidden.
    const auto piece = std::dynamic_pointer_cast<Equip>(Info);
    const auto hero = std::dynamic_pointer_cast<HeroInfo>(Info);
    UIExt::SetActive(EquipInfo, piece != nullptr);
    UIExt::SetActive(HeroDetails, hero != nullptr);
    if (piece) {
        EquipInfo->SetMode(equipInfoMode);
        EquipInfo->SetEquip(piece);
    } else if (hero) {
        HeroDetails->PlayerInfo = Playerinfo;
        HeroDetails->SetMode(heroDetailMode);
        HeroDetails->SetHeroInfo(hero);
    }
}

void HeroAndEquipDetails::RuneClick(int) {
    // Runes belong to heroes; for anything else the cast is null and no popup opens.
    if (const auto hero = std::dynamic_pointer_cast<HeroInfo>(Info))
        UIViewManager::Ins().OpenView<RunePopup>(UIViewName::RunePopup)->ShowRuneInfo(hero);
}

void HeroAndEquipDetails::Close() {
    // The owner's callback runs while the popup is still open.
    CallIfSet(Action_Exit);
    UIViewManager::Ins().CloseUIView(UIViewName::HeroAndEquipDetailsSceneScene);
}

Node& HeroAndEquipDetailsLayout(HeroAndEquipDetails& view) {
    using namespace Ui;
    return Modal(Stack(Build(HeroDetailsLayout).Bind(view.HeroDetails), Build(EquipInfoLayout).Bind(view.EquipInfo),
                       CloseButton().Bind(view.CloseBtn)));
}

} // namespace Quorin
