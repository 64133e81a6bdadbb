#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Writes a PNG file a few rows at a time, so that a large picture, such as a frame read back from the renderer, need
// never be held whole. Rows come from the top, four bytes a pixel, colours not multiplied by alpha.
class PngEncoder {
public:
    // Takes the file's bytes as they are made, a chunk at a time, so that the file need not be held whole either.
    using Sink = std::function<void(std::string_view bytes)>;

    // Without a sink, the file is held until Finish gives it.
    explicit PngEncoder(int width, int height, Sink sink = {});
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The next rows, four bytes a pixel with no padding. Throws beyond the picture's height.
    void AddRows(const uint8_t* rgba, int rows);
    // The file, once every row has been added; throws before that. The encoder is spent. With a sink, the sink has
    // been given the whole file, and this is empty.
    std::string Finish();

private:
    struct Stream;

    void Deflate(const uint8_t* bytes, size_t size, bool last);
    void AddChunk(const char* type, const uint8_t* data, size_t size);

    int m_width;
    int m_height;
    int m_rowsAdded = 0;
    std::unique_ptr<Stream> m_stream;
    // The row before, which each row is told against, and the row being filtered.
    std::vector<uint8_t> m_above;
    std::vector<uint8_t> m_filtered;
    std::vector<uint8_t> m_compressed;
    Sink m_sink;
    // The chunks not yet given to the sink.
    std::string m_file;
};
