#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class HerosPoolSelect;

/// For developers: puts any hero of the game into the party. Nothing in the game opens it.
class HeroCheatSelect final : public UIContent {
public:
    HerosPoolSelect* pool = nullptr;

    std::string ToModuleName() const override { return "TeamHero"; }

    void EnterScene() {}
    /// Takes the hero out of the party, or puts it into the first empty slot.
    void ClickHero(const std::string& heroID);
    void AddHero(const std::string& heroID, int slot);
    void InTeam(const std::string& heroID, int slot);
    void Close();

private:
    void OnCreate() override;
    void OnEnable() override;
};

Node& HeroCheatSelectLayout(HeroCheatSelect& view);

} // namespace Quorin
