/*
 * Places a list in the layout's holder and lets two buttons scroll it by a fixed step. A subclass
 * calls createList before it uses list() or the scroll buttons can act.
 */
#include "gamePlatform/display/windows/parts/ListDialog.h"

namespace vavar {

namespace {

constexpr Seconds SCROLL_TIME = 0.5;

} // namespace

void ListDialog::createList(List::RowFactory makeRow, double gap, double scrollStep) {
    UIComponent* holder = layout()->child("list");
    _list = holder->addNew<List>(std::move(makeRow));
    _list->setGap(gap);
    // The list may grow no taller than the holder.
    _list->setMaxHeight(holder->height());
    layout()->addActionListener("scrollUp", {this, [this, scrollStep] { scrollBy(-scrollStep); }});
    layout()->addActionListener("scrollDown", {this, [this, scrollStep] { scrollBy(scrollStep); }});
}

void ListDialog::scrollBy(double distance) {
    _list->scrollToPosition(_list->verticalScrollPosition() + distance, SCROLL_TIME);
}

} // namespace vavar
