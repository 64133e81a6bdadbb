#include "platform/backend/DatedBoardFamily.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/RankingLists.h"

namespace Platform {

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
    return DatedWindow(Served(key), key, m_rules.keyPrefix, m_rules.defaultRun);
}

std::string DatedBoardFamily::CheckedKey(const Json& value) const {
    const std::string key = value.IsString() ? value.AsString() : "";
    if (!IsDatedKey(key, m_rules.keyPrefix))
        throw BoardRefusal(m_rules.unknownKey);
    return key;
}

std::string DatedBoardFamily::Enter(const std::string& key, int score, bool ended, const char* endedRefusal) {
    const std::string& player = m_server.accounts.PlayerId();
    const std::optional<std::string> joined = m_boards.BoardOf(key, player);
    if (ended && !joined)
        throw BoardRefusal(endedRefusal);
    const std::string board = joined ? *joined : m_boards.Join(key, player);
    if (!ended)
        m_boards.SetScore(board, player, score);
    m_entrants.Enter(key, player);
    return board;
}

int DatedBoardFamily::TakenScore(const std::string& key, const Json& sent) const {
    if (!sent.IsInteger() || sent.AsInt64(-1) < 0 || sent.AsInt64() > std::numeric_limits<int32_t>::max())
        throw BoardRefusal("score is a whole number from 0");
    const BoardWindow run = WindowOf(key);
    const DateTime now = DateTime::UtcNow();
    const int64_t stored = m_boards.ScoreOf(key, m_server.accounts.PlayerId(), run, now);
    const double hours = std::max(0.0, (now - run.start).TotalHours());
    const double earned = static_cast<double>(m_rules.scoreAtStart) + hours * static_cast<double>(m_rules.scoreAnHour);
    const int64_t most =
        static_cast<int64_t>(std::min(earned, static_cast<double>(std::numeric_limits<int32_t>::max())));
    if (sent.AsInt64() > std::max(stored, most))
        throw BoardRefusal("score is more than play earns by now");
    return static_cast<int>(std::max(stored, sent.AsInt64()));
}

std::string DatedBoardFamily::BoardFor(const std::string& key, const Json& parameters) const {
    return m_boards.RequiredBoard<BoardRefusal>(key, m_server.accounts.PlayerId(), parameters);
}

int DatedBoardFamily::PlaceOf(const std::string& board, const BoardWindow& window, DateTime now) const {
    return m_boards.RankOf(board, m_server.accounts.PlayerId(), window, now).value_or(-1);
}

void DatedBoardFamily::Poll() {
    m_entrants.Poll(m_boards, m_rules.keyPrefix, [this](const std::string& key) { return WindowOf(key); });
}

} // namespace Platform
