#pragma once

#include "framework/components/Component.h"

namespace Quorin {

class IReadableBuffer;

/// Hears what the account server says about the time played.
class TimeManger final : public Component {
public:
    explicit TimeManger(bool onClient) : OnClient(onClient) {}

    const bool OnClient;

    void Init() override;

private:
    static void GetMsgTime(IReadableBuffer& data);
    static void GetWarnTImeInfo(IReadableBuffer& data);
};

} // namespace Quorin
