#pragma once

#include "game/core/patterns/Singleton.h"

// The SDK's client of a ranking service reached by form POSTs to an address that the caller gives: a player's score
// goes in, and pages of the ranking come back as JSON.
namespace Oxa::Rank {

class FuncParams_SetScore {
public:
    FuncParams_SetScore() = default;
    FuncParams_SetScore(std::string uid, std::string rank_id, int64_t score, std::optional<std::string> username,
                        std::optional<std::string> avatar, int level);
    virtual ~FuncParams_SetScore() = default;

    // Leaves out a name and a picture that are none; the score goes as its digits.
    virtual Json ToJson() const;

    std::string uid;
    std::string rank_id;
    int64_t score = 0;
    std::optional<std::string> username;
    std::optional<std::string> avatar;
    int level = 0;
};

class FuncParams_GetRank {
public:
    FuncParams_GetRank() = default;
    FuncParams_GetRank(std::string uid, std::string rank_id, int start, int length);
    virtual ~FuncParams_GetRank() = default;

    virtual Json ToJson() const;

    std::string uid;
    std::string rank_id;
    int start = 0;
    int length = 0;
};

// One row of a ranking page. Reading throws for a value that is no object or a member of the wrong shape.
class RankMemberData {
public:
    virtual ~RankMemberData() = default;

    virtual void ReadJson(const Json& json);

    std::optional<std::string> UID;
    std::optional<std::string> PlayerName;
    std::optional<std::string> PlayerAvatar;
    int PlayerLevel = 0;
    // A number or a digit text; anything else reads as 0.
    int64_t Score = 0;
    int Rank = 0;
};

// Below 0 when a comes first: smaller rank, then higher score, then higher level, then the larger user id.
int CompareRows(const RankMemberData& a, const RankMemberData& b);

template <class M>
class RankData {
    static_assert(std::is_base_of_v<RankMemberData, M>, "a row type derives from the ranking row");

public:
    virtual ~RankData() = default;

    virtual void SortMembers() {
        if (Members)
            std::stable_sort(Members->begin(), Members->end(),
                             [](const Shared<M>& a, const Shared<M>& b) { return CompareRows(*a, *b) < 0; });
    }

    std::string RankID;
    std::shared_ptr<std::vector<Shared<M>>> Members;
    Shared<M> MyData;
};

class RankSystem : public SingletonClass<RankSystem> {
public:
    using TextCallback = Action<const std::string&>;

    // Sends nothing for an absent record or one without its user or ranking; `completed` hears true for "ok".
    template <class TParams>
    void SetScoreAsync(const std::string& url, Shared<TParams> setParams, Action<bool> completed, TextCallback error) {
        static_assert(std::is_base_of_v<FuncParams_SetScore, TParams>);
        if (!setParams || setParams->rank_id.empty() || setParams->uid.empty())
            return;
        try {
            Post(
                url, setParams->ToJson(),
                [completed, error](const std::string& reply) {
                    if (TryParseResult(reply))
                        completed(true);
                    else
                        error("result false");
                },
                error);
        } catch (const std::exception&) {
        }
    }

    template <class TParams, class R, class M>
    void GetRankAsync(const std::string& url, Shared<TParams> coreParams, Action<Shared<R>> completed,
                      TextCallback error) {
        static_assert(std::is_base_of_v<FuncParams_GetRank, TParams>);
        static_assert(std::is_base_of_v<RankData<M>, R>, "a page type derives from the ranking page");
        if (!coreParams || coreParams->rank_id.empty() || coreParams->uid.empty())
            return;
        try {
            Post(
                url, coreParams->ToJson(),
                [completed, error](const std::string& reply) {
                    Shared<R> page;
                    if (TryParseRankData<R, M>(reply, page))
                        completed(page);
                    else
                        error("parse_json_error");
                },
                error);
        } catch (const std::exception&) {
        }
    }

    // The parameters as JSON text, and the reply as it came; parameters that do not parse send nothing.
    void GetRankAsync(const std::string& url, const std::string& paramsJson, TextCallback completed,
                      TextCallback error);

    // Posts each member of the object as a form field; nothing happens for an empty address.
    void Post(const std::string& postUrl, const Json& keyValuePairs, TextCallback completed, TextCallback error);

    static bool TryParseResult(const std::string& json);

    template <class R, class M>
    static bool TryParseRankData(const std::string& json, Shared<R>& rankData) {
        rankData = nullptr;
        try {
            const Json reply = Json::Parse(json);
            if (!reply["result"].IsString() || reply["result"].AsString() != "ok")
                return false;
            const Shared<R> page = MakeShared<R>();
            if (reply.Has("rank"))
                page->RankID = reply["rank"].ToString();
            if (!reply["my"].IsNull()) {
                try {
                    const Shared<M> my = MakeShared<M>();
                    my->ReadJson(reply["my"]);
                    page->MyData = my;
                } catch (const std::exception&) {
                }
            }
            if (!reply["data"].IsArray())
                return false;
            page->Members = std::make_shared<std::vector<Shared<M>>>();
            for (const Json& row : reply["data"].Items()) {
                const Shared<M> member = MakeShared<M>();
                member->ReadJson(row);
                page->Members->push_back(member);
            }
            page->SortMembers();
            rankData = page;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    static Routine PostForm(std::string url, std::string body, TextCallback completed, TextCallback error);
};

} // namespace Oxa::Rank
