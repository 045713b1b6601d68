#pragma once

#include "client/shell/View.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"
#include "support/client/ClientTest.h"
#include "support/client/RunScenes.h"
#include "support/client/ScreenClicks.h"

namespace Quorin {

class RunScreenTest : public ClientTest {
protected:
    static void Click(Driver::Spot spot) { ScreenClicks::Click(spot); }
    static void WaitForScreen() { ScreenClicks::WaitForScreen(); }

    /// Clicks, and tells whether a tip with that text appears.
    bool Refuses(Driver::Spot spot, const std::string& key) const {
        Driver::Click(spot);
        Driver::Step(3);
        const bool shown = Shows(ClientConfig::Translation(key));
        WaitForScreen();
        return shown;
    }

    static bool Shows(const std::string& text) {
        try {
            Driver::Showing(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static bool IsShown(UIExt::NodeRef part) { return part->IsActiveInScene(); }

    template <class T>
    static T& View(std::string_view path) {
        return *Views().GetView<T>(path).operator->();
    }

    template <class Icon, class List>
    static const Icon& ShownIcon(const List& list, const std::string& id) {
        return ScreenClicks::ShownIcon<Icon>(list, id);
    }

    static void SpeakChinese() { ClientConfig::Instance().SetCurrentLanguage(ClientConfig::Chinese); }
    PlayerInfo& Run() const { return game.Me().Run(); }
};

} // namespace Quorin
