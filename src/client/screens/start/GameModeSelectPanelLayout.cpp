/*
 * Builds a dialog with two mode cards in a row, a text well under them and a confirm button. Each
 * card's selection mark is bound to the view, which switches the marks by itself.
 */
#include "client/screens/start/GameModeSelectPanel.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

namespace {

// The name serves as both picture name and caption. mark receives the selection frame, while the
// returned button is left for the caller to bind.
Element Mode(const std::string& name, Node*& mark) {
    const Element card = Box(Picture("Login/" + name).Fill(), Rim(),
                             Caption(name, TextSize::Title).At(Anchor::Bottom, {0, 16}), Selection().Bind(mark));
    return Pressable(card.Size(520, 340));
}

} // namespace

Node& GameModeSelectPanelLayout(GameModeSelectPanel& view) {
    const Element content = Column(Row(Mode("NormalMode", view.SelectNormalObj).Bind(view.NormalBtn),
                                       Mode("HardCoreMode", view.SelecetHardCoreObj).Bind(view.HardCoreBtn))
                                       .Gap(40),
                                   Well(Paragraph().Width(1020).MinHeight(130).Centered().Bind(view.InfoTxt)).Stretch(),
                                   PrimaryButton("Confirm").Bind(view.ConfirmBtn));
    return Modal(Dialog(Ribbon("ChooseMode"), content.Gap(28)).Add(CloseButton().Bind(view.CloseBtn)));
}

} // namespace Quorin
