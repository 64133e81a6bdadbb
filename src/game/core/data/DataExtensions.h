/*
 * Gives configuration rows and JSON objects the same set of typed getters, so that a loader reads
 * both in the same way. The list helpers let a plain vector serve as a stack, through `Push` and
 * `Pop` at the back, or as a queue, through `Enqueue` at the back and `Dequeue` at the front.
 * Helpers that skip or refuse empty entries share one test of what an empty handle is. The list
 * helpers change the caller's vector in place, except `Peek` and `RemoveEmptyItem`, which leave it
 * as it is.
 */
#pragma once

#include "game/core/data/ConfigRow.h"
#include "game/core/random/RandomExtensions.h"

// Typed reads of configuration rows and JSON objects, and small list and map helpers. A getter gives its default
// only for an absent key: a value that does not parse reads as 0 or false.
class DataExtensions {
public:
    using Key = const std::string&;

    static std::string GetString(const ConfigRow& row, Key key, const std::string& defaultValue = "");
    static int GetInt(const ConfigRow& row, Key key, int defaultValue = 0);
    static uint32_t GetUInt(const ConfigRow& row, Key key, uint32_t defaultValue = 0);
    static int64_t GetLong(const ConfigRow& row, Key key, int64_t defaultValue = 0);
    static uint64_t GetUlong(const ConfigRow& row, Key key, uint64_t defaultValue = 0);
    static float GetFloat(const ConfigRow& row, Key key, float defaultValue = 0);
    static bool GetBool(const ConfigRow& row, Key key, bool defaultValue = false);

    // The JSON overloads differ on a member that is present but null: the text and float getters
    // give the default, the integer getters 0.
    static std::string GetString(const Json& row, Key key, const std::string& defaultValue = "");
    static int GetInt(const Json& row, Key key, int defaultValue = 0);
    static uint32_t GetUInt(const Json& row, Key key, uint32_t defaultValue = 0);
    static int64_t GetLong(const Json& row, Key key, int64_t defaultValue = 0);
    static uint64_t GetUlong(const Json& row, Key key, uint64_t defaultValue = 0);
    static float GetFloat(const Json& row, Key key, float defaultValue = 0);
    static bool GetBool(const Json& row, Key key, bool defaultValue = false);

    static bool IsNullOrEmpty(const Json& value);
    // The constraint limits this overload to types with their own `empty()`, such as strings,
    // vectors and maps.
    template <class Container>
        requires requires(const Container& container) { container.empty(); }
    static bool IsNullOrEmpty(const Container& container) {
        return container.empty();
    }
    // An optional without a value counts as empty. One with a value is judged by what it holds, so
    // an optional holding "" is empty too.
    template <class Container>
    static bool IsNullOrEmpty(const std::optional<Container>& container) {
        return !container || IsNullOrEmpty(*container);
    }

    // The key and value types come from the map alone, so an argument that converts to them, such
    // as a string literal, is accepted.
    template <class Map>
    static void SetKeyValue(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
        dictionary.Set(key, std::move(value));
    }

    // `std::type_identity_t` keeps the item out of type deduction. T comes from the list, so a
    // literal can be pushed onto a list of strings.
    template <class T>
    static void Push(std::vector<T>& list, std::type_identity_t<T> item) {
        list.push_back(std::move(item));
    }
    template <class T>
    static void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
        list.push_back(std::move(item));
    }
    // Gives a default value for an empty list, where `PopLast` throws.
    template <class T>
    static T Pop(std::vector<T>& list) {
        return list.empty() ? T() : PopLast(list);
    }
    // The item is copied out before the list shrinks, since `pop_back` destroys the original. On
    // an empty list `Peek` throws first and the list stays unchanged.
    template <class T>
    static T PopLast(std::vector<T>& list) {
        T last = Peek(list);
        list.pop_back();
        return last;
    }
    // Returns a copy of the last item, the one that `Pop` would take. For an empty list the index
    // is -1, which `Lists::At` refuses by throwing.
    template <class T>
    static T Peek(const std::vector<T>& list) {
        return Lists::At(list, Lists::Count(list) - 1);
    }
    // Takes the oldest item. It throws when the list is empty and also when the front item is an
    // empty handle, which then stays in the list.
    template <class T>
    static T Dequeue(std::vector<T>& list) {
        if (list.empty() || IsEmptyHandle(list.front())) {
            throw Error("Can't dequeue from an empty list.");
        }
        T first = std::move(list.front());
        // Erasing the front shifts every remaining item down by one, so the cost grows with the
        // length of the list.
        list.erase(list.begin());
        return first;
    }
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        Lists::RemoveAt(list, Lists::Count(list) - 1);
    }
    // Builds a new list in the old order. Only empty handles are dropped: a 0 in a list of numbers
    // or "" in a list of strings stays.
    template <class T>
    static std::vector<T> RemoveEmptyItem(const std::vector<T>& list) {
        return Lists::Where(list, [](const T& item) { return !IsEmptyHandle(item); });
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        RandomExtensions::Shuffle(list);
    }
    // Shuffles the indexes from `begin` to `end`, both included.
    template <class T>
    static void ShuffleList(std::vector<T>& list, int begin, int end) {
        if (list.size() < 2) {
            return;
        }
        // An `end` beyond the list is cut to the last index: 9 becomes 4 for five items. `begin`
        // is not adjusted; when it lies past `end`, the loop does not run.
        end = std::min(end, Lists::Count(list) - 1);
        for (int i = begin; i <= end; ++i) {
            std::swap(Lists::At(list, i), Lists::At(list, ZoRandomExtensions::Index(begin, end)));
        }
    }
    template <class T>
    static void ShuffleArray(std::vector<T>& array, int begin, int end) {
        ShuffleList(array, begin, end);
    }

    // An empty object for empty or malformed text.
    static Json ToSafeDeserializeJson(const std::string& jsonText);
    // The same for a type with `static T FromJson(const Json&)`; any failure gives a fresh T.
    template <class T>
    static T ToSafeDeserializeJson(const std::string& jsonText) {
        // Covers both steps, the parsing of the text and the reading of the record, so an
        // exception from `FromJson` also ends in a fresh T.
        try {
            return T::FromJson(Json::Parse(jsonText));
        } catch (const std::exception&) {
            return T();
        }
    }

    static ConfigRow Copy(const ConfigRow& row) { return row; }
    // A null value is copied as an empty object, so the result can be given members.
    static Json Copy(const Json& row) { return row.IsNull() ? Json::Object() : row; }
    // Lower-case digits, unlike `UExt::CalculateMD5Hash`.
    static std::string CalculateMD5Hash(const std::string& input);
    static std::string FloatToPercent(float num);
    // Weekdays count from 1 for Monday to 7 for Sunday.
    static bool IsConfigWeeksContainToday(const std::vector<int>& configWeeks);

private:
    // Only types with a member `operator->`, such as smart pointers and `std::optional`, can be
    // empty handles. Raw pointers, numbers and strings have none, so for them the answer is false,
    // even for a null pointer.
    template <class T>
    static bool IsEmptyHandle(const T& item) {
        if constexpr (requires { item.operator->(); }) {
            return !item;
        } else {
            return false;
        }
    }
};
