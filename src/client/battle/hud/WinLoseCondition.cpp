/*
 * Shows what wins the battle and keeps one icon for each spell being channelled. The condition
 * comes as one string that is cut into at most two lines, each fitted to the width of the panel.
 * `ChannelingInfos` lists the live icons without owning them; adding and removing spells keeps it
 * in step with the nodes in `ChannelingArea`. A click on an icon opens the description of all
 * listed spells.
 */
#include "client/battle/hud/WinLoseCondition.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/frames/Channeling.h"
#include "battle/text/DisplayText.h"
#include "battle/units/Warrior.h"
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/HudParts.h"
#include "client/battle/hud/SkillWording.h"
#include "client/shell/View.h"
#include "client/widgets/heroes/Skills.h"
#include "data/ClientConfig.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Builders.h"

namespace Quorin {

void ChannelingInfo::SetChanneling(Channeling& value) {
    channeling = &value;
    SkillIcon->SetSkill(value);
    SetFriendly(value.Owner->Team == Teams::Player);
    Refresh();
}

void ChannelingInfo::SetFriendly(bool value) {
    friendly = value;
    BreakText->Color = BreakIcon->Color = RoundIcon->Color = RoundNum->Color =
        Color::Hex(friendly ? 0xDAFECF : 0xF59677);
}

void ChannelingInfo::Refresh() {
    if (!channeling) return;
    // The count of breaks is shown only where more than one is needed; a spell that ends at the
    // first has no progress to show.
    BreakInfo->SetActive(channeling->Interruptable() && channeling->BreakTime > 1);
    // Rounds to go: a `MaxCount` of 3 with a `Count` of 1 shows 2.
    RoundNum->SetNumber(channeling->MaxCount - channeling->Count);
    BreakText->SetText(fmt::format("{}/{}", channeling->Breaked, channeling->BreakTime));
}

std::string ChannelingInfo::ChannelingFloatingText() const {
    return SkillWording::ChannelTip(*channeling);
}

void WinLoseCondition::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, &WinLoseCondition::RefreshDesc);
}

void WinLoseCondition::SetBattle(const Battle* value) {
    battle = value;
    RefreshDesc();
    // A removal reported later for a spell of the former battle finds no entry and is ignored.
    ChannelingInfos.clear();
}

namespace {

/// The width of a line of the round panel, inside its padding.
constexpr float LineWidth = Ui::SideWidth - 2 * Ui::SidePadding - 4;
/// A sentence a little too long for a line is drawn smaller, so that no word stands alone below it; a longer one
/// wraps at full size.
constexpr float SmallestFit = 0.75f;

void SetLine(Text& line, std::string text) {
    TextStyle& style = line.EditStyle();
    // The style still holds what the previous call chose, so both flags are reset before
    // measuring; a shrunk text would give the wrong width.
    style.Wrap = true;
    style.Shrink = false;
    const float natural = Typesetter::Instance().Set(text, style)->Size().x;
    // Accepts sentences up to a third wider than the line. If the line were 300 wide, a sentence
    // of 390 would need 292.5 at the smallest size and be shrunk, while one of 420 would need 315
    // and wrap.
    const bool oneLine = natural * SmallestFit <= LineWidth;
    style.Wrap = !oneLine;
    style.Shrink = oneLine;
    line.SetText(std::move(text));
}

} // namespace

void WinLoseCondition::RefreshDesc() {
    const std::string text = DisplayText::WinConditionDesc(battle);
    const std::size_t cut = text.find('&');
    SetLine(*WinCondition, text.substr(0, cut));
    UIExt::SetActive(WinCondition2, cut != std::string::npos);
    // "A&B" gives "A" and "B"; in "A&B&C" the third part is dropped. Without a second mark the
    // length comes out far too large, and `substr` cuts it to the end of the string.
    if (cut != std::string::npos) SetLine(*WinCondition2, text.substr(cut + 1, text.find('&', cut + 1) - cut - 1));
}

void WinLoseCondition::Clear() {
    ChannelingInfos.clear();
    ChannelingArea->DestroyChildren();
    UIExt::Hide(ChannelingArea);
}

void WinLoseCondition::OnAddChanneling(Channeling& spell) {
    UIExt::Show(ChannelingArea);
    auto& icon = Ui::Build(ChannelingInfoLayout).Into(*ChannelingArea).Get<ChannelingInfo>();
    icon.SetChanneling(spell);
    // The clicked skill is ignored, because the description lists all the spells together.
    icon.SkillIcon->OnClick = [this](const SkillPtr&) { ShowChannings(); };
    ChannelingInfos.push_back(&icon);
}

void WinLoseCondition::OnRemoveChanneling(const Channeling& spell) {
    // Compared by address, so two casts of the same skill stay apart.
    const auto found = std::ranges::find(ChannelingInfos, &spell, &ChannelingInfo::GetChanneling);
    if (found == ChannelingInfos.end()) return;
    (*found)->GetNode().Destroy();
    // The entry must go along with its node, or `RefreshChanneling` would reach a destroyed icon.
    ChannelingInfos.erase(found);
    ChannelingArea->SetActive(!ChannelingInfos.empty());
}

void WinLoseCondition::RefreshChanneling() {
    for (ChannelingInfo* icon : ChannelingInfos) icon->Refresh();
}

void WinLoseCondition::ShowChannings() {
    std::vector<Channeling*> spells;
    for (const ChannelingInfo* icon : ChannelingInfos) spells.push_back(icon->GetChanneling());
    UIExt::Show(*AvatarSkillDesc).SetChannelings(spells);
}

std::string ConditionInfo::FloatingTip() const {
    return ClientConfig::Translation("ConditionInfo");
}

} // namespace Quorin
