/*
 * Runs the window where a player joins, creates or finds a guild, and the two logo choosers. The
 * window's init builds the three tabs and registers for notifications; open only sends the list
 * request, and drawing waits for the answering event. From then on a repeating action watches the
 * scroll offset and refreshes the rows in view. Both choosers share one base that lays out the
 * logo grid over time, and each sets its selection before running the base's open. They differ in
 * how a choice leaves: the create chooser broadcasts it, while the edit chooser hands it to a
 * callback on confirmation.
 */
#include "screens/guild/PublicScene.h"

#include "base/Random.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "framework/AdaptScrollView.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/GameRandom.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildLocalReader.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "screens/guild/GuildRenderMgr.h"
#include "widgets/GuildIcon.h"

namespace screens {

namespace {

constexpr char kPublicSceneLayout[] = "ui/organiz/public/PublicScene.ExportJson";
constexpr char kLogoPanelLayout[] = "ui/organiz/public/dialog/LogoPanel.ExportJson";
// The level decides whether the create button appears at all; the price decides only the colour of
// the cost label.
constexpr int kFoundLevel = 20;
constexpr int kFoundPrice = 100;
// Fills the grid of logoPosition exactly: 5 rows of 6. A 31st logo would land in row 5, at y = 50
// - 107 = -57, so a larger count needs a new layout there.
constexpr int kLogos = 30;
constexpr int kPublicWatchTag = 7301;

void preloadGuildSheets() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName("ui/common/item_icon.plist", "ui/common/item_icon.pvr.ccz");
    res.loadResByName("ui/organiz/guild_skill.plist", "ui/organiz/guild_skill.pvr.ccz");
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
}

}  // namespace

void PublicScene::init() {
    model::GuildLocalReader::getInstance().loadInProxy();
    auto& renderer = GuildRenderMgr::getInstance();
    (void)renderer;
    preloadGuildSheets();
    _layout = engine::ui::loadLayout(kPublicSceneLayout);
    createUiLayer().addWidget(_layout);
    btn_join = _layout->get<engine::ui::Button>("btn_join");
    btn_create = _layout->get<engine::ui::Button>("btn_create");
    btn_find = _layout->get<engine::ui::Button>("btn_find");
    panel_join = _layout->get<engine::ui::Widget>("panel_join");
    panel_create = _layout->get<engine::ui::Widget>("panel_create");
    panel_find = _layout->get<engine::ui::Widget>("panel_find");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    btn_join->onTap({*this, "join", [this] { selectTab(Tab::Join); }});
    btn_create->onTap({*this, "create", [this] { selectTab(Tab::Create); }});
    btn_find->onTap({*this, "find", [this] { selectTab(Tab::Find); }});

    _joinList = framework::DisplayUtil::createAdaptScrollView(820, 410, 140, 0, 1);
    _joinList->setName("list_join");
    _joinList->setPosition(10, 15);
    panel_join->addChildWidget(_joinList);

    auto place = panel_create->get<engine::ui::Widget>("p_icon");
    _logo = widgets::GuildIcon::create();
    _logo->setId(_logoId);
    _logo->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(_logo);
    _nameField = panel_create->get<engine::ui::TextField>("input_name");
    panel_create->get<engine::ui::Button>("btn_edit")->onTap({*this, "logo", [] {
                                                                  framework::WindowCtrl::getInstance().open(
                                                                      CmdName::Guild_View_LogoPanel_create);
                                                              }});
    _foundButton = panel_create->get<engine::ui::Button>("btn_create");
    _foundButton->onTap(this, &PublicScene::onFound);
    lab_cost = panel_create->get<engine::ui::Label>("lab_cost");
    lab_forbid = panel_create->get<engine::ui::Label>("lab_forbid");
    list_item = panel_find->get<engine::ui::ListView>("list_item");
    _findField = panel_find->get<engine::ui::TextField>("input_name");
    panel_find->get<engine::ui::Button>("btn_find")->onTap(this, &PublicScene::onFind);

    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(OrganizEvent::GET_ORGANIZ_ITEM_SUCCESS, {this, &PublicScene::onJoinList});
    // Carries the create chooser's pick back to this window, since the chooser is opened by
    // command and holds no reference to it.
    notifier.regist(OrganizEvent::MSG_CHOICE_LOGO, {this, &PublicScene::onLogo});
    notifier.regist(OrganizEvent::MSG_FIND_ORGANIZ,
                    framework::Notifier::Stays<void>{
                        *this, "found", [this] { GuildRenderMgr::getInstance().renderFindList(*list_item); }});
    notifier.regist(CmdName::CHARACTER_RSP_UPDATE_TEAM, {this, &PublicScene::update});
    // Must follow the lookups above: selectTab and update dereference the buttons, panels and
    // labels without a null check.
    selectTab(Tab::Join);
    update();
}

