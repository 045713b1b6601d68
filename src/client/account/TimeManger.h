#pragma once

#include "framework/components/Component.h"

namespace Quorin {

class TimeManger final : public Component {
public:
    explicit TimeManger(bool onClient) : OnClient(onClient) {}
    const bool OnClient;
};

} // namespace Quorin
