#pragma once
// What the sprite's levelling and evolution windows share: a layout with the cost item's icon, the one-portion
// feed button that stays off from its press until the reply gives it back, the feed-all button behind a question,
// the obtain guide of the next row's item and the close button. The next row is read at each press: at the last
// level or grade there is none, and a press sends nothing and opens nothing (an automatic feed's bar may still be
// running before the window shows the last level).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "framework/WindowBase.h"

namespace engine::ui {
class Button;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class PetFeedView : public framework::WindowBase {
public:
    ~PetFeedView() override;

    // Redraws the whole window from the sprite record.
    virtual void update() = 0;
    // The one-portion feed button enabled and bright again.
    void update_btn();

    [[nodiscard]] const std::shared_ptr<widgets::ItemIcon>& costIcon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& layout() const { return _layout; }

protected:
    struct Feeding {
        const char* layout;
        const char* feedAllButton;
        const char* question;  // asked before everything in the bag is fed
    };
    explicit PetFeedView(Feeding feeding);

    // Builds the layout with its cost icon and wires the feed, feed-all, obtain-guide and close buttons.
    void build();
    // The item that the next row names; none at the last level or grade.
    [[nodiscard]] virtual std::optional<int> nextItem() const = 0;
    // Sends a feed of that kind (Normal 0 or Auto 1 for either window) with the item.
    virtual void sendFeed(int kind, int baseId) = 0;
    // update_btn as a listener of the reply's button event.
    [[nodiscard]] base::Callback<void()> buttonBack() { return {this, &PetFeedView::update_btn}; }
    void setLabel(std::string_view name, const std::string& text) const;
    static void dim(engine::ui::Button& button, bool on);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _add, _feedAll, _find;
    std::shared_ptr<widgets::ItemIcon> _icon;

private:
    void onFeed();
    void onFeedAll();
    void onFind();

    Feeding _feeding;
};

}  // namespace screens
