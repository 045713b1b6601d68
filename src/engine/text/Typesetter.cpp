#include "engine/text/Typesetter.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "framework/Log.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig holds its caches by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
#endif

namespace Quorin {
namespace {

constexpr std::size_t BlocksBetweenPurges = 512;

/// Whether an installed font has `family` among its names. Pango lists each family by one name only, in the locale's
/// language where the font has a name in it: under a Chinese locale "LXGW WenKai" is listed as "霞鹜文楷" alone,
/// although either name finds it.
bool IsInstalled(const std::string& family) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const Owned<FcObjectSet, FcObjectSetDestroy> names(FcObjectSetBuild(FC_FAMILY, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), names.get()));
    return fonts && fonts->nfont > 0;
}

} // namespace

Typesetter::Typesetter(std::string latinFamily, std::string chineseFamily) {
    PangoFontMap* installed = pango_cairo_font_map_get_default();
    for (const std::string& family : {latinFamily, chineseFamily})
        if (!IsInstalled(family)) Log::Warning(fmt::format("the font \"{}\" is not installed", family));

    // Without hinting and rounding a text breaks into the same lines at every screen size.
    Owned<PangoContext> context(pango_font_map_create_context(installed));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);

    fonts = std::make_unique<TextBlock::Fonts>(std::move(context), std::move(latinFamily), std::move(chineseFamily));
}

Typesetter::~Typesetter() = default;

std::shared_ptr<TextBlock> Typesetter::Set(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (blocks.size() >= nextPurge) {
        std::erase_if(blocks, [](const auto& entry) { return entry.second.use_count() == 1; });
        nextPurge = blocks.size() + BlocksBetweenPurges;
    }
    auto& block =
        blocks[fmt::format("{} {} {:d} {} {} {:d} {} {}", style.Size, static_cast<int>(style.Weight), style.Italic,
                           style.LineHeight, static_cast<int>(style.AlignX), style.Markup, wrapWidth, text)];
    if (!block) {
        const std::string valid = Utf8::Printable(text);
        block = std::make_shared<TextBlock>(*fonts, style.Markup ? StyledText::Parse(valid) : StyledText{valid}, style,
                                            wrapWidth);
    }
    return block;
}

} // namespace Quorin
