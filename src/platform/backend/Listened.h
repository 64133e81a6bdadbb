#pragma once

namespace Platform {

// The names that a device listens to, each with what it has been told under it. A device keeps only `most` at once:
// listening to one more lets go of the one listened to longest ago, so that a client that asks for ever new names
// grows neither the server's memory nor the reads of each poll.
template <class Told>
class Listened {
public:
    explicit Listened(size_t most) : m_most(most) {}

    // Listens afresh, with nothing told yet.
    void Listen(const std::string& name) {
        m_told.Set(name, {});
        Lists::Remove(m_order, name);
        m_order.push_back(name);
        if (m_order.size() > m_most) {
            m_told.Remove(m_order.front());
            m_order.erase(m_order.begin());
        }
    }
    void Forget(const std::string& name) {
        m_told.Remove(name);
        Lists::Remove(m_order, name);
    }

    auto begin() { return m_told.begin(); }
    auto end() { return m_told.end(); }

private:
    size_t m_most;
    OrderedMap<std::string, Told> m_told;
    // The same names, the one listened to longest ago first.
    std::vector<std::string> m_order;
};

} // namespace Platform
