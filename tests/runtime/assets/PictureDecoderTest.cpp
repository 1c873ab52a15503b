#include "runtime/assets/PictureDecoder.h"

#include "runtime/base/VirtualTime.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

TEST(PictureDecoderTest, HandsEachOfManyPicturesOverInALaterTurnUnlessDestroyedFirst) {
    VirtualTime time;
    Owner owner;
    constexpr int PICTURES = 24;
    std::vector<int> sides(PICTURES, 0);
    std::vector<std::unique_ptr<PictureDecoder>> decoders;
    for (int i = 0; i < PICTURES; ++i) {
        const std::string file = i == 5 ? "not a picture" : Bitmap(i + 1, 2, Pixel::of(0x336699)).encodePng();
        decoders.push_back(std::make_unique<PictureDecoder>(
            file, PictureDecoder::Completion(
                      &owner, [&sides, i](Result<Bitmap>& picture) { sides[i] = picture ? picture->width() : -1; })));
    }
    decoders[7].reset();
    EXPECT_THAT(sides, testing::Each(0));

    time.settle();
    for (int i = 0; i < PICTURES; ++i) {
        EXPECT_EQ(sides[i], i == 5 ? -1 : i == 7 ? 0 : i + 1) << i;
    }
}

} // namespace
} // namespace vavar
