/*
 * Lays out the home base from back to front: sky and land, the buildings from the table of sites,
 * motes, then the battle button, the day counter and the frame. Each site becomes a title with its
 * picture attached, and the titles are gathered in the view's SceneTitles for RefreshBuilding to
 * lock, light and wire to clicks. Pictures for before and after the final trial are both built,
 * and the scene later picks the ones to show.
 */
#include "client/screens/hub/MainScene.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/frame/SceneTitle.h"
#include "data/EnumNames.h"
#include "engine/ui/Image.h"

namespace Quorin {

using namespace Ui;

namespace {

/// Where a building's feet stand, from the middle of the screen. art/screens/home.art.mjs lays its paths to match.
struct Site {
    SceneNameEnum Building;
    Vector2 Feet;
};

/// From back to front.
constexpr Site Sites[] = {
    {SceneNameEnum::Sakia, {0, 20}},       {SceneNameEnum::Faction, {-430, 10}}, {SceneNameEnum::Statue, {450, 30}},
    {SceneNameEnum::Officer, {760, -130}}, {SceneNameEnum::Inn, {-750, -160}},   {SceneNameEnum::Armory, {-410, -380}},
    {SceneNameEnum::Train, {420, -390}},
};

/// All pictures of buildings leave this much below the feet.
constexpr float Footing = 60;

Element Standing(const std::string& name) {
    // Clicks count only where the picture is mostly opaque, so the clear margin of one building
    // does not block its neighbour.
    const auto solidOnly = [](Image& image) { image.AlphaHitThreshold = 0.6f; };
    // The offset cancels the footing: the picture's lower edge lands 60 below the feet, which puts
    // the painted feet on the site itself.
    return Picture("UI/Home/" + name).At(Anchor::Bottom, {0, -Footing}).Edit<Image>(solidOnly);
}

Element Highlight(const std::string& name) {
    return Standing(name + "Light").Colored(Color::White.WithAlpha(0)).PassThrough();
}

Element Dragon(MainScene& view) {
    // DragonImg repeats the glow of the earlier dragon as a node of its own, so the tutorial's
    // fade does not fight with the glow that the title controls.
    return Box(Standing("SakiaBefore").Bind(view.DragonBeforeImg), Standing("SakiaAfter").Bind(view.DragonAfterImg),
               Highlight("SakiaBefore").Bind(view.DragonBeforeLightImg),
               Highlight("SakiaAfter").Bind(view.DragonAfterLightImg), Highlight("SakiaBefore").Bind(view.DragonImg));
}

Element House(const std::string& name, SceneTitle& title) {
    // The shade is the building's own picture tinted, so it darkens the building's shape and not a
    // box around it.
    const Element shade = Standing(name).Colored(Color::Hex(0x2b2545, 0.5f)).PassThrough().Bind(title.BlackBgObj);
    return Box(Standing(name), shade, Highlight(name).Bind(title.LightImage));
}

Element Hotspot(MainScene& view, const Site& site) {
    // With no size of its own the label is a point, and what hangs on its centre is placed from
    // the feet.
    const Element label = Build(SceneTitleLayout).Size(0);
    SceneTitle& title = label.Get<SceneTitle>();
    title.sceneName = site.Building;
    view.SceneTitles.push_back(&title);
    const Element picture =
        site.Building == SceneNameEnum::Sakia ? Dragon(view) : House(EnumName(site.Building), title);
    label.Add(picture.With<MonoEvent>().At(Anchor::Center));
    // The picture was added after the title and would cover it.
    Element(*title.TitleObj).At(Anchor::Center, {0, -34})->BringToFront();
    return label.At(Anchor::Center, site.Feet);
}

Element Days(MainScene& view) {
    const Element left =
        Row(Symbol("Time", 36), Note("HardCoreDaysLeft"), Heading().Colored(Palette::Gold).Bind(view.LeftTimeTxt));
    const Element plate = Plate(Column(Heading().Bind(view.PassTimeTxt), left.Gap(8)));
    return plate.With<MainSceneTimeTips>().Blocking().Hidden().Bind(view.EffectTimeInfoObj);
}

/// Larger than the reference screen, so that the buildings keep their places on wider and taller ones.
Element Landscape(const std::string& name) {
    return Picture("UI/Home/" + name).At(Anchor::Center).PassThrough();
}

} // namespace

Node& MainSceneLayout(MainScene& view) {
    const Element town =
        Screen(Landscape("SkyBefore").Bind(view.SkyBeforeImg), Landscape("SkyAfter").Hidden().Bind(view.SkyAfterImg),
               Landscape("Land"), Landscape("LightBefore").Bind(view.LightBefore),
               Landscape("LightAfter").Hidden().Bind(view.LightAfter));
    for (const Site& site : Sites) town.Add(Hotspot(view, site));
    const Element start = ButtonOf(Row(Symbol("Battle", 52), Caption("StartTrial", 42)).Gap(12), Tone::Orange);
    return Screen(Backdrop(), town, Motes(), start.Size(400, 108).At(Anchor::Bottom, {0, 40}).Bind(view.BtnEnterBattle),
                  Days(view).At(Anchor::TopLeft, {ScreenMargin, -GeneralFrame::TopHeight}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
