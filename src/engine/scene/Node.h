#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layout.h"

namespace Quorin {

class Canvas;
class Graphic;

inline constexpr float PixelsPerWorldUnit = 100;

/// Which side of a node's rectangle it and its descendants are confined to, for drawing and for the pointer.
enum class Clipping { None, Inside, Outside };

/// A named rectangle in the scene, which owns its children and its behaviours.
///
/// Lengths are reference pixels below a canvas and world units elsewhere. The world position of a node on a screen
/// canvas is in screen pixels. Sizes and positions are never stale: reading one runs any layout that is due.
class Node final : public Mortal {
public:
    ~Node();

    std::string Name;
    /// The names from the top of the scene down to this one, for messages.
    std::string Path() const;

    // The tree

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    Node& AddChild(std::string name = {});
    /// Becomes the last child, keeping its local position, rotation and scale.
    void SetParent(Node& newParent);
    /// Also true of the node itself.
    bool IsWithin(const Node& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// By names with "/" between them, inactive nodes included.
    Node* Find(std::string_view path) const;
    /// At any depth, inactive nodes included.
    Node* FindDescendant(std::string_view name) const;

    bool IsActive() const { return active; }
    /// Whether all its ancestors are active too.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    /// Leaves the tree at once. The memory stays valid until the end of the frame.
    void Destroy();
    void DestroyAtFrameEnd();
    void DestroyChildren();

    // Behaviours. `T` may be any base class or interface.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    template <class T>
    T* Get() const {
        for (const auto& behaviour : behaviours)
            if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// These three begin with the node itself.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if (includeInactive || (*child)->active) found = (*child)->GetInChildren<T>(includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Behaviour* behaviour : BehavioursInChildren(includeInactive))
            if (T* match = dynamic_cast<T*>(behaviour)) found.push_back(match);
        return found;
    }

    // Placement

    /// Of its pivot, from the parent's pivot. A parent with a flow overrides it when it next places its children.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// From the anchors, or from the place that the parent's flow gives it. Layout never changes it.
    Vector2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vector2 position) { offset = position; }
    Vector2 WorldPosition() const { return LocalToWorld().Origin; }
    void SetWorldPosition(Vector2 position);

    /// Degrees anticlockwise about the pivot. Rotation and scale do not affect layout.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    Vector2 Scale() const { return scale; }
    void SetScale(Vector2 value) { scale = value; }
    void SetScale(float value) { scale = {value, value}; }
    Vector2 WorldScale() const;

    Affine LocalToWorld() const;
    Affine LocalToScreen() const;
    Vector2 ScreenToLocal(Vector2 point) const { return LocalToScreen().Inverse()(point); }
    Rect ScreenRect() const { return LocalToScreen().Bounds(LocalRect()); }

    // The rectangle

    Vector2 Size() const;
    /// Around the pivot, which is the origin of the node's own coordinates.
    Rect LocalRect() const;
    /// See `Sizing::Width`.
    void SetSize(Vector2 value);
    void SetWidth(float width);
    void SetHeight(float height);

    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    /// Fractions of the parent's rectangle. Where they differ, the node stretches between them.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Vector2 anchor) { SetAnchors(anchor, anchor); }

    const Sizing& GetSizing() const { return sizing; }
    Sizing& EditSizing();
    const Arrangement& GetArrangement() const { return arrangement; }
    Arrangement& EditArrangement();
    /// The size it would take if it were free to, given no more than `maxWidth`.
    Vector2 PreferredSize(float maxWidth = Unbounded);
    void InvalidateLayout();
    /// The length of a reference pixel in this node's units.
    float UnitsPerPixel() const { return inPixels ? 1 : 1 / PixelsPerWorldUnit; }

    // How the node and all its descendants appear

    /// Its alpha fades them as a group.
    Color Tint;
    bool Grey = false;
    /// Shifts the picture only: neither layout nor the pointer notices.
    Vector2 Nudge;
    Quorin::Clipping Clipping = Clipping::None;
    /// Higher is drawn later, within the world or within one canvas; equals go by their order in the tree.
    /// None: as the parent, and 0 at the top.
    std::optional<int> SortingOrder;
    int EffectiveSortingOrder() const;
    /// False lets the pointer through to whatever lies behind.
    bool CatchesPointer = true;
    /// What it draws seldom changes. Those still graphics that come before all others are kept composed by the
    /// renderer, which draws them again only when they change.
    bool Still = false;

private:
    friend class DrawOrder;
    friend class Layouter;
    friend class Scene;

    struct Measurement {
        float MaxWidth;
        Vector2 Size;
    };

    explicit Node(std::string name) : Name(std::move(name)) {}

    std::vector<Behaviour*> BehavioursInChildren(bool includeInactive) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    /// Lists the behaviours that the change concerns, those of children first.
    void SpreadActivity(std::vector<Behaviour*>& affected);
    void SpreadUnits();
    void DestroyTree();
    void EnsureLayout() const;
    bool IsInFlow() const;
    Vector2 AnchorPoint() const;
    Affine LocalToParent() const { return Affine::Of(place + offset, rotation, scale); }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;

    Vector2 offset;
    float rotation = 0;
    Vector2 scale{1, 1};
    Vector2 pivot = Anchor::Center;
    Rect anchors{Anchor::Center, Anchor::Center};
    Sizing sizing;
    Arrangement arrangement;

    // What layout has worked out. `place` is where the pivot lies before `offset`.
    Vector2 place;
    Vector2 size;
    std::vector<Measurement> measurements;
    bool layoutDue = true;

    bool active = true;
    bool activeInScene = false;
    bool inPixels = false;
    bool dying = false;
};

} // namespace Quorin
