#include "runtime/io/Fetch.h"

#include "runtime/base/Scheduler.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/HttpClient.h"

namespace vavar {

void fetch(std::string_view address, FetchCompletion completion) {
    if (!completion) {
        return;
    }
    const Owner* owner = completion.owner();
    if (isWebAddress(address)) {
        const auto deliver = [completion = std::move(completion)](const HttpResponse& response) {
            auto bytes = response.ok() ? Result<std::string>(response.body) : Failure{response.error};
            completion(bytes);
        };
        HttpClient::current().send({std::string(address)}, owner ? HttpClient::Completion(owner, deliver)
                                                                 : HttpClient::Completion::unowned(deliver));
        return;
    }
    Scheduler::current().post(Callback<>::unowned([completion = std::move(completion), address = std::string(address)] {
        if (completion) {
            auto bytes = FileSystem::current().package().read(address);
            completion(bytes);
        }
    }));
}

} // namespace vavar
