/*
 * Builds the panel of save slots: a column of units with a cloud button below, in a dialog that
 * can be closed. Each unit carries an empty face and a profile face, between which SetPlayer
 * switches. The column is bound as DataTrans, under which the view finds the units, so they need
 * no fields of their own.
 */
#include "client/screens/start/UISelectSaveData.h"
#include "client/theme/Theme.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

using namespace Ui;

namespace {

// amount receives the text, which stays blank until SetPlayer writes the number.
Element Holding(const std::string& currency, Text*& amount) {
    return Row(Picture("UI/GeneralFrame/" + currency).Size(56),
               Caption({}, 30).Width(96).TextAlign(Anchor::Left).Bind(amount))
        .Gap(8);
}

Node& SaveDataUnitLayout(SaveDataUnit& unit) {
    const Element empty = Row(Symbol("Plus", 44), Heading("NewGame").Colored(Palette::Muted)).Gap(16);
    // Both mode headings are built, and SetPlayer leaves one of them active.
    const Element profile =
        Row(Column(Heading("NormalMode").Bind(unit.NormalModeTxt),
                   Heading("HardCoreMode").Colored(Palette::Bad).Bind(unit.HardCoreModeTxt),
                   Note().NoWrap().Bind(unit.CreateTimeText))
                .AlignX(Alignment::Start)
                .Width(310),
            Holding("Medal", unit.MedalText), Holding("Cipee", unit.CipeeText), Holding("Hiralion", unit.HiralionText));
    const Element face = Row(Disc(96, Tone::Gold).Add(Caption({}, 48).Bind(unit.IndexText)),
                             empty.Bind(unit.EmptyDataObj), profile.Bind(unit.DataInfoObj));
    // The delete button is a sibling of the large pressable, not its child, so each has its own
    // click.
    return Box(Pressable(Tile(face.Gap(28).AlignX(Alignment::Start)).Padding({28, 16})).Fill().Bind(unit.EnterGameBtn),
               RoundButton("Delete", Tone::Red).At(Anchor::Right, {-24, 0}).Bind(unit.DeleteBtn))
        .Size(1080, 150);
}

} // namespace

Node& UISelectSaveDataLayout(UISelectSaveData& view) {
    const Element slots =
        Column(Repeat(FakeSessionContainer::SlotCount, [](int) { return Build(SaveDataUnitLayout); }));
    const Element cloud = ButtonOf(Row(Symbol("Cloud"), Caption("CloudSave", 30)).Gap(12), Tone::Blue);
    return Modal(
        Dialog(Ribbon("ChooseSave"), Column(slots.Gap(16).Bind(view.DataTrans), cloud.Bind(view.OpenCloadBtn)).Gap(24))
            .Add(CloseButton().Bind(view.CloseBtn)));
}

} // namespace Quorin
