#include "client/screens/codex/UIGalleryContent.h"

namespace Quorin {

// Until the monster and boss panes are built, their tabs stay empty.
Ui::Element GalleryPanes::Monster(bool) {
    return Empty();
}

} // namespace Quorin
