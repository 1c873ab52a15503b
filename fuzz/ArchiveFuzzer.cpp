// The containers: the same bytes are tried as zip, gzip, XML and JSON.

#include "Harness.h"
#include "runtime/base/Json.h"
#include "runtime/io/Gzip.h"
#include "runtime/io/Xml.h"
#include "runtime/io/ZipArchive.h"

#include <tuple>

namespace vavar {

namespace {

constexpr std::size_t LIMIT = 100'000;

// Relies on listNames accepting whatever unpack accepts, since the names are dereferenced as soon
// as unpacking succeeds.
void tryZip(std::string_view bytes) {
    const auto names = ZipArchive::listNames(bytes);
    if (const auto archive = ZipArchive::unpack(bytes, LIMIT)) {
        // The limit binds the archive as a whole: two entries of 60,000 bytes each break it with
        // 120,000, though either alone would fit.
        std::size_t total = 0;
        for (const std::string& name : *names) {
            require(archive->find(name) != nullptr, "a listed file is found");
        }
        for (const ZipArchive::Entry& entry : archive->entries()) {
            total += entry.bytes.size();
        }
        require(total <= LIMIT, "a zip archive keeps to the limit");
    }
}

void tryGzip(std::string_view bytes) {
    const auto inflated = gunzip(bytes, LIMIT);
    // A refused stream passes, and so does one of exactly 100,000 bytes.
    require(!inflated || inflated->size() <= LIMIT, "a gzip stream keeps to the limit");
}

void tryXml(std::string_view text) {
    if (const auto root = Xml::parse(text)) {
        for (const Xml& child : root->children()) {
            // The results are dropped; the calls are made for what a sanitizer may report in them.
            std::ignore = std::tuple(child.text(), child.number("x"), child.descendants(child.name()));
        }
    }
}

void tryJson(std::string_view text) {
    if (const auto value = parseJson(text)) {
        // Compares the parsed values, not the texts, so the writer may space things differently
        // from the input.
        require(jsonIn(toJson(*value)) == *value, "written JSON reads back the same");
        std::ignore = std::tuple(value->toString(), value->toInt(), value->toInt64());
    }
}

} // namespace

void fuzz(std::string_view input) {
    tryZip(input);
    tryGzip(input);
    tryXml(input);
    tryJson(input);
}

} // namespace vavar
