/*
 * Looks up the handler registered for an op and runs it on the caller's buffers. An op without one
 * fails the assert before the module reads or writes anything.
 */
#include "progression/server/ComponentWithNetwork.h"

#include "framework/Assert.h"

namespace Quorin {

void ComponentWithNetwork::OnMsg(const std::string& op, IReadableBuffer& data) {
    const auto found = msgHandles.find(op);
    FC::Assert(found != msgHandles.end(), [&] { return "no handler for " + op + " in " + Name.value_or(""); });
    found->second(data);
}

void ComponentWithNetwork::OnReq(const std::string& op, IReadableBuffer& data, IWriteableBuffer& reply) {
    const auto found = reqHandles.find(op);
    FC::Assert(found != reqHandles.end(), [&] { return "cannot find handle, name:" + op; });
    found->second(data, reply);
}

} // namespace Quorin
