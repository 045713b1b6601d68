#pragma once

#include "client/shell/View.h"
#include "client/widgets/UITipPopup.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/server/FakeServer.h"
#include "support/client/ClientTest.h"
#include "support/client/DealtCard.h"

namespace Quorin {

/// Plays the screens of a run's events by clicks. When it ends, the two copies of the profile must be the same.
class EventScreenTest : public ClientTest {
protected:
    void TearDown() override { EXPECT_TRUE(CopiesAgree()); }

    bool CopiesAgree() {
        WriteBuffer client, server;
        game.Me().Serialize(client);
        FakeServer::Instance().Store.CurPlayer()->Serialize(server);
        return client.Data() == server.Data();
    }

    PlayerInfo& MyRun() { return game.Me().Run(); }

    template <class T>
    static T& View(const char* path) {
        return *Views().GetView<T>(path);
    }

    /// Waits for the reply too.
    static void Click(Driver::Spot spot) {
        Driver::Click(spot);
        Driver::Step(4);
    }

    static void ClickOn(const std::string& key) { Click(Driver::Showing(ClientConfig::Translation(key))); }

    /// Also waits until the tip has gone.
    testing::AssertionResult Tipped(const std::string& key) {
        const bool open = game.IsOpen(UIViewName::UITipPopup);
        const std::string tip = open ? View<UITipPopup>(UIViewName::UITipPopup).Text->GetText() : "no tip";
        Settle();
        return testing::AssertionResult(tip == ClientConfig::Translation(key)) << tip;
    }
};

} // namespace Quorin
