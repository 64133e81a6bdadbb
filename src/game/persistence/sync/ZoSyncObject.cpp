/*
 * Holds save data as trees of keyed values and turns them into JSON text and back. ZoSyncObject is
 * a handle on a shared SyncNode: copying it clones the tree, while the reference getters hand out
 * handles on the same nodes. Text comes in through SyncTreeBuilder, fed by Json::Read, and goes
 * out through JsonAppender. SyncJsonWriter does without a tree and writes entries straight into
 * text with the same helpers, remembering where each value stands so that a key can be set again.
 */
#include "game/persistence/sync/ZoSyncObject.h"

#include <charconv>

// Entries in insertion order, under unique keys. A save makes thousands of small trees, so only a large one gets an
// index.
template <class Value>
class KeyedEntries {
public:
    using Entry = std::pair<std::string, Value>;

    // The pointer is good until the next Set or Clear, since the vector may move its entries.
    const Value* Find(const std::string& key) const {
        const size_t place = PlaceOf(key);
        return place < m_entries.size() ? &m_entries[place].second : nullptr;
    }

    // A key that is already there keeps its place in the order and only gets the new value.
    void Set(const std::string& key, Value value) {
        if (const size_t place = PlaceOf(key); place < m_entries.size()) {
            m_entries[place].second = std::move(value);
            return;
        }
        // Room for eight at the first entry spares a small tree the repeated growth of its vector.
        if (m_entries.empty())
            m_entries.reserve(kUsualSize);
        m_entries.emplace_back(key, std::move(value));
        // Does nothing up to 40 entries. The 41st makes the loop index all 41, and from then on
        // each new key adds one. Places stay valid because entries are never removed one by one.
        while (m_entries.size() > kLargestUnindexed && m_index.size() < m_entries.size())
            m_index.emplace(m_entries[m_index.size()].first, m_index.size());
    }

    void Clear() { *this = {}; }
    // Gives back the room kept for entries to come.
    void Fit() { m_entries.shrink_to_fit(); }
    size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    static constexpr size_t kUsualSize = 8;
    static constexpr size_t kLargestUnindexed = 40;

    // The size, for a key that is absent.
    size_t PlaceOf(const std::string& key) const {
        // An empty index means that the entries are still few enough for a plain search.
        if (m_index.empty())
            return std::ranges::find(m_entries, key, &Entry::first) - m_entries.begin();
        const auto found = m_index.find(key);
        return found == m_index.end() ? m_entries.size() : found->second;
    }

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

using SyncEntries = KeyedEntries<SyncValue>;

struct SyncNode {
    SyncEntries entries;
};

// Reached through a pointer to const once it is in a tree, so a list is replaced as a whole and
// not edited.
struct SyncList {
    std::vector<SyncValue> items;
};

namespace {

using NodePointer = std::shared_ptr<SyncNode>;
using ListPointer = std::shared_ptr<const SyncList>;

template <class T>
bool Holds(const SyncValue& value) {
    return std::holds_alternative<T>(value);
}

// Nested trees are cloned all the way down. A list is shared with the source instead, as its items
// cannot be changed through the pointer.
NodePointer CloneNode(const SyncNode& source) {
    auto clone = std::make_shared<SyncNode>();
    for (const auto& [key, value] : source.entries)
        clone->entries.Set(key, Holds<NodePointer>(value) ? CloneNode(*std::get<NodePointer>(value)) : value);
    return clone;
}

bool NeedsEscape(char character) {
    // A byte above 127 is caught whether char is signed or not: it is either negative, and so
    // below the space, or above '~'. All text outside ASCII therefore takes the escaping path.
    return character < ' ' || character > '~' || character == '"' || character == '\\';
}

void AppendEscaped(std::string& json, const std::string& text) {
    // The two texts run in parallel: the character found at a place in the first is written as a
    // backslash and the letter at the same place in the second.
    constexpr std::u16string_view kEscaped = u"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    for (const char16_t unit : Text::ToUtf16(text)) {
        if (const size_t escape = kEscaped.find(unit); escape != kEscaped.npos)
            json += {'\\', kEscapes[escape]};
        else if (unit >= ' ' && unit <= '~')
            json += static_cast<char>(unit);
        else
            json += "\\u" + Text::ToHex(std::string{static_cast<char>(unit >> 8), static_cast<char>(unit)});
    }
}

// Most keys and values need no escapes and are copied in one piece. For abc the text grows by five
// bytes, three letters and two quotes.
void AppendJsonString(std::string& json, const std::string& text) {
    if (std::ranges::any_of(text, NeedsEscape)) {
        json += '"';
        AppendEscaped(json, text);
        json += '"';
        return;
    }
    const size_t at = json.size();
    json.resize(at + text.size() + 2);
    char* const out = json.data() + at;
    out[0] = '"';
    std::copy(text.begin(), text.end(), out + 1);
    out[text.size() + 1] = '"';
}

// Appends a value in the dialect of the save files.
struct JsonAppender {
    std::string& json;

