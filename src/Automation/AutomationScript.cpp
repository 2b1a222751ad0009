#include "Automation/AutomationScript.h"

#include "Automation/ScriptCommandSet.h"
#include "Automation/ScriptError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// Splits a line at blanks. A word that starts with a double quote runs to the closing quote and
// loses the quotes (so "a b" is one word a b). Quotes inside a word are kept and still protect
// blanks, so JSON such as ["a b"] stays whole and unchanged. No escapes.
std::vector<std::string> SplitWords(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    std::string current;
    bool inWord = false, quoted = false, keepQuotes = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
                if (keepQuotes) current += c;
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = true;
            keepQuotes = inWord;
            if (keepQuotes) current += c;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(current);
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (quoted) error = "unterminated quote";
    if (inWord) words.push_back(current);
    return words;
}

// A # outside quotes starts a comment.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

} // namespace

AutomationScript AutomationScript::Parse(const std::string& text, const std::string& fileName,
                                         const ScriptCommandSet& commands) {
    AutomationScript script;
    script._fileName = fileName;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first word.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, bom.size(), bom) == 0 ? text.substr(bom.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string error;
        auto words = SplitWords(StripComment(line), error);
        auto fail = [&](const std::string& what) { throw ScriptError(fileName, number, what); };
        if (!error.empty()) fail(error);
        if (words.empty()) continue;
        ScriptCommand command{number, words[0], {words.begin() + 1, words.end()}};
        if (auto problem = commands.Check(command); !problem.empty()) fail(problem);
        script._commands.push_back(std::move(command));
    }
    return script;
}

AutomationScript AutomationScript::Load(const std::string& path, const ScriptCommandSet& commands) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw ScriptError(path, 0, "is a folder, not a script file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path, 0, std::string("cannot read the script file: ") + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, commands);
}
