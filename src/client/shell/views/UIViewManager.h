#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/shell/views/UIContent.h"
#include "engine/scene/Node.h"
#include "framework/OrderedMap.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class ViewTemplates;

/// From back to front: `MapMask`, `Default`, `Guide`, `TipCanvas`. `Net` opens on the default canvas.
enum class CanvasType { Default, MapMask, Guide, TipCanvas, Net };

/// Keeps one view for each path. A view that cannot be had comes as an empty `Weak`, whose `->` throws.
class UIViewManager : public SingleInstance<UIViewManager> {
public:
    static constexpr char DefaultCanvasName[] = "Canvas";

    static UIViewManager& Ins() { return Instance(); }

    explicit UIViewManager(ViewTemplates templates);
    ~UIViewManager();

    std::vector<Weak<Canvas>> CanvasList;
    Weak<Node> DefaultCanvas, MapMaskCanvas, GuideCanvas, TipCanvas;

    /// Also lists the scene's canvases.
    void Init(Node& defaultCanvas, Node& mapMask, Node& guide, Node& tip);
    ViewTemplates& Templates() { return *templates; }

    /// A new, unregistered copy, which its owner destroys.
    template <class T>
    Weak<T> LoadView(std::string_view path, Node& parent) {
        return dynamic_cast<T*>(Load(path, parent, ClassOf<T>()));
    }

    /// Shows the path's view above its siblings. It stays on the canvas on which it was first opened.
    template <class T = UIContent>
    Weak<T> OpenView(std::string_view path, CanvasType canvas = CanvasType::Default) {
        return dynamic_cast<T*>(Open(path, canvas, ClassOf<T>()));
    }

    /// Shown or hidden; it is never loaded.
    template <class T = UIContent>
    Weak<T> GetView(std::string_view path, CanvasType = CanvasType::Default) const {
        return dynamic_cast<T*>(Find(path));
    }

    void CloseUIView(std::string_view path);
    void CloseUIView(const Behaviour& view);
    void CloseAllUI();
    void CloseAllUI(CanvasType canvas);
    /// Destroys the hidden views.
    void ReleaseUnActiveUIView();

    static void InitContent(Node& view, Node& parent);

private:
    struct ViewClass {
        const std::type_info& Type;
        Behaviour* (*FindOn)(const Node&);
    };

    template <class T>
    static ViewClass ClassOf() {
        return {typeid(T), [](const Node& node) -> Behaviour* { return node.Get<T>(); }};
    }

    Behaviour* Load(std::string_view path, Node& parent, ViewClass wanted);
    Behaviour* Open(std::string_view path, CanvasType canvas, ViewClass wanted);
    Behaviour* Find(std::string_view path) const;
    /// Null for a type that has no canvas of its own.
    Node* CanvasOf(CanvasType canvas) const;

    std::unique_ptr<ViewTemplates> templates;
    OrderedMap<std::string, Weak<Behaviour>> dicUIView;
};

} // namespace Quorin