    void operator()(std::monostate) const { json += "null"; }
    void operator()(bool value) const { json += value ? "true" : "false"; }
    void operator()(int value) const { json += std::to_string(value); }
    // Written in quotes, so reading it back gives a String and not an Int64. GetLong goes through
    // the text and accepts both.
    void operator()(int64_t value) const { AppendJsonString(json, std::to_string(value)); }
    void operator()(const std::string& text) const { AppendJsonString(json, text); }

    // JSON has no number for infinity or NaN, and a bare word would make the whole file unreadable.
    void operator()(float value) const {
        if (!std::isfinite(value))
            return AppendJsonString(json, ToText(value));
        // Between these bounds the round-trip form is plain decimal digits, the shortest that give the value back:
        // the text the standard library writes without a detour through the general formatter.
        constexpr float kPlainBelow = 1e7f;
        constexpr float kPlainFrom = 1e-4f;
        const float magnitude = std::abs(value);
        // Zero lies below the lower bound but is let through, as it has a plain form.
        if (magnitude >= kPlainBelow || (magnitude < kPlainFrom && value != 0))
            return void(json += ToText(value, "R"));
        std::array<char, 48> text{};
        const char* end =
            value == std::trunc(value)
                ? std::to_chars(text.data(), text.data() + text.size(), static_cast<int64_t>(value)).ptr
                : std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr;
        json.append(text.data(), static_cast<size_t>(end - text.data()));
    }

    void operator()(const NodePointer& node) const {
        json += '{';
        std::string_view separator;
        for (const auto& [key, value] : node->entries) {
            // The first exchange yields the empty separator and every later one a comma, so none
            // is left before the closing brace.
            json += std::exchange(separator, ",");
            AppendJsonString(json, key);
            json += ':';
            std::visit(*this, value);
        }
        json += '}';
    }

    void operator()(const ListPointer& list) const {
        json += '[';
        std::string_view separator;
        for (const SyncValue& item : list->items) {
            json += std::exchange(separator, ",");
            std::visit(*this, item);
        }
        json += ']';
    }
};

// Builds a tree from the events of reading its text. Numbers take the narrowest kind that holds them, as elsewhere in
// the game: an integer an Int32 where it fits, a fraction a Single.
class SyncTreeBuilder final : public JsonEvents {
public:
    void Null() override { Add({}); }
    void Bool(bool value) override { Add(value); }
    // 2147483647 is kept as an Int32, 2147483648 as an Int64.
    void Integer(int64_t value) override {
        Add(std::in_range<int>(value) ? SyncValue(static_cast<int>(value)) : SyncValue(value));
    }
    // Kept as the bits of a signed number, of which those that would pass for an Int32 read as 0.
    void Unsigned(uint64_t value) override {
        // The largest unsigned value has the bits of -1, which fits an Int32 and so reads as 0; 2
        // to the power of 63 has the bits of the smallest Int64 and is kept.
        const auto bits = static_cast<int64_t>(value);
        Add(std::in_range<int>(bits) ? SyncValue(0) : SyncValue(bits));
    }
    void Real(double value) override { Add(static_cast<float>(value)); }
    void String(std::string&& value) override { Add(std::move(value)); }
    void Key(std::string&& name) override { m_key = std::move(name); }
    // The container takes its own key along, because the keys inside it overwrite m_key. In
    // {"a":{"b":1}} the inner object holds a while m_key becomes b, and Close puts a back before
    // adding the object to its parent.
    void StartObject() override { m_open.push_back({std::make_shared<SyncNode>(), nullptr, std::move(m_key)}); }
    void StartArray() override { m_open.push_back({nullptr, std::make_shared<SyncList>(), std::move(m_key)}); }
    void EndObject() override { Close(); }
    void EndArray() override { Close(); }

