#include "core/vault.hpp"

#include <gtest/gtest.h>

#include "records/temp_dir.hpp"

namespace nubra {
namespace {

constexpr size_t kHeader = 4 + 1 + 16 + 24;  // magic, format, salt, nonce
constexpr size_t kTag = 16;

TEST(Vault, SealsAndOpens) {
    const std::string content = "\"{1: 2}\"\n";
    std::string a = vault_seal(content, "pass");
    std::string b = vault_seal(content, "pass");
    EXPECT_NE(a, b);  // new salt and nonce every time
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

}  // namespace
}  // namespace nubra
