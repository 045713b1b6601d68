#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class GeneralFrame;
class PartyFigures;

/// The end of a cleared run, where its spoils are paid into the profile.
class UISummary final : public UIContent {
public:
    /// What the run earned, and what the difficulty makes of it.
    Text *MetalText = nullptr, *CipeeText = nullptr, *HiralionText = nullptr;
    Text *MetalFinalText = nullptr, *CipeeFinalText = nullptr, *HiralionFinalText = nullptr;
    Text* PText = nullptr;
    PartyFigures* Party = nullptr;
    GeneralFrame* Frame = nullptr;

    std::string ToModuleName() const override { return "Trial"; }
    void EnterSummery();
    void ReqSummeryRaiseRes();
    void OnFinish();

private:
    void OnCreate() override;
    void WriteSummary();
};

Node& UISummaryLayout(UISummary& view);

} // namespace Quorin