    // Null unless the text is an object.
    NodePointer root;

private:
    struct Container {
        NodePointer node;
        std::shared_ptr<SyncList> list;
        // Its key in the object around it.
        std::string key;
    };

    void Add(SyncValue value) {
        // A bare value outside any container is dropped, which leaves root null.
        if (m_open.empty())
            return;
        // In a list the key plays no part. In an object a repeated key replaces the earlier value.
        Container& parent = m_open.back();
        if (parent.list)
            parent.list->items.push_back(std::move(value));
        else
            parent.node->entries.Set(m_key, std::move(value));
    }
    void Close() {
        Container done = std::move(m_open.back());
        m_open.pop_back();
        // A tree read from text keeps its size, and a saved camp is thousands of trees of a few entries each.
        if (done.node)
            done.node->entries.Fit();
        m_key = std::move(done.key);
        // The outermost container has closed. For an array done.node is null, so root stays null
        // and the text does not pass for a tree.
        if (m_open.empty())
            root = done.node;
        else if (done.node)
            Add(std::move(done.node));
        else
            Add(ListPointer(std::move(done.list)));
    }

    std::vector<Container> m_open;
    std::string m_key;
};

// Reads a text for its shape alone: a tree is a JSON object.
class TreeShape final : public JsonEvents {
public:
    void Null() override { First(false); }
    void Bool(bool) override { First(false); }
    void Integer(int64_t) override { First(false); }
    void Unsigned(uint64_t) override { First(false); }
    void Real(double) override { First(false); }
    void String(std::string&&) override { First(false); }
    void Key(std::string&&) override {}
    void StartObject() override { First(true); }
    void EndObject() override {}
    void StartArray() override { First(false); }
    void EndArray() override {}

    std::optional<bool> isObject;

private:
    // Only the first event counts, as it belongs to the outermost value; everything nested comes
    // later.
    void First(bool object) {
        if (!isObject)
            isObject = object;
    }
};

// Null gives an empty text, plain values their own text without quotes, and trees and lists their
// JSON.
std::string ValueText(const SyncValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            std::string text;
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
                text = ToText(held);
            else if constexpr (!std::is_same_v<T, std::monostate>)
                JsonAppender{text}(held);
            return text;
        },
        value);
}

const char* KindName(const SyncValue& value) {
    // The names have to stand in the order of the alternatives of SyncValue, since they are picked
    // by index.
    constexpr std::array kNames{"Null", "Boolean", "Int32", "Int64", "Single", "String", "Object", "List"};
    return kNames[value.index()];
}

[[noreturn]] void ThrowInvalidCast(const SyncKey& key, const SyncValue& value) {
    throw Error(Format("Invalid cast: the save entry {0} holds a {1}", key.text, KindName(value)));
}

} // namespace

// The texts of 0 to 99 are built once, on the first call; a number outside that range is converted
// each time.
std::string IntToString::Get(int number) {
    static const auto keys = [] {
        std::array<std::string, 100> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = std::to_string(i);
        return texts;
    }();
    return Lists::HasIndex(keys, number) ? keys[number] : std::to_string(number);
}

std::string IntToString::GetLong(uint64_t number) {
    return std::to_string(number);
}

// Every constructor leaves _data pointing at a node, and the methods use it without a null check.
ZoSyncObject::ZoSyncObject() : _data(std::make_shared<SyncNode>()) {}

ZoSyncObject::ZoSyncObject(const std::string& json) : ZoSyncObject() {
    ReadFromJson(json);
}

ZoSyncObject::ZoSyncObject(const ZoSyncObject& other) : _data(CloneNode(*other._data)) {}

// Starts with an empty node of its own and swaps, so the object moved from is left as an empty
// tree that can still be used.
ZoSyncObject::ZoSyncObject(ZoSyncObject&& other) noexcept : ZoSyncObject() {
    _data.swap(other._data);
}

// Shares the node instead of cloning it: a change made through this object shows in every other
// handle on that node.
ZoSyncObject::ZoSyncObject(NodePointer data) : _data(std::move(data)) {}

