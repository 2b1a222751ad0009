#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Outside text that does not read: a file, a saved text, a preference, a script line, a message.
// Every reader of such text turns the failures of the libraries it uses (JSON, number parsing,
// CSV) into this error, so nothing above the reader sees a library's own exception.
//
// what() is "SOURCE[POSITION]: PROBLEM"; the position is whatever the source has (a line, a byte
// offset, a member path) and may be empty.
class BadInputError : public std::runtime_error {
public:
    BadInputError(std::string source, std::string position, std::string problem)
        : std::runtime_error(source + position + ": " + problem),
          _source(std::move(source)),
          _position(std::move(position)),
          _problem(std::move(problem)) {}

    const std::string& Source() const { return _source; }
    const std::string& Position() const { return _position; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _source;
    std::string _position;
    std::string _problem;
};

} // namespace Engine
