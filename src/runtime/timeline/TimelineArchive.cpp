/*
 * Turns the bytes of an animation archive into timelines, in two stages. The first unpacks it,
 * parses its texts and may decode its pages, keeping each result, good or failed, in the parts.
 * The second goes through the entries once to collect regions and timeline sources, and only then
 * reads the timelines, calling itself through `readTimeline` for nested ones. An `Error` thrown in
 * the second stage ends the whole read and comes back as a failure.
 */
#include "runtime/timeline/TimelineArchive.h"

#include "runtime/assets/PictureShelf.h"
#include "runtime/assets/TextureAtlas.h"
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "runtime/timeline/TimelineReader.h"

#include <map>

namespace vavar {

namespace {

// Counts indexes rather than pictures: two indexes that name one picture count as two pages.
constexpr std::size_t MAX_PAGES = 8;
// For all timelines of the archive together, as `reserve` adds them up.
constexpr std::size_t MAX_INSTANCES = 1'000'000;
// In levels, where a timeline that nests nothing has one.
constexpr std::size_t MAX_NESTING = 16;
/// Nesting multiplies, so a few small timelines could otherwise ask a reel for billions of parts.
constexpr std::size_t MAX_PARTS = 10'000;

// No grid at all is fine, but one that is given must be four finite numbers.
std::optional<Rectangle> readGrid(const Xml& entry) {
    if (!entry.hasAttribute("grid")) {
        return std::nullopt;
    }
    std::vector<double> numbers;
    for (const std::string& word : split(entry.attribute("grid"), " ")) {
        numbers.push_back(parseNumber(word));
    }
    if (numbers.size() != 4 || !std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); })) {
        throw Error("a grid is malformed");
    }
    return Rectangle{numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// Reads each timeline of one archive when it is first needed, so that nested ones come first.
class ArchiveReader final : private TimelineSupplies {
public:
    // The parts must outlive the reader, which moves sources and pictures out of them, so they
    // serve for one read.
    ArchiveReader(ArchiveParts& parts, double scale, double contentScaleFactor)
        : _archive(*parts.archive), _parts(parts), _scale(scale), _contentScaleFactor(contentScaleFactor) {}

    Timelines readAll() {
        std::vector<std::string> ids;
        // Timelines are only collected in this pass, so a source may stand before the pages and
        // nested timelines that it names.
        for (const auto& entry : _archive.entries()) {
            if (const auto index = _parts.indexes.find(entry.name); index != _parts.indexes.end()) {
                readPage(*index->second);
            } else if (const auto source = _parts.sources.find(entry.name); source != _parts.sources.end()) {
                Value& value = *source->second;
                ids.push_back(value["id"].toString());
                // Filed under the id in the source, not the file's name, because nested timelines
                // are asked for by id.
                _entries[ids.back()].source = std::move(value);
            }
        }
        if (ids.empty()) {
            throw Error("the archive holds no timeline");
        }
        Timelines timelines;
        for (const std::string& id : ids) {
            // One that an earlier timeline nests has been read by now and is handed out again, so
            // both share one object.
            timelines.push_back(nestedTimeline(id));
        }
        return timelines;
    }

private:
    struct Entry {
        Value source;
        Ref<Timeline> timeline;
        /// With those of the nested timelines.
        std::size_t parts = 0;
        std::size_t depth = 1;
    };

    void readPage(const Xml& index) {
        const std::string path = index.attribute("imagePath");
        const ZipArchive::Entry* picture = _archive.find(path);
        if (!picture) {
            throw Error(fmt::format("the page '{}' is missing", path));
        }
        // Counted before decoding, so that a page over the limit costs no decoding.
        if (++_pages > MAX_PAGES) {
            throw Error("the archive has too many pages");
        }
        // Another index may name the same page, and then decodes it again. The game may also have
        // loaded the same archive before, such as the board's monsters, and then the page is kept once.
        const PictureShelf::Key key = PictureShelf::keyOf(picture->bytes);
        Ref<Texture> page = PictureShelf::find(key, {});
        if (!page) {
            // Takes the picture out of the parts, so that one decoded beforehand is moved rather
            // than copied or decoded again.
            auto decoded = _parts.pictures.extract(path);
            page = PictureShelf::make(key, decoded ? std::move(decoded.mapped()) : *Bitmap::decode(picture->bytes), {});
            page->page().keepEncoded(picture->bytes);
            page->page().expectDrawnAtScale();
        }
        const Ref<TextureAtlas> atlas = *TextureAtlas::read(index, *page);
        for (const Xml& entry : index.children("SubTexture")) {
            const std::string name = entry.attribute("name");
            // All pages share one map, so a later region replaces an earlier one of the same name.
            _regions[name] = {
                atlas->getTexture(name), {entry.number("pivotX"), entry.number("pivotY")}, readGrid(entry)};
        }
    }

    TimelineRegion region(const std::string& name) override {
        const auto found = _regions.find(name);
        if (found == _regions.end()) {
            throw Error(fmt::format("the region '{}' is missing", name));
        }
        return found->second;
    }

    // Both `readAll` and `readTimeline` come through here, and whichever asks first causes the
    // reading.
    Ref<Timeline> nestedTimeline(const std::string& id) override {
        const auto found = _entries.find(id);
        if (found == _entries.end()) {
            throw Error(fmt::format("the timeline '{}' is missing", id));
        }
        Entry& entry = found->second;
        if (!entry.timeline) {
            read(id, entry);
        }
        return entry.timeline;
    }

    // `readTimeline` calls this before it makes its frames, so the limit strikes before the memory
    // is taken.
    void reserve(std::size_t instances) override {
        _instances += instances;
        if (_instances > MAX_INSTANCES) {
            throw Error("the archive has too many frames");
        }
    }

    // Calls itself through `readTimeline` and `nestedTimeline`, with `_beingRead` as the path down
    // to this timeline. If A nests B and B nests A, the second request for A finds it on the path;
    // without that check the recursion would not end.
    void read(const std::string& id, Entry& entry) {
        if (std::ranges::find(_beingRead, id) != _beingRead.end()) {
            throw Error(fmt::format("the timeline '{}' nests itself", id));
        }
        // Checked on the way down as well, to bound the recursion itself. The parts are not known
        // yet.
        refuseExcess(id, _beingRead.size(), 0);
        _beingRead.push_back(id);
        // Nested timelines are finished before this returns, so their counts below are final.
        entry.timeline = make<Timeline>(readTimeline(entry.source, *this), _scale, _contentScaleFactor);
        _beingRead.pop_back();

        // An object counts as one part, plus the parts of the timeline it shows. Three pictures
        // and two objects that each show a timeline of 10 parts make 3 + 2 * (1 + 10) = 25.
        for (const TimelineObject& object : entry.timeline->config().objects) {
            ++entry.parts;
            if (const auto* nested = std::get_if<Ref<Timeline>>(&object.content)) {
                const Entry& inner = _entries.at((*nested)->id());
                entry.parts += inner.parts;
                // The deepest branch counts: beside nested depths of 1 and 3 this one becomes 4.
                entry.depth = std::max(entry.depth, inner.depth + 1);
            }
        }
        refuseExcess(id, entry.depth, entry.parts);
    }

    static void refuseExcess(const std::string& id, std::size_t depth, std::size_t parts) {
        if (depth > MAX_NESTING || parts > MAX_PARTS) {
            throw Error(fmt::format("the timeline '{}' nests too much", id));
        }
    }

    const ZipArchive& _archive;
    ArchiveParts& _parts;
    double _scale;
    double _contentScaleFactor;
    std::map<std::string, TimelineRegion> _regions;
    std::map<std::string, Entry> _entries;
    // From the outermost timeline to the innermost.
    std::vector<std::string> _beingRead;
    std::size_t _pages = 0;
    std::size_t _instances = 0;
};

} // namespace

