/*
 * Exercises Database and DatabaseQueue against real SQLite, in memory for most tests and on disk
 * where locks, write-ahead logs, file permissions or damaged files matter. Some tests hold a
 * Database directly; others pass callbacks to a queue's write and read, which lend them the
 * connection for one access. A write that throws must leave nothing behind, and a read must refuse
 * changes, so several tests run a failing access first and then look at the contents through a
 * second one. Tests with several inputs keep them in a local table of cases and print the case's
 * name on failure.
 */
#include "host/sql/DatabaseQueue.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace host {
namespace {

// A file in a folder of the running test's own, removed when the test program ends.
std::filesystem::path tempFile(const std::string& name) {
    // The static vector owns the folders, so a returned path stays usable after this function
    // returns. Each call adds a folder of its own, even when two tests ask for the same file name.
    static std::vector<std::unique_ptr<host::testing::TemporaryFolder>> folders;
    folders.push_back(std::make_unique<host::testing::TemporaryFolder>("playden-sql"));
    return *folders.back() / name;
}

TEST(Database, BoundValuesRoundTripByColumnName) {
    auto queue = DatabaseQueue::inMemory();
    queue->write([](Database& db) {
        db.execute("CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB, n TEXT)");
        // The integer is -(2^53 + 1), which a double cannot hold: a detour through floating point
        // would give back -9007199254740992. The text carries quotes and a semicolon to show that
        // it is bound as a value and never becomes part of the SQL, and the blob has a zero byte
        // in front, where string handling would cut it short.
        db.execute("INSERT INTO t VALUES (?, ?, ?, ?, ?)",
                   {std::int64_t{-9007199254740993}, 2.5, "it's \"quoted\"; DROP TABLE t", SqlBlob{0, 1, 255},
                    nullptr});
    });
    auto row = queue->read([](Database& db) { return db.fetchOne("SELECT * FROM t"); });
    ASSERT_TRUE(row);
    EXPECT_EQ(row->get<std::int64_t>("i"), -9007199254740993);
    EXPECT_EQ(row->get<double>("r"), 2.5);
    EXPECT_EQ(row->get<std::string>("s"), "it's \"quoted\"; DROP TABLE t");
    EXPECT_EQ(row->get<SqlBlob>("b"), (SqlBlob{0, 1, 255}));
    // NULL is read through an optional, which tells it apart from an empty string.
    EXPECT_EQ(row->get<std::optional<std::string>>("n"), std::nullopt);
    // An unknown column and a value of another type both throw; text in column s is not turned
    // into a number.
    EXPECT_THROW(row->get<std::string>("missing"), DatabaseError);
    EXPECT_THROW(row->get<std::int64_t>("s"), DatabaseError);
}

// SQLite binds NULL when sqlite3_bind_blob is given a null data pointer, which an empty vector may
// well have. Asking typeof inside the database shows what was really stored, whatever the row
// layer makes of it.
TEST(Database, EmptyBlobStaysABlobNotNull) {
    auto queue = DatabaseQueue::inMemory();
    auto row = queue->write([](Database& db) {
        db.execute("CREATE TABLE t (b BLOB)");
        db.execute("INSERT INTO t VALUES (?)", {SqlBlob{}});
        return db.fetchOne("SELECT b, typeof(b) AS kind FROM t");
    });
    EXPECT_EQ(row->get<std::string>("kind"), "blob");
}

TEST(Database, ArgumentCountMustMatchParameters) {
    auto queue = DatabaseQueue::inMemory();
    queue->write([](Database& db) { db.execute("CREATE TABLE t (a)"); });
    // One parameter and no argument. SQLite itself would run this with the unbound parameter as
    // NULL, so the count has to be checked before the statement runs.
    EXPECT_THROW(queue->write([](Database& db) { db.execute("INSERT INTO t VALUES (?)"); }), DatabaseError);
    EXPECT_THROW(queue->write([](Database& db) {
        db.execute("INSERT INTO t VALUES (?)", {1, 2});
    }),
                 DatabaseError);
}

// A statement run again on one connection is taken up again prepared; it must behave as a fresh one.
TEST(Database, AStatementRunAgainFollowsTheSchemaAndItsOwnFailures) {
    auto db = Database::openInMemory();
    db.execute("CREATE TABLE t (a INTEGER UNIQUE)");
    const std::string insert = "INSERT INTO t (a) VALUES (?)";
    const std::string select = "SELECT * FROM t ORDER BY a";
    db.execute(insert, {1});
    // The second 1 breaks the UNIQUE rule while the statement is running. The next call uses the
    // same SQL text, so neither that error nor the old argument may linger in the kept statement:
    // it must insert 2 and leave two rows.
    EXPECT_THROW(db.execute(insert, {1}), DatabaseError);
    db.execute(insert, {2});
    EXPECT_EQ(db.fetchAll(select).size(), 2u);
    EXPECT_EQ(db.fetchAll(select).front().columns().size(), 1u);

    // The SELECT * below was last run when t had one column. Its text is unchanged, yet it must
    // now give two, with the default 'x' in the rows that were there before.
    db.execute("ALTER TABLE t ADD COLUMN b TEXT DEFAULT 'x'");
    const auto widened = db.fetchAll(select);
    ASSERT_EQ(widened.size(), 2u);
    EXPECT_EQ(widened.back().get<std::string>("b"), "x");

    db.execute("DROP TABLE t");
    EXPECT_THROW(db.fetchAll(select), DatabaseError);
    db.execute("CREATE TABLE t (c TEXT)");
    // The insert names column a, which the new table t lacks, so the kept statement must fail
    // instead of running against the table it was prepared for.
    EXPECT_THROW(db.execute(insert, {3}), DatabaseError);
    db.execute("INSERT INTO t (c) VALUES (?)", {"back"});
    EXPECT_EQ(db.fetchOne("SELECT * FROM t")->get<std::string>("c"), "back");
}

// A statement kept for the next call holds no lock, and closing the connection lets go of the
// file: the last connection of a write-ahead-logged file folds the log in and removes it.
TEST(Database, StatementsKeptForTheNextCallHoldNothingOnTheFile) {
    const auto path = tempFile("kept.sqlite");
    DatabaseConfiguration wal;
    wal.journalMode = JournalMode::wal;
    {
        auto reader = Database::open(path, wal);
        reader.execute("CREATE TABLE t (a)");
        DatabaseConfiguration impatient = wal;
        // With no waiting time, a lock left behind by the reader shows up at once as a busy error
        // instead of being waited out.
        impatient.busyTimeoutMilliseconds = 0;
        auto writer = Database::open(path, impatient);
        for (int i = 0; i < 3; ++i) {
            (void)reader.fetchAll("SELECT count(*) AS n FROM t");
            writer.inTransaction([i](Database& db) { db.execute("INSERT INTO t VALUES (?)", {i}); });
            EXPECT_EQ(writer.fetchOne("PRAGMA wal_checkpoint(TRUNCATE)")->value(0),
                      SqlValue(std::int64_t{0}));
        }
        EXPECT_EQ(reader.fetchOne("SELECT count(*) AS n FROM t")->get<std::int64_t>("n"), 3);
        // Both connections are still open here, so the log file must be there; without this check
        // the one after the block could pass for a file that never had a log.
        EXPECT_TRUE(std::filesystem::exists(path.string() + "-wal"));
    }
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
}

// The bytes of a database file holding table t with the given values of a, written on disk.
std::vector<std::uint8_t> imageOfAFile(const std::filesystem::path& file,
                                       const std::vector<std::int64_t>& values) {
    {
        // The inner block closes the connection before the file is read, so the bytes are those of
        // a finished database.
        Database db = Database::open(file);
        db.execute("CREATE TABLE t (a)");
        for (const std::int64_t value : values)
            db.execute("INSERT INTO t VALUES (?)", {value});
    }
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::int64_t> valuesOfT(Database& db) {
    std::vector<std::int64_t> values;
    // Sorting makes the result independent of insertion order: a file filled with 3, 1, 2 reads as
    // 1, 2, 3. A value that is not an integer makes get throw DatabaseError, which the test of
    // damaged images counts on.
    for (const Row& row : db.fetchAll("SELECT a FROM t ORDER BY a"))
        values.push_back(row.get<std::int64_t>("a"));
    return values;
}

TEST(Database, AnImageReadsAsItsFileAndTheNextImageReplacesIt) {
    const auto first = imageOfAFile(tempFile("first.sqlite"), {3, 1, 2});
    const auto secondFile = tempFile("second.sqlite");
    const auto second = imageOfAFile(secondFile, {7});
    Database db = Database::openInMemory();
    db.replaceWithImage(first);
    EXPECT_EQ(valuesOfT(db), (std::vector<std::int64_t>{1, 2, 3}));
    db.replaceWithImage(second);
    EXPECT_EQ(valuesOfT(db), (std::vector<std::int64_t>{7}));
    // Changes stay in memory: the file the image came from is as it was.
    db.execute("INSERT INTO t VALUES (8)");
    // 8 joins the 7 from the second image, while the connection opened on that image's file below
    // still finds 7 alone.
    EXPECT_EQ(valuesOfT(db), (std::vector<std::int64_t>{7, 8}));
    Database file = Database::open(secondFile);
    EXPECT_EQ(valuesOfT(file), (std::vector<std::int64_t>{7}));
    // No bytes at all read as an empty database, as an empty file does.
    db.replaceWithImage({});
    EXPECT_FALSE(db.tableExists("t"));
}

// Damaged images fail with a DatabaseError (SQLite's, or the row layer's for a value it cannot
// read), never a crash, and the connection takes the next image as if nothing had happened.
TEST(Database, ADamagedImageFailsAsMalformedAndTheConnectionReadsTheNextOne) {
    const auto sound = imageOfAFile(tempFile("sound.sqlite"), {1, 2, 3});
    // The damage below reaches up to byte 8192, so the image needs at least two pages of 4096
    // bytes: the first holds the header and the schema, the second the rows of t.
    ASSERT_GE(sound.size(), 2u * 4096);
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"not a database",
         [](std::vector<std::uint8_t>& bytes) {
             // The first 16 bytes of an SQLite file hold its identifying string, so without them
             // the image is no database at all.
             std::fill_n(bytes.begin(), 16, 'x');
         }},
        {"the schema page overwritten",
         [](std::vector<std::uint8_t>& bytes) {
             // The database header takes the first 100 bytes and stays intact; the schema that
             // follows it on the same page is destroyed.
             std::fill(bytes.begin() + 100, bytes.begin() + 4096, 0xA5);
         }},
        {"the table's page overwritten",
         [](std::vector<std::uint8_t>& bytes) {
             // Header and schema stay readable, so this damage may not show until t itself is
             // read.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, 0x5A);
         }},
        {"cut in the middle of a page",
         [](std::vector<std::uint8_t>& bytes) {
             // Leaves 4196 bytes: the whole first page and 100 bytes of the second, less than the
             // header's page count promises.
             bytes.resize(4096 + 100);
         }},
    };
    Database db = Database::openInMemory();
    for (const Case& c : cases) {
        auto bytes = sound;
        c.damage(bytes);
        // The error may come from loading the image or only from reading the rows, so both calls
        // sit in one try. An exception of another type is not caught here and fails the test.
        try {
            db.replaceWithImage(bytes);
            (void)valuesOfT(db);
            ADD_FAILURE() << c.name << ": read as sound";
        } catch (const DatabaseError&) {
        }
        // The same connection is used for every case, so each one starts from a connection that
        // has just recovered from the one before.
        db.replaceWithImage(sound);
        EXPECT_EQ(valuesOfT(db), (std::vector<std::int64_t>{1, 2, 3})) << c.name;
    }
}

