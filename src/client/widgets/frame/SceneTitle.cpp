/*
 * Runs the label of a building: it lights the building under the pointer, writes its name in the
 * current language and reports clicks. `OnCreate` connects the pointer relays that it finds at
 * that moment, so they must already be in the tree. The lock is display and state only: a locked
 * building still reports its click, and the receiver has to ask `IsLocked`.
 */
#include "client/widgets/frame/SceneTitle.h"

#include "client/shell/View.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "framework/Assert.h"
#include "progression/profile/Player.h"

namespace Quorin {

void SceneTitle::OnCreate() {
    // Pixels fainter than the threshold don't count as hit, so the transparent rim of a picture
    // doesn't react.
    for (Image* image : {GetNode().Get<Image>(), LightImage})
        if (image) image->AlphaHitThreshold = 0.2f;
    for (MonoEvent* relay : GetNode().GetAllInChildren<MonoEvent>(true)) {
        // Capturing `this` means that the name is read at the click, so `sceneName` may still be
        // set after creation.
        relay->OnPointerClick_Action = [this] { CallIfSet(Action_OnClick, sceneName); };
        relay->OnPointerEnter_Action = [this](const PointerEvent&) { SetShow(true); };
        relay->OnPointerExit_Action = [this](const PointerEvent&) { SetShow(false); };
    }
    Listen(ClientConfig::Instance().LanguageChanged, &SceneTitle::WriteName);
}

// `OnCreate` also writes a threshold to the light image, so whichever of the two runs last decides
// between 0.02 and 0.2.
void SceneTitle::SetLightImg(Image& image) {
    LightImage = &image;
    image.AlphaHitThreshold = 0.02f;
}

void SceneTitle::SetShow(bool show) {
    // The image is made transparent, not inactive. Its whole colour is replaced, so a tint set
    // elsewhere is lost.
    if (LightImage) LightImage->Color = Color::White.WithAlpha(show ? 1 : 0);
    WriteName();
}

void SceneTitle::WriteName() {
    const std::string id = EnumName(sceneName);
    const SceneInfo* row = ConfigManager::Instance().GetSceneInfo(id);
    FC::Assert(row != nullptr, "找不到" + id + "场景数据");
    // This one building changes its name once the profile has completed the final trial. Without a
    // profile it keeps the configured title.
    if (sceneName == SceneNameEnum::Sakia && UIExt::Me() && UIExt::Me()->CompleteFinalTrial)
        SceneNameTxt->SetText(ClientConfig::IsCN() ? "魔龙雕像" : "Sakia's Sculpture");
    else
        SceneNameTxt->SetText(ClientConfig::Localized(row->TitleCN, row->TitleEN));
}

void SceneTitle::SetLock(bool locked) {
    isLock = locked;
    UIExt::SetActiveIfNotNull(BlackBgObj, locked);
    // In hard mode the padlock stays hidden while the dark cover and `isLock` still follow the
    // argument.
    UIExt::SetActiveIfNotNull(LockObj, locked && !(UIExt::Me() && UIExt::Me()->OnHardMode()));
}

void SceneTitle::ShowUnlockTips(bool show) {
    UIExt::SetActiveIfNotNull(UnlockTips, show);
}

Node& SceneTitleLayout(SceneTitle& view) {
    using namespace Ui;
    const Element label = Plate(Caption({}, 30).Bind(view.SceneNameTxt)).MinWidth(180).Padding({30, 10});
    label.Add(
        Picture("Theme/Slot").Fill().Alpha(0.35f).Hidden().Bind(view.BlackBgObj),
        Disc(48).Add(Symbol("Lock", 28)).At(Anchor::Left, {-28, 0}).Hidden().Bind(view.LockObj),
        Disc(40, Tone::Red).Add(Symbol("Alert", 24)).At(Anchor::TopRight, {16, 16}).Hidden().Bind(view.UnlockTips));
    // The relay sits on the label itself, so the label reacts even where no picture of the
    // building is wrapped around it.
    return Stack(label.Blocking(TouchSize).With<MonoEvent>().Bind(view.TitleObj));
}

} // namespace Quorin
