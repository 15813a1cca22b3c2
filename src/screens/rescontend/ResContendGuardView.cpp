#include "screens/rescontend/ResContendGuardView.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/Utils.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/MonsterManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleEnums.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonRecords.h"
#include "model/hero/FindEqmParams.h"
#include "model/hero/HeroKeys.h"
#include "model/item/ItemHelper.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "screens/rescontend/ResContendGuardIcon.h"
#include "screens/rescontend/ResContendLook.h"
#include "widgets/OutlinedText.h"
#include "widgets/select/CustomMenu.h"

namespace screens {

namespace {

namespace A = model::AttrHelper;
namespace S = model::ResContendEnum::STATUS;
using framework::Notifier;
using model::ResContendManager;

constexpr char kDefenseLayout[] = "ui/res_contend/res_contend_defense.ExportJson";
constexpr char kSituationLayout[] = "ui/res_contend/res_contend_situation.json";
constexpr char kAdvanceLayout[] = "ui/res_contend/res_contend_upgrade.json";
constexpr char kIllustrateLayout[] = "ui/res_contend/res_contend_illustrate.json";
constexpr std::size_t kBatch = 2;
constexpr int kBatchFrames = 2;
constexpr int kModelTag = 1;
constexpr float kStationModelScale = 0.55F;
constexpr float kStationModelFeet = 28;
constexpr int kRowMostHeld = 172800;
// The Evolve and Album rows: the icon a little smaller, so that the longest name fits beside it.
constexpr float kRowIconScale = 0.85F;
constexpr float kRowTextX = 108;
constexpr engine::Color4 kAffordable{255, 153, 0};
constexpr engine::Color4 kShort{255, 17, 0};
constexpr engine::Color4 kAlbumGreen{142, 240, 106};

std::shared_ptr<engine::ui::Label> makeLabel(float size, engine::Color4 colour = {251, 241, 160}) {
    return widgets::outlinedLabel(size, colour);
}

// Adds the next rows of the owned guards to a tab's grid, two at a time: a row of that kind is made once per guard
// and kept for the next filling, named after it; the first guard's row is chosen. True once every owned guard has
// its row.
template <class Row>
bool addGuardRows(std::size_t& next, std::map<int, std::shared_ptr<GuardListItem>>& rows, widgets::MultiListView& grid,
                  const std::string& namePrefix, const std::function<void(GuardListItem&)>& choose) {
    auto& contend = ResContendManager::getInstance();
    const auto& ids = contend.getAcquireGuardIdList();
    for (std::size_t n = 0; n < kBatch && next < ids.size(); ++n, ++next) {
        const int id = ids[next];
        const auto* guard = contend.getAcquireGuard(id);
        if (!guard) continue;
        auto& row = rows[id];
        if (!row) {
            row = Row::create();
            row->plate()->setName(namePrefix + std::to_string(id));
            row->addTouchEvent(choose);
        }
        row->setData(*guard);
        grid.addItem(row);
        if (next == 0) choose(*row);
    }
    return next >= ids.size();
}

// The album lines of a guard: "%s+%d" for its attributes above 0, at most `most`.
std::vector<std::string> albumLines(const model::AttrMap& attrs, std::size_t most) {
    std::vector<std::string> lines;
    for (const auto& [flag, value] : attrs) {
        if (value <= 0) continue;
        if (lines.size() == most) break;
        lines.push_back(
            base::formatText("%s+%d", std::string(A::getAttrNameByFlag(flag)).c_str(), static_cast<int>(value)));
    }
    return lines;
}

std::unique_ptr<widgets::MultiListView> gridIn(const std::shared_ptr<engine::ui::Widget>& holder, engine::Size size,
                                               int perRow, engine::Size cell) {
    auto list = engine::ui::ListView::create();
    list->setName("guard_list");
    list->setContentSize(size);
    list->setPosition((holder->contentSize().width - size.width) / 2, (holder->contentSize().height - size.height) / 2);
    list->setBounceEnabled(false);
    list->setClippingEnabled(true);
    holder->addChildWidget(list);
    auto grid = widgets::MultiListView::create();
    grid->initRawListView(list);
    grid->setRCChildNum(perRow);
    grid->setMargin(-5);
    grid->setItemSize(cell);
    // The cells stand on their centres: each sits whole in its row, the first row at the top of the list.
    grid->setItemInitPos(0, cell.height / 2);
    return grid;
}

}  // namespace

double guardCardPercent(int currentExp, int totalExp) {
    // The next star costs no cards: the bar is full rather than divided by nothing.
    if (totalExp <= 0) return 100;
    return std::min(currentExp * 100.0 / totalExp, 100.0);
}

// --- rows -------------------------------------------------------------------------------------------------

GuardDefenseItem::GuardDefenseItem()
    : _icon(ResContendGuardIcon::create()), _mark(engine::ui::ImageView::create("guild_select.png")) {
    setContentSize({110, 110});
    setAnchorPoint({0.5F, 0.5F});
    setTouchEnabled(true);
    _icon->setPosition(55, 55);
    addChildWidget(_icon);
    _mark->setPosition(55, 55);
    _mark->setVisible(false);
    addChildWidget(_mark);
}

std::shared_ptr<GuardDefenseItem> GuardDefenseItem::create() {
    // The sheet of its mark.
    framework::ComResMgr::getInstance().loadResWithPlist("ui/team/team.plist");
    return std::make_shared<GuardDefenseItem>();
}

void GuardDefenseItem::setData(const model::ResGuardData& guard) {
    _data = guard;
    _icon->setIconData(guard.avatarId, guard.rowPos);
    _icon->setStars(guard.stars);
}

void GuardDefenseItem::select(bool /*flag*/) {
    // The placed guards stand on the formation; the list marks none of them.
    _mark->setVisible(false);
}

bool GuardDefenseItem::isSelected() const {
    return _mark->isVisible();
}

GuardListItem::GuardListItem(bool album)
    : _album(album),
      _plate(engine::ui::Button::create()),
      _icon(ResContendGuardIcon::create()),
      _name(makeLabel(18)),
      _grade(makeLabel(18, {203, 184, 140})),
      _barText(makeLabel(14, {255, 255, 255})),
      _bar(engine::ui::LoadingBar::create()) {
    setContentSize({268, 156});
    setAnchorPoint({0.5F, 0.5F});
    _plate->loadTextures("btn_up_7.png", "btn_down_7.png");
    _plate->setCapInsets(engine::Insets{20, 20, 20, 20});
    _plate->setContentSize({268, 156});
    _plate->setPosition(134, 78);
    _plate->addTouchEventListener({*this, "row", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                       if (type != engine::ui::TouchEventType::Began && _onTouch) _onTouch(*this);
                                   }});
    addChildWidget(_plate);
    _icon->setScale(kRowIconScale);
    _icon->setPosition(58, 88);
    addChildWidget(_icon);
    _name->setAnchorPoint({0, 0.5F});
    _name->setPosition(kRowTextX, 122);
    addChildWidget(_name);
    if (!album) {
        _grade->setAnchorPoint({0, 0.5F});
        _grade->setPosition(kRowTextX, 88);
        addChildWidget(_grade);
        auto frame = engine::ui::ImageView::create("progress_bar_bg.png");
        frame->setPosition(134, 26);
        addChildWidget(frame);
        _bar->loadTexture("progress_bar_1.png");
        _bar->setPosition(134, 26);
        addChildWidget(_bar);
        _barText->setPosition(134, 26);
        addChildWidget(_barText);
    }
    for (std::size_t k = 0; k < _lines.size(); ++k) {
        _lines[k] = makeLabel(18, kAlbumGreen);
        _lines[k]->setAnchorPoint({0, 0.5F});
        _lines[k]->setPosition(kRowTextX, 84 - 30 * static_cast<float>(k));
        if (album) addChildWidget(_lines[k]);
    }
}

