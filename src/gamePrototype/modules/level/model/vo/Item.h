#pragma once

#include "gamePrototype/modules/level/model/vo/Cell.h"

namespace vavar::match3 {

enum class ItemType { NORMAL, INGREDIENT };
[[nodiscard]] EnumNames namesOf(ItemType);

/// A piece on the board: a gem, a colorer, a grader, a spider or an ingredient.
struct Item final : Unit {
    /// The grade at which a grader is collected.
    static constexpr int LAST_GRADE = 2;

    [[nodiscard]] const FieldTable& fields() const override;
    /// Takes the id from the key in the store.
    void init() override;

    [[nodiscard]] CellPoint getPoint() const { return {x, y}; }
    [[nodiscard]] bool isIngredient() const { return type == ItemType::INGREDIENT; }
    [[nodiscard]] bool isColorer() const { return action == ItemAction::COLORER; }
    [[nodiscard]] bool isGrader() const { return action == ItemAction::GRADER; }
    [[nodiscard]] bool isSpider() const { return action == ItemAction::SPIDER; }
    [[nodiscard]] bool isUnripeGrader() const { return isGrader() && grade < LAST_GRADE; }

    /// Whether the two can stand in one match.
    [[nodiscard]] bool compare(const Item& other) const;
    [[nodiscard]] bool canUseBooster() const;
    /// A plain gem that has its colour.
    [[nodiscard]] bool pureMonster() const { return action == ItemAction::NONE && graphicId > 0 && !grayed; }
    [[nodiscard]] bool canModify() const { return !grayed && !(isColorer() && graphicId > 0); }
    /// Spiders and gray cells spoil gems and colorers.
    [[nodiscard]] bool canSpoil() const { return !isIngredient() && !isGrader() && !isSpider(); }

    /// A gem turns gray and a colorer loses its colour; both lose their counter. False if it was spoilt already.
    bool spoil();

    int id = NO_ITEM;
    int graphicId = NO_COLOR;
    ItemType type = ItemType::NORMAL;
    ItemAction action = ItemAction::NONE;
    int x = 0;
    int y = 0;
    /// A goal item counts, and scores, this many times more.
    int count = 0;
    int grade = 0;
    int value = 0;
    /// It was made in ice. This stays set after the thaw.
    bool frozen = false;
    bool grayed = false;
    /// It was changed, or its counter raised, in this step already.
    bool changed = false;
    bool countJust = false;
};

} // namespace vavar::match3
