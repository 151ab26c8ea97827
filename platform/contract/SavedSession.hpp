#pragma once

// The saved form of an unfinished single-player match: its configuration, seats and state,
// stored as Base64 text of a binary property list, with the version that wrote it.

#include "host/json/Base64.hpp"
#include "host/json/CodableMacros.hpp"
#include "host/plist/PropertyList.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/NetworkVersion.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/SessionSaveError.hpp"
#include "platform/foundation/Logging.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

template <typename Game> struct RestoreSessionData {
    typename Game::ConfigurationType configuration;
    std::vector<PlayerSlotState<Game>> playerSlots;
    typename Game::GameCreationDataType data;
    std::int64_t dataVersion = 0;
    NetworkVersionType appVersion = NetworkVersionType::debug();

    // Stamped with the running application's version.
    static RestoreSessionData stamped(typename Game::ConfigurationType configuration,
                                      std::vector<PlayerSlotState<Game>> playerSlots,
                                      typename Game::GameCreationDataType data) {
        const NetworkVersionType version = NetworkVersion::current();
        return {std::move(configuration), std::move(playerSlots), std::move(data),
                NetworkVersion::packedMajorMinor(version), version};
    }
};

// What a caller gets back when it resumes a match.
template <typename Game> struct RestoredGameState {
    typename Game::GameCreationDataType data;
    std::int64_t dataVersion = 0;
    typename Game::ConfigurationType configuration;
    NetworkVersionType appVersion;
    std::vector<PlayerSlotState<Game>> playerSlots;
};

template <typename Game> struct SavedSession {
    std::string id;    // the save slot's state-restoration id
    std::string label; // "Local state for <game> for save slot <slot>"
    host::Date created;
    RestoreSessionData<Game> restoreSessionData;
    std::string version; // "1.4.2" or "Debug"
};

// Current form: "data", "configuration", "playerSlots", "dataVersion", "appVersion".
template <typename Game> void encodeCoded(host::Encoder& encoder, const RestoreSessionData<Game>& value) {
    auto container = encoder.keyed();
    container.encode("data", value.data);
    container.encode("configuration", value.configuration);
    container.encode("playerSlots", value.playerSlots);
    container.encode("dataVersion", value.dataVersion);
    container.encode("appVersion", value.appVersion);
}

namespace detail {

// A saving whose seat count does not fit its configuration could never start a match: it is
// refused here with a clear error instead of failing later in the seat table.
template <typename Game> void checkSeatCount(const RestoreSessionData<Game>& value, const char* form) {
    const auto expected = value.configuration.numberOfPlayerSlots();
    if (static_cast<std::int64_t>(value.playerSlots.size()) == expected)
        return;
    const std::string message = std::string("discarding saved session in the ") + form + " form: it has " +
                                std::to_string(value.playerSlots.size()) +
                                " seats but its configuration needs " + std::to_string(expected);
    logMessage(message, LogCategory::sessionCache);
    throw host::DecodingError::dataCorrupted({}, message);
}

} // namespace detail

// The current form, else the older one: a value that is not the current form is read again
// as the older form, whose error is the one passed on.
template <typename Game> void decodeCoded(const host::Decoder& decoder, RestoreSessionData<Game>& value) {
    bool current = false;
    try {
        auto container = decoder.keyed();
        value.dataVersion = container.template decode<std::int64_t>("dataVersion");
        value.data = container.template decode<typename Game::GameCreationDataType>("data");
        value.appVersion = container.template decode<NetworkVersionType>("appVersion");
        value.configuration = container.template decode<typename Game::ConfigurationType>("configuration");
        value.playerSlots = container.template decode<std::vector<PlayerSlotState<Game>>>("playerSlots");
        current = true;
    } catch (const host::DecodingError&) {
        // Not the current form: try the older form below.
    }
    if (current) {
        detail::checkSeatCount(value, "current");
        return;
    }
    auto container = decoder.keyed();
    value.data = container.template decode<typename Game::GameCreationDataType>("data");
    value.appVersion = container.template decode<NetworkVersionType>("appVersion");
    value.configuration = container.template decode<typename Game::ConfigurationType>("configuration");
    value.playerSlots = defaultPlayerSlots<Game>();
    value.dataVersion = 1;
    detail::checkSeatCount(value, "older");
}

// The keyed form of a whole saved session, for callers that keep one as a single value; the
// store keeps its fields in columns of their own instead.
template <typename Game> void encodeCoded(host::Encoder& encoder, const SavedSession<Game>& value) {
    auto container = encoder.keyed();
    container.encode("id", value.id);
    container.encode("label", value.label);
    container.encode("created", value.created);
    container.encode("restoreSessionData", value.restoreSessionData);
    container.encode("version", value.version);
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, SavedSession<Game>& value) {
    auto container = decoder.keyed();
    value.id = container.template decode<std::string>("id");
    value.label = container.template decode<std::string>("label");
    value.created = container.template decode<host::Date>("created");
    value.restoreSessionData = container.template decode<RestoreSessionData<Game>>("restoreSessionData");
    value.version = container.template decode<std::string>("version");
}

template <typename Game> struct SavedSessionPayload {
    // Base64 of the binary property list of the current form.
    static std::string write(const RestoreSessionData<Game>& value) {
        return host::base64Encode(host::encodePropertyList(value));
    }

    // Reads the current form, else the older form (configuration, data and version only:
    // default seats, data version 1). Text that is not Base64 fails with unableToLoad; a
    // property list of neither form with the older form's error.
    static RestoreSessionData<Game> read(const std::string& text) {
        auto bytes = host::base64Decode(text);
        if (!bytes)
            throw SessionSaveError(SessionSaveError::Case::unableToLoad);
        const host::CodingValue tree = host::decodeBinaryPropertyList(*bytes);
        RestoreSessionData<Game> value;
        decodeCoded(host::Decoder(tree), value);
        return value;
    }
};

} // namespace platform
