/*
 * Builds the emoticon panel from its layout and keeps two tabs and two page views in step.
 * getInstance makes the panel on first use and stores it in ChatRenderMgr; init binds the widgets
 * and fills the ordinary page, while the VIP page is filled when its tab is first chosen. A tap on
 * a face leaves as a command through Notifier. switchTo moves _curTab and _curPage together and
 * onTurn moves _curIdx, so each knows what to put back before the new choice takes over.
 */
#include "screens/chat/ChatFacePanel.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ChatCfg.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "model/chat/ChatKeys.h"
#include "model/role/CharacterDataProxy.h"
#include "screens/chat/ChatRenderMgr.h"
#include "screens/chat/ChatTemplates.h"

namespace screens {

namespace {

constexpr char kFacePanelLayout[] = "ui/chat/FacePanel.ExportJson";
constexpr int kIndicators = 3;
constexpr int kFirstVipFace = 99;
constexpr int kPageTop = 4;
constexpr int kPageBelow = 2;

// A hidden page is out of sight and out of touch.
void showPage(engine::ui::PageView& page, bool shown) {
    page.setVisible(shown);
    page.setTouchEnabled(shown);
    page.setLocalZOrder(shown ? kPageTop : kPageBelow);
}

}  // namespace

// The keeper receives the panel only after init has returned, so nothing that init calls may come
// back here: it would find no panel and start building another.
std::shared_ptr<ChatFacePanel> ChatFacePanel::getInstance() {
    auto& keeper = ChatRenderMgr::getInstance();
    if (!keeper.facePanel) {
        auto panel = std::make_shared<ChatFacePanel>();
        panel->init();
        keeper.facePanel = panel;
    }
    return keeper.facePanel;
}

void ChatFacePanel::init() {
    framework::ComResMgr::getInstance().loadResByName("ui/chat/face.plist", "ui/chat/face.pvr.ccz");
    _layout = engine::ui::loadLayout(kFacePanelLayout);
    setContentSize(_layout->contentSize());
    addChildWidget(_layout);
    pageFace = _layout->get<engine::ui::PageView>("page_face");
    pageVip = _layout->get<engine::ui::PageView>("page_vip");
    btnNormal = _layout->get<engine::ui::ImageView>("img_normal");
    btnVip = _layout->get<engine::ui::ImageView>("img_vip");
    initPageTbl.clear();
    _curTab = btnNormal;
    _curPage = pageFace;
    _curIdx = _layout->get<engine::ui::ImageView>("img_idx_1");
    pageFace->addTurnListener({this, &ChatFacePanel::onTurn});
    pageVip->addTurnListener({this, &ChatFacePanel::onTurn});
    // initPage adds to pageFace and looks up the indicators in _layout, so it has to run after
    // both are set.
    initPage(kOrdinary);
    _layout->get<engine::ui::Button>("btn_delete")->onTap({*this, "delete", [] {
                                                               framework::Notifier::getInstance().dispatchCmd(
                                                                   ChatEvent::DELETE_TXT);
                                                           }});
    btnNormal->setTouchEnabled(true);
    btnVip->setTouchEnabled(true);
    btnNormal->onTap(this, &ChatFacePanel::showOrdinary);
    btnVip->onTap(this, &ChatFacePanel::showVip);
    showPage(*pageFace, true);
    showPage(*pageVip, false);
}

void ChatFacePanel::showOnlyFirstIndicator() {
    for (int i = 1; i <= kIndicators; ++i)
        _layout->get<engine::ui::ImageView>(base::formatText("img_idx_%d", i))->setVisible(i == 1);
}

// Each page is a clone of one shared template, so removing buttons or changing tags here leaves
// the template as it was. Faces count from 1, their codes from 0, hence the n - 1 in the handlers.
void ChatFacePanel::initPage(int kind) {
    if (initPageTbl.contains(kind)) return;
    initPageTbl[kind] = "done";
    auto page = ChatTemplates::getInstance().getFacePageWidget()->clone();
    page->setVisible(true);
    showOnlyFirstIndicator();
    for (int n = 1; n <= framework::ChatCfg::kPanelFaces; ++n) {
        auto button = page->get<engine::ui::Button>(base::formatText("btn_face%d", n));
        // The VIP page has fewer faces: buttons up to kPanelVipFaces stay and the later ones are
        // taken out of the clone.
        if (kind == kVip && n > framework::ChatCfg::kPanelVipFaces) {
            button->removeFromParent();
            continue;
        }
        // Ordinary face 12 gives face/0121.png: three digits, then a fixed 1. VIP faces count on
        // from 99, so the first is 100 and gives face/1001.png.
        const int face = kind == kOrdinary ? n : kFirstVipFace + n;
        const std::string frame = base::formatText("face/%03d1.png", face);
        button->loadTextures(frame, frame);
        button->setTag(n);
        if (kind == kOrdinary) {
            button->onTap({*this, "face", [n] {
                               framework::Notifier::getInstance().dispatchCmd(ChatEvent::INSERT_FACE,
                                                                              framework::ChatCfg::ChatFaceSet()[n - 1]);
                           }});
        } else {
            button->onTap({*this, "vipface", [n] {
                               // Asked at the tap and not at the fill, because the page is built
                               // once and the level may change afterwards.
                               if (model::CharacterDataProxy::getInstance().getVipLev() < 1) {
                                   framework::ToastSink::getInstance().show("Become VIP to use");
                                   return;
                               }
                               framework::Notifier::getInstance().dispatchCmd(
                                   ChatEvent::INSERT_FACE, framework::ChatCfg::ChatVipFaceSet()[n - 1]);
                           }});
        }
    }
    (kind == kOrdinary ? pageFace : pageVip)->addPage(page);
}

void ChatFacePanel::switchTo(const std::shared_ptr<engine::ui::ImageView>& tab,
                             const std::shared_ptr<engine::ui::PageView>& page) {
    showPage(*page, true);
    // A tap on the current tab ends here; further down, _curPage would be the page just shown, and
    // it would be hidden again.
    if (tab == _curTab) return;
    _curTab->loadTexture("bg_16.png");
    tab->loadTexture("bg_15.png");
    _curTab = tab;
    showOnlyFirstIndicator();
    showPage(*_curPage, false);
    _curPage = page;
}

void ChatFacePanel::showOrdinary() {
    switchTo(btnNormal, pageFace);
}

void ChatFacePanel::showVip() {
    // The fill comes before the switch, so the page has its faces when it is shown; initPage
    // returns at once on later taps.
    initPage(kVip);
    switchTo(btnVip, pageVip);
}

void ChatFacePanel::forcePage() {
    showPage(*pageFace, true);
    if (_curTab == btnVip) switchTo(btnNormal, pageFace);
}

// Serves both page views. Pages count from 0 and indicators from 1, so page 0 lights img_idx_1. A
// page without an indicator changes nothing, and _curIdx stays on the last one lit.
void ChatFacePanel::onTurn(engine::ui::PageView& /*view*/, int page) {
    auto indicator = _layout->find<engine::ui::ImageView>(base::formatText("img_idx_%d", page + 1));
    if (!indicator || indicator == _curIdx) return;
    indicator->loadTexture("chat_p1.png");
    if (_curIdx) _curIdx->loadTexture("chat_p2.png");
    _curIdx = indicator;
}

}  // namespace screens
