#pragma once

// A sound, by name. The empty clip plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    explicit operator bool() const { return !m_name.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string m_name;
};

// Variations of one sound: the clips "<name>_1" to "<name>_<count>".
class AudioClipList {
public:
    AudioClipList() = default;
    AudioClipList(std::string name, int count) : m_name(std::move(name)), m_count(count) {}

    const std::string& Name() const { return m_name; }
    int Count() const { return m_count; }
    explicit operator bool() const { return m_count > 0; }

    AudioClip operator[](int index) const {
        return index >= 0 && index < m_count ? AudioClip(m_name + "_" + std::to_string(index + 1)) : AudioClip();
    }

private:
    std::string m_name;
    int m_count = 0;
};
