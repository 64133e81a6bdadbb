/*
 * Carries the steps that dated board families share, from a request's key to the caller's board,
 * score and place. CheckedKey comes first, because the later steps take the key as already
 * checked. TakenScore then weighs the sent score without storing it, and Enter or SetScore writes
 * the result. The derived class supplies run times through Served.
 */
#include "platform/backend/DatedBoardFamily.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/RankingLists.h"

namespace Platform {

// The boards and entrants are built from m_rules, not from the moved-out parameter, so m_rules
// must stay declared before them in the class.
DatedBoardFamily::DatedBoardFamily(ServerContext server, DatedBoardRules rules)
    : m_server(server),
      m_rules(std::move(rules)),
      m_boards(server, m_rules.family, m_rules.lowest, m_rules.highest, m_rules.boardSize),
      m_entrants(server, m_rules.family, m_rules.told) {}

std::optional<Json> DatedBoardFamily::RankingList(RankingScope scope, const std::string& collection,
                                                  const Json& parameters) {
    if (collection != m_rules.collection)
        return std::nullopt;
    return Refusing<BoardRefusal>([&] {
        const std::string key = CheckedKey(parameters["event"]);
        return RankingLists::Answer(m_server, m_boards, scope, key, WindowOf(key), DateTime::UtcNow());
    });
}

BoardWindow DatedBoardFamily::WindowOf(const std::string& key) const {
    // ClaimRewards of the merge event asks Served directly, so this default run never opens a
    // claim there.
    return DatedWindow(Served(key), key, m_rules.keyPrefix, m_rules.defaultRun);
}

std::string DatedBoardFamily::CheckedKey(const Json& value) const {
    const std::string key = value.IsString() ? value.AsString() : "";
    if (!IsDatedKey(key, m_rules.keyPrefix))
        throw BoardRefusal(m_rules.unknownKey);
    return key;
}

std::string DatedBoardFamily::Enter(const std::string& key, const Earned& score, bool ended, const char* endedRefusal) {
    const std::string& player = m_server.accounts.PlayerId();
    const std::optional<std::string> joined = m_boards.BoardOf(key, player);
    // Thrown before Join and SetScore, so a late caller leaves no row behind.
    if (ended && !joined)
        throw BoardRefusal(endedRefusal);
    const std::string board = joined ? *joined : m_boards.Join(key, player);
    if (!ended)
        SetScore(board, score);
    m_entrants.Enter(key, player);
    return board;
}

Earned DatedBoardFamily::TakenScore(const std::string& key, const Json& sent) const {
    // 2147483647 still passes and 2147483648 is refused.
    if (!sent.IsInteger() || sent.AsInt64(-1) < 0 || sent.AsInt64() > std::numeric_limits<int32_t>::max())
        throw BoardRefusal("score is a whole number from 0");
    // One reading of the clock serves both the stored score and the pace.
    const DateTime now = DateTime::UtcNow();
    const Earned stored = m_boards.EarnedOf(key, m_server.accounts.PlayerId(), WindowOf(key), now);
    const std::optional<Earned> taken = Earn(m_rules.pace, stored, sent.AsInt64(), now);
    if (!taken)
        throw BoardRefusal("score is more than play earns by now");
    return *taken;
}

void DatedBoardFamily::SetScore(const std::string& board, const Earned& score) {
    m_boards.SetEarned(board, m_server.accounts.PlayerId(), score);
}

std::string DatedBoardFamily::BoardFor(const std::string& key, const Json& parameters) const {
    return m_boards.RequiredBoard<BoardRefusal>(key, m_server.accounts.PlayerId(), parameters);
}

int DatedBoardFamily::PlaceOf(const std::string& board, const BoardWindow& window, DateTime now) const {
    // Place 0 is a real rank, so absence needs a negative value; ClaimRewards refuses on it.
    return m_boards.RankOf(board, m_server.accounts.PlayerId(), window, now).value_or(-1);
}

void DatedBoardFamily::Poll() {
    m_entrants.Poll(m_boards, m_rules.keyPrefix, [this](const std::string& key) { return WindowOf(key); });
}

} // namespace Platform
