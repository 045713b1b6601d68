/*
 * Shows tips by ID, which is also the name of a tip's node and the key of its data row. An ID with
 * a panel of its own reuses that panel over a mask; another gets a window built on demand and
 * stacked with the rest. Closing runs the window's OnCloseTip, which hides or destroys it and then
 * brings the mask or the stack up to date. IDs that the player has turned off are kept in the
 * settings and checked before anything opens.
 */
#include "client/widgets/GameTips.h"

#include <algorithm>

#include "client/shell/View.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/frame/SideScreens.h"
#include "data/ClientConfig.h"
#include "engine/ui/Builders.h"

namespace Quorin {
namespace {

std::string IdOf(GameTip tip) {
    // The value of the enumerator is the index, so the names must keep the order of GameTip. A
    // value past the last name makes `at` throw.
    constexpr std::array names{"Assassin", "RestartBattle", "Boss", "Condition", "BossCast", "TaskComplete"};
    return names.at(static_cast<std::size_t>(tip));
}

bool IsTurnedOff(const std::string& id) {
    return std::ranges::count(UIExt::Settings().GameTips, id) > 0;
}

std::optional<GameTipData> RowOf(std::string_view id) {
    const GameTipData* row = ClientConfig::GetGameTipData(id);
    return row ? std::optional(*row) : std::nullopt;
}

} // namespace

void GeneralGameTip::OnCreate() {
    NeverText->SetPhrase("NeverText");
    AddClickOp(*CloseBtn, [this] { CloseTip(); });
    AddClickOp(*NeverRestartTipBtn, [this] { NeverTip(); });
    Listen(ClientConfig::Instance().LanguageChanged, &GeneralGameTip::RefreshText);
}

void GeneralGameTip::RefreshText() {
    TipText->SetText(data ? data->ContentCurrent() : "");
}

void GeneralGameTip::SetData(std::optional<GameTipData> row) {
    data = std::move(row);
    RefreshText();
    // Without a row the text and the picture are cleared, and the switch keeps its state.
    if (!data) return TipImage->SetSprite(nullptr);
    // The visible mark decides, so the switch agrees with what the player sees when a window gets
    // its content back.
    if (NeverTipImg) neverShowTip = NeverTipImg->GetNode().IsActive();
    UIExt::SetActive(TipImage, !data->WithImage.empty());
    ResMgrEx::SetImg(*TipImage, data->WithImage, *this);
}

void GeneralGameTip::SetDataForGeneralTip() {
    SetData(RowOf(GetNode().Name));
}

void GeneralGameTip::SetDataForUniqueTip(std::string_view id) {
    data = RowOf(id);
}

void GeneralGameTip::CloseTip() {
    // Saves only when the switch is on and the ID is not yet listed, so no ID is added here twice.
    if (neverShowTip && data && !IsTurnedOff(data->ID)) {
        UIExt::Settings().GameTips.push_back(data->ID);
        UIExt::Settings().SaveSetting();
    }
    // The callback of a general window destroys the window that holds it. CallIfSet runs a copy,
    // and no member may be used after it.
    CallIfSet(OnCloseTip);
}

void GeneralGameTip::NeverTip() {
    neverShowTip = !neverShowTip;
    UIExt::SetActiveIfNotNull(NeverTipImg, neverShowTip);
}

void GameTips::OnCreate() {
    for (Node* panel : SpecialTipsContainer->Children()) {
        auto* tip = panel->Get<GeneralGameTip>();
        if (!tip) continue;
        // ShowGameTip finds the panel by this name, so it must equal an ID from IdOf.
        specialTipDic[panel->Name] = tip;
        tip->OnCloseTip = [this, panel] {
            UIExt::Hide(panel);
            CheckToShowMask();
        };
    }
    UIExt::Hide(MaskImg);
    AddClickOp(*BossTipBtn, [this] { ShowManualBoss(); });
}

void GameTips::ShowGameTip(GameTip tip) {
    const std::string id = IdOf(tip);
    if (IsTurnedOff(id)) return;
    // A panel of its own wins over a general window. An ID with neither a panel nor a row shows
    // nothing.
    if (const auto special = specialTipDic.find(id); special != specialTipDic.end())
        ShowSpecialTip(*special->second);
    else if (ClientConfig::GetGameTipData(id))
        ShowGeneralTip(id);
}

void GameTips::ShowSpecialTip(GeneralGameTip& panel) {
    Node& node = panel.GetNode();
    if (node.IsActive()) return node.BringToFront();
    node.SetActive(true);
    // The row is loaded at the first showing and kept for later ones.
    if (!panel.GetData()) panel.SetDataForUniqueTip(node.Name);
    UIExt::Show(MaskImg);
}

void GameTips::ShowGeneralTip(const std::string& id) {
    if (Node* shown = GeneralTips->Find(id)) {
        shown->BringToFront();
    } else {
        // The name has to be set before CheckGeneralTips, which loads the row by it.
        const Ui::Element window = Ui::Build(GeneralGameTipLayout).Named(id).Into(*GeneralTips);
        window.Get<GeneralGameTip>().OnCloseTip = [this, window] {
            // Destroying comes first, so that the check can give the content to the window that is
            // then last.
            window->Destroy();
            CheckGeneralTips();
        };
    }
    CheckGeneralTips();
}

void GameTips::CloseGameTip(GameTip tip) {
    const std::string id = IdOf(tip);
    if (const auto special = specialTipDic.find(id); special != specialTipDic.end()) {
        if (special->second->GetNode().IsActive()) CallIfSet(special->second->OnCloseTip);
    } else if (Node* shown = GeneralTips->Find(id)) {
        CallIfSet(shown->Get<GeneralGameTip>()->OnCloseTip);
    }
}

void GameTips::ClearGameTip() {
    // Panels are hidden here without their OnCloseTip, so the mask has to be hidden by hand below.
    for (const auto& [id, panel] : specialTipDic) UIExt::Hide(panel);
    GeneralTips->DestroyChildren();
    UIExt::Hide(MaskImg);
}

void GameTips::CheckGeneralTips() {
    const std::vector<Node*> windows = GeneralTips->Children();
    for (Node* window : windows) {
        GeneralGameTip& tip = *window->Get<GeneralGameTip>();
        // With windows A, B and C, the first two are folded and C loads its row. Bringing A to the
        // front makes it the last child, and so the one with content.
        window == windows.back() ? tip.SetDataForGeneralTip() : tip.ClearInfoToFold();
    }
}

void GameTips::CheckToShowMask() {
    const auto isOpen = [](const auto& entry) { return entry.second->GetNode().IsActive(); };
    UIExt::SetActive(MaskImg, std::ranges::any_of(specialTipDic, isOpen));
}

void GameTips::ShowManualBoss() {
    SideScreens::OpenManualAt("Battle", "Keeper", 0);
}

} // namespace Quorin
