#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/OrderedMap.h"

namespace Quorin {

/// Makes the objects that data names by ID: for each ID a constructor taking `Args`, and the integer parameters
/// that a table may set by name.
///
///     skills.Add<Artisan>("Artisan").Param("EN2Add", &Artisan::EN2Add);
template <class Base, class... Args>
class ClassRegistry {
public:
    using Constructor = std::function<std::unique_ptr<Base>(Args...)>;
    using Setter = std::function<void(Base&, int)>;
    /// Makes the object in `room`, which has `Size` bytes aligned to `Alignment`, for an owner that keeps many.
    using Placement = std::function<Base*(void* room, Args...)>;

    struct Class {
        Constructor Create;
        OrderedMap<std::string, Setter> Setters;
        /// Empty for a class added through `AddConstructor`.
        Placement Place;
        std::size_t Size = 0;
        std::size_t Alignment = 0;
    };

    /// Names the parameters of the class just added; not to be kept.
    template <class Derived>
    class Registration {
    public:
        explicit Registration(Class& target) : target(target) {}

        /// `member` is an integer field or a method taking the value. A name given twice keeps the later meaning.
        template <class Owner, class Member>
        Registration Param(std::string name, Member Owner::*member) {
            return Param(std::move(name), [member](Derived& object, int value) {
                if constexpr (std::is_function_v<Member>) {
                    (object.*member)(value);
                } else {
                    object.*member = static_cast<Member>(value);
                }
            });
        }
        template <class Function>
        Registration Param(std::string name, Function set) {
            target.Setters.Set(std::move(name),
                               [set](Base& object, int value) { set(static_cast<Derived&>(object), value); });
            return *this;
        }

    private:
        Class& target;
    };

    /// `fixed` follows `Args` in the constructor call, so one class can serve many IDs that differ in a few values.
    template <class Derived, class... Fixed>
    Registration<Derived> Add(std::string id, Fixed... fixed) {
        Class& added = AddConstructor(std::move(id), [fixed...](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Derived>(std::forward<Args>(args)..., fixed...);
        });
        added.Place = [fixed...](void* room, Args... args) -> Base* {
            return new (room) Derived(std::forward<Args>(args)..., fixed...);
        };
        added.Size = sizeof(Derived);
        added.Alignment = alignof(Derived);
        return Registration<Derived>(added);
    }
    /// Throws when the ID is taken.
    Class& AddConstructor(std::string id, Constructor create) {
        return classes.Add(std::move(id), Class{std::move(create), {}});
    }

    const Class* Find(std::string_view id) const { return classes.Find(id); }
    /// Null for an unknown ID: each factory has its own way to say so.
    std::unique_ptr<Base> Create(std::string_view id, Args... args) const {
        const Class* found = Find(id);
        return found ? found->Create(std::forward<Args>(args)...) : nullptr;
    }
    const OrderedMap<std::string, Class>& Classes() const { return classes; }

private:
    OrderedMap<std::string, Class> classes;
};

} // namespace Quorin
