#include "games/wordgame/screens/WordGameScreenServices.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "platform/foundation/Logging.hpp"

namespace wordgame {

std::shared_ptr<WordGameScreenServices> WordGameScreenServices::standard() {
    static const auto services = [] {
        auto made = std::make_shared<WordGameScreenServices>();
        made->reminders = LocalNotificationCenter::standard();
        return made;
    }();
    return services;
}

std::shared_ptr<WordGameScreenServices> WordGameScreenServices::of(const host::ui::Context& context) {
    if (auto own = host::ui::optionalEnvironmentObject<WordGameScreenServices>(context))
        return own;
    return standard();
}

host::Rgba mustUseColor() {
    return host::Rgba{0.192f, 0.737f, 0.663f, 1.0f};
}
host::Rgba missedWordColor() {
    return host::Rgba{1.0f, 0.537f, 0.537f, 1.0f};
}
host::Rgba answerPlateColor() {
    return host::Rgba{0.07f, 0.09f, 0.10f, 1.0f};
}

void logCannotOpen(const std::string& what, const std::string& reason) {
    platform::makeLogger("wordgame")
        .error(what + " cannot open: " + puzzleDatabaseFile + " cannot be read (" + reason + ")");
}

host::ui::View WordGameIcon(double size) {
    using namespace host::ui;
    return ZStack({RoundedRectangle(size * 0.22).fill(mustUseColor()),
                   RoundedRectangle(size * 0.22).stroke(host::Rgba::white(0.85f), size * 0.05),
                   Text("W")
                       .font(host::Font::named("Courier New Bold", size * 0.62))
                       .foregroundColor(host::Rgba::white())})
        .frame(size, size);
}

} // namespace wordgame
