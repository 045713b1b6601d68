/*
 * Builds views from their templates, registers them by path, and shows, hides or destroys them.
 * Opening looks in the register first and loads on a miss; closing merely deactivates the node, so
 * the next opening finds the same view with its state. Destruction is a separate step that takes
 * the hidden ones. `Init` has to come before the first opening, because it supplies the canvases
 * that become parents.
 */
#include "client/shell/views/UIViewManager.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "client/shell/views/ViewTemplates.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

// Shortens a class name for the log: "Quorin::UIContent" becomes "UIContent". Without a colon
// `rfind` gives npos, which wraps to 0 when 1 is added, so the whole name stays. The demangled
// buffer comes from malloc, hence `std::free`.
std::string SimpleName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

} // namespace

UIViewManager::UIViewManager(ViewTemplates templates)
    : templates(std::make_unique<ViewTemplates>(std::move(templates))) {}

// Defined here because the header merely declares `ViewTemplates`, and `unique_ptr` needs the
// complete type to delete it.
UIViewManager::~UIViewManager() = default;

void UIViewManager::Init(Node& defaultCanvas, Node& mapMask, Node& guide, Node& tip) {
    DefaultCanvas = &defaultCanvas;
    MapMaskCanvas = &mapMask;
    GuideCanvas = &guide;
    TipCanvas = &tip;
    // A list taken once: canvases that are created later are not added to it.
    const std::vector<Canvas*> canvases = Scene::Instance().Root().GetAllInChildren<Canvas>();
    CanvasList.assign(canvases.begin(), canvases.end());
}

Behaviour* UIViewManager::Load(std::string_view path, Node& parent, ViewClass wanted) {
    Node* node = templates->Build(path);
    if (!node) {
        Log::Error(fmt::format("找不到对应界面prefab:{}", path));
        return nullptr;
    }
    Behaviour* view = wanted.FindOn(*node);
    if (!view) {
        Log::Error(fmt::format("{}无对应脚本{}", path, SimpleName(wanted.Type)));
        return nullptr;
    }
    // A name given by the layout wins; otherwise "shop/Offer" gives "Offer", and a path without a
    // slash is used whole.
    if (node->Name.empty()) node->Name = path.substr(path.rfind('/') + 1);
    InitContent(*node, parent);
    return view;
}

void UIViewManager::InitContent(Node& view, Node& parent) {
    view.SetScale(1);
    view.SetAnchoredPosition({});
    view.SetRotation(0);
    view.SetActive(true);
    view.SetParent(parent);
}

Behaviour* UIViewManager::Open(std::string_view path, CanvasType canvas, ViewClass wanted) {
    Behaviour* view = Find(path);
    if (!view) {
        Node* parent = CanvasOf(canvas);
        view = Load(path, parent ? *parent : *DefaultCanvas, wanted);
        if (!view) return nullptr;
        // Reached after a successful load, so a failed path stays unregistered and the next
        // opening tries again.
        dicUIView.Set(std::string(path), view);
    }
    view->GetNode().BringToFront();
    view->GetNode().SetActive(true);
    return view;
}

Behaviour* UIViewManager::Find(std::string_view path) const {
    return dicUIView.GetOr(std::string(path), nullptr);
}

Node* UIViewManager::CanvasOf(CanvasType canvas) const {
    switch (canvas) {
        case CanvasType::Default: return DefaultCanvas;
        case CanvasType::MapMask: return MapMaskCanvas;
        case CanvasType::Guide: return GuideCanvas;
        case CanvasType::TipCanvas: return TipCanvas;
        default: return nullptr;
    }
}

void UIViewManager::CloseUIView(std::string_view path) {
    if (Behaviour* view = Find(path)) view->GetNode().SetActive(false);
}

void UIViewManager::CloseUIView(const Behaviour& view) {
    // Compares addresses, so a copy from `LoadView`, which is not registered, is left as it is.
    for (const auto& [path, registered] : dicUIView)
        if (registered.Get() == &view) return view.GetNode().SetActive(false);
}

// These walk a copy, since a view may open or close others as it is hidden or destroyed.

void UIViewManager::CloseAllUI() {
    // Closing by path looks the view up afresh, so an entry that has been removed meanwhile is
    // passed over.
    for (const auto views = dicUIView; const auto& [path, view] : views) CloseUIView(path);
}

void UIViewManager::CloseAllUI(CanvasType canvas) {
    // Views opened as `Net` sit on the default canvas, so they are closed with `Default` and not
    // with `Net`.
    for (const auto views = dicUIView; const auto& [path, view] : views)
        if (view && view->GetNode().Parent() == CanvasOf(canvas)) CloseUIView(path);
}

void UIViewManager::ReleaseUnActiveUIView() {
    for (const auto views = dicUIView; const auto& [path, view] : views) {
        // A registered view must not be destroyed elsewhere before this runs, or its entry is
        // empty here.
        FC::Assert(view != nullptr, "null uiview in ReleaseUnActiveUIView. id = " + path);
        if (view->GetNode().IsActive()) continue;
        view->GetNode().Destroy();
        dicUIView.Remove(path);
    }
}

} // namespace Quorin
