#include "client/shell/reporting/DamagedFileNotice.h"

#include <fmt/format.h>

#include "client/shell/views/UIViewManager.h"
#include "client/widgets/GeneralPopup.h"
#include "data/ClientConfig.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/profile/Player.h"
#include "progression/server/FakeSessionContainer.h"
#include "standins/LocalStoreSdk.h"

namespace Quorin {
namespace {

/// The number of the slot that the file belongs to, as the start screen counts them, and whether it is the slot's
/// tasks; none for a file of the whole account.
std::optional<std::pair<int, bool>> SlotOf(const std::string& name) {
    for (int i = 0; i < FakeSessionContainer::SlotCount; ++i) {
        const std::string slot = Player::SlotID(i);
        if (name == slot) return std::pair(i + 1, false);
        if (name == slot + "task") return std::pair(i + 1, true);
    }
    return std::nullopt;
}

} // namespace

std::string DamagedFileNotice::Text(const std::filesystem::path& file, const std::filesystem::path& kept) {
    const auto text = [](const char* key, const auto&... arguments) {
        return fmt::format(fmt::runtime(ClientConfig::Translation(key)), arguments...);
    };
    const std::string name = file.filename().string();
    if (const auto slot = SlotOf(name)) {
        if (slot->second) return text("DamagedTasks", slot->first, kept.string());
        return text(kept == file ? "DamagedSlotInPlace" : "DamagedSlot", slot->first, kept.string());
    }
    if (name == AchievementMgr::FileName) return text("DamagedAchievements", kept.string());
    if (name == LocalStoreSdk::UserFile) return text("DamagedStoreUser", file.string(), kept.string());
    if (file.extension() == ".account") return text("DamagedAccount", kept.string());
    return text("DamagedFile", file.string(), kept.string());
}

std::string DamagedFileNotice::OtherSaves(const std::filesystem::path& folder, const std::filesystem::path& userFile) {
    return fmt::format(fmt::runtime(ClientConfig::Translation("OtherUsersSaves")), folder.string(),
                       folder.filename().string(), userFile.string());
}

DamagedFileNotice::DamagedFileNotice() {
    // A file read at start-up is reported before the texts of any language are loaded.
    if (ClientConfig::HasInstance()) {
        subscriptions.Listen(ClientConfig::Instance().LanguageChanged, [this] {
            if (!pending.empty()) Show();
        });
    }
}

void DamagedFileNotice::Report(const std::filesystem::path& file, const std::filesystem::path& kept) {
    if (!told.emplace(file, kept).second) return;
    pending.emplace_back([file, kept] { return Text(file, kept); });
    Show();
}

void DamagedFileNotice::Report(std::string text) {
    pending.emplace_back([text = std::move(text)] { return text; });
    Show();
}

void DamagedFileNotice::Show() {
    std::string all;
    for (const auto& text : pending) all += (all.empty() ? "" : "\n\n") + text();
    // Above the screens, which open on the default canvas: a file is read as a slot is entered, just before the
    // home base comes up and would cover a notice shown there.
    const auto view = UIViewManager::Ins().OpenView<GeneralPopup>(GeneralPopup::AboveScreens, CanvasType::TipCanvas);
    view->ShowGeneralPopup(ClientConfig::Translation("DamagedTitle"), all, [this] { pending.clear(); }, false, {});
}

} // namespace Quorin
