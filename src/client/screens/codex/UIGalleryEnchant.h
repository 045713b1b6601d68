#pragma once

#include "client/screens/codex/UIGalleryContent.h"
#include "client/widgets/Widget.h"
#include "framework/OrderedMap.h"

namespace Quorin {

class L2TitleBtnList;

/// One enchantment of the codex: its name and what it does, with the range that reforging can roll.
class GalleryEnchantAttrUnit final : public UIContent {
public:
    UISuperRichText* Text = nullptr;

    const std::string& ID() const { return id; }
    /// Shows the line.
    void SetID(std::string value);
    void ShowContent(const std::string& enchantID);

private:
    void OnCreate() override;

    std::string id;
};

/// The codex's enchantments, one kind at a time.
class UIGalleryEnchant final : public UIGalleryContent {
public:
    Quorin::L2TitleBtnList* L2TitleBtnList = nullptr;
    Node* ListTrans = nullptr;
    Quorin::Text* Title = nullptr;
    /// The lines of each kind, in the order of the enchantment table.
    OrderedMap<EnchantAttrType, std::vector<GalleryEnchantAttrUnit*>> UnitDic;
    /// A name of `EnchantAttrType`.
    std::string CurrentType = "Attack";

    void ShowGalleryContent() override { ShowList(); }
    void ShowGalleryContent(const std::string&) override {}
    /// Does nothing for the kind already shown.
    void ShowEnchantAttrs(const std::string& kind);
    void ShowList();

private:
    void OnCreate() override;
    void OnDestroy() override { UnitDic = {}; }
    void WriteTitle();
};

Node& UIGalleryEnchantLayout(UIGalleryEnchant& view);
Node& GalleryEnchantAttrUnitLayout(GalleryEnchantAttrUnit& view);

} // namespace Quorin
