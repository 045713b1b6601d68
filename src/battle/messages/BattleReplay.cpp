/*
 * Turns a battle's starting data and its messages into bytes, and reads them back. One Sync serves
 * both directions: it passes through the battle type, the seed and the heroes in a fixed order,
 * then branches to a writer or a reader for the hero cells and the messages. That pair must agree
 * field by field, since these parts carry counts but no names.
 */
#include "battle/messages/BattleReplay.h"

#include "battle/messages/BattleMessages.h"
#include "data/HeroInfo.h"
#include "framework/Files.h"
#include "framework/Log.h"
#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {

void BattleReplay::Init(std::optional<std::string> battleType, int srandSeed, HeroInfos his) {
    BTType = std::move(battleType);
    SrandSeed = srandSeed;
    HIs = std::move(his);
}

void BattleReplay::AddMessage(const Bytes& msg) {
    if (Records(msg)) Messages.push_back(msg);
}

bool BattleReplay::Records(const Bytes& msg) {
    return !IsBattleOp(msg, BattleOp::TimeBackEnd);
}

bool BattleReplay::RecordsOp(std::string_view op) {
    // The name as written, repaired if it is not text, is that one just when the name given is.
    return op != BattleOp::TimeBackEnd;
}

// Adds to what is there without clearing it, so the cell of a hero absent from `heropos` stays.
void BattleReplay::SaveOriHeroPos(const OrderedMap<std::string, Cell>& heropos) {
    for (const auto& [hero, cell] : heropos) OriHeroPos.Set(hero, cell);
}

Bytes BattleReplay::ToBytes() const {
    WriteBuffer buffer;
    buffer.Write(true);
    Serialize(buffer);
    return buffer.Data();
}

void BattleReplay::Save(const std::filesystem::path& dirPath) const {
    // The folder test and the serializing are inside the try too, so their exceptions are also
    // logged and do not reach the caller.
    try {
        if (!std::filesystem::is_directory(dirPath)) return;
        Files::Replace(dirPath / "replay", ToBytes(), Files::Durability::Cached);
    } catch (const std::exception& error) {
        Log::Info(std::string(error.what()) + " \r\n in BattleReplay::Save");
    }
}

void BattleReplay::Sync() {
    BeginSync();
    SyncString(BTType);
    SyncInt(SrandSeed);
    SyncArrayObj(HIs);
    IsWrite() ? WriteOperations() : ReadOperations();
    EndSync();
}

void BattleReplay::WriteOperations() {
    W().WriteCount(OriHeroPos.Count());
    for (const auto& [hero, cell] : OriHeroPos) {
        W().Write(hero);
        W().Write(cell.X);
        W().Write(cell.Y);
    }
    W().WriteCount(Messages.size());
    for (const Bytes& message : Messages) {
        // The length goes first because messages differ in size: two of 128 and 256 bytes become
        // 2, 128, the bytes, 256, the bytes.
        W().WriteCount(message.size());
        W().Write(message);
    }
}

void BattleReplay::ReadOperations() {
    OriHeroPos.Clear();
    for (int left = R().ReadInt(); left > 0; --left) {
        std::string hero = R().ReadStringOrEmpty();
        const int x = R().ReadInt();
        const int y = R().ReadInt();
        OriHeroPos.Set(std::move(hero), {x, y});
    }
    // Reading into a used record replaces its messages; a count of zero or less leaves none.
    Messages.clear();
    for (int left = R().ReadInt(); left > 0; --left) {
        const int length = R().ReadInt();
        Messages.push_back(R().ReadBytes(length));
    }
}

} // namespace Quorin
