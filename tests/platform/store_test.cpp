// The store: what lasts, what lands together, and what happens to bad files.
#include "platform/storage/store.hpp"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "fixture.hpp"
#include "platform/storage/data_folder.hpp"

namespace quendral {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Folders of that many letters each, one in another.
std::string repeatedName(int folders, int letters) {
    // For 3 folders of 199 letters this gives 3 * 199 + 2 = 599 characters. Each name stays under
    // the usual Linux limit of 255, so only the path as a whole is long.
    std::string name(letters, 'f');
    for (int more = 1; more < folders; ++more) name += "/" + std::string(letters, 'f');
    return name;
}

std::string contents(const std::string& path) { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

/// The most memory that the process has held since it began, or since that was last reset.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line reads like "VmHWM:   1234 kB"; `stol` skips the blanks and stops before the
        // unit.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}

// On Linux, writing 5 here brings the recorded peak back down to what the process holds now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Gives each test a data folder that does not exist until a store or the test makes it, and a way
// to look at the file without the store.
class Storage : public testing::Test {
protected:
    /// Runs SQL on the file behind the store's back; gives the first column of each row.
    std::vector<std::string> sql(const char* statement) {
        std::vector<std::string> rows;
        const auto collect = [](void* into, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(into)->emplace_back(row[0]);
            return 0;
        };
        sqlite3* database = nullptr;
        // This is a connection of its own, so it sees what was committed and nothing that the
        // store still holds in memory. It is closed again at once, so that it leaves no lock
        // behind.
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, statement, collect, &rows, nullptr), SQLITE_OK) << statement;
        sqlite3_close(database);
        return rows;
    }

    // The order matters: members are initialised as declared, and each path below is built from
    // the one before.
    TemporaryFolder temporary;
    std::string folder = temporary.path() + "/data";
    std::string file = folder + "/progress.sqlite";
};

TEST_F(Storage, KeepsTypedValuesExactly) {
    const Vec3 place{0.1, -950.123456789012, 1e-30};
    {
        // The block closes the first store without an explicit commit, so what is read below was
        // written by closing it and went through the file.
        Store store(folder);
        // "key" and "Key" are two keys; folding their case would make one overwrite the other.
        store.setBool("key", true);
        store.setInt("Key", -7);
        // A key with a quote and SQL in it must arrive as plain text, which it would not if it
        // were pasted into a statement.
        store.setString("'); DROP TABLE entries; --", "Русский");
        store.setString("digits", "007");
        store.setString("empty", "");
        store.setVector("place", place);
    }
    Store store(folder);
    EXPECT_TRUE(store.getBool("key"));
    EXPECT_EQ(store.getInt("Key"), -7);
    EXPECT_EQ(store.getString("'); DROP TABLE entries; --"), "Русский");
    EXPECT_EQ(store.getString("digits"), "007");
    EXPECT_TRUE(store.has("empty"));
    EXPECT_EQ(store.getVector("place"), place);
    EXPECT_THAT(store.takeMessages(), IsEmpty());

    // A value read as another type gives that type's zero and is not converted: "007" gives 0 and
    // not 7.
    EXPECT_EQ(store.getInt("digits"), 0);
    EXPECT_FALSE(store.getBool("Key"));
    EXPECT_EQ(store.getVector("absent"), Vec3(0));
}

TEST_F(Storage, PassesValuesToAndFromScripts) {
    Store store(folder);
    // The text "null" must come back as a text and stay distinct from the Nothing of an absent
    // key. A list of three numbers goes in as a vector.
    for (const Value& value : {Value(true), Value(3), Value("null"), Value(Value::List{1, 2.5, 3})}) {
        store.set("key", value);
        EXPECT_EQ(store.show("key").toString(), value.toString());
    }
    EXPECT_TRUE(store.show("absent").is(Value::Kind::Nothing));
    EXPECT_THROW(store.set("key", 1.5), BadValue);
}

