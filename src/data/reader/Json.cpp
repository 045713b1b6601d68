/*
 * Parses JSON text into a `Json` tree and gives checked access to its values. `Json::Parse` lets
 * the library's event parser drive a `TreeBuilder`: a value goes to the slot that `NextSlot`
 * picks, and a container stays on a stack until its end event. The accessors then throw when the
 * value is of another kind.
 */
#include "data/reader/Json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Quorin {
namespace {

/// Builds the tree from the parser's events: its own tree would swallow a repeated name.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json Root;

    bool null() override { return Put(std::monostate()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        // Integers up to 9223372036854775807 stay exact; a larger one becomes a double, which
        // `AsInt` refuses and `AsNumber` takes.
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(string_t& name) override {
        // The member starts as null, and the next value event fills it through `NextSlot`.
        std::get<Json::Object>(open.back()->Value).emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Since a syntax error throws here, `Parse` need not look at the result of `sax_parse`.
        throw std::runtime_error(error.what());
    }

private:
    Json& NextSlot() {
        if (open.empty()) return Root;
        // An array grows by one here, so this must run just once for a value.
        if (auto* array = std::get_if<Json::Array>(&open.back()->Value)) return array->emplace_back();
        return std::get<Json::Object>(open.back()->Value).back().second;
    }

    template <class Value>
    bool Put(Value value) {
        NextSlot().Value = std::move(value);
        return true;
    }

    template <class Container>
    bool Open(Container container) {
        Json& slot = NextSlot();
        slot.Value = std::move(container);
        // The pointer stays valid although a growing vector moves its items: a container gains
        // items only while it is the last in `open`, when no pointer to its children is left.
        open.push_back(&slot);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
};

template <class Kind>
const Kind& Expect(const Json& json, const char* what) {
    if (const auto* value = std::get_if<Kind>(&json.Value)) return *value;
    throw std::runtime_error(std::string("expected ") + what);
}

} // namespace

Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

bool Json::AsBool() const {
    return Expect<bool>(*this, "true or false");
}

int Json::AsInt() const {
    // A number written as 1.0 is held as a double and is refused here. 3000000000 passes this line
    // but fails the range test where `int` has 32 bits.
    const auto value = Expect<std::int64_t>(*this, "an integer");
    if (!std::in_range<int>(value)) throw std::runtime_error("the integer is too large");
    return static_cast<int>(value);
}

double Json::AsNumber() const {
    // Integers are held apart from doubles, so 5 and 5.0 need a case each.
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
