#pragma once

#include <gmock/gmock.h>

#include "client/shell/View.h"
#include "support/client/HeadlessGame.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin {

/// The game in English on an empty screen. A logged error fails the test unless the test takes it.
class ClientTest : public testing::Test {
protected:
    explicit ClientTest(HeadlessGame::Options options = {}) : game(std::move(options)) {}
    ~ClientTest() override { EXPECT_THAT(game.Logged.Errors, testing::IsEmpty()); }

    std::vector<std::string> TakeErrors() { return std::exchange(game.Logged.Errors, {}); }
    static UIViewManager& Views() { return UIViewManager::Ins(); }

    HeadlessGame game;
};

} // namespace Quorin
