#pragma once

// The configuration document that ships with the game: content/tables/net_config.json, plus one entry for each table
// beside it. A table is a CSV file, or a folder of them that are joined in name order.
namespace BuiltInConfig {

// Throws an Error that names the file at fault.
Json Read();

} // namespace BuiltInConfig
