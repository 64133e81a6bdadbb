#pragma once

#include "game/core/data/RewardPack.h"

namespace Oxa::Mail {

// One mail of the SDK's mail module: a system mail, a broadcast mail copied into the system mails, or a mail to one
// player. It is always read and written through `MailDataJsonConverter`.
class MailData {
public:
    static constexpr int kDefaultLifeDays = 3;

    std::string ID() const { return std::to_string(id); }
    bool IsSystem() const { return type == "system"; }
    DateTime CreateTime() const { return DateTime::FromUnixTimeMilliseconds(record_time); }
    // Past its end on the device's clock; an end of 0 or less is three days after the creation.
    bool IsExpired() const;
    bool IsDelete() const { return is_delete; }
    bool IsReceived() const { return received; }
    void SetRead() { is_read = true; }
    void SetDelete() { is_delete = true; }
    void SetReceive() {
        is_read = true;
        received = true;
    }
    // Whether a broadcast mail is meant for this app's version name.
    bool IsParaConform() const;

    std::string type = "default";
    int64_t id = 0;
    int64_t record_time = 0;
    int64_t expired_time = 0;
    bool is_read = false;
    bool is_delete = false;
    std::string subtype;
    std::string title;
    std::string content;
    std::string link;
    bool received = false;
    RewardPackContainer gift;
    std::string para1;
    std::string para2;
};

// The JSON object of a mail. Every value is read through its text, so numbers and booleans may come as strings.
struct MailDataJsonConverter {
    // Keeps what was read so far when a value fails; a missing key keeps the new record's value.
    static Shared<MailData> Read(const Json& json);
    // Null for a null record, or when the object cannot be built.
    static Json Write(const Shared<MailData>& mail);
    // A list of mails; items that are not objects read as null.
    static std::vector<Shared<MailData>> ReadList(const Json& json);
};

} // namespace Oxa::Mail
