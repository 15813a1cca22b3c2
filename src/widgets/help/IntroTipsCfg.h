/*
 * Holds the help texts as compile-time string views over literals, so the characters live as long
 * as the program. Neighbouring literals are joined with nothing between them: only a written \n
 * ends a paragraph, and a \n on its own leaves an empty line. IntroTips wraps each paragraph to
 * the width of its box, so a long point needs no breaks of its own. The figures in the prose are
 * plain text and follow no setting, so a change to a rule of play needs a change here too.
 */
#pragma once
// The help texts that the forge's tabs, the outfit list and the formation view show in IntroTips: numbered
// points, one to a line, the longer texts with an empty line between points.

#include <string_view>

namespace widgets::IntroTipsCfg {

// Point 3 is two literals joined into one paragraph. The space that ends the first keeps "never"
// and "changes" apart; without it the words would run together.
inline constexpr std::string_view FashionTips =
    "1. For now only the outfit slot can be changed; the artifact and other slots will open in later updates.\n"
    "\n"
    "2. Items connected to a hero's outfit grant that hero a stat bonus, shown beside each outfit.\n"
    "\n"
    "3. Tap an outfit to put it on. Wearing none returns the hero to the basic look; what a hero wears never "
    "changes the hero's stats.\n"
    "\n"
    "4. Outfits can be enhanced, enchanted, appraised and fitted with gems in the Forge, just like gear.\n"
    "\n"
    "5. Outfit evolution is coming soon.";

// Single \n between the points, so the four stand on consecutive lines.
inline constexpr std::string_view StandTips =
    "1. Can be used to support an active hero, raising that hero's stats.\n"
    "2. Upgrade Raz's support skills to start the support system.\n"
    "3. Higher level of assist can be of more help and grant a higher increase to the hero's stats.\n"
    "4. Heroes can't be both active and supporting at the same time.";

// The last point ends without a \n, because IntroTips::wrapped() adds a line break after each
// paragraph itself.
inline constexpr std::string_view PowerTips =
    "1. Enhancing raises the main stat of a piece of worn gear: attack for weapons and rings, defence for coats "
    "and trousers, health for ornaments, shoes and necklaces, crit for amulets.\n"
    "\n"
    "2. Every enhancement costs gold; the cost of the next level is shown before you tap.\n"
    "\n"
    "3. Enhancement stays with the slot: gear you wear in its place takes over the enhance level at once.\n"
    "\n"
    "4. A hero who becomes active in a team position inherits the enhanced gear of that position.\n"
    "\n"
    "5. Enhance All raises every worn piece of every hero to the level you choose, in one go.\n"
    "\n"
    "6. The enhance level of a piece cannot pass your team level.\n"
    "\n"
    "7. Level your team up to raise the limit and keep your gear growing with your heroes.";

// The five appraisals and the free first one are only words here; keep them in step by hand with
// the rules that charge for them.
inline constexpr std::string_view IdentifyTips =
    "1. Purple gear and better can be appraised, for diamonds.\n"
    "\n"
    "2. Appraising reveals extra stats. The level of the gear sets the lowest and highest star it can reach, and "
    "luck decides where between them each line lands.\n"
    "\n"
    "3. Appraised stats belong to the piece itself: they are not inherited by other gear.\n"
    "\n"
    "4. Purple gear can be appraised five times; the first appraisal is free.\n"
    "\n"
    "5. Each appraisal rolls the lines anew, so a later one may land higher or lower.\n"
    "\n"
    "6. Used-up appraisals can be recharged with gear shards.\n"
    "\n"
    "7. An appraisal cannot be undone, so keep the lines you like before you try again.";

// The bonus levels 3, 6, 9 and 12 are written out, so a change to those steps means rewriting
// point 6.
inline constexpr std::string_view EnchatTips =
    "1. Enchanting raises every stat of a piece of worn gear by a percentage.\n"
    "\n"
    "2. Enchantment stays with the slot: gear you wear in its place inherits it.\n"
    "\n"
    "3. Feed the enchantment with spare gear or Power Books from your bag.\n"
    "\n"
    "4. Enough feed raises the enchant level by one star.\n"
    "\n"
    "5. The enchant level cannot pass the limit that your team level sets.\n"
    "\n"
    "6. At enchant levels 3, 6, 9 and 12 the gear gains a bonus effect and begins to glow.\n"
    "\n"
    "7. Gear that is worn cannot be used as feed.";

// Eight points with seven empty lines between them make fifteen lines before any wrapping.
inline constexpr std::string_view GemTips =
    "1. Gems go into the sockets of worn gear and add their stats to the hero who wears it.\n"
    "\n"
    "2. Gems stay with the slot: when you wear new gear there, its gems move to the new piece.\n"
    "\n"
    "3. Tap an empty socket to insert a gem from your bag.\n"
    "\n"
    "4. A gem in a socket can be upgraded to the next level by feeding it gems from your bag.\n"
    "\n"
    "5. A gem can be removed whole and put back into your bag at any time.\n"
    "\n"
    "6. Each piece holds only one gem of each colour.\n"
    "\n"
    "7. Outfits have sockets too, and take gems in the same way.\n"
    "\n"
    "8. More sockets open as your team level rises.";

inline constexpr std::string_view UpgradeTips =
    "1. Purple gear above level 40 can be advanced with gear shards and gold.\n"
    "2. Advanced gear is of a higher grade, and its stats rise greatly.";

// A heading and four times, without numbers. The count in the heading must match the lines below
// it, and the times are fixed text in GMT-4 that nothing here converts to the player's own zone.
inline constexpr std::string_view BlackMarketTips =
    "The Black Market refreshes its goods four times a day (GMT-4):\n"
    "05:00\n"
    "12:00\n"
    "18:00\n"
    "22:00";

}  // namespace widgets::IntroTipsCfg
