#pragma once
// The gear of one team position: one record a gear slot (item types 4 to 11), each holding the piece worn there.
// Gear is worn per position, not per hero: a hero uses the gear of the position it holds in a formation. Every
// hero record also carries a container of this kind, which stays empty.

#include <map>
#include <memory>

namespace model {

class Item;

// One gear slot of a position and the piece in it (none while the slot is empty).
struct EquipVo {
    int location = 0;  // the slot: the item type of the gear it takes
    std::shared_ptr<Item> item;

    static EquipVo create(int slot, std::shared_ptr<Item> piece) { return {slot, std::move(piece)}; }
    void setInfo(int slot, std::shared_ptr<Item> piece) {
        location = slot;
        item = std::move(piece);
    }
    void setItem(std::shared_ptr<Item> piece) { item = std::move(piece); }
};

class EquipListVo {
public:
    explicit EquipListVo(int pos = 0) : team_pos(pos) {}

    // Stores the record under its slot, replacing the one there. The count of filled slots rises only when the
    // slot had no record and the new one carries a piece: wearing over a filled slot leaves it as it is.
    void setSingleEquip(EquipVo equip) {
        auto [slot, fresh] = list.insert_or_assign(equip.location, std::move(equip));
        if (fresh && slot->second.item) ++eqms_count;
    }
    [[nodiscard]] EquipVo* getSingleEquip(int slot) {
        auto found = list.find(slot);
        return found == list.end() ? nullptr : &found->second;
    }
    // The piece worn in the slot, or none.
    [[nodiscard]] std::shared_ptr<Item> getItem(int slot) const {
        auto found = list.find(slot);
        return found == list.end() ? nullptr : found->second.item;
    }
    [[nodiscard]] const std::map<int, EquipVo>& getEquipList() const { return list; }
    void setTeamPos(int pos) { team_pos = pos; }
    [[nodiscard]] int getTeamPos() const { return team_pos; }
    // The number of slots filled so far.
    [[nodiscard]] int getEqmsCount() const { return eqms_count; }

    int hero_id = 0;  // nothing sets it: the wearer is stamped on the pieces

private:
    std::map<int, EquipVo> list;
    int team_pos = 0;
    int eqms_count = 0;
};

}  // namespace model
