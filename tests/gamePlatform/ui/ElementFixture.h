#pragma once

#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Json.h"
#include "support/display/TestStage.h"

namespace vavar {

/// A window of 400 x 400 units with bare kinds of element and no package. Every texture is 100 x 64,
/// red on the left and blue on the right, and a translation is its key in brackets.
class ElementFixture : public testing::Test, public Owner, private IFactoryAdapter {
protected:
    static constexpr Color RED = 0xFF0000;
    static constexpr Color BLUE = 0x0000FF;

    ElementFixture();
    ~ElementFixture() override;

    static Value json(std::string_view text) { return *parseJson(text); }

    /// An element of that kind, from the inside of its "properties" and of its "content".
    template <class Element = UIComponent>
    static Ref<Element> build(std::string_view kind, std::string_view properties, std::string_view content = {}) {
        return UIFactory::inst().createViewElement<Element>(
            kind, json(fmt::format(R"({{"properties": {{{}}}, "content": [{}]}})", properties, content)));
    }

    /// The same, on `screen` and laid out.
    template <class Element = UIComponent>
    Ref<Element> show(std::string_view kind, std::string_view properties, std::string_view content = {}) {
        Ref<Element> element = build<Element>(kind, properties, content);
        screen->addChild(element);
        screen->validate();
        return element;
    }

    void resize(Size window);

    TestStage stage{{400, 400}};
    Ref<UIComponent> screen;
    std::vector<std::string> sounds;

private:
    Ref<Texture> getTexture(std::string_view key) override;
    Ref<DisplayObject> getImage(std::string_view key) override;
    Ref<DisplayObject> getTiledImage(std::string_view key) override;
    Ref<DisplayObject> get9ScaleImage(std::string_view key, const Rectangle& grid) override;
    Ref<DisplayObject> getAnimation(const UIData&) override { return getImage({}); }
    void playByKey(std::string_view key, int) override { sounds.emplace_back(key); }
    std::string translate(std::string_view text) override { return fmt::format("[{}]", text); }
};

} // namespace vavar
