#pragma once
// Draws the month of the sign-in as a grid of day cells, five to a row, into a scroll view, and finds the day
// under a point of the grid's content. The cells' pictures are gathered by kind into sprite batches and plain
// layers that are made once for each scroll view and emptied at every drawing. It also holds the day-touch rule:
// a day to claim opens the claim window, a day whose VIP claim the player's VIP level does not reach offers VIP,
// and any other day opens its detail window.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/scene/Node.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Widget.h"
#include "model/sign/SignDataProxy.h"

namespace framework {
class AdaptScrollView;
}

namespace screens {

class SignRenderMgr : public base::Singleton<SignRenderMgr>, public base::Owner {
public:
    static constexpr float kPitch = 140;
    static constexpr float kHitSide = 133;
    static constexpr int kPerRow = 5;

    // What both renderers draw alike: the claimable frame's scale, the claimable effect, and the tilt of a VIP
    // day's marks.
    static constexpr float kChosenScale = 1.1F;
    static constexpr float kEffectScale = 0.93F;
    static constexpr char kEffectFile[] = "ui/effects_ui/qiandaotexiao/qiandaotexiao.ExportJson";
    static constexpr char kEffectName[] = "qiandaotexiao";
    static constexpr float kTilt = -47.26F;

    struct Corner {
        float x = 0;
        float y = 0;
    };

    // Draws every day of the model into the scroll view, writing each day's corner.
    void renderSignItemNew(framework::AdaptScrollView& scroll);
    // The day whose touch square holds the point of the content, or nothing.
    [[nodiscard]] std::optional<int> checkTouch(engine::Vec2 point) const;
    void createFixPosArr(int rows);
    // Lets the widget renderer's cached cells go.
    void cleanDic() { dic.clear(); }
    // The widget renderer: one widget cell a day, added in turn. Nothing in the game calls it.
    void renderSignItem(engine::ui::Widget& container);
    // The day-touch rule for the day of that index.
    static void touchDay(int id);
    // Whether the day's claim is open to the player now: today's base claim, or its VIP claim at the VIP level.
    [[nodiscard]] static bool claimable(const model::SignRewardVo& day);
    // The day's VIP level and multiplier in their tilted digits, centred on at.
    [[nodiscard]] static std::shared_ptr<engine::ui::DigitLabel> vipDigits(int vip, engine::Vec2 at);
    [[nodiscard]] static std::shared_ptr<engine::ui::DigitLabel> multDigits(int mult, engine::Vec2 at);

    [[nodiscard]] const std::vector<Corner>& corners() const { return fixPosArr; }
    // The layers drawn into the scroll view, by name; nothing before its first drawing.
    [[nodiscard]] std::shared_ptr<engine::Node> layer(framework::AdaptScrollView& scroll,
                                                      const std::string& name) const;

    int coutSign = 0;
    int status = 0;

private:
    friend base::Singleton<SignRenderMgr>;
    SignRenderMgr();

    std::vector<Corner> fixPosArr;
    std::map<std::string, std::shared_ptr<engine::ui::Widget>> dic;
    std::shared_ptr<engine::ui::Widget> widgetGrid;
};

}  // namespace screens
