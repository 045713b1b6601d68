/*
 * Maps a record's fields to child elements through one visitor that serves both directions.
 * `Write` and `Read` hand the root element to the visitor; a field then goes through `Child`,
 * which wraps its element in a nested `XmlFields`, to the `Content` overload of its type. The
 * `writing` flag travels down with the nesting and decides whether a value is stored or loaded.
 */
#include "framework/text/XmlFields.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Quorin {
namespace {

[[noreturn]] void FailValue(const pugi::xml_node& element) {
    throw std::runtime_error(fmt::format("invalid value in <{}>: {}", element.name(), element.text().get()));
}

} // namespace

std::string XmlFields::Write(const char* rootName, const Visitor& visit) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName);
    XmlFields fields(root, true);
    visit(fields);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

void XmlFields::Read(std::string_view xml, const char* rootName, const Visitor& visit) {
    // Blank strings and carriage returns must read back as they were written.
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8); !parsed) {
        throw std::runtime_error(fmt::format("invalid XML at byte {}: {}", parsed.offset, parsed.description()));
    }
    pugi::xml_node root = document.child(rootName);
    if (!root) throw std::runtime_error(fmt::format("the XML holds no <{}>", rootName));
    XmlFields fields(root, false);
    visit(fields);
}

void XmlFields::Child(const char* name, const Visitor& visit) {
    // Writing appends even when the name exists, so list items line up in order. Reading finds
    // only the first child of that name, which is why lists are read through `ReadItems`.
    pugi::xml_node child = writing ? element.append_child(name) : element.child(name);
    if (!child) return;
    XmlFields fields(child, writing);
    visit(fields);
}

void XmlFields::ReadItems(const Visitor& visit) {
    for (pugi::xml_node item : element.children(ItemName)) {
        XmlFields fields(item, false);
        visit(fields);
    }
}

void XmlFields::Content(std::string& value) {
    if (writing) {
        element.text().set(value.c_str());
    } else {
        value = element.text().get();
    }
}

void XmlFields::Content(bool& value) {
    std::string text = value ? "true" : "false";
    // The string overload serves both directions: writing leaves `text` as it is, while reading
    // replaces it. Only the exact words true and false are then accepted, not 1 or True.
    Content(text);
    if (text != "true" && text != "false") FailValue(element);
    value = text == "true";
}

template <class Number>
void XmlFields::NumberContent(Number& value) {
    std::string text = fmt::to_string(value);
    Content(text);
    const char* end = text.data() + text.size();
    // Writing parses its own text back. Reading demands that the whole text is one number in
    // range: 12 passes, but 12x, a leading space, an empty element and 3000000000 for an `int` all
    // throw.
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) FailValue(element);
}

void XmlFields::Content(int& value) {
    NumberContent(value);
}

void XmlFields::Content(std::int64_t& value) {
    NumberContent(value);
}

void XmlFields::Content(float& value) {
    NumberContent(value);
}

void XmlFields::Content(double& value) {
    NumberContent(value);
}

} // namespace Quorin
