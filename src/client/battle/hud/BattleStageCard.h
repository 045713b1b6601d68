#pragma once

#include <functional>
#include <string_view>

#include "battle/Forward.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;
class Text;

/// A card's picture with its name written on it.
class BattleCardFace final : public Behaviour {
public:
    Image* Picture = nullptr;
    Text* Name = nullptr;

    /// "ATK", "EN", "ES" or "PT".
    void SetType(std::string_view type);
};

/// A slot of the hand or of the stash. Dragging its card onto another slot asks for the two to be exchanged.
class BattleStageCard final : public Behaviour,
                              public IHoverHandler,
                              public IPressHandler,
                              public IDragHandler,
                              public IDropHandler {
public:
    static inline Weak<BattleStageCard> CardInDragging;
    static inline std::function<void(int fromGroup, int fromIndex, int toGroup, int toIndex)> OnCardExchanged;

    /// What rises and what is dragged.
    Node* ImgRoot = nullptr;
    Node* LockObj = nullptr;
    Node* LightingEffect = nullptr;
    Node* SpentGlow = nullptr;
    BattleCardFace* CardType = nullptr;
    int Group = 0;
    int IndexInGroup = 0;

    std::function<void(int group)> Acion_OnBeginDrag;
    std::function<void(BattleStageCard&)> PointerEnterAct;
    std::function<void()> PointerExitAct;

    BattleCard* Card() const { return card; }
    void SetCard(BattleCard* value);
    void HideCard();
    bool IsLocked() const { return isLocked; }
    void SetLocked(bool locked);
    /// The planned walk will spend it.
    bool SelectedInPath() const { return selectedInPath; }
    void SetSelectedInPath(bool selected);
    /// It is part of the selected hero's pattern.
    bool Lighting() const { return lighting; }
    void SetLighting(bool lit);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    /// A hidden slot hears of no release.
    void OnDisable() override { OnEndDrag({}); }

    BattleCard* card = nullptr;
    bool isLocked = false;
    bool selectedInPath = false;
    bool lighting = false;
    Vector2 startDragDtPos;
};

/// 98 by 132.
Node& BattleCardFaceLayout(BattleCardFace& view);
Node& BattleStageCardLayout(BattleStageCard& view);

} // namespace Quorin
