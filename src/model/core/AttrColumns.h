#pragma once
// The attribute columns of a configuration row and the flags they are kept under. The monster table and the
// resource dungeons' guard tables write a fighter's attributes in the same columns, so one reader serves them all.

#include <cstdint>

#include "model/core/AttrHelper.h"

namespace model {

// Reads every attribute column of `row` into flag -> value; four resistances are written in tenths. A row without
// those four (the guards' growth and album rows) gives the other 22.
template <class Row>
AttrMap readAttrColumns(const Row& row) {
    struct Column {
        int flag;
        std::int32_t (Row::*read)() const;
    };
    // clang-format off
    static const Column kColumns[] = {
        {AttrHelper::hp, &Row::hp_max},                {AttrHelper::atk, &Row::atk},
        {AttrHelper::pdef, &Row::pdef},                {AttrHelper::crit, &Row::crit},
        {AttrHelper::block, &Row::block},              {AttrHelper::def_break, &Row::def_break},
        {AttrHelper::evasion, &Row::evasion},          {AttrHelper::atk_speed, &Row::atk_speed},
        {AttrHelper::fight_back, &Row::fight_back},    {AttrHelper::reduce_harm, &Row::reduce_harm},
        {AttrHelper::real_harm, &Row::real_harm},      {AttrHelper::anti_stun, &Row::anti_stun},
        {AttrHelper::anti_silent, &Row::anti_silent},  {AttrHelper::anti_chaos, &Row::anti_chaos},
        {AttrHelper::anti_stone, &Row::anti_stone},    {AttrHelper::anti_polymorph, &Row::anti_polymorph},
        {AttrHelper::anti_taunt, &Row::anti_taunt},    {AttrHelper::anti_sleep, &Row::anti_sleep},
        {AttrHelper::tought, &Row::tought},            {AttrHelper::break_atk, &Row::break_atk},
        {AttrHelper::suck_blood, &Row::suck_blood},    {AttrHelper::stare, &Row::stare},
    };
    // clang-format on
    AttrMap attrs;
    for (const auto& column : kColumns)
        attrs[column.flag] = static_cast<double>((row.*column.read)());
    if constexpr (requires { row.anti_bleed(); }) {
        constexpr double kTenths = 10;
        attrs[AttrHelper::anti_breakarmour] = row.anti_breakarmour() * kTenths;
        attrs[AttrHelper::anti_poisoning] = row.anti_poisoning() * kTenths;
        attrs[AttrHelper::anti_burn] = row.anti_burn() * kTenths;
        attrs[AttrHelper::anti_bleed] = row.anti_bleed() * kTenths;
    }
    return attrs;
}

}  // namespace model
