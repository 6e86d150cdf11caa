#include <random>
#include <ranges>
#include <unordered_set>

#include "engine/recorded_files.h"
#include "engine/store_fixture.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;
/// A file's bytes, or none where there is no file.
using Image = std::optional<std::string>;

constexpr std::size_t kBlock = 4096;

void apply(Image& image, const FileOperation& operation) {
    if (operation.kind == FileOperation::Delete) image.reset();
    if (operation.kind == FileOperation::Truncate && image)
        image->resize(static_cast<std::size_t>(operation.offset));
    if (operation.kind != FileOperation::Write) return;
    if (!image) image.emplace();
    const auto offset = static_cast<std::size_t>(operation.offset);
    image->resize(std::max(image->size(), offset + operation.bytes.size()));
    image->replace(offset, operation.bytes.size(), operation.bytes);
}

/// A file as the disk last promised to keep it, and what was done to it since.
struct Unsynced {
    Image synced;
    std::vector<const FileOperation*> since;

    /// As a cut leaves it when only these of the operations since reached the disk.
    Image keeping(const std::function<bool(std::size_t)>& kept) const {
        Image image = synced;
        for (std::size_t i = 0; i < since.size(); ++i) {
            if (kept(i)) apply(image, *since[i]);
        }
        return image;
    }

    /// As a cut leaves it when each block of the disk holds any of its versions since the sync.
    Image mixingBlocks(std::mt19937& random) const {
        std::vector<Image> versions{synced};
        for (const FileOperation* operation : since)
            apply(versions.emplace_back(versions.back()), *operation);
        const Image& sized = versions[random() % versions.size()];
        if (!sized) return std::nullopt;
        std::string image(sized->size(), '\0');
        // A cut shortens a file but leaves its blocks as they were.
        const auto covers = [](const Image& version, std::size_t block) {
            return version && version->size() > block;
        };
        for (std::size_t block = 0; block < image.size(); block += kBlock) {
            const Image* version = &versions[random() % versions.size()];
            if (!covers(*version, block)) version = &synced;
            if (covers(*version, block))
                image.replace(block, std::min(kBlock, (*version)->size() - block),
                              (*version)->substr(block, kBlock));
        }
        image.resize(sized->size());
        return image;
    }
};

/// The saves of a short play, each followed to the disk, and what the store did to its files.
struct Played {
    std::vector<FileOperation> operations;
    std::vector<Values> saves{{}};         ///< what the store holds after each save, none first
    std::vector<std::size_t> finished{0};  ///< the operations done when each save had finished
};

/// The defaults of a first launch, then coins and finished levels, saved one by one, and a quit.
Played recordShortPlay(const fs::path& folder) {
    Played run;
    const RecordedFiles files;
    Values held;
    {
        Store store(folder);
        const auto save = [&](const std::string& key, int value) {
            store.setInt(key, value);
            held[key] = std::to_string(value);
            store.flush();
            store.waitUntilWritten();
            run.saves.push_back(held);
            run.finished.push_back(files.count());
        };
        for (int level = 1; level <= 12; ++level) save(fmt::format("LevelComplate_{}", level), 0);
        for (int coins = 1; coins <= 24; ++coins) {
            save("TotalGems", coins);
            if (coins % 6 == 0) save(fmt::format("LevelComplate_{}", coins / 6), 1);
        }
    }
    run.operations = files.operations();
    return run;
}

/// What a launch after the cut finds, or nothing where the store is damaged.
std::optional<Values> reopen(const fs::path& folder, const Image& file, const Image& journal) {
    const std::pair<const char*, const Image&> images[] = {{"progress.db", file},
                                                           {"progress.db-journal", journal}};
    for (const auto& [name, image] : images) {
        fs::remove(folder / name);
        if (image) std::ofstream(folder / name, std::ios::binary) << *image;
    }
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder / "progress.db").c_str(), &database,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::optional<Values> values;
    const auto row = [](void* out, int, char** columns, char**) {
        auto& values = *static_cast<std::optional<Values>*>(out);
        if (!values) return std::strcmp(columns[0], "ok") == 0 ? (values.emplace(), 0) : 1;
        values->emplace(columns[0], columns[1] ? columns[1] : "");
        return 0;
    };
    if (sqlite3_exec(database, "PRAGMA integrity_check", row, &values, nullptr) == SQLITE_OK &&
        values &&
        sqlite3_exec(database, "SELECT key, value FROM kv", row, &values, nullptr) != SQLITE_OK &&
        std::string(sqlite3_errmsg(database)) != "no such table: kv") {
        values.reset();
    }
    sqlite3_close(database);
    return values;
}

