#pragma once

struct SyncNode;
struct SyncList;

// The decimal texts of integer keys; those from 0 to 99 are cached.
class IntToString {
public:
    static std::string Get(int number);
    static std::string GetLong(uint64_t number);
};

// The key of an entry in a save tree. Numbers and enum members stand for their decimal text.
struct SyncKey {
    SyncKey(std::string key) : text(std::move(key)) {}
    SyncKey(const char* key) : text(key) {}
    SyncKey(int key) : text(IntToString::Get(key)) {}
    SyncKey(uint64_t key) : text(IntToString::GetLong(key)) {}
    template <class E>
        requires std::is_enum_v<E>
    SyncKey(E key) : SyncKey(static_cast<int>(key)) {}

    std::string text;
};

// Lists and 64-bit integers only ever come from JSON text.
using SyncValue = std::variant<std::monostate, bool, int, int64_t, float, std::string, std::shared_ptr<SyncNode>,
                               std::shared_ptr<const SyncList>>;

// The values that the save tree and its text writer both keep as another kind: a C string as its text, and a 64-bit
// number as its decimal text. Written once, so that the two forms cannot come to store them apart.
template <class Form>
class SyncTextValues {
public:
    void SetValue(const SyncKey& key, const char* value) { Self().SetValue(key, std::string(value)); }
    void SetValue(const SyncKey& key, int64_t value) { Self().SetValue(key, std::to_string(value)); }
    void SetValue(const SyncKey& key, uint64_t value) { Self().SetValue(key, std::to_string(value)); }

private:
    Form& Self() { return static_cast<Form&>(*this); }
};

// The save-state tree: an insertion-ordered map of scalars and nested trees. Copying a tree copies it deeply; only
// the operations named "Reference" give a view through which writes reach the original.
class ZoSyncObject : public SyncTextValues<ZoSyncObject> {
public:
    using SyncTextValues::SetValue;

    ZoSyncObject();
    explicit ZoSyncObject(const std::string& json);
    ZoSyncObject(const ZoSyncObject& other);
    // Lists of trees would be copied deeply whenever they grow if this could throw.
    ZoSyncObject(ZoSyncObject&& other) noexcept;
    ZoSyncObject& operator=(ZoSyncObject other);
    virtual ~ZoSyncObject() = default;

    ZoSyncObject DeepCopy() const { return *this; }
    ZoSyncObject Reference() const { return ZoSyncObject(_data); }
    void Copy(const ZoSyncObject& other) { *this = other; }

    void SetValue(const SyncKey& key, bool value);
    void SetValue(const SyncKey& key, int value);
    void SetValue(const SyncKey& key, float value);
    void SetValue(const SyncKey& key, const std::string& value);
    void SetValue(const SyncKey& key, std::nullptr_t);
    // Copies the child's top level only; the trees below it stay shared.
    void SetValue(const SyncKey& key, const ZoSyncObject& child);
    // The same, without the copy when nothing else shares the child.
    void SetValue(const SyncKey& key, ZoSyncObject&& child);

    template <class T>
    void InsertValue(const T& value, std::span<const int> pathToValue) {
        if (pathToValue.size() == 1) {
            SetValue(pathToValue[0], value);
        } else if (!pathToValue.empty()) {
            ZoSyncObject child = GetSyncObjectReference(pathToValue[0]);
            child.InsertValue(value, pathToValue.subspan(1));
            SetValue(pathToValue[0], child);
        }
    }
    // An empty patch, at any depth, empties the tree it lands on.
    void ApplyPatch(const ZoSyncObject& patch);
    void Clear();

    // The number getters parse the value's text, and give 0 when it is absent or does not parse.
    std::string GetString(const SyncKey& key) const;
    std::optional<std::string> TryGetString(const SyncKey& key) const;
    int GetInt(const SyncKey& key) const;
    int64_t GetLong(const SyncKey& key) const;
    uint64_t GetULong(const SyncKey& key) const;
    float GetFloat(const SyncKey& key) const;
    // Throws for a value that is neither a bool nor null.
    bool GetBool(const SyncKey& key) const;
    // No conversion through text: throws for a value of another kind. T is bool, int, float or std::string.
    template <class T>
    T GetValue(const SyncKey& key) const;

    std::vector<std::string> GetStrings() const;
    std::vector<std::string> GetKeys() const;
    bool ContainsKey(const SyncKey& key) const;
    bool HasKey(const SyncKey& key) const { return ContainsKey(key); }
    int Count() const;
    int GetCount() const { return Count(); }
    bool IsEmpty() const { return Count() == 0; }

