#include "data/ClientConfig.h"
#include "tour/Shots.h"

namespace Quorin {

void AddWidgetShots(Shots& shots) {
    shots.Add("GeneralPopup", [](HeadlessGame& game) {
        game.Show(Ui::Box());
        UIExt::GeneralPopup(ClientConfig::Localized("放弃试炼", "Give Up the Trial"),
                            ClientConfig::Localized("队伍将返回营地，本次试炼的进度不会保留。",
                                                    "The party returns to camp, and this trial's progress is lost."));
    });
    shots.Add("UITipPopup", [](HeadlessGame& game) {
        game.Show(Ui::Box());
        UIExt::TipPopup("已满级");
    });
}

} // namespace Quorin
