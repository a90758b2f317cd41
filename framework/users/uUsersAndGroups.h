// uUsersAndGroups: the base of the user-database classes.
#pragma once

namespace db {
class Database;
}

class TUsersAndGroups {
  public:
    // Assigned, with a default transaction, connected, and that transaction active.
    static bool p_DbOk(db::Database* pDB);
};
