#include "core/vault.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace nubra {

namespace {

constexpr unsigned char kMagic[4] = {'N', 'B', 'R', 'V'};
constexpr unsigned char kFormat = 1;
constexpr size_t kSaltBytes = crypto_pwhash_SALTBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kHeaderBytes = sizeof kMagic + 1 + kSaltBytes + kNonceBytes;

void sodium_ready() {
    static const bool ready = [] {
        if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
        return true;
    }();
    (void)ready;
}

const unsigned char* bytes_of(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytes_of(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// Keys already derived, by pass phrase and salt: the derivation is most of the
// cost of sealing a small file, and a run of the game seals every file under one
// salt of its own (see seal_salt), so each pass phrase costs it once. A few are
// kept, for the files read that were sealed in other runs.
class KeyCache {
public:
    ~KeyCache() {
        for (Entry& e : entries_) sodium_memzero(e.key, sizeof e.key);
    }
    bool get(unsigned char* key, std::string_view passphrase, const unsigned char* salt) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.passphrase == passphrase && std::memcmp(e.salt, salt, kSaltBytes) == 0) {
                std::memcpy(key, e.key, kKeyBytes);
                std::rotate(entries_.begin(), entries_.begin() + std::ptrdiff_t(i),
                            entries_.begin() + std::ptrdiff_t(i) + 1);
                return true;
            }
        }
        if (crypto_pwhash(key, kKeyBytes, passphrase.data(), passphrase.size(), salt, crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13) != 0)
            return false;
        if (entries_.size() == kKept) {
            sodium_memzero(entries_.back().key, kKeyBytes);
            entries_.pop_back();
        }
        Entry e;
        e.passphrase = std::string(passphrase);
        std::memcpy(e.salt, salt, kSaltBytes);
        std::memcpy(e.key, key, kKeyBytes);
        entries_.insert(entries_.begin(), std::move(e));
        return true;
    }

private:
    static constexpr size_t kKept = 8;
    struct Entry {
        std::string passphrase;
        unsigned char salt[kSaltBytes];
        unsigned char key[kKeyBytes];
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

bool derive_key(unsigned char* key, std::string_view passphrase, const unsigned char* salt) {
    static KeyCache cache;
    return cache.get(key, passphrase, salt);
}

// The salt this run seals its files under: the salt of the first file it opened,
// when it opened one before sealing any, else one drawn. A run that starts by
// reading the device memory thus seals under the salt it already holds a key for,
// and every file it writes opens with that same key in the next run: the key is
// derived once a run, never on a load or a save.
class RunSalt {
public:
    const unsigned char* get() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!set_) {
            randombytes_buf(salt_.data(), salt_.size());
            set_ = true;
        }
        return salt_.data();
    }
    void offer(const unsigned char* salt) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (set_) return;
        std::memcpy(salt_.data(), salt, kSaltBytes);
        set_ = true;
    }

private:
    std::mutex mutex_;
    bool set_ = false;
    std::array<unsigned char, kSaltBytes> salt_{};
};

RunSalt& run_salt() {
    static RunSalt salt;
    return salt;
}

const unsigned char* seal_salt() { return run_salt().get(); }

VaultRead failure(VaultError e, std::string msg) {
    VaultRead r;
    r.error = e;
    r.message = std::move(msg);
    return r;
}

std::string errno_text(int e) { return std::strerror(e); }

constexpr const char* kLinkRefused = "is a link; it is not used";

// What a name that is no regular file holds, for the line that refuses it.
std::string not_regular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISLNK(mode)) return kLinkRefused;
    return "is not a regular file (a pipe, a device or a socket)";
}

// Opens `file` to read without ever waiting: a pipe or a device in its place would
// block a plain open or read for ever, so the open does not block and the
// descriptor must be a regular file. -1 (and the reason) otherwise.
int open_to_read(const std::filesystem::path& file, Links links, std::string* error) {
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(file.c_str(), flags);
    struct stat st {};
    if (fd < 0) {
        const int e = errno;
        // A socket cannot be opened at all, a link is refused by O_NOFOLLOW: name them.
        const bool named = links == Links::Refuse ? ::lstat(file.c_str(), &st) == 0 : ::stat(file.c_str(), &st) == 0;
        if (error) *error = named && !S_ISREG(st.st_mode) ? not_regular(st.st_mode) : errno_text(e);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = not_regular(st.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Creates `tmp` anew for writing, never through a link: a regular file or a link
// of that name (left by a write cut short, or planted) is removed first, and the
// create fails rather than open anything that is there. -1 (and the reason) otherwise.
int create_fresh(const std::filesystem::path& tmp, std::string* error) {
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && error) *error = "cannot create " + tmp.string() + ": " + errno_text(errno);
    return fd;
}

// True (and the reason) when `file` is a link: a record file is never read or
// written through one.
bool refused_link(const std::filesystem::path& file, std::string* error) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
    if (error) *error = file.string() + " " + kLinkRefused;
    return true;
}

}  // namespace

