#pragma once
// The developer console (development builds only): a panel over the main scene where a developer types commands.
// A few run here: the local commands that the features declare (framework/ConsoleCommands.h: battle tests, guide
// steps, resource-contention windows) and an empty line for the memory in use; every other text goes to the game
// server as a console command. It starts hidden at the left edge, with only its
// toggle button in sight.
//
//   if (bridge::Global::getInstance().isDevelop())
//       mainScene->addChild(screens::GmView::create(), framework::kConsoleZOrder);

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace pb {
class sp_client_gm_rsp;
}  // namespace pb

namespace engine::ui {
class Button;
class EditBox;
class TextField;
class TouchGroup;
class Widget;
}  // namespace engine::ui

namespace screens {

class ErrorLogView;

class GmView : public engine::Node {
public:
    static constexpr const char* kLayout = "ui/gm_ui/gm_ui.ExportJson";
    static constexpr const char* kInputBackground = "ui/login/resource/img/img_empty.png";
    static constexpr const char* kPlaceholder = "请在此输入GM命令";
    static constexpr int kUiPriority = -2550;
    static constexpr int kInputPriority = -2551;
    static constexpr int kMaxCharacters = 72;
    static constexpr float kShownX = 10;
    static constexpr float kHiddenX = -730;

    static std::shared_ptr<GmView> create();

    // The toggle button: shows the panel and the input box, or hides both.
    void onToggle();
    // The send button: a local command, the memory reading for an empty text, or the server's console command.
    void onSend();
    // The console command's answer.
    void sp_client_gm_req_cbf(const pb::sp_client_gm_rsp& reply);

    [[nodiscard]] const std::shared_ptr<engine::ui::TouchGroup>& uiLayer() const { return _uiLayer; }
    [[nodiscard]] const std::shared_ptr<engine::ui::EditBox>& input() const { return _input; }
    [[nodiscard]] const std::shared_ptr<ErrorLogView>& logView() const { return _logView; }
    [[nodiscard]] const std::string& lastCmd() const { return _cmd; }

private:
    void init();

    std::shared_ptr<engine::ui::TouchGroup> _uiLayer;
    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<engine::ui::EditBox> _input;
    std::shared_ptr<ErrorLogView> _logView;
    engine::Vec2 _inputAt;
    // The one request record, reused for every command sent.
    std::string _cmd;
};

}  // namespace screens
