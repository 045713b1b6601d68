/*
 * Fills the run's effect panel from the profile. Refresh rewrites effects, statues, faction and
 * officer, and runs again when the language changes, while clicks only open and close notices. An
 * effect row keeps its effect so that it can rewrite itself in a new language. The layout
 * functions have to bind the fields before the methods here run.
 */
#include "client/widgets/run/UITrialEffect.h"

#include "battle/factories/SkillFactory.h"
#include "battle/frames/TrialBattleEffect.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/reader/Cells.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/ClientCore.h"

namespace Quorin {

void PassiveWithDesc::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, [this] { SetPassive(eff); });
}

// A null effect is stored, but the row keeps what it showed. The language handler passes eff
// itself, which the by-value parameter copies before the member is assigned.
void PassiveWithDesc::SetPassive(TrialEffectPtr effect) {
    eff = std::move(effect);
    if (!eff) return;
    if (Icon) ClientRes::SetImg(*Icon, eff.get(), *this);
    const BattleEffectInfo& row = SkillFactory::BattleEffectInfos().At(eff->ID);
    Name->SetText(ClientConfig::Localized(row.name, row.name_en));
    Desc->SetText(Cells::Replace(ClientConfig::Localized(row.desc, row.desc_en), "{0}", std::to_string(eff->P())));
    Level->SetNumber(eff->Lv);
}

void UIPassive::OnCreate() {
    if (Icon) Icon->AlphaHitThreshold = alphaThreshold;
}

void UIPassive::SetTrialBattleEffect(TrialEffectPtr value) {
    effect = std::move(value);
    Refresh();
}

void UIPassive::Refresh() {
    if (Icon) ClientRes::SetImg(*Icon, effect.get(), *this);
}

void UITrialEffect::OnCreate() {
    for (IdolIcon* icon : IdolIcons) icon->Action_OnClick = std::bind_front(&UITrialEffect::OnStatuesClick, this);
    Officer->Action_ClickCard = [this](const OptionalAwardCard& card) {
        if (card) ShowAwardCardInfo(*card);
    };
    AddClickOp(*MaskBtn, [this] { HideAwardCardInfo(); });
    AddClickOp(*FactionBtn, [this] { ShowFacionInfo(); });
    // Refresh reads the profile without checks, so the handler first makes sure that there is a
    // player with an Info.
    Listen(ClientConfig::Instance().LanguageChanged, [this] {
        if (UIExt::Me() && UIExt::Me()->Info) Refresh();
    });
}

void UITrialEffect::Refresh() {
    const Player& me = ClientCore::Instance().Profile();
    RefreshEffects(me.Run());
    // Statues fill the icons in order. With more statues than icons at() throws; with fewer, the
    // icons left over keep what they showed.
    for (std::size_t i = 0; const auto& [id, level] : UIExt::PlayerManger().GetStatues(me))
        IdolIcons.at(i++)->SetIdolInfo({id, level});
    RefreshFaction(me.Run());
    RefreshOfficer(me.Run());
}

void UITrialEffect::RefreshEffects(const PlayerInfo& run) {
    // The old rows go first, or each refresh would add the list again. EmptyMark survives this
    // because the layout puts it beside the rows, not among them.
    EffectRows->DestroyChildren();
    for (const TrialEffectPtr& effect : run.TrialBattleEffects)
        UIViewManager::Ins().LoadView<PassiveWithDesc>(UIViewName::PassiveWithDesc, *EffectRows)->SetPassive(effect);
    EmptyMark->SetActive(run.TrialBattleEffects.empty());
}

void UITrialEffect::RefreshFaction(const PlayerInfo& run) {
    // A null row, as for a run without a faction, hides the button and leaves the texts untouched.
    const FactionInfo* row = run.CurFaction ? ConfigManager::Instance().GetFactionInfo(*run.CurFaction) : nullptr;
    UIExt::SetActive(FactionBtn, row != nullptr);
    if (!row) return;
    ResMgrEx::SetImg(*FactionIcon, "UI/RaiseUI/ArmyCamp/" + *run.CurFaction, *this);
    const std::string& effect = run.FactionEffecEnchant
                                    ? ClientConfig::Localized(row->desc_enchant_cn, row->desc_enchant_en)
                                    : ClientConfig::Localized(row->desc_cn, row->desc_en);
    // The tile and the notice get the same texts here, so ShowFacionInfo has only to switch the
    // notice on.
    for (Text* text : {FactionName, FactionInfoName})
        text->SetText(ClientConfig::Localized(row->name_cn, row->name_en));
    for (Text* text : {FactionEffect, FactionInfoEffect}) text->SetText(effect);
}

void UITrialEffect::RefreshOfficer(const PlayerInfo& run) {
    OfficerArea->SetActive(run.AwardCardID.has_value());
    // The card is made anew only when the ID differs, so a refresh for the same officer keeps the
    // card that is there.
    const OptionalAwardCard& shown = Officer->GetAwardCard();
    if (run.AwardCardID && (!shown || shown->ID != *run.AwardCardID))
        Officer->SetAwardCard(AwardCard::CreatAwardCard(*run.AwardCardID));
}

void UITrialEffect::ShowAwardCardInfo(const AwardCard& card) {
    OfficerInfo->SetActive(true);
    WriteOfficer(card.ID, OfficerName, *OfficerFunc, *OfficerDesc);
}

void UITrialEffect::HideAwardCardInfo() {
    OfficerInfo->SetActive(false);
}

void UITrialEffect::ShowFacionInfo() {
    FactionInfoObj->SetActive(true);
}

void UITrialEffect::OnStatuesClick(const IdolInfo& idol) {
    StatueName->SetText(ClientConfig::GetIdolName(idol.first));
    StatueLevel->SetNumber(idol.second);
    StatueContent->SetText(ClientConfig::GetIdolDesc(LevelOfIdol(idol)));
    StatueInfo->SetActive(true);
}

} // namespace Quorin
