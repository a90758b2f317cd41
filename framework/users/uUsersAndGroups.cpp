#include "uUsersAndGroups.h"

#include "Db.h"

bool TUsersAndGroups::p_DbOk(db::Database* pDB) {
    return pDB && pDB->defaultTransaction() && pDB->connected() && pDB->defaultTransaction()->active();
}
