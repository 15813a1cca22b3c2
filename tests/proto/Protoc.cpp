/*
 * Turns text into message bytes and back by running protoc as a child process. encode and decode
 * both go through run, which hands the input over in a temporary file, has a shell start protoc
 * with the schemas as arguments, and returns the captured output or throws with the captured
 * complaint. No state is kept between calls. The schema directory and the protoc program come from
 * the environment.
 */
#include "Protoc.h"
#include "support/Environment.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace protoc {
namespace fs = std::filesystem;

namespace {

// A quote inside closes the string, adds an escaped quote and opens it again: a'b becomes
// 'a'\''b'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Every schema of proto/protocol, sorted so that protoc sees them in a fixed order.
std::string schemaArguments() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(test::pathFromEnvironment("TALSUN_PROTO_DIR") / "protocol"))
        if (entry.path().extension() == ".proto") files.push_back("protocol/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    std::string args;
    for (const auto& f : files)
        args += " " + quoted(f);
    return args;
}

class TempFile {
public:
    TempFile() {
        std::string pattern = (fs::temp_directory_path() / "talsun-protoc-XXXXXX").string();
        // mkstemp creates the file and writes its name over the X's, so the descriptor can be
        // closed at once.
        int fd = mkstemp(pattern.data());
        if (fd < 0) throw std::runtime_error("cannot make a temporary file");
        close(fd);
        _path = pattern;
    }
    ~TempFile() {
        std::error_code ignored;
        fs::remove(_path, ignored);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const fs::path& path() const { return _path; }
    // The unnamed stream closes at the end of the statement, so the data is handed to the file
    // before protoc starts.
    void write(std::string_view data) const {
        std::ofstream(_path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
    }
    std::string read() const {
        std::ifstream in(_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    fs::path _path;
};

std::string run(std::string_view mode, std::string_view type, std::string_view input) {
    TempFile in, out, err;
    in.write(input);
    // protoc must start in the schema directory, because -I. and the protocol/ names are relative
    // to it.
    std::string command = "cd " + quoted(test::pathFromEnvironment("TALSUN_PROTO_DIR").string()) + " && " +
                          quoted(test::pathFromEnvironment("TALSUN_PROTOC").string()) + " -I. --" + std::string(mode) +
                          "=" + std::string(type) + schemaArguments() + " < " + quoted(in.path().string()) + " > " +
                          quoted(out.path().string()) + " 2> " + quoted(err.path().string());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("protoc --" + std::string(mode) + " " + std::string(type) + ": " + err.read());
    return out.read();
}

}  // namespace

std::string encode(std::string_view type, std::string_view text) {
    return run("encode", type, text);
}

std::string decode(std::string_view type, std::string_view bytes) {
    return run("decode", type, bytes);
}

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, so that a byte such as cb gives the indexes 12 and 11 and not a negative one.
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace protoc
