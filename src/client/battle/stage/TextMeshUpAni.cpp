#include "client/battle/stage/TextMeshUpAni.h"

#include "client/theme/Theme.h"
#include "engine/animation/Ease.h"

namespace Quorin {
namespace {

using namespace Ui;

/// In the order of `BattleNumsColor`.
constexpr Color Colors[] = {Color::Hex(0x4aa7f6), Color::Hex(0xf75145), Color::Hex(0xffe13b), Color::Hex(0x90e562)};

// It pops, rises 50 screen pixels and fades, all within its `Duration`. Its rise is in cells at scale 2, the scale at
// which the board shows it; a cell is 120 pixels at the reference size.
constexpr float PopTime = 0.16f;
constexpr float FadeTime = 0.2f;
constexpr float Rise = 50.0f / 120 / 2;

Element Digits(int value, float size) {
    return Label(std::to_string(value)).FontSize(size).Weight(FontWeight::ExtraBold).NoWrap();
}

/// A status's name is longer than a number, so it is set smaller.
constexpr float MarkSize = 15;
constexpr Color Lost = Color::Hex(0xf6e7c4);

} // namespace

TextMeshUpAni& TextMeshUpAni::Create(int value, BattleNumsColor color, bool critical) {
    const Element number = Box().Named("Number").With<TextMeshUpAni>();
    auto& view = number.Get<TextMeshUpAni>();
    const float size = critical ? 29 : 24;
    // The pale rim sets it off from water and grass of its own colour.
    number.Add(Box(Picture("UI/BattleField/Crit").Scale(0.36f).Bind(view.Crit),
                   Digits(value, size).Outline(3.6f, Palette::White),
                   Digits(value, size).Outline(2, Palette::Ink).Bind(view.TextMesh))
                   .Hidden()
                   .Bind(view.Body));
    view.SetColor(color);
    view.Crit->GetNode().SetActive(critical);
    return view;
}

TextMeshUpAni& TextMeshUpAni::CreateMark(const std::string& name, bool gained) {
    const Element mark = Box().Named("Mark").With<TextMeshUpAni>();
    auto& view = mark.Get<TextMeshUpAni>();
    // U+2212, the minus sign, is as wide as the plus.
    const std::string label = (gained ? "+" : "\u2212") + name;
    mark.Add(Box(Label(label)
                     .FontSize(MarkSize)
                     .Weight(FontWeight::ExtraBold)
                     .NoWrap()
                     .Outline(3, Palette::Ink)
                     .Bind(view.TextMesh))
                 .Hidden()
                 .Bind(view.Body));
    view.SetColor(BattleNumsColor::Yellow);
    if (!gained) view.TextMesh->Color = Lost;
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
        Body->SetPosition({0, Rise * Eased(Ease::OutQuad, std::min(shownTime / Lifetime, 1.0f))});
        Body->Tint.a = std::min(Duration / FadeTime, 1.0f);
        Duration -= deltaTime;
    } else {
        Stop();
    }
}

} // namespace Quorin
