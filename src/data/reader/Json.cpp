#include "data/reader/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "framework/Utf8.h"

namespace Quorin {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads the text in one pass, with the containers still open on a stack of its own, so that no nesting is too deep
/// for it. Runs of plain characters are copied whole: the tables are read by every program as it starts.
class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    Json Run() {
        // A byte order mark is allowed before the value.
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
        Json root;
        Value(root);
        while (!open.empty()) Continue(*open.back());
        SkipSpace();
        if (at < text.size()) Fail("text after the value");
        return root;
    }

private:
    /// Room for the first elements of a container at once: growing one at a time moved each tree again and again,
    /// and the tree lasts only while it is read.
    static constexpr std::size_t FirstRoom = 8;

    /// One step inside the innermost open container: its end, or its next element.
    void Continue(Json& container) {
        auto* array = std::get_if<Json::Array>(&container.Value);
        SkipSpace();
        if (Next() == (array ? ']' : '}')) {
            ++at;
            open.pop_back();
            fresh = false;
            return;
        }
        if (!fresh) {
            if (Next() != ',') Fail(array ? "expected ',' or ']'" : "expected ',' or '}'");
            ++at;
            SkipSpace();
        }
        fresh = false;
        if (array) {
            if (array->empty()) array->reserve(FirstRoom);
            return Value(array->emplace_back());
        }

        if (Next() != '"') Fail("expected a member name");
        std::string name = String();
        SkipSpace();
        if (Next() != ':') Fail("expected ':'");
        ++at;
        auto& members = std::get<Json::Object>(container.Value);
        if (members.empty()) members.reserve(FirstRoom);
        members.emplace_back(std::move(name), Json());
        Value(members.back().second);
    }

    /// A value, or the start of a container, which stays open until its end is read.
    void Value(Json& slot) {
        SkipSpace();
        switch (Next()) {
            case '{': return Open(slot, Json::Object());
            case '[': return Open(slot, Json::Array());
            case '"': slot.Value = String(); return;
            case 't': return Word("true", slot, true);
            case 'f': return Word("false", slot, false);
            case 'n': return Word("null", slot, std::monostate());
            default:
                if (Next() == '-' || IsDigit(Next())) return Number(slot);
                Fail(at < text.size() ? "expected a value" : "the text ends before its value");
        }
    }

    template <class Container>
    void Open(Json& slot, Container container) {
        ++at;
        slot.Value = std::move(container);
        open.push_back(&slot);
        fresh = true;
    }

    template <class Scalar>
    void Word(std::string_view word, Json& slot, Scalar value) {
        if (text.substr(at, word.size()) != word) Fail("expected a value");
        at += word.size();
        slot.Value = value;
    }

