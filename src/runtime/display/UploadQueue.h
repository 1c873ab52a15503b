#pragma once

#include "runtime/display/TexturePage.h"

#include <deque>
#include <future>

namespace vavar {

/// Gets texture pages ready in the frames before they are drawn, a little in each: a page that has
/// let go of its pixels is decoded off the frame, on the shared pool (`OffFramePool`), and waiting pixels move to the
/// device a band of rows at a time, within a budget of bytes a frame. Pages are served in the order asked. It also
/// decodes more pixels for pages that are drawn larger than they hold.
class UploadQueue {
public:
    /// Half a page of 1024 x 1024: well under a millisecond of a software driver's time once the
    /// texture exists, and far less of a graphics card's.
    static constexpr std::size_t BYTES_PER_FRAME = std::size_t{2} << 20;

    UploadQueue() = default;
    UploadQueue(const UploadQueue&) = delete;
    UploadQueue& operator=(const UploadQueue&) = delete;
    ~UploadQueue();

    void add(TexturePage& page);
    void refine(TexturePage& page);
    /// Spends one frame's budget.
    void run(GraphicsDevice& device);
    [[nodiscard]] bool isEmpty() const { return _pages.empty(); }

private:
    struct Entry {
        Ref<TexturePage> page;
        std::future<Result<Bitmap>> pixels;
        bool refining = false;
    };

    /// False once the entry has nothing more to do.
    bool serve(Entry& entry, GraphicsDevice& device, std::size_t& budget);

    std::deque<Entry> _pages;
};

} // namespace vavar
