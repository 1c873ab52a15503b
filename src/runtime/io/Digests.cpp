/*
 * Converts bytes to MD5 digits and to and from Base64 with OpenSSL, sizing each buffer before the
 * call.
 */
#include "runtime/io/Digests.h"

#include "runtime/io/Files.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace vavar {
namespace {

constexpr std::size_t MD5_BYTES = 16;
constexpr std::size_t GROUP_BYTES = 3;
constexpr std::size_t GROUP_LETTERS = 4;

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_BYTES> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string encodeBase64(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 letters. The null that OpenSSL
    // adds falls on the string's own terminator.
    std::string text((bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_LETTERS, '\0');
    EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size()));
    return text;
}

Result<std::string> decodeBase64(std::string_view text) {
    const Failure malformed{"Malformed Base64"};
    // Counts from the first "=" to the end: 2 for "TQ==", 0 if there is none. "T=Q=" counts 3 and
    // is refused.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() > LARGEST_FILE || text.size() % GROUP_LETTERS != 0 || padding >= GROUP_BYTES ||
        (padding > 0 && !text.ends_with('='))) {
        return malformed;
    }
    std::string bytes(text.size() / GROUP_LETTERS * GROUP_BYTES, '\0');
    // OpenSSL counts the padding as zero bytes, so "TQ==" yields 3 and the resize below cuts that
    // to 1. It returns a negative number for foreign letters.
    if (!text.empty() &&
        EVP_DecodeBlock(output(bytes), input(text), static_cast<int>(text.size())) != std::ssize(bytes)) {
        return malformed;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace vavar
