#include "programmes/programme.h"

#include "texts/texttable.h"

QString Programme::shownName(int base) const
{
    return base == RussianBase && !russianName.isEmpty() ? russianName : name;
}
