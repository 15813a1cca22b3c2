#pragma once
// The reward centre's tab views, each a 960 by 640 layout that the switcher shows in the window's panel: the frame
// (the tab's rules text and its validity, ticking once a second while a countdown runs) and, for the list tabs, the
// rows of the tab's records, filled one every 0.2 s on a tab's first showing and all at once from the cache after.
// The gift-code tab has a code box; the fund tab its price and buy button; the advert tab one button.

#include <memory>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "model/reward/RewardVo.h"
#include "screens/reward/RewardCell.h"

namespace screens {

// A tab view with the frame: the rules text, the time caption and its value.
class RewardFrameView : public RewardTabView {
public:
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& timeValue() const { return labTimeVal; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& timeCaption() const { return labTime; }

    model::RewardMenuItemVo viewVo;

protected:
    // Loads the layout and lays the frame with this time caption.
    void init(int kind, const char* layout, const std::string& timeCaptionText);
    void startTicker();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> labDesc;
    std::shared_ptr<engine::ui::Label> labTime;
    std::shared_ptr<engine::ui::Label> labTimeVal;
    std::shared_ptr<engine::ui::ListView> listView;

private:
    void tick();
};

// A tab view whose list holds one row per record of its kind.
class RewardListTabView : public RewardFrameView {
public:
    void enter() override;

protected:
    void initList(int kind, const std::string& timeCaptionText, bool cull);
    // The records' keys in order, and the row of a key.
    [[nodiscard]] virtual std::vector<int> keys() const = 0;
    [[nodiscard]] virtual std::shared_ptr<RewardCell> makeRow(int key) const = 0;
    void fillList();

    int _kind = 0;
};

class RewardRegistView : public RewardFrameView {
public:
    static std::shared_ptr<RewardRegistView> create();
    void enter() override;
};

class RewardLoginView : public RewardListTabView {
public:
    static std::shared_ptr<RewardLoginView> create();

private:
    [[nodiscard]] std::vector<int> keys() const override;
    [[nodiscard]] std::shared_ptr<RewardCell> makeRow(int key) const override;
};

class RewardLevupView : public RewardListTabView {
public:
    static std::shared_ptr<RewardLevupView> create();

private:
    [[nodiscard]] std::vector<int> keys() const override;
    [[nodiscard]] std::shared_ptr<RewardCell> makeRow(int key) const override;
};

class RewardQuickupView : public RewardListTabView {
public:
    static std::shared_ptr<RewardQuickupView> create();

private:
    [[nodiscard]] std::vector<int> keys() const override;
    [[nodiscard]] std::shared_ptr<RewardCell> makeRow(int key) const override;
};

class RewardArenaView : public RewardListTabView {
public:
    static std::shared_ptr<RewardArenaView> create();

private:
    [[nodiscard]] std::vector<int> keys() const override;
    [[nodiscard]] std::shared_ptr<RewardCell> makeRow(int key) const override;
};

class RewardInvestView : public RewardListTabView {
public:
    static std::shared_ptr<RewardInvestView> create();
    // The price and the buy button.
    void update() override;
    [[nodiscard]] bool hasBuyGlow() const { return _glow != nullptr; }

private:
    [[nodiscard]] std::vector<int> keys() const override;
    [[nodiscard]] std::shared_ptr<RewardCell> makeRow(int key) const override;
    void onBuy();

    std::shared_ptr<engine::ui::Button> _buy;
    std::shared_ptr<engine::ui::Label> _cost;
    std::shared_ptr<engine::Armature> _glow;
};

class RewardCodeView : public RewardTabView {
public:
    static std::shared_ptr<RewardCodeView> create();
    [[nodiscard]] const std::shared_ptr<engine::ui::EditBox>& input() const { return _input; }

private:
    void onOk();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::EditBox> _input;
};

class RewardAdvertView : public RewardFrameView {
public:
    static std::shared_ptr<RewardAdvertView> create();
    void enter() override;

private:
    void onAdvert(const std::string& query);
};

}  // namespace screens