// Picks files by their endings and passes over the rest. Failures to parse are stored, not thrown.
ArchiveParts readArchiveParts(std::string_view bytes, bool decodingPages) {
    ArchiveParts parts;
    parts.archive = ZipArchive::unpack(bytes);
    if (!parts.archive) {
        return parts;
    }
    for (const auto& [name, text] : parts.archive->entries()) {
        if (name.ends_with(".jiv")) {
            parts.sources.emplace(name, parseJson(text));
            continue;
        }
        if (!name.ends_with(".xml")) {
            continue;
        }
        const Result<Xml>& page = parts.indexes.emplace(name, Xml::parse(text)).first->second;
        const ZipArchive::Entry* picture = page ? parts.archive->find(page->attribute("imagePath")) : nullptr;
        // Pictures past the limit, or that fail to decode, are left to `readPage`.
        if (decodingPages && picture && parts.pictures.size() < MAX_PAGES) {
            if (Result<Bitmap> decoded = Bitmap::decode(picture->bytes)) {
                parts.pictures.insert_or_assign(picture->name, *std::move(decoded));
            }
        }
    }
    return parts;
}

// Takes the parts by value because the reader uses them up.
Result<Timelines> decodeTimelineArchive(ArchiveParts parts, double scale, double contentScaleFactor) {
    try {
        if (!parts.archive) {
            return parts.archive.failure();
        }
        return ArchiveReader(parts, scale, contentScaleFactor).readAll();
    } catch (const Error& error) {
        return Failure{error.what()};
    }
}

Result<Timelines> decodeTimelineArchive(std::string_view bytes, double scale, double contentScaleFactor) {
    // Leaves decoding to `readPage`, which can skip pages that the shelf already holds.
    return decodeTimelineArchive(readArchiveParts(bytes, false), scale, contentScaleFactor);
}

} // namespace vavar