    ZoSyncObject GetSyncObject(const SyncKey& key) const;
    bool TryGetSyncObject(const SyncKey& key, ZoSyncObject& child) const;
    ZoSyncObject GetSyncObjectReference(const SyncKey& key) const;
    std::vector<ZoSyncObject> GetUnorderedList() const;
    // The nested trees in entry order, as views.
    std::vector<ZoSyncObject> GetChildReferences() const;

    std::string WriteToJson() const;
    std::string ToString() const { return WriteToJson(); }
    // Text that is no JSON object leaves the tree empty and answers false.
    bool ReadFromJson(const std::string& json);
    // Whether `ReadFromJson` takes the text, found without building the tree.
    static bool IsTreeText(std::string_view json);

    // A readable name for a key. Nothing stored passes through it.
    virtual std::string GetKeyString(const std::string& itemKey) const { return itemKey; }

private:
    friend class SyncJsonWriter;
    explicit ZoSyncObject(std::shared_ptr<SyncNode> data);
    const SyncValue& Find(const SyncKey& key) const;

    std::shared_ptr<SyncNode> _data;
};

// Writes a save tree straight to the JSON text that `WriteToJson` gives for it, without holding the tree: a nested
// tree is text from the moment it is set, so that only the text and the keys of the trees still open are held.
// Setting a key again replaces its value in place, as in a tree.
class SyncJsonWriter : public SyncTextValues<SyncJsonWriter> {
public:
    using SyncTextValues::SetValue;

    SyncJsonWriter();
    // The top level of the tree as entries; the trees below it are text at once.
    explicit SyncJsonWriter(const ZoSyncObject& tree);
    SyncJsonWriter(SyncJsonWriter&& other) noexcept;
    SyncJsonWriter& operator=(SyncJsonWriter&& other) noexcept;
    ~SyncJsonWriter();

    void SetValue(const SyncKey& key, bool value);
    void SetValue(const SyncKey& key, int value);
    void SetValue(const SyncKey& key, float value);
    void SetValue(const SyncKey& key, const std::string& value);
    void SetValue(const SyncKey& key, std::nullptr_t);
    void SetValue(const SyncKey& key, const ZoSyncObject& child);
    void SetValue(const SyncKey& key, SyncJsonWriter&& child);
    // A value that is already text in the dialect of the save files.
    void SetJson(const SyncKey& key, std::string json);

    int Count() const;
    // The keys that hold a tree with at least one entry.
    std::vector<std::string> FilledTrees() const;
    // The text of the tree written so far; the writer is left empty.
    std::string TakeJson();

private:
    struct Entries;
    std::unique_ptr<Entries> m_entries;
};

// A tree whose keys are named by a record's key list.
template <class KeyList>
class SyncData : public ZoSyncObject {
public:
    using Keys = KeyList;

    SyncData() = default;
    SyncData(const ZoSyncObject& other) : ZoSyncObject(other) {}

    std::string GetKeyString(const std::string& itemKey) const override {
        if (const auto key = EnumParse<Keys>(itemKey))
            return std::string(EnumName(*key));
        throw Error("Requested value '" + itemKey + "' was not found.");
    }
};

// Declares the key list SyncData_<Name>.
#define SYNC_KEYS(Name, ...)                                                                                           \
    NAMED_ENUM(SyncKeys_##Name, __VA_ARGS__);                                                                          \
    using SyncData_##Name = SyncData<SyncKeys_##Name>

// Lists as trees keyed "0", "1", ...
class ZoSyncUtils {
public:
    template <class T>
    static ZoSyncObject SerializeList(const std::vector<T>& list) {
        ZoSyncObject node;
        for (const T& item : list)
            node.SetValue(node.Count(), item);
        return node;
    }
    template <class T>
    static ZoSyncObject SerializeArray(const std::vector<T>& array) {
        return SerializeList(array);
    }
    template <class T>
    static ZoSyncObject SerializeSyncObjectList(const std::vector<Shared<T>>& records) {
        ZoSyncObject node;
        for (const Shared<T>& record : records)
            node.SetValue(node.Count(), record->Export());
        return node;
    }

    template <class T>
    static std::vector<T> TryDeserializeList(const ZoSyncObject& syncData, const SyncKey& key) {
        const ZoSyncObject node = syncData.GetSyncObjectReference(key);
        std::vector<T> list;
        for (int i = 0; i < node.Count(); ++i)
            list.push_back(node.GetValue<T>(i));
        return list;
    }
    template <class T>
    static std::vector<T> TryDeserializeArray(const ZoSyncObject& syncData, const SyncKey& key) {
        return TryDeserializeList<T>(syncData, key);
    }
    static std::vector<ZoSyncObject> TryDeserializeSyncObjectList(const ZoSyncObject& syncData, const SyncKey& key);
};
