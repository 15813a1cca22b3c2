/*
 * Runs a developer console that slides in and out from the left and sends typed commands. A line
 * is offered first to the local console commands; what they don't take goes to the server, except
 * an empty line, which opens the error log with a memory reading. The input box is a sibling of
 * the UI layer, not its child, so both have to be moved together.
 */
#include "screens/console/GmView.h"

#include "base/Format.h"
#include "bridge/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ComSender.h"
#include "framework/ConsoleCommands.h"
#include "framework/Log.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "protocol/sp.pb.h"
#include "screens/console/ErrorLogView.h"

namespace screens {

namespace {

constexpr engine::Vec2 kConsoleAt{10, 200};
constexpr engine::Vec2 kLogViewAt{0, -200};
constexpr engine::Size kInputSize{550, 50};
constexpr float kInputFontSize = 24;
constexpr engine::Insets kInputInsets{10, 10, 10, 10};
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

std::shared_ptr<GmView> GmView::create() {
    auto view = std::make_shared<GmView>();
    view->init();
    return view;
}

void GmView::init() {
    setPosition(kConsoleAt);
    _uiLayer = engine::ui::TouchGroup::create();
    _uiLayer->setTouchPriority(kUiPriority);
    addChild(_uiLayer);
    _widget = engine::ui::loadLayout(kLayout);
    _uiLayer->addWidget(_widget);

    // The layout's field only marks the place; the input box of its own touch priority takes it.
    if (auto field = _widget->get<engine::ui::TextField>("TextField_240")) {
        field->setVisible(false);
        field->setTouchEnabled(false);
        // Kept as an offset within the layer; the input's own position is always the layer's x
        // plus this.
        _inputAt = field->position();
    }
    _input = engine::ui::EditBox::create();
    _input->setName("gm_input");
    _input->setAnchorPoint({0, 0});
    _input->setContentSize(kInputSize);
    _input->setBackgroundImage(kInputBackground, kInputInsets);
    _input->setTouchPriority(kInputPriority);
    _input->setMaxLength(kMaxCharacters);
    _input->setPlaceholder(kPlaceholder);
    engine::ui::TextLook look;
    look.size = kInputFontSize;
    look.color = {255, 255, 255, 255};
    _input->setLook(look);
    // Starts untouchable because the console starts hidden; onToggle switches touch and visibility
    // together.
    _input->setTouchEnabled(false);
    addChild(_input);

    // Created now but put on the scene only by an empty send, so it already gathers errors before
    // it is first shown.
    _logView = ErrorLogView::create();
    _logView->setPosition(kLogViewAt);

    // A refused command says nothing; an answered one's attached changes come first.
    framework::bindReply(this, &GmView::sp_client_gm_req_cbf, framework::Ext::before, framework::Refusal::quiet);
    if (auto send = _widget->get<engine::ui::Button>("Button_29")) {
        send->setTouchEnabled(true);
        send->onTap(this, &GmView::onSend);
    }
    if (auto toggle = _widget->get<engine::ui::Button>("Button_241")) {
        toggle->setTouchEnabled(true);
        toggle->onTap(this, &GmView::onToggle);
    }

    // Same placement as the hiding branch of onToggle, so the first toggle shows the console.
    _uiLayer->setPosition({kHiddenX, 0});
    _input->setVisible(false);
    _input->setPosition({kHiddenX + _inputAt.x, _inputAt.y});
}

void GmView::onToggle() {
    // The layer's x is the only record of the state: negative means hidden, so kHiddenX must stay
    // below zero and kShownX must not.
    const bool show = _uiLayer->position().x < 0;
    const float x = show ? kShownX : kHiddenX;
    _uiLayer->setPosition({x, 0});
    _input->setVisible(show);
    _input->setTouchEnabled(show);
    _input->setPosition({x + _inputAt.x, _inputAt.y});
}

void GmView::onSend() {
    const std::string text = _input->text();
    framework::cclog("当前输入的gm命令是:%s, %d", text, static_cast<int>(text.size()));
    _cmd = text;
    // Comes before the empty check, so local commands see every line, and one they take neither
    // opens the log nor reaches the server.
    if (framework::ConsoleCommands::getInstance().catchCmd(text)) return;
    if (text.empty()) {
        // The log view comes to the front with the memory in use.
        if (_logView->parent() != nullptr) _logView->removeFromParent(false);
        addChild(_logView);
        // The division is done in double to keep the fraction: 157286400 bytes gives 150 and is
        // logged as "150.00".
        const double megabytes = static_cast<double>(bridge::trimAndMeasureMemory()) / kBytesPerMegabyte;
        _logView->addLog(base::formatText("%.2f", megabytes));
        return;
    }
    pb::sp_client_gm_req request;
    request.set_cmd(_cmd);
    framework::sendProto(request);
}

// The reply is only logged; its contents are not used.
void GmView::sp_client_gm_req_cbf(const pb::sp_client_gm_rsp& /*reply*/) {
    framework::cclog("别返回这条协议啊，这是不对的sp_client_gm_req_cbf");
}

}  // namespace screens
