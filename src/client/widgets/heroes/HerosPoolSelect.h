#pragma once

#include "client/widgets/Widget.h"
#include "engine/input/Handlers.h"
#include "framework/OrderedMap.h"

namespace Quorin {

class HeroIcon;

/// A popup in which to pick one of many heroes. A click beside it closes it.
class HerosPoolSelect final : public Behaviour, public IPressHandler {
public:
    static constexpr char BackdropName[] = "BigPopup";

    Node* HerosParents = nullptr;
    Text* TitleText = nullptr;
    std::vector<HeroIcon*> HeroIcons;
    std::function<void(std::string heroID)> Action_OnSelect;

    void SetHeroInfos(std::vector<HeroInfoPtr> heroes);
    OrderedMap<std::string, HeroIcon*> GetHeroIcons() const;
    void Refresh();
    void Open();
    void Close();
    void OnSelected(const HeroInfoPtr& hero);
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<HeroInfoPtr> heroInfos;
};

/// Fills its parent.
Node& HerosPoolSelectLayout(HerosPoolSelect& view);

} // namespace Quorin
