/*
 * Checks how popups close: by an answer, by a timer, and after a time that grows with the length
 * of the text. Popups of one kind share one view, so closing an old one can affect a newer one.
 */
#include "data/ClientConfig.h"
#include "engine/system/System.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using PopupsTest = ClientTest;

TEST_F(PopupsTest, AnAnswerClosesThePopupBeforeItsActionRunsSoThatItMayAskAgain) {
    std::string answers;
    UIExt::GeneralPopup("Leave?", "The run is lost.", [&] {
        // Opened from inside the first popup's action. If the first closed only after its action,
        // it would take this one with it.
        UIExt::GeneralPopup(
            "Really?", "", [&] { answers += "twice"; }, true, [&] { answers += "back"; });
        answers += "once ";
    });
    Driver::Click(Driver::Showing("Confirm"));
    EXPECT_TRUE(game.IsOpen(UIViewName::GeneralPopup));
    Driver::Click(Driver::Showing("Back"));
    EXPECT_FALSE(game.IsOpen(UIViewName::GeneralPopup));
    EXPECT_EQ(answers, "once back");
}

TEST_F(PopupsTest, AnEarlierTipsTimerClosesALaterTip) {
    int closed = 0;
    UIExt::TipPopup("Back");
    Driver::Wait(1.2f);
    UIExt::TipPopup("Confirm", [&] { ++closed; });
    // The first tip's timer runs out by 1.4 seconds, when the second has been up for just 0.2.
    Driver::Wait(0.2f);
    EXPECT_FALSE(game.IsOpen(UIViewName::UITipPopup));
    Driver::Wait(2);
    // The second tip's own time passes as well, and its callback must not run again.
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupsTest, ATipStaysLongEnoughToReadInEitherLanguage) {
    // The refusal at a locked building, once gone after 1.16 s whatever its length.
    for (const std::string_view language : {ClientConfig::English, ClientConfig::Chinese}) {
        System::Instance().SetCurrentLanguage(std::string(language));
        UIExt::TipPopup("NeedUnLockBuilding");
        // The long text must still be up after 2.2 seconds and gone by 5.2.
        Driver::Wait(2.2f);
        EXPECT_TRUE(game.IsOpen(UIViewName::UITipPopup)) << language;
        Driver::Wait(3);
        EXPECT_FALSE(game.IsOpen(UIViewName::UITipPopup)) << language;
    }
    UIExt::TipPopup("Back");
    Driver::Wait(1.5f);
    EXPECT_FALSE(game.IsOpen(UIViewName::UITipPopup)) << "a word goes at once";
}

} // namespace
} // namespace Quorin
