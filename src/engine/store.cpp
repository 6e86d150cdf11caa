#include "engine/store.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <csignal>
#include <cstring>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text_number.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Long enough for another program to finish with the file at launch and at quit, short enough not
// to freeze play.
constexpr int kPatience = 1000;  // ms
// What a save during play may wait for a lock; the next save tries again.
constexpr int kFramePatience = 2;  // ms

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

constexpr std::pair<dev_t, ino_t> kNoFile{};

// The device and inode of a file, or none where it cannot be looked at.
std::pair<dev_t, ino_t> identify(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return kNoFile;
    return {status.st_dev, status.st_ino};
}

void bindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, double value) {
    sqlite3_bind_double(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    // By its length, so that a value read with a zero byte in it is written back whole.
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                      SQLITE_STATIC);
}

// No codes of SQLite's: the table kv lacks a column "value" or an index that keeps "key" unique;
// or it took a save without error but does not hold what was saved.
constexpr int kUnfitTable = -1;
constexpr int kUnkept = -2;

// A table that refuses what is written is as unfit as a damaged file; space, locks and permissions
// are not the file's fault.
bool isDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR ||
           status == SQLITE_CONSTRAINT || status == SQLITE_MISMATCH || status == kUnfitTable ||
           status == kUnkept;
}

// A unique index that leaves the key out would let one key's save replace another key's row.
bool servesAsTable(sqlite3* database) {
    const Statement query = prepare(
        database,
        "SELECT count(*) FROM pragma_index_list('kv') AS i WHERE i.\"unique\" AND NOT i.partial"
        " AND (SELECT group_concat(lower(name)) FROM pragma_index_info(i.name)) = 'key'"
        " AND EXISTS (SELECT 1 FROM pragma_table_info('kv') WHERE lower(name) = 'value')"
        " AND NOT EXISTS (SELECT 1 FROM pragma_index_list('kv') AS u WHERE u.\"unique\""
        " AND NOT EXISTS (SELECT 1 FROM pragma_index_info(u.name) WHERE lower(name) = 'key'))");
    return query && sqlite3_step(query.get()) == SQLITE_ROW && sqlite3_column_int(query.get(), 0);
}

// What cannot even be looked at may hold progress too; an empty file, as a full disk leaves, does
// not.
bool mayHoldProgress(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? error != std::errc::no_such_file_or_directory : size > 0;
}

// Opening anything but a regular file may hang, as a pipe does, or take it for a damaged store;
// a folder, or a link to a device, in the journal's place fails every save. Type none is that of
// what cannot even be looked at.
bool isThereButNotAFile(const fs::path& file, bool followingLinks = true) {
    std::error_code error;
    const fs::file_type type =
        (followingLinks ? fs::status(file, error) : fs::symlink_status(file, error)).type();
    return type != fs::file_type::regular && type != fs::file_type::not_found &&
           type != fs::file_type::none;
}

// A name beside the file that nothing has yet.
std::string nameToSetAside(const fs::path& file) {
    std::error_code error;
    std::string name;
    int number = 0;
    do {
        name = fmt::format("{}.damaged-{}", file.string(), ++number);
    } while (fs::exists(fs::symlink_status(name, error)));
    return name;
}

// Answers the name that the file is kept under.
std::string setAside(const fs::path& file) {
    const std::string name = nameToSetAside(file);
    std::error_code error;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::rename(file.string() + suffix, name + suffix, error);
    }
    return name;
}

std::string textOf(const auto& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// An empty journal holds nothing to roll back. One that this user may not write, as another user's
// or a killed game's may be, would fail every save.
void removeUnwritableEmptyJournal(const fs::path& file) {
    const std::string journal = file.string() + "-journal";
    std::error_code error;
    if (fs::file_size(journal, error) == 0 && !error && access(journal.c_str(), W_OK) != 0) {
        fs::remove(journal, error);
    }
}

// Reading a write-ahead database normally needs a writable folder; this address does without.
std::string immutableAddress(const fs::path& file) {
    std::string address = "file:";
    for (const unsigned char letter : file.string()) address += fmt::format("%{:02X}", letter);
    return address + "?immutable=1";
}

}  // namespace