// The argument is already a clone or a moved tree, so a swap is enough. This handle turns to
// another node; other handles on the old one keep the old content.
ZoSyncObject& ZoSyncObject::operator=(ZoSyncObject other) {
    _data.swap(other._data);
    return *this;
}

void ZoSyncObject::SetValue(const SyncKey& key, bool value) {
    _data->entries.Set(key.text, value);
}

void ZoSyncObject::SetValue(const SyncKey& key, int value) {
    _data->entries.Set(key.text, value);
}

void ZoSyncObject::SetValue(const SyncKey& key, float value) {
    _data->entries.Set(key.text, value);
}

void ZoSyncObject::SetValue(const SyncKey& key, const std::string& value) {
    _data->entries.Set(key.text, value);
}

// Stores an explicit null. The key then exists for ContainsKey and Count, while GetString and
// GetBool treat it as absent.
void ZoSyncObject::SetValue(const SyncKey& key, std::nullptr_t) {
    _data->entries.Set(key.text, {});
}

void ZoSyncObject::SetValue(const SyncKey& key, const ZoSyncObject& child) {
    _data->entries.Set(key.text, std::make_shared<SyncNode>(*child._data));
}

void ZoSyncObject::SetValue(const SyncKey& key, ZoSyncObject&& child) {
    // A node that another handle still points to goes through the copying overload. Otherwise it
    // is moved in without a copy, and the child gets a fresh empty node so that its pointer is
    // never null.
    if (child._data.use_count() > 1)
        return SetValue(key, std::as_const(child));
    _data->entries.Set(key.text, std::exchange(child._data, std::make_shared<SyncNode>()));
}

// Merges nested trees key by key and overwrites everything else, lists and nulls included.
// Patching {"a":1,"b":{"c":2,"d":3}} with {"b":{"c":5}} changes only c. An empty patch clears, so
// {"b":{}} empties b and leaves a alone.
void ZoSyncObject::ApplyPatch(const ZoSyncObject& patch) {
    if (patch.IsEmpty())
        return Clear();
    for (const auto& [key, value] : patch._data->entries) {
        if (!Holds<NodePointer>(value)) {
            _data->entries.Set(key, value);
            continue;
        }
        // The child is patched as a copy and then put in place of the old one, so a reference
        // taken to it earlier goes on showing the tree from before the patch.
        ZoSyncObject child = GetSyncObject(key);
        child.ApplyPatch(patch.GetSyncObjectReference(key));
        SetValue(key, std::move(child));
    }
}

void ZoSyncObject::Clear() {
    _data->entries.Clear();
}

// An absent key and a stored null give the same empty value; where the difference matters,
// ContainsKey has to be asked as well.
const SyncValue& ZoSyncObject::Find(const SyncKey& key) const {
    static const SyncValue absent;
    const SyncValue* value = _data->entries.Find(key.text);
    return value ? *value : absent;
}

std::string ZoSyncObject::GetString(const SyncKey& key) const {
    return ValueText(Find(key));
}

// Null counts as missing here, just like an absent key.
std::optional<std::string> ZoSyncObject::TryGetString(const SyncKey& key) const {
    if (Holds<std::monostate>(Find(key)))
        return std::nullopt;
    return GetString(key);
}

// A value of another kind is parsed from its text, so the string "12" gives 12. What cannot be
// parsed gives 0.
int ZoSyncObject::GetInt(const SyncKey& key) const {
    const SyncValue& value = Find(key);
    return Holds<int>(value) ? std::get<int>(value) : Parse::Int(ValueText(value)).value_or(0);
}

int64_t ZoSyncObject::GetLong(const SyncKey& key) const {
    return Parse::Int64(GetString(key)).value_or(0);
}

uint64_t ZoSyncObject::GetULong(const SyncKey& key) const {
    return Parse::UInt64(GetString(key)).value_or(0);
}

float ZoSyncObject::GetFloat(const SyncKey& key) const {
    const SyncValue& value = Find(key);
    if (Holds<float>(value))
        return std::get<float>(value);
    const std::string text = ValueText(value);
    // Infinity is saved as a string, as JSON has no number for it, and is recognised here by its
    // text.
    if (text == "Infinity" || text == "-Infinity")
        return text == "Infinity" ? INFINITY : -INFINITY;
    return Parse::Float(text).value_or(0);
}

