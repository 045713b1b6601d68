#pragma once

namespace Quorin {

class IReadableBuffer;
class IWriteableBuffer;

class ISerializable {
public:
    virtual ~ISerializable() = default;

    virtual void Serialize(IWriteableBuffer& writer) const = 0;
    virtual void Deserialize(IReadableBuffer& reader) = 0;
};

} // namespace Quorin
