// The calendar clock: 60 minutes, 24 hours, 32-day months, 8-month years of 256
// days, and what each new hour, day, month and year brings.
#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"

namespace nubra {

using namespace ops;

namespace {

constexpr int64_t kHotFrom = 97;  // day 1 of month 4
constexpr int64_t kHotTo = 226;   // day 2 of month 8

}  // namespace

void Global::advance_minute() {
    Value& minute = own({"Time", "Minute"});
    minute = minute.i() + 1;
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
    int64_t minute = own({"Time", "Minute"}).i() + minutes;
    own({"Time", "Minute"}) = minute;
    // Each hour runs in full, with the day it may begin, before the next is taken.
    while (minute >= 60) {
        minute -= 60;
        own({"Time", "Minute"}) = minute;
        advance_hour();
    }
}

void Global::advance_hour() {
    int64_t hour = own({"Time", "Hour"}).i() + 1;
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

    int64_t day = own({"Time", "Day"}).i() + 1;
    int64_t year_day = own({"Time", "YearDay"}).i() + 1;
    own({"Time", "Day"}) = day;
    own({"Time", "YearDay"}) = year_day;
    update_season();  // on the new day of the year, before it wraps
    if (day >= 33) {
        own({"Time", "Day"}) = 1;
        advance_month();
    }
    if (year_day >= 257) own({"Time", "YearDay"}) = 1;
    advance_quest();
    generate_quest();
    daily_refresh();
    age_up();
}

void Global::advance_month() {
    int64_t month = own({"Time", "Month"}).i() + 1;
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
    for (int64_t s = 1; s <= 20; ++s) {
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
