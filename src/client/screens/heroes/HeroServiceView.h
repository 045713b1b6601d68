#pragma once

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class HeroDetails;
class PlayerInfo;

/// What the run's two hero screens share: reviving at a priest's, and exchanging at a portal.
class HeroServiceView : public UIContent {
public:
    enum class HeroInfoMode { Normal, Exchange, Revive };

    Quorin::HeroDetails* HeroDetails = nullptr;
    Image* Scenery = nullptr;
    Text* Hint = nullptr;

    std::string ToModuleName() const override { return "TeamHero"; }

    // Both are for the hero in the details panel, and are ignored until the one before has been seen through.
    void ReviveReq();
    void ExchangeReq();

protected:
    void OnCreate() override;
    /// Suits the details panel, the backdrop and the hint to the mode, and gives the key of the title for it.
    std::string ShowMode(HeroInfoMode mode, const std::string& normalTitle);
    /// After a service: shows the run again, with that hero selected.
    virtual void ShowOutcome(HeroInfoPtr hero) = 0;

private:
    void Refuse(const std::string& reason);
    void Celebrate(const std::string& tip, HeroInfoPtr hero);

    bool reqing = false;
};

} // namespace Quorin
