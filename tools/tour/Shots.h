#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "support/client/HeadlessGame.h"

namespace Quorin {

/// The pictures of the tour. Each is arranged in a game of its own, which starts on an empty screen.
class Shots {
public:
    struct Shot {
        std::string Name;
        std::function<void(HeadlessGame&)> Arrange;
        float Delay;
        /// It shows where its game keeps its files, which are then kept in a folder of the same name in every run. A
        /// tour that takes it waits for any other beside it to be done with that folder.
        bool ShowsFolder = false;

        /// Writes the picture to `file`, even if arranging failed, since it shows how far it came. Gives the faults.
        std::vector<std::string> Take(HeadlessGame::Options options, const std::filesystem::path& file) const;
    };

    /// Named after the view's class, and "-" and a word for further states. The picture is taken `delay` seconds after
    /// `arrange` returns.
    Shot& Add(std::string name, std::function<void(HeadlessGame&)> arrange, float delay = 0.5f) {
        return All.emplace_back(Shot{std::move(name), std::move(arrange), delay});
    }

    std::vector<Shot> All;
};

// One for each folder of src/client.
void AddShellShots(Shots& shots);
void AddWidgetShots(Shots& shots);
void AddBattleShots(Shots& shots);
void AddStageShots(Shots& shots);
void AddStartShots(Shots& shots);
void AddRunShots(Shots& shots);
void AddEventShots(Shots& shots);
void AddHubShots(Shots& shots);
void AddHeroShots(Shots& shots);
void AddEquipmentShots(Shots& shots);
void AddCodexShots(Shots& shots);
void AddGuideShots(Shots& shots);
void AddAccountShots(Shots& shots);

inline Shots AllShots() {
    Shots shots;
    AddShellShots(shots);
    AddWidgetShots(shots);
    AddBattleShots(shots);
    AddStageShots(shots);
    AddStartShots(shots);
    AddRunShots(shots);
    AddEventShots(shots);
    AddHubShots(shots);
    AddHeroShots(shots);
    AddEquipmentShots(shots);
    AddCodexShots(shots);
    AddGuideShots(shots);
    AddAccountShots(shots);
    return shots;
}

} // namespace Quorin
