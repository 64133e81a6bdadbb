#pragma once

// The fields of a native callback's text, which is cut at every separator. Empty text has none.
class CallbackFields {
public:
    explicit CallbackFields(const std::string& text, char separator = '|') {
        if (!text.empty())
            m_fields = ::Text::Split(text, separator);
    }

    int Count() const { return Lists::Count(m_fields); }
    // These two throw for a field that is missing or is no number.
    const std::string& At(int index) const { return Lists::At(m_fields, index); }
    int StrictInt(int index) const { return Parse::IntOrThrow(At(index)); }

    std::string Or(int index, const std::string& missing) const { return index < Count() ? At(index) : missing; }
    // 0 for a field that is no number.
    int LenientInt(int index, int missing = 0) const {
        return index < Count() ? Parse::Int(At(index)).value_or(0) : missing;
    }

private:
    std::vector<std::string> m_fields;
};
