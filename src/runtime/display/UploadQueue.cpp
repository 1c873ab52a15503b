#include "runtime/display/UploadQueue.h"

#include "runtime/base/OffFrame.h"

namespace vavar {
namespace {

Result<Bitmap> decode(const std::string& bytes, int divisor) {
    auto pixels = Bitmap::decode(bytes);
    // Here rather than on the main thread, where the page would.
    for (; pixels && divisor > 1; divisor /= 2) {
        *pixels = pixels->halved();
    }
    forgetThreadPictures();
    return pixels;
}

/// On the threads that decode the other pictures and read the answers: a resize or a restored
/// window asks again for every page at once.
std::future<Result<Bitmap>> startDecoding(const TexturePage& page) {
    return startOffFrame([bytes = page.encoded(), divisor = page.wantedDivisor()] { return decode(bytes, divisor); });
}

bool isReady(const std::future<Result<Bitmap>>& pixels) {
    return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

UploadQueue::~UploadQueue() {
    for (const Entry& entry : _pages) {
        if (entry.refining) {
            // It may ask again, of another engine.
            entry.page->refine({});
        }
    }
}

void UploadQueue::add(TexturePage& page) {
    Entry entry{&page, {}};
    if (page.isReleased()) {
        entry.pixels = startDecoding(page);
    }
    _pages.push_back(std::move(entry));
}

void UploadQueue::refine(TexturePage& page) {
    _pages.push_back({&page, startDecoding(page), true});
}

void UploadQueue::run(GraphicsDevice& device) {
    std::size_t budget = BYTES_PER_FRAME;
    std::erase_if(_pages, [&](Entry& entry) { return !serve(entry, device, budget); });
}

bool UploadQueue::serve(Entry& entry, GraphicsDevice& device, std::size_t& budget) {
    TexturePage& page = *entry.page;
    if (entry.pixels.valid()) {
        if (!isReady(entry.pixels)) {
            return true;
        }
        Result<Bitmap> pixels = entry.pixels.get();
        if (entry.refining) {
            if (pixels) {
                page.refine(std::move(*pixels));
            }
            return false;
        }
        if (page.isWanted() && pixels) {
            page.restore(std::move(*pixels));
        }
    }
    if (!page.isWanted() || page.isReleased()) {
        return false;
    }
    while (budget > 0 && !page.isStored()) {
        const std::size_t moved = page.store(device, budget);
        if (moved == 0) {
            // The device keeps no copies.
            return false;
        }
        budget -= std::min(budget, moved);
    }
    return !page.isStored();
}

} // namespace vavar