// Null and absent are false, but any other kind throws, even the string "true": unlike the number
// getters this one does not parse.
bool ZoSyncObject::GetBool(const SyncKey& key) const {
    return !Holds<std::monostate>(Find(key)) && GetValue<bool>(key);
}

template <class T>
T ZoSyncObject::GetValue(const SyncKey& key) const {
    const SyncValue& value = Find(key);
    if (Holds<T>(value))
        return std::get<T>(value);
    if (Holds<std::monostate>(value) && (std::is_same_v<T, std::string> || !ContainsKey(key)))
        return {};
    ThrowInvalidCast(key, value);
}

// The template is defined in this source file, so other sources can only link the types listed
// here.
template bool ZoSyncObject::GetValue(const SyncKey&) const;
template int ZoSyncObject::GetValue(const SyncKey&) const;
template float ZoSyncObject::GetValue(const SyncKey&) const;
template std::string ZoSyncObject::GetValue(const SyncKey&) const;

// Throws when an entry is null, where GetString would give an empty text.
std::vector<std::string> ZoSyncObject::GetStrings() const {
    return Lists::Select(_data->entries, [](const auto& entry) {
        if (Holds<std::monostate>(entry.second))
            ThrowInvalidCast(entry.first, entry.second);
        return ValueText(entry.second);
    });
}

std::vector<std::string> ZoSyncObject::GetKeys() const {
    return Lists::Select(_data->entries, [](const auto& entry) { return entry.first; });
}

bool ZoSyncObject::ContainsKey(const SyncKey& key) const {
    return _data->entries.Find(key.text) != nullptr;
}

int ZoSyncObject::Count() const {
    return static_cast<int>(_data->entries.size());
}

// A copy of its own: changes to the result do not reach this tree until it is set back with
// SetValue.
ZoSyncObject ZoSyncObject::GetSyncObject(const SyncKey& key) const {
    return GetSyncObjectReference(key).DeepCopy();
}

// The child is overwritten in either case and is empty when the key is absent. True tells that the
// key exists, not that it holds a tree.
bool ZoSyncObject::TryGetSyncObject(const SyncKey& key, ZoSyncObject& child) const {
    child = GetSyncObject(key);
    return ContainsKey(key);
}

// The result shares the nested node, so writing to it changes this tree although the method is
// const. For an absent key it is a new, detached tree, and what is written there does not end up
// here. A value of another kind is logged and gives the same empty tree.
ZoSyncObject ZoSyncObject::GetSyncObjectReference(const SyncKey& key) const {
    const SyncValue& value = Find(key);
    if (Holds<NodePointer>(value))
        return ZoSyncObject(std::get<NodePointer>(value));
    if (ContainsKey(key))
        Log::Error(Format("ZoSyncObject tried to get an invalid nested object! key={0} type={1} value={2}", key.text,
                          KindName(value), ValueText(value)));
    return {};
}

std::vector<ZoSyncObject> ZoSyncObject::GetUnorderedList() const {
    return Lists::Select(GetChildReferences(), std::mem_fn(&ZoSyncObject::DeepCopy));
}

// Entries that are not trees are left out, so the result may be shorter than Count().
std::vector<ZoSyncObject> ZoSyncObject::GetChildReferences() const {
    std::vector<ZoSyncObject> children;
    children.reserve(_data->entries.size());
    for (const auto& [key, value] : _data->entries) {
        if (Holds<NodePointer>(value))
            children.push_back(ZoSyncObject(std::get<NodePointer>(value)));
    }
    return children;
}

std::string ZoSyncObject::WriteToJson() const {
    std::string json;
    JsonAppender{json}(_data);
    return json;
}

// The old content goes even when reading fails: the object is then an empty tree and the answer is
// false. As the node is a new one, references taken before no longer follow this object.
bool ZoSyncObject::ReadFromJson(const std::string& json) {
    SyncTreeBuilder builder;
    const bool isObject = Json::Read(json, builder) && builder.root;
    _data = isObject ? builder.root : std::make_shared<SyncNode>();
    return isObject;
}

// The text is read to its end, so malformed text is refused even when it starts like an object,
// but no tree is built.
bool ZoSyncObject::IsTreeText(std::string_view json) {
    TreeShape shape;
    return Json::Read(json, shape) && shape.isObject.value_or(false);
}

