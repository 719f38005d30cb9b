/*
 * Keeps the scene tree and the cached liveness of its objects. Switching, moving and destroying an
 * object all end in RefreshLive, which first updates the flags down the tree and then tells the
 * components. Ownership moves with the unique_ptr that Detach hands from one list of children to
 * another.
 */
#include "platform/engine/scene/Object.h"

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

Object::Object(std::string name) : Name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshLive();
}

void Object::RefreshLive() {
    // The whole subtree is settled before any component hears of it, since their callbacks change the tree.
    std::vector<Component*> affected;
    SpreadLive(affected);
    // FollowOwner reads the liveness afresh, so if an earlier callback has switched the object
    // back, the later components hear nothing of it.
    for (Component* component : affected) component->FollowOwner();
}

void Object::SpreadLive(std::vector<Component*>& affected) {
    const bool live = _active && !_destroyed && (_parent == nullptr || _parent->_live);
    // A child depends on this object only through _live, so when that is unchanged nothing below
    // can change either.
    if (std::exchange(_live, live) == live) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadLive(affected);
}

bool Object::TimeRuns() const {
    return !Engine::Current().IsPaused() || IsOnSheet();
}

const Object& Object::Root() const {
    return _parent != nullptr ? _parent->Root() : *this;
}

Object& Object::AddChild(std::string name) {
    Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(name)));
    child._parent = this;
    child._live = _live;
    return child;
}

// Needs a parent, and leaves _parent pointing to it. The caller must put the result into a list
// again, or the object is freed.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object& parent) {
    // Inside a window that is scaled to 0 nothing has a place on the screen to keep.
    const Vec2 place = ScreenPosition();
    const bool hasPlace = parent.ToScreen().Determinant() != 0;
    // Detach finds the old list through _parent, so it has to run before _parent is replaced.
    parent._children.push_back(Detach());
    _parent = &parent;
    if (hasPlace) SetScreenPosition(place);
    // Comes last, so that callbacks see the object in its new place.
    RefreshLive();
}

int Object::SiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The object is already out of the list here. Of three siblings two remain, so the index is
    // clamped to 0 to 2, and 2 puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Object* Object::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->Name == name) return child.get();
    }
    for (const auto& child : _children) {
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Object* Object::Find(std::string_view path) const {
    Object* found = nullptr;
    for (const std::string_view name : Split(path, '/')) {
        // There is no way back: if the first "a" found has no "b" below it, "a/b" gives null even
        // when another "a" has one.
        found = (found != nullptr ? found : this)->FindDescendant(name);
        if (found == nullptr) break;
    }
    return found;
}

std::string Object::Path() const {
    return _parent != nullptr ? _parent->Path() + "/" + Name : Name;
}

void Object::Visit(const std::function<void(Object&)>& visit) {
    visit(*this);
    // The callback must not add or remove children of an object whose list is being walked, as
    // that would invalidate the loop.
    for (const auto& child : _children) child->Visit(visit);
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Set before Enrol, since a component may use its owner from Awake on.
    component->_owner = this;
    Engine::Current().Scene().Enrol(*_components.emplace_back(std::move(component)));
}

void Object::Destroy() {
    // The flag is set before RefreshLive, which then switches the subtree off, and it keeps a
    // later SetActive from bringing the object back.
    if (std::exchange(_destroyed, true)) return;
    Engine::Current().Scene().Condemn(*this);
    RefreshLive();
}

}  // namespace vellmora
