#pragma once

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The persistent key-value store. A missing key reads as the zero of its type.
///
/// Whatever was set since the last flush reaches the disk together or not at all. A damaged file,
/// or a table that does not keep what is written, is set aside and a new one begun with all that
/// is held; one that cannot be written is reported once, play goes on, and each later flush tries
/// again. Another program may read the file between saves; its lock is waited for at launch and at
/// quit, never during play. A file that another program moves over the store's, or takes away,
/// receives all that is held at the next save. What may not be read, or is no file, is left alone
/// while play goes on in memory.
class Store {
public:
    /// Keeps its values in progress.db in this folder, or only in memory for an empty path.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    /// Whether a value is held, even a zero.
    bool has(std::string_view key) const { return values_.contains(key); }
    bool getBool(std::string_view key) const { return number(key) != 0; }
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setBool(std::string_view key, bool value) { set(key, std::int64_t{value}); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    void flush();

private:
    using Value = std::variant<std::int64_t, double, std::string>;

    double number(std::string_view key) const;
    void set(std::string_view key, Value value);
    int open(const std::string& address, int flags, const char* system = nullptr);
    /// How long this and every later connection waits for another program's lock.
    void waitForLocks(int milliseconds);
    int load();
    /// Reads what it can where the file may not be written.
    bool readOnly();
    int connect();
    int readAll();
    int writeChanges();
    int writeOnce();
    /// Leaves a file that was moved away or replaced, and has all that is held written anew.
    void followReplacement();
    int keepsWhatWasWritten();
    bool bindRow(sqlite3_stmt* statement, const std::string& key);
    /// Why the last call into the file failed, in words.
    std::string failure() const;
    /// Plays on in memory, and says why the file is not used.
    void leaveAlone(std::string_view what);
    /// Keeps a damaged file under another name and writes all that is held to a new one.
    int writeAfresh();
    int execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> changed_;
    bool connected_ = false;          ///< open for writing, with the table in place
    int patience_;                    ///< ms that a lock is waited for
    std::pair<dev_t, ino_t> opened_;  ///< the file last written to, until it is set aside
    bool failureReported_ = false;
};

/// Has a write past the file-size limit fail with an error, which the store copes with, instead of
/// ending the process. A handler that the process already has is kept.
void letWritesPastTheSizeLimitFail();

}  // namespace engine
