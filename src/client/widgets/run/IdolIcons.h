#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

struct IdolLevel;

/// A statue's ID and its level.
using IdolInfo = std::pair<std::string, int>;

/// What the statue's texts need to know, for the profile in play.
IdolLevel LevelOfIdol(const IdolInfo& idol);

/// A statue as a run shows it.
class IdolIcon final : public Behaviour {
public:
    Image* Icon = nullptr;
    Text *Name = nullptr, *Level = nullptr;
    std::function<void(IdolInfo)> Action_OnClick;

    const IdolInfo& GetIdolInfo() const { return idolInfo; }
    void SetIdolInfo(IdolInfo info);
    void Click() { CallIfSet(Action_OnClick, idolInfo); }

private:
    IdolInfo idolInfo;
};

/// A statue that can be chosen, at the home base.
class IdolIconInShaman final : public Behaviour {
public:
    Image* Icon = nullptr;
    /// Optional.
    Text* Name = nullptr;
    Text* Level = nullptr;
    Node* SelectedImg = nullptr;
    std::function<void(IdolInfo)> OnSelected;

    const IdolInfo& GetIdolInfo() const { return idolInfo; }
    void SetIdolInfo(IdolInfo info);
    bool IsSelected() const;
    void SetSelected(bool selected);
    void Select() { CallIfSet(OnSelected, idolInfo); }

private:
    IdolInfo idolInfo;
};

/// 132 wide.
Node& IdolIconLayout(IdolIcon& view);
/// 200 by 250.
Node& IdolIconInShamanLayout(IdolIconInShaman& view);

} // namespace Quorin
