#pragma once

class SnippleDatabase;

// The open database as published in the named-object table under
// "SQLDATABASE", or null. Fetched anew at every call: opening another file
// publishes another object under the same name.
SnippleDatabase* ActiveDatabase();
// Publishes the database (null withdraws it); the table only borrows it.
bool PublishDatabase(SnippleDatabase* database);
