#pragma once

// Finds the <link="id"> of a label's text under a point of the screen. It lays the text out again as the label draws
// it: the same tags take no room, lines break at blanks (and anywhere in Chinese and Japanese) at the label's width,
// and each letter is as wide as the label's font makes it.
namespace RichTextLinks {

// The link's id, or empty when no link's letter lies there.
std::string LinkAt(const Ref<Label>& label, Vec2 pixels);

// The letters that a text shows, each with the link it belongs to (-1 for none), and the links' ids.
struct Letters {
    std::u32string codes;
    std::vector<int> links;
    std::vector<std::string> ids;
};
Letters Read(const std::string& text);

} // namespace RichTextLinks
