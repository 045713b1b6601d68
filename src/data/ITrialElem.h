#pragma once

namespace Quorin {

/// Something a run can gain: a hero, a piece of equipment or an amount of a resource.
class ITrialElem {
public:
    virtual ~ITrialElem() = default;
};

} // namespace Quorin
