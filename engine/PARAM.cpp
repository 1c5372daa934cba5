#include "PARAM.h"

#include <algorithm>

void parListToString(PARAMLIST& list, AnsiString& text) {
    std::sort(list.begin(), list.end(), [](const PARAM& a, const PARAM& b) { return compare(a.first, b.first) < 0; });
    text = "";
    for (const PARAM& p : list) text += p.first + "=" + p.second + "; ";
}