void GuardListItem::setData(const model::ResGuardData& guard) {
    _data = guard;
    _icon->setIconData(guard.avatarId, _album ? guard.rowPos : 0);
    _icon->setStars(guard.stars);
    _name->setText(guard.name);
    if (!_album) {
        _grade->setText(base::formatText("Grade %d", guard.stars));
        _bar->setPercent(static_cast<float>(guardCardPercent(guard.currentExp, guard.totalExp)));
        _barText->setText(base::formatText("%d/%d", guard.currentExp, guard.totalExp));
        return;
    }
    const auto lines = albumLines(guard.isAttrData, _lines.size());
    for (std::size_t k = 0; k < _lines.size(); ++k)
        _lines[k]->setText(k < lines.size() ? lines[k] : std::string());
}

void GuardListItem::select(bool flag) {
    _plate->setFocused(flag);
}

ResSituationItem::ResSituationItem()
    : _content(engine::ui::Widget::create()),
      _name(makeLabel(22)),
      _level(makeLabel(20, {255, 255, 255})),
      _time(makeLabel(18, {203, 184, 140})),
      _full(makeLabel(18, {142, 240, 106})),
      _go(engine::ui::Button::create()),
      _dot(engine::ui::ImageView::create("tips_point.png")) {
    setContentSize({748, 160});
    auto plate = engine::ui::ImageView::create();
    plate->loadTexture("btn_up_7.png", engine::Insets{20, 20, 20, 20});
    plate->setContentSize({748, 152});
    plate->setPosition(374, 80);
    addChildWidget(plate);
    auto strip = engine::ui::ImageView::create("bg_light_1.png");
    strip->setPosition(440, 112);
    strip->setScale(0.6F, 1.0F);
    addChildWidget(strip);
    _level->setAnchorPoint({0, 0.5F});
    _level->setPosition(180, 122);
    addChildWidget(_level);
    _name->setAnchorPoint({0, 0.5F});
    _name->setPosition(240, 122);
    addChildWidget(_name);
    _time->setAnchorPoint({0, 0.5F});
    _time->setPosition(450, 122);
    addChildWidget(_time);
    _full->setAnchorPoint({0, 0.5F});
    _full->setPosition(620, 122);
    _full->setText("(Full)");
    addChildWidget(_full);
    for (int i = 1; i <= 6; ++i) {
        auto icon = ResContendGuardIcon::create();
        icon->setScale(0.6F);
        icon->setPosition(580 - 70 * static_cast<float>(i - 1), 58);
        addChildWidget(icon);
        _icons[static_cast<std::size_t>(i - 1)] = icon;
    }
    _content->setPosition(90, 80);
    addChildWidget(_content);
    dressResButton(*_go, "Go", {110, 52}, 22);
    _go->setName("button_go");
    _go->setPosition(680, 58);
    _go->onTap(this, &ResSituationItem::onGo);
    addChildWidget(_go);
    _dot->setPosition(52, 44);
    _dot->setVisible(false);
    _go->addChildWidget(_dot);
}

