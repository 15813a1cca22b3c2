/*
 * Shows the damage of both teams as two mirrored columns of rows with growing bars. The view finds
 * the greatest damage of either side, turns each entry into a percentage of it and passes that to
 * the entry's row. The row picks one of three icons for the kind of fighter, writes the damage and
 * starts a repeating action that fills the bar step by step. Rows are built once and reused, so
 * each setData() has to undo what the previous one left, including a fill still running.
 */
#include "screens/battle/result/BattleHurtRecordView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/MathUtil.h"
#include "model/core/BattleEnums.h"
#include "model/hero/HeroManager.h"
#include "model/rescontend/ResContendManager.h"
#include "widgets/HeroIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

// The icon's centre, the bar's near end and the text's place, from the row's outer edge.
constexpr float kIconX = 30;
constexpr float kBarX = 68;
// Heights are from the row's middle line: the bar lies below it and the damage text above.
constexpr float kBarY = -10;
constexpr float kTextY = 12;
// A resource dungeon held by another player is defended by that player's guard demons.
constexpr int kHeldByPlayer = 2;
// The time that one fill step counts for, in seconds. At 0.5 seconds for the whole fill this gives
// about 30 steps.
constexpr double kFillStep = 1.0 / 60;

// The text hugs the same outer side as the bar it stands over: right for the enemy, left for the
// player's team.
engine::ui::TextLook hurtLook(bool enemy) {
    auto look = widgets::outlinedText(20, engine::Color4(255, 255, 255));
    look.hAlign = enemy ? engine::text::HAlign::Right : engine::text::HAlign::Left;
    return look;
}

}  // namespace

std::shared_ptr<BattleHurtRecordItem> BattleHurtRecordItem::create(bool enemy) {
    auto item = std::make_shared<BattleHurtRecordItem>(enemy);
    item->build();
    return item;
}

// Makes all three icons up front and hides them; setData() shows the one that fits.
void BattleHurtRecordItem::build() {
    // The enemy row is the mirror image: the icon at the right, the bar filling from the right.
    const float side = _enemy ? -1.0F : 1.0F;
    _heroIcon = widgets::HeroIcon::create();
    _monsterIcon = widgets::MonsterIcon::create();
    _guardIcon = widgets::MonsterIcon::create();
    for (const auto& icon :
         std::initializer_list<std::shared_ptr<engine::ui::Widget>>{_heroIcon, _monsterIcon, _guardIcon}) {
        icon->setScale(kIconScale);
        icon->setPosition({side * kIconX, 0});
        icon->setVisible(false);
        addChild(icon);
    }
    _barFrame = engine::ui::ImageView::create();
    _barFrame->loadTexture("progress_bar_bg.png", engine::Insets{8, 6, 8, 6});
    // The frame runs from 68 to 68 + 169 = 237 from the outer edge. The bar inside is 8 smaller
    // each way and starts 4 further in, so it covers 72 to 233 and leaves a border of 4 all round.
    _barFrame->setContentSize({kBarWidth, kBarHeight});
    // The anchor is on the outer end, so the same distances, negated by side, make the enemy row
    // grow leftwards from its own edge.
    _barFrame->setAnchorPoint({_enemy ? 1.0F : 0.0F, 0.5F});
    _barFrame->setPosition({side * kBarX, kBarY});
    addChild(_barFrame);
    _bar = engine::ui::LoadingBar::create(_enemy ? "progress_bar_1.png" : "progress_bar_2.png", 0);
    _bar->setContentSize({kBarWidth - 8, kBarHeight - 8});
    _bar->setMirrored(_enemy);
    _bar->setAnchorPoint({_enemy ? 1.0F : 0.0F, 0.5F});
    _bar->setPosition({side * (kBarX + 4), kBarY});
    addChild(_bar);
    _hurt = engine::ui::Label::create("0", hurtLook(_enemy));
    _hurt->setAnchorPoint({_enemy ? 1.0F : 0.0F, 0.5F});
    _hurt->setPosition({side * kBarX, kTextY});
    addChild(_hurt);
}

