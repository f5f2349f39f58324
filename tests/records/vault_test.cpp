#include "core/vault.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/serial.hpp"
#include "core/value.hpp"
#include "records/special_files.hpp"
#include "records/temp_dir.hpp"

namespace nubra {
namespace {

constexpr size_t kHeader = 4 + 1 + 16 + 24;  // magic, format, salt, nonce
constexpr size_t kTag = 16;

TEST(Vault, SealsAndOpens) {
    const std::string content = "\"{1: 2}\"\n";
    std::string a = vault_seal(content, "pass");
    std::string b = vault_seal(content, "pass");
    EXPECT_NE(a, b);  // a new nonce every time
    EXPECT_NE(a.substr(5 + 16, 24), b.substr(5 + 16, 24));
    EXPECT_EQ(a.size(), kHeader + content.size() + kTag);
    EXPECT_EQ(a.find(content), std::string::npos);
    for (const auto& sealed : {a, b}) {
        VaultRead r = vault_open_bytes(sealed, "pass");
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(*r.content, content);
    }
    VaultRead empty = vault_open_bytes(vault_seal("", "pass"), "pass");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(*empty.content, "");
}

// The key is derived once per pass phrase and salt and kept: a kept key must never
// open a file under another pass phrase, nor seal one that another run cannot open.
TEST(Vault, KeptKeysOpenOnlyWhatTheirPassPhraseSealed) {
    const std::string a = vault_seal("one", "pass"), b = vault_seal("two", "pass");
    EXPECT_EQ(a.substr(5, 16), b.substr(5, 16)) << "one salt a run";
    EXPECT_NE(a.substr(5 + 16, 24), b.substr(5 + 16, 24)) << "never one nonce";
    EXPECT_EQ(vault_open_bytes(a, "pass").content, "one");
    EXPECT_EQ(vault_open_bytes(a, "other").error, VaultError::Damaged);
    const std::string c = vault_seal("three", "other");
    EXPECT_EQ(vault_open_bytes(c, "other").content, "three");
    EXPECT_EQ(vault_open_bytes(c, "pass").error, VaultError::Damaged);
    // A file of another run (another salt), then ours again, each with its own key.
    std::string foreign = a;
    foreign[5] = static_cast<char>(foreign[5] ^ 0x40);
    EXPECT_EQ(vault_open_bytes(foreign, "pass").error, VaultError::Damaged);
    for (int i = 1; i <= 12; ++i) {  // more salts than are kept, each unlike ours
        std::string other = b;
        other[6] = static_cast<char>(other[6] ^ i);
        EXPECT_FALSE(vault_open_bytes(other, "pass").ok());
    }
    EXPECT_EQ(vault_open_bytes(b, "pass").content, "two");
}

// A save written before the keys were kept (its own salt, the writer of then)
// still opens and reads, and writing its record again gives the same line.
TEST(Vault, AFileSealedByAnEarlierBuildStillReads) {
    const auto file = std::filesystem::path(NUBRA_RECORD_FIXTURES) / "sealed_record.nbr";
    VaultRead r = vault_read(file, "Nubra fixture pass");
    ASSERT_TRUE(r.ok()) << file << ": " << r.message;
    Value creature = Dict{{"Core", Dict{{"Species", 12},
                                        {"Nickname",
                                         "Mo \"Big\" \\ N\xC3\xBC"
                                         "bra\n\t\x01"},
                                        {"Age", 12.75},
                                        {"Level", -3},
                                        {"HeldItem", List{5, 3, 2, 100, -1}},
                                        {"isActionable", true},
                                        {"Emotion", nullptr}}},
                          {"Decay", Dict{{"Hunger", 150.5}, {"Energy", 1e-7}, {"Mood", 0.1}}}};
    Value record =
        Dict{{"Core", Dict{{"Version", "Red"}, {"Revision", 23.0}, {"Daily", Dict{{"Areas", List{"3", "17"}}}}}},
             {"Party", Dict{{1, creature}, {2, Dict{}}}},
             {"Stray", "\xFF\xC3 caf\xC3\xA9 \xF0\x9F\x90\x89"},
             {"Empty", List{}}};
    std::string error;
    auto back = decode_record_line(*r.content, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, record);
    EXPECT_EQ(encode_record_line(record), *r.content);
}

TEST(Vault, RefusesWrongPassPhraseTamperingAndTruncation) {
    const std::string sealed = vault_seal("the record", "pass");
    EXPECT_EQ(vault_open_bytes(sealed, "Pass").error, VaultError::Damaged);
    EXPECT_EQ(vault_open_bytes(sealed, "").error, VaultError::Damaged);

    struct Flip {
        size_t at;
        VaultError expect;
    } flips[] = {
        {0, VaultError::NotSealed},     {4, VaultError::Version},
        {5, VaultError::Damaged},       {5 + 16, VaultError::Damaged},             // salt, nonce
        {kHeader, VaultError::Damaged}, {sealed.size() - 1, VaultError::Damaged},  // text, tag
    };
    for (const auto& f : flips) {
        std::string bad = sealed;
        bad[f.at] = static_cast<char>(bad[f.at] ^ 0x01);
        VaultRead r = vault_open_bytes(bad, "pass");
        EXPECT_FALSE(r.ok()) << f.at;
        EXPECT_EQ(r.error, f.expect) << f.at;
        EXPECT_FALSE(r.message.empty());
    }
    for (size_t len : {size_t{0}, size_t{3}, size_t{5}, kHeader, kHeader + kTag - 1})
        EXPECT_EQ(vault_open_bytes(sealed.substr(0, len), "pass").error, VaultError::Truncated) << len;
    EXPECT_EQ(vault_open_bytes(sealed.substr(0, sealed.size() - 1), "pass").error, VaultError::Damaged);
    EXPECT_EQ(vault_open_bytes(sealed + "x", "pass").error, VaultError::Damaged);
}

TEST(Vault, ReadsAndWritesFiles) {
    test::TempDir dir;
    EXPECT_EQ(vault_read(dir / "none", "pass").error, VaultError::Missing);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(vault_read(dir / "folder", "pass").error, VaultError::Unreadable);
    dir.write("huge", "");
    std::filesystem::resize_file(dir / "huge", kVaultMaxBytes + 1);  // sparse: costs no disk
    VaultRead huge = vault_read(dir / "huge", "pass");
    EXPECT_EQ(huge.error, VaultError::Unreadable);
    EXPECT_NE(huge.message.find("too large"), std::string::npos);

    std::string error;
    ASSERT_TRUE(vault_write(dir / "f", "one", "pass", &error)) << error;
    ASSERT_TRUE(vault_write(dir / "f", "two", "pass", &error)) << error;
    VaultRead r = vault_read(dir / "f", "pass");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r.content, "two");
    EXPECT_FALSE(std::filesystem::exists(dir / "f.tmp"));
}

TEST(Vault, FailedWriteLeavesTheOldFileWhole) {
    test::TempDir dir;
    dir.write("slot", "old content");
    // The temporary name is taken by a folder: nothing can be written.
    std::filesystem::create_directory(dir / "slot.tmp");
    std::string error;
    EXPECT_FALSE(write_file_atomic(dir / "slot", "new content", &error));
    EXPECT_NE(error.find("slot.tmp"), std::string::npos) << error;
    EXPECT_EQ(dir.read("slot"), "old content");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "slot.tmp"));

    // The target is a folder: the rename fails and the temporary file goes away.
    std::filesystem::create_directory(dir / "target");
    dir.write("target/keep", "x");
    error.clear();
    EXPECT_FALSE(write_file_atomic(dir / "target", "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.read("target/keep"), "x");
    EXPECT_FALSE(std::filesystem::exists(dir / "target.tmp"));

    // A folder that does not exist.
    EXPECT_FALSE(write_file_atomic(dir / "no" / "such" / "file", "x", &error));
}

// A pipe, a folder, a device or a socket in a file's place is refused at once, by
// what it is: a plain open or read of a pipe or of /dev/zero would never return.
TEST(Vault, NamesThatHoldNoRegularFileAreRefusedWithoutWaiting) {
    for (const test::SpecialKind& s : test::kSpecials) {
        SCOPED_TRACE(s.name);
        test::TempDir dir;
        ASSERT_TRUE(test::make_special(dir / "f", s.kind));
        EXPECT_TRUE(test::finishes_in_time([&] {
            (void)read_file(dir / "f");
            (void)vault_read(dir / "f", "pass");
        }));
        for (Links links : {Links::Follow, Links::Refuse}) {
            std::string why;
            EXPECT_FALSE(read_file(dir / "f", &why, links));
            const bool as_link = s.kind == test::Special::DeviceLink && links == Links::Refuse;
            const char* expected = s.kind == test::Special::Folder ? "is a folder"
                                   : as_link                       ? "is a link; it is not used"
                                             : "is not a regular file (a pipe, a device or a socket)";
            EXPECT_EQ(why, expected);
        }
        VaultRead r = vault_read(dir / "f", "pass");
        EXPECT_EQ(r.error, VaultError::Unreadable);
        EXPECT_EQ(r.message.rfind("cannot be read: is ", 0), 0u) << r.message;
    }
}

// Record files are read and written only as themselves: a link at the file's name
// is refused, wherever it leads, and a dangling one is no missing file.
TEST(Vault, ALinkAtARecordFileIsNeitherReadNorWrittenThrough) {
    test::TempDir dir;
    ASSERT_TRUE(vault_write(dir / "target", "mine", "pass"));
    const std::string sealed = dir.read("target");
    std::filesystem::create_symlink(dir / "target", dir / "link");
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
    for (const char* name : {"link", "dangling"}) {
        SCOPED_TRACE(name);
        VaultRead r = vault_read(dir / name, "pass");
        EXPECT_EQ(r.error, VaultError::Unreadable);
        EXPECT_EQ(r.message, "cannot be read: is a link; it is not used");
        std::string why;
        EXPECT_FALSE(vault_write(dir / name, "other", "pass", &why));
        EXPECT_EQ(why, (dir / name).string() + " is a link; it is not used");
        EXPECT_TRUE(std::filesystem::is_symlink(dir / name));
    }
    EXPECT_EQ(dir.read("target"), sealed);
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
    // Tables and pictures may be links: a plain read follows one to a regular file.
    EXPECT_EQ(read_file(dir / "link"), sealed);
}

// The temporary file is made anew: a link planted at its name is removed, not
// written through, and a stale file is replaced; the write then goes on.
TEST(Vault, TheTemporaryFileIsNeverOpenedThroughALink) {
    struct Case {
        const char* what;
        std::function<void(const test::TempDir&)> plant;
    } cases[] = {
        {"a link to another file",
         [](const test::TempDir& d) { std::filesystem::create_symlink(d / "victim", d / "slot.tmp"); }},
        {"a link to nowhere",
         [](const test::TempDir& d) { std::filesystem::create_symlink(d / "absent", d / "slot.tmp"); }},
        {"a stale temporary file", [](const test::TempDir& d) { d.write("slot.tmp", "half a write"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        dir.write("victim", "keep me");
        c.plant(dir);
        std::string error;
        ASSERT_TRUE(write_file_atomic(dir / "slot", "new content", &error)) << error;
        EXPECT_EQ(dir.read("slot"), "new content");
        EXPECT_FALSE(std::filesystem::is_symlink(dir / "slot"));
        EXPECT_EQ(dir.read("victim"), "keep me");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "slot.tmp")));
        EXPECT_FALSE(std::filesystem::exists(dir / "absent"));
    }
}

}  // namespace
}  // namespace nubra
