/*
 * Builds the cloud-save dialog from two matching panels, one for each direction, over a note on
 * where the save is kept.
 */
#include "client/account/PlatformSetting.h"
#include "client/account/views/CloadDataView.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

namespace {

// One panel: a symbol on a disc, the effect in words, and the button, which the caller has already
// bound to the view.
Element Direction(std::string_view symbol, Tone tone, const char* effect, Element button) {
    return Well(Column(Disc(112, tone).Add(Symbol(symbol, 64)), Paragraph(effect).Width(400).MinHeight(130).Centered(),
                       button)
                    .Gap(16))
        .Padding(28);
}

} // namespace

Node& CloadDataViewLayout(CloadDataView& view) {
    // Read when the dialog is built; a channel server set later does not change a note already
    // made.
    const bool local = PlatformSetting::Instance().ChannelServer.empty();
    const Element content = Column(
        Row(Direction("Up", Tone::Blue, "UploadEffect", SecondaryButton("Upload", Tone::Blue).Bind(view.UpdataBtn)),
            Direction("Down", Tone::Red, "DownloadEffect",
                      SecondaryButton("Download", Tone::Red).Bind(view.DownLoadDataBtn)))
            .Gap(24),
        Note(local ? "CloudIsLocal" : "CloudIsRemote").Width(900).Centered().Bind(view.InfoTxt));
    return Modal(Dialog(Ribbon("CloudSave"), content.Gap(24)).Add(CloseButton().Bind(view.CloseBtn)));
}

} // namespace Quorin
