#pragma once

#include "game/persistence/records/SaveRecord.h"

class ZoBinaryReader;
class ZoBinaryWriter;

// Reads or writes one record's binary or stream form. A visitor names each field once, in its stored order, and the
// archive moves it in whichever direction it runs.
class ByteArchive {
public:
    enum class Form { Binary, Stream };

    ByteArchive(ZoBinaryReader& reader, Form form) : m_reader(&reader), m_form(form) {}
    ByteArchive(ZoBinaryWriter& writer, Form form) : m_writer(&writer), m_form(form) {}

    bool IsReading() const { return m_reader != nullptr; }
    bool IsWriting() const { return m_writer != nullptr; }
    bool IsStream() const { return m_form == Form::Stream; }
    bool IsBinary() const { return m_form == Form::Binary; }

    // The format number: an Int32 in the binary form, a signed byte in the stream form. Gives the stored one.
    int Version(int written);
    // Version(), reporting a number below 1. The stream form's report starts with the prefix.
    bool SupportedVersion(int written, const std::string& typeName, const std::string& streamPrefix = "Restore ");
    // Version(), reporting a number below `lowest`, after the prefix, in either form.
    bool VersionFrom(int lowest, int written, const std::string& typeName, const std::string& prefix = "");
    bool Since(int format) const { return m_format >= format; }

    template <class T>
    void Value(T& value) {
        if (m_reader)
            value = m_reader->Read<T>();
        else
            m_writer->Write(value);
    }
    // As an Int64 tick count.
    void Value(DateTime& time);
    // A nested record in this archive's form. Writing needs it to be present.
    template <class T>
    void Value(Shared<T>& record) {
        if (m_reader)
            record = MakeShared<T>();
        if constexpr (std::is_base_of_v<IMMKVByteStream, T>) {
            if (IsStream())
                return m_reader ? record->ReadStream(*m_reader) : record->WriteStream(*m_writer);
        }
        m_reader ? record->Read(*m_reader) : record->Write(*m_writer);
    }
    // As an Int32 count and the items.
    template <class T>
    void Value(std::vector<T>& list) {
        List<int>(list);
    }

    template <class T>
    void Value(std::optional<T>& value) {
        Present(value, [this](T& held) { Value(held); });
    }

    // Bytes cannot say "none": an absent text or list is written as an empty one, and what is read is present.
    template <class T, class Visit>
    void Present(std::optional<T>& value, Visit visit) {
        if (m_reader)
            value.emplace();
        T empty{};
        visit(value ? *value : empty);
    }

    template <class... T>
    void Values(T&... values) {
        (Value(values), ...);
    }
    // Fields that a later format added.
    template <class... T>
    void ValuesSince(int format, T&... values) {
        if (Since(format))
            Values(values...);
    }
    // A flag, and the values when it is set.
    template <class... T>
    void Optional(bool& exists, T&... values) {
        Value(exists);
        if (exists)
            Values(values...);
    }
    // A record behind a flag that only the stored form has.
    template <class T>
    void Nullable(Shared<T>& record) {
        bool exists = static_cast<bool>(record);
        Optional(exists, record);
    }
    // Int32 fields stored in a narrower type.
    template <class Stored, class... T>
    void Narrow(T&... values) {
        (NarrowOne<Stored>(values), ...);
    }
    // A slot that no field stands behind: written as zero or empty, and handed back as read.
    template <class T>
    T Unused() {
        T value{};
        Value(value);
        return value;
    }
    std::vector<std::string> UnusedNames() {
        std::vector<std::string> names;
        FlaggedList(names);
        return names;
    }
    // A date as the decimal text of its ticks.
    void TickText(DateTime& time);

    template <class Count, class T>
    void List(std::vector<T>& list) {
        List<Count>(list, [this](T& item) { Value(item); });
    }
    template <class Count, class T, class Visit>
    void List(std::vector<T>& list, Visit visitItem) {
        if (m_writer) {
            if (list.size() > static_cast<size_t>(std::numeric_limits<Count>::max()))
                throw Error("List too long for its stored count");
            m_writer->Write(static_cast<Count>(list.size()));
            for (T item : list)
                visitItem(item);
            return;
        }
        list.clear();
        for (int left = m_reader->ReadCount<Count>(); left > 0; --left) {
            T item{};
            visitItem(item);
            list.push_back(std::move(item));
            if (m_reader->HasFailed() && left > 1)
                throw Error("The rest of the list follows a damaged item");
        }
    }
    // The other list layout: a zero byte before the count.
    template <class T>
    void FlaggedList(std::vector<T>& list) {
        if (m_reader)
            list = m_reader->ReadList<T>();
        else
            m_writer->Write(list);
    }

    // Runs the steps; a failure is logged and remembered by the reader or writer instead of being thrown.
    void Guard(const std::string& message, const std::function<void()>& steps);
    // For a part that a reader can do without: answers false, after a report, when it cannot be read. Writing throws.
    bool Attempt(const std::string& message, const std::function<void()>& steps);

private:
    void MarkFailed();

    template <class Stored>
    void NarrowOne(int& value) {
        auto stored = static_cast<Stored>(value);
        Value(stored);
        if (m_reader)
            value = stored;
    }

    // Exactly one is set, for the length of one visit.
    ZoBinaryReader* m_reader = nullptr;
    ZoBinaryWriter* m_writer = nullptr;
    Form m_form;
    int m_format = 0;
};