void PublicScene::open() {
    model::GuildNetTask::getInstance().requestOrganizItems();
}

// Returns to the Join tab and drops the find results from the view, the renderer and the store
// alike, so that no old search remains when the window is shown again.
void PublicScene::close() {
    selectTab(Tab::Join);
    list_item->removeAllItems();
    list_item->stopAllActions();
    GuildRenderMgr::getInstance().removeFindItems();
    auto& store = model::GuildDataProxy::getInstance();
    store.clearGuildVoList();
    store.clearFindGuildVoList();
}

// Walks one table for all tabs, so exactly one panel ends up visible and enabled. Tab::Find, for
// example, focuses btn_find and turns off the other two panels. The raw pointers live only for
// this call; the members keep ownership.
void PublicScene::selectTab(Tab tab) {
    const std::pair<Tab, std::pair<engine::ui::Button*, engine::ui::Widget*>> tabs[] = {
        {Tab::Join, {btn_join.get(), panel_join.get()}},
        {Tab::Create, {btn_create.get(), panel_create.get()}},
        {Tab::Find, {btn_find.get(), panel_find.get()}},
    };
    for (const auto& [which, parts] : tabs) {
        parts.first->setFocused(which == tab);
        parts.second->setEnabled(which == tab);
        parts.second->setVisible(which == tab);
    }
    _tab = tab;
}

void PublicScene::onJoinList() {
    auto& renderer = GuildRenderMgr::getInstance();
    renderer.renderOrganizListAdapt(*_joinList);
    // Differs from the usual offsets, so the first tick refreshes the visible rows even if the
    // player has not scrolled.
    _lastOffset = -1;
    // Each new list arrival would otherwise leave the earlier endless watch running beside the new
    // one.
    stopActionsByTag(kPublicWatchTag);
    using namespace engine::action;
    auto watch = forever(sequence({delay(0.1), call([this] {
                                       const float offset = _joinList->innerContainerPosition().y;
                                       // A resting list reports the same offset again, so the ten
                                       // checks a second cost almost nothing until it moves.
                                       if (offset == _lastOffset) return;
                                       _lastOffset = offset;
                                       GuildRenderMgr::getInstance().refresGuildVoList(
                                           GuildRenderMgr::visibleBand(*_joinList), *_joinList);
                                   })}));
    watch->setTag(kPublicWatchTag);
    runAction(watch);
    lab_tips->setVisible(model::GuildDataProxy::getInstance().getGuildVoList().empty());
}

// Level 20 shows the button and level 19 shows lab_forbid instead. Exactly 100 diamonds still
// gives yellow; 99 gives red.
void PublicScene::update() {
    auto& role = model::CharacterManager::getInstance();
    const bool allowed = role.getTeamData().getLev() >= kFoundLevel;
    _foundButton->setVisible(allowed);
    _foundButton->setTouchEnabled(allowed);
    lab_forbid->setVisible(!allowed);
    lab_cost->setTextColor(role.getAssetData().getDiamond() < kFoundPrice ? model::ItemHelper::colors::red
                                                                          : model::ItemHelper::colors::yellow);
}

// Checks run in order, and the first failure alerts and returns before anything is sent. The
// length is what lenEnCn measures, not the byte count: 12 passes, 13 is refused.
void PublicScene::onFound() {
    const std::string name = _nameField->text();
    if (framework::Helper::lenEnCn(name) > 12) {
        framework::Alert::show("Guild Name too long");
        return;
    }
    if (name.empty()) {
        framework::Alert::show("Guild Name can't be empty");
        return;
    }
    if (framework::Helper::hasSensitiveWord(name)) {
        framework::Alert::show("Name contains invalid characters");
        return;
    }
    // The new guild starts with a randomly drawn default board text. The pick is used as the index
    // unshifted, so entry 0 of the table stays out of the draw.
    const auto pick = framework::GameRandom::getInstance().generator().between(1, 6);
    const auto board = model::OrganizCfg::GuildDefalutDesc[static_cast<std::size_t>(pick)];
    model::GuildNetTask::getInstance().requestCreateOrganiz(name, std::string(board), _logoId);
}

