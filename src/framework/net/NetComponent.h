#pragma once

#include "framework/components/Component.h"
#include "framework/net/Connection.h"

namespace Quorin {

/// Answers the request that was being dispatched when it was made, however many frames arrive before it does.
class Responser {
public:
    explicit Responser(ConnectionPtr connection)
        : conn(std::move(connection)), responseID(conn->NetHelper().ResponseID()) {}

    FrameWriter BeginResponse() const { return conn->NetHelper().BeginResponse(responseID); }
    void End(const FrameWriter& writer) const { conn->End(writer); }

private:
    ConnectionPtr conn;
    std::int64_t responseID;
};

/// A component to which the other side of a connection can address messages and requests.
class NetComponent : public Component {
public:
    virtual void OnMessage(const ConnectionPtr& /*connection*/, IReadableBuffer& /*data*/) {}

    static Responser CreateResponser(ConnectionPtr connection) { return Responser(std::move(connection)); }
};

} // namespace Quorin
