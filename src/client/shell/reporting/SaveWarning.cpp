#include "client/shell/reporting/SaveWarning.h"

#include <fmt/format.h>

#include <vector>

#include "client/shell/views/UIExt.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"
#include "engine/ui/Button.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/server/FakeServer.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

/// The slots first, then the task book and the achievements, which are written apart from them.
std::vector<const SaveFailure*> Unsaved() {
    std::vector<const SaveFailure*> failures;
    if (FakeServer::HasInstance()) {
        for (const auto& [id, failure] : FakeServer::Instance().Store.Unsaved()) failures.push_back(&failure);
    }
    if (TaskMannager::HasInstance() && TaskMannager::Instance().Unsaved())
        failures.push_back(&*TaskMannager::Instance().Unsaved());
    if (AchievementMgr::HasInstance() && AchievementMgr::Instance().Unsaved())
        failures.push_back(&*AchievementMgr::Instance().Unsaved());
    return failures;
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
    const auto unsaved = Unsaved();
    Banner->SetActive(!unsaved.empty());
    if (unsaved.empty()) return shown.clear();
    // Every file fails alike on a full disk; otherwise the first is reason enough to look.
    std::string text = Describe(*unsaved.front());
    if (text == shown) return;
    // Built with the scene, before the texts of any language are loaded.
    TitleTxt->SetPhrase("SaveFailedTitle");
    ReasonTxt->SetText(shown = std::move(text));
}

void SaveWarning::Retry() {
    if (!FakeServer::HasInstance()) return;
    FakeServer::Instance().Store.RetryUnsaved();
    // Otherwise they wait for the next change, which may not come before the player quits.
    if (TaskMannager::HasInstance() && TaskMannager::Instance().Unsaved()) TaskMannager::Instance().Autosave();
    if (AchievementMgr::HasInstance() && AchievementMgr::Instance().Unsaved()) AchievementMgr::Instance().Autosave();
    const bool saved = Unsaved().empty();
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
