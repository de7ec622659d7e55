#pragma once

// The registry keys the program opens, by their full paths.

// The product's own key: the active database's name and the five settings.
inline constexpr char kProductKey[] = "HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\";
// The programs that start at log-on, one string value each.
inline constexpr char kRunKey[] =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