TEST(DatabaseQueue, FailingWriteRollsBackEveryChangeOfTheAccess) {
    auto queue = DatabaseQueue::inMemory();
    queue->write([](Database& db) {
        db.execute("CREATE TABLE t (a INTEGER UNIQUE)");
        db.execute("INSERT INTO t VALUES (1)");
    });
    struct Case {
        const char* name;
        std::function<void(Database&)> body;
    };
    // In both cases the first insert succeeds and the trouble comes after it. The count of 1
    // afterwards therefore shows that a finished statement was undone as well, not merely that the
    // failing one had no effect.
    const Case cases[] = {
        {"sql error",
         [](Database& db) {
             db.execute("INSERT INTO t VALUES (2)");
             db.execute("INSERT INTO t VALUES (1)"); // unique violation
         }},
        {"exception",
         [](Database& db) {
             db.execute("INSERT INTO t VALUES (3)");
             throw std::runtime_error("caller gave up");
         }},
    };
    for (const Case& c : cases) {
        // Accepts any exception, because the second case throws a std::runtime_error from the
        // callback and not a DatabaseError.
        EXPECT_ANY_THROW(queue->write(c.body)) << c.name;
        auto count = queue->read([](Database& db) { return db.fetchOne("SELECT count(*) AS n FROM t"); });
        EXPECT_EQ(count->get<std::int64_t>("n"), 1) << c.name;
    }
}