std::shared_ptr<ResSituationItem> ResSituationItem::create() {
    // The sheet of its plate, strip and dot.
    framework::ComResMgr::getInstance().loadResWithPlist("ui/res_contend/res_contend_ui.plist");
    return std::make_shared<ResSituationItem>();
}

void ResSituationItem::setData(const model::ResDungeonData* dungeon) {
    if (!dungeon) {
        // A spacer row: nothing but its room.
        _data.reset();
        setVisible(false);
        close();
        return;
    }
    setVisible(true);
    _data = *dungeon;
    const auto* base = dungeon->baseData;
    // A dungeon without its record shows neither its product nor its guardians.
    const int produce = base ? base->produceType : 0;
    bool replaced = false;
    if (produce != _produceType) {
        if (_produce) _produce->removeFromParent();
        _produce = framework::EffectManager::getInstance().createUIAnimate(
            produce == model::ResContendEnum::REWARD_TYPE::GOLD      ? "zyqdjinbi"
            : produce == model::ResContendEnum::REWARD_TYPE::DIAMOND ? "zyqdzuanshi"
                                                                     : "zyzdyaoshui");
        _produce->setScale(0.9F);
        _produce->setVisible(base != nullptr);
        _produce->getAnimation().playWithIndex(0);
        _content->addChild(_produce);
        _produceType = produce;
        replaced = true;
    }
    for (const auto& icon : _icons)
        icon->setIconData(0, 0);
    std::string name;
    std::optional<int> level;
    if (dungeon->status == S::NONE) {
        if (base) {
            name = base->monsterName;
            level = base->monsterLevel;
            auto& monsters = model::MonsterManager::getInstance();
            monsters.readData();
            for (const auto& [pos, monsterId] : base->monsterList) {
                if (pos < 1 || pos > 6) continue;
                const auto* monster = monsters.getBaseInfo(monsterId);
                _icons[static_cast<std::size_t>(pos - 1)]->setIconData(monster ? monster->icon_res_id : 0, 0);
            }
        }
    } else {
        if (dungeon->status == S::ENEMY) {
            name = dungeon->ownerName;
            level = dungeon->ownerLevel;
        } else {
            name = "Occupying";
        }
        for (const auto& [pos, guard] : dungeon->guards) {
            if (pos < 1 || pos > 6) continue;
            auto& icon = _icons[static_cast<std::size_t>(pos - 1)];
            icon->setIconData(guard.avatarId, guard.rowPos);
            icon->setStars(guard.stars);
        }
    }
    if (dungeon->status != _contendStatus || replaced) {
        if (_flag) _flag->removeFromParent();
        _flag = framework::EffectManager::getInstance().createUIAnimate(dungeon->status == S::OUR ? "zyqdlanqi"
                                                                                                  : "zyqdhongqi");
        _flag->getAnimation().playWithIndex(0);
        if (_produce) _produce->addChild(_flag, 10);
        _contendStatus = dungeon->status;
    }
    _name->setText(name);
    _level->setText(level ? base::formatText("Lv.%d", *level) : std::string());
    framework::Helper::adjustPosX({_level, _name}, 180, level ? 8 : 0);
    if (_dot->isVisible()) _showGreenTip();
    if (dungeon->status == S::OUR) {
        _time->setVisible(true);
        _full->setVisible(dungeon->remainTime == 0);
        _ownTime = dungeon->ownTime;
        framework::TimerManager::getInstance().addTimer(1000, {this, &ResSituationItem::tick}, true);
        tick();
    } else {
        _time->setVisible(false);
        _full->setVisible(false);
        framework::TimerManager::getInstance().removeTimer({this, &ResSituationItem::tick});
    }
}

void ResSituationItem::tick() {
    if (_ownTime > kRowMostHeld) {
        _time->setText("Over 2 Days");
        framework::TimerManager::getInstance().removeTimer({this, &ResSituationItem::tick});
    } else {
        _time->setText(base::formatText("Time:  %s", framework::Utils::formatTime(_ownTime, ":").value_or("").c_str()));
    }
    _ownTime += 1;
    framework::Helper::adjustPosX({_time, _full}, _time->position().x, 8);
}

void ResSituationItem::setBeRobData(int version) {
    if (version == _beRobVersion) return;
    _beRobVersion = version;
    _showGreenTip();
}

