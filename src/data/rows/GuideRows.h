/*
 * Holds the rows behind tutorial steps, guide dialogs, battle guides and game tips. Texts are
 * stored in both languages and chosen when they are read, so a getter follows the language in use
 * at the call. List cells stay as plain text until their getter splits them.
 */
#pragma once

#include <string>
#include <vector>

#include "data/Table.h"

namespace Quorin {

/// A factor that its table gives in percent. It stays 1 unless the cell is positive.
class PercentScale {
public:
    // A cell of 150 gives 1.5, while 0 or a negative number leaves the factor as it was.
    void SetFromCell(float percent) {
        if (percent > 0) factor = percent / 100.0f;
    }
    // Implicit, so the scale can be used wherever a float is expected.
    operator float() const { return factor; }

private:
    float factor = 1;
};

/// A step of the tutorial.
struct GuideInfo {
    int id = 0, type = 0;
    std::string optarget, avatar, content_cn, name_cn, name_en, content_en;
    int nextid = 0; ///< 0 on the last step.
    std::string uistate, waitevent, funconstart, funconend;
    int mapx = 0, mapy = 0, tiptype = 0;
    PercentScale tipscale;
    QUORIN_FIELDS(id, type, optarget, avatar, content_cn, name_cn, name_en, content_en, nextid, uistate, waitevent,
                  funconstart, funconend, mapx, mapy, tiptype, tipscale)
    QUORIN_COMPUTED(content)

    const std::string& content() const;
    // Returns a new list on each call, so keep the result when looping over it more than once.
    std::vector<std::string> UIStates() const;
    std::vector<std::string> FuncOnStarts() const;
    std::vector<std::string> FuncOnEnds() const;
};

struct GuideData {
    int ID = 0;
    std::string Name, Avatar, ContentCN, ContentEN, ExtraFunc, GuideFunc, Para;
    int PosX = 0, PosY = 0;
    std::string Flag;
    int NextID = 0, Delay = 0;
    QUORIN_FIELDS(ID, Name, Avatar, ContentCN, ContentEN, ExtraFunc, GuideFunc, Para, PosX, PosY, Flag, NextID, Delay)
    QUORIN_COMPUTED(NameCurrent, ContentCurrent, NeedFlag, RightClick, NeedDialog)

    const std::string& NameCurrent() const { return Name; }
    const std::string& ContentCurrent() const;
    // An empty cell means that the step depends on no flag.
    bool NeedFlag() const { return !Flag.empty(); }
    // Both conditions count: a ground click without a Para is not a right click.
    bool RightClick() const { return GuideFunc == "MapGroundLayerClick" && !Para.empty(); }
    // Tests the text in the current language, so a row translated into only one language can give
    // different answers.
    bool NeedDialog() const { return !NameCurrent().empty() && !ContentCurrent().empty(); }
};

struct BattleGuideData {
    int id = 0;
    // Hero entries joined by '&', which Heros() splits.
    std::string heros;
    int PosX = 0, PosY = 0, dialog = 0;
    QUORIN_FIELDS(id, heros, PosX, PosY, dialog)

    std::vector<std::string> Heros() const;
};

struct GameTipData {
    std::string ID, ContentCN, ContentEN, WithImage;
    QUORIN_FIELDS(ID, ContentCN, ContentEN, WithImage)
    QUORIN_COMPUTED(ContentCurrent)

    std::string ContentCurrent() const;
};

} // namespace Quorin
