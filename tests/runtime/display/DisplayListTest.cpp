/*
 * Builds small display trees on a test stage and checks their geometry, their events and their
 * lifetime. Listeners write names into one list, whose order shows how an event travels through
 * the tree. Several tests change the tree or dispose objects from inside a listener, and compare
 * the count of live objects before and after to find any that are kept too long.
 */
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "support/display/TestStage.h"

#include <numbers>

namespace vavar {
namespace {

using testing::ElementsAre;

void expectNear(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

class DisplayListTest : public testing::Test, public Owner {
protected:
    // Makes a sprite that notes "+name" when it comes onto the stage and "-name" when it leaves.
    // The listener expects a stage in both cases, so the leaving event has to come before the
    // stage is taken away. It captures a bare pointer, because a Ref held by the sprite's own
    // listener would keep the sprite alive for good.
    Ref<Sprite> watched(const std::string& name) {
        auto sprite = make<Sprite>();
        for (const auto type : {DisplayEvent::ADDED_TO_STAGE, DisplayEvent::REMOVED_FROM_STAGE}) {
            const std::string entry = (type == DisplayEvent::ADDED_TO_STAGE ? "+" : "-") + name;
            sprite->addEventListener(type, {this, [this, entry, object = sprite.get()] {
                                                EXPECT_NE(object->stage(), nullptr) << entry;
                                                heard.push_back(entry);
                                            }});
        }
        return sprite;
    }

    std::vector<std::string> heard;
    TestStage phone{{100, 100}};
};

TEST_F(DisplayListTest, MapsBoundsAndPointsThroughPivotScaleAndRotation) {
    const auto holder = phone.add<Sprite>();
    holder->setPosition(100, 50);
    holder->setScale(2);
    const auto quad = holder->addNew<Quad>(40, 10);
    quad->alignPivot();
    quad->setRotation(std::numbers::pi / 2);
    const auto cousin = phone.add<Sprite>();
    cousin->setX(30);

    // A quarter turn about the centre makes 40 by 10 into 10 by 40 around the origin. The holder
    // doubles that and moves it by (100, 50): 100 - 10 = 90 and 50 - 40 = 10. The cousin stands at
    // x = 30, so it sees 90 - 30 = 60.
    expectNear(quad->bounds(), {-5, -20, 10, 40});
    expectNear(holder->bounds(), {90, 10, 20, 80});
    expectNear(quad->getBounds(cousin), {60, 10, 20, 80});
    EXPECT_NEAR((quad->localToGlobal({0, 0}) - Point{110, 10}).length(), 0, 1e-9);
    EXPECT_NEAR(quad->globalToLocal({110, 10}).length(), 0, 1e-9);
}

TEST_F(DisplayListTest, AMatrixSurvivesBeingTakenApart) {
    // These are a quarter turn with unequal scales, a skew, a mirroring and a mirrored turn. A
    // point must land where the matrix itself maps it, even after x has been read and set again.
    for (const Matrix matrix : {Matrix{0, 2, -3, 0, 5, 6}, Matrix{1, 0.5, 0.2, 1, 0, 0}, Matrix{-1, 0, 0, 2, 1, 1},
                                Matrix{0.6, 0.8, 0.8, -0.6, 0, 0}}) {
        const auto quad = make<Quad>(1, 1);
        quad->setTransformationMatrix(matrix);
        quad->setX(quad->x());
        EXPECT_NEAR((quad->localToGlobal({3, 7}) - matrix.map({3, 7})).length(), 0, 1e-9);
    }
}

TEST_F(DisplayListTest, SizeScalesAnImageButResizesAScale9Image) {
    const auto image = make<Image>(solidTexture(20, 20));
    image->setWidth(60);
    EXPECT_EQ(image->scaleX(), 3);

    const auto panel = make<Scale9Image>(solidTexture(20, 20), Rectangle{5, 5, 10, 10});
    panel->setScale(2);
    // The width is set in the panel's own units and read in its parent's, so 60 at scale 2 reads
    // as 120. The plain image above changes its scale instead.
    panel->setWidth(60);
    EXPECT_EQ(panel->scaleX(), 2);
    EXPECT_EQ(panel->width(), 120);
}

TEST_F(DisplayListTest, AnnouncesTheStageOnceToEachObject) {
    const auto parent = watched("parent");
    const auto child = watched("child");
    parent->addChild(child);
    // The parent gains a child in the middle of its own announcement. That child must hear of the
    // stage once, not a second time when the announcement reaches the children.
    parent->addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, [&] { parent->addChild(watched("late")); }});

    phone.stage().addChild(parent);
    // Adding a child that is already there moves it to the end, behind "late", without a new
    // event.
    parent->addChild(child);
    EXPECT_EQ(parent->getChildIndex(child), 1);
    parent->removeFromParent();

