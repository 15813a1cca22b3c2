/*
 * Declares a three-tab window and the row types that fill its scroll lists. A tab switch sends a
 * request, and the matching onScores, onGifts or onLog draws the list once the update event
 * arrives. Rows are made by create, given a record, and painted from it by update.
 */
#pragma once
// The war's spoils (Guild_View_GloryPanel): the members' scores, the spoils with the way they are allotted, and
// the allotment log, with their rows; built at each opening.

#include <memory>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "screens/guildwar/GuildWarRow.h"
#include "widgets/list/EmptyListLine.h"

namespace screens {

class GuildFightGloryPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildFightGloryPanel>(); }
    void init() override;
    void open() override;
    void close() override;
    void dispose() override;
    [[nodiscard]] int selectAllotIdx() const { return _selectAllotIdx; }

private:
    void select(int tab);
    void onScores();
    void onGifts();
    void onLog();
    void showWay();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btn_rank, btn_gift, btn_log;
    std::shared_ptr<engine::ui::Widget> panel_rank, panel_gift, panel_log;
    std::shared_ptr<engine::ui::Label> lab_content, lab_tips;
    std::shared_ptr<framework::AdaptScrollView> _scores, _gifts, _log;
    widgets::EmptyListLine _noGifts, _noLog;
    // The shown tab: 1 scores, 2 spoils, 3 log. The init method sets it to 0 for a moment so that
    // the first select does its full work.
    int _tab = 1;
    // The way picked with the arrows. It reaches the server only when btn_ok is tapped, and a
    // spoils reply sets it back to the stored one.
    int _selectAllotIdx = 1;
};

// A member's war score: in the score tab, or as a choice for a spoil ("Allocate").
class GuildGloryRankItem : public GuildWarRecordRow<GuildGloryRankItem, model::GuildFightGloryMemberVo> {
public:
    static std::shared_ptr<GuildGloryRankItem> create();
    void update();

protected:
    // Protected because GuildGloryAllotItem shows and wires the same button, which a plain score
    // row keeps hidden.
    std::shared_ptr<engine::ui::Button> btn_check;
};

class GuildGloryGiftItem : public GuildWarRecordRow<GuildGloryGiftItem, model::GuildFightGloryGiftVo> {
public:
    static std::shared_ptr<GuildGloryGiftItem> create();
    void update();
    [[nodiscard]] engine::ui::Button& sendButton() const { return *btn_send; }
    [[nodiscard]] const std::shared_ptr<widgets::ItemIcon>& icon() const { return _icon; }

private:
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Button> btn_send;
};

class GuildGloryLogItem : public GuildWarRecordRow<GuildGloryLogItem, model::GuildFightLogItemVo> {
public:
    static std::shared_ptr<GuildGloryLogItem> create();
    void update();
};

class GuildGloryLogTitleItem : public GuildWarRecordRow<GuildGloryLogTitleItem, model::GuildFightLogTitleItemVo> {
public:
    static std::shared_ptr<GuildGloryLogTitleItem> create();
    void update();
};

}  // namespace screens
