// Where a data directory's books are: its pramo.db, the server of its pramo.conf, or the server
// given on the command line; a pramo.conf that says anything else is refused by file and line.

#include <gtest/gtest.h>

#include <fstream>

#include "records/store/books_place.h"
#include "support/temp_dir.h"

namespace pramo {
namespace {

TEST(BooksConf, OneDatabaseLineAmongBlankLinesAndComments) {
    const std::string uri = "postgresql:///pramo?host=/run/postgresql";
    struct Case {
        const char* text;
        const char* problem;  // empty: accepted, the URI above read
    } const cases[] = {
        {"database = postgresql:///pramo?host=/run/postgresql\n", ""},
        {"# ured na poslužitelju\n\n  database=postgresql:///pramo?host=/run/postgresql  \r\n\n", ""},
        {"database = postgresql:///pramo?host=/run/postgresql", ""},  // no line feed at the end
        {"", "/p/pramo.conf ne navodi poslužitelj (redak database = URI)"},
        {"# samo napomena\n", "/p/pramo.conf ne navodi poslužitelj (redak database = URI)"},
        {"\ndatabse = postgresql:///x\n", "/p/pramo.conf, redak 2: neočekivan redak (datoteka sadrži jedan redak database = URI)"},
        {"postgresql:///pramo\n", "/p/pramo.conf, redak 1: neočekivan redak (datoteka sadrži jedan redak database = URI)"},
        {"database = postgresql:///a\ndatabase = postgresql:///b\n", "/p/pramo.conf, redak 2: database je zadan dvaput"},
        {"database = /srv/pramo.db\n", "/p/pramo.conf, redak 1: '/srv/pramo.db' nije URI poslužitelja PostgreSQL"},
        {"database =\n", "/p/pramo.conf, redak 1: '' nije URI poslužitelja PostgreSQL"},
        // A password written into the file is never repeated in a message.
        {"database = mysql://ana:tajna@h/x\n", "/p/pramo.conf, redak 1: 'mysql://ana@h/x' nije URI"},
    };
    for (const Case& c : cases) {
        std::string read;
        const auto problem = readBooksConf(c.text, "/p/pramo.conf", read);
        if (!*c.problem) {
            EXPECT_FALSE(problem) << c.text << ": " << *problem;
            EXPECT_EQ(read, uri) << c.text;
        } else {
            ASSERT_TRUE(problem) << c.text;
            EXPECT_TRUE(problem->starts_with(c.problem)) << c.text << ": " << *problem;
            EXPECT_EQ(problem->find("tajna"), std::string::npos) << *problem;
        }
    }
}

TEST(BooksPlace, TheCommandLineBeforePramoConfBeforePramoDb) {
    test::TempDir dir;
    const auto at = [&dir](const char* sub) { return dir.path() / sub; };
    std::filesystem::create_directory(at("file"));
    std::filesystem::create_directory(at("conf"));
    std::filesystem::create_directory(at("bad"));
    std::ofstream(at("conf") / "pramo.conf") << "database = postgresql://ana:tajna@poslužitelj/ured\n";
    std::ofstream(at("bad") / "pramo.conf") << "baza = x\n";
    struct Case {
        const char* dir;
        const char* database;
        std::string where;  // empty: refused
        std::string shown;  // or the start of the problem
    } const cases[] = {
        {"file", "", (at("file") / "pramo.db").string(), (at("file") / "pramo.db").string()},
        {"conf", "", "postgresql://ana:tajna@poslužitelj/ured", "postgresql://ana@poslužitelj/ured"},
        {"file", "postgres:///drugi", "postgres:///drugi", "postgres:///drugi"},
        {"conf", "postgresql:///drugi", "postgresql:///drugi", "postgresql:///drugi"},
        {"bad", "postgresql:///drugi", "postgresql:///drugi", "postgresql:///drugi"},
        {"bad", "", "", (at("bad") / "pramo.conf").string() + ", redak 1: neočekivan redak"},
        {"file", "drugi.db", "", "--database: 'drugi.db' nije URI poslužitelja PostgreSQL"},
    };
    for (const Case& c : cases) {
        BooksPlace place;
        const auto problem = placeBooks(at(c.dir), c.database, place);
        if (c.where.empty()) {
            ASSERT_TRUE(problem) << c.dir << " " << c.database;
            EXPECT_TRUE(problem->starts_with(c.shown)) << *problem;
            continue;
        }
        ASSERT_FALSE(problem) << *problem;
        EXPECT_EQ(place.where, c.where);
        EXPECT_EQ(place.shown, c.shown);
        EXPECT_EQ(place.server, c.where.starts_with("postgres"));
    }
}

}  // namespace
}  // namespace pramo
