#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/factories/IBattleRun.h"
#include "battle/map/Cell.h"
#include "framework/OrderedMap.h"
#include "framework/bytes/Bytes.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// All that it takes, besides the run, to play a battle again: for undo and for bug reports.
class BattleReplay final : public SerializableData {
public:
    /// The ID in the battle table; none for the tutorial, which cannot be rebuilt.
    std::optional<std::string> BTType;
    int SrandSeed = 0;
    HeroInfos HIs;
    /// Where each hero stood when the player confirmed the deployment. Only for the reader of a bug report.
    OrderedMap<std::string, Cell> OriHeroPos;
    std::vector<Bytes> Messages;

    void Init(std::optional<std::string> battleType, int srandSeed, HeroInfos his);
    /// Leaves out "TimeBackEnd", which marks the end of an undo and is no operation of the player's.
    void AddMessage(const Bytes& msg);
    /// Whether `AddMessage` keeps the message.
    static bool Records(const Bytes& msg);
    /// The same, for a message of the operation so named: what a sender knows without reading the message back.
    static bool RecordsOp(std::string_view op);
    void SaveOriHeroPos(const OrderedMap<std::string, Cell>& heropos);

    /// A presence flag and the record: the content of the file, and what a bug report carries.
    Bytes ToBytes() const;
    /// Writes the file "replay" if the folder exists. A failure is only logged.
    void Save(const std::filesystem::path& dirPath) const;

protected:
    void Sync() override;

private:
    void WriteOperations();
    void ReadOperations();
};

} // namespace Quorin
