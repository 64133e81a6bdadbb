/*
 * Keeps entries in numbered slots and finds them through an index from hash to slot. A walk goes
 * through the slots in order and skips empty ones; a lookup asks the index for slots with the
 * key's hash and compares the keys there. Removing empties a slot and remembers it, and the next
 * insertion takes it before the slot list grows. `m_slots`, `m_freeSlots` and `m_index` must
 * therefore change together, which happens in `Insert`, `Remove` and `Clear`. `OrderedSet` is a
 * thin layer over a map whose values carry no meaning.
 */
#pragma once

#include "base/Error.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OrderedDetail {

// A key with no hash still works: all such keys share a bucket and are told apart by `==`.
template <class K>
size_t HashOf(const K& key) {
    // `std::hash` can be default constructed only for types it supports, so this picks the hash at
    // compile time: the standard one first, then the key's own `GetHashCode`.
    if constexpr (std::is_default_constructible_v<std::hash<K>>) {
        return std::hash<K>()(key);
    } else if constexpr (requires { key.GetHashCode(); }) {
        return static_cast<size_t>(key.GetHashCode());
    } else {
        return 0;
    }
}

// Puts the key in the message when it is a string, an integer or an enum, which is shown as its
// number. Other keys have no general text form, so the message goes without.
template <class K>
[[noreturn]] void ThrowAboutKey(const std::string& problem, const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        throw Error(problem + ": " + key);
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        throw Error(problem + ": " + std::to_string(static_cast<long long>(key)));
    } else {
        throw Error(problem);
    }
}

} // namespace OrderedDetail

// A hash map that is walked in insertion order, except that a new entry takes the most recently freed slot.
// Entries never move, and adding or removing during a walk leaves the iterator valid.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    // Holds the map and a slot number rather than a pointer to an entry, so growth of the slot
    // list does not disturb it. After the current entry is removed it can still be advanced, but
    // not dereferenced.
    template <class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        // Moves on to the first used slot at or after the given one, so `begin` skips freed slots
        // at the front. `NoSlot` stays `NoSlot`, which makes a failed `find` equal to `end`.
        Iterator(const OrderedMap* map, size_t slot) : m_map(map), m_slot(map->NextUsedSlot(slot)) {}

        Entry& operator*() const { return *m_map->m_slots[m_slot]; }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            m_slot = m_map->NextUsedSlot(m_slot + 1);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Compares slots only, so it is meaningful just for iterators of one map. It cannot look
        // at the map, because `end` carries none.
        bool operator==(const Iterator& other) const { return m_slot == other.m_slot; }

    private:
        const OrderedMap* m_map = nullptr;
        size_t m_slot = NoSlot;
    };
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            Set(entry.first, entry.second);
        }
    }
    // Inserts in walk order, so the copy has no empty slots. A later insertion goes to its end,
    // while the original may first fill a gap. The keys are known to be distinct, hence `Insert`
    // without a lookup.
    OrderedMap(const OrderedMap& other) {
        for (const value_type& entry : other) {
            Insert(entry.first, entry.second);
        }
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Builds the full copy first and then moves it in, so a copy that throws leaves this map as it
    // was, and self-assignment works.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    int Count() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
    bool ContainsKey(const K& key) const { return SlotOf(key) != NoSlot; }
    bool Contains(const K& key) const { return ContainsKey(key); }
    bool ContainsValue(const V& value) const {
        for (const value_type& entry : *this) {
            if (entry.second == value) {
                return true;
            }
        }
        return false;
    }

    // Null when the key is absent.
    V* Find(const K& key) { return ValueIn(SlotOf(key)); }
    const V* Find(const K& key) const { return ValueIn(SlotOf(key)); }
    // Throws when the key is absent.
    V& At(const K& key) { return Required(key); }
    const V& At(const K& key) const { return Required(key); }
    V Get(const K& key) const { return Get(key, V()); }
    V Get(const K& key, V fallback) const {
        const V* value = Find(key);
        // Returns a copy, unlike `At` and `Find`, which give access to the stored value.
        return value ? *value : fallback;
    }
    // Leaves `value` alone when the key is absent.
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found) {
            value = *found;
        }
        return found != nullptr;
    }
    // Adds a default value when the key is absent.
    V& operator[](const K& key) {
        // The reference stays good while other entries come and go, because each entry has its own
        // allocation.
        V* value = Find(key);
        return value ? *value : Insert(key, V());
    }

    // Throws when the key is already there.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) {
            OrderedDetail::ThrowAboutKey("The key is already in the dictionary", key);
        }
    }
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) {
            return false;
        }
        Insert(key, std::move(value));
        return true;
    }
    void Set(const K& key, V value) {
        // An existing entry keeps its slot, so overwriting a value does not change its place in
        // the walk.
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Insert(key, std::move(value));
        }
    }
    bool Remove(const K& key) {
        auto [entry, last] = m_index.equal_range(OrderedDetail::HashOf(key));
        for (; entry != last; ++entry) {
            const size_t slot = entry->second;
            if (m_slots[slot]->first == key) {
                m_index.erase(entry);
                m_freeSlots.push_back(slot);
                // Comes after the last use of `key`, which may be a reference to the key inside
                // this very entry.
                m_slots[slot].reset();
                return true;
            }
        }
        return false;
    }
    void Clear() {
        m_index.clear();
        // The free slots have to go as well: a number left here would point past the end of the
        // emptied slot list at the next `Insert`.
        m_freeSlots.clear();
        m_slots.clear();
    }

    // Copies, so the map may change while they are walked.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const value_type& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const value_type& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    // Order does not matter to equality.
    bool operator==(const OrderedMap& other) const {
        for (const value_type& entry : *this) {
            const V* value = other.Find(entry.first);
            if (!value || !(*value == entry.second)) {
                return false;
            }
        }
        // The loop only proves that this map is contained in the other. Keys are unique, so equal
        // sizes then rule out extras: {1: a} against {1: a, 2: b} passes the loop and fails here.
        return size() == other.size();
    }

    // The standard container vocabulary, for range loops and algorithms.
    iterator begin() { return {this, 0}; }
    // Is not tied to the current number of slots, so a loop that stored it still reaches entries
    // added behind its position. A new entry that fills a freed slot it has already passed is not
    // visited.
    iterator end() { return {}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {}; }
    iterator find(const K& key) { return {this, SlotOf(key)}; }
    const_iterator find(const K& key) const { return {this, SlotOf(key)}; }
    // Counts the index, since the slot list also includes freed slots.
    size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }
    bool contains(const K& key) const { return ContainsKey(key); }
    V& at(const K& key) { return At(key); }
    const V& at(const K& key) const { return At(key); }
    size_t erase(const K& key) { return Remove(key) ? 1 : 0; }
    void clear() { Clear(); }

