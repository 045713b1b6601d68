#pragma once

#include <array>
#include <vector>

#include "client/widgets/Widget.h"
#include "engine/input/Handlers.h"

namespace Quorin {

/// The button to bet on even, or on odd.
class UICasinoBetEvenOrOdd final : public Behaviour {
public:
    Image* Face = nullptr;
    Node* Highlight = nullptr;
    float alphaThreshold = 0.02f;
    std::function<void(Node* button)> OnClickEvenOrOdd;

    void ClickEvenOrOdd() { CallIfSet(OnClickEvenOrOdd, &GetNode()); }

private:
    void OnCreate() override;
};

/// The marker that slides up and down beside the stakes.
class UIVernierMove final : public Behaviour, public IDragHandler {
public:
    /// How far it can be dragged, from the middle of its parent.
    static constexpr float Lowest = -145, Highest = 100;

    Node* BetNumTrans = nullptr;
    float alphaThreshold = 0.1f;
    std::vector<Button*> BetNums;
    int BetNumIndex = 0;

    void SetToPos(int index);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine SettleOnSmallestBet();
};

/// The reel: three plates behind a window, of which the lowest returns to the top as it leaves.
class UICasinoNumbers final : public Behaviour {
public:
    static constexpr int Faces = 6;

    /// From the top. Each has a `UIPlateNumber` on its node.
    std::array<Image*, 3> Numbers{};
    Node* Mask = nullptr;
    /// Its height spaces the plates at rest.
    Node* NumberImg = nullptr;
    float RollTime = 4;
    int Rounds = 6;
    int CurrentNumber = 1;
    std::function<void(int number)> OnAfterRollTime;
    Action PointerShake;

    void StartMove(int toResult);
    float MoveDistance() const;
    /// Rises from 0 and falls back to it, so that the reel stops gently where it should.
    float MoveSpeedAtTime(float time) const;

private:
    void OnCreate() override { Rest(); }
    void OnUpdate(float deltaTime) override;
    void RecycleLowestPlate();
    void Rest();

    int ToResult = 1;
    float MoveSpeed = 0, Started = 0, ImageHeight = 0;
    bool StartingRoll = false, PointerShaking = false;
};

} // namespace Quorin