TEST_F(Storage, AFailedWriteLandsNothingAndIsTriedAgain) {
    Store store(folder);
    store.setInt("old", 1);
    store.commit();
    // RAISE(FAIL) stops the insert but keeps what the transaction did before it. The deletion and
    // the checkpoint would therefore stay unless the store rolls the whole transaction back.
    sql("CREATE TRIGGER full BEFORE INSERT ON entries WHEN new.key = 'save' BEGIN SELECT RAISE(FAIL, 'full'); END");

    store.deleteAll();
    store.setString("checkpoint", "CrossroadSave");
    store.setBool("save", true);
    EXPECT_FALSE(store.commit());
    // The second attempt fails as well but adds no second message, so a lasting fault does not
    // repeat itself at each commit.
    EXPECT_FALSE(store.commit());
    EXPECT_THAT(store.takeMessages(), ElementsAre(HasSubstr("Saving failed")));
    EXPECT_THAT(sql("SELECT key FROM entries"), ElementsAre("old"));
    EXPECT_TRUE(store.getBool("save"));

    // Nothing is set again here: the changes that failed are still pending, the deletion of "old"
    // among them.
    sql("DROP TRIGGER full");
    EXPECT_TRUE(store.commit());
    EXPECT_THAT(sql("SELECT key FROM entries"), ElementsAre("checkpoint", "save"));
}

/// Files opened while it is registered fail each write with a full disk while `full` is set.
class FullDisk {
public:
    FullDisk() {
        // The copy keeps the rest of the default file layer and replaces only its name and the way
        // files are opened.
        vfs_ = *sqlite3_vfs_find(nullptr);
        vfs_.zName = "full-disk";
        vfs_.xOpen = open;
        // The 1 makes it the default, so a store that names no file layer opens its files through
        // it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Other tests share the process, so both the default layer and the flag must go back to what
    // they were.
    ~FullDisk() {
        sqlite3_vfs_unregister(&vfs_);
        full = false;
    }

    static inline bool full = false;

private:
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        // The real layer is looked up by name, because the default is now this very one and would
        // call itself.
        sqlite3_vfs* real = sqlite3_vfs_find("unix");
        const int code = real->xOpen(real, name, file, flags, outFlags);
        if (code == SQLITE_OK && file->pMethods) {
            real_ = file->pMethods;
            methods_ = *real_;
            // SQLite takes a plain function pointer, so the lambda can capture nothing; the flag
            // and the real methods are static for that reason.
            methods_.xWrite = [](sqlite3_file* into, const void* bytes, int count, sqlite3_int64 offset) {
                return full ? SQLITE_FULL : real_->xWrite(into, bytes, count, offset);
            };
            file->pMethods = &methods_;
        }
        return code;
    }

    sqlite3_vfs vfs_;
    static inline const sqlite3_io_methods* real_ = nullptr;
    static inline sqlite3_io_methods methods_;
};

TEST_F(Storage, ADiskThatIsFullSaysSoAndTheSaveLandsOnceThereIsRoom) {
    // Declared before the store, so it is destroyed after it: the store must close its files while
    // this layer still exists.
    const FullDisk disk;
    Store store(folder);
    store.setInt("old", 1);
    ASSERT_TRUE(store.commit());
    FullDisk::full = true;
    store.setInt("new", 2);
    EXPECT_FALSE(store.commit());
    EXPECT_THAT(store.takeMessages(), ElementsAre(HasSubstr("the disk is full. Free some space")));
    FullDisk::full = false;
    EXPECT_TRUE(store.commit());
    EXPECT_THAT(sql("SELECT key FROM entries"), ElementsAre("new", "old"));
}

