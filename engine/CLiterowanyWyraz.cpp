/*
 * Sorts the bytes of an answer into letter cells and an end mark. The constructor passes each byte
 * through addChar to addLetter and then joins the kept cells into word, so "a_b!" gives three
 * cells, the word "a b" and the end mark "!".
 */
#include "CLiterowanyWyraz.h"

CLiterowanyWyraz::CLiterowanyWyraz(const AnsiString& text) {
    clear();
    for (int i = 1; i <= text.Length(); ++i) addChar(text[i]);
    for (const AnsiString& l : letters) word += l;
}

void CLiterowanyWyraz::clear() {
    letters.clear();
    word = "";
    // Stands when the text brings no mark of its own.
    endMark = ".";
}

void CLiterowanyWyraz::addChar(char c) {
    AnsiString letter(c);
    if (letter.Length() == 1) addLetter(letter);
}

void CLiterowanyWyraz::addLetter(const AnsiString& letter) {
    if (letter.IsEmpty()) return;
    switch (letter[1]) {
        case '.':
        case '!':
        case '?':
            endMark = letter;
            break;
        case ',':
        case '(':
        case ')':
        case '/':
        case '|':
            break;
        case '_':
            letters.push_back(" ");
            break;
        default:
            letters.push_back(letter);
    }
}

AnsiString CLiterowanyWyraz::letter(int index) const {
    return index >= 0 && index < letterCount() ? letters[static_cast<std::size_t>(index)] : AnsiString();
}
