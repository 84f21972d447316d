// Where the player's files go unless the command line says otherwise.
#include "platform/storage/data_folder.hpp"

#include <cstdlib>

#include "platform/storage/store.hpp"

namespace quendral {

std::string defaultDataFolder() {
    for (const auto& [variable, rest] : {std::pair{"XDG_DATA_HOME", "/quendral"}, {"HOME", "/.local/share/quendral"}}) {
        const char* base = std::getenv(variable);
        if (base && base[0] == '/') return std::string(base) + rest;
    }
    throw StoreError("There is no home folder to save in; name a folder with --data");
}

}  // namespace quendral