    EXPECT_THAT(heard, ElementsAre("+parent", "+late", "+child", "-parent", "-late", "-child"));
    EXPECT_EQ(child->stage(), nullptr);
    // The child is still inside the parent, so this would close a circle and is refused.
    EXPECT_THROW(child->addChild(parent), Error);
}

TEST_F(DisplayListTest, ABroadcastReachesTheListenersOfTheWholeTreeParentsFirst) {
    constexpr std::string_view CALL = "call";
    const auto root = make<Sprite>();
    const auto listen = [&](DisplayObject& object, const std::string& name) {
        object.addEventListener(CALL, {this, [this, name] { heard.push_back(name); }});
    };
    const auto middle = root->addNew<Sprite>();
    const auto leaf = middle->addNew<Quad>(1, 1);
    root->addNew<Sprite>()->addNew<Quad>(1, 1);
    listen(*leaf, "leaf");
    listen(*root, "root");
    // Listeners that come or go meanwhile do not change who hears this one.
    listen(*middle, "middle");
    // The leaf is taken out before its turn and still hears the event, while the quad added by the
    // root's listener does not.
    middle->addEventListener(CALL, {this, [&] { leaf->removeFromParent(); }});
    root->addEventListener(CALL, {this, [&] { listen(*root->addNew<Quad>(1, 1), "late"); }});

    root->broadcastEvent(Event(CALL));
    EXPECT_THAT(heard, ElementsAre("root", "middle", "leaf"));
}

TEST_F(DisplayListTest, AnObjectMayDisposeItselfAsItLeavesTheStage) {
    const std::size_t before = Object::liveCount();
    // A bare pointer, so that after the block below the stage alone keeps the sprite alive.
    Sprite* screen = nullptr;
    {
        const auto made = watched("screen");
        made->addChild(watched("child"));
        phone.stage().addChild(made);
        screen = made;
    }
    screen->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {screen, &Sprite::dispose});

    screen->removeFromParent();

    // The child is still told, although its parent was disposed by its own listener just before.
    EXPECT_THAT(heard, ElementsAre("+screen", "+child", "-screen", "-child"));
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(DisplayListTest, AListenerMayDisposeItsDispatcherAndItsAncestorsMidTouch) {
    const std::size_t before = Object::liveCount();
    Sprite* dialog = phone.add<Sprite>();
    Quad* button = dialog->addNew<Sprite>()->addNew<Quad>(50, 50);
    button->addEventListener(TouchEvent::TOUCH, {dialog, &Sprite::dispose});
    button->addEventListener(TouchEvent::TOUCH, {this, [&] { heard.emplace_back("button"); }});
    dialog->addEventListener(TouchEvent::TOUCH, {this, [&] { heard.emplace_back("dialog"); }});

    phone.tap({10, 10});

    // Disposing the dialog in the first listener silences the rest, both the second one on the
    // button and the one on the dialog further up.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(DisplayListTest, EnterFrameComesOnlyOnTheStage) {
    const auto sprite = make<Sprite>();
    Seconds passed = 0;
    sprite->addEventListener(EnterFrameEvent::ENTER_FRAME,
                             {this, [&](EnterFrameEvent& event) { passed += event.passedTime(); }});
    phone.run(1);
    phone.stage().addChild(sprite);
    phone.run(0.5);
    sprite->dispose();
    phone.run(1);
    // Of the 2.5 seconds run, the sprite was on the stage for 0.5. The time before it was added
    // and after it was disposed does not count.
    EXPECT_NEAR(passed, 0.5, 0.001);
}

TEST_F(DisplayListTest, AMovieClipLoopsOrEndsOnItsLastFrame) {
    const std::vector frames{solidTexture(1, 1), solidTexture(2, 2), solidTexture(3, 3)};
    const auto clip = phone.add<MovieClip>(frames, 10, phone.time().scheduler().frames());
    clip->addEventListener(Event::COMPLETE, {this, [&] { heard.emplace_back("end"); }});
    clip->play();
    phone.run(0.45);
    // Three frames at 10 a second loop every 0.3 seconds, so 0.45 is 0.15 into the second round,
    // on the second frame. The first "end" came at 0.3.
    EXPECT_EQ(clip->texture(), frames[1].get());

    clip->setLoop(false);
    phone.run(1);
    EXPECT_EQ(clip->texture(), frames[2].get());
    // Without looping the clip stops at 0.6 and stays there, so the remaining time adds one "end"
    // and no more.
    EXPECT_THAT(heard, ElementsAre("end", "end"));
}

} // namespace
} // namespace vavar
