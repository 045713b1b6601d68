#include "tour/monkey/ProfileCopies.h"

#include <fmt/format.h>

#include "framework/bytes/WriteBuffer.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {
namespace {

Bytes BytesOf(const ISerializable& record) {
    WriteBuffer writer;
    record.Serialize(writer);
    return writer.Data();
}

/// A copy without what one side keeps alone.
std::shared_ptr<Player> Shared(const Player& profile, bool tutorialRuns) {
    auto copy = profile.Clone<Player>();
    copy->GuideID = 0;
    if (copy->HardCoreInfo) copy->HardCoreInfo->randomSeed = 0;
    if (tutorialRuns) copy->Info = nullptr;
    if (PlayerInfo* run = copy->Info.get()) {
        const bool bossIsOpen = run->CurrentCard() && run->CurrentCard()->Selected && !run->BossHpInfos;
        if (bossIsOpen) run->BossStatesHp = std::nullopt;
    }
    return copy;
}

/// Its letters from `from` on, for telling which field it is.
std::string Excerpt(const Bytes& bytes, std::size_t from) {
    std::string letters;
    for (std::size_t i = from; i < std::min(bytes.size(), from + 32); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        letters += byte >= 32 && byte < 127 ? static_cast<char>(byte) : '.';
    }
    return letters;
}

std::string Part(const std::string& part, const Bytes& client, const Bytes& server) {
    if (client == server) return "";
    // Past the length that leads every record.
    constexpr std::size_t lead = 4;
    std::size_t first = lead;
    while (first < client.size() && first < server.size() && client[first] == server[first]) ++first;
    // A few bytes back, so that the field's name or neighbour shows.
    const std::size_t shown = first - std::min<std::size_t>(first - lead, 8);
    return fmt::format("the copies of the {} differ from byte {} of {} (client) and {} (server): \"{}\" and \"{}\"",
                       part, first, client.size(), server.size(), Excerpt(client, shown), Excerpt(server, shown));
}

} // namespace

std::string CompareCopies(const Player& client, const Player& server, bool tutorialRuns) {
    const auto mine = Shared(client, tutorialRuns), theirs = Shared(server, tutorialRuns);
    // The run is told apart from the rest, since most of what differs is in it.
    if (mine->Info && theirs->Info) {
        if (std::string run = Part("run", BytesOf(*mine->Info), BytesOf(*theirs->Info)); !run.empty()) return run;
    } else if (!mine->Info != !theirs->Info) {
        return fmt::format("only the {} has a run", mine->Info ? "client" : "server");
    }
    return Part("profile", BytesOf(*mine), BytesOf(*theirs));
}

} // namespace Quorin