TEST(DatabaseQueue, ReadAccessCannotWrite) {
    auto queue = DatabaseQueue::inMemory();
    queue->write([](Database& db) { db.execute("CREATE TABLE t (a)"); });
    // Were the refusal to outlast the read access, the write below would throw and fail the test.
    EXPECT_THROW(queue->read([](Database& db) { db.execute("INSERT INTO t VALUES (1)"); }), DatabaseError);
    // The connection is writable again afterwards.
    queue->write([](Database& db) { db.execute("INSERT INTO t VALUES (1)"); });
}

// What a statement did: the error it raised (code 0 and no message when it ran) and what the
// database held afterwards.
struct Outcome {
    int code = 0;
    std::string message;
    std::int64_t rows = 0;
    // Counts the entries of the main schema. Temporary tables are listed in a schema of their own
    // and do not appear here.
    std::int64_t schemaEntries = 0;
    std::int64_t userVersion = 0;
    // Compares all five fields, so two outcomes are equal only if the error and the contents left
    // behind both match.
    bool operator==(const Outcome&) const = default;
};

// Leaves code and message at their defaults when the statement succeeds. Exceptions other than
// DatabaseError pass through to the test.
void runAndRecord(Database& db, const std::function<void(Database&)>& statement, Outcome& outcome) {
    try {
        statement(db);
    } catch (const DatabaseError& error) {
        outcome.code = error.code();
        outcome.message = error.what();
    }
}