// Whatever comes back in the folder's place, the game's progress is written into it whole.
TEST_F(Storage, ASaveLandsOnceTheDataFolderComesBack) {
    const std::string backup = temporary.path() + "/backup";
    // `take` removes the data while the store is open, and `bringBack` restores the place where it
    // can be written, not always the data in it.
    const struct {
        const char* name;
        std::function<void()> take, bringBack;
    } cases[] = {
        {"the file deleted", [&] { std::filesystem::remove(file); }, [] {}},
        {"the folder deleted", [&] { std::filesystem::remove_all(folder); },
         [&] { std::filesystem::create_directories(folder); }},
        {"the folder put back from a backup", [&] { std::filesystem::rename(folder, backup); },
         [&] { std::filesystem::rename(backup, folder); }},
    };
    for (const auto& [name, take, bringBack] : cases) {
        std::filesystem::remove_all(folder);
        Store store(folder);
        store.setInt("old", 1);
        // This key reaches the file, is changed, and is then deleted with the rest. An old copy of
        // the file must not bring it back.
        store.setInt("stale", 1);
        ASSERT_TRUE(store.commit());
        take();
        store.setInt("stale", 2);
        store.deleteAll();
        store.setInt("new", 2);
        store.setInt("kept", 3);
        // The commit may land at once or fail, depending on the case. If it failed there must be
        // one message, and a second commit must succeed with nothing set anew.
        const bool landed = store.commit();
        bringBack();
        if (!landed) {
            EXPECT_THAT(store.takeMessages(), ElementsAre(HasSubstr("has gone. Make it again, or put it back")))
                << name;
            EXPECT_TRUE(store.commit()) << name;
        }
        // The file must hold exactly what the store holds in memory. Writing only the latest
        // changes would not do for a file that is new, and rows from before must not survive in
        // one put back from a backup.
        EXPECT_THAT(sql("SELECT key || '=' || value FROM entries"), ElementsAre("kept=3", "new=2")) << name;
        EXPECT_THAT(store.takeMessages(), IsEmpty()) << name;
    }
}

TEST_F(Storage, TheEngineCommitsAtTheEndOfTheFrameAndWhenItCloses) {
    World world;
    // `sql` opens whatever `file` names, so it is pointed at the engine's own store here.
    file = engine().options().dataFolder + "/progress.sqlite";
    store().setInt("first", 1);
    // Setting a value writes nothing by itself; the step that follows does.
    EXPECT_THAT(sql("SELECT key FROM entries"), IsEmpty());
    world.step();
    EXPECT_THAT(sql("SELECT key FROM entries"), ElementsAre("first"));

    store().setInt("second", 2);
    // There is no step after the second value, so only closing the engine can have saved it.
    world.restart();
    EXPECT_THAT(store().keys(), ElementsAre("first", "second"));
}

TEST_F(Storage, AnUnchangedValueIsNotWritten) {
    Store store(folder);
    store.setVector("knob", {1, 2, 3});
    store.commit();
    // The row is removed behind the store's back, so that a second write of the same value would
    // show as a row.
    sql("DELETE FROM entries");
    store.setVector("knob", {1, 2, 3});
    store.commit();
    EXPECT_THAT(sql("SELECT key FROM entries"), IsEmpty());
}

TEST_F(Storage, SetsEachDamagedFileAsideUntouched) {
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << "This has never been a database."; },
        [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3000); },
        [&] { sql("ALTER TABLE entries RENAME TO others"); },
        // Without its primary key a row written again would be a second one, and the older might be read back.
        [&] {
            sql("CREATE TABLE loose (key, type, value); INSERT INTO loose SELECT * FROM entries; DROP TABLE entries; "
                "ALTER TABLE loose RENAME TO entries");
        },
        // A trigger would change what each save writes; a view is no part of a store either.
        [&] { sql("CREATE TRIGGER thin AFTER INSERT ON entries BEGIN DELETE FROM entries WHERE key < new.key; END"); },
        [&] { sql("CREATE VIEW seen AS SELECT key FROM entries"); },
    };
    std::map<std::string, std::string> kept;
    for (const auto& damage : damages) {
        // The temporary store closes at the end of this statement, so the file is complete and
        // unlocked before it is damaged.
        Store(folder).setInt("count", 12);
        damage();
        // The folder stays the same from round to round, so the numbers go up: the first damage is
        // kept as -1, the second as -2.
        const std::string aside = file + ".damaged-" + std::to_string(kept.size() + 1);
        kept[aside] = contents(file);

        Store store(folder);
        EXPECT_THAT(store.keys(), IsEmpty());
        EXPECT_THAT(store.takeMessages(), ElementsAre(HasSubstr(aside)));
    }
    // The comparison waits until the last round, so a later damage that overwrote an earlier copy
    // would show too. Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
    for (const auto& [path, bytes] : kept) EXPECT_TRUE(contents(path) == bytes) << path;
}

