#pragma once

#include "client/widgets/Widget.h"
#include "data/Table.h"
#include "progression/tasks/TaskEnums.h"

namespace Quorin {

class SkeletonView;

/// A chest that bursts open on rewards which the profile already has. It cannot be closed before that.
class RewardScene final : public UIContent {
public:
    SkeletonView* SkAni = nullptr;
    Node* RewardList = nullptr;
    Button* BgClick = nullptr;
    /// Says that a click goes on.
    Node* Prompt = nullptr;

    RewardTypeEnum RewardType = RewardTypeEnum::Currency;
    Action AfterOpened;

    /// `rewards` gives the amount of each key.
    void EnterScene(Table<int> rewards, RewardTypeEnum rewardType, Action afterOpened = {});
    void EnterAndOpenChest(Table<int> rewards, Action afterOpened = {});
    const Table<int>& GetRewards() const { return rewards; }
    void SetRewards(Table<int> value);
    void StartOpenChestAni();
    void ClickConfirmBtn();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAniEvent(const std::string& name);
    void Reveal(bool revealed);
    void AddEntry(const std::string& key, int amount);

    Table<int> rewards;
};

Node& RewardSceneLayout(RewardScene& view);
/// The entry of a reward: its picture, icon or card above its name and what it is good for.
Node& RewardEntryModel(Node& figure, const std::string& name, const std::string& desc);

} // namespace Quorin
