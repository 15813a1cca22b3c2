#pragma once
// The attribute columns of a configuration row and the flags they are kept under. The monster table and the
// resource dungeons' guard table write a fighter's base attributes in the same columns, so one reader serves both.

#include <cstdint>

#include "model/item/AttrHelper.h"

namespace model {

// Reads every attribute column of `row` into flag -> value; four resistances are written in tenths.
template <class Row>
AttrMap readAttrColumns(const Row& row) {
    struct Column {
        int flag;
        std::int32_t (Row::*read)() const;
        int scale;
    };
    constexpr int kTenths = 10;
    // clang-format off
    static const Column kColumns[] = {
        {AttrHelper::hp, &Row::hp_max, 1},                {AttrHelper::atk, &Row::atk, 1},
        {AttrHelper::pdef, &Row::pdef, 1},                {AttrHelper::crit, &Row::crit, 1},
        {AttrHelper::block, &Row::block, 1},              {AttrHelper::def_break, &Row::def_break, 1},
        {AttrHelper::evasion, &Row::evasion, 1},          {AttrHelper::atk_speed, &Row::atk_speed, 1},
        {AttrHelper::fight_back, &Row::fight_back, 1},    {AttrHelper::reduce_harm, &Row::reduce_harm, 1},
        {AttrHelper::real_harm, &Row::real_harm, 1},      {AttrHelper::anti_stun, &Row::anti_stun, 1},
        {AttrHelper::anti_silent, &Row::anti_silent, 1},  {AttrHelper::anti_chaos, &Row::anti_chaos, 1},
        {AttrHelper::anti_stone, &Row::anti_stone, 1},    {AttrHelper::anti_polymorph, &Row::anti_polymorph, 1},
        {AttrHelper::anti_taunt, &Row::anti_taunt, 1},    {AttrHelper::anti_sleep, &Row::anti_sleep, 1},
        {AttrHelper::tought, &Row::tought, 1},            {AttrHelper::break_atk, &Row::break_atk, 1},
        {AttrHelper::suck_blood, &Row::suck_blood, 1},    {AttrHelper::stare, &Row::stare, 1},
        {AttrHelper::anti_breakarmour, &Row::anti_breakarmour, kTenths},
        {AttrHelper::anti_poisoning, &Row::anti_poisoning, kTenths},
        {AttrHelper::anti_burn, &Row::anti_burn, kTenths},
        {AttrHelper::anti_bleed, &Row::anti_bleed, kTenths},
    };
    // clang-format on
    AttrMap attrs;
    for (const auto& column : kColumns)
        attrs[column.flag] = static_cast<double>((row.*column.read)()) * column.scale;
    return attrs;
}

}  // namespace model
