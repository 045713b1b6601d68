/*
 * Builds the difficulty screen, with a column of grade buttons on the left, a portal in the middle
 * and the description with its level stepper on the right. The buttons come from the Grades table.
 * Parts that start hidden are switched later by DifficultyBtn's setters and by the screen.
 */
#include "client/screens/run/UISelectDifficulty.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/frame/GeneralFrame.h"

namespace Quorin {

using namespace Ui;

namespace {

struct Grade {
    Difficulty Level;
    const char* Sign;
    Tone Colour;
};

// The order here is the order of the buttons on the screen. The loop in UISelectDifficultyLayout
// builds one button for each row, so another grade needs no change there.
constexpr Grade Grades[] = {
    {Difficulty::Mini, "Move", Tone::Green},     {Difficulty::Easy, "Camp", Tone::Teal},
    {Difficulty::Normal, "Map", Tone::Blue},     {Difficulty::Hard, "Battle", Tone::Purple},
    {Difficulty::Suffering, "Skull", Tone::Red},
};

Element Line(Element sign, Element label) {
    return Row(sign, label).Gap(20).Padding({18, 0}).AlignX(Alignment::Start).Fill();
}

Element GradeButton(const Grade& grade) {
    const Element top = Box().Size(400, 112);
    // The behaviour is added to the node first, because the elements below bind their widgets into
    // its fields. With the level set here, the button can name itself in OnStart and report the
    // right grade.
    DifficultyBtn& view = top->Add<DifficultyBtn>();
    view.Difficulty = grade.Level;
    const Element labels = Stack(Heading().Bind(view.UnselectedText), Title().Hidden().Bind(view.SelectedText));
    const Element open = Line(Disc(80, grade.Colour).Add(Symbol(grade.Sign, 50)), labels).Background("Theme/Tile");
    const Element locked =
        Line(Disc(80).Add(Symbol("Lock", 46)), Heading().Colored(Palette::Muted).Bind(view.LockedText));
    // The locked face is added after the open one and starts hidden. Its node is bound twice: as
    // the object that SetLocked shows, and as the button that takes the click.
    return top.Add(Pressable(open.Add(Selection().Bind(view.SelectedBg))).Bind(view.Btn),
                   Pressable(locked.Background("Theme/Plate")).Hidden().Bind(view.LockObj).Bind(view.LockedBtn));
}

Element Description(UISelectDifficulty& view) {
    const Element stepper =
        Row(RoundButton("Minus").Bind(view.SufferingDownBtn),
            Headline().Width(120).Centered().Bind(view.SufferingLvText), RoundButton("Plus").Bind(view.SufferingUpBtn));
    const Element suffering = Column(Divider(), Note("SufferingLevel"), stepper.Gap(12)).Gap(12).Stretch();
    const Element desc = Paragraph().FontSize(28).Width(420).MinHeight(240).TextAlign(Anchor::TopLeft);
    // The stepper starts hidden, and the screen shows it once Suffering has been accepted.
    return Dialog(Ribbon().Bind(view.DifficultyName),
                  Column(desc.Bind(view.DifficultyDesc), suffering.Hidden().Bind(view.SufferingPanel)).Gap(16));
}

} // namespace

Node& UISelectDifficultyLayout(UISelectDifficulty& view) {
    const Element grades = Column().Gap(14);
    for (const Grade& grade : Grades) grades.Add(GradeButton(grade));
    const Element portal = Stack(Turning(Picture("UI/Portal/Swirl"), 24), Picture("UI/Portal/Ring").At(Anchor::Center));
    return Screen(Backdrop("UI/Portal/Bg"), portal.At(Anchor::Center, {-20, 20}), Motes(Color::Hex(0xb8f0ff)),
                  Panel(grades.BindAll(view.DifficultyBtns)).At(Anchor::Left, {48, -20}),
                  Description(view).At(Anchor::Right, {-48, 0}), Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
