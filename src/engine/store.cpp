#include "engine/store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Long enough for another program to finish with the file, short enough not to freeze play.
constexpr int kPatience = 1000;  // ms

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? text : "";
}

void bindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, double value) {
    sqlite3_bind_double(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.c_str(), -1, SQLITE_STATIC);
}

// Not strtod: a host such as a JVM sets the locale, and with it the decimal sign. Blanks before a
// number are skipped, as other readers of the file skip them.
double toNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

// No code of SQLite's: the table kv lacks a column "value" or an index that keeps "key" unique.
constexpr int kUnfitTable = -1;

bool isDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR ||
           status == kUnfitTable;
}

bool servesAsTable(sqlite3* database) {
    const Statement query = prepare(
        database,
        "SELECT count(*) FROM pragma_index_list('kv') AS i WHERE i.\"unique\" AND NOT i.partial"
        " AND (SELECT group_concat(lower(name)) FROM pragma_index_info(i.name)) = 'key'"
        " AND EXISTS (SELECT 1 FROM pragma_table_info('kv') WHERE lower(name) = 'value')");
    return query && sqlite3_step(query.get()) == SQLITE_ROW && sqlite3_column_int(query.get(), 0);
}

// What cannot even be looked at may hold progress too; an empty file, as a full disk leaves, does
// not.
bool mayHoldProgress(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? error != std::errc::no_such_file_or_directory : size > 0;
}

// Opening anything but a regular file may hang, as a pipe does, or take it for a damaged store.
// Type none is that of what cannot even be looked at.
bool isThereButNotAFile(const fs::path& file) {
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    return type != fs::file_type::regular && type != fs::file_type::not_found &&
           type != fs::file_type::none;
}

void setAside(const fs::path& file) {
    std::error_code error;
    std::string name;
    int number = 0;
    do {
        name = fmt::format("{}.damaged-{}", file.string(), ++number);
    } while (fs::exists(name, error));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::rename(file.string() + suffix, name + suffix, error);
    }
    logWarning(
        fmt::format("{} is damaged; it is kept as {} and a new one begun", file.string(), name));
}

// Reading a write-ahead database normally needs a writable folder; this address does without.
std::string immutableAddress(const fs::path& file) {
    std::string address = "file:";
    for (const unsigned char letter : file.string()) address += fmt::format("%{:02X}", letter);
    return address + "?immutable=1";
}

}  // namespace

Store::Store(const fs::path& folder) : database_(nullptr, sqlite3_close) {
    if (folder.empty()) return;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    file_ = folder / "progress.db";
    if (isThereButNotAFile(file_)) {
        leaveAlone("is not a regular file");
        return;
    }
    const int status = load();
    if (isDamage(status)) {
        if (status != kUnfitTable) values_.clear();
        writeAfresh();
    } else if (status == SQLITE_CANTOPEN && mayHoldProgress(file_)) {
        leaveAlone(fmt::format("cannot be read ({})",
                               std::strerror(sqlite3_system_errno(database_.get()))));
    }
}

Store::~Store() {
    try {
        flush();
    } catch (const std::exception& error) {
        logWarning(error.what());
    }
}

// Answers SQLITE_READONLY when the file could only be read, and SQLITE_CANTOPEN if not even that.
int Store::load() {
    const int connected = connect();
    int status = connected;
    // A table of another shape is still read by the names of its columns.
    if (connected == SQLITE_OK || connected == kUnfitTable) status = readAll();
    if (status == SQLITE_OK) status = connected;
    if (status == SQLITE_OK || isDamage(status)) return status;
    // The disk is full or read-only. What can be read still counts, and writing is tried later.
    connected_ = false;
    if (readAll() == SQLITE_OK) return SQLITE_READONLY;
    const int opened = open(immutableAddress(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return opened == SQLITE_OK && readAll() == SQLITE_OK ? SQLITE_READONLY : SQLITE_CANTOPEN;
}

int Store::connect() {
    int status = open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (status == SQLITE_OK) {
        // A log folded back every few commits, and cut short after, fits on a nearly full disk.
        status = execute(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "PRAGMA wal_autocheckpoint=32; PRAGMA journal_size_limit=131072;"
            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    }
    if (status == SQLITE_OK && !servesAsTable(database_.get())) status = kUnfitTable;
    connected_ = status == SQLITE_OK;
    return status;
}

int Store::open(const std::string& address, int flags) {
    database_.reset();
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &handle, flags, nullptr);
    database_.reset(handle);
    sqlite3_busy_timeout(handle, kPatience);
    return status;
}

int Store::readAll() {
    const Statement query = prepare(database_.get(), "SELECT key, value FROM kv");
    if (!query) return sqlite3_errcode(database_.get());
    sqlite3_stmt* row = query.get();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(row)) == SQLITE_ROW) {
        Value& value = values_[columnText(row, 0)];
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER) value = std::int64_t{sqlite3_column_int64(row, 1)};
        if (type == SQLITE_FLOAT) value = sqlite3_column_double(row, 1);
        if (type == SQLITE_TEXT) value = columnText(row, 1);
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

int Store::execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

double Store::number(std::string_view key) const {
    return toNumber(getString(key));
}

float Store::getFloat(std::string_view key) const {
    return static_cast<float>(std::clamp<double>(number(key), -FLT_MAX, FLT_MAX));
}

// By way of its shortest text, so that other readers find 0.1 and not 0.10000000149.
void Store::setFloat(std::string_view key, float value) {
    set(key, toNumber(fmt::format("{}", value)));
}

int Store::getInt(std::string_view key) const {
    return static_cast<int>(std::clamp<double>(number(key), INT_MIN, INT_MAX));
}

std::string Store::getString(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return "";
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

void Store::set(std::string_view key, Value value) {
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
}

void Store::flush() {
    if (changed_.empty()) return;
    int status = file_.empty() ? SQLITE_OK : writeChanges();
    if (isDamage(status)) status = writeAfresh();
    if (status == SQLITE_OK) {
        for (const std::string& key : std::exchange(changed_, {})) {
            trace("store", fmt::format("{} {}", key, getString(key)));
        }
    } else if (!std::exchange(failureReported_, true)) {
        logWarning(fmt::format("{} cannot be written for now; each later save tries again",
                               file_.string()));
    }
}

int Store::writeChanges() {
    int status = connected_ ? SQLITE_OK : connect();
    if (status == SQLITE_OK) status = execute("BEGIN IMMEDIATE");
    if (status != SQLITE_OK) return status;
    const Statement insert =
        prepare(database_.get(), "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    const auto write = [&](const std::string& key) {
        sqlite3_reset(insert.get());
        bindValue(insert.get(), 1, key);
        std::visit([&](const auto& value) { bindValue(insert.get(), 2, value); }, values_[key]);
        status = sqlite3_step(insert.get());
        return status == SQLITE_DONE;
    };
    status = insert ? SQLITE_OK : sqlite3_errcode(database_.get());
    if (insert && std::ranges::all_of(changed_, write)) status = execute("COMMIT");
    if (status != SQLITE_OK) execute("ROLLBACK");
    return status;
}

void Store::leaveAlone(std::string_view what) {
    logWarning(
        fmt::format("{} {}; it is left alone and progress is not kept", file_.string(), what));
    database_.reset();
    file_.clear();
}

int Store::writeAfresh() {
    database_.reset();
    connected_ = false;
    setAside(file_);
    for (const auto& held : values_) changed_.insert(held.first);
    return writeChanges();
}

}  // namespace engine
