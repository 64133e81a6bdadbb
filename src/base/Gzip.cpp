/*
 * Turns bytes into deflate data and back through zlib. Both directions set up a stream for the
 * chosen wrapping, then share one loop that collects the output in chunks. Trouble while reading
 * gives nothing, while a failure to start compressing throws.
 */
#include "base/Gzip.h"

#include "base/Error.h"

#include <array>
#include <memory>
#include <zlib.h>

namespace Gzip {
namespace {

int WindowBits(Wrapping wrapping) {
    constexpr int kGzipFlag = 16;
    // zlib takes the wrapping from this number: with MAX_WBITS at 15, raw is -15, zlib 15 and gzip
    // 31.
    return wrapping == Wrapping::Raw ? -MAX_WBITS : MAX_WBITS + (wrapping == Wrapping::Gzip ? kGzipFlag : 0);
}

// Feeds all of the input through a stream that has been set up, and ends it.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, int (*end)(z_streamp),
                                std::string_view input, size_t sizeLimit) {
    // Ends the stream on every way out, also when growing the output throws.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ender(&stream, end);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    // Tested between chunks, so the output passes the limit by at most one chunk before it is
    // refused.
    while (status == Z_OK && output.size() <= sizeLimit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Cut-off input leaves the loop without Z_STREAM_END.
    if (status != Z_STREAM_END || output.size() > sizeLimit)
        return std::nullopt;
    return output;
}

} // namespace

std::string Compress(std::string_view bytes, Wrapping wrapping) {
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(wrapping), kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("Cannot start compressing");
    return Pump(stream, deflate, Z_FINISH, deflateEnd, bytes, SIZE_MAX).value();
}

std::optional<std::string> Decompress(std::string_view bytes, Wrapping wrapping, size_t sizeLimit) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits(wrapping)) != Z_OK)
        return std::nullopt;
    return Pump(stream, inflate, Z_NO_FLUSH, inflateEnd, bytes, sizeLimit);
}

} // namespace Gzip
