// The calendar clock: 60 minutes, 24 hours, 32-day months, 8-month years of 256
// days, and what each new hour, day, month and year brings.
#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/party.hpp"
#include "game/quests.hpp"

namespace nubra {

using namespace ops;

namespace {

constexpr int64_t kHotFrom = 97;  // day 1 of month 4
constexpr int64_t kHotTo = 226;   // day 2 of month 8

// The step after `v` of a calendar field that runs from `first` to `last`. A value
// outside (an edited file) counts as the last, so the field wraps at once and the
// calendar runs on instead of climbing for ever or past the whole numbers.
int64_t next_in(int64_t v, int64_t first, int64_t last) { return v < first || v > last ? last + 1 : v + 1; }

}  // namespace

void Global::advance_minute() {
    Value* found = clock_minute_.find(Nubra);  // every clock minute: along its trail
    Value& minute = found ? *found : own({"Time", "Minute"});
    minute = next_in(minute.i(), 0, 59);
    if (minute.i() >= 60) {
        minute = 0;
        advance_hour();
    }
}

void Global::skip_time(int64_t minutes) {
    if (minutes < 0) {
        console().err("skip_time: the clock cannot go back " + std::to_string(-minutes) + " minutes");
        return;
    }
    int64_t now = own({"Time", "Minute"}).i();
    if (now < 0 || now > 59) now = 60;  // outside the hour: it ends at once, as in advance_minute
    int64_t minute = sat_add(now, minutes);
    own({"Time", "Minute"}) = minute;
    // Each hour runs in full, with the day it may begin, before the next is taken.
    while (minute >= 60) {
        minute -= 60;
        own({"Time", "Minute"}) = minute;
        advance_hour();
    }
}

void Global::advance_hour() {
    int64_t hour = next_in(own({"Time", "Hour"}).i(), 0, 23);
    own({"Time", "Hour"}) = hour;
    adopt_refresh();
    if (hour >= 24) {
        own({"Time", "Hour"}) = 0;
        update_daytime();
        advance_day();
    }
}

void Global::advance_day() {
    Value& tenure = own({"Records", "Tenure"});
    tenure = plus(tenure, 1);
    Ref device = T()["Records"]["Tenure"];
    device.set(plus(device.get(), 1));

    int64_t day = next_in(own({"Time", "Day"}).i(), 1, 32);
    int64_t year_day = next_in(own({"Time", "YearDay"}).i(), 1, 256);
    own({"Time", "Day"}) = day;
    own({"Time", "YearDay"}) = year_day;
    update_season();  // on the new day of the year, before it wraps
    if (day >= 33) {
        own({"Time", "Day"}) = 1;
        advance_month();
    }
    if (year_day >= 257) own({"Time", "YearDay"}) = 1;
    quests::advance_quest(*this);
    quests::generate_quest(*this);
    daily_refresh();
    age_up();
}

void Global::advance_month() {
    int64_t month = next_in(own({"Time", "Month"}).i(), 1, 8);
    own({"Time", "Month"}) = month;
    if (month >= 9) {
        own({"Time", "Month"}) = 1;
        advance_year();
    }
}

void Global::advance_year() {
    Value& year = own({"Time", "Year"});
    year = plus(year, 1);
    age_up();
}

void Global::update_daytime() {
    int64_t hour = peek({"Time", "Hour"}).i();
    bool day = peek({"Time", "isHot"}).b() ? (hour >= 6 && hour <= 20) : (hour >= 8 && hour <= 18);
    own({"Time", "isNight"}) = !day;
}

void Global::update_season() {
    int64_t year_day = peek({"Time", "YearDay"}).i();
    own({"Time", "isHot"}) = year_day >= kHotFrom && year_day <= kHotTo;
}

void Global::age_up() {
    for (int64_t s = 1; s <= kPartySlots; ++s) {
        if (peek({"Party", s, "Core", "Species"}).i() == -1) continue;
        Value& age = own({"Party", s, "Core", "Age"});
        age = plus(age, 1);
        Value& days = own({"Party", s, "Flavor", "Days"});
        days = plus(days, 1);
    }
}

void Global::daily_refresh() {
    Value& daily = own({"Core", "Daily"});
    for (const char* flag : {"Quest", "Mission", "Restock", "Store", "Event", "Holiday", "Arena", "Tower"})
        daily[flag] = false;
    daily["Areas"] = List{};
    update_areas();
}

}  // namespace nubra
