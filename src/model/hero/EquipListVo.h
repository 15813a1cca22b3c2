#pragma once
// The gear of one team position: one record a gear slot (item types 4 to 11), each holding the piece worn there.
// Gear is worn per position, not per hero: a hero uses the gear of the position it holds in a formation.

#include <map>
#include <memory>

namespace model {

class Item;

// One gear slot of a position and the piece in it (none while the slot is empty).
struct EquipVo {
    int eqm_pos = 0;
    std::shared_ptr<Item> item;

    static EquipVo create(int slot, std::shared_ptr<Item> piece) { return {slot, std::move(piece)}; }
};

class EquipListVo {
public:
    explicit EquipListVo(int pos = 0) : _pos(pos) {}
    [[nodiscard]] int pos() const { return _pos; }
    // Stores the record under its slot, replacing the one there.
    void setSingleEquip(EquipVo equip) { _slots[equip.eqm_pos] = std::move(equip); }
    [[nodiscard]] EquipVo* getEquip(int slot) {
        auto found = _slots.find(slot);
        return found == _slots.end() ? nullptr : &found->second;
    }
    // The piece worn in the slot, or none.
    [[nodiscard]] std::shared_ptr<Item> getItem(int slot) const {
        auto found = _slots.find(slot);
        return found == _slots.end() ? nullptr : found->second.item;
    }
    [[nodiscard]] const std::map<int, EquipVo>& slots() const { return _slots; }
    // The number of slots that hold a piece.
    [[nodiscard]] int eqms_count() const {
        int count = 0;
        for (const auto& [slot, equip] : _slots)
            if (equip.item) ++count;
        return count;
    }

private:
    int _pos = 0;
    std::map<int, EquipVo> _slots;
};

}  // namespace model
