/*
 * Inflates gzip data held in memory: zlib fills a fixed chunk again and again, and each is
 * appended to the result. The total is checked before each append, so a small input that swells
 * enormously is stopped early.
 */
#include "runtime/io/Gzip.h"

#include <fmt/core.h>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace vavar {
namespace {

// The added 16 tells zlib to expect a gzip header and trailer, not zlib's own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr std::size_t CHUNK_BYTES = 32 * 1024;

} // namespace

bool isGzip(std::string_view bytes) {
    return bytes.starts_with("\x1f\x8b");
}

Result<std::string> gunzip(std::string_view bytes, std::size_t limit) {
    z_stream stream{};
    // The size is tested first, so that the cast to uInt below loses no bits.
    if (bytes.size() > LARGEST_FILE || inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) {
        return Failure{"The gzip data is too large"};
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string inflated;
    std::array<char, CHUNK_BYTES> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            // When the input runs out before the end of the stream, zlib gives an error status but
            // no message.
            return Failure{fmt::format("Damaged gzip data: {}", stream.msg ? stream.msg : "it ends early")};
        }
        if (stream.total_out > limit) {
            return Failure{"The gzip data is too large"};
        }
        inflated.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return inflated;
}

} // namespace vavar
