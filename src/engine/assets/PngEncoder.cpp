/*
 * Turns rows of pixels into PNG chunks in one pass. The constructor puts the signature and header
 * into m_file, AddRows filters each row against the one before and feeds it to zlib, and Finish
 * adds the closing chunk. Compressed bytes gather in m_compressed across rows and leave through
 * AddChunk when it is full. The rows must add up to the height exactly, since the last one also
 * ends the zlib stream.
 */
#include "engine/assets/PngEncoder.h"

#include "base/Error.h"

#include <zlib.h>

#include <array>
#include <cstdlib>

namespace {

constexpr size_t kBytesPerPixel = 4;
// Each IDAT chunk holds at most this much of the compressed stream.
constexpr size_t kChunkSize = 64 * 1024;
constexpr int kPaethFilter = 4;

void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// Runs in the initialiser list before the row buffers are sized from the width, so a negative side
// never reaches an allocation.
int Checked(int side) {
    if (side <= 0)
        throw Error("A picture to encode has no pixels");
    return side;
}

// Ties go to left, then to above. A PNG reader breaks them the same way, so the order of the tests
// is part of the format. With left 10, above 20 and above left 15, the estimate is 15 and the
// result is 15.
uint8_t Paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

} // namespace

struct PngEncoder::Stream {
    z_stream zlib{};
};

PngEncoder::PngEncoder(int width, int height, Sink sink)
    : m_width(Checked(width)),
      m_height(Checked(height)),
      m_stream(std::make_unique<Stream>()),
      m_above(kBytesPerPixel * width),
      m_filtered(1 + kBytesPerPixel * width),
      m_compressed(kChunkSize),
      m_sink(std::move(sink)) {
    if (deflateInit(&m_stream->zlib, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw Error("Cannot start compressing a picture");
    m_stream->zlib.next_out = m_compressed.data();
    m_stream->zlib.avail_out = static_cast<uInt>(kChunkSize);
    m_file = "\x89PNG\r\n\x1a\n";
    std::array<uint8_t, 13> header{};
    for (int i = 0; i < 4; ++i) {
        // Highest byte first: a width of 640 becomes 0, 0, 2, 128.
        header[i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8; // bits a channel
    header[9] = 6; // red, green, blue and alpha
    AddChunk("IHDR", header.data(), header.size());
}

PngEncoder::~PngEncoder() {
    deflateEnd(&m_stream->zlib);
}

void PngEncoder::AddRows(const uint8_t* rgba, int rows) {
    if (rows < 0 || rows > m_height - m_rowsAdded)
        throw Error("More rows than the picture has");
    const size_t stride = kBytesPerPixel * m_width;
    for (int row = 0; row < rows; ++row, rgba += stride) {
        // Each byte is told as its difference from the nearest of its neighbours to the left, above and above left.
        m_filtered[0] = kPaethFilter;
        for (size_t i = 0; i < stride; ++i) {
            const int left = i >= kBytesPerPixel ? rgba[i - kBytesPerPixel] : 0;
            const int aboveLeft = i >= kBytesPerPixel ? m_above[i - kBytesPerPixel] : 0;
            // The difference wraps modulo 256, and a reader's sum wraps back: 3 predicted as 250
            // is stored as 9, and 250 + 9 gives 3 again. For the first row m_above is still all
            // zeros, as the format expects.
            m_filtered[1 + i] = static_cast<uint8_t>(rgba[i] - Paeth(left, m_above[i], aboveLeft));
        }
        // Keeps the unfiltered row, and only after the filter has read the old one.
        std::copy(rgba, rgba + stride, m_above.begin());
        ++m_rowsAdded;
        Deflate(m_filtered.data(), m_filtered.size(), m_rowsAdded == m_height);
    }
}

std::string PngEncoder::Finish() {
    if (m_rowsAdded != m_height)
        throw Error("A picture was encoded before all its rows were given");
    AddChunk("IEND", nullptr, 0);
    return std::move(m_file);
}

void PngEncoder::Deflate(const uint8_t* bytes, size_t size, bool last) {
    z_stream& zlib = m_stream->zlib;
    zlib.next_in = const_cast<uint8_t*>(bytes);
    zlib.avail_in = static_cast<uInt>(size);
    for (;;) {
        const int status = deflate(&zlib, last ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR)
            throw Error("Cannot compress a picture");
        // Before the last row it is enough that zlib has taken the input; what it still holds
        // comes out in later calls. The last row must go on until the stream has ended.
        const bool done = last ? status == Z_STREAM_END : zlib.avail_in == 0;
        const size_t held = kChunkSize - zlib.avail_out;
        if (zlib.avail_out == 0 || (done && last && held > 0)) {
            AddChunk("IDAT", m_compressed.data(), held);
            zlib.next_out = m_compressed.data();
            zlib.avail_out = static_cast<uInt>(kChunkSize);
        }
        if (done)
            return;
    }
}

void PngEncoder::AddChunk(const char* type, const uint8_t* data, size_t size) {
    AppendBigEndian(m_file, static_cast<uint32_t>(size));
    // The checksum covers the type and the data but not the length, so it starts here.
    const size_t start = m_file.size();
    m_file.append(type, 4);
    if (size > 0)
        m_file.append(reinterpret_cast<const char*>(data), size);
    const auto* checked = reinterpret_cast<const Bytef*>(m_file.data() + start);
    AppendBigEndian(m_file, static_cast<uint32_t>(crc32(0, checked, static_cast<uInt>(size + 4))));
    // The signature is still in m_file at the first chunk, so the sink's first call, made from the
    // constructor, gets both together.
    if (m_sink) {
        m_sink(m_file);
        m_file.clear();
    }
}
