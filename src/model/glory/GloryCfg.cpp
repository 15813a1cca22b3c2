/*
 * Keeps the Sky Altar's rules text and its station names in function-local statics, so callers get
 * references or views that need no copy.
 */
#include "model/glory/GloryCfg.h"

namespace model::GloryCfg {

// The string is built on the first call and lives until the program ends, so the reference may be
// kept.
const std::string& DescContent() {
    static const std::string text =
        "1. The Sky Altar has 12 altars, and defeating their guardians can earn huge prizes including gold, gear, and "
        "sky altar points, which can be traded for hero souls and other treasures. \n\n"
        "2. Sky Altar difficulty increases with each level,rewards also increase in value.\n\n"
        "3. Once team level reaches 32, all heroes can be chosen to participate in this event.\n\n"
        "4. Most players can only challenge the Sky Altar once per day, but those VIP 12 and over can use a second "
        "try. \n\n"
        "5. There is no replenishing HP while challenging the Sky Altar, so it's important to clear with a good HP "
        "status. \n\n";
    return text;
}

std::string_view ConstellName(int station) {
    static constexpr std::array<std::string_view, 12> names{"Aquarius", "Pisces",  "Aries",       "Taurus",
                                                            "Gemini",   "Cancer",  "Leo",         "Virgo",
                                                            "Libra",    "Scorpio", "Sagittarius", "Capricorn"};
    // Checked before the subtraction, so 0 or 13 never reaches the array; 1 gives names[0],
    // "Aquarius", and 12 gives "Capricorn".
    if (station < 1 || station > 12) return {};
    return names[static_cast<std::size_t>(station - 1)];
}

}  // namespace model::GloryCfg
