/*
 * Builds a database with both tables through the SQLite C API, fills one of them, then overwrites
 * one page in the middle of the file with 0xFF bytes.
 */
#include "support/DamagedDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
void Run(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error)) << error;
}

void WriteRows(const wxString& path, DamagedTable table)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.utf8_str(), &db));
    Run(db, "CREATE TABLE SNIPPLE(uid INTEGER PRIMARY KEY AUTOINCREMENT,title TEXT,"
            "template BLOB,hotkey TEXT,lastmodified DATE)");
    Run(db, "CREATE TABLE MYNOTES(uid INTEGER PRIMARY KEY AUTOINCREMENT,mynotestext BLOB,"
            "mynotescolour TEXT,lastmodified DATE)");
    // One transaction holds all the inserts, so the rows are committed in a single write.
    Run(db, "BEGIN");
    if (table == DamagedTable::Snipples)
    {
        // printf('%.200c','t') gives each template 200 't' characters, so the 300 rows spread over
        // many leaf pages.
        for (int i = 1; i <= 300; ++i)
            Run(db, "INSERT INTO SNIPPLE VALUES(NULL,'Snipple " + std::to_string(i) +
                        "',printf('%.200c','t'),'',DATETIME('NOW'))");
    }
    else
    {
        for (int i = 1; i <= 26; ++i)
            Run(db, "INSERT INTO MYNOTES VALUES(NULL,printf('%.2000c','n'),'#FFFFFF',"
                    "DATETIME('NOW'))");
    }
    Run(db, "COMMIT");
    sqlite3_close(db);
}
} // namespace

void WriteDamagedDatabase(const wxString& path, DamagedTable table)
{
    WriteRows(path, table);
    std::fstream file(path.fn_str(), std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(file.is_open());
    unsigned char header[100] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // The page size is the big-endian 16-bit value at offset 16 of the header.
    const size_t pageSize = size_t(header[16]) << 8 | header[17];
    file.seekg(0, std::ios::end);
    const size_t pages = size_t(file.tellg()) / pageSize;
    // Pages 1 to 4 are the schema and the three roots; every later page is a
    // leaf of the one table that holds rows.
    ASSERT_GT(pages, 8u) << "too few rows to damage a page in the middle";
    // For example, a 20-page file gives 4 + 16 / 2 = 12, which is the 13th page, halfway through
    // the leaves.
    const size_t damaged = 4 + (pages - 4) / 2; // zero-based page index
    const std::vector<char> ones(pageSize, char(0xFF));
    file.seekp(std::streamoff(damaged * pageSize));
    file.write(ones.data(), std::streamsize(ones.size()));
    ASSERT_TRUE(file.good());
}
