#include "client/battle/stage/TextMeshUpAni.h"

#include "client/theme/Theme.h"
#include "engine/animation/Ease.h"

namespace Quorin {
namespace {

using namespace Ui;

/// In the order of `BattleNumsColor`.
constexpr Color Colors[] = {Color::Hex(0x4aa7f6), Color::Hex(0xf75145), Color::Hex(0xffe13b), Color::Hex(0x90e562)};

constexpr float PopTime = 0.16f;
constexpr float RiseTime = 0.7f;
constexpr float FadeTime = 0.2f;
constexpr float Rise = 0.21f;

Node& NumberLayout(TextMeshUpAni& view) {
    const Element digits = Label().FontSize(24).Weight(FontWeight::ExtraBold).Outline(2.5f, Palette::Ink).NoWrap();
    return Box(Box(Picture("UI/BattleField/Crit").Scale(0.36f).Hidden().Bind(view.Crit), digits.Bind(view.TextMesh))
                   .Hidden()
                   .Bind(view.Body))
        .Named("Number");
}

} // namespace

TextMeshUpAni& TextMeshUpAni::Create(int value, BattleNumsColor color, bool critical) {
    auto& view = Build(NumberLayout).Get<TextMeshUpAni>();
    view.TextMesh->SetNumber(value);
    view.SetColor(color);
    view.Crit->GetNode().SetActive(critical);
    if (critical) view.TextMesh->EditStyle().Size *= 1.2f;
    return view;
}

void TextMeshUpAni::SetColor(BattleNumsColor value) {
    color = value;
    TextMesh->Color = Colors[static_cast<int>(color)];
}

void TextMeshUpAni::StartAni(float delay) {
    readyToStart = true;
    delayTime = delay;
    shownTime = 0;
}

void TextMeshUpAni::Stop() {
    readyToStart = false;
    Duration = 0;
    delayTime = 0;
    Body->SetActive(false);
    if (AfterStop) AfterStop();
}

void TextMeshUpAni::OnUpdate(float deltaTime) {
    if (!readyToStart) return;
    if (delayTime > 0) {
        Body->SetActive(false);
        delayTime -= deltaTime;
    } else if (Duration > 0) {
        shownTime += deltaTime;
        Body->SetActive(true);
        Body->SetScale(Lerp(0.3f, 1.0f, Eased(Ease::OutBack, std::min(shownTime / PopTime, 1.0f))));
        Body->SetPosition({0, Rise * Eased(Ease::OutQuad, std::min(shownTime / RiseTime, 1.0f))});
        Body->Tint.a = std::min(Duration / FadeTime, 1.0f);
        Duration -= deltaTime;
    } else {
        Stop();
    }
}

} // namespace Quorin
