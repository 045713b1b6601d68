#pragma once

#include <array>

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class ClipPlayer;
class DCCasino;
class GeneralFrame;
class UICasinoBetEvenOrOdd;
class UICasinoNumbers;
class UIVernierMove;

/// Bets of the run's coins on odd or even.
class UICasino final : public UIContent {
public:
    Quorin::UICasinoNumbers* UICasinoNumbers = nullptr;
    Quorin::UIVernierMove* UIVernierMove = nullptr;
    Button* BetBtn = nullptr;
    UICasinoBetEvenOrOdd *Even = nullptr, *Odd = nullptr;
    Text *EvenText = nullptr, *OddText = nullptr, *TimesLeft = nullptr;
    /// The dealer's patter.
    Text* Verdict = nullptr;
    Node *EvenSelected = nullptr, *OddSelected = nullptr;
    std::array<Text*, 3> BetTexts{};
    /// Stops the pointer from the bet until the reel rests.
    Image* CoverImg = nullptr;
    ClipPlayer *Lever = nullptr, *PointerShakeAni = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;
    std::array<int, 3> Costs{2, 5, 10};
    /// The last choice, which outlasts the redraw that ends a throw.
    bool SelectedEven = false;

    std::string ToModuleName() const override { return "Trial"; }

    void EnterCasino();
    const std::shared_ptr<DCCasino>& GetDCCasino() const { return dcCasino; }
    void SetDCCasino(std::shared_ptr<DCCasino> card);
    void OnClickEvenOrOdd(Node* button);
    void ClickBetBtn();
    int GetBetCost() const;
    void CoverBtns(bool cover);
    void PointerShake();
    void CloseUIAndGoNext();

private:
    void OnCreate() override;
    void Refresh();
    void ResetParityButtons();
    void WriteBets();
    void Roll(int number);

    std::shared_ptr<DCCasino> dcCasino;
    bool parityChosen = false;
};

Node& UICasinoLayout(UICasino& view);

} // namespace Quorin
