// Links between Database and Transaction inside the layer (not for DataSet/Services).
#pragma once

#include <map>

#include "DbInternal.h"

namespace db::internal {

// A transaction whose default database is db; rolled back when db closes.
void registerTransaction(Database& db, Transaction* t);
void unregisterTransaction(Database& db, Transaction* t);

// Calls the listeners in registration order; a listener may remove itself.
void notifyListeners(const std::map<int, Listener>& listeners, Event e);
int newListenerId();

}  // namespace db::internal