Store::Store(const fs::path& folder) : database_(nullptr, sqlite3_close), patience_(kPatience) {
    if (!folder.empty()) read(folder / "progress.db");
    waitForLocks(kFramePatience);
    values_ = held_;
    report();
    writer_ = std::thread([this] { writeHandedOver(); });
}

// All writing, even a first launch's or that of a damaged file's values anew, is the writer's.
void Store::read(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    file_ = file;
    if (isThereButNotAFile(file_)) return leaveAlone("is not a regular file");
    setAsideWhatIsNoJournal();
    // What a launch without room leaves holds nothing, and is written once there is room.
    if (file_.empty() || !mayHoldProgress(file_)) return;
    const int status = load();
    if (status == SQLITE_CANTOPEN) return leaveAlone(fmt::format("cannot be read ({})", failure()));
    if (!isDamage(status)) return;
    if (status != kUnfitTable) held_.clear();
    database_.reset();
    connected_ = false;
    warn(fmt::format("{} is damaged; it is kept as {} and a new one begun", file_.string(),
                     setAside(file_)));
    for (const auto& each : held_) unwritten_.insert(each.first);
    handed_.emplace_back();  // has the writer begin at once
}

Store::~Store() {
    flush();
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    handedOver_.notify_one();
    writer_.join();
    report();
}

void Store::writeHandedOver() {
    for (bool ending = false; !ending;) {
        std::vector<std::vector<Change>> flushes;
        {
            std::unique_lock lock(mutex_);
            handedOver_.wait(lock, [&] { return !handed_.empty() || ending_; });
            // Once the store ends nothing more is handed over.
            ending = ending_;
            writing_ = true;
            flushes = std::exchange(handed_, {});
        }
        take(std::move(flushes));
        if (ending) waitForLocks(kPatience);
        const bool written = writeUnwritten();
        const std::scoped_lock lock(mutex_);
        if (written) {
            std::ranges::move(unreported_, std::back_inserter(saved_));
            unreported_.clear();
        } else if (!std::exchange(failureReported_, true)) {
            warnings_.push_back(fmt::format(
                "{} cannot be written for now; each later save tries again", file_.string()));
        }
        writing_ = false;
        written_.notify_all();
    }
    // Nothing of the game's is left beside the file once it ends, not even an empty journal
    // that another user could not open.
    if (connected_) execute("PRAGMA journal_mode=DELETE");
    if (!unwritten_.empty())
        warn(fmt::format("{} cannot be written; the last saves are lost", file_.string()));
}

void Store::take(std::vector<std::vector<Change>> flushes) {
    for (std::vector<Change>& changes : flushes) {
        for (Change& change : changes) {
            unreported_.push_back(fmt::format("{} {}", change.key, textOf(change.value)));
            unwritten_.insert(change.key);
            held_[std::move(change.key)] = std::move(change.value);
        }
    }
}

bool Store::writeUnwritten() {
    if (unwritten_.empty()) return true;
    int status = SQLITE_OK;
    try {
        status = file_.empty() ? SQLITE_OK : writeChanges();
        if (isDamage(status)) status = writeAfresh();
    } catch (const std::exception& error) {
        warn(error.what());
        status = SQLITE_ERROR;
    }
    if (status == SQLITE_OK) unwritten_.clear();
    return status == SQLITE_OK;
}

void Store::warn(std::string text) {
    const std::scoped_lock lock(mutex_);
    warnings_.push_back(std::move(text));
}

void Store::report() {
    std::vector<std::string> saved;
    std::vector<std::string> warnings;
    {
        const std::scoped_lock lock(mutex_);
        saved = std::exchange(saved_, {});
        warnings = std::exchange(warnings_, {});
    }
    for (const std::string& warning : warnings) logWarning(warning);
    for (const std::string& save : saved) trace("store", save);
}

void Store::waitUntilWritten() {
    {
        std::unique_lock lock(mutex_);
        written_.wait(lock, [&] { return handed_.empty() && !writing_; });
    }
    report();
}

void Store::setAsideWhatIsNoJournal() {
    const fs::path journal = file_.string() + "-journal";
    if (!isThereButNotAFile(journal, false)) return;
    const std::string name = nameToSetAside(journal);
    std::error_code error;
    fs::rename(journal, name, error);
    if (error) return leaveAlone("has what is not a regular file in its journal's place");
    warn(fmt::format("{} is not a regular file; it is kept as {}", journal.string(), name));
}