// Needs table t to exist: had a DROP TABLE got through, the first query would throw instead of
// giving a count.
void recordContents(Database& db, Outcome& outcome) {
    outcome.rows = db.fetchOne("SELECT count(*) AS n FROM t")->get<std::int64_t>("n");
    outcome.schemaEntries = db.fetchOne("SELECT count(*) AS n FROM sqlite_master")->get<std::int64_t>("n");
    outcome.userVersion = db.fetchOne("PRAGMA user_version")->get<std::int64_t>("user_version");
}

// Two statements run by one execute call. They leave one row and one schema entry, the state from
// which every comparison below starts.
constexpr const char* schema = "CREATE TABLE t (a); INSERT INTO t VALUES (1)";

// SQLite's own read-only switch (the `query_only` pragma) is the measure: a read access refuses
// and allows the same statements, with the same error, and the database holds the same after it.
TEST(DatabaseQueue, AReadRefusesWhatAQueryOnlyConnectionRefusesWithTheSameError) {
    // Picks the Database method that runs the case, since rows can be asked for in more than one
    // way and each has to refuse writes alike.
    enum class Call { execute, fetchAll, fetchOne };
    struct Case {
        const char* name;
        const char* sql;
        Call call;
        SqlArguments arguments;
    };
    // The first nine cases would change something and the last four only ask. No expected result
    // is listed: it comes from the query_only connection in the first half of the loop, so a new
    // case needs just its SQL, its call and its arguments.
    const Case cases[] = {
        {"insert", "INSERT INTO t VALUES (2)", Call::execute, {}},
        {"update", "UPDATE t SET a = 5", Call::execute, {}},
        {"delete", "DELETE FROM t", Call::execute, {}},
        {"insert returning rows", "INSERT INTO t VALUES (?) RETURNING a", Call::fetchAll, {2}},
        {"a script's second statement", "SELECT a FROM t; DELETE FROM t", Call::execute, {}},
        {"create table", "CREATE TABLE u (b)", Call::execute, {}},
        {"create temporary table", "CREATE TEMP TABLE u (b)", Call::execute, {}},
        {"drop table", "DROP TABLE t", Call::execute, {}},
        {"set a pragma that writes", "PRAGMA user_version = 3", Call::execute, {}},
        {"select", "SELECT a FROM t WHERE a > ?", Call::fetchAll, {0}},
        {"ask the journal mode", "PRAGMA journal_mode", Call::fetchOne, {}},
        {"ask a table's columns", "pragma table_info(t)", Call::fetchAll, {}},
        {"ask the user version", "PRAGMA user_version", Call::fetchOne, {}},
    };
    for (const Case& c : cases) {
        // One function serves both connections, so the two outcomes can differ only through how
        // the connection refuses writes. It refers to c and must not outlive this round of the
        // loop.
        const std::function<void(Database&)> statement = [&c](Database& db) {
            switch (c.call) {
            case Call::execute:
                db.execute(c.sql, c.arguments);
                break;
            case Call::fetchAll:
                db.fetchAll(c.sql, c.arguments);
                break;
            case Call::fetchOne:
                db.fetchOne(c.sql, c.arguments);
                break;
            }
        };
        Outcome queryOnly;
        {
            Database db = Database::openInMemory();
            db.execute(schema);
            db.execute("PRAGMA query_only = 1");
            // A deferred BEGIN takes no lock by itself, so the first thing that can be refused is
            // the case's own statement.
            db.execute("BEGIN DEFERRED TRANSACTION");
            runAndRecord(db, statement, queryOnly);
            // Some errors make SQLite end the transaction on its own, and a COMMIT without one
            // would be an error in itself.
            if (db.isInTransaction())
                db.execute("COMMIT TRANSACTION");
            recordContents(db, queryOnly);
        }
        Outcome read;
        auto queue = DatabaseQueue::inMemory();
        queue->write([](Database& db) { db.execute(schema); });
        queue->read([&](Database& db) { runAndRecord(db, statement, read); });
        // A second access looks at the contents once the first has ended, so it sees what really
        // stayed.
        queue->read([&](Database& db) { recordContents(db, read); });
        EXPECT_EQ(read, queryOnly) << c.name << ": " << read.code << " " << read.message << " / "
                                   << queryOnly.code << " " << queryOnly.message;
    }
}

