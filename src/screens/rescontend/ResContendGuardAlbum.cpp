// The guard window's Album tab: each owned guard's album bonus, and the total of them all.

#include "screens/rescontend/ResContendGuardView.h"

#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendGuardParts.h"

namespace screens {

namespace {

using guardview::addGuardRows;
using guardview::albumLines;
using guardview::gridIn;
using guardview::kAlbumGreen;
using guardview::makeLabel;
using model::ResContendManager;

}  // namespace

// Like the other tabs, this binds to the layout held in _currentWidget at the time of the call, so
// that must be the Album layout.
void ResContendGuardView::buildIllustrate() {
    _illustrate = _currentWidget;
    _isGrid = gridIn(_illustrate->get<engine::ui::Widget>("image_container"), {530, 474}, 2, {268, 156});
    _isIntro = _illustrate->get<engine::ui::Label>("label_introduce");
    auto right = _illustrate->get<engine::ui::Widget>("image_right");
    // The bonus lines stand centred under their caption, in the middle of the pane.
    const float middle = right->contentSize().width / 2;
    // Each line sits 34 below the one before: y 200, then 166, then 132.
    for (std::size_t k = 0; k < _isLines.size(); ++k) {
        _isLines[k] = makeLabel(20, kAlbumGreen);
        _isLines[k]->setPosition(middle, 200 - 34 * static_cast<float>(k));
        right->addChildWidget(_isLines[k]);
    }
    _illustrate->get<engine::ui::Button>("button_total_add")->onTap(this, &ResContendGuardView::onTotal);
}

void ResContendGuardView::_initIllustrateGuard() {
    _isFillIllustrate = true;
    startGuardRows(*_isGrid, *_illustrate, _fillISGuardIndex, &ResContendGuardView::fillIllustrateBatch);
}

// Runs until addGuardRows reports that the rows are done, then removes its own timer. Rows go into
// _is_guardItemDict, apart from the Evolve tab's, so each tab keeps its own selection.
void ResContendGuardView::fillIllustrateBatch() {
    if (addGuardRows<GuardIllustrateItem>(_fillISGuardIndex, _is_guardItemDict, *_isGrid, "album_",
                                          [this](GuardListItem& chosen) { _updateISSelectItem(chosen); }))
        framework::TimerManager::getInstance().removeTimer({this, &ResContendGuardView::fillIllustrateBatch});
}

// Clears the old row before marking the new one, so choosing the same row twice leaves it
// selected. _is_selectItem is a plain pointer to a row that _is_guardItemDict holds.
void ResContendGuardView::_updateISSelectItem(GuardListItem& row) {
    if (_is_selectItem) _is_selectItem->select(false);
    row.select(true);
    _is_selectItem = &row;
    _isIntro->setText(row.getData().desc);
    // Every label is written on each selection, not just those with a bonus. If a guard yields two
    // lines, the labels from the third on are set to empty text, which wipes what the previous
    // guard left there.
    const auto lines = albumLines(row.getData().isAttrData, _isLines.size());
    for (std::size_t k = 0; k < _isLines.size(); ++k)
        _isLines[k]->setText(k < lines.size() ? lines[k] : std::string());
}

// When the manager has no total, a default ResGuardAttrData is passed instead, so the window opens
// either way and receives a value of the type it expects.
void ResContendGuardView::onTotal() {
    const auto& total = ResContendManager::getInstance().getAllAcquireIsAttr();
    framework::WindowCtrl::getInstance().open(CmdName::RES_CONTEND_ATTR_VIEW,
                                              total.value_or(model::ResGuardAttrData{}));
}

}  // namespace screens
