/*
 * Drives the calendar by single minutes and by skips, and checks what hours and midnights set off:
 * adoption rolls, the daily refresh, quest lapses, ageing and the season and night flags. The
 * calendar has eight months of 32 days, so a year ends on day 256. Tests set the time with `at`,
 * move the clock and read the fields back through `t`. Where steps are counted, `steps` infers
 * them from the random draws, which holds only with the fixture's tables and the tray filled in
 * SetUp.
 */
#include "state/state_fixture.hpp"

namespace nubra::test {
namespace {

// Draws made by the clock's consequences with these tables: each hour's adoption
// refresh rolls once for each of five offers that never leave; each day draws ten
// zone offers of seven draws and rolls for four candidate areas.
constexpr uint64_t kHourDraws = 5;
constexpr uint64_t kDayDraws = 70 + 4;

class CalendarClock : public StateTest {
protected:
    // An offer that leaves takes further draws for its replacement, which would spoil the
    // arithmetic in `steps`; this tray keeps each hour at exactly kHourDraws.
    void SetUp() override { tray_of(5); }

    // The year is left as it was, so a test that crosses New Year and then starts again has to set
    // it back itself. Nothing ties year_day to day and month: callers pass a matching value,
    // (month - 1) * 32 + day, unless they want a broken one.
    void at(int hour, int minute, int day = 1, int month = 1, int year_day = 1) {
        time()["Hour"] = hour;
        time()["Minute"] = minute;
        time()["Day"] = day;
        time()["Month"] = month;
        time()["YearDay"] = year_day;
    }
    int64_t t(const char* field) { return time()[field].i(); }
    int64_t tenure() { return game().Nubra["Records"]["Tenure"].i(); }
    int64_t device_tenure() { return game().Tavik["Records"]["Tenure"].i(); }