std::string vault_seal(std::string_view content, std::string_view passphrase) {
    sodium_ready();
    std::string out(kHeaderBytes + content.size() + kTagBytes, '\0');
    unsigned char* p = bytes_of(out);
    std::memcpy(p, kMagic, sizeof kMagic);
    p[sizeof kMagic] = kFormat;
    unsigned char* salt = p + sizeof kMagic + 1;
    unsigned char* nonce = salt + kSaltBytes;
    std::memcpy(salt, seal_salt(), kSaltBytes);
    randombytes_buf(nonce, kNonceBytes);  // new on every write: the key is the run's
    unsigned char key[kKeyBytes];
    if (!derive_key(key, passphrase, salt)) throw std::runtime_error("key derivation failed");  // out of memory
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(p + kHeaderBytes, &written, bytes_of(content), content.size(), p,
                                               kHeaderBytes, nullptr, nonce, key);
    sodium_memzero(key, sizeof key);
    return out;
}

VaultRead vault_open_bytes(std::string_view bytes, std::string_view passphrase) {
    sodium_ready();
    if (bytes.size() < sizeof kMagic + 1) return failure(VaultError::Truncated, "file cut short");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return failure(VaultError::NotSealed, "not a sealed record file");
    unsigned char format = bytes_of(bytes)[sizeof kMagic];
    if (format != kFormat) return failure(VaultError::Version, "unknown file format " + std::to_string(format));
    if (bytes.size() < kHeaderBytes + kTagBytes) return failure(VaultError::Truncated, "file cut short");
    const unsigned char* p = bytes_of(bytes);
    const unsigned char* salt = p + sizeof kMagic + 1;
    const unsigned char* nonce = salt + kSaltBytes;
    unsigned char key[kKeyBytes];
    if (!derive_key(key, passphrase, salt)) return failure(VaultError::Damaged, "key derivation failed");
    size_t sealed = bytes.size() - kHeaderBytes;
    std::string content(sealed - kTagBytes, '\0');
    unsigned long long got = 0;
    int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(bytes_of(content), &got, nullptr, p + kHeaderBytes, sealed, p,
                                                        kHeaderBytes, nonce, key);
    sodium_memzero(key, sizeof key);
    if (rc != 0) return failure(VaultError::Damaged, "does not verify (damaged, or sealed under another pass phrase)");
    run_salt().offer(salt);
    content.resize(static_cast<size_t>(got));
    VaultRead r;
    r.content = std::move(content);
    return r;
}

std::optional<std::string> read_file(const std::filesystem::path& file, std::string* error, Links links) {
    const int fd = open_to_read(file, links, error);
    if (fd < 0) return std::nullopt;
    std::string data;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = "read failed: " + errno_text(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

VaultRead vault_read(const std::filesystem::path& file, std::string_view passphrase) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
        return failure(VaultError::Missing, "no such file");
    if (auto size = std::filesystem::file_size(file, ec); !ec && size > kVaultMaxBytes)
        return failure(VaultError::Unreadable, "too large (" + std::to_string(size) + " bytes)");
    std::string why;
    auto bytes = read_file(file, &why, Links::Refuse);
    if (!bytes) return failure(VaultError::Unreadable, "cannot be read: " + why);
    return vault_open_bytes(*bytes, passphrase);
}

bool vault_write(const std::filesystem::path& file, std::string_view content, std::string_view passphrase,
                 std::string* error) {
    return write_file_atomic(file, vault_seal(content, passphrase), error);
}

bool write_file_atomic(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string msg) {
        if (error) *error = std::move(msg);
        return false;
    };
    if (refused_link(file, error)) return false;
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = create_fresh(tmp, error);
    if (fd < 0) return false;
    auto abandon = [&](std::string msg) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(msg + ": " + errno_text(e));
    };
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + tmp.string());
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon("cannot flush " + tmp.string());
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail("cannot close " + tmp.string() + ": " + errno_text(e));
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail("cannot replace " + file.string() + ": " + errno_text(e));
    }
    // Make the rename itself durable.
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool remove_file(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!ec) return true;
    if (error) *error = ec.message();
    return false;
}

}  // namespace nubra
