/*
 * Opens the gallery and turns what is done to its controls into reports. Open builds the layout,
 * which fills the view's pointers, and OnCreate then uses them to give the controls their options
 * and to listen to them, so they must be bound before it runs. The handlers end in Report, which
 * writes the status line and the log. Cards and the token report to the same gallery, the cards by
 * looking for it among their parents.
 */
#include "gallery/Gallery.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Builders.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

/// On a narrow screen, shows as much of the world's width as on a wide one.
void FitCamera() {
    const Scene& scene = Scene::Instance();
    const Vector2 half = ReferenceSize / (2 * PixelsPerWorldUnit);
    // If half were 9.6 by 5.4, a screen of 1920 by 1080 would keep 5.4, while a square one would
    // need 9.6 to show the same width.
    scene.GetCamera().HalfHeight = std::max(half.y, half.x * scene.ScreenSize().y / scene.ScreenSize().x);
}

} // namespace

Gallery& Gallery::Open() {
    Node& root = Scene::Instance().Root();
    Gallery& gallery = Ui::Build(GalleryLayout).Into(root.AddChild("Canvas").Add<Canvas>().GetNode()).Get<Gallery>();
    GalleryWorldLayout(gallery).SetParent(root);
    return gallery;
}

void Gallery::OnCreate() {
    Scene::Instance().GetCamera().Background = Color::Hex(0x22162b);
    Listen(Scene::Instance().Resized, FitCamera);
    // The listener hears later resizes, so the first fit is made by hand.
    FitCamera();

    Season->SetOptions({"Spring", "Summer", "Autumn", "Winter"});
    Password->SetMasked(true);
    Amount->SetRange(0, 100, 5);
    Amount->SetValue(65);
    // Nobody listens to the slider yet, so the dial and the bar are set to 0.65 here.
    ShowAmount(Amount->Value());

    Listen(Spotlight->Changed, &Gallery::ShowSpotlight);
    Listen(Amount->Changed, &Gallery::ShowAmount);
    Listen(Season->Changed, [this](int index) { Report(fmt::format("season {}", index)); });
    Listen(PlayerName->Submitted, [this](const std::string& name) { Report("name " + name); });
    // Gives the length alone, which keeps the typed password out of the log.
    Listen(Password->Submitted, [this](const std::string& text) { Report(fmt::format("{} bytes", text.size())); });
    Listen(List->Scrolled, [this] { Report(fmt::format("list at {:.1f}", List->NormalizedPosition().y)); });
}

void Gallery::Report(const std::string& what) {
    Status->SetText(what);
    Log::Info(what);
}

void Gallery::ClickTell() {
    // A second click starts the story over; two routines would fight over the count of visible
    // characters.
    StopAllRoutines();
    StartRoutine(TellStory());
}

Routine Gallery::TellStory() {
    Report("telling");
    for (int shown = 0; shown <= Story->CharacterCount(); shown += 2) {
        Story->SetVisibleCharacters(shown);
        co_yield NextFrame;
    }
    // With 5 characters the loop shows 0, 2 and 4; lifting the limit shows the last one too.
    Story->SetVisibleCharacters(std::nullopt);
}

void Gallery::ShowAmount(float amount) {
    Dial->FillAmount = Bar->FillAmount = amount / 100;
    Report(fmt::format("amount {}", amount));
}

void Gallery::ShowSpotlight(bool on) {
    Hole->SetActive(on);
    Report(on ? "spotlight on" : "spotlight off");
}

void GalleryCard::OnBeginDrag(const PointerEvent&) {
    // The dragged card lies under the pointer, and would otherwise hide the card that it is
    // dropped on.
    GetNode().CatchesPointer = false;
    GetNode().SortingOrder = 1;
}

void GalleryCard::OnDrag(const PointerEvent& event) {
    // Measured from the press, so nothing adds up between events: 30 pixels at a scale of 1.5 move
    // the card by 20.
    GetNode().SetAnchoredPosition((event.Position - event.PressPosition) / GetNode().WorldScale().x);
}

void GalleryCard::OnEndDrag(const PointerEvent&) {
    GetNode().CatchesPointer = true;
    GetNode().SortingOrder.reset();
    GetNode().SetAnchoredPosition({});
}

void GalleryCard::OnDrop(const PointerEvent& event) {
    GetNode().GetInParents<Gallery>()->Report(fmt::format("{} on {}", event.Dragged->Name, GetNode().Name));
    if (event.Dragged->Get<GalleryCard>()) event.Dragged->SetSiblingIndex(GetNode().SiblingIndex());
}

void GalleryToken::OnColliderPress() {
    if (Input::Instance().IsPointerOverUi()) return;
    GetNode().SetRotation(GetNode().Rotation() + 30);
    gallery.Report("token");
}

} // namespace Quorin
