#pragma once

#include <any>

#include "framework/net/INetHelper.h"
#include "framework/net/NetConnection.h"

namespace Quorin {

/// The handle through which the game uses one connection. It may be kept after a close, when what is sent goes
/// nowhere, but frames can be written only while its `NetCore` lives.
class Connection {
public:
    Connection(std::shared_ptr<NetConnection> nc, INetHelper& h) : nc(std::move(nc)), h(h) {}

    /// For the user; the transport never reads it.
    std::any Tag;

    FrameWriter BeginSend(std::string_view componentName) { return h.BeginSend(componentName); }
    FrameWriter BeginRequest(std::string_view componentName, ReplyCallback onReply, ExpiryCallback onExpired = {}) {
        return h.BeginRequest(componentName, std::move(onReply), std::move(onExpired));
    }
    void End(const FrameWriter& writer) { h.End(*nc, writer); }
    INetHelper& NetHelper() const { return h; }

    bool IsConnected() const { return nc->IsConnected(); }
    const std::string& GetIP() const { return nc->RemoteAddress(); }
    void Close(const std::string& reason = "close manually") { nc->Close(reason); }

    const Bytes& EncryptCode() const { return nc->EncryptCode(); }
    const Bytes& DecryptCode() const { return nc->DecryptCode(); }
    void SetEncryptCode(Bytes key) { nc->SetEncryptCode(std::move(key)); }
    void SetDecryptCode(Bytes key) { nc->SetDecryptCode(std::move(key)); }
    std::uint8_t Encrypt(std::uint8_t byte) { return nc->Encrypt(byte); }
    std::uint8_t Decrypt(std::uint8_t byte) { return nc->Decrypt(byte); }

private:
    std::shared_ptr<NetConnection> nc;
    INetHelper& h;
};

using ConnectionPtr = std::shared_ptr<Connection>;

} // namespace Quorin
