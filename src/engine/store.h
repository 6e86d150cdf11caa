#pragma once

#include <sys/types.h>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The persistent key-value store. A missing key reads as the zero of its type.
///
/// A value set is read back at once. A flush hands what was set since the last one to a thread of
/// the store's own, which writes it in order, what was handed over meanwhile together, so that no
/// frame waits for the disk; the store's end waits for all that was handed over. Whatever one
/// flush hands over reaches the disk together or not at all, and no power cut takes back a save
/// that has reached it. A damaged file, or a table that does not keep what is written, is set
/// aside and a new one begun with all that is held; one that cannot be written is reported once,
/// play goes on, and each later flush tries again. Another program may read the file between saves;
/// its lock is waited for at launch and at quit, never during play. A file that another program
/// moves over the store's, or takes away, receives all that is held at the next save, and so does
/// one that another program writes into. What may not be read, or is no file, is left alone while
/// play goes on in memory; what is not a regular file where the journal goes is set aside.
///
/// All but the writing runs on the thread that made the store, which alone is told of saves that
/// have reached the disk ("store KEY VALUE" to the tracer) and of failures (to the log).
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

    /// Hands what was set since the last flush to the disk.
    void flush();
    /// Tells the tracer of each save that has reached the disk and the log of each failure since.
    void report();
    /// Waits until all that was handed over has reached the disk or failed, and reports.
    void waitUntilWritten();

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    struct Change {
        std::string key;
        Value value;
    };

    double number(std::string_view key) const;
    void set(std::string_view key, Value value);
    /// The writing thread: writes what is handed over until the store ends.
    void writeHandedOver();
    /// Writes what is unwritten, and tells whether it has reached the disk.
    bool writeUnwritten();
    void take(std::vector<std::vector<Change>> flushes);
    /// Hands a warning to the thread that reports.
    void warn(std::string text);
    /// Sets aside whatever is not a regular file in the journal's place.
    void setAsideWhatIsNoJournal();
    /// Changes whenever another connection has changed the file.
    int dataVersion();
    /// Has all that is held written where the file may hold other values than the game's.
    void writeAllIfChangedElsewhere();
    /// Reads what the file holds where there is one.
    void read(const std::filesystem::path& file);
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

    // The thread that made the store.
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> changed_;  ///< since the last flush

    // Between the two threads, under the mutex.
    std::mutex mutex_;
    std::condition_variable handedOver_;
    std::condition_variable written_;
    std::vector<std::vector<Change>> handed_;  ///< flushes that the writer has not yet taken
    bool writing_ = false;                     ///< the writer works on flushes that it took
    bool ending_ = false;
    std::vector<std::string> saved_;     ///< "KEY VALUE" of saves that reached the disk
    std::vector<std::string> warnings_;  ///< not yet logged

    // The writer's, and the launch's before it.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> held_;  ///< all that was handed over or read
    std::set<std::string> unwritten_;                 ///< keys held but not yet on the disk
    std::vector<std::string> unreported_;             ///< of saves handed over, in order
    bool connected_ = false;                          ///< open for writing, with the table in place
    int patience_;                                    ///< ms that a lock is waited for
    std::pair<dev_t, ino_t> opened_;  ///< the file last written to, until it is set aside
    int dataVersion_ = -1;            ///< of the file, as the connection last saw it; -1 unknown
    bool failureReported_ = false;

    std::thread writer_;  ///< last, so that it starts once all else is in place
};

/// Has a write past the file-size limit fail with an error, which the store copes with, instead of
/// ending the process. A handler that the process already has is kept.
void letWritesPastTheSizeLimitFail();

}  // namespace engine
