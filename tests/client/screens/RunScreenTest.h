#pragma once

#include "client/shell/View.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "engine/ui/ScrollView.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"
#include "support/client/ClientTest.h"
#include "support/client/RunScenes.h"

namespace Quorin {

class RunScreenTest : public ClientTest {
protected:
    /// Clicks, and waits until every reply, tip and transition that follows is over.
    void Click(Driver::Spot spot) const {
        Driver::Click(spot);
        WaitForScreen();
    }

    void WaitForScreen() const {
        const auto covers = {UIViewName::Transit, UIViewName::UITipPopup, UIViewName::SuccessPopupAnimation};
        const auto isOpen = [this](const char* view) { return game.IsOpen(view); };
        Driver::Wait(0.2f);
        EXPECT_TRUE(Driver::WaitUntil([&] { return std::ranges::none_of(covers, isOpen); }));
    }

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

    /// The icon of the hero or piece in the list, which the wheel brings into its view.
    template <class Icon, class List>
    static const Icon& ShownIcon(const List& list, const std::string& id) {
        const auto icons = list.ContentContainer->template GetAllInChildren<Icon>();
        const auto found =
            std::ranges::find_if(icons, [&](const Icon* icon) { return icon->GetInfo() && icon->GetInfo()->ID == id; });
        if (found == icons.end()) throw std::logic_error(id + " is not listed");
        // The part of the list that scrolls, below its slots.
        const Rect view = list.ScrollRect->GetNode().ScreenRect();
        for (int turns = 0; turns < 40; ++turns) {
            const Rect at = (*found)->GetNode().ScreenRect();
            if (at.Min.y >= view.Min.y && at.Max.y <= view.Max.y) return **found;
            Driver::TurnWheel(view.Center(), at.Min.y < view.Min.y ? -1.0f : 1.0f);
            Driver::Wait(0.3f);
        }
        throw std::logic_error(id + " does not come into view");
    }

    static void SpeakChinese() { ClientConfig::Instance().SetCurrentLanguage(ClientConfig::Chinese); }
    PlayerInfo& Run() const { return game.Me().Run(); }
};

} // namespace Quorin
