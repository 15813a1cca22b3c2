#pragma once
// The login screen's layer: the backdrop, the game's crest, the panels of the login (opening, accounts, zones,
// loading) and the version. One panel shows at a time. Before the main scene exists it also serves the toast,
// the busy overlay and the message box that the login phase asks for through LoginEvent.
//
// The update scene builds it in update mode (view type Update), where it is only the background, the loading
// panel and the message box:
//
//   auto layer = screens::LoginScene::create(model::LoginCfg::Update);
//   layer->updateProgloading(3, 10);
//   layer->setProgLoadingTxt("Decompressing...");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Armature;
}

namespace engine::ui {
class CheckBox;
class Label;
class ListView;
class LoadingBar;
class TextField;
class TouchGroup;
class Widget;
}  // namespace engine::ui

namespace model {
struct LoginMsgBox;
}

namespace screens {

class LoginScene : public engine::Node {
public:
    static constexpr const char* kLayout = "ui/login/loginScene.ExportJson";
    static constexpr const char* kSheet = "ui/login/login.plist";
    static constexpr const char* kBackground = "ui/login/resource/img/login_bg.jpg";
    static constexpr const char* kLoadingText = "Loading... (This doesn't use your cellular data)";
    // The tags of the login phase's toast, busy overlay and message box on the layer's touch group.
    static constexpr int kAlertTag = 1005;
    static constexpr int kLoadingTag = 1006;
    static constexpr int kMsgBoxTag = 1007;

    static std::shared_ptr<LoginScene> create(int viewType);
    // The scene made last, until it is disposed.
    static std::shared_ptr<LoginScene> getInstance();
    ~LoginScene() override;

    [[nodiscard]] int viewType() const { return view_type; }
    // The panel layout of that name.
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> getPanelByName(const std::string& name) const;
    // Makes the panel the one shown.
    void showPanel(const std::string& name);
    [[nodiscard]] const std::string& currentPanel() const { return _currentPanel; }

    void setProgLoadingTxt(const std::string& text);
    // The bar at count out of total (full when total is not above count) and its percentage.
    void updateProgloading(double count, double total);
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& loadingText() const { return _loadingText; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& percentLabel() const { return _percent; }
    [[nodiscard]] const std::shared_ptr<engine::ui::LoadingBar>& loadingBar() const { return _bar; }
    [[nodiscard]] const std::shared_ptr<engine::ui::TouchGroup>& uiLayer() const { return _uiLayer; }

    // Releases every armature file that the scene loaded; armatures on screen keep playing.
    void removeArmatureInfo();

    // The account and registration panels' text boxes.
    [[nodiscard]] const std::shared_ptr<engine::ui::TextField>& accountName() const { return _accName; }
    [[nodiscard]] const std::shared_ptr<engine::ui::TextField>& accountPassword() const { return _accPassword; }
    [[nodiscard]] const std::shared_ptr<engine::ui::TextField>& registName() const { return _regName; }
    [[nodiscard]] const std::shared_ptr<engine::ui::TextField>& registPassword() const { return _regPassword; }

    // Takes the layout off and drops the event registrations.
    void dispose();
    // Drops the event registrations alone: the layer stays on screen but serves the login phase no longer.
    void removeNotifier();

private:
    explicit LoginScene(int viewType) : view_type(viewType) {}
    void build();
    void buildLoadingPanel();
    void addBackground();
    void registerEvents();

    void onShowAlert(const std::string& text);
    void onShowLoading();
    void onHideLoading();
    void onShowMsgBox(const model::LoginMsgBox& box);
    void onFinishLogin();

    // The full login (view type Normal).
    void buildTextBoxes();
    std::shared_ptr<engine::ui::TextField> makeTextBox(const std::string& panel, const std::string& holder,
                                                       float fontSize, bool password);
    void attachControls();
    void fillAccountBoxes();
    void addDecoration();
    void addArmature(const std::string& name, const std::string& folder, const std::string& into, int z);
    void onPerQuickLogin();
    void onPerNormalLogin();
    void onShowZoneList();
    void onGetServerList();
    void onLoadingNextRes();
    void onLoadingStep(int done);
    void onQuick();
    void onAccout();
    void onAccoutBack();
    void onAccoutOk();
    void onRegistOpen();
    void onRegistBack();
    void onRegistOk();
    void onShowPassword();
    void onLogin();
    void onShowZones();
    void onChangeAccout();
    void onZoneChosen(std::uint32_t zoneId);

    int view_type = 0;
    std::shared_ptr<engine::ui::TouchGroup> _uiLayer;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::string _currentPanel;
    std::shared_ptr<engine::ui::LoadingBar> _bar;
    std::shared_ptr<engine::ui::Label> _percent;
    std::shared_ptr<engine::ui::Label> _loadingText;
    std::shared_ptr<engine::ui::Label> _version;
    std::shared_ptr<engine::ui::Label> _tip;
    std::shared_ptr<engine::Armature> _walker;
    std::shared_ptr<engine::ui::TextField> _accName;
    std::shared_ptr<engine::ui::TextField> _accPassword;
    std::shared_ptr<engine::ui::TextField> _regName;
    std::shared_ptr<engine::ui::TextField> _regPassword;
    std::shared_ptr<engine::ui::Widget> _lastZone;
    // The armature files that the scene loaded, for removeArmatureInfo.
    std::vector<std::string> _armatureFiles;
    bool _disposed = false;
};

}  // namespace screens