std::vector<ZoSyncObject> ZoSyncUtils::TryDeserializeSyncObjectList(const ZoSyncObject& syncData, const SyncKey& key) {
    const ZoSyncObject node = syncData.GetSyncObjectReference(key);
    std::vector<ZoSyncObject> list;
    // Expects the keys 0 to Count() - 1, as in {"0":{},"1":{}}. The entries are fetched by number,
    // so the order in which they were inserted does not matter.
    for (int i = 0; i < node.Count(); ++i)
        list.push_back(node.GetSyncObject(i));
    return list;
}

// The entries as the text between the braces, written as they come. A key that is set again is found and its value
// replaced in place; the keys of records and lists come as ascending numbers, which need no search.
struct SyncJsonWriter::Entries {
    // Where an entry's key, in quotes, and its value stand in the text.
    struct Place {
        size_t key = 0;
        size_t keyLength = 0;
        size_t value = 0;
        size_t valueLength = 0;
    };

    std::string body;
    std::vector<Place> places;
    // Whether every key so far is a number, each larger than the last, and the last of them.
    bool ascending = true;
    int64_t lastNumber = -1;
    // While every key is a number below `kLargestNumbered`: the place of each number's entry, plus one.
    bool numbered = true;
    std::vector<uint32_t> placeOfNumber;
    // The places of the keys by their hash, once a search has met many.
    std::unordered_multimap<size_t, size_t> hashed;

    static constexpr int64_t kLargestNumbered = 1 << 16;

    // Empties the entries and keeps their room, for the next writer.
    void Clear() {
        body.clear();
        places.clear();
        ascending = numbered = true;
        lastNumber = -1;
        placeOfNumber.clear();
        hashed.clear();
    }

    // A save writes thousands of small trees one after another: their entries are taken from and given back to a
    // few kept for that, on the thread that writes.
    static std::unique_ptr<Entries> Take() {
        std::vector<std::unique_ptr<Entries>>& kept = Kept();
        // The store of spare entries belongs to one thread and needs no lock. What comes out of it
        // was cleared in GiveBack.
        if (kept.empty())
            return std::make_unique<Entries>();
        std::unique_ptr<Entries> entries = std::move(kept.back());
        kept.pop_back();
        return entries;
    }

    static void GiveBack(std::unique_ptr<Entries> entries) {
        constexpr size_t kKept = 32;
        constexpr size_t kLargestKept = 16 * 1024;
        // At most 32 are kept, each with a text of at most 16 KiB, so the spare texts of a thread
        // stay within 512 KiB. Larger ones are simply freed.
        if (!entries || Kept().size() >= kKept || entries->body.capacity() > kLargestKept)
            return;
        entries->Clear();
        Kept().push_back(std::move(entries));
    }

    static std::vector<std::unique_ptr<Entries>>& Kept() {
        thread_local std::vector<std::unique_ptr<Entries>> kept;
        return kept;
    }

    static std::optional<int64_t> NumberOf(const std::string& key) {
        // Only the plain form of a number counts, so that two different keys never share a number:
        // 7 is one, 07 is not. Up to 18 digits fit an int64_t without overflow.
        if (key.empty() || key.size() > 18 || (key.size() > 1 && key[0] == '0'))
            return std::nullopt;
        int64_t number = 0;
        for (const char digit : key) {
            if (digit < '0' || digit > '9')
                return std::nullopt;
            number = number * 10 + (digit - '0');
        }
        return number;
    }

