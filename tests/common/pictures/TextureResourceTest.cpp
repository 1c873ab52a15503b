/*
 * Follows a picture from packed bytes through an asset to a texture, and checks when subscribers
 * of the texture resource hear of it. A callback notes its name with "+" if the resource has a
 * texture by then and with "-" if it has none. The resource works on an asset that the test also
 * holds, so the state that asset is already in decides whether a load comes first.
 */
#include "common/assets/pictures/TextureResource.h"

#include "common/assets/AssetManager.h"
#include "common/assets/pictures/GameSceneBackgroundAsset.h"
#include "common/assets/pictures/PNGAsset.h"
#include "runtime/base/Log.h"
#include "support/io/Packing.h"
#include "support/io/TestDevice.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;

class Pictures : public testing::Test, public TestDevice, public Owner {
protected:
    Pictures() { AssetManager::current().setContext(AssetManagerContext::WEB); }

    // The name is moved into the callback, which is called after this function has returned.
    Resource::Subscriber note(std::string name) {
        return {this, [this, name = std::move(name)](TextureResource& ended) {
                    calls.push_back(name + (ended.texture() ? "+" : "-"));
                }};
    }

    std::vector<std::string> takeCalls() {
        time.settle();
        return std::exchange(calls, {});
    }

    const std::string picture = Bitmap(8, 4).encodePng();
    LogCapture log;
    std::vector<std::string> calls;
    // Has to be declared before the resource, which is made from it.
    Ref<PNGAsset> png = make<PNGAsset>(AssetInfo{.assetPath = "a.png"});
    Ref<TextureResource> resource = make<TextureResource>(png, 1);
};

TEST_F(Pictures, SubscribersHearLatestFirstAndADisposedResourceLoadsAgain) {
    package.write("a.png", picture);
    resource->addEventListener(ResourceEvent::RESOURCE_READY, {this, [this] { calls.emplace_back("ready"); }});
    resource->subscribe(note("a")).subscribe(note("b"));
    // Disposing is refused while the load is under way, and the refusal does no harm: both
    // subscribers are still answered.
    EXPECT_THROW(resource->dispose(), Error);
    EXPECT_THAT(takeCalls(), ElementsAre("b+", "a+", "ready"));

    // The resource is ready, but the answer waits for time to move on, and the ready event is not
    // sent a second time.
    resource->subscribe(note("late"));
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_THAT(takeCalls(), ElementsAre("late+"));

    // This reference keeps the texture usable after the resource is disposed, while the asset
    // behind it goes back to idle.
    const Ref<Texture> stillDrawn = resource->texture();
    resource->dispose();
    EXPECT_EQ(png->status(), Asset::STATUS_IDLE);
    EXPECT_EQ(stillDrawn->width(), 8);
    // Subscribing is enough to start the new load. The earlier subscribers are gone by now, but
    // the event listener has survived the disposal.
    resource->subscribe(note("again"));
    EXPECT_THAT(takeCalls(), ElementsAre("again+", "ready"));
}

TEST_F(Pictures, AnAssetThatFailedBeforeReportsItsNewLoad) {
    package.write("a.png", picture.substr(0, 40));
    // The 40 bytes in the file cover the PNG signature and header, 33 bytes together, and break
    // off in what follows.
    resource->subscribe(note("cut"));
    EXPECT_THAT(takeCalls(), ElementsAre("cut-"));
    EXPECT_EQ(png->status(), Asset::STATUS_READY_FAIL);

    package.write("a.png", picture);
    // The asset still carries its failure here. A new resource has to load it again instead of
    // passing on the old result.
    const auto second = make<TextureResource>(png, 1);
    second->subscribe(note("mended"));
    EXPECT_THAT(takeCalls(), ElementsAre("mended+"));
}

TEST_F(Pictures, ALoadedBackgroundBecomesATextureAtOnce) {
    package.write("img/backgrounds/3.atf", gzipOf(picture));
    const auto background = make<GameSceneBackgroundAsset>();
    // The name "3" becomes img/backgrounds/3.atf, whose content is a gzipped PNG in spite of its
    // ending.
    background->needBitmap().load("3");
    time.settle();
    EXPECT_EQ(background->bitmap()->height(), 4);

    resource = make<TextureResource>(background, 2);
    resource->subscribe(note("at once"));
    // Looks at the list without letting time pass: the asset is loaded and its bitmap at hand, so
    // the callback ran inside subscribe().
    ASSERT_THAT(calls, ElementsAre("at once+"));
    // The scale of 2 halves the width of 8 pixels.
    EXPECT_EQ(resource->texture()->width(), 4);

    package.write("img/backgrounds/4.atf", gzipOf(picture.substr(0, 40)));
    // A damaged picture makes the load fail even when no bitmap was asked for.
    background->needBitmap(false).load("4");
    time.settle();
    EXPECT_EQ(background->status(), Asset::STATUS_READY_FAIL);
}

} // namespace
} // namespace vavar
