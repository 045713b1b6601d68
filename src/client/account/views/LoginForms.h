#pragma once

#include <string>

#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// What the player has typed, on its way to a request. Never store or log one.
class LogInData final : public SerializableData {
public:
    std::string Account, PassWord;

    /// The tip for the first thing that is wrong, or null.
    const char* Complaint() const;

protected:
    void Sync() override;
};

class RegisterData final : public SerializableData {
public:
    std::string Account, PassWord, ConfirmPassWord;

    const char* Complaint() const;

protected:
    void Sync() override;
};

} // namespace Quorin