void ResSituationItem::_showGreenTip() {
    namespace act = engine::action;
    _dot->setVisible(true);
    _dot->stopAllActions();
    _dot->runAction(act::forever(act::sequence({act::scaleTo(0.6, 1.1F), act::scaleTo(0.6, 0.9F)})));
}

void ResSituationItem::_hideGreenTip() {
    _dot->stopAllActions();
    _dot->setVisible(false);
}

void ResSituationItem::onGo() {
    _hideGreenTip();
    if (!_data) return;
    framework::WindowCtrl::getInstance().open(CmdName::Dungeon_View,
                                              {.dungeonId = _data->baseId, .diff = model::DungeonDiffType::NORMAL});
}

void ResSituationItem::close() {
    framework::TimerManager::getInstance().removeTimer({this, &ResSituationItem::tick});
}

// --- the window -------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> ResContendGuardView::create() {
    return std::make_shared<ResContendGuardView>();
}

void ResContendGuardView::init() {
    auto& sheets = framework::ComResMgr::getInstance();
    sheets.loadResWithPlist("ui/team/team.plist");
    sheets.loadResWithPlist("ui/res_contend/res_contend_ui.plist");
    sheets.loadResWithPlist("ui/dungeon/chapter/dgui_build.plist");
    sheets.loadOtherRes();
    _defensePath = kDefenseLayout;
    _situationPath = kSituationLayout;
    _advancePath = kAdvanceLayout;
    _illustratePath = kIllustrateLayout;
    // The Intel list exists whatever tab is shown.
    _updateWidget(_situationPath, true);
    _situation = _currentWidget;
    _stList = _getWidget<engine::ui::ListView>("listview_record");
    _stEmpty = _getWidget<engine::ui::Label>("label_empty");
    _menu = widgets::CustomMenu::create();
    _menu->setData({{"Guard"}, {"Evolve"}, {"Album"}}, {this, &ResContendGuardView::onMenu});
    _menu->alignItemsVerticallyWithPadding(15);
    // Drawn smaller, the strip fits between the window's right rim (x 828) and the screen's edge.
    _menu->setScale(0.76F);
    _menu->setPosition({894, 430});
    addChild(_menu, 50);
    _currentPath.clear();
}

void ResContendGuardView::extTouch(bool flag) {
    if (_menu) _menu->setTouchEnabled(flag);
}

void ResContendGuardView::extTouchPriority(int priority) {
    if (_menu) _menu->setTouchPriority(priority);
}

void ResContendGuardView::registerEvents(bool on) {
    auto& bus = Notifier::getInstance();
    using Move = model::ResContendGuardMove;
    using Init = model::ResContendInitGuard;
    if (on) {
        bus.regist(CmdName::RES_CT_INIT_GUARD, Notifier::Stays<Init>{this, &ResContendGuardView::_initGuard});
        bus.regist(CmdName::RES_CT_PUT_ON, Notifier::Stays<Move>{this, &ResContendGuardView::_putOnGuard});
        bus.regist(CmdName::RES_CT_GET_OFF, Notifier::Stays<Move>{this, &ResContendGuardView::_getOffGuard});
        bus.regist(CmdName::RES_CT_UPDATE_GUARD_FC, Notifier::Stays<int>{this, &ResContendGuardView::_updateGuardFC});
        bus.regist(CmdName::RES_CT_RSP_UPGRADE_GUARD, Notifier::Stays<int>{this, &ResContendGuardView::_upgradeGuard});
        return;
    }
    bus.remove(CmdName::RES_CT_INIT_GUARD, Notifier::Stays<Init>{this, &ResContendGuardView::_initGuard});
    bus.remove(CmdName::RES_CT_PUT_ON, Notifier::Stays<Move>{this, &ResContendGuardView::_putOnGuard});
    bus.remove(CmdName::RES_CT_GET_OFF, Notifier::Stays<Move>{this, &ResContendGuardView::_getOffGuard});
    bus.remove(CmdName::RES_CT_UPDATE_GUARD_FC, Notifier::Stays<int>{this, &ResContendGuardView::_updateGuardFC});
    bus.remove(CmdName::RES_CT_RSP_UPGRADE_GUARD, Notifier::Stays<int>{this, &ResContendGuardView::_upgradeGuard});
    bus.remove(CmdName::RES_CT_RSP_ALL_DUNGEON, Notifier::Stays<void>{this, &ResContendGuardView::_updateAllDungeon});
    bus.remove(CmdName::RES_CT_UPDATE_GREEN, Notifier::Stays<void>{this, &ResContendGuardView::_updateRecordGreen});
}

