/*
 * Shows the statues with their levels and lets the player raise the chosen one. EnterScene copies
 * the levels from the profile into the icons, picks the first statue and calls Refresh, which
 * draws the details from CurrentIdol. An upgrade goes out as a request; once it is accepted, the
 * levels are copied again before the redraw, because Refresh takes them from the icons and not
 * from the profile.
 */
#include "client/screens/hub/StatueScene.h"

#include <fmt/format.h>

#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/frame/SideScreens.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "framework/Assert.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {

namespace {

constexpr char Building[] = "Statue";

// The translated text is known only at run time, so fmt::runtime skips the check at compile time;
// a phrase whose placeholders do not fit one integer makes the format call throw.
std::string Phrase(const char* key, int number) {
    return fmt::format(fmt::runtime(ClientConfig::Translation(key)), number);
}

} // namespace

void StatueScene::OnCreate() {
    AddClickOp(*InfoBtn, [this] { OnClickEquipInfo(); });
    Listen(ClientConfig::Instance().LanguageChanged, [this] {
        // The icons write their names only when they are given their statues.
        SetIdolInfos(idolInfos);
        Refresh();
    });
}

void StatueScene::EnterScene() {
    if (!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Statue)) {
        UIExt::TipPopup("NeedUnLockBuilding");
        return UIViewManager::Ins().CloseUIView(UIViewName::StatueScene);
    }
    Init();
    SetIdolInfos(PlayerManager().GetStatues(Me()));
    const auto& [first, level] = *idolInfos.begin();
    CurrentIdol = IdolInfo{first, level};
    for (IdolIconInShaman* icon : IdolIcons) icon->OnSelected = [this](const IdolInfo& idol) { OnSelected(idol); };
    Refresh();
}

void StatueScene::Init() {
    if (std::exchange(init, true)) return;
    GeneralFrame->SetButtons(true, false, "Confirm");
    GeneralFrame->ResetTitle("Idols");
    GeneralFrame->Mode = GeneralFrame::CurrencyMode::Raise;
    GeneralFrame->Action_ClickReturnBtn = [this] { ExitScene(); };
    GeneralFrame->SetSceneInfo(Building);
}

void StatueScene::SetIdolInfos(Table<int> infos) {
    // The parameter is a copy, so a caller may pass idolInfos itself, as the language handler
    // does, without moving the table onto itself.
    idolInfos = std::move(infos);
    std::size_t index = 0;
    // Statues are matched to icons by position, so the table must not have more entries than there
    // are icons.
    for (const auto& [id, level] : idolInfos) IdolIcons.at(index++)->SetIdolInfo({id, level});
}

void StatueScene::OnSelected(const IdolInfo& idol) {
    CurrentIdol = idol;
    Refresh();
}

void StatueScene::Refresh() {
    // A language change can come while the screen is hidden or before a statue was chosen; there
    // is nothing to draw then.
    if (!GetNode().IsActiveInScene() || !CurrentIdol) return;
    for (IdolIconInShaman* icon : IdolIcons) {
        const bool selected = icon->GetIdolInfo().first == CurrentIdol->first;
        icon->SetSelected(selected);
        // Takes over the icon's level, which may be newer than the chosen copy: after a raise from
        // 3 to 4, CurrentIdol still says 3 until this line.
        if (selected) CurrentIdol = icon->GetIdolInfo();
    }
    const auto& [id, level] = *CurrentIdol;
    StatueNameTxt->SetText(ClientConfig::GetIdolName(id));

    const bool below = level < PlayerManager().MaxStatueLevel(Me());
    if (below) {
        // The price is that of the level to be reached: at level 3 the entry for 4 is read. At the
        // maximum there is no such entry to ask for, hence the test before it.
        const StatueUpGradeInfo* next = ConfigManager::Instance().GetStatueUpGradeInfo(level + 1);
        FC::Assert(next != nullptr, [&] { return "Config/statueResource has no level " + std::to_string(level + 1); });
        LvUpModel->SetSellValues(next->GetStatueRes(id));
        LvUpModel->SetCurValues(Me().GetRaiseRes());
    }
    LvUpModel->SetMaxLevel(!below);
    StatueInfoTxt->SetText(ClientConfig::GetIdolDesc(LevelOfIdol(*CurrentIdol)));

    const std::optional<std::string> card = GetStatuesBattleCardName(id);
    BattleCardObj->SetActive(card.has_value());
    RuneObj->SetActive(!card);
    if (card) {
        ResMgrEx::SetImg(*BattleCardImg, "UI/CardType/" + id, *this);
        BattleCardNameTxt->SetPhrase("CardName" + id);
    }
    // OnClickEquipInfo has no page for PT.
    StatueinfoObj->SetActive(id != "PT");

    GeneralFrame->RefreshCurrency();
    StatueNextInfoObj->SetActive(below);
    StatueLevelTxt->SetText(below ? Phrase("IdolLevel", level) : ClientConfig::Translation("已满级"));
    UIExt::SetActive(LvUpModel, below);
    MaxLevelObj->SetActive(!below);
    // At the maximum there is no next level to describe, and the upgrade box is already hidden.
    if (!below) return;
    NextLvTxt->SetText(Phrase("IdolNextLevel", level + 1));
    NextLvInfoTxt->SetText(ClientConfig::GetIdolDesc(LevelOfIdol({id, level + 1})));
    LvUpModel->OnClick = [this] { ClickUpgradeBtn(); };
}

void StatueScene::ClickUpgradeBtn() {
    if (!CurrentIdol) return UIExt::TipPopup("SelectIdolFirst");
    ReqUpgradeIdol();
}

void StatueScene::ReqUpgradeIdol() {
    const auto raised = [this](const Reply<int>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, reply.Reason);
        SetIdolInfos(PlayerManager().GetStatues(Me()));
        // At once as well, so that the box never offers the old price for the next level.
        Refresh();
        UIExt::SuccessAni("UpgradeSuccess", WhileAlive([this] { Refresh(); }), true);
    };
    PlayerRequests::UpgradeIdol(CurrentIdol->first, WhileAlive(raised));
}

std::optional<std::string> StatueScene::GetStatuesBattleCardName(const std::string& idolID) {
    if (idolID == "ATK") return "AttackCard";
    if (idolID == "EN") return "EnergyCard";
    // Only whether there is a name matters: the picture shown is that of the statue's own kind of card.
    if (idolID == "ES" || idolID == "PT") return "PotionVard";
    return std::nullopt;
}

void StatueScene::OnClickEquipInfo() {
    if (!CurrentIdol) return;
    const std::string& id = CurrentIdol->first;
    if (id == "ATK" || id == "ES" || id == "EN") return SideScreens::OpenManualAt("Card", "Function", 0);
    // The ids above share the card page; an id in neither line opens nothing.
    if (id == "Coin") SideScreens::OpenManualAt("Battle", "Prepare4Battle", 0);
}

void StatueScene::ExitScene() {
    UIExt::TransitFrom(*this, [this] {
        // Runs before the home base opens, and stays set for later exits.
        CallIfSet(Action_OnExit);
        MainScene::Open();
    });
}

} // namespace Quorin
