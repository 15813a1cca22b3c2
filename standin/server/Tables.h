#pragma once
// The tables of the packed assets, as the stand-in server reads them: the same "ziv_*.dat" files that the client
// reads, each loaded once on first use. A file that is missing or damaged is logged by name and fills nothing.
//
//   const auto& words = request.core().tables.get<tbl::ziv_keyword_data>();

#include <google/protobuf/message.h>

#include <filesystem>
#include <map>
#include <memory>

namespace standin {

class Tables {
public:
    // assetDir empty: no tables (every container is empty).
    explicit Tables(std::filesystem::path assetDir) : _assetDir(std::move(assetDir)) {}

    template <class Container>
    const Container& get() {
        auto& slot = _loaded[Container::descriptor()];
        if (!slot) {
            auto container = std::make_unique<Container>();
            load(*container);
            slot = std::move(container);
        }
        return static_cast<const Container&>(*slot);
    }

private:
    void load(google::protobuf::Message& container);

    std::filesystem::path _assetDir;
    std::map<const google::protobuf::Descriptor*, std::unique_ptr<google::protobuf::Message>> _loaded;
};

}  // namespace standin