TEST_F(Storage, AValueThatCannotBeReadCostsOnlyItsKey) {
    // Among these, "12 monkeys" must not be read as 12: the whole text has to be a number. NULL is
    // tried both as type and as value.
    const char* damages[] = {
        "UPDATE entries SET value = 'abc' WHERE key = 'count'",
        "UPDATE entries SET value = '12 monkeys' WHERE key = 'count'",
        "UPDATE entries SET value = '1' WHERE key = 'count'; UPDATE entries SET type = 'bool' WHERE key = 'count'",
        "UPDATE entries SET type = 'float' WHERE key = 'count'",
        "UPDATE entries SET type = NULL WHERE key = 'count'",
        "UPDATE entries SET value = NULL WHERE key = 'count'",
    };
    for (const char* damage : damages) {
        std::filesystem::remove_all(folder);
        {
            Store store(folder);
            store.setInt("count", 12);
            store.setBool("flag", true);
            store.setString("checkpoint", "CrossroadSave");
        }
        sql(damage);
        // Taken before the store opens and mends the file, since the copy set aside must match the
        // damaged state.
        const std::string damaged = contents(file);

        {
            Store store(folder);
            EXPECT_THAT(store.keys(), ElementsAre("checkpoint", "flag")) << damage;
            EXPECT_TRUE(store.getBool("flag"));
            EXPECT_THAT(store.takeMessages(), ElementsAre(AllOf(HasSubstr("'count'"), HasSubstr(file + ".damaged-1"))))
                << damage;
            EXPECT_TRUE(contents(file + ".damaged-1") == damaged) << damage;
        }
        // The bad row has gone, so the next start is a quiet one.
        Store store(folder);
        // Read by `sql`, so the bad row has left the file itself and not just the store's memory.
        EXPECT_THAT(sql("SELECT key FROM entries"), ElementsAre("checkpoint", "flag")) << damage;
        EXPECT_THAT(store.takeMessages(), IsEmpty()) << damage;
    }
}

TEST_F(Storage, TheDamagedFileIsCopiedAPieceAtATime) {
    Store(folder).setInt("count", 12);
    // In kilobytes, as the peak is: 32 * 1024 is 32 MiB, and the allowed growth below is a quarter
    // of it, 8 MiB. Reading the file in one go would pass that by far.
    constexpr long filler = 32 * 1024;
    sql(fmt::format("CREATE TABLE filler (b); INSERT INTO filler VALUES (zeroblob({} * 1024)); "
                    "UPDATE entries SET value = 'abc'",
                    filler)
            .c_str());
    const auto size = std::filesystem::file_size(file);
    // The reset comes before the first reading; otherwise an earlier, higher peak could hide what
    // the copying takes.
    resetPeak();
    const long before = peakKilobytes();
    Store store(folder);
    EXPECT_LT(peakKilobytes() - before, filler / 4);
    EXPECT_THAT(store.takeMessages(), ElementsAre(HasSubstr(file + ".damaged-1")));
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged-1"), size);
}

