// The play scene's effect library: charge particles, rings, darkening and
// inverting flashes, gradient bars and substitute backgrounds; shaking,
// moving or turning the scene or the ship; changing a boss's vitality; and
// switching the control effect that the touch control, the ship, its shots,
// the items and many bullet behaviours obey.
#include <algorithm>

#include "app/my_math_util.h"
#include "engine/actions/actions.h"
#include "engine/platform/audio_engine.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/play_nodes.h"
#include "play/sound_effect.h"
#include "player/my_bullet_kind.h"
#include "player/my_ship.h"

namespace {

using playfiles::Picture;

// The one-shot nodes of the charge effects share this tag; nothing looks them up.
constexpr int kTagChargeOneShot = 166;

// Chooses the parent of a particle effect: the scene itself, at a given z order, or the layer
// behind addParticle, where z is ignored.
enum class Into { Scene, ParticleLayer };

// A sprite at pos that runs its actions and then removes itself.
void addOneShotSprite(GameLayer* layer, Picture picture, eng::Vec2 pos, float scale, uint8_t opacity,
                      const eng::BlendFunc* blend, std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps) {
    // The steps are taken by value, so the removal can be added to this copy. It must come last:
    // the sprite lives as long as the steps before it take together, for example f1 + 1 seconds
    // for type 2.
    auto sprite = PlayAssets::createSpriteFromFile(playfiles::pictureFile(picture));
    if (!sprite) return;
    sprite->setPosition(pos);
    sprite->setScale(scale);
    sprite->setOpacity(opacity);
    if (blend) sprite->setBlendFunc(*blend);
    steps.push_back(eng::RemoveSelf::create());
    sprite->runAction(eng::Sequence::create(steps).get());
    layer->addChild(sprite, GameLayer::kZOrderEffect, kTagChargeOneShot);
}

// A sprite of its own tag at pos, for the effects a later request changes or removes.
void addTaggedSprite(GameLayer* layer, Picture picture, eng::Vec2 pos, eng::Vec2 anchor, uint8_t opacity, int tag) {
    // No search is made for a sprite already under this tag, so a caller should remove the earlier
    // one before asking again.
    auto sprite = PlayAssets::createSpriteFromFile(playfiles::pictureFile(picture));
    if (!sprite) return;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(pos);
    sprite->setOpacity(opacity);
    layer->addChild(sprite, GameLayer::kZOrderEffect, tag);
}

}  // namespace

