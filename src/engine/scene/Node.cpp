/*
 * Keeps the scene tree: who owns whom, which nodes are active, which units they use and how they
 * are destroyed. Every move goes through Detach, which hands over ownership and invalidates the
 * old parent's layout. `activeInScene` and `inPixels` are inherited values stored on each node, so
 * a change of parent, activity or canvas has to be spread downwards. Behaviours are told of a
 * change in activity only after the whole subtree has been updated.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace Quorin {

Node::~Node() = default;

std::string Node::Path() const {
    // The top's name is left out below it: B under A under the top gives "A/B".
    return parent && parent->parent ? parent->Path() + "/" + Name : Name;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

Node& Node::AddChild(std::string name) {
    if (IsDestroyed()) ThrowDestroyed();
    Node& child = *children.emplace_back(std::unique_ptr<Node>(new Node(std::move(name))));
    child.parent = this;
    child.activeInScene = activeInScene;
    child.inPixels = inPixels;
    InvalidateLayout();
    return child;
}

void Node::SetParent(Node& newParent) {
    if (dying || newParent.dying) ThrowDestroyed();
    // Checked before Detach, so a refused move leaves the tree as it was.
    if (!parent || newParent.IsWithin(*this)) throw std::logic_error("cannot move " + Path() + " below itself");
    newParent.children.push_back(Detach());
    parent = &newParent;
    SpreadUnits();
    InvalidateLayout();
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    Node& owner = *parent;
    // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
    // Clamping happens after Detach, so a huge index means last.
    std::unique_ptr<Node> self = Detach();
    owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
    parent = &owner;
}

Node* Node::Find(std::string_view path) const {
    // Views are named for their template paths, so a name may itself hold slashes.
    for (const auto& child : children) {
        if (path == child->Name) return child.get();
        // The path differs from the name but starts with it, so it is longer and the index is in
        // range. A branch that leads nowhere does not end the search: "a/b/c" may be "c" below a
        // child named "a/b".
        if (!path.starts_with(child->Name) || path[child->Name.size()] != '/') continue;
        if (Node* found = child->Find(path.substr(child->Name.size() + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : children) {
        if (child->Name == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    // Starts at the parent, because invalidating from a node that has just become inactive would
    // stop at that node.
    if (parent) parent->InvalidateLayout();
    RefreshActivity();
}

void Node::Destroy() {
    if (dying) return;
    if (!parent) throw std::logic_error("the top of the scene cannot be destroyed");
    // The order matters. `dying` makes the subtree inactive and turns a repeated call into a
    // no-op; behaviours catch up with that before DestroyTree ends them; the node then moves to
    // the scene's list, which keeps its memory.
    dying = true;
    RefreshActivity();
    DestroyTree();
    Scene::Instance().destroyed.push_back(Detach());
}

void Node::DestroyAtFrameEnd() {
    Scene::Instance().doomed.emplace_back(this);
}

void Node::DestroyChildren() {
    const std::vector<Node*> all = Children();
    for (auto child = all.rbegin(); child != all.rend(); ++child) (*child)->Destroy();
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    if (dying) ThrowDestroyed();
    Behaviour& added = *behaviours.emplace_back(std::move(behaviour));
    added.node = this;
    if (auto* graphic = dynamic_cast<Graphic*>(&added)) graphics.push_back(graphic);
    if (auto* newCanvas = dynamic_cast<Canvas*>(&added)) {
        canvas = newCanvas;
        SpreadUnits();
    }
    InvalidateLayout();
    // Comes last, when the node, its units and its lists already know the behaviour.
    added.CatchUp();
    return added;
}

int Node::EffectiveSortingOrder() const {
    return SortingOrder ? *SortingOrder : parent ? parent->EffectiveSortingOrder() : 0;
}

std::vector<Behaviour*> Node::BehavioursInChildren(bool includeInactive) const {
    std::vector<Behaviour*> found;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const auto& behaviour : node.behaviours) found.push_back(behaviour.get());
        for (const auto& child : node.children)
            if (includeInactive || child->active) self(self, *child);
    };
    visit(visit, *this);
    return found;
}

std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children.erase(slot);
    std::exchange(parent, nullptr)->InvalidateLayout();
    return self;
}

void Node::RefreshActivity() {
    std::vector<Behaviour*> affected;
    SpreadActivity(affected);
    if (affected.empty()) return;
    if (!activeInScene) Scene::Instance().scheduler->StopRoutinesOfInactiveNodes();
    // Runs from a finished list, not during the walk, since behaviours may change the tree in
    // response.
    for (Behaviour* behaviour : affected) behaviour->CatchUp();
}

void Node::SpreadActivity(std::vector<Behaviour*>& affected) {
    // Without a parent, only the scene's root counts as active. If the value stays the same,
    // nothing below can change either, so the walk stops there.
    const bool now = active && !dying && (parent ? parent->activeInScene : this == &Scene::Instance().Root());
    if (std::exchange(activeInScene, now) == now) return;
    for (const auto& child : children) child->SpreadActivity(affected);
    for (const auto& behaviour : behaviours) affected.push_back(behaviour.get());
}

void Node::SpreadUnits() {
    const bool now = canvas || parent->inPixels;
    if (std::exchange(inPixels, now) == now) return;
    measurements.clear();
    layoutDue = true;
    for (const auto& child : children) child->SpreadUnits();
}

void Node::DestroyTree() {
    dying = true;
    for (const auto& behaviour : behaviours) behaviour->Destroy();
    // Walks a copy, and skips children that were destroyed or moved elsewhere while their siblings
    // were being destroyed.
    for (Node* child : Children())
        if (!child->dying && child->parent == this) child->DestroyTree();
    // Last, so Weak pointers to this node still work while its behaviours and children are
    // destroyed.
    EndLife();
}

} // namespace Quorin
