/*
 * Makes the simulated players once, stores them in the backend file and then answers from a copy
 * in memory. Seed, Count and At go through Load, which lets Make bring the stored rows in line
 * with the content file and then reads them into m_players; Find and Draw rely on their call of
 * Count for that. Random turns the stored seed and a list of words into a generator, and Draw and
 * Progress take their numbers from it. Their results can thus be worked out afresh at each call
 * and still agree, with nothing saved.
 */
#include "platform/backend/Population.h"

#include "base/Format.h"

namespace Platform {
namespace {

constexpr const char* kContentFile = "remote/population.json";
constexpr int kLowestPower = 5;
constexpr int kHighestPower = 640;
constexpr int kMostStars = 90;

// FNV-1a over 64 bits, with the hash so far as its start, so that parts can be chained and their
// order counts. The product wraps round, which is well defined for an unsigned type. The cast
// keeps bytes above 127 from being sign-extended where char is signed. Any change here gives every
// purpose another sequence.
uint64_t HashText(uint64_t hash, std::string_view text) {
    constexpr uint64_t kPrime = 0x100000001B3;
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= kPrime;
    }
    // A separator, so that {"ab", "c"} and {"a", "bc"} differ.
    hash ^= 0x1F;
    return hash * kPrime;
}

// Takes exactly one number from the generator, so each call moves on whatever is drawn after it.
// The upper bound of Range is exclusive, which keeps the index inside the list.
std::string Pick(RandomSource& random, const Json& list) {
    if (!list.IsArray() || list.Size() == 0)
        throw Error(Format("{0} lacks a list", kContentFile));
    return list[random.Range(0, list.Size())].AsString();
}

} // namespace

// Only the tables are created here; the players wait for the first Load. The seed's row is always
// written with the key 1, so REPLACE keeps that table to a single row.
Population::Population(Database& backend) : m_backend(backend) {
    backend.Run("CREATE TABLE IF NOT EXISTS population_seed (only INTEGER PRIMARY KEY, seed TEXT NOT NULL)");
    backend.Run("CREATE TABLE IF NOT EXISTS population (idx INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, "
                "name TEXT, profile TEXT, camp_name TEXT, country TEXT, power INTEGER, stars INTEGER, "
                "keenness INTEGER)");
}

uint64_t Population::Seed() const {
    Load();
    return m_seed;
}

int Population::Count() const {
    Load();
    return Lists::Count(m_players);
}

const SimulatedPlayer& Population::At(int index) const {
    Load();
    return Lists::At(m_players, index);
}

std::optional<SimulatedPlayer> Population::Find(const std::string& playerId) const {
    if (!IsSimulated(playerId))
        return std::nullopt;
    const std::optional<int> index = Parse::Int(playerId.substr(std::string_view(kIdPrefix).size()));
    // The index is also the position in m_players, since Make numbers the ids from 0 and Load
    // reads them in that order. Comparing the whole id refuses other spellings of a number:
    // "npc_007" may parse as 7, but the player there is "npc_7". Count comes before the first use
    // of m_players because it loads them.
    if (!index || *index < 0 || *index >= Count() || m_players[*index].id != playerId)
        return std::nullopt;
    return m_players[*index];
}

PlayerCard Population::Card(const std::string& playerId) const {
    if (const std::optional<SimulatedPlayer> player = Find(playerId))
        return {player->id,      player->name,  player->profile, player->campName,
                player->country, player->power, player->stars,   true};

    PlayerCard card{.id = playerId, .name = "Tumlin Keeper", .profile = "Profile_picture_1"};
    // A missing or unreadable document becomes an empty object, so the card keeps its defaults. An
    // id with the simulated prefix that Find does not know comes this way too.
    const std::optional<std::string> body =
        m_backend.Find("SELECT body FROM documents WHERE collection = 'play_baseinfo' AND id = ?", {playerId});
    const Json info = body ? Json::TryParse(*body).value_or(Json::Object()) : Json::Object();
    if (!info.IsObject())
        return card;
    // The camp's name serves as the player's name as well; without one the default name stays and
    // campName is empty.
    if (info["camp_name"].IsString() && !info["camp_name"].AsString().empty())
        card.name = card.campName = info["camp_name"].AsString();
    if (info["profile"].IsString() && !info["profile"].AsString().empty())
        card.profile = info["profile"].AsString();
    card.country = info["country"].IsString() ? info["country"].AsString() : "";
    // A document stored before its bounds were kept shows others no more than a camp holds.
    card.power = static_cast<int>(std::clamp<int64_t>(info["camp_power"].AsInt64(0), 0, kMostCampPower));
    card.stars = static_cast<int>(std::clamp<int64_t>(info["total_stars"].AsInt64(0), 0, kMostStars));
    return card;
}

// Each call starts a new generator at the beginning of its sequence, so two callers with the same
// purpose get the same numbers. Features that should differ need different words in their purpose.
RandomSource Population::Random(std::initializer_list<std::string_view> purpose) const {
    uint64_t hash = HashText(0xCBF29CE484222325, std::to_string(Seed()));
    for (const std::string_view part : purpose)
        hash = HashText(hash, part);
    return RandomSource(hash);
}