// A save killed half way leaves its journal behind, and the file part written. SQLite puts the old save back from it.
TEST_F(Storage, RollsBackASaveKilledHalfWay) {
    {
        Store store(folder);
        // A hundred values of 1000 letters fill far more than one page, so the child's tiny cache
        // has to spill while its transaction is open.
        for (int key = 0; key < 100; ++key) store.setString(fmt::format("key{:03}", key), std::string(1000, 'o'));
    }
    const std::string saved = contents(file);
    if (const pid_t child = fork(); child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // So small a cache writes changed pages to the file before the commit, as a long save does.
        sqlite3_exec(database, "PRAGMA cache_size = 1; BEGIN; UPDATE entries SET value = 'new'", nullptr, nullptr,
                     nullptr);
        // SIGKILL cannot be caught, so neither SQLite nor a destructor gets to roll back or remove
        // the journal, and the child never returns into the test runner.
        raise(SIGKILL);
    } else {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // These two lines check the premise: with an empty journal or an unchanged file there would be
    // nothing to roll back, and the rest would prove nothing.
    ASSERT_GT(std::filesystem::file_size(file + "-journal"), 0);
    ASSERT_FALSE(contents(file) == saved);

    Store store(folder);
    EXPECT_THAT(store.takeMessages(), IsEmpty());
    EXPECT_EQ(store.keys().size(), 100);
    EXPECT_EQ(store.getString("key042"), std::string(1000, 'o'));
    // A journal of the game's own must be used and not set aside, or the half-written save would
    // stay.
    EXPECT_FALSE(std::filesystem::exists(file + "-journal.damaged-1"));
}

// SQLite keeps its journal beside the file that a link leads to, and makes it there as a plain file.
TEST_F(Storage, SetsAsideAJournalThatIsNotTheGames) {
    const std::string elsewhere = temporary.path() + "/elsewhere";
    const std::string other = temporary.path() + "/other";
    std::ofstream(other) << "someone else's";
    // The first part is the word expected in the message. The two links differ in that one leads
    // nowhere and the other to a real file.
    const std::pair<const char*, std::function<void(const std::string&)>> plants[] = {
        {"a folder", [](const std::string& at) { plantOddFile(at, "a folder"); }},
        {"a FIFO", [](const std::string& at) { plantOddFile(at, "a FIFO"); }},
        {"a socket", [](const std::string& at) { plantOddFile(at, "a socket"); }},
        {"a link", [&](const std::string& at) { std::filesystem::create_symlink(elsewhere + "/none/x", at); }},
        {"a link", [&](const std::string& at) { std::filesystem::create_symlink(other, at); }},
    };
    // In the second round the store's file is itself a link, so the journal belongs beside its
    // target in the other folder, and the file's own folder is the wrong place to look.
    for (const bool linked : {false, true}) {
        for (const auto& [kind, plant] : plants) {
            for (const std::string& gone : {folder, elsewhere}) std::filesystem::remove_all(gone);
            for (const std::string& made : {folder, elsewhere}) std::filesystem::create_directories(made);
            if (linked) std::filesystem::create_symlink(elsewhere + "/saved.sqlite", file);
            const std::string journal = (linked ? elsewhere + "/saved.sqlite" : file) + "-journal";
            // The store must exist and be closed before the plant, since SQLite uses the journal's
            // name during a save.
            Store(folder).setInt("count", 12);
            plant(journal);
            {
                Store store(folder);
                EXPECT_EQ(store.getInt("count"), 12) << journal;
                EXPECT_THAT(store.takeMessages(),
                            ElementsAre(AllOf(HasSubstr(journal + " was " + kind), HasSubstr(journal + ".damaged-1"))));
                // Saving again shows that the name is free once more and that the new journal can
                // be made there.
                store.setInt("count", 13);
                EXPECT_TRUE(store.commit()) << journal;
            }
            EXPECT_EQ(Store(folder).getInt("count"), 13) << journal;
            // The store writes through a link to its file and must not replace the link with a
            // plain file.
            EXPECT_TRUE(std::filesystem::is_symlink(file) == linked);
        }
    }
    // The planted link was moved as a link; had it been followed, this text would have changed.
    EXPECT_EQ(contents(other), "someone else's");
}

// A store that was left in WAL mode keeps its log and the log's index beside it while it is open.
TEST_F(Storage, SetsAsideTheLogOfAStoreInWalModeThatIsNotTheGames) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::remove_all(folder);
        Store(folder).setInt("count", 12);
        // The mode is recorded in the file, so the next store opens in it. When this last
        // connection closes, SQLite removes both side files, which leaves the name free for the
        // plant.
        sql("PRAGMA journal_mode = WAL");
        const std::string log = file + suffix;
        plantOddFile(log, "a FIFO");
        {
            Store store(folder);
            EXPECT_EQ(store.getInt("count"), 12) << log;
            EXPECT_THAT(store.takeMessages(),
                        ElementsAre(AllOf(HasSubstr(log + " was a FIFO"), HasSubstr(log + ".damaged-1"))));
            store.setInt("count", 13);
            EXPECT_TRUE(store.commit()) << log;
        }
        EXPECT_EQ(Store(folder).getInt("count"), 13) << log;
    }
}

