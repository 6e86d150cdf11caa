/*
 * Puts a recording layer between SQLite and the default file system, so that a test can replay
 * what reached a store's files. The constructor registers the layer as the new default; open()
 * then fits files with kMethods, whose functions call the inner file behind the wrapper and note a
 * write, cut or sync once it has succeeded. Notes from whichever threads SQLite runs on gather in
 * one list under a mutex. Connections have to be closed before the recorder is destroyed, since
 * their files point back to it.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// What the store did to one of its files.
struct FileOperation {
    enum Kind { Write, Truncate, Sync, Delete };
    // The power-cut test indexes a two-element array with these values, so they have to stay 0 and
    // 1.
    enum File { Database, Journal };

    Kind kind;
    File file;
    sqlite3_int64 offset = 0;  ///< where a write begins, or the length that a cut leaves
    std::string bytes;         ///< what a write puts there
    bool lasts = false;        ///< a delete that the folder keeps at once
    std::thread::id thread;
};

/// While it lives, every connection opened without naming a file system goes through one that
/// notes each write, cut, sync and delete of a store's file and its journal, then passes it on.
class RecordedFiles {
public:
    RecordedFiles() {
        inner_ = sqlite3_vfs_find(nullptr);
        // Starts as a copy, so entries not replaced below still run the inner system's functions.
        outer_ = *inner_;
        outer_.zName = "recorded";
        // SQLite allocates this many bytes per open file: the wrapper takes the front, the inner
        // system's own file the rest.
        outer_.szOsFile = static_cast<int>(sizeof(Wrapped)) + inner_->szOsFile;
        outer_.pAppData = this;
        outer_.xOpen = open;
        outer_.xDelete = remove;
        sqlite3_vfs_register(&outer_, 1);
    }
    ~RecordedFiles() {
        // The old default goes back first, as unregistering the current default would leave SQLite
        // to pick another one itself.
        sqlite3_vfs_register(inner_, 1);
        sqlite3_vfs_unregister(&outer_);
    }
    // SQLite holds the address of outer_, and pAppData that of this object, so neither may move.
    RecordedFiles(const RecordedFiles&) = delete;
    RecordedFiles& operator=(const RecordedFiles&) = delete;

    /// The operations so far, in order.
    std::vector<FileOperation> operations() const {
        const std::scoped_lock lock(mutex_);
        return operations_;
    }

    // Also the index that the next operation will get, so a count taken when a save has finished
    // marks where its operations end.
    std::size_t count() const {
        const std::scoped_lock lock(mutex_);
        return operations_.size();
    }

private:
    // base has to come first, because SQLite hands over a sqlite3_file pointer that wrapped()
    // casts back to this type. file stays empty for what is not recorded, such as a write-ahead
    // log.
    struct Wrapped {
        sqlite3_file base;
        RecordedFiles* owner;
        std::optional<FileOperation::File> file;
    };

    static sqlite3_file* inner(sqlite3_file* file) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(Wrapped));
    }

    static Wrapped& wrapped(sqlite3_file* file) { return *reinterpret_cast<Wrapped*>(file); }

    // The name is null for SQLite's temporary files. Matching the end keeps the two roles apart,
    // as "progress.db-journal" does not end in "progress.db".
    static std::optional<FileOperation::File> roleOf(const char* name) {
        const std::string text = name ? name : "";
        if (text.ends_with("progress.db")) return FileOperation::Database;
        if (text.ends_with("progress.db-journal")) return FileOperation::Journal;
        return std::nullopt;
    }

    void note(FileOperation operation) {
        operation.thread = std::this_thread::get_id();
        const std::scoped_lock lock(mutex_);
        operations_.push_back(std::move(operation));
    }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
        auto* owner = static_cast<RecordedFiles*>(vfs->pAppData);
        std::memset(file, 0, sizeof(Wrapped));
        const int status = owner->inner_->xOpen(owner->inner_, name, inner(file), flags, out);
        // Decided by the inner methods, not by status: a failed open may still leave a file that
        // SQLite has to close. Without them the zeroed pMethods tells SQLite that there is nothing
        // to close.
        if (inner(file)->pMethods) {
            file->pMethods = &kMethods;
            wrapped(file).owner = owner;
            wrapped(file).file = roleOf(name);
        }
        return status;
    }

    static int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        auto* owner = static_cast<RecordedFiles*>(vfs->pAppData);
        const int status = owner->inner_->xDelete(owner->inner_, name, syncFolder);
        // A nonzero syncFolder asks for the folder to be synced too, so that the removal outlives
        // a power cut; otherwise the file may come back.
        if (const auto file = roleOf(name); file && status == SQLITE_OK)
            owner->note({.kind = FileOperation::Delete, .file = *file, .lasts = syncFolder != 0});
        return status;
    }

    static int close(sqlite3_file* file) {
        const int status = inner(file)->pMethods->xClose(inner(file));
        file->pMethods = nullptr;
        return status;
    }

    static int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        const int status = inner(file)->pMethods->xWrite(inner(file), bytes, size, offset);
        // The note takes a copy of the bytes, as SQLite may reuse its buffer once this returns.
        if (status == SQLITE_OK && wrapped(file).file) {
            wrapped(file).owner->note({.kind = FileOperation::Write,
                                       .file = *wrapped(file).file,
                                       .offset = offset,
                                       .bytes = std::string(static_cast<const char*>(bytes),
                                                            static_cast<std::size_t>(size))});
        }
        return status;
    }

    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        const int status = inner(file)->pMethods->xTruncate(inner(file), size);
        if (status == SQLITE_OK && wrapped(file).file) {
            wrapped(file).owner->note(
                {.kind = FileOperation::Truncate, .file = *wrapped(file).file, .offset = size});
        }
        return status;
    }

    static int sync(sqlite3_file* file, int flags) {
        const int status = inner(file)->pMethods->xSync(inner(file), flags);
        if (status == SQLITE_OK && wrapped(file).file)
            wrapped(file).owner->note({.kind = FileOperation::Sync, .file = *wrapped(file).file});
        return status;
    }

    // The rest is passed on as it is.
    static int read(sqlite3_file* f, void* bytes, int size, sqlite3_int64 offset) {
        return inner(f)->pMethods->xRead(inner(f), bytes, size, offset);
    }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) {
        return inner(f)->pMethods->xFileSize(inner(f), size);
    }
    static int lock(sqlite3_file* f, int level) {
        return inner(f)->pMethods->xLock(inner(f), level);
    }
    static int unlock(sqlite3_file* f, int level) {
        return inner(f)->pMethods->xUnlock(inner(f), level);
    }
    static int checkReservedLock(sqlite3_file* f, int* out) {
        return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
    }
    static int fileControl(sqlite3_file* f, int op, void* argument) {
        return inner(f)->pMethods->xFileControl(inner(f), op, argument);
    }
    static int sectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
    static int deviceCharacteristics(sqlite3_file* f) {
        return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
    }
    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
    static int shmUnmap(sqlite3_file* f, int remove) {
        return inner(f)->pMethods->xShmUnmap(inner(f), remove);
    }
    static int fetch(sqlite3_file* f, sqlite3_int64 offset, int size, void** out) {
        return inner(f)->pMethods->xFetch(inner(f), offset, size, out);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
    }

    // Filled by position, and sync, lock, unlock and shmUnmap share one signature, so swapping two
    // of them would still compile. Version 3 lets SQLite use fetch and unfetch.
    static constexpr sqlite3_io_methods kMethods{
        3,
        close,
        read,
        write,
        truncate,
        sync,
        fileSize,
        lock,
        unlock,
        checkReservedLock,
        fileControl,
        sectorSize,
        deviceCharacteristics,
        shmMap,
        shmLock,
        shmBarrier,
        shmUnmap,
        fetch,
        unfetch,
    };

    sqlite3_vfs* inner_;
    sqlite3_vfs outer_;
    mutable std::mutex mutex_;
    std::vector<FileOperation> operations_;
};

}  // namespace engine