void ResContendGuardView::open() {
    const auto params = paramsOr<model::ResContendGuardParams>();
    _dunId = params.dunId;
    if (close_btn) close_btn->setLocalZOrder(100);
    const int tag = params.tag >= 1 && params.tag <= 3 ? params.tag : 1;
    _menu->updateItemText(1, _dunId == 0 ? "Intel" : "Guard");
    _isGetGuard = false;
    _changeConentByMenuTag(tag);
    _menu->setSelectedItem(tag);
    _lock(true);
    _refresh();
    registerEvents(true);
    auto& contend = ResContendManager::getInstance();
    contend.reqAcquireGuard(_dunId);
    if (_dunId == 0) {
        auto& bus = Notifier::getInstance();
        bus.regist(CmdName::RES_CT_RSP_ALL_DUNGEON,
                   Notifier::Stays<void>{this, &ResContendGuardView::_updateAllDungeon});
        bus.regist(CmdName::RES_CT_UPDATE_GREEN, Notifier::Stays<void>{this, &ResContendGuardView::_updateRecordGreen});
        contend.reqAllBrifeInfo();
    }
}

void ResContendGuardView::_lock(bool locked) {
    for (int tab = 1; tab <= 3; ++tab)
        if (auto item = _menu->getItemByIdx(tab)) item->setEnabled(!locked || tab == _menu->getSelectIdx());
}

void ResContendGuardView::onMenu(int tag) {
    _changeConentByMenuTag(tag);
}

void ResContendGuardView::_initGuard(const model::ResContendInitGuard& init) {
    if (init.dunId != _dunId) return;
    _dunLevel = init.dunLevel;
    _guardAddAttr = init.addAttr;
    _isGetGuard = true;
    _isFillDefense = _isFillAdvance = _isFillIllustrate = false;
    _lock(false);
    const int tag = _currentTag;
    _currentTag = -1;
    _currentPath.clear();
    _changeConentByMenuTag(tag);
}

void ResContendGuardView::_changeConentByMenuTag(int tag) {
    if (tag == _currentTag) return;
    _updateTag(tag);
}

void ResContendGuardView::_updateTag(int tag) {
    _currentTag = tag;
    if (tag == 1 && _dunId == 0) {
        _updateWidget(_situationPath, true);
    } else if (tag == 1) {
        _updateWidget(_defensePath, true);
        if (!_defense) buildDefense();
        if (_isGetGuard && !_isFillDefense) _initDefenseGuard();
    } else if (tag == 2) {
        _updateWidget(_advancePath, true);
        if (!_advance) buildAdvance();
        if (_isGetGuard && !_isFillAdvance) _initAdvanceGuard();
    } else {
        _updateWidget(_illustratePath, true);
        if (!_illustrate) buildIllustrate();
        if (_isGetGuard && !_isFillIllustrate) _initIllustrateGuard();
    }
}

// --- Guard tab --------------------------------------------------------------------------------------------

void ResContendGuardView::buildDefense() {
    _defense = _currentWidget;
    namespace P = model::BattlePosType;
    const std::pair<int, const char*> buttons[] = {{P::FRONT_1, "button_front_1"},   {P::FRONT_2, "button_front_2"},
                                                   {P::MIDDLE_1, "button_middle_1"}, {P::MIDDLE_2, "button_middle_2"},
                                                   {P::BACK_1, "button_back_1"},     {P::BACK_2, "button_back_2"}};
    for (const auto& [pos, name] : buttons) {
        auto button = _defense->get<engine::ui::Button>(name);
        _df_posButtonDict[pos] = button;
        const int at = pos;
        button->onTap({*this, name, [this, at] { onPositionTouch(at); }});
    }
    _dfGrid = gridIn(_defense->get<engine::ui::Widget>("image_hero_all"), {466, 290}, 4, {110, 110});
    _power = engine::ui::DigitLabel::create("0", "ui/digit/digit_4.png", {24, 32});
    auto holder = _defense->get<engine::ui::Widget>("panel_fc");
    _power->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(_power);
    _tLevel = _defense->get<engine::ui::Label>("label_t_level");
    _heroAdd = _defense->get<engine::ui::Label>("label_hero_add");
    _defense->get<engine::ui::Button>("button_rule")->onTap({*this, "rule", [] {
                                                                 framework::WindowCtrl::getInstance().open(
                                                                     CmdName::RES_CONTEND_DF_RULE_VIEW);
                                                             }});
    _defense->get<engine::ui::Button>("button_confirm")->onTap(this, &ResContendGuardView::onConfirm);
}

void ResContendGuardView::_initDefenseGuard() {
    _isFillDefense = true;
    _dfGrid->removeAllChildren();
    _defense->get<engine::ui::Label>("label_no_guard")
        ->setVisible(ResContendManager::getInstance().getAcquireGuardIdList().empty());
    for (auto& [id, row] : _df_guardItemDict)
        row->select(false);
    for (auto& [pos, button] : _df_posButtonDict)
        if (auto model = button->childByTag(kModelTag)) model->removeFromParent();
    _df_onGuardDict.clear();
    _fillDFGuardIndex = 0;
    _fillDFGuardEnd = false;
    fillDefenseBatch();
    _tLevel->setText(std::to_string(_dunLevel));
    const auto percent = [this](int flag) {
        const auto found = _guardAddAttr.find(flag);
        return found == _guardAddAttr.end() ? 0 : static_cast<int>(found->second);
    };
    _heroAdd->setText(base::formatText("HP+%d%% ATK+%d%% DEF+%d%%", percent(A::hp), percent(A::atk), percent(A::pdef)));
    framework::Helper::adjustPosX({_defense->get<engine::ui::Widget>("Label_314"), _heroAdd},
                                  _defense->get<engine::ui::Widget>("Label_314")->position().x, 6);
    framework::Helper::adjustPosX({_defense->get<engine::ui::Widget>("Label_81"), _tLevel},
                                  _defense->get<engine::ui::Widget>("Label_81")->position().x, 6);
    if (!_fillDFGuardEnd)
        framework::TimerManager::getInstance().addFrame(kBatchFrames, {this, &ResContendGuardView::fillDefenseBatch},
                                                        true);
}

