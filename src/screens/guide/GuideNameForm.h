#pragma once
// The naming form that the battle's naming panel and the town's naming window share: the layout with its shade,
// the player's portrait, the name field, the random button and the send button. The form checks the typed name
// (not blank, no sensitive word), sends it, keeps its controls off while the reply is awaited and turns them on
// again after a refusal; where a refusal or a local check's text is shown is the owner's choice.

#include <functional>
#include <memory>
#include <string>

#include "base/Owner.h"

namespace engine::ui {
class Button;
class EditBox;
class Widget;
}  // namespace engine::ui

namespace screens {

class GuideNameForm : public base::Owner {
public:
    static constexpr const char* kLayout = "guide/GuideCreateName.ExportJson";
    static constexpr const char* kSheet = "ui/guide/guideCreateName.plist";
    static constexpr int kFieldShift = 14;

    struct Options {
        int shadeOpacity = 0;
        int fieldPriority = -1;
        int fieldZ = 3;
        // Shows a local check's text ("Name cannot be blank").
        std::function<void(const std::string&)> showText;
        // Called before a random name is asked for.
        std::function<void()> beforeRandom;
    };

    explicit GuideNameForm(Options options);
    ~GuideNameForm();

    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& layout() const { return _layout; }
    [[nodiscard]] const std::shared_ptr<engine::ui::EditBox>& field() const { return _field; }
    // Puts the field on the layout's parent level: call once the layout has a parent.
    void placeField();
    void setEnabled(bool enabled);

private:
    void onRandom();
    void onOk();
    void onRefused();

    Options _options;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::EditBox> _field;
    std::shared_ptr<engine::ui::Button> _ok;
};

}  // namespace screens
