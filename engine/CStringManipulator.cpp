#include "CStringManipulator.h"

#include <string_view>

void CStringManipulator::tokenize(const AnsiString& text, const AnsiString& delimiters,
                                  std::vector<AnsiString>& tokens) {
    const std::string_view t = text.view();
    const std::string_view d = delimiters.view();
    for (std::size_t start = t.find_first_not_of(d); start != std::string_view::npos;
         start = t.find_first_not_of(d, start)) {
        std::size_t end = t.find_first_of(d, start);
        if (end == std::string_view::npos) end = t.size();
        tokens.emplace_back(t.substr(start, end - start));
        start = end;
    }
}
