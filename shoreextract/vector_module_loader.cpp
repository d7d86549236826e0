#include "vector_module.h"

#include "failure.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace {

// The folder of the running program, from the kernel rather than argv or the
// environment, so that nothing outside the install decides what is loaded.
std::string program_folder()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    std::string folder(path, static_cast<std::size_t>(length));
    return folder.substr(0, folder.rfind('/'));
}

const VectorModule& load()
{
    std::string folder = program_folder();
    std::string error;
    for (const std::string& candidate :
         {folder + "/" VECTOR_MODULE_FILE, folder + "/" VECTOR_MODULE_INSTALLED "/" VECTOR_MODULE_FILE}) {
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            error = dlerror();
            continue;
        }
        // Loaded once for the run and never closed: GDAL's drivers stay registered.
        using Entry = const VectorModule* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, VECTOR_MODULE_ENTRY));
        if (entry)
            return *entry();
        error = dlerror();
    }
    throw Failure("Can't load the reader of vector sources: %s\n", error.c_str());
}

} // namespace

const VectorModule& vector_module()
{
    static const VectorModule& module = load();
    return module;
}
