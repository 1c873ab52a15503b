#pragma once

#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/level/view/BorderTiles.h"
#include "gamePrototype/modules/level/view/LevelView.h"

namespace vavar::match3 {

/// Fills an empty board view from the model, once. From then on only the animator changes it.
class LevelCreator {
public:
    LevelCreator(LevelView& view, const LevelModel& model) : _view(view), _model(model) {}

    void execute() const {
        for (const Cell* cell : _model.cells()) {
            const bool lightSkin = (cell->indexX + cell->indexY) % 2 != 0;
            _view.addCell(*cell, lightSkin, getCellType(_model, cell->getPoint()), _model.borderColor);
        }
        for (const Item& item : _model.items) {
            _view.addItem(item);
        }
        _view.flattenGround();
    }

private:
    LevelView& _view;
    const LevelModel& _model;
};

} // namespace vavar::match3
