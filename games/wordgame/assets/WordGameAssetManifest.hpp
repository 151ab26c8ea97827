#pragma once

#include "games/wordgame/rules/Configuration.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/Transform.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wordgame {

struct WordGame;

// A typewriter model that lacks a node or locator the table looks up.
class WordGameAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The typewriter's loaded parts: the entities every table clones, and the places ("locators")
// read out of the typewriter and meter models. A locator is a node whose placement sits on its
// first child; the keys of one layout ("Locators7" or "Locators9") are grouped under one node.
struct WordGameAssetManifest {
    using Game = WordGame;

    std::shared_ptr<host::Entity> typewriter;
    std::shared_ptr<host::Entity> typewriterShadow;
    std::vector<host::Transform> mustUseKeyLocators; // one: the centre key
    std::vector<host::Transform> normalKeyLocators;  // the layout's "Key_" children, in child order
    host::Transform submitButtonLocator;
    host::Transform shuffleButtonLocator;
    host::Transform deleteButtonLocator;
    host::Transform paperLocator;
    host::Transform meterTextLocator;
    std::vector<host::Transform> meterLevelLocators; // one per level, in child order
    std::shared_ptr<host::Entity> meter;
    std::shared_ptr<host::Entity> key;
    std::shared_ptr<host::Entity> mustUseKey;
    std::shared_ptr<host::Entity> paper;
    std::shared_ptr<host::Entity> shuffleButton;
    std::shared_ptr<host::Entity> submitButton;
    std::shared_ptr<host::Entity> deleteButton;
    std::shared_ptr<host::Entity> hintButton;
    std::shared_ptr<host::Entity> popupBox;
    host::Transform popupBoxLocator;
    std::shared_ptr<host::Entity> starParticle;
    std::shared_ptr<host::Entity> levelCircle;
    std::shared_ptr<platform::QFAudioGroup> keyUpSound;
    std::shared_ptr<platform::QFAudioGroup> keyDownSound;
    std::shared_ptr<platform::QFAudioGroup> foundWordSound;
    Configuration configuration;

    // The loaded models, by what they are.
    struct Models {
        std::shared_ptr<host::Entity> typewriter; // with its hierarchy
        std::shared_ptr<host::Entity> meter;      // with its hierarchy
        std::shared_ptr<host::Entity> typewriterShadow, key, mustUseKey, paper, shuffleButton, submitButton,
            deleteButton, hintButton, popupBox, starParticle, levelCircle;
    };

    // Reads the locators of the configuration's key layout out of the models. A model without
    // a node or locator it must have throws WordGameAssetError naming it.
    static WordGameAssetManifest fromModels(const Models& models, const Configuration& configuration);
};

} // namespace wordgame