int Store::dataVersion() {
    const Statement query = prepare(database_.get(), "PRAGMA data_version");
    return query && sqlite3_step(query.get()) == SQLITE_ROW ? sqlite3_column_int(query.get(), 0)
                                                            : -1;
}

// Another program may have copied an older file over this one, or saved values of its own; a new
// connection cannot tell.
void Store::writeAllIfChangedElsewhere() {
    const int version = dataVersion();
    if (version != dataVersion_) {
        for (const auto& each : held_) unwritten_.insert(each.first);
    }
    dataVersion_ = version;
}

// Answers SQLITE_READONLY when the file could only be read, and SQLITE_CANTOPEN if not even that.
int Store::load() {
    const int connected = connect();
    int status = connected;
    // A table of another shape is still read by the names of its columns.
    if (connected == SQLITE_OK || connected == kUnfitTable) status = readAll();
    if (status == SQLITE_OK) status = connected;
    if (status == SQLITE_OK) dataVersion_ = dataVersion();
    if (status == SQLITE_OK || isDamage(status)) return status;
    // The disk is full or read-only, or another program holds the file. What can be read still
    // counts, and writing is tried later. The wait at launch is spent.
    connected_ = false;
    waitForLocks(kFramePatience);
    return readOnly() ? SQLITE_READONLY : SQLITE_CANTOPEN;
}

// Each reader asks less of the folder than the one before. The second needs no shared index and
// no lock, so it reads the log even where nothing may be written; the last reads only the file.
bool Store::readOnly() {
    const auto reads = [&](const std::string& address, const char* system, const char* sql) {
        return open(address, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, system) == SQLITE_OK &&
               execute(sql) == SQLITE_OK && readAll() == SQLITE_OK;
    };
    return reads(file_.string(), nullptr, "") ||
           reads(file_.string(), "unix-none", "PRAGMA locking_mode=EXCLUSIVE") ||
           reads(immutableAddress(file_), nullptr, "");
}

int Store::connect() {
    removeUnwritableEmptyJournal(file_);
    int status = open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (status == SQLITE_OK) {
        // A journal that is cut to nothing after each save lets another program read between
        // saves, needs no shared index beside it, and takes room only while a save is written.
        // A full sync also makes the cut last: else a power cut can bring the journal back to
        // life and undo the last save.
        status = execute("PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=FULL");
    }
    if (status == SQLITE_OK)
        status = execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    if (status == SQLITE_OK && !servesAsTable(database_.get())) status = kUnfitTable;
    connected_ = status == SQLITE_OK;
    if (connected_) opened_ = identify(file_);
    dataVersion_ = -1;
    return status;
}

void Store::waitForLocks(int milliseconds) {
    patience_ = milliseconds;
    if (database_) sqlite3_busy_timeout(database_.get(), patience_);
}

int Store::open(const std::string& address, int flags, const char* system) {
    database_.reset();
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &handle, flags, system);
    database_.reset(handle);
    sqlite3_busy_timeout(handle, patience_);
    return status;
}

int Store::readAll() {
    const Statement query = prepare(database_.get(), "SELECT key, value FROM kv");
    if (!query) return sqlite3_errcode(database_.get());
    sqlite3_stmt* row = query.get();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(row)) == SQLITE_ROW) {
        Value& value = held_[columnText(row, 0)];
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER) value = std::int64_t{sqlite3_column_int64(row, 1)};
        if (type == SQLITE_FLOAT) value = sqlite3_column_double(row, 1);
        // Bytes are read as the text that they spell, so that a number in them still counts.
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) value = columnText(row, 1);
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

int Store::execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

double Store::number(std::string_view key) const {
    return textToNumber(getString(key));
}

float Store::getFloat(std::string_view key) const {
    return static_cast<float>(std::clamp<double>(number(key), -FLT_MAX, FLT_MAX));
}

// By way of its shortest text, so that other readers find 0.1 and not 0.10000000149.
void Store::setFloat(std::string_view key, float value) {
    set(key, textToNumber(fmt::format("{}", value)));
}

