#include "platform/backend/DatedBoardFamily.h"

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

void DatedBoardFamily::Poll() {
    m_entrants.Poll(m_boards, m_rules.keyPrefix, [this](const std::string& key) { return WindowOf(key); });
}

} // namespace Platform
