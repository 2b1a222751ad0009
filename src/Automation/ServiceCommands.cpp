/*
 * Registers script commands that move the backend clock, choose overlay answers, save, grant
 * currency and buy from the two shops. The checks look only at the form of the arguments; what
 * depends on the running game, such as a signed-in player or a shop row that can be bought, is
 * tested in the action and thrown as an error. Actions parse again the text that the check
 * accepted, which is why they dereference the results untested. The two purchase commands let a
 * frame pass, while the others go straight on.
 */
#include "Automation/ServiceCommands.h"

#include "Controller/CurrencyController.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/Enums/EnumTraits.h"
#include "Managers/Manager.h"
#include "Services/AdManager.h"
#include "Services/BackendLogin.h"
#include "Services/BackendStore.h"
#include "Services/GameServices.h"
#include "Services/InAppPurchases.h"

#include "platform/Backend/BackendClock.h"
#include "platform/Overlays/AutoPresenter.h"

#include "engine/Core/Routines.h"
#include "engine/System/NumberText.h"

#include <stdexcept>

namespace {

// Matching is case-sensitive. The check and the action both use this mapping, so a name that
// passes the first has a value in the second.
std::optional<Platform::OverlayKind> OverlayKindOf(const std::string& text) {
    if (text == "signIn") return Platform::OverlayKind::SignIn;
    if (text == "ad") return Platform::OverlayKind::RewardedAd;
    if (text == "purchase") return Platform::OverlayKind::Purchase;
    return std::nullopt;
}

// Unlike ScriptCommandSet::NonNegativeInteger this lets negative numbers through, so "grant Gold
// -50" passes the check and hands -50 to GetReward.
std::optional<int64_t> Integer(const std::string& text) { return Engine::NumberText::Integer<int64_t>(text); }

// Fetches the store at each use instead of keeping it, and turns a null one into an error, so the
// save commands can use the reference directly.
BackendStore& Store() {
    BackendStore* store = BackendLogin::Store();
    if (!store) throw std::runtime_error("nobody is signed in: there is no save to write");
    return *store;
}

// The checker keeps the usage pointer, not a copy of the text, so the text must outlive the
// command set; the string literals passed below do.
ScriptCommandSet::Checker ShopId(const char* usage) {
    return [usage](const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return std::string("usage: ") + usage;
        if (!Integer(args[0])) return "'" + args[0] + "' is not a shop row id";
        return {};
    };
}

} // namespace

void ServiceCommands::AddTo(ScriptCommandSet& set) {
    set.Add(
        "clock",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 1) return "usage: clock +DURATION (for example +48h, -1d, +90m, +1d12h)";
            // The action uses the same parser, so a text accepted here cannot fail there.
            if (!Platform::BackendClock::ParseDuration(args[0]))
                return "'" + args[0] + "' is not a signed duration of d, h, m and s (+48h, -1d)";
            return {};
        },
        [](const ScriptCommand& c) {
            GameServices::Clock().Advance(*Platform::BackendClock::ParseDuration(c.args[0]));
            return ScriptStep::Next();
        });
    set.Add(
        "overlay",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 2) return "usage: overlay signIn|ad|purchase accept|decline";
            if (!OverlayKindOf(args[0])) return "unknown overlay '" + args[0] + "' (known: signIn, ad, purchase)";
            if (args[1] != "accept" && args[1] != "decline") return "the answer is accept or decline";
            return {};
        },
        [](const ScriptCommand& c) {
            Platform::AutoPresenter* answers = GameServices::AutoAnswers();
            // There is no automatic presenter when a person answers the overlays, and that is
            // known only at run time, so the check cannot report it.
            if (!answers) throw std::runtime_error("overlays are answered by hand in a window");
            answers->SetAnswer(*OverlayKindOf(c.args[0]), c.args[1] == "accept" ? Platform::OverlayAnswer::Accepted
                                                                                : Platform::OverlayAnswer::Declined);
            return ScriptStep::Next();
        });
    // The settings popup's save button and the quit popup's save and exit.
    set.Add("save", ScriptCommandSet::Exactly(0, "save"), [](const ScriptCommand&) {
        Store().Save();
        return ScriptStep::Next();
    });
    set.Add("save-and-exit", ScriptCommandSet::Exactly(0, "save-and-exit"), [](const ScriptCommand&) {
        Store().SaveAndExit();
        return ScriptStep::Next();
    });
    // The cheat console's currency grant.
    set.Add(
        "grant",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 2) return "usage: grant CURRENCY AMOUNT";
            if (!EnumTryParse<CurrencyType>(args[0])) return "unknown currency '" + args[0] + "'";
            if (!Integer(args[1])) return "'" + args[1] + "' is not a whole number";
            return {};
        },
        [](const ScriptCommand& c) {
            CurrencyController::I().GetReward(EnumParse<CurrencyType>(c.args[0]), *Integer(c.args[1]));
            return ScriptStep::Next();
        });
    // What the in-game shop entry does when pressed: check, then pay (or watch an ad), then buy.
    set.Add("buy", ShopId("buy IN-GAME-SHOP-ID"), [](const ScriptCommand& c) {
        int32_t id = static_cast<int32_t>(*Integer(c.args[0]));
        if (!DbInGameShop::Have(id)) throw std::runtime_error("no in-game shop row " + c.args[0]);
        const DbInGameShop& row = DbInGameShop::Get(id);
        // Tested before any payment starts, so no ad is shown for a row that cannot be bought.
        if (!CurrencyController::I().CanBuy(row))
            throw std::runtime_error("shop row " + c.args[0] + " cannot be bought now");
        // Captures the id and looks the row up again when the delayed call runs, so no reference
        // to the row has to stay valid until then.
        auto schedule = [id] {
            Engine::Routines::CallDelayed(0.1f, [id] { CurrencyController::I().Buy(DbInGameShop::Get(id)); });
        };
        // For a row priced in ads the purchase is queued by the callback handed to ShowAd, not
        // here; any other price queues it at once.
        if (row.PriceType == CurrencyType::Ad)
            Manager::Ad().ShowAd(schedule);
        else
            schedule();
        // One frame passes, but the purchase sits behind the 0.1 delay, so a script that wants to
        // see its result has to add a wait of its own.
        return ScriptStep::Frames(1);
    });
    // What the in-app shop entry does: the store's purchase, granted on completion.
    set.Add("iap", ShopId("iap IN-APP-SHOP-ID"), [](const ScriptCommand& c) {
        int32_t id = static_cast<int32_t>(*Integer(c.args[0]));
        if (!DbInAppShop::Have(id)) throw std::runtime_error("no in-app shop row " + c.args[0]);
        const DbInAppShop& row = DbInAppShop::Get(id);
        // The same gate as for buy, applied to the in-app row: a refusal ends the command before
        // the store's purchase is started.
        if (!CurrencyController::I().CanBuy(row))
            throw std::runtime_error("shop row " + c.args[0] + " cannot be bought now");
        InAppPurchases::Purchase(row);
        return ScriptStep::Frames(1);
    });
}
