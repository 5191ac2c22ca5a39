/*
 * Parses JSON text into a document held by the reader, then walks it with nodes that pair a
 * pointer into that document with a path. A lookup that finds nothing returns a node with a null
 * value, and typed reads of such a node give neutral values without a new report, so one fault
 * does not cascade. Nodes keep raw pointers to the reader and its document: keep the reader alive
 * and unmoved while they are in use.
 */
#include "core/ConfigReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/json/OutsideJson.h"

namespace content {

std::string_view KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "a whole number";
        case nlohmann::json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

ConfigReader ConfigReader::FromFile(const std::filesystem::path& file) {
    ConfigReader reader(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reader._error = file.string() + ": cannot be opened";
        return reader;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The full path becomes the source here, so later faults name it; the reader made above
    // carries only the file name.
    ConfigReader parsed = FromText(text.str(), file.string());
    return parsed;
}

ConfigReader ConfigReader::FromText(std::string_view text, std::string source) {
    ConfigReader reader(std::move(source));
    // No exceptions cross this boundary: a broken file is a message, not a crash.
    engine::OutsideJson::Result parsed = engine::OutsideJson::Parse(text);
    if (!parsed.Ok()) {
        reader._error = reader._source + ": not valid JSON (" + parsed.Error + ")";
        return reader;
    }
    reader._document = std::move(parsed.Value);
    // Until this is set, Root() hands out a null node, so reads after a failed parse stay neutral
    // and the parse error stands.
    reader._loaded = true;
    return reader;
}

void ConfigReader::Report(const std::string& path, std::string_view message) {
    if (!_error.empty()) return;
    _error = _source + ": " + path + ": " + std::string(message);
}

// Const reads can record a fault because it goes through the reader pointer, giving for example
// "$.level: expected a whole number, found a string" after the source.
void ConfigNode::Fail(std::string_view expected) const {
    std::string found = _value ? std::string(KindOf(*_value)) : "nothing";
    _reader->Report(_path, "expected " + std::string(expected) + ", found " + found);
}

ConfigNode ConfigNode::operator[](std::string_view key) const {
    std::string path = _path + "." + std::string(key);
    if (!_value || !_value->is_object()) {
        // Below an absent value nothing is reported, so even required members of an absent
        // optional object read as absent without an error.
        if (_value) Fail("an object");
        return ConfigNode(*_reader, nullptr, path);
    }
    auto it = _value->find(key);
    if (it == _value->end()) {
        _reader->Report(path, "missing");
        return ConfigNode(*_reader, nullptr, path);
    }
    return ConfigNode(*_reader, &*it, path);
}

// A member holding a literal null still exists: its value pointer is set, so typed reads fail with
// "found null" and fallbacks do not apply.
ConfigNode ConfigNode::Optional(std::string_view key) const {
    std::string path = _path + "." + std::string(key);
    if (!_value) return ConfigNode(*_reader, nullptr, path);
    if (!_value->is_object()) {
        Fail("an object");
        return ConfigNode(*_reader, nullptr, path);
    }
    auto it = _value->find(key);
    return ConfigNode(*_reader, it == _value->end() ? nullptr : &*it, path);
}

ConfigNode ConfigNode::At(std::size_t index) const {
    std::string path = _path + "[" + std::to_string(index) + "]";
    // An index past the end gives an absent node without a report, unlike a missing key; bound
    // loops by Size().
    if (!_value || !_value->is_array() || index >= _value->size()) {
        if (_value && !_value->is_array()) Fail("an array");
        return ConfigNode(*_reader, nullptr, path);
    }
    return ConfigNode(*_reader, &(*_value)[index], path);
}

std::size_t ConfigNode::Size() const {
    if (!_value) return 0;
    if (!_value->is_array()) {
        Fail("an array");
        return 0;
    }
    return _value->size();
}

long long ConfigNode::AsInt64() const {
    if (_value && _value->is_number_integer()) return _value->get<long long>();
    if (_value && _value->is_number_unsigned() &&
        _value->get<unsigned long long>() <=
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return _value->get<long long>();
    if (_value) Fail("a whole number");
    return 0;
}

int ConfigNode::AsInt() const {
    long long v = AsInt64();
    // A wrong kind was reported by AsInt64 and arrives here as 0, which passes. 3000000000 exceeds
    // 2147483647, so it is reported and read as 0.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Fail("a whole number within 32 bits");
        return 0;
    }
    return static_cast<int>(v);
}

double ConfigNode::AsDouble() const {
    // Whole numbers are accepted too: 3 reads as 3.0.
    if (_value && _value->is_number()) return _value->get<double>();
    if (_value) Fail("a number");
    return 0.0;
}

float ConfigNode::AsFloat() const {
    const double v = AsDouble();
    // Converting a double beyond float's range is undefined, not infinity.
    if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail("a number within float range");
        return 0.0f;
    }
    return static_cast<float>(v);
}

bool ConfigNode::AsBool() const {
    if (_value && _value->is_boolean()) return _value->get<bool>();
    if (_value) Fail("true or false");
    return false;
}

std::string ConfigNode::AsString() const {
    if (_value && _value->is_string()) return _value->get<std::string>();
    if (_value) Fail("a string");
    return {};
}

}  // namespace content
