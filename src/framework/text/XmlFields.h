#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Quorin {

class XmlFields;

/// A type that names its element and lists its fields once, for both writing and reading:
///
///     static constexpr char XmlName[] = "Hero";
///     void SyncXml(XmlFields& fields) { fields.Sync("Lv", Lv); }
template <class T>
concept XmlRecord = requires(T record, XmlFields& fields) {
    T::XmlName;
    record.SyncXml(fields);
};

/// The element of one record, being written or read. Each field is a child element; one that is missing on reading
/// keeps its value.
class XmlFields {
public:
    using Visitor = std::function<void(XmlFields&)>;

    static std::string Write(const char* rootName, const Visitor& visit);
    static void Read(std::string_view xml, const char* rootName, const Visitor& visit);

    template <class T>
    void Sync(const char* name, T& value) {
        Child(name, [&](XmlFields& child) { child.Content(value); });
    }

private:
    XmlFields(pugi::xml_node& element, bool writing) : element(element), writing(writing) {}

    void Child(const char* name, const Visitor& visit);
    void ReadItems(const Visitor& visit);

    void Content(std::string& value);
    void Content(bool& value);
    void Content(int& value);
    void Content(std::int64_t& value);
    void Content(float& value);
    void Content(double& value);
    template <class Number>
    void NumberContent(Number& value);

    template <XmlRecord T>
    void Content(T& record) {
        record.SyncXml(*this);
    }

    template <class T>
    void Content(std::vector<T>& items) {
        if (writing) {
            for (T item : items) Sync(ItemName, item);
            return;
        }
        items.clear();
        ReadItems([&](XmlFields& child) {
            T item{};
            child.Content(item);
            items.push_back(std::move(item));
        });
    }

    static constexpr char ItemName[] = "Item";

    pugi::xml_node& element;
    bool writing;
};

} // namespace Quorin
