#pragma once

#include "client/shell/views/NetworkedView.h"
#include "engine/input/Handlers.h"

namespace Quorin {

/// The button that takes up a map item, inside the gauge of the card usage that pays for it.
class MapItemOp final : public Behaviour, public IPressHandler {
public:
    Button *DoBtn = nullptr, *UndoBtn = nullptr;
    Image* PointsValue = nullptr;
    Text* PointsText = nullptr;
    Node* Tail = nullptr;

    Action OnDo, OnUndo;
    std::function<bool()> EnoughCardUsage;
    /// The gauge's fill at no points, and its span.
    float Bar0 = 0, BarTotal = 1;
    int MaxPoints = 0;

    int Points() const { return points; }
    void SetPoints(int value);
    void DoClick() const;
    void UndoClick() const;
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnCreate() override;

    int points = 0;
};

Node& MapItemOpLayout(MapItemOp& view);

} // namespace Quorin
