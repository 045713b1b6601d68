#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "client/battle/playback/DhpInfo.h"
#include "client/battle/playback/MapAniPlayer.h"
#include "framework/OrderedMap.h"

namespace Quorin {

class Image;
class SkeletonView;

/// The close-up of an attack: the player's side on the left, everyone else on the right. The events of the attacker's
/// animation set off the sounds, the flinching and the numbers.
class BattleScene final : public Behaviour {
public:
    static Node& Layout(BattleScene& view);

    Image* Fore = nullptr;
    Image* Background = nullptr;
    /// The places, in the order in which they are taken.
    std::vector<SkeletonView*> LeftSkeletons;
    std::vector<SkeletonView*> RightSkeletons;

    /// Each "bloodAt" shows the oldest numbers that were prepared here.
    void SetDamageValue(const std::vector<DhpInfo>& damages);
    bool HasNumbersWaiting() const { return !cachedDamageAni.empty(); }
    /// The part looks whole until the next blow lands.
    void AddDestroyedPart(BossPart* part) { cachedDestroyedParts.push_back(part); }

    /// The target may be null. The scene stays until `EndAttacking`.
    Routine PlayAttacking(Weak<MapAvatar> avatar, Weak<MapAvatar> target, AvatarList addTars, Skill* skill);
    /// Gives the attacker's place.
    SkeletonView& StartAnimation(MapAvatar& avAttacker, MapAvatar* avTarget, const AvatarList& avsAddTars);
    /// To be stepped once a frame.
    Routine WarriorDyingImpl(Warrior* unit);
    void EndAttacking();
    /// The numbers that it has shown since the last call.
    std::vector<DamageNumber> TakeShownNumbers() { return std::exchange(shownNumbers, {}); }
    /// Also drops what was prepared for attacks to come.
    void Clear();

private:
    void Appear();
    void VacatePlaces();
    void Show(const MapAvatar& avatar, SkeletonView& place);
    SkeletonView* PlaceOf(Warrior* unit) const;
    void State_Event(const std::string& name);
    void LandBlow();
    void ShowNumbers(const std::vector<DamageNumber>& numbers);

    /// Null for a unit that found no place.
    OrderedMap<Warrior*, SkeletonView*> w2sk;
    Warrior* attacker = nullptr;
    std::vector<BossPart*> cachedDestroyedParts;
    std::deque<std::vector<DamageNumber>> cachedDamageAni;
    std::vector<Weak<TextMeshUpAni>> damageAniInPlaying;
    std::vector<DamageNumber> shownNumbers;
};

} // namespace Quorin
