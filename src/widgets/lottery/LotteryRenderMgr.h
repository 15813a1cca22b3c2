#pragma once
// The chest draw's drawing. For now it plays the new-hero card, which the chest draw's reveal and the guide's
// new-hero views share: a summoning backdrop, the card spinning in under a flash, and, once it is tapped, the
// hero itself on a turning circle playing its action list, with OK leading on by where the card is shown
// (GuideDataProxy's showGetHeroArea): back to the battle's result, to the next drawn entry, or closing the card
// window.
//
//   widgets::LotteryRenderMgr::getInstance().renderShowCard(layout, 10002);
//   widgets::LotteryRenderMgr::getInstance().renderShowCard(layout, 10002, entry);   // a first-charge entry

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Vec2.h"

#include "base/Owner.h"
#include "base/Run.h"
#include "model/core/GuideCfg.h"
#include "model/core/LotteryRecords.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace widgets {

class HeroActPlayer;
class ItemIcon;
class HeroImgView;

class LotteryRenderMgr : public base::Singleton<LotteryRenderMgr>, public base::Owner {
public:
    static constexpr const char* kGetHeroLayout = "ui/lottery/LotteryGetHero.ExportJson";
    static constexpr const char* kStoneText = "Hero already acquired, will become %d Hero Souls";
    // The card's timing, in seconds from its start.
    static constexpr double kCardDelay = 1;
    static constexpr double kCardTurn = 1.5;
    static constexpr double kGlowDelay = 0.2;
    static constexpr double kGlowToText = 2.5;
    static constexpr double kStoneDrop = 0.2;
    static constexpr float kCardScale = 0.56F;
    static constexpr float kHintScale = 1.7F;  // the card's hint on the small card: 16 by 1.7 by 0.56, about 15

    ~LotteryRenderMgr();
    // The result icon of a slot (1 to 10), cached under "itemicon_cache<slot>" from the manager's start.
    [[nodiscard]] std::shared_ptr<ItemIcon> resultIcon(int slot) const;
    // Forgets the manager and its cache; nothing calls it.
    static void destoryInstance();

    // The card's first stage on the container (a layout of the whole screen); a tap then shows the hero.
    void renderShowCard(const std::shared_ptr<engine::ui::Widget>& container, int heroId,
                        std::optional<model::LotteryRewardVo> entry = std::nullopt);
    // The second stage: the hero on its circle, with OK.
    void renderShowHero(const std::shared_ptr<engine::ui::Widget>& container, int heroId,
                        const std::optional<model::LotteryRewardVo>& entry = std::nullopt);
    // The ten result slots, from the place of the result window's grid anchor.
    void createFixPosArr(float x, float y);
    // Takes the last reveal's icons, names and lights off the result window's layout.
    void cleanResuleItem(const std::shared_ptr<engine::ui::Widget>& layout);
    // The reveal of the last draw's result, one entry a call, into the result window's layout: an item every
    // 0.4 s, and for a hero a card whose OK reveals the next one. Past the last entry (or the tenth) it ends and
    // calls the step that the result window set.
    void checkRenderReward(const std::shared_ptr<engine::ui::Widget>& layout);
    void setRevealDone(base::Callback<void()> done) { _revealDone = std::move(done); }
    // The draw's guaranteed item in its box, with its name and count; nothing when there is none.
    void renderMustbox(const std::shared_ptr<engine::ui::Widget>& container);
    // The whole result laid out at once, an icon every 0.05 s, without pauses or hero cards; then the step that
    // the result window set. Nothing calls it.
    void renderResuleBox(const std::shared_ptr<engine::ui::Widget>& layout);
    // The hero-souls line of a duplicate hero's card, at the top of the container.
    void renderShowStone(const std::shared_ptr<engine::ui::Widget>& container, const model::LotteryRewardVo& entry);
    // A result icon's pop: from twice its size to its own in 0.3 s, overshooting a little.
    static void playIconAnim(engine::ui::Widget& icon);
    // A quality light turning once every 3 s, for as long as it shows.
    static void playIconLightAnim(engine::ui::Widget& image);
    // The reveal's icons shown so far, in order.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Widget>>& shownResults() const { return _shownResults; }

    // Entries revealed so far of the last result (0 before the first).
    int renderRewardIdx = 0;
    // The result window's layout that the reveal draws into.
    std::weak_ptr<engine::ui::Widget> containerResule;

    // What the card started or tapped on last shows now, for the views that host it.
    [[nodiscard]] std::shared_ptr<HeroImgView> card() const;
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> backdrop() const;
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> heroPanel() const;
    [[nodiscard]] const HeroActPlayer* heroShow() const;

private:
    friend base::Singleton<LotteryRenderMgr>;
    LotteryRenderMgr();

    // One hero card, from its first stage to its OK. Two can stand at once (a hero unlocked by its souls whose
    // answer comes while a chest's card waits), so each keeps its own parts, its own tap and where its OK leads.
    struct Card {
        std::weak_ptr<engine::ui::Widget> container;
        std::weak_ptr<engine::ui::Widget> backdrop;
        std::weak_ptr<HeroImgView> card;
        std::weak_ptr<engine::ui::Widget> heroPanel;
        std::shared_ptr<HeroActPlayer> show;
        bool tapped = false;
        model::GuideGetHeroArea area = model::GuideGetHeroArea::None;
    };

    std::shared_ptr<Card> startCard(const std::shared_ptr<engine::ui::Widget>& container);
    void onCardTapped(const std::shared_ptr<Card>& shown, int heroId,
                      const std::optional<model::LotteryRewardVo>& entry);
    void showHero(const std::shared_ptr<Card>& shown, int heroId, const std::optional<model::LotteryRewardVo>& entry);
    void onHeroOk(const std::shared_ptr<Card>& shown);
    static void releaseCardArt();

    std::weak_ptr<Card> _latest;
    // The card layer of the reveal's own hero, which a new reveal clears.
    std::weak_ptr<engine::ui::Widget> _revealCard;
    std::vector<engine::Vec2> fixPosArr;
    // The ten result icons, made once and used again by every reveal.
    std::array<std::shared_ptr<ItemIcon>, 10> _resultIcons;
    std::vector<std::shared_ptr<engine::ui::Widget>> _shownResults;
    std::vector<std::shared_ptr<engine::Node>> _revealParts;
    base::Callback<void()> _revealDone;
};

}  // namespace widgets
