#pragma once

namespace Platform {

// The pretended connection to the backend, which a test can cut or spoil.
class Network {
public:
    // Makes the next request that goes by that name fail.
    void FailNext(const std::string& name) { m_doomed.push_back(name); }
    // Lets the next request that goes by that name be done, and its answer be lost on the way back.
    void LoseNextAnswer(const std::string& name) { m_lost.push_back(name); }
    // Whether the answer of a request that goes by any of those names is to be lost; a loss is used up by it.
    bool LosesAnswer(const std::vector<std::string>& names);

    // Runs a request that goes by any of those names, or tells `failed` why it could not be done.
    void Request(const std::vector<std::string>& names, const Action<>& work, const Action<const std::string&>& failed);

    bool isOnline = true;

private:
    std::vector<std::string> m_doomed;
    std::vector<std::string> m_lost;
};

} // namespace Platform
