#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/bytes/Bytes.h"

// A battle message is the name of an operation, the sender's team, and the operation's payload.

namespace Quorin {

class IReadableBuffer;
class IWriteableBuffer;

/// The names of the operations, as stored in replays.
namespace BattleOp {
inline constexpr std::string_view ExchangeBattleCards = "ExchangeBattleCards";
inline constexpr std::string_view ExchangeWarroirsPosition = "ExchangeWarroirsPosition";
inline constexpr std::string_view PlayerPrepared = "PlayerPrepared";
inline constexpr std::string_view PlayerCancel = "PlayerCancel";
inline constexpr std::string_view MoveOnPath = "MoveOnPath";
inline constexpr std::string_view ActionDone = "ActionDone";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view FireActiveSkill = "FireActiveSkill";
inline constexpr std::string_view FireActiveSkillAt = "FireActiveSkillAt";
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view UseItem2 = "UseItem2";
inline constexpr std::string_view SortingBattleCards = "SortingBattleCards";
inline constexpr std::string_view Surrender = "Surrender";
inline constexpr std::string_view PlayerWin = "PlayerWin";
inline constexpr std::string_view Restart = "Restart";
inline constexpr std::string_view TimeBackEnd = "TimeBackEnd";
} // namespace BattleOp

class BattleReplay;

class IBtMsgSender {
public:
    /// Empty for a message without payload.
    using Writer = std::function<void(IWriteableBuffer&)>;

    /// The writer runs before this returns.
    virtual void Send(int team, std::string_view op, const Writer& writer) = 0;
    /// The record of what has been sent.
    virtual BattleReplay& Replay() = 0;

protected:
    ~IBtMsgSender() = default;
};

class IBtMsgProvider {
public:
    /// The reader stands at the payload.
    using Handler = std::function<void(int team, IReadableBuffer&)>;

    /// Told of every message before it is handled.
    std::function<void(int seqNo, const Bytes&)> OnMsgIn;

    /// Replaces an earlier handler of the operation.
    virtual void OnMsg(std::string_view op, Handler handler) = 0;
    /// Handles what no handler of its own is registered for, and gives false for an operation it does not know
    /// either. A room whose handlers are the same for every battle hands one of these instead of registering each.
    using Fallback = std::function<bool(std::string_view op, int team, IReadableBuffer&)>;
    /// Replaces an earlier fallback.
    virtual void OnOtherMsgs(Fallback fallback) = 0;
    /// Called by a handler that carries out nothing of the message in hand. A command is logged and left out of the
    /// record; an operation played from a record throws, since the record is broken.
    virtual void Refuse(std::string_view reason) = 0;

protected:
    ~IBtMsgProvider() = default;
};

/// A message keeps the zeros with which its buffer was padded; readers ignore them. It is written into the memory of
/// a message recycled before, if there is one.
Bytes WriteBattleMessage(int team, std::string_view op, const IBtMsgSender::Writer& writer = nullptr);
/// Keeps the memory of a message that is no longer needed, on this thread, for a message written later. A battle
/// writes a few dozen and frees them all at its end.
void RecycleBattleMessage(Bytes&& message);
/// Throws for a message too short to hold an operation and a team.
std::string BattleMessageOp(const Bytes& message);
/// Whether the message is of that operation, which is one of `BattleOp`'s; it copies nothing, and throws as
/// `BattleMessageOp` does.
bool IsBattleOp(const Bytes& message, std::string_view op);

} // namespace Quorin
