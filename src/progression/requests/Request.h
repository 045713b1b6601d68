#pragma once

#include <string_view>
#include <type_traits>

#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/requests/ClientCore.h"
#include "progression/requests/Reply.h"
#include "progression/server/FakeServer.h"

namespace Quorin {

/// Builds the client half of a request, for the functions of this folder:
///
///     Request("Trial", "SelectTrialRoute", Me().ID, i).Mirror(done, [](IReadableBuffer& reply) {
///         Rules().SelectTrialRoute(Me(), reply.ReadInt());
///     });
class [[nodiscard]] Request {
public:
    /// The arguments are the payload. An enumerator goes as an int, a record behind its presence flag, and a map as its
    /// count and its pairs.
    template <class... Args>
    Request(std::string_view module, std::string_view op, const Args&... args) : module(module), op(op) {
        (Append(args), ...);
    }

    template <class T>
    Request& Append(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            payload.Write(static_cast<int>(value));
        } else if constexpr (FieldLayout::RecordField<T>) {
            BufferExtension::Write(payload, value);
        } else if constexpr (requires { value.Keys(); }) {
            FieldLayout::Body<T>::Write(payload, value);
        } else {
            payload.Write(value);
        }
        return *this;
    }

    /// A refusal is followed by its reason.
    Request& WithReason() {
        hasReason = true;
        return *this;
    }

    /// For a reply that starts with a flag. When it is true, `rule` repeats on the client's copy what the server did;
    /// it may take the rest of the reply, and gives the `Value`. Then `done` hears, either way.
    /// A handler that fails is a refusal for the reason `Refusal::ServerError`.
    template <class T, class Rule>
    void Mirror(OnReply<T> done, Rule rule) {
        Read(
            [done, rule = std::move(rule), hasReason = hasReason](IReadableBuffer& data) {
                Reply<T> reply;
                reply.Accepted = data.ReadBool();
                if (!reply.Accepted) {
                    if (hasReason) reply.Reason = data.ReadStringOrEmpty();
                } else if constexpr (std::is_same_v<T, std::monostate>) {
                    Apply(rule, data);
                } else {
                    reply.Value = Apply(rule, data);
                }
                if (done) done(reply);
            },
            [done](const std::string& reason) {
                if (done) done(Reply<T>{.Reason = reason});
            });
    }

    /// For a rule that draws, whose reply begins with the ID that the server drew. `rule` takes that and the rest of
    /// the reply, and gives null if it drew otherwise. The client's copy is then replaced by the server's, in which
    /// `find` looks the ID up for `done`.
    template <class T, class Rule, class Find>
    void MirrorDraw(OnReply<T> done, Rule rule, Find find) {
        const auto drawnID = std::make_shared<std::string>();
        OnReply<T> compare = [=](const Reply<T>& reply) {
            if (reply && !reply.Value) {
                ClientCore::Instance().SyncPlayer([=] {
                    if (done) done({true, {}, find(*drawnID)});
                });
            } else if (done) {
                done(reply);
            }
        };
        Mirror(std::move(compare),
               [=](IReadableBuffer& data) { return rule(*drawnID = data.ReadStringOrEmpty(), data); });
    }

    /// For any other reply. Without `onRefused`, a failed handler gives `reader` a false flag and the reason.
    void Read(ReplyReader reader, RefusalReader onRefused = {}) {
        FakeNetworkExt::Srv().Request(
            module, op, [this](IWriteableBuffer& w) { w.Write(payload.Data()); }, std::move(reader),
            std::move(onRefused));
    }

    /// As a one-way message.
    void Send() { Read(nullptr); }

private:
    static auto Apply(const auto& rule, IReadableBuffer& data) {
        if constexpr (std::is_invocable_v<decltype(rule), IReadableBuffer&>) {
            return rule(data);
        } else {
            return rule();
        }
    }

    std::string_view module;
    std::string_view op;
    WriteBuffer payload;
    bool hasReason = false;
};

} // namespace Quorin
