/*
 * Turns a notification variant into what a banner displays: sentence, colour, image and symbol.
 * Everything about people goes through players(), which gives an empty list for the alternatives
 * that carry none, so the colour and image fall back to defaults without checking the alternative
 * themselves.
 */
#include "platform/ingame/PlatformNotification.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/CollectionUtilities.hpp"

namespace platform {

const std::vector<NetworkPlayer>& PlatformNotification::players() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<NetworkPlayer> nobody;
    if (const auto* joined = std::get_if<playersJoined>(&value))
        return joined->players;
    if (const auto* left = std::get_if<playersLeft>(&value))
        return left->players;
    return nobody;
}

std::vector<std::string> PlatformNotification::playerNames() const {
    std::vector<std::string> names;
    for (const auto& player : players()) {
        const auto& name = player.playerData.name;
        names.push_back(name.customName ? firstCharacters(*name.customName, maximumNameLength)
                                        : loc::QFString::Nametag::DefaultName().description());
    }
    return names;
}

QFString PlatformNotification::text() const {
    if (std::holds_alternative<matchNotRecorded>(value))
        return loc::QFString::Notifications::MatchNotRecorded();
    if (const auto* due = std::get_if<reminder>(&value))
        return due->text;
    // Only joins and leaves get this far, so one flag tells them apart. Ann and Bo give "Ann,Bo"
    // when joining and "Ann, Bo" when leaving. The flag hides the function of the same name, hence
    // the platform:: qualifier below.
    const bool joined = std::holds_alternative<playersJoined>(value);
    // Every name keeps its place in the list, an empty one too.
    const std::string list = platform::joined(playerNames(), std::string(joined ? "," : ", "));
    return joined ? loc::QFString::Multiplayer::Notification::SomeoneHasJoined(list)
                  : loc::QFString::Multiplayer::Notification::SomeoneLeft(list);
}

SwatchColor PlatformNotification::color() const {
    const auto& list = players();
    // Unqualified, color would find this member instead of the free function.
    return list.empty() ? SwatchColor{0xFFFFFF} : platform::color(list.front().playerData.color);
}

PlayerIconImage PlatformNotification::image() const {
    const auto& list = players();
    return list.empty() ? defaultPlayerIcon() : platform::image(list.front().playerData.gameCenterIcon);
}

std::string PlatformNotification::symbolName() const {
    if (std::holds_alternative<reminder>(value))
        return "bell.fill";
    return std::holds_alternative<matchNotRecorded>(value) ? "exclamationmark.triangle.fill" : "person.fill";
}

} // namespace platform
