/*
 * Declares the behaviour that holds the canvas pointers and passes requests for views on to
 * `UIViewManager`, so it keeps no record of views itself.
 */
#pragma once

#include "client/shell/views/UIViewManager.h"

namespace Quorin {

/// Owns the five canvases, and fits them to the screen.
class UIManager final : public Behaviour, public SingleInstance<UIManager> {
public:
    // These stay null until `UIManagerLayout` binds them.
    Canvas* UICanvas = nullptr;
    Canvas* MapMaskCanvas = nullptr;
    Canvas* GuideCanvas = nullptr;
    Canvas* TipCanvas = nullptr;
    Canvas* NetCanvas = nullptr;

    template <class T>
    Weak<T> ShowUIContent(std::string_view id, CanvasType canvas = CanvasType::Default) {
        return UIViewManager::Ins().OpenView<T>(id, canvas);
    }
    // Hides without destroying: showing the same id again brings back the same view, unless
    // `ReleaseUnActiveUIView` ran in between.
    void HideUIContent(std::string_view id) { UIViewManager::Ins().CloseUIView(id); }
    template <class T>
    Weak<T> GetUIContent(std::string_view id) {
        return UIViewManager::Ins().GetView<T>(id);
    }

    void AdJustScaler(bool matchHeight);
    bool SameScreenSize() const;

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void AjustMatch();

    // The size at the last `AjustMatch`, which `SameScreenSize` compares with the present one.
    Vector2 seenSize;
};

Node& UIManagerLayout(UIManager& manager);

} // namespace Quorin
