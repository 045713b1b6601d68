/*
 * Builds the film's screen from the picture, a caption and a skip button. The film is bound into
 * the view first, and that pointer is then handed to the narration, which reads the film's time in
 * each late update and picks its words from a fixed table.
 */
#include "client/screens/start/AvPlayer.h"
#include "client/theme/Theme.h"
#include "engine/animation/FilmPlayer.h"
#include "engine/assets/Assets.h"

namespace Quorin {

using namespace Ui;

namespace {

/// Says each line while the film shows its scene.
class Narration final : public Behaviour {
public:
    FilmPlayer* Film = nullptr;
    Text* Words = nullptr;

private:
    struct Line {
        float From, To;
        const char* Key;
    };

    /// The times follow art/start/intro.art.mjs.
    static constexpr std::array Lines{Line{0.6f, 4.1f, "Intro1"}, Line{4.6f, 8.3f, "Intro2"},
                                      Line{9.0f, 12.7f, "Intro3"}, Line{13.2f, 16.6f, "Intro4"}};
    static constexpr float FadeSeconds = 0.4f;

    void OnLateUpdate(float) override {
        const float time = Film->Time();
        // Picks the first line whose end is not yet past, or else the last one. At 4.3 s Intro1,
        // which ends at 4.1, is behind, so Intro2 is chosen although it starts at 4.6.
        const Line* line = &Lines.front();
        while (line != &Lines.back() && time > line->To) ++line;
        // shown starts as null, so the first update sets a phrase; after that only a change of
        // line does.
        if (std::exchange(shown, line) != line) Words->SetPhrase(line->Key);
        // The nearer end of the line sets the alpha: at 4.8 s it is (4.8 - 4.6) / 0.4 = 0.5. In a
        // gap the result is negative and clamps to 0.
        GetNode().Tint.a = std::clamp(std::min(time - line->From, line->To - time) / FadeSeconds, 0.0f, 1.0f);
    }

    const Line* shown = nullptr;
};

} // namespace

Node& AvPlayerLayout(AvPlayer& view) {
    const Element film =
        Screen().With<FilmPlayer>(Assets::Instance().Load<SkeletonData>("Login/Intro")).Bind(view.avPlayer);
    const Element narration =
        Caption({}, TextSize::Title).Width(1700).Centered().At(Anchor::Bottom, {0, 48}).With<Narration>();
    narration.Bind(view.AnimatorTxt).Bind(narration.Get<Narration>().Words);
    narration.Get<Narration>().Film = view.avPlayer;
    return Screen(film, narration,
                  CaptionedButton("Skip", "SkipFilm")
                      .At(Anchor::TopRight, {-ScreenMargin, -ScreenMargin})
                      .Bind(view.SkipBtn))
        .Background(Palette::Ink);
}

} // namespace Quorin
