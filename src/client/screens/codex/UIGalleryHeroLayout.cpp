#include "client/screens/codex/UIGalleryContent.h"

namespace Quorin {

// Until the hero pane is built, its tab stays empty.
Ui::Element GalleryPanes::Hero() {
    return Empty();
}

} // namespace Quorin