// The statements a connection keeps prepared are checked again at every run, not only when prepared.
TEST(DatabaseQueue, AReadRefusesAWriteKeptPreparedFromAnEarlierWrite) {
    auto queue = DatabaseQueue::inMemory();
    queue->write([](Database& db) { db.execute(schema); });
    const auto insert = [](Database& db) {
        db.execute("INSERT INTO t VALUES (?)", {2});
    };
    // Runs the insert where it is allowed, so that the read below meets SQL text this connection
    // has already prepared.
    queue->write(insert);
    try {
        queue->read(insert);
        ADD_FAILURE() << "the read wrote";
    } catch (const DatabaseError& error) {
        // Code, message and SQL are all checked: the refusal has to look like SQLite's own and
        // still name the statement.
        EXPECT_EQ(error.code(), 8); // SQLITE_READONLY
        EXPECT_STREQ(error.what(), "attempt to write a readonly database");
        EXPECT_EQ(error.sql(), "INSERT INTO t VALUES (?)");
    }
    // The refusal must not stick to the kept statement: the same insert has to work again in a
    // write.
    queue->write(insert);
    const auto rows = queue->read([](Database& db) { return db.fetchOne("SELECT count(*) AS n FROM t"); });
    // One row from the schema script and one from each of the two writes make 3; a fourth would
    // mean that the read had written.
    EXPECT_EQ(rows->get<std::int64_t>("n"), 3);
}

