#pragma once
// The arena's secondary windows, opened over its main window: the top fifty (Arena_Rank_View), filled five rows
// every 250 ms; the player's latest fifteen battles with a replay each (Arena_Record_View); and the rules with the
// prize of the player's rank (Arena_Rule_View), which nothing opens, since the main window shows its rules in the
// shared rules panel. Also the opponent card of the arena folder that the shared player card replaced
// (ArenaEnemyInfoView, opened by no key) and the defence icon that the main window never makes (ArenaDefIcon).

#include <map>
#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "model/arena/ArenaManager.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class DigitLabel;
class ImageView;
class Label;
class ListView;
}  // namespace engine::ui
namespace widgets {
class HeadIcon;
class HeroIcon;
}  // namespace widgets

namespace screens {

// One ranking row: medal or digits, face, name, level and guild.
class ArenaRankItem : public engine::ui::Widget {
public:
    static std::shared_ptr<ArenaRankItem> create(const engine::ui::Widget& rowTemplate);
    void setData(std::shared_ptr<model::OtherRoleInfo> roleInfo);
    [[nodiscard]] const std::shared_ptr<model::OtherRoleInfo>& shown() const { return _roleInfo; }
    [[nodiscard]] engine::ui::ImageView& medal() const { return *ranking_img; }
    [[nodiscard]] engine::ui::DigitLabel& digits() const { return *_rankDigits; }

private:
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::ImageView> ranking_img;
    std::shared_ptr<engine::ui::Label> name_label, lev_label, guild_label;
    std::shared_ptr<engine::ui::DigitLabel> _rankDigits;
    std::shared_ptr<model::OtherRoleInfo> _roleInfo;
};

class ArenaRankView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    // Every row at once, up to the first missing rank; nothing calls it.
    void showRankList();

    // The rows by position, those made so far.
    [[nodiscard]] const std::map<int, std::shared_ptr<ArenaRankItem>>& rows() const { return _rows; }
    // Positions shown, in order, by the running or last fill.
    [[nodiscard]] int filled() const { return _filled; }

private:
    void startFill();
    void fillTick();
    // Gives row p its entry; false when rank p is missing.
    bool fillRow(int position);
    void dropRowsPastFilled();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> rank_list_view;
    std::map<int, std::shared_ptr<ArenaRankItem>> _rows;
    int _filled = 0;
    widgets::EmptyListLine _emptyLine;
};

// One battle record: result, rank change, time, the opponent and the replay button.
class ArenaRecordItem : public engine::ui::Widget {
public:
    static std::shared_ptr<ArenaRecordItem> create(const engine::ui::Widget& rowTemplate);
    void setData(const model::ArenaRecordData& record);
    [[nodiscard]] const model::ArenaRecordData& shown() const { return _record; }

private:
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::ImageView> result_txt_img, result_arrows_img;
    std::shared_ptr<engine::ui::Label> rank_change_label, lev_label, guild_label, name_label, time_label;
    model::ArenaRecordData _record;
};

class ArenaRecordView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    void showRankList();

    [[nodiscard]] const std::map<int, std::shared_ptr<ArenaRecordItem>>& rows() const { return _rows; }

private:
    std::shared_ptr<engine::ui::Widget> _layout, _rowTemplate;
    std::shared_ptr<engine::ui::ListView> record_list_view;
    std::map<int, std::shared_ptr<ArenaRecordItem>> _rows;
    widgets::EmptyListLine _emptyLine;
};

class ArenaRuleView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void setRewards();

private:
    std::shared_ptr<engine::ui::Widget> _layout;
};

// An opponent's card on the arena's own layout; no key opens it.
class ArenaEnemyInfoView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::vector<std::shared_ptr<widgets::HeroIcon>> _heroes;
};

// A plain record of an opponent; nothing uses it.
struct ArenaEnemyInfo {
    std::string name;
    int team_lev = 0;
    int ranking = 0;
    int fight_capacity = 0;
    std::vector<model::HeroInfo> hero_infos;
    std::string guild_name;
};

// An own hero's icon over the plain border; the main window loads it but makes none.
class ArenaDefIcon : public engine::ui::Widget {
public:
    static std::shared_ptr<ArenaDefIcon> create();
    void setHeroId(int id);
    [[nodiscard]] int heroId() const { return _heroId; }

private:
    std::shared_ptr<widgets::HeroIcon> _icon;
    int _heroId = 0;
};

}  // namespace screens