int Store::getInt(std::string_view key) const {
    return static_cast<int>(std::clamp<double>(number(key), INT_MIN, INT_MAX));
}

std::string Store::getString(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : textOf(found->second);
}

void Store::set(std::string_view key, Value value) {
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
}

// Reports nothing: what is reported at once would fall among the other news of a frame as the
// disk happens to be fast or slow.
void Store::flush() {
    if (!changed_.empty()) {
        std::vector<Change> changes;
        for (const std::string& key : std::exchange(changed_, {})) {
            changes.push_back({key, values_.find(key)->second});
        }
        {
            const std::scoped_lock lock(mutex_);
            handed_.push_back(std::move(changes));
        }
        handedOver_.notify_one();
    }
}

int Store::writeChanges() {
    setAsideWhatIsNoJournal();
    if (opened_ != kNoFile && identify(file_) != opened_) followReplacement();
    if (file_.empty()) return SQLITE_OK;
    const int status = writeOnce();
    // A connection that met a full disk may fail on after room returns; a new one does not.
    if (status != SQLITE_OK) connected_ = false;
    return status;
}

int Store::writeOnce() {
    int status = connected_ ? SQLITE_OK : connect();
    if (status == SQLITE_OK) status = execute("BEGIN IMMEDIATE");
    if (status != SQLITE_OK) return status;
    writeAllIfChangedElsewhere();
    const Statement insert =
        prepare(database_.get(), "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    const auto write = [&](const std::string& key) {
        status = bindRow(insert.get(), key) ? sqlite3_step(insert.get()) : SQLITE_MISUSE;
        return status == SQLITE_DONE;
    };
    status = insert ? SQLITE_OK : sqlite3_errcode(database_.get());
    if (insert && std::ranges::all_of(unwritten_, write)) status = keepsWhatWasWritten();
    if (status == SQLITE_OK) status = execute("COMMIT");
    if (status != SQLITE_OK) execute("ROLLBACK");
    return status;
}

// A trigger or a default may change or drop a row without an error; reading it back shows that.
int Store::keepsWhatWasWritten() {
    const Statement query =
        prepare(database_.get(), "SELECT count(*) FROM kv WHERE key = ?1 AND value IS ?2");
    const auto kept = [&](const std::string& key) {
        return bindRow(query.get(), key) && sqlite3_step(query.get()) == SQLITE_ROW &&
               sqlite3_column_int(query.get(), 0) == 1;
    };
    if (!query) return sqlite3_errcode(database_.get());
    return std::ranges::all_of(unwritten_, kept) ? SQLITE_OK : kUnkept;
}

bool Store::bindRow(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_reset(statement);
    bindValue(statement, 1, key);
    std::visit([&](const auto& value) { bindValue(statement, 2, value); }, held_.at(key));
    return statement != nullptr;
}

std::string Store::failure() const {
    const int error = sqlite3_system_errno(database_.get());
    return error ? std::strerror(error) : sqlite3_errmsg(database_.get());
}

void Store::leaveAlone(std::string_view what) {
    warn(fmt::format("{} {}; it is left alone and progress is not kept", file_.string(), what));
    database_.reset();
    file_.clear();
}

// Another program, such as one that brings a copy from another device, may move a file over the
// store's or take it away; what the game holds goes into whatever is there now.
void Store::followReplacement() {
    if (isThereButNotAFile(file_)) return leaveAlone("was replaced by what is not a regular file");
    warn(
        fmt::format("{} is no longer the file that the game opened; all that it holds is "
                    "written into the one there now",
                    file_.string()));
    database_.reset();
    connected_ = false;
    opened_ = kNoFile;
    for (const auto& each : held_) unwritten_.insert(each.first);
}

int Store::writeAfresh() {
    database_.reset();
    connected_ = false;
    opened_ = kNoFile;
    warn(fmt::format("{} is damaged; it is kept as {} and a new one begun", file_.string(),
                     setAside(file_)));
    for (const auto& each : held_) unwritten_.insert(each.first);
    return writeChanges();
}

void letWritesPastTheSizeLimitFail() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        std::signal(SIGXFSZ, SIG_IGN);
    }
}

}  // namespace engine
