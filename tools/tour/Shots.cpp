#include "tour/Shots.h"

#include "tour/Inspection.h"

namespace Quorin {

std::vector<std::string> Shots::Shot::Take(HeadlessGame::Options options, const std::filesystem::path& file) const {
    if (ShowsFolder) options.FolderName = "quorin-tour";
    HeadlessGame game(options);
    try {
        Arrange(game);
    } catch (const std::exception& error) {
        game.Logged.Errors.emplace_back(error.what());
    }
    Driver::Wait(Delay);
    // The second picture of the same frame is drawn from what the renderer composed for the first.
    Application::Instance().Screenshot();
    Application::Instance().Screenshot().SavePng(file);
    return FindFaults(game);
}

} // namespace Quorin
