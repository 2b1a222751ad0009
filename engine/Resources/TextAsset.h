#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A raw text or byte resource: "Excels/Generated/Weapon", a .txt or .json file, or a file
// stored without extension. Text() and Bytes() are the same content.
class TextAsset {
public:
    explicit TextAsset(std::string content) : _content(std::move(content)) {}

    const std::string& Text() const { return _content; }
    const std::string& Bytes() const { return _content; }
    size_t Size() const { return _content.size(); }

    static std::shared_ptr<TextAsset> LoadFromStore(const std::string& path);
    static std::shared_ptr<TextAsset> LoadFile(const std::filesystem::path& file);

private:
    std::string _content;
};

} // namespace Engine
