#pragma once
// The damage statistics of a battle, opened over the victory or defeat window by its data button: six allies
// against six enemies in a damage record view. Its close button takes it off the battle's window layer.

#include <memory>

#include "screens/battle/result/BattleWindowManager.h"

namespace screens {

class BattleHurtRecordView;

class BattleStatisticView : public BattleWindow {
public:
    static constexpr std::uint8_t kShadowOpacity = 200;
    static constexpr const char* kLayout = "ui/battleui/battle_statistic_ui_1.json";

    static std::shared_ptr<BattleStatisticView> create();
    // params: a battle::HurtSummary.
    void open() override;
    void close() override;

    [[nodiscard]] const std::shared_ptr<BattleHurtRecordView>& recordView() const { return _record; }

private:
    void build();
    void onClose();

    std::shared_ptr<BattleHurtRecordView> _record;
};

}  // namespace screens
