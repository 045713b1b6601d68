/*
 * Shapes a text with Pango, works out where its lines lie, and paints it with Cairo into textures.
 * The constructor sets up the layout and ends with `PlaceLines`, which fills in the lines, the
 * size and the overhang; nothing changes the layout or the lines afterwards. Character queries
 * combine those lines with Pango's own, which have the same indices. `Paint` looks for a picture
 * with the same ink before it has `Rasterize` make one. Pango counts in bytes and the interface in
 * code points, so positions are converted between them.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <ranges>

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace Quorin {
namespace {

constexpr std::size_t PicturesKept = 3;
/// How far the baseline lies below the middle of a line, in font sizes. It centres capitals and Chinese alike.
constexpr float BaselineDrop = 0.34f;

float ToPixels(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

/// A wide letter, not a wide sign: a range written 3～20 in a Latin text stays Latin.
bool HasChinese(const std::string& text) {
    // Japanese kana and Korean syllables count too, as they are wide and have scripts of their
    // own.
    for (const char* c = text.c_str(); *c; c = g_utf8_next_char(c)) {
        const gunichar character = g_utf8_get_char(c);
        const GUnicodeScript script = g_unichar_get_script(character);
        if (g_unichar_iswide(character) && script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED)
            return true;
    }
    return false;
}

// The list takes ownership of each attribute. Spans arrive with outer ones first, so an inner one
// that starts at the same byte is inserted later and wins.
void AddAttributes(PangoAttrList* list, const StyledText::Span& span) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(span.Begin);
        attribute->end_index = static_cast<guint>(span.End);
        pango_attr_list_insert(list, attribute);
    };
    if (const auto* color = std::get_if<Color>(&span.Style)) {
        // The cast cuts off the fraction, so 0.5 becomes 32767. Channels must lie between 0 and 1
        // to fit 16 bits.
        const auto word = [](float channel) { return static_cast<guint16>(channel * 65535); };
        add(pango_attr_foreground_new(word(color->r), word(color->g), word(color->b)));
        add(pango_attr_foreground_alpha_new(word(color->a)));
    } else if (const auto* size = std::get_if<StyledText::Size>(&span.Style)) {
        add(pango_attr_size_new_absolute(pango_units_from_double(size->Pixels)));
    } else if (std::holds_alternative<StyledText::Bold>(span.Style)) {
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    } else {
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
}

// Filling paths bypasses Pango's own colouring, so the run's attributes are read here. Colour and
// opacity are separate attributes and may come in either order: each leaves the other's part
// alone.
Color ColorOf(const PangoLayoutRun& run, Color color) {
    const auto channel = [](int word) { return static_cast<float>(word) / 65535; };
    for (const GSList* link = run.item->analysis.extra_attrs; link; link = link->next) {
        auto* attribute = static_cast<PangoAttribute*>(link->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA)
            color.a = channel(pango_attribute_as_int(attribute)->value);
        if (attribute->klass->type != PANGO_ATTR_FOREGROUND) continue;
        const PangoColor given = pango_attribute_as_color(attribute)->color;
        color = {channel(given.red), channel(given.green), channel(given.blue), color.a};
    }
    return color;
}

// Starts from the base size, so a tag can make a line higher but not lower. With a base of 26, a
// line touched by a span of 34 counts as 34, and one touched only by a span of 20 stays at 26.
float LargestSizeIn(const PangoLayoutLine& line, const StyledText& text, float baseSize) {
    const auto begin = static_cast<std::size_t>(line.start_index);
    const auto end = begin + static_cast<std::size_t>(line.length);
    for (const StyledText::Span& span : text.Spans)
        if (const auto* size = std::get_if<StyledText::Size>(&span.Style); size && span.Begin < end && span.End > begin)
            baseSize = std::max(baseSize, size->Pixels);
    return baseSize;
}

} // namespace

// Keeps Pango's types out of the header. The lines belong to the layout, so their pointers hold
// only as long as it lives unchanged.
struct TextBlock::Shaped {
    Owned<PangoLayout> Layout;

    PangoLayoutLine* LineAt(std::ptrdiff_t index) const {
        return pango_layout_get_line_readonly(Layout.get(), static_cast<int>(index));
    }
};

TextBlock::TextBlock(const Fonts& fonts, const StyledText& text, const TextStyle& style, float wrapWidth)
    : shaped(std::make_unique<Shaped>()), wrapWidth(wrapWidth), characterCount(Utf8::Length(text.Plain)) {
    shaped->Layout.reset(pango_layout_new(fonts.Context.get()));
    PangoLayout* layout = shaped->Layout.get();

    // One family for the whole text: the Latin digits would ride above a Chinese line.
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    const std::string& family = HasChinese(text.Plain) ? fonts.ChineseFamily : fonts.LatinFamily;
    pango_font_description_set_family(font.get(), family.c_str());
    // An absolute size is in device units, so the font map's resolution does not scale it.
    pango_font_description_set_absolute_size(font.get(), style.Size * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.Weight));
    pango_font_description_set_style(font.get(), style.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Attributes without a range cover the whole text. This one asks for lining figures, which
    // stand as high as capitals.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    for (const StyledText::Span& span : text.Spans) AddAttributes(attributes.get(), span);
    pango_layout_set_attributes(layout, attributes.get());

    // Breaks between words, and inside a word only where it is too long for a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Without a width Pango breaks only at the text's own line ends.
    if (wrapWidth < Unbounded) pango_layout_set_width(layout, pango_units_from_double(wrapWidth));
    pango_layout_set_text(layout, text.Plain.c_str(), static_cast<int>(text.Plain.size()));
    PlaceLines(text, style);
}

TextBlock::~TextBlock() = default;

void TextBlock::PlaceLines(const StyledText& text, const TextStyle& style) {
    for (int i = 0, count = pango_layout_get_line_count(shaped->Layout.get()); i < count; ++i) {
        PangoLayoutLine* line = shaped->LineAt(i);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        const float fontSize = LargestSizeIn(*line, text, style.Size);
        const Vector2 lineSize{ToPixels(extent.width), fontSize * style.LineHeight};

        size = {std::max(size.x, std::ceil(lineSize.x)), size.y + lineSize.y};
        overhang = std::max(overhang, fontSize * 0.25f);
        // `size.y` already includes this line, so its negative is the line's bottom. At font size
        // 26 and line height 1.25 the first line runs from 0 down to -32.5, with its baseline at
        // -16.25 - 8.84 = -25.09.
        const Rect area = Rect::At({0, -size.y}, lineSize);
        const std::string_view before(text.Plain.data(), static_cast<std::size_t>(line->start_index));
        lines.push_back({area, area.Center().y - fontSize * BaselineDrop, Utf8::Length(before)});
    }
    int attributeCount = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(shaped->Layout.get(), &attributeCount);
    // A later line that starts off a word boundary was broken inside a word. Pango has one entry
    // more than there are characters, which covers an empty last line after a final line break.
    for (const Line& line : lines | std::views::drop(1))
        breaksWords =
            breaksWords || (line.FirstCharacter < attributeCount && !attributes[line.FirstCharacter].is_word_boundary);
    // Alignment needs the widest line, which is known only after the first pass.
    for (Line& line : lines) {
        const float indent = (size.x - line.Area.Width()) * ShareBefore(style.AlignX);
        line.Area = Rect::At({indent, line.Area.Min.y}, line.Area.Size());
    }
}

const TextBlock::Line& TextBlock::LineOf(int character) const {
    // Finds the first line that starts after the character and steps back one. With lines starting
    // at 0, 5 and 9, character 5 is on the second and 100 on the last. The first line starts at 0
    // and negatives are raised to 0, so there is always a line to step back to.
    return *std::prev(std::ranges::upper_bound(lines, std::max(character, 0), {}, &Line::FirstCharacter));
}

Rect TextBlock::CharacterRect(int character) const {
    const Line& line = LineOf(character);
    // The index comes from the line's address, so `line` must be the element in `lines` and not a
    // copy.
    PangoLayoutLine* shapedLine = shaped->LineAt(&line - lines.data());
    const auto byte = static_cast<int>(Utf8::Offset(pango_layout_get_text(shaped->Layout.get()), character));
    const auto edge = [&](bool trailing) {
        // A line break lies past the bytes of its line, as does the end of the text; both edges
        // then meet at the line's right end.
        if (byte >= shapedLine->start_index + shapedLine->length) return line.Area.Max.x;
        int x = 0;
        pango_layout_line_index_to_x(shapedLine, byte, trailing, &x);
        return line.Area.Min.x + ToPixels(x);
    };
    return {{edge(false), line.Area.Min.y}, {edge(true), line.Area.Max.y}};
}

TextBlock::Picture TextBlock::Paint(const Ink& ink) {
    if (const auto known = std::ranges::find(pictures, ink, &Picture::Ink); known != pictures.end()) return *known;
    // The picture painted longest ago goes first, even if it was used just now, as a hit does not
    // move it.
    if (pictures.size() == PicturesKept) pictures.erase(pictures.begin());
    return pictures.emplace_back(Rasterize(ink));
}

TextBlock::Picture TextBlock::Rasterize(const Ink& ink) const {
    // Whole texels, so the margin does not shift the letters off the grid. Font size 26 at scale 1
    // without an outline gives an overhang of 6.5 and a margin of 8.
    const float margin = std::ceil((ink.Outline + overhang) * ink.Scale) + 1;
    const auto texels = [&](float length) { return static_cast<int>(std::ceil(length * ink.Scale) + 2 * margin); };
    Bitmap bitmap(texels(size.x), texels(size.y));

    // Cairo draws straight into the bitmap's memory, so the bitmap must stay in place until the
    // surface is finished.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.Width, bitmap.Height, bitmap.Width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    cairo_t* cairo = context.get();
    cairo_translate(cairo, margin, margin);
    cairo_scale(cairo, ink.Scale, ink.Scale);

    // Letters are filled as paths: Cairo's glyph cache would move each onto a whole texel and spoil the spacing.
    const auto traceRuns = [&](auto finishRun) {
        for (const Line& line : lines) {
            // A baseline between two rows of texels would blur every letter.
            const float baseline = std::round(-line.Baseline * ink.Scale) / ink.Scale;
            float x = line.Area.Min.x;
            for (const GSList* link = shaped->LineAt(&line - lines.data())->runs; link; link = link->next) {
                const auto& run = *static_cast<const PangoLayoutRun*>(link->data);
                cairo_move_to(cairo, x, baseline);
                pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
                finishRun(run);
                x += ToPixels(pango_glyph_string_get_width(run.glyphs));
            }
        }
    };
    const auto setColor = [cairo](Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); };
    // The runs gather in one path that is stroked once and before any fill, so overlapping
    // outlines don't add up and none covers a neighbouring letter.
    if (ink.Outline > 0) {
        traceRuns([](const PangoLayoutRun&) {});
        setColor(ink.OutlineColor);
        // A stroke lies half on each side of the path, so twice the width reaches `Outline` beyond
        // the letter.
        cairo_set_line_width(cairo, 2 * ink.Outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    // Filling clears the path, so each run is filled alone and in its own colour.
    traceRuns([&](const PangoLayoutRun& run) {
        setColor(ColorOf(run, ink.Fill));
        cairo_fill(cairo);
    });
    cairo_surface_finish(surface.get());
    return {ink, Texture::Create(std::move(bitmap)), margin};
}

} // namespace Quorin