    // Runs `step` and gives the number of hour steps and day steps it took, told
    // apart by the draws they made and the tenure count.
    template <class F>
    std::pair<uint64_t, uint64_t> steps(F step) {
        uint64_t draws = rng().draws();
        int64_t days = tenure();
        step();
        // Days come from the tenure count, so `steps` cannot be used once tenure is at its maximum
        // and no longer rises.
        uint64_t d = static_cast<uint64_t>(tenure() - days);
        // Taking out the days' draws leaves those of the hours: one hour and one midnight make 5 +
        // 74 = 79 draws, and (79 - 74) / 5 = 1.
        return {(rng().draws() - draws - d * kDayDraws) / kHourDraws, d};
    }
};

TEST_F(CalendarClock, TheLastMinuteOfTheYear) {
    Global& g = game();
    at(23, 59, 32, 8, 256);
    time()["Year"] = 1;
    place(1, 1);
    place(20, 2);
    g.Nubra["Party"][1]["Core"]["Age"] = 10;
    g.Nubra["Party"][20]["Core"]["Age"] = 3.5;  // grown creatures may carry a fraction
    g.Nubra["Party"][20]["Flavor"]["Days"] = 4;
    g.Nubra["Party"][2]["Core"]["Age"] = 7;  // an empty slot
    g.Nubra["Quests"][1] = Global::empty_quest();
    g.Nubra["Quests"][1]["ID"] = 0;
    g.Nubra["Quests"][1]["Lapse"] = 2;
    Value& daily = core()["Daily"];
    for (const char* f : {"Quest", "Mission", "Restock", "Store", "Event", "Holiday", "Arena", "Tower"})
        daily[f] = true;
    daily["Areas"] = List{"9"};
    daily["Realms"] = List{"x"};

    auto [hours, days] = steps([&] { g.advance_minute(); });

    EXPECT_EQ(hours, 1u);
    EXPECT_EQ(days, 1u);
    EXPECT_EQ(t("Minute"), 0);
    EXPECT_EQ(t("Hour"), 0);
    EXPECT_EQ(t("Day"), 1);
    EXPECT_EQ(t("Month"), 1);
    EXPECT_EQ(t("Year"), 2);
    EXPECT_EQ(t("YearDay"), 1);
    EXPECT_EQ(time()["isNight"], Value(true));
    EXPECT_EQ(time()["isHot"], Value(false));
    EXPECT_EQ(tenure(), 1);
    EXPECT_EQ(device_tenure(), 1);
    EXPECT_EQ(g.Nubra["Quests"][1]["Lapse"], Value(1));
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(g.Nubra["Tray"]["Quests"][n]["ID"], Value(0)) << n;
    for (const char* f : {"Quest", "Mission", "Restock", "Store", "Event", "Holiday", "Arena", "Tower"})
        EXPECT_EQ(daily[f], Value(false)) << f;
    // The area rolls are not scripted here, so the new list is unknown; only the old entry's
    // absence can be checked.
    for (const Value& area : daily["Areas"].list()) EXPECT_NE(area, Value("9"));
    EXPECT_EQ(daily["Realms"], Value(List{"x"}));
    // New Year's midnight ages twice.
    EXPECT_EQ(g.Nubra["Party"][1]["Core"]["Age"], Value(12));
    // The fraction survives both ageings: 3.5 becomes 5.5, while the days go from 4 to 6.
    EXPECT_EQ(g.Nubra["Party"][20]["Core"]["Age"], Value(5.5));
    EXPECT_EQ(g.Nubra["Party"][20]["Flavor"]["Days"], Value(6));
    EXPECT_EQ(g.Nubra["Party"][1]["Flavor"]["Days"], Value(2));
    // The age written into the empty slot stays 7, so ageing goes by whether a creature is there,
    // not by its age.
    EXPECT_EQ(g.Nubra["Party"][2]["Core"]["Age"], Value(7));
    EXPECT_EQ(g.Nubra["Party"][2]["Flavor"]["Days"], Value(0));
}

TEST_F(CalendarClock, SkipsRunEveryHourAndMidnightTheyPass) {
    struct Case {
        const char* name;
        int hour, minute;
        int64_t skip;
        int end_hour, end_minute;
        uint64_t hours, days;
    };
    // 1500 minutes are 25 hours. From 00:00 they pass one midnight; from 23:30 they pass one after
    // half an hour and another a day later, ending at 00:30 two days on.
    const std::vector<Case> cases = {
        {"120 from 10:30", 10, 30, 120, 12, 30, 2, 0},
        {"120 from 23:30", 23, 30, 120, 1, 30, 2, 1},
        {"59 from minute 0", 9, 0, 59, 9, 59, 0, 0},
        {"60 from minute 0", 9, 0, 60, 10, 0, 1, 0},
        {"nothing", 9, 0, 0, 9, 0, 0, 0},
        {"1500 from 00:00", 0, 0, 1500, 1, 0, 25, 1},
        {"1500 from 23:30", 23, 30, 1500, 0, 30, 25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Day 5 of month 2 is year day 32 + 5 = 37, far enough from the month's end for the day to
        // rise by plain addition.
        at(c.hour, c.minute, 5, 2, 37);
        auto [hours, days] = steps([&] { game().skip_time(c.skip); });
        EXPECT_EQ(hours, c.hours);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(t("Hour"), c.end_hour);
        EXPECT_EQ(t("Minute"), c.end_minute);
        EXPECT_EQ(t("Day"), 5 + static_cast<int64_t>(c.days));
        EXPECT_EQ(t("YearDay"), 37 + static_cast<int64_t>(c.days));
    }
}

TEST_F(CalendarClock, SkippingNothingChangesNothing) {
    at(9, 0);
    const Value before = game().Nubra;
    game().skip_time(0);
    EXPECT_EQ(game().Nubra, before);
    game().skip_time(-30);
    EXPECT_EQ(game().Nubra, before);
    // The single error belongs to the negative skip; skipping 0 is valid and reports nothing.
    EXPECT_EQ(errors(), 1u);
}

TEST_F(CalendarClock, MinuteByMinuteMatchesOneSkip) {
    at(7, 10, 31, 8, 255);
    // Three days and 17 minutes from 7:10 on day 31 of month 8 pass day 32 and New Year, and end
    // at 7:27 on day 2 of month 1.
    for (int i = 0; i < 3 * 1440 + 17; ++i) game().advance_minute();
    Value walked = game().Nubra["Time"];
    at(7, 10, 31, 8, 255);
    // The walk has already moved the year on to 2, so it goes back before the same stretch is
    // skipped.
    time()["Year"] = 1;
    game().skip_time(3 * 1440 + 17);
    EXPECT_EQ(game().Nubra["Time"], walked);
    EXPECT_EQ(t("Day"), 2);
    EXPECT_EQ(t("Month"), 1);
    EXPECT_EQ(t("Year"), 2);
    EXPECT_EQ(t("Minute"), 27);
}

TEST_F(CalendarClock, TheHotSeasonBeginsAndEndsAtMidnight) {
    struct Case {
        int day, month, year_day;
        bool hot;
    };
    // Each case starts a minute before midnight, and the flag is judged on the new day: year day
    // 96 turns into 97, the first hot day, and 226 into 227, the first cool one.
    for (Case c : {Case{32, 3, 96, true}, Case{1, 4, 97, true}, Case{1, 8, 225, true}, Case{2, 8, 226, false},
                   Case{32, 8, 256, false}}) {
        SCOPED_TRACE(c.year_day);
        at(23, 59, c.day, c.month, c.year_day);
        // Starting from the opposite value proves that midnight writes the flag rather than
        // leaving it alone.
        time()["isHot"] = !c.hot;
        game().advance_minute();
        EXPECT_EQ(time()["isHot"], Value(c.hot));
        EXPECT_EQ(time()["isNight"], Value(true));
    }
}

TEST_F(CalendarClock, DayAndNightHours) {
    struct Case {
        bool hot;
        int hour;
        bool night;
    };
    // The pairs sit on both sides of each boundary: daylight covers hours 6 to 20 in the hot
    // season and 8 to 18 otherwise.
    for (Case c : {Case{true, 5, true}, Case{true, 6, false}, Case{true, 20, false}, Case{true, 21, true},
                   Case{false, 7, true}, Case{false, 8, false}, Case{false, 18, false}, Case{false, 19, true},
                   Case{false, 0, true}, Case{true, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.hour) + (c.hot ? " hot" : " cool"));
        time()["isHot"] = c.hot;
        time()["Hour"] = c.hour;
        game().update_daytime();
        EXPECT_EQ(time()["isNight"], Value(c.night));
    }
}

TEST_F(CalendarClock, NightLastsUntilAHomeScreenLooks) {
    at(23, 59, 10, 5, 138);
    time()["isHot"] = true;
    time()["isNight"] = false;
    game().advance_minute();
    EXPECT_EQ(time()["isNight"], Value(true));
    // These ten hours pass no midnight, and the hour steps alone leave isNight as it was;
    // update_daytime has to be called to correct it.
    game().skip_time(10 * 60);  // 10:00, full daylight
    EXPECT_EQ(time()["isNight"], Value(true));
    game().update_daytime();
    EXPECT_EQ(time()["isNight"], Value(false));
}

TEST_F(CalendarClock, AnOutOfRangeDayIsBroughtBackAtTheNextDay) {
    at(23, 59, 40, 2, 70);
    game().advance_minute();
    EXPECT_EQ(t("Day"), 1);
    EXPECT_EQ(t("Month"), 3);
    // The year day counts on by itself, 70 to 71, and is not worked out again from the corrected
    // day and month, which would give 65.
    EXPECT_EQ(t("YearDay"), 71);
}

// An edited save may hold any whole number: the calendar wraps and the counters
// stop at the top, with nothing overflowing and the clock never stuck.
TEST_F(CalendarClock, ForgedWholeNumbersNeitherOverflowNorStopTheClock) {
    constexpr int64_t kTop = INT64_MAX, kBottom = INT64_MIN;
    Global& g = game();
    for (int64_t minute : {kTop, kBottom}) {
        SCOPED_TRACE(minute);
        at(5, 0);
        time()["Minute"] = minute;
        g.advance_minute();
        // Either extreme counts as a finished hour: the minute restarts at 0 and the hour moves
        // from 5 to 6.
        EXPECT_EQ(t("Minute"), 0);
        EXPECT_EQ(t("Hour"), 6);
        g.advance_minute();
        EXPECT_EQ(t("Minute"), 1) << "the clock runs on";
    }

    at(5, 0);
    time()["Minute"] = kTop;
    g.skip_time(90);
    // The result equals 90 minutes counted from 6:00. Taking the minute modulo 60 would leave 7
    // and end at 6:37 instead.
    EXPECT_EQ(t("Minute"), 30);
    EXPECT_EQ(t("Hour"), 7);

    at(23, 59);
    for (const char* field : {"Hour", "Day", "Month", "YearDay", "Year"}) time()[field] = kTop;
    g.Nubra["Records"]["Tenure"] = kTop;
    g.Tavik["Records"]["Tenure"] = kTop;
    place(1, 1);
    g.Nubra["Party"][1]["Core"]["Age"] = kTop;
    g.Nubra["Party"][1]["Flavor"]["Days"] = kTop;
    // One minute from 59 carries through hour, day, month and year, so each forged field is
    // stepped in this single call.
    g.advance_minute();
    EXPECT_EQ(t("Hour"), 0);
    EXPECT_EQ(t("Day"), 1);
    EXPECT_EQ(t("Month"), 1);
    EXPECT_EQ(t("YearDay"), 1);
    // Cyclic fields restart, but the year, both tenures, the age and the creature's days hold at
    // the maximum, since adding one would overflow.
    EXPECT_EQ(t("Year"), kTop);
    EXPECT_EQ(tenure(), kTop);
    EXPECT_EQ(device_tenure(), kTop);
    EXPECT_EQ(g.Nubra["Party"][1]["Core"]["Age"].i(), kTop);
    EXPECT_EQ(g.Nubra["Party"][1]["Flavor"]["Days"].i(), kTop);
}

TEST_F(CalendarClock, DailyRefreshClearsTheFlagsAndRedrawsTheAreas) {
    Value& daily = core()["Daily"];
    daily["Store"] = true;
    daily["Areas"] = List{"1", "2"};
    daily["Realms"] = List{3};
    // A roll of 0 passes for each of the four candidates, yet only area 4 joins, because rank and
    // village also decide. The earlier "1" and "2" must be gone, as the area draw itself appends
    // to the list.
    script({0, 0, 0, 0});
    game().daily_refresh();
    EXPECT_EQ(daily["Store"], Value(false));
    EXPECT_EQ(daily["Areas"], Value(List{"4"}));
    EXPECT_EQ(daily["Realms"], Value(List{3}));
}

TEST_F(CalendarClock, AgeingPassesOverEmptySlots) {
    place(20, 3);
    game().age_up();
    EXPECT_EQ(game().Nubra["Party"][20]["Core"]["Age"], Value(1));
    EXPECT_EQ(game().Nubra["Party"][20]["Flavor"]["Days"], Value(1));
    // The creature stands in slot 20, so the loop has to pass 19 empty slots to reach it and must
    // leave each one equal to a blank creature.
    for (int s = 1; s < 20; ++s) EXPECT_EQ(game().Nubra["Party"][s], Global::blank_creature()) << s;
}

}  // namespace
}  // namespace nubra::test
