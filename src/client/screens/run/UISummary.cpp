/*
 * Pays out a cleared run and shows what it earned beside what the server makes of it. EnterSummery
 * shows the party and sends the request, whose reply brings the numbers and the text. Confirming
 * then resets the game and returns to the main scene.
 */
#include "client/screens/run/UISummary.h"

#include "client/screens/codex/InstructionManager.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/PartyFigures.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

void UISummary::OnCreate() {
    Frame->ResetTitle("Summery");
    Frame->SetButtons(false, true, "Confirm");
    Frame->Mode = GeneralFrame::CurrencyMode::Hide;
    Frame->Action_ClickConfirm = [this] { OnFinish(); };
    Listen(ClientConfig::Instance().LanguageChanged, [this] {
        // The text is read from the run, so it is rewritten only when there is a run and its
        // Summary is set.
        if (Me().Info && Me().Info->Summary) WriteSummary();
    });
}

void UISummary::EnterSummery() {
    MusicManager::Instance().PlayMain();
    Party->Show(Me().Run().GetHerosInParty());
    ReqSummeryRaiseRes();
    InstructionManager::TryEnterInstruction("EnterSummery");
}

void UISummary::ReqSummeryRaiseRes() {
    Frame->RefreshCurrency();
    TrialRequests::SummeryRaiseRes(WhileAlive([this](const Reply<RaiseResTotals>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        const PlayerInfo& run = Me().Run();
        // The first three numbers are the run's own amounts and the next three come from the
        // reply. They are filled together, so a refusal leaves both columns as they were.
        MetalText->SetNumber(run.Medal);
        CipeeText->SetNumber(run.Cipee);
        HiralionText->SetNumber(run.Hiralion);
        MetalFinalText->SetNumber(reply.Value.At(RaiseRes::Medal));
        CipeeFinalText->SetNumber(reply.Value.At(RaiseRes::Cipee));
        HiralionFinalText->SetNumber(reply.Value.At(RaiseRes::Hiralion));
        WriteSummary();
        UIExt::SuccessAni("GameClear", {}, true);
    }));
}

void UISummary::WriteSummary() {
    const DifficultyInfo& row = Me().Run().DifficultyRow();
    PText->SetText(ClientConfig::Localized(row.Summarycn, row.Summaryen));
}

void UISummary::OnFinish() {
    TrialRequests::ResetGame(WhileAlive([this](const Reply<>& reply) {
        // The screen is left only after the reset has been accepted; a refusal keeps it open.
        reply ? UIExt::TransitFrom(*this, MainScene::Open) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    }));
}

} // namespace Quorin
