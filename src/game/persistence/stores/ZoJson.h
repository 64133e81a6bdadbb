#pragma once

// JSON text in and out, with every failure turned into a logged error and a null result.
class ZoJson {
public:
    static std::string Serialize(const Json& value);
    static Json Deserialize(const std::string& text);
};

// Keeps whole JSON values in the engine's preferences.
class ZoPersistance {
public:
    static void SetObject(const std::string& key, const Json& value);
    static Json GetObject(const std::string& key);
    static bool Has(const std::string& key);
    static void Delete(const std::string& key);
};
