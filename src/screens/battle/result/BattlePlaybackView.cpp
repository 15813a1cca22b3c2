/*
 * Shows the end of a replay from one PlaybackSummary handed in at opening. Creation builds the
 * widgets a single time: two player rows, the damage table and three buttons. Each opening then
 * only pours new data into them, so the view can be opened again without being rebuilt. The left
 * row is the recorded player, the right row the opponent, and the two logos are set to opposite
 * results. The buttons change nothing here; they send requests to the battle manager.
 */
#include "screens/battle/result/BattlePlaybackView.h"

#include "base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "model/battle/BattleManager.h"
#include "screens/battle/result/BattleHurtRecordView.h"
#include "widgets/HeadIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

constexpr float kTopRowFromTop = 44;
constexpr float kHeadScale = 0.5F;
constexpr engine::Vec2 kRowCentre{200, 48};
constexpr engine::Vec2 kHeadAt{50, 48};
constexpr engine::Vec2 kLevelAt{92, 64};
constexpr engine::Vec2 kNameAt{92, 32};
constexpr engine::Vec2 kLogoAt{340, 48};

}  // namespace

std::shared_ptr<BattlePlaybackResultItem> BattlePlaybackResultItem::create() {
    auto item = std::make_shared<BattlePlaybackResultItem>();
    item->build();
    return item;
}

void BattlePlaybackResultItem::build() {
    _light = engine::ui::ImageView::create("bg_light_2.png");
    _light->setPosition(kRowCentre);
    addChild(_light);
    _head = widgets::HeadIcon::create();
    _head->setScale(kHeadScale);
    _head->setPosition(kHeadAt);
    addChild(_head);
    _level = widgets::outlinedLabel(20, {0xFB, 0xF1, 0xA0});
    _level->setAnchorPoint({0, 0.5F});
    _level->setPosition(kLevelAt);
    addChild(_level);
    _name = widgets::outlinedLabel(20, {255, 255, 255});
    _name->setAnchorPoint({0, 0.5F});
    _name->setPosition(kNameAt);
    addChild(_name);
    _logo = engine::ui::ImageView::create("i18n_bui_win_logo.png");
    _logo->setPosition(kLogoAt);
    addChild(_logo);
}

// A missing role is replaced by a default-built one, so the row is still rewritten and keeps
// nothing from the replay shown before.
void BattlePlaybackResultItem::setData(const std::optional<model::RecordedRole>& role) {
    const model::RecordedRole shown = role.value_or(model::RecordedRole{});
    // Only a positive face id picks a recorded face; zero or less falls back to the default head.
    if (shown.faceId > 0) {
        _head->setFaceId(shown.faceId);
    } else {
        _head->setDefaultFace();
    }
    _level->setText(base::formatText("Lv.%d", shown.level));
    _name->setText(shown.name);
}

void BattlePlaybackResultItem::setWin(bool win) {
    _logo->loadTexture(win ? "i18n_bui_win_logo.png" : "i18n_bui_lost_logo.png");
}

std::shared_ptr<BattlePlaybackView> BattlePlaybackView::create() {
    auto view = std::make_shared<BattlePlaybackView>();
    view->build();
    return view;
}

void BattlePlaybackView::build() {
    // The players' heads.
    engine::Director::getInstance().spriteFrames().addSheet("ui/common/hero_icon.plist");
    // The layout has to be loaded before the _getWidget calls below, which look up its parts by
    // name.
    _initWidget(kLayout);
    addShadow(kShadowOpacity);
    _left = BattlePlaybackResultItem::create();
    _getWidget<engine::ui::Layout>("panel_result_left")->addChild(_left);
    _right = BattlePlaybackResultItem::create();
    _getWidget<engine::ui::Layout>("panel_result_right")->addChild(_right);
    const auto holder = _getWidget<engine::ui::ImageView>("ImageView_23");
    _record = BattleHurtRecordView::create();
    _record->setWideSpace(kWideSpace);
    const auto size = holder->contentSize();
    // Centred across the holder and measured down from its top edge: a holder 400 high puts the
    // table at y 356.
    _record->setPosition({size.width / 2, size.height - kTopRowFromTop});
    holder->addChild(_record);
    _getWidget<engine::ui::Button>("button_close")->onTap(this, &BattlePlaybackView::onQuit);
    _getWidget<engine::ui::Button>("button_quit")->onTap(this, &BattlePlaybackView::onQuit);
    _getWidget<engine::ui::Button>("button_again")->onTap(this, &BattlePlaybackView::onAgain);
}

// There is no early return when the view is already open, so a second call refreshes the contents
// from the current params.
void BattlePlaybackView::open() {
    _isOpen = true;
    const auto shown = paramsOr<PlaybackSummary>();
    _record->setData(shown.summary);
    _left->setData(shown.myHeroInfo);
    const bool pvp = shown.summary.pvType == model::BattleType::PVP;
    _right->setVisible(pvp);
    // Outside PVP the row is hidden and keeps its old data, which is replaced before the next PVP
    // replay shows it.
    if (pvp) _right->setData(shown.enemyHeroInfo);
    // Any result other than VICTORY marks the left row as lost and the right one as won.
    const bool won = shown.result == model::BattleResultType::VICTORY;
    _left->setWin(won);
    _right->setWin(!won);
}

void BattlePlaybackView::close() {
    _isOpen = false;
}

void BattlePlaybackView::onQuit() {
    model::BattleManager::getInstance().reqBattleEnd();
}

void BattlePlaybackView::onAgain() {
    auto& battles = model::BattleManager::getInstance();
    // The finished battle is ended first, and only then is the same record asked for again.
    battles.reqBattleEnd();
    battles.reqObserveAgain();
}

}  // namespace screens
