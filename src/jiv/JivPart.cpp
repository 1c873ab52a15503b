/*
 * Builds the display object for one timeline object, a picture, a text or a nested reel, and
 * places it for each instance it is given. The constructor picks the kind and, for a mask, adds a
 * container that the view masks. apply() then sets alpha, matrix, colour and filter on the view or
 * on the replacer standing in for it. The part holds a reference to the timeline because its
 * object is only referred to, not copied.
 */
#include "jiv/JivPart.h"

#include "jiv/JivReel.h"
#include "runtime/display/Filter.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"

namespace vavar {

JivPart::JivPart(const Timeline& timeline, const TimelineObject& object, double fps)
    : _timeline(&timeline), _object(object) {
    if (const auto* region = std::get_if<TimelineRegion>(&object.content)) {
        makeImage(*region);
    } else if (const auto* text = std::get_if<TimelineText>(&object.content)) {
        makeText(*text);
    } else {
        const auto reel = make<JivReel>(std::get<Ref<Timeline>>(object.content), fps, false);
        if (object.maxSize) {
            // A nested reel takes its limit in scaled units: 100 by 50 at scale 2 becomes 200 by
            // 100.
            reel->setMaxSize(Size{object.maxSize->width * timeline.scale(), object.maxSize->height * timeline.scale()});
        }
        _view = _reel = reel;
    }
    if (object.isMask) {
        _maskContainer = make<Sprite>();
        // The view becomes the container's mask, so it clips whatever is put inside.
        _maskContainer->setMask(_view);
    } else if (object.filter && !object.mask && !_reel) {
        _filter = object.filter->makeFilter(1);
    }
}

JivPart::~JivPart() = default;

void JivPart::makeImage(const TimelineRegion& region) {
    _pivot = region.pivot;
    // A mask is a plain image even if its region has a grid.
    if (region.grid && !_object.isMask) {
        const auto sliced = make<Scale9Image>(region.texture, *region.grid);
        _view = _image = _sliced = sliced;
    } else {
        const auto image = make<Image>(region.texture);
        _view = _image = image;
    }
}

void JivPart::makeText(const TimelineText& text) {
    _view = make<TextField>(text.size.width, text.size.height, text.text, text.format);
}

// A replacer that is present but null means hidden, so value_or() yields null then and not the
// view.
DisplayObject* JivPart::shown() const {
    DisplayObject* object = _replacer.value_or(_view);
    return object && !object->isDisposed() ? object : nullptr;
}

JivReel* JivPart::shownReel() const {
    return _replacer ? as<JivReel>(*_replacer) : _reel;
}

// The new replacer is stored before the old one leaves its parent, and the local reference keeps
// the old one alive until then.
void JivPart::replace(DisplayObject* replacer) {
    const auto previous = std::exchange(_replacer, Ref(replacer));
    if (previous && *previous) {
        (*previous)->removeFromParent();
    }
}

void JivPart::restore() {
    // This detaches the replacer but leaves the part hidden; the reset then brings the view back.
    replace(nullptr);
    _replacer.reset();
}

// Call it only while shown() is not null, as the result is used unchecked.
void JivPart::apply(const TimelineInstance& instance) {
    DisplayObject* object = shown();
    object->setAlpha(instance.alpha);
    // A mask's own view is placed even when it has a replacer.
    if (_replacer && !_object.isMask) {
        object->setTransformationMatrix(placement(instance.matrix));
    } else {
        placeView(instance.matrix);
    }
    if (_image) {
        // A tint overrides the instance's colour for good, and is set on the part's own image even
        // while a replacer is shown.
        _image->setColor(_tint.value_or(instance.color));
    }
    if (!_object.isMask) {
        applyFilter();
    }
}

void JivPart::placeView(const Matrix& matrix) {
    if (_sliced) {
        stretch(placement(matrix));
    } else {
        _view->setTransformationMatrix(placement(matrix));
    }
}

Matrix JivPart::placement(const Matrix& matrix) const {
    const double scale = _timeline->scale();
    if (!_reel) {
        // Pivot first, scale last: with pivot (10, 5), a move by (30, 20) and scale 2, the pivot
        // point goes to (0, 0), (30, 20) and then (60, 40).
        return Matrix::translation(-_pivot.x, -_pivot.y).then(matrix).then(Matrix::scaling(scale, scale));
    }
    // A nested reel scales its own parts, so only its position is left to scale.
    Matrix moved = matrix;
    moved.tx *= scale;
    moved.ty *= scale;
    return _reel->pivotMatrix().then(moved);
}

// A scale-9 picture takes the instance's scale as its size, so that its corners stay as they are.
void JivPart::stretch(const Matrix& placement) {
    // The lengths of the matrix axes give the scale even under rotation. At timeline scale 2 and
    // instance scale 3, a is 6 and across is 3, so a 40 wide texture gets width 120.
    const double across = std::hypot(placement.a, placement.b) / _timeline->scale();
    const double down = std::hypot(placement.c, placement.d) / _timeline->scale();
    Size size{_sliced->texture()->width() * across, _sliced->texture()->height() * down};
    if (const auto& limit = _object.maxSize) {
        size = {std::min(size.width, limit->width), std::min(size.height, limit->height)};
    }
    _sliced->setSize(size.width, size.height);
    // The size already contains the instance's scale, so it is divided out of the matrix: 6 / 3
    // leaves the timeline's 2.
    _sliced->setTransformationMatrix(Matrix::scaling(across, down).inverted().then(placement));
}

void JivPart::applyFilter() {
    if (JivReel* reel = shownReel()) {
        // A reel gets the filter's description and the scale, also when it is a replacer; a masked
        // object passes none. Any other replacer keeps its own filter.
        reel->setFilterConfig(_object.mask ? std::nullopt : _object.filter, _timeline->scale());
    } else if (!_replacer) {
        _view->setFilter(_filter);
    }
}

// A replacer is not disposed here.
void JivPart::dispose() {
    _view->dispose();
    if (_maskContainer) {
        _maskContainer->dispose();
    }
}

} // namespace vavar