TEST(DatabaseQueue, ReentrantAccessIsRefusedInsteadOfDeadlocking) {
    auto queue = DatabaseQueue::inMemory();
    // The inner read is refused on the thread that already holds the queue, and its error passes
    // out through the write.
    EXPECT_THROW(queue->write([&](Database&) { queue->read([](Database&) {}); }), DatabaseError);
}

TEST(DatabaseQueue, AccessesFromManyThreadsAreSerialised) {
    auto queue = DatabaseQueue::inMemory();
    queue->write(
        [](Database& db) { db.execute("CREATE TABLE counter (n INTEGER); INSERT INTO counter VALUES (0)"); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                // Reading and updating happen within one access. If two accesses could overlap,
                // both might read 5 and both store 6, and one step would be lost.
                queue->write([](Database& db) {
                    auto n = db.fetchOne("SELECT n FROM counter")->get<std::int64_t>("n");
                    db.execute("UPDATE counter SET n = ?", {n + 1});
                });
            }
        });
    }
    // The threads use the queue by reference, so they must have ended before the total is read and
    // the queue goes away.
    for (auto& t : threads)
        t.join();
    auto n = queue->read(
        [](Database& db) { return db.fetchOne("SELECT n FROM counter")->get<std::int64_t>("n"); });
    // 4 threads of 50 steps each; a lost step would give less.
    EXPECT_EQ(n, 200);
}

TEST(DatabaseQueue, WalFileIsSharedBetweenConnections) {
    auto path = tempFile("shared.sqlite");
    DatabaseConfiguration wal;
    wal.journalMode = JournalMode::wal;
    auto first = DatabaseQueue::open(path, wal);
    auto second = DatabaseQueue::open(path, wal);
    // Both queues are open before the table exists, so the second must pick up a change committed
    // through the other after it was opened.
    first->write([](Database& db) { db.execute("CREATE TABLE t (a); INSERT INTO t VALUES (7)"); });
    auto mode = second->read([](Database& db) { return db.fetchOne("PRAGMA journal_mode"); });
    EXPECT_EQ(mode->get<std::string>("journal_mode"), "wal");
    auto a =
        second->read([](Database& db) { return db.fetchOne("SELECT a FROM t")->get<std::int64_t>("a"); });
    EXPECT_EQ(a, 7);
}

TEST(DatabaseQueue, OpeningAFileThatIsNotADatabaseFails) {
    auto path = tempFile("garbage.sqlite");
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("this is certainly not an SQLite file, it is just some text that is long enough", f);
        std::fclose(f);
    }
    // SQLite does not read a file's contents merely on opening it, so open itself has to touch the
    // database for the error to appear here and not at the first access.
    EXPECT_THROW(DatabaseQueue::open(path), DatabaseError);
    // A missing folder is an error too: open does not create it.
    EXPECT_THROW(DatabaseQueue::open(path.parent_path() / "missing-dir" / "x.sqlite"), DatabaseError);
}

