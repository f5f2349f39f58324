// Small data tables of our own for the new-game tests, so that exact numbers are
// known.
#pragma once

#include <sstream>
#include <string>

namespace nubra::test::newgame {

// 30 species; 5 cannot be brought over, 3 is a robot, 4 a puppet, 6 eats
// everything, 7 has a fractional compliance, 8 is sapient.
inline std::string species_csv() {
    std::ostringstream s;
    s << "Species,Update,DriveID,DietID,Compliance,Comradery,GrowthPeriod,Town1ID,Town2ID,isSapient,BoostType,Race,"
         "PersonalityID\n";
    for (int i = 0; i < 30; ++i) {
        s << "Sp" << i << ',' << (i == 5 ? "X2" : "OG") << ",21," << (i == 6 ? 1 : 0) << ',' << (i == 7 ? "1.5" : "2")
          << ",3,27,2,5," << (i == 8 ? "TRUE" : "FALSE") << ',' << (i == 4 ? "Puppet" : "None") << ','
          << (i == 3 ? "Robots" : "Animals") << ",7\n";
    }
    return s.str();
}

// Rows 0..29 map an earlier device's personality k to 29 - k % 29; row 30 maps to
// nothing, row 31 to a personality that does not exist.
inline std::string personalities_csv() {
    std::ostringstream s;
    s << "Personality,Allure,NatureFrame,Zeb Alt\n";
    for (int i = 0; i < 30; ++i) s << "P" << i << ',' << i % 7 << ',' << i % 12 + 1 << ',' << 29 - i % 29 << "\n";
    s << "P30,1,1,-\nP31,1,1,99\n";
    return s.str();
}

inline std::string players_csv() {
    std::ostringstream s;
    s << "ID,Species,Type 1,Type 2\n";
    for (int i = 1; i <= 25; ++i) s << i << ",Sp" << i << ",Fire,Water\n";
    return s.str();
}

inline std::string colonies_csv() {
    std::ostringstream s;
    s << "Label1,AreaID\n";
    for (int i = 0; i <= 10; ++i) s << "Town" << i << ',' << 100 + i << "\n";
    return s.str();
}

inline constexpr const char* kTransferCsv =
    "1,2\nSp1,Sp2\nGen1,Gen2\nClr1,Clr2\nLv1,Lv2\nXp1,Xp2\nPer1,Per2\nDay1,Day2\nMon1,Mon2\nMood1,Mood2\nBond1,Bond2\n";

// A memory file whose two creatures pass every check.
inline std::string good_memory() {
    return "[Data]\n"
           "Sp1 = 2\nGen1 = 1\nClr1 = 0\nLv1 = 100\nXp1 = 55\nPer1 = 3\nDay1 = 32\nMon1 = 8\nMood1 = 200\nBond1 = 200\n"
           "Sp2 = 9\nGen2 = 0\nClr2 = 1\nLv2 = 7\nXp2 = 0\nPer2 = 0\nDay2 = 1\nMon2 = 1\nMood2 = 40\nBond2 = 60\n";
}

}  // namespace nubra::test::newgame
