/*
 * Collects error lines from two sources into a list of rich-text rows. Boot errors reach a view
 * through its own notifier registration, while native script errors go through a singleton that
 * passes them to the view made last. Both paths end in addLog.
 */
#include "screens/console/ErrorLogView.h"

#include "base/Run.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "widgets/rich/ChatHelper.h"

namespace screens {

namespace {

// The log view that addLogInfo writes to: the last one made in this run.
class CurrentLogView : public base::Singleton<CurrentLogView>, public base::Owner {
    friend base::Singleton<CurrentLogView>;
    CurrentLogView() = default;

public:
    // Weak, so this singleton doesn't keep a view alive; once its owner drops the view, lock()
    // gives null and lines are discarded.
    std::weak_ptr<ErrorLogView> view;
    void addLogInfo(const std::string& text) { ErrorLogView::addLogInfo(text); }
};

}  // namespace

std::shared_ptr<ErrorLogView> ErrorLogView::create() {
    auto view = std::make_shared<ErrorLogView>();
    view->initView();
    // Set only after initView, so a script error raised while the view is being built goes to the
    // previous view, if one still lives.
    CurrentLogView::getInstance().view = view;
    return view;
}

void ErrorLogView::addLogInfo(const std::string& text) {
    if (auto view = CurrentLogView::getInstance().view.lock()) view->addLog(text);
}

void ErrorLogView::initView() {
    // The view's own corner is where its owner places it.
    setAnchorPoint({0, 0});
    framework::Notifier::getInstance().regist(CmdName::ADD_LOG_INFO, {this, &ErrorLogView::onLogInfo});
    auto& current = CurrentLogView::getInstance();
    // Bound to the singleton rather than to this view, so the command follows whichever view is
    // current when an error arrives.
    bridge::Global::getInstance().RegisterCmdWithParas(bridge::NativeCmd::SCRIPT_ERROR_EVENT,
                                                       {&current, &CurrentLogView::addLogInfo});
    _initWidget(kLayout);
    _closeButton = _getWidget<engine::ui::Button>("button_close");
    _listView = _getWidget<engine::ui::ListView>("listview_content");
    if (_closeButton) {
        _closeButton->setTouchEnabled(true);
        _closeButton->onTap(this, &ErrorLogView::onClose);
    }
}

// The parent check makes a close harmless when the view is already off the scene.
void ErrorLogView::onClose() {
    if (parent() != nullptr) removeFromParent(false);
}

void ErrorLogView::addLog(const std::string& text) {
    // Without the list in the layout, the line is dropped.
    if (!_listView) return;
    auto line = widgets::ChatHelper::createRtf({framework::RtfText{text}}, kLineWidth, kLineHeight, {0, 0});
    _listView->pushBackItem(line);
}

}  // namespace screens
