/*
 * Shows one challenge at a time and takes it on to its run and its chest. SelectFixedMode is the
 * hub: it stores the number, builds Info for it and calls Refresh, which redraws the screen from
 * the number, Info and the profile. EnterScene and CompleteBattle both pass through it, because
 * the equipment, the heroes and the details popup all read Info. Starting a run, recording a win
 * and opening the chest are requests that finish in their replies, by which time the player may
 * have picked another flag.
 */
#include "client/screens/run/FixedModeScene.h"

#include <algorithm>

#include "client/screens/hub/TrainingCamp.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/run/FactionEquipIcon.h"
#include "client/screens/run/GeneralFlag.h"
#include "client/screens/run/HeroAndEquipDetails.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgr.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/reader/Cells.h"
#include "engine/animation/SkeletonView.h"
#include "engine/input/Input.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/RequiredRow.h"

namespace Quorin {

namespace {

constexpr char Pictures[] = "UI/RaiseUI/TrainingCamp/";

/// Medal, cipee and hiralion.
std::vector<int> RewardsOf(int challenge) {
    std::vector<int> amounts;
    for (const std::string& cell : ChallengeRow(challenge).GeRewards()) amounts.push_back(Cells::Int(cell));
    // Callers index 0 to 2 without checking, so a short row is padded with zeros: cells "5" and
    // "2" give 5, 2, 0. Cells after the third are dropped.
    amounts.resize(3);
    return amounts;
}

} // namespace

void FixedModeScene::OnCreate() {
    ChestAni->SetData(ResMgr::LoadSynchronously<SkeletonData>(std::string(Pictures) + "Chest", *this));
    Listen(ClientConfig::Instance().LanguageChanged, [this] {
        // The language can change before a challenge has been picked. Info is still null then, and
        // Refresh would read through it.
        if (Info) Refresh();
    });
}

void FixedModeScene::Init() {
    // exchange returns the old value, so the first call runs the body and later ones return here.
    // Several entry points can therefore call Init without knowing which of them came first.
    if (std::exchange(init, true)) return;
    Frame->SetButtons(true, true, "Confirm");
    Frame->ResetTitle("Campus");
    Frame->Action_ClickReturnBtn = [this] { ExitScene(); };
    Frame->Action_ClickConfirm = [this] { EnterRouteView(); };
    Frame->Mode = GeneralFrame::CurrencyMode::Raise;
    Frame->SetPlayerInfo(nullptr);
    Frame->RefreshCurrency();
    for (std::size_t k = 0; k < Flags.size(); ++k) {
        GeneralFlag& flag = *Flags[k];
        // The first flag gets "1" and the picture PreTeamIcon1. The click hands the same string to
        // SelectFixedMode, which parses it back into a number.
        flag.ID = std::to_string(k + 1);
        flag.SetPicture(Pictures + std::string("PreTeamIcon") + flag.ID);
        flag.Label->SetText(flag.ID);
        flag.Action_Click = [this](const std::string& id) { SelectFixedMode(id); };
    }
    AddClickOp(*ChestBtn, [this] { GetReward(); });
    UIExt::Hide(RewardPreview);
}

void FixedModeScene::EnterScene() {
    Init();
    SelectFixedMode("1");
    Refresh();
}

void FixedModeScene::SelectFixedMode(const std::string& number) {
    CurFixdModeID = Cells::Int(number);
    // Must come before Refresh, which takes levels and heroes from this run. The number above has
    // to be set first, since the run is built from it.
    Info = TrialManager().CreateFixedModeGame(Me(), CurFixdModeID, 0);
    Init();
    Refresh();
}

void FixedModeScene::Refresh() {
    if (const BattleFiedDesInfo* names = ConfigManager::Instance().GetBattleFixedDesInfo(CurFixdModeID)) {
        TitleTxt->SetText(ClientConfig::Localized(names->nameCN, names->nameEN));
        DescTxt->SetText(ClientConfig::Localized(names->desCN, names->desEn));
    }
    Background->Show(Pictures + std::string("PreTeamBg") + std::to_string(CurFixdModeID));
    for (GeneralFlag* flag : Flags) {
        const int challenge = Cells::Int(flag->ID);
        flag->SetSelect(challenge == CurFixdModeID);
        // A challenge counts as done as soon as it has an entry. The entry's value tells whether
        // the chest was taken, so a win with an unopened chest is marked too.
        flag->Done(Me().PassFixdModeAndReward.Contains(challenge));
    }
    RefreshEquips();
    RefreshHeros();
    RefreshBoxReward();
    Frame->RefreshCurrency();
}

void FixedModeScene::RefreshEquips() {
    std::size_t slot = 0;
    for (const auto& [id, enchantments] : ChallengeRow(CurFixdModeID).GetEquipAndEnchantsDic()) {
        if (slot >= EquipIcons.size()) break;
        FactionEquipIcon& icon = *EquipIcons[slot++];
        // The row names the pieces, but their levels are found in the run that was built from the
        // challenge. A piece missing from that run is still drawn, with its level hidden by -1.
        const auto piece = std::ranges::find(Info->AllEquips, id, &Equip::ID);
        icon.EquipID(id);
        icon.SetLevel(piece != Info->AllEquips.end() ? (*piece)->Lv : -1);
        icon.LockState(false);
        icon.Action_Click = [this](const std::string& equipID, bool locked) { SelectEquip(equipID, locked); };
        UIExt::Show(icon);
    }
    // Hides icons left over from a challenge with more equipment: after three pieces, a challenge
    // with two hides the third icon again.
    for (; slot < EquipIcons.size(); ++slot) UIExt::Hide(EquipIcons[slot]);
}

void FixedModeScene::RefreshHeros() {
    const std::vector<std::string> heroes = ChallengeRow(CurFixdModeID).GetHeros();
    for (std::size_t j = 0; j < HeroCards.size(); ++j) {
        UIHeroOrEquipCard& card = *HeroCards[j];
        // A card past the end of the list, or a hero the run does not hold, comes out null and its
        // card is hidden.
        const HeroInfoPtr hero = j < heroes.size() ? Info->GetHeroInfoByID(heroes[j]) : nullptr;
        UIExt::SetActive(card, hero != nullptr);
        if (!hero) continue;
        card.SetElem(hero);
        card.Action_ClickCardBtn = [this](const TrialElemPtr& elem) { SelectHero(elem); };
    }
}

void FixedModeScene::RefreshBoxReward() {
    const bool hardCore = Me().OnHardMode();
    ChestArea->SetActive(!hardCore);
    if (hardCore) return;
    // Three cases: null means not yet passed, false means passed with the chest unopened, true
    // means the chest was taken. The chest disappears in the last case, moves in the second and
    // stands still in the first.
    const bool* taken = Me().PassFixdModeAndReward.Find(CurFixdModeID);
    UIExt::SetActive(ChestAni, !taken || !*taken);
    if (taken && *taken) return;
    if (taken != nullptr)
        ChestAni->Track.Play("default", true)->MixDuration = 0;
    else
        ChestAni->Track.PlayEmpty(0);
}

void FixedModeScene::EnterRouteView() {
    TrialRequests::CreateNewGame(GameMode::Fixed, Info->FixedModeIndex, WhileAlive([this](const Reply<>& created) {
                                     if (!created) return UIExt::ShowRefusal(created.Reason, UIExt::Quietly);
                                     // By now the client's copy of the run has been built from the server's seed.
                                     Init();
                                     UIExt::TransitFrom(*this, UIHall::Open);
                                 }));
}

void FixedModeScene::ExitScene() {
    // The callback is copied into the closure, so what runs during the transition does not reach
    // back into this screen.
    UIExt::TransitFrom(*this, [exit = Action_ExitScene] {
        CallIfSet(exit);
        UIViewManager::Ins().OpenView<TrainingCamp>(UIViewName::TrainningCamp)->EnterScene();
    });
}

void FixedModeScene::CompleteBattle() {
    // Without a run there is no challenge number to read, so the screen opens as it does from the
    // camp.
    if (!Me().Info) return EnterScene();
    const int challenge = Me().Run().FixedModeIndex;
    // Shown at once, so that the screen is never empty while the server is asked.
    SelectFixedMode(std::to_string(challenge));
    TrialRequests::PassFixedMode(challenge, WhileAlive([this, challenge](const Reply<>& passed) {
                                     if (!passed) return UIExt::ShowRefusal(passed.Reason, UIExt::Quietly);
                                     // Builds and draws the challenge again, so that its flag and
                                     // chest follow the profile after the reply. It also brings
                                     // the player back if another flag was picked meanwhile.
                                     SelectFixedMode(std::to_string(challenge));
                                 }));
}

void FixedModeScene::GetReward() {
    // Copied before asking, so that the amounts in the reply belong to the challenge whose chest
    // was clicked and not to the one now selected.
    const int challenge = CurFixdModeID;
    TrialRequests::GetFixedModeReward(
        challenge, WhileAlive([this, challenge](const Reply<>& paid) {
            const std::vector<int> amounts = RewardsOf(challenge);
            if (paid) {
                const Table<int> rewards{{"Medal", amounts[0]}, {"Cipee", amounts[1]}, {"Hiralion", amounts[2]}};
                UIViewManager::Ins()
                    .OpenView<RewardScene>(UIViewName::RewardScene)
                    ->EnterScene(rewards, RewardTypeEnum::Currency);
                return Refresh();
            }
            // The chest can be clicked before it is won. The refusal is what leads to the preview
            // of its contents.
            UIExt::ShowRefusal(paid.Reason, UIExt::Quietly);
            // On hard mode the whole chest area is hidden, so there is nowhere to show a preview.
            if (Me().OnHardMode()) return;
            MedalText->SetNumber(amounts[0]);
            CipeeText->SetNumber(amounts[1]);
            HiralionText->SetNumber(amounts[2]);
            UIExt::Show(RewardPreview);
        }));
}

void FixedModeScene::OnUpdate(float) {
    // Runs on each update, so it leaves early unless the preview is up. Any press, or the left
    // button being held, then puts it away.
    if (!RewardPreview->IsActive()) return;
    const Input& input = Input::Instance();
    if (input.WasAnythingPressed() || input.IsHeld(PointerButton::Left)) UIExt::Hide(RewardPreview);
}

void FixedModeScene::SelectEquip(const std::string& equipID, bool) {
    // The icon reports an ID, while the details need the piece itself. If the run has no such
    // piece, the click does nothing.
    const auto piece = std::ranges::find(Info->AllEquips, equipID, &Equip::ID);
    if (piece != Info->AllEquips.end()) ShowDetails(*piece);
}

void FixedModeScene::SelectHero(const TrialElemPtr& hero) {
    ShowDetails(hero);
}

void FixedModeScene::ShowDetails(TrialElemPtr elem) {
    UIViewManager::Ins()
        .OpenView<HeroAndEquipDetails>(UIViewName::HeroAndEquipDetailsSceneScene)
        ->EnterScene(std::move(elem), Info);
}

} // namespace Quorin