private:
    // The largest `size_t`, which no real slot reaches; it marks both an absent key and the end of
    // a walk.
    static constexpr size_t NoSlot = static_cast<size_t>(-1);

    size_t NextUsedSlot(size_t slot) const {
        while (slot < m_slots.size() && !m_slots[slot]) {
            ++slot;
        }
        return slot < m_slots.size() ? slot : NoSlot;
    }
    size_t SlotOf(const K& key) const {
        // Different keys can share a hash, so the range holds candidates only and `==` decides.
        auto [entry, last] = m_index.equal_range(OrderedDetail::HashOf(key));
        for (; entry != last; ++entry) {
            if (m_slots[entry->second]->first == key) {
                return entry->second;
            }
        }
        return NoSlot;
    }
    // Gives a mutable pointer from a const method, as constness does not pass through
    // `unique_ptr`. This lets both versions of `Find` and `At` share the lookup; their return
    // types restore the const.
    V* ValueIn(size_t slot) const { return slot == NoSlot ? nullptr : &m_slots[slot]->second; }
    V& Required(const K& key) const {
        V* value = ValueIn(SlotOf(key));
        if (!value) {
            OrderedDetail::ThrowAboutKey("The key is not in the dictionary", key);
        }
        return *value;
    }
    // The key must be absent, which is not checked here: a second entry for it would be walked and
    // counted as well. Freed slots are taken last in, first out. With A, B, C in slots 0 to 2,
    // removing A and then B makes D take slot 1, E slot 0 and F slot 3, so the walk gives E, D, C,
    // F.
    V& Insert(const K& key, V value) {
        size_t slot = m_slots.size();
        if (m_freeSlots.empty()) {
            m_slots.emplace_back();
        } else {
            slot = m_freeSlots.back();
            m_freeSlots.pop_back();
        }
        m_slots[slot] = std::make_unique<value_type>(key, std::move(value));
        m_index.emplace(OrderedDetail::HashOf(key), slot);
        return m_slots[slot]->second;
    }

    // A null pointer marks a free slot. The separate allocations keep the address of an entry
    // fixed when the vector grows.
    std::vector<std::unique_ptr<value_type>> m_slots;
    std::vector<size_t> m_freeSlots;
    std::unordered_multimap<size_t, size_t> m_index; // hash -> slot
};

// A set with the ordering rules of `OrderedMap`.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    // Wraps the map's iterator and shows only the key. Items are const, because changing one in
    // place would leave it indexed under its old hash.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(typename OrderedMap<T, bool>::const_iterator entry) : m_entry(entry) {}

        const T& operator*() const { return m_entry->first; }
        const T* operator->() const { return &m_entry->first; }
        Iterator& operator++() {
            ++m_entry;
            return *this;
        }
        Iterator operator++(int) { return Iterator(m_entry++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename OrderedMap<T, bool>::const_iterator m_entry;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) { AddRange(items); }
    explicit OrderedSet(const std::vector<T>& items) { AddRange(items); }

    int Count() const { return m_items.Count(); }
    bool IsEmpty() const { return empty(); }
    bool Contains(const T& item) const { return m_items.ContainsKey(item); }
    // False when the item was already there.
    bool Add(const T& item) { return m_items.TryAdd(item, true); }
    template <class Range>
    void AddRange(const Range& items) {
        // With duplicates the first one counts and sets the place in the order.
        for (const T& item : items) {
            Add(item);
        }
    }
    bool Remove(const T& item) { return m_items.Remove(item); }
    void Clear() { m_items.Clear(); }
    std::vector<T> ToList() const { return m_items.Keys(); }

    Iterator begin() const { return Iterator(m_items.begin()); }
    Iterator end() const { return {}; }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    bool contains(const T& item) const { return Contains(item); }
    void insert(const T& item) { Add(item); }
    size_t erase(const T& item) { return m_items.erase(item); }
    void clear() { Clear(); }

private:
    // The value is always true and is not read.
    OrderedMap<T, bool> m_items;
};
