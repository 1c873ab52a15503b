/*
 * Lists the model's fields by name, so that generic code can read and write them without knowing
 * the struct.
 */
#include "gamePrototype/modules/level_gui/LevelGuiModel.h"

namespace vavar::match3 {

const FieldTable& LevelGuiModel::fields() const {
    // Built on the first call and shared by all instances, which works because the entries refer
    // to members and not to one object. A field left out here is not reachable through the table.
    static const FieldTable TABLE{
        field<&LevelGuiModel::regime>("regime"),
        field<&LevelGuiModel::movesTitle>("movesTitle"),
        field<&LevelGuiModel::moves>("moves"),
        field<&LevelGuiModel::scoreCurrent>("scoreCurrent"),
        field<&LevelGuiModel::scoreTotal>("scoreTotal"),
        field<&LevelGuiModel::stars>("stars"),
        field<&LevelGuiModel::starsPercetage>("starsPercetage"),
        field<&LevelGuiModel::enabled>("enabled"),
        field<&LevelGuiModel::isSuper>("isSuper"),
        field<&LevelGuiModel::task>("task"),
        field<&LevelGuiModel::targetTotal>("targetTotal"),
        field<&LevelGuiModel::targetCurrent>("targetCurrent"),
        field<&LevelGuiModel::targetType>("targetType"),
        field<&LevelGuiModel::targetSuccess>("targetSuccess"),
    };
    return TABLE;
}

} // namespace vavar::match3
