/*
 * Shows another player's arena record in a window. init builds the widgets, with the head, hero
 * slots and rank digits added by code on top of the loaded layout; open takes the record and the
 * view type out of the parameters, and changeContent writes them into the widgets. _role keeps a
 * shared, read-only hold on the record from open until close.
 */
#include "widgets/cards/OtherRoleInfoView.h"

#include <string>

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/HelperLayout.h"
#include "framework/WindowCtrl.h"
#include "model/hero/OtherRoleInfo.h"
#include "widgets/DigitStrips.h"

namespace widgets {
namespace {
constexpr engine::Vec2 kHeadAt{190, 441};
constexpr int kHeadZ = 10;
constexpr float kHeroScale = 0.8F;
constexpr engine::Vec2 kFirstHeroAt{191, 216};
constexpr float kHeroStep = 113;
constexpr engine::Vec2 kRankAt{650, 405};
constexpr float kRowX = 159;
}  // namespace

void OtherRoleInfoView::init() {
    _root = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_root);
    _root->get<engine::ui::Widget>("Panel_326")->onTap(this, &OtherRoleInfoView::onBackground);
    _head = HeadIcon::create();
    _head->setPosition(kHeadAt);
    _head->setLocalZOrder(kHeadZ);
    _root->addChildWidget(_head);
    for (int i = 0; i < kPositions; ++i) {
        auto icon = HeroIcon::create();
        icon->setScale(kHeroScale);
        // The six slots stand in one row, 113 apart: the first at x 191, the second at 304 and the
        // last at 756.
        icon->setPosition(kFirstHeroAt + engine::Vec2{kHeroStep * float(i), 0});
        _root->addChildWidget(icon);
        _heroIcons[std::size_t(i)] = icon;
    }
    _rank = goldDigits();
    _rank->setPosition(kRankAt);
    _root->addChildWidget(_rank);
}

void OtherRoleInfoView::open() {
    const auto taken = paramsOr<model::OtherRoleInfoParams>();
    _role = taken.role_info;
    _viewType = taken.view_type;
    // The parameters are dropped once they are taken, so that _role is the window's only hold on
    // the record.
    params.reset();
    changeContent();
}

void OtherRoleInfoView::changeContent() {
    // Without a record nothing is written, and the widgets keep what they showed before.
    if (!_role) return;
    const auto& role = *_role;
    _head->setFaceId(role.face_id, role.sex);
    _root->get<engine::ui::Label>("name_label")->setText(role.role_name);
    _root->get<engine::ui::Label>("lev_label")->setText(base::formatText("Lv.%d", role.team_lev));
    const bool showRank = _viewType != model::ArenaHelper::Combat_Record;
    _rank->setVisible(showRank);
    // The label beside the digits is switched with them, so that neither stands without the other.
    _root->get<engine::ui::Widget>("Label_333_Copy0")->setVisible(showRank);
    if (showRank) _rank->setString(std::to_string(role.rank));
    auto wins = _root->get<engine::ui::Label>("win_num_label");
    auto power = _root->get<engine::ui::Label>("fc_label");
    wins->setText(std::to_string(role.win_num));
    power->setText(std::to_string(role.fight_capacity));
    for (int i = 1; i <= kPositions; ++i) {
        auto& icon = *_heroIcons[std::size_t(i - 1)];
        // Formation positions count from 1 and the array from 0, so position 1 fills
        // _heroIcons[0]. A position that is not in the map has no hero.
        const auto found = role.battle_data.find(i);
        if (found != role.battle_data.end()) {
            icon.setVisible(true);
            // The pointer leads into the record's own map, so it is good only while the record
            // lives, which _role sees to until close.
            icon.setOtherHeroInfo(&found->second, role.sex);
        } else {
            icon.setOtherHeroInfo(nullptr);
        }
    }
    // The rows are lined up last, after the labels have their text, because a label's width
    // follows its text.
    framework::Helper::adjustPosX({_root->get<engine::ui::Widget>("Label_333_Copy1"), wins}, kRowX);
    framework::Helper::adjustPosX({_root->get<engine::ui::Widget>("Label_333"), power}, kRowX);
}

void OtherRoleInfoView::close() {
    _role.reset();
    params.reset();
}

void OtherRoleInfoView::onBackground() {
    framework::WindowCtrl::getInstance().close(CmdName::OtherRoleInfoView);
}

}  // namespace widgets