    // The place of the key's entry, or the count.
    size_t Find(const std::string& key) {
        if (numbered) {
            const std::optional<int64_t> number = NumberOf(key);
            // Every key so far is a number: one that is not is new.
            if (!number || *number >= kLargestNumbered)
                return places.size();
            // The table is built at the first search only; a writer whose keys just ascend never
            // pays for it. After the keys 0, 1 and 2 it holds 1, 2 and 3, so looking for 1 reads 2
            // and gives place 1.
            if (placeOfNumber.empty()) {
                for (size_t i = 0; i < places.size(); ++i)
                    Number(*NumberOf(KeyOf(places[i])), i);
            }
            return *number < std::ssize(placeOfNumber) && placeOfNumber[*number] > 0 ? placeOfNumber[*number] - 1
                                                                                     : places.size();
        }
        // A key that needs escapes is rare, and looked for as its text.
        if (std::ranges::any_of(key, NeedsEscape)) {
            std::string quoted;
            AppendJsonString(quoted, key);
            return std::ranges::find_if(places, [&](const Place& place) { return QuotedKey(place) == quoted; }) -
                   places.begin();
        }
        constexpr size_t kLargestUnindexed = 40;
        if (places.size() <= kLargestUnindexed)
            return std::ranges::find_if(places, [&](const Place& place) { return PlainKey(place) == key; }) -
                   places.begin();
        // Adds only the entries written since the last search. Hashes are kept instead of views of
        // the keys, because the text moves as it grows; equal hashes are told apart below by
        // comparing the keys.
        for (size_t i = hashed.size(); i < places.size(); ++i)
            hashed.emplace(std::hash<std::string_view>()(PlainKey(places[i])), i);
        const auto [first, last] = hashed.equal_range(std::hash<std::string_view>()(key));
        for (auto entry = first; entry != last; ++entry) {
            if (PlainKey(places[entry->second]) == key)
                return entry->second;
        }
        return places.size();
    }

    // Sets the key's value to what `write` appends to a text.
    template <class Writer>
    void Set(const std::string& key, const Writer& write) {
        // A number larger than all before it cannot be in the text yet, so it is appended without
        // a search. The first other key ends this shortcut until Clear.
        const std::optional<int64_t> number = ascending ? NumberOf(key) : std::nullopt;
        const bool unique = number && *number > lastNumber;
        if (unique) {
            lastNumber = *number;
            Append(key, write);
            return;
        }
        ascending = false;
        const size_t found = Find(key);
        if (found == places.size()) {
            Append(key, write);
            return;
        }
        // Written to a text of its own first, since write can only append and the old value may
        // stand in the middle of the body.
        std::string value;
        write(value);
        Place& place = places[found];
        body.replace(place.value, place.valueLength, value);
        const ptrdiff_t shift = static_cast<ptrdiff_t>(value.size()) - static_cast<ptrdiff_t>(place.valueLength);
        place.valueLength = value.size();
        // Everything behind the replaced value moves by the difference in length. In "a":1,"b":2
        // setting a to 100 moves the key of b from 6 to 8 and its value from 10 to 12.
        for (size_t later = found + 1; later < places.size(); ++later) {
            places[later].key += shift;
            places[later].value += shift;
        }
    }

    std::string_view QuotedKey(const Place& place) const {
        return std::string_view(body).substr(place.key, place.keyLength);
    }

    // The key between its quotes: the key itself, unless it needed escapes.
    std::string_view PlainKey(const Place& place) const {
        const std::string_view quoted = QuotedKey(place);
        return quoted.substr(1, quoted.size() - 2);
    }

    // The key as it was given.
    std::string KeyOf(const Place& place) const {
        const std::string_view quoted = QuotedKey(place);
        if (quoted.find('\\') == quoted.npos)
            return std::string(quoted.substr(1, quoted.size() - 2));
        // Reading a one-entry object made from the quoted key undoes its escapes with the same
        // reader as everywhere else.
        return ZoSyncObject("{" + std::string(quoted) + ":0}").GetKeys().front();
    }

    // The number has to be below kLargestNumbered, which bounds the size of the table. Slots added
    // by the resize are 0, which stands for no entry.
    void Number(int64_t number, size_t place) {
        if (number >= std::ssize(placeOfNumber))
            placeOfNumber.resize(number + 1);
        placeOfNumber[number] = static_cast<uint32_t>(place + 1);
    }

    template <class Writer>
    void Append(const std::string& key, const Writer& write) {
        if (numbered) {
            const std::optional<int64_t> number = NumberOf(key);
            // The first key that is no small number ends the numbered search until Clear; from
            // then on Find compares the key texts.
            if (!number || *number >= kLargestNumbered) {
                numbered = false;
                placeOfNumber.clear();
            } else if (!placeOfNumber.empty()) {
                // Once a search has started, the numbers of later keys are kept for the next one.
                Number(*number, places.size());
            }
        }
        // The comma goes in before the offset is taken, so that the place starts at the opening
        // quote of the key.
        if (!places.empty())
            body += ',';
        Place place{body.size()};
        AppendJsonString(body, key);
        place.keyLength = body.size() - place.key;
        body += ':';
        place.value = body.size();
        // The length is measured around the call, so write may append any amount but must not
        // touch what is already there.
        write(body);
        place.valueLength = body.size() - place.value;
        places.push_back(place);
    }
};

