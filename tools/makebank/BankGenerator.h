#pragma once

#include <QString>

class Database;

// Sizes of a generated bank.
struct GeneratorOptions
{
    bool enabled = false;
    int questions = 50000;
    int chapters = 200;
    int history = 10000;
    int terms = 5000;
    // "questions=N,chapters=N,history=N,terms=N", any subset.
    bool parse(const QString &text);
};

// Fills an empty question database with generated chapters, questions, history and terms.
bool generateBank(Database &db, const GeneratorOptions &options);
