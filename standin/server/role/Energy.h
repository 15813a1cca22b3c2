#pragma once
// Energy comes back by itself: one point every 360 s after the role's last regeneration step, up to the maximum of
// its team level (ziv_physical_data), the same steps as the client's own energy clock takes.

#include <cstdint>

namespace standin {

class Role;
class Tables;

// The energy maximum at the role's team level; 0 when the table has no row for it.
int energyMaximum(Tables& tables, const Role& role);

// Takes the whole steps of 360 s that have passed since the last one: the step time advances by them (keeping the
// part of a step already run) and energy grows by one a step, never past the maximum.
void regenerateEnergy(Tables& tables, Role& role, std::int64_t now);

}  // namespace standin