void ResContendGuardView::fillDefenseBatch() {
    auto& contend = ResContendManager::getInstance();
    const auto& ids = contend.getAcquireGuardIdList();
    for (std::size_t n = 0; n < kBatch && _fillDFGuardIndex < ids.size(); ++n, ++_fillDFGuardIndex) {
        const int id = ids[_fillDFGuardIndex];
        const auto* guard = contend.getAcquireGuard(id);
        if (!guard) continue;
        auto& row = _df_guardItemDict[id];
        if (!row) {
            row = GuardDefenseItem::create();
            row->setName(base::formatText("guard_%d", id));
            row->onTap({*this, base::formatText("guard_%d", id), [this, id] {
                            if (_fillDFGuardEnd)
                                ResContendManager::getInstance().reqUpdateGuard(_dunId, id,
                                                                                model::ResContendEnum::PUT_ON);
                        }});
        }
        row->setData(*guard);
        _dfGrid->addItem(row);
    }
    if (_fillDFGuardIndex < ids.size()) return;
    _fillDFGuardEnd = true;
    framework::TimerManager::getInstance().removeTimer({this, &ResContendGuardView::fillDefenseBatch});
    if (const auto* placement = contend.getPutOnGuards(_dunId))
        for (const auto& [pos, guard] : *placement)
            _putOnGuard({.pos = pos, .guardId = guard.baseId});
}

void ResContendGuardView::onPositionTouch(int pos) {
    if (!_fillDFGuardEnd) return;
    const auto button = _df_posButtonDict.find(pos);
    if (button == _df_posButtonDict.end() || !_df_onGuardDict.contains(button->second.get())) return;
    ResContendManager::getInstance().reqUpdateGuard(_dunId, pos, model::ResContendEnum::GET_OFF);
}

void ResContendGuardView::_putOnGuard(const model::ResContendGuardMove& move) {
    const auto row = _df_guardItemDict.find(move.guardId);
    const auto button = _df_posButtonDict.find(move.pos);
    if (row == _df_guardItemDict.end() || button == _df_posButtonDict.end()) return;
    row->second->select(true);
    const auto* guard = ResContendManager::getInstance().getGuardData(move.guardId);
    if (auto old = button->second->childByTag(kModelTag)) old->removeFromParent();
    if (guard) {
        if (auto body = framework::AnimateManager::getInstance().getArmatureFromEffectId(guard->modelId)) {
            // Mirrored to face the foe, standing above the station's row badge.
            body->setScale(-kStationModelScale, kStationModelScale);
            body->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
            body->setPosition(button->second->contentSize().width / 2, kStationModelFeet);
            body->setTag(kModelTag);
            button->second->addChild(body, 5);
        }
    }
    _df_onGuardDict[button->second.get()] = move.pos;
}

void ResContendGuardView::_getOffGuard(const model::ResContendGuardMove& move) {
    const auto button = _df_posButtonDict.find(move.pos);
    if (button == _df_posButtonDict.end()) return;
    if (auto model = button->second->childByTag(kModelTag)) model->removeFromParent();
    _df_onGuardDict.erase(button->second.get());
    if (move.guardId == 0) return;
    if (const auto row = _df_guardItemDict.find(move.guardId); row != _df_guardItemDict.end())
        row->second->select(false);
}

void ResContendGuardView::_updateGuardFC(const int& dunId) {
    if (dunId != _dunId || !_power) return;
    _power->setString(std::to_string(ResContendManager::getInstance().getGuardFC(_dunId)));
}

std::string ResContendGuardView::powerText() const {
    return _power ? _power->string() : std::string();
}

void ResContendGuardView::onConfirm() {
    ResContendManager::getInstance().reqSetGuard(_dunId);
}

// --- Evolve tab -------------------------------------------------------------------------------------------

