#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/IWriteableBuffer.h"
#include "framework/components/Component.h"

namespace Quorin {

/// Marks whatever talks to the in-process server.
class INetworkModule {
public:
    virtual ~INetworkModule() = default;
};

class IMsgProvider {
public:
    using MsgHandler = std::function<void(IReadableBuffer& data)>;

    virtual ~IMsgProvider() = default;
    /// Replaces an earlier handler of the op.
    virtual void OnMsg(const std::string& op, MsgHandler cb) = 0;
    /// Throws for an op without a handler.
    virtual void OnMsg(const std::string& op, IReadableBuffer& data) = 0;
};

/// The same for requests, whose handlers write a reply.
class IReqProvider {
public:
    using ReqHandler = std::function<void(IReadableBuffer& data, IWriteableBuffer& reply)>;

    virtual ~IReqProvider() = default;
    virtual void OnReq(const std::string& op, ReqHandler cb) = 0;
    virtual void OnReq(const std::string& op, IReadableBuffer& data, IWriteableBuffer& reply) = 0;
};

/// A module of the in-process server: a handler for each op name.
class ComponentWithNetwork : public Component, public IMsgProvider, public IReqProvider, public INetworkModule {
public:
    void Init() override { RegMsg(); }

    void OnMsg(const std::string& op, MsgHandler cb) override { msgHandles[op] = std::move(cb); }
    void OnMsg(const std::string& op, IReadableBuffer& data) override;
    void OnReq(const std::string& op, ReqHandler cb) override { reqHandles[op] = std::move(cb); }
    void OnReq(const std::string& op, IReadableBuffer& data, IWriteableBuffer& reply) override;

    virtual std::optional<std::string> ModuleName() const { return Name; }
    virtual std::optional<std::string> ToModuleName() const { return std::nullopt; }

protected:
    virtual void RegMsg() {}

    /// Registers a method as the op's handler.
    template <class Module>
    void OnReq(const std::string& op, void (Module::*handler)(IReadableBuffer&, IWriteableBuffer&)) {
        OnReq(op, std::bind_front(handler, static_cast<Module*>(this)));
    }

private:
    std::map<std::string, ReqHandler> reqHandles;
    std::map<std::string, MsgHandler> msgHandles;
};

} // namespace Quorin
