#pragma once

#include "game/persistence/sync/ZoSyncObject.h"

#include <future>

struct SyncKey;

// Reads or writes one record's sync form, writing either a tree or straight to its text. A missing key reads as 0,
// false or empty, not as the field's default.
class SyncArchive {
public:
    // Writes a tree.
    SyncArchive() = default;
    // Writes text.
    explicit SyncArchive(SyncJsonWriter& text) : m_text(&text) {}
    explicit SyncArchive(const ZoSyncObject& source) : m_node(source.Reference()), m_reading(true) {}

    bool IsReading() const { return m_reading; }
    bool IsWriting() const { return !m_reading; }
    // The tree read, or written by an archive that writes a tree.
    ZoSyncObject& Node();
    // Writes a whole tree under the key.
    void Tree(const SyncKey& key, const ZoSyncObject& tree);

    void Value(const SyncKey& key, bool& value);
    void Value(const SyncKey& key, int& value);
    void Value(const SyncKey& key, int64_t& value);
    void Value(const SyncKey& key, uint64_t& value);
    void Value(const SyncKey& key, float& value);
    void Value(const SyncKey& key, std::string& value);
    // None is stored as null, and a missing key reads as none.
    void Value(const SyncKey& key, std::optional<std::string>& value);
    void Value(const SyncKey& key, Vec3& value);
    // As the decimal text of its ticks.
    void Value(const SyncKey& key, DateTime& time);
    template <class E>
        requires std::is_enum_v<E>
    void Value(const SyncKey& key, E& member) {
        int number = static_cast<int>(member);
        Value(key, number);
        member = static_cast<E>(number);
    }
    // A nested record: left out when absent, and left as it is when the key is missing.
    template <class T>
    void Value(const SyncKey& key, Shared<T>& record) {
        if (!Has(key))
            return;
        if (m_reading)
            record = ImportRecord<T>(m_node.GetSyncObjectReference(key));
        else if (record)
            Write([&](auto& node) { SetRecord(node, key, *record); });
    }
    // A nested record whose text is written on another thread while `meanwhile` visits the keys that follow it, for
    // the largest parts of a record. Its entry keeps its place before theirs. Reading, and writing a tree, visit the
    // record and then run `meanwhile`.
    template <class T, class Meanwhile>
    void ValueBeside(const SyncKey& key, Shared<T>& record, Meanwhile meanwhile) {
        if (!m_text || !record) {
            Value(key, record);
            meanwhile();
            return;
        }
        std::future<std::string> text = std::async(std::launch::async, [part = record] { return part->ExportJson(); });
        m_text->SetJson(key, "null");
        try {
            meanwhile();
        } catch (...) {
            text.wait();
            throw;
        }
        m_text->SetJson(key, text.get());
    }
    // A list of plain values under the keys "0", "1", ...
    template <class T>
    void Value(const SyncKey& key, std::vector<T>& list) {
        if (m_reading)
            list = ZoSyncUtils::TryDeserializeList<T>(m_node, key);
        else
            WriteChild(key, [&](auto& items) {
                for (const T& item : list)
                    items.SetValue(items.Count(), item);
            });
    }
    template <class T>
    void Value(const SyncKey& key, std::vector<Shared<T>>& records) {
        if (!m_reading) {
            return WriteChild(key, [&](auto& items) {
                for (const Shared<T>& record : records)
                    SetRecord(items, items.Count(), *record);
            });
        }
        records.clear();
        for (const ZoSyncObject& item : ZoSyncUtils::TryDeserializeSyncObjectList(m_node, key))
            records.push_back(ImportRecord<T>(item));
    }
    // A list that is left out when absent. A missing key reads as an empty list.
    template <class T>
    void Value(const SyncKey& key, std::optional<std::vector<T>>& list) {
        if (m_reading)
            list.emplace();
        if (list)
            Value(key, *list);
    }

    // Fields under consecutive keys, starting at the given one.
    template <class Key, class... T>
    void Run(Key first, T&... values) {
        int key = static_cast<int>(first);
        (Value(key++, values), ...);
    }
    // A date that must be there: a missing or unreadable one throws.
    void RequiredDate(const SyncKey& key, DateTime& time);

    // Whether there is anything to visit under the key; always true while writing.
    bool Has(const SyncKey& key) const { return !m_reading || m_node.ContainsKey(key); }
    // Values under consecutive keys that are left out unless the flag is set. The first key's presence is the flag.
    template <class Key, class... T>
    void Optional(Key first, bool& exists, T&... values) {
        if (m_reading)
            exists = m_node.ContainsKey(first);
        if (exists)
            Run(first, values...);
    }
    // A nested record for which an empty tree stands when it is absent.
    template <class T>
    void RecordOrEmpty(const SyncKey& key, bool& exists, Shared<T>& record) {
        if (m_reading)
            exists = !m_node.GetSyncObjectReference(key).IsEmpty();
        if (exists && (m_reading || record))
            Value(key, record);
        else if (!m_reading)
            WriteChild(key, [](auto&) {});
    }
    // Records stored under keys of their own, which are never read back. Null and empty entries are skipped.
    template <class T, class KeyOf>
    void KeyedList(const SyncKey& key, std::vector<Shared<T>>& records, KeyOf keyOf) {
        if (m_reading) {
            records.clear();
            for (const ZoSyncObject& item : m_node.GetSyncObjectReference(key).GetChildReferences()) {
                if (!item.IsEmpty())
                    records.push_back(ImportRecord<T>(item));
            }
            return;
        }
        WriteChild(key, [&](auto& items) {
            for (const Shared<T>& record : records) {
                if (record)
                    SetRecord(items, std::invoke(keyOf, *record), *record);
            }
        });
    }

private:
    template <class T>
    void Scalar(const SyncKey& key, T& value, T (ZoSyncObject::*get)(const SyncKey&) const);

    // Runs the step on whichever of a tree or text is being written.
    template <class Step>
    void Write(Step step) {
        if (m_text)
            step(*m_text);
        else
            step(m_node);
    }
    // Writes under the key a nested tree that the step fills.
    template <class Fill>
    void WriteChild(const SyncKey& key, Fill fill) {
        Write([&]<class Node>(Node& node) {
            Node child;
            fill(child);
            node.SetValue(key, std::move(child));
        });
    }
    template <class T>
    static void SetRecord(ZoSyncObject& node, const SyncKey& key, T& record) {
        node.SetValue(key, record.Export());
    }
    template <class T>
    static void SetRecord(SyncJsonWriter& node, const SyncKey& key, T& record) {
        SyncJsonWriter child;
        record.ExportTo(child);
        node.SetValue(key, std::move(child));
    }

    ZoSyncObject m_node;
    SyncJsonWriter* m_text = nullptr;
    bool m_reading = false;
};
