#pragma once
// Store pages opened in the desktop's browser or store app through xdg-open, for
// the store page forms the game links to and nothing else.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/net/Net.h"

namespace Brindlo::Engine {

class XdgUrlOpener final : public IUrlOpener {
public:
    // Starts a program from its argument vector (program first); true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    explicit XdgUrlOpener(Launcher launcher = SpawnDetached);

    bool Open(const std::string& url) override;

    // The whole URL is one of:
    //   https://play.google.com/store/apps/details?id=<package>
    //   market://details?id=<package>
    //   https://apps.apple.com/[<cc>/]app/[<slug>/]id<digits>
    //   itms-apps://itunes.apple.com/app/id<digits>
    // with <package> an application id (dotted names of letters, digits and '_'), <cc>
    // two lowercase letters, <slug> lowercase letters, digits and '-'; at most 256 characters.
    static bool IsAllowedStoreUrl(std::string_view url);

    // posix_spawnp with the arguments as they are (no shell), stdin from /dev/null and no
    // descriptor above stderr inherited; a detached thread reaps the child, so nothing waits.
    static bool SpawnDetached(const std::vector<std::string>& arguments);

private:
    Launcher launcher_;
};

}  // namespace Brindlo::Engine
