#pragma once

#include "client/screens/codex/UIGalleryContent.h"
#include "client/widgets/Widget.h"
#include "data/rows/BattleRows.h"

namespace Quorin {

/// One passive battle effect of the codex: its icon, name and what it does at every level.
class GalleryPassiveUnit final : public UIContent {
public:
    Image* Icon = nullptr;
    Quorin::Text* Name = nullptr;
    UISuperRichText* Desc = nullptr;
    std::optional<BattleEffectInfo> Info;

    void ShowPassive(const BattleEffectInfo& row);
    void ShowText();

private:
    void OnStart() override;
};

/// The codex's passive battle effects, in the order of their table.
class UIGalleryPassive final : public UIGalleryContent {
public:
    Node* ListTrans = nullptr;

    /// Builds the list the first time.
    void ShowGalleryContent() override;
    void ShowGalleryContent(const std::string&) override {}

private:
    bool built = false;
};

/// The description of a battle effect, with "{0}" as the range from its lowest level to its highest.
std::string PassiveDescription(const BattleEffectInfo& row);

Node& UIGalleryPassiveLayout(UIGalleryPassive& view);
Node& GalleryPassiveUnitLayout(GalleryPassiveUnit& view);

} // namespace Quorin
