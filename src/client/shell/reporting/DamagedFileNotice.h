#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// Tells the player of each file of theirs that could not be read, and where its bytes are kept: a slot that cannot
/// be read shows as empty, and a task book or achievements that start afresh look lost. All that arrive before the
/// player closes the notice are shown together, and each only once a run.
class DamagedFileNotice : public SingleInstance<DamagedFileNotice> {
public:
    DamagedFileNotice();

    /// In the language of the texts: which slot or file it was, and where it lies now.
    static std::string Text(const std::filesystem::path& file, const std::filesystem::path& kept);

    /// That the saves in `folder` belong to another user than the one in `userFile`, and how to reach them.
    static std::string OtherSaves(const std::filesystem::path& folder, const std::filesystem::path& userFile);

    void Report(const std::filesystem::path& file, const std::filesystem::path& kept);
    /// Any other notice of the kind, such as the saves of another user that lie unseen.
    void Report(std::string text);

private:
    void Show();

    std::set<std::pair<std::filesystem::path, std::filesystem::path>> told;
    /// Each says its part in the language of the texts as they are when the notice is shown.
    std::vector<std::function<std::string()>> pending;
    Subscriptions subscriptions;
};

} // namespace Quorin
