/*
 * Hands the codex its equipment pane as an element built from UIGalleryEquipLayout.
 */
#include "client/screens/codex/UIGalleryContent.h"
#include "client/screens/codex/UIGalleryEquip.h"
#include "engine/ui/Builders.h"

namespace Quorin {

Ui::Element GalleryPanes::Equip() {
    return Ui::Build(UIGalleryEquipLayout);
}

} // namespace Quorin
