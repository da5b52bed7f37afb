#pragma once

#include <cstdint>
#include <vector>

// What every fleet screen does to the fleet in the progress save: raising stars, changing a plane's
// mastery and putting planes on the hourly timetable. The assignment operations keep one invariant:
// a plane with line L and hour H is the plane of slot (L, H), and a slot names at most one plane,
// which has that slot as its line and hour.
class PlaneFleet {
public:
    static constexpr std::int32_t FirstLine = 1;
    static constexpr std::int32_t LastLine = 4;
    static constexpr std::int32_t HoursPerDay = 24;
    static constexpr std::int32_t MaxStars = 5;
    // Each star shows this much more addition on the details panel (flights pay the table's figure).
    static constexpr std::int32_t StarAddition = 10;

    // Copies the next star step spends.
    static std::int32_t StarUpConsume(std::int32_t id);
    // The copies held beyond the one in service.
    static std::int32_t SpareCopies(std::int32_t id);
    // The details panel offers the step below five stars and enables it when the spare copies pay it.
    static bool CanStarUp(std::int32_t id);
    // The fleet list's hint that a step may be near (no five-star limit there).
    static bool ShowStarUpFlag(std::int32_t id);
    // Spends the copies of one step and adds the star ("PlaneStarChangeEvent"); false, with nothing
    // changed, when the step is not allowed or the plane is not in the table.
    static bool StarUp(std::int32_t id);
    // The addition the details panel shows: the table's percentage plus ten per star.
    static std::int32_t ShownAddition(std::int32_t id);

    // 2 when the line favours the mastery, else 1.
    static std::int32_t PerkBonus(std::int32_t mastery, std::int32_t line);

    // The player holds at least one copy. Look-ups create records with none, which are never
    // listed, shown or scheduled.
    static bool IsOwned(std::int32_t id);

    static bool IsSlot(std::int32_t line, std::int32_t hour);
    // Puts the plane on a free slot, emptying its old one ("PlaneLineChange"). A slot that holds
    // another plane, or no slot at all, is refused.
    static bool AssignToFreeSlot(std::int32_t id, std::int32_t line, std::int32_t hour);
    // Fills a slot with a plane; the plane the slot held becomes unassigned, and so does the slot the
    // chosen plane held before. No event: the timetable redraws itself.
    static bool FillSlot(std::int32_t line, std::int32_t hour, std::int32_t id);
    // Empties a slot; its plane becomes unassigned. No event.
    static void ClearSlot(std::int32_t line, std::int32_t hour);
    // Every owned plane without a line, highest grade first.
    static std::vector<std::int32_t> UnassignedPlanes();

private:
    static void Unassign(std::int32_t id);
};
