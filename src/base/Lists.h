#pragma once

#include "base/Error.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

// Whole-list operations on vectors. Indexes are `int`: a search that finds nothing gives -1, and an index
// outside the list throws.
namespace Lists {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

template <class List>
decltype(auto) At(List&& list, int index) {
    if (!HasIndex(list, index)) {
        throw Error("Index " + std::to_string(index) + " is outside a list of " + std::to_string(Count(list)));
    }
    return list[static_cast<size_t>(index)];
}

template <class List, class Predicate>
int FindIndex(const List& list, Predicate matches) {
    int index = 0;
    for (const auto& item : list) {
        if (matches(item)) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <class List, class T>
int IndexOf(const List& list, const T& sought) {
    return FindIndex(list, [&](const auto& item) { return item == sought; });
}

template <class List, class T>
bool Contains(const List& list, const T& sought) {
    return IndexOf(list, sought) >= 0;
}

template <class List, class Predicate>
bool Any(const List& list, Predicate matches) {
    return FindIndex(list, matches) >= 0;
}

template <class List, class Predicate>
bool All(const List& list, Predicate matches) {
    return !Any(list, [&](const auto& item) { return !matches(item); });
}

template <class List, class Predicate>
int CountIf(const List& list, Predicate matches) {
    int count = 0;
    for (const auto& item : list) {
        count += matches(item) ? 1 : 0;
    }
    return count;
}

// The first match, or a default value (an empty handle) when there is none.
template <class T, class Predicate>
T Find(const std::vector<T>& list, Predicate matches) {
    const int index = FindIndex(list, matches);
    return index < 0 ? T() : list[static_cast<size_t>(index)];
}

template <class T, class Predicate>
std::vector<T> Where(const std::vector<T>& list, Predicate matches) {
    std::vector<T> found;
    for (const T& item : list) {
        if (matches(item)) {
            found.push_back(item);
        }
    }
    return found;
}

template <class List, class Projection>
auto Select(const List& list, Projection project) {
    std::vector<std::decay_t<decltype(project(*std::begin(list)))>> projected;
    for (const auto& item : list) {
        projected.push_back(project(item));
    }
    return projected;
}

template <class List, class Projection = std::identity>
auto Sum(const List& list, Projection project = {}) {
    std::decay_t<decltype(project(*std::begin(list)))> sum{};
    for (const auto& item : list) {
        sum += project(item);
    }
    return sum;
}

template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    At(list, index);
    list.erase(list.begin() + index);
}

// Removes the first occurrence only.
template <class T, class U>
bool Remove(std::vector<T>& list, const U& item) {
    const int index = IndexOf(list, item);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

template <class T, class Predicate>
int RemoveAll(std::vector<T>& list, Predicate matches) {
    return static_cast<int>(std::erase_if(list, matches));
}

template <class T>
void Insert(std::vector<T>& list, int index, std::type_identity_t<T> item) {
    if (index != Count(list)) {
        At(list, index);
    }
    list.insert(list.begin() + index, std::move(item));
}

// False when the item was already there.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) {
        return false;
    }
    list.push_back(item);
    return true;
}

template <class T, class Range>
void AddRange(std::vector<T>& list, const Range& items) {
    list.insert(list.end(), std::begin(items), std::end(items));
}

template <class T>
std::vector<T> Distinct(const std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& item : list) {
        AddUnique(distinct, item);
    }
    return distinct;
}

template <class T>
void Reverse(std::vector<T>& list) {
    std::reverse(list.begin(), list.end());
}

// A stable sort. `order` is either a less-than test or a comparison that gives a negative, zero or positive int.
template <class T, class Order = std::less<>>
void Sort(std::vector<T>& list, Order order = {}) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
        if constexpr (std::is_same_v<decltype(order(a, b)), bool>) {
            return order(a, b);
        } else {
            return order(a, b) < 0;
        }
    });
}

template <class T, class Key>
void SortBy(std::vector<T>& list, Key key) {
    Sort(list, [&](const T& a, const T& b) { return key(a) < key(b); });
}

template <class T, class Key>
void SortByDescending(std::vector<T>& list, Key key) {
    Sort(list, [&](const T& a, const T& b) { return key(b) < key(a); });
}

// An empty list lent for the life of a call, whose room the next call's list keeps, for work done in every frame
// without asking the heap each time. Calls that nest each get a list of their own.
template <class T>
class Lent {
public:
    Lent() {
        if (!Spare().empty()) {
            list = std::move(Spare().back());
            Spare().pop_back();
        }
    }
    ~Lent() {
        list.clear();
        Spare().push_back(std::move(list));
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

    std::vector<T> list;

private:
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
};

// As std::ranges::stable_sort by a key, which asks the heap for room: a short list is sorted in place.
template <class T, class Key>
void StableSortByKey(std::vector<T>& list, Key key) {
    constexpr size_t kShort = 32;
    if (list.size() > kShort) {
        std::ranges::stable_sort(list, {}, key);
        return;
    }
    for (size_t i = 1; i < list.size(); ++i) {
        T item = std::move(list[i]);
        size_t j = i;
        for (; j > 0 && key(item) < key(list[j - 1]); --j)
            list[j] = std::move(list[j - 1]);
        list[j] = std::move(item);
    }
}

} // namespace Lists
