#include <emscripten.h>

#include "engine/media/FileOffer.h"

namespace engine {

namespace {

// The file's bytes as a download of the page, through a link clicked once.
EM_JS(int, downloadFromFolder, (const char* path, const char* name), {
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        return 0;
    }
    const url = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    return 1;
});

}  // namespace

bool offerFile(const std::string& fullPath, const std::string& name) {
    return downloadFromFolder(fullPath.c_str(), name.c_str()) != 0;
}

}  // namespace engine
