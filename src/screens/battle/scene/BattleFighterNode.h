#pragma once
// One fighter on the battle field: its body armature over a ground shadow, effect and buff containers under and
// over the body, a head bar of hit points and shield, the floating texts, the polymorph body and the facing. The
// main container mirrors, shakes and is knocked back; the info container beside it (head bar and texts) never
// mirrors, so numbers stay readable. The node holds no battle state beyond what it shows.
//
//   auto node = BattleFighterNode::create();
//   node->setEntityId(id);
//   node->setDefaultBodyHeight(150);
//   node->setBodyModel(armature, "yingzi.png");
//   node->setDirection(model::BattleType::directionType::RIGHT);   // mirrored: armatures are drawn facing left

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Armature;
class ArmatureAnimation;
class Sprite;
}  // namespace engine

namespace screens {

class BattleRoleAvatarHPNode;

class BattleFighterNode : public engine::Node {
public:
    // The polymorph body: the armature of this effect.
    static constexpr int kDeformEffectId = 50018;
    static constexpr char kShadow[] = "yingzi.png";
    static constexpr char kBigShadow[] = "bui_shadow_big.png";

    static std::shared_ptr<BattleFighterNode> create();
    void init();

    void setEntityId(int id) { _entityId = id; }
    [[nodiscard]] int getEntityID() const { return _entityId; }
    void setDefaultBodyHeight(double height);
    [[nodiscard]] double getDefaultBodyHeight() const { return _defaultBodyHeight; }

    // Puts a body in; the shadow (the big one for guild and super bosses) is chosen with the first body only.
    void setBodyModel(const std::shared_ptr<engine::Armature>& armature, const std::string& shadow = kShadow);
    [[nodiscard]] const std::shared_ptr<engine::Armature>& getBodyArmature() const { return _bodyArmature; }
    // The armature file of which the body is a counted user: a new body's file lets go of the one before, and
    // uninit of the last.
    void holdBodyFile(std::string path);
    [[nodiscard]] const std::string& bodyFile() const { return _bodyFile; }
    void deformation();
    void undeformation();
    [[nodiscard]] bool isDeformation() const { return _isDeformation; }
    // The animation of the body shown: the polymorph body's while it is on.
    [[nodiscard]] engine::ArmatureAnimation* getAnimation() const;
    [[nodiscard]] engine::Armature* shownBody() const;

    void initHp(double hp, double hpMax);
    void updateHp(double hp);
    void initShieldHp(double shield);
    void updateShieldHp(double shield);
    // The head bar's frame and hit points; the shield part is left as it is.
    void setHpVisible(bool flag);
    // A floating text at 0.8 of the body's height in the info container, moved in from the side of the screen so
    // far that it stays whole as it grows.
    void addDynamicText(const std::shared_ptr<engine::Node>& text);

    void setDirection(int direction);
    [[nodiscard]] int getDirection() const { return _direction; }
    [[nodiscard]] engine::Size getBodySize() const { return _bodySize; }
    [[nodiscard]] engine::Size getDefaultBodySize() const { return _defualtBodySize; }
    [[nodiscard]] float getBodyScaleX() const;

    [[nodiscard]] const std::shared_ptr<engine::Node>& getMainContainer() const { return _mainContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getShadowContainer() const { return _shadowContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getBottomBuffEffectContainer() const {
        return _bottomBuffEffectContainer;
    }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getBottomEffectContainer() const {
        return _bottomEffectContainer;
    }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getBodyContainer() const { return _bodyContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getBuffEffectContainer() const { return _buffEffectContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getEffectContainer() const { return _effectContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getInfoContainer() const { return _infoContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getHpContainer() const { return _hpContainer; }
    [[nodiscard]] const std::shared_ptr<BattleRoleAvatarHPNode>& getHpNode() const { return _hpProgressNode; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getHpSlot() const { return _hpSlot; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getShadow() const { return _shadowSprite; }

    void clearAllEffect();
    // Forgets the id, clears the effects and lets go of the body's and the polymorph body's files.
    void uninit();

private:
    int _entityId = 0;
    int _direction = -1;
    std::shared_ptr<engine::Armature> _bodyArmature;
    std::string _bodyFile;
    engine::Size _bodySize;
    double _defaultBodyHeight = 0;
    engine::Size _defualtBodySize;  // (0, the default body height)
    bool _isDeformation = false;
    std::shared_ptr<engine::Armature> _animalArmature;
    std::shared_ptr<engine::Sprite> _shadowSprite;

    std::shared_ptr<engine::Node> _mainContainer;
    std::shared_ptr<engine::Node> _shadowContainer;
    std::shared_ptr<engine::Node> _bottomBuffEffectContainer;
    std::shared_ptr<engine::Node> _bottomEffectContainer;
    std::shared_ptr<engine::Node> _bodyContainer;
    std::shared_ptr<engine::Node> _buffEffectContainer;
    std::shared_ptr<engine::Node> _effectContainer;
    std::shared_ptr<engine::Node> _infoContainer;
    std::shared_ptr<engine::Node> _hpContainer;
    std::shared_ptr<engine::Sprite> _hpSlot;
    std::shared_ptr<BattleRoleAvatarHPNode> _hpProgressNode;
};

}  // namespace screens
