#pragma once

#include "client/shell/views/NetworkedView.h"

namespace Quorin {

enum class UITypeForTransit { None, General, DestinyCard, BattlePreview };

/// The base of every screen, panel and popup. Closing one only hides it, so it reads its data whenever it is entered.
class UIContent : public NetworkedView {
public:
    virtual Quorin::UITypeForTransit UITypeForTransit() const { return Quorin::UITypeForTransit::None; }
};

/// Marks the background of a view.
class UIBg final : public Behaviour {};

} // namespace Quorin