// The result does not come back here; MSG_FIND_ORGANIZ triggers the redraw of list_item.
void PublicScene::onFind() {
    model::GuildNetTask::getInstance().requestFindOrganiz(_findField->text());
}

// Keeps the id for the request in onFound and updates the preview. One choice can arrive twice, on
// the tap and on OK, which changes nothing the second time.
void PublicScene::onLogo(const int& logoId) {
    _logoId = logoId;
    _logo->setId(logoId);
}

// --- the logo choosers ---

void OrganizLogoPanel::init() {
    model::GuildLocalReader::getInstance().loadInProxy();
    _layout = engine::ui::loadLayout(kLogoPanelLayout);
    createUiLayer().addWidget(_layout);
    _scroll = _layout->get<engine::ui::Widget>("scrol_logo");
    img_select = _layout->get<engine::ui::Widget>("img_select");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    _layout->get<engine::ui::Button>("btn_ok")->onTap({*this, "ok", [this] { onOk(); }});
    is_dispose = true;
}

// Ids count from 1, left to right, with the first row highest. Id 1 gives (50, 478); id 8 is
// column 1, row 1, giving (157, 371); id 30 gives (585, 50).
engine::Vec2 OrganizLogoPanel::logoPosition(int logoId) {
    const int column = (logoId - 1) % 6;
    const int row = (logoId - 1) / 6;
    return {50.0f + 107.0f * static_cast<float>(column), 50.0f + 107.0f * static_cast<float>(4 - row)};
}

void OrganizLogoPanel::mark(int logoId) {
    const auto at = logoPosition(logoId);
    img_select->setPosition(at.x + 30, at.y - 30);
}

// Expects the derived open to have set _selection already. Spreading the creation over ticks
// avoids building all the icons in a single frame.
void OrganizLogoPanel::open() {
    addOpenAnim();
    using namespace engine::action;
    // One logo every 0.1 s, in id order.
    runAction(repeat(sequence({call([this] {
                                   // The counter belongs to the object, not to this run, so
                                   // opening the same object again does not add the logos twice.
                                   const int id = ++_added;
                                   if (id > kLogos) return;
                                   auto logo = widgets::GuildIcon::create();
                                   logo->setId(id);
                                   logo->setPosition(logoPosition(id));
                                   // The id is captured by value, so each handler keeps its own
                                   // number after this tick ends. Only the end of a touch counts
                                   // as a choice.
                                   logo->setClickEvent(
                                       {*this, "logo" + std::to_string(id),
                                        [this, id](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                            if (type == engine::ui::TouchEventType::Ended) onChoose(id);
                                        }});
                                   _scroll->addChildWidget(logo);
                                   if (id == _selection) mark(id);
                               }),
                               delay(0.1)}),
                     kLogos));
}

void OrganizLogoPanel::close() {}

// Restores the last tapped logo from the renderer, where onChoose stored it, so it outlasts this
// chooser.
void OrganizLogoCreate::open() {
    _selection = GuildRenderMgr::getInstance().logoCreateSelection;
    mark(_selection);
    OrganizLogoPanel::open();
}

// Broadcasts on the tap itself, so the preview follows at once and leaving by the close button
// does not undo the choice.
void OrganizLogoCreate::onChoose(int logoId) {
    _selection = logoId;
    GuildRenderMgr::getInstance().logoCreateSelection = logoId;
    framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_CHOICE_LOGO, logoId);
    mark(logoId);
}

void OrganizLogoCreate::onOk() {
    // Needed when nothing was tapped: the restored selection still reaches the listener.
    framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_CHOICE_LOGO, _selection);
    addCloseAnim();
}

void OrganizLogoEdit::open() {
    const int logo = model::CharacterManager::getInstance().getGuildData().getLogoId();
    // Without a valid logo the first is marked; id 0 would give column -1 and a position of x =
    // -57.
    _selection = logo > 0 ? logo : 1;
    mark(_selection);
    OrganizLogoPanel::open();
}

// Only moves the mark; the choice stays in this window until OK, so closing it otherwise changes
// nothing.
void OrganizLogoEdit::onChoose(int logoId) {
    _selection = logoId;
    mark(logoId);
}

void OrganizLogoEdit::onOk() {
    // Read before the closing starts, so the callback no longer depends on the window's
    // parameters. It may be empty, hence the test before the call.
    const auto params = paramsOr<model::GuildLogoEditParams>();
    addCloseAnim();
    if (params.okCallFunc) params.okCallFunc(_selection);
}

}  // namespace screens
