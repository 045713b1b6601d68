/*
 * Builds the two faces of the network view, the waiting mask and the reconnect dialog, both hidden
 * until NetView shows one. The mask animates itself through a small behaviour that starts over
 * whenever it is enabled.
 */
#include "client/account/views/NetView.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

namespace {

/// It blocks at once but shows only after a moment, so that a quick answer does not make the screen blink.
class WaitMask final : public Behaviour {
public:
    Node* Veil = nullptr;
    Node* Wheel = nullptr;

private:
    void OnEnable() override { Show(0); }
    void OnUpdate(float deltaTime) override { Show(time + deltaTime); }

    void Show(float seconds) {
        time = seconds;
        // Clear for the first 0.25 seconds, then opaque 0.2 seconds later: at 0.35 seconds the
        // alpha is 0.1 * 5 = 0.5.
        Veil->Tint.a = std::clamp((time - 0.25f) * 5, 0.0f, 1.0f);
        // Derived from the total time, not added up by frame; 240 degrees a second makes a full
        // turn in 1.5 seconds.
        Wheel->SetRotation(-240 * time);
    }

    float time = 0;
};

Node& WaitMaskLayout(WaitMask& mask) {
    const Element sign = Row(Symbol("Refresh", 56).Bind(mask.Wheel), Heading("PleaseWait")).Gap(20);
    return Stack(Plate(sign).Padding({48, 28})).Fill().Background(Palette::Dim).Blocking().Bind(mask.Veil);
}

} // namespace

Node& NetViewLayout(NetView& view) {
    const Element retry =
        Column(Paragraph("无法连接到服务器").FontSize(30).Width(720).MinHeight(100).Centered().Bind(view.InfoText),
               Row(SecondaryButton("退出游戏").Bind(view.BtnExitGame).Bind(view.ExitGame),
                   PrimaryButton("重新连接").Bind(view.BtnReTry).Bind(view.RetryTxt))
                   .Gap(40));
    return Screen(
        Build(WaitMaskLayout).Hidden().Bind(view.ObjNetMask),
        Modal(Dialog(Ribbon("ConnectionTitle").Bind(view.TitleTxt), retry.Gap(32))).Hidden().Bind(view.ObjRetry));
}

} // namespace Quorin
