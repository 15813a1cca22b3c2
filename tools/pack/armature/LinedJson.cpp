/*
 * Parses a JSON file while counting lines, and stores on each object the line where it starts. The
 * iterator that feeds the parser and the builder that receives its events share one counter, which
 * readLinedJson() owns; start_object() can copy it because the parser reports a brace as soon as
 * it has read it. lineOf() and failAt() later turn the stored number into an error's place.
 */
#include "pack/armature/LinedJson.h"
#include "pack/SourceText.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace pack::armature {

namespace {

// Sits among an object's own members, so code that walks them must skip it, as checkKeys() does.
constexpr const char* kLineKey = "__line";

// Walks the text for the parser and counts the lines that it has passed.
class LineCountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The counter is held by pointer because the parser works on its own copies of the iterators;
    // a count inside one would not reach the builder.
    LineCountingIterator(const char* at, int* line) : _at(at), _line(line) {}
    reference operator*() const { return *_at; }
    LineCountingIterator& operator++() {
        if (*_at == '\n') ++*_line;
        ++_at;
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return _at == other._at; }
    bool operator!=(const LineCountingIterator& other) const { return _at != other._at; }

private:
    const char* _at;
    int* _line;
};

// Builds the document like the library's own reader and adds each object's line.
class LinedBuilder : public nlohmann::json_sax<json> {
public:
    explicit LinedBuilder(const int* line) : _line(line) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(v); }
    bool binary(binary_t& v) override { return put(json::binary(v)); }
    bool start_object(std::size_t) override {
        json* made = put(json::object());
        (*made)[kLineKey] = *_line;
        _open.push_back(made);
        return true;
    }
    bool key(string_t& k) override {
        _key = k;
        return true;
    }
    bool end_object() override {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        _open.push_back(put(json::array()));
        return true;
    }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    // Returning false ends the parse, with the counter still at the line the reader had reached.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        _error = e.what();
        return false;
    }

    json result;
    std::string _error;

private:
    json* put(json value) {
        if (_open.empty()) {
            result = std::move(value);
            return &result;
        }
        json& parent = *_open.back();
        if (parent.is_array()) {
            // push_back may move the array's earlier elements, yet no pointer in _open goes stale:
            // those elements are closed and popped, and an outer container does not grow while an
            // inner one is open.
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // One _key is enough, since a value is placed before any nested key can overwrite it. A
        // repeated key replaces the earlier value.
        json& slot = parent[_key];
        slot = std::move(value);
        return &slot;
    }

    const int* _line;
    std::vector<json*> _open;
    std::string _key;
};

}  // namespace

json readLinedJson(const fs::path& file) {
    const std::string text = readSource(file);
    int line = 1;
    LinedBuilder builder(&line);
    const bool ok = json::sax_parse(LineCountingIterator(text.data(), &line),
                                    LineCountingIterator(text.data() + text.size(), &line), &builder);
    if (!ok) throw PackError(file, line, "not valid JSON (" + builder._error + ")");
    // A member is not moved on return by itself; without the move the whole document would be
    // copied.
    return std::move(builder.result);
}

int lineOf(const json& object) {
    if (!object.is_object()) return 0;
    auto it = object.find(kLineKey);
    // 0 makes PackError leave the line out; lists, strings and numbers have no line of their own.
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void failAt(const fs::path& file, const json& object, const std::string& reason) {
    throw PackError(file, lineOf(object), reason);
}

}  // namespace pack::armature
