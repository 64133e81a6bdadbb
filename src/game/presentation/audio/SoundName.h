#pragma once

// A clip of the catalogue, looked up when it is used.
class SoundName {
public:
    constexpr explicit SoundName(const char* name) : m_name(name) {}

    operator AudioClip() const { return AudioClip(m_name); }

private:
    const char* m_name;
};

// Variations of one sound: the clips "<name>_1" to "<name>_<count>".
class AudioClipList {
public:
    constexpr AudioClipList() = default;
    constexpr AudioClipList(std::string_view name, int count) : m_name(name), m_count(count) {}

    std::string Name() const { return std::string(m_name); }
    int Count() const { return m_count; }
    explicit operator bool() const { return m_count > 0; }

    AudioClip operator[](int index) const {
        return index >= 0 && index < m_count ? AudioClip(Name() + "_" + ToText(index + 1)) : AudioClip();
    }

private:
    std::string_view m_name;
    int m_count = 0;
};
