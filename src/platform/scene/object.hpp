// A node of the scene: a name, a pose, ordered children and components.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/math.hpp"
#include "platform/scene/ref.hpp"

namespace quendral {

class Component;

class Object final : public Referable {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;
    bool hasChanged = false;  ///< Set when its own pose takes a new value; the game clears it.

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    void setLayerOfTree(int newLayer);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object& child(int index) const;               ///< A missing child is a reported fault.
    bool isWithin(const Object& ancestor) const;  ///< Also true of the ancestor itself.
    void setParent(Object* newParent);            ///< Keeps the world pose and becomes the last child.
    void setParentKeepingLocalPose(Object* newParent);

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localEuler() const;  ///< As written, wrapped into [0, 360).
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& value);
    void setLocalRotation(const Quat& value);
    void setLocalEuler(const Vec3& value);
    void setLocalScale(const Vec3& value);
    void setLocalX(double value);
    void setLocalY(double value);
    void setLocalZ(double value);
    void setLocalEulerY(double value);

    // The world pose. Scales multiply axis by axis, so nothing is ever sheared.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 euler() const;  ///< Reads back as written while the rotation has not changed since.
    Vec3 scale() const;
    void setPosition(const Vec3& value);
    void setRotation(const Quat& value);
    void setEuler(const Vec3& value);
    void setScale(const Vec3& value);
    void takePose(const Object& other);  ///< Its world position and angles.
    void rotate(const Vec3& degrees);    ///< About its own axes.
    void lookAt(const Vec3& point);

    Vec3 forward() const;
    Vec3 up() const;
    Vec3 right() const;
    Vec3 toWorld(const Vec3& localPoint) const;
    Vec3 toLocal(const Vec3& worldPoint) const;

    /// Differs from its last reading whenever the world pose may have changed.
    unsigned poseVersion() const;

    const std::vector<Component*>& components() const { return components_; }
    Component* find(std::string_view className) const;  ///< The first of that class or a derived one.
    template <class T> T* find() const { return static_cast<T*>(find(typeName<T>())); }
    Component& get(std::string_view className) const;  ///< A missing one is a reported fault.
    template <class T> T& get() const { return static_cast<T&>(get(typeName<T>())); }
    Component& add(std::string_view className);
    template <class T> T& add() { return static_cast<T&>(add(typeName<T>())); }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class StandIns;
    Object() = default;

    struct WorldPose {
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        unsigned version = 0;
        bool stale = true;  ///< Then so is every descendant's.
    };
    struct WrittenAngles {
        Vec3 euler{};
        Quat rotation{0, 0, 0, 0};  ///< The world rotation that they stood for.
    };

    const WorldPose& world() const;
    void markMoved();
    void markStale();
    void turnTo(const Quat& worldRotation, const Vec3& worldEuler);
    bool parentIsUnturned() const;
    bool mayGoUnder(const Object* newParent) const;
    void relink(Object* newParent);
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& affected);

    bool inert_ = false;  ///< A stand-in, which is no part of the scene.
    bool ending_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    Vec3 localPosition_{};
    Quat localRotation_{1, 0, 0, 0};
    mutable Vec3 localEuler_{};
    mutable bool localEulerStale_ = false;
    Vec3 localScale_{1};
    mutable WorldPose world_;
    WrittenAngles written_;
};

}  // namespace quendral
