/*
 * Walks the disk with message boxes, one page of entries at a time. The file callback is kept in
 * _onFile while showPage and open call each other through the answers: a folder leads to another
 * page, and a file is read and handed to the callback. Since those later steps run on this object,
 * browse must set _onFile before it shows the first page.
 */
#include "runtime/browse/FileBrowser.h"

#include "runtime/app/Host.h"
#include "runtime/io/Files.h"

namespace vavar {

namespace {

// With 12 entries the pages start at 0, 5 and 10, and the last holds two and offers no "More".
constexpr std::size_t PAGE_LENGTH = 5;

bool isFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

} // namespace

void FileBrowser::browse(Callback<const Result<std::string>&> onFile) {
    _onFile = std::move(onFile);
    showPage(std::filesystem::current_path(), 0);
}

std::vector<FileBrowser::Path> FileBrowser::entriesOf(const Path& folder) const {
    std::vector<Path> entries;
    std::error_code unreadable;
    // A folder that cannot be read yields an empty listing instead of an exception, so its page
    // still offers "Cancel" and "Up".
    for (const Path& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        if (isFolder(entry) || std::ranges::count(_filter.extensions, entry.extension().string()) > 0) {
            entries.push_back(entry);
        }
    }
    // False sorts before true, which puts files ahead of folders, each group in path order.
    std::ranges::sort(entries, {}, [](const Path& entry) { return std::pair(isFolder(entry), entry); });
    return entries;
}

void FileBrowser::showPage(const Path& folder, std::size_t first) {
    std::vector<std::string> labels;
    std::vector<Callback<>> choices;
    // Labels and choices must grow together, because the answer's index into the one picks from
    // the other.
    const auto offer = [&](std::string label, Callback<> choice) {
        labels.push_back(std::move(label));
        choices.push_back(std::move(choice));
    };

    const std::vector<Path> entries = entriesOf(folder);
    const std::size_t end = std::min(first + PAGE_LENGTH, entries.size());
    for (std::size_t i = first; i < end; ++i) {
        offer(entries[i].filename().string(), {this, [this, entry = entries[i]] { open(entry); }});
    }
    if (end < entries.size()) {
        offer("More", {this, [this, folder, end] { showPage(folder, end); }});
    }
    offer("Cancel", {});
    // The parent of a root folder is the root itself, so there "Up" shows the same folder from its
    // first page.
    offer("Up", {this, [this, folder] { open(folder.parent_path()); }});

    const auto onAnswer = [choices](int index) {
        if (index >= 0) {
            choices.at(static_cast<std::size_t>(index))();
        }
    };
    Host::current().showMessage(_filter.name, folder.string(), labels, {this, onAnswer});
}

void FileBrowser::open(const Path& entry) {
    if (isFolder(entry)) {
        showPage(entry, 0);
    } else {
        _onFile(readFile(entry));
    }
}

} // namespace vavar
