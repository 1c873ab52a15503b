#include "sandbox/Sandbox.h"

#include "runtime/io/FileSystem.h"
#include "sandbox/ConfirmationSheet.h"

namespace vavar {

namespace {

std::filesystem::path stateFile(const char* name) {
    return FileSystem::current().storage().root() / "sandbox" / name;
}

} // namespace

Sandbox::Sandbox() : Sandbox(ConfirmationSheet::ask) {}

Sandbox::Sandbox(const Ask& ask)
    : server(journal, neighbours, FileSystem::current().package(), stateFile("server.json"),
             Scheduler::current().now()),
      store(journal, stateFile("store.json"), ask),
      social(journal, neighbours, server, stateFile("social.json"), ask) {}

} // namespace vavar