    /// An integer that fits 64 bits stays one; any other number is read as the nearest double.
    void Number(Json& slot) {
        const std::size_t start = at;
        const bool negative = Next() == '-';
        if (negative) ++at;
        if (!IsDigit(Next())) Fail("expected a digit");
        if (Next() == '0') {
            ++at;
        } else {
            Digits();
        }
        bool integral = true;
        if (Next() == '.') {
            ++at;
            if (!IsDigit(Next())) Fail("expected a digit after the point");
            Digits();
            integral = false;
        }
        if (Next() == 'e' || Next() == 'E') {
            ++at;
            if (Next() == '+' || Next() == '-') ++at;
            if (!IsDigit(Next())) Fail("expected a digit in the exponent");
            Digits();
            integral = false;
        }
        const char* first = text.data() + start;
        const char* last = text.data() + at;
        if (integral) {
            if (negative) {
                std::int64_t value = 0;
                if (std::from_chars(first, last, value).ec == std::errc()) {
                    slot.Value = value;
                    return;
                }
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(first, last, value).ec == std::errc()) {
                    if (std::in_range<std::int64_t>(value)) {
                        slot.Value = static_cast<std::int64_t>(value);
                    } else {
                        slot.Value = static_cast<double>(value);
                    }
                    return;
                }
            }
        }
        double value = 0;
        const auto read = std::from_chars(first, last, value);
        if (read.ec == std::errc::result_out_of_range) {
            // Too small a number is read as what the library's reading makes of it; too large is refused.
            value = std::strtod(std::string(first, last).c_str(), nullptr);
        }
        if (!std::isfinite(value)) Fail("the number is too large");
        slot.Value = value;
    }

    void Digits() {
        while (IsDigit(Next())) ++at;
    }

    /// At the opening quote.
    std::string String() {
        ++at;
        std::string made;
        while (true) {
            const std::size_t run = at;
            while (at < text.size() && Plain(static_cast<unsigned char>(text[at]))) ++at;
            made.append(text.data() + run, at - run);
            if (at >= text.size()) Fail("the text ends inside a string");
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '"') {
                ++at;
                return made;
            }
            if (c == '\\') {
                Escape(made);
            } else if (c < 0x20) {
                Fail("a control character in a string must be escaped");
            } else {
                Multibyte(made);
            }
        }
    }

    static bool Plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

    /// A character of two to four bytes, checked as UTF-8 is defined: no overlong forms, surrogates or values past
    /// U+10FFFF.
    void Multibyte(std::string& made) {
        const auto byte = [&](std::size_t offset) {
            return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
        };
        const unsigned char lead = byte(0);
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Fail("a string holds a byte that is not UTF-8");
        }
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned char next = byte(i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
                Fail("a string holds a byte that is not UTF-8");
            }
        }
        made.append(text.data() + at, length);
        at += length;
    }

    /// At the backslash.
    void Escape(std::string& made) {
        ++at;
        const char c = Next();
        ++at;
        switch (c) {
            case '"': made += '"'; return;
            case '\\': made += '\\'; return;
            case '/': made += '/'; return;
            case 'b': made += '\b'; return;
            case 'f': made += '\f'; return;
            case 'n': made += '\n'; return;
            case 'r': made += '\r'; return;
            case 't': made += '\t'; return;
            case 'u': break;
            default: --at; Fail("an unknown escape in a string");
        }
        char32_t unit = Hex4();
        if (unit >= 0xDC00 && unit <= 0xDFFF) Fail("a low surrogate without a high one");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (text.substr(at, 2) != "\\u") Fail("a high surrogate without a low one");
            at += 2;
            const char32_t second = Hex4();
            if (second < 0xDC00 || second > 0xDFFF) Fail("a high surrogate without a low one");
            unit = 0x10000 + ((unit - 0xD800) << 10) + (second - 0xDC00);
        }
        Utf8::Append(made, unit);
    }

    char32_t Hex4() {
        char32_t value = 0;
        for (int i = 0; i < 4; ++i, ++at) {
            const char c = Next();
            int digit = 0;
            if (IsDigit(c)) {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                Fail("expected four hexadecimal digits");
            }
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    }

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }

    /// The character at the place read, or none at the end.
    char Next() const { return at < text.size() ? text[at] : '\0'; }

    [[noreturn]] void Fail(std::string_view what) const {
        const std::string_view before = text.substr(0, std::min(at, text.size()));
        const auto line = std::ranges::count(before, '\n') + 1;
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
        throw std::runtime_error(fmt::format("JSON syntax error at line {}, column {}: {}", line, column, what));
    }

    std::string_view text;
    std::size_t at = 0;
    std::vector<Json*> open;
    /// The innermost container has just been opened: it may end at once, but takes no comma.
    bool fresh = false;
};

template <class Kind>
const Kind& Expect(const Json& json, const char* what) {
    if (const auto* value = std::get_if<Kind>(&json.Value)) return *value;
    throw std::runtime_error(std::string("expected ") + what);
}

} // namespace

Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    return Parser(text).Run();
}

bool Json::AsBool() const {
    return Expect<bool>(*this, "true or false");
}

int Json::AsInt() const {
    const auto value = Expect<std::int64_t>(*this, "an integer");
    if (!std::in_range<int>(value)) throw std::runtime_error("the integer is too large");
    return static_cast<int>(value);
}

double Json::AsNumber() const {
    const auto* integer = std::get_if<std::int64_t>(&Value);
    return integer ? static_cast<double>(*integer) : Expect<double>(*this, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(*this, "a string");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(*this, "an array");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>(*this, "an object");
}

} // namespace Quorin
