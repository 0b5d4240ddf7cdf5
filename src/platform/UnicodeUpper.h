#pragma once

struct sqlite3;

// Replaces SQLite's upper(), which folds ASCII letters only, with one that folds every
// letter, so that names match without regard to case in any language.
void registerUnicodeUpper(sqlite3 *db);