void BattleHurtRecordItem::setData(const battle::HurtSummaryEntry& entry, const battle::HurtSummary& summary,
                                   double percent) {
    // The row may have shown another kind of fighter before, so every icon is hidden before one is
    // chosen.
    _heroIcon->setVisible(false);
    _monsterIcon->setVisible(false);
    _guardIcon->setVisible(false);
    const int baseId = entry.baseInfo.baseId;
    // The player's own side always shows heroes. For the other side the order of the tests
    // matters: a PVP battle shows heroes whatever its type, and only then is a held resource
    // dungeon told apart from ordinary monsters.
    if (!_enemy) {
        _heroIcon->setHeroId(baseId);
        _heroIcon->setVisible(true);
    } else if (summary.pvType == model::BattleType::PVP) {
        // Another player's hero: its configuration at the level it fought at.
        if (const auto* config = model::HeroManager::getInstance().getHeroInfoByBaseId(baseId)) {
            // The level is changed on a copy, because the configuration belongs to the hero
            // manager and other users would see the change.
            model::HeroInfo copy = *config;
            copy.cur_lev = entry.baseInfo.level;
            _heroIcon->setOtherHeroInfo(&copy);
        } else {
            _heroIcon->setOtherHeroInfo(nullptr);
        }
        _heroIcon->setVisible(true);
    } else if (summary.type == model::BattleType::RES_DUNGEON && summary.resDungeonStatus == kHeldByPlayer) {
        // The guard's icon is its type's avatar.
        if (const auto* guard = model::ResContendManager::getInstance().getGuardData(baseId))
            _guardIcon->icon_img->loadTexture("monster_" + std::to_string(guard->avatarId) + ".png");
        _guardIcon->setVisible(true);
    } else {
        _monsterIcon->setMonsterId(baseId);
        _monsterIcon->setVisible(true);
    }
    // Damage is rounded to the nearest whole number before formatting, so 1234.5 is shown as
    // 1,235.
    _hurt->setText(framework::MathUtil::getThreeSectionNum(static_cast<std::int64_t>(std::llround(entry.hurt))));
    _target = std::clamp(percent, 0.0, 100.0);
    _elapsed = 0;
    // The bar is emptied and the old fill stopped before a new one starts. Two fills running
    // together would both add to _elapsed and the bar would grow twice as fast.
    _bar->setPercent(0);
    stopAllActions();
    // Without damage the bar stays empty and no action is started.
    if (_target <= 0) return;
    // The bar grows a frame at a time, so that it ends exactly on its share after half a second.
    std::weak_ptr<BattleHurtRecordItem> self = std::static_pointer_cast<BattleHurtRecordItem>(shared());
    using namespace engine::action;
    // The action holds the row weakly, so a pending fill does not keep a removed row alive. It
    // repeats forever by itself and is ended by fillStep().
    runAction(forever(sequence({delay(kFillStep), call([self] {
                                    if (auto row = self.lock()) row->fillStep();
                                })})));
}

// Works out the bar from the elapsed time rather than adding to its last value. With a target of
// 80, 15 steps make 0.25 seconds, a share of one half and a bar at 40.
void BattleHurtRecordItem::fillStep() {
    _elapsed += kFillStep;
    // The cap matters because the summed steps need not hit the half second exactly; the last one
    // then still sets the target itself and not more.
    const double share = std::min(1.0, _elapsed / kFillSeconds);
    _bar->setPercent(static_cast<float>(_target * share));
    // This ends every action on the row, not just the fill, so any other action run on it would
    // stop here too.
    if (share >= 1) stopAllActions();
}

std::shared_ptr<BattleHurtRecordView> BattleHurtRecordView::create() {
    auto view = std::make_shared<BattleHurtRecordView>();
    view->build();
    return view;
}

void BattleHurtRecordView::build() {
    for (int row = 0; row < kRows; ++row) {
        _allyRows[row] = BattleHurtRecordItem::create(false);
        _enemyRows[row] = BattleHurtRecordItem::create(true);
        addChild(_allyRows[row]);
        addChild(_enemyRows[row]);
    }
    place();
}

// Can be called before or after setData(), since it only moves the rows and leaves their content
// alone.
void BattleHurtRecordView::setWideSpace(float d) {
    _wideSpace = d;
    place();
}

void BattleHurtRecordView::place() {
    // The view's origin is the middle of the top row; the columns lie on either side of it.
    const float half = kColumnWidth + _wideSpace / 2;
    for (int row = 0; row < kRows; ++row) {
        _allyRows[row]->setPosition({-half, -kRowSpace * static_cast<float>(row)});
        _enemyRows[row]->setPosition({half, -kRowSpace * static_cast<float>(row)});
    }
}

// One scale serves both teams, so bars can be compared across the columns. With 200 and 50 against
// 400, the bars go to 50, 12.5 and 100 percent.
void BattleHurtRecordView::setData(const battle::HurtSummary& summary) {
    double greatest = 0;
    for (const auto* team : {&summary.allyTeam, &summary.enemyTeam})
        for (const auto& entry : *team)
            greatest = std::max(greatest, entry.hurt);
    const auto fill = [&](const std::vector<battle::HurtSummaryEntry>& team,
                          const std::array<std::shared_ptr<BattleHurtRecordItem>, kRows>& rows) {
        for (int row = 0; row < kRows; ++row) {
            // Rows beyond the team's size are hidden and keep their old content; entries beyond
            // the sixth have no row to appear in.
            const bool shown = row < static_cast<int>(team.size());
            rows[row]->setVisible(shown);
            if (!shown) continue;
            // When nobody dealt damage the greatest is 0, and the test avoids dividing by it; all
            // bars then stay empty.
            const double percent = greatest > 0 ? team[row].hurt * 100 / greatest : 0;
            rows[row]->setData(team[row], summary, percent);
        }
    };
    fill(summary.allyTeam, _allyRows);
    fill(summary.enemyTeam, _enemyRows);
}

}  // namespace screens
