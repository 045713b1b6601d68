#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/Builders.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/window/Window.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin::Ui {
namespace {

using namespace Driver;
using Controls = HeadlessTest;

TEST_F(Controls, AButtonShowsItsStateAndForgetsItWhenHidden) {
    int clicks = 0;
    Button& button = Box().Size(100).Clickable({.Sink = 6}).OnClick([&] { ++clicks; }).Into(canvas).Get<Button>();
    Press(button);
    EXPECT_EQ(button.GetNode().Nudge.y, -6);
    Hover({0, 0});
    EXPECT_EQ(button.CurrentState(), Button::State::Normal);
    Release({0, 0});
    Click(button, PointerButton::Right);
    EXPECT_EQ(clicks, 0);

    Press(button);
    button.GetNode().SetActive(false);
    Release(button);
    button.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(button.CurrentState(), Button::State::Hovered);
    Click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ASliderFollowsThePointerInStepsAndAToggleSwitchesOnEachClick) {
    std::vector<float> values;
    const Element knob = Solid({}).Size(30);
    Slider& slider = SliderOf(Solid({}).Size(400, 20), Solid({}), knob)
                         .At(Anchor::BottomLeft, {100, 100})
                         .Into(canvas)
                         .Get<Slider>();
    slider.SetRange(0, 100, 10);
    slider.Changed.Add(&values, [&](float value) { values.push_back(value); });

    Click({236, 110});
    Drag(knob.GetNode(), {700, 110}); // Through 316, 412 and 508: 54 and 78 go to the nearest step.
    EXPECT_EQ(Spot(knob.GetNode()).Point.x, 500);
    Click({150, 110}, PointerButton::Right);
    slider.Interactable = false;
    Click({150, 110});
    slider.SetValue(-5, false);
    EXPECT_THAT(values, testing::ElementsAre(30, 50, 80, 100));
    EXPECT_EQ(slider.Value(), 0);

    std::vector<bool> states;
    const Element mark = Solid({}).Size(20);
    Toggle& toggle = ToggleOf(Solid({}).Size(50), mark).Into(canvas).Get<Toggle>();
    toggle.Changed.Add(&states, [&](bool on) { states.push_back(on); });
    Click(toggle);
    EXPECT_TRUE(toggle.IsOn() && mark->IsActive());
    toggle.SetOn(false, false);
    EXPECT_FALSE(mark->IsActive());
    toggle.SetInteractable(false);
    Click(toggle);
    EXPECT_THAT(states, testing::ElementsAre(true));
}

TEST_F(Controls, AScrollViewDragsGlidesClipsAndStaysInRange) {
    int clicked = -1;
    const Element items = Column(Repeat(10, [&](int i) { return Box().Size(100).OnClick([&, i] { clicked = i; }); }));
    ScrollView& view = Scroll(items).MaxHeight(200).At(Anchor::BottomLeft, {0, 400}).Into(canvas).Get<ScrollView>();

    Click({50, 350});
    Drag({50, 450}, {50, 550});
    EXPECT_EQ(clicked, -1);
    Wait(2);
    EXPECT_GT(items->AnchoredPosition().y, 150);

    view.ScrollToStart();
    view.ScrollTo(items->Child(5));
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.5f);
    Click({50, 450});
    EXPECT_EQ(clicked, 5);

    while (items->ChildCount() > 3) items->Child(0).Destroy();
    Step();
    EXPECT_EQ(items->AnchoredPosition().y, 100);
}

TEST_F(Controls, ADropdownOpensWhereThereIsRoomAndClosesWithoutChoosing) {
    const Element face = DropdownOf(
        Row(Label()).Size(300, 50), [](Element items) { return Column(items); },
        [](const std::string& label, bool) { return Label(label).Height(50); });
    Dropdown& dropdown = face.At(Anchor::BottomLeft).Into(canvas).Get<Dropdown>();
    dropdown.SetOptions(std::vector<std::string>(40, "option"));
    dropdown.SetValue(99);

    Click(dropdown);
    EXPECT_EQ(dropdown.List()->ScreenRect(), (Rect{{0, 50}, {300, 1080}}));
    Click({900, 500});
    EXPECT_EQ(dropdown.List(), nullptr);
    EXPECT_EQ(dropdown.Value(), 39);

    Click(dropdown);
    face->Destroy();
    EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(Controls, EscapeClosesAnOpenDropdownWithoutChoosingAndGoesNoFurther) {
    const Element face = DropdownOf(
        Row(Label()).Size(300, 50), [](Element items) { return Column(items); },
        [](const std::string& label, bool) { return Label(label).Height(50); });
    Dropdown& dropdown = face.At(Anchor::BottomLeft).Into(canvas).Get<Dropdown>();
    dropdown.SetOptions(std::vector<std::string>(40, "option"));
    dropdown.SetValue(2);
    const auto pressEscape = [] {
        Input::Instance().Push(KeyChanged{.Key = Key::Escape});
        Step();
        const bool seen = Input::Instance().WasPressed(Key::Escape);
        Input::Instance().Push(KeyChanged{.Key = Key::Escape, .Down = false});
        Step();
        return seen;
    };

    Click(dropdown);
    const Vector2 middle = dropdown.List()->ScreenRect().Center();
    Drag(middle, middle + Vector2{0, -200}); // a press on the list itself
    ASSERT_NE(dropdown.List(), nullptr);
    EXPECT_FALSE(pressEscape()) << "the screen behind does not see the Escape that closed the list";
    EXPECT_EQ(dropdown.List(), nullptr);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(Input::Instance().Focused(), nullptr);
    EXPECT_TRUE(pressEscape()) << "with the list closed, Escape is the screen's again";

    Click(dropdown);
    Click({150, 1055}); // the first item, at the top of the list
    EXPECT_EQ(dropdown.List(), nullptr);
    EXPECT_EQ(dropdown.Value(), 0) << "the list's own press still chooses";
    EXPECT_TRUE(pressEscape());

    Click(dropdown);
    dropdown.List()->Parent()->Destroy(); // as when its canvas goes
    Step();
    EXPECT_EQ(Input::Instance().Focused(), nullptr);
}

TEST_F(Controls, AnInputFieldEditsByCharacters) {
    const Element label = Label();
    InputField& field = InputFieldOf(Row().Width(300), label, Label("hint")).Into(canvas).Get<InputField>();
    field.MaxLength = 6;
    Type("unheard");
    Click(field);
    Type("a勇b");
    HitKey(Key::Left);
    HitKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "ab");

    Input::Instance().Push(TextComposed{"zhe"});
    HitKey(Key::Backspace);
    EXPECT_EQ(label.Get<Text>().GetText(), "azheb");
    Type("者");
    Window::Instance().SetClipboard("<b>\n12345");
    HitKey(Key::V, true);
    EXPECT_EQ(field.GetText(), "a者<b>b");
    EXPECT_EQ(label.Get<Text>().CharacterCount(), 6);

    field.SetMasked(true);
    HitKey(Key::C, true);
    EXPECT_EQ(label.Get<Text>().GetText(), "••••••");
    EXPECT_EQ(Window::Instance().Clipboard(), "<b>\n12345");

    field.MaxLength = 0;
    Type(std::string(80, 'x'));
    EXPECT_TRUE(field.GetNode().ScreenRect().Contains(label->Child(0).ScreenRect().Center())) << "the caret is in view";
    Click({0, 0});
    EXPECT_FALSE(field.IsEditing());
}

} // namespace
} // namespace Quorin::Ui