void ResContendGuardView::buildAdvance() {
    _advance = _currentWidget;
    _avcGrid = gridIn(_advance->get<engine::ui::Widget>("image_container"), {530, 474}, 2, {268, 156});
    _avcName = _advance->get<engine::ui::Label>("label_guard_name");
    _avcProgress = _advance->get<engine::ui::Label>("label_advance_progress");
    _avcBar = _advance->get<engine::ui::LoadingBar>("progress_advance_exp");
    auto right = _advance->get<engine::ui::Widget>("image_right");
    for (std::size_t k = 0; k < _avcLines.size(); ++k) {
        _avcLines[k] = makeLabel(20, {255, 255, 255});
        _avcLines[k]->setAnchorPoint({0, 0.5F});
        _avcLines[k]->setPosition(40, 370 - 40 * static_cast<float>(k));
        right->addChildWidget(_avcLines[k]);
    }
    auto cost = makeLabel(20);
    cost->setText("Cost");
    cost->setAnchorPoint({0, 0.5F});
    cost->setPosition(40, 200);
    right->addChildWidget(cost);
    auto gold = engine::ui::ImageView::create(std::string(model::ResContendEnum::REWARD_ASSET(1)));
    gold->setPosition(110, 200);
    right->addChildWidget(gold);
    _avcCost = makeLabel(22, kAffordable);
    _avcCost->setName("label_cost");
    _avcCost->setAnchorPoint({0, 0.5F});
    _avcCost->setPosition(135, 200);
    right->addChildWidget(_avcCost);
    _avcCostCaption = cost;
    _avcCostCoin = gold;
    cost->setVisible(false);
    gold->setVisible(false);
    _advance->get<engine::ui::Button>("button_advance")->onTap(this, &ResContendGuardView::onAdvance);
    _advance->get<engine::ui::Button>("button_drop_guide")->onTap(this, &ResContendGuardView::onDropGuide);
}

void ResContendGuardView::_initAdvanceGuard() {
    _isFillAdvance = true;
    startGuardRows(*_avcGrid, *_advance, _fillAVCGuardIndex, &ResContendGuardView::fillAdvanceBatch);
}

void ResContendGuardView::startGuardRows(widgets::MultiListView& grid, engine::ui::Widget& tab, std::size_t& next,
                                         void (ResContendGuardView::*fill)()) {
    next = 0;
    grid.removeAllChildren();
    const auto& ids = ResContendManager::getInstance().getAcquireGuardIdList();
    tab.get<engine::ui::Label>("label_no_guard")->setVisible(ids.empty());
    (this->*fill)();
    if (next < ids.size()) framework::TimerManager::getInstance().addFrame(kBatchFrames, {this, fill}, true);
}

void ResContendGuardView::fillAdvanceBatch() {
    if (addGuardRows<GuardAdvanceItem>(_fillAVCGuardIndex, _avc_guardItemDict, *_avcGrid, "evolve_",
                                       [this](GuardListItem& chosen) { _updateAVCSelectItem(chosen); }))
        framework::TimerManager::getInstance().removeTimer({this, &ResContendGuardView::fillAdvanceBatch});
}

void ResContendGuardView::_updateAVCSelectItem(GuardListItem& row) {
    if (_avc_selectItem) _avc_selectItem->select(false);
    row.select(true);
    _avc_selectItem = &row;
    const auto& guard = row.getData();
    _avcName->setText(base::formatText("%s Grade %d", guard.name.c_str(), guard.stars));
    _avcLines[0]->setText(base::formatText("HP:  %d", static_cast<int>(resGuardAttr(guard.attrData, A::hp))));
    _avcLines[1]->setText(base::formatText("ATK:  %d", static_cast<int>(resGuardAttr(guard.attrData, A::atk))));
    _avcLines[2]->setText(base::formatText("DEF:  %d", static_cast<int>(resGuardAttr(guard.attrData, A::pdef))));
    _avcBar->setPercent(static_cast<float>(guardCardPercent(guard.currentExp, guard.totalExp)));
    _avcProgress->setText(base::formatText("%d/%d", guard.currentExp, guard.totalExp));
    _avcCost->setText(std::to_string(guard.totalGold));
    _avcCostCaption->setVisible(true);
    _avcCostCoin->setVisible(true);
    const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
    _avcCost->setTextColor(gold >= guard.totalGold ? kAffordable : kShort);
    _cur_guard_id = guard.baseId;
}

void ResContendGuardView::onAdvance() {
    if (!_avc_selectItem) return;
    ResContendManager::getInstance().reqUpgradeGuard(_avc_selectItem->getData().baseId);
}

void ResContendGuardView::_upgradeGuard(const int& guardId) {
    const auto row = _avc_guardItemDict.find(guardId);
    const auto* guard = ResContendManager::getInstance().getAcquireGuard(guardId);
    if (row == _avc_guardItemDict.end() || !guard) return;
    row->second->setData(*guard);
    if (_avc_selectItem == row->second.get()) _updateAVCSelectItem(*row->second);
}

void ResContendGuardView::onDropGuide() {
    if (_cur_guard_id == 0) return;
    framework::WindowCtrl::getInstance().open(CmdName::FindEqmView,
                                              {.find_type = model::ItemHelper::find_type::defguard,
                                               .eqm_type = model::ItemHelper::itemType::Normal,
                                               .res_baseid = _cur_guard_id});
}

// --- Album tab --------------------------------------------------------------------------------------------