TEST_F(Storage, RefusesAnythingButAFileInThePlaceOfItsOwn) {
    for (const char* name : {"progress.sqlite", "progress.lock"}) {
        for (const char* kind : oddFileKinds) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            const std::string path = folder + "/" + name;
            plantOddFile(path, kind);
            // The braces make a temporary; `Store(folder);` as a statement would declare a
            // variable named folder.
            EXPECT_THAT([&] { Store{folder}; },
                        ThrowsMessage<StoreError>(AllOf(HasSubstr(fmt::format("{} is {}, not a file", path, kind)),
                                                        HasSubstr("Move it out of the way"))));
        }
    }
}

TEST_F(Storage, RefusesAFolderThatIsInUseOrUnusable) {
    // It must live until the end of the test, since it is what keeps the second store out.
    const Store first(folder);
    EXPECT_THAT([&] { Store{folder}; }, ThrowsMessage<StoreError>(HasSubstr("already running")));
}

// Each refusal at the start names what is wrong, and says what to do.
TEST_F(Storage, SaysWhatToDoWhenItCannotStart) {
    const std::string beneath = file + "/quendral";
    const std::string deep = temporary.path() + "/" + repeatedName(3, 199);
    // Set by the case that locks the file, and closed after each round.
    sqlite3* other = nullptr;
    const struct {
        std::string folder;
        std::function<void()> plant;
        std::string said;
    } cases[] = {
        {folder, [&] { std::filesystem::create_symlink(temporary.path() + "/none/x", file); },
         file + " is a link to nothing, not a file. Move it out of the way and start the game again."},
        {folder, [&] { std::filesystem::create_symlink(file, file); },
         file + " is a link that leads back to itself, not a file. Move it out of the way and start the game again."},
        {folder,
         [&] {
             Store(folder).setInt("count", 12);
             sqlite3_open(file.c_str(), &other);
             // The transaction is left open on purpose: it holds the exclusive lock until the
             // connection is closed.
             sqlite3_exec(other, "BEGIN EXCLUSIVE; DELETE FROM entries", nullptr, nullptr, nullptr);
         },
         file + " is in use by another program. Close that program and start the game again."},
        // As where $XDG_DATA_HOME names a file.
        {beneath, [&] { std::ofstream(file) << "a note"; },
         "The data folder " + beneath +
             " cannot be used: Not a directory. Make it a folder that the game may write "
             "in, or name another with --data, and start the game again."},
        {deep, [] {}, "cannot be used: File name too long. Make it a folder"},
    };
    for (const auto& [at, plant, said] : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        plant();
        try {
            const Store store(at);
            // Reached only when the store was accepted, which is a failure in each of these cases.
            ADD_FAILURE() << "taken: " << said;
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(said));
            // The deep path alone is about 600 characters, so a message that quoted it in full
            // would go over this limit.
            EXPECT_LT(std::strlen(error.what()), 300U) << error.what();
        }
        // The exchange leaves null behind, so later rounds do not close the connection twice;
        // closing null does nothing.
        sqlite3_close(std::exchange(other, nullptr));
    }
}

TEST(DataFolderDeathTest, IgnoresARelativeDataHome) {
    // EXPECT_EXIT runs this in a child process, so the changed environment does not reach the
    // other tests. `_exit` flushes nothing, which is fine as stderr is not buffered.
    const auto printFolder = [](const char* dataHome) {
        setenv("HOME", "/home/ada", 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        std::fputs(defaultDataFolder().c_str(), stderr);
        _exit(0);
    };
    EXPECT_EXIT(printFolder("/data"), testing::ExitedWithCode(0), "^/data/quendral$");
    // A relative value is passed over as if unset, and the folder under HOME is used. Taken as
    // given, it would depend on where the game was started.
    EXPECT_EXIT(printFolder("data"), testing::ExitedWithCode(0), "^/home/ada/.local/share/quendral$");
}

}  // namespace
}  // namespace quendral
