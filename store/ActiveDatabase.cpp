/*
 * Both functions go through one fixed name in the named-object table, so a publish is what every
 * later fetch returns.
 */
#include "store/ActiveDatabase.h"

#include "shared/wxResourceManager.h"

namespace
{
const char* const kDatabaseId = "SQLDATABASE";
} // namespace

SnippleDatabase* ActiveDatabase()
{
    return static_cast<SnippleDatabase*>(wxResourceManager::Get(kDatabaseId));
}

bool PublishDatabase(SnippleDatabase* database)
{
    return wxResourceManager::Set(kDatabaseId, database);
}
