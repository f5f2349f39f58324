// The reset tools: erasing the device memory or a slot, and failing to.
#include "front/front_fixture.hpp"
#include "records/value_print.hpp"

namespace nubra::test {
namespace {

using engine::Action;
namespace fs = std::filesystem;

// The folder starts with the device memory, both slots and two .DBG files, so a test can check
// what was erased and also what was left.
class ResetTest : public FrontTest {
protected:
    void SetUp() override {
        make();
        global().launch_game();
        // A name of its own makes the device record differ from the default one that the erase
        // test expects afterwards.
        global().Tavik["User"]["Name"] = "Owner";
        global().save_core();
        write_slot("SAVE1.NBR", Global::default_nubra());
        write_slot("SAVE2.NBR", Global::default_nubra());
        dir.write("user/SAVE.DBG", "plain");
        dir.write("user/MEMENTO.DBG", "plain");
        console().clear();
    }
    bool has(const char* name) const { return fs::exists(user_dir() / name); }
};

TEST_F(ResetTest, ErasingTheMemoryPutsTheDefaultDeviceBackAndBoots) {
    enter("scene_reset_user", "reset");
    press(Action::Accept);
    EXPECT_EQ(stem(), "scene_intro");
    // The file is still gone at this point: the default record is put back in memory and not
    // written out.
    EXPECT_FALSE(has("MEMENTO.NBR"));
    EXPECT_EQ(global().Tavik, Global::default_tavik());
    // Nothing else goes.
    EXPECT_TRUE(has("SAVE1.NBR") && has("SAVE2.NBR") && has("SAVE.DBG") && has("MEMENTO.DBG"));
}

TEST_F(ResetTest, ErasingASlotDeletesThatSlotOnly) {
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        // Called again by hand because the first round deletes a slot; this brings both slots back
        // for the second round.
        SetUp();
        enter("scene_reset_save", "reset");
        if (slot) press(Action::Down);
        press(Action::Accept);
        EXPECT_EQ(stem(), "scene_intro");
        // Slot 0 stands for SAVE1.NBR, so round 0 keeps the second file and round 1 the first.
        EXPECT_EQ(has("SAVE1.NBR"), slot == 1);
        EXPECT_EQ(has("SAVE2.NBR"), slot == 0);
        EXPECT_TRUE(has("MEMENTO.NBR") && has("SAVE.DBG"));
        EXPECT_TRUE(console().err_lines().empty());
    }
}

TEST_F(ResetTest, AFileAlreadyGoneIsNoFailure) {
    fs::remove(user_dir() / "SAVE2.NBR");
    enter("scene_reset_save", "reset");
    press(Action::Down);
    press(Action::Accept);
    EXPECT_EQ(stem(), "scene_intro");
    EXPECT_TRUE(console().err_lines().empty());
}

TEST_F(ResetTest, ADeletionThatFailsIsReported) {
    struct Case {
        const char* stem;
        const char* file;
        int cursor;
    };
    for (Case c : {Case{"scene_reset_user", "MEMENTO.NBR", 0}, Case{"scene_reset_save", "SAVE1.NBR", 0},
                   Case{"scene_reset_save", "SAVE2.NBR", 1}}) {
        SCOPED_TRACE(c.file);
        // A folder that is not empty cannot be deleted as a file.
        fs::remove(user_dir() / c.file);
        fs::create_directories(user_dir() / c.file / "inside");
        Value device = global().Tavik;
        enter(c.stem, "reset");
        for (int i = 0; i < c.cursor; ++i) press(Action::Down);
        console().clear();
        mark();
        press(Action::Accept);
        EXPECT_EQ(stem(), c.stem);
        EXPECT_EQ(beeps(), Beeps{"cancel"});
        EXPECT_FALSE(console().err_lines().empty());
        // A failed deletion must leave the record in memory as it was, or memory and disk would no
        // longer agree.
        EXPECT_EQ(global().Tavik, device);
        // This is remove_all because a plain remove refuses a folder that has something in it.
        fs::remove_all(user_dir() / c.file);
    }
}

}  // namespace
}  // namespace nubra::test
