#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Forward.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class BattleStage;
class Image;
class SkeletonView;
class Text;
class TextMeshUpAni;

/// One unit in one cell: its figure, name, bars and signs. Its node is the cell's centre. The stage makes, moves and
/// removes it; whoever keeps one across frames holds it in a `Weak`.
class MapAvatar final : public Behaviour {
public:
    static constexpr Vector2 CenterOffset{0.5f, 0.5f};
    static constexpr Color actionDoneColor{0.6f, 0.6f, 0.6f, 1};
    /// Of the figure: how far its feet are below the cell's centre, in cells, and its scale.
    static constexpr float FeetDepth = 0.25f;
    static constexpr float FigureScale = 0.9f;
    /// Of the name and bars, from the cell's centre, where nothing moves them: the bar lies across the feet, so that
    /// the name stays clear of the face of whoever stands below.
    static constexpr Vector2 PlateOffset{0, -32.0f / 120};

    using Action = std::function<void()>;
    using SkeletonAction = std::function<void(SkeletonView&)>;

    static MapAvatar& Create(Quorin::BattleStage& stage, Quorin::Warrior* warrior);

    Quorin::BattleStage* BattleStage = nullptr;
    Quorin::Warrior* Warrior = nullptr;

    Node* DisplayContent = nullptr;
    SkeletonView* SkAni = nullptr;
    /// The name, the bars and the signs, which the stage moves as one (see `BoardLabels`).
    Node* Plate = nullptr;
    Text* NameText = nullptr;
    Image* Frame = nullptr;
    Image* Life = nullptr;
    Image* Shield = nullptr;
    Image* BuffSign1 = nullptr;
    Image* BuffSign2 = nullptr;
    Node* DhpAniTrans = nullptr;

    int X() const { return x; }
    int Y() const { return y; }
    void SetCell(int newX, int newY);
    /// The figure's, above which effects are drawn.
    int SortingOrder() const;
    void RefreshSortingOrder();

    bool HiddenAvatar() const { return hidden; }
    void SetHiddenAvatar(bool value);

    void RefreshAttrs(bool hideAttrs);
    void RefreshAttrs2(int hp, int basicAttackValue, int es);
    void RefreshBuffDebuff();

    /// Whether its name or bars are on show.
    bool ShowsLabel() const;
    /// On the screen: its name, bars and signs, each alone, and all of them together.
    std::vector<Rect> LabelParts() const;
    Rect LabelScreenRect() const;
    /// On the screen: the letters of each number or mark that is rising from it now.
    std::vector<Rect> NumberParts() const;
    /// By screen pixels from where it rests.
    void ShiftLabel(Vector2 pixels);
    bool ActionDone() const { return actionDone; }
    /// A unit of the player's turns grey and stands still when it has acted.
    void RefreshActionDone(bool done);
    /// Both read the unit now, and give an action that shows those values if the avatar still exists.
    Action DelayRefreshAttrs();
    Action DelayRefreshActionDone();

    /// Changes to the figure of the unit's current form, if need be: only then does `beforeSet` run.
    void SetAni(std::string_view aniName, bool loop, const SkeletonAction& beforeSet = nullptr,
                const SkeletonAction& afterSet = nullptr);
    void SetDestroyedPart(std::string_view partName);
    /// Stacks it under the numbers that are already there.
    void AddDhpAni(TextMeshUpAni& number);

    /// The events of the figure's animations. Unlike its track's, these subscriptions outlast a change of form.
    Event<const std::string&> AniEvent;
    /// Runs the action once, at the next event of that name.
    void OnNextAniEvent(std::string name, Action action);

private:
    void RefreshName();
    bool LoadFigure(const SkeletonAction& beforeSet);
    void HoldOtherForms();
    void ShowBrokenParts();
    void OnTrackEvent(const std::string& name);
    Routine ShowActionDone(bool done);

    std::vector<std::pair<std::string, Action>> armed;
    std::string modelKey;
    bool hidden = false;
    int x = 0;
    int y = 0;
    bool actionDone = false;
};

} // namespace Quorin
