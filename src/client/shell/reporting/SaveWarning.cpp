#include "client/shell/reporting/SaveWarning.h"

#include <fmt/format.h>

#include "client/shell/views/UIExt.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"
#include "engine/ui/Button.h"
#include "progression/server/FakeServer.h"

namespace Quorin {
namespace {

const std::map<std::string, SaveFailure>* Unsaved() {
    return FakeServer::HasInstance() ? &FakeServer::Instance().Store.Unsaved() : nullptr;
}

std::string Describe(const SaveFailure& failure) {
    const std::string path = failure.Path.string();
    switch (failure.Cause) {
        case SaveFailure::Kind::DiskFull:
            return fmt::format(fmt::runtime(ClientConfig::Translation("SaveFailedDiskFull")), path);
        case SaveFailure::Kind::NoPermission:
            return fmt::format(fmt::runtime(ClientConfig::Translation("SaveFailedNoPermission")), path);
        case SaveFailure::Kind::Other: break;
    }
    return fmt::format(fmt::runtime(ClientConfig::Translation("SaveFailedOther")), path, failure.Message);
}

} // namespace

void SaveWarning::OnCreate() {
    Listen(RetryBtn->Clicked, &SaveWarning::Retry);
    Listen(ClientConfig::Instance().LanguageChanged, [this] {
        shown.clear();
        Refresh();
    });
}

void SaveWarning::OnUpdate(float) {
    Refresh();
}

void SaveWarning::Refresh() {
    const auto* unsaved = Unsaved();
    const bool failing = unsaved && !unsaved->empty();
    Banner->SetActive(failing);
    if (!failing) return shown.clear();
    // Every slot fails alike on a full disk; otherwise the first is reason enough to look.
    std::string text = Describe(unsaved->begin()->second);
    if (text == shown) return;
    // Built with the scene, before the texts of any language are loaded.
    TitleTxt->SetPhrase("SaveFailedTitle");
    ReasonTxt->SetText(shown = std::move(text));
}

void SaveWarning::Retry() {
    if (!FakeServer::HasInstance()) return;
    const bool saved = FakeServer::Instance().Store.RetryUnsaved();
    Refresh();
    UIExt::TipPopup(saved ? "SaveRetried" : "SaveStillFailing");
}

Node& SaveWarningLayout(SaveWarning& view) {
    using namespace Ui;
    const Element words = Column(Heading().Bind(view.TitleTxt), Paragraph().Width(900).Bind(view.ReasonTxt)).Gap(6);
    const Element banner = Panel(Row(words, SecondaryButton("Retry", Tone::Red).Bind(view.RetryBtn)).Gap(40));
    return Screen(banner.Named("SaveWarning").At(Anchor::Top, {0, -ScreenMargin}).Bind(view.Banner).Hidden());
}

} // namespace Quorin
