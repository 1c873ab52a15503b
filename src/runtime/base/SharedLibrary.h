#pragma once

#include "runtime/base/Result.h"

#include <string>

namespace vavar {

/// A library of the system that the game loads while it runs, rather than the system's loader at
/// its start. It stays loaded until the program ends, and no other library sees its symbols.
class SharedLibrary {
public:
    /// By the file name that the system's loader looks for, such as "libz.so.1".
    [[nodiscard]] static Result<SharedLibrary> load(const std::string& fileName);

    /// Loads the library the first time, and gives the table of its functions that `fill` sets
    /// up; later calls give the same table, or the same failure.
    template <class Table, class Fill>
    [[nodiscard]] static Result<const Table*> loadOnce(const std::string& fileName, Fill fill) {
        static const Result<Table> loaded = [&]() -> Result<Table> {
            const Result<SharedLibrary> library = load(fileName);
            if (!library) {
                return library.failure();
            }
            Table table;
            if (const Result<void> filled = fill(*library, table); !filled) {
                return filled.failure();
            }
            return table;
        }();
        if (!loaded) {
            return loaded.failure();
        }
        return &*loaded;
    }

    /// Points `function` at the library's function of that name.
    template <class Function>
    Result<void> find(Function*& function, const std::string& name) const {
        const Result<void*> found = address(name);
        if (!found) {
            return found.failure();
        }
        function = reinterpret_cast<Function*>(*found);
        return {};
    }

private:
    SharedLibrary(void* handle, std::string fileName) : _handle(handle), _fileName(std::move(fileName)) {}

    [[nodiscard]] Result<void*> address(const std::string& name) const;

    void* _handle;
    std::string _fileName;
};

} // namespace vavar
