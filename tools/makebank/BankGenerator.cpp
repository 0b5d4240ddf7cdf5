#include "BankGenerator.h"

bool GeneratorOptions::parse(const QString &)
{
    return false;
}

bool generateBank(Database &, const GeneratorOptions &)
{
    return false;
}
