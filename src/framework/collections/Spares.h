#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Quorin {

/// Lists lent for the length of a call and taken back with their room, for the work that every operation of a battle
/// repeats (the cards a walk spends, the units an enemy's turn goes over). A call made while a loan is out, as a hook
/// that walks another unit, borrows a list of its own, so lending may be re-entered. The room is as large as the
/// largest lists lent at once, and goes with the spares.
template <class List>
class Spares {
public:
    /// Empty when lent; given back empty, with its room, when the loan ends. The list stays where it is meanwhile.
    class Loan {
    public:
        explicit Loan(Spares& spares) : spares(spares), list(spares.Take()) {}
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        ~Loan() { spares.Give(list); }

        List& operator*() { return *list; }
        List* operator->() { return list; }

    private:
        Spares& spares;
        List* list;
    };

    Spares() = default;
    Spares(const Spares&) = delete;
    Spares& operator=(const Spares&) = delete;

    Loan Borrow() { return Loan(*this); }

    /// How many lists there are, lent or not: as many as were ever lent at once.
    std::size_t Count() const { return made.size(); }

private:
    List* Take() {
        if (free.empty()) {
            made.push_back(std::make_unique<List>());
            free.reserve(made.size());
            return made.back().get();
        }
        List* list = free.back();
        free.pop_back();
        return list;
    }
    void Give(List* list) {
        if constexpr (requires { list->clear(); }) {
            list->clear();
        } else {
            list->Clear();
        }
        // Never allocates: there is room for every list made.
        free.push_back(list);
    }

    std::vector<std::unique_ptr<List>> made;
    std::vector<List*> free;
};

/// This thread's spares for lists of one type. They outlive the battles on purpose: a battle's first operations find
/// room already made, and freeing a battle frees none of it.
template <class List>
Spares<List>& ThreadSpares() {
    thread_local Spares<List> spares;
    return spares;
}

} // namespace Quorin