// The type decides what a, b, f1 and f2 mean. gameEffect holds a single value, so a new control
// effect replaces the running one, and clearing it ends whichever effect is on.
void GameLayer::BossChargeEffect(eng::Vec2 pos, int type, int a, int b, float f1, float f2) {
    eng::AudioEngine& audio = eng::AudioEngine::current();
    auto playSound = [&](playfiles::Sound sound) { audio.play(playfiles::soundFile(sound), false, seVolume); };
    // A particle effect; endless ones are kept so they can be stopped later.
    auto particle = [&](const char* plist, eng::Vec2 at, Into into, int z, float duration) -> eng::ParticleSystem* {
        auto p = playnodes::createParticle(plist);
        if (!p) return nullptr;
        p->setPosition(at);
        // Duration 0 keeps the value from the particle file, and -1 makes the emitter run until it
        // is stopped.
        if (duration != 0) p->setDuration(duration);
        p->setAutoRemoveOnFinish(true);
        if (into == Into::ParticleLayer) {
            addParticle(p.get());
        } else {
            addChild(p, z, kTagChargeOneShot);
        }
        // The parent holds the reference once p goes out of scope; a caller that needs the emitter
        // later must keep a reference of its own.
        return p.get();
    };
    // Types that switch the control effect on with a = 1 and off with a = 0.
    auto toggle = [&](int effect) {
        // Other values of a change nothing. a = 0 clears gameEffect even if another type had set
        // it.
        if (a == 1) gameEffect = effect;
        if (a == 0) gameEffect = 0;
    };
    auto endlessEmitter = [&](int effect) {
        playSound(playfiles::Sound::GameEffect);
        // No effect has the number -1, so the call below retires the old emitter even when the
        // same effect is requested twice. The new emitter and its effect number are stored after
        // that, or they would be retired at once.
        endlessChargeEffect = -1;  // the emitter of an earlier request stops now
        retireEndlessChargeEmitter();
        endlessChargeEmitter = particle(playfiles::kFieldCharge, {160, 260}, Into::ParticleLayer, 0, -1);
        endlessChargeEffect = effect;
        gameEffect = effect;
    };
    auto setShipAndMarkersOpacity = [&](uint8_t opacity) {
        if (myShip) myShip->setOpacity(opacity);
        if (eng::Node* m = getChildByTag(kTagHitMarker)) m->setOpacity(opacity);
        if (eng::Node* m = getChildByTag(kTagHitMarker2)) m->setOpacity(opacity);
    };
    const eng::BlendFunc additive = eng::BlendFunc::additive();
    // The source is multiplied by one minus the screen colour and the screen itself by zero, so a
    // white pixel turns the picture behind it into its negative.
    const eng::BlendFunc inverting{eng::kBlendOneMinusDstColor, eng::kBlendZero};

    switch (type) {
        case 0:
            ExeSoundEffect(kSeCharge);
            particle(playfiles::kBossCharge, pos, Into::Scene, kZOrderEffect, 0);
            break;
        case 1:
            playSound(playfiles::Sound::Charge);
            particle(playfiles::kBossCharge, pos, Into::Scene, kZOrderShadowLayer, 0);
            break;
        case 2:
            // f1 is the growing time and f2 the final scale; the ring then takes one more second
            // to fade.
            if (a == 0 || a == 1) {
                addOneShotSprite(this, a == 1 ? Picture::BossRing07 : Picture::BossRing02, pos, 0.5f, 190, nullptr,
                                 {eng::ScaleTo::create(f1, f2), eng::FadeOut::create(1)});
            }
            break;
        case 3:
            // Here the running state decides, not a: with any control effect on, the request just
            // clears it. Changing over from another effect therefore takes two requests. Types 11
            // and 13 work the same way.
            if (gameEffect != 0) {
                gameEffect = 0;
                break;
            }
            playSound(playfiles::Sound::GameEffect);
            particle(playfiles::kFieldCharge, {160, 260}, Into::ParticleLayer, 0, 1.5f);
            gameEffect = 1;
            break;
        case 4: endlessEmitter(2); break;
        case 5:
            playSound(playfiles::Sound::Kugiri3);
            addOneShotSprite(this, Picture::InvertingBurst, pos, 1.0f, 255, &inverting,
                             {eng::ScaleTo::create(1, 2.0f), eng::DelayTime::create(1)});
            break;
        case 6:
            // The dark spot is made invisible with a = 0, then steered with a = 1, where b is the
            // opacity and f1 the scale, and removed with a = 99. Steering before it exists does
            // nothing.
            if (a == 0) {
                addTaggedSprite(this, Picture::DarkSpot, pos, {0.5f, 0.5f}, 0, kTagBossEffect1);
            } else if (a == 1) {
                if (eng::Node* dark = getChildByTag(kTagBossEffect1)) {
                    dark->setOpacity(static_cast<uint8_t>(b));
                    dark->setScale(f1);
                    dark->setPosition(pos);
                }
            } else if (a == 99) {
                removeChildByTag(kTagBossEffect1);
            }
            break;
        case 7:
            playSound(playfiles::Sound::Kugiri3);
            addOneShotSprite(this, Picture::GlowBurst, pos, 0.5f, 255, &additive, {eng::ScaleTo::create(f1, f2)});
            break;
        case 8:
            if (a == 1) ExeSoundEffect(kSeJingle);
            toggle(3);
            break;
        case 9:
            if (a == 1) ExeSoundEffect(kSeShot3);
            toggle(4);
            // The ship's shots are switched apart from gameEffect, so this type has to be ended
            // with its own a = 0; clearing the effect through another type does not switch them on
            // again here.
            if (a == 1) setMyshipShotFlg(false);
            if (a == 0) setMyshipShotFlg(true);
            break;
        case 10:
            if (a == 1) ExeSoundEffect(kSeShot3);
            toggle(5);
            break;
        case 11:
            if (gameEffect != 0) {
                gameEffect = 0;
                break;
            }
            playSound(playfiles::Sound::GameEffect);
            gameEffect = 6;
            break;
        case 12:
            playSound(playfiles::Sound::Charge);
            particle(playfiles::kPointCharge, pos, Into::ParticleLayer, 0, 0);
            break;
        case 13:
            if (gameEffect != 0) {
                gameEffect = 0;
                break;
            }
            ExeSoundEffect(kSeShot3);
            gameEffect = 7;
            break;
        case 14: endlessEmitter(14); break;
        case 16: {
            // The draws are whole numbers scaled afterwards: a = 3 with f1 = 0.5 shifts the ship
            // by at most 1.5 in steps of a half. Unlike type 19, the result is not held inside the
            // field.
            const int r1 = MyMathUtil::random(-a, a);
            const int r2 = MyMathUtil::random(-b, b);
            if (myShip) myShip->setPosition(pos.x + static_cast<float>(r1) * f1, pos.y + static_cast<float>(r2) * f2);
            break;
        }
        case 17:
            if (myShip) myShip->setPosition(f1, f2);
            break;
        case 18:
            // a is the opacity here and b the switch, with 0 for on and 1 for off, the reverse of
            // toggle. Another b changes the opacity alone.
            setShipAndMarkersOpacity(static_cast<uint8_t>(a));
            if (b == 0) gameEffect = 18;
            if (b == 1) gameEffect = 0;
            break;
        case 19: {
            // pos plus the offset is kept 4 units inside the sides and the top and 44 above the
            // bottom, so a strong push leaves the ship at the edge.
            const float x = std::clamp(pos.x + f1, 4.0f, winSize.width - 4);
            const float y = std::clamp(pos.y + f2, 44.0f, winSize.height - 4);
            if (myShip) myShip->setPosition(x, y);
            break;
        }
        case 20:
            if (eng::Node* n = getChildByTag(kTagBossLifeFrame0)) n->setOpacity(static_cast<uint8_t>(a));
            if (eng::Node* n = getChildByTag(kTagBossLifeBar0)) n->setOpacity(static_cast<uint8_t>(a));
            break;
        case 21: toggle(21); break;
        case 22: {
            // Copied first: a damage call may end a boss and change the list.
            const std::vector<Enemy*> enemies(enemyList.begin(), enemyList.end());
            for (Enemy* e : enemies) {
                const int tag = e->getTag();
                if (tag < kTagBossMin || tag > kTagBossMax) continue;
                // Bosses already above their initial vitality are passed over, and a names the
                // pattern whose boss is meant. The amount is handed on negated, so a positive b is
                // negative damage.
                if (e->getVitality() > e->getVitalityIni() || e->patternId != a) continue;
                e->damage(-b, kMyBulletGrazeSpark);
            }
            break;
        }
        case 23: toggle(23); break;
        case 24:
            // In this type a = 99 sets the opacity and a = 0 removes the cover, while types 6 and
            // 32 use 99 for removal. b is checked because the cast would turn 256 into 0.
            if (a == 1) {
                addTaggedSprite(this, Picture::DarkCover, {160, 260}, {0.5f, 0.5f}, 0, kTagBossEffect2);
            } else if (a == 0) {
                removeChildByTag(kTagBossEffect2);
            } else if (a == 99 && b >= 0 && b <= 255) {
                if (eng::Node* n = getChildByTag(kTagBossEffect2)) n->setOpacity(static_cast<uint8_t>(b));
            }
            break;
        case 25: setRotation(f1); break;
        case 26:
            if (a == 1) {
                addTaggedSprite(this, Picture::ReverseFlash, {160, 260}, {0.5f, 0.5f}, static_cast<uint8_t>(b),
                                kTagBossEffect5);
                // addTaggedSprite returns nothing, so the new sprite is found again by its tag to
                // be tinted.
                if (eng::Node* n = getChildByTag(kTagBossEffect5)) n->setColor({248, 35, 251});
            } else if (a == 0) {
                removeChildByTag(kTagBossEffect5);
            }
            break;
        case 27:
        case 28:
        case 29:
        case 30: toggle(type); break;
        case 31: {
            if (a != 0 && a != 1) break;
            // a picks the pair, 0 for the scrolling tiles and 1 for the overlays, and first + 1
            // needs each pair's tags to be consecutive. b then shows (0), hides (1) or removes (2)
            // them; both nodes must exist.
            const int first = a == 0 ? kTagBackGround0 : kTagBackGround2;
            eng::Node* n0 = getChildByTag(first);
            eng::Node* n1 = getChildByTag(first + 1);
            if (b == 0 || b == 1) {
                if (n0 && n1) {
                    n0->setVisible(b == 0);
                    n1->setVisible(b == 0);
                }
            } else if (b == 2) {
                if (n0 && n1) {
                    n0->removeFromParent();
                    n1->removeFromParent();
                }
            } else if (b == 3 && a == 1) {
                const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
                const Picture overlays[2] = {Picture::DarkCover, Picture::TitleBackdrop};
                for (int i = 0; i < 2; ++i) {
                    if (auto overlay = PlayAssets::createSpriteFromFile(playfiles::pictureFile(overlays[i]))) {
                        overlay->setVisible(false);
                        overlay->setPosition(centre);
                        addChild(overlay, 2, kTagBackGround2 + i);
                    }
                }
                // The new overlays are hidden, and a count of 1 starts the fade in
                // updateBackgroundImage from its beginning so that they come into view.
                spellBgCount = 1;
            }
            break;
        }
        case 32: {
            if (b != 0 && b != 1) break;
            const int tag = b == 0 ? kTagBossEffect3 : kTagBossEffect4;
            if (a == 0) {
                // The anchor puts the left bar's right edge and the right bar's left edge at pos,
                // so the two spread away from it in opposite directions.
                addTaggedSprite(this, b == 0 ? Picture::GradientLeft : Picture::GradientRight, pos,
                                b == 0 ? eng::Vec2(1.0f, 0.5f) : eng::Vec2(0.0f, 0.5f), 0, tag);
            } else if (a == 1) {
                if (eng::Node* n = getChildByTag(tag)) {
                    // b already names the side, so the opacity travels in f1. Going through int
                    // drops the fraction and avoids a direct conversion from float, which is
                    // undefined when the value does not fit a uint8_t.
                    n->setOpacity(static_cast<uint8_t>(static_cast<int>(f1)));
                    n->setPosition(pos);
                }
            } else if (a == 99) {
                removeChildByTag(tag);
            }
            break;
        }
        case 33:
        case 34:
            gameEffect = type;
            // The wall's x is cut to a whole number and stored even when a = 99 switches the
            // effect off just after.
            effectWallX = static_cast<int>(f1);
            if (a == 99) gameEffect = 0;
            break;
        // This moves the whole layer with all its children, as type 25 turns it, and it stays
        // there until another request puts it back.
        case 99: setPosition(pos); break;
        default: break;  // 15 and anything unknown
    }
}

// The endless emitters of types 4 and 14 stop once their control effect has
// been cleared or replaced, and then remove themselves, so a long boss rush
// does not gather them.
void GameLayer::retireEndlessChargeEmitter() {
    if (!endlessChargeEmitter) return;
    auto* emitter = dynamic_cast<eng::ParticleSystem*>(endlessChargeEmitter.get());
    // The reference kept here can outlive the emitter's place in the scene, so an emitter without
    // a parent is simply let go.
    const bool orphan = !emitter || !emitter->getParent();
    // The emitter belongs to the control effect it was started with; a gameEffect of 0 or of
    // another number means its time is over.
    if (orphan || gameEffect != endlessChargeEffect) {
        if (emitter && emitter->getParent()) {
            // Removal on finish has to be on before the system stops. Particles already in flight
            // play out, and the node then leaves its parent.
            emitter->setAutoRemoveOnFinish(true);
            emitter->stopSystem();
        }
        // Dropping the reference does not cut the fade short, since the parent still holds the
        // node; it also makes the next call return at once.
        endlessChargeEmitter = nullptr;
        endlessChargeEffect = 0;
    }
}
