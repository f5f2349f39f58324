// Password-sealed files and safe file writes.
//
// A sealed file is: magic "NBRV", one format byte, a salt (one for each run of the
// game: that of the first file the run opened, else drawn) and a nonce (new on
// every write), then the XChaCha20-Poly1305 ciphertext of the content with that
// header as associated data. The key comes from the pass phrase and the salt
// through Argon2id at its smallest cost, once per pass phrase and salt: the pass
// phrase ships with the game, so the seal guards against damage and casual editing,
// and a save must stay far below a millisecond.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nubra {

enum class VaultError {
    None,
    Missing,     // no such file
    Unreadable,  // exists but cannot be read (a link, folder, pipe or device, no permission, far too large)
    Truncated,   // shorter than a header and a tag
    NotSealed,   // wrong magic
    Version,     // a format this build does not know
    Damaged,     // does not verify: changed on disk, or sealed under another pass phrase
};

struct VaultRead {
    std::optional<std::string> content;
    VaultError error = VaultError::None;
    std::string message;  // why it failed, for the error stream
    bool ok() const { return content.has_value(); }
};

// Seals `content` into the bytes of a file.
std::string vault_seal(std::string_view content, std::string_view passphrase);
// Opens the bytes of a sealed file held in memory.
VaultRead vault_open_bytes(std::string_view bytes, std::string_view passphrase);

// Record files are small; anything far larger is refused unread, and so is a link
// or anything but a regular file.
inline constexpr uintmax_t kVaultMaxBytes = 64u * 1024 * 1024;
VaultRead vault_read(const std::filesystem::path& file, std::string_view passphrase);
// Seals and writes atomically (see write_file_atomic).
bool vault_write(const std::filesystem::path& file, std::string_view content, std::string_view passphrase,
                 std::string* error = nullptr);

// Writes a temporary file beside `file` (same folder, name + ".tmp"), flushes it to
// the disk and renames it over `file`. Nothing is written through a link: a link at
// `file` refuses the write, and the temporary file is made anew, never opened. On
// failure the old file is left whole, the temporary file is removed and false is
// returned with the reason.
bool write_file_atomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);
// Whether a read follows a link at the file's name. Record files refuse one: what
// they hold is the game's own, never another file's.
enum class Links { Follow, Refuse };
// The whole file; nothing (and the reason) when it cannot be read or is no regular
// file (a folder, a pipe, a device, a socket), which is refused without waiting on it.
std::optional<std::string> read_file(const std::filesystem::path& file, std::string* error = nullptr,
                                     Links links = Links::Follow);
// Deletes `file`; a file already gone counts as deleted. False (and the reason) when it stays.
bool remove_file(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace nubra
