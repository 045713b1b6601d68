#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Dbase;

/// Reacts to the client events about play time.
class AntiAddictionHub final : public Behaviour, public SingleInstance<AntiAddictionHub> {
public:
    void ShowAntiAddictionTip();

private:
    void OnCreate() override;
    void OnRanOutTeenTime(const Dbase*);
    void OnTeenTimeTip(const Dbase*);
};

} // namespace Quorin
