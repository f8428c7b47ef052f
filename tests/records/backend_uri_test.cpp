// Which books a name means (a server or a file), and a server's URI as messages and the status bar
// may show it: never a password, wherever the URI carries one.

#include <gtest/gtest.h>

#include "records/store/backend.h"

namespace pramo {
namespace {

TEST(BackendUri, AServerIsNamedByItsSchemeAndShownWithoutPassword) {
    const struct {
        const char* where;
        bool server;
        const char* shown;
    } cases[] = {
        {"postgresql:///pramo?host=/run/postgresql", true, "postgresql:///pramo?host=/run/postgresql"},
        {"postgresql://ana:tajna@poslovni/pramo", true, "postgresql://ana@poslovni/pramo"},
        {"postgres://ana:t:a@j@na@host:5432/pramo", true, "postgres://ana@host:5432/pramo"},
        {"postgresql://ana@host/pramo?password=tajna&sslmode=require", true, "postgresql://ana@host/pramo?sslmode=require"},
        {"postgresql://host/pramo?sslmode=require&password=tajna&user=ana", true,
         "postgresql://host/pramo?sslmode=require&user=ana"},
        {"postgresql:///pramo?password=tajna", true, "postgresql:///pramo"},
        {"postgresql://ana:tajna@/pramo?host=/tmp&password=x", true, "postgresql://ana@/pramo?host=/tmp"},
        {"/home/ana/pramo-podaci/pramo.db", false, "/home/ana/pramo-podaci/pramo.db"},
        {"pramo.db", false, "pramo.db"},
        {"postgresql-podaci/pramo.db", false, "postgresql-podaci/pramo.db"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isServerUri(c.where), c.server) << c.where;
        EXPECT_EQ(shownUri(c.where), c.shown) << c.where;
    }
}

}  // namespace
}  // namespace pramo