// A file the process may only read opens read-only, says so, and its copy in memory holds its
// rows (those still in its write-ahead log too) and takes writes the file never sees.
TEST(Database, AReadOnlyFileSaysSoAndItsCopyInMemoryTakesWrites) {
    const auto path = tempFile("read-only.sqlite");
    DatabaseConfiguration wal;
    wal.journalMode = JournalMode::wal;
    auto writer = Database::open(path, wal);
    // Without automatic checkpoints the table and its row stay in the log while the writer is
    // open. A copy made from the main file alone would miss them.
    writer.execute("PRAGMA wal_autocheckpoint = 0; CREATE TABLE t (a); INSERT INTO t VALUES (1)");
    EXPECT_FALSE(writer.isReadOnly());
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // The child may run as another user, who must be able to enter the folder and use the log and
    // its shared-memory file. Only the database file itself is left read-only.
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms::all);
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::permissions(path.string() + suffix, std::filesystem::perms::all);
    // Root may write any file: the check runs as another user then.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child reports through its exit status: 2 for a failed change of user, 3 for a file
        // not seen as read-only, 4 for a wrong copy, 5 for an exception. It leaves by _exit on
        // every path, because a normal exit would run static destructors and delete the temporary
        // folders the parent still uses.
        if (::geteuid() == 0 && ::setuid(65534) != 0)
            ::_exit(2);
        try {
            auto db = Database::open(path);
            if (!db.isReadOnly())
                ::_exit(3);
            auto copy = db.copyInMemory();
            copy.execute("INSERT INTO t VALUES (2)");
            // The sum is 3 only if the copy holds the 1 from the log as well as the 2 just
            // inserted.
            const bool copied = copy.fetchOne("SELECT sum(a) AS s FROM t")->get<std::int64_t>("s") == 3 &&
                                !copy.isReadOnly() && copy.path() == ":memory:";
            ::_exit(copied ? 0 : 4);
        } catch (...) {
            ::_exit(5);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child ended with " << status;
    // The 2 went into the child's copy alone, so the file still has its one row.
    EXPECT_EQ(writer.fetchOne("SELECT count(*) AS n FROM t")->get<std::int64_t>("n"), 1);
}

// A store that could not be had at start fails each access with what keeps its file out of
// reach, as the opener last said it, also at the accesses between two tries: a full disk is told
// as a full disk, not as a file that could not be opened for no reason.
TEST(DatabaseQueue, AQueueOpenedLaterFailsWithWhatKeepsItsFileOutOfReach) {
    const auto file = tempFile("later.sqlite");
    // An opener can fail in two ways, by returning a null pointer, which gives no reason, or by
    // throwing a DatabaseError, whose kind must show in the errors of the accesses.
    const struct {
        const char* name;
        std::function<std::shared_ptr<DatabaseQueue>()> open;
        bool diskFull;
        bool readOnly;
    } cases[] = {
        {"no reason given", [] { return std::shared_ptr<DatabaseQueue>(); }, false, false},
        {"a full disk",
         []() -> std::shared_ptr<DatabaseQueue> {
             throw DatabaseError(SQLITE_FULL, "database or disk is full");
         },
         true, false},
        {"a read-only file",
         []() -> std::shared_ptr<DatabaseQueue> {
             throw DatabaseError(SQLITE_READONLY, "attempt to write a readonly database");
         },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int tries = 0;
        // Tried at the first access only: the next ones fall within the hour between tries.
        auto queue = DatabaseQueue::openedLater(
            file,
            [&] {
                ++tries;
                return c.open();
            },
            3600.0);
        // The first access calls the opener. The second and third come before the next try is due
        // and must repeat the same kind of error from memory, which is why tries stays at 1.
        for (int access = 0; access < 3; ++access) {
            try {
                queue->write([](Database& db) { db.execute("CREATE TABLE IF NOT EXISTS t (x INTEGER)"); });
                ADD_FAILURE() << "the write landed";
            } catch (const DatabaseError& error) {
                EXPECT_TRUE(error.isTroubleAroundFile()) << error.what();
                EXPECT_EQ(error.isDiskFull(), c.diskFull) << error.what();
                EXPECT_EQ(error.isReadOnly(), c.readOnly) << error.what();
                EXPECT_NE(std::string(error.what()).find("unable to open the store"), std::string::npos);
            }
        }
        EXPECT_EQ(tries, 1);
        EXPECT_FALSE(queue->isOpen());
    }
}

} // namespace
} // namespace host
