#pragma once
// The Sky Altar's ranking (Glory_RankPanel): the ranked players on five pooled rows that follow the list as it
// scrolls (GloryRenderMgr), each with its medal or rank, face, name, level and guild; a row opens the player's
// card (Glory_RankItemView) with its power, its best station and its heroes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Run.h"
#include "framework/WindowBase.h"
#include "model/glory/GloryDataProxy.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class DigitLabel;
class ImageView;
class Label;
}  // namespace engine::ui
namespace framework {
class AdaptScrollView;
}
namespace widgets {
class HeadIcon;
class HeroIcon;
}  // namespace widgets

namespace screens {

// A ranking entry with its place in the list.
struct GloryRankRow {
    std::shared_ptr<model::OtherRoleInfo> role;
    int height = model::GloryDataProxy::kRankRowHeight;
    float posX = 0;
    float posY = 0;
};

class GloryRankItem : public engine::ui::Widget {
public:
    static std::shared_ptr<GloryRankItem> create();
    void setData(const GloryRankRow& entry, int /*unused*/ = 0);
    [[nodiscard]] const std::shared_ptr<model::OtherRoleInfo>& shown() const { return _role; }
    [[nodiscard]] engine::ui::ImageView& medal() const { return *_medal; }

private:
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::ImageView> _medal;
    std::shared_ptr<engine::ui::DigitLabel> _digits;
    std::shared_ptr<model::OtherRoleInfo> _role;
};

class GloryRenderMgr : public base::Singleton<GloryRenderMgr> {
public:
    void renderRankListAdapt(framework::AdaptScrollView& list);
    void refreshRankList(engine::Rect visible, framework::AdaptScrollView& list);
    [[nodiscard]] const std::vector<GloryRankRow>& rows() const { return _rows; }
    [[nodiscard]] std::map<std::string, std::shared_ptr<GloryRankItem>>& pool() { return _pool; }

private:
    friend base::Singleton<GloryRenderMgr>;
    GloryRenderMgr() = default;
    std::map<std::string, std::shared_ptr<GloryRankItem>> _pool;
    std::vector<GloryRankRow> _rows;
};

class GloryRankPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void dispose() override;
    [[nodiscard]] framework::AdaptScrollView& list() const { return *_list; }

private:
    void onRank();
    void watchScroll();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<framework::AdaptScrollView> _list;
    widgets::EmptyListLine _emptyLine;
    float _lastY = 1e9F;
};

class GloryRankItemView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    void changeContent();
    [[nodiscard]] std::size_t heroesShown() const { return _icons.size(); }

private:
    void addNextHero();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::DigitLabel> _rank;
    std::shared_ptr<framework::AdaptScrollView> _heroList;
    std::shared_ptr<const model::OtherRoleInfo> _role;
    std::vector<std::shared_ptr<widgets::HeroIcon>> _icons;
};

}  // namespace screens
