#pragma once

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class GeneralFrame;
class UIHeroOrEquipCard;

/// Introduces a hero who has escaped from prison, or whom the Ancient Council has sent.
class UINewHeroTip final : public UIContent {
public:
    UIHeroOrEquipCard* Card = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;
    /// The banners: the Council's, the same with its effect strengthened, and the prison's.
    Node *NormalAuland = nullptr, *EnchantAuland = nullptr, *Escape = nullptr;

    /// Also clears the run's `NewHero`.
    void ShowData();
    void OnClickConfirm();
    void OnClickCard(const TrialElemPtr& elem);

private:
    void OnCreate() override;
    void OnStart() override;
};

Node& UINewHeroTipLayout(UINewHeroTip& view);

} // namespace Quorin
