/*
 * Runs the sign-in chain against local stand-alone services: the platform obtains an id token from
 * the identity provider, the controller turns it into a cloud credential, and the cloud verifies
 * it with the same provider. The tests cover the good path, the ways it can end with nobody signed
 * in, tokens that were forged or altered, and the scene component that starts the chain. The local
 * services answer within the call, so results are checked at once without pumping frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/rating/AuthenticationController.h"
#include "services/rating/LocalCloudAuthentication.h"
#include "services/rating/LocalIdentityProvider.h"
#include "services/rating/LocalPlatformSignIn.h"
#include "services/rating/SignInBehaviour.h"

namespace services::testing {
namespace {

constexpr const char* Client = "grovewarden-web";

// What the controller writes to the console while it lives.
class ConsoleCapture {
  public:
    // _text is declared before _previous, so its buffer already exists when this initialiser
    // installs it. The call to rdbuf hands back the old buffer, which is kept for the destructor.
    ConsoleCapture() : _previous(std::clog.rdbuf(_text.rdbuf())) {}
    // std::clog outlives this object, so leaving the redirect in place would make later output
    // write to a destroyed buffer.
    ~ConsoleCapture() { std::clog.rdbuf(_previous); }
    std::string Text() const { return _text.str(); }

  private:
    std::ostringstream _text;
    std::streambuf* _previous;
};

// The device's account, the identity provider that signs its tokens and the cloud service
// that checks them for `serviceClient`.
struct SignInWorld {
    explicit SignInWorld(LocalIdentityProvider::Clock clock = {},
                         std::string serviceClient = Client)
        : provider(std::move(clock)), cloud(provider, std::move(serviceClient)) {
        platform.SetAccount(LocalAccount{"acct-42", "Robin", "robin@example.org"});
        // The client id has to be set before Initialize, since it goes into the request sent to
        // the platform and the token is issued for it.
        controller.SetWebClientId(Client);
    }

    // The order is required: platform and cloud hold on to the provider, and the controller is
    // built from both, so each must be constructed after what it uses.
    LocalIdentityProvider provider;
    LocalPlatformSignIn platform{provider};
    LocalCloudAuthentication cloud;
    AuthenticationController controller{platform, cloud};
};

TEST(SignInTest, SignsInWithAVerifiedIdTokenForTheGamesClient) {
    SignInWorld world;
    const engine::Promise<> done = world.controller.Initialize();

    EXPECT_TRUE(done.IsResolved());
    EXPECT_EQ(world.controller.UserName(), "Robin");
    EXPECT_EQ(world.controller.UserID(), "acct-42");
    EXPECT_EQ(world.controller.CurrentUserId(), "acct-42");
    const PlatformSignInConfiguration& request = world.platform.Configuration();
    EXPECT_EQ(request.WebClientId, Client);
    EXPECT_TRUE(request.RequestIdToken);
    EXPECT_TRUE(request.RequestEmail);
    EXPECT_FALSE(request.UseGameSignIn);
}

TEST(SignInTest, EveryOtherEndingResolvesWithNobodySignedInAndSaysWhy) {
    struct Case {
        const char* what;
        // A factory instead of a ready world, so that each case gets a fresh one that no other
        // case has signed in to. The world stays on the heap because its members are built on one
        // another and must not change address.
        std::function<std::unique_ptr<SignInWorld>()> make;
        // Text that must occur somewhere in the console output, not the whole output.
        const char* message;
    };
    const Case cases[] = {
        {"the platform fails",
         [] {
             auto world = std::make_unique<SignInWorld>();
             world->platform.SetNextOutcome(SignInStatus::Failed);
             return world;
         },
         "Fault"},
        {"the player cancels",
         [] {
             auto world = std::make_unique<SignInWorld>();
             world->platform.SetNextOutcome(SignInStatus::Canceled);
             return world;
         },
         "Login Cancel"},
        {"no account on the device",
         [] {
             auto world = std::make_unique<SignInWorld>();
             world->platform.SetAccount(std::nullopt);
             return world;
         },
         "Fault"},
        {"the cloud sign-in is canceled",
         [] {
             auto world = std::make_unique<SignInWorld>();
             world->cloud.CancelNextSignIn();
             return world;
         },
         "SignInWithCredentialAsync was canceled"},
        {"a token for another client",
         [] { return std::make_unique<SignInWorld>(LocalIdentityProvider::Clock{}, "other"); },
         "SignInWithCredentialAsync encountered an error: the id token was issued for another "
         "client"},
        {"a token that expired on the way",
         [] {
             // Each reading of the clock is a token lifetime later than the one before.
             auto calls = std::make_shared<std::int64_t>(0);
             // std::function copies its target, and the copies must go on from the same count, so
             // the counter is shared. The first reading gives 1000 and the second 1000 plus one
             // lifetime, which puts a token issued at the first out of date by the second.
             return std::make_unique<SignInWorld>([calls] {
                 return 1000 + (*calls)++ * LocalIdentityProvider::TokenLifetimeSeconds;
             });
         },
         "SignInWithCredentialAsync encountered an error: the id token has expired"},
        {"an account id that is not a path segment",
         [] {
             auto world = std::make_unique<SignInWorld>();
             world->platform.SetAccount(LocalAccount{"../acct-1", "Eve", ""});
             return world;
         },
         "SignInWithCredentialAsync encountered an error: the account id is not usable"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SignInWorld> world = c.make();
        // The capture starts after the world is made, so only output from Initialize and later is
        // searched.
        ConsoleCapture console;
        const engine::Promise<> done = world->controller.Initialize();
        // The promise resolves even when sign-in fails. Code waiting on it has to look at the user
        // id, which is empty when nobody is signed in.
        EXPECT_TRUE(done.IsResolved()) << c.what;
        EXPECT_EQ(world->controller.CurrentUserId(), "") << c.what;
        EXPECT_EQ(world->controller.UserName(), "") << c.what;
        EXPECT_NE(console.Text().find(c.message), std::string::npos)
            << c.what << ": " << console.Text();
    }
}

TEST(SignInTest, ATokenSignedByAnyoneElseIsRefused) {
    SignInWorld world;
    // A second provider issues a token with the same account id, name and client as a genuine one,
    // which leaves the signature as the reason for refusal.
    const LocalIdentityProvider forger;
    const std::string forged = forger.IssueToken(LocalAccount{"acct-42", "Robin", ""}, Client);
    CloudSignInResult answer;
    world.cloud.SignInWithCredential(world.cloud.GetCredential(forged),
                                     [&answer](CloudSignInResult result) { answer = result; });
    EXPECT_EQ(answer.Status, SignInStatus::Failed);
    EXPECT_EQ(answer.Error, "the id token's signature is not valid");
    EXPECT_EQ(world.cloud.CurrentUser(), nullptr);

    // Claims altered after signing are refused the same way.
    std::string altered = world.provider.IssueToken(LocalAccount{"acct-42", "Robin", ""}, Client);
    // Picks a replacement that surely differs: an 'A' becomes 'B' and anything else becomes 'A'. A
    // fixed letter could happen to match and leave the token valid.
    altered[3] = altered[3] == 'A' ? 'B' : 'A';
    world.cloud.SignInWithCredential({altered},
                                     [&answer](CloudSignInResult result) { answer = result; });
    EXPECT_EQ(answer.Status, SignInStatus::Failed);
    EXPECT_EQ(world.cloud.CurrentUser(), nullptr);
}

TEST(SignInTest, TheSceneComponentSignsInWhenItStarts) {
    SignInWorld world;
    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("SignIn");
    auto& signIn = object.AddComponent<SignInBehaviour>(Client, world.platform, world.cloud);
    // Adding the component does not sign in yet; that happens in the first scene update below.
    EXPECT_FALSE(signIn.IsSignedIn());
    scene.RunUpdate();

    EXPECT_TRUE(signIn.IsSignedIn());
    EXPECT_EQ(signIn.DisplayName(), "Robin");
    EXPECT_EQ(signIn.UserId(), "acct-42");
    EXPECT_EQ(world.platform.Configuration().WebClientId, Client);
}

TEST(SignInTest, TheSceneComponentLogsAFailedSignIn) {
    SignInWorld world;
    world.platform.SetNextOutcome(SignInStatus::Failed);
    // The capture has to exist before the update that starts the component, since that is when the
    // failure is logged.
    engine::LogCapture log;
    engine::Scene scene;
    auto& signIn = scene.CreateGameObject("SignIn").AddComponent<SignInBehaviour>(
        Client, world.platform, world.cloud);
    scene.RunUpdate();

    EXPECT_FALSE(signIn.IsSignedIn());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Fault"));
}

}  // namespace
}  // namespace services::testing