struct Tally {
    const char* model;
    std::size_t states = 0;
    std::size_t damaged = 0;
    std::size_t takenBack = 0;
};

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    return out << fmt::format("{}: {} states, {} damaged, {} with a finished save taken back",
                              tally.model, tally.states, tally.damaged, tally.takenBack);
}

/// Opens each state that one model of a cut leaves, once, and counts the harm.
class Judge {
public:
    Judge(const Played& run, const fs::path& folder, const char* model)
        : run_(run), folder_(folder), tally_{model} {}

    void judge(std::size_t cut, const Image& file, const Image& journal) {
        const auto last = static_cast<std::size_t>(std::ranges::upper_bound(run_.finished, cut) -
                                                   run_.finished.begin() - 1);
        const std::size_t key = std::hash<Image>()(file) ^ std::hash<Image>()(journal) * 31 ^ last;
        if (!seen_.insert(key).second) return;
        ++tally_.states;
        const std::optional<Values> values = reopen(folder_, file, journal);
        const auto matches = [&](std::size_t save) {
            return save < run_.saves.size() && values == run_.saves[save];
        };
        if (matches(last) || matches(last + 1)) return;
        const bool earlier = std::ranges::any_of(std::views::iota(std::size_t{0}, last), matches);
        ++(values && earlier ? tally_.takenBack : tally_.damaged);
    }

    const Tally& tally() const { return tally_; }

private:
    const Played& run_;
    fs::path folder_;
    Tally tally_;
    std::unordered_set<std::size_t> seen_;
};

// A power cut keeps of each file what was synced, and of what came after it either a prefix, any
// subset, or any version of each 4 KiB block.
TEST_F(StoreTest, NoPowerCutDamagesTheStoreOrTakesBackAFinishedSave) {
    const Played run = recordShortPlay(folder / "played");
    // The rollback of a live journal syncs, which a folder in memory makes cheap.
    const fs::path memory = "/dev/shm";
    const quorvamel::playtest::TemporaryFolder cuts(access(memory.c_str(), W_OK) == 0 ? memory
                                                                                      : folder);
    Judge prefix(run, cuts.path(), "prefix"), subset(run, cuts.path(), "subset"),
        blocks(run, cuts.path(), "blocks");
    std::mt19937 random(31);
    Unsynced files[2];
    constexpr int kSamples = 6;
    for (std::size_t cut = 0; cut <= run.operations.size(); ++cut) {
        Unsynced& file = files[FileOperation::Database];
        Unsynced& journal = files[FileOperation::Journal];
        for (std::size_t kept = 0; kept <= file.since.size(); ++kept) {
            for (std::size_t keptInJournal = 0; keptInJournal <= journal.since.size();
                 ++keptInJournal) {
                prefix.judge(cut, file.keeping([&](std::size_t i) { return i < kept; }),
                             journal.keeping([&](std::size_t i) { return i < keptInJournal; }));
            }
        }
        const auto any = [&](std::size_t) { return random() % 2 == 0; };
        for (int sample = 0; sample < kSamples; ++sample) {
            subset.judge(cut, file.keeping(any), journal.keeping(any));
            blocks.judge(cut, file.mixingBlocks(random), journal.mixingBlocks(random));
        }
        if (cut == run.operations.size()) break;
        const FileOperation& operation = run.operations[cut];
        Unsynced& changed = files[operation.file];
        changed.since.push_back(&operation);
        if (operation.kind == FileOperation::Sync || operation.lasts) {
            changed.synced = changed.keeping([](std::size_t) { return true; });
            changed.since.clear();
        }
    }
    for (const Judge* model : {&prefix, &subset, &blocks}) {
        std::cout << model->tally() << '\n';
        EXPECT_EQ(model->tally().damaged + model->tally().takenBack, 0U) << model->tally();
    }
}

}  // namespace
}  // namespace engine
