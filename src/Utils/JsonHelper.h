#pragma once

// Reads a JSON array of records. Includes the JSON library: include this only where it is used.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class JsonHelperError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonHelper {
public:
    // The elements of a JSON array text such as "[{...}, {...}]", each read as a T (T has a
    // from_json). The text is parsed as it stands, never pasted into a larger document, so it
    // cannot smuggle in other fields. Throws JsonHelperError saying what is wrong.
    template <typename T>
    static std::vector<T> GetJsonArray(std::string_view json) {
        nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
        if (doc.is_discarded()) throw JsonHelperError("JsonHelper: the text is not valid JSON");
        if (!doc.is_array()) throw JsonHelperError("JsonHelper: the text is not a JSON array");
        std::vector<T> out;
        out.reserve(doc.size());
        for (size_t i = 0; i < doc.size(); ++i) {
            try {
                out.push_back(doc[i].get<T>());
            } catch (const nlohmann::json::exception& e) {
                throw JsonHelperError("JsonHelper: element " + std::to_string(i) + ": " + e.what());
            }
        }
        return out;
    }
};
