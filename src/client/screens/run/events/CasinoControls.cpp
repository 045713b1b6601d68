/*
 * Drives the moving parts of the casino: the parity buttons, the marker that picks a stake, and
 * the reel. Clicking a stake and releasing the marker both end in SetToPos, which keeps the chosen
 * index and the marker's height in step. StartMove only prepares a roll; OnUpdate then moves the
 * plates down frame by frame until the time is up, and Rest puts the thrown number in the middle.
 */
#include "client/screens/run/events/CasinoControls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/screens/run/UIPlateNumber.h"
#include "client/shell/View.h"
#include "engine/scene/Routines.h"

namespace Quorin {

namespace {

constexpr float PlateX = 3;

UIPlateNumber& PlateOf(const Image* image) {
    return *image->GetNode().Get<UIPlateNumber>();
}

/// The face that lies `steps` after `number` on the reel, or before it.
int FaceAfter(int number, int steps) {
    // Adding Faces keeps the remainder from going negative: one step before 1 is (1 - 1 - 1 + 6) %
    // 6 + 1 = 6.
    return (number - 1 + steps + UICasinoNumbers::Faces) % UICasinoNumbers::Faces + 1;
}

} // namespace

void UICasinoBetEvenOrOdd::OnCreate() {
    Face->AlphaHitThreshold = alphaThreshold;
}

void UIVernierMove::OnCreate() {
    GetNode().Get<Image>()->AlphaHitThreshold = alphaThreshold;
    BetNums = BetNumTrans->GetAllInChildren<Button>();
    // Each handler keeps the index from before the increment, so the first stake gets 0.
    for (int index = 0; Button * bet : BetNums) AddClickOp(*bet, [this, index = index++] { SetToPos(index); });
}

void UIVernierMove::OnStart() {
    StartRoutine(SettleOnSmallestBet());
}

Routine UIVernierMove::SettleOnSmallestBet() {
    co_yield EndOfFrame;
    SetToPos(0);
}

void UIVernierMove::SetToPos(int index) {
    // An index out of range throws here, before the marker or BetNumIndex has changed.
    const Node& bet = BetNums.at(static_cast<std::size_t>(index))->GetNode();
    BetNumIndex = index;
    GetNode().SetWorldPosition({GetNode().WorldPosition().x, bet.WorldPosition().y});
}

// Moves the marker alone: BetNumIndex keeps the last settled stake until the drag ends.
void UIVernierMove::OnDrag(const PointerEvent& event) {
    const float y = GetNode().Parent()->ScreenToLocal(event.Position).y;
    GetNode().SetPosition({GetNode().Position().x, std::clamp(y, Lowest, Highest)});
}

void UIVernierMove::OnEndDrag(const PointerEvent&) {
    // On a tie the earlier stake wins.
    const auto nearest = std::ranges::min_element(BetNums, {}, [this](const Button* bet) {
        return std::abs(bet->GetNode().WorldPosition().y - GetNode().WorldPosition().y);
    });
    SetToPos(static_cast<int>(nearest - BetNums.begin()));
}

void UICasinoNumbers::StartMove(int toResult) {
    ToResult = toResult;
    ImageHeight = Numbers.back()->GetNode().Size().y;
    Started = 0;
    StartingRoll = true;
    MoveSpeed = MoveDistance() / RollTime;
    UIExt::PlayUISoundEffect("CasinoWheel");
}

// The number in the middle falls by one for each plate that passes. The extra Faces keeps the
// distance positive: from 1 to 6 with 6 rounds it is 1 - 6 + 6 + 36 = 37 plates, and 37 steps back
// from 1 is 6.
float UICasinoNumbers::MoveDistance() const {
    return ImageHeight * static_cast<float>(CurrentNumber - ToResult + Faces + Faces * Rounds);
}

// The cosine averages out to zero over RollTime, so the mean speed is MoveSpeed and the way
// covered is MoveDistance. The peak, at half time, is twice MoveSpeed.
float UICasinoNumbers::MoveSpeedAtTime(float time) const {
    return (1 - std::cos(2 * std::numbers::pi_v<float> * time / RollTime)) * MoveSpeed;
}

void UICasinoNumbers::OnUpdate(float deltaTime) {
    if (!StartingRoll) return;
    Started += deltaTime;
    if (Started >= RollTime) {
        // The roll is closed and the plates are set before the callback runs, so the callback may
        // start another roll.
        StartingRoll = PointerShaking = false;
        CurrentNumber = ToResult;
        Rest();
        return CallIfSet(OnAfterRollTime, CurrentNumber);
    }
    // Fires once a roll, on its first moving frame.
    if (!std::exchange(PointerShaking, true)) CallIfSet(PointerShake);
    const float step = MoveSpeedAtTime(Started) * deltaTime;
    for (const Image* plate : Numbers) plate->GetNode().SetPosition({PlateX, plate->GetNode().Position().y - step});
    while (Numbers.back()->GetNode().Position().y < -1.5f * ImageHeight) RecycleLowestPlate();
}

// The old top plate is now the middle one, and the recycled plate takes the face before it: above
// a 1 comes a 6.
void UICasinoNumbers::RecycleLowestPlate() {
    std::ranges::rotate(Numbers, Numbers.end() - 1);
    const Image *top = Numbers[0], *middle = Numbers[1];
    PlateOf(top).SetNumber(FaceAfter(PlateOf(middle).GetNumber(), -1));
    top->GetNode().SetPosition({PlateX, middle->GetNode().Position().y + ImageHeight});
}

// Rows run from -1 at the top to 1 at the bottom. With 1 thrown, the plates read 6, 1, 2.
void UICasinoNumbers::Rest() {
    for (int row = -1; const Image* plate : Numbers) {
        plate->GetNode().SetPosition({PlateX, -NumberImg->Size().y * static_cast<float>(row)});
        // Uneven frames can leave the reel a plate short or long, and it must never show a number that was not thrown.
        PlateOf(plate).SetNumber(FaceAfter(CurrentNumber, row++));
    }
}

} // namespace Quorin