namespace {

std::string ValueJson(const SyncValue& value) {
    std::string json;
    std::visit(JsonAppender{json}, value);
    return json;
}

} // namespace

SyncJsonWriter::SyncJsonWriter() : m_entries(Entries::Take()) {}

SyncJsonWriter::SyncJsonWriter(const ZoSyncObject& tree) : SyncJsonWriter() {
    for (const auto& [key, value] : tree._data->entries)
        SetJson(key, ValueJson(value));
}

// The new writer takes empty entries first and then swaps, so the one moved from is left empty and
// can be used again.
SyncJsonWriter::SyncJsonWriter(SyncJsonWriter&& other) noexcept : SyncJsonWriter() {
    m_entries.swap(other.m_entries);
}

// The other writer receives the former entries of this one and gives them back when it is
// destroyed.
SyncJsonWriter& SyncJsonWriter::operator=(SyncJsonWriter&& other) noexcept {
    m_entries.swap(other.m_entries);
    return *this;
}

SyncJsonWriter::~SyncJsonWriter() {
    Entries::GiveBack(std::move(m_entries));
}

void SyncJsonWriter::SetValue(const SyncKey& key, bool value) {
    m_entries->Set(key.text, [value](std::string& json) { json += value ? "true" : "false"; });
}

void SyncJsonWriter::SetValue(const SyncKey& key, int value) {
    m_entries->Set(key.text, [value](std::string& json) {
        // The longest int, -2147483648, takes 11 characters.
        std::array<char, 16> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        json.append(digits.data(), end);
    });
}

void SyncJsonWriter::SetValue(const SyncKey& key, float value) {
    // Goes through JsonAppender, so that a float has the same text here as when it is written from
    // a tree.
    m_entries->Set(key.text, [value](std::string& json) { JsonAppender{json}(value); });
}

void SyncJsonWriter::SetValue(const SyncKey& key, const std::string& value) {
    m_entries->Set(key.text, [&value](std::string& json) { AppendJsonString(json, value); });
}

void SyncJsonWriter::SetValue(const SyncKey& key, std::nullptr_t) {
    m_entries->Set(key.text, [](std::string& json) { json += "null"; });
}

void SyncJsonWriter::SetValue(const SyncKey& key, const ZoSyncObject& child) {
    SetJson(key, child.WriteToJson());
}

void SyncJsonWriter::SetValue(const SyncKey& key, SyncJsonWriter&& child) {
    // The child's entries go straight into this text, without a text of their own.
    m_entries->Set(key.text, [&child](std::string& json) {
        json += '{';
        json += child.m_entries->body;
        json += '}';
    });
    // The child comes out empty but keeps its room, so it can be filled again for the next record.
    child.m_entries->Clear();
}

// The text goes in unchecked and has to be one complete JSON value, or the whole result cannot be
// read.
void SyncJsonWriter::SetJson(const SyncKey& key, std::string json) {
    m_entries->Set(key.text, [&json](std::string& text) { text += json; });
}

int SyncJsonWriter::Count() const {
    return static_cast<int>(m_entries->places.size());
}

std::vector<std::string> SyncJsonWriter::FilledTrees() const {
    std::vector<std::string> keys;
    const std::string_view body = m_entries->body;
    for (const Entries::Place& place : m_entries->places) {
        const std::string_view value = body.substr(place.value, place.valueLength);
        // Judged by the text alone: a tree starts with a brace, and an empty one is exactly {}. A
        // string value starts with a quote, so it is not mistaken for a tree even when it contains
        // braces.
        if (value.starts_with('{') && value != "{}")
            keys.push_back(m_entries->KeyOf(place));
    }
    return keys;
}

// Leaves the writer empty and ready for the next tree. Without entries the result is {}.
std::string SyncJsonWriter::TakeJson() {
    std::string text;
    text.reserve(m_entries->body.size() + 2);
    text += '{';
    text += m_entries->body;
    text += '}';
    m_entries->Clear();
    return text;
}
