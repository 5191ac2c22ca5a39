/*
 * Keeps one rating entry at a time and moves it from unsent to pending to accepted or refused.
 * Offer builds the entry and tries to send it at once; Tick retries an unsent one and polls a
 * pending one. Both requests share the `_asking` flag, so one is in flight at a time, and their
 * callbacks compare generations to ignore answers about a replaced entry. Settle records the final
 * result.
 */
#include "services/rating/RatingEntrySender.h"

#include <sodium.h>

#include <utility>

#include "container/EngineObjectContainer.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "model/ChapterName.h"
#include "save/DataBaseConfig.h"
#include "save/SaveSystem.h"
#include "services/profile/PlayerNameRules.h"
#include "services/rating/RaitingController.h"
#include "services/rating/RaitingWindow.h"

namespace services {
namespace {
using nlohmann::json;
using Clock = std::chrono::steady_clock;

std::string Base64Url(const std::string& bytes) {
    // The computed length includes the terminating zero: 4 bytes need 6 characters plus the zero,
    // so the buffer starts at 7 and is cut to 6 below.
    std::string text(
        sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}
}  // namespace

RatingEntrySender::RatingEntrySender(save::SaveSystem& saveSystem,
                                     save::DataBaseConfig& dataBaseConfig,
                                     olm::quillon::EngineObjectContainer& engineObjects,
                                     RaitingController& raitingController,
                                     engine::Localization& localization, IRatingEntries* entries)
    : _saveSystem(saveSystem),
      _dataBaseConfig(dataBaseConfig),
      _engineObjects(engineObjects),
      _raitingController(raitingController),
      _localization(localization),
      _entries(entries),
      _alive(std::make_shared<RatingEntrySender*>(this)) {}

void RatingEntrySender::Offer(std::string replayBytes, int wave) {
    // After an offer of wave 12, another 12 or a 9 is dropped and a 15 replaces it. This check and
    // the table lookup come before any member changes, so a dropped offer leaves the current entry
    // as it was.
    if (!_entries || wave < 1 || replayBytes.empty() || wave <= _wave) return;
    const std::string_view mode = battle::ToString(battle::ChapterName::EndlessAncientForest);
    const save::Raitingdatabase* table = _dataBaseConfig.FindRating(mode);
    if (!table) return;
    const auto text = [this](save::NameField field) {
        return _saveSystem.GetValue<std::string>(field).value_or(std::string());
    };
    // Only fields the server takes: a name it would refuse would refuse the whole entry.
    json row{{table->NameSavefield, wave}};
    if (const std::string name = text(save::NameField::NamePlayer); PlayerNameRules::IsValid(name))
        row[table->NamePlayer] = name;
    // An empty id, or one longer than 64 bytes, is left out and the entry goes without it.
    for (const auto& [field, key] : {std::pair{save::NameField::NameAvatar, "AvatarId"},
                                     std::pair{save::NameField::NameFrame, "FrameId"}})
        if (const std::string value = text(field); !value.empty() && value.size() <= 64)
            row[key] = value;
    _unsent = {{"mode", std::string(mode)}, {"row", row}, {"replay", Base64Url(replayBytes)}};
    _wave = wave;
    // From here on, an answer to a request made for the previous entry no longer matches and
    // cannot change this one's state.
    ++_generation;
    _id.clear();
    _reason.clear();
    _state = State::Unsent;
    // Does nothing while another request is in flight; the entry then stays Unsent and a later
    // Tick sends it.
    Send();
    Show();
}

void RatingEntrySender::Tick() {
    // The wait counts from the last answer, not from the last request, so a slow server is not
    // asked again while it is still answering.
    if (_asking || Clock::now() < _nextTry) return;
    if (_state == State::Unsent) Send();
    if (_state == State::Pending) AskStatus();
}

void RatingEntrySender::Send() {
    if (!_entries || _asking) return;
    // Set before the call, because an answer delivered during the call clears it; set afterwards,
    // it would stay true and block every later request.
    _asking = true;
    std::weak_ptr<RatingEntrySender*> alive = _alive;
    _entries->SubmitRatingEntry(_unsent,
                                [alive, generation = _generation](RatingEntryAnswer answer) {
                                    const auto self = alive.lock();
                                    if (!self) return;
                                    RatingEntrySender& me = **self;
                                    // The flag and the next time are updated even for an outdated
                                    // answer; otherwise the entry that replaced it could never be
                                    // sent.
                                    me._asking = false;
                                    me._nextTry = Clock::now() + me._pollEvery;
                                    // If wave 12 went out as generation 1 and wave 15 was offered
                                    // meanwhile, the answer for 1 stops here and wave 15 remains
                                    // Unsent.
                                    if (generation != me._generation) return;
                                    if (answer.What == RatingEntryAnswer::Kind::Later)
                                        return;  // still Unsent
                                    if (answer.What == RatingEntryAnswer::Kind::Refused)
                                        return me.Settle(State::Refused, answer.Error);
                                    me._id = answer.Body.value("entry", std::string());
                                    // The payload, replay included, is needed only for resending,
                                    // so it is released once the server has taken the entry.
                                    me._unsent = nullptr;
                                    me._state = State::Pending;
                                    me.Show();
                                });
}

// Called only from Tick, which has already checked that no request is in flight and that the entry
// is pending.
void RatingEntrySender::AskStatus() {
    _asking = true;
    std::weak_ptr<RatingEntrySender*> alive = _alive;
    _entries->RatingEntryStatus(_id, [alive, generation = _generation](RatingEntryAnswer answer) {
        const auto self = alive.lock();
        if (!self) return;
        RatingEntrySender& me = **self;
        me._asking = false;
        me._nextTry = Clock::now() + me._pollEvery;
        if (generation != me._generation) return;
        if (answer.What == RatingEntryAnswer::Kind::Later) return;
        if (answer.What == RatingEntryAnswer::Kind::Refused)
            return me.Settle(State::Refused, answer.Error);
        const std::string status = answer.Body.value("status", std::string());
        // Any other status text leaves the entry Pending, so it is asked about again after the
        // poll interval.
        if (status == "accepted") me.Settle(State::Accepted, {});
        if (status == "refused") me.Settle(State::Refused, answer.Body.value("reason", ""));
    });
}

// Accepted and Refused are final: Tick has nothing to do in either state until Offer brings a
// better wave.
void RatingEntrySender::Settle(State state, std::string reason) {
    _state = state;
    _reason = std::move(reason);
    if (state == State::Refused)
        engine::Log::Warning("rating: the wave " + std::to_string(_wave) +
                             " entry was refused: " + _reason);
    Show();
    // The verified row is on the table now.
    if (state == State::Accepted) _raitingController.GetLeaders();
}

std::string RatingEntrySender::StatusLine() const {
    const char* term = nullptr;
    switch (_state) {
        case State::None:
            return {};
        case State::Unsent:
            term = "Rating/EntryUnsent";
            break;
        case State::Pending:
            term = "Rating/EntryPending";
            break;
        case State::Accepted:
            term = "Rating/EntryAccepted";
            break;
        case State::Refused:
            term = "Rating/EntryRefused";
            break;
    }
    // A refused wave 12 reads as the translated term, then "12", then a colon and the reason;
    // without a reason the line ends at the number.
    std::string line = _localization.Translate(term) + " " + std::to_string(_wave);
    if (_state == State::Refused && !_reason.empty()) line += ": " + _reason;
    return line;
}

void RatingEntrySender::Show() const {
    RaitingWindow* window = nullptr;
    if (_engineObjects.TryGetObject(window)) window->SetEntryStatus(StatusLine());
}

}  // namespace services
