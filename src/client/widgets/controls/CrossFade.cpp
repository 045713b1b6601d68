/*
 * Dissolves between two stacked images that swap roles with each new picture.
 */
#include "client/widgets/controls/CrossFade.h"

#include "client/theme/Theme.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"

namespace Quorin {

void CrossFade::Show(const std::string& spriteKey) {
    if (!CurBg->GetSprite()) {
        CurBg->SetSprite(spriteKey);
        CurBg->Color.a = 1;
        NotCurBg->Color.a = 0;
        return;
    }
    // After the swap `NotCurBg` holds the picture on show, which fades out while the other image
    // takes the new one.
    std::swap(CurBg, NotCurBg);
    CurBg->SetSprite(spriteKey);
    for (Image* image : {CurBg, NotCurBg}) {
        // A fade left over from a quick earlier call would otherwise pull the alpha towards its
        // old target.
        Tween::KillAll(*image);
        Tweens::Fade(*image, image == CurBg ? 1 : 0, Duration);
    }
}

Node& CrossFadeLayout(CrossFade& view) {
    using namespace Ui;
    return Screen(Backdrop(), Backdrop({}).Bind(view.CurBg), Backdrop({}).Bind(view.NotCurBg));
}

} // namespace Quorin
