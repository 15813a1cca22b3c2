#pragma once
// The attribute holders that the hero catalogue fills for each hero, keyed by attribute flag: its base values and
// what each level adds. Every hero with a base holder has a growth holder with a value for each of its flags.

#include "model/core/AttrHelper.h"

namespace model {

class HeroBaseAttr {
public:
    static HeroBaseAttr create() { return {}; }
    void setData(int flag, double value) { _attrs[flag] = value; }
    [[nodiscard]] const AttrMap& getAttrs() const { return _attrs; }

private:
    AttrMap _attrs;
};

class HeroGrowAttr {
public:
    static HeroGrowAttr create() { return {}; }
    void setData(int flag, double value) { _attrs[flag] = value; }
    // The value stored for the flag; 0 for a flag never set.
    [[nodiscard]] double getDataByType(int flag) const {
        auto it = _attrs.find(flag);
        return it == _attrs.end() ? 0 : it->second;
    }
    [[nodiscard]] const AttrMap& getAttrs() const { return _attrs; }

private:
    AttrMap _attrs;
};

}  // namespace model