void ResContendGuardView::buildIllustrate() {
    _illustrate = _currentWidget;
    _isGrid = gridIn(_illustrate->get<engine::ui::Widget>("image_container"), {530, 474}, 2, {268, 156});
    _isIntro = _illustrate->get<engine::ui::Label>("label_introduce");
    auto right = _illustrate->get<engine::ui::Widget>("image_right");
    for (std::size_t k = 0; k < _isLines.size(); ++k) {
        _isLines[k] = makeLabel(20, kAlbumGreen);
        _isLines[k]->setPosition(134, 200 - 34 * static_cast<float>(k));
        right->addChildWidget(_isLines[k]);
    }
    _illustrate->get<engine::ui::Button>("button_total_add")->onTap(this, &ResContendGuardView::onTotal);
}

void ResContendGuardView::_initIllustrateGuard() {
    _isFillIllustrate = true;
    startGuardRows(*_isGrid, *_illustrate, _fillISGuardIndex, &ResContendGuardView::fillIllustrateBatch);
}

void ResContendGuardView::fillIllustrateBatch() {
    if (addGuardRows<GuardIllustrateItem>(_fillISGuardIndex, _is_guardItemDict, *_isGrid, "album_",
                                          [this](GuardListItem& chosen) { _updateISSelectItem(chosen); }))
        framework::TimerManager::getInstance().removeTimer({this, &ResContendGuardView::fillIllustrateBatch});
}

void ResContendGuardView::_updateISSelectItem(GuardListItem& row) {
    if (_is_selectItem) _is_selectItem->select(false);
    row.select(true);
    _is_selectItem = &row;
    _isIntro->setText(row.getData().desc);
    const auto lines = albumLines(row.getData().isAttrData, _isLines.size());
    for (std::size_t k = 0; k < _isLines.size(); ++k)
        _isLines[k]->setText(k < lines.size() ? lines[k] : std::string());
}

void ResContendGuardView::onTotal() {
    const auto& total = ResContendManager::getInstance().getAllAcquireIsAttr();
    framework::WindowCtrl::getInstance().open(CmdName::RES_CONTEND_ATTR_VIEW,
                                              total.value_or(model::ResGuardAttrData{}));
}

void ResContendGuardView::_refresh() {
    if (_advance) {
        _avcName->setText("");
        for (const auto& line : _avcLines)
            line->setText("");
        _avcCost->setText("");
        _avcCostCaption->setVisible(false);
        _avcCostCoin->setVisible(false);
        _avcBar->setPercent(1);
        _avcProgress->setText("0/0");
    }
    if (_illustrate) {
        _isIntro->setText("");
        for (const auto& line : _isLines)
            line->setText("");
    }
    if (_avc_selectItem) _avc_selectItem->select(false);
    if (_is_selectItem) _is_selectItem->select(false);
    _avc_selectItem = nullptr;
    _is_selectItem = nullptr;
}

// --- Intel tab --------------------------------------------------------------------------------------------

void ResContendGuardView::_updateAllDungeon() {
    if (_dunId != 0) return;
    _stList->removeAllItems();
    auto& contend = ResContendManager::getInstance();
    const auto& all = contend.getAllDungeonInfoList();
    _stEmpty->setVisible(all.empty());
    const auto& pairs = contend.getBeRobIds();
    std::size_t at = 0;
    const auto rowAt = [this](std::size_t index) {
        while (_st_itemList.size() <= index) {
            auto row = ResSituationItem::create();
            row->setName(base::formatText("situation_%d", static_cast<int>(_st_itemList.size())));
            _st_itemList.push_back(row);
        }
        return _st_itemList[index];
    };
    for (const auto& dungeon : all) {
        auto row = rowAt(at++);
        row->setData(&dungeon);
        if (pairs)
            for (const auto& [version, id] : *pairs)
                if (id == dungeon.baseId) row->setBeRobData(version);
        _stList->pushBackItem(row);
    }
    if (at >= 3) {
        auto spacer = rowAt(at++);
        spacer->setData(nullptr);
        _stList->pushBackItem(spacer);
    }
}

void ResContendGuardView::_updateRecordGreen() {
    if (_dunId != 0) return;
    const auto& pairs = ResContendManager::getInstance().getBeRobIds();
    if (!pairs) return;
    for (const auto& row : _st_itemList) {
        if (!row->getData() || !row->parent()) continue;
        for (const auto& [version, id] : *pairs) {
            if (id != row->getData()->baseId) continue;
            row->setBeRobData(version);
            break;
        }
    }
}

// --- closing ----------------------------------------------------------------------------------------------

void ResContendGuardView::close() {
    registerEvents(false);
    ResContendManager::getInstance().reqSetGuard(_dunId);
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &ResContendGuardView::fillDefenseBatch});
    timers.removeTimer({this, &ResContendGuardView::fillAdvanceBatch});
    timers.removeTimer({this, &ResContendGuardView::fillIllustrateBatch});
    _currentPath.clear();
    _cur_guard_id = 0;
    _currentTag = -1;
    for (const auto& row : _st_itemList)
        row->close();
}

void ResContendGuardView::dispose() {
    _df_guardItemDict.clear();
    _avc_guardItemDict.clear();
    _is_guardItemDict.clear();
    _st_itemList.clear();
    AbstView::dispose();
}

}  // namespace screens
