/*
 * Chooses the fighters a skill acts on. getSkillTargetGroup drops fighters that are out, decides
 * which team is the user's own, and runs the selector stored in a table at the index of the target
 * type. Selectors pick by row, column, hit points or whole side and answer nullopt when nobody
 * fits. Apart from the ranked types, the choice is then cut at random to the wanted number and put
 * in order of battlefield position. getSkillTargetCamp tells separately which side a type aims at,
 * so it has to agree with the table.
 */
#include "battle/rules/SkillTargetScript.h"

#include <algorithm>
#include <array>
#include <functional>

#include "battle/rules/EntityManager.h"
#include "framework/MathUtil.h"
#include "model/core/BattleEnums.h"

namespace battle {

namespace {

namespace Pos = model::BattlePosType;
using Ids = std::vector<int>;
using Answer = std::optional<Ids>;

const EntityBase* fighter(int id) {
    return EntityManager::getInstance().getEntityWithID(id);
}

int positionOf(int id) {
    const EntityBase* entity = fighter(id);
    return entity != nullptr ? entity->getBattleFieldPosition() : 0;
}

// An unknown fighter, or one whose total is not above 0, counts as 0, which avoids the division
// and places it first when the lowest ratio leads.
double ratioOf(int id) {
    const EntityBase* entity = fighter(id);
    if (entity == nullptr || entity->getTotalHp() <= 0) return 0;
    return entity->getCurrentHp() / entity->getTotalHp();
}

double hpOf(int id) {
    const EntityBase* entity = fighter(id);
    return entity != nullptr ? entity->getCurrentHp() : 0;
}

// The side's fighters standing in the row, in side order.
Ids row(const Ids& side, int rowNumber) {
    Ids found;
    for (const int id : side) {
        if (Pos::posToRow(positionOf(id)) == rowNumber) found.push_back(id);
    }
    return found;
}

// Turns an empty list into nullopt, so that callers of a rule need to test for one kind of failure
// only.
Answer some(Ids ids) {
    if (ids.empty()) return std::nullopt;
    return ids;
}

// The first of the rows, in this order, that holds anyone.
Answer firstRow(const Ids& side, std::array<int, 3> order) {
    for (const int r : order) {
        if (auto found = row(side, r); !found.empty()) return found;
    }
    return std::nullopt;
}

Ids joined(Ids first, const Ids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The whole side ranked by hit-point ratio, cut to the count; ties keep side order.
Answer ranked(const Ids& side, int count, bool lowestFirst) {
    Ids ids = side;
    std::stable_sort(ids.begin(), ids.end(), [lowestFirst](int a, int b) {
        return lowestFirst ? ratioOf(a) < ratioOf(b) : ratioOf(a) > ratioOf(b);
    });
    // A negative count becomes 0 and gives nullopt; a count above the side's size keeps everyone.
    // Ratios 0.5, 0.75 and 0.2, lowest first with count 2, leave the third fighter and then the
    // first.
    ids.resize(std::min(ids.size(), static_cast<std::size_t>(std::max(count, 0))));
    return some(std::move(ids));
}

// Holds references, not copies, so the teams of the request must outlive it and stay unchanged
// while a selector runs.
struct Sides {
    const Ids& own;
    const Ids& other;
};

using Selector = std::function<Answer(const TargetRequest&, const Sides&, base::Random&)>;

Answer frontFirst(const Ids& side) {
    return firstRow(side, {Pos::FRONT, Pos::MIDDLE, Pos::BACK});
}
Answer middleFirst(const Ids& side) {
    return firstRow(side, {Pos::MIDDLE, Pos::BACK, Pos::FRONT});
}
Answer backFirst(const Ids& side) {
    return firstRow(side, {Pos::BACK, Pos::MIDDLE, Pos::FRONT});
}
// The front and middle rows; without a front row, the middle and back rows.
Answer frontTwoRows(const Ids& side) {
    const Ids front = row(side, Pos::FRONT);
    if (!front.empty()) return some(joined(front, row(side, Pos::MIDDLE)));
    return some(joined(row(side, Pos::MIDDLE), row(side, Pos::BACK)));
}
// The middle and back rows; when both are empty, the front row.
Answer backTwoRows(const Ids& side) {
    Ids rear = joined(row(side, Pos::MIDDLE), row(side, Pos::BACK));
    if (!rear.empty()) return rear;
    return some(row(side, Pos::FRONT));
}
Answer wholeSide(const Ids& side) {
    return some(side);
}

// The column whose foremost fighter stands nearer; a coin when both are as near.
Answer oneColumn(const Ids& side, base::Random& random) {
    Ids first;
    Ids second;
    int firstLowest = 0;
    int secondLowest = 0;
    for (const int id : side) {
        const int pos = positionOf(id);
        // Odd positions form one column and even ones the other: 1, 3 and 6 split into {1, 3} with
        // lowest 1 and {6} with lowest 6. A lowest of 0 means that nothing has been seen yet.
        auto& column = pos % 2 == 1 ? first : second;
        auto& lowest = pos % 2 == 1 ? firstLowest : secondLowest;
        column.push_back(id);
        if (lowest == 0 || pos < lowest) lowest = pos;
    }
    if (first.empty() && second.empty()) return std::nullopt;
    if (first.empty()) return second;
    if (second.empty()) return first;
    const int firstRowNumber = Pos::posToRow(firstLowest);
    const int secondRowNumber = Pos::posToRow(secondLowest);
    if (firstRowNumber != secondRowNumber) return firstRowNumber < secondRowNumber ? first : second;
    // Drawn only on a tie, so in the other cases the random sequence does not advance.
    return random.between(1, 10) <= 5 ? first : second;
}

// In the first row that holds anyone, the fighter with the fewest hit points (the first of equals).
Answer weakestInFront(const Ids& side) {
    const auto rowIds = frontFirst(side);
    if (!rowIds) return std::nullopt;
    int best = rowIds->front();
    for (const int id : *rowIds) {
        if (hpOf(id) < hpOf(best)) best = id;
    }
    return Ids{best};
}

// The first row from the front that holds two; else the first that holds one.
Answer fullestRow(const Ids& side) {
    // The wanted size is the outer loop, so a middle row of two wins over a front row of one.
    for (const std::size_t least : {std::size_t{2}, std::size_t{1}}) {
        for (const int r : {Pos::FRONT, Pos::MIDDLE, Pos::BACK}) {
            if (auto found = row(side, r); found.size() >= least) return found;
        }
    }
    return std::nullopt;
}

Selector onOther(Answer (*rule)(const Ids&)) {
    return [rule](const TargetRequest&, const Sides& sides, base::Random&) { return rule(sides.other); };
}
Selector onOwn(Answer (*rule)(const Ids&)) {
    return [rule](const TargetRequest&, const Sides& sides, base::Random&) { return rule(sides.own); };
}
Selector rankedOn(bool own, bool lowestFirst) {
    return [own, lowestFirst](const TargetRequest& request, const Sides& sides, base::Random&) {
        return ranked(own ? sides.own : sides.other, request.targetNum, lowestFirst);
    };
}

// The rules by target type (targetType_N at index N).
const std::array<Selector, model::SkillTargetType::COUNT>& selectors() {
    // The place in this list is the target type, so an entry inserted or moved changes the meaning
    // of every type after it. An array with fewer entries than COUNT would still compile, but
    // calling one of the empty selectors at its end throws.
    static const std::array<Selector, model::SkillTargetType::COUNT> table{
        onOther(frontFirst),
        onOther(middleFirst),
        onOther(backFirst),
        onOther(frontTwoRows),
        onOther(backTwoRows),
        onOther(wholeSide),
        onOwn(frontFirst),
        onOwn(middleFirst),
        onOwn(backFirst),
        onOwn(frontTwoRows),
        onOwn(backTwoRows),
        onOwn(wholeSide),
        rankedOn(false, true),
        rankedOn(false, false),
        rankedOn(true, true),
        rankedOn(true, false),
        [](const TargetRequest&, const Sides& sides, base::Random& random) { return oneColumn(sides.other, random); },
        [](const TargetRequest& request, const Sides&, base::Random&) -> Answer {
            if (request.atkEnt == nullptr) return std::nullopt;
            // Takes the user itself without looking for it in either team.
            return Ids{request.atkEnt->getEntityID()};
        },
        onOther(wholeSide),
        onOwn(wholeSide),
        onOther(weakestInFront),
        onOther(fullestRow),
    };
    return table;
}

Ids stillIn(const Ids& side) {
    Ids kept;
    for (const int id : side) {
        const EntityBase* entity = fighter(id);
        if (entity != nullptr && !entity->getIsOut()) kept.push_back(id);
    }
    return kept;
}

}  // namespace

Answer getSkillTargetGroup(TargetRequest& request, base::Random& random) {
    // The filtered teams are written back, so the caller's request changes even when the type
    // turns out to be invalid. This has to come before Sides binds to them.
    request.leftTeam = stillIn(request.leftTeam);
    request.rightTeam = stillIn(request.rightTeam);
    const int type = request.skillTargetTypeId.value_or(model::SkillTargetType::targetType_1);
    if (type < 0 || type >= model::SkillTargetType::COUNT) return std::nullopt;

    // Without an attacker the left team counts as the user's own.
    const bool left = request.atkEnt == nullptr || request.atkEnt->getEntityType() == model::BattleType::ATTACKER;
    const Sides sides{left ? request.leftTeam : request.rightTeam, left ? request.rightTeam : request.leftTeam};
    auto found = selectors()[static_cast<std::size_t>(type)](request, sides, random);
    if (!found) return std::nullopt;
    // The ranked types are already cut to the count, and their order by ratio carries meaning that
    // the sorting by position below would destroy.
    if (type >= model::SkillTargetType::targetType_12 && type <= model::SkillTargetType::targetType_15) return found;

    Ids kept = std::move(*found);
    // Raised to 0 first, since a negative number would turn into a huge unsigned one and keep
    // everybody. A count of 0 empties the list and ends in nullopt.
    const auto count = static_cast<std::size_t>(std::max(request.targetNum, 0));
    if (kept.size() > count) {
        framework::MathUtil::shuffleList(kept, random);
        kept.resize(count);
    }
    Ids ordered;
    for (const int id : kept) {
        const int pos = positionOf(id);
        // Insertion sort that undoes the shuffle's order: positions 5, 2, 4 become {5}, {2, 5},
        // {2, 4, 5}. On equal positions the later id goes in front.
        const auto place =
            std::find_if(ordered.begin(), ordered.end(), [pos](int placed) { return positionOf(placed) >= pos; });
        ordered.insert(place, id);
    }
    return some(std::move(ordered));
}

// The side is relative to the skill's user, not to the left or right team. A type added to the
// table needs its case here too, because a type without one gives nullopt.
std::optional<int> getSkillTargetCamp(int targetType) {
    namespace T = model::SkillTargetType;
    switch (targetType) {
        case T::targetType_0:
        case T::targetType_1:
        case T::targetType_2:
        case T::targetType_3:
        case T::targetType_4:
        case T::targetType_5:
        case T::targetType_12:
        case T::targetType_13:
        case T::targetType_16:
        case T::targetType_18:
        case T::targetType_20:
            return model::BattleType::SKILL_ENEMY;
        case T::targetType_6:
        case T::targetType_7:
        case T::targetType_8:
        case T::targetType_9:
        case T::targetType_10:
        case T::targetType_11:
        case T::targetType_14:
        case T::targetType_15:
        case T::targetType_17:
        case T::targetType_19:
            return model::BattleType::SKILL_ALLY;
        default:
            return std::nullopt;
    }
}

}  // namespace battle