std::vector<int> Population::Draw(std::initializer_list<std::string_view> purpose, int count,
                                  const std::function<bool(const SimulatedPlayer&)>& accept) const {
    RandomSource random = Random(purpose);
    std::vector<int> chosen;
    const int size = Count();
    // Walks the population from a random place with a step that is prime to its size, so each player comes once.
    int step = size > 1 ? random.Range(1, size) : 1;
    // With 10 players and a first step of 4, the step goes to 5, 6 and then 7, which shares no
    // factor with 10. From index 3 the walk is then 3, 0, 7, 4, 1, 8, 5, 2, 9, 6. The search ends
    // because the step wraps round to 1 at the latest. Fewer than `count` players come back when
    // `accept` refuses too many or the population is smaller.
    while (size > 1 && std::gcd(step, size) != 1)
        step = step % (size - 1) + 1;
    int index = size ? random.Range(0, size) : 0;
    for (int visited = 0; visited < size && Lists::Count(chosen) < count; ++visited, index = (index + step) % size) {
        if (!accept || accept(m_players[index]))
            chosen.push_back(index);
    }
    return chosen;
}

float Population::Progress(const SimulatedPlayer& player, std::string_view purpose, const DateTime& start,
                           const DateTime& end, const DateTime& now) const {
    if (end <= start || now <= start)
        return 0;
    // The same late start and reach are drawn at every call, so a player's progress does not fall
    // as `now` moves on. Swapping the two draws below would change every player's curve.
    RandomSource random = Random({"progress", player.id, purpose});
    const float keenness = player.keenness;
    const float late = random.Range(0.f, 0.35f * (1 - keenness));
    const float reach = std::clamp(0.35f + 0.65f * keenness + random.Range(-0.15f, 0.15f), 0.f, 1.f);
    const float elapsed = static_cast<float>((now - start).Ticks()) / static_cast<float>((end - start).Ticks());
    // With late 0.1 and 0.55 of the window gone, played is 0.45 / 0.9 = 0.5. A keenness of 0.5
    // raises that to the power 1.5, about 0.35, and a reach of 0.7 makes it about 0.25. Past the
    // end played stays at 1, so the result rests at reach.
    const float played = std::clamp((elapsed - late) / (1 - late), 0.f, 1.f);
    return reach * std::pow(played, 2 - keenness);
}

void Population::Load() const {
    // A filled list is the mark that loading is done, so later changes to the table are not seen
    // by this object.
    if (!m_players.empty())
        return;
    const_cast<Population*>(this)->Make();
    // The subquery repeats the seed in each row, so one query brings both the players and the
    // seed.
    std::vector<Database::Row> rows = m_backend.Run("SELECT id, name, profile, camp_name, country, power, stars, "
                                                    "keenness, (SELECT seed FROM population_seed) FROM "
                                                    "population ORDER BY idx");
    // The players stay for the whole run: a list grown one at a time would keep up to as much room again unused.
    m_players.reserve(rows.size());
    for (Database::Row& row : rows) {
        m_players.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2]), std::move(row[3]),
                             std::move(row[4]), Parse::Int(row[5]).value_or(0), Parse::Int(row[6]).value_or(0),
                             Parse::Int(row[7]).value_or(0) / 1000.f});
        m_seed = Parse::UInt64(row[8]).value_or(0);
    }
    if (m_players.empty())
        throw Error(Format("{0} makes no players", kContentFile));
}

void Population::Make() {
    const Json content = Json::Parse(Assets::Read(kContentFile));
    const uint64_t seed = static_cast<uint64_t>(content["seed"].AsInt64());
    const int count = content["count"].AsInt();
    const int pictures = content["profile_pictures"].AsInt();
    m_backend.Transaction([&] {
        // A file mended from damage keeps only the players that could be read: the population is made whole again.
        if (m_backend.Find("SELECT COUNT(*) FROM population") == std::to_string(count) &&
            m_backend.Find("SELECT seed FROM population_seed") == std::to_string(seed))
            return;
        m_backend.Run("DELETE FROM population");
        m_backend.Run("REPLACE INTO population_seed VALUES (1, ?)", {std::to_string(seed)});
        // One generator serves all players in turn: a draw added, dropped or moved below changes
        // everything drawn after it.
        RandomSource random(seed);
        for (int index = 0; index < count; ++index) {
            // Most players are casual: keenness leans towards 0.
            const float keenness = std::pow(random.Value(), 1.6f);
            // A keener player has a smaller exponent and so tends to more power. With keenness 0.2
            // and a draw of 0.5, the square 0.25 of the range 635 gives 158, and the power is 163.
            const int power = kLowestPower + static_cast<int>((kHighestPower - kLowestPower) *
                                                              std::pow(random.Value(), 2.2f - keenness));
            const int stars = std::min(kMostStars, power / 6 + random.Range(0, 12));
            const std::string name = Pick(random, content["first_names"]);
            const std::string campName =
                Format("{0} {1}", Pick(random, content["camp_words"]), Pick(random, content["camp_places"]));
            m_backend.Run("INSERT INTO population VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {index, Format("{0}{1}", kIdPrefix, index), name,
                           Format("Profile_picture_{0}", random.Range(1, pictures + 1)), campName,
                           Pick(random, content["countries"]), power, stars, static_cast<int>(keenness * 1000)});
        }
    });
}

} // namespace Platform
