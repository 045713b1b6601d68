#pragma once

#include "client/widgets/tips/PointerToFloatingWindow.h"

namespace Quorin {

/// Explains the currency that its node is named after.
class GFrameCurrencyIcon final : public PointerToFloatingWindow {
public:
    std::string FloatingTip() const override;
    FloatingStyle style() const override { return FloatingStyle::White; }
    OpType optype() const override { return OpType::Click; }
};

/// The picture of a resource, with a tip if its owner supplies one.
class CurrencyIcon final : public PointerToFloatingWindow {
public:
    Image* Icon = nullptr;
    std::function<std::string()> GetTip;

    void SetRaiseRes(const std::string& name);
    std::string FloatingTip() const override { return GetTip ? GetTip() : ""; }
};

/// An amount that was gained.
class CardGetCurrencyIcon final : public UIContent {
public:
    Image* ResImg = nullptr;
    Text* ResNum = nullptr;

    void SetRes(RaiseRes res, int amount) { Show(EnumName(res), amount); }
    void SetCurrency(CurrencyType type, int amount) { Show(EnumName(type), amount); }

private:
    void Show(const std::string& name, int amount);
};

/// 96 square.
Node& CurrencyIconLayout(CurrencyIcon& view);
Node& CardGetCurrencyIconLayout(CardGetCurrencyIcon& view);

} // namespace Quorin
