/*
 * Builds the screen that closes a battle, its two question popups and the popup for a reward's
 * details, and stores the created nodes in the pointers of the view passed in. Empty containers
 * such as RewardTrans and DescList are left for other code to fill. Both verdicts, the rewards and
 * three of the four buttons start hidden, so whatever applies to the outcome has to be shown
 * later.
 */
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/theme/Theme.h"
#include "client/widgets/controls/ChooseBtns.h"
#include "client/widgets/icons/Icons.h"
#include "client/widgets/run/UITrialCardInfo.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {

using namespace Ui;

namespace {

// Both pointers come in by reference, so that Bind fills the view's own fields. The caller binds
// the returned column, which holds figure and text together, so showing that one node shows both.
Element Verdict(SkeletonView*& banner, Text*& desc) {
    const Element figure = Box().With<SkeletonView>().At(Anchor::Center).PassThrough().Bind(banner);
    return Column(Box(figure).Size(900, 400), Paragraph().FontSize(32).Width(1100).Centered().Bind(desc)).Hidden();
}

// Hidden on its own account, so showing the screen that holds it leaves the question closed.
Element Question(const char* title, Element body, Element back, Element confirm) {
    return Modal(Dialog(Ribbon(title), Column(body, Row(back, confirm).Gap(40)).Gap(36))).Hidden();
}

} // namespace

// Takes a text key instead of a view and binds nothing, so it can be built once for each line of a
// list.
Node& DescWithPointModel(const std::string& key) {
    return Row(Picture("UI/Widgets/Dot").Size(28), Paragraph(key).FontSize(30).Width(700)).Gap(16);
}

Node& AcceptBattleResultLayout(AcceptBattleResult& view) {
    return Question("AcceptDefeatTitle", Column().Gap(18).Bind(view.DescList),
                    SecondaryButton("Back").Bind(view.BackBtn), PrimaryButton("Confirm").Bind(view.ConfirmBtn));
}

Node& EndTrialPopupLayout(EndTrialPopup& view) {
    return Question("EndTrial", Paragraph("EndTrialDesc").FontSize(30).Width(740).Centered(),
                    SecondaryButton("Cancel").Bind(view.CancelEndTrialBtn),
                    PrimaryButton("Confirm").Bind(view.ConfirmEndTrialBtn));
}

Node& BattleRewardHeroOrEquipInfoLayout(BattleRewardHeroOrEquipInfo& view) {
    return Modal(
        Column(Build(UITrialCardInfoLayout).Bind(view.UITrialCardInfo), Build(ChooseBtnsLayout).Bind(view.ChooseBtns))
            .Gap(28));
}

Node& UIWinLoseSummeryLayout(UIWinLoseSummery& view) {
    const Element rewards =
        Plate(Row(Heading("BattleRewards").Colored(Palette::Gold), Row().Gap(28).Bind(view.RewardTrans)).Gap(40));
    // RestartBattleBtn is the one button not hidden here.
    const Element buttons = Row(SecondaryButton("FightAgain").Bind(view.RestartBattleBtn),
                                PrimaryButton("Confirm").Hidden().Bind(view.ConfirmBtn),
                                PrimaryButton("ContinueBoss").Hidden().Bind(view.ContinueBossBtn),
                                SecondaryButton("EndTrial", Tone::Red).Hidden().Bind(view.EndTrialBtn));
    const Element content =
        Column(Verdict(view.WinAni, view.WinDesc).Bind(view.WinFrame),
               Verdict(view.LoseAni, view.LoseDesc).Bind(view.LoseFrame), Row().Gap(16).Bind(view.HeroState),
               rewards.Padding({48, 18}).Hidden().Bind(view.WinRewardObj), buttons.Gap(40).Padding({0, 16, 0, 0}));
    // The popups are added beside the content, not inside its column, so they take no room in it.
    return Modal(content.Gap(24))
        .Add(Build(AcceptBattleResultLayout).Bind(view.AcceptBattleResult),
             Build(EndTrialPopupLayout).Bind(view.EndTrialPopup))
        .Hidden();
}

} // namespace Quorin
