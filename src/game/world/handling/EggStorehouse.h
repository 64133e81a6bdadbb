#pragma once

// The camp's storehouse that an egg dragged onto it goes into. The creatures' camp gives these while statics are
// initialised; until then no egg is taken.
namespace EggStorehouse {

// Takes an egg of that kind, or refuses it for lack of room or because the kind is never kept.
inline bool (*Store)(const std::string& prefabName) = nullptr;
// The kinds that are never kept, and so are refused without a word about room.
inline bool (*NeverKeeps)(const std::string& prefabName) = nullptr;

} // namespace EggStorehouse
