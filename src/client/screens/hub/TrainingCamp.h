#pragma once

#include <string>
#include <vector>

#include "client/shell/views/UIContent.h"

namespace Quorin {

class CrossFade;
class GeneralFlag;
class GeneralFrame;

/// The training camp: the tutorial once more, or the challenges.
class TrainingCamp final : public UIContent {
public:
    /// The names are the flags' IDs.
    enum class TrainingMode { Guide, Fixed };

    GeneralFrame* Frame = nullptr;
    /// "Guide", then "Fixed".
    std::vector<GeneralFlag*> Flags;
    Text *ModeTitleTxt = nullptr, *ModeIntroduceTxt = nullptr;
    /// The two pictures of `Background`, which trade places at every change.
    Image *BgImg = nullptr, *BgImg2 = nullptr;
    CrossFade* Background = nullptr;
    std::string CurMode;
    /// Run on leaving, if set.
    Action Action_ExitScene;

    std::string ToModuleName() const override { return "Trial"; }

    /// Always in the tutorial's mode.
    void EnterScene();
    void Init();
    /// Also fades the background again when the mode has not changed.
    void Refresh();
    void ExitScene();
    bool IsGuideMode() const;
    void GetTrainingFlagClick(const std::string& mode);
    void ComfrimClick();
    void EnterFixdMode();

private:
    void OnCreate() override;
};

Node& TrainingCampLayout(TrainingCamp& view);

} // namespace Quorin
