#pragma once
// Typed, path-tracking reads of a JSON configuration asset. Every failed read records
// "<file>: <json path>: expected <what>, found <what>" and yields a neutral value, so a
// loader reads the whole asset, then checks Ok() once and reports the first fault.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace content {

class ConfigReader;

// A position in the document: the value there (null when absent) and its JSON path.
class ConfigNode {
  public:
    ConfigNode(ConfigReader& reader, const nlohmann::json* value, std::string path)
        : _reader(&reader), _value(value), _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool Exists() const { return _value != nullptr; }
    const nlohmann::json* Raw() const { return _value; }

    // A required member of an object; absent members are an error.
    ConfigNode operator[](std::string_view key) const;
    // An optional member: absent is fine (Exists() is false), a non-object parent is not.
    ConfigNode Optional(std::string_view key) const;
    ConfigNode At(std::size_t index) const;
    std::size_t Size() const;  // of an array (error otherwise)
    bool IsObject() const { return _value && _value->is_object(); }
    bool IsArray() const { return _value && _value->is_array(); }

    int AsInt() const;
    long long AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    // Defaults apply only when the member is absent; a present value of the wrong kind errs.
    int AsInt(int fallback) const { return _value ? AsInt() : fallback; }
    double AsDouble(double fallback) const { return _value ? AsDouble() : fallback; }
    bool AsBool(bool fallback) const { return _value ? AsBool() : fallback; }
    std::string AsString(std::string fallback) const { return _value ? AsString() : fallback; }

    void Fail(std::string_view expected) const;

  private:
    ConfigReader* _reader;
    const nlohmann::json* _value;
    std::string _path;
};

class ConfigReader {
  public:
    // Reads and parses a file; on failure the reader is not Ok() and says why.
    static ConfigReader FromFile(const std::filesystem::path& file);
    static ConfigReader FromText(std::string_view text, std::string source);

    ConfigNode Root() { return ConfigNode(*this, _loaded ? &_document : nullptr, "$"); }
    bool Ok() const { return _error.empty(); }
    const std::string& Error() const { return _error; }
    const std::string& Source() const { return _source; }

    // Records the first fault only: later ones are usually consequences of it.
    void Report(const std::string& path, std::string_view message);

  private:
    explicit ConfigReader(std::string source) : _source(std::move(source)) {}

    std::string _source;
    nlohmann::json _document;
    bool _loaded = false;
    std::string _error;
};

// A short description of a JSON value's kind, for error texts.
std::string_view KindOf(const nlohmann::json& value);

}  // namespace content
