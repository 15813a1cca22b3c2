/*
 * Stores the row a slot stands for and loads the matching up and down pictures into its
 * background.
 */
#include "screens/team/TeamBattleHeroIcon.h"

#include "engine/ui/Button.h"
#include "model/item/ItemHelper.h"

namespace screens {

void TeamBattleHeroIcon::setDefaultPos(int row) {
    _defaultPos = row;
    namespace stand = model::ItemHelper::limitStand;
    // Any value other than Back or Middle takes the front plate, while getDefaultPos() still
    // returns the number as given.
    if (row == stand::Back)
        _bg->loadTextures("i18n_team_battle_back_btn_up.png", "i18n_team_battle_back_btn_down.png");
    else if (row == stand::Middle)
        _bg->loadTextures("i18n_team_battle_middle_btn_up.png", "i18n_team_battle_middle_btn_down.png");
    else
        _bg->loadTextures("i18n_team_battle_front_btn_up.png", "i18n_team_battle_front_btn_down.png");
}

}  // namespace screens
