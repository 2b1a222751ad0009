#include "engine/System/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/System/BadInputError.h"

namespace Engine::JsonText {

namespace {

// The library's own tree builder, told to report instead of throw, with a depth limit: a value
// nested thousands deep would overflow the stack of every recursive walk after the parse.
class Builder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
    explicit Builder(nlohmann::json& root) : Base(root, false) {}

    bool start_object(std::size_t n) { return Deeper() && Base::start_object(n); }
    bool start_array(std::size_t n) { return Deeper() && Base::start_array(n); }
    bool end_object() {
        --_depth;
        return Base::end_object();
    }
    bool end_array() {
        --_depth;
        return Base::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& e) {
        if (!failed) {
            failed = true;
            offset = position;
            problem = Clean(e.what());
        }
        return false;
    }

    bool failed = false;
    std::size_t offset = 0;
    std::string problem;

private:
    bool Deeper() {
        if (++_depth <= MaxDepth) return true;
        failed = true;
        problem = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..." reads
    // better without the library's tag.
    static std::string Clean(std::string text) {
        if (text.starts_with("[json.exception.")) {
            std::size_t close = text.find("] ");
            if (close != std::string::npos) text.erase(0, close + 2);
        }
        // The library quotes what it read; a 600-digit number need not be repeated whole.
        if (text.size() > 200) text = text.substr(0, 197) + "...";
        return text;
    }
    int _depth = 0;
};

} // namespace

nlohmann::json Parse(std::string_view text, const std::string& source) {
    nlohmann::json root;
    Builder builder(root);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &builder) && !builder.failed;
    } catch (const nlohmann::json::exception& e) {
        // Size checks inside the builder still throw.
        builder.failed = true;
        builder.problem = e.what();
    }
    if (!ok) {
        if (builder.problem.empty()) builder.problem = "not valid JSON";
        throw BadInputError(source, builder.offset ? " at byte " + std::to_string(builder.offset) : std::string(),
                            builder.problem);
    }
    return root;
}

std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

} // namespace Engine::JsonText
