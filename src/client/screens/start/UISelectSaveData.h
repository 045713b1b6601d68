#pragma once

#include "client/shell/views/NetworkedView.h"
#include "data/Table.h"

namespace Quorin {

/// What the player can do with a save slot.
struct SlotActions {
    std::function<void(int slot)> Action_DeleteSaveData;
    std::function<void(const std::shared_ptr<Player>&)> Action_EnterGameWithData;
    std::function<void(int slot)> Action_StartNewGame;
};

/// One save slot.
class SaveDataUnit final : public Behaviour, public SlotActions {
public:
    Text* IndexText = nullptr;
    Node* EmptyDataObj = nullptr;
    Node* DataInfoObj = nullptr;
    Text* CreateTimeText = nullptr;
    Text* MedalText = nullptr;
    Text* CipeeText = nullptr;
    Text* HiralionText = nullptr;
    Button* EnterGameBtn = nullptr;
    Button* DeleteBtn = nullptr;
    Text* NormalModeTxt = nullptr;
    Text* HardCoreModeTxt = nullptr;

    int Index() const { return index; }
    void SetIndex(int value);
    /// Null for an empty slot.
    void SetPlayer(std::shared_ptr<Player> value);

private:
    void OnCreate() override;

    int index = 0;
    std::shared_ptr<Player> player;
};

/// The start screen's panel of save slots.
class UISelectSaveData final : public Behaviour, public SlotActions {
public:
    Node* DataTrans = nullptr;
    Button* CloseBtn = nullptr;
    Button* OpenCloadBtn = nullptr;
    std::vector<SaveDataUnit*> SaveDataUnits;

    /// Takes the profiles by slot ID.
    void ShowData(const Table<std::shared_ptr<Player>>& players);
    void AfterDeleteSaveDate(int slot);

private:
    void OnCreate() override;
};

Node& UISelectSaveDataLayout(UISelectSaveData& view);

} // namespace Quorin
