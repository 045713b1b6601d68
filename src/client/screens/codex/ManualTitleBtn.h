/*
 * Holds a title key and a chosen flag, and hands the key to `OnClick` when clicked. `TitleText`
 * has to be bound before a title is set.
 */
#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

/// A button that bears one of the manual's titles.
class ManualTitleBtn : public Behaviour {
public:
    Text* TitleText = nullptr;
    // Optional
    Text* TitleText2 = nullptr;
    // May stay null; `SetSelected` then changes only the flag.
    Node* SelectedImg = nullptr;
    std::function<void(std::string title)> OnClick;

    const std::string& GetTitle() const { return title; }
    void SetTitle(std::string value);
    bool IsSelected() const { return selected; }
    void SetSelected(bool value);
    virtual void Click() { CallIfSet(OnClick, title); }

private:
    std::string title;
    bool selected = false;
};

/// Stands for a kind of enchantment.
class EnchantTypeBtn final : public ManualTitleBtn {
public:
    // Runs in place of `OnClick`, which this class's `Click` does not call.
    std::function<void(EnchantAttrType)> Action_ClickBtn;

    EnchantAttrType GetEnchantAttrType() const { return kind; }
    void SetEnchantAttrType(EnchantAttrType value);
    void Click() override { CallIfSet(Action_ClickBtn, kind); }

private:
    EnchantAttrType kind = EnchantAttrType::Attack;
};

Node& ManualTitleBtnLayout(ManualTitleBtn& view);
Node& EnchantTypeBtnLayout(EnchantTypeBtn& view);

} // namespace Quorin
